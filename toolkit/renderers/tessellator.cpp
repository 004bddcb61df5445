#include "tessellator.h"

#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "../core/of_log.h"

namespace tk {

namespace {
GLenum gluRule(ofPolyWindingMode mode) {
  switch (mode) {
    case OF_POLY_WINDING_ODD: return GLU_TESS_WINDING_ODD;
    case OF_POLY_WINDING_NONZERO: return GLU_TESS_WINDING_NONZERO;
    case OF_POLY_WINDING_POSITIVE: return GLU_TESS_WINDING_POSITIVE;
    case OF_POLY_WINDING_NEGATIVE: return GLU_TESS_WINDING_NEGATIVE;
    case OF_POLY_WINDING_ABS_GEQ_TWO: return GLU_TESS_WINDING_ABS_GEQ_TWO;
  }
  return GLU_TESS_WINDING_ODD;
}

bool finite(const Vec2& p) { return std::isfinite(p.x) && std::isfinite(p.y); }

// Not a GLU error code: GLU's own lie in the 100000s.
constexpr unsigned kNotANumber = 1;
}  // namespace

struct Tessellator::Callbacks {
  static void GLAPIENTRY begin(GLenum, void*) {}
  static void GLAPIENTRY end(void*) {}
  // Registering an edge-flag callback makes GLU emit independent triangles only.
  static void GLAPIENTRY edgeFlag(GLboolean, void*) {}
  static void GLAPIENTRY vertex(void* data, void* self) {
    const double* p = static_cast<const double*>(data);
    static_cast<Tessellator*>(self)->out_->push_back({static_cast<float>(p[0]), static_cast<float>(p[1])});
  }
  static void GLAPIENTRY combine(GLdouble coords[3], void*[4], GLfloat[4], void** outData, void* self) {
    auto& store = static_cast<Tessellator*>(self)->coordinates_;
    store.push_back({coords[0], coords[1], 0.0});
    *outData = store.back().data();
  }
  // GLU goes on after most errors (it clamps a coordinate too large); out of memory ends the
  // polygon early. Either way what was emitted so far stands, less any unfinished triangle.
  static void GLAPIENTRY error(GLenum code, void* self) {
    auto* t = static_cast<Tessellator*>(self);
    if (!t->error_) t->error_ = code;
  }
};

Tessellator::Tessellator() : tess_(gluNewTess()) {
  using Fn = void(GLAPIENTRY*)();
  gluTessCallback(tess_, GLU_TESS_BEGIN_DATA, reinterpret_cast<Fn>(&Callbacks::begin));
  gluTessCallback(tess_, GLU_TESS_END_DATA, reinterpret_cast<Fn>(&Callbacks::end));
  gluTessCallback(tess_, GLU_TESS_EDGE_FLAG_DATA, reinterpret_cast<Fn>(&Callbacks::edgeFlag));
  gluTessCallback(tess_, GLU_TESS_VERTEX_DATA, reinterpret_cast<Fn>(&Callbacks::vertex));
  gluTessCallback(tess_, GLU_TESS_COMBINE_DATA, reinterpret_cast<Fn>(&Callbacks::combine));
  gluTessCallback(tess_, GLU_TESS_ERROR_DATA, reinterpret_cast<Fn>(&Callbacks::error));
  gluTessNormal(tess_, 0, 0, 1);
}

Tessellator::~Tessellator() { gluDeleteTess(tess_); }

void Tessellator::reportOnce(unsigned kind, const std::string& what) {
  if (std::find(reported_.begin(), reported_.end(), kind) != reported_.end()) return;
  reported_.push_back(kind);
  ofLogError() << "Tessellator: " << what;
}

void Tessellator::fill(const std::vector<Vec2>& outline, ofPolyWindingMode winding, std::vector<Vec2>& triangles) {
  // A closing point that repeats the start adds nothing to the contour.
  std::size_t count = outline.size();
  if (count > 1 && outline.back() == outline.front()) --count;
  coordinates_.clear();
  for (std::size_t i = 0; i < count; ++i) {
    // GLU's mesh breaks on a coordinate that is not a number; the rest of the outline is filled.
    if (std::isnan(outline[i].x) || std::isnan(outline[i].y)) {
      reportOnce(kNotANumber, "an outline point that is not a number was left out of the fill");
      continue;
    }
    coordinates_.push_back({outline[i].x, outline[i].y, 0.0});
  }
  if (coordinates_.size() < 3) return;
  const std::size_t start = triangles.size();
  out_ = &triangles;
  error_ = 0;
  gluTessProperty(tess_, GLU_TESS_WINDING_RULE, gluRule(winding));
  gluTessBeginPolygon(tess_, this);
  gluTessBeginContour(tess_);
  const std::size_t points = coordinates_.size();  // combine() appends to coordinates_
  for (std::size_t i = 0; i < points; ++i) {
    double* p = coordinates_[i].data();
    gluTessVertex(tess_, p, p);
  }
  gluTessEndContour(tess_);
  gluTessEndPolygon(tess_);
  out_ = nullptr;
  if (!error_) return;
  reportOnce(error_, std::string("GLU tessellation error: ") + reinterpret_cast<const char*>(gluErrorString(error_)));
  // Keep the whole triangles whose corners are all finite (an infinite corner was clamped
  // only inside GLU).
  triangles.resize(start + (triangles.size() - start) / 3 * 3);
  std::size_t kept = start;
  for (std::size_t i = start; i < triangles.size(); i += 3) {
    if (!finite(triangles[i]) || !finite(triangles[i + 1]) || !finite(triangles[i + 2])) continue;
    std::copy(triangles.begin() + static_cast<std::ptrdiff_t>(i), triangles.begin() + static_cast<std::ptrdiff_t>(i + 3),
              triangles.begin() + static_cast<std::ptrdiff_t>(kept));
    kept += 3;
  }
  triangles.resize(kept);
}

const std::vector<Vec2>& TessellationCache::triangles(const std::vector<Vec2>& outline, ofPolyWindingMode winding) {
  ++clock_;
  for (Entry& e : entries_) {
    if (e.winding == winding && e.outline == outline) {
      e.lastUse = clock_;
      return e.triangles;
    }
  }
  ++misses_;
  Entry* slot;
  if (entries_.size() < capacity_) {
    entries_.emplace_back();
    slot = &entries_.back();
  } else {
    slot = &entries_.front();
    for (Entry& e : entries_)
      if (e.lastUse < slot->lastUse) slot = &e;
  }
  slot->outline = outline;
  slot->winding = winding;
  slot->triangles.clear();
  slot->lastUse = clock_;
  tessellator_.fill(outline, winding, slot->triangles);
  return slot->triangles;
}

}  // namespace tk
