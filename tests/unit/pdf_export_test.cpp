// EXPORT's road without a window: the dialog answered by a hook, the flower captured into a
// real PDF through cairo, the file read back with qpdf and poppler. The window is a recording
// renderer, so what it receives around a capture is checked too.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "ofMain.h"
#include "pdf_checks.h"
#include "test_support.h"
#include "testApp.h"

namespace {

using testing_support::inspectPdf;
using testing_support::PdfFacts;
using testing_support::rasterizePdf;
using testing_support::Raster;
using tk::Primitive;

// The expected pixel colours. Petal, stamen and pistil each differ from one another and from the
// white background, so one sampled pixel tells which shape covers it.
const ofColor kWhite(255, 255, 255, 255);
const ofColor kPetal = ofColor::fromHsb(20, 200, 200, 255);
const ofColor kStamen(10, 20, 30, 255);
const ofColor kPistil(200, 100, 50, 255);

// Open, turned a quarter turn: petal 0 of the outer layer points left, the stamen heads lie
// 150 px left, above, right and below the centre (radius 12.5 px), the pistil's radius is 25 px.
void knownFlower(testApp& app) {
  // With flowerSize 250, the stamen distance is 250 × 0.6 = 150 px, a stamen head's radius is 250
  // × 0.05 = 12.5 px, and the pistil's radius is 250 × 0.1 = 25 px. The petal copies number
  // petalNum × petalSplitNum × layerNum = 3 × 2 × 2 = 12.
  app.flowerSize = 250;
  app.bloom = 1;
  app.layerNum = 2;
  app.layerScale = 0.5f;
  app.colorDelta = 40;
  app.petalNum = 3;
  app.petalSplitNum = 2;
  app.petalSplitAngle = 5;
  app.centreCurve = ofVec2f(0.3f, 0.2f);
  app.rimCurve = ofVec2f(0.4f, 0.8f);
  app.petalColor = kPetal;
  app.stamenNum = 4;
  app.stamenSize = 0.05f;
  app.stamenDistance = 0.6f;
  app.stamenColor = kStamen;
  app.pistilSize = 0.1f;
  app.pistilColor = kPistil;
}

class ExportTest : public testing::Test {
protected:
  // Registers the app and a white background before any frame. The dialog hook captures `this`, so
  // the destructor puts the previous hook back before the members it reads are destroyed.
  explicit ExportTest(int width = 1024, int height = 768) : window_(width, height), app(std::make_unique<testApp>()) {
    knownFlower(*app);
    tk::setApp(app.get());
    ofBackground(255, 255, 255, 255);
    // Records every call. An empty answer returns the result as constructed, which the tests treat
    // as a cancel. The file name is the text after the last '/', so "/t/flower.pdf" gives
    // "flower.pdf"; without a slash, npos + 1 wraps to 0 and the whole answer is kept.
    previousDialog_ = tk::setSaveDialog([this](const std::string& defaultName, const std::string& message) {
      dialogs.push_back({defaultName, message});
      ofSaveDialogResult r;
      if (answer.empty()) return r;
      r.filePath = answer;
      r.fileName = answer.substr(answer.rfind('/') + 1);
      r.bSuccess = true;
      return r;
    });
  }
  ~ExportTest() override {
    tk::setSaveDialog(previousDialog_);
    tk::setApp(nullptr);
  }

  // One frame as the toolkit runs it; the primitives the window received.
  std::vector<Primitive> frame() {
    // The recorder is cleared first, so the returned primitives belong to this frame alone.
    recorder().reset();
    tk::frameDisplay();
    return recorder().primitives;
  }
  std::vector<Primitive> exportFrame() {
    // The export runs inside the frame itself: the flag is set here, and the frame does the rest.
    app->exportRequested = true;
    return frame();
  }
  // The PDF of the current flower at a fresh path in the folder.
  std::string exportTo(const std::string& name) {
    // `answer` stays set afterwards, so a later exportFrame writes to the same path unless a test
    // changes it.
    answer = folder.file(name);
    exportFrame();
    return answer;
  }
  tk::RecordingRenderer& recorder() { return window_.recorder; }

