#pragma once

#include <QDialog>
#include <QRect>
#include <QString>

#include "app/SupportLinks.h"

class AddressOpener;

// The about box: the program's icon, name and version, the rights notice, two links (the
// support contact as a mailto: address and the website) and two notices. Each link and its
// caption is shown only when its address is set. The links are not widgets: the dialog paints
// their texts and opens their pages when a click lands inside their rectangles.
class CAboutDlg : public QDialog {
    Q_OBJECT

  public:
    CAboutDlg(AddressOpener& opener, SupportAddresses addresses, QWidget* parent);

    // Where the two links are painted, in the dialog's coordinates; empty for a link not shown.
    QRect WebsiteRect() const { return websiteRect_; }
    QRect ContactRect() const { return contactRect_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    AddressOpener& opener_;
    SupportAddresses addresses_;
    QString websiteText_;
    QRect websiteRect_;
    QRect contactRect_;
};
