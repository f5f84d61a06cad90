#pragma once

#include <QImage>
#include <QMainWindow>
#include <QRect>
#include <QString>
#include <array>

#include "ui/qt/CBitmapBtn.h"

// The skinned window: its whole client area below the menu bar is one picture (the skin), with
// four picture buttons and two white text lines drawn straight onto it. Collapsed, it shows the
// skin from row `collapseDelta` down: the buttons and the status strip.
class CSkinDialog : public QMainWindow {
    Q_OBJECT

  public:
    explicit CSkinDialog(int skinId, QWidget* parent = nullptr);

    // Line 0 is the status line, line 1 the elapsed-time line. False, changing nothing, for
    // another index; with `redraw` the line is repainted, unless it shows that text already.
    bool SetLineText(int line, const QString& text, bool redraw);
    const QString& LineText(int line) const { return lineTexts_.at(line); }
    QRect LineRect(int line) const { return lineRects_.at(line); }

    bool Expanded() const { return expanded_; }

  protected:
    // The skin's size, and the part of it the window shows.
    QSize SkinSize() const;
    // Shows the whole skin, or only its part from row `collapseDelta` down; the window takes
    // the shown part's size.
    void ShowSkinPart(bool expanded, int collapseDelta);
    QWidget* Surface() const { return surface_; }

    CBitmapBtn startButton;
    CBitmapBtn playHintButton;
    CBitmapBtn showHintButton;
    CBitmapBtn collapseButton;

  private:
    class SkinSurface;

    void PlaceLineRects();

    QImage skin_;
    QWidget* surface_;
    std::array<QString, 2> lineTexts_;
    std::array<QRect, 2> lineRects_;
    bool expanded_ = true;
    int collapseDelta_ = 0;
};
