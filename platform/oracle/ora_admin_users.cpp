// The users of a service: made, given a password and removed (see
// ora_admin.h), in a folder and on a PostgreSQL server.
#include "ora_admin.h"
#include "ora_admin_p.h"

#include "ora_catalog.h"
#include "ora_errors.h"
#include "ora_ident.h"
#include "ora_password_p.h"
#include "ora_sqlite_p.h"
#include "kvfs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>

namespace kvora {

using namespace admin;

namespace {

bool StorePassword(sqlite3* db, const std::string& user, std::string_view password, bool create,
                   std::string_view tablespace, std::string& message)
{
    const PasswordHash h = HashPassword(password);
    SqlStatement q(db, create ? "INSERT INTO main._ora_users (username, salt, digest, iterations, default_tablespace,"
                                " created) VALUES (?1, ?2, ?3, ?4, ?5, ?6)"
                              : "UPDATE main._ora_users SET salt = ?2, digest = ?3, iterations = ?4 WHERE username = ?1");
    q.Bind(1, user).BindBlob(2, h.salt).BindBlob(3, h.digest).Bind(4, static_cast<long long>(h.iterations));
    if (create)
        q.Bind(5, ToUpperAscii(tablespace)).Bind(6, NowDateText());
    if (!q.Ok() || !q.Run()) {
        message = FailureText(db);
        return false;
    }
    if (sqlite3_changes(db) != 1) {
        message = "user " + user + " does not exist";
        return false;
    }
    return true;
}

// Whether the service's list names the user.
bool Listed(pg::Connection& admin, const std::string& name)
{
    pg::Result r = admin.Query("SELECT 1 FROM kvora.users WHERE username = $1", {name.c_str()});
    return PQntuples(r.get()) > 0;
}

bool Member(pg::Connection& admin, const std::string& role)
{
    pg::Result r = admin.Query("SELECT pg_catalog.pg_has_role(current_user, $1, 'MEMBER')", {role.c_str()});
    return std::string(PQgetvalue(r.get(), 0, 0)) == "t";
}

// The role of a listed user on the server: the role of its name, else the
// role the list says it was made with (its oid), which the server renamed
// since; "" when the server has neither.
std::string ListedRole(pg::Connection& admin, const std::string& name)
{
    if (RoleExists(admin, name))
        return name;
    // (a list of a service made before it kept the oids has none)
    pg::Result r = admin.Query("SELECT r.rolname FROM kvora.users k JOIN pg_catalog.pg_roles r ON r.oid ="
                               " (pg_catalog.to_jsonb(k) ->> 'roleid')::oid WHERE k.username = $1",
                               {name.c_str()});
    return PQntuples(r.get()) > 0 ? std::string(PQgetvalue(r.get(), 0, 0)) : std::string();
}

// The list's statement that notes the oid of the user's role, where the
// list keeps them: "" where it does not.
std::string NoteRoleId(pg::Connection& admin, const std::string& name)
{
    pg::Result r = admin.Query("SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_attribute WHERE attrelid ="
                               " 'kvora.users'::regclass AND attname = 'roleid' AND NOT attisdropped)");
    if (std::string(PQgetvalue(r.get(), 0, 0)) != "t")
        return std::string();
    return "; UPDATE kvora.users SET roleid = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = " +
           QuoteLiteral(name) + ") WHERE username = " + QuoteLiteral(name);
}

// What the server's role of a listed user that it renamed is, said.
std::string RenamedRole(const std::string& name, const std::string& role)
{
    return "the server renamed the role of the service's user " + name + " to " + role;
}

// Why the administrator may not change the users of the service for want
// of a right (ORA-01031, `refused`): the service's database and its list of
// users are their owner's, whose rights a member of its role has.
std::string NoRightOnTheService(pg::Connection& admin, const Administrator& a, const std::string& what,
                                const std::string& refused)
{
    std::string owner = "its owner";
    bool superuser = false;
    std::string database = "of the service";
    try {
        pg::Result r = admin.Query("SELECT o.rolname, o.rolsuper, pg_catalog.current_database() FROM"
                                   " pg_catalog.pg_database d JOIN pg_catalog.pg_roles o ON o.oid = d.datdba"
                                   " WHERE d.datname = pg_catalog.current_database()");
        if (PQntuples(r.get()) > 0) {
            owner = PQgetvalue(r.get(), 0, 0);
            superuser = std::string(PQgetvalue(r.get(), 0, 1)) == "t";
            database = PQgetvalue(r.get(), 0, 2);
        }
    } catch (const OraException&) {
    }
    std::string text = "the administrator " + a.name + " may not " + what + " (" + refused + "): the database " +
                       database + " of the service and its list of users are " + owner + "'s";
    text += superuser ? ", a superuser's, and only a superuser administers its users"
                      : "; " + owner + " (or a superuser) gives " + a.name + " those rights by making it a member of "
                                       "its role: GRANT " + QuoteSqlIdentifier(owner) + " TO " +
                            QuoteSqlIdentifier(a.name);
    return text + "; nothing was changed";
}

// A name typed for a user that the server has a role of as typed, not in
// capitals (as the server spells it): what a command that takes the user
// by its name in capitals would do wrong, said; "" when it is no such name.
std::string TypedOtherwise(pg::Connection& admin, const std::string& typed, const std::string& name,
                           const std::string& command)
{
    if (typed == name || !RoleExists(admin, typed))
        return std::string();
    if (RoleExists(admin, name))
        return "the server has both the roles " + typed + " and " + name + ": a user of the service is named in "
               "capitals, so " + command + " " + name + " means the role " + name + ", and the role " + typed +
               " is no user of the service; nothing was changed";
    return "the server has the role " + typed + " as typed, not in capitals, and a user of the service is a role named "
           "in capitals: " + command + " " + typed + " would take the role " + name + ", another one; rename the role "
           "first (ALTER ROLE " + QuoteSqlIdentifier(typed) + " RENAME TO " + QuoteSqlIdentifier(name) +
           ") to make it the user; nothing was changed";
}

// The administrator made a member of the role (in the caller's
// transaction): "" or why it cannot be.
std::string Join(pg::Connection& admin, const Administrator& a, const std::string& role, const std::string& purpose)
{
    try {
        admin.Exec("GRANT " + QuoteSqlIdentifier(role) + " TO CURRENT_USER");
    } catch (const OraException& e) {
        return "the administrator " + a.name + " cannot " + purpose +
               ": it must be a member of the role, and may not make itself one (" + e.error().text +
               "); the role's administrator grants it: GRANT " + QuoteSqlIdentifier(role) + " TO " +
               QuoteSqlIdentifier(a.name);
    }
    return std::string();
}

std::string MayNotCreateRoles(const Administrator& a, const std::string& name, const std::string& what)
{
    return "the administrator " + a.name + " may not create roles: " + what + " " + name +
           " needs an administrator with the right CREATEROLE (ALTER ROLE " + QuoteSqlIdentifier(a.name) +
           " CREATEROLE, as a superuser); nothing was changed";
}

// The first column of the rows of a query.
std::vector<std::string> FirstColumn(pg::Connection& admin, const std::string& sql,
                                     const std::vector<const char*>& params)
{
    pg::Result r = admin.Query(sql, params);
    std::vector<std::string> values;
    for (int i = 0; i < PQntuples(r.get()); ++i)
        values.emplace_back(PQgetvalue(r.get(), i, 0));
    return values;
}

// Each part that is not empty, joined by "; ".
std::string Joined(const std::vector<std::string>& parts)
{
    std::string out;
    for (const std::string& p : parts)
        if (!p.empty())
            out += (out.empty() ? "" : "; ") + p;
    return out;
}

std::string HeldObjects(const std::string& name, const std::vector<std::string>& objects)
{
    return "the schema of " + name + " holds " + NameList(objects, 10) +
           ": a removal with --cascade drops them with the user; nothing was changed";
}

// A user on a server: a login role (the server's own for all its
// databases), a schema of that name owned by it, its row in kvora.users and
// the right to connect to the service's database, which no role outside
// the service has.  A role the server has already keeps its password
// unless `existing` says to set it; `note` then says which.  A user the
// service lists without a role gets its role again, and its schema.  An
// administrator that is no superuser becomes a member of the role, as it
// must to give the role its schema.  A user that cannot be made leaves the
// server as it was: a role made here goes again.
bool CreateServerUser(const ServiceLocation& at, const std::string& typed, const std::string& name,
                      std::string_view password, std::string_view tablespace, ExistingRole existing, std::string& note,
                      std::string& message, ServerRoleChanges& changes)
{
    std::unique_ptr<pg::Connection> admin = AdminConnection(at, message);
    if (!admin)
        return false;
    bool made = false;
    // A role made here goes again when the user is not made (unless another
    // program uses it meanwhile).
    const auto fail = [&](const std::string& why) {
        message = why;
        if (made) {
            try {
                admin->Exec("DROP ROLE IF EXISTS " + QuoteSqlIdentifier(name));
            } catch (const OraException&) {
            }
        }
        return false;
    };
    try {
        if (message = TypedOtherwise(*admin, typed, name, "create-user"); !message.empty())
            return false;
        const bool listed = Listed(*admin, name);
        const bool roleThere = RoleExists(*admin, name);
        if (listed && roleThere) {
            message = "user " + name + " already exists";
            return false;
        }
        // Its role renamed on the server: made again, the name would be a
        // second role beside it.
        if (const std::string role = listed ? ListedRole(*admin, name) : std::string(); !role.empty()) {
            message = "user " + name + " already exists: " + RenamedRole(name, role) + "; rename it back (ALTER ROLE " +
                      QuoteSqlIdentifier(role) + " RENAME TO " + QuoteSqlIdentifier(name) +
                      "), or remove-user " + name + " first; nothing was changed";
            return false;
        }
        const Administrator a = AdministratorOf(*admin);
        if (!roleThere && !a.superuser && !a.createsRoles) {
            message = MayNotCreateRoles(a, name, "the user");
            return false;
        }
        if (!roleThere) {
            try {
                admin->Exec("CREATE ROLE " + QuoteSqlIdentifier(name) + " LOGIN PASSWORD " +
                            QuoteLiteral(ScramVerifier(*admin, name, password)));
                made = true;
            } catch (const OraException&) {
                if (!RoleExists(*admin, name)) // made at the same time by another program
                    throw;
            }
        }
        const bool joins = !a.superuser && !Member(*admin, name);
        const std::string space = ToUpperAscii(tablespace);
        std::string failure;
        bool wasOpen = false;
        try {
            admin->Exec("BEGIN");
            if (joins)
                failure = Join(*admin, a, name, "give the role " + name + " its schema");
            if (failure.empty()) {
                // A listed user's schema may be another role's since its own
                // went (REASSIGN OWNED): it is the user's again.
                admin->Exec("CREATE SCHEMA IF NOT EXISTS " + QuoteSqlIdentifier(name) + " AUTHORIZATION " +
                            QuoteSqlIdentifier(name) +
                            (listed ? "; ALTER SCHEMA " + QuoteSqlIdentifier(name) + " OWNER TO " +
                                          QuoteSqlIdentifier(name)
                                    : "; INSERT INTO kvora.users (username, default_tablespace, created) VALUES (" +
                                          QuoteLiteral(name) + ", " + QuoteLiteral(space) +
                                          ", date_trunc('second', localtimestamp))") +
                            NoteRoleId(*admin, name));
                wasOpen = OpenToEveryRole(*admin);
                admin->Exec(kCloseToOtherRoles);
                failure = OpenToOtherRoles(*admin);
            }
            admin->Exec(failure.empty() ? "COMMIT" : "ROLLBACK");
        } catch (const OraException& e) {
            if (admin->InTransaction())
                admin->Exec("ROLLBACK");
            failure = e.error().code == 1031 ? NoRightOnTheService(*admin, a, "add users to it", e.error().text)
                                             : e.error().text;
        }
        if (!failure.empty())
            return fail(failure);
        changes.roleWasThere = !made;
        changes.madeRole = made;
        changes.joinedRole = joins;
        std::string role;
        if (!made && existing == ExistingRole::SetPassword) {
            admin->Exec("ALTER ROLE " + QuoteSqlIdentifier(name) + " PASSWORD " +
                        QuoteLiteral(ScramVerifier(*admin, name, password)));
            role = "the server already has the role " + name +
                   ": its password is now the one given, on every database of the server";
        } else if (!made) {
            role = "the server already has the role " + name +
                   " (a user of another service or database): its password stays as it was";
        } else if (listed) {
            role = "the service listed " + name + " without a role on the server: the role is made again, with the "
                                                  "password given, and the schema " + name + " is its own";
        }
        // the role's part last: the caller may add to it
        note = Joined({wasOpen ? ClosedNote(*admin) : std::string(), role});
    } catch (const OraException& e) {
        return fail(e.error().text);
    }
    return true;
}

bool SetServerPassword(const ServiceLocation& at, const std::string& name, std::string_view password,
                       std::string& note, std::string& message)
{
    std::unique_ptr<pg::Connection> admin = AdminConnection(at, message);
    if (!admin)
        return false;
    try {
        note = CloseToOtherRoles(*admin);
        if (!Listed(*admin, name)) {
            message = "user " + name + " does not exist";
            return false;
        }
        if (!RoleExists(*admin, name)) {
            message = "the service lists the user " + name +
                      ", but the server has no role of that name (it was dropped): create-user makes it again";
            return false;
        }
        admin->Exec("ALTER ROLE " + QuoteSqlIdentifier(name) + " PASSWORD " +
                    QuoteLiteral(ScramVerifier(*admin, name, password)));
    } catch (const OraException& e) {
        message = e.error().text;
        return false;
    }
    return true;
}

// The rights of a role on this database's objects and on the database
// itself taken away (a role that another database keeps).
std::string RevokeHere(const std::string& name)
{
    const std::string u = QuoteLiteral(name);
    return "DO $$ DECLARE r record; u text := " + u + R"SQL(; BEGIN
  FOR r IN SELECT c.oid::regclass AS t, c.relkind FROM pg_catalog.pg_class c, LATERAL pg_catalog.aclexplode(c.relacl) a
           WHERE a.grantee = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = u)
             AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S') LOOP
    EXECUTE format('REVOKE ALL ON %s %s FROM %I', CASE WHEN r.relkind = 'S' THEN 'SEQUENCE' ELSE 'TABLE' END, r.t, u);
  END LOOP;
  FOR r IN SELECT n.nspname FROM pg_catalog.pg_namespace n, LATERAL pg_catalog.aclexplode(n.nspacl) a
           WHERE a.grantee = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = u) LOOP
    EXECUTE format('REVOKE ALL ON SCHEMA %I FROM %I', r.nspname, u);
  END LOOP;
  EXECUTE format('REVOKE ALL ON DATABASE %I FROM %I', current_database(), u);
END $$)SQL";
}

