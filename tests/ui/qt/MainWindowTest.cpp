#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <sstream>
#include <thread>

#include "app/ControllerIds.h"
#include "platform/sim/SimSystem.h"
#include "settings/CConfig.h"
#include "settings/ProgramPath.h"
#include "ui/qt/BoardView.h"
#include "ui/qt/CTavrelDlg.h"
#include "ui/qt/SoundPlayer.h"

namespace {

class MainWindowTest : public testing::Test {
  protected:
    std::string SettingsPath() const {
        return QDir(dir_.path()).filePath("Tavrel.ini").toStdString();
    }

    std::string SettingsText() const {
        std::ifstream file(SettingsPath());
        std::stringstream text;
        text << file.rdbuf();
        return text.str();
    }

    QList<QRect> ButtonRects() const {
        QList<QRect> rects;
        for (const CBitmapBtn* button : dialog_->findChildren<CBitmapBtn*>()) {
            rects.append(button->geometry());
        }
        return rects;
    }

    // The sounds the window asked for, in order.
    class RecordingSound : public SoundPlayer {
      public:
        void Play(const std::string& path) override { played.push_back(path); }
        std::vector<std::string> played;
    };

    QTemporaryDir dir_;
    SimSystem sim_;
    RecordingSound sound_;
    std::unique_ptr<CTavrelDlg> dialog_;

    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        Open("[PogoRooms]\nLobby=https://example.org/lobby\nTables=https://example.org/t\n");
    }

    // A main window over a settings file that holds `settings`.
    void Open(const std::string& settings) {
        dialog_.reset();
        std::ofstream(SettingsPath()) << settings;
        dialog_ = std::make_unique<CTavrelDlg>(sim_.platform, CConfig(SettingsPath()), sound_);
        dialog_->show();
        QApplication::processEvents();
    }
};

TEST_F(MainWindowTest, CollapseAndExpandGiveTheGeometryBackAndWriteTheState) {
    const QSize expandedSize = dialog_->size();
    const QList<QRect> expandedButtons = ButtonRects();
    ASSERT_EQ(expandedButtons.size(), 4);
    ASSERT_TRUE(dialog_->View().isVisible());

    dialog_->OnCommand(1013);
    QApplication::processEvents();
    EXPECT_FALSE(dialog_->Expanded());
    EXPECT_FALSE(dialog_->View().isVisible());
    EXPECT_EQ(dialog_->size(), expandedSize - QSize(0, 225));
    const QList<QRect> collapsedButtons = ButtonRects();
    for (int i = 0; i < expandedButtons.size(); ++i) {
        EXPECT_EQ(collapsedButtons[i], expandedButtons[i].translated(0, -225)) << i;
    }
    EXPECT_NE(SettingsText().find("EXPANDED=0"), std::string::npos) << SettingsText();

    dialog_->OnCommand(1013);
    QApplication::processEvents();
    EXPECT_TRUE(dialog_->Expanded());
    EXPECT_TRUE(dialog_->View().isVisible());
    EXPECT_EQ(dialog_->size(), expandedSize);
    EXPECT_EQ(ButtonRects(), expandedButtons);
    EXPECT_NE(SettingsText().find("EXPANDED=1"), std::string::npos) << SettingsText();
}

// The two text lines sit in the bottom strip, each in its own rectangle, whatever the height.
TEST_F(MainWindowTest, TextLinesFollowTheWindowHeight) {
    struct Case {
        bool collapsed;
        QRect status;
        QRect time;
    };
    const std::vector<Case> cases = {
        {false, QRect(QPoint(9, 311), QPoint(166, 325)), QRect(QPoint(158, 311), QPoint(226, 325))},
        {true, QRect(QPoint(9, 86), QPoint(166, 100)), QRect(QPoint(158, 86), QPoint(226, 100))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.collapsed);
        if (dialog_->Expanded() == c.collapsed) {
            dialog_->OnCollapseExpand();
            QApplication::processEvents();
        }
        EXPECT_EQ(dialog_->LineRect(0), c.status);
        EXPECT_EQ(dialog_->LineRect(1), c.time);
    }
    EXPECT_FALSE(dialog_->CSkinDialog::SetLineText(2, "x", true));
    EXPECT_TRUE(dialog_->LineText(0).isEmpty());
}