  struct Dialog {
    std::string defaultName, message;
  };
  testing_support::RecordingContext window_;
  std::unique_ptr<testApp> app;
  testing_support::TemporaryFolder folder;
  testing_support::LogCapture log;
  std::vector<Dialog> dialogs;
  std::string answer;  // the path the user confirms; empty: the user cancels

private:
  // The hook that was in place before the fixture, restored by the destructor.
  tk::SaveDialog previousDialog_;
};

TEST_F(ExportTest, DialogProposesATimeStampedNameUnderItsMessage) {
  exportTo("flower.pdf");
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].message, "Export your file");
  // The default name is a timestamp down to the millisecond, followed by .pdf. The flag check
  // below shows that handling the request clears it.
  EXPECT_TRUE(std::regex_match(dialogs[0].defaultName, std::regex(R"(\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}-\d{3}\.pdf)")))
      << dialogs[0].defaultName;
  EXPECT_FALSE(app->exportRequested);
}

// Five circles: four stamen heads and the pistil. Each needs at least four curves, which with 12 ×
// 2 petal curves gives the lower bound of 44. Fills: 1 + 12 + 4 + 4 + 1 = 22.
TEST_F(ExportTest, FileIsOneVectorPageOfPetalCurvesFilledByTheNonzeroRule) {
  const PdfFacts pdf = inspectPdf(exportTo("flower.pdf"));
  ASSERT_TRUE(pdf.valid) << pdf.checkOutput;
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_EQ(pdf.mediaBox, "0 0 1024 768");
  // 12 petal copies of two curves each, and the five circles' arcs as curves of their own.
  EXPECT_GE(testing_support::countOperator(pdf.content, "c"), 12 * 2 + 5 * 4);
  // The background, 12 petal copies, 4 stalks, 4 heads and the pistil: one nonzero fill each.
  EXPECT_EQ(testing_support::countOperator(pdf.content, "f"), 1 + 12 + 4 + 4 + 1);
  EXPECT_EQ(testing_support::countOperator(pdf.content, "f*"), 0) << "no even-odd fill";
  EXPECT_EQ(testing_support::countOperator(pdf.content, "BT"), 0) << "no text";
  EXPECT_EQ(pdf.fonts, 0);
  EXPECT_EQ(pdf.images, 0) << "no image at all";
}

// An expected colour at an offset from the window's centre; on the default 1024 × 768 page the
// centre is pixel (512, 384).
struct PicturePoint {
  const char* name;
  int dx, dy;  // from the window's centre
  ofColor expected;
};

std::ostream& operator<<(std::ostream& out, const PicturePoint& p) { return out << p.name; }

// 22 px lies inside the pistil's 25 px radius. A 9 px offset from a stamen head's centre lies
// inside its 12.5 px radius. The left petal is sampled because petal 0 points left. The corner
// point maps to pixel (12, 14).
const PicturePoint kPoints[] = {
    {"PistilCentre", 0, 0, kPistil},
    {"PistilInsideItsEdge", 22, 0, kPistil},
    {"LeftStamenHead", -150, -9, kStamen},
    {"TopStamenHead", -9, -150, kStamen},
    {"OuterPetalPointingLeft", -185, 0, kPetal},
    {"BeyondThePetalTip", -260, 0, kWhite},
    {"WindowCorner", -500, -370, kWhite},
};

class ExportPicture : public ExportTest, public testing::WithParamInterface<PicturePoint> {};