// A user removed from a service on a server, in one transaction: the
// tables it made in other users' schemas become the schemas' owners', its
// schema goes (with what it holds when `cascade` says so), then its row,
// and its role when no other database needs it (with what it owns besides
// its schema in this database, named first: only with `cascade`).  Its
// role is the one the list made it with, also when the server renamed it.
bool RemoveServerUser(const ServiceLocation& at, const std::string& typed, const std::string& name, bool cascade,
                      std::string& note, std::string& message)
{
    std::unique_ptr<pg::Connection> admin = AdminConnection(at, message);
    if (!admin)
        return false;
    std::vector<std::string> notes;
    // what was done is said whether or not the user is removed
    struct Said
    {
        std::string& note;
        std::vector<std::string>& notes;
        ~Said() { note = Joined(notes); }
    } said{note, notes};
    Administrator a;
    try {
        notes.push_back(CloseToOtherRoles(*admin));
        a = AdministratorOf(*admin);
        // Its own session would keep the removal waiting for ever.
        if (typed == a.name || name == a.name) {
            message = "user " + typed + " is the role " + a.name + " of the administrator that runs this command: "
                      "an administrator does not remove itself; another administrator removes it; nothing was changed";
            return false;
        }
        if (!Listed(*admin, name)) {
            const std::string otherwise = TypedOtherwise(*admin, typed, name, "remove-user");
            message = "user " + name + " does not exist" +
                      (otherwise.empty() || RoleExists(*admin, name)
                           ? std::string()
                           : ": the server's role " + typed + " (as typed, not in capitals) is no user of the service");
            return false;
        }
        const std::string role = ListedRole(*admin, name);
        const bool roleThere = !role.empty();
        if (roleThere && !a.superuser && !a.createsRoles) {
            message = MayNotCreateRoles(a, name, "removing the user");
            return false;
        }
        if (roleThere) {
            pg::Result sessions = admin->Query("SELECT count(*) FROM pg_catalog.pg_stat_activity"
                                               " WHERE usename = $1 AND datname = pg_catalog.current_database()",
                                               {role.c_str()});
            if (const std::string n = PQgetvalue(sessions.get(), 0, 0); n != "0") {
                message = OracleErrorText(1940) + ": " + name + " has " + n + (n == "1" ? " session" : " sessions") +
                          " on the service; it is removed once its programs have ended, and nothing was changed";
                return false;
            }
        }
        std::string failure;
        admin->Exec("BEGIN");
        const bool joins = roleThere && !a.superuser && !Member(*admin, role);
        if (joins)
            failure = Join(*admin, a, role, "take the tables of " + name + " from it");
        // Its tables in the schemas of other users (a sequence of a
        // column goes with its table) become the schema's owner's.
        std::map<std::pair<std::string, std::string>, int> given; // schema and owner
        if (failure.empty() && roleThere) {
            pg::Result moved = admin->Query(
                "SELECT s.nspname, o.rolname, c.relname, CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'm' THEN"
                " 'MATERIALIZED VIEW' WHEN 'f' THEN 'FOREIGN TABLE' WHEN 'S' THEN 'SEQUENCE' ELSE 'TABLE' END"
                " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace"
                " JOIN kvora.users k ON k.username = s.nspname JOIN pg_catalog.pg_roles o ON o.oid = s.nspowner"
                " WHERE c.relowner = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = $1) AND s.nspname <> $2"
                " AND o.rolname <> $1 AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S') AND NOT EXISTS (SELECT 1"
                " FROM pg_catalog.pg_depend d WHERE d.classid = 'pg_catalog.pg_class'::regclass AND d.objid = c.oid"
                " AND d.deptype IN ('a', 'i') AND c.relkind = 'S') ORDER BY 1, 3",
                {role.c_str(), name.c_str()});
            for (int i = 0; i < PQntuples(moved.get()); ++i) {
                const std::string schema = PQgetvalue(moved.get(), i, 0), owner = PQgetvalue(moved.get(), i, 1);
                admin->Exec(std::string("ALTER ") + PQgetvalue(moved.get(), i, 3) + " " + QuoteSqlIdentifier(schema) +
                            "." + QuoteSqlIdentifier(PQgetvalue(moved.get(), i, 2)) + " OWNER TO " +
                            QuoteSqlIdentifier(owner));
                ++given[{schema, owner}];
            }
        }
        // What its own schema holds, whoever owns it.
        std::vector<std::string> held;
        if (failure.empty()) {
            held = FirstColumn(*admin,
                               "SELECT s.nspname || '.' || c.relname FROM pg_catalog.pg_class c JOIN"
                               " pg_catalog.pg_namespace s ON s.oid = c.relnamespace WHERE s.nspname = $1"
                               " AND c.relkind IN ('r', 'p', 'v', 'm', 'f', 'S') ORDER BY 1",
                               {name.c_str()});
            if (!held.empty() && !cascade)
                failure = HeldObjects(name, held);
        }
        // Another database holds objects or rights of the role, or the role
        // has rights on another database (a user of another service): the
        // role stays, without its rights here.
        bool roleStays = false;
        if (failure.empty() && roleThere) {
            pg::Result elsewhere = admin->Query(
                "SELECT EXISTS (SELECT 1 FROM pg_catalog.pg_shdepend d, pg_catalog.pg_database h"
                " WHERE h.datname = pg_catalog.current_database() AND d.refclassid ="
                " 'pg_catalog.pg_authid'::regclass AND d.refobjid = (SELECT oid FROM pg_catalog.pg_roles WHERE"
                " rolname = $1) AND ((d.dbid <> 0 AND d.dbid <> h.oid) OR (d.dbid = 0 AND d.classid ="
                " 'pg_catalog.pg_database'::regclass AND d.objid <> h.oid)))",
                {role.c_str()});
            roleStays = std::string(PQgetvalue(elsewhere.get(), 0, 0)) == "t";
        }
        // What else the role owns in this database, outside its schema (in
        // a schema of no user of the service, say), which the role's drop
        // takes with it: named first.
        std::vector<std::string> besides;
        if (failure.empty() && roleThere && !roleStays) {
            besides = FirstColumn(
                *admin,
                "SELECT i.type || ' ' || i.identity FROM pg_catalog.pg_shdepend d,"
                " LATERAL pg_catalog.pg_identify_object(d.classid, d.objid, d.objsubid) i"
                " WHERE d.dbid = (SELECT oid FROM pg_catalog.pg_database WHERE datname = pg_catalog.current_database())"
                " AND d.refobjid = (SELECT oid FROM pg_catalog.pg_roles WHERE rolname = $1) AND d.deptype = 'o'"
                " AND i.schema IS DISTINCT FROM pg_catalog.quote_ident($2) AND NOT (d.classid = 'pg_catalog.pg_namespace'::regclass AND"
                " d.objid = (SELECT oid FROM pg_catalog.pg_namespace WHERE nspname = $2)) AND NOT EXISTS (SELECT 1"
                " FROM pg_catalog.pg_depend p WHERE d.classid = 'pg_catalog.pg_class'::regclass AND p.classid ="
                " d.classid AND p.objid = d.objid AND p.deptype IN ('a', 'i')) ORDER BY 1",
                {role.c_str(), name.c_str()});
            if (!besides.empty() && !cascade)
                failure = "besides its schema " + name + " owns " + NameList(besides, 10) +
                          " in the service's database, which its role's drop takes with it: a removal with --cascade "
                          "drops them with the user; nothing was changed";
        }
        if (failure.empty()) {
            admin->Exec("DROP SCHEMA IF EXISTS " + QuoteSqlIdentifier(name) + " CASCADE; DELETE FROM kvora.synonyms"
                        " WHERE owner = " + QuoteLiteral(name) + "; DELETE FROM kvora.users WHERE username = " +
                        QuoteLiteral(name));
            if (roleStays)
                admin->Exec(RevokeHere(role) + (joins ? "; REVOKE " + QuoteSqlIdentifier(role) + " FROM CURRENT_USER"
                                                      : std::string()));
            else if (roleThere)
                admin->Exec("DROP OWNED BY " + QuoteSqlIdentifier(role) + "; DROP ROLE " + QuoteSqlIdentifier(role));
        }
        admin->Exec(failure.empty() ? "COMMIT" : "ROLLBACK");
        if (!failure.empty()) {
            message = failure;
            return false;
        }
        for (const auto& [where, count] : given) {
            const auto& [schema, owner] = where;
            const std::string tables = std::to_string(count) + (count == 1 ? " table" : " tables");
            const std::string now = std::string(count == 1 ? "is" : "are") + " now " + owner + "'s";
            notes.push_back(schema == owner ? tables + " it made in the schema of " + owner + " " + now
                                            : tables + " it made in the schema " + schema + " " + now +
                                                  " (the schema's owner)");
        }
        if (!held.empty())
            notes.push_back("its schema went with " + NameList(held, 10));
        if (!besides.empty())
            notes.push_back("what it owned besides went with its role: " + NameList(besides, 10));
        const std::string which = role == name ? "the role " + name : "the role " + role + " (" + RenamedRole(name, role) + ")";
        notes.push_back(!roleThere  ? "the server had no role " + name
                        : roleStays ? which +
                                          " stays on the server, with its password: another database of the server "
                                          "needs it (a user of another service)"
                                    : which + " is dropped from the server");
    } catch (const OraException& e) {
        if (admin->InTransaction())
            admin->Exec("ROLLBACK");
        message = e.error().code == 1031 ? NoRightOnTheService(*admin, a, "remove its users", e.error().text)
                                         : e.error().text;
        return false;
    }
    return true;
}