TEST_F(MainWindowTest, StartUpArmsTheMonitoringTimersAndShowsTheStatus) {
    dialog_->OnInitDialog();
    EXPECT_TRUE(dialog_->TimerActive(kMonitorTimer));
    EXPECT_TRUE(dialog_->TimerActive(kKeepInFrontTimer));
    EXPECT_FALSE(dialog_->TimerActive(kSuperviseTimer));
    EXPECT_EQ(dialog_->LineText(0).toStdString(), dialog_->Board().StatusText());
    EXPECT_FALSE(dialog_->LineText(0).isEmpty());
}

// Lines, buttons and the view set from another thread change only on the window's own thread.
TEST_F(MainWindowTest, CallsFromAnotherThreadAreQueuedToTheWindow) {
    std::thread worker([&] {
        dialog_->SetLineText(0, "from the worker");
        dialog_->EnableButton(kPlayHintButton, false);
        dialog_->SetTimer(kShownHintTimer, 100000);
    });
    worker.join();
    EXPECT_TRUE(dialog_->LineText(0).isEmpty());
    EXPECT_FALSE(dialog_->TimerActive(kShownHintTimer));
    QApplication::processEvents();
    EXPECT_EQ(dialog_->LineText(0).toStdString(), "from the worker");
    EXPECT_TRUE(dialog_->TimerActive(kShownHintTimer));
    const QList<CBitmapBtn*> buttons = dialog_->findChildren<CBitmapBtn*>();
    EXPECT_EQ(std::count_if(buttons.begin(), buttons.end(),
                            [](CBitmapBtn* b) { return !b->isEnabled(); }),
              1);
}

TEST_F(MainWindowTest, MenuBarHasTheRoomsOfTheSettingsFile) {
    QStringList titles;
    QList<QVariant> roomIds;
    QStringList roomTexts;
    for (QAction* menuAction : dialog_->menuBar()->actions()) {
        titles.append(menuAction->text());
        if (menuAction->text() == "&Rooms") {
            for (QAction* item : menuAction->menu()->actions()) {
                roomIds.append(item->data());
                roomTexts.append(item->text());
            }
        }
    }
    EXPECT_EQ(titles, QStringList({"&Options", "&Rooms", "&Help"}));
    EXPECT_EQ(roomTexts, QStringList({"Lobby", "Tables"}));
    EXPECT_EQ(roomIds, QList<QVariant>({50000, 50001}));
}

TEST_F(MainWindowTest, StartAndStopSwapTheButtonFaceAndTheTimers) {
    CBitmapBtn* start = dialog_->Button(kStartStopButton);
    ASSERT_NE(start, nullptr);
    dialog_->OnCommand(kStartStopButton);
    EXPECT_EQ(start->text(), "Stop");
    EXPECT_TRUE(start->isEnabled());
    EXPECT_FALSE(dialog_->Button(kShowHintButton)->isEnabled());
    EXPECT_FALSE(dialog_->Button(kPlayHintButton)->isEnabled());
    EXPECT_TRUE(dialog_->TimerActive(kSuperviseTimer));
    EXPECT_TRUE(dialog_->TimerActive(kElapsedTimer));

    dialog_->OnCommand(kStartStopButton);
    EXPECT_EQ(start->text(), "Start");
    // No game is in view here: the hint buttons wait for a board.
    EXPECT_FALSE(dialog_->Button(kShowHintButton)->isEnabled());
    EXPECT_FALSE(dialog_->Button(kPlayHintButton)->isEnabled());
    EXPECT_FALSE(dialog_->TimerActive(kSuperviseTimer));
    EXPECT_FALSE(dialog_->TimerActive(kElapsedTimer));
    EXPECT_FALSE(dialog_->Board().WorkerRunning());
}

