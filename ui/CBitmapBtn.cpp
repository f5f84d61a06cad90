#include "ui/CBitmapBtn.h"

#include <QApplication>
#include <QPainter>

#include "ui/BitmapImage.h"
#include "ui/Fonts.h"

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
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
    const QImage& picture = CurrentPicture();
    if (!picture.isNull()) {
        painter.drawImage(QPoint(0, 0), picture, rect());
        return;
    }
    // A plain face in the skin's colours until the pictures exist.
    QColor face(isDown() ? QColor(40, 62, 104)
                : hover_ ? QColor(86, 118, 170)
                         : QColor(62, 92, 140));
    if (!isEnabled()) {
        face = QColor(120, 120, 120);
    }
    painter.fillRect(rect(), QColor(20, 26, 40));
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(face);
    painter.setPen(QPen(QColor(200, 210, 230), 1));
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 6, 6);
    painter.setFont(WindowFont(10, true));
    painter.setPen(isEnabled() ? Qt::white : QColor(200, 200, 200));
    painter.drawText(rect(), Qt::AlignCenter, text());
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
