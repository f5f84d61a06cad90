#include "ui/qt/CBitmapBtn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QTest>
#include <QWidget>
#include <string>
#include <vector>

#include "ui/qt/BitmapImage.h"

namespace {

// Four pictures that differ from each other everywhere, standing for normal, hover, pressed and
// disabled.
constexpr int kNormal = 52;
constexpr int kHover = 50;
constexpr int kPressed = 51;
constexpr int kDisabled = 53;

class BitmapButtonTest : public testing::Test {
  protected:
    void SetUp() override {
        window_.resize(200, 100);
        button_ = new CBitmapBtn(&window_);
        button_->setGeometry(10, 10, 91, 33);
        button_->SetBitmaps(kNormal, kHover, kPressed, kDisabled);
        window_.show();
        window_.activateWindow();
        QApplication::setActiveWindow(&window_);
        QApplication::processEvents();
        // The window gives its only button the focus; the pictures are looked at without the
        // focus frame, which has a test of its own.
        button_->clearFocus();
    }

    void Enter() {
        QEnterEvent enter(QPointF(5, 5), QPointF(15, 15), QPointF(15, 15));
        QApplication::sendEvent(button_, &enter);
    }

    void Leave() {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(button_, &leave);
    }

    QImage Shown() { return button_->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    QWidget window_;
    CBitmapBtn* button_ = nullptr;
};

TEST_F(BitmapButtonTest, ShowsThePictureOfItsState) {
    struct Case {
        std::string name;
        bool hover;
        bool down;
        bool enabled;
        int picture;
    };
    const std::vector<Case> cases = {
        {"idle", false, false, true, kNormal},
        {"mouse over it", true, false, true, kHover},
        {"pressed", true, true, true, kPressed},
        {"pressed, dragged off", false, true, true, kPressed},
        {"disabled", false, false, false, kDisabled},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        button_->setEnabled(c.enabled);
        Leave();
        if (c.hover) {
            Enter();
        }
        button_->setDown(c.down);
        EXPECT_EQ(Shown(), BitmapImage(c.picture).convertToFormat(QImage::Format_RGB32));
        button_->setDown(false);
    }
}

TEST_F(BitmapButtonTest, NewPicturesEndTheHover) {
    Enter();
    ASSERT_TRUE(button_->Hover());
    button_->SetBitmaps(70, 71, 72, 73);
    EXPECT_FALSE(button_->Hover());
    EXPECT_EQ(Shown(), BitmapImage(70).convertToFormat(QImage::Format_RGB32));
    Enter();
    EXPECT_EQ(Shown(), BitmapImage(71).convertToFormat(QImage::Format_RGB32));
}

TEST_F(BitmapButtonTest, StaysDarkWhileAnotherProgramIsActive) {
    QApplication::setActiveWindow(nullptr);
    Enter();
    EXPECT_FALSE(button_->Hover());
    EXPECT_EQ(button_->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(button_->focusPolicy(), Qt::StrongFocus);
}

// With the focus the button shows a frame inside its picture, which leaves the rim and the label
// as they are, and Space, Enter and Alt with its letter press it.
TEST_F(BitmapButtonTest, FocusShowsAFrameAndKeysPressIt) {
    button_->SetLabel("Show Hint", u'S');
    const QImage plain = Shown();
    button_->setFocus();
    const QImage focused = Shown();
    ASSERT_NE(focused, plain);
    for (int y = 0; y < plain.height(); ++y) {
        for (int x = 0; x < plain.width(); ++x) {
            const bool onFrame = (x == 4 || x == plain.width() - 5 || y == 4 || y == 26) &&
                                 x >= 4 && x <= plain.width() - 5 && y >= 4 && y <= 26;
            if (!onFrame) {
                ASSERT_EQ(focused.pixel(x, y), plain.pixel(x, y)) << x << "," << y;
            }
        }
    }
    int clicks = 0;
    QObject::connect(button_, &QAbstractButton::clicked, [&clicks] { ++clicks; });
    const struct {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    } keys[] = {{Qt::Key_Space, Qt::NoModifier},
                {Qt::Key_Return, Qt::NoModifier},
                {Qt::Key_Enter, Qt::KeypadModifier},
                {Qt::Key_S, Qt::AltModifier}};
    for (const auto& k : keys) {
        const int before = clicks;
        QTest::keyClick(button_, k.key, k.modifiers);
        QTest::qWaitFor([&] { return clicks > before; }, 1000);
        EXPECT_EQ(clicks, before + 1) << k.key;
    }
    // Other keys do nothing.
    QTest::keyClick(button_, Qt::Key_X);
    QTest::keyClick(button_, Qt::Key_P, Qt::AltModifier);
    QTest::qWait(200);
    EXPECT_EQ(clicks, 4);
}

}  // namespace
