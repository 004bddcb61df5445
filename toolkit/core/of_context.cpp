/*
 * context() returns the innermost live ScopedContext, or else a default context made on first use.
 * Scoped contexts chain through previous_, so they must be destroyed in reverse order of creation.
 */
#include "of_context.h"

namespace tk {

namespace {
Context& defaultContext() {
  static Context c;
  return c;
}
Context* current = nullptr;
}  // namespace

Context::Context(int w, int h, Renderer* r) : width(w), height(h), renderer(r), screenRenderer(r) {}

Context& context() { return current ? *current : defaultContext(); }

ScopedContext::ScopedContext(int width, int height, Renderer* renderer)
    : context_(width, height, renderer), previous_(current) {
  current = &context_;
}

ScopedContext::~ScopedContext() { current = previous_; }

}  // namespace tk
