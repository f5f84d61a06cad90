#include "ui/qt/CBitmapBtn.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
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
    EXPECT_EQ(button_->focusPolicy(), Qt::NoFocus);
}

}  // namespace
