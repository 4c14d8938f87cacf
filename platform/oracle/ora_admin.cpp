// Services and users (see ora_admin.h).
#include "ora_admin.h"
#include "ora_admin_p.h"

#include "ora_catalog.h"
#include "ora_errors.h"
#include "ora_home.h"
#include "ora_ident.h"
#include "ora_parser.h"
#include "ora_password_p.h"
#include "ora_pg_p.h"
#include "ora_pg_setup_p.h"
#include "ora_sqlite_p.h"
#include "kvfs.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>
#include <memory>

namespace kvora {

namespace admin {

std::string FailureText(sqlite3* db, bool opening)
{
    FileRefusal refusal;
    if (TakeFileRefusal(refusal))
        return RefusalError(refusal, {}, opening).text;
    const int primary = sqlite3_extended_errcode(db) & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) {
        const char* file = sqlite3_db_filename(db, "main");
        return LockedError(file ? file : "").text;
    }
    return sqlite3_errmsg(db);
}

DbHandle OpenDatabase(const std::string& path, bool create, std::string& message)
{
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | (create ? SQLITE_OPEN_CREATE : 0);
    ForgetFileRefusal();
    // the file and the system's cause when the file system refused it
    FileRefusal refusal;
    if (OpenSqlite(path, &db, flags) != SQLITE_OK) {
        message = TakeFileRefusal(refusal) ? RefusalError(refusal, {}, true).text
                                           : "cannot open " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close_v2(db);
        return nullptr;
    }
    sqlite3_busy_timeout(db, 30000);
    if (!ExecSql(db, "PRAGMA journal_mode = WAL")) {
        message = FailureText(db, true);
        sqlite3_close_v2(db);
        return nullptr;
    }
    return DbHandle(db);
}

namespace {

bool ServiceFolder(std::string_view service, std::string& folder, std::string& message)
{
    Error error;
    if (!ResolveService(service, folder, error)) {
        message = error.text;
        return false;
    }
    return true;
}

} // namespace

DbHandle OpenSystemDatabase(std::string_view service, std::string& folder, std::string& message)
{
    if (!ServiceFolder(service, folder, message))
        return nullptr;
    return OpenDatabase(SystemDatabasePath(folder), false, message);
}

bool ValidUserName(const std::string& user, std::string& message)
{
    if (!IsPlainIdentifier(user) || sql::IsReservedWord(user) || user == "MAIN" || user == "TEMP" ||
        user == "PUBLIC" || user == "SYS") {
        message = "invalid user name: " + user;
        return false;
    }
    return true;
}


std::unique_ptr<pg::Connection> AdminConnection(const ServiceLocation& at, std::string& message)
{
    Error error;
    std::unique_ptr<pg::Connection> admin = pg::Connection::Open(at, "", "", error);
    if (!admin)
        message = "cannot connect to database " + at.database + " as the administrator: " + error.text;
    return admin;
}

bool ServerOfService(std::string_view service, ServiceLocation& at, std::string& message)
{
    Error error;
    if (!ResolveService(service, at, error)) {
        message = error.text;
        return false;
    }
    return true;
}

std::string ScramVerifier(pg::Connection& admin, const std::string& user, std::string_view password)
{
    const std::string clear(password);
    char* verifier = PQencryptPasswordConn(admin.get(), clear.c_str(), user.c_str(), "scram-sha-256");
    if (!verifier)
        throw OraException(600, {"password", PQerrorMessage(admin.get())});
    std::string out(verifier);
    PQfreemem(verifier);
    return out;
}

bool RoleExists(pg::Connection& admin, const std::string& user)
{
    pg::Result r = admin.Query("SELECT 1 FROM pg_catalog.pg_roles WHERE rolname = $1", {user.c_str()});
    return PQntuples(r.get()) > 0;
}

Administrator AdministratorOf(pg::Connection& admin)
{
    pg::Result r = admin.Query("SELECT rolname, rolsuper, rolcreatedb, rolcreaterole FROM pg_catalog.pg_roles"
                               " WHERE rolname = current_user");
    Administrator a;
    if (PQntuples(r.get()) == 0)
        return a;
    const auto yes = [&](int column) { return std::string(PQgetvalue(r.get(), 0, column)) == "t"; };
    a.name = PQgetvalue(r.get(), 0, 0);
    a.superuser = yes(1);
    a.createsDatabases = yes(2);
    a.createsRoles = yes(3);
    return a;
}

// The service's database open to the users of the service alone: each of
// them may connect, PUBLIC (every role of the server) may not, so that a
// role outside the service reaches none of its tables, whatever they are
// granted to PUBLIC (to every user of the service, as Oracle has it).
const char* const kCloseToOtherRoles = R"SQL(
DO $$ DECLARE u text; BEGIN
  FOR u IN SELECT k.username FROM kvora.users k JOIN pg_catalog.pg_roles r ON r.rolname = k.username LOOP
    EXECUTE format('GRANT CONNECT, TEMPORARY ON DATABASE %I TO %I', current_database(), u);
  END LOOP;
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM PUBLIC', current_database());
END $$)SQL";

