// DDL, GRANT, REVOKE, COMMIT and ROLLBACK on a PostgreSQL server: the
// server's own DDL under the Oracle names, with Oracle's implicit commit
// before and after; each change runs as one transaction (in schema work,
// as a part of the work's) that also records the creation time and tells
// the other sessions that the catalog changed.
#include "ora_session.h"

#include "ora_analyze.h"
#include "ora_ddl_p.h"
#include "ora_emit.h"
#include "ora_errors.h"
#include "ora_ident.h"
#include "ora_log.h"
#include "ora_pg_p.h"

#include <algorithm>
#include <chrono>
#include <random>
#include <string_view>
#include <thread>

namespace kvora {

namespace {

using ddl::Join;
using sql::ConstraintDef;
using sql::Statement;
using sql::StmtKind;

// How often a change that met another session's change is tried.
constexpr int kChangeAttempts = 8;

// True for an error of the server that no Oracle number tells, of the
// SQLSTATE `state` (ORA-00600 names the state first).
bool IsServerState(const OraException& e, std::string_view state)
{
    return e.error().code == 600 && e.error().text.find("[" + std::string(state) + " ") != std::string::npos;
}

std::string Q(const std::string& name)
{
    return QuoteSqlIdentifier(name);
}

std::string QualifiedName(const std::string& owner, const std::string& name)
{
    return Q(owner) + "." + Q(name);
}

std::string ServerType(const ColumnInfo& c)
{
    switch (c.type) {
    case ColType::Number:
        if (c.precision < 0)
            return "numeric";
        return "numeric(" + std::to_string(c.precision) + ", " + std::to_string(c.scale) + ")";
    case ColType::Char: return "char(" + std::to_string(c.length > 0 ? c.length : 1) + ")";
    case ColType::Date: return "timestamp(0)";
    case ColType::Long: return "kvora.long";
    case ColType::LongRaw: return "kvora.long_raw";
    case ColType::Raw: return "bytea";
    case ColType::Rowid: return "varchar(18)";
    case ColType::Varchar2: break;
    }
    return "varchar(" + std::to_string(c.length > 0 ? c.length : 4000) + ")";
}

// Oracle's table privileges that PostgreSQL grants; ALTER and INDEX stay
// with the owner there.
std::vector<std::string> ServerPrivileges(const std::vector<std::string>& privileges, bool sequence)
{
    std::vector<std::string> out;
    for (const std::string& p : privileges) {
        if (p == "ALL")
            out.push_back(sequence ? "USAGE, SELECT" : "SELECT, INSERT, UPDATE, DELETE, REFERENCES");
        else if (sequence && p == "SELECT")
            out.push_back("USAGE, SELECT");
        else if (p == "SELECT" || p == "INSERT" || p == "UPDATE" || p == "DELETE" || p == "REFERENCES")
            out.push_back(p);
        else if (p != "ALTER" && p != "INDEX")
            throw OraException(990);
    }
    return out;
}

class ServerChange
{
public:
    explicit ServerChange(Session& session)
        : m_server(*session.Server()), m_catalog(session.catalog()), m_login(session.User()),
          m_inWork(session.SchemaWorkIsOneTransaction()), m_lockWait(session.ChangeLockWait())
    {
    }

    void Run(const Statement& s)
    {
        switch (s.kind) {
        case StmtKind::CreateTable: CreateTable(s); break;
        case StmtKind::CreateIndex: CreateIndex(s); break;
        case StmtKind::CreateSequence: CreateSequence(s); break;
        case StmtKind::CreateView: CreateView(s); break;
        case StmtKind::CreateSynonym: CreateSynonym(s); break;
        case StmtKind::DropTable: DropObject(s, "TABLE", 942); break;
        case StmtKind::DropSequence: DropObject(s, "SEQUENCE", 2289); break;
        case StmtKind::DropView: DropObject(s, "VIEW", 942); break;
        case StmtKind::DropSynonym: DropSynonym(s); break;
        case StmtKind::Grant:
        case StmtKind::Revoke: Grant(s); break;
        default: throw OraException(900);
        }
    }

private:
    std::string OwnerOf(const std::vector<std::string>& parts) const
    {
        return parts.size() == 2 ? parts[0] : m_login;
    }

    void RequireUser(const std::string& owner)
    {
        if (!m_catalog.UserExists(owner))
            throw OraException(1918, {owner});
    }

