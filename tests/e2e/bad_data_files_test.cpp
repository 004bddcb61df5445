// The real program with a damaged data folder: each case copies the program into a folder of
// its own beside a data folder built from the build's, spoils one thing in it, and expects the
// console's lines for that failure, a flower drawn about the window's centre, and an Escape
// that still ends the program with status 0. The data folder is "data/" beside the executable.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "picture_checks.h"
#include "platform/image_codec.h"
#include "program_fixture.h"
#include "test_support.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Box;
using testing_support::Rgb;
using testing_support::WindowShot;

const char* const kFont = "NewMedia Fett.ttf";
const char* const kPicture = "colorPickerImage.jpg";
const std::string kWarning =
    "[warning] OFXUILABELBUTTON: DON'T USE THIS CONSTRUCTOR. THIS WILL BE REMOVED ON FUTURE RELEASES.";

std::string bytesOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}
void write(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// Every segment of the JPEG up to and with the start of its scan: no picture data.
std::string jpegHeader(const std::string& jpeg) {
  const size_t scan = jpeg.find("\xFF\xDA");
  if (scan == std::string::npos || scan + 4 > jpeg.size()) return jpeg;
  return jpeg.substr(0, scan + 2 + static_cast<unsigned char>(jpeg[scan + 2]) * 256 +
                            static_cast<unsigned char>(jpeg[scan + 3]));
}

// What a case does to the fresh data folder `data` (which holds GUI/ with both files).
using Spoil = std::function<void(const fs::path& data)>;

struct BadData {
  const char* name;
  Spoil spoil;
  bool pictureFails;
  const char* fontReason;  // nullptr: the font loads
  int fontError;
  friend std::ostream& operator<<(std::ostream& out, const BadData& c) { return out << c.name; }
};

const BadData kCases[] = {
    {"FontMissing", [](const fs::path& d) { fs::remove(d / "GUI" / kFont); }, false, "INVALID FILENAME", 1},
    {"FontEmpty", [](const fs::path& d) { write(d / "GUI" / kFont, ""); }, false, "unknown freetype", 2},
    {"FontTruncated",
     [](const fs::path& d) { write(d / "GUI" / kFont, bytesOf(d / "GUI" / kFont).substr(0, 4096)); }, false,
     "unknown freetype", 2},
    {"FontIsAFolder",
     [](const fs::path& d) {
       fs::remove(d / "GUI" / kFont);
       fs::create_directory(d / "GUI" / kFont);
     },
     false, "unknown freetype", 2},
    {"FontIsNotAFont", [](const fs::path& d) { write(d / "GUI" / kFont, "plain words, no glyphs\n"); }, false,
     "unknown freetype", 2},
    {"PictureMissing", [](const fs::path& d) { fs::remove(d / "GUI" / kPicture); }, true, nullptr, 0},
    {"PictureEmpty", [](const fs::path& d) { write(d / "GUI" / kPicture, ""); }, true, nullptr, 0},
    {"PictureTruncated",
     [](const fs::path& d) {
       const std::string all = bytesOf(d / "GUI" / kPicture);
       write(d / "GUI" / kPicture, all.substr(0, all.size() / 2));
     },
     true, nullptr, 0},
    {"PictureHeaderOnly",
     [](const fs::path& d) { write(d / "GUI" / kPicture, jpegHeader(bytesOf(d / "GUI" / kPicture))); }, true,
     nullptr, 0},
    {"PictureIsNotAJpeg", [](const fs::path& d) { write(d / "GUI" / kPicture, "plain words, no pixels\n"); }, true,
     nullptr, 0},
    {"PictureIsAPngUnderItsName",
     [](const fs::path& d) {
       std::vector<unsigned char> rgb;
       for (int i = 0; i < 64 * 32; ++i) rgb.insert(rgb.end(), {static_cast<unsigned char>(i % 64 * 4), 90, 200});
       const fs::path png = d / "GUI" / "picture.png";
       ASSERT_TRUE(tk::encodeImageFile(png.string(), 64, 32, 3, rgb.data()));
       fs::rename(png, d / "GUI" / kPicture);
     },
     false, nullptr, 0},
    {"DataFolderMissing", [](const fs::path& d) { fs::remove_all(d); }, true, "INVALID FILENAME", 1},
    // Root reads whatever the permissions say: a file where a folder should be stops anyone.
    {"DataFolderIsAFile",
     [](const fs::path& d) {
       fs::remove_all(d);
       write(d, "not a folder\n");
     },
     true, "INVALID FILENAME", 1},
    {"DataPathRunsThroughAFile",
     [](const fs::path& d) {
       fs::remove_all(d / "GUI");
       write(d / "GUI", "not a folder\n");
     },
     true, "INVALID FILENAME", 1},
};

// Each distinct line of a console text with how often it came.
std::map<std::string, int> linesOf(const std::string& text) {
  std::map<std::string, int> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) ++lines[line];
  return lines;
}

