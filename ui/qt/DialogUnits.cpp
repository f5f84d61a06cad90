#include "ui/qt/DialogUnits.h"

#include <QFontMetrics>
#include <QStringList>
#include <QWidget>
#include <algorithm>

#include "res/Fonts.h"

QFont DialogFont() {
    QFont font(fonts::kDialogs.family);
    font.setFamilies(QStringList{fonts::kDialogs.family, fonts::kDialogs.fallback});
    // Points at 96 dots per inch, as pixels, so that the screen's own resolution does not count.
    font.setPixelSize((fonts::kDialogs.points * 96 + 36) / 72);
    font.setBold(fonts::kDialogs.bold);
    return font;
}

DialogUnits::DialogUnits(const QFont& font) {
    const QFontMetrics metrics(font);
    // The average width of the 52 letters, rounded, as the dialog manager measures it.
    const int letters =
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    baseX_ = (letters / 26 + 1) / 2;
    baseY_ = metrics.height();
}

QRect DialogUnits::Rect(int x, int y, int width, int height) const {
    return {X(x), Y(y), X(width), Y(height)};
}

int DialogUnits::X(int units) const {
    return (units * baseX_ + 2) / 4;
}

int DialogUnits::Y(int units) const {
    return (units * baseY_ + 4) / 8;
}

void PlaceFitting(QWidget& widget, const QRect& rect) {
    const QSize hint = widget.sizeHint();
    const int width = std::max(rect.width(), hint.width());
    const int height = std::max(rect.height(), hint.height());
    widget.setGeometry(rect.x(), rect.center().y() - (height - 1) / 2, width, height);
}
