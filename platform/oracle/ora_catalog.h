// The side catalog of a service: users, objects with their creation times,
// columns with their Oracle types, constraints, indexes, views, synonyms and
// sequences.  It lives in the service's system.db, which every logon opens
// as its main database; each schema is a separate SQLite file attached under
// the owner's name.  Sequence counters live in sequences.db, written outside
// the caller's transaction.
#pragma once

#include "ora_ident.h"
#include "ora_status.h"

#include <sqlite3.h>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace kvora {

namespace pg {
class Connection;
}

// Oracle column types as the dictionary and the describe step report them.
enum class ColType { Number, Varchar2, Char, Date, Long, LongRaw, Raw, Rowid };

const char* ColTypeName(ColType type); // "NUMBER", "VARCHAR2", ...

struct ColumnInfo
{
    std::string name;   // upper case
    ColType type = ColType::Varchar2;
    int length = 0;     // VARCHAR2/CHAR length in characters, RAW in bytes; 22 for NUMBER; 7 for DATE
    int precision = -1; // NUMBER(p[,s]); -1 when not given
    int scale = -1;     // given with every precision, and may be negative
    bool nullable = true;

    bool operator==(const ColumnInfo&) const = default;
};

enum class ObjectKind { Table, View, Dictionary };

struct TableInfo
{
    std::string owner; // empty for dictionary views
    std::string name;
    ObjectKind kind = ObjectKind::Table;
    std::vector<ColumnInfo> columns;
    long long objectId = 0;
    std::string viewText; // Oracle text of a view's query

    int FindColumn(std::string_view upperName) const;
    bool operator==(const TableInfo&) const = default;
};

struct SequenceInfo
{
    std::string owner;
    std::string name;
    long long increment = 1;
    long long minValue = 1;
    long long maxValue = 0; // 0: none
    bool cycle = false;

    bool operator==(const SequenceInfo&) const = default;
};

// File names of a service folder.
std::string SystemDatabasePath(const std::string& folder);
std::string SequenceDatabasePath(const std::string& folder);
std::string SchemaDatabasePath(const std::string& folder, std::string_view owner);

// Creates the catalog tables in a new system database (no-op when present).
bool CreateCatalogTables(sqlite3* db, std::string* error);
bool CreateSequenceTables(sqlite3* db, std::string* error);

// Current local time as a stored DATE text.
std::string NowDateText();

// Read access to the catalog for one connection, with a cache of table
// descriptions that is dropped whenever the catalog changes.
class Catalog
{
public:
    Catalog(sqlite3* db, std::string loginUser);
    // On a PostgreSQL server: its own catalog, and the schema "kvora".
    Catalog(pg::Connection* server, std::string loginUser);
    ~Catalog();
    Catalog(const Catalog&) = delete;
    Catalog& operator=(const Catalog&) = delete;

    const std::string& LoginUser() const { return m_user; }
    // Oracle's error for a read of the catalog that SQLite failed (`rc`):
    // the catalog's calls throw it, as a read that cannot be made is no
    // name that is missing.  Without one they throw ORA-00600.
    using ErrorMaker = std::function<Error(int rc)>;
    void SetErrorMaker(ErrorMaker maker) { m_errorMaker = std::move(maker); }

    bool UserExists(std::string_view owner);
    std::vector<std::string> Users();
    // The users of the service, in a folder and on a server alike: on a
    // server those it lists that the server has a role of, and apart those
    // whose role it no longer has.
    ServiceUserList ServiceUsers();

    // Object type ("TABLE", "VIEW", "SEQUENCE", "SYNONYM") of a name in the
    // namespace of `owner` (indexes have their own namespace).
    std::optional<std::string> ObjectType(std::string_view owner, std::string_view name);
    // The same for the analysis of statements, asked of a folder's catalog
    // once until the catalog changes (DDL asks ObjectType, as it changes it).
    std::optional<std::string> KnownObjectType(std::string_view owner, std::string_view name);
    std::optional<std::string> IndexOwnerTable(std::string_view owner, std::string_view name);

