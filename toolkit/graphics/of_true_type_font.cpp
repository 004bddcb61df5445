// Placeholder until the FreeType loader lands: every font stays unloaded.
#include "of_true_type_font.h"

ofTrueTypeFont::ofTrueTypeFont() = default;
ofTrueTypeFont::~ofTrueTypeFont() = default;
bool ofTrueTypeFont::loadFont(std::string, int, bool, bool, bool, float, int) { return false; }
bool ofTrueTypeFont::isLoaded() const { return loaded_; }
int ofTrueTypeFont::getSize() const { return size_; }
float ofTrueTypeFont::getLineHeight() const { return lineHeight_; }
float ofTrueTypeFont::getSpaceSize() const { return spaceSize_; }
ofRectangle ofTrueTypeFont::getStringBoundingBox(const std::string&, float x, float y) const { return {x, y, 0, 0}; }
float ofTrueTypeFont::stringWidth(const std::string&) const { return 0; }
float ofTrueTypeFont::stringHeight(const std::string&) const { return 0; }
void ofTrueTypeFont::drawString(const std::string&, float, float) const {}
