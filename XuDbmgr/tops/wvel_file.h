// The MMS velocity (checkshot) file: one time-depth point a line, the API
// number in columns 13-24, the survey date in 25-34 (mm dd yyyy), the time
// in 35-52 and the depth in 53-69.  Consecutive lines of one API number are
// one well's survey.
#pragma once

#include "line_source.h"

#include "XuCommon.h"

#include <string>
#include <vector>

namespace xudbmgr::wvel {

// Most points of one survey.
inline constexpr std::size_t kMaxPoints = 1000;

struct Point
{
    double time = 0, depth = 0;
};

struct Survey
{
    std::string api;        // columns 13-24 of its first line, trailing blanks cut
    int date = 0;           // yyyymmdd of the first line, 0 when it does not read (said)
    double maxTime = 0;     // of the last line
    double maxDepth = 0;
    std::vector<Point> points;
    std::size_t lines = 0;  // lines of the run (more than kMaxPoints: points not kept)
    std::vector<std::string> warnings; // zero values and values out of order
    // Its values of text that is no number or date (each stored as 0), said
    // with the survey's well and the line.
    std::vector<std::string> unstored;
    // How its lines end (xucommon::CheckRecordEnd).
    xucommon::ItemEnd end;
};

// The next survey of the source: 1 with a survey, 0 at the end of the
// file, or the run time's error code negated.
XUDBMGR_API int NextSurvey(LineSource& in, Survey& survey);

} // namespace xudbmgr::wvel
