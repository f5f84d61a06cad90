#pragma once

#include <QAbstractButton>
#include <QImage>

// A push button drawn as one of four pictures: normal, lit while the mouse is over it, pressed
// and disabled. The label is part of the pictures, its mnemonic letter underlined there; the
// button's text names it for tests and accessibility. It shows a hand cursor, takes the focus
// with Tab or a click, shows the focus as a dotted frame inside the picture, and is pressed with
// Space, Enter or Alt and its mnemonic letter.
class CBitmapBtn : public QAbstractButton {
    Q_OBJECT

  public:
    explicit CBitmapBtn(QWidget* parent = nullptr);

    // Loads the four pictures by bitmap id and ends any hover; the next mouse move over the
    // button lights it again.
    void SetBitmaps(int normalId, int hoverId, int pressedId, int disabledId);
    // The button's name, and Alt+`mnemonic` as its shortcut (the letter the pictures underline).
    void SetLabel(const QString& text, QChar mnemonic);

    bool Hover() const { return hover_; }
    QSize sizeHint() const override { return {91, 33}; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    const QImage& CurrentPicture() const;
    void SetHover(bool hover);

    bool hover_ = false;
    QImage normal_;
    QImage hoverPicture_;
    QImage pressed_;
    QImage disabled_;
};
