// A click on EXPORT as the program takes it: the next frame asks once for a file (the title and
// the time-stamped name), a confirmed name gets the flower's PDF, and two clicks before that
// frame still make one dialog. The dialog is answered by the test through its hook.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app_fixture.h"
#include "pdf_checks.h"

namespace {

using namespace gui_testing;

class ExportClick : public AppTest {
protected:
  ExportClick() {
    start();
    previous_ = tk::setSaveDialog([this](const std::string& name, const std::string& message) {
      asked.push_back(message + ": " + name);
      ofSaveDialogResult r;
      r.filePath = folder.file("clicked.pdf");
      r.fileName = "clicked.pdf";
      r.bSuccess = true;
      return r;
    });
  }
  ~ExportClick() override { tk::setSaveDialog(previous_); }
  void clickExport() {
    const ofPoint e = middleOf(button("EXPORT"));
    send({press(e.x, e.y), release(e.x, e.y)});
  }

  testing_support::TemporaryFolder folder;
  std::vector<std::string> asked;

private:
  tk::SaveDialog previous_;
};

TEST_F(ExportClick, TwoClicksBeforeAFrameAskOnceAndWriteTheFile) {
  clickExport();
  clickExport();
  EXPECT_TRUE(asked.empty()) << "the dialog waits for the next frame";
  tk::frameDisplay();
  tk::frameDisplay();
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(asked[0].rfind("Export your file: ", 0), 0u) << asked[0];
  EXPECT_EQ(folder.entries(), std::vector<std::string>{"clicked.pdf"});
  EXPECT_TRUE(testing_support::inspectPdf(folder.file("clicked.pdf")).valid);
}

}  // namespace
