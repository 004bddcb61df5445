// The one object behind the toolkit's free functions: window size, the current renderer, the
// matrix and style stacks, the shape under construction, the background and the frame clock.
// Tests make a fresh one with the size and renderer they choose (tk::ScopedContext).
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <vector>

#include "affine.h"
#include "of_color.h"
#include "of_constants.h"
#include "path.h"

class ofBaseApp;
class ofAppBaseWindow;

namespace tk {

class Renderer;
struct PdfCapture;  // the drawing API's, while a PDF capture runs

struct Style {
  ofColor color;  // opaque white
  bool fill = true;
  ofPolyWindingMode polyMode = OF_POLY_WINDING_ODD;
  ofRectMode rectMode = OF_RECTMODE_CORNER;
  float lineWidth = 1.f;
};

struct Context {
  Context(int width = 1024, int height = 768, Renderer* renderer = nullptr);

  int width, height;
  Renderer* renderer;  // where drawing goes now; null draws nothing
  Renderer* screenRenderer = nullptr;  // the window's own, restored after a capture
  std::shared_ptr<PdfCapture> pdfCapture;  // set from ofBeginSaveScreenAsPDF to its end

  Affine2D matrix;
  std::vector<Affine2D> matrixStack;
  Style style;
  std::vector<Style> styleStack;

  Path shape;
  bool shapeBegun = false;
  int circleResolution = 20;
  int curveResolution = 16;  // points per cubic segment, both ends included

  ofColor background{200, 200, 200, 255};
  bool clearEachFrame = true;

  // Frame clock.
  int targetFrameRate = 0;  // 0: no pacing
  bool verticalSync = false;
  std::uint64_t frameNum = 0;
  bool firstFrameDisplayed = false;
  std::chrono::steady_clock::time_point clockStart = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastIdle = clockStart;

  ofBaseApp* app = nullptr;
  ofAppBaseWindow* window = nullptr;
};

Context& context();

// Makes a fresh context current for its lifetime and restores the previous one after.
class ScopedContext {
public:
  explicit ScopedContext(int width = 1024, int height = 768, Renderer* renderer = nullptr);
  ~ScopedContext();
  ScopedContext(const ScopedContext&) = delete;
  ScopedContext& operator=(const ScopedContext&) = delete;
  Context& get() { return context_; }

private:
  Context context_;
  Context* previous_;
};

}  // namespace tk
