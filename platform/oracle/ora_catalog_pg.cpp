// The catalog on a PostgreSQL server (see ora_catalog.h): the server's own
// catalog, where every object carries its Oracle name, and the synonyms of
// the schema "kvora".
#include "ora_catalog.h"

#include "ora_pg_p.h"

#include <cstdlib>

namespace kvora {

namespace {

std::string Text(const pg::Result& r, int row, int col)
{
    return std::string(PQgetvalue(r.get(), row, col), static_cast<std::size_t>(PQgetlength(r.get(), row, col)));
}

std::string Arg(std::string_view v)
{
    return std::string(v);
}

// An object the user has no privilege on does not exist for it, as in
// Oracle (ORA-00942); one it has some privilege on answers ORA-01031 for
// the others.
#define VISIBLE                                                                                                       \
    "(pg_catalog.pg_has_role(c.relowner, 'USAGE') OR CASE c.relkind WHEN 'S' THEN"                                   \
    " pg_catalog.has_sequence_privilege(c.oid, 'USAGE, SELECT, UPDATE') ELSE"                                         \
    " pg_catalog.has_table_privilege(c.oid, 'SELECT, INSERT, UPDATE, DELETE, REFERENCES') END)"

} // namespace

// Oracle's type of a column of PostgreSQL type `type` with modifier `mod`.
static void SetColumnType(ColumnInfo& c, const std::string& type, int mod)
{
    if (type == "numeric" || type == "int2" || type == "int4" || type == "int8" || type == "float4" ||
        type == "float8") {
        c.type = ColType::Number;
        c.length = 22;
        if (type == "numeric" && mod >= 4) {
            c.precision = ((mod - 4) >> 16) & 0xffff;
            // the scale is eleven bits, two's complement: a negative one rounds
            // to tens, hundreds ...
            c.scale = (((mod - 4) & 0x7ff) ^ 0x400) - 0x400;
        }
    } else if (type == "timestamp" || type == "timestamptz" || type == "date") {
        c.type = ColType::Date;
        c.length = 7;
    } else if (type == "bpchar") {
        c.type = ColType::Char;
        c.length = mod >= 4 ? mod - 4 : 1;
    } else if (type == "bytea") {
        c.type = ColType::Raw;
        c.length = 2000;
    } else if (type == "long_raw") {
        c.type = ColType::LongRaw;
    } else if (type == "long") {
        c.type = ColType::Long;
    } else {
        c.type = ColType::Varchar2;
        c.length = type == "varchar" && mod >= 4 ? mod - 4 : 4000;
    }
}

bool Catalog::ServerUserExists(std::string_view owner)
{
    const std::string o = Arg(owner);
    pg::Result r = m_server->Query("SELECT 1 FROM pg_catalog.pg_namespace WHERE nspname = $1", {o.c_str()});
    return PQntuples(r.get()) > 0;
}

Catalog::TableAccess Catalog::ServerAccess(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT u AND pg_catalog.has_table_privilege(c.oid, 'SELECT'), u AND pg_catalog.has_table_privilege(c.oid,"
        " 'INSERT'), u AND pg_catalog.has_table_privilege(c.oid, 'UPDATE'), u AND"
        " pg_catalog.has_table_privilege(c.oid, 'DELETE'), pg_catalog.pg_has_role(c.relowner, 'USAGE'),"
        " pg_catalog.pg_get_userbyid(c.relowner), u AND pg_catalog.has_table_privilege(c.oid, 'REFERENCES')"
        " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace,"
        " LATERAL pg_catalog.has_schema_privilege(s.oid, 'USAGE') u"
        " WHERE s.nspname = $1 AND c.relname = $2 AND c.relkind IN ('r', 'p')",
        {o.c_str(), n.c_str()});
    TableAccess a;
    if (PQntuples(r.get()) == 0)
        return a;
    const auto yes = [&](int column) { return std::string(PQgetvalue(r.get(), 0, column)) == "t"; };
    a.exists = true;
    a.select = yes(0);
    a.insert = yes(1);
    a.update = yes(2);
    a.remove = yes(3);
    a.alter = yes(4);
    a.owner = Text(r, 0, 5);
    a.references = yes(6);
    return a;
}

bool Catalog::ServerMayCreateIn(std::string_view owner)
{
    const std::string o = Arg(owner);
    pg::Result r = m_server->Query("SELECT pg_catalog.has_schema_privilege(s.oid, 'CREATE')"
                                   " FROM pg_catalog.pg_namespace s JOIN kvora.users u ON u.username = s.nspname"
                                   " WHERE s.nspname = $1",
                                   {o.c_str()});
    return PQntuples(r.get()) > 0 && std::string(PQgetvalue(r.get(), 0, 0)) == "t";
}

ServiceUserList Catalog::ServerServiceUsers()
{
    // (a list made before it kept the oids of the roles has none)
    pg::Result r = m_server->Query("SELECT k.username, r.rolname IS NOT NULL, o.rolname FROM kvora.users k"
                                   " LEFT JOIN pg_catalog.pg_roles r ON r.rolname = k.username"
                                   " LEFT JOIN pg_catalog.pg_roles o ON o.oid = (pg_catalog.to_jsonb(k) ->> 'roleid')::oid"
                                   " ORDER BY 1");
    ServiceUserList list;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const std::string user = Text(r, i, 0);
        (std::string_view(PQgetvalue(r.get(), i, 1)) == "t" ? list.users : list.withoutRole).push_back(user);
        if (std::string_view(PQgetvalue(r.get(), i, 1)) != "t" && !PQgetisnull(r.get(), i, 2))
            list.renamed[user] = Text(r, i, 2);
    }
    return list;
}

