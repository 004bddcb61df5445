// Helpers of the GUI tests: a fresh toolkit context that takes mouse input (the first frame
// counts as displayed), input sent through the toolkit's notify functions as the window would
// send it, and a recorder of a canvas's GUI events with the firing widget's value at that moment.
#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "ofMain.h"
#include "ofxUI.h"
#include "test_support.h"

namespace gui_testing {

// A fresh 1024 x 768 context drawing into a recorder, reading the build's data folder, with
// the log captured.
class GuiTest : public ::testing::Test {
protected:
  GuiTest() {
    ofSetDataPathRoot(testing_support::dataDir());
    tk::frameDisplayed();
  }
  ~GuiTest() override { ofSetDataPathRoot(testing_support::dataDir()); }

  testing_support::RecordingContext rc;
  testing_support::LogCapture log;
};

// One input as the toolkit delivers it.
struct Input {
  enum Kind { Move, Press, Drag, Release, Key } kind;
  float x = 0, y = 0;
  int code = 0;  // the key, or the mouse button
};
inline Input moveTo(float x, float y) { return {Input::Move, x, y, 0}; }
inline Input press(float x, float y, int button = 0) { return {Input::Press, x, y, button}; }
inline Input drag(float x, float y, int button = 0) { return {Input::Drag, x, y, button}; }
inline Input release(float x, float y, int button = 0) { return {Input::Release, x, y, button}; }
inline Input key(int code) { return {Input::Key, 0, 0, code}; }

inline void send(const Input& in) {
  const int x = static_cast<int>(in.x), y = static_cast<int>(in.y);
  switch (in.kind) {
    case Input::Move: ofNotifyMouseMoved(x, y); break;
    case Input::Press: ofNotifyMousePressed(x, y, in.code); break;
    case Input::Drag: ofNotifyMouseDragged(x, y, in.code); break;
    case Input::Release: ofNotifyMouseReleased(x, y, in.code); break;
    case Input::Key: ofNotifyKeyPressed(in.code); break;
  }
}
inline void send(const std::vector<Input>& inputs) {
  for (const Input& in : inputs) send(in);
}

// A GUI event as seen at the moment it was raised: the widget's name and its value then
// (slider: normalised value; pad, sampler: position x, y; button: 1 or 0).
struct Fired {
  std::string name;
  std::vector<float> value;
  bool operator==(const Fired& o) const { return name == o.name && value == o.value; }
};
inline std::ostream& operator<<(std::ostream& out, const Fired& f) {
  out << f.name << " {";
  for (float v : f.value) out << " " << v;
  return out << " }";
}

inline std::vector<float> valueOf(ofxUIWidget* w) {
  if (auto* s = dynamic_cast<ofxUISlider*>(w)) return {s->getNormalizedValue()};
  if (auto* p = dynamic_cast<ofxUI2DPad*>(w)) return {p->getValue().x, p->getValue().y};
  if (auto* i = dynamic_cast<ofxUIImageSampler*>(w)) return {i->getValue().x, i->getValue().y};
  if (auto* b = dynamic_cast<ofxUILabelButton*>(w)) return {b->getValue() ? 1.0f : 0.0f};
  return {};
}

// Listens to one canvas's GUI event for its lifetime.
class EventRecorder {
public:
  explicit EventRecorder(ofxUICanvas* canvas) : canvas_(canvas) {
    ofAddListener(canvas_->newGUIEvent, this, &EventRecorder::onEvent);
  }
  ~EventRecorder() { ofRemoveListener(canvas_->newGUIEvent, this, &EventRecorder::onEvent); }
  EventRecorder(const EventRecorder&) = delete;
  EventRecorder& operator=(const EventRecorder&) = delete;

  std::vector<Fired> events;
  std::vector<ofxUIWidget*> widgets;

private:
  void onEvent(ofxUIEventArgs& e) {
    events.push_back({e.widget->getName(), valueOf(e.widget)});
    widgets.push_back(e.widget);
  }
  ofxUICanvas* canvas_;
};

}  // namespace gui_testing