namespace {

// Who may connect to the service's database: whether every role of the
// server may (PUBLIC), and the users of the service who may not.
struct Reach
{
    std::string database, owner;
    bool everyRole = false;
    std::string shut;
};

Reach ReachOf(pg::Connection& admin)
{
    pg::Result r = admin.Query(
        "SELECT pg_catalog.current_database(), (SELECT pg_catalog.pg_get_userbyid(d.datdba) FROM pg_catalog.pg_database d"
        " WHERE d.datname = pg_catalog.current_database()),"
        " EXISTS (SELECT 1 FROM pg_catalog.pg_database d, LATERAL pg_catalog.aclexplode(COALESCE(d.datacl,"
        " pg_catalog.acldefault('d', d.datdba))) a WHERE d.datname = pg_catalog.current_database() AND a.grantee = 0),"
        " (SELECT pg_catalog.string_agg(k.username, ', ' ORDER BY k.username) FROM kvora.users k JOIN"
        " pg_catalog.pg_roles o ON o.rolname = k.username WHERE NOT pg_catalog.has_database_privilege(o.oid,"
        " pg_catalog.current_database(), 'CONNECT'))");
    Reach reach;
    reach.database = PQgetvalue(r.get(), 0, 0);
    reach.owner = PQgetvalue(r.get(), 0, 1);
    reach.everyRole = std::string(PQgetvalue(r.get(), 0, 2)) == "t";
    reach.shut = PQgetisnull(r.get(), 0, 3) ? std::string() : PQgetvalue(r.get(), 0, 3);
    return reach;
}

} // namespace

std::string OpenToOtherRoles(pg::Connection& admin)
{
    const Reach reach = ReachOf(admin);
    if (reach.everyRole)
        return "the database " + reach.database + " stays open to every role of the server, and only its owner " +
               reach.owner + " (or a superuser) closes it: REVOKE ALL ON DATABASE " +
               QuoteSqlIdentifier(reach.database) + " FROM PUBLIC";
    if (!reach.shut.empty())
        return "the users " + reach.shut + " may not connect to the database " + reach.database +
               ", and only its owner " + reach.owner + " (or a superuser) lets them";
    return std::string();
}

bool OpenToEveryRole(pg::Connection& admin)
{
    return ReachOf(admin).everyRole;
}

std::string ClosedNote(pg::Connection& admin)
{
    return "the database " + ReachOf(admin).database +
           " was open to every role of the server: now only the users of the service may connect to it";
}

std::string CloseToOtherRoles(pg::Connection& admin)
{
    const bool wasOpen = OpenToEveryRole(admin);
    admin.Exec(kCloseToOtherRoles);
    if (std::string still = OpenToOtherRoles(admin); !still.empty())
        return still;
    return wasOpen ? ClosedNote(admin) : std::string();
}

} // namespace admin

using namespace admin;

namespace {

// A value the services file can hold between its parentheses.
bool FitsServicesFile(const std::string& value)
{
    return value.find_first_of("()#=\"\r\n") == std::string::npos;
}

bool ValidFolder(const std::string& dir, std::string& message)
{
    if (dir.empty() || !FitsServicesFile(dir)) {
        message = "invalid service folder: " + dir;
        return false;
    }
    return true;
}

// The folder of a service as the services file names it (relative paths
// are taken from the Oracle home).
std::string FolderPath(const std::string& dir)
{
    return dir.front() == '/' ? dir : kvfs::JoinPath(OracleHome(), dir);
}

bool ValidServerAddress(const ServiceEntry& server, std::string& message)
{
    if (server.database.empty() || !FitsServicesFile(server.host) || !FitsServicesFile(server.port) ||
        !FitsServicesFile(server.database) || server.database.find_first_of(" \t") != std::string::npos) {
        message = "invalid server address or database name";
        return false;
    }
    return true;
}

// The services file, read and parsed under `lock`, which keeps other
// writers of the file out until the caller has written it back.
struct ServicesFile
{
    std::string path;
    std::string text;
    std::vector<ServiceEntry> entries;
    kvfs::FileLock lock;

