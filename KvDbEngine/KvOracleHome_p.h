// Where the engine's Oracle client finds its services: the registry value
// ORACLE_HOME of "SOFTWARE\ORACLE", else the "oracle" folder of the product's
// home folder (where the demo database is built).  When neither is known,
// the Oracle home stays as the process set it.  A registry whose ORACLE_HOME
// cannot be read (the file does not read, or the value may stand on a line
// that does not) leaves no home at all: the logon fails, saying so.
#pragma once

#include <string>

namespace kvdbengine {

// The Oracle home the registry names, native; "" when none is known, and
// then `refused` says why when the registry's value cannot be read.
std::string RegistryOracleHome(std::string& refused);

// Hands RegistryOracleHome to the Oracle client when there is one.
void ApplyOracleHome();

} // namespace kvdbengine
