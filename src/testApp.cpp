#include "testApp.h"

#include <cmath>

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

  ofSetColor(petalColor);
  titleFont.drawString("Orvanta", 20, 50);
  ofSetColor(30);
  ofDrawBitmapString("SPACEKEY DISPLAY THE PARAMETERS.", 20, 120);
}

void testApp::exit() {}

void testApp::setupGui() {}

void testApp::eventGui(ofxUIEventArgs&) {}

void testApp::applyGui() {}

void testApp::keyPressed(int) {}

void testApp::keyReleased(int) {}

void testApp::mouseMoved(int, int) {}

void testApp::mouseDragged(int, int, int) {}

void testApp::mousePressed(int, int, int) {}

void testApp::mouseReleased(int, int, int) {}

void testApp::windowResized(int, int) {}
