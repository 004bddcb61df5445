// An image held as top-down pixels (RGB or RGBA, 8 bits a channel), decoded by FreeImage
// behind the platform seam, and drawn through the current renderer as a texture.
// A missing or unreadable file leaves the image empty (0 x 0) and logs the failure.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "../core/of_color.h"

template <typename PixelType>
class ofImage_ {
public:
  ofImage_();
  bool loadImage(const std::string& fileName);  // under the data folder unless absolute
  bool isAllocated() const;
  int getWidth() const;
  int getHeight() const;
  int getChannels() const;  // 3 or 4 once loaded, 0 when empty
  // The pixel at column x, row y (from the top); an image without alpha reads alpha 255.
  // Outside the image: opaque white.
  ofColor_<PixelType> getColor(int x, int y) const;
  const PixelType* getPixels() const;
  // Scaled into the rectangle; an empty image logs a warning and draws nothing.
  void draw(float x, float y, float w, float h) const;
  void draw(float x, float y) const;

  float width = 0, height = 0;

private:
  std::vector<PixelType> pixels_;
  int channels_ = 0;
  std::uint64_t textureId_ = 0;
  std::uint64_t version_ = 0;
  std::string name_;
};

typedef ofImage_<unsigned char> ofImage;