    bool Open(std::string& message)
    {
        path = ServicesFilePath();
        std::error_code ec;
        const std::string folder = std::filesystem::path(path).parent_path().string();
        if (!folder.empty() && !kvfs::MakeFolders(folder, ec)) {
            message = kvfs::FolderNotMade(folder, ec);
            return false;
        }
        if (lock.Lock(path + ".lock", true, &message) != kvfs::FileLock::Result::Held)
            return false;
        // a file that cannot be read is not taken for an empty one, which
        // the write would then replace with the one new entry
        if (int unread = 0; !kvfs::ReadFileIfThere(path, text, &unread)) {
            message = "the services file " + path + " cannot be read: " + std::strerror(unread);
            return false;
        }
        std::string damage;
        entries = ParseServices(text, &damage);
        if (!damage.empty()) {
            message = "the services file " + path + " is damaged: " + damage;
            return false;
        }
        return true;
    }

    // The entry an alias names, whole or without its domain.
    const ServiceEntry* Find(const std::string& name) const
    {
        for (const ServiceEntry& e : entries) {
            const std::string existing = ToUpperAscii(e.alias);
            if (existing == name || existing.substr(0, existing.find('.')) == name)
                return &e;
        }
        return nullptr;
    }

    // Opens the file to add the alias `name` (upper case; `typed` as
    // given): false when it is no plain name or the file names it already.
    bool OpenForNewAlias(const std::string& name, std::string_view typed, std::string& message)
    {
        if (!IsPlainIdentifier(name)) {
            message = "invalid service name: " + std::string(typed);
            return false;
        }
        if (OracleHome().empty()) {
            message = "no Oracle home is set";
            return false;
        }
        if (!Open(message))
            return false;
        if (const ServiceEntry* e = Find(name)) {
            message = "the services file already names " + e->alias;
            return false;
        }
        return true;
    }

    // Adds "<NAME>.WORLD" for the folder `directory` and writes the file.
    bool Append(const std::string& name, const std::string& directory, std::string& message)
    {
        return AppendEntry(name, FolderBody(directory), message);
    }

    // Adds "<NAME>.WORLD" for the database of a server and writes the file.
    bool AppendServer(const std::string& name, const ServiceEntry& server, std::string& message)
    {
        return AppendEntry(name, ServerBody(server), message);
    }

    bool AppendEntry(const std::string& name, const std::string& body, std::string& message)
    {
        if (!text.empty() && text.back() != '\n')
            text += '\n';
        text += Definition(name + ".WORLD", body);
        return kvfs::WriteFileAtomic(path, text, &message);
    }

    // Opens the file to change the alias `name` (as typed): false when the
    // file does not name it.
    const ServiceEntry* OpenForAlias(std::string_view name, std::string& message)
    {
        if (OracleHome().empty()) {
            message = "no Oracle home is set";
            return nullptr;
        }
        if (!Open(message))
            return nullptr;
        const ServiceEntry* e = Find(ToUpperAscii(name));
        if (!e)
            message = "the services file names no service " + std::string(name);
        return e;
    }

    // Rewrites the definition that holds the alias `e` and writes the file:
    // with `body` the alias is given that address, without it the alias is
    // removed.  Other aliases of the same definition keep their address.
    bool Rewrite(const ServiceEntry& e, const std::string* body, std::string& message)
    {
        std::string others;
        for (const ServiceEntry& x : entries)
            if (x.begin == e.begin && x.alias != e.alias)
                others += (others.empty() ? "" : ", ") + x.alias;
        std::size_t end = e.end;
        if (end < text.size() && text[end] == '\n')
            ++end; // the definition's line end goes with it
        std::string replacement;
        if (!others.empty()) {
            const std::size_t equals = text.find('=', e.begin);
            replacement = others + " =" + text.substr(equals + 1, e.end - equals - 1) + "\n";
        }
        if (body)
            replacement += Definition(e.alias, *body);
        text.replace(e.begin, end - e.begin, replacement);
        return kvfs::WriteFileAtomic(path, text, &message);
    }

