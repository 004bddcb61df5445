// Everything the application sees of the toolkit, in one include: the toolkit's face, which
// only the program itself includes (the GUI layer uses the rooms it needs, never the platform).
#pragma once

#include "core/of_app_runner.h"
#include "core/of_base_app.h"
#include "core/of_color.h"
#include "core/of_constants.h"
#include "core/of_data_path.h"
#include "core/of_events.h"
#include "core/of_log.h"
#include "core/of_math.h"
#include "core/of_rectangle.h"
#include "core/of_timestamp.h"
#include "core/of_vec.h"
#include "graphics/of_graphics.h"
#include "graphics/of_pdf_capture.h"
#include "platform/of_app_glut_window.h"
#include "platform/of_gl.h"
#include "platform/of_system_utils.h"
