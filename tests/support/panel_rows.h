// Where the panel's sliders, 2D pads and colour samplers lie, for the end-to-end tests that aim
// the pointer at them: tops relative to the panel's top edge, which stands at window y 0 once
// the shown panel has risen. The GUI tests check this table against the panel the program
// builds in a 1024 x 768 window with the data folder's font.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

struct PanelRow {
  enum Kind { Slider, Pad, Sampler };
  const char* name;
  Kind kind;
  float top, height;
  float middle() const { return top + height / 2; }
};

constexpr float kPanelHeight = 1400;
constexpr float kTrackLeft = 827.2f, kTrackWidth = 188.8f;  // every row's left edge and width

inline constexpr PanelRow kPanelRows[] = {
    {"SIZE", PanelRow::Slider, 86, 15},
    {"LAYER NUM", PanelRow::Slider, 128, 15},
    {"LAYER SCALE", PanelRow::Slider, 170, 15},
    {"PETAL NUM", PanelRow::Slider, 289, 15},
    {"PETAL SPLIT NUM", PanelRow::Slider, 331, 15},
    {"PETAL SPLIT ANGLE", PanelRow::Slider, 373, 15},
    {"CENTRE CURVE", PanelRow::Pad, 415, 94.4f},
    {"RIM CURVE", PanelRow::Pad, 537.4f, 94.4f},
    {"PETAL COLOR", PanelRow::Sampler, 659.8f, 94.4f},
    {"COLOR DELTA", PanelRow::Slider, 766.2f, 15},
    {"STAMEN SIZE", PanelRow::Slider, 886.2f, 15},
    {"STAMEN NUM", PanelRow::Slider, 928.2f, 15},
    {"STAMEN DISTANCE", PanelRow::Slider, 970.2f, 15},
    {"STAMEN COLOR", PanelRow::Sampler, 1012.2f, 94.4f},
    {"PISTIL SIZE", PanelRow::Slider, 1196.6f, 15},
    {"PISTIL COLOR", PanelRow::Sampler, 1238.6f, 94.4f},
};

inline const PanelRow& panelRow(std::string_view name) {
  for (const PanelRow& r : kPanelRows)
    if (r.name == name) return r;
  throw std::out_of_range("no panel row " + std::string(name));
}

}  // namespace testing_support