    // Runs `ddl` with the note of the new object's creation time (`noted`
    // names it) and the announcement, as one transaction.  `serialized`
    // names the schema whose own catalog row the change updates (a grant
    // makes its object reachable there): the server refuses the second of
    // two such updates at once, so the changes of every session on one
    // schema run one after the other.  A change that failed for another
    // session's at the same moment runs again: the server's serialization
    // failures and deadlocks, and for a change of a schema's row its
    // internal error, which is how it refuses an update of a row that a
    // session outside these locks (the administrator's GRANT on the schema)
    // updated meanwhile.
    //
    // In schema work the change joins the work's transaction, as a
    // savepoint of it that a failure undoes alone; the work's COMMIT
    // commits it (and lets go of the schema's lock, held till then).
    void Change(const std::string& ddl, const std::string& noted = std::string(),
                const std::string& created = std::string(), const std::string& serialized = std::string())
    {
        // (outside schema work its own transaction, waiting for another
        // session's lock as long as the session says)
        std::string sql = m_inWork           ? "SAVEPOINT kvora_change;"
                          : m_lockWait < 0 ? "BEGIN;"
                                           : "BEGIN; " + pg::LocalLockTimeout(m_lockWait) + ";";
        if (!serialized.empty())
            sql += " SELECT pg_catalog.pg_advisory_xact_lock(" + std::string(pg::kSchemaChangeSpace) +
                   ", pg_catalog.hashtext(" + QuoteLiteral(serialized) + "));";
        sql += " " + ddl + ";";
        if (!noted.empty())
            sql += " SELECT kvora.note_created(" + QuoteLiteral(noted) + "::regclass" +
                   (created.empty() ? std::string() : ", " + QuoteLiteral(created) + "::timestamp") + ");";
        sql += " NOTIFY " + std::string(pg::kCatalogChannel) +
               (m_inWork ? "; RELEASE SAVEPOINT kvora_change" : "; COMMIT");
        const auto undo = [&] {
            if (m_server.Lost() || !m_server.InTransaction())
                return;
            m_server.Exec(m_inWork ? "ROLLBACK TO SAVEPOINT kvora_change; RELEASE SAVEPOINT kvora_change"
                                   : "ROLLBACK");
        };
        std::minstd_rand pause(static_cast<unsigned>(PQbackendPID(m_server.get())));
        for (int attempt = 1;; ++attempt) {
            try {
                // (cancelled by a stop, it is undone as a failure is)
                m_server.Exec(sql, true);
                return;
            } catch (const OraException& e) {
                undo();
                const bool concurrent =
                    IsConcurrencyError(e.error().code) || (!serialized.empty() && IsServerState(e, "XX000"));
                if (!concurrent || attempt == kChangeAttempts || m_server.Lost())
                    throw;
            } catch (...) {
                undo();
                throw;
            }
            // Longer each time, and unlike the other session's pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(attempt * 20 + pause() % 50));
        }
    }

