#pragma once

#include <QFont>
#include <QRect>

class QWidget;

// A fixed-size dialog's frame: a title and a close button, nothing to maximise or minimise.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The dialogs' font: a small sans serif sized for 96 dots per inch, so that Qt's own scaling
// makes it grow with the screen.
QFont DialogFont();

// Converts dialog-template units to pixels at a font's base units, the way dialog templates are
// laid out: a horizontal unit is a quarter of the font's average character width, a vertical
// unit an eighth of its height.
// Puts `widget` on `rect`, grown to the widget's size hint where that is larger (to the right,
// and evenly above and below), so that its text is never clipped: the rectangles are laid out
// in dialog units, which follow the font's average letter, not the longest text or the style's
// margins at every scale.
void PlaceFitting(QWidget& widget, const QRect& rect);

class DialogUnits {
  public:
    explicit DialogUnits(const QFont& font);

    QRect Rect(int x, int y, int width, int height) const;
    int X(int units) const;
    int Y(int units) const;

  private:
    int baseX_;
    int baseY_;
};
