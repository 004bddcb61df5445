// The flower application: its parameters, their random generation, the opening animation,
// the drawing, the parameter panel with its buttons, and the input hooks.
#pragma once

#include "ofMain.h"
#include "graphics/of_image.h"
#include "graphics/of_true_type_font.h"

class ofxUICanvas;
class ofxUIScrollableCanvas;
class ofxUIEventArgs;

class testApp : public ofBaseApp {
public:
  void setup() override;
  void update() override;
  void draw() override;
  void exit() override;

  void keyPressed(int key) override;
  void keyReleased(int key) override;
  void mouseMoved(int x, int y) override;
  void mouseDragged(int x, int y, int button) override;
  void mousePressed(int x, int y, int button) override;
  using ofBaseApp::mouseReleased;
  void mouseReleased(int x, int y, int button) override;
  void windowResized(int w, int h) override;

  void generateFlower();
  void setupGui();
  void eventGui(ofxUIEventArgs& e);
  void applyGui();

  // The flower. Lengths other than flowerSize are in flower units (flowerSize pixels each).
  float flowerSize;  // pixels per flower unit
  float bloom;       // opening progress, 0 just generated .. 1 open
  int layerNum;
  float layerScale;  // size of each layer relative to the one before
  float colorDelta;  // brightness added from one layer to the next
  int petalNum;
  int petalSplitNum;      // fanned outlines that make one petal
  float petalSplitAngle;  // degrees between them
  ofVec2f centreCurve;    // outline control point on the centre side
  ofVec2f rimCurve;       // outline control point on the tip side
  ofColor petalColor;
  int stamenNum;
  float stamenSize;      // head radius
  float stamenDistance;  // stalk length
  ofColor stamenColor;
  float pistilSize;  // radius
  ofColor pistilColor;

  ofxUICanvas* buttonCanvas;
  ofxUIScrollableCanvas* paramCanvas;
  ofImage_<unsigned char>* colorPickerImage;
  bool exportRequested;
  bool mouseDown;
  bool panelVisible;
  ofTrueTypeFont titleFont;
};
