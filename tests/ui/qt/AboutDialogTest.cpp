#include "ui/qt/CAboutDlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <string>
#include <vector>

#include "tests/app/RecordingOpener.h"

namespace {

// A build or settings file that names both the website and the contact address.
SupportAddresses BothAddresses() {
    return {"https://example.org/tavrelix/", "help@example.org", "/usr/share/tavrelix/manual"};
}

void SendMouse(QWidget& widget, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? button : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), QPointF(widget.mapToGlobal(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
}

TEST(AboutDialog, OnlyClicksInsideALinkOpenItsPage) {
    RecordingOpener opener;
    CAboutDlg about(opener, BothAddresses(), nullptr);
    const QRect website = about.WebsiteRect();
    const QRect contact = about.ContactRect();
    ASSERT_FALSE(website.intersects(contact));
    const struct {
        const char* name;
        QPoint at;
        Qt::MouseButton button;
        std::vector<std::string> opened;
    } cases[] = {
        {"website", website.center(), Qt::LeftButton, {"https://example.org/tavrelix/"}},
        {"website's corner", website.topLeft(), Qt::LeftButton, {"https://example.org/tavrelix/"}},
        {"contact", contact.center(), Qt::LeftButton, {"mailto:help@example.org"}},
        {"website caption", website.center() - QPoint(0, website.height()), Qt::LeftButton, {}},
        {"contact caption", contact.center() - QPoint(0, contact.height()), Qt::LeftButton, {}},
        {"between the links",
         QPoint(contact.right() + 5, contact.center().y()),
         Qt::LeftButton,
         {}},
        {"below the website", website.bottomLeft() + QPoint(0, 1), Qt::LeftButton, {}},
        {"right button", website.center(), Qt::RightButton, {}},
    };
    for (const auto& c : cases) {
        opener.opened.clear();
        SendMouse(about, QEvent::MouseButtonPress, c.at, c.button);
        EXPECT_EQ(opener.opened, c.opened) << c.name;
    }
}

TEST(AboutDialog, HandCursorOnlyOverTheLinks) {
    RecordingOpener opener;
    CAboutDlg about(opener, BothAddresses(), nullptr);
    const struct {
        QPoint at;
        Qt::CursorShape shape;
    } moves[] = {
        {about.WebsiteRect().center(), Qt::PointingHandCursor},
        {QPoint(2, 2), Qt::ArrowCursor},
        {about.ContactRect().center(), Qt::PointingHandCursor},
        {about.ContactRect().center() - QPoint(0, about.ContactRect().height()), Qt::ArrowCursor},
    };
    for (const auto& m : moves) {
        SendMouse(about, QEvent::MouseMove, m.at, Qt::NoButton);
        EXPECT_EQ(about.cursor().shape(), m.shape) << m.at.x() << "," << m.at.y();
    }
    EXPECT_TRUE(opener.opened.empty());
}

// The links are painted by the dialog itself, in blue, inside their rectangles.
TEST(AboutDialog, LinkTextsArePaintedBlueInTheirRectangles) {
    RecordingOpener opener;
    CAboutDlg about(opener, BothAddresses(), nullptr);
    const QImage picture = about.grab().toImage();
    auto bluePixels = [&](const QRect& rect) {
        int count = 0;
        for (int y = rect.top(); y <= rect.bottom(); ++y) {
            for (int x = rect.left(); x <= rect.right(); ++x) {
                const QColor colour = picture.pixelColor(x, y);
                count += colour.blue() > 200 && colour.red() < 120 && colour.green() < 120;
            }
        }
        return count;
    };
    EXPECT_GT(bluePixels(about.WebsiteRect()), 20);
    EXPECT_GT(bluePixels(about.ContactRect()), 20);
    const QRect above = about.WebsiteRect().translated(0, -about.WebsiteRect().height());
    EXPECT_EQ(bluePixels(above), 0) << "the caption is not a link";
}

// A link and its caption appear only when its address is set; a link not shown opens nothing.
TEST(AboutDialog, LinksShowOnlyWhenTheirAddressesAreSet) {
    const struct {
        const char* name;
        SupportAddresses addresses;
        bool website;
        bool contact;
    } cases[] = {
        {"none", {"", "", "/m"}, false, false},
        {"website only", {"https://example.org/", "", "/m"}, true, false},
        {"contact only", {"", "help@example.org", "/m"}, false, true},
        {"both", BothAddresses(), true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingOpener opener;
        CAboutDlg about(opener, c.addresses, nullptr);
        EXPECT_EQ(!about.WebsiteRect().isEmpty(), c.website);
        EXPECT_EQ(!about.ContactRect().isEmpty(), c.contact);
        EXPECT_EQ(about.findChild<QLabel*>("websiteCaption") != nullptr, c.website);
        EXPECT_EQ(about.findChild<QLabel*>("contactCaption") != nullptr, c.contact);
        // Where the links would lie: a click there opens only a link that is shown.
        const CAboutDlg full(opener, BothAddresses(), nullptr);
        SendMouse(about, QEvent::MouseButtonPress, full.WebsiteRect().center(), Qt::LeftButton);
        SendMouse(about, QEvent::MouseButtonPress, full.ContactRect().center(), Qt::LeftButton);
        std::vector<std::string> expected;
        if (c.website) {
            expected.push_back(c.addresses.website);
        }
        if (c.contact) {
            expected.push_back("mailto:" + c.addresses.email);
        }
        EXPECT_EQ(opener.opened, expected);
    }
}

TEST(AboutDialog, ShowsTheProgramsNameAndVersion) {
    RecordingOpener opener;
    const CAboutDlg about(opener, BothAddresses(), nullptr);
    EXPECT_EQ(about.windowTitle(), "About Tavrelix");
    EXPECT_EQ(about.findChild<QLabel*>("name")->text(),
              QString("Tavrelix %1 - Pogo version").arg(TAVRELIX_VERSION));
}

}  // namespace
