// The onshore county files "template\onshore\<state>.txt": a stream of
// tokens separated by white space, one county record after another:
//   label  number  label  name...  "longmin:"  minLon  label minLat
//   label maxLon  label maxLat  label projection  label userProjection
// The name is one or more tokens, joined without blanks.  A county code is
// two characters of state and three of county; the file is named by the
// state without a leading zero, the county is looked up by its number
// without leading zeros.
#pragma once

#include <string>
#include <string_view>

namespace kvdbengine {

// One county record as written in the file.
struct CountyRecord
{
    std::string number;
    std::string name;
    std::string minLon, minLat, maxLon, maxLat;
    std::string projection, userProjection;
};

// The file name part and the county number of a county code; false when the
// code is too short or its state part is not letters and digits (it names a
// file).
bool SplitCountyCode(const std::string& code, std::string& state, std::string& county);

// The first record of `text` whose number equals `county`; false when there
// is none before the end of the text or a record that breaks off.
bool FindCountyRecord(std::string_view text, const std::string& county, CountyRecord& record);

} // namespace kvdbengine
