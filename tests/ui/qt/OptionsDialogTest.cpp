#include "ui/qt/COptionsDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/RoomsMenu.h"
#include "settings/ProgramPath.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"
#include "ui/qt/MenuCommands.h"
#include "ui/qt/SoundPlayer.h"

namespace {

class RecordingSound : public SoundPlayer {
  public:
    void Play(const std::string& path) override { played.push_back(path); }
    std::vector<std::string> played;
};

// Settings that differ from the defaults in every field.
ProgramOptions Unusual() {
    ProgramOptions options;
    options.nPredict = 7;
    options.bUseReactor = 1;
    options.bTreasureChests = 1;
    options.bSaveGoldCards = 1;
    options.AlwaysOnTop = 0;
    options.AlwaysHint = 0;
    options.MinimizeToTray = 1;
    options.AlwaysPlayAgain = 0;
    options.PlayTime = 4;
    options.PlaySoundStartup2 = 1;
    options.SoundFile = "sounds/bell.wav";
    options.PlaySpeed = 3000;
    options.WildBingosOnly = 0;
    options.UseWildCard = 0;
    return options;
}

class OptionsDialogTest : public ::testing::Test {
  protected:
    // Writes a settings file with `playSpeedMin`, or without the key when it is empty.
    void WriteStep(const std::string& playSpeedMin) {
        WriteFile(config_.path, playSpeedMin.empty()
                                    ? "[OPTIONS]\n"
                                    : "[OPTIONS]\nPlaySpeedMin=" + playSpeedMin + "\n");
    }

