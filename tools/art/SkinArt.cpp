#include "tools/art/SkinArt.h"

#include <cmath>
#include <string_view>

#include "res/SkinLayout.h"
#include "tools/art/Raster.h"
#include "tools/art/Shapes.h"
#include "tools/art/StrokeFont.h"

namespace art {

namespace {

constexpr Rgba kPanelTop{34, 40, 54};
constexpr Rgba kPanelBottom{21, 25, 34};
constexpr Rgba kGlow{52, 62, 84};
constexpr Rgba kStatistics{13, 15, 21};
constexpr Rgba kButtonStrip{25, 29, 38};
constexpr Rgba kStatusStrip{11, 13, 18};
constexpr Rgba kEdgeLight{58, 67, 88};
constexpr Rgba kEdgeDark{6, 7, 10};
constexpr Rgba kAccentLeft{38, 190, 170};
constexpr Rgba kAccentRight{86, 120, 240};

enum class State { Normal, Hover, Pressed, Disabled };

struct Face {
    const char* label;
    // The label's letter that Alt presses the button with, underlined.
    int mnemonic;
    Rgba colour;
    // Ids of the normal, hover, pressed and disabled pictures.
    int ids[4];
};

const Face kFaces[] = {
    {"Show Hint", 0, {52, 112, 196}, {52, 50, 51, 53}},
    {"Autoplay", 2, {26, 146, 112}, {56, 54, 55, 57}},
    {"Stop", 1, {196, 62, 58}, {70, 71, 72, 73}},
    {"Play Hint", 0, {98, 86, 196}, {66, 67, 68, 69}},
    {"Collapse", 0, {72, 82, 102}, {60, 58, 59, 61}},
    {"Expand", 0, {72, 82, 102}, {64, 62, 63, 65}},
};

// The label with its mnemonic letter underlined.
void DrawLabel(Raster& raster, const Face& face, double left, double baseline,
               const TextStyle& style) {
    DrawText(raster, face.label, left, baseline, style);
    const std::string_view label = face.label;
    const auto letterEnd = static_cast<std::size_t>(face.mnemonic) + 1;
    const double right = left + TextWidth(label.substr(0, letterEnd), style);
    const double letterLeft = right - TextWidth(label.substr(face.mnemonic, 1), style);
    raster.FillSolid(RoundedRect(letterLeft - 0.5, baseline + 1.6, right + 0.5, baseline + 2.8, 0),
                     style.colour);
}

void HorizontalLine(Raster& raster, int y, int left, int right, Rgba from, Rgba to) {
    for (int x = left; x < right; ++x) {
        raster.Blend(x, y, Mix(from, to, static_cast<double>(x - left) / (right - left - 1)), 1);
    }
}

void DrawDisplayPanel(Raster& skin) {
    const double bottom = skin::kStatisticsTop;
    skin.Fill(RoundedRect(0, 0, skin::kWidth, bottom, 0),
              [&](double, double y) { return Mix(kPanelTop, kPanelBottom, y / bottom); });
    // A soft light behind the board, brightest at its centre.
    skin.Fill(RoundedRect(0, 0, skin::kWidth, bottom, 0), [&](double x, double y) {
        const double d = std::hypot(x - 111, (y - 96) * 1.1) / 112;
        return WithAlpha(kGlow, std::max(0.0, 1 - d) * std::max(0.0, 1 - d) * 0.8);
    });
    // A fine inset frame around the panel.
    const auto frame = RoundedRect(3.5, 3.5, skin::kWidth - 3.5, bottom - 3.5, 9);
    skin.FillSolid(Outline(frame, 1), WithAlpha(kEdgeLight, 0.55));
    skin.FillSolid(Outline(RoundedRect(4.5, 4.5, skin::kWidth - 4.5, bottom - 4.5, 8), 1),
                   WithAlpha(kEdgeDark, 0.45));
}

void DrawStatisticsStrip(Raster& skin) {
    const int top = skin::kStatisticsTop;
    const int bottom = skin::kButtonStripTop;
    skin.Fill(RoundedRect(0, top, skin::kWidth, bottom, 0), [&](double, double y) {
        return Mix(Lighten(kStatistics, 0.03), kStatistics, (y - top) / (bottom - top));
    });
    HorizontalLine(skin, top, 0, skin::kWidth, kEdgeDark, kEdgeDark);
    // An accent line fading out at both ends.
    for (int x = 0; x < skin::kWidth; ++x) {
        const double t = static_cast<double>(x) / (skin::kWidth - 1);
        const double fade = std::sin(t * 3.14159265358979);
        skin.Blend(x, top + 1, WithAlpha(Mix(kAccentLeft, kAccentRight, t), 0.85 * fade), 1);
    }
    // The divider between the two counts and the best score.
    for (int y = top + 9; y < bottom - 7; ++y) {
        skin.Blend(126, y, WithAlpha(kEdgeLight, 0.6), 1);
        skin.Blend(127, y, WithAlpha(kEdgeDark, 0.8), 1);
    }
}

void DrawButtonStrip(Raster& skin) {
    const int top = skin::kButtonStripTop;
    skin.FillSolid(RoundedRect(0, top, skin::kWidth, skin::kStatusStripTop, 0), kButtonStrip);
    HorizontalLine(skin, top, 0, skin::kWidth, Lighten(kButtonStrip, 0.08),
                   Lighten(kButtonStrip, 0.08));
}

void DrawStatusStrip(Raster& skin) {
    const int top = skin::kStatusStripTop;
    skin.Fill(RoundedRect(0, top, skin::kWidth, skin::kHeight, 0), [&](double, double y) {
        return Mix(kStatusStrip, Lighten(kStatusStrip, 0.025), (y - top) / (skin::kHeight - top));
    });
    HorizontalLine(skin, top, 0, skin::kWidth, kEdgeDark, kEdgeDark);
    HorizontalLine(skin, top + 1, 0, skin::kWidth, Lighten(kStatusStrip, 0.07),
                   Lighten(kStatusStrip, 0.07));
}

PixelBuffer DrawButton(const Face& face, State state) {
    constexpr double w = skin::kButtonWidth;
    constexpr double h = skin::kButtonHeight;
    Raster button(skin::kButtonWidth, skin::kButtonHeight, kButtonStrip);

    Rgba base = face.colour;
    Rgba label{255, 255, 255};
    switch (state) {
        case State::Normal:
            break;
        case State::Hover:
            base = Lighten(base, 0.16);
            break;
        case State::Pressed:
            base = Lighten(base, -0.28);
            label = Rgba{226, 230, 238};
            break;
        case State::Disabled:
            base = Lighten(Desaturate(base, 0), -0.42);
            label = Rgba{128, 132, 140};
            break;
    }
    const bool pressed = state == State::Pressed;
    const bool disabled = state == State::Disabled;

    // A shadow under the button, then its body with a gradient, rim and top highlight.
    if (!pressed) {
        button.FillSolid(RoundedRect(1, 2, w - 1, h, 7), WithAlpha(kEdgeDark, 0.55));
    }
    const auto body = RoundedRect(1, pressed ? 2 : 1, w - 1, h - 2, 7);
    const Rgba top = pressed ? Lighten(base, -0.08) : Lighten(base, disabled ? 0.04 : 0.12);
    const Rgba bottom = pressed ? Lighten(base, 0.02) : Lighten(base, -0.14);
    button.Fill(body, [&](double, double y) { return Mix(top, bottom, y / h); });
    button.FillSolid(Outline(body, 1), WithAlpha(Lighten(base, -0.45), 0.9));
    if (!pressed && !disabled) {
        button.FillSolid(
            Minus(Outline(RoundedRect(2, 2, w - 2, h - 3, 6), 1), RoundedRect(0, h / 2, w, h, 0)),
            WithAlpha(Rgba{255, 255, 255}, 0.22));
    }

    TextStyle style{8.6, 1.55, label};
    const double left = std::round((w - TextWidth(face.label, style)) / 2);
    const double baseline = 20.5 + (pressed ? 1 : 0);
    if (!disabled) {
        TextStyle shadow = style;
        shadow.colour = WithAlpha(Lighten(base, -0.6), 0.7);
        DrawLabel(button, face, left, baseline + 1, shadow);
    }
    DrawLabel(button, face, left, baseline, style);
    return button.ToPixels();
}

}  // namespace

PixelBuffer DrawSkin() {
    Raster skin(skin::kWidth, skin::kHeight, kPanelBottom);
    DrawDisplayPanel(skin);
    DrawStatisticsStrip(skin);
    DrawButtonStrip(skin);
    DrawStatusStrip(skin);
    return skin.ToPixels();
}

std::vector<ButtonPicture> DrawButtons() {
    std::vector<ButtonPicture> pictures;
    for (const Face& face : kFaces) {
        const State states[] = {State::Normal, State::Hover, State::Pressed, State::Disabled};
        for (int i = 0; i < 4; ++i) {
            pictures.push_back({face.ids[i], DrawButton(face, states[i])});
        }
    }
    return pictures;
}

}  // namespace art
