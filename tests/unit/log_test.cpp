// The console line format and the threshold.
#include <gtest/gtest.h>

#include "core/of_log.h"
#include "test_support.h"

namespace {

TEST(Log, FormatsModuleAndLevel) {
  // With no module, the prefix is the level alone. With a module, it is module:level. The fatal
  // level prints as two words.
  EXPECT_EQ(tk::formatLogLine(OF_LOG_WARNING, "", "hello"), "[warning] hello");
  EXPECT_EQ(tk::formatLogLine(OF_LOG_ERROR, "ofMap", "x"), "[ofMap:error] x");
  EXPECT_EQ(tk::formatLogLine(OF_LOG_FATAL_ERROR, "", "y"), "[fatal error] y");
}

// The verbose line falls below the default notice threshold and is dropped. The printf-style ofLog
// keeps the trailing newline from its format in the captured line.
TEST(Log, PrintsFromNoticeUpByDefault) {
  testing_support::LogCapture log;
  ofLogVerbose() << "hidden";
  ofLogNotice() << "shown " << 1;
  ofLog(OF_LOG_ERROR, "Error: %s\n", "boom");
  ASSERT_EQ(log.lines.size(), 2u);
  EXPECT_EQ(log.lines[0], "[notice] shown 1");
  EXPECT_EQ(log.lines[1], "[error] Error: boom\n");
}

}  // namespace
