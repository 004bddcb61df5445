// Fixed values, so every run draws the same two pictures. The curve points give a petal
// whose outline crosses itself near the centre, which is the harder case to fill.
#include "flowers.h"

#include "testApp.h"

namespace bench {

void typicalFlower(testApp& app) {
  app.flowerSize = 250;
  app.bloom = 1;
  app.layerNum = 4;
  app.layerScale = 0.6f;
  app.colorDelta = 18;
  app.petalNum = 7;
  app.petalSplitNum = 2;
  app.petalSplitAngle = 6;
  app.centreCurve.x = 0.35f;
  app.centreCurve.y = 0.25f;
  app.rimCurve.x = 0.6f;
  app.rimCurve.y = 0.9f;
  app.petalColor = ofColor(200, 70, 120, 255);
  app.stamenNum = 5;
  app.stamenSize = 0.05f;
  app.stamenDistance = 0.45f;
  app.stamenColor = ofColor(240, 200, 40, 255);
  app.pistilSize = 0.12f;
  app.pistilColor = ofColor(90, 160, 60, 255);
}

void maximaFlower(testApp& app) {
  typicalFlower(app);
  app.flowerSize = 300;
  app.layerNum = 10;
  app.layerScale = 1;
  app.petalNum = 20;
  app.petalSplitNum = 10;
  app.stamenNum = 20;
}

const std::vector<FlowerCase>& flowerCases() {
  static const std::vector<FlowerCase> cases{
      {"typical", "typical flower (4 x 7 x 2 = 56 shapes)", &typicalFlower},
      {"maxima", "panel maxima (10 x 20 x 10 = 2000 shapes)", &maximaFlower},
  };
  return cases;
}

int petalShapes(const testApp& app) { return app.layerNum * app.petalNum * app.petalSplitNum; }

}  // namespace bench
