// The zone constants file "Template\constants.dat" read for the shapefile
// export's projection files: a stream of blank-separated tokens,
//   c Zone: 3 = NAD27 / Louisiana South , State: Louisiana South : Clarke 1866 :
//   3|01| 6378206.4|m   3|02| 0.006768657997291205|-   ...   3|09| 0|m
// An entry begins at "c", "Zone:" and its code; the token after the code
// is skipped; the name runs up to "State:" less the two characters before
// it; the spheroid stands between the next two ":" tokens; each tag is the
// token after "<code>|NN|", less its last two characters.
#pragma once

#include <istream>
#include <map>
#include <string>

namespace kvshp
{

struct ZoneEntry
{
    std::string name;
    std::string spheroid;
    std::map<int, std::string> tags; // tag number to its value as stored
};

// The entry of the zone from the stream; false when there is none or it
// ends before its spheroid.
bool ReadZoneEntry(std::istream& in, int zone, ZoneEntry& entry);

} // namespace kvshp