    static std::string Definition(const std::string& alias, const std::string& body)
    {
        // The alias line ends in "= " so that alias lists read it as one.
        return alias + " = \n  (DESCRIPTION =\n" + body + "  )\n";
    }

    static std::string FolderBody(const std::string& directory)
    {
        return "    (DIRECTORY = " + directory + ")\n";
    }

    static std::string ServerBody(const ServiceEntry& server)
    {
        std::string address;
        if (!server.host.empty())
            address += "(HOST = " + server.host + ")";
        if (!server.port.empty())
            address += "(PORT = " + server.port + ")";
        std::string body;
        if (!address.empty())
            body += "    (ADDRESS = " + address + ")\n";
        body += "    (CONNECT_DATA = (DATABASE = " + server.database + "))\n";
        return body;
    }
};

} // namespace

bool CreateService(std::string_view name, std::string_view directory, std::string& message)
{
    const std::string alias = ToUpperAscii(name);
    ServicesFile services;
    if (!services.OpenForNewAlias(alias, name, message))
        return false;
    const std::string dir(directory);
    if (!ValidFolder(dir, message))
        return false;
    const std::string folder = FolderPath(dir);
    // A making refused on the way leaves nothing: the first folder of the
    // path that was not there goes again, or else the files it made.
    std::string firstMade;
    for (std::string at = folder; !at.empty() && !kvfs::IsFolder(at);) {
        firstMade = at;
        const size_t slash = at.find_last_of('/');
        at = slash == std::string::npos || slash == 0 ? std::string() : at.substr(0, slash);
    }
    std::vector<std::string> filesMade;
    for (const std::string& file : {SystemDatabasePath(folder), SequenceDatabasePath(folder)})
        if (firstMade.empty() && !kvfs::IsFile(file))
            filesMade.push_back(file);
    const auto refused = [&] {
        std::error_code left;
        if (!firstMade.empty())
            kvfs::RemoveTree(firstMade, left);
        for (const std::string& file : filesMade)
            for (const char* end : {"", "-journal", "-wal", "-shm"})
                kvfs::Remove(file + end);
        return false;
    };
    std::error_code ec;
    if (!kvfs::MakeFolders(folder, ec)) {
        message = "cannot create " + folder + ": " + ec.message();
        return refused();
    }
    {
        DbHandle system = OpenDatabase(SystemDatabasePath(folder), true, message);
        if (!system || !CreateCatalogTables(system.get(), &message))
            return refused();
        DbHandle sequences = OpenDatabase(SequenceDatabasePath(folder), true, message);
        if (!sequences || !CreateSequenceTables(sequences.get(), &message))
            return refused();
    }
    if (services.Append(alias, dir, message))
        return true;
    // refused after the file went into place (its folder's sync): the
    // service is named, and its folder stays
    std::string now, damage;
    if (kvfs::ReadFile(services.path, now))
        for (const ServiceEntry& e : ParseServices(now, &damage))
            if (ToUpperAscii(e.alias) == alias + ".WORLD")
                return false;
    return refused();
}

bool AddServiceAlias(std::string_view alias, std::string_view service, std::string& message)
{
    const std::string name = ToUpperAscii(alias);
    ServicesFile services;
    if (!services.OpenForNewAlias(name, alias, message))
        return false;
    const ServiceEntry* target = services.Find(ToUpperAscii(service));
    if (!target || (target->directory.empty() && !target->IsServer())) {
        message = "the services file names no service " + std::string(service);
        return false;
    }
    if (target->IsServer()) {
        const ServiceEntry server = *target;
        return services.AppendServer(name, server, message);
    }
    const std::string directory = target->directory;
    return services.Append(name, directory, message);
}

