// The Halvik land load run: the input files one after the other with their
// counts and warnings, the totals, the indexes, the summary of the loaded
// tables and the end of the program; the log; the SQL error handler.
//
// The items of all files are written in one transaction, committed after
// the last file, before the indexes are built.  A read error, an unreadable
// coordinate, a fatal limit or a database error the operator does not go
// on from rolls the whole load back.  An item whose insert fails, when the
// operator goes on, is left out; so are a file that cannot be opened and an
// item whose records run to an end of its file that may cut it.  They are
// named at the end, and the program then ends with a failure status.
#include "land_p.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace xudbmgr::land {

namespace {

using detail::Formatted;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;

const char* const kKindNames[kKinds] = {"Survey", "Culture", "T / R"};
const Table kItemTables[kKinds] = {kSai, kCui, kTri};
constexpr int kMaxAreaCodes = 1000;

} // namespace

// ---------------------------------------------------------------- log

bool Log::Open(const std::string& path, int& code)
{
    int unit = 0, status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status != 0) {
        Msg(" *** ERROR getting LUNs for loading ***", 1);
        lease::FailStop();
    }
    m_path = path;
    m_temp = path + ".tmp" + std::to_string(getpid());
    kvfs::Remove(m_temp);
    const xforc::IoStatus s = xforc::Open(unit, m_temp, "NEW", "FORMATTED");
    code = s.code;
    if (!s.IsOk()) {
        freelun(&unit);
        return false;
    }
    m_unit = unit;
    return true;
}

bool Log::Write(const std::vector<std::string>& lines, int& code)
{
    for (const std::string& line : lines) {
        const xforc::IoStatus s = xforc::Write(m_unit, "(a)", line);
        if (s.IsError()) {
            code = s.code;
            return false;
        }
    }
    return true;
}

void Log::Close()
{
    if (m_unit == 0)
        return;
    freelun(&m_unit);
    m_unit = 0;
    if (kvfs::Rename(m_temp, m_path) != 0) {
        const int cause = errno;
        Msg(" *** The log file " + m_path + " could not be put in place (" + std::strerror(cause) + "): its lines are in " +
            m_temp + " ***");
    }
}

void ToConsole(const std::vector<std::string>& lines)
{
    for (const std::string& line : lines)
        Msg(line);
}

void ToLog(Run& r, const std::vector<std::string>& lines)
{
    if (!r.log.IsOpen())
        return;
    int code = 0;
    if (r.log.Write(lines, code))
        return;
    ToConsole(Lines("(' ***  Error writing Log file *** ','\\n','      Report error number ---> ',i4,'\\n',' ***  "
                    "Please check for disk space ... Disk may be full... ','\\n',' ***  Or... check on permission to "
                    "write to file ...',a)",
                    code, xforc::kNul));
    r.status = -1;
    CommonEnd(r);
}

// ---------------------------------------------------------------- errors and end

bool SqlErrorHandler(Run& r)
{
    Msg(" ");
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight())
        Msg(Formatted("(' ORACLE error: code is ',a,a)", detail::Text(Sql().ErrorLines(70)), xforc::kNul));
    const int answer = detail::AskWord("Continue ? ", 1);
    SetLoadFailed();
    if (answer == 1) {
        Msg(" *** The item was not loaded: loading goes on with the next record ***");
        return true;
    }
    Sql().Rollback();
    if (answer == 0) {
        lease::RolledBackLine();
        lease::FailStop();
    }
    r.status = -1;
    r.endNow = true;
    return false;
}

void CommonEnd(Run& r)
{
    r.log.Close();
    // A failed run says so and exits non-zero, not " --- Normal completion ---".
    if (r.status < 0) {
        if (r.committed) {
            Msg(" *** The rows of this load were committed ***");
        } else if (!r.rolledBack) {
            Sql().Rollback();
            lease::RolledBackLine();
        }
        lease::FailStop();
    }
    Sql().Commit();
    if (SqlFailed()) {
        lease::SqlErrorPath();
        lease::FailStop();
    }
    if (r.failedItems > 0)
        Msg(Formatted("(' *** ',i10,' item(s) could not be written and were left out ***',a)", r.failedItems,
                      xforc::kNul));
    if (r.cutItems > 0)
        Msg(Formatted("(' *** ',i10,' item(s) cut short, or that the end of their file may have cut, were left "
                      "out ***',a)",
                      r.cutItems, xforc::kNul));
    if (!r.unended.second.empty())
        Msg(xucommon::UnendedText(r.unended.first, r.unended.second));
    if (r.anyFileFailed)
        Msg(" *** Input files that could not be opened were not loaded ***");
    if (r.failedItems > 0 || r.cutItems > 0 || r.anyFileFailed || r.anyFileEmpty)
        SetLoadFailed();
    else
        Msg(" --- Normal completion ---");
    xforc::Stop();
}

