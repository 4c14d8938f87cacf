// Grid convergence of a projection zone, shared by the geodesy library's
// export and the survey library's own copy.
#pragma once

namespace gdrv {

// Angle from true north to grid north, in radians, at latitude/longitude
// (degrees) in `zone`.  Loads the zone's constants through the zone cache;
// the hemisphere flag and zone meridian are those of the current request.
double GridConvergence(double latitude, double longitude, int zone);

} // namespace gdrv
