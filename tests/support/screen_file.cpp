/*
 * Decodes the Xvfb framebuffer file named by XVFB_SCREEN_FILE into an RGB Image. captureScreen
 * reads the whole file and decodes the 25 big-endian header fields. It accepts only 32-bit pixels
 * of depth 24 with the standard red, green and blue masks. It then copies each row, found past the
 * header and colour map, into three bytes per pixel following the file's byte order.
 */
#include "screen_file.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace testing_support {

namespace {
// The XWD header: 25 big-endian 32-bit fields, the window name up to header_size, then the
// colour map (12 bytes an entry), then the rows.
enum Field {
  // Indices into the header; field i starts at byte 4*i.
  kHeaderSize = 0, kVersion = 1, kFormat = 2, kDepth = 3, kWidth = 4, kHeight = 5, kByteOrder = 7,
  kBitsPerPixel = 11, kBytesPerLine = 12, kRedMask = 14, kGreenMask = 15, kBlueMask = 16, kColours = 19,
  kFields = 25
};

// For example, bytes 00 00 04 00 give 1024.
std::uint32_t bigEndian(const unsigned char* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}
}  // namespace

bool captureScreen(Image& out, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  const char* path = std::getenv("XVFB_SCREEN_FILE");
  if (!path) return fail("XVFB_SCREEN_FILE is not set (run under tests/support/with_xvfb.sh)");
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  // Opening at the end lets tellg give the size. A file that will not open yields an empty buffer
  // and the "no screen" failure.
  std::vector<unsigned char> data(in ? static_cast<std::size_t>(in.tellg()) : 0);
  in.seekg(0);
  in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(data.size()));
  // A failed or short read also empties the buffer.
  if (!in) data.clear();
  if (data.size() < kFields * 4) return fail(std::string("no screen in ") + path);
  std::uint32_t h[kFields];
  for (int i = 0; i < kFields; ++i) h[i] = bigEndian(&data[i * 4]);
  if (h[kVersion] != 7 || h[kFormat] != 2 || h[kBitsPerPixel] != 32 || h[kDepth] != 24 || h[kRedMask] != 0xff0000 ||
      h[kGreenMask] != 0xff00 || h[kBlueMask] != 0xff)
    return fail("not a 24-bit TrueColor screen in 32-bit pixels");
  // Pixels start after the header, whose size includes the window name, and the colour map. For
  // example, a 100-byte header with 256 entries gives 100 + 3072 = 3172.
  const std::size_t start = h[kHeaderSize] + std::size_t(h[kColours]) * 12;
  const std::size_t width = h[kWidth], height = h[kHeight], stride = h[kBytesPerLine];
  // stride may exceed width*4 when rows are padded. Each row is read from its own stride offset.
  if (data.size() < start + stride * height || stride < width * 4) return fail("the screen file is cut short");
  // Byte order 0 is X's LSBFirst.
  const bool lsbFirst = h[kByteOrder] == 0;
  out.width = static_cast<int>(width);
  out.height = static_cast<int>(height);
  out.rgb.resize(width * height * 3);
  unsigned char* to = out.rgb.data();
  for (std::size_t y = 0; y < height; ++y) {
    const unsigned char* p = &data[start + y * stride];
    for (std::size_t x = 0; x < width; ++x, p += 4) {
      // Least significant byte first: blue, green, red, unused.
      *to++ = lsbFirst ? p[2] : p[1];
      *to++ = lsbFirst ? p[1] : p[2];
      *to++ = lsbFirst ? p[0] : p[3];
    }
  }
  return true;
}

}  // namespace testing_support