std::vector<Catalog::Grantee> Catalog::ServerTableGrants(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    // The table's access list, readable by every role; the grantee 0 is PUBLIC.
    pg::Result r = m_server->Query(
        "SELECT CASE WHEN a.grantee = 0 THEN 'PUBLIC' ELSE pg_catalog.pg_get_userbyid(a.grantee) END,"
        " bool_or(a.privilege_type = 'SELECT'), bool_or(a.privilege_type = 'INSERT'),"
        " bool_or(a.privilege_type = 'UPDATE'), bool_or(a.privilege_type = 'DELETE')"
        " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace,"
        " LATERAL pg_catalog.aclexplode(c.relacl) a"
        " WHERE s.nspname = $1 AND c.relname = $2 AND c.relkind IN ('r', 'p') AND a.grantee <> c.relowner"
        " GROUP BY 1 ORDER BY 1",
        {o.c_str(), n.c_str()});
    std::vector<Grantee> grants;
    for (int i = 0; i < PQntuples(r.get()); ++i) {
        const auto yes = [&](int column) { return std::string(PQgetvalue(r.get(), i, column)) == "t"; };
        Grantee g;
        g.user = Text(r, i, 0);
        g.select = yes(1);
        g.insert = yes(2);
        g.update = yes(3);
        g.remove = yes(4);
        if (g.select || g.insert || g.update || g.remove)
            grants.push_back(g);
    }
    return grants;
}

Catalog::Tablespace Catalog::ServerTablespace(std::string_view oracleName)
{
    const std::string n = Arg(oracleName);
    // pg_global holds the server's own catalogs alone.
    pg::Result r = m_server->Query(
        "SELECT t.spcname, t.spcname = 'pg_default' OR pg_catalog.has_tablespace_privilege(t.oid, 'CREATE')"
        " FROM pg_catalog.pg_tablespace t WHERE pg_catalog.upper(t.spcname) = $1 AND t.spcname <> 'pg_global'"
        " ORDER BY t.spcname = $1 DESC LIMIT 1",
        {n.c_str()});
    Tablespace t;
    if (PQntuples(r.get()) == 0)
        return t;
    t.exists = true;
    t.name = Text(r, 0, 0);
    t.usable = std::string(PQgetvalue(r.get(), 0, 1)) == "t";
    return t;
}

std::optional<std::string> Catalog::ServerObjectType(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT CASE c.relkind WHEN 'v' THEN 'VIEW' WHEN 'S' THEN 'SEQUENCE' ELSE 'TABLE' END"
        " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace"
        " WHERE s.nspname = $1 AND c.relname = $2 AND c.relkind IN ('r', 'p', 'v', 'S') AND " VISIBLE
        " UNION ALL SELECT 'SYNONYM' FROM kvora.synonyms WHERE owner = $1 AND synonym_name = $2",
        {o.c_str(), n.c_str()});
    if (PQntuples(r.get()) == 0)
        return std::nullopt;
    return Text(r, 0, 0);
}

