// The drawing API: matrix and style stacks, colours, shapes, rectangles, circles, lines and
// the bitmap string. Every call works on the current tk::Context and hands finished
// primitives to its renderer. Misuse of the stacks is caught by assertions in debug builds.
#pragma once

#include <string>

#include "../core/of_color.h"
#include "../core/of_constants.h"

void ofBackground(int r, int g, int b, int a = 255);
void ofBackground(int gray, int a = 255);
void ofBackground(const ofColor& c);
ofColor ofGetBackground();
void ofSetBackgroundAuto(bool clearEachFrame);

void ofSetColor(const ofColor& color);
void ofSetColor(const ofColor& color, int alpha);
void ofSetColor(int r, int g, int b, int a = 255);
void ofSetColor(int gray);  // (gray, gray, gray, 255)

void ofFill();
void ofNoFill();
bool ofGetFill();
void ofSetPolyMode(ofPolyWindingMode mode);
void ofSetRectMode(ofRectMode mode);
ofRectMode ofGetRectMode();
void ofSetLineWidth(float width);
void ofSetCircleResolution(int resolution);

void ofPushStyle();
void ofPopStyle();

void ofPushMatrix();
void ofPopMatrix();
void ofTranslate(float x, float y, float z = 0);
void ofScale(float x, float y, float z = 1);
void ofRotateZ(float degrees);
void ofRotate(float degrees);

void ofBeginShape();
void ofVertex(float x, float y);
// A cubic from the last vertex; flattened on screen, kept exact in vector output.
void ofBezierVertex(float x1, float y1, float x2, float y2, float x3, float y3);
void ofEndShape(bool close = false);

void ofRect(float x, float y, float w, float h);
void ofCircle(float x, float y, float radius);
void ofLine(float x1, float y1, float x2, float y2);

void ofDrawBitmapString(const std::string& text, float x, float y);
