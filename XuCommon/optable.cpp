// cre_optable: makes sure the dataset's operator table exists in the
// schema of the dataset's tables, after the access-mode and tablespace
// dialogue, granted as the access mode says, with the dataset's writers'
// lock held.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_session.h"
#include "xforc.h"

#include <string>

using namespace xucommon::detail;
using kvora::esql::Context;

namespace {

constexpr std::size_t kPrefixWidth = 12;
constexpr std::size_t kTablespaceWidth = 30;
constexpr int kStatusBadPrefix = -1;
constexpr int kExitTablespaceFailure = 1;
constexpr const char* kRoutine = "cre_optable";
constexpr const char* kStorage = "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)";

const xucommon::TableWriter kWriter(kRoutine, xucommon::TableWriterKind::TableBuilder);

struct Tablespaces
{
    std::string tables;
    std::string indexes;
};

// The tablespace dialogue; a failure ends the program.
Tablespaces AskTablespaces()
{
    char deflt[kTablespaceWidth];
    char tables[kTablespaceWidth];
    char indexes[kTablespaceWidth];
    const int width = static_cast<int>(kTablespaceWidth);
    const char* owner = xucommon::kTableOwner;
    const int ownerWidth = static_cast<int>(std::char_traits<char>::length(owner));
    const int mode = 0;
    int status = 0;
    get_tbsp(owner, &ownerWidth, &mode, deflt, &width, tables, &width, indexes, &width, &status);
    if (status < 0) {
        Line(" *** Error in get_tbsp ***", 1);
        xforc::CloseAll();
        Line("[Stop]");
        throw xforc::StopRequest(kExitTablespaceFailure);
    }
    return {FieldText(tables, kTablespaceWidth), FieldText(indexes, kTablespaceWidth)};
}

std::string CreateStatement(const std::string& fullName, const std::string& shortName, const Tablespaces& ts)
{
    const std::string keyIndex = " USING INDEX TABLESPACE " + ts.indexes + " " + kStorage;
    return "CREATE TABLE " + fullName +
           " (CODE NUMBER NOT NULL, OPERATOR VARCHAR(60), DB_NAME VARCHAR(25), MAP_NAME VARCHAR(16),"
           " SHORT_NAME VARCHAR(12), OWNED_BY_CODE NUMBER, ENTRY_DATE DATE, REVISION_DATE DATE, SOURCE VARCHAR(3),"
           " LAST_REV_BY VARCHAR(10), CONSTRAINT pk_" +
           shortName + " PRIMARY KEY (CODE)" + keyIndex + ", CONSTRAINT uk_" + shortName + " UNIQUE (OPERATOR)" +
           keyIndex + ") TABLESPACE " + ts.tables + " " + kStorage;
}

// Oracle error report and rollback after a failed statement; the code.
int Failure(Context& ctx)
{
    const int code = static_cast<int>(ctx.sqlca().sqlcode);
    OracleErrorReport(ctx, kRoutine, true);
    ctx.Rollback();
    return code;
}

int CreateTable(xucommon::DatasetTables& tables, const std::string& fullName, const std::string& shortName,
                const Tablespaces& ts)
{
    Context& ctx = kvora::esql::DefaultContext();
    tables.Make(CreateStatement(fullName, shortName, ts), fullName);
    if (ctx.sqlca().sqlcode < 0)
        return Failure(ctx);
    if (const int rc = tables.GrantMade(fullName); rc != 0) {
        const int reported = ctx.sqlca().sqlcode < 0 ? Failure(ctx) : 0;
        return reported != 0 ? reported : rc;
    }
    Line("");
    Line(" >>>> Table " + shortName + " created");
    return 0;
}

bool PrefixOk(const std::string& name, int* status)
{
    if (IsDatasetPrefix(name))
        return true;
    Line(" *** Invalid dataset name: use a letter, then letters, digits or _ (at most 12) ***");
    *status = kStatusBadPrefix;
    return false;
}

// The table when it is missing, then (with `commit`) the commit.
void MakeTable(xucommon::DatasetTables& tables, const Tablespaces& ts, int* status, bool commit)
{
    const std::string shortName = Upper(tables.Dataset() + "_OPERATORS");
    const std::string fullName = tables.Qualified(shortName);
    const int exists = tables.Exists(shortName);
    if (exists < 0) {
        *status = -1;
        return;
    }
    *status = 0;
    if (!exists) {
        *status = CreateTable(tables, fullName, shortName, ts);
        if (*status != 0)
            return;
    }
    if (!commit)
        return;
    Context& ctx = kvora::esql::DefaultContext();
    ctx.Commit();
    *status = ctx.sqlca().sqlcode < 0 ? Failure(ctx) : 0;
}

} // namespace

extern "C" void cre_optable(const char* prefix, const int* /*plen*/, char* idxtbsp, const int* ilen, int* status)
{
    const std::string name = TrimRight(CText(prefix, kPrefixWidth));
    if (!PrefixOk(name, status))
        return;
    // The writers' lock held while it runs (called alone, an operation of
    // its own, whose end lets go of it).
    const xucommon::TableOperation operation;
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan;
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    plan.writer = &kWriter;
    plan.user = ctx.session() ? Upper(ctx.session()->User()) : std::string();
    plan.dataset = Upper(name);
    plan.tables = {Upper(name + "_OPERATORS")};
    if (tables.OpenForWriting(plan) != xucommon::DatasetTables::Opened::Yes) {
        *status = kStatusBadPrefix;
        return;
    }
    xucommon::AskTableAccess(tables.access);
    const Tablespaces ts = AskTablespaces();
    AssignField(idxtbsp, Width(ilen), ts.indexes);
    MakeTable(tables, ts, status, true);
}

namespace xucommon {

OperatorTableAnswers AskOperatorTableQuestions(DatasetTables& tables)
{
    AskTableAccess(tables.access);
    const Tablespaces ts = AskTablespaces();
    tables.tablespaces = {ts.tables, ts.indexes};
    return {ts.tables, ts.indexes};
}

void CreateOperatorTable(DatasetTables& tables, const OperatorTableAnswers& answers, char* idxtbsp, const int* ilen,
                         int* status)
{
    if (!PrefixOk(tables.Dataset(), status))
        return;
    AssignField(idxtbsp, Width(ilen), answers.indexes);
    MakeTable(tables, {answers.tables, answers.indexes}, status, false);
}

} // namespace xucommon
