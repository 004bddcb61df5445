// The whole screen of the test's Xvfb read from the framebuffer file that with_xvfb.sh asks it
// to keep (XWD format, named by XVFB_SCREEN_FILE): milliseconds, with no X request, so that a
// test can time what it sees. A read may catch the server half-way through a frame.
#pragma once

#include <string>

#include "screen.h"

namespace testing_support {

// False with a reason when there is no such file or it is not a screen it can read
// (24-bit TrueColor in 32-bit pixels, as Xvfb keeps it).
bool captureScreen(Image& out, std::string* error = nullptr);

}  // namespace testing_support