std::optional<std::string> Catalog::ServerIndexOwnerTable(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT s.nspname || '.' || t.relname FROM pg_catalog.pg_index x"
        " JOIN pg_catalog.pg_class i ON i.oid = x.indexrelid JOIN pg_catalog.pg_class t ON t.oid = x.indrelid"
        " JOIN pg_catalog.pg_namespace s ON s.oid = t.relnamespace WHERE s.nspname = $1 AND i.relname = $2",
        {o.c_str(), n.c_str()});
    if (PQntuples(r.get()) == 0)
        return std::nullopt;
    return Text(r, 0, 0);
}

std::shared_ptr<TableInfo> Catalog::ServerTable(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT c.oid, c.relkind, a.attname, t.typname, a.atttypmod, a.attnotnull"
        " FROM pg_catalog.pg_class c JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace"
        " LEFT JOIN pg_catalog.pg_attribute a ON a.attrelid = c.oid AND a.attnum > 0 AND NOT a.attisdropped"
        " LEFT JOIN pg_catalog.pg_type t ON t.oid = a.atttypid"
        " WHERE s.nspname = $1 AND c.relname = $2 AND c.relkind IN ('r', 'p', 'v') AND " VISIBLE
        " ORDER BY a.attnum",
        {o.c_str(), n.c_str()});
    const int rows = PQntuples(r.get());
    if (rows == 0)
        return nullptr;
    auto info = std::make_shared<TableInfo>();
    info->owner = o;
    info->name = n;
    info->objectId = std::atoll(PQgetvalue(r.get(), 0, 0));
    // A view is the server's own; the analyzer reads it as a table.
    info->kind = Text(r, 0, 1) == "v" ? ObjectKind::View : ObjectKind::Table;
    for (int i = 0; i < rows; ++i) {
        if (PQgetisnull(r.get(), i, 2))
            continue;
        ColumnInfo c;
        c.name = Text(r, i, 2);
        SetColumnType(c, Text(r, i, 3), std::atoi(PQgetvalue(r.get(), i, 4)));
        c.nullable = Text(r, i, 5) != "t";
        info->columns.push_back(std::move(c));
    }
    return info;
}

std::optional<std::pair<std::string, std::string>> Catalog::ServerSynonym(std::string_view owner,
                                                                          std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT table_owner, table_name FROM kvora.synonyms WHERE owner = $1 AND synonym_name = $2",
        {o.c_str(), n.c_str()});
    if (PQntuples(r.get()) == 0)
        return std::nullopt;
    return std::make_pair(Text(r, 0, 0), Text(r, 0, 1));
}

std::optional<SequenceInfo> Catalog::ServerSequence(std::string_view owner, std::string_view name)
{
    const std::string o = Arg(owner), n = Arg(name);
    pg::Result r = m_server->Query(
        "SELECT q.seqmin, q.seqmax, q.seqincrement, q.seqcycle FROM pg_catalog.pg_sequence q"
        " JOIN pg_catalog.pg_class c ON c.oid = q.seqrelid JOIN pg_catalog.pg_namespace s ON s.oid = c.relnamespace"
        " WHERE s.nspname = $1 AND c.relname = $2 AND " VISIBLE,
        {o.c_str(), n.c_str()});
    if (PQntuples(r.get()) == 0)
        return std::nullopt;
    SequenceInfo info;
    info.owner = o;
    info.name = n;
    info.minValue = std::atoll(PQgetvalue(r.get(), 0, 0));
    const long long maxValue = std::atoll(PQgetvalue(r.get(), 0, 1));
    info.maxValue = maxValue == 9223372036854775807LL ? 0 : maxValue;
    info.increment = std::atoll(PQgetvalue(r.get(), 0, 2));
    info.cycle = Text(r, 0, 3) == "t";
    return info;
}

bool Catalog::ServerChanged()
{
    return m_server->CatalogChanged();
}

} // namespace kvora
