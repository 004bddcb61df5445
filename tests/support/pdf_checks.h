// What a PDF file holds, read with qpdf (structure, the page's content stream) and poppler's
// pdftoppm (the picture at 72 dpi: one pixel a point). Needs both tools on the PATH.
#pragma once

#include <string>
#include <vector>

#include "core/of_color.h"

namespace testing_support {

struct PdfFacts {
  bool valid = false;  // qpdf --check passes
  int pages = 0;
  std::string mediaBox;     // of the first page, as "0 0 w h"
  std::string content;      // every content stream of the file, decoded and joined
  int images = 0;           // image objects and inline images
  int fonts = 0;            // font objects
  std::string checkOutput;  // qpdf's words when it is not valid
};

PdfFacts inspectPdf(const std::string& path);

// How often `op` stands as an operator (a whole token) in a content stream.
int countOperator(const std::string& content, const std::string& op);

struct Raster {
  int width = 0, height = 0;
  std::vector<unsigned char> rgb;  // rows top-down
  ofColor at(int x, int y) const;
};

// The first page at one pixel a point; empty when poppler cannot read the file.
Raster rasterizePdf(const std::string& path);

// A fresh empty folder under the system's temporary folder, removed with the object.
class TemporaryFolder {
public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::vector<std::string> entries() const;  // names in the folder, sorted

private:
  std::string path_;
};

std::string readFile(const std::string& path);
void writeFile(const std::string& path, const std::string& text);

}  // namespace testing_support
