// The PDF capture: between its begin and its end every drawing call reaches the window and a
// one-page PDF alike, in that order. Relies on the PDF and collection renderers; the file
// handling (temporary file, error log) is the PDF renderer's. Leaves out multiple pages and 3-D.
#pragma once

#include <string>

#include "../core/of_rectangle.h"

// Starts a capture into ofToDataPath(filename) (an absolute path stays as it is): a page the
// size of `viewport`, or of the whole window when the rectangle is empty, painted with the
// background colour. A capture still running is ended first. multipage and b3D are not
// supported: the page is one, the drawing 2-D.
void ofBeginSaveScreenAsPDF(std::string filename, bool multipage = false, bool b3D = false,
                            ofRectangle viewport = ofRectangle(0, 0, 0, 0));
// Finishes and closes the file before it returns, makes the window the only target again and
// clears it to the background colour. Does nothing when no capture runs.
void ofEndSaveScreenAsPDF();
