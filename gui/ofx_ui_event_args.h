// The record a canvas's GUI event carries: the widget that fired.
// Relies on the toolkit's event arguments; the widget is the canvas's, not the record's.
#pragma once

#include "core/of_events.h"

class ofxUIWidget;

class ofxUIEventArgs : public ofEventArgs {
public:
  ofxUIEventArgs() = default;
  explicit ofxUIEventArgs(ofxUIWidget* w) : widget(w) {}

  ofxUIWidget* widget = nullptr;
};
