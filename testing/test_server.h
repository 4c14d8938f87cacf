// PostgreSQL servers of a test process's own, started with the project's
// script (scripts/pg-test-server.sh): a server in another language, or one
// that logs the statements it runs, beside the test server that test.sh
// starts for every test.
#pragma once

#include "test_folders.h"

#include <string>
#include <vector>

namespace tambrintest {

struct OwnServer
{
    std::string host;     // its folder and socket, as TAMBRIN_PG_HOST names one
    std::string password; // of its administrator kvadmin
    std::string why;      // what the script said when it did not start
};

// Starts a server with the script's `start` and `arguments`, stopped as
// the process that started it ends; an empty host (and why) when the
// script failed.
OwnServer StartOwnServer(const std::vector<std::string>& arguments);

// Points what the test starts at `server` (its host and its administrator's
// logon) for as long as `environment` lives.
void UseServer(const OwnServer& server, ScopedEnvironment& environment);

} // namespace tambrintest
