// The Oracle home of the stand-in and its services file.
//
// The callers set the home folder (the registry value ORACLE_HOME of
// SOFTWARE\ORACLE); nothing is read from the environment.  The services file
// is <home>/NETWORK/ADMIN/Tnsnames.ora in the usual alias syntax; each alias
// carries a (DIRECTORY = <folder>) naming the folder of SQLite files that
// holds the service, relative paths being taken from the home:
//
//     DEMO.WORLD =
//       (DESCRIPTION =
//         (DIRECTORY = demo)
//       )
//
// or a PostgreSQL server: a (DATABASE = <name>) with the server's HOST (a
// host name, or the folder of its Unix socket) and PORT, both optional:
//
//     OFFICE.WORLD =
//       (DESCRIPTION =
//         (ADDRESS = (HOST = db.example.com)(PORT = 5432))
//         (CONNECT_DATA = (DATABASE = tambrin))
//       )
#pragma once

#include "ora_status.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kvora {

void SetOracleHome(std::string path);
// No home, for the reason given (the registry value that names it cannot be
// read): a logon then fails with ORA-12154 and that reason, never opening a
// service of another home.
void SetNoOracleHome(std::string why);
std::string OracleHome();

// Native path of the services file below the current home.
std::string ServicesFilePath();

struct ServiceEntry
{
    std::string alias;     // as written, e.g. "DEMO.WORLD"
    std::string directory; // as written in (DIRECTORY = ...)
    std::string host;      // (HOST = ...), (PORT = ...), (DATABASE = ...)
    std::string port;
    std::string database;
    // The definition's place in the text: from its first alias name to the
    // end of its value; aliases named together share one definition.
    std::size_t begin = 0, end = 0;

    bool IsServer() const { return !database.empty(); }
};

// Where a service lives: a folder of SQLite files, or a PostgreSQL database.
struct ServiceLocation
{
    std::string folder;   // absolute; empty for a server
    std::string host;
    std::string port;
    std::string database; // non-empty for a server

    bool IsServer() const { return !database.empty(); }
};

// Parses the text of a services file.  Aliases without a DIRECTORY entry are
// listed with an empty directory.  A text that is no services file (lists
// nested beyond any real one) gives the aliases before the damage, and
// `damage` says what it is; it is empty for a sound file.
std::vector<ServiceEntry> ParseServices(std::string_view text, std::string* damage = nullptr);

// Resolves a connect identifier to the absolute folder of its service.  The
// name matches an alias case-insensitively, either whole or without the
// alias's domain ("DEMO" finds "DEMO.WORLD"); an empty name is the local
// default database, the first alias of the file.  ORA-12154 when nothing
// matches or the file cannot be read or is damaged.
bool ResolveService(std::string_view service, ServiceLocation& location, Error& error);
// The same for a service held in a folder; ORA-12154 for a server's.
bool ResolveService(std::string_view service, std::string& folder, Error& error);

} // namespace kvora
