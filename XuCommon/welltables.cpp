// cora_new_welltb: makes sure the dataset well tables of the families a
// loader asks for exist in the schema of the dataset's tables.  Each
// missing table is created with its columns, keys, tablespace and storage
// and granted as the load's access says, as one making (DatasetTables); an
// existing table gets no statement.
#include "welltables_p.h"
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_session.h"

#include <string>

using namespace xucommon::detail;
using kvora::esql::Context;

namespace {

constexpr const char* kDataTablespace = "PROD_DATA";
constexpr const char* kIndexTablespace = "PROD_INDEXES";
constexpr std::size_t kPrefixWidth = 12;
constexpr std::size_t kTablespaceWidth = 30;
constexpr int kFamilies = 6;
constexpr int kStatusBadPrefix = -1;
constexpr const char* kRoutine = "cora_new_welltb";

const xucommon::TableWriter kWriter(kRoutine, xucommon::TableWriterKind::TableBuilder);

// Where the tables and the keys' indexes go: the load's answers, else the
// builder's own.
struct Spaces
{
    std::string tables, indexes;
};

Spaces SpacesOf(const xucommon::DatasetTables& d)
{
    return {d.tablespaces.tables.empty() ? std::string(kDataTablespace) : d.tablespaces.tables,
            d.tablespaces.indexes.empty() ? std::string(kIndexTablespace) : d.tablespaces.indexes};
}

struct Names
{
    std::string shortName;
    std::string fullName;
};

Names TableNames(const FamilyDef& family, const xucommon::DatasetTables& d, const std::string& prefix,
                 const char* suffix)
{
    Names n{prefix + suffix, d.Owner() + "." + prefix + suffix};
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

std::string CreateStatement(const FamilyDef& family, const TableDef& table, const Names& names, const Names& master,
                            const Spaces& spaces)
{
    std::string sql = "CREATE TABLE " + names.fullName + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        const ColumnDef& c = table.columns[i];
        sql += (i ? ", " : "") + std::string(c.name) + " " + c.type + (c.notNull ? " NOT NULL" : "");
    }
    // Every key's index goes to the indexes' tablespace, with the family's
    // storage clause when it has one (not, for a family without one, to the
    // default tablespace: a load puts all its indexes where it says).
    const std::string keyIndex =
        "USING INDEX TABLESPACE " + spaces.indexes + (family.keyIndex ? " " + std::string(family.keyIndex) : "");
    const char* index = keyIndex.c_str();
    if (table.primaryKey)
        sql += Constraint("pk_", names.shortName, "PRIMARY KEY (" + std::string(table.primaryKey) + ")", index);
    if (table.uniqueKey)
        sql += Constraint("uk_", names.shortName, "UNIQUE (" + std::string(table.uniqueKey) + ")", index);
    if (table.foreignKey)
        sql += Constraint("fk_", names.shortName,
                          "FOREIGN KEY (refnum) REFERENCES " + master.fullName + " (refnum) ON DELETE CASCADE", nullptr);
    sql += ") TABLESPACE " + spaces.tables + " " + table.storage;
    return sql;
}

// One run of the builder in the schema of the dataset's tables.
class Builder
{
public:
    Builder(std::string prefix, xucommon::DatasetTables& tables) : m_prefix(std::move(prefix)), m_tables(tables) {}

    // 0, -1 after a failed existence check, or the Oracle code of a failure.
    int Family(const FamilyDef& family)
    {
        const Names master = TableNames(family, m_tables, m_prefix, family.tables.front().suffix);
        for (const TableDef& table : family.tables) {
            const Names names = TableNames(family, m_tables, m_prefix, table.suffix);
            const int exists = m_tables.Exists(names.shortName);
            if (exists < 0)
                return -1;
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
        Context& ctx = kvora::esql::DefaultContext();
        const Spaces spaces = SpacesOf(m_tables);
        xucommon::SayTablespace("TABLES", spaces.tables);
        if (table.primaryKey || table.uniqueKey)
            xucommon::SayTablespace("INDEXES", spaces.indexes);
        m_tables.Make(CreateStatement(family, table, names, master, spaces), names.fullName);
        if (const int rc = Check(ctx); rc != 0)
            return rc;
        if (const int rc = m_tables.GrantMade(Upper(names.fullName)); rc != 0) {
            const int reported = Check(ctx);
            return reported != 0 ? reported : rc;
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
    xucommon::DatasetTables& m_tables;
};

// The short names of the tables of the families whose flag is 1.
std::vector<std::string> FamilyTables(const std::string& prefix, const int* flags)
{
    std::vector<std::string> names;
    const auto& families = WellTableFamilies();
    for (int f = 0; f < kFamilies; ++f)
        if (flags[f] == 1)
            for (const TableDef& t : families[static_cast<std::size_t>(f)].tables)
                names.push_back(Upper(prefix + t.suffix));
    return names;
}

// `commit`: the tables are committed here (else with the rest of the
// load's making).
int NewTables(xucommon::DatasetTables& tables, char* tbsp, const int* flags, int* status, bool commit)
{
    const std::string& name = tables.Dataset();
    if (!IsDatasetPrefix(name)) {
        Line(" *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***");
        *status = kStatusBadPrefix;
        return *status;
    }
    AssignField(tbsp, kTablespaceWidth, SpacesOf(tables).indexes);

    // The prefix as passed: the names of the families other than the well
    // family keep its case.
    Builder builder(TrimRight(CText(name.c_str(), kPrefixWidth)), tables);
    const auto& families = WellTableFamilies();
    for (int f = 0; f < kFamilies; ++f) {
        if (flags[f] != 1)
            continue;
        if (const int rc = builder.Family(families[static_cast<std::size_t>(f)]); rc != 0) {
            *status = rc;
            return rc;
        }
    }
    *status = commit ? builder.Commit() : 0;
    return *status;
}

} // namespace

extern "C" int cora_new_welltb(const char* prefix, const int* /*plen*/, char* tbsp, const int* /*tlen*/,
                               const int* flags, int* status)
{
    const std::string name = TrimRight(CText(prefix, kPrefixWidth));
    if (!IsDatasetPrefix(name)) {
        Line(" *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***");
        *status = kStatusBadPrefix;
        return *status;
    }
    // The tables of the families, in the schema of the dataset: the user's
    // own when it holds them, else the one new datasets are made in; the
    // writers' lock held while they are made (called alone, an operation
    // of its own, whose end lets go of it).
    const xucommon::TableOperation operation;
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan;
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    plan.writer = &kWriter;
    plan.user = ctx.session() ? Upper(ctx.session()->User()) : std::string();
    plan.dataset = name;
    plan.tables = FamilyTables(name, flags);
    if (tables.OpenForWriting(plan) != xucommon::DatasetTables::Opened::Yes) {
        *status = kStatusBadPrefix;
        return *status;
    }
    return NewTables(tables, tbsp, flags, status, true);
}

namespace xucommon {

int NewWellTables(DatasetTables& tables, char* tbsp, const int* flags, int* status)
{
    return NewTables(tables, tbsp, flags, status, false);
}

} // namespace xucommon
