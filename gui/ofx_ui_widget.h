// ofxUIWidget: what every element of a canvas has: a name, a rectangle relative to its parent,
// padding, colours and draw flags, and input entry points that do nothing unless overridden.
// Relies on the toolkit's rectangle, colour and drawing API; knows no window and no core event
// (the canvas feeds it). Leaves out per-widget visibility and drawing of the padded area.
#pragma once

#include <string>
#include <vector>

#include "core/of_color.h"
#include "core/of_rectangle.h"
#include "font_set.h"

class ofxUIWidget {
public:
  explicit ofxUIWidget(std::string name = "");
  virtual ~ofxUIWidget() = default;
  ofxUIWidget(const ofxUIWidget&) = delete;
  ofxUIWidget& operator=(const ofxUIWidget&) = delete;

  std::string getName() const { return name_; }

  // Pixels, relative to the parent's top left corner (a canvas: relative to the screen).
  ofRectangle& getRect() { return rect_; }
  const ofRectangle& getRect() const { return rect_; }
  // The same rectangle on screen: the parents' offsets added.
  ofRectangle getScreenRect() const;
  // The rectangle grown by the padding on every side, relative to the parent; widgets that
  // carry a label under them reach down over it.
  virtual ofRectangle getPaddingRect() const;
  void setPadding(float padding) { padding_ = padding; }
  float getPadding() const { return padding_; }
  // Strictly inside the screen rectangle: a point on an edge misses.
  bool isHit(float x, float y) const { return getScreenRect().inside(x, y); }

  void setParent(ofxUIWidget* parent) { parent_ = parent; }
  ofxUIWidget* getParent() const { return parent_; }
  // Widgets carried inside this one (the value label of a slider); owned by this one.
  virtual std::vector<ofxUIWidget*> getEmbeddedWidgets() { return {}; }
  // The fonts of the canvas it was added to; a widget with text sizes it here.
  virtual void setFonts(const gui::FontSet& fonts) { (void)fonts; }
  // Whether a press on it keeps the pointer for itself, so a scrolling canvas stays put.
  virtual bool capturesDrag() const { return false; }

  // Hands the firing widget up to the canvas that holds it, which raises its GUI event.
  virtual void triggerEvent(ofxUIWidget* child);

  // Input in screen pixels; the canvas decides who receives what (see ofxUICanvas).
  virtual void mouseMoved(float x, float y) { (void)x, (void)y; }
  virtual void mouseDragged(float x, float y, int button) { (void)x, (void)y, (void)button; }
  virtual void mousePressed(float x, float y, int button) { (void)x, (void)y, (void)button; }
  virtual void mouseReleased(float x, float y, int button) { (void)x, (void)y, (void)button; }
  virtual void keyPressed(int key) { (void)key; }
  virtual void keyReleased(int key) { (void)key; }
  virtual void windowResized(int width, int height) { (void)width, (void)height; }
  virtual void draw() {}

  void setColorBack(const ofColor& c) { colorBack_ = c; }
  void setColorFill(const ofColor& c) { colorFill_ = c; }
  void setColorFillHighlight(const ofColor& c) { colorFillHighlight_ = c; }
  void setColorOutline(const ofColor& c) { colorOutline_ = c; }
  void setColorOutlineHighlight(const ofColor& c) { colorOutlineHighlight_ = c; }
  const ofColor& getColorBack() const { return colorBack_; }
  const ofColor& getColorFill() const { return colorFill_; }
  const ofColor& getColorFillHighlight() const { return colorFillHighlight_; }
  const ofColor& getColorOutline() const { return colorOutline_; }
  const ofColor& getColorOutlineHighlight() const { return colorOutlineHighlight_; }
  // All five colours of another widget (a canvas hands its own to what it adds).
  void copyColorsFrom(const ofxUIWidget& source);

  void setDrawBack(bool draw) { drawBack_ = draw; }
  void setDrawFill(bool draw) { drawFill_ = draw; }
  void setDrawOutline(bool draw) { drawOutline_ = draw; }
  bool getDrawBack() const { return drawBack_; }
  bool getDrawFill() const { return drawFill_; }
  bool getDrawOutline() const { return drawOutline_; }

protected:
  // A rectangle in screen pixels, filled or outlined, in the given colour.
  static void paintRect(const ofRectangle& r, const ofColor& color, bool filled = true);

  std::string name_;
  ofRectangle rect_;
  float padding_;
  ofxUIWidget* parent_ = nullptr;

  ofColor colorBack_{0, 0, 0, 100};
  ofColor colorFill_{255, 255, 255, 200};
  ofColor colorFillHighlight_{255, 255, 255, 255};
  ofColor colorOutline_{255, 255, 255, 100};
  ofColor colorOutlineHighlight_{255, 255, 255, 200};
  bool drawBack_ = true;
  bool drawFill_ = true;
  bool drawOutline_ = false;
};