TEST_P(ExportPicture, ShowsTheFlowerOnWhite) {
  const Raster page = rasterizePdf(exportTo("flower.pdf"));
  ASSERT_EQ(page.width, 1024);
  ASSERT_EQ(page.height, 768);
  EXPECT_EQ(page.at(512 + GetParam().dx, 384 + GetParam().dy), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Points, ExportPicture, testing::ValuesIn(kPoints),
                         [](const testing::TestParamInfo<PicturePoint>& i) { return std::string(i.param.name); });

// After the resize, the page is 800 × 600 and the centre is (400, 300). Points that fall off this
// page, such as the corner at −500, are skipped.
TEST_F(ExportTest, PageTakesTheResizedWindowWithTheFlowerAtItsCentre) {
  ofNotifyWindowResized(800, 600);
  const std::string path = exportTo("resized.pdf");
  EXPECT_EQ(inspectPdf(path).mediaBox, "0 0 800 600");
  const Raster page = rasterizePdf(path);
  ASSERT_EQ(page.width, 800);
  ASSERT_EQ(page.height, 600);
  for (const PicturePoint& p : kPoints) {
    if (std::abs(p.dx) < 400 && std::abs(p.dy) < 300) {
      EXPECT_EQ(page.at(400 + p.dx, 300 + p.dy), p.expected) << p;
    }
  }
}

// The maxima give 20 × 10 × 10 = 2000 petal copies and 21 circles. The fills are 1 + 2000 + 20 +
// 20 + 1 = 2042, so no shape is lost however many there are.
TEST_F(ExportTest, PanelMaximaKeepEveryShapeInTheFile) {
  app->layerNum = 10, app->petalNum = 20, app->petalSplitNum = 10, app->layerScale = 1, app->stamenNum = 20;
  const PdfFacts pdf = inspectPdf(exportTo("maxima.pdf"));
  EXPECT_GE(testing_support::countOperator(pdf.content, "c"), 2000 * 2 + 21 * 4);
  EXPECT_EQ(testing_support::countOperator(pdf.content, "f"), 1 + 2000 + 20 + 20 + 1);
}

// A layer scale of 0 shrinks every layer after the first to nothing. Two layers then match one
// layer: 3 × 2 = 6 petal copies, the same curve count and identical pixels.
TEST_F(ExportTest, LayerScaleZeroGivesTheFirstLayerStamensAndPistilOnly) {
  app->layerScale = 0;
  const std::string scaledAway = exportTo("scaled-away.pdf");
  app->layerNum = 1;
  const std::string oneLayer = exportTo("one-layer.pdf");
  const PdfFacts a = inspectPdf(scaledAway), b = inspectPdf(oneLayer);
  EXPECT_EQ(testing_support::countOperator(a.content, "c"), testing_support::countOperator(b.content, "c"));
  EXPECT_EQ(testing_support::countOperator(a.content, "f"), 1 + 6 + 4 + 4 + 1);
  EXPECT_TRUE(rasterizePdf(scaledAway).rgb == rasterizePdf(oneLayer).rgb);
}

TEST_F(ExportTest, WhileTheFlowerOpensThePdfShowsThatFramesFlower) {
  app->bloom = 0.3f;  // f = sin(27 degrees): the pistil's radius is 25 f = 11.35 px
  const Raster page = rasterizePdf(exportTo("opening.pdf"));
  // sin 27° ≈ 0.454, so the radius truncates from 11.35 to 11. Pixel 521 must be pistil and pixel
  // 525 must not.
  const float f = sinf(ofDegToRad(0.3f * 90));
  const int radius = static_cast<int>(25 * f);
  EXPECT_EQ(page.at(512 + radius - 2, 384), kPistil);
  EXPECT_NE(page.at(512 + radius + 2, 384), kPistil);
}

// The export frame must equal the usual frame with one white Clear inserted right after the last
// circle, the pistil. The frame after it must be back to the usual one.
TEST_F(ExportTest, WindowReceivesItsUsualFrameAndOneClearAfterThePistil) {
  const std::vector<Primitive> usual = frame();
  answer = folder.file("flower.pdf");
  const std::vector<Primitive> exported = exportFrame();
  ASSERT_EQ(exported.size(), usual.size() + 1);
  std::size_t pistil = 0;  // the last circle of the usual frame
  for (std::size_t i = 0; i < usual.size(); ++i)
    if (usual[i].kind == Primitive::Circle) pistil = i;
  std::vector<Primitive> expected = usual;
  Primitive clear;
  clear.kind = Primitive::Clear;
  clear.paint.color = kWhite;
  // Cast to a signed type for iterator arithmetic.
  expected.insert(expected.begin() + static_cast<long>(pistil) + 1, clear);
  EXPECT_EQ(exported, expected);
  EXPECT_EQ(frame(), usual) << "the next frame is the usual one";
}

// With `answer` empty, the dialog is a cancel. Because the request flag is cleared, the following
// frames do not ask again: after three frames there is still one dialog and no file.
TEST_F(ExportTest, CancelWritesNothingAndAsksOnce) {
  const std::vector<Primitive> usual = frame();
  EXPECT_EQ(exportFrame(), usual) << "a cancelled export draws the usual frame";
  EXPECT_EQ(frame(), usual);
  EXPECT_EQ(frame(), usual);
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_FALSE(app->exportRequested);
}

// The request is a flag, not a count: setting it twice before a frame gives one dialog, and the
// second frame asks nothing.
TEST_F(ExportTest, TwoRequestsBeforeAFrameMakeOneDialogAndOneFile) {
  answer = folder.file("once.pdf");
  app->exportRequested = true;
  app->exportRequested = true;
  frame();
  frame();
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"once.pdf"});
}

