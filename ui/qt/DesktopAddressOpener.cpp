#include "ui/qt/DesktopAddressOpener.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

void DesktopAddressOpener::Open(const std::string& address) {
    QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
}