    template <class Widget>
    static Widget* Child(const QDialog& dialog, const char* name) {
        auto* widget = dialog.findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    static QSlider* Slider(const QDialog& d) { return Child<QSlider>(d, "playSpeed"); }
    static QString Caption(const QDialog& d) {
        return Child<QGroupBox>(d, "playSpeedGroup")->title();
    }

    TempDir dir_;
    CConfig config_{dir_.File("Tavrel.ini")};
    RecordingSound sound_;
};

TEST_F(OptionsDialogTest, SliderAndCaptionShowThePlaySpeedInSteps) {
    const struct {
        int playSpeedMs;
        std::string playSpeedMin;
        int slider;
        const char* caption;
    } cases[] = {
        {1000, "", 2, "Play Speed      2"},     {1200, "", 2, "Play Speed      2"},
        {200, "", 1, "Play Speed      0"},      {7000, "", 10, "Play Speed      14"},
        {1000, "1000", 1, "Play Speed      1"}, {10000, "1000", 10, "Play Speed      10"},
        {1000, "0", 2, "Play Speed      2"},    {1000, "-50", 2, "Play Speed      2"},
        {750, "250", 3, "Play Speed      3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.playSpeedMs << " ms, step " << c.playSpeedMin);
        WriteStep(c.playSpeedMin);
        ProgramOptions options = ProgramOptions::Defaults();
        options.PlaySpeed = c.playSpeedMs;
        const COptionsDlg dialog(options, config_, sound_, nullptr);
        EXPECT_EQ(Slider(dialog)->value(), c.slider);
        EXPECT_EQ(Caption(dialog).toStdString(), c.caption);
    }
}

TEST_F(OptionsDialogTest, OkStoresTheSliderPositionTimesTheStepReadAtThatMoment) {
    const struct {
        int playSpeedMs;
        std::string stepAtOpen;
        std::optional<int> moveTo;
        std::string stepAtOk;
        int storedMs;
        const char* caption;
    } cases[] = {
        {1000, "", std::nullopt, "", 1000, "Play Speed      2"},
        {1000, "", 10, "", 5000, "Play Speed      10"},
        {1200, "", std::nullopt, "", 1000, "Play Speed      2"},
        {200, "", std::nullopt, "", 500, "Play Speed      0"},
        {1000, "1000", 10, "1000", 10000, "Play Speed      10"},
        {1000, "", 1, "", 500, "Play Speed      1"},
        {1000, "", std::nullopt, "250", 500, "Play Speed      2"},
        {1000, "", 4, "0", 2000, "Play Speed      4"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.playSpeedMs << " ms, step " << c.stepAtOpen << " then " << c.stepAtOk);
        WriteStep(c.stepAtOpen);
        ProgramOptions options = ProgramOptions::Defaults();
        options.PlaySpeed = c.playSpeedMs;
        COptionsDlg dialog(options, config_, sound_, nullptr);
        if (c.moveTo) {
            Slider(dialog)->setValue(*c.moveTo);
        }
        EXPECT_EQ(Caption(dialog).toStdString(), c.caption);
        EXPECT_EQ(dialog.Options().PlaySpeed, c.playSpeedMs) << "changed before OK";
        WriteStep(c.stepAtOk);
        dialog.accept();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_EQ(dialog.Options().PlaySpeed, c.storedMs);
    }
}

TEST_F(OptionsDialogTest, DependentControlsFollowTheirCheckBoxes) {
    const struct {
        int alwaysPlayAgain;
        int playSoundStartup;
    } cases[] = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.alwaysPlayAgain << c.playSoundStartup);
        ProgramOptions options = ProgramOptions::Defaults();
        options.AlwaysPlayAgain = c.alwaysPlayAgain;
        options.PlaySoundStartup2 = c.playSoundStartup;
        COptionsDlg dialog(options, config_, sound_, nullptr);
        auto soundControlsEnabled = [&](bool enabled) {
            EXPECT_EQ(Child<QLineEdit>(dialog, "soundFile")->isEnabled(), enabled);
            EXPECT_EQ(Child<QPushButton>(dialog, "play")->isEnabled(), enabled);
            EXPECT_EQ(Child<QPushButton>(dialog, "browse")->isEnabled(), enabled);
        };
        auto* playTime = Child<QComboBox>(dialog, "playTime");
        EXPECT_EQ(playTime->isEnabled(), c.alwaysPlayAgain != 0);
        soundControlsEnabled(c.playSoundStartup != 0);

        Child<QCheckBox>(dialog, "alwaysPlayAgain")->click();
        Child<QCheckBox>(dialog, "playSoundStartup")->click();
        EXPECT_EQ(playTime->isEnabled(), c.alwaysPlayAgain == 0);
        soundControlsEnabled(c.playSoundStartup == 0);

        // A disabled list still stores its selection.
        playTime->setCurrentIndex(5);
        dialog.accept();
        EXPECT_EQ(dialog.Options().PlayTime, 5);
        EXPECT_EQ(dialog.Options().AlwaysPlayAgain, c.alwaysPlayAgain == 0 ? 1 : 0);
    }
}

TEST_F(OptionsDialogTest, OkReadsEveryControlAndPassesTheOtherFieldsThrough) {
    COptionsDlg dialog(Unusual(), config_, sound_, nullptr);
    EXPECT_EQ(dialog.Options(), Unusual());
    Child<QCheckBox>(dialog, "alwaysOnTop")->click();
    Child<QCheckBox>(dialog, "alwaysHint")->click();
    Child<QCheckBox>(dialog, "minimizeToTray")->click();
    Child<QCheckBox>(dialog, "useReactor")->click();
    Child<QComboBox>(dialog, "playTime")->setCurrentIndex(6);
    Child<QLineEdit>(dialog, "soundFile")->setText("/media/ring.wav");
    dialog.accept();

    ProgramOptions expected = Unusual();
    expected.AlwaysOnTop = 1;
    expected.AlwaysHint = 1;
    expected.MinimizeToTray = 0;
    expected.bUseReactor = 0;
    expected.PlayTime = 6;
    expected.SoundFile = "/media/ring.wav";
    expected.PlaySpeed = 3000;  // slider at 6, step 500
    EXPECT_EQ(dialog.Options(), expected);
}

TEST_F(OptionsDialogTest, DefaultResetsEverythingButPredictAndEnablesToMatch) {
    WriteStep("250");
    COptionsDlg dialog(Unusual(), config_, sound_, nullptr);
    Child<QPushButton>(dialog, "default")->click();

    EXPECT_EQ(Slider(dialog)->value(), 4);
    EXPECT_EQ(Caption(dialog).toStdString(), "Play Speed      4");
    EXPECT_TRUE(Child<QCheckBox>(dialog, "alwaysOnTop")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "alwaysHint")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "minimizeToTray")->isChecked());
    EXPECT_TRUE(Child<QCheckBox>(dialog, "alwaysPlayAgain")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "playSoundStartup")->isChecked());
    EXPECT_FALSE(Child<QCheckBox>(dialog, "useReactor")->isChecked());
    EXPECT_EQ(Child<QComboBox>(dialog, "playTime")->currentText(), "never stop");
    EXPECT_EQ(Child<QLineEdit>(dialog, "soundFile")->text(), "Kestrum.wav");
    EXPECT_TRUE(Child<QComboBox>(dialog, "playTime")->isEnabled());
    EXPECT_FALSE(Child<QLineEdit>(dialog, "soundFile")->isEnabled());
    EXPECT_FALSE(Child<QPushButton>(dialog, "browse")->isEnabled());

    dialog.accept();
    ProgramOptions expected = ProgramOptions::Defaults();
    expected.nPredict = 7;
    EXPECT_EQ(dialog.Options(), expected);
}

