#include "image_codec.h"

#include <FreeImage.h>

namespace tk {
namespace {

struct BitmapHandle {
  FIBITMAP* bitmap = nullptr;
  explicit BitmapHandle(FIBITMAP* b) : bitmap(b) {}
  ~BitmapHandle() {
    if (bitmap) FreeImage_Unload(bitmap);
  }
  BitmapHandle(const BitmapHandle&) = delete;
  BitmapHandle& operator=(const BitmapHandle&) = delete;
};

// A file with an alpha channel keeps it even when every pixel is opaque; a palette with
// transparent entries gains one.
bool hasAlpha(FIBITMAP* bitmap) {
  const FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
  if (type == FIT_RGBA16 || type == FIT_RGBAF) return true;
  return FreeImage_IsTransparent(bitmap) || (type == FIT_BITMAP && FreeImage_GetBPP(bitmap) == 32);
}

// A JPEG whose data ends early or is damaged still decodes, the missing part filled with grey,
// and FreeImage passes the decoder's complaint only to this hook: such a picture is not the
// file's, so the load counts as failed. One thread loads, so a flag serves.
bool jpegComplained = false;
void noteComplaint(FREE_IMAGE_FORMAT format, const char*) {
  if (format == FIF_JPEG) jpegComplained = true;
}

}  // namespace

DecodedImage decodeImageFile(const std::string& path) {
  DecodedImage out;
  FREE_IMAGE_FORMAT format = FreeImage_GetFileType(path.c_str(), 0);
  if (format == FIF_UNKNOWN) format = FreeImage_GetFIFFromFilename(path.c_str());
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(format)) return out;

  FreeImage_SetOutputMessage(noteComplaint);
  jpegComplained = false;
  BitmapHandle loaded(FreeImage_Load(format, path.c_str(), format == FIF_JPEG ? JPEG_ACCURATE : 0));
  if (!loaded.bitmap || jpegComplained) return out;
  const bool alpha = hasAlpha(loaded.bitmap);
  // Every depth and palette becomes 24 or 32 bits, so only two layouts are copied below.
  BitmapHandle converted(alpha ? FreeImage_ConvertTo32Bits(loaded.bitmap) : FreeImage_ConvertTo24Bits(loaded.bitmap));
  if (!converted.bitmap) return out;

  const int width = static_cast<int>(FreeImage_GetWidth(converted.bitmap));
  const int height = static_cast<int>(FreeImage_GetHeight(converted.bitmap));
  const int channels = alpha ? 4 : 3;
  out.pixels.resize(static_cast<size_t>(width) * height * channels);
  for (int row = 0; row < height; ++row) {
    // FreeImage keeps the bottom row first.
    const BYTE* src = FreeImage_GetScanLine(converted.bitmap, height - 1 - row);
    unsigned char* dst = out.pixels.data() + static_cast<size_t>(row) * width * channels;
    for (int col = 0; col < width; ++col, src += channels, dst += channels) {
      dst[0] = src[FI_RGBA_RED];
      dst[1] = src[FI_RGBA_GREEN];
      dst[2] = src[FI_RGBA_BLUE];
      if (alpha) dst[3] = src[FI_RGBA_ALPHA];
    }
  }
  out.width = width;
  out.height = height;
  out.channels = channels;
  return out;
}

bool encodeImageFile(const std::string& path, int width, int height, int channels, const unsigned char* pixels) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) || !pixels) return false;
  const FREE_IMAGE_FORMAT format = FreeImage_GetFIFFromFilename(path.c_str());
  if (format == FIF_UNKNOWN || !FreeImage_FIFSupportsWriting(format)) return false;
  const int bpp = channels * 8;
  if (!FreeImage_FIFSupportsExportBPP(format, bpp)) return false;

  BitmapHandle image(FreeImage_Allocate(width, height, bpp));
  if (!image.bitmap) return false;
  for (int row = 0; row < height; ++row) {
    BYTE* dst = FreeImage_GetScanLine(image.bitmap, height - 1 - row);
    const unsigned char* src = pixels + static_cast<size_t>(row) * width * channels;
    for (int col = 0; col < width; ++col, src += channels, dst += channels) {
      dst[FI_RGBA_RED] = src[0];
      dst[FI_RGBA_GREEN] = src[1];
      dst[FI_RGBA_BLUE] = src[2];
      if (channels == 4) dst[FI_RGBA_ALPHA] = src[3];
    }
  }
  const int flags = format == FIF_JPEG ? JPEG_QUALITYSUPERB : 0;
  return FreeImage_Save(format, image.bitmap, path.c_str(), flags) == TRUE;
}

}  // namespace tk
