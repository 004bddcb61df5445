// The save dialog on GTK 3: a modal file chooser in save mode, the message as its title and the
// default name proposed, brought to the front with focus. GTK starts on the first call; when it
// cannot (no display), every call logs an error and is taken as a cancel.
#pragma once

#include <string>

#include "of_system_utils.h"

namespace tk {
// Returns once the user confirmed or cancelled (Escape closes with a delete response: a cancel),
// with the dialog gone from the screen.
ofSaveDialogResult gtkSaveDialog(const std::string& defaultName, const std::string& message);
}  // namespace tk
