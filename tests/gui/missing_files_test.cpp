// The program without its picture or without its font: what is logged, what is drawn, and
// that the panel still works. Each case reads a data folder of its own holding only some files.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app_fixture.h"

namespace {

using namespace gui_testing;
using tk::Primitive;
namespace fs = std::filesystem;

const char* const kPicture = "GUI/colorPickerImage.jpg";
const char* const kFont = "GUI/NewMedia Fett.ttf";

// Each case makes a temporary data folder of its own; the destructor deletes it with everything
// copied or written into it.
class MissingFiles : public AppTest {
protected:
  ~MissingFiles() override { fs::remove_all(folder_); }

  // A data folder with only the named files of the build's one.
  void useDataFolderWith(std::initializer_list<const char*> files) {
    // mkdtemp replaces the six X's in the buffer in place and creates the directory, which is why
    // the pattern is a writable string.
    std::string pattern = (fs::temp_directory_path() / "orvanta-data-XXXXXX").string();
    folder_ = mkdtemp(pattern.data());
    // The GUI folder is made even when no file is copied into it, so a case can write its own file
    // there.
    fs::create_directories(folder_ / "GUI");
    for (const char* f : files) fs::copy_file(fs::path(testing_support::dataDir()) / f, folder_ / f);
    // The root and folder() both end in a slash, because the expected log lines join folder()
    // straight onto a relative file path.
    ofSetDataPathRoot(folder_.string() + "/");
  }
  std::string folder() const { return folder_.string() + "/"; }

  void showAndDraw() {
    send(key(32));
    ofNotifyDraw();
  }
  // Counts the textured quads whose recorded text is exactly label; the tests pass the picture's
  // path to count drawn pictures.
  int quadsLabelled(const std::string& label) const {
    const auto quads = rc.recorder.ofKind(Primitive::TexturedQuads);
    return static_cast<int>(std::count_if(quads.begin(), quads.end(), [&](const Primitive& p) { return p.text == label; }));
  }