// The look-ahead list shows off and each depth; a depth above the deepest is shown as the
// deepest with a note and kept until another choice is made; Default leaves the choice alone.
TEST_F(OptionsDialogTest, LookAheadChoiceShowsAndStoresTheDepth) {
    struct Case {
        const char* what;
        int stored;
        int chosen;  // -1: left alone
        bool pressDefault;
        int shown;
        int expected;
        bool noted;
    };
    const Case cases[] = {
        {"off", 0, -1, false, 0, 0, false},
        {"deepest", 3, -1, false, 3, 3, false},
        {"above the deepest is kept", 7, -1, false, 3, 7, true},
        {"above the deepest, another choice", 7, 1, false, 1, 1, true},
        {"above the deepest, the deepest chosen again", 7, 3, false, 3, 7, true},
        {"chosen", 0, 2, false, 2, 2, false},
        {"Default after a choice", 1, 2, true, 2, 2, false},
        {"Default without a choice", 7, -1, true, 3, 7, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgramOptions options = Unusual();
        options.nPredict = c.stored;
        COptionsDlg dialog(options, config_, sound_, nullptr);
        auto* list = Child<QComboBox>(dialog, "lookAhead");
        ASSERT_EQ(list->count(), 4);
        EXPECT_EQ(list->itemText(0), "off");
        EXPECT_EQ(list->itemText(3), "3 picks");
        if (c.chosen >= 0) {
            list->setCurrentIndex(c.chosen);
        }
        if (c.pressDefault) {
            Child<QPushButton>(dialog, "default")->click();
        }
        EXPECT_EQ(list->currentIndex(), c.shown);
        EXPECT_EQ(!list->toolTip().isEmpty(), c.noted) << list->toolTip().toStdString();
        dialog.accept();
        EXPECT_EQ(dialog.Options().nPredict, c.expected);
    }
}

TEST_F(OptionsDialogTest, PlayButtonPlaysTheFieldsFileResolvedBesideTheProgram) {
    const struct {
        const char* typed;
        std::vector<std::string> played;
    } cases[] = {
        {"", {}},
        {"Kestrum.wav", {ResolvePath(GetProgramDir(), "Kestrum.wav")}},
        {"sounds/a.wav", {GetProgramDir() + "/sounds/a.wav"}},
        {"/media/a.wav", {"/media/a.wav"}},
    };
    for (const auto& c : cases) {
        ProgramOptions options = Unusual();
        RecordingSound sound;
        COptionsDlg dialog(options, config_, sound, nullptr);
        Child<QLineEdit>(dialog, "soundFile")->setText(c.typed);
        Child<QPushButton>(dialog, "play")->click();
        EXPECT_EQ(sound.played, c.played) << '"' << c.typed << '"';
    }
}

// Runs `step` on the modal dialog as soon as the event loop shows it.
void WhenModal(std::function<void(QWidget*)> step) {
    QTimer::singleShot(0, [step] {
        QWidget* modal = QApplication::activeModalWidget();
        ASSERT_NE(modal, nullptr) << "no modal dialog";
        step(modal);
    });
}

class OptionsCommandTest : public OptionsDialogTest {
  protected:
    bool RunOptions() {
        MenuCommands commands(nullptr, options_, config_, rooms_, sound_, opener_,
                              [this] { ++applied_; });
        return commands.OnProgramOptions();
    }

    ProgramOptions options_ = Unusual();
    RoomsMenu rooms_;
    RecordingOpener opener_;
    int applied_ = 0;
};

TEST_F(OptionsCommandTest, CancelLeavesTheSettingsAndTheirFileAsTheyWere) {
    const std::string file = "; hand-written\n[OPTIONS]\nPlaySpeed=3000\nSoundFile=old.wav\n";
    WriteFile(config_.path, file);
    TempDir sounds;
    WriteFile(sounds.File("new.wav"), "RIFF");
    WhenModal([&](QWidget* dialog) {
        dialog->findChild<QCheckBox*>("alwaysOnTop")->click();
        dialog->findChild<QSlider*>("playSpeed")->setValue(9);
        WhenModal([&](QWidget* chooser) {
            auto* files = qobject_cast<QFileDialog*>(chooser);
            ASSERT_NE(files, nullptr);
            files->selectFile(QString::fromStdString(sounds.File("new.wav")));
            QMetaObject::invokeMethod(files, "accept");
        });
        dialog->findChild<QPushButton*>("browse")->click();
        EXPECT_EQ(dialog->findChild<QLineEdit*>("soundFile")->text().toStdString(),
                  sounds.File("new.wav"));
        dialog->findChild<QPushButton*>("cancel")->click();
    });
    EXPECT_FALSE(RunOptions());
    EXPECT_EQ(options_, Unusual());
    EXPECT_EQ(applied_, 0);
    EXPECT_EQ(ReadFile(config_.path), file);
}

TEST_F(OptionsCommandTest, OkSavesTheEditedSettingsAndAppliesThemOnce) {
    WhenModal([](QWidget* dialog) {
        dialog->findChild<QCheckBox*>("alwaysOnTop")->click();
        dialog->findChild<QSlider*>("playSpeed")->setValue(9);
        dialog->findChild<QPushButton*>("ok")->click();
    });
    EXPECT_TRUE(RunOptions());
    ProgramOptions expected = Unusual();
    expected.AlwaysOnTop = 1;
    expected.PlaySpeed = 4500;
    EXPECT_EQ(options_, expected);
    EXPECT_EQ(applied_, 1);
    ProgramOptions saved;
    saved.Load(config_.Read());
    EXPECT_EQ(saved, expected);
}

}  // namespace
