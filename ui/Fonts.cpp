#include "ui/Fonts.h"

#include <QStringList>

QFont WindowFont(int points, bool bold) {
    QFont font;
    font.setFamilies({"Liberation Sans", "Arial"});
    font.setPixelSize((points * 96 + 36) / 72);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont CellFont() {
    QFont font = WindowFont(8, false);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
