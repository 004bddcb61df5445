// Everything the application sees of the toolkit, in one include.
#pragma once

#include <GL/glew.h>

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_color.h"
#include "core/of_constants.h"
#include "core/of_data_path.h"
#include "core/of_events.h"
#include "core/of_log.h"
#include "core/of_math.h"
#include "core/of_rectangle.h"
#include "core/of_vec.h"
#include "graphics/of_graphics.h"
#include "platform/of_app_glut_window.h"