namespace {

// The extent and the area codes of one kind's item table.
bool KindSummary(Run& r, Kind kind)
{
    static const char* const kTitles[kKinds] = {"Survey      ", "Culture   ", "T/R       "};
    static const char* const kAreaNames[kKinds] = {"Survey", "Culture", "Township/Range   "};
    const std::string& table = r.names[kItemTables[kind]];
    double minLat = 0, maxLat = 0, minLon = 0, maxLon = 0;
    bool found = false;
    if (!lease::FirstRow("LAND_EXTENT_C",
                         "select nvl(min(minlat),0),nvl(max(maxlat),0),nvl(min(minlon),0),nvl(max(maxlon),0) from " +
                             table,
                         {},
                         {kvora::esql::HostVar::Double(&minLat), kvora::esql::HostVar::Double(&maxLat),
                          kvora::esql::HostVar::Double(&minLon), kvora::esql::HostVar::Double(&maxLon)},
                         found))
        return false;
    std::vector<std::string> lines =
        Lines("(1x,a,2x,': Min. Lat  = ',f12.6,5x,' Max. Lat  = ',f12.6)", kTitles[kind], minLat, maxLat);
    const std::vector<std::string> more =
        Lines("(1x,12x,'  Min. Long = ',f12.6,5x,' Max. Long = ',f12.6,a)", minLon, maxLon, xforc::kNul);
    lines.insert(lines.end(), more.begin(), more.end());
    ToLog(r, lines);
    ToConsole(lines);
    Msg(" ");

    const int width = kind == kSurvey ? 8 : 6;
    const std::string cursor = "LAND_AREAS_C";
    Sql().Prepare(cursor + std::string("_S"),
                  "select distinct(nvl(areacode,' ')) from " + table + " order by nvl(areacode,' ')");
    if (!SqlFailed())
        Sql().DeclareCursor(cursor, cursor + std::string("_S"));
    if (!SqlFailed())
        Sql().Open(cursor);
    if (SqlFailed())
        return false;
    lease::HostColumns codes(kMaxAreaCodes);
    codes.AddText(width);
    Sql().Fetch(cursor, codes.Vars(), kMaxAreaCodes);
    if (SqlFailed())
        return false;
    const int count = static_cast<int>(Sql().sqlca().sqlerrd[2]);
    Sql().Close(cursor);
    const char* format = kind == kTownship ? "(1x,a,2x,'Areacode :  ',5(a,2x),a)" : "(1x,a,2x,'Areacode :  ',5(a),a)";
    for (int first = 0; first < count; first += 5) {
        std::string five[5];
        for (int k = 0; k < 5; ++k) {
            five[k] = first + k < count ? codes.Text(0, first + k) : std::string();
            five[k].resize(static_cast<std::size_t>(width), ' ');
        }
        const std::vector<std::string> line =
            Lines(format, kAreaNames[kind], five[0], five[1], five[2], five[3], five[4], xforc::kNul);
        ToLog(r, line);
        ToConsole(line);
    }
    return true;
}

[[noreturn]] void Summary(Run& r)
{
    if (r.status < 0 && !r.committed && !r.rolledBack) {
        // What the tables hold without the load.
        Sql().Rollback();
        lease::RolledBackLine();
        r.rolledBack = true;
    }
    Msg(" ");
    for (int kind = 0; kind < kKinds; ++kind)
        if (r.itemsOfKind[kind] && !KindSummary(r, static_cast<Kind>(kind)) && !SqlErrorHandler(r))
            CommonEnd(r);
    if (r.fatal)
        Msg(" ***** Fatal error detected,check log file. *****");
    CommonEnd(r);
}

bool OpenInput(const std::string& file, int& unit)
{
    int status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status == 0) {
        xforc::Char<80> name(file);
        const int nwidth = 80, usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
        int notfound = 0;
        char full[129] = {};
        getfil(name.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth,
               &status);
    }
    if (status == 0)
        return true;
    ToConsole(Lines("(1x,50('-'),'\\n',1x,' **** Error opening input file ****','\\n',1x,a,'\\n',1x,' ** Error = ',"
                    "i6,'\\n',1x,50('-'),a)",
                    file, status, xforc::kNul));
    if (unit != 0)
        freelun(&unit);
    return false;
}

