// DDL, GRANT, COMMIT and ROLLBACK statements of a session: SQLite's own DDL
// plus the side catalog rows, in one transaction, with Oracle's implicit
// commit before and after.
#include "ora_session.h"

#include "ora_analyze.h"
#include "ora_ddl_p.h"
#include "ora_ident.h"
#include "ora_log.h"
#include "ora_sqlite_p.h"

#include <algorithm>
#include <climits>
#include <cstdio>

namespace kvora {

std::string ddl::Join(const std::vector<std::string>& names, const char* separator, bool quote)
{
    std::string out;
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (i)
            out += separator;
        out += quote ? QuoteSqlIdentifier(names[i]) : names[i];
    }
    return out;
}

ddl::SequenceDesc ddl::CheckedSequence(const sql::Statement& s)
{
    SequenceDesc q;
    q.increment = s.incrementBy;
    q.minValue = s.minValue ? *s.minValue : (q.increment > 0 ? 1 : LLONG_MIN / 2);
    q.bounded = s.maxValue.has_value() || q.increment < 0;
    q.maxValue = s.maxValue ? *s.maxValue : (q.increment > 0 ? 0 : -1);
    q.start = s.startWith ? *s.startWith : (q.increment > 0 ? q.minValue : q.maxValue);
    if (q.start < q.minValue)
        throw OraException(4006);
    if (q.bounded && q.start > q.maxValue)
        throw OraException(4008);
    return q;
}

std::vector<ColumnInfo> ddl::TableColumns(const sql::Statement& s)
{
    std::vector<ColumnInfo> columns;
    for (const sql::ColumnDef& c : s.columns) {
        if (std::any_of(columns.begin(), columns.end(), [&](const ColumnInfo& x) { return x.name == c.name; }))
            throw OraException(957);
        columns.push_back(c.info);
    }
    return columns;
}

namespace {

using ddl::Join;
using sql::ConstraintDef;
using sql::Statement;
using sql::StmtKind;

const char* Affinity(ColType type)
{
    switch (type) {
    case ColType::Number: return "NUMERIC";
    case ColType::Raw:
    case ColType::LongRaw: return "BLOB";
    default: return "TEXT";
    }
}

class SchemaChange
{
public:
    explicit SchemaChange(Session& session)
        : m_session(session), m_db(session.Handle()), m_catalog(session.catalog()), m_login(session.User())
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
        case StmtKind::DropTable: DropTable(s); break;
        case StmtKind::DropSequence: DropSequence(s); break;
        case StmtKind::DropView: DropView(s); break;
        case StmtKind::DropSynonym: DropSynonym(s); break;
        case StmtKind::Grant:
        case StmtKind::Revoke: Grant(s); break;
        default: throw OraException(900);
        }
    }