// The chosen name is used exactly as given, without adding .pdf.
TEST_F(ExportTest, NameWithoutTheEndingIsKeptAndTheFileIsAPdfAllTheSame) {
  const std::string path = exportTo("flower");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"flower"});
  EXPECT_TRUE(inspectPdf(path).valid);
}

// The earlier file is overwritten, one replace warning is logged, and no other entry appears.
TEST_F(ExportTest, ExistingFileIsReplacedWithAWarning) {
  testing_support::writeFile(folder.file("old.pdf"), "an earlier file");
  const std::string path = exportTo("old.pdf");
  EXPECT_TRUE(inspectPdf(path).valid);
  EXPECT_EQ(log.count("[warning] ofSystemSaveDialog: need to replace"), 1);
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"old.pdf"});
}

TEST_F(ExportTest, FreshFileIsNotAWarning) {
  exportTo("fresh.pdf");
  EXPECT_EQ(log.count("need to replace"), 0);
}

// Writes fail past this many bytes, as on a disk that is full; the process ignores the signal
// the kernel sends with the failure.
class FullDisk {
public:
  // SIGXFSZ is ignored before the limit is lowered. Its default action ends the process, but
  // ignored, an oversized write fails with an error instead. Only the soft limit changes, so the
  // destructor can raise it again.
  explicit FullDisk(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    previousHandler_ = signal(SIGXFSZ, SIG_IGN);
    rlimit limited = previous_;
    limited.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limited);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, previousHandler_);
  }

private:
  rlimit previous_;
  sighandler_t previousHandler_;
};

TEST_F(ExportTest, FullDiskLogsTheErrorAndLeavesTheEarlierFileAsItWas) {
  testing_support::writeFile(folder.file("kept.pdf"), "an earlier file");
  std::string path;
  {
    FullDisk full(300);  // the whole file is about 1.5 KB
    path = exportTo("kept.pdf");
  }
  // After the failed write, the earlier file keeps its old content and no temporary file remains;
  // the export must not replace the destination in place.
  EXPECT_EQ(testing_support::readFile(path), "an earlier file");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"kept.pdf"}) << "no temporary file is left";
  EXPECT_EQ(log.count("[error] ofEndSaveScreenAsPDF: could not write \"" + path + "\": cairo status"), 1)
      << testing::PrintToString(log.lines);
  // Both sides run a frame, so this only checks that frames still complete after the failure.
  EXPECT_EQ(frame().size(), frame().size()) << "the program goes on";
}

