// The GUI layer in one include: canvases, widgets, the GUI event record and the placement
// enums. Relies on the toolkit's public headers only.
#pragma once

#include "ofx_ui_2d_pad.h"
#include "ofx_ui_canvas.h"
#include "ofx_ui_constants.h"
#include "ofx_ui_event_args.h"
#include "ofx_ui_image_sampler.h"
#include "ofx_ui_label.h"
#include "ofx_ui_label_button.h"
#include "ofx_ui_scrollable_canvas.h"
#include "ofx_ui_slider.h"
#include "ofx_ui_spacer.h"
#include "ofx_ui_widget.h"
