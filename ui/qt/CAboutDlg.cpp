#include "ui/qt/CAboutDlg.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>
#include <QString>
#include <utility>

#include "app/SafeAddress.h"
#include "ui/qt/DialogUnits.h"
#include "ui/qt/ProgramIcons.h"

namespace {

constexpr const char* kRightsNotice =
    "Copyright \u00A9 2026 the Tavrelix developers.\nAll rights reserved.";

constexpr const char* kCopyingNotice =
    "Warning: this program is protected by copyright law. Copying or distributing it, or any "
    "part of it, without permission is prohibited.";

constexpr const char* kTrademarkNotice =
    "Pogo and the names of the other game sites and services that Tavrelix works with are "
    "trademarks of their owners. Tavrelix is not made, endorsed or supported by them.";

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

CAboutDlg::CAboutDlg(AddressOpener& opener, SupportAddresses addresses, QWidget* parent)
    : QDialog(parent), opener_(opener), addresses_(std::move(addresses)) {
    setWindowTitle("About Tavrelix");
    setWindowFlags(kDialogWindowFlags);
    setFont(DialogFont());
    setMouseTracking(true);
    const DialogUnits du(font());
    setFixedSize(du.X(245), du.Y(140));

    auto* icon = new QLabel(this);
    icon->setPixmap(ProgramIcon(kProgramIcon).pixmap(32, 32));
    icon->setGeometry(du.Rect(14, 19, 20, 20));

    auto* name = new QLabel(QString("Tavrelix %1 - Pogo version").arg(TAVRELIX_VERSION), this);
    name->setObjectName("name");
    name->setTextFormat(Qt::PlainText);
    PlaceFitting(*name, du.Rect(42, 11, 119, 8));

    auto* rights = new QLabel(kRightsNotice, this);
    rights->setObjectName("rights");
    rights->setTextFormat(Qt::PlainText);
    rights->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rights->setGeometry(du.Rect(42, 27, 181, 25));

    auto* ok = new QPushButton("OK", this);
    ok->setDefault(true);
    ok->setGeometry(du.Rect(182, 8, 50, 14));
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    auto caption = [&](const char* objectName, const char* text, QRect rect) {
        auto* label = new QLabel(text, this);
        label->setObjectName(objectName);
        label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        PlaceFitting(*label, rect);
    };
    if (!addresses_.email.empty()) {
        caption("contactCaption", "Contact", du.Rect(12, 53, 88, 8));
        contactRect_ = du.Rect(10, 63, 110, 11);
    }
    if (!addresses_.website.empty()) {
        caption("websiteCaption", "Website", du.Rect(140, 53, 88, 8));
        websiteRect_ = du.Rect(144, 63, 89, 11);
        // The host and path, without the scheme and the final "/".
        websiteText_ = Text(addresses_.website);
        websiteText_.remove(
            QRegularExpression("^https?://", QRegularExpression::CaseInsensitiveOption));
        if (websiteText_.endsWith('/')) {
            websiteText_.chop(1);
        }
    }

    QFont noticeFont = font();
    noticeFont.setPixelSize(11);
    noticeFont.setWeight(QFont::ExtraLight);
    auto notice = [&](const char* objectName, const char* text, QRect rect) {
        auto* label = new QLabel(text, this);
        label->setObjectName(objectName);
        label->setFont(noticeFont);
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setGeometry(rect);
    };
    notice("copyingNotice", kCopyingNotice, du.Rect(7, 74, 223, 24));
    notice("trademarkNotice", kTrademarkNotice, du.Rect(7, 99, 223, 37));
}

void CAboutDlg::paintEvent(QPaintEvent* event) {
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QColor(0, 0, 255));
    painter.setFont(font());
    painter.drawText(websiteRect_, Qt::AlignHCenter | Qt::AlignTop, websiteText_);
    painter.drawText(contactRect_, Qt::AlignHCenter | Qt::AlignTop, Text(addresses_.email));
}

void CAboutDlg::mouseMoveEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (websiteRect_.contains(at) || contactRect_.contains(at)) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    QDialog::mouseMoveEvent(event);
}

void CAboutDlg::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    if (event->button() == Qt::LeftButton) {
        if (websiteRect_.contains(at)) {
            OpenSafeAddress(support::WebsiteAddress(addresses_), opener_);
        } else if (contactRect_.contains(at)) {
            // A plain e-mail address, checked when the addresses were read.
            opener_.Open(support::ContactAddress(addresses_));
        }
    }
    QDialog::mousePressEvent(event);
}