namespace {

// Gives the alias `name` the address `body`, or removes it (no body).
bool RewriteAlias(std::string_view name, const std::string* body, std::string& message)
{
    ServicesFile services;
    const ServiceEntry* e = services.OpenForAlias(name, message);
    if (!e)
        return false;
    const ServiceEntry entry = *e;
    return services.Rewrite(entry, body, message);
}

ServiceEntry ServerAt(std::string_view host, std::string_view port, std::string_view database)
{
    ServiceEntry server;
    server.host = std::string(host);
    server.port = std::string(port);
    server.database = std::string(database);
    return server;
}

} // namespace

bool SetServiceAddress(std::string_view name, std::string_view directory, std::string& message)
{
    const std::string dir(directory);
    if (!ValidFolder(dir, message))
        return false;
    if (!kvfs::IsFile(SystemDatabasePath(FolderPath(dir)))) {
        message = "the folder " + FolderPath(dir) + " holds no service";
        return false;
    }
    const std::string body = ServicesFile::FolderBody(dir);
    return RewriteAlias(name, &body, message);
}

bool SetServerServiceAddress(std::string_view name, std::string_view host, std::string_view port,
                             std::string_view database, std::string& message)
{
    const ServiceEntry server = ServerAt(host, port, database);
    if (!ValidServerAddress(server, message))
        return false;
    const std::string body = ServicesFile::ServerBody(server);
    return RewriteAlias(name, &body, message);
}

bool RemoveService(std::string_view name, std::string& message)
{
    return RewriteAlias(name, nullptr, message);
}

// ---- services on a PostgreSQL server -----------------------------------------

namespace {

// The administrator's connection to the server's maintenance database.
std::unique_ptr<pg::Connection> MaintenanceConnection(std::string_view host, std::string_view port,
                                                      std::string& message)
{
    ServiceLocation at;
    at.host = std::string(host);
    at.port = std::string(port);
    at.database = "postgres";
    return AdminConnection(at, message);
}

} // namespace

bool ServerDatabaseExists(std::string_view host, std::string_view port, std::string_view database, bool& exists,
                          std::string& message)
{
    std::unique_ptr<pg::Connection> admin = MaintenanceConnection(host, port, message);
    if (!admin)
        return false;
    try {
        const std::string name(database);
        pg::Result r = admin->Query("SELECT 1 FROM pg_catalog.pg_database WHERE datname = $1", {name.c_str()});
        exists = PQntuples(r.get()) > 0;
    } catch (const OraException& e) {
        message = e.error().text;
        return false;
    }
    return true;
}

namespace {

// One statement of the administrator on the maintenance database; false
// with the server's reason.
bool OnMaintenance(std::string_view host, std::string_view port, const std::string& sql, std::string& message)
{
    std::unique_ptr<pg::Connection> admin = MaintenanceConnection(host, port, message);
    if (!admin)
        return false;
    try {
        admin->Exec(sql);
    } catch (const OraException& e) {
        message = e.error().text;
        return false;
    }
    return true;
}

} // namespace

bool DropServerDatabase(std::string_view host, std::string_view port, std::string_view database,
                        std::string& message)
{
    const std::string drop = "DROP DATABASE IF EXISTS " + QuoteSqlIdentifier(database);
    // A plain drop ends the server's autovacuum workers on the database,
    // which FORCE refuses to end for an administrator that is no superuser;
    // FORCE then ends the sessions the administrator may end.
    std::string plain;
    return OnMaintenance(host, port, drop, plain) || OnMaintenance(host, port, drop + " WITH (FORCE)", message);
}

bool DropServerRole(std::string_view host, std::string_view port, std::string_view role, std::string& message)
{
    return OnMaintenance(host, port, "DROP ROLE IF EXISTS " + QuoteSqlIdentifier(role), message);
}

bool LeaveServerRole(std::string_view host, std::string_view port, std::string_view role, std::string& message)
{
    return OnMaintenance(host, port, "REVOKE " + QuoteSqlIdentifier(role) + " FROM CURRENT_USER", message);
}

bool CloseServerService(std::string_view host, std::string_view port, std::string_view database,
                        std::string& message, std::string& note)
{
    note.clear();
    ServiceLocation at;
    at.host = std::string(host);
    at.port = std::string(port);
    at.database = std::string(database);
    std::unique_ptr<pg::Connection> admin = AdminConnection(at, message);
    if (!admin)
        return false;
    try {
        pg::Result service = admin->Query("SELECT pg_catalog.to_regclass('kvora.users') IS NOT NULL");
        if (std::string(PQgetvalue(service.get(), 0, 0)) != "t") {
            message = "the database " + at.database + " holds no service (no schema kvora)";
            return false;
        }
        note = CloseToOtherRoles(*admin);
    } catch (const OraException& e) {
        message = e.error().text;
        return false;
    }
    return true;
}

