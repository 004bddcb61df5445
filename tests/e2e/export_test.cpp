// EXPORT as a person meets it: a click on the button opens the real GTK save dialog over the
// program, which takes the keyboard; a typed absolute path and Return write a valid PDF there,
// Escape closes the dialog and writes nothing. Every xdotool call's exit status is checked, and
// every wait is for something seen (a window, the focus, a file), never for a fixed time.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "pdf_checks.h"
#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::CommandResult;
using testing_support::runCommand;

constexpr const char* kDialogTitle = "^Export your file$";

// Polls `done` until it holds or `seconds` pass; the polling interval is not a wait for time.
bool waitUntil(double seconds, const std::function<bool()>& done) {
  for (double waited = 0; waited < seconds; waited += 0.05) {
    if (done()) return true;
    testing_support::pause(0.05);
  }
  return done();
}

class ExportTest : public testing_support::ProgramTest {
protected:
  void SetUp() override {
    // No session bus under Xvfb: GTK's settings would otherwise warn on the console.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    ProgramTest::SetUp();
  }

  // xdotool with these arguments; a failure is the test's.
  std::string xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    const CommandResult r = runCommand(argv);
    EXPECT_EQ(r.status, 0) << "xdotool " << testing::PrintToString(args) << ": " << r.output;
    return r.output;
  }

  // The dialog's window, when one is shown; xdotool's search exits with 1 when there is none.
  std::string dialogWindow() {
    const CommandResult r = runCommand({"xdotool", "search", "--onlyvisible", "--name", kDialogTitle});
    EXPECT_TRUE(r.status == 0 || r.status == 1) << "xdotool search failed: " << r.output;
    return r.status == 0 ? r.output.substr(0, r.output.find('\n')) : std::string();
  }

  void clickExport() {
    // Mouse input counts from the first frame on: wait for the button's face on the screen.
    const auto faceShown = [&] {
      testing_support::WindowShot s;
      return program().screenshot(s) &&
             testing_support::countPixels(s, {200, 72, 330, 76}, testing_support::near({128, 128, 128}, 2)) > 400;
    };
    EXPECT_TRUE(waitUntil(10, faceShown)) << "the EXPORT button never showed";
    const std::string window = program().window().id;
    xdotool({"mousemove", "--window", window, "265", "80"});
    xdotool({"mousedown", "1"});
    xdotool({"mouseup", "1"});
  }

  // Waits for the dialog and for it to hold the keyboard focus; the pointer then leaves it, so
  // that typing reaches the dialog through its focus alone.
  std::string openDialog() {
    clickExport();
    std::string dialog;
    EXPECT_TRUE(waitUntil(15, [&] { return !(dialog = dialogWindow()).empty(); })) << "no save dialog appeared";
    if (dialog.empty()) return dialog;
    const bool focused = waitUntil(10, [&] {
      const CommandResult r = runCommand({"xdotool", "getwindowfocus"});
      return r.status == 0 && r.output.substr(0, r.output.find('\n')) == dialog;
    });
    EXPECT_TRUE(focused) << "the dialog did not take the focus";
    xdotool({"mousemove", "1270", "1010"});
    return dialog;
  }

  bool dialogGone() {
    return waitUntil(10, [&] { return dialogWindow().empty(); });
  }

  testing_support::TemporaryFolder folder;
};

TEST_F(ExportTest, TypedPathAndReturnWriteAValidPdf) {
  const std::string path = folder.file("typed-flower.pdf");
  ASSERT_FALSE(openDialog().empty());
  xdotool({"key", "ctrl+a"});  // select the proposed name, so the path replaces it
  xdotool({"type", "--delay", "20", path});
  xdotool({"key", "Return"});
  // The file appears whole, renamed into place once written.
  ASSERT_TRUE(waitUntil(15, [&] { return std::filesystem::exists(path); })) << "no file was written";
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"typed-flower.pdf"});
  const CommandResult check = runCommand({"qpdf", "--check", path});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_TRUE(dialogGone());
  EXPECT_TRUE(program().running());
  EXPECT_EQ(program().standardError().find("WARNING"), std::string::npos) << program().standardError();
}

// The page takes the window's size at the export, not the size at start.
TEST_F(ExportTest, AfterAResizeThePageHasTheNewSize) {
  xdotool({"windowsize", program().window().id, "900", "700"});
  ASSERT_TRUE(waitUntil(15, [&] {
    return program().waitForWindow(1) && program().window().width == 900 && program().window().height == 700;
  })) << "the window never became 900 x 700";
  const std::string path = folder.file("resized-flower.pdf");
  ASSERT_FALSE(openDialog().empty());
  xdotool({"key", "ctrl+a"});
  xdotool({"type", "--delay", "20", path});
  xdotool({"key", "Return"});
  ASSERT_TRUE(waitUntil(15, [&] { return std::filesystem::exists(path); })) << "no file was written";
  const testing_support::PdfFacts pdf = testing_support::inspectPdf(path);
  EXPECT_TRUE(pdf.valid) << pdf.checkOutput;
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_EQ(pdf.mediaBox, "0 0 900 700");
}

TEST_F(ExportTest, EscapeCancelsAndTheFlowerComesBack) {
  ASSERT_FALSE(openDialog().empty());
  xdotool({"key", "Escape"});
  ASSERT_TRUE(dialogGone()) << "Escape did not close the dialog";
  // The frames go on: the flower stands about the centre again, and no second dialog opens.
  const testing_support::Box centre{462, 334, 562, 434};
  EXPECT_TRUE(waitUntil(10, [&] {
    return testing_support::countPixels(shot(), centre, [](testing_support::Rgb c) {
             return testing_support::isColoured(c);
           }) > 100;
  }));
  EXPECT_TRUE(dialogWindow().empty()) << "a second dialog";
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_TRUE(program().running());
}

}  // namespace
