/*
 * Implements the immediate drawing API over the current context. Setters change its style, matrix
 * and background. Each primitive goes to the current renderer with the present matrix and a Paint
 * built from the style. With no renderer, primitives are dropped but state changes still apply.
 * Shapes collect in the context's Path between ofBeginShape and ofEndShape, and are submitted only
 * at the end.
 */
#include "of_graphics.h"

#include <cassert>

#include "../core/of_context.h"
#include "../core/renderer.h"

using tk::context;

namespace {
// A Paint is built fresh for each primitive; rectMode is not part of it because ofRect applies
// that itself.
tk::Paint currentPaint() {
  const tk::Style& s = context().style;
  return {s.color, s.fill, s.polyMode, s.lineWidth};
}
tk::Renderer* target() { return context().renderer; }
}  // namespace

// Only stores the colour; nothing is cleared here.
void ofBackground(int r, int g, int b, int a) { context().background = ofColor(r, g, b, a); }
void ofBackground(int gray, int a) { ofBackground(gray, gray, gray, a); }
void ofBackground(const ofColor& c) { context().background = c; }
ofColor ofGetBackground() { return context().background; }
void ofSetBackgroundAuto(bool clearEachFrame) { context().clearEachFrame = clearEachFrame; }

void ofSetColor(const ofColor& color) { context().style.color = color; }
// Keeps the colour's r, g and b and replaces only its alpha.
void ofSetColor(const ofColor& color, int alpha) { ofSetColor(color.r, color.g, color.b, alpha); }
void ofSetColor(int r, int g, int b, int a) { context().style.color = ofColor(r, g, b, a); }
// A grey set this way is always fully opaque.
void ofSetColor(int gray) { ofSetColor(gray, gray, gray, 255); }

void ofFill() { context().style.fill = true; }
void ofNoFill() { context().style.fill = false; }
bool ofGetFill() { return context().style.fill; }
void ofSetPolyMode(ofPolyWindingMode mode) { context().style.polyMode = mode; }
void ofSetRectMode(ofRectMode mode) { context().style.rectMode = mode; }
ofRectMode ofGetRectMode() { return context().style.rectMode; }
void ofSetLineWidth(float width) { context().style.lineWidth = width; }
void ofSetCircleResolution(int resolution) { context().circleResolution = resolution; }

// The whole style is copied, so a pop restores colour, fill, winding, rect mode and line width
// together.
void ofPushStyle() { context().styleStack.push_back(context().style); }
void ofPopStyle() {
  auto& stack = context().styleStack;
  assert(!stack.empty() && "ofPopStyle without ofPushStyle: pair every pop with an earlier push");
  // Without asserts, an unmatched pop leaves the style unchanged.
  if (stack.empty()) return;
  context().style = stack.back();
  stack.pop_back();
}

void ofPushMatrix() { context().matrixStack.push_back(context().matrix); }
void ofPopMatrix() {
  auto& stack = context().matrixStack;
  assert(!stack.empty() && "ofPopMatrix without ofPushMatrix: pair every pop with an earlier push");
  // Without asserts, an unmatched pop leaves the matrix unchanged.
  if (stack.empty()) return;
  context().matrix = stack.back();
  stack.pop_back();
}
// The z argument is ignored; only the 2D matrix changes.
void ofTranslate(float x, float y, float) { context().matrix.translate(x, y); }
void ofScale(float x, float y, float) { context().matrix.scale(x, y); }
void ofRotateZ(float degrees) { context().matrix.rotate(degrees); }
// ofRotate and ofRotateZ perform the same rotation in the plane.
void ofRotate(float degrees) { context().matrix.rotate(degrees); }

void ofBeginShape() {
  // Starting a shape discards any unfinished one.
  context().shape.clear();
  context().shapeBegun = true;
}

void ofVertex(float x, float y) {
  assert(context().shapeBegun && "ofVertex outside a shape: call ofBeginShape first");
  // The first vertex of a shape becomes a MoveTo because the path is still empty.
  context().shape.lineTo({x, y});
}

void ofBezierVertex(float x1, float y1, float x2, float y2, float x3, float y3) {
  assert(context().shapeBegun && "ofBezierVertex outside a shape: call ofBeginShape first");
  // Flattening uses the context's curveResolution, which is 16 unless changed.
  context().shape.cubicTo({x1, y1}, {x2, y2}, {x3, y3}, context().curveResolution);
}

void ofEndShape(bool close) {
  assert(context().shapeBegun && "ofEndShape without ofBeginShape: begin the shape first");
  tk::Context& c = context();
  // The flag is reset even when nothing is drawn, so the next shape needs its own ofBeginShape.
  c.shapeBegun = false;
  c.shape.closed = close;
  // A shape with no vertices never reaches the renderer.
  if (c.shape.outline.empty()) return;
  if (target()) target()->drawPath(c.shape, c.matrix, currentPaint());
}

void ofRect(float x, float y, float w, float h) {
  // In centre mode, ofRect(50, 50, 20, 10) becomes the corner rectangle at (40, 45).
  if (context().style.rectMode == OF_RECTMODE_CENTER) {
    x -= w / 2.f;
    y -= h / 2.f;
  }
  if (target()) target()->drawRect(x, y, w, h, context().matrix, currentPaint());
}

void ofCircle(float x, float y, float radius) {
  // The circle resolution is passed as the corner count for targets that cannot draw exact
  // circles.
  if (target()) target()->drawCircle(x, y, radius, context().circleResolution, context().matrix, currentPaint());
}

void ofLine(float x1, float y1, float x2, float y2) {
  if (target()) target()->drawLine(x1, y1, x2, y2, context().matrix, currentPaint());
}

void ofDrawBitmapString(const std::string& text, float x, float y) {
  // Text uses only the style colour; fill and line width do not apply.
  if (target()) target()->drawBitmapString(text, x, y, context().matrix, context().style.color);
}
