// Every dialog at the scale factor the test runs at (QT_SCALE_FACTOR; ctest runs it at 1, 1.25,
// 1.5 and 2): each control's text fits inside the control, and each control inside its window.

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionButton>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "settings/ProgramOptions.h"
#include "tests/app/RecordingOpener.h"
#include "tests/settings/TempDir.h"
#include "ui/qt/CAboutDlg.h"
#include "ui/qt/COptionsDlg.h"
#include "ui/qt/SoundPlayer.h"

namespace {

// The room-refusal message, as the main window shows it.
std::unique_ptr<QWidget> RoomRefusal() {
    return std::make_unique<QMessageBox>(
        QMessageBox::Information, "Tavrelix",
        "The room \"Lobby\" was not opened: only http and https addresses are opened.",
        QMessageBox::Ok);
}

// The size a control's text (and check mark) needs, for the controls that show text.
std::optional<QSize> NeededSize(const QWidget& widget) {
    const QFontMetrics metrics(widget.font());
    if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
        if (label->text().isEmpty()) {
            return std::nullopt;
        }
        if (label->wordWrap()) {
            return QSize(0, label->heightForWidth(label->width()));
        }
        return label->sizeHint();
    }
    if (qobject_cast<const QCheckBox*>(&widget) != nullptr) {
        return widget.sizeHint();
    }
    if (const auto* button = qobject_cast<const QPushButton*>(&widget)) {
        if (button->text().isEmpty()) {
            // An icon button: its icon inside the frame.
            const int margin = 2 * widget.style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
            return button->iconSize() + QSize(margin, margin);
        }
        // The style's own margins around the text; the style's minimum width is not a need.
        const int margin = 2 * widget.style()->pixelMetric(QStyle::PM_ButtonMargin);
        return QSize(metrics.horizontalAdvance(button->text()) + margin, metrics.height() + 2);
    }
    if (const auto* combo = qobject_cast<const QComboBox*>(&widget)) {
        return combo->sizeHint();
    }
    if (const auto* group = qobject_cast<const QGroupBox*>(&widget)) {
        // The title on the top line, clear of the rounded corners.
        return QSize(metrics.horizontalAdvance(group->title()) + 16, metrics.height());
    }
    return std::nullopt;
}

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> open;
};

TEST(DialogFit, EveryTextFitsItsControlAndEveryControlItsWindow) {
    const QString scale = qEnvironmentVariable("QT_SCALE_FACTOR", "1");
    // The scale factor took effect, so that this run checks what it claims to.
    ASSERT_DOUBLE_EQ(QApplication::primaryScreen()->devicePixelRatio(), scale.toDouble());

    TempDir dir;
    RecordingOpener opener;
    WaveSoundPlayer sound(nullptr);
    const ProgramOptions options = ProgramOptions::Defaults();
    const std::vector<DialogCase> dialogs = {
        {"options",
         [&] {
             return std::make_unique<COptionsDlg>(options, CConfig(dir.File("Tavrel.ini")), sound,
                                                  nullptr);
         }},
        {"about",
         [&] {
             return std::make_unique<CAboutDlg>(
                 opener,
                 SupportAddresses{"https://example.org/tavrelix/", "help@example.org", "/m"},
                 nullptr);
         }},
        {"room refused", RoomRefusal},
    };
    for (const DialogCase& dialogCase : dialogs) {
        SCOPED_TRACE(testing::Message() << dialogCase.name << " at scale " << scale.toStdString());
        const std::unique_ptr<QWidget> dialog = dialogCase.open();
        dialog->show();
        QApplication::processEvents();
        dialog->grab();
        int checked = 0;
        for (const QWidget* control : dialog->findChildren<QWidget*>()) {
            if (!control->isVisibleTo(dialog.get())) {
                continue;
            }
            const std::string name = control->metaObject()->className() + std::string(" \"") +
                                     control->objectName().toStdString() + "\"";
            const QRect inWindow(control->mapTo(dialog.get(), QPoint(0, 0)), control->size());
            EXPECT_TRUE(dialog->rect().contains(inWindow))
                << name << " at " << inWindow.x() << "," << inWindow.y() << " " << inWindow.width()
                << "x" << inWindow.height() << " leaves the window";
            const std::optional<QSize> needed = NeededSize(*control);
            if (!needed) {
                continue;
            }
            ++checked;
            EXPECT_LE(needed->width(), control->width()) << name << " is too narrow";
            EXPECT_LE(needed->height(), control->height()) << name << " is too low";
        }
        EXPECT_GT(checked, 0) << "no control with text was looked at";
    }
}

}  // namespace