private:
    // ---- helpers ---------------------------------------------------------
    // A change's transaction: its own, or within the open transaction of
    // schema work a savepoint of it, which a failed change is undone to.
    class Transaction
    {
    public:
        explicit Transaction(SchemaChange& c) : m_change(c), m_nested(!sqlite3_get_autocommit(c.m_db))
        {
            m_change.Exec(m_nested ? "SAVEPOINT kvora_change" : "BEGIN");
        }
        ~Transaction()
        {
            if (m_done)
                return;
            if (!m_nested) {
                ExecSql(m_change.m_db, "ROLLBACK");
                return;
            }
            // (SQLite may have undone the whole transaction after a failure)
            if (sqlite3_get_autocommit(m_change.m_db) ||
                !ExecSql(m_change.m_db, "ROLLBACK TO kvora_change; RELEASE kvora_change"))
                m_change.m_session.SchemaWorkLost();
        }
        void Commit() { Commit(nullptr, nullptr); }
        // The commit of a change that makes or drops the table: refused part
        // way, the catalog and the schema's file are put in step again
        // (Reconcile) before the refusal is thrown.  Within schema work the
        // table is noted for the work's commit.
        void CommitTable(const std::string& owner, const std::string& name) { Commit(&owner, &name); }

    private:
        void Commit(const std::string* owner, const std::string* name)
        {
            if (m_nested) {
                m_change.Exec("RELEASE kvora_change");
                m_done = true;
                if (owner)
                    m_change.m_session.NoteWorkTable(*owner, *name);
                return;
            }
            try {
                m_change.Exec("COMMIT");
            } catch (const OraException&) {
                ExecSql(m_change.m_db, "ROLLBACK");
                m_done = true;
                if (owner)
                    m_change.Reconcile(*owner, *name);
                throw;
            }
            m_done = true;
        }

        SchemaChange& m_change;
        bool m_nested;
        bool m_done = false;
    };

    void Exec(const std::string& sql, int alreadyExistsCode = 955)
    {
        const int rc = sqlite3_exec(m_db, sql.c_str(), nullptr, nullptr, nullptr);
        if (rc == SQLITE_OK)
            return;
        const std::string message = sqlite3_errmsg(m_db);
        if (message.find("already exists") != std::string::npos)
            throw OraException(alreadyExistsCode);
        throw OraException(m_session.SqliteError(rc, nullptr));
    }

    // The next row of a catalog query; a query the files refuse throws
    // that refusal, never taken for a catalog without the row.
    bool Next(SqlStatement& q)
    {
        const int rc = q.Ok() ? q.Step() : sqlite3_errcode(m_db);
        if (rc == SQLITE_ROW)
            return true;
        if (rc == SQLITE_DONE)
            return false;
        throw OraException(m_session.SqliteError(sqlite3_extended_errcode(m_db), nullptr));
    }

    // Runs a prepared catalog statement with text/integer/NULL arguments.
    struct Arg
    {
        enum { Text, Int, Null } kind;
        std::string text;
        long long value = 0;
        Arg(std::string t) : kind(Text), text(std::move(t)) {}
        Arg(const char* t) : kind(Text), text(t) {}
        Arg(long long v) : kind(Int), value(v) {}
        Arg(int v) : kind(Int), value(v) {}
        static Arg NullValue()
        {
            Arg a(0);
            a.kind = Null;
            return a;
        }
    };

    void Write(const char* sql, std::initializer_list<Arg> args)
    {
        SqlStatement q(m_db, sql);
        int i = 1;
        for (const Arg& a : args) {
            if (a.kind == Arg::Text)
                q.Bind(i, a.text);
            else if (a.kind == Arg::Int)
                q.Bind(i, a.value);
            else
                q.BindNull(i);
            ++i;
        }
        if (!q.Ok() || !q.Run())
            throw OraException(m_session.SqliteError(sqlite3_errcode(m_db), nullptr));
    }

    std::string OwnerOf(const std::vector<std::string>& parts) const
    {
        return parts.size() == 2 ? parts[0] : m_login;
    }

    void RequireUser(const std::string& owner)
    {
        if (!m_catalog.UserExists(owner))
            throw OraException(1918, {owner});
    }

    long long AddObject(const std::string& owner, const std::string& name, const char* type,
                        const std::string& created)
    {
        Write("INSERT INTO main._ora_objects (owner, object_name, object_type, created) VALUES (?1, ?2, ?3, ?4)",
              {owner, name, type, created});
        return sqlite3_last_insert_rowid(m_db);
    }

    void AddColumns(const std::string& owner, const std::string& table, const std::vector<ColumnInfo>& columns)
    {
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const ColumnInfo& c = columns[i];
            Write("INSERT INTO main._ora_columns (owner, table_name, column_id, column_name, data_type, data_length,"
                  " data_precision, data_scale, nullable) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9)",
                  {owner, table, static_cast<long long>(i + 1), c.name, ColTypeName(c.type), c.length,
                   c.precision >= 0 ? Arg(c.precision) : Arg::NullValue(),
                   c.precision >= 0 ? Arg(c.scale) : Arg::NullValue(), c.nullable ? "Y" : "N"});
        }
    }

    void AddIndex(const std::string& owner, const std::string& name, const std::string& tableOwner,
                  const std::string& table, bool unique, const std::vector<std::string>& columns,
                  const std::string& created)
    {
        Write("INSERT INTO main._ora_indexes (owner, index_name, table_owner, table_name, uniqueness)"
              " VALUES (?1, ?2, ?3, ?4, ?5)",
              {owner, name, tableOwner, table, unique ? "UNIQUE" : "NONUNIQUE"});
        for (std::size_t i = 0; i < columns.size(); ++i)
            Write("INSERT INTO main._ora_ind_columns (index_owner, index_name, column_position, column_name,"
                  " table_owner, table_name) VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
                  {owner, name, static_cast<long long>(i + 1), columns[i], tableOwner, table});
        AddObject(owner, name, "INDEX", created);
    }

    bool IndexExists(const std::string& owner, const std::string& name)
    {
        return m_catalog.IndexOwnerTable(owner, name).has_value();
    }

    bool ConstraintExists(const std::string& owner, const std::string& name)
    {
        SqlStatement q(m_db, "SELECT 1 FROM main._ora_constraints WHERE owner = ?1 AND constraint_name = ?2");
        q.Bind(1, owner).Bind(2, name);
        return Next(q);
    }

    std::string SystemConstraintName()
    {
        SqlStatement q(m_db,
                       "SELECT max(CAST(substr(constraint_name, 6) AS INTEGER)) FROM main._ora_constraints"
                       " WHERE substr(constraint_name, 1, 5) = 'SYS_C'");
        long long n = 0;
        if (Next(q))
            n = q.Int(0);
        char name[32];
        std::snprintf(name, sizeof name, "SYS_C%06lld", n + 1 + m_generated++);
        return name;
    }

    // Key columns ("A,B") of the primary key or unique constraints of a table.
    std::vector<std::string> KeyColumns(const std::string& owner, const std::string& table, bool primaryOnly)
    {
        std::vector<std::string> keys;
        SqlStatement q(m_db, primaryOnly ? "SELECT columns FROM main._ora_constraints WHERE owner = ?1 AND table_name = ?2"
                                           " AND constraint_type = 'P'"
                                         : "SELECT columns FROM main._ora_constraints WHERE owner = ?1 AND table_name = ?2"
                                           " AND constraint_type IN ('P', 'U')");
        q.Bind(1, owner).Bind(2, table);
        while (Next(q))
            keys.push_back(q.Text(0));
        return keys;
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
        auto findColumn = [&](const std::string& col) {
            for (std::size_t i = 0; i < columns.size(); ++i)
                if (columns[i].name == col)
                    return static_cast<int>(i);
            throw OraException(904, {"\"" + col + "\""});
        };

        struct Resolved
        {
            ConstraintDef def;
            std::string refOwner;
            std::string refTable;
            bool enforced = true;
        };
        std::vector<Resolved> constraints;
        int primaryKeys = 0;
        std::vector<std::string> names;
        for (const ConstraintDef& k : s.constraints) {
            Resolved r;
            r.def = k;
            if (r.def.name.empty())
                r.def.name = SystemConstraintName();
            if (ConstraintExists(owner, r.def.name) ||
                std::find(names.begin(), names.end(), r.def.name) != names.end())
                throw OraException(2264);
            names.push_back(r.def.name);
            for (const std::string& col : k.columns)
                findColumn(col);
            if (k.type == 'P') {
                if (++primaryKeys > 1)
                    throw OraException(2260);
                for (const std::string& col : k.columns)
                    columns[static_cast<std::size_t>(findColumn(col))].nullable = false;
            }
            if (k.type == 'P' || k.type == 'U') {
                if (IndexExists(owner, r.def.name))
                    throw OraException(955);
            }
            if (k.type == 'R')
                ResolveReference(s, owner, name, columns, r.def, r.refOwner, r.refTable, r.enforced);
            constraints.push_back(std::move(r));
        }

        std::string ddl = "CREATE TABLE " + QuoteSqlIdentifier(owner) + "." + QuoteSqlIdentifier(name) + " (";
        for (std::size_t i = 0; i < columns.size(); ++i) {
            ddl += (i ? ", " : "") + QuoteSqlIdentifier(columns[i].name) + " " + Affinity(columns[i].type);
            if (!columns[i].nullable)
                ddl += " NOT NULL";
        }
        for (const Resolved& r : constraints) {
            const ConstraintDef& k = r.def;
            if (k.type == 'R' && !r.enforced)
                continue;
            ddl += ", CONSTRAINT " + QuoteSqlIdentifier(k.name);
            if (k.type == 'P')
                ddl += " PRIMARY KEY (" + Join(k.columns, ", ", true) + ")";
            else if (k.type == 'U')
                ddl += " UNIQUE (" + Join(k.columns, ", ", true) + ")";
            else
                ddl += " FOREIGN KEY (" + Join(k.columns, ", ", true) + ") REFERENCES " +
                       QuoteSqlIdentifier(r.refTable) + " (" + Join(k.refColumns, ", ", true) + ")" +
                       (k.cascade ? " ON DELETE CASCADE" : "");
        }
        ddl += ")";

        const std::string now = NowDateText();
        Transaction tx(*this);
        Exec(ddl);
        AddObject(owner, name, "TABLE", now);
        AddColumns(owner, name, columns);
        for (const Resolved& r : constraints) {
            const ConstraintDef& k = r.def;
            const char type[2] = {k.type, 0};
            Write("INSERT INTO main._ora_constraints (owner, constraint_name, constraint_type, table_name, columns,"
                  " r_owner, r_table_name, r_columns, delete_rule, index_name) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10)",
                  {owner, k.name, type, name, Join(k.columns, ",", false),
                   k.type == 'R' ? Arg(r.refOwner) : Arg::NullValue(), k.type == 'R' ? Arg(r.refTable) : Arg::NullValue(),
                   k.type == 'R' ? Arg(Join(k.refColumns, ",", false)) : Arg::NullValue(),
                   k.type == 'R' ? Arg(k.cascade ? "CASCADE" : "NO ACTION") : Arg::NullValue(),
                   k.type == 'R' ? Arg::NullValue() : Arg(k.name)});
            if (k.type == 'P' || k.type == 'U')
                AddIndex(owner, k.name, owner, name, true, k.columns, now);
        }
        tx.CommitTable(owner, name);
    }

    void ResolveReference(const Statement& s, const std::string& owner, const std::string& name,
                          const std::vector<ColumnInfo>& columns, ConstraintDef& k, std::string& refOwner,
                          std::string& refTable, bool& enforced)
    {
        refOwner = k.refTable.size() == 2 ? k.refTable[0] : owner;
        refTable = k.refTable.back();
        std::vector<std::string> keys;
        if (refOwner == owner && refTable == name) {
            // A key of the table being created.
            for (const ConstraintDef& other : s.constraints)
                if (other.type == 'P' || other.type == 'U')
                    keys.push_back(Join(other.columns, ",", false));
            if (k.refColumns.empty()) {
                for (const ConstraintDef& other : s.constraints)
                    if (other.type == 'P')
                        k.refColumns = other.columns;
            }
            for (const std::string& col : k.refColumns)
                if (std::none_of(columns.begin(), columns.end(), [&](const ColumnInfo& c) { return c.name == col; }))
                    throw OraException(904, {"\"" + col + "\""});
        } else {
            if (m_catalog.ObjectType(refOwner, refTable) != std::optional<std::string>("TABLE"))
                throw OraException(942);
            if (k.refColumns.empty()) {
                const std::vector<std::string> primary = KeyColumns(refOwner, refTable, true);
                if (primary.empty())
                    throw OraException(2268);
                std::string list = primary.front();
                for (std::size_t p = 0; p != std::string::npos;) {
                    const std::size_t comma = list.find(',', p);
                    k.refColumns.push_back(list.substr(p, comma == std::string::npos ? std::string::npos : comma - p));
                    p = comma == std::string::npos ? comma : comma + 1;
                }
            }
            keys = KeyColumns(refOwner, refTable, false);
        }
        if (k.refColumns.size() != k.columns.size())
            throw OraException(2256);
        if (std::find(keys.begin(), keys.end(), Join(k.refColumns, ",", false)) == keys.end())
            throw OraException(2270);
        if (refOwner != owner) {
            // SQLite enforces keys within one database file only.
            enforced = false;
            LogLine("foreign key " + owner + "." + k.name + " references another schema (" + refOwner + "." +
                    refTable + "); it is recorded but not enforced");
        }
    }

    // ---- CREATE INDEX ------------------------------------------------------
    void CreateIndex(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        RequireUser(owner);
        sql::Analyzer analyzer(m_catalog, m_login, "");
        const std::shared_ptr<const TableInfo> table = analyzer.ResolveTable(s.indexTable);
        if (table->kind == ObjectKind::View)
            throw OraException(1702);
        if (table->kind != ObjectKind::Table)
            throw OraException(1031);
        if (IndexExists(owner, name))
            throw OraException(955);
        std::vector<std::string> cols;
        for (const std::string& c : s.indexColumns) {
            if (table->FindColumn(c) < 0)
                throw OraException(904, {"\"" + c + "\""});
            if (std::find(cols.begin(), cols.end(), c) != cols.end())
                throw OraException(957);
            cols.push_back(c);
        }
        SqlStatement same(m_db,
                          "SELECT 1 FROM main._ora_indexes i WHERE i.table_owner = ?1 AND i.table_name = ?2"
                          " AND (SELECT group_concat(column_name, ',') FROM (SELECT column_name FROM main._ora_ind_columns c"
                          " WHERE c.index_owner = i.owner AND c.index_name = i.index_name ORDER BY column_position)) = ?3");
        same.Bind(1, table->owner).Bind(2, table->name).Bind(3, Join(cols, ",", false));
        if (Next(same))
            throw OraException(1408);

        const std::string ddl = std::string(s.unique ? "CREATE UNIQUE INDEX " : "CREATE INDEX ") +
                                QuoteSqlIdentifier(table->owner) + "." + QuoteSqlIdentifier(name) + " ON " +
                                QuoteSqlIdentifier(table->name) + " (" + Join(cols, ", ", true) + ")";
        Transaction tx(*this);
        const int rc = sqlite3_exec(m_db, ddl.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) {
            const int ext = sqlite3_extended_errcode(m_db);
            if (ext == SQLITE_CONSTRAINT_UNIQUE || ext == SQLITE_CONSTRAINT_PRIMARYKEY)
                throw OraException(1452);
            if (std::string(sqlite3_errmsg(m_db)).find("already exists") != std::string::npos)
                throw OraException(955);
            throw OraException(m_session.SqliteError(rc, nullptr));
        }
        AddIndex(owner, name, table->owner, table->name, s.unique, cols, NowDateText());
        tx.Commit();
    }

    // ---- sequences ----------------------------------------------------------
    void CreateSequence(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        RequireUser(owner);
        if (m_catalog.ObjectType(owner, name))
            throw OraException(955);
        const ddl::SequenceDesc desc = ddl::CheckedSequence(s);
        const long long increment = desc.increment;
        const long long minValue = desc.minValue;
        const bool bounded = desc.bounded;
        const long long maxValue = desc.maxValue;
        const long long start = desc.start;

        sqlite3* side = m_session.SequenceHandle();
        const std::string counter = m_session.NewCounter(owner, name);
        {
            SqlStatement q(side,
                           "INSERT OR REPLACE INTO main._ora_sequence_values (owner, sequence_name, next_value,"
                           " increment_by, min_value, max_value, cycle_flag) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)");
            q.Bind(1, owner).Bind(2, counter).Bind(3, start).Bind(4, increment).Bind(5, minValue);
            if (bounded)
                q.Bind(6, maxValue);
            else
                q.BindNull(6);
            q.Bind(7, s.cycle ? "Y" : "N");
            if (!q.Ok() || !q.Run())
                throw OraException(54);
        }
        try {
            Transaction tx(*this);
            AddObject(owner, name, "SEQUENCE", NowDateText());
            Write("INSERT INTO main._ora_sequences (owner, sequence_name, min_value, max_value, increment_by,"
                  " cycle_flag, start_with) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                  {owner, name, minValue, bounded ? maxValue : 0LL, increment, s.cycle ? "Y" : "N", start});
            tx.Commit();
        } catch (...) {
            try {
                m_session.DropCounter(owner, name);
            } catch (const OraException&) {
                // the counter left is of no sequence
            }
            throw;
        }
    }

    void DropSequence(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>("SEQUENCE"))
            throw OraException(2289);
        Transaction tx(*this);
        Write("DELETE FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2 AND object_type = 'SEQUENCE'",
              {owner, name});
        Write("DELETE FROM main._ora_sequences WHERE owner = ?1 AND sequence_name = ?2", {owner, name});
        tx.Commit();
        m_session.DropCounter(owner, name);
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
        std::vector<ColumnInfo> columns = s.query->outputs;
        if (!s.viewColumns.empty()) {
            if (s.viewColumns.size() != columns.size())
                throw OraException(1730);
            for (std::size_t i = 0; i < columns.size(); ++i)
                columns[i].name = s.viewColumns[i];
        }
        for (std::size_t i = 0; i < columns.size(); ++i) {
            if (!IsPlainIdentifier(columns[i].name))
                throw OraException(998);
            for (std::size_t j = 0; j < i; ++j)
                if (columns[j].name == columns[i].name)
                    throw OraException(957);
        }
        std::string created = NowDateText();
        if (existing) {
            SqlStatement q(m_db, "SELECT created FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2"
                                 " AND object_type = 'VIEW'");
            q.Bind(1, owner).Bind(2, name);
            if (Next(q))
                created = q.Text(0);
        }
        Transaction tx(*this);
        RemoveView(owner, name);
        AddObject(owner, name, "VIEW", created);
        AddColumns(owner, name, columns);
        Write("INSERT INTO main._ora_views (owner, view_name, text) VALUES (?1, ?2, ?3)", {owner, name, s.viewText});
        tx.Commit();
    }

    void RemoveView(const std::string& owner, const std::string& name)
    {
        Write("DELETE FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2 AND object_type = 'VIEW'",
              {owner, name});
        Write("DELETE FROM main._ora_columns WHERE owner = ?1 AND table_name = ?2", {owner, name});
        Write("DELETE FROM main._ora_views WHERE owner = ?1 AND view_name = ?2", {owner, name});
    }

    void DropView(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>("VIEW"))
            throw OraException(942);
        Transaction tx(*this);
        RemoveView(owner, name);
        tx.Commit();
    }

    void CreateSynonym(const Statement& s)
    {
        const std::string owner = s.isPublic ? std::string("PUBLIC") : OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (!s.isPublic)
            RequireUser(owner);
        const std::optional<std::string> existing = m_catalog.ObjectType(owner, name);
        if (existing && !(s.orReplace && *existing == "SYNONYM"))
            throw OraException(955);
        const std::string targetOwner = OwnerOf(s.synonymTarget);
        const std::string& targetName = s.synonymTarget.back();
        Transaction tx(*this);
        if (existing)
            RemoveSynonym(owner, name);
        AddObject(owner, name, "SYNONYM", NowDateText());
        Write("INSERT INTO main._ora_synonyms (owner, synonym_name, table_owner, table_name) VALUES (?1, ?2, ?3, ?4)",
              {owner, name, targetOwner, targetName});
        tx.Commit();
    }

    void RemoveSynonym(const std::string& owner, const std::string& name)
    {
        Write("DELETE FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2 AND object_type = 'SYNONYM'",
              {owner, name});
        Write("DELETE FROM main._ora_synonyms WHERE owner = ?1 AND synonym_name = ?2", {owner, name});
    }

    void DropSynonym(const Statement& s)
    {
        const std::string owner = s.isPublic ? std::string("PUBLIC") : OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>("SYNONYM"))
            throw OraException(s.isPublic ? 1432 : 1434);
        Transaction tx(*this);
        RemoveSynonym(owner, name);
        tx.Commit();
    }

    // ---- DROP TABLE ----------------------------------------------------------
    void DropTable(const Statement& s)
    {
        const std::string owner = OwnerOf(s.target);
        const std::string& name = s.target.back();
        if (m_catalog.ObjectType(owner, name) != std::optional<std::string>("TABLE"))
            throw OraException(942);
        SqlStatement children(m_db,
                              "SELECT 1 FROM main._ora_constraints WHERE constraint_type = 'R' AND r_owner = ?1"
                              " AND r_table_name = ?2 AND NOT (owner = ?1 AND table_name = ?2)");
        children.Bind(1, owner).Bind(2, name);
        if (Next(children))
            throw OraException(2449);

        Transaction tx(*this);
        Exec("DROP TABLE " + QuoteSqlIdentifier(owner) + "." + QuoteSqlIdentifier(name));
        ForgetTable(owner, name);
        tx.CommitTable(owner, name);
    }

    // The catalog's rows of a table: its indexes, constraints, columns and
    // object.
    void ForgetTable(const std::string& owner, const std::string& name)
    {
        Write("DELETE FROM main._ora_objects WHERE object_type = 'INDEX' AND EXISTS (SELECT 1 FROM main._ora_indexes i"
              " WHERE i.owner = _ora_objects.owner AND i.index_name = _ora_objects.object_name"
              " AND i.table_owner = ?1 AND i.table_name = ?2)",
              {owner, name});
        Write("DELETE FROM main._ora_ind_columns WHERE table_owner = ?1 AND table_name = ?2", {owner, name});
        Write("DELETE FROM main._ora_indexes WHERE table_owner = ?1 AND table_name = ?2", {owner, name});
        Write("DELETE FROM main._ora_constraints WHERE owner = ?1 AND table_name = ?2", {owner, name});
        Write("DELETE FROM main._ora_columns WHERE owner = ?1 AND table_name = ?2", {owner, name});
        Write("DELETE FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2 AND object_type = 'TABLE'",
              {owner, name});
    }

    // After a commit the disk refused part way: the catalog (the service's
    // system file) and each schema's file commit one after the other, and
    // one may hold the table the other does not.  A table its schema's file
    // lacks leaves the catalog, and one the catalog lacks leaves its file
    // (it is of the refused work), as far as the disk takes it now; when
    // either cannot be read, both stay as they are.
    void Reconcile(const std::string& owner, const std::string& name)
    {
        bool held = false, listed = false;
        try {
            SqlStatement file(m_db, "SELECT 1 FROM " + QuoteSqlIdentifier(owner) +
                                        ".sqlite_master WHERE type = 'table' AND name = ?1");
            file.Bind(1, name);
            held = Next(file);
            SqlStatement catalog(m_db, "SELECT 1 FROM main._ora_objects WHERE owner = ?1 AND object_name = ?2"
                                       " AND object_type = 'TABLE'");
            catalog.Bind(1, owner).Bind(2, name);
            listed = Next(catalog);
        } catch (const OraException&) {
            return;
        }
        if (listed && !held)
            Quietly([&] { ForgetTable(owner, name); });
        else if (held && !listed)
            Quietly([&] { Exec("DROP TABLE " + QuoteSqlIdentifier(owner) + "." + QuoteSqlIdentifier(name)); });
        m_session.CatalogChanged();
    }

