// The demo database (tools/demodb) for the lease-map loaders' tests, built
// once per test program on each back end: SQLite files, and a database of
// the PostgreSQL test server named by $TAMBRIN_PG_HOST when there is one.
// A work folder and the registry point at a throw-away folder.
#pragma once

#include <gtest/gtest.h>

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

// A test on each back end: the demo database made current (a missing test
// server skips), the logon texts set to TAMBRIN on it.
class BackendTest : public ::testing::TestWithParam<Backend>
{
protected:
    static void TearDownTestSuite() { CleanUp(); }
    void SetUp() override;
};

} // namespace mapdemo
