// How a shape load ends other than by its completion: the operator's stop,
// a failure (with what the tables hold afterwards), the Oracle error
// dialogue and the exits of an input that cannot be opened.
#include "shape_loader.h"

#include "XuCommon.h"

namespace xudbmgr::shape {

namespace {

constexpr std::size_t kOracleTextWidth = 70;
constexpr int kFailureExitCode = 1;

std::string Subject(const Load& load)
{
    if (load.files.empty())
        return load.dataset.empty() ? std::string() : " into dataset " + load.dataset;
    std::string names;
    for (const std::string& f : load.files)
        names += (names.empty() ? "" : ", ") + f;
    return " of " + names;
}

void SayWhatTheTablesHold(const Load& load)
{
    if (load.committed)
        Msg(" *** " + load.loaded + " ***");
    else if (load.rowsWritten)
        Msg(" *** Nothing of this load was committed: its rows were rolled back ***");
    else
        Msg(" *** No row of this load was written ***");
}

[[noreturn]] void EndProcess(int code, bool stopLine)
{
    xforc::CloseAll();
    if (stopLine)
        Msg("[Stop]");
    throw xforc::StopRequest(code);
}

// The tables this run made, when it stops before its rows are committed:
// a cancelled run leaves no empty tables behind.
void DropTablesMade(Load& load)
{
    std::string dropped;
    for (Table& t : load.tables) {
        if (!t.created)
            continue;
        if (!load.dsTables.Drop(t.name)) {
            Msg(" *** The table " + t.name + " this run made could not be dropped: " +
                detail::Text(detail::Sql().ErrorMessage(kOracleTextWidth)) + " ***");
            continue;
        }
        dropped += (dropped.empty() ? "" : ", ") + t.name;
        t.created = t.exists = false;
    }
    if (!dropped.empty())
        Msg(" *** The tables this run made were dropped: " + dropped + " ***");
}

} // namespace

void Release(int& unit)
{
    if (unit != 0)
        freelun(&unit);
    unit = 0;
}

void Stop(Load& load)
{
    if (load.rowsWritten && !load.committed) {
        detail::Sql().Rollback();
        Msg(" *** Loading stopped: the rows of this load were rolled back ***");
    }
    if (!load.committed)
        DropTablesMade(load);
    xforc::Stop();
}

void Fail(Load& load, const std::string& why)
{
    if (load.failure == Failure::None)
        load.failure = Failure::Other;
    if (!load.committed)
        detail::Sql().Rollback();
    SetLoadFailed();
    Msg(" *** The load" + Subject(load) + " failed: " + why + " ***");
    SayWhatTheTablesHold(load);
    if (load.ending == Ending::Process)
        EndProcess(kFailureExitCode, true);
    Release(load.shapeUnit);
    Release(load.logUnit);
    throw LeaveLoader{};
}

void OracleError(Load& load)
{
    const std::string message = detail::Text(detail::Sql().ErrorLines(kOracleTextWidth));
    const std::string statement = detail::Sql().LastStatement();
    Msg(" ");
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight()) {
        Msg(" ORACLE error: code is " + message);
        Msg(" in " + statement.substr(0, kOracleTextWidth));
    }
    // Either answer ends the load as failed (rolled back, non-zero status)
    // rather than with " --- Normal completion ---" and status 0.
    if (detail::AskWord("Continue ? ", 1) == 0) {
        if (!load.committed)
            detail::Sql().Rollback();
        SetLoadFailed();
        Msg(" *** The load" + Subject(load) + " failed: database error ***");
        SayWhatTheTablesHold(load);
        EndProcess(kFailureExitCode, true);
    }
    load.failure = Failure::Database;
    Fail(load, "database error");
}

void NoSuchMode(Load& load, const std::string& loader)
{
    Msg(" *** " + loader + ": the mode " + std::to_string(load.mode) + " names no kind of data; nothing is loaded ***");
    Stop(load);
}

void Check(Load& load)
{
    if (detail::SqlFailed())
        OracleError(load);
}

void ReadShape(Load& load, const ShpFile& shp, int r, const std::string& name, Shape& shape)
{
    // A shape that cannot be read ends the load as a failure, not as a
    // silent return to the menu.
    if (!shp.Read(r, shape)) {
        load.failure = Failure::Menu;
        Fail(load, "shape " + std::to_string(r + 1) + " of " + name + ".shp cannot be read");
    }
}

void OpenFailure(Load& load, const std::string& line, int code)
{
    Msg(line);
    if (!load.committed)
        detail::Sql().Rollback();
    SetLoadFailed();
    if (load.rowsWritten)
        SayWhatTheTablesHold(load);
    EndProcess(code, false);
}

void Complete(Load& load, bool blankLine, bool continueQuestion)
{
    Release(load.shapeUnit);
    CommitRows(load, "The rows of this load were committed");
    if (blankLine)
        Msg(" ");
    Release(load.logUnit);
    Msg(" --- Normal completion ---");
    if (continueQuestion) {
        Msg(" ");
        detail::AskWord(" Continue ? ", 1);
    }
    xforc::Stop();
}

void CommitRows(Load& load, const std::string& what)
{
    detail::Sql().Commit();
    Check(load);
    load.committed = true;
    load.loaded = what;
}

} // namespace xudbmgr::shape
