// The Oracle error lines of the loader program and the savepoint that makes
// one well's writes all-or-nothing.
#include "xudbmgr_p.h"

#include "ora_ident.h"
#include "ora_session.h"

#include <filesystem>

namespace xudbmgr::detail {

namespace {

constexpr std::size_t kReportWidth = 70;
constexpr const char* kSavepoint = "xudbmgr_well";

} // namespace

void OracleErrorReport(bool blankLine)
{
    const kvora::esql::Context& ctx = Sql();
    if (blankLine)
        Msg(" ");
    // A right the load needs, withdrawn while it runs: said as the check
    // before its first question says it.
    if (xucommon::DatasetTables::SayRefusedRight())
        return;
    const int code = static_cast<int>(ctx.sqlca().sqlcode);
    Msg(Formatted("(' ORACLE error: code is ',i5,'\\n',1x,a)", code, ctx.ErrorLines(kReportWidth)));
    Msg(" in " + ctx.LastStatement().substr(0, kReportWidth));
    const std::string unit = std::filesystem::path(ctx.LastUnit()).filename().string();
    Msg(Formatted("(1x,'on line ',i5,' of ',a)", ctx.LastLine(), unit.substr(0, kReportWidth)));
}

bool IndexTablespaceUsable(const std::string& name)
{
    if (kvora::IsPlainIdentifier(name)) {
        xucommon::SayTablespace("INDEXES", name);
        return true;
    }
    Msg(" *** No tablespace for the indexes: they were not built ***", 1);
    SetLoadFailed();
    return false;
}

void OracleMessageLine()
{
    if (xucommon::DatasetTables::SayRefusedRight())
        return;
    Msg(" ORACLE error: code is " + Text(Sql().ErrorLines(kReportWidth)));
}

WellSavepoint::WellSavepoint()
{
    kvora::Session* s = Sql().session();
    if (!s)
        return;
    try {
        s->Savepoint(kSavepoint);
        m_open = true;
    } catch (const kvora::OraException& e) {
        Msg(" *** No savepoint could be set before the rows of the next item (" + e.error().text +
            "): should they fail, they cannot be undone alone ***");
    }
}

WellSavepoint::~WellSavepoint()
{
    // (left open by a stop: the caller's rollback, or the end of the
    // connection, undoes the writes, unsaid)
    if (m_open)
        End(false, true);
}

void WellSavepoint::Keep()
{
    End(true, false);
}

bool WellSavepoint::Undo()
{
    return End(false, false);
}

// A savepoint that cannot be ended is said, and left to the caller's
// rollback.
bool WellSavepoint::End(bool keep, bool quiet)
{
    kvora::Session* s = m_open ? Sql().session() : nullptr;
    m_open = false;
    if (!s)
        return false;
    try {
        if (keep)
            s->ReleaseSavepoint(kSavepoint);
        else
            s->UndoToSavepoint(kSavepoint);
    } catch (const kvora::OraException& e) {
        if (!quiet)
            Msg(std::string(" *** The savepoint before the rows of this item could not be ") +
                (keep ? "let go" : "rolled back to") + " (" + e.error().text + ") ***");
        return false;
    }
    return true;
}

} // namespace xudbmgr::detail
