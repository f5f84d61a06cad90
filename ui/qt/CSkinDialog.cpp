#include "ui/qt/CSkinDialog.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QLayout>
#include <QPainter>
#include <QToolTip>

#include "ui/qt/BitmapImage.h"
#include "ui/qt/Fonts.h"

namespace {

// The skin's size when its picture is missing.
constexpr QSize kPlainSkinSize(227, 328);
constexpr QRgb kPlainSkinColour = qRgb(34, 44, 66);

}  // namespace

// The client area: the skin and the two text lines. The buttons lie on it as its children.
class CSkinDialog::SkinSurface : public QWidget {
  public:
    explicit SkinSurface(CSkinDialog& dialog) : QWidget(&dialog), dialog_(dialog) {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const int top = dialog_.expanded_ ? 0 : dialog_.collapseDelta_;
        painter.fillRect(rect(), QColor(kPlainSkinColour));
        if (!dialog_.skin_.isNull()) {
            painter.drawImage(QPoint(0, 0), dialog_.skin_, QRect(0, top, width(), height()));
        }
        painter.setFont(FaceFont(fonts::kStatusLines));
        painter.setPen(Qt::white);
        for (std::size_t line = 0; line < dialog_.lineTexts_.size(); ++line) {
            painter.drawText(dialog_.lineRects_[line],
                             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, ShownText(line));
        }
    }

    // A text line too long for its place ends in an ellipsis and shows whole as the line's
    // tooltip.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::ToolTip) {
            return QWidget::event(event);
        }
        const auto* help = static_cast<QHelpEvent*>(event);
        for (std::size_t line = 0; line < dialog_.lineTexts_.size(); ++line) {
            if (dialog_.lineRects_[line].contains(help->pos()) &&
                ShownText(line) != dialog_.lineTexts_[line]) {
                QToolTip::showText(help->globalPos(), dialog_.lineTexts_[line], this);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }

    void resizeEvent(QResizeEvent*) override { dialog_.PlaceLineRects(); }

  private:
    QString ShownText(std::size_t line) const {
        return QFontMetrics(FaceFont(fonts::kStatusLines))
            .elidedText(dialog_.lineTexts_[line], Qt::ElideRight, dialog_.lineRects_[line].width());
    }

    CSkinDialog& dialog_;
};

CSkinDialog::CSkinDialog(int skinId, QWidget* parent)
    : QMainWindow(parent),
      startButton(nullptr),
      playHintButton(nullptr),
      showHintButton(nullptr),
      collapseButton(nullptr),
      skin_(BitmapImage(skinId)),
      surface_(new SkinSurface(*this)) {
    setCentralWidget(surface_);
    for (CBitmapBtn* button : {&startButton, &playHintButton, &showHintButton, &collapseButton}) {
        button->setParent(surface_);
    }
    // A minimise box but no maximise box; the window keeps the size of the skin part it shows.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    surface_->setFixedSize(SkinSize());
    PlaceLineRects();
}

QSize CSkinDialog::SkinSize() const {
    return skin_.isNull() ? kPlainSkinSize : skin_.size();
}

bool CSkinDialog::SetLineText(int line, const QString& text, bool redraw) {
    if (line < 0 || line > 1) {
        return false;
    }
    QString& shown = lineTexts_[static_cast<std::size_t>(line)];
    if (shown == text) {
        return true;
    }
    shown = text;
    if (redraw) {
        surface_->update(lineRects_[static_cast<std::size_t>(line)]);
    }
    return true;
}

void CSkinDialog::ShowSkinPart(bool expanded, int collapseDelta) {
    expanded_ = expanded;
    collapseDelta_ = collapseDelta;
    const QSize skin = SkinSize();
    surface_->setFixedSize(skin.width(), expanded ? skin.height() : skin.height() - collapseDelta);
    surface_->update();
}

void CSkinDialog::PlaceLineRects() {
    const int w = surface_->width();
    const int h = surface_->height();
    if (h <= 0) {
        return;
    }
    // From (left, top) to (right, bottom), right and bottom excluded.
    lineRects_[0] = QRect(QPoint(9, h - 17), QPoint(w - 60 - 1, h - 2 - 1));
    lineRects_[1] = QRect(QPoint(158, h - 17), QPoint(w - 1, h - 2 - 1));
}
