#include "testApp.h"

#include <cmath>

#include "ofxUI.h"

namespace {
// An opaque colour with saturation and brightness each at least half the scale.
ofColor randomOpaqueColor() {
  const float hue = ofRandom(0, 255);
  const float saturation = ofRandom(127, 255);
  const float brightness = ofRandom(127, 255);
  return ofColor::fromHsb(hue, saturation, brightness, ofColor::limit());
}

// One copy of a petal: from the centre out to the tip (0, f) and mirrored back.
void drawPetalOutline(const ofVec2f& centreCurve, const ofVec2f& rimCurve, float f) {
  ofBeginShape();
  ofVertex(0, 0);
  ofBezierVertex(centreCurve.x, centreCurve.y, rimCurve.x, rimCurve.y * f, 0, f);
  ofBezierVertex(-rimCurve.x, rimCurve.y * f, -centreCurve.x, centreCurve.y, 0, 0);
  ofEndShape(false);
}

// An invisible row whose padding leaves room before a section.
void addGap(ofxUICanvas* canvas, float width) {
  auto* gap = new ofxUISpacer(0, 0, width, 0);
  gap->setPadding(30);
  canvas->addWidgetPosition(gap, OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT, false);
}

// A gap, the section's name and a line under it.
void addSection(ofxUICanvas* canvas, const std::string& name, float width) {
  addGap(canvas, width);
  canvas->addWidgetPosition(new ofxUILabel(name, gui::FontMedium), OFX_WIDGET_POSITION_DOWN, OFX_WIDGET_ALIGN_LEFT,
                            false);
  canvas->addSpacer(width, 2);
}

void addSampler(ofxUICanvas* canvas, const std::string& name, float width, float height, ofImage* image) {
  canvas->addWidgetPosition(new ofxUIImageSampler(width, height, image, name), OFX_WIDGET_POSITION_DOWN,
                            OFX_WIDGET_ALIGN_LEFT, false);
}

// The panel's widget filed under the name, if it is of the kind asked for; a name the panel
// does not hold, or one of another kind, changes nothing.
template <class Widget>
Widget* panelWidget(ofxUICanvas* panel, const std::string& name) {
  return dynamic_cast<Widget*>(panel->getWidget(name));
}

// The slider's scaled value: ofMap(v, 0, 1, min, max, clamped) in single precision, the
// difference first, then the product, then the sum, then the clamp.
bool scaledValue(ofxUICanvas* panel, const std::string& name, float& s) {
  const auto* slider = panelWidget<ofxUISlider>(panel, name);
  if (!slider) return false;
  s = ofMap(slider->getNormalizedValue(), 0, 1, slider->getMin(), slider->getMax(), true);
  return true;
}

void takeSlider(ofxUICanvas* panel, const std::string& name, float& parameter) {
  float s;
  if (scaledValue(panel, name, s)) parameter = s;
}

// Truncated toward zero: the ranges are not negative, so this is the integer part.
void takeCount(ofxUICanvas* panel, const std::string& name, int& parameter) {
  float s;
  if (scaledValue(panel, name, s)) parameter = static_cast<int>(s);
}

// The pad's own position, not clamped here: a key step may lie one step outside 0..1.
void takePad(ofxUICanvas* panel, const std::string& name, ofVec2f& parameter) {
  if (const auto* pad = panelWidget<ofxUI2DPad>(panel, name)) {
    parameter.x = pad->getValue().x;
    parameter.y = pad->getValue().y;
  }
}

void takeSampler(ofxUICanvas* panel, const std::string& name, ofColor& parameter) {
  if (const auto* sampler = panelWidget<ofxUIImageSampler>(panel, name)) parameter = sampler->getColor();
}

// Fill, the slider's own copy and its label, limited to its range; raises no event.
void showInSlider(ofxUICanvas* panel, const char* name, float value) {
  if (auto* slider = panelWidget<ofxUISlider>(panel, name)) slider->setValue(value);
}

void showInPad(ofxUICanvas* panel, const char* name, const ofVec2f& value) {
  if (auto* pad = panelWidget<ofxUI2DPad>(panel, name)) pad->setValue(ofVec3f(value.x, value.y, 0));
}
}  // namespace

