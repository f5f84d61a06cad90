#include "ui/qt/CBitmapBtn.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "ui/qt/BitmapImage.h"

CBitmapBtn::CBitmapBtn(QWidget* parent) : QAbstractButton(parent) {
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
}

void CBitmapBtn::SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId) {
    normal_ = BitmapImage(normalId);
    hoverPicture_ = BitmapImage(hoverId);
    pressed_ = BitmapImage(pressedId);
    disabled_ = BitmapImage(disabledId);
    hover_ = false;
    update();
}

void CBitmapBtn::SetLabel(const QString& text, QChar mnemonic) {
    // Set after the text: a text without "&" would clear the shortcut.
    setText(text);
    setShortcut(QKeySequence(QStringLiteral("Alt+") + mnemonic));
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
    if (hasFocus()) {
        // Inside the button's rounded body, clear of its rim and of the label.
        painter.setPen(QPen(QColor(255, 255, 255, 220), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(4, 4, -5, -7));
    }
}

void CBitmapBtn::keyPressEvent(QKeyEvent* event) {
    // Space is the button's own key; Enter presses it as well, as the focused button of a dialog.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        !event->isAutoRepeat()) {
        animateClick();
        return;
    }
    QAbstractButton::keyPressEvent(event);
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
