// cora_new_welltb: makes sure the dataset well tables of the families a
// loader asks for exist.  Each missing table is created with its columns,
// keys, tablespace and storage; an existing table gets no statement.  New
// tables are granted only to the users the operator names, as the access
// mode says (asked once, at the first table that is created).
#include "welltables_p.h"
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"

#include <string>

using namespace xucommon::detail;
using kvora::esql::Context;

namespace {

constexpr const char* kOwner = xucommon::kTableOwner;
constexpr const char* kDataTablespace = "PROD_DATA";
constexpr const char* kIndexTablespace = "PROD_INDEXES";
constexpr std::size_t kPrefixWidth = 12;
constexpr std::size_t kTablespaceWidth = 30;
constexpr int kFamilies = 6;
constexpr int kStatusBadPrefix = -1;
constexpr const char* kRoutine = "cora_new_welltb";

struct Names
{
    std::string shortName;
    std::string fullName;
};

Names TableNames(const FamilyDef& family, const std::string& prefix, const char* suffix)
{
    Names n{prefix + suffix, std::string(kOwner) + "." + prefix + suffix};
    if (family.upperNames)
        n = {Upper(n.shortName), Upper(n.fullName)};
    return n;
}

std::string Constraint(const char* kind, const std::string& shortName, const std::string& body, const char* index)
{
    std::string c = ", CONSTRAINT " + std::string(kind) + shortName + " " + body;
    if (index)
        c += " " + std::string(index);
    return c;
}

std::string CreateStatement(const FamilyDef& family, const TableDef& table, const Names& names, const Names& master)
{
    std::string sql = "CREATE TABLE " + names.fullName + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnDef& c = table.columns[i];
        sql += (i ? ", " : "") + std::string(c.name) + " " + c.type + (c.notNull ? " NOT NULL" : "");
    }
    if (table.primaryKey)
        sql += Constraint("pk_", names.shortName, "PRIMARY KEY (" + std::string(table.primaryKey) + ")", family.keyIndex);
    if (table.uniqueKey)
        sql += Constraint("uk_", names.shortName, "UNIQUE (" + std::string(table.uniqueKey) + ")", family.keyIndex);
    if (table.foreignKey)
        sql += Constraint("fk_", names.shortName,
                          "FOREIGN KEY (refnum) REFERENCES " + master.fullName + " (refnum) ON DELETE CASCADE", nullptr);
    sql += ") TABLESPACE " + std::string(kDataTablespace) + " " + table.storage;
    return sql;
}

// One run of the builder: the access is asked at the first creation,
// unless the load asked it before or asks it later.
class Builder
{
public:
    Builder(std::string prefix, xucommon::NewTableAccess& access) : m_prefix(std::move(prefix)), m_access(access) {}

    // 0, the existence check's status, or the Oracle code of a failure.
    int Family(const FamilyDef& family)
    {
        const Names master = TableNames(family, m_prefix, family.tables.front().suffix);
        for (const TableDef& table : family.tables) {
            const Names names = TableNames(family, m_prefix, table.suffix);
            const int width = static_cast<int>(names.shortName.size());
            int exists = 0;
            int status = 0;
            kv_qtable(names.shortName.c_str(), &width, &exists, &status);
            if (status != 0)
                return status;
            if (exists)
                continue;
            if (const int rc = Create(family, table, names, master); rc != 0)
                return rc;
        }
        return 0;
    }

    int Commit()
    {
        Context& ctx = kvora::esql::DefaultContext();
        ctx.Commit();
        return Check(ctx);
    }

private:
    int Create(const FamilyDef& family, const TableDef& table, const Names& names, const Names& master)
    {
        if (!m_access.askedLater)
            xucommon::AskTableAccess(m_access);
        Context& ctx = kvora::esql::DefaultContext();
        ctx.ExecuteImmediate(CreateStatement(family, table, names, master));
        if (const int rc = Check(ctx); rc != 0)
            return rc;
        // Not every right to PUBLIC: on a shared server the users named get
        // what the load's access mode says, like the operator table.
        if (!m_access.asked) {
            m_access.waiting.push_back(names.fullName);
        } else if (const std::string grant = xucommon::GrantStatement(m_access, names.fullName); !grant.empty()) {
            ctx.ExecuteImmediate(grant);
            if (const int rc = Check(ctx); rc != 0)
                return rc;
        }
        if (family.announce)
            Line(" Table " + names.shortName + " created");
        return 0;
    }

    // The Oracle error report and a rollback after a failed statement.
    static int Check(Context& ctx)
    {
        const long code = ctx.sqlca().sqlcode;
        if (code >= 0)
            return 0;
        OracleErrorReport(ctx, kRoutine, true);
        ctx.Rollback();
        return static_cast<int>(code);
    }

    std::string m_prefix;
    xucommon::NewTableAccess& m_access;
};

// cora_new_welltb with the access of the load.
int NewTables(const char* prefix, char* tbsp, const int* flags, xucommon::NewTableAccess& access, int* status)
{
    const std::string name = TrimRight(CText(prefix, kPrefixWidth));
    if (!IsDatasetPrefix(name)) {
        Line(" *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***");
        *status = kStatusBadPrefix;
        return *status;
    }
    AssignField(tbsp, kTablespaceWidth, kIndexTablespace);

    Builder builder(name, access);
    const auto& families = WellTableFamilies();
    for (int f = 0; f < kFamilies; ++f) {
        if (flags[f] != 1)
            continue;
        if (const int rc = builder.Family(families[static_cast<std::size_t>(f)]); rc != 0) {
            *status = rc;
            return rc;
        }
    }
    *status = builder.Commit();
    return *status;
}

} // namespace

extern "C" int cora_new_welltb(const char* prefix, const int* /*plen*/, char* tbsp, const int* /*tlen*/,
                               const int* flags, int* status)
{
    xucommon::NewTableAccess access;
    return NewTables(prefix, tbsp, flags, access, status);
}

namespace xucommon {

int NewWellTables(const char* prefix, char* tbsp, const int* flags, NewTableAccess& access, int* status)
{
    return NewTables(prefix, tbsp, flags, access, status);
}

} // namespace xucommon
