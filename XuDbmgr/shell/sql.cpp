// The Oracle error lines of the loader program and the savepoint that makes
// one well's writes all-or-nothing.
#include "xudbmgr_p.h"

#include "ora_ident.h"
#include "ora_session.h"

#include <sqlite3.h>

#include <filesystem>

namespace xudbmgr::detail {

namespace {

constexpr std::size_t kReportWidth = 70;
constexpr const char* kSavepoint = "xudbmgr_well";

// Runs one of the savepoint statements; they are prepared once and kept
// with the connection's statements.
bool Exec(const std::string& sql)
{
    kvora::Session* s = Sql().session();
    if (!s)
        return false;
    sqlite3_stmt* stmt = s->TakeStatement(sql);
    if (!stmt && sqlite3_prepare_v3(s->Handle(), sql.c_str(), -1, SQLITE_PREPARE_PERSISTENT, &stmt, nullptr) != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return false;
    }
    const bool ok = sqlite3_step(stmt) == SQLITE_DONE;
    s->KeepStatement(sql, stmt, s->catalog().Generation());
    return ok;
}

} // namespace

void OracleErrorReport(bool blankLine)
{
    const kvora::esql::Context& ctx = Sql();
    if (blankLine)
        Msg(" ");
    const int code = static_cast<int>(ctx.sqlca().sqlcode);
    Msg(Formatted("(' ORACLE error: code is ',i5,'\\n',1x,a)", code, ctx.ErrorMessage(kReportWidth)));
    Msg(" in " + ctx.LastStatement().substr(0, kReportWidth));
    const std::string unit = std::filesystem::path(ctx.LastUnit()).filename().string();
    Msg(Formatted("(1x,'on line ',i5,' of ',a)", ctx.LastLine(), unit.substr(0, kReportWidth)));
}

bool IndexTablespaceUsable(const std::string& name)
{
    if (kvora::IsPlainIdentifier(name))
        return true;
    Msg(" *** No tablespace for the indexes: they were not built ***", 1);
    SetLoadFailed();
    return false;
}

void OracleMessageLine()
{
    Msg(" ORACLE error: code is " + Text(Sql().ErrorMessage(kReportWidth)));
}

WellSavepoint::WellSavepoint()
{
    kvora::Session* s = Sql().session();
    if (!s)
        return;
    try {
        s->BeginWork();
    } catch (...) {
        return;
    }
    m_open = Exec(std::string("SAVEPOINT ") + kSavepoint);
}

WellSavepoint::~WellSavepoint()
{
    if (m_open)
        Undo();
}

void WellSavepoint::Keep()
{
    if (m_open)
        Exec(std::string("RELEASE ") + kSavepoint);
    m_open = false;
}

void WellSavepoint::Undo()
{
    if (m_open) {
        Exec(std::string("ROLLBACK TO ") + kSavepoint);
        Exec(std::string("RELEASE ") + kSavepoint);
    }
    m_open = false;
}

} // namespace xudbmgr::detail
