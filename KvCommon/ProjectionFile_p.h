// Reader of the projection description file "constants.dat" (the parser
// behind CKvUtilLLdrv::S_GetProjectionInfo), apart from the file lookup so
// that tests and the fuzz target can feed it any text.
#pragma once

#include <istream>
#include <string>

namespace kvcommon {

struct ProjectionInfo
{
    std::string name = "Not Found";
    std::string spheroid = "Not Found";
    std::string centralMeridian = "0";
    std::string falseEasting = "0";
    std::string falseNorthing = "0";
};

// Reads the description of `zone` from the token stream.  False, with
// `info` at its defaults, when the zone's record is missing or ends before
// its fields do.
bool ReadProjectionInfo(std::istream& in, int zone, int units, ProjectionInfo& info);

} // namespace kvcommon
