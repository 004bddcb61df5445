// The application base: the hooks the toolkit calls, all doing nothing by default, and the
// pointer position the toolkit refreshes after each mouse hook. The two sound bases come
// first so a sound stream could reach the application; this program never opens one.
#pragma once

#include <string>
#include <vector>

#include "of_vec.h"

class ofBaseSoundInput {
public:
  virtual ~ofBaseSoundInput() {}
  virtual void audioIn(float* input, int bufferSize, int nChannels, int deviceID, unsigned long long tickCount) {
    (void)deviceID, (void)tickCount;
    audioIn(input, bufferSize, nChannels);
  }
  virtual void audioIn(float* input, int bufferSize, int nChannels) { audioReceived(input, bufferSize, nChannels); }
  virtual void audioReceived(float*, int, int) {}
};

class ofBaseSoundOutput {
public:
  virtual ~ofBaseSoundOutput() {}
  virtual void audioOut(float* output, int bufferSize, int nChannels, int deviceID, unsigned long long tickCount) {
    (void)deviceID, (void)tickCount;
    audioOut(output, bufferSize, nChannels);
  }
  virtual void audioOut(float* output, int bufferSize, int nChannels) {
    audioRequested(output, bufferSize, nChannels);
  }
  virtual void audioRequested(float*, int, int) {}
};

struct ofDragInfo {
  std::vector<std::string> files;
  ofPoint position;
};

struct ofMessage {
  std::string message;
};

class ofBaseApp : public ofBaseSoundInput, public ofBaseSoundOutput {
public:
  ofBaseApp() : mouseX(0), mouseY(0) {}
  virtual ~ofBaseApp() {}

  virtual void setup() {}
  virtual void update() {}
  virtual void draw() {}
  virtual void exit() {}

  virtual void windowResized(int, int) {}

  virtual void keyPressed(int) {}
  virtual void keyReleased(int) {}

  virtual void mouseMoved(int, int) {}
  virtual void mouseDragged(int, int, int) {}
  virtual void mousePressed(int, int, int) {}
  virtual void mouseReleased() {}
  virtual void mouseReleased(int, int, int) {}

  virtual void dragEvent(ofDragInfo) {}
  virtual void gotMessage(ofMessage) {}
  virtual void windowEntry(int) {}

  int mouseX, mouseY;
};
