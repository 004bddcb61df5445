/*
 * Hands out ids 1, 2, 3 and so on with an atomic increment, so concurrent callers get distinct
 * ids.
 */
#include "texture_ids.h"

#include <atomic>

namespace tk {
std::uint64_t newTextureId() {
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace tk