void testApp::setup() {
  exportRequested = false;
  mouseDown = true;
  panelVisible = false;
  ofSetFrameRate(60);
  ofSetVerticalSync(true);
  ofBackground(255, 255, 255, 255);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_LIGHTING);
  generateFlower();
  setupGui();
}

void testApp::generateFlower() {
  // Always all 24 draws, in this order, so one seed gives one flower.
  flowerSize = ofRandom(200, 300);
  bloom = 0;
  layerNum = static_cast<int>(ofRandom(1, 5));
  layerScale = ofRandom(0.3f, 0.9f);
  colorDelta = ofRandom(-30, 30);
  petalNum = static_cast<int>(ofRandom(3, 8));
  petalSplitNum = static_cast<int>(ofRandom(1, 3));
  petalSplitAngle = ofRandom(0, 10);
  centreCurve.x = ofRandom(0, 1);
  centreCurve.y = ofRandom(0, 1);
  rimCurve.x = ofRandom(0, 1);
  rimCurve.y = ofRandom(0, 1);
  petalColor = randomOpaqueColor();
  stamenNum = static_cast<int>(ofRandom(3, 8));
  stamenSize = ofRandom(0, 0.1f);
  stamenDistance = ofRandom(0, 0.9f);
  stamenColor = randomOpaqueColor();
  pistilSize = ofRandom(0, 0.3f);
  pistilColor = randomOpaqueColor();
}

void testApp::update() {
  // Counted in frames; the double step rounded back to float reaches 1.0 on the 101st update.
  const float next = static_cast<float>(static_cast<double>(bloom) + 0.01);
  bloom = 1.0f < next ? 1.0f : next;
}

void testApp::draw() {
  if (exportRequested) {
    const ofSaveDialogResult saveResult = ofSystemSaveDialog(ofGetTimestampString() + ".pdf", "Export your file");
    if (saveResult.bSuccess) ofBeginSaveScreenAsPDF(saveResult.filePath, false, false, ofRectangle(0, 0, 0, 0));
  }

  ofSetPolyMode(OF_POLY_WINDING_NONZERO);
  const float f = sinf(ofDegToRad(bloom * 90));
  ofFill();

  ofPushMatrix();  // the flower frame
  const int width = ofGetWidth();
  const int height = ofGetHeight();
  ofTranslate(static_cast<float>(width / 2), static_cast<float>(height / 2), 0);
  ofScale(flowerSize, flowerSize, 1);
  ofRotateZ(90 * f);

  ofColor layerColor = petalColor;
  ofPushMatrix();  // the layer group
  const int layers = layerNum;
  for (int layer = 0; layer < layers; ++layer) {
    ofSetColor(layerColor);
    ofPushMatrix();
    for (int p = 0; p < petalNum; ++p) {
      ofPushMatrix();
      for (int s = 0; s < petalSplitNum; ++s) {
        drawPetalOutline(centreCurve, rimCurve, f);
        ofRotateZ(petalSplitAngle);
      }
      ofPopMatrix();
      ofRotateZ(360 / static_cast<float>(petalNum));
    }
    ofPopMatrix();
    ofRotateZ((360 / static_cast<float>(petalNum)) * 0.5f);  // the next layer sits between these petals
    ofScale(layerScale, layerScale, 1);
    layerColor.setBrightness(colorDelta + layerColor.getBrightness());
  }
  ofPopMatrix();

  ofSetColor(stamenColor);
  ofPushMatrix();
  for (int i = 0; i < stamenNum; ++i) {
    ofRect(-0.01f, 0, 0.02f, stamenDistance * f);
    ofCircle(0, stamenDistance * f, stamenSize * f);
    ofRotateZ(360 / static_cast<float>(stamenNum));
  }
  ofPopMatrix();

  ofSetColor(pistilColor);
  ofCircle(0, 0, pistilSize * f);
  ofPopMatrix();

  // Confirmed or not, the request ends here: a cancelled dialog is not shown again, and the
  // title, help line and panel never reach the file.
  if (exportRequested) {
    ofEndSaveScreenAsPDF();
    exportRequested = false;
  }

  ofSetColor(petalColor);
  titleFont.drawString("Orvanta", 20, 50);
  ofSetColor(30);
  ofDrawBitmapString("SPACEKEY DISPLAY THE PARAMETERS.", 20, 120);
}

void testApp::exit() {}

