// The vertex selections that thin a converted culture line before it is
// drawn, and the debug switch of the diagnostic labels.  Spacings are in
// map units; every selection keeps the first vertex and ends on the last.
#pragma once

#include "KvDispPoint.h"

#include <vector>

namespace kvitem {

// Vertex 0, every F-th vertex, and the last; a frequency below 1 keeps all.
std::vector<CKvDispPoint> SelectByFrequency(const std::vector<CKvDispPoint>& points, int frequency);

// A vertex is kept when its distance from the map origin differs from that
// of the last kept vertex by at least the spacing (the difference cut to a
// whole number first).
std::vector<CKvDispPoint> SelectByRadialDifference(const std::vector<CKvDispPoint>& points, double spacing);

// A vertex is kept when the distances from the last kept vertex to every
// vertex after it, summed, reach the spacing.
std::vector<CKvDispPoint> SelectByAccumulatedDistance(const std::vector<CKvDispPoint>& points, double spacing);

// True when the hundreds digit of the saved log level is 1.
bool DebugLabelsOn();

} // namespace kvitem
