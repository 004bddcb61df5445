// The save dialog's road without its window: the hook's answer comes back as it was given, the
// replace warning depends on the chosen file, and GTK without a display is a logged cancel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "pdf_checks.h"
#include "platform/of_system_utils.h"
#include "test_support.h"

namespace {

TEST(SaveDialog, WithoutADisplayIsALoggedCancel) {
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  const tk::SaveDialog previous = tk::setSaveDialog({});  // GTK's own
  testing_support::LogCapture log;
  for (int attempt = 0; attempt < 2; ++attempt) {
    const ofSaveDialogResult r = ofSystemSaveDialog("flower.pdf", "Export your file");
    EXPECT_FALSE(r.bSuccess);
    EXPECT_TRUE(r.filePath.empty());
  }
  EXPECT_EQ(log.count("[error] ofSystemSaveDialog: GTK could not be initialised"), 2) << "one error per dialog";
  tk::setSaveDialog(previous);
}

TEST(SaveDialog, HookAnswersAndHandsBackTheOneBefore) {
  testing_support::TemporaryFolder folder;
  const tk::SaveDialog previous = tk::setSaveDialog([&](const std::string& name, const std::string&) {
    ofSaveDialogResult r;
    r.filePath = folder.file(name);
    r.fileName = name;
    r.bSuccess = true;
    return r;
  });
  testing_support::LogCapture log;
  EXPECT_EQ(ofSystemSaveDialog("new.pdf", "Export your file").filePath, folder.file("new.pdf"));
  EXPECT_EQ(log.count("need to replace"), 0);
  testing_support::writeFile(folder.file("there.pdf"), "x");
  EXPECT_TRUE(ofSystemSaveDialog("there.pdf", "Export your file").bSuccess);
  EXPECT_EQ(log.count("[warning] ofSystemSaveDialog: need to replace"), 1);
  EXPECT_TRUE(static_cast<bool>(tk::setSaveDialog(previous))) << "the hook comes back";
}

}  // namespace
