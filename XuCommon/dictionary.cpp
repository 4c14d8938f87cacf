// Existence queries on the Oracle data dictionary: an object of the user's
// own schema (kv_qtable), an index of it (kv_qindex), an object the user
// can see in any schema (kv_qobject).  Each prepares its statement, opens a
// cursor with the name bound, fetches one row and closes the cursor.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"

#include <cstring>
#include <string>

using namespace xucommon::detail;
using kvora::esql::Context;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

namespace {

constexpr std::size_t kNameLength = 30;
constexpr std::size_t kOwnerLength = 30;
constexpr std::size_t kTypeLength = 12;

// The name as the dictionary holds it: its first 30 characters in upper
// case, without trailing blanks.
std::string ObjectName(const char* name, const int* nlen)
{
    const std::size_t n = std::min(Width(nlen), kNameLength);
    return TrimRight(Upper(CText(name, n)));
}

// A fetch that finds no row (+1403) is not a failure.
bool Failed(const Context& ctx)
{
    return ctx.sqlca().sqlcode < 0;
}

// Runs the one-row query `sql` with `name` bound, fetching into `out`.
// Returns 0 and sets exists from the rows processed, or reports the error,
// closes the cursor, rolls back and returns the Oracle code.
int QueryOneRow(const char* routine, const char* sql, const std::string& name, const HostVars& out, int* exists)
{
    Context& ctx = kvora::esql::DefaultContext();
    char bind[kNameLength + 1];
    CopyTerminated(bind, sizeof bind, name);
    const std::string statement = std::string(routine) + "_S";
    const std::string cursor = std::string(routine) + "_C";

    ctx.Prepare(statement, sql);
    if (!Failed(ctx)) {
        ctx.DeclareCursor(cursor, statement);
        ctx.Open(cursor, {HostVar::Text(bind, sizeof bind)});
    }
    if (!Failed(ctx)) {
        ctx.Fetch(cursor, out);
        if (!Failed(ctx))
            *exists = ctx.sqlca().sqlerrd[2] > 0 ? 1 : 0;
    }
    if (!Failed(ctx)) {
        ctx.Close(cursor);
        if (!Failed(ctx))
            return 0;
    }
    const int code = static_cast<int>(ctx.sqlca().sqlcode);
    OracleErrorReport(ctx, routine, false);
    ctx.Close(cursor);
    ctx.Rollback();
    return code;
}

} // namespace

extern "C" {

void kv_qtable(const char* name, const int* nlen, int* exists, int* status)
{
    char objectName[kNameLength + 1];
    char objectType[kNameLength + 1];
    short nameInd = 0;
    short typeInd = 0;
    *status = QueryOneRow("kv_qtable", "select object_name,object_type from user_objects where object_name = upper(:c)",
                          ObjectName(name, nlen),
                          {HostVar::Text(objectName, sizeof objectName, &nameInd),
                           HostVar::Text(objectType, sizeof objectType, &typeInd)},
                          exists);
}

void kv_qindex(const char* name, const int* nlen, int* exists, int* status)
{
    char indexName[kNameLength + 1];
    short ind = 0;
    *status = QueryOneRow("kv_qindex", "select index_name from user_indexes where index_name = :c",
                          ObjectName(name, nlen), {HostVar::Text(indexName, sizeof indexName, &ind)}, exists);
}

void kv_qobject(const char* name, const int* nlen, char* owner, const int* olen, char* type, const int* tlen,
                int* exists, int* status)
{
    char ownerText[kOwnerLength + 1];
    char typeText[kTypeLength + 1];
    short ownerInd = 0;
    short typeInd = 0;
    std::memset(ownerText, ' ', kOwnerLength);
    std::memset(typeText, ' ', kTypeLength);
    ownerText[kOwnerLength] = typeText[kTypeLength] = '\0';
    *status = QueryOneRow("kv_qobject", "select owner,object_type from all_objects where object_name = :c ",
                          ObjectName(name, nlen),
                          {HostVar::Text(ownerText, sizeof ownerText, &ownerInd),
                           HostVar::Text(typeText, sizeof typeText, &typeInd)},
                          exists);
    if (*status != 0)
        return;
    const bool found = *exists != 0;
    AssignField(owner, Width(olen), found ? TrimRight(ownerText) : std::string());
    AssignField(type, Width(tlen), found ? TrimRight(typeText) : std::string());
}

} // extern "C"
