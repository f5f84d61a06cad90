#include "ui/qt/ProgramIcons.h"

#include <QImage>
#include <QPixmap>

#include "res/IconTable.h"

QIcon ProgramIcon(int id) {
    QIcon icon;
    for (const IconResource& picture : IconResources()) {
        if (picture.id != id) {
            continue;
        }
        QImage image;
        if (image.loadFromData(picture.data, static_cast<int>(picture.size), "PNG")) {
            icon.addPixmap(QPixmap::fromImage(image));
        }
    }
    return icon;
}
