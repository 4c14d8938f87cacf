// The side catalog of a service (see ora_catalog.h).
#include "ora_catalog.h"

#include "ora_ident.h"
#include "ora_files_p.h"
#include "ora_sqlite_p.h"
#include "kvfs.h"

#include <ctime>

namespace kvora {

namespace {

const char* const kCatalogDdl =
    "CREATE TABLE IF NOT EXISTS main._ora_users ("
    " username TEXT PRIMARY KEY, salt BLOB NOT NULL, digest BLOB NOT NULL,"
    " iterations INTEGER NOT NULL, default_tablespace TEXT NOT NULL, created TEXT NOT NULL);"
    "CREATE TABLE IF NOT EXISTS main._ora_objects ("
    " object_id INTEGER PRIMARY KEY AUTOINCREMENT, owner TEXT NOT NULL, object_name TEXT NOT NULL,"
    " object_type TEXT NOT NULL, created TEXT NOT NULL);"
    "CREATE UNIQUE INDEX IF NOT EXISTS main._ora_objects_name ON _ora_objects (owner, object_name, object_type);"
    "CREATE TABLE IF NOT EXISTS main._ora_columns ("
    " owner TEXT NOT NULL, table_name TEXT NOT NULL, column_id INTEGER NOT NULL, column_name TEXT NOT NULL,"
    " data_type TEXT NOT NULL, data_length INTEGER, data_precision INTEGER, data_scale INTEGER,"
    " nullable TEXT NOT NULL, PRIMARY KEY (owner, table_name, column_id));"
    "CREATE TABLE IF NOT EXISTS main._ora_constraints ("
    " owner TEXT NOT NULL, constraint_name TEXT NOT NULL, constraint_type TEXT NOT NULL,"
    " table_name TEXT NOT NULL, columns TEXT NOT NULL, r_owner TEXT, r_table_name TEXT, r_columns TEXT,"
    " delete_rule TEXT, index_name TEXT, PRIMARY KEY (owner, constraint_name));"
    "CREATE TABLE IF NOT EXISTS main._ora_indexes ("
    " owner TEXT NOT NULL, index_name TEXT NOT NULL, table_owner TEXT NOT NULL, table_name TEXT NOT NULL,"
    " uniqueness TEXT NOT NULL, PRIMARY KEY (owner, index_name));"
    "CREATE TABLE IF NOT EXISTS main._ora_ind_columns ("
    " index_owner TEXT NOT NULL, index_name TEXT NOT NULL, column_position INTEGER NOT NULL,"
    " column_name TEXT NOT NULL, table_owner TEXT NOT NULL, table_name TEXT NOT NULL,"
    " PRIMARY KEY (index_owner, index_name, column_position));"
    "CREATE TABLE IF NOT EXISTS main._ora_synonyms ("
    " owner TEXT NOT NULL, synonym_name TEXT NOT NULL, table_owner TEXT NOT NULL, table_name TEXT NOT NULL,"
    " PRIMARY KEY (owner, synonym_name));"
    "CREATE TABLE IF NOT EXISTS main._ora_views ("
    " owner TEXT NOT NULL, view_name TEXT NOT NULL, text TEXT NOT NULL, PRIMARY KEY (owner, view_name));"
    "CREATE TABLE IF NOT EXISTS main._ora_sequences ("
    " owner TEXT NOT NULL, sequence_name TEXT NOT NULL, min_value INTEGER NOT NULL, max_value INTEGER NOT NULL,"
    " increment_by INTEGER NOT NULL, cycle_flag TEXT NOT NULL, start_with INTEGER NOT NULL,"
    " PRIMARY KEY (owner, sequence_name));";

const char* const kSequenceDdl =
    "CREATE TABLE IF NOT EXISTS main._ora_sequence_values ("
    " owner TEXT NOT NULL, sequence_name TEXT NOT NULL, next_value INTEGER NOT NULL,"
    " increment_by INTEGER NOT NULL, min_value INTEGER NOT NULL, max_value INTEGER,"
    " cycle_flag TEXT NOT NULL, PRIMARY KEY (owner, sequence_name));";

enum Slot {
    kUserExists,
    kUsers,
    kObjectType,
    kTableObject,
    kColumns,
    kViewText,
    kSynonym,
    kSequence,
    kIndexTable,
    kDataVersion,
    kSlotCount
};

ColType ParseColType(const std::string& name)
{
    if (name == "NUMBER")
        return ColType::Number;
    if (name == "CHAR")
        return ColType::Char;
    if (name == "DATE")
        return ColType::Date;
    if (name == "LONG")
        return ColType::Long;
    if (name == "LONG RAW")
        return ColType::LongRaw;
    if (name == "RAW")
        return ColType::Raw;
    if (name == "ROWID")
        return ColType::Rowid;
    return ColType::Varchar2;
}

} // namespace

const char* ColTypeName(ColType type)
{
    switch (type) {
    case ColType::Number: return "NUMBER";
    case ColType::Varchar2: return "VARCHAR2";
    case ColType::Char: return "CHAR";
    case ColType::Date: return "DATE";
    case ColType::Long: return "LONG";
    case ColType::LongRaw: return "LONG RAW";
    case ColType::Raw: return "RAW";
    case ColType::Rowid: return "ROWID";
    }
    return "VARCHAR2";
}

int TableInfo::FindColumn(std::string_view upperName) const
{
    for (std::size_t i = 0; i < columns.size(); ++i)
        if (columns[i].name == upperName)
            return static_cast<int>(i);
    return -1;
}

std::string SystemDatabasePath(const std::string& folder)
{
    return kvfs::JoinPath(folder, "system.db");
}

std::string SequenceDatabasePath(const std::string& folder)
{
    return kvfs::JoinPath(folder, "sequences.db");
}

std::string SchemaDatabasePath(const std::string& folder, std::string_view owner)
{
    std::string file;
    for (char c : owner)
        file += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return kvfs::JoinPath(folder, file + ".db");
}

bool CreateCatalogTables(sqlite3* db, std::string* error)
{
    return ExecSql(db, kCatalogDdl, error);
}

bool CreateSequenceTables(sqlite3* db, std::string* error)
{
    return ExecSql(db, kSequenceDdl, error);
}

std::string NowDateText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S", &local);
    return buf;
}