  fs::path folder_;
};

TEST_F(MissingFiles, WithoutThePictureTheLoadIsLogged) {
  useDataFolderWith({kFont});
  start();
  EXPECT_EQ(log.count("[error] Couldn't load image from GUI/colorPickerImage.jpg"), 1);
  EXPECT_FALSE(app->colorPickerImage->isAllocated());
}

// Each of the three samplers takes a press, a drag and a release, nine events in all, and its
// colour stays opaque white before and after.
TEST_F(MissingFiles, WithoutThePictureEveryPickIsOpaqueWhite) {
  useDataFolderWith({kFont});
  start();
  send(key(32));
  EventRecorder events(app->paramCanvas);
  for (const char* name : {"PETAL COLOR", "STAMEN COLOR", "PISTIL COLOR"}) {
    SCOPED_TRACE(name);
    auto* sampler = panelWidget<ofxUIImageSampler>(name);
    EXPECT_EQ(sampler->getColor(), ofColor(255, 255, 255, 255));
    const ofRectangle r = sampler->getScreenRect();
    send({press(r.x + 10, r.y + 10), drag(r.x + r.width - 10, r.y + r.height - 10), release(r.x + 2, r.y + 2)});
    EXPECT_EQ(sampler->getColor(), ofColor(255, 255, 255, 255));
  }
  EXPECT_EQ(events.events.size(), 9u);
}

// One draw after showing the panel and one more, three samplers each time, give the six warnings,
// and no quad may carry the picture.
TEST_F(MissingFiles, WithoutThePictureEachSamplerDrawLogsAWarningAndShowsNoPicture) {
  useDataFolderWith({kFont});
  start();
  showAndDraw();
  ofNotifyDraw();
  EXPECT_EQ(log.count("[warning] ofGLRenderer::draw(): texture is not allocated"), 2 * 3);
  EXPECT_EQ(quadsLabelled(kPicture), 0);
}

// Without the space key the panel stays hidden, so no sampler is drawn.
TEST_F(MissingFiles, HiddenPanelDrawsNoSamplerSoLogsNoWarning) {
  useDataFolderWith({kFont});
  start();
  ofNotifyDraw();
  EXPECT_EQ(log.count("texture is not allocated"), 0);
}

TEST_F(MissingFiles, WithThePictureTheSamplersShowIt) {
  useDataFolderWith({kFont, kPicture});
  start();
  showAndDraw();
  EXPECT_EQ(quadsLabelled(kPicture), 3);
  EXPECT_EQ(log.count("texture is not allocated"), 0);
}

// The font is loaded seven times at start, each failed load logging the full path inside this
// case's folder.
TEST_F(MissingFiles, WithoutTheFontTheSevenLoadsLogTheirErrors) {
  useDataFolderWith({kPicture});
  start();
  const std::string expected =
      "[error] ofTrueTypeFont::loadFont - INVALID FILENAME: " + folder() + kFont + ": FT_Error = 1";
  EXPECT_EQ(log.count(expected), 7);
  EXPECT_FALSE(app->titleFont.isLoaded());
}

// A file that exists but holds plain text turns the logged error from an invalid filename into a
// FreeType one.
TEST_F(MissingFiles, UnreadableFontLogsSevenFreeTypeErrors) {
  useDataFolderWith({kPicture});
  std::FILE* f = std::fopen((folder() + kFont).c_str(), "w");
  ASSERT_NE(f, nullptr);
  std::fputs("not a font", f);
  std::fclose(f);
  start();
  EXPECT_EQ(log.count("[error] ofTrueTypeFont::loadFont - unknown freetype: " + folder() + kFont + ": FT_Error = "), 7);
}

// Only errors logged while drawing are counted; the only textured quads are the three pictures,
// and each of the twenty text attempts (1 + 4 + 11 + 2 + 2) must log at least once.
TEST_F(MissingFiles, WithoutTheFontNoTextIsDrawnAndEachAttemptLogs) {
  useDataFolderWith({kPicture});
  start();
  const size_t errorsBefore = std::count(log.levels.begin(), log.levels.end(), OF_LOG_ERROR);
  showAndDraw();
  for (const Primitive& p : rc.recorder.ofKind(Primitive::TexturedQuads)) EXPECT_EQ(p.text, kPicture);
  EXPECT_EQ(quadsLabelled(kPicture), 3);
  const size_t errorsAfter = std::count(log.levels.begin(), log.levels.end(), OF_LOG_ERROR);
  // The title, four section labels, eleven slider and two pad labels, two button labels.
  EXPECT_GE(errorsAfter - errorsBefore, 1u + 4u + 11u + 2u + 2u);
}

// A click a quarter of the way along SIZE must still give two panel events and a value near 0.25,
// and a GENERATE click two button events, with no font loaded.
TEST_F(MissingFiles, WithoutTheFontTheWidgetsStillFire) {
  useDataFolderWith({kPicture});
  start();
  send(key(32));
  EventRecorder panel(app->paramCanvas), buttons(app->buttonCanvas);
  auto* size = panelWidget<ofxUISlider>("SIZE");
  const ofRectangle r = size->getScreenRect();
  send({press(r.x + r.width / 4, r.y + r.height / 2), release(r.x + r.width / 4, r.y + r.height / 2)});
  ASSERT_EQ(panel.events.size(), 2u);
  EXPECT_NEAR(size->getNormalizedValue(), 0.25f, 0.01f);
  const ofPoint g = middleOf(button("GENERATE"));
  send({press(g.x, g.y), release(g.x, g.y)});
  EXPECT_EQ(buttons.events.size(), 2u);
}

// With an empty data folder: one image error, seven font errors, two label-button warnings, and
// all 29 panel widgets still made.
TEST_F(MissingFiles, WithoutEitherTheProgramStillStarts) {
  useDataFolderWith({});
  start();
  EXPECT_EQ(log.count("Couldn't load image from"), 1);
  EXPECT_EQ(log.count("ofTrueTypeFont::loadFont - INVALID FILENAME"), 7);
  EXPECT_EQ(log.count("OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR"), 2);
  EXPECT_EQ(app->paramCanvas->getWidgets().size(), 29u);
}

}  // namespace
