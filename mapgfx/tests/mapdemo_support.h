// The demo database (tools/demodb) for the lease-map loaders' tests, built
// once per test program on each back end: SQLite files, and a database of
// the PostgreSQL test server named by $TAMBRIN_PG_HOST when there is one.
// A work folder and the registry point at a throw-away folder.
#pragma once

#include <string>
#include <vector>

namespace mapdemo {

enum class Backend { File, Server };

const char* BackendName(Backend backend);

// Makes the back end's demo database the current one (Oracle home, service
// "DEMO", registry and work folder); false with the reason when it cannot
// be built or there is no server.
bool Use(Backend backend, std::string& why);

// The work folder of the current installation.
std::string WorkFolder();

// Column values of a query run straight through the stand-in as `user`
// (TAMBRIN by default), every column as text.
using Rows = std::vector<std::vector<std::string>>;
Rows Query(const std::string& sql, const std::string& user = "TAMBRIN");
// A statement run the same way; empty, or the error text.
std::string Execute(const std::string& sql, const std::string& user = "TAMBRIN");

std::string PasswordOf(const std::string& user);

// Drops the server databases this program built.
void CleanUp();

} // namespace mapdemo