Catalog::Catalog(sqlite3* db, std::string loginUser)
    : m_db(db), m_user(std::move(loginUser)), m_statements(kSlotCount, nullptr)
{
}

Catalog::Catalog(pg::Connection* server, std::string loginUser) : m_server(server), m_user(std::move(loginUser)) {}

Catalog::~Catalog()
{
    for (sqlite3_stmt* s : m_statements)
        sqlite3_finalize(s);
}

sqlite3_stmt* Catalog::Prepared(int slot, const char* sql)
{
    sqlite3_stmt*& s = m_statements[static_cast<std::size_t>(slot)];
    if (!s) {
        if (const int rc = sqlite3_prepare_v3(m_db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s, nullptr); rc != SQLITE_OK) {
            sqlite3_finalize(s);
            s = nullptr;
            Throw(rc);
        }
    } else {
        sqlite3_reset(s);
    }
    sqlite3_clear_bindings(s);
    return s;
}

void Catalog::Throw(int rc)
{
    if (m_errorMaker)
        throw OraException(m_errorMaker(rc));
    throw OraException(600, {"catalog", sqlite3_errstr(rc)});
}

bool Catalog::Step(sqlite3_stmt* s)
{
    const int rc = sqlite3_step(s);
    if (rc == SQLITE_ROW)
        return true;
    if (rc == SQLITE_DONE)
        return false;
    // the error is taken before the reset, which would give it again
    const int code = sqlite3_extended_errcode(m_db);
    try {
        Throw(code ? code : rc);
    } catch (...) {
        sqlite3_reset(s);
        throw;
    }
}

