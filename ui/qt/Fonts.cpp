#include "ui/qt/Fonts.h"

#include <QStringList>

QFont FaceFont(const fonts::Face& face) {
    QFont font;
    font.setFamilies({face.family, face.fallback});
    font.setPixelSize((face.points * 96 + 36) / 72);
    font.setBold(face.bold);
    return font;
}

QFont CellFont() {
    QFont font = FaceFont(fonts::kCellNumbers);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}