public:
    // The same for each table of a folder's schema work whose COMMIT the
    // disk refused.
    void ReconcileAll(const std::vector<std::pair<std::string, std::string>>& tables)
    {
        for (const auto& [owner, name] : tables)
            Reconcile(owner, name);
    }

private:
    // Runs `work` in a transaction of its own; a refusal leaves it undone.
    template <class Work>
    void Quietly(Work work)
    {
        try {
            Transaction tx(*this);
            work();
            tx.Commit();
        } catch (const OraException&) {
        }
    }

    // ---- GRANT ---------------------------------------------------------------
    void Grant(const Statement& s)
    {
        std::string object;
        try {
            sql::Analyzer analyzer(m_catalog, m_login, "");
            const std::shared_ptr<const TableInfo> t = analyzer.ResolveTable(s.target);
            object = t->owner.empty() ? t->name : t->owner + "." + t->name;
        } catch (const OraException& e) {
            if (e.error().code != 942)
                throw;
            sql::Analyzer analyzer(m_catalog, m_login, "");
            try {
                const auto seq = analyzer.ResolveSequence(s.target);
                object = seq.first + "." + seq.second;
            } catch (const OraException&) {
                throw e;
            }
        }
        if (m_session.FolderGrantLines())
            LogLine(std::string(s.kind == StmtKind::Revoke ? "revoke" : "grant") + " on " + object +
                    " accepted without effect: a file database keeps no privileges,"
                    " so PUBLIC and every user of the service can use it already");
    }

    Session& m_session;
    sqlite3* m_db;
    Catalog& m_catalog;
    std::string m_login;
    int m_generated = 0;
};

} // namespace