namespace {

void BindText(sqlite3_stmt* s, int i, std::string_view v)
{
    sqlite3_bind_text(s, i, v.data(), static_cast<int>(v.size()), SQLITE_TRANSIENT);
}

std::string ColumnText(sqlite3_stmt* s, int i)
{
    const unsigned char* p = sqlite3_column_text(s, i);
    return p ? std::string(reinterpret_cast<const char*>(p), static_cast<std::size_t>(sqlite3_column_bytes(s, i))) : std::string();
}

} // namespace

bool Catalog::UserExists(std::string_view owner)
{
    if (m_server)
        return ServerUserExists(owner);
    sqlite3_stmt* s = Prepared(kUserExists, "SELECT 1 FROM main._ora_users WHERE username = ?1");
    BindText(s, 1, owner);
    const bool found = Step(s);
    sqlite3_reset(s);
    return found;
}

Catalog::TableAccess Catalog::Access(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ServerAccess(owner, name);
    TableAccess a;
    a.exists = ObjectType(owner, name) == std::optional<std::string>("TABLE");
    a.select = a.insert = a.update = a.remove = a.alter = a.references = a.exists;
    if (a.exists)
        a.owner = std::string(owner);
    return a;
}

bool Catalog::MayCreateIn(std::string_view owner)
{
    return m_server ? ServerMayCreateIn(owner) : UserExists(owner);
}

std::vector<std::string> Catalog::Users()
{
    std::vector<std::string> users;
    if (m_server)
        return users; // schemas need no attaching there
    sqlite3_stmt* s = Prepared(kUsers, "SELECT username FROM main._ora_users ORDER BY username");
    while (Step(s))
        users.push_back(ColumnText(s, 0));
    sqlite3_reset(s);
    return users;
}

ServiceUserList Catalog::ServiceUsers()
{
    return m_server ? ServerServiceUsers() : ServiceUserList{Users(), {}};
}

std::vector<Catalog::Grantee> Catalog::TableGrants(std::string_view owner, std::string_view name)
{
    return m_server ? ServerTableGrants(owner, name) : std::vector<Grantee>();
}

Catalog::Tablespace Catalog::FindTablespace(std::string_view oracleName)
{
    return m_server ? ServerTablespace(oracleName) : Tablespace();
}

std::optional<std::string> Catalog::ObjectType(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ServerObjectType(owner, name);
    sqlite3_stmt* s = Prepared(kObjectType,
                               "SELECT object_type FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2"
                               " AND object_type <> 'INDEX'");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    std::optional<std::string> type;
    if (Step(s))
        type = ColumnText(s, 0);
    sqlite3_reset(s);
    return type;
}

std::optional<std::string> Catalog::KnownObjectType(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ObjectType(owner, name);
    std::string key(owner);
    key += '\0';
    key += name;
    if (auto it = m_objectTypes.find(key); it != m_objectTypes.end())
        return it->second;
    std::optional<std::string> type = ObjectType(owner, name);
    m_objectTypes.emplace(std::move(key), type);
    return type;
}

std::optional<std::string> Catalog::IndexOwnerTable(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ServerIndexOwnerTable(owner, name);
    sqlite3_stmt* s = Prepared(kIndexTable,
                               "SELECT table_owner || '.' || table_name FROM main._ora_indexes"
                               " WHERE owner = ?1 AND index_name = ?2");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    std::optional<std::string> table;
    if (Step(s))
        table = ColumnText(s, 0);
    sqlite3_reset(s);
    return table;
}