    // Table or view of one owner, or nullptr.
    std::shared_ptr<const TableInfo> Table(std::string_view owner, std::string_view name);
    // Target "OWNER", "NAME" of a synonym, or nullopt.
    std::optional<std::pair<std::string, std::string>> Synonym(std::string_view owner, std::string_view name);
    std::optional<SequenceInfo> Sequence(std::string_view owner, std::string_view name);

    // What the login user may do with the table `name` of `owner`, whether
    // or not it may see it.  A service in a folder keeps no privileges:
    // every user may do everything with every table there.
    struct TableAccess
    {
        bool exists = false;
        bool select = false, insert = false, update = false, remove = false;
        bool alter = false; // drop it and make its indexes (its owner's rights)
        bool references = false; // make a foreign key that points at it
        std::string owner;  // the user who owns the table: on a server its maker, in a folder its schema's
    };
    TableAccess Access(std::string_view owner, std::string_view name);
    // Whether the login user may create tables in the schema of the user
    // `owner` (false when the service has no such user).
    bool MayCreateIn(std::string_view owner);
    // The users other than its maker that a table is granted to, each with
    // what it may do; none in a folder, which keeps no privileges.
    struct Grantee
    {
        std::string user; // "PUBLIC" for every role of the server
        bool select = false, insert = false, update = false, remove = false;
    };
    std::vector<Grantee> TableGrants(std::string_view owner, std::string_view name);
    // A tablespace that a CREATE statement names, by its Oracle name (the
    // server's tablespaces compared in upper case): on a server, whether it
    // has one (`name`, its own spelling) and whether the login may create
    // in it; a folder has none, and puts everything in its files.
    struct Tablespace
    {
        bool exists = false;
        bool usable = false;
        std::string name;
    };
    Tablespace FindTablespace(std::string_view oracleName);

    // The catalog's change counter as of the last check; Refresh() drops the
    // caches when another connection changed the catalog, and says so.
    bool Refresh();
    void Invalidate();
    long long Generation() const { return m_generation; }

private:
    sqlite3_stmt* Prepared(int slot, const char* sql);
    // Steps a statement of the catalog: true for a row, false at its end;
    // throws the error of a step that failed, the statement reset.
    bool Step(sqlite3_stmt* s);
    [[noreturn]] void Throw(int rc);
    // The server's answers (ora_catalog_pg.cpp).
    std::optional<std::string> ServerObjectType(std::string_view owner, std::string_view name);
    std::optional<std::string> ServerIndexOwnerTable(std::string_view owner, std::string_view name);
    std::shared_ptr<TableInfo> ServerTable(std::string_view owner, std::string_view name);
    std::optional<std::pair<std::string, std::string>> ServerSynonym(std::string_view owner, std::string_view name);
    std::optional<SequenceInfo> ServerSequence(std::string_view owner, std::string_view name);
    bool ServerUserExists(std::string_view owner);
    TableAccess ServerAccess(std::string_view owner, std::string_view name);
    bool ServerMayCreateIn(std::string_view owner);
    ServiceUserList ServerServiceUsers();
    std::vector<Grantee> ServerTableGrants(std::string_view owner, std::string_view name);
    Tablespace ServerTablespace(std::string_view oracleName);
    bool ServerChanged();

    sqlite3* m_db = nullptr;
    pg::Connection* m_server = nullptr;
    std::string m_user;
    std::vector<sqlite3_stmt*> m_statements;
    ErrorMaker m_errorMaker;
    std::unordered_map<std::string, std::shared_ptr<const TableInfo>> m_tables;
    std::unordered_map<std::string, std::optional<std::string>> m_objectTypes;
    long long m_dataVersion = -1;
    bool m_indexRead = false; // m_indexHeader holds the log index's header as of the last version read
    std::array<unsigned char, 48> m_indexHeader{};
    long long m_generation = 0;
};

} // namespace kvora
