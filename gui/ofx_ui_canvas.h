// ofxUICanvas: a rectangle on screen that owns widgets, places them in rows, files them by
// name, lends them its three fonts and colours, feeds them the toolkit's core events and
// raises its GUI event when one of them fires.
// Relies on the toolkit's core events and fonts ("GUI/NewMedia Fett.ttf" in the data folder).
// Leaves out every placement but down and left, and automatic sizing of the canvas.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/of_events.h"
#include "core/of_vec.h"
#include "graphics/of_true_type_font.h"
#include "ofx_ui_constants.h"
#include "ofx_ui_event_args.h"
#include "ofx_ui_widget.h"

class ofxUISlider;
class ofxUI2DPad;
class ofxUISpacer;

class ofxUICanvas : public ofxUIWidget {
public:
  // Pixels on screen. Loads the three fonts and listens to the ten core events from here on.
  ofxUICanvas(float x, float y, float w, float h);
  ~ofxUICanvas() override;

  // Hidden, the canvas stops listening to the core events: no update, no drawing, no input.
  // Shown again, its listeners go back at the end of each event's list.
  virtual void setVisible(bool visible);
  bool isVisible() const { return visible_; }

  // Takes ownership; the widget keeps its own position. Returns the widget.
  ofxUIWidget* addWidget(ofxUIWidget* widget);
  // Adds the widget unless reAdd (then it was added before), and places it: 8 pixels in from
  // the left edge, 8 below the padded rectangle of the widget before it (or below the top).
  ofxUIWidget* addWidgetPosition(ofxUIWidget* widget, ofxWidgetPosition position, ofxWidgetAlignment alignment,
                                 bool reAdd = false);
  // These make the widget, add it and place it as above; sizes in pixels.
  ofxUISpacer* addSpacer(float w, float h);
  ofxUISlider* addSlider(std::string name, float min, float max, float value, float w, float h, float x = 0,
                         float y = 0);
  ofxUI2DPad* add2DPad(std::string name, ofVec3f rangeX, ofVec3f rangeY, ofVec3f value, float w, float h,
                       float x = 0, float y = 0);

  // The widget last filed under the name (labels carried by widgets included), or null.
  ofxUIWidget* getWidget(const std::string& name) const;
  // The widgets added, in order; the labels they carry are not among them.
  std::vector<ofxUIWidget*> getWidgets() const;
  const gui::FontSet& getFonts() const { return fonts_; }

  // Stores the widget in the event record and notifies the GUI event's listeners at once.
  void triggerEvent(ofxUIWidget* child) override;
  ofEvent<ofxUIEventArgs> newGUIEvent;

  void draw() override;

protected:
  // The ten core listeners. Mouse positions arrive in screen pixels.
  virtual void onUpdate(ofEventArgs& args);
  virtual void onDraw(ofEventArgs& args);
  virtual void onExit(ofEventArgs& args);
  virtual void onMouseMoved(ofMouseEventArgs& args);
  virtual void onMouseDragged(ofMouseEventArgs& args);
  virtual void onMousePressed(ofMouseEventArgs& args);
  virtual void onMouseReleased(ofMouseEventArgs& args);
  virtual void onWindowResized(ofResizeEventArgs& args);
  virtual void onKeyPressed(ofKeyEventArgs& args);
  virtual void onKeyReleased(ofKeyEventArgs& args);

private:
  void listen();
  void stopListening();
  void adopt(ofxUIWidget* widget);  // colours and the name index

  std::vector<std::unique_ptr<ofxUIWidget>> widgets_;
  std::map<std::string, ofxUIWidget*> byName_;
  ofTrueTypeFont fontLarge_, fontMedium_, fontSmall_;
  gui::FontSet fonts_;
  ofxUIEventArgs eventArgs_;
  bool visible_ = true;
  bool listening_ = false;
};
