// What the administration of services and of their users shares
// (ora_admin.cpp, ora_admin_users.cpp).
#pragma once

#include "ora_home.h"
#include "ora_pg_p.h"

#include <sqlite3.h>

#include <memory>
#include <string>
#include <string_view>

namespace kvora::admin {

// ---- services in a folder

struct DbCloser
{
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using DbHandle = std::unique_ptr<sqlite3, DbCloser>;

// Why the last call on `db` failed: the file and the system's cause where
// the file system refused it (`opening`: while the file is opened), the
// database file held where another program keeps it locked, else SQLite's
// message.
std::string FailureText(sqlite3* db, bool opening = false);
// A database file of a service (in WAL mode), made when `create` says so.
DbHandle OpenDatabase(const std::string& path, bool create, std::string& message);
// The system database of an existing service, and the service's folder.
DbHandle OpenSystemDatabase(std::string_view service, std::string& folder, std::string& message);
// A name a user may have: a plain identifier that is no reserved word nor
// a name the stand-in keeps for itself.
bool ValidUserName(const std::string& user, std::string& message);

// ---- services on a PostgreSQL server

// The administrator's connection to the database of a server service.
std::unique_ptr<pg::Connection> AdminConnection(const ServiceLocation& at, std::string& message);
bool ServerOfService(std::string_view service, ServiceLocation& at, std::string& message);
// A password as the server keeps it for `user`.
std::string ScramVerifier(pg::Connection& admin, const std::string& user, std::string_view password);
bool RoleExists(pg::Connection& admin, const std::string& user);

// The administrator's own rights on the server.
struct Administrator
{
    std::string name;
    bool superuser = false, createsDatabases = false, createsRoles = false;
};
Administrator AdministratorOf(pg::Connection& admin);

// Lets each user of the service connect to its database and no other role
// of the server (PUBLIC).
extern const char* const kCloseToOtherRoles;
// What keeps the database from being open to its users alone (the server
// only warns of a grant or revoke that the administrator may not make);
// empty when nothing does.
std::string OpenToOtherRoles(pg::Connection& admin);
// Whether every role of the server may connect to the database (PUBLIC).
bool OpenToEveryRole(pg::Connection& admin);
// What a closing says of a database that was open to every role.
std::string ClosedNote(pg::Connection& admin);
// kCloseToOtherRoles run, and what it changed: what keeps the database
// open, or that it was open to every role of the server until now; empty
// when it was closed already.  A service command of the administrator
// closes its database so (one made before the closing, or opened by hand).
std::string CloseToOtherRoles(pg::Connection& admin);

} // namespace kvora::admin
