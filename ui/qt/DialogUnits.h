#pragma once

#include <QFont>
#include <QRect>

// A fixed-size dialog's frame: a title and a close button, nothing to maximise or minimise.
inline constexpr Qt::WindowFlags kDialogWindowFlags =
    Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

// The dialogs' font: a small sans serif sized for 96 dots per inch, so that Qt's own scaling
// makes it grow with the screen.
QFont DialogFont();

// Converts dialog-template units to pixels at a font's base units, the way dialog templates are
// laid out: a horizontal unit is a quarter of the font's average character width, a vertical
// unit an eighth of its height.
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
