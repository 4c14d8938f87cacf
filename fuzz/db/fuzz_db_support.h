// The work folder of the layer data store's fuzz targets: a temporary
// folder made once, named in a registry file of its own.
#pragma once

#include <string>

namespace fuzzdb
{

// The login user's work folder (created), or "" when it cannot be made.
const std::string& WorkFolder();

// Writes bytes to a file; false when it cannot.
bool WriteFile(const std::string& path, const unsigned char* data, std::size_t size);

} // namespace fuzzdb