// A user removed from a service in a folder: its row, its objects'
// entries in the catalog (and the keys of other users' tables that point
// at its tables), its indexes on other users' tables, and its schema file.
bool RemoveFolderUser(std::string_view service, const std::string& name, bool cascade, std::string& note,
                      std::string& message)
{
    std::string folder;
    DbHandle system = OpenSystemDatabase(service, folder, message);
    if (!system)
        return false;
    sqlite3* db = system.get();
    // (each statement finished before the catalog is written)
    const auto column = [&](const char* sql, int columns) {
        std::vector<std::vector<std::string>> rows;
        SqlStatement q(db, sql);
        q.Bind(1, name);
        while (q.Row()) {
            rows.emplace_back();
            for (int c = 0; c < columns; ++c)
                rows.back().push_back(q.Text(c));
        }
        return rows;
    };
    if (column("SELECT username FROM main._ora_users WHERE username = ?1", 1).empty()) {
        message = "user " + name + " does not exist";
        return false;
    }
    std::vector<std::string> held;
    for (const auto& row : column("SELECT object_name FROM main._ora_objects WHERE owner = ?1 ORDER BY object_type <>"
                                  " 'TABLE', object_name",
                                  1))
        held.push_back(name + "." + row[0]);
    if (!held.empty() && !cascade) {
        message = HeldObjects(name, held);
        return false;
    }
    // Its indexes on other users' tables are in those users' files.
    std::vector<std::pair<std::string, std::string>> foreignIndexes;
    for (const auto& row : column("SELECT table_owner, index_name FROM main._ora_indexes WHERE owner = ?1 AND"
                                  " table_owner <> ?1 ORDER BY 1, 2",
                                  2))
        foreignIndexes.emplace_back(row[0], row[1]);
    std::vector<std::string> attached;
    const auto detach = [&] {
        for (const std::string& owner : attached)
            ExecSql(db, ("DETACH DATABASE " + QuoteSqlIdentifier(owner)).c_str());
    };
    std::string sql;
    for (const auto& [owner, index] : foreignIndexes) {
        if (std::find(attached.begin(), attached.end(), owner) == attached.end()) {
            if (!ExecSql(db, ("ATTACH DATABASE " + QuoteLiteral(SchemaDatabasePath(folder, owner)) + " AS " +
                              QuoteSqlIdentifier(owner))
                                 .c_str())) {
                message = FailureText(db);
                detach();
                return false;
            }
            attached.push_back(owner);
        }
        sql += "DROP INDEX IF EXISTS " + QuoteSqlIdentifier(owner) + "." + QuoteSqlIdentifier(index) + "; ";
    }
    const std::string n = QuoteLiteral(name);
    sql = "BEGIN IMMEDIATE; " + sql +
          "DELETE FROM main._ora_objects WHERE owner = " + n + " OR (object_type = 'INDEX' AND EXISTS (SELECT 1 FROM"
          " main._ora_indexes i WHERE i.owner = _ora_objects.owner AND i.index_name = _ora_objects.object_name AND"
          " i.table_owner = " + n + "));"
          " DELETE FROM main._ora_ind_columns WHERE index_owner = " + n + " OR table_owner = " + n + ";"
          " DELETE FROM main._ora_indexes WHERE owner = " + n + " OR table_owner = " + n + ";"
          " DELETE FROM main._ora_constraints WHERE owner = " + n + " OR r_owner = " + n + ";"
          " DELETE FROM main._ora_columns WHERE owner = " + n + ";"
          " DELETE FROM main._ora_synonyms WHERE owner = " + n + ";"
          " DELETE FROM main._ora_views WHERE owner = " + n + ";"
          " DELETE FROM main._ora_sequences WHERE owner = " + n + ";"
          " DELETE FROM main._ora_users WHERE username = " + n + "; COMMIT";
    const bool removed = ExecSql(db, sql.c_str());
    if (!removed) {
        message = FailureText(db);
        ExecSql(db, "ROLLBACK");
    }
    detach();
    if (!removed)
        return false;
    // What is left of it outside the catalog: its sequences' counters and
    // its schema file.
    if (DbHandle sequences = OpenDatabase(SequenceDatabasePath(folder), false, message)) {
        SqlStatement counters(sequences.get(), "DELETE FROM main._ora_sequence_values WHERE owner = ?1");
        counters.Bind(1, name).Run();
    }
    const std::string file = SchemaDatabasePath(folder, name);
    std::vector<std::string> notes;
    if (!held.empty())
        notes.push_back("its schema went with " + NameList(held, 10));
    for (const char* suffix : {"", "-wal", "-shm"})
        if (kvfs::Remove(file + suffix) != 0 && errno != ENOENT) {
            const int cause = errno;
            notes.push_back("its schema file " + file + suffix + " could not be removed: " + std::strerror(cause));
        }
    note = Joined(notes);
    return true;
}

} // namespace