ServerAnswer ProbeServer(std::string_view host, std::string_view port, std::string_view database,
                         std::string& detail)
{
    ServiceLocation at;
    at.host = std::string(host);
    at.port = std::string(port);
    at.database = std::string(database);
    Error error;
    const std::unique_ptr<pg::Connection> admin = pg::Connection::Open(at, "", "", error);
    // The address is the caller's to say.
    detail = admin ? std::string() : error.code == 12541 ? OracleErrorText(12541) : error.text;
    if (admin)
        return ServerAnswer::HasDatabase;
    switch (error.code) {
    case 1034: return ServerAnswer::NoDatabase;
    case 1017: return ServerAnswer::LoginRefused;
    case 12541: return ServerAnswer::NoServer;
    default: return ServerAnswer::Refused;
    }
}

bool CreateServerService(std::string_view name, std::string_view host, std::string_view port,
                         std::string_view database, std::string& message, bool* madeDatabase)
{
    if (madeDatabase)
        *madeDatabase = false;
    const std::string alias = ToUpperAscii(name);
    const ServiceEntry server = ServerAt(host, port, database);
    if (!ValidServerAddress(server, message))
        return false;
    ServicesFile services;
    if (!services.OpenForNewAlias(alias, name, message))
        return false;
    ServiceLocation at;
    at.host = server.host;
    at.port = server.port;
    at.database = server.database;
    Error error;
    std::unique_ptr<pg::Connection> admin = pg::Connection::Open(at, "", "", error);
    bool made = false;
    try {
        if (!admin && error.code == 1034) {
            // A new database sorts and compares text by bytes, as Oracle does.
            ServiceLocation maintenance = at;
            maintenance.database = "postgres";
            std::unique_ptr<pg::Connection> creator = AdminConnection(maintenance, message);
            if (!creator)
                return false;
            if (const Administrator a = AdministratorOf(*creator); !a.superuser && !a.createsDatabases) {
                message = "the administrator " + a.name + " may not create databases: the database " +
                          server.database + " needs an administrator with the right CREATEDB (ALTER ROLE " +
                          QuoteSqlIdentifier(a.name) + " CREATEDB, as a superuser); nothing was changed";
                return false;
            }
            creator->Exec("CREATE DATABASE " + QuoteSqlIdentifier(server.database) +
                          " TEMPLATE template0 ENCODING 'UTF8' LC_COLLATE 'C' LC_CTYPE 'C'");
            made = true;
            admin = AdminConnection(at, message);
        } else if (!admin && error.code == 12541) {
            // Not written all the same: a service whose database cannot be made has no schema to log on to.
            message = NoServerText(server.host, server.port) + " (" + OracleErrorText(12541) +
                      "): no database was made and the services file was not changed";
        } else if (!admin) {
            message = "cannot connect to database " + at.database + " as the administrator: " + error.text;
        }
        if (admin) {
            pg::Result collation = admin->Query(
                "SELECT datcollate FROM pg_catalog.pg_database WHERE datname = current_database()");
            const std::string collate = PQgetvalue(collation.get(), 0, 0);
            if (collate != "C" && collate != "POSIX") {
                message = "database " + server.database + " compares text by its collation " + collate +
                          "; a service needs collation C (create it with LC_COLLATE 'C')";
                admin.reset();
            } else {
                pg::SetUpDatabase(*admin);
                admin->Exec(kCloseToOtherRoles);
                if (message = OpenToOtherRoles(*admin); !message.empty())
                    admin.reset();
            }
        }
    } catch (const OraException& e) {
        message = e.error().text;
        admin.reset();
    }
    // A database made here goes again when the service is not made: the
    // server is left as it was.
    if (admin) {
        admin.reset();
        if (services.AppendServer(alias, server, message)) {
            if (madeDatabase)
                *madeDatabase = made;
            return true;
        }
    }
    std::string ignored;
    if (made)
        DropServerDatabase(server.host, server.port, server.database, ignored);
    return false;
}

} // namespace kvora
