/*
 * Runs the save dialog through one replaceable hook, falling back to the GTK chooser while the
 * hook is empty, and logs a warning when the confirmed path names something that already exists.
 */
#include "of_system_utils.h"

#include <sys/stat.h>

#include "../core/of_log.h"
#include "gtk_save_dialog.h"

namespace {
tk::SaveDialog& replacement() {
  static tk::SaveDialog dialog;
  return dialog;
}
}  // namespace

ofSaveDialogResult ofSystemSaveDialog(std::string defaultName, std::string messageName) {
  const tk::SaveDialog& dialog = replacement();
  ofSaveDialogResult result = dialog ? dialog(defaultName, messageName) : tk::gtkSaveDialog(defaultName, messageName);
  struct stat st;
  // stat succeeding means a file is already at the chosen path; the result is returned unchanged
  // either way.
  if (result.bSuccess && stat(result.filePath.c_str(), &st) == 0) ofLogWarning() << "ofSystemSaveDialog: need to replace";
  return result;
}

namespace tk {
SaveDialog setSaveDialog(SaveDialog dialog) {
  SaveDialog previous = std::move(replacement());
  replacement() = std::move(dialog);
  return previous;
}
}  // namespace tk