    // ---- CREATE TABLE ------------------------------------------------------
    void CreateTable(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        RequireUser(owner);
        if (m_catalog.ObjectType(owner, name))
            throw OraException(955);
        std::vector<ColumnInfo> columns = ddl::TableColumns(s);
        auto has = [&](const std::string& col) {
            return std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& x) { return x.name == col; });
        };
        std::string body;
        int primaryKeys = 0;
        for (const ConstraintDef& k : s.constraints) {
            for (const std::string& col : k.columns)
                if (!has(col))
                    throw OraException(904, {"\"" + col + "\""});
            if (k.type == 'P' && ++primaryKeys > 1)
                throw OraException(2260);
            if (k.type == 'C')
                continue;
            const std::string constraint = k.name.empty() ? SystemConstraintName() : k.name;
            body += ", CONSTRAINT " + Q(constraint);
            if (k.type == 'P') {
                body += " PRIMARY KEY (" + Join(k.columns, ", ", true) + ")" +
                        InTablespace(k.indexTablespace, " USING INDEX TABLESPACE ");
            } else if (k.type == 'U') {
                body += " UNIQUE (" + Join(k.columns, ", ", true) + ")" +
                        InTablespace(k.indexTablespace, " USING INDEX TABLESPACE ");
            } else {
                std::string reference;
                if (k.refTable.back() == name && OwnerOf(k.refTable) == owner) {
                    reference = QualifiedName(owner, name);
                } else {
                    sql::Analyzer analyzer(m_catalog, m_login, "");
                    const auto t = analyzer.ResolveTable(k.refTable);
                    if (t->kind != ObjectKind::Table)
                        throw OraException(942);
                    reference = QualifiedName(t->owner, t->name);
                }
                body += " FOREIGN KEY (" + Join(k.columns, ", ", true) + ") REFERENCES " + reference +
                        (k.refColumns.empty() ? std::string() : " (" + Join(k.refColumns, ", ", true) + ")") +
                        (k.cascade ? " ON DELETE CASCADE" : "");
            }
        }
        std::string ddl = "CREATE TABLE " + QualifiedName(owner, name) + " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            ddl += (i ? ", " : "") + Q(columns[i].name) + " " + ServerType(columns[i]);
            if (!columns[i].nullable)
                ddl += " NOT NULL";
        }
        ddl += body + ")" + InTablespace(s.tablespace, " TABLESPACE ");
        try {
            Change(ddl, QualifiedName(owner, name));
        } catch (const OraException& e) {
            // A reference to columns that are no key of their table.
            if (IsServerState(e, "42830"))
                throw OraException(2270);
            throw;
        }
    }

    // Where the server puts a table or index whose statement names a
    // tablespace, after `words`: there when the server has it and the login
    // may create in it, else ("") in the database's default tablespace (the
    // loaders' tablespace questions say so).
    std::string InTablespace(const std::string& tablespace, const char* words)
    {
        if (tablespace.empty())
            return std::string();
        const Catalog::Tablespace t = m_catalog.FindTablespace(tablespace);
        return t.usable && t.name != "pg_default" ? words + Q(t.name) : std::string();
    }

    std::string SystemConstraintName()
    {
        pg::Result r = m_server.Query("SELECT nextval('kvora.constraint_names')");
        char name[32];
        std::snprintf(name, sizeof name, "SYS_C%06lld", std::atoll(PQgetvalue(r.get(), 0, 0)));
        return name;
    }

    // ---- CREATE INDEX ------------------------------------------------------
    void CreateIndex(const Statement& s)
    {
        RequireUser(OwnerOf(s.target));
        const std::string& name = s.target.back();
        sql::Analyzer analyzer(m_catalog, m_login, "");
        const std::shared_ptr<const TableInfo> table = analyzer.ResolveTable(s.indexTable);
        if (table->kind == ObjectKind::View)
            throw OraException(1702);
        if (table->kind != ObjectKind::Table)
            throw OraException(1031);
        std::vector<std::string> cols;
        for (const std::string& c : s.indexColumns) {
            if (table->FindColumn(c) < 0)
                throw OraException(904, {"\"" + c + "\""});
            if (std::find(cols.begin(), cols.end(), c) != cols.end())
                throw OraException(957);
            cols.push_back(c);
        }
        const std::string target = QualifiedName(table->owner, table->name);
        const std::string list = Join(cols, ",", false);
        pg::Result same = m_server.Query(
            "SELECT 1 FROM pg_catalog.pg_index x WHERE x.indrelid = $1::regclass AND array_to_string(ARRAY("
            "SELECT a.attname FROM unnest(x.indkey) WITH ORDINALITY k(n, o) JOIN pg_catalog.pg_attribute a"
            " ON a.attrelid = x.indrelid AND a.attnum = k.n ORDER BY k.o), ',') = $2",
            {target.c_str(), list.c_str()});
        if (PQntuples(same.get()) > 0)
            throw OraException(1408);
        if (m_catalog.IndexOwnerTable(table->owner, name) || m_catalog.ObjectType(table->owner, name))
            throw OraException(955);
        // The server keeps an index in its table's schema, whatever owner
        // the statement names.
        const std::string ddl = std::string(s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") + Q(name) + " ON " +
                                target + " (" + Join(cols, ", ", true) + ")" +
                                InTablespace(s.tablespace, " TABLESPACE ");
        try {
            Change(ddl, QualifiedName(table->owner, name));
        } catch (const OraException& e) {
            if (e.error().code == 1)
                throw OraException(1452);
            // A full disk under the server names the index, not its file.
            if (e.error().code == 1653)
                throw OraException(1654, {table->owner + "." + name});
            throw;
        }
    }

    // ---- sequences ----------------------------------------------------------
    void CreateSequence(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        RequireUser(owner);
        if (m_catalog.ObjectType(owner, name))
            throw OraException(955);
        const ddl::SequenceDesc q = ddl::CheckedSequence(s);
        std::string ddl = "CREATE SEQUENCE " + QualifiedName(owner, name) + " INCREMENT BY " +
                          std::to_string(q.increment) + " MINVALUE " + std::to_string(q.minValue) +
                          (q.bounded ? " MAXVALUE " + std::to_string(q.maxValue) : std::string(" NO MAXVALUE")) +
                          " START WITH " + std::to_string(q.start) + (s.cycle ? " CYCLE" : " NO CYCLE");
        Change(ddl, QualifiedName(owner, name));
    }

    // ---- views and synonyms --------------------------------------------------
    void CreateView(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        RequireUser(owner);
        const std::optional<std::string> existing = m_catalog.ObjectType(owner, name);
        if (existing && !(s.orReplace && *existing == "VIEW"))
            throw OraException(955);
        sql::Analyzer analyzer(m_catalog, m_login, s.viewText);
        analyzer.AnalyzeTopQuery(*s.query, owner);
        std::vector<std::string> names;
        for (const ColumnInfo& c : s.query->outputs)
            names.push_back(c.name);
        if (!s.viewColumns.empty()) {
            if (s.viewColumns.size() != names.size())
                throw OraException(1730);
            names = s.viewColumns;
        }
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!IsPlainIdentifier(names[i]))
                throw OraException(998);
            for (std::size_t j = 0; j < i; ++j)
                if (names[j] == names[i])
                    throw OraException(957);
        }
        const std::string target = QualifiedName(owner, name);
        std::string created;
        std::string ddl;
        if (existing) {
            pg::Result r = m_server.Query("SELECT created FROM kvora.created WHERE object_id = $1::regclass",
                                          {target.c_str()});
            if (PQntuples(r.get()) > 0)
                created = PQgetvalue(r.get(), 0, 0);
            ddl = "DROP VIEW " + target + "; ";
        }
        ddl += "CREATE VIEW " + target + " (" + Join(names, ", ", true) + ") AS " +
               sql::EmitQuery(*s.query, sql::Dialect::Postgres);
        Change(ddl, target, created);
    }

    void CreateSynonym(const Statement& s)
    {
        const std::string owner = s.isPublic ? std::string("PUBLIC") : OwnerOf(s.target);
        if (!s.isPublic)
            RequireUser(owner);
        const std::string& name = s.target.back();
        const std::optional<std::string> existing = m_catalog.ObjectType(owner, name);
        if (existing && !(s.orReplace && *existing == "SYNONYM"))
            throw OraException(955);
        const std::string targetOwner = OwnerOf(s.synonymTarget);
        const std::string& targetName = s.synonymTarget.back();
        Change("SELECT kvora.create_synonym(" + QuoteLiteral(owner) + ", " + QuoteLiteral(name) + ", " +
               QuoteLiteral(targetOwner) + ", " + QuoteLiteral(targetName) + ")");
    }

    void DropSynonym(const Statement& s)
    {
        const std::string owner = s.isPublic ? std::string("PUBLIC") : OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>("SYNONYM"))
            throw OraException(s.isPublic ? 1432 : 1434);
        Change("SELECT kvora.drop_synonym(" + QuoteLiteral(owner) + ", " + QuoteLiteral(name) + ")");
    }

    // ---- DROP ----------------------------------------------------------------
    void DropObject(const Statement& s, const char* type, int missing)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>(type))
            throw OraException(missing);
        const std::string target = QualifiedName(owner, name);
        if (s.kind == StmtKind::DropTable) {
            pg::Result children = m_server.Query(
                "SELECT 1 FROM pg_catalog.pg_constraint WHERE contype = 'f' AND confrelid = $1::regclass"
                " AND conrelid <> confrelid",
                {target.c_str()});
            if (PQntuples(children.get()) > 0)
                throw OraException(2449);
        }
        // Views over the object go with it (Oracle would keep them, invalid).
        Change("DROP " + std::string(type) + " " + target + (s.kind == StmtKind::DropSequence ? "" : " CASCADE"));
    }

    // ---- GRANT and REVOKE -----------------------------------------------------
    void Grant(const Statement& s)
    {
        std::string owner, name;
        bool sequence = false;
        try {
            sql::Analyzer analyzer(m_catalog, m_login, "");
            const std::shared_ptr<const TableInfo> t = analyzer.ResolveTable(s.target);
            if (t->kind == ObjectKind::Dictionary)
                throw OraException(1031);
            owner = t->owner;
            name = t->name;
        } catch (const OraException& e) {
            if (e.error().code != 942)
                throw;
            sql::Analyzer analyzer(m_catalog, m_login, "");
            try {
                std::tie(owner, name) = analyzer.ResolveSequence(s.target);
                sequence = true;
            } catch (const OraException&) {
                throw e;
            }
        }
        const std::vector<std::string> privileges = ServerPrivileges(s.privileges, sequence);
        if (privileges.empty()) {
            LogLine("grant of ALTER or INDEX on " + owner + "." + name + " has no effect: only the owner alters"
                    " and indexes a table on the server");
            return;
        }
        std::string grantees;
        for (const std::string& g : s.grantees)
            grantees += (grantees.empty() ? "" : ", ") + (g == "PUBLIC" ? g : Q(g));
        const std::string object = std::string(sequence ? "SEQUENCE " : "TABLE ") + QualifiedName(owner, name);
        const std::string list = Join(privileges, ", ", false);
        // The server only warns when a grantor may not grant; Oracle refuses.
        const std::string target = QualifiedName(owner, name);
        std::string each; // every privilege held with its grant option
        for (std::size_t p = 0; p < list.size();) {
            const std::size_t comma = list.find(", ", p);
            const std::string one = list.substr(p, comma == std::string::npos ? std::string::npos : comma - p);
            each += std::string(" AND pg_catalog.") + (sequence ? "has_sequence_privilege" : "has_table_privilege") +
                    "(c.oid, '" + one + " WITH GRANT OPTION')";
            p = comma == std::string::npos ? list.size() : comma + 2;
        }
        pg::Result may = m_server.Query("SELECT pg_catalog.pg_has_role(c.relowner, 'USAGE') OR (TRUE" + each +
                                            ") FROM pg_catalog.pg_class c WHERE c.oid = $1::regclass",
                                        {target.c_str()});
        if (PQntuples(may.get()) == 0 || std::string(PQgetvalue(may.get(), 0, 0)) != "t")
            throw OraException(1031);
        if (s.kind == StmtKind::Revoke) {
            Change("REVOKE " + list + " ON " + object + " FROM " + grantees, std::string(), std::string(), owner);
            return;
        }
        // An object granted is reachable in its schema, as Oracle has it;
        // the schema's row is written only for grantees that cannot reach it
        // yet (each write of it meets the other sessions' writes).
        const std::string reach = Unreached(owner, s.grantees);
        Change((reach.empty() ? std::string() : "GRANT USAGE ON SCHEMA " + Q(owner) + " TO " + reach + "; ") + "GRANT " +
                   list + " ON " + object + " TO " + grantees + (s.grantOption ? " WITH GRANT OPTION" : ""),
               std::string(), std::string(), owner);
    }

    // Those of `grantees` (a grant's list: PUBLIC or roles) that may not
    // use the schema of `owner`, quoted and separated by commas; a name that
    // is no role is there too (the grant then names it).
    std::string Unreached(const std::string& owner, const std::vector<std::string>& grantees)
    {
        std::vector<std::string> names;
        std::string list;
        for (const std::string& g : grantees)
            if (g != "PUBLIC") {
                names.push_back(g);
                list += (list.empty() ? "$" : ", $") + std::to_string(names.size() + 1);
            }
        std::vector<std::string> reached;
        if (!names.empty()) {
            std::vector<const char*> params = {owner.c_str()};
            for (const std::string& n : names)
                params.push_back(n.c_str());
            pg::Result r = m_server.Query("SELECT r.rolname FROM pg_catalog.pg_roles r, pg_catalog.pg_namespace n"
                                          " WHERE n.nspname = $1 AND r.rolname IN (" +
                                              list + ") AND pg_catalog.has_schema_privilege(r.oid, n.oid, 'USAGE')",
                                          params);
            for (int i = 0; i < PQntuples(r.get()); ++i)
                reached.emplace_back(PQgetvalue(r.get(), i, 0));
        }
        std::string out;
        for (const std::string& g : grantees)
            if (std::find(reached.begin(), reached.end(), g) == reached.end())
                out += (out.empty() ? "" : ", ") + (g == "PUBLIC" ? g : Q(g));
        return out;
    }

    pg::Connection& m_server;
    Catalog& m_catalog;
    std::string m_login;
    bool m_inWork = false; // schema work: no commit of its own
    int m_lockWait = -1;   // Session::ChangeLockWait
};

} // namespace

void Session::RunServerChange(const sql::Statement& s)
{
    ServerChange(*this).Run(s);
}

} // namespace kvora
