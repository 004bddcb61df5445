// The application in a fresh context, hooked to the toolkit as ofRunApp would hook it, with
// helpers to reach its panel's widgets. The program never frees its canvases and picture;
// the fixture does, so that no listener outlives the test.
#pragma once

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui_fixture.h"
#include "testApp.h"

namespace gui_testing {

class AppTest : public GuiTest {
protected:
  AppTest() : app(std::make_unique<testApp>()) { tk::setApp(app.get()); }
  ~AppTest() override {
    delete app->buttonCanvas;
    delete app->paramCanvas;
    delete app->colorPickerImage;
    tk::setApp(nullptr);
  }

  // As the program starts: setup with a random first flower.
  void start() { app->setup(); }
  // The panel built over a flower of the test's choosing.
  void startWith(const std::function<void(testApp&)>& chooseFlower) {
    app->generateFlower();
    chooseFlower(*app);
    app->setupGui();
  }

  template <class Widget>
  Widget* panelWidget(const std::string& name) const {
    return dynamic_cast<Widget*>(app->paramCanvas->getWidget(name));
  }
  ofxUILabelButton* button(const std::string& name) const {
    return dynamic_cast<ofxUILabelButton*>(app->buttonCanvas->getWidget(name));
  }
  // A point well inside a widget, on screen where it stands now.
  static ofPoint middleOf(const ofxUIWidget* w) {
    const ofRectangle r = w->getScreenRect();
    return {r.x + r.width / 2, r.y + r.height / 2};
  }
  void showPanel() { ofNotifyKeyPressed(32); }
  // Whole pixels, as the window reports them: x at a fraction of the widget's width, y its middle.
  static Input at(Input in, const ofxUIWidget* w, float fraction) {
    const ofRectangle r = w->getScreenRect();
    in.x = std::floor(r.x + fraction * r.width);
    in.y = std::floor(r.y + r.height / 2);
    return in;
  }

  std::unique_ptr<testApp> app;
};

// Every flower parameter and bloom, in the order testApp declares them; colours by channel.
inline std::vector<float> flowerOf(const testApp& a) {
  std::vector<float> v{a.flowerSize,      a.bloom,        float(a.layerNum),      a.layerScale,   a.colorDelta,
                       float(a.petalNum), float(a.petalSplitNum), a.petalSplitAngle, a.centreCurve.x, a.centreCurve.y,
                       a.rimCurve.x,      a.rimCurve.y,   float(a.stamenNum),     a.stamenSize,   a.stamenDistance,
                       a.pistilSize};
  for (const ofColor& c : {a.petalColor, a.stamenColor, a.pistilColor})
    v.insert(v.end(), {float(c.r), float(c.g), float(c.b), float(c.a)});
  return v;
}

}  // namespace gui_testing