// The program started from a copy beside the spoilt data folder.
class BadDataFiles : public testing_support::ProgramTest, public ::testing::WithParamInterface<BadData> {
protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "orvanta-bad-data-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = fs::canonical(pattern);
    fs::copy_file(fs::path(testing_support::binDir()) / "orvanta", folder_ / "orvanta");
    fs::copy(testing_support::dataDir(), folder_ / "data", fs::copy_options::recursive);
    GetParam().spoil(folder_ / "data");
    if (HasFatalFailure()) return;
    ProgramTest::SetUp();
  }
  void TearDown() override {
    ProgramTest::TearDown();
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  std::string programPath() const override { return (folder_ / "orvanta").string(); }

  fs::path folder_;
};

TEST_P(BadDataFiles, LogsTheFailureAndDrawsTheFlower) {
  const BadData& c = GetParam();
  // Even the thinnest random petals cover far more than this of the disc about the centre.
  const Box disc{512 - 250, 384 - 250, 512 + 250, 384 + 250};
  const auto coloured = [](Rgb rgb) { return testing_support::isColoured(rgb); };
  shotWhen([&](const WindowShot& s) { return testing_support::countPixels(s, disc, coloured) >= 1000; },
           "a flower about the centre");
  ASSERT_TRUE(waitForOutput([&](const std::string& out) { return out.size() >= 2 * (kWarning.size() + 1); }));
  EXPECT_EQ(program().standardOutput(), kWarning + "\n" + kWarning + "\n");

  std::map<std::string, int> errors = linesOf(program().standardError());
  if (c.pictureFails) {
    EXPECT_EQ(errors["[error] Couldn't load image from GUI/colorPickerImage.jpg"], 1);
    errors.erase("[error] Couldn't load image from GUI/colorPickerImage.jpg");
  }
  if (c.fontReason) {
    const std::string load = std::string("[error] ofTrueTypeFont::loadFont - ") + c.fontReason + ": " +
                             (folder_ / "data" / "GUI" / kFont).string() +
                             ": FT_Error = " + std::to_string(c.fontError);
    // The title font and three for each canvas.
    EXPECT_EQ(errors[load], 7) << load;
    errors.erase(load);
    // Every attempt to measure or draw a text in an unloaded font is logged; the title is
    // drawn in every frame.
    EXPECT_GE(errors["[error] ofTrueTypeFont::drawString(): font not loaded"], 1);
    errors.erase("[error] ofTrueTypeFont::drawString(): font not loaded");
    errors.erase("[error] ofTrueTypeFont::getStringBoundingBox(): font not loaded");
  }
  for (const auto& [line, count] : errors) ADD_FAILURE() << "unexpected on standard error (" << count << "x): " << line;

  quitWithEscape();
}

INSTANTIATE_TEST_SUITE_P(Cases, BadDataFiles, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
