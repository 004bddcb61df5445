// Constants and small enumerations of the toolkit's public interface: key codes, window
// modes, fill rules and rectangle modes, with the numeric values the program passes.
// Relies on nothing; holds no behaviour.
#pragma once

#define OF_WINDOW 0
#define OF_FULLSCREEN 1
#define OF_GAME_MODE 2

// Special keys arrive offset by OF_KEY_MODIFIER so they never collide with characters.
#define OF_KEY_MODIFIER 0x0100
#define OF_KEY_ESC 27
#define OF_KEY_RETURN 13
#define OF_KEY_BACKSPACE 8
#define OF_KEY_DEL 127
#define OF_KEY_LEFT (100 | OF_KEY_MODIFIER)
#define OF_KEY_UP (101 | OF_KEY_MODIFIER)
#define OF_KEY_RIGHT (102 | OF_KEY_MODIFIER)
#define OF_KEY_DOWN (103 | OF_KEY_MODIFIER)

#ifndef PI
#define PI 3.14159265358979323846
#endif
#ifndef DEG_TO_RAD
#define DEG_TO_RAD (PI / 180.0)
#endif

enum ofPolyWindingMode {
  OF_POLY_WINDING_ODD = 0,
  OF_POLY_WINDING_NONZERO = 1,
  OF_POLY_WINDING_POSITIVE = 2,
  OF_POLY_WINDING_NEGATIVE = 3,
  OF_POLY_WINDING_ABS_GEQ_TWO = 4,
};

enum ofRectMode { OF_RECTMODE_CORNER = 0, OF_RECTMODE_CENTER = 1 };

enum ofFillFlag { OF_OUTLINE = 0, OF_FILLED = 1 };