void Session::ReconcileTables(const std::vector<std::pair<std::string, std::string>>& tables)
{
    if (!tables.empty())
        SchemaChange(*this).ReconcileAll(tables);
}

void Session::ExecuteStatement(const Translation& t)
{
    const Statement& s = *t.tree;
    Error error;
    if (s.kind == StmtKind::Rollback) {
        if (!Rollback(error))
            throw OraException(error);
        return;
    }
    if (s.kind == StmtKind::Commit) {
        if (!Commit(error))
            throw OraException(error);
        return;
    }
    // In a folder a statement outside schema work waits for another
    // program's lock as long as its caller says (a server's statement, in
    // a transaction of its own, sets its own wait).
    struct Wait
    {
        LockWait* wait;
        ~Wait()
        {
            if (wait)
                wait->limitMs = -1;
        }
    } const wait{!m_server && !m_schemaWork.open && m_changeLockWait >= 0 ? &m_lockWait : nullptr};
    if (wait.wait)
        m_lockWait.limitMs = m_changeLockWait * 1000;
    // The implicit commit before DDL.
    CommitBeforeDdl();
    m_catalog->Refresh();
    try {
        if (m_server)
            RunServerChange(s);
        else
            SchemaChange(*this).Run(s);
    } catch (...) {
        CatalogChanged();
        throw;
    }
    // An index or a grant changes no name, no column and nothing this
    // session may see: its translations and prepared statements still hold.
    if (s.kind != StmtKind::CreateIndex && s.kind != StmtKind::Grant && s.kind != StmtKind::Revoke)
        CatalogChanged();
}

} // namespace kvora
