// Reader of the layer id files (".ptm" posted items, ".ctm" clipped items):
// records of a 4-byte little-endian length (0 to 1000) and that many bytes
// of text, with nothing else in the file.
#pragma once

#include <string>
#include <vector>

namespace kvlayers
{

// Appends the records of the file, in order, to ids; empty records too when
// keepEmpty.  A record cut short by the end of the file is dropped; a length
// outside 0 to 1000 is reported by the record reader and read as an empty
// record.  False when the file cannot be opened (ids untouched).
bool ReadIdFile(const std::string& path, std::vector<std::string>& ids, bool keepEmpty);

} // namespace kvlayers