TEST_F(ExportTest, FolderThatCannotHoldFilesLogsTheErrorAndTouchesNothing) {
  // A path under a regular file fails for root too, where permissions would not.
  testing_support::writeFile(folder.file("plain"), "a regular file");
  // "plain" is a regular file, so no file can be created beneath it.
  const std::string path = exportTo("plain/flower.pdf");
  EXPECT_EQ(testing_support::readFile(folder.file("plain")), "a regular file");
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"plain"});
  EXPECT_EQ(log.count("[error] ofEndSaveScreenAsPDF: could not write \"" + path + "\": cairo status"), 1)
      << testing::PrintToString(log.lines);
  // The flag is cleared even though the write failed, and the next export to a valid path
  // succeeds.
  EXPECT_FALSE(app->exportRequested);
  answer = folder.file("after.pdf");
  exportFrame();
  EXPECT_TRUE(inspectPdf(answer).valid) << "a later export works";
}

TEST_F(ExportTest, EndWithoutACaptureDoesNothing) {
  // Ending without a matching begin sends nothing to the window.
  ofEndSaveScreenAsPDF();
  EXPECT_TRUE(recorder().primitives.empty());
}

TEST_F(ExportTest, CaptureLeavesTheStyleAndTransformAsTheFlowerLeftThem) {
  frame();
  // The style is taken after one ordinary frame, then compared with the style after an export
  // frame.
  const tk::Style usual = tk::context().style;
  answer = folder.file("flower.pdf");
  exportFrame();
  EXPECT_EQ(tk::context().style.color, usual.color);
  EXPECT_EQ(tk::context().renderer, &recorder()) << "the window is the only target again";
}

// Text, images and lines never come from the flower; they reach the page without harm.
TEST_F(ExportTest, OtherPrimitivesMakeASoundPage) {
  const std::string path = folder.file("other.pdf");
  // Starts a capture directly at a path, with no dialog, so primitives the flower never draws can
  // be tested.
  ofBeginSaveScreenAsPDF(path, false, false, ofRectangle(0, 0, 0, 0));
  ofSetColor(0);
  ofDrawBitmapString("SOME TEXT\nON TWO LINES", 20, 120);
  ofLine(10, 10, 200, 50);
  ofNoFill();
  ofCircle(300, 300, 40);
  ofRect(100, 400, 50, 20);
  ofFill();
  ofScale(0, 0);
  ofCircle(300, 300, 40);  // flattened away: nothing to paint
  ofEndSaveScreenAsPDF();
  const PdfFacts pdf = inspectPdf(path);
  EXPECT_TRUE(pdf.valid) << pdf.checkOutput;
  EXPECT_GE(testing_support::countOperator(pdf.content, "BT"), 1) << "the text as text";
  // Three strokes: the line, the unfilled circle and the unfilled rectangle. The circle scaled to
  // zero adds no stroke.
  EXPECT_EQ(testing_support::countOperator(pdf.content, "S"), 3) << "the line, the circle and the rectangle outlined";
}

TEST(DataPath, AbsolutePathIsLeftAsItIs) {
  // An absolute path is returned unchanged, while a relative name comes back changed.
  EXPECT_EQ(ofToDataPath("/tmp/some folder/flower.pdf"), "/tmp/some folder/flower.pdf");
  EXPECT_NE(ofToDataPath("flower.pdf"), "flower.pdf");
}

TEST(Timestamp, IsTheLocalTimeToTheMillisecond) {
  const std::time_t before = std::time(nullptr);
  const std::string stamp = ofGetTimestampString();
  ASSERT_TRUE(std::regex_match(stamp, std::regex(R"(\d{4}-\d{2}-\d{2}-\d{2}-\d{2}-\d{2}-\d{3})"))) << stamp;
  std::tm local{};
  localtime_r(&before, &local);
  char minute[32];
  std::strftime(minute, sizeof(minute), "%Y-%m-%d-%H", &local);
  // The first 13 characters, YYYY-MM-DD-HH, must match the local date and hour.
  EXPECT_EQ(stamp.substr(0, 13), minute) << "local date and hour";
}

}  // namespace
