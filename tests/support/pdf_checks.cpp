/*
 * Gathers facts about a PDF file for tests by running qpdf and pdftoppm through the shell and
 * reading what they print or write. inspectPdf runs qpdf three times: a structural check, a page
 * count, and a conversion to QDF form. It reads that converted file as text, deletes it, and
 * searches it for the media box, the drawing streams and the image and font counts. rasterizePdf
 * renders page one into a PPM file beside the input and parses it into a Raster. Both write
 * temporary files next to the given path, so its folder must be writable.
 */
#include "pdf_checks.h"

#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace testing_support {

namespace fs = std::filesystem;

namespace {
// Wraps the text in single quotes for the shell; each quote inside becomes '\'' (close, escaped
// quote, reopen), so it's becomes 'it'\''s'.
std::string quoted(const std::string& s) {
  std::string out = "'";
  for (char c : s) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

// Runs a shell command; its standard output and error, and whether it exited with 0.
bool run(const std::string& command, std::string* output = nullptr) {
  // 2>&1 merges standard error into the captured text. When popen fails, output is left untouched.
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return false;
  std::string text;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof(buffer), pipe)) > 0) text.append(buffer, n);
  const int status = pclose(pipe);
  if (output) *output = text;
  // A process killed by a signal does not count as exited, so it reads as failure too.
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

int countOf(const std::string& text, const std::string& needle) {
  int n = 0;
  // The next search starts one past the last hit, so overlapping hits count: "aa" occurs twice in
  // "aaa".
  for (auto at = text.find(needle); at != std::string::npos; at = text.find(needle, at + 1)) ++n;
  return n;
}
}  // namespace

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeFile(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

PdfFacts inspectPdf(const std::string& path) {
  PdfFacts f;
  f.valid = run("qpdf --check " + quoted(path), &f.checkOutput);
  std::string pages;
  // atoi stops at the trailing newline; when qpdf fails, pages stays 0.
  if (run("qpdf --show-npages " + quoted(path), &pages)) f.pages = std::atoi(pages.c_str());
  // QDF form: every stream decoded, one object after the other, readable as text.
  const std::string qdf = path + ".qdf";
  std::string ignored;
  run("qpdf --qdf --object-streams=disable " + quoted(path) + " " + quoted(qdf), &ignored);
  // If the conversion failed, no file exists, text is empty, and every field below keeps its
  // default.
  const std::string text = readFile(qdf);
  std::remove(qdf.c_str());
  std::smatch m;
  if (std::regex_search(text, m, std::regex(R"(/MediaBox\s*\[\s*([^\]]*?)\s*\])")))
    f.mediaBox = std::regex_replace(std::string(m[1]), std::regex(R"(\s+)"), " ");
  // Each page's content stream follows its marker comment; the data starts after the next
  // "stream\n", whose 7 characters are skipped.
  for (std::size_t at = text.find("%% Contents for page"); at != std::string::npos;
       at = text.find("%% Contents for page", at + 1)) {
    const auto begin = text.find("stream\n", at);
    const auto end = text.find("endstream", begin);
    if (begin != std::string::npos && end != std::string::npos) f.content += text.substr(begin + 7, end - begin - 7);
  }
  // Form XObjects (groups) hold drawing too.
  for (std::size_t at = text.find("/Subtype /Form"); at != std::string::npos; at = text.find("/Subtype /Form", at + 1)) {
    const auto begin = text.find("stream\n", at);
    const auto end = text.find("endstream", begin);
    if (begin != std::string::npos && end != std::string::npos) f.content += text.substr(begin + 7, end - begin - 7);
  }
  // Image objects are counted by dictionary, and inline images by BI tokens in the joined content.
  f.images = countOf(text, "/Subtype /Image") + countOperator(f.content, "BI");
  f.fonts = countOf(text, "/Type /Font");
  return f;
}

int countOperator(const std::string& content, const std::string& op) {
  std::istringstream in(content);
  std::string token;
  int n = 0;
  while (in >> token) n += token == op;
  return n;
}

ofColor Raster::at(int x, int y) const {
  // Row-major, three bytes a pixel; the size_t cast keeps the offset from overflowing int. Callers
  // must keep x and y inside width and height.
  const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * width + x) * 3];
  return ofColor(p[0], p[1], p[2], 255);
}

Raster rasterizePdf(const std::string& path) {
  Raster r;
  const std::string base = path + ".raster";
  std::string ignored;
  // -singlefile with pages 1 to 1 writes exactly base.ppm, with no page-number suffix.
  if (!run("pdftoppm -r 72 -singlefile -f 1 -l 1 " + quoted(path) + " " + quoted(base), &ignored)) return r;
  const std::string ppm = readFile(base + ".ppm");
  std::remove((base + ".ppm").c_str());
  std::istringstream in(ppm);
  std::string magic;
  int maxValue = 0;
  in >> magic >> r.width >> r.height >> maxValue;
  // Consumes the single whitespace byte that separates a P6 header from its binary pixels.
  in.get();
  if (magic != "P6" || maxValue != 255) return Raster{};
  r.rgb.resize(static_cast<std::size_t>(r.width) * r.height * 3);
  in.read(reinterpret_cast<char*>(r.rgb.data()), static_cast<std::streamsize>(r.rgb.size()));
  return r;
}

TemporaryFolder::TemporaryFolder() {
  std::string pattern = (fs::temp_directory_path() / "orvanta-test-XXXXXX").string();
  // mkdtemp fills in the XXXXXX in place; on failure path_ stays empty and the destructor removes
  // nothing.
  if (mkdtemp(pattern.data())) path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing.
  if (!path_.empty()) fs::remove_all(path_, ignored);
}

std::vector<std::string> TemporaryFolder::entries() const {
  std::vector<std::string> names;
  // Without an error_code, directory_iterator throws filesystem_error when path_ is empty or gone.
  for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace testing_support