void testApp::setupGui() {
  const int windowWidth = ofGetWidth();
  colorPickerImage = new ofImage_<unsigned char>();
  colorPickerImage->loadImage("GUI/colorPickerImage.jpg");
  const float panelWidth = static_cast<float>(windowWidth / 5.0 - 16.0);  // the step in double

  // Two reads, one for the edge and one for the width, in this order.
  const int widthForLeft = ofGetWidth();
  const int widthForWidth = ofGetWidth();
  paramCanvas = new ofxUIScrollableCanvas(static_cast<float>(widthForLeft / 5.0 * 4.0), 100,
                                          static_cast<float>(widthForWidth / 5.0), 1400);
  paramCanvas->setColorBack(ofColor(0.0f, 0.0f, 0.0f, 127.0f));
  const int windowHeight = ofGetHeight();
  paramCanvas->setScrollArea(0, 0, 0, static_cast<float>(windowHeight));
  paramCanvas->setVisible(false);
  paramCanvas->setScrollableDirections(false, true);

  addSection(paramCanvas, "FLOWER", panelWidth);
  paramCanvas->addSlider("SIZE", 100, 400, flowerSize, panelWidth, 15, 0, 0);
  paramCanvas->addSlider("LAYER NUM", 1, 10, static_cast<float>(layerNum), panelWidth, 15, 0, 0);
  paramCanvas->addSlider("LAYER SCALE", 0, 1, layerScale, panelWidth, 15, 0, 0);

  addSection(paramCanvas, "PETAL", panelWidth);
  paramCanvas->addSlider("PETAL NUM", 1, 20, static_cast<float>(petalNum), panelWidth, 15, 0, 0);
  paramCanvas->addSlider("PETAL SPLIT NUM", 1, 10, static_cast<float>(petalSplitNum), panelWidth, 15, 0, 0);
  paramCanvas->addSlider("PETAL SPLIT ANGLE", 0, 45, petalSplitAngle, panelWidth, 15, 0, 0);
  const float halfHeight = 0.5f * panelWidth;
  const ofVec3f unitRange(0, 1, 0);
  paramCanvas->add2DPad("CENTRE CURVE", unitRange, unitRange, ofVec3f(centreCurve.x, centreCurve.y, 0), panelWidth,
                        halfHeight, 0, 0);
  paramCanvas->add2DPad("RIM CURVE", unitRange, unitRange, ofVec3f(rimCurve.x, rimCurve.y, 0), panelWidth, halfHeight,
                        0, 0);
  addSampler(paramCanvas, "PETAL COLOR", panelWidth, halfHeight, colorPickerImage);
  paramCanvas->addSlider("COLOR DELTA", -127, 127, colorDelta, panelWidth, 15, 0, 0);

  addSection(paramCanvas, "STAMEN", panelWidth);
  paramCanvas->addSlider("STAMEN SIZE", 0, 0.2f, stamenSize, panelWidth, 15, 0, 0);
  paramCanvas->addSlider("STAMEN NUM", 0, 20, static_cast<float>(stamenNum), panelWidth, 15, 0, 0);
  paramCanvas->addSlider("STAMEN DISTANCE", 0, 0.9f, stamenDistance, panelWidth, 15, 0, 0);
  addSampler(paramCanvas, "STAMEN COLOR", panelWidth, halfHeight, colorPickerImage);

  addSection(paramCanvas, "PISTIL", panelWidth);
  paramCanvas->addSlider("PISTIL SIZE", 0, 0.2f, pistilSize, panelWidth, 15, 0, 0);
  addSampler(paramCanvas, "PISTIL COLOR", panelWidth, halfHeight, colorPickerImage);
  addGap(paramCanvas, panelWidth);

  titleFont.loadFont("GUI/NewMedia Fett.ttf", 25, true, false, false, 0.3f, 0);

  const int buttonsWidth = ofGetWidth();
  const int buttonsHeight = ofGetHeight();
  buttonCanvas = new ofxUICanvas(0, 0, static_cast<float>(buttonsWidth), static_cast<float>(buttonsHeight));
  buttonCanvas->setDrawBack(false);
  buttonCanvas->setColorBack(ofColor(0.0f, 0.0f, 0.0f, 127.0f));
  buttonCanvas->addWidget(new ofxUILabelButton(20, 70, 150, false, "GENERATE", gui::FontMedium));
  buttonCanvas->addWidget(new ofxUILabelButton(190, 70, 150, false, "EXPORT", gui::FontMedium));

  ofAddListener(buttonCanvas->newGUIEvent, this, &testApp::eventGui);
  ofAddListener(paramCanvas->newGUIEvent, this, &testApp::eventGui);
}

