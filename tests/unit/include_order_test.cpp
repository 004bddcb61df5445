// The build's include-order check (cmake/include_order.cmake), run on small trees that hold one
// include each, and on this tree itself.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include "test_support.h"

namespace {

namespace fs = std::filesystem;

// One case of the order check: a tree holding only `file`, whose single line is `include`. When
// `target` is non-empty, it is created as a header so that the quoted include names a real file.
// `allowed` says whether the check must exit with status 0 on that tree.
struct IncludeCase {
  const char* name;
  const char* file;     // the including file, relative to the tree
  const char* include;  // the include line
  const char* target;   // a header the include names, created in the tree ("" for system headers)
  bool allowed;
};

// Prints only the case name, so gtest's failure messages show the case name rather than the
// struct's raw bytes.
std::ostream& operator<<(std::ostream& out, const IncludeCase& c) { return out << c.name; }

// `status` is what pclose returns, or -1 when the shell could not be started. `output` holds the
// check's stdout and stderr together, because the command redirects 2>&1.
struct CheckResult {
  int status;
  std::string output;
};

// Runs the cmake script in script mode (-P), with ROOT set to the tree, and collects everything it
// prints. The tests only compare the status with 0, and a raw wait status is 0 exactly when the
// script exited with 0.
CheckResult runCheck(const fs::path& root) {
  const std::string command = std::string(ORVANTA_CMAKE_COMMAND) + " -DROOT=" + root.string() + " -P " +
                              testing_support::sourceDir() + "/cmake/include_order.cmake 2>&1";
  CheckResult r{-1, ""};
  FILE* pipe = popen(command.c_str(), "r");
  // If popen fails, a refused case still fails: the status of -1 passes EXPECT_NE, but the empty
  // output cannot name the file.
  if (!pipe) return r;
  char buffer[512];
  while (std::fgets(buffer, sizeof(buffer), pipe)) r.output += buffer;
  r.status = pclose(pipe);
  return r;
}

// Creates the parent directories first, because the cases nest files several levels deep, such as
// toolkit/core/of_context.h.
void write(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  // The temporary stream is closed at the end of the statement, so the file is complete on disk
  // before the check reads it.
  std::ofstream(path) << text << "\n";
}

class IncludeOrderTest : public testing::TestWithParam<IncludeCase> {
protected:
  void SetUp() override {
    // The process id and the case name keep separate processes and separate cases out of each
    // other's trees. remove_all clears whatever an earlier interrupted run left behind.
    root_ = fs::temp_directory_path() / ("include_order_" + std::to_string(::getpid()) + "_" + GetParam().name);
    fs::remove_all(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  fs::path root_;
};

TEST_P(IncludeOrderTest, RefusesWhatBreaksTheOrder) {
  const IncludeCase& c = GetParam();
  // Writes the header before the including file. For system headers the empty target makes
  // `*c.target` zero, so no header is made.
  if (*c.target) write(root_ / c.target, "#pragma once");
  write(root_ / c.file, c.include);
  const CheckResult r = runCheck(root_);
  if (c.allowed) {
    EXPECT_EQ(r.status, 0) << r.output;
  } else {
    EXPECT_NE(r.status, 0) << r.output;
    // The check must print the offending file's path, relative to the tree, and not merely fail.
    EXPECT_NE(r.output.find(c.file), std::string::npos) << "the offence names the file:\n" << r.output;
  }
}

// Sixteen refused cases and nine allowed ones. Quoted includes between toolkit parts, gui and src
// are accepted in one direction and refused in the other; gui may reach graphics but not platform.
// System headers are accepted only in some places: cairo in renderers, gtk in platform, GL in
// tests. Some targets sit in other folders than the quoted path alone points to, for example
// gui/ofx_ui_widget.h named from toolkit/graphics.
const IncludeCase kCases[] = {
    {"GuiUsesPlatform", "gui/widget.cpp", "#include \"platform/font_rasterizer.h\"", "toolkit/platform/font_rasterizer.h", false},
    {"GuiUsesTheToolkitFace", "gui/widget.h", "#include \"ofMain.h\"", "toolkit/ofMain.h", false},
    {"CoreUsesGraphics", "toolkit/core/of_context.h", "#include \"../graphics/path.h\"", "toolkit/graphics/path.h", false},
    {"CoreUsesRenderers", "toolkit/core/of_app_runner.cpp", "#include \"../renderers/gl_renderer.h\"", "toolkit/renderers/gl_renderer.h", false},
    {"RenderersUseGraphics", "toolkit/renderers/pdf.cpp", "#include \"../graphics/of_graphics.h\"", "toolkit/graphics/of_graphics.h", false},
    {"RenderersUsePlatform", "toolkit/renderers/gl.cpp", "#include \"../platform/of_gl.h\"", "toolkit/platform/of_gl.h", false},
    {"PlatformUsesGraphics", "toolkit/platform/window.cpp", "#include \"../graphics/of_image.h\"", "toolkit/graphics/of_image.h", false},
    {"GraphicsUsesGui", "toolkit/graphics/font.cpp", "#include \"ofx_ui_widget.h\"", "gui/ofx_ui_widget.h", false},
    {"GuiUsesSrc", "gui/canvas.cpp", "#include \"testApp.h\"", "src/testApp.h", false},
    {"SrcIncludesGl", "src/testApp.cpp", "#include <GL/gl.h>", "", false},
    {"RenderersIncludeGlut", "toolkit/renderers/gl.cpp", "#include <GL/freeglut.h>", "", false},
    {"GraphicsIncludesFreeType", "toolkit/graphics/font.cpp", "#include <ft2build.h>", "", false},
    {"GraphicsIncludesFreeTypeMacro", "toolkit/graphics/font.cpp", "#include FT_FREETYPE_H", "", false},
    {"GuiIncludesGtk", "gui/dialog.cpp", "#include <gtk/gtk.h>", "", false},
    {"CoreIncludesCairo", "toolkit/core/pdf.cpp", "#include <cairo-pdf.h>", "", false},
    {"TestsIncludeFreeImage", "tests/unit/image_test.cpp", "#include <FreeImage.h>", "", false},
    {"SrcUsesGui", "src/testApp.cpp", "#include \"ofxUI.h\"", "gui/ofxUI.h", true},
    {"SrcUsesTheToolkitFace", "src/testApp.h", "#include \"ofMain.h\"", "toolkit/ofMain.h", true},
    {"GuiUsesGraphics", "gui/label.cpp", "#include \"graphics/of_graphics.h\"", "toolkit/graphics/of_graphics.h", true},
    {"GraphicsUsesPlatform", "toolkit/graphics/of_image.cpp", "#include \"../platform/image_codec.h\"", "toolkit/platform/image_codec.h", true},
    {"PlatformUsesRenderers", "toolkit/platform/window.cpp", "#include \"../renderers/gl_renderer.h\"", "toolkit/renderers/gl_renderer.h", true},
    {"RenderersUseCore", "toolkit/renderers/gl.cpp", "#include \"../core/renderer.h\"", "toolkit/core/renderer.h", true},
    {"RenderersIncludeCairo", "toolkit/renderers/pdf.cpp", "#include <cairo-pdf.h>", "", true},
    {"PlatformIncludesGtk", "toolkit/platform/dialog.cpp", "#include <gtk/gtk.h>", "", true},
    {"TestsIncludeGl", "tests/support/gl_window.cpp", "#include <GL/glew.h>", "", true},
};

// Names each instance after its case. The same name also builds the temporary root, so names must
// stay unique and usable as test names.
INSTANTIATE_TEST_SUITE_P(Includes, IncludeOrderTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<IncludeCase>& info) { return std::string(info.param.name); });

// The real source tree must pass the same check that the refused cases fail.
TEST(IncludeOrder, ThisTreeKeepsTheOrder) {
  const CheckResult r = runCheck(testing_support::sourceDir());
  EXPECT_EQ(r.status, 0) << r.output;
}

}  // namespace