std::shared_ptr<const TableInfo> Catalog::Table(std::string_view owner, std::string_view name)
{
    std::string key(owner);
    key += '.';
    key += name;
    if (auto it = m_tables.find(key); it != m_tables.end())
        return it->second;
    if (m_server) {
        std::shared_ptr<TableInfo> info = ServerTable(owner, name);
        if (info)
            m_tables.emplace(std::move(key), info);
        return info;
    }

    sqlite3_stmt* s = Prepared(kTableObject,
                               "SELECT object_id, object_type FROM main._ora_objects WHERE owner = ?1"
                               " AND object_name = ?2 AND object_type IN ('TABLE', 'VIEW')");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    if (!Step(s)) {
        sqlite3_reset(s);
        return nullptr;
    }
    auto info = std::make_shared<TableInfo>();
    info->owner = std::string(owner);
    info->name = std::string(name);
    info->objectId = sqlite3_column_int64(s, 0);
    info->kind = ColumnText(s, 1) == "VIEW" ? ObjectKind::View : ObjectKind::Table;
    sqlite3_reset(s);

    s = Prepared(kColumns,
                 "SELECT column_name, data_type, data_length, data_precision, data_scale, nullable"
                 " FROM main._ora_columns WHERE owner = ?1 AND table_name = ?2 ORDER BY column_id");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    while (Step(s)) {
        ColumnInfo c;
        c.name = ColumnText(s, 0);
        c.type = ParseColType(ColumnText(s, 1));
        c.length = sqlite3_column_int(s, 2);
        c.precision = sqlite3_column_type(s, 3) == SQLITE_NULL ? -1 : sqlite3_column_int(s, 3);
        c.scale = sqlite3_column_type(s, 4) == SQLITE_NULL ? -1 : sqlite3_column_int(s, 4);
        c.nullable = ColumnText(s, 5) != "N";
        info->columns.push_back(std::move(c));
    }
    sqlite3_reset(s);

    if (info->kind == ObjectKind::View) {
        s = Prepared(kViewText, "SELECT text FROM main._ora_views WHERE owner = ?1 AND view_name = ?2");
        BindText(s, 1, owner);
        BindText(s, 2, name);
        if (Step(s))
            info->viewText = ColumnText(s, 0);
        sqlite3_reset(s);
    }
    m_tables.emplace(std::move(key), info);
    return info;
}

std::optional<std::pair<std::string, std::string>> Catalog::Synonym(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ServerSynonym(owner, name);
    sqlite3_stmt* s = Prepared(kSynonym,
                               "SELECT table_owner, table_name FROM main._ora_synonyms WHERE owner = ?1"
                               " AND synonym_name = ?2");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    std::optional<std::pair<std::string, std::string>> target;
    if (Step(s))
        target = std::make_pair(ColumnText(s, 0), ColumnText(s, 1));
    sqlite3_reset(s);
    return target;
}

std::optional<SequenceInfo> Catalog::Sequence(std::string_view owner, std::string_view name)
{
    if (m_server)
        return ServerSequence(owner, name);
    sqlite3_stmt* s = Prepared(kSequence,
                               "SELECT min_value, max_value, increment_by, cycle_flag FROM main._ora_sequences"
                               " WHERE owner = ?1 AND sequence_name = ?2");
    BindText(s, 1, owner);
    BindText(s, 2, name);
    std::optional<SequenceInfo> seq;
    if (Step(s)) {
        SequenceInfo info;
        info.owner = std::string(owner);
        info.name = std::string(name);
        info.minValue = sqlite3_column_int64(s, 0);
        info.maxValue = sqlite3_column_int64(s, 1);
        info.increment = sqlite3_column_int64(s, 2);
        info.cycle = ColumnText(s, 3) == "Y";
        seq = info;
    }
    sqlite3_reset(s);
    return seq;
}

bool Catalog::Refresh()
{
    if (m_server) {
        if (!ServerChanged())
            return false;
        Invalidate();
        return true;
    }
    // A commit of another connection writes the log index's header anew:
    // while it reads as at the last look, the data version is the same.
    LogIndexHeader header{};
    const bool indexRead = ReadLogIndexHeader(m_db, "main", header);
    if (indexRead && m_indexRead && header == m_indexHeader)
        return false;
    sqlite3_stmt* s = Prepared(kDataVersion, "PRAGMA main.data_version");
    long long version = -1;
    if (Step(s))
        version = sqlite3_column_int64(s, 0);
    sqlite3_reset(s);
    m_indexRead = indexRead;
    m_indexHeader = header;
    if (version == m_dataVersion)
        return false;
    m_dataVersion = version;
    Invalidate();
    return true;
}

void Catalog::Invalidate()
{
    m_tables.clear();
    m_objectTypes.clear();
    ++m_generation;
}

} // namespace kvora
