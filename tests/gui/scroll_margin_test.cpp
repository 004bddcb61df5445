// The spring's reach, one frame from rest on either side of each snap margin: the panel (1400
// high) in the window's height (768) is pulled only when its top is within 100 pixels below the
// window's top, or its bottom within 100 pixels beyond the window's bottom.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "scroll_motion.h"

namespace {

struct MarginCase {
  const char* name;
  float start;    // the panel's top
  int direction;  // of the first frame's motion: +1 down, -1 up, 0 none
  friend std::ostream& operator<<(std::ostream& out, const MarginCase& c) {
    return out << c.name << ": top at " << c.start;
  }
};

class SnapMargin : public ::testing::TestWithParam<MarginCase> {};

TEST_P(SnapMargin, PullsOnlyWithinReach) {
  gui::ScrollMotion motion;
  const float next = motion.step(GetParam().start, 1400, 0, 768);
  const int direction = next > GetParam().start ? 1 : (next < GetParam().start ? -1 : 0);
  EXPECT_EQ(direction, GetParam().direction) << "moved from " << GetParam().start << " to " << next;
}

INSTANTIATE_TEST_SUITE_P(Edges, SnapMargin,
                         ::testing::Values(MarginCase{"TopJustWithinReach", -99, 1},
                                           MarginCase{"TopAtTheMargin", -100, 0},
                                           MarginCase{"TopJustBeyondReach", -101, 0},
                                           MarginCase{"BottomJustBeyondReach", -531, 0},
                                           MarginCase{"BottomAtTheMargin", -532, 0},
                                           MarginCase{"BottomJustWithinReach", -533, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
