// The window around an export: the export's frame shows what is drawn after the capture on
// the background alone, and the next frames show the flower again, pixel for pixel as painting
// gives it, whether the renderer paints them or copies a settled picture.
#include <gtest/gtest.h>

#include <memory>

#include "gl_window.h"
#include "ofMain.h"
#include "pdf_checks.h"
#include "renderers/gl_renderer.h"
#include "testApp.h"

namespace {

using testing_support::Pixels;
using testing_support::renderApp;

std::unique_ptr<testApp> openFlower() {
  auto app = std::make_unique<testApp>();
  app->flowerSize = 150;
  app->bloom = 1;
  app->layerNum = 3;
  app->layerScale = 0.7f;
  app->colorDelta = -20;
  app->petalNum = 7;
  app->petalSplitNum = 2;
  app->petalSplitAngle = 7;
  app->centreCurve = ofVec2f(0.9f, 0.2f);
  app->rimCurve = ofVec2f(0.6f, 0.9f);
  app->petalColor = ofColor::fromHsb(200, 220, 230, 255);
  app->stamenNum = 5;
  app->stamenSize = 0.05f;
  app->stamenDistance = 0.5f;
  app->stamenColor = ofColor(250, 200, 0, 255);
  app->pistilSize = 0.1f;
  app->pistilColor = ofColor(120, 30, 30, 255);
  return app;
}

class ExportFrameTest : public testing::Test {
protected:
  ExportFrameTest() {
    previous_ = tk::setSaveDialog([this](const std::string&, const std::string&) {
      ofSaveDialogResult r;
      r.filePath = folder.file("flower.pdf");
      r.fileName = "flower.pdf";
      r.bSuccess = true;
      return r;
    });
  }
  ~ExportFrameTest() override {
    tk::setSaveDialog(previous_);
    testing_support::glWindowRenderer().setPictureReuseEnabled(true);
  }
  testing_support::TemporaryFolder folder;

private:
  tk::SaveDialog previous_;
};

TEST_F(ExportFrameTest, ShowsTheBackgroundAloneThenTheFlowerAgainExactly) {
  tk::GlRenderer& gl = testing_support::glWindowRenderer();
  auto app = openFlower();
  gl.setPictureReuseEnabled(false);
  const Pixels painted = renderApp(*app);
  auto bare = openFlower();
  bare->layerNum = 0, bare->stamenNum = 0, bare->pistilSize = 0;
  const Pixels withoutFlower = renderApp(*bare);

  for (bool reuse : {false, true}) {
    gl.setPictureReuseEnabled(reuse);
    for (int frame = 0; frame < 4; ++frame) renderApp(*app);  // settled: copied when reuse is on
    app->exportRequested = true;
    EXPECT_TRUE(renderApp(*app).rgba == withoutFlower.rgba) << "the export's frame, reuse " << reuse;
    for (int frame = 0; frame < 4; ++frame)
      EXPECT_TRUE(renderApp(*app).rgba == painted.rgba) << "frame " << frame << " after the export, reuse " << reuse;
    EXPECT_TRUE(testing_support::inspectPdf(folder.file("flower.pdf")).valid);
  }
}

}  // namespace
