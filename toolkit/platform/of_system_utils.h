// The save dialog the program calls, behind a replaceable hook: by default the GTK file
// chooser (gtk_save_dialog.h); tests put their own answer in its place and need no window.
// Leaves out the toolkit's other dialogs (open, alert, text box).
#pragma once

#include <functional>
#include <string>

struct ofSaveDialogResult {
  std::string filePath;  // absolute; empty after a cancel
  std::string fileName;  // the last part of the path
  bool bSuccess = false;  // false when the user cancelled
  std::string getPath() const { return filePath; }
  std::string getName() const { return fileName; }
};

// Modal: returns once the user confirmed or cancelled. Logs the warning
// "ofSystemSaveDialog: need to replace" when the chosen file exists.
ofSaveDialogResult ofSystemSaveDialog(std::string defaultName, std::string messageName);

namespace tk {
using SaveDialog = std::function<ofSaveDialogResult(const std::string& defaultName, const std::string& message)>;
// Puts `dialog` in the GTK dialog's place (an empty function brings GTK's back); returns the
// one it replaced (empty while GTK's is in place).
SaveDialog setSaveDialog(SaveDialog dialog);
}  // namespace tk
