#include "ofMain.h"
#include "testApp.h"

int main() {
  ofAppGlutWindow window;
  ofSetupOpenGL(&window, 1024, 768, OF_WINDOW);
  ofRunApp(new testApp());  // value-initialised: every member starts at zero
  return 0;
}
