#include "ui/qt/CSystemTray.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/MenuLayout.h"

namespace {

class RecordingTrayArea : public TrayArea {
  public:
    explicit RecordingTrayArea(bool available) : available_(available) {}

    bool Available() const override { return available_; }
    void Prepare(const QIcon&, const QString& tooltip, QMenu* menu,
                 std::function<void()> onDoubleClick) override {
        this->tooltip = tooltip;
        this->menu = menu;
        doubleClick = std::move(onDoubleClick);
    }
    void AddIcon() override { calls.push_back("add"); }
    void DeleteIcon() override { calls.push_back("delete"); }

    std::vector<std::string> calls;
    QString tooltip;
    QMenu* menu = nullptr;
    std::function<void()> doubleClick;

  private:
    bool available_;
};

using Calls = std::vector<std::string>;

TEST(SystemTray, IconIsAddedAndDeletedOnlyWhenItsStateChanges) {
    const struct {
        const char* steps;  // c create, h hide, s show, r remove
        bool available;
        Calls calls;
        bool enabled;
        bool hidden;
    } cases[] = {
        {"c", true, {"add"}, true, false},
        {"chh", true, {"add", "delete"}, true, true},
        {"chss", true, {"add", "delete", "add"}, true, false},
        {"css", true, {"add"}, true, false},
        {"chrs", true, {"add", "delete", "delete"}, false, true},
        {"crr", true, {"add", "delete"}, false, false},
        {"hsr", true, {}, false, false},
        {"chsrhs", false, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.steps << (c.available ? "" : " without a tray"));
        QWidget window;
        RecordingTrayArea area(c.available);
        {
            CSystemTray tray(
                &window, [](int) {}, area);
            for (const char* step = c.steps; *step != '\0'; ++step) {
                switch (*step) {
                    case 'c':
                        EXPECT_EQ(tray.CreateTrayIcon(QIcon(), "Tavrelix"), c.available);
                        break;
                    case 'h':
                        tray.HideIcon();
                        break;
                    case 's':
                        tray.ShowIcon();
                        break;
                    case 'r':
                        tray.RemoveIcon();
                        break;
                }
            }
            EXPECT_EQ(area.calls, c.calls);
            EXPECT_EQ(tray.IsEnabled(), c.enabled);
            EXPECT_EQ(tray.IsHidden(), c.hidden);
        }
        // Going away removes an icon that is still there.
        Calls afterwards = c.calls;
        if (c.enabled) {
            afterwards.push_back("delete");
        }
        EXPECT_EQ(area.calls, afterwards);
    }
}

TEST(SystemTray, MenuAndDoubleClickUseTheDefaultItem) {
    const struct {
        int item;
        bool byPosition;
        bool exists;
        const char* bold;        // the menu's default item, if any
        int doubleClickCommand;  // 0: none
    } cases[] = {
        {kRestoreCommand, false, true, "&Restore", kRestoreCommand},
        {0, true, true, "&Restore", kRestoreCommand},
        {2, true, true, "&Options...", kProgramOptionsCommand},
        {kExitCommand, false, true, "&Exit", kExitCommand},
        {1, true, true, "", 0},  // a separator
        {12345, false, false, "", 0},
        {9, true, false, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.item << (c.byPosition ? " by position" : ""));
        QWidget window;
        RecordingTrayArea area(true);
        std::vector<int> commands;
        CSystemTray tray(
            &window, [&](int command) { commands.push_back(command); }, area);
        ASSERT_TRUE(tray.CreateTrayIcon(QIcon(), "Tavrelix"));
        EXPECT_EQ(area.tooltip, "Tavrelix");
        ASSERT_EQ(area.menu, tray.Menu());

        EXPECT_EQ(tray.SetDefaultMenuItem(c.item, c.byPosition), c.exists);
        EXPECT_TRUE(tray.SetDefaultMenuItem(c.item, c.byPosition)) << "the same item again";
        const QAction* bold = tray.Menu()->defaultAction();
        EXPECT_EQ(bold && !bold->isSeparator() ? bold->text().toStdString() : "", c.bold);

        area.doubleClick();
        EXPECT_EQ(commands, c.doubleClickCommand ? std::vector<int>{c.doubleClickCommand}
                                                 : std::vector<int>{});
    }
}

TEST(SystemTray, MenuItemsSendTheirCommands) {
    QWidget window;
    RecordingTrayArea area(true);
    std::vector<int> commands;
    CSystemTray tray(
        &window, [&](int command) { commands.push_back(command); }, area);
    std::vector<std::string> texts;
    for (QAction* action : tray.Menu()->actions()) {
        texts.push_back(action->isSeparator() ? "-" : action->text().toStdString());
        action->trigger();
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"&Restore", "-", "&Options...", "-", "&Exit"}));
    EXPECT_EQ(commands, (std::vector<int>{kRestoreCommand, kProgramOptionsCommand, kExitCommand}));
}

// Restore is offered only while there is something to restore; the menu is looked at each time
// it opens, after the window changed in between.
TEST(SystemTray, RestoreIsGreyedOutWhileTheWindowIsShown) {
    const struct {
        const char* name;
        void (*change)(QWidget&);
        bool restoreEnabled;
    } steps[] = {
        {"never shown", [](QWidget&) {}, true},
        {"shown", [](QWidget& w) { w.showNormal(); }, false},
        {"minimised", [](QWidget& w) { w.showMinimized(); }, true},
        {"shown again", [](QWidget& w) { w.showNormal(); }, false},
        {"hidden behind the icon", [](QWidget& w) { w.hide(); }, true},
    };
    QWidget window;
    RecordingTrayArea area(true);
    std::vector<int> commands;
    CSystemTray tray(
        &window, [&](int command) { commands.push_back(command); }, area);
    ASSERT_TRUE(tray.CreateTrayIcon(QIcon(), "Tavrelix"));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.name);
        step.change(window);
        QCoreApplication::processEvents();
        tray.Menu()->popup(QPoint(0, 0));
        const QList<QAction*> actions = tray.Menu()->actions();
        EXPECT_EQ(actions[0]->isEnabled(), step.restoreEnabled);
        for (const QAction* other : actions.mid(1)) {
            EXPECT_TRUE(other->isEnabled()) << other->text().toStdString();
        }
        tray.Menu()->hide();
    }
    // The double click still brings the window back, whatever the menu shows.
    area.doubleClick();
    EXPECT_EQ(commands, std::vector<int>{kRestoreCommand});
}

}  // namespace
