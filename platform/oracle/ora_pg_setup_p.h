// Making a PostgreSQL database a service of the stand-in: the schema
// "kvora" with the Oracle function library, the dictionary views and the
// tables behind them (users, creation times, synonyms).
#pragma once

namespace kvora::pg {

class Connection;

// Creates or updates the schema "kvora"; the administrator's connection.
// Throws OraException.
void SetUpDatabase(Connection& admin);

} // namespace kvora::pg
