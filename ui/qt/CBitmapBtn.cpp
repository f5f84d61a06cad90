#include "ui/qt/CBitmapBtn.h"

#include <QApplication>
#include <QPainter>

#include "ui/qt/BitmapImage.h"

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

void CBitmapBtn::SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
    normal_ = BitmapImage(normalId);
    hoverPicture_ = BitmapImage(hoverId);
    pressed_ = BitmapImage(pressedId);
    disabled_ = BitmapImage(disabledId);
    hover_ = false;
    update();
}

const QImage& CBitmapBtn::CurrentPicture() const {
    if (isDown()) {
        return pressed_;
    }
    if (hover_) {
        return hoverPicture_;
    }
    if (!isEnabled()) {
        return disabled_;
    }
    return normal_;
}

void CBitmapBtn::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), CurrentPicture(), rect());
}

void CBitmapBtn::enterEvent(QEnterEvent* event) {
    QAbstractButton::enterEvent(event);
    // A drag that began elsewhere does not light the button, nor does the mouse while another
    // program is active.
    if ((QApplication::mouseButtons() & Qt::LeftButton) && !hover_) {
        return;
    }
    if (QApplication::activeWindow() == nullptr) {
        return;
    }
    SetHover(true);
}

void CBitmapBtn::leaveEvent(QEvent* event) {
    QAbstractButton::leaveEvent(event);
    SetHover(false);
}

void CBitmapBtn::focusOutEvent(QFocusEvent* event) {
    QAbstractButton::focusOutEvent(event);
    SetHover(false);
}

void CBitmapBtn::SetHover(bool hover) {
    if (hover_ != hover) {
        hover_ = hover;
        update();
    }
}
