// Process-wide names for pixel sets that renderers turn into textures.
#pragma once

#include <cstdint>

namespace tk {
std::uint64_t newTextureId();
}
