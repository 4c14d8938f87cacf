// Directional-survey shapes.  A small catalogue of well paths (vertical to a
// kick-off point, a build with some turn, a hold and sometimes a drop) is
// computed station by station with the directional-survey library, with
// azimuths relative to the path's own direction.  A well takes one path
// turned to its azimuth: turning every azimuth by the same angle turns the
// computed offsets by that angle, so the stations stay exactly those the
// minimum-curvature method gives for the turned azimuths.
#pragma once

#include "demo_model.h"

#include <vector>

namespace demodb {

class Random;

struct SurveyPath
{
    std::vector<Station> stations; // from the surface; offsets in feet, east and north
};

// `count` paths drawn from the random generator, each computed to 30,000 ft.
std::vector<SurveyPath> MakeSurveyPaths(Random& random, int count);

// The stations of `path` turned by `azimuth` degrees (a multiple of 0.01),
// from the surface down to the deepest station that is no deeper than
// `maxMd` and no farther than `maxOffsetFt` from the surface location.
// Values are rounded as the survey table stores them.  Empty when that
// station lies above `minMd`.
std::vector<Station> FitPath(const SurveyPath& path, double azimuth, int maxMd, double maxOffsetFt, int minMd);

} // namespace demodb