TEST_F(MainWindowTest, AppliedSettingsReachTheWindowAndTheBoard) {
    struct Case {
        std::string settings;
        bool onTop;
        int alwaysPlayAgain;
        int useReactor;
        int playSpeed;
        bool showHints;
    };
    const std::vector<Case> cases = {
        {"AlwaysOnTop=1\nAlwaysPlayAgain=0\nbUseReactor=1\nPlaySpeed=150\nAlwaysHint=0\n", true, 0,
         1, 200, false},
        {"AlwaysOnTop=0\nAlwaysPlayAgain=1\nbUseReactor=0\nPlaySpeed=900\nAlwaysHint=1\n", false, 1,
         0, 900, true},
        {"AlwaysOnTop=0\nAlwaysPlayAgain=1\nbUseReactor=0\nPlaySpeed=200\nAlwaysHint=0\n", false, 1,
         0, 200, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        Open("[OPTIONS]\n" + c.settings);
        const std::string before = SettingsText();
        dialog_->ApplyOptions(false);
        EXPECT_EQ(dialog_->windowFlags().testFlag(Qt::WindowStaysOnTopHint), c.onTop);
        EXPECT_EQ(dialog_->Board().alwaysPlayAgain, c.alwaysPlayAgain);
        EXPECT_EQ(dialog_->Board().useActiveReactorOnly, c.useReactor);
        EXPECT_EQ(dialog_->Options().PlaySpeed, c.playSpeed);
        EXPECT_EQ(dialog_->Board().showHints, c.showHints);
        // The raised play speed stays in memory; the file keeps its value.
        EXPECT_EQ(SettingsText(), before);
    }
}

// The start-up sound plays once, when the window opens, and only when it is asked for.
TEST_F(MainWindowTest, StartupSoundPlaysOnceAtStartUp) {
    struct Case {
        std::string settings;
        std::vector<std::string> played;
    };
    const std::string beside = GetProgramDir() + "/Kestrum.wav";
    const std::vector<Case> cases = {
        {"PlaySoundStartup2=1\nSoundFile=Kestrum.wav\n", {beside}},
        {"PlaySoundStartup2=1\nSoundFile=/tmp/chime.wav\n", {"/tmp/chime.wav"}},
        {"PlaySoundStartup2=0\nSoundFile=Kestrum.wav\n", {}},
        {"PlaySoundStartup2=1\nSoundFile=\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.settings);
        sound_.played.clear();
        Open("[OPTIONS]\n" + c.settings);
        dialog_->OnInitDialog();
        // As after the options dialog's OK.
        dialog_->ApplyOptions(false);
        EXPECT_EQ(sound_.played, c.played);
    }
}

// The four buttons without the mouse: Tab goes through them row by row, the focused one shows a
// frame and is pressed with Space or Enter, and Alt with the underlined letter presses each.
TEST_F(MainWindowTest, ButtonsWorkFromTheKeyboard) {
    QApplication::setActiveWindow(dialog_.get());
    CBitmapBtn* showHint = dialog_->Button(kShowHintButton);
    CBitmapBtn* start = dialog_->Button(kStartStopButton);
    CBitmapBtn* playHint = dialog_->Button(kPlayHintButton);
    CBitmapBtn* collapse = dialog_->Button(1013);
    ASSERT_EQ(QApplication::focusWidget(), showHint);

    // Tab and Shift+Tab, round the four.
    std::vector<QWidget*> order;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(order, (std::vector<QWidget*>{start, playHint, collapse, showHint}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), collapse);

    // The focus frame: the focused button's picture differs from its unfocused one.
    const QImage focused = collapse->grab().toImage();
    showHint->setFocus();
    const QImage unfocused = collapse->grab().toImage();
    EXPECT_NE(focused, unfocused);

    std::vector<CBitmapBtn*> pressed;
    for (CBitmapBtn* button : {showHint, start, playHint, collapse}) {
        QObject::connect(button, &QAbstractButton::clicked, dialog_.get(),
                         [&pressed, button] { pressed.push_back(button); });
    }
    const struct {
        const char* name;
        CBitmapBtn* focus;  // null: the focus stays where it is
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        CBitmapBtn* pressedButton;
        bool running;  // auto-play afterwards
    } steps[] = {
        {"Space on Autoplay", start, Qt::Key_Space, Qt::NoModifier, start, true},
        // The button was disabled for a moment while auto-play started; it kept the focus, so
        // that the same key stops it.
        {"Space again", nullptr, Qt::Key_Space, Qt::NoModifier, start, false},
        {"Enter on Autoplay", start, Qt::Key_Return, Qt::NoModifier, start, true},
        {"Alt+T stops", collapse, Qt::Key_T, Qt::AltModifier, start, false},
        {"Alt+T starts", nullptr, Qt::Key_T, Qt::AltModifier, start, true},
        {"keypad Enter stops", start, Qt::Key_Enter, Qt::NoModifier, start, false},
        {"Alt+S", nullptr, Qt::Key_S, Qt::AltModifier, showHint, false},
        {"Alt+P", nullptr, Qt::Key_P, Qt::AltModifier, playHint, false},
        {"Alt+C", nullptr, Qt::Key_C, Qt::AltModifier, collapse, false},
        {"Alt+E", nullptr, Qt::Key_E, Qt::AltModifier, collapse, false},
        {"Space on Collapse", collapse, Qt::Key_Space, Qt::NoModifier, collapse, false},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        // The hint buttons take commands only while a board is in view; here they are enabled
        // as if one were.
        showHint->setEnabled(!dialog_->Controller().Running());
        playHint->setEnabled(!dialog_->Controller().Running());
        if (step.focus != nullptr) {
            step.focus->setFocus();
        }
        pressed.clear();
        QTest::keyClick(QApplication::focusWidget(), step.key, step.modifiers);
        // Looked at as soon as the press lands: without a game, auto-play ends itself at its
        // first supervision step.
        QTest::qWaitFor([&] { return !pressed.empty(); }, 2000);
        EXPECT_EQ(pressed, std::vector<CBitmapBtn*>{step.pressedButton});
        EXPECT_EQ(dialog_->Controller().Running(), step.running);
        if (dialog_->Controller().Running() && !step.running) {
            dialog_->OnCommand(kStartStopButton);
        }
        QTest::qWait(20);
        EXPECT_LE(pressed.size(), 1U) << "a key pressed more than once";
    }
    EXPECT_FALSE(dialog_->Expanded());
}

// A game that goes out of view clears the board view and disables the hint buttons; they come
// back with the next board read.
TEST_F(MainWindowTest, HintButtonsWaitForABoardInView) {
    CTavrelBoard& board = dialog_->Board();
    for (const bool current : {true, false, true}) {
        SCOPED_TRACE(current);
        board.boardCurrent = current;
        dialog_->Controller().RefreshView();
        QApplication::processEvents();
        EXPECT_EQ(dialog_->Button(kShowHintButton)->isEnabled(), current);
        EXPECT_EQ(dialog_->Button(kPlayHintButton)->isEnabled(), current);
        EXPECT_TRUE(dialog_->Button(kStartStopButton)->isEnabled());
    }
}

// A refused room says why in a small message; an empty Rooms menu says where rooms come from.
TEST_F(MainWindowTest, RoomsThatCannotOpenSaySo) {
    Open("[PogoRooms]\nFiles=ftp://example.org/x\nNowhere\n");
    const struct {
        int command;
        const char* message;
    } cases[] = {
        {50000, "The room \"Files\" was not opened: only http and https addresses are opened."},
        {50001, "The room \"Nowhere\" was not opened: it has no address."},
    };
    for (const auto& c : cases) {
        dialog_->OnCommand(c.command);
        QApplication::processEvents();
        auto* message = dialog_->findChild<QMessageBox*>("roomRefused");
        ASSERT_NE(message, nullptr) << c.command;
        EXPECT_TRUE(message->isVisible());
        EXPECT_EQ(message->text().toStdString(), c.message);
        message->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Open("[OPTIONS]\nAlwaysOnTop=0\n");
    QMenu* rooms = nullptr;
    for (QAction* menuAction : dialog_->menuBar()->actions()) {
        if (menuAction->text() == "&Rooms") {
            rooms = menuAction->menu();
        }
    }
    ASSERT_NE(rooms, nullptr);
    ASSERT_EQ(rooms->actions().size(), 1);
    EXPECT_EQ(rooms->actions()[0]->text(), "Rooms are listed in the settings file");
    EXPECT_FALSE(rooms->actions()[0]->isEnabled());
}

}  // namespace
