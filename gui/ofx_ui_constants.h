// Placement enums and the layer's fixed measures: where a widget goes relative to the one
// added before it, the canvas fonts by size, spacing and padding in pixels.
// Relies on nothing; only the one placement the panel uses (down, left) exists.
#pragma once

enum ofxWidgetPosition { OFX_WIDGET_POSITION_DOWN = 0 };

enum ofxWidgetAlignment { OFX_WIDGET_ALIGN_LEFT = 0 };

namespace gui {

// The canvas's three fonts, by the size number a label is made with.
enum FontSize { FontLarge = 0, FontMedium = 1, FontSmall = 2 };

constexpr float kWidgetSpacing = 8.0f;  // between placed widgets and from the canvas's edges
constexpr float kDefaultPadding = 4.0f;

}  // namespace gui