void testApp::eventGui(ofxUIEventArgs& e) {
  const std::string name = e.widget ? e.widget->getName() : std::string();
  // The labels in this order; the first equal one decides.
  if (name == "EXPORT") {
    if (!mouseDown) exportRequested = true;  // the release of a completed click only
  } else if (name == "GENERATE") {
    if (!mouseDown) generateFlower();
  } else if (name == "SIZE") {
    takeSlider(paramCanvas, name, flowerSize);
  } else if (name == "LAYER NUM") {
    takeCount(paramCanvas, name, layerNum);
  } else if (name == "LAYER SCALE") {
    takeSlider(paramCanvas, name, layerScale);
  } else if (name == "COLOR DELTA") {
    takeSlider(paramCanvas, name, colorDelta);
  } else if (name == "PETAL NUM") {
    takeCount(paramCanvas, name, petalNum);
  } else if (name == "PETAL SPLIT NUM") {
    takeCount(paramCanvas, name, petalSplitNum);
  } else if (name == "PETAL SPLIT ANGLE") {
    takeSlider(paramCanvas, name, petalSplitAngle);
  } else if (name == "CENTRE CURVE") {
    takePad(paramCanvas, name, centreCurve);
  } else if (name == "RIM CURVE") {
    takePad(paramCanvas, name, rimCurve);
  } else if (name == "PETAL COLOR") {
    takeSampler(paramCanvas, name, petalColor);
  } else if (name == "STAMEN SIZE") {
    takeSlider(paramCanvas, name, stamenSize);
  } else if (name == "STAMEN NUM") {
    takeCount(paramCanvas, name, stamenNum);
  } else if (name == "STAMEN DISTANCE") {
    takeSlider(paramCanvas, name, stamenDistance);
  } else if (name == "STAMEN COLOR") {
    takeSampler(paramCanvas, name, stamenColor);
  } else if (name == "PISTIL SIZE") {
    takeSlider(paramCanvas, name, pistilSize);
  } else if (name == "PISTIL COLOR") {
    takeSampler(paramCanvas, name, pistilColor);
  }
  applyGui();
}

// Top to bottom, as the panel shows them; the samplers keep their own last pick.
void testApp::applyGui() {
  showInSlider(paramCanvas, "SIZE", flowerSize);
  showInSlider(paramCanvas, "LAYER NUM", static_cast<float>(layerNum));
  showInSlider(paramCanvas, "LAYER SCALE", layerScale);
  showInSlider(paramCanvas, "PETAL NUM", static_cast<float>(petalNum));
  showInSlider(paramCanvas, "PETAL SPLIT NUM", static_cast<float>(petalSplitNum));
  showInSlider(paramCanvas, "PETAL SPLIT ANGLE", petalSplitAngle);
  showInPad(paramCanvas, "CENTRE CURVE", centreCurve);
  showInPad(paramCanvas, "RIM CURVE", rimCurve);
  showInSlider(paramCanvas, "COLOR DELTA", colorDelta);
  showInSlider(paramCanvas, "STAMEN SIZE", stamenSize);
  showInSlider(paramCanvas, "STAMEN NUM", static_cast<float>(stamenNum));
  showInSlider(paramCanvas, "STAMEN DISTANCE", stamenDistance);
  showInSlider(paramCanvas, "PISTIL SIZE", pistilSize);
}

void testApp::keyPressed(int key) {
  if (key != 32) return;  // the space bar only
  panelVisible = !panelVisible;
  paramCanvas->setVisible(panelVisible);
}

void testApp::keyReleased(int) {}

void testApp::mouseMoved(int, int) {}

void testApp::mouseDragged(int, int, int) {}

// Set before any canvas sees the press and cleared before any sees the release, so the
// buttons' events can tell a press from a release.
void testApp::mousePressed(int, int, int) { mouseDown = true; }

void testApp::mouseReleased(int, int, int) { mouseDown = false; }

void testApp::windowResized(int, int) {}
