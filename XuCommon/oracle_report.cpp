// Logon of the loader's embedded SQL (OraLogon), the "ERROR" lines of a
// failed logon, the Oracle error report of the library's statements, and
// the test of a dataset prefix before it enters any statement.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_session.h"

#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kReportText = 70;
constexpr std::size_t kErrorMessage = 1000;
constexpr std::size_t kMaxPrefix = 12;

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The database's message after a failed call, as "ERROR" lines; nothing
// when the last call did not fail.
void OraError(const kvora::esql::Context& ctx)
{
    if (ctx.sqlca().sqlcode >= 0)
        return;
    print_text("ERROR", (ctx.ErrorMessage(kErrorMessage) + "\n").c_str());
}

} // namespace

namespace xucommon::detail {

void OracleErrorReport(const kvora::esql::Context& ctx, std::string_view routine, bool blankLine)
{
    const std::string code = RightAligned(ctx.sqlca().sqlcode, 5);
    const std::string message = ctx.ErrorLines(kReportText);
    if (blankLine)
        Line("");
    // A right the load needs, withdrawn while it runs: said as the check
    // before its first question says it.
    if (&ctx == &kvora::esql::DefaultContext() && DatasetTables::SayRefusedRight())
        return;
    Line(" ORACLE error: code is " + code + "\n " + message);
    Line(" in " + ctx.LastStatement().substr(0, kReportText));
    Line(" on line " + RightAligned(ctx.LastLine(), 5) + " of " + std::string(routine.substr(0, kReportText)));
}

bool IsDatasetPrefix(std::string_view prefix)
{
    if (prefix.empty() || prefix.size() > kMaxPrefix || !IsLetter(prefix[0]))
        return false;
    for (char c : prefix)
        if (!IsLetter(c) && !IsDigit(c) && c != '_')
            return false;
    return true;
}

} // namespace xucommon::detail

extern "C" int OraLogon(const char* user, const char* password, const char* host)
{
    kvora::esql::Context& ctx = kvora::esql::DefaultContext();
    ctx.Connect(CText(user), CText(password), CText(host));
    if (ctx.sqlca().sqlcode < 0) {
        OraError(ctx);
        return 0;
    }
    // A load reads back the pages it wrote (its checks, its index builds),
    // and an index of 100,000 wells sorts within 8 MB: a larger cache than
    // SQLite's 2 MB keeps both off the disk.  Its log copied into the
    // database every 4,000 pages rather than 1,000 syncs the files a
    // quarter as often and copies a page written by several commits once.
    if (kvora::Session* session = ctx.session())
        session->SetWriteSettings({.systemCacheKib = 8 * 1024, .schemaCacheKib = 32 * 1024, .checkpointPages = 4000});
    return 1;
}
