// Where the engine's Oracle client finds its services: the registry value
// ORACLE_HOME of "SOFTWARE\ORACLE", else the "oracle" folder of the product's
// home folder (where the demo database is built).  When neither is known,
// the Oracle home stays as the process set it.
#pragma once

#include <string>

namespace kvdbengine {

// The Oracle home the registry names, native; "" when none is known.
std::string RegistryOracleHome();

// Hands RegistryOracleHome to the Oracle client when there is one.
void ApplyOracleHome();

} // namespace kvdbengine
