// EXPORT as a person meets it: a click on the button opens the real GTK save dialog over the
// program, which takes the keyboard; a typed absolute path and Return write a valid PDF there,
// Escape closes the dialog and writes nothing. Every xdotool call's exit status is checked, and
// every wait is for something seen (a window, the focus, a file), never for a fixed time.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "pdf_checks.h"
#include "picture_checks.h"
#include "program_fixture.h"

namespace {

using testing_support::CommandResult;
using testing_support::runCommand;
using testing_support::XdoScript;

class ExportTest : public testing_support::ProgramTest {
protected:
  void SetUp() override {
    // No session bus under Xvfb: GTK's settings would otherwise warn on the console.
    setenv("GSETTINGS_BACKEND", "memory", 1);
    ProgramTest::SetUp();
  }

  // The path typed over the proposed name (selected first, so that the path replaces it), and
  // Return.
  void typeAndConfirm(const std::string& path) {
    send(XdoScript().key("ctrl+a").type(path));
    send(XdoScript().key("Return"));
  }

  testing_support::TemporaryFolder folder;
};

TEST_F(ExportTest, TypedPathAndReturnWriteAValidPdf) {
  const std::string path = folder.file("typed-flower.pdf");
  ASSERT_FALSE(openSaveDialog().empty());
  typeAndConfirm(path);
  // The file appears whole, renamed into place once written.
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(path); })) << "no file was written";
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"typed-flower.pdf"});
  const CommandResult check = runCommand({"qpdf", "--check", path});
  EXPECT_EQ(check.status, 0) << check.output;
  EXPECT_TRUE(waitUntil([&] { return saveDialog().empty(); })) << "the dialog stayed";
  EXPECT_TRUE(program().running());
  EXPECT_EQ(program().standardError().find("WARNING"), std::string::npos) << program().standardError();
}

// The page takes the window's size at the export, not the size at start.
TEST_F(ExportTest, AfterAResizeThePageHasTheNewSize) {
  ASSERT_TRUE(resizeWindow(900, 700));
  const std::string path = folder.file("resized-flower.pdf");
  ASSERT_FALSE(openSaveDialog().empty());
  typeAndConfirm(path);
  ASSERT_TRUE(waitUntil([&] { return std::filesystem::exists(path); })) << "no file was written";
  const testing_support::PdfFacts pdf = testing_support::inspectPdf(path);
  EXPECT_TRUE(pdf.valid) << pdf.checkOutput;
  EXPECT_EQ(pdf.pages, 1);
  EXPECT_EQ(pdf.mediaBox, "0 0 900 700");
}

TEST_F(ExportTest, EscapeCancelsAndTheFlowerComesBack) {
  ASSERT_FALSE(openSaveDialog().empty());
  send(XdoScript().key("Escape"));
  ASSERT_TRUE(waitUntil([&] { return saveDialog().empty(); })) << "Escape did not close the dialog";
  // The frames go on: the flower stands about the centre again, and no second dialog opens.
  const testing_support::Box centre{462, 334, 562, 434};
  shotWhen(
      [&](const testing_support::WindowShot& s) {
        return testing_support::countPixels(s, centre, [](testing_support::Rgb c) {
                 return testing_support::isColoured(c);
               }) > 100;
      },
      "the flower about the centre");
  EXPECT_TRUE(saveDialog().empty()) << "a second dialog";
  EXPECT_TRUE(folder.entries().empty());
  EXPECT_TRUE(program().running());
}

// GTK takes Xlib's error handlers when the first dialog starts it; the program's connection
// killed after that still ends the process through exit with status 0.
TEST_F(ExportTest, ConnectionKilledAfterADialogEndsWithStatusZero) {
  ASSERT_FALSE(openSaveDialog().empty());
  send(XdoScript().key("Escape"));
  ASSERT_TRUE(waitUntil([&] { return saveDialog().empty(); })) << "Escape did not close the dialog";
  program().killConnection();
  const auto status = program().waitForExit(patience());
  ASSERT_TRUE(status.has_value()) << "still running " << patience() << " s after its connection was killed";
  EXPECT_TRUE(status->exited && status->code == 0) << status->describe() << "; standard error:\n"
                                                   << program().standardError();
}

}  // namespace