// The counts and warnings of a file whose end was reached, in the log and
// on the console.  Its items are those stored with their rows (not the
// reference numbers used: an item left out uses one too).
void FileCounts(Run& r, int number, const std::string& file, const int startStored[kKinds])
{
    ToConsole(Lines("(1x,'Number of files processed :',i10,'  of :',i10,'\\n',1x,a)", number,
                    static_cast<int>(r.files.size()), file));
    const auto both = [&r](const std::vector<std::string>& lines) {
        ToLog(r, lines);
        ToConsole(lines);
    };
    long points = 0, items = 0;
    long kindItems[kKinds] = {};
    for (int k = 0; k < kKinds; ++k) {
        kindItems[k] = r.stored[k] - startStored[k];
        points += r.points[k];
        items += kindItems[k];
        r.itemsOfKind[k] = r.itemsOfKind[k] || kindItems[k] > 0;
    }
    r.totalRecords += r.records;
    r.totalPoints += points;
    r.totalItems += items;
    both(Lines("(t5,'Total records read from input file',t50,'= ',i10,'\\n',t5,'Total Points Loaded from input "
               "file ',t50,'= ',i10,'\\n',t5,'Total Segments loaded from input file',t50,'= ',i10)",
               static_cast<int>(r.records), static_cast<int>(points), static_cast<int>(items)));
    r.records = 0;
    for (int k = 0; k < kKinds; ++k) {
        if (r.points[k] < 1)
            continue;
        both(Lines("(t5,'Total ',a,' Points Loaded         ',t50,'= ',i10)", kKindNames[k],
                   static_cast<int>(r.points[k])));
        both(Lines("(t5,'Total ',a,' Segments Loaded       ',t50,'= ',i10)", kKindNames[k],
                   static_cast<int>(kindItems[k])));
    }
    const char* warning = "(1x,'******* Please check input HALVIK Data file.  *****','\\n',1x,'******* Input file does "
                          "not contain ',a,'\\n',9x,a,a)";
    if (items == 0) {
        // (a file of no item fails the load, where it completed normally)
        r.anyFileEmpty = true;
        const std::vector<std::string> lines = Lines(warning, "Land data *****", file, xforc::kNul);
        ToLog(r, lines);
        ToConsole(lines);
        both({detail::NoItemsText(file, "land item")});
    }
    if (kindItems[kTownship] == 0) {
        const std::vector<std::string> lines = Lines(warning, "T/R data", file, xforc::kNul);
        ToLog(r, lines);
        Msg(" ");
        ToConsole(lines);
        Msg(" ");
    }
}

// The index tablespace: the dialogue's, else the user's default.
bool IndexTablespace(Run& r)
{
    if (!r.creation.indexes.empty())
        return true;
    detail::TextVar<30> name;
    bool found = false;
    if (!lease::FirstRow("LAND_TBSP_C", "select default_tablespace from user_users", {}, {name.Var()}, found))
        return false;
    r.creation.indexes = name.Value();
    return true;
}

} // namespace

void LoadRun(Run& r)
{
    if (!PrepareInserts(r)) {
        SqlErrorHandler(r);
        r.status = -1;
        CommonEnd(r);
    }
    for (std::size_t i = 0; i < r.files.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const std::string& file = r.files[i];
        int startStored[kKinds];
        std::copy(std::begin(r.stored), std::end(r.stored), startStored);
        int unit = 0;
        if (!OpenInput(file, unit)) {
            r.anyFileFailed = true;
            continue;
        }
        ToLog(r, Lines("(1x,20('-'),'INPUT FILE # ',i2,20('-') )", number));
        r.records = 0;
        std::fill(std::begin(r.points), std::end(r.points), 0L);
        const bool loaded = LoadFile(r, unit, file, number);
        // A file that grew while it was read: what it holds beyond was not read.
        if (const std::string grown = xucommon::GrownFileText(unit, file); !grown.empty())
            ToConsole({grown});
        freelun(&unit);
        if (!loaded) {
            if (r.fatal || r.endNow)
                CommonEnd(r);
            Summary(r);
        }
        FileCounts(r, number, file, startStored);
    }
    const std::vector<std::string> totals =
        Lines("(1x,20('-'),'TOTALS FOR LOAD',20('-'),'\\n',t5,'Total records read from input file(s)',t50,'=',"
              "i10,'\\n',t5,'Total Points Loaded from input file(s)',t50,'=',i10,'\\n',t5,'Total Segments "
              "loaded from input file(s)',t50,'=',i10)",
              static_cast<int>(r.totalRecords), static_cast<int>(r.totalPoints), static_cast<int>(r.totalItems));
    ToLog(r, totals);
    ToConsole(totals);
    if (r.totalRecords == 0 && r.totalPoints == 0 && r.totalItems == 0)
        CommonEnd(r);
    Sql().Commit();
    if (SqlFailed()) {
        SqlErrorHandler(r);
        r.status = -1;
        CommonEnd(r);
    }
    r.committed = true;
    if (!IndexTablespace(r) || !IndexStep(r)) {
        if (SqlFailed())
            lease::CommittedErrorPath("the indexes were not all created");
        SetLoadFailed();
    }
    Summary(r);
}

} // namespace xudbmgr::land
