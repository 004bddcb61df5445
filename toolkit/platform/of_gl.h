// The OpenGL calls the program makes itself (it turns the depth test and lighting off).
// Relies on GLEW's header, which must come before any other GL header; adds nothing of ours.
#pragma once

#include <GL/glew.h>
