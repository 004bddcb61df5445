// ofxUILabel: a line of text in one of the canvas's fonts, sized to its text: its rectangle
// is the text's bounding box, so a label has no size until a canvas lends it a font.
// Relies on the toolkit's TrueType font for measuring and drawing; never fires.
#pragma once

#include <string>

#include "ofx_ui_widget.h"

class ofxUILabel : public ofxUIWidget {
public:
  // Shows its own name; size is gui::FontLarge, FontMedium or FontSmall.
  ofxUILabel(std::string name, int size);
  // Named one way, showing another text (the value label a slider carries).
  ofxUILabel(std::string name, std::string text, int size);

  void setLabel(const std::string& text);  // resized to the new text; the same text costs nothing
  const std::string& getLabel() const { return text_; }
  int getSize() const { return size_; }
  // The width the text would take in this label's font, in pixels; 0 without a font.
  float measureWidth(const std::string& text) const;

  void setFonts(const gui::FontSet& fonts) override;
  void draw() override;
  // The text in another colour (a pressed button inverts its label).
  void drawText(const ofColor& color) const;

private:
  void fitToText();

  std::string text_;
  int size_;
  ofTrueTypeFont* font_ = nullptr;
  ofRectangle textBox_;  // the text's box relative to the start of its baseline
};