bool CreateUser(std::string_view service, std::string_view user, std::string_view password, std::string& message,
                std::string_view defaultTablespace, ExistingRole existing, std::string* note,
                ServerRoleChanges* changes)
{
    std::string said;
    if (!note)
        note = &said;
    note->clear();
    ServerRoleChanges changed;
    if (!changes)
        changes = &changed;
    *changes = ServerRoleChanges();
    const std::string name = ToUpperAscii(user);
    if (!ValidUserName(name, message))
        return false;
    if (password.empty()) {
        message = "a password is required";
        return false;
    }
    // The dictionary hands it on to CREATE statements.
    if (!IsPlainIdentifier(ToUpperAscii(defaultTablespace))) {
        message = "invalid tablespace name: " + std::string(defaultTablespace);
        return false;
    }
    ServiceLocation at;
    if (!ServerOfService(service, at, message))
        return false;
    if (at.IsServer())
        return CreateServerUser(at, std::string(user), name, password, defaultTablespace, existing, *note, message,
                                *changes);
    std::string folder;
    DbHandle system = OpenSystemDatabase(service, folder, message);
    if (!system)
        return false;
    SqlStatement count(system.get(), "SELECT count(*), sum(username = ?1) FROM main._ora_users");
    count.Bind(1, name);
    if (!count.Ok() || !count.Row()) {
        message = FailureText(system.get());
        return false;
    }
    if (count.Int(1) > 0) {
        message = "user " + name + " already exists";
        return false;
    }
    if (count.Int(0) >= kMaxUsersPerService) {
        message = "the service already holds " + std::to_string(kMaxUsersPerService) + " users";
        return false;
    }
    DbHandle schema = OpenDatabase(SchemaDatabasePath(folder, name), true, message);
    if (!schema)
        return false;
    return StorePassword(system.get(), name, password, true, defaultTablespace, message);
}

bool SetUserPassword(std::string_view service, std::string_view user, std::string_view password,
                     std::string& message, std::string* note)
{
    std::string said;
    if (!note)
        note = &said;
    note->clear();
    const std::string name = ToUpperAscii(user);
    if (password.empty()) {
        message = "a password is required";
        return false;
    }
    ServiceLocation at;
    if (!ServerOfService(service, at, message))
        return false;
    if (at.IsServer())
        return SetServerPassword(at, name, password, *note, message);
    std::string folder;
    DbHandle system = OpenSystemDatabase(service, folder, message);
    return system && StorePassword(system.get(), name, password, false, {}, message);
}

bool RemoveUser(std::string_view service, std::string_view user, bool cascade, std::string& message,
                std::string* note)
{
    std::string said;
    if (!note)
        note = &said;
    note->clear();
    const std::string name = ToUpperAscii(user);
    if (!IsPlainIdentifier(name)) {
        message = "invalid user name: " + std::string(user);
        return false;
    }
    ServiceLocation at;
    if (!ServerOfService(service, at, message))
        return false;
    return at.IsServer() ? RemoveServerUser(at, std::string(user), name, cascade, *note, message)
                         : RemoveFolderUser(service, name, cascade, *note, message);
}

} // namespace kvora
