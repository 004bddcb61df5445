/*
 * Switches the context's renderer to a collection that feeds the window renderer and a PDF
 * renderer, and switches it back at the end. The PdfCapture kept in the context owns both, and the
 * window pointer it saved is what the end restores.
 */
#include "of_pdf_capture.h"

#include "../core/of_context.h"
#include "../core/of_data_path.h"
#include "../renderers/pdf_renderer.h"
#include "../renderers/renderer_collection.h"

namespace tk {

struct PdfCapture {
  PdfCapture(const std::string& path, const ofRectangle& page, Renderer* window)
      : pdf(path, page.x, page.y, page.width, page.height),
        window(window),
        targets(window ? std::vector<Renderer*>{window, &pdf} : std::vector<Renderer*>{&pdf}) {}
  PdfRenderer pdf;
  Renderer* window;  // the target before the capture, and after it
  RendererCollection targets;
};

}  // namespace tk

using tk::context;

void ofBeginSaveScreenAsPDF(std::string filename, bool, bool, ofRectangle viewport) {
  tk::Context& c = context();
  // A nested begin finishes the earlier capture's file first.
  if (c.pdfCapture) ofEndSaveScreenAsPDF();
  ofRectangle page = viewport;
  // An empty rectangle means a page the size of the whole window.
  if (page.width <= 0 || page.height <= 0) page.set(0, 0, static_cast<float>(c.width), static_cast<float>(c.height));
  c.pdfCapture = std::make_shared<tk::PdfCapture>(ofToDataPath(filename), page, c.renderer);
  c.pdfCapture->pdf.clear(c.background);
  c.renderer = &c.pdfCapture->targets;
}

void ofEndSaveScreenAsPDF() {
  tk::Context& c = context();
  if (!c.pdfCapture) return;
  // The context shows no capture before finish runs, while this local keeps the renderers alive
  // until the function returns.
  const std::shared_ptr<tk::PdfCapture> capture = std::move(c.pdfCapture);
  c.pdfCapture.reset();
  c.renderer = capture->window;
  capture->pdf.finish();
  if (c.renderer) c.renderer->clear(c.background);
}
