// Writes the colour-picker picture that the panel's colour samplers sample: every hue from
// left to right, white at the top, the full colours halfway down and black at the bottom.
// Usage: make_color_picker_image OUTPUT.jpg
#include <cstdio>
#include <vector>

#include "core/of_color.h"
#include "platform/image_codec.h"

namespace {
constexpr int kWidth = 512;
constexpr int kHeight = 256;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s OUTPUT.jpg\n", argv[0]);
    return 2;
  }
  std::vector<unsigned char> pixels(kWidth * kHeight * 3);
  const float limit = ofColor::limit();
  for (int y = 0; y < kHeight; ++y) {
    // 0 at the top row, 1 at the bottom row.
    const float t = static_cast<float>(y) / (kHeight - 1);
    const float saturation = t < 0.5f ? limit * t * 2.f : limit;
    const float brightness = t < 0.5f ? limit : limit * (1.f - t) * 2.f;
    for (int x = 0; x < kWidth; ++x) {
      // A hue of limit() is a full turn, so the right edge stops just short of red again.
      const float hue = limit * x / kWidth;
      const ofColor c = ofColor::fromHsb(hue, saturation, brightness);
      unsigned char* p = &pixels[(y * kWidth + x) * 3];
      p[0] = c.r, p[1] = c.g, p[2] = c.b;
    }
  }
  if (!tk::encodeImageFile(argv[1], kWidth, kHeight, 3, pixels.data())) {
    std::fprintf(stderr, "could not write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
