#pragma once

// The whole of PelDebug, a toolbox for looking at a running scene. Lines go to platform::DebugLines for `duration`
// seconds (0: one frame); members that end in Gizmos draw with the current gizmo colour and matrix.

#include "pelkolib/debug/box_debug.h"
#include "pelkolib/debug/debug_helper.h"
#include "pelkolib/debug/debug_log.h"
#include "pelkolib/debug/debug_objects.h"
#include "pelkolib/debug/debug_shapes.h"
#include "pelkolib/debug/silent_drawing.h"
