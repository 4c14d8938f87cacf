// Creating services and users of the Oracle stand-in (what a DBA does with
// Oracle's own tools).  The demo-database builder and the kvoraadm program
// use these; the services file is the one of the current Oracle home
// (ora_home.h).
#pragma once

#include <string>
#include <string_view>

namespace kvora {

// Creates a service: its folder (relative paths are taken from the Oracle
// home) with an empty catalog, and the alias "<NAME>.WORLD" in the services
// file, which is created when missing and otherwise rewritten through a
// temporary.  Fails when an alias of that name exists.  This and
// AddServiceAlias change the services file under a lock ("<file>.lock"
// beside it), so that programs changing it at once lose none of their
// changes; a damaged file is reported and left alone.
bool CreateService(std::string_view name, std::string_view directory, std::string& message);

// Creates a service on a PostgreSQL server: the database when it is missing
// (with collation "C", so that text compares and sorts by bytes), its
// schema "kvora" (the Oracle functions and the dictionary views), and the
// alias "<NAME>.WORLD" naming host, port and database.  `host` is a host
// name or the folder of the server's Unix socket; empty host or port take
// libpq's defaults.  The administrator connects with libpq's own settings
// (PGUSER, PGPASSWORD, ~/.pgpass ...) and needs the right to create
// databases and roles (CREATEDB, CREATEROLE; no superuser), which is
// checked before anything is made.  The database is open to the users of
// the service alone (CreateUser lets each connect): no other role of the
// server reaches its tables.  A service that cannot be made leaves no
// database it made.  `madeDatabase` (when given) says whether the
// database was made here or was on the server already.
bool CreateServerService(std::string_view name, std::string_view host, std::string_view port,
                         std::string_view database, std::string& message, bool* madeDatabase = nullptr);

// What a server answers at an address when its administrator connects to
// the database there (as above): `detail` holds the server's error for the
// last four (Refused: the server refuses the connection for another cause,
// too many sessions for one).
enum class ServerAnswer { HasDatabase, NoDatabase, LoginRefused, Refused, NoServer };
// A server's address as messages name it: "<host> port <port>", with
// libpq's default host called so and a default port left out.
std::string ServerAddressText(std::string_view host, std::string_view port);
// What a server that answers without the database says of it: "the
// server at <address> answers but has no database <database>".
std::string NoDatabaseText(std::string_view host, std::string_view port, std::string_view database);
// Where no server answered: "no server answers at <address>", which the
// connection's ORA-12541 says after Oracle's words.
std::string NoServerText(std::string_view host, std::string_view port);
ServerAnswer ProbeServer(std::string_view host, std::string_view port, std::string_view database,
                         std::string& detail);

// Whether a database of that name is on the server; false with `message`
// when the server cannot be asked.  The administrator connects as above.
bool ServerDatabaseExists(std::string_view host, std::string_view port, std::string_view database, bool& exists,
                          std::string& message);
// Drops a database of the server (a build that failed cleans up so).
bool DropServerDatabase(std::string_view host, std::string_view port, std::string_view database,
                        std::string& message);
// Drops a role of the server that a failed build made, after its database
// went: false, with the server's reason, for a role that another database
// holds objects or rights of (it stays).
bool DropServerRole(std::string_view host, std::string_view port, std::string_view role, std::string& message);

// Makes an existing service answer to one more name: the alias
// "<ALIAS>.WORLD" for the service's folder.  Fails when an alias of that
// name exists or the service does not.
bool AddServiceAlias(std::string_view alias, std::string_view service, std::string& message);

// Points the alias `name` (as AddServiceAlias finds it) at another address:
// a folder that holds a service (relative paths are taken from the Oracle
// home), or a database of a server.  The server is not asked: it may be
// down while it moves.  Other aliases that shared the alias's definition
// keep their address.  The services file is rewritten through a temporary
// under its lock, as CreateService does.
bool SetServiceAddress(std::string_view name, std::string_view directory, std::string& message);
bool SetServerServiceAddress(std::string_view name, std::string_view host, std::string_view port,
                             std::string_view database, std::string& message);

// Removes the alias `name` from the services file (rewritten as above).  The
// service's folder or database and its other aliases are left as they are.
bool RemoveService(std::string_view name, std::string& message);

// What CreateUser does with a role that the server has already (the same
// role may serve several services of one server, or another database).
enum class ExistingRole { KeepPassword, SetPassword };

// What CreateUser found and changed on the server beyond the service's
// database, for a caller that undoes it when it fails later (DropServerRole
// for a role made, LeaveServerRole for one joined).
struct ServerRoleChanges
{
    bool roleWasThere = false; // the server had the role (its password kept unless asked)
    bool madeRole = false;
    bool joinedRole = false;   // the administrator became a member of it
};

// Adds a user, with its own schema, to a service.  The password is kept as
// a salted hash; the default tablespace must be a plain identifier.  A
// service in a folder holds at most kMaxUsersPerService users.  On a
// server the user is a login role of the server (its password checked by
// the server, which keeps only a SCRAM verifier of it) with a schema of the
// same name and the right to connect to the service's database; a role
// the server has already keeps its password unless `existing` is
// SetPassword, and `note` (when given) says so; it is empty when a new role
// was made.  A user the service lists whose role the server no longer has
// gets its role again (its schema and its row kept).  An administrator
// that is no superuser becomes a member of the role (it gives the role its
// schema so, and grants on it); a user that cannot be made leaves no role
// made for it.  The service's database is closed to the roles outside the
// service, and `note` says so when it was open to them.
bool CreateUser(std::string_view service, std::string_view user, std::string_view password, std::string& message,
                std::string_view defaultTablespace = "USERS", ExistingRole existing = ExistingRole::KeepPassword,
                std::string* note = nullptr, ServerRoleChanges* changes = nullptr);

// Replaces a user's password.  On a server the service's database is
// closed to the roles outside the service, and `note` says so when it was
// open to them.
bool SetUserPassword(std::string_view service, std::string_view user, std::string_view password,
                     std::string& message, std::string* note = nullptr);

// Removes a user from a service, so that the service's list and the
// server's roles stay in step: its row, its schema, and on a server its
// role, unless another database of the server needs the role (a user of
// another service keeps it, and its password).  The tables it made in
// other users' schemas (a dataset in the product schema) become theirs,
// with their grants.  The objects of its own schema go with it only when
// `cascade` says so (as Oracle's DROP USER ... CASCADE); else nothing is
// changed and `message` names them.  A user connected to the service is
// not removed (Oracle's ORA-01940).  `note` says what became of its tables
// and its role, and of the database's closing as above.
bool RemoveUser(std::string_view service, std::string_view user, bool cascade, std::string& message,
                std::string* note = nullptr);

// Ends the administrator's membership of a role that CreateUser joined (a
// build that failed cleans up so); false with the server's reason.
bool LeaveServerRole(std::string_view host, std::string_view port, std::string_view role, std::string& message);

// Closes the database of a server service to the roles outside the
// service, as CreateUser does (a service command of the administrator);
// false when the administrator cannot connect or the database holds no
// service.  `note` as for CreateUser.
bool CloseServerService(std::string_view host, std::string_view port, std::string_view database,
                        std::string& message, std::string& note);

// Each schema is a database file attached to every connection, and SQLite
// attaches at most ten.
constexpr int kMaxUsersPerService = 10;

} // namespace kvora
