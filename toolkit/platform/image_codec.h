// Image files to and from plain pixels, through FreeImage: any format it reads, 8 bits a
// channel, rows top-down, channels in r, g, b(, a) order. Writing picks the format from the
// file name's extension. Leaves out metadata, colour profiles and multi-page files.
#pragma once

#include <string>
#include <vector>

namespace tk {

struct DecodedImage {
  int width = 0, height = 0;
  int channels = 0;  // 3, or 4 when the file has transparency; 0 when it could not be read
  std::vector<unsigned char> pixels;
};

// channels 0 when the file is missing, of no format FreeImage reads, or a JPEG whose decoder
// reported damage (cut short, a header only).
DecodedImage decodeImageFile(const std::string& path);

// channels 3 or 4; false when the format is unknown, cannot hold the pixels or the file
// cannot be written.
bool encodeImageFile(const std::string& path, int width, int height, int channels, const unsigned char* pixels);

}  // namespace tk
