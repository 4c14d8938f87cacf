// The zone-code scheme: State Plane zone numbers given as negative codes, and
// the projection routine that serves each code.
#pragma once

#include "projection.h"

namespace gdrv {

// The internal code of a negative State Plane code -n; any other code, and a
// negative code with no entry, comes back unchanged.
int MapStatePlaneCode(int zone);

// The routine converting `zone`, or null for a code with no projection.
ProjectionRoutine RoutineForZone(int zone);

} // namespace gdrv
