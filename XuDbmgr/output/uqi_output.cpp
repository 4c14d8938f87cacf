// The UQI directional output: the dialogue of its options, the selection
// of wells by API numbers, areas, blocks, block ranges or dates (typed or
// from a select file), the well query with its host variables, the loop
// over the selected wells and the log.
//
// The files are kept in memory and written at the normal end of the run,
// each through a temporary renamed into place; a run that fails leaves the
// files that were there before it.
#include "bores_menus_p.h"
#include "uqi_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <ctime>
#include <functional>
#include <set>

namespace xudbmgr::uqi {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr std::size_t kMaxApis = 40000;
constexpr std::size_t kMaxEntries = 100;

struct Selection
{
    std::vector<std::string> apis;   // 12 columns
    bool wildcard = false;
    std::vector<std::string> areas;  // 6 columns
    std::vector<AreaBlock> blocks;
    std::vector<BlockRange> ranges;
    int minDate = 0, maxDate = 0;
};

[[noreturn]] void OperatorEnd()
{
    Msg("Operator End");
    xforc::Stop();
}

bool Yes(const char* question, int defaultAnswer)
{
    return AskWord(question, defaultAnswer) == 1;
}

// One letter answer without default, upper-cased.
char Letter(const char* prompt)
{
    xforc::Char<1> answer;
    AskText(prompt, answer.F(), "", false);
    const char c = answer.At(1);
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

std::string Padded(const std::string& s, std::size_t n)
{
    std::string t = s.substr(0, std::min(s.size(), n));
    t.resize(n, ' ');
    return t;
}

char Upper(char c)
{
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The records of a select file, upper-cased; false when it cannot be
// opened (reported with `message`).
bool SelectFile(std::vector<std::string>& records, const char* message)
{
    xforc::Char<80> name;
    AskFileName(" Enter your input file name : ", name.F(), "", false);
    int unit = 0, status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status == 0) {
        const int nwidth = 80, usegiven = 1, retry = 0, kind = 4, form = 2, unused = 0, fwidth = 128;
        int notfound = 0;
        char full[129] = {};
        getfil(name.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth,
               &status);
    }
    if (status != 0) {
        if (unit != 0)
            freelun(&unit);
        Msg(message, 1);
        return false;
    }
    for (;;) {
        xforc::Char<80> record;
        const xforc::IoStatus s = xforc::Read(unit, "(a)", record);
        if (!s.IsOk())
            break;
        records.push_back(detail::Upper(record.View()));
    }
    freelun(&unit);
    return true;
}

void ReachedMax(std::size_t max)
{
    Msg(max == kMaxApis ? "** Reached max of 40000 Entries **" : "** Reached max of 100 Entries **", 1);
}

// What a record of a select file gives.
enum class Record { Entry, Skip, End };

// A select list: from a select file when the user has one (each record
// through `parse`; `opened` runs once the file is read), else typed entry
// by entry (`ask` false: no more); each entry to `add`, up to `max`.  False
// when the file cannot be opened (said with `openError`).
template <class T, class Parse, class Ask, class Add>
bool FillList(const std::vector<T>& list, std::size_t max, const char* question, const char* openError, Parse parse,
              Ask ask, Add add, const std::function<void()>& opened = [] {})
{
    if (Yes(question, 0)) {
        std::vector<std::string> records;
        if (!SelectFile(records, openError))
            return false;
        opened();
        for (const std::string& r : records) {
            T entry{};
            const Record got = parse(r, entry);
            if (got == Record::End)
                break;
            if (got == Record::Skip)
                continue;
            if (list.size() == max) {
                ReachedMax(max);
                break;
            }
            add(entry);
        }
        return true;
    }
    for (;;) {
        if (list.size() == max) {
            ReachedMax(max);
            break;
        }
        T entry{};
        if (!ask(entry))
            break;
        add(entry);
    }
    return true;
}

// A menu of letters: shown until the answer is one of `letters`.
char Choose(std::initializer_list<const char*> lines, const char* prompt, std::string_view letters)
{
    for (;;) {
        for (const char* line : lines)
            Msg(line);
        const char c = Letter(prompt);
        if (c != '\0' && letters.find(c) != std::string_view::npos)
            return c;
    }
}

// The area code of a typed block or block range; false for no more.
bool AskArea(std::string& area)
{
    xforc::Char<6> answer;
    if (AskText(" Enter an Areacode for select : [no more] ", answer.F(), "", true) == 0)
        return false;
    area = std::string(answer.View());
    return true;
}

// A typed block extension, upper-cased.
char AskExtension(const char* prompt)
{
    xforc::Char<1> ext;
    AskText(prompt, ext.F(), " ", true);
    return Upper(ext.At(1));
}

// The clause of a block or block range selection by its location match:
// the surface, the bottom hole, or both (or: match 3; and: match 4).
std::string LocatedClause(const std::string& in, int match, const std::string& surf, const std::string& bott,
                          const std::string& bott2)
{
    switch (match) {
    case 1:
        return in + " WHERE " + surf + ")";
    case 2:
        return in + " WHERE " + bott + ")";
    default:
        return in + " WHERE (" + surf + (match == 3 ? ") OR " : ") AND ") + "(" + bott2 + "))";
    }
}

class Output
{
public:
    void Run();

private:
    void Dialogue();
    bool SelectOption();
    bool ApiList();
    bool AreaList();
    bool BlockList();
    bool RangeList();
    void DateRange();
    void LogHeader();
    std::string Clause() const;
    std::vector<std::vector<HostVar>> Binds();
    void Loop();
    [[noreturn]] void NormalEnd();
    // `why`: null after a database error, empty when the failure was said.
    [[noreturn]] void ErrorEnd(const char* why);

    Options m_opt;
    Selection m_sel;
    uqi::Files m_files;
    std::string m_wellDataset, m_dirDataset, m_base;
    std::string m_dirPrefix; // OWNER.DATASET of the directional tables read
    int m_count = 0;
    bool m_queryOpen = false;
    // Host variables of the well query, kept for the open.
    std::vector<detail::TextVar<12>> m_texts;
    std::vector<int> m_ints;
};

void Output::Dialogue()
{
    if (!Yes(" Output UQI Directionals - Continue ? ", 1))
        OperatorEnd();
    detail::DatasetPrompt well;
    well.prompt = " Enter  WELL INFO DATASET : [ UQI_NEW ] ";
    well.defaultName = "UQI_NEW";
    well.emptyMessage = " --- MUST enter ORACLE INFO dataset  ---";
    well.writeBack = false;
    m_wellDataset = detail::AskDataset(well);
    detail::DatasetPrompt dir;
    dir.prompt = " Enter Well Direction Dataset : [ UQI_NEW ] ";
    dir.defaultName = "UQI_NEW";
    m_dirDataset = detail::AskDataset(dir);
    for (std::size_t i = 1; i <= logon.user.Width(); ++i)
        logon.user.At(i) = Upper(logon.user.At(i));
    // The owner of the directional tables, by the loaders' one rule, and the
    // user's right to read them, before any other question.
    xucommon::DatasetTables tables;
    std::vector<std::string> names;
    for (const char* suffix : {"_WDIR_HDR", "_WDIR_SRUN", "_WDIR_SSUM", "_WDIR_TIES", "_WDIR_SURV", "_WDIR_COMM"})
        names.push_back(m_dirDataset + suffix);
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(m_dirDataset, xucommon::TableSchema::Product, names);
    plan.readOnly = true;
    if (detail::OpenDataset(tables, plan) != detail::Opened::Yes)
        OperatorEnd();
    m_dirPrefix = tables.Named("");
    m_opt.kind = Choose({" ", " Output Format Options", " ", " (R)aw", " (G)rid", " (T)rue", " (A)ll", " "},
                        " Enter Your Option :  ", "RGTA");
    if (m_opt.kind == 'R') {
        m_opt.calcMethod = Yes(" Compute survey points using CALC_METHOD from database ? ", 1);
    } else {
        m_opt.format = Choose({" ", " Survey Format Options", " ", " (D)DI", " (L)andmark", " (G)eographix", " "},
                              " Enter Your Option : ", "DLG");
        if (m_opt.format == 'D')
            m_opt.quadrant = Yes(" Output Azimuth values in quardant format ? ", 1);
    }
    if (m_opt.kind == 'G' && Yes(" Output all wells using a single projection ? ", 0)) {
        m_opt.singleProjection = true;
        m_opt.xyOutput = true;
    } else {
        m_opt.xyOutput = Yes(" Output X/Y values for Surface and Bottom Locations ? ", 0);
    }
    if (m_opt.xyOutput && !m_opt.singleProjection)
        m_opt.zoneOverride = Yes(" Override default zonecode for X/Y conversions ? ", 0);
    // The zone the X/Y values of every well are given in.
    if (m_opt.singleProjection || m_opt.zoneOverride) {
        while (m_opt.xyZone <= 0)
            m_opt.xyZone = AskInt(" Enter the zone code for X/Y conversions : ", 0, false);
    }
    m_opt.assumeUnknown = Yes("Change all UNKNOWN north references to assumed values", 0);
    while (!SelectOption()) {
    }
    if (m_opt.select >= 2 && m_opt.select <= 4) {
        for (;;) {
            for (const char* line : {" ", "Location Match Options", " ", "1 - Surface Only", "2 - Bottom Hole Only",
                                     "3 - Bottom Hole or Surface", "4 - Bottom Hole and Surface", " "})
                Msg(line);
            m_opt.match = AskInt(" Enter Your Option : ", 0, false);
            if (m_opt.match >= 1 && m_opt.match <= 4)
                break;
        }
    }
    xforc::Char<80> base;
    AskFileName(" Enter base name for output file(s) : ", base.F(), "", false);
    m_base = base.Trimmed();
    m_opt.brief = Yes("Include brief well listing in log file ? ", 1);
}

// The select menu and its list; false to show the menu again.
bool Output::SelectOption()
{
    for (const char* line : {" ", " Select Options", " ", " 1 - API Number List", " 2 - Areacode List",
                             " 3 - Areacode, Block and Extension List", " 4 - Areacode and Block Range List",
                             " 5 - Lat/Long Boundary", " 6 - X/Y Boundary", " 7 - Entry Date", " 8 - Revision Date",
                             " 9 - EXIT", " "})
        Msg(line);
    const int option = AskInt(" Enter Your Option : [ 1 ] ", 1, true);
    if (option < 1 || option > 9 || option == 5 || option == 6)
        return false;
    if (option == 9) {
        Msg("Operator End");
        xforc::Stop();
    }
    m_opt.select = option;
    m_sel = Selection();
    switch (option) {
    case 1:
        return ApiList();
    case 2:
        return AreaList();
    case 3:
        return BlockList();
    case 4:
        return RangeList();
    default:
        DateRange();
        return true;
    }
}

bool Output::ApiList()
{
    m_sel.wildcard = false;
    const bool read = FillList(
        m_sel.apis, kMaxApis, " Do you have a file of API Numbers to select ? ", "Error opening your select file",
        [](const std::string& r, std::string& entry) {
            entry = ApiRecord(r);
            return Record::Entry;
        },
        [](std::string& entry) {
            xforc::Char<12> answer;
            if (AskText("  Enter an API Number to select : [no more] ", answer.F(), "", true) == 0)
                return false;
            entry = std::string(answer.View());
            return true;
        },
        [this](std::string entry) {
            entry = Padded(entry, 12);
            m_sel.wildcard = Wildcards(entry) || m_sel.wildcard;
            m_sel.apis.push_back(entry);
        },
        [this] { m_opt.stateWater = true; });
    if (!read)
        return false;
    if (m_sel.wildcard)
        m_opt.stateWater = Yes("Include State Water wells for your areas ? ", 1);
    return true;
}

bool Output::AreaList()
{
    const bool read = FillList(
        m_sel.areas, kMaxEntries, " Do you have a file of Areacodes to select ? ", "Error opening your select file",
        [](const std::string& r, std::string& entry) {
            entry = AreaRecord(r);
            return Record::Entry;
        },
        [](std::string& entry) {
            xforc::Char<6> answer;
            if (AskText(" Enter an Areacode to select : [no more] ", answer.F(), "", true) == 0)
                return false;
            entry = std::string(answer.View());
            return true;
        },
        [this](std::string entry) {
            entry = Padded(entry, 6);
            m_sel.wildcard = Wildcards(entry) || m_sel.wildcard;
            m_sel.areas.push_back(entry);
        });
    if (!read)
        return false;
    m_opt.stateWater = Yes("Include State Water wells for your areas ? ", 1);
    return true;
}

bool Output::BlockList()
{
    return FillList(
        m_sel.blocks, kMaxEntries, " Do you have a file of Areacode/Blocks to select ? ",
        " Error opening your select file",
        [](const std::string& r, AreaBlock& b) {
            bool end = false;
            if (BlockRecord(r, b, end))
                return Record::Entry;
            return end ? Record::End : Record::Skip;
        },
        [](AreaBlock& b) {
            if (!AskArea(b.area))
                return false;
            b.block = AskInt(" Enter a Block number to select : ", 0, false);
            b.ext = AskExtension("Block Extension : ");
            return true;
        },
        [this](const AreaBlock& b) { m_sel.blocks.push_back(b); });
}

bool Output::RangeList()
{
    return FillList(
        m_sel.ranges, kMaxEntries, " Do you have a file of Areacode/Block Ranges to select ? ",
        "Error opening your select file",
        [](const std::string& r, BlockRange& b) { return RangeRecord(r, b) ? Record::Entry : Record::Skip; },
        [](BlockRange& b) {
            if (!AskArea(b.area))
                return false;
            b.minBlock = AskInt(" Enter a Min. Block number to select : ", 0, false);
            b.minExt = AskExtension(" Block Extension : ");
            b.maxBlock = AskInt(" Enter a Max. Block number to select : ", 0, false);
            b.maxExt = AskExtension(" Block Extension : ");
            return true;
        },
        [this](const BlockRange& b) { m_sel.ranges.push_back(b); });
}

void Output::DateRange()
{
    const bool revision = m_opt.select == 8;
    const auto ask = [](int mode) { return detail::AskDate(mode); };
    Msg(" ");
    Msg(revision ? "--- Enter Minimum Revision Date ---" : "--- Enter Minimum Entry Date ---");
    Msg(" ");
    m_sel.minDate = ask(0);
    Msg(" ");
    Msg(revision ? "--- Enter Maximum Revision Date ---" : "--- Enter Maximum Entry Date ---");
    Msg(" ");
    m_sel.maxDate = ask(1);
}

// The selection clause of the well query.
std::string Output::Clause() const
{
    const bool sw = m_opt.stateWater;
    const std::string op = m_sel.wildcard ? "LIKE" : "=";
    const std::string notSw = "AND LOC != 'SW')";
    const std::string in = " WHERE WELL_ID  IN (SELECT WELL_ID  FROM API_AREA";
    switch (m_opt.select) {
    case 1:
        if (!m_sel.wildcard)
            return " WHERE WELL_ID  = :c1";
        if (sw)
            return " WHERE WELL_ID  LIKE :c1";
        return std::string(" WHERE WELL_ID  IN ") + "(SELECT WELL_ID  FROM API_AREA WHERE WELL_ID  LIKE :c1 " + notSw;
    case 2: {
        const std::string surf = "SURF_AREA " + op + " :c1", bott = "BOTT_AREA " + op + " :c1";
        switch (m_opt.match) {
        case 1:
            return in + " WHERE " + surf + (sw ? ")" : " " + notSw);
        case 2:
            return in + " WHERE " + bott + (sw ? ")" : " " + notSw);
        case 3: {
            const std::string both = "BOTT_AREA " + op + " :c1 OR " + "SURF_AREA " + op + " :c11";
            return in + (sw ? " WHERE " + both + ")" : " WHERE (" + both + ") " + notSw);
        }
        default:
            return in + " WHERE BOTT_AREA " + op + " :c1 AND " + "SURF_AREA " + op + " :c11" +
                   (sw ? ")" : " " + notSw);
        }
    }
    case 3: {
        const std::string surf = "SURF_AREA = :c1 AND SURF_BLK = :c11 AND NVL(SURF_BEXT,' ') = :c12";
        const std::string bott = "BOTT_AREA = :c1 AND BOTT_BLK = :c11 AND NVL(BOTT_BEXT,' ') = :c12";
        const std::string bott2 = "BOTT_AREA = :c13 AND BOTT_BLK = :c14 AND NVL(BOTT_BEXT,' ') = :c15";
        return LocatedClause(in, m_opt.match, surf, bott, bott2);
    }
    case 4: {
        const std::string surf = "SURF_AREA = :c1 AND SURF_BLK BETWEEN :c11 AND :c12 AND NVL(SURF_BEXT,' ') = :c13";
        const std::string bott = "BOTT_AREA = :c1 AND BOTT_BLK BETWEEN :c11 AND :c12 AND NVL(BOTT_BEXT,' ') = :c13";
        const std::string bott2 =
            "BOTT_AREA = :c14 AND BOTT_BLK BETWEEN :c15 AND :c16 AND NVL(BOTT_BEXT,' ') = :c17";
        return LocatedClause(in, m_opt.match, surf, bott, bott2);
    }
    case 7:
        return std::string(" WHERE TO_NUMBER(TO_CHAR(ENTRY_DATE,'YYYYMMDD')) ") + "BETWEEN :c17 AND :c18";
    default:
        return std::string(" WHERE TO_NUMBER(TO_CHAR(REV_DATE,'YYYYMMDD')) ") + "BETWEEN :c17 AND :c18";
    }
}

// The host variables of each list entry.  A blank block extension binds
// one blank, which NVL(...,' ') of a block without extension equals.
std::vector<std::vector<HostVar>> Output::Binds()
{
    m_texts.clear();
    m_ints.clear();
    using Entry = std::vector<std::pair<char, std::string>>; // 't' text, 'i' integer
    std::vector<Entry> entries;
    const auto ext = [](char e) { return std::string(1, e == '\0' ? ' ' : e); };
    // The location matches "or" and "and" bind the values for the surface
    // and again for the bottom hole.  The second set is a copy: inserting a
    // vector's own elements into it read freed memory once it grew.
    const auto located = [this, &entries](Entry e) {
        if (m_opt.match >= 3) {
            const Entry surface = e;
            e.insert(e.end(), surface.begin(), surface.end());
        }
        entries.push_back(e);
    };
    switch (m_opt.select) {
    case 1:
        for (const std::string& a : m_sel.apis)
            entries.push_back({{'t', detail::Text(a)}});
        break;
    case 2:
        for (const std::string& a : m_sel.areas)
            located({{'t', detail::Text(a)}});
        break;
    case 3:
        for (const AreaBlock& b : m_sel.blocks)
            located({{'t', detail::Text(b.area)}, {'i', std::to_string(b.block)}, {'t', ext(b.ext)}});
        break;
    case 4:
        for (const BlockRange& r : m_sel.ranges)
            located({{'t', detail::Text(r.area)},
                     {'i', std::to_string(r.minBlock)},
                     {'i', std::to_string(r.maxBlock)},
                     {'t', ext(r.minExt)}});
        break;
    default:
        entries.push_back({{'i', std::to_string(m_sel.minDate)}, {'i', std::to_string(m_sel.maxDate)}});
        break;
    }
    std::size_t texts = 0, ints = 0;
    for (const auto& e : entries)
        for (const auto& v : e)
            (v.first == 't' ? texts : ints) += 1;
    m_texts.resize(texts);
    m_ints.resize(ints);
    std::vector<std::vector<HostVar>> binds;
    texts = ints = 0;
    for (const auto& e : entries) {
        std::vector<HostVar> vars;
        for (const auto& [kind, value] : e) {
            if (kind == 't') {
                m_texts[texts].Set(value);
                vars.push_back(m_texts[texts++].Var());
            } else {
                m_ints[ints] = std::stoi(value);
                vars.push_back(HostVar::Int32(&m_ints[ints++]));
            }
        }
        binds.push_back(vars);
    }
    return binds;
}

void Output::LogHeader()
{
    char date[64] = {};
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::strftime(date, sizeof date, "%a %b %d %H:%M:%S %Y", &local);
    const auto name = [](const char* const* names, int index) { return std::string(index >= 0 ? names[index] : ""); };
    static const char* const kKinds[] = {"RAW", "GRID", "TRUE", "ALL"};
    static const char* const kSelects[] = {"API Number List", "Areacode List", "Areacode, Block and Extension List",
                                           "Areacode and Block Range List", "", "", "Entry Date Range",
                                           "Revision Date Range"};
    static const char* const kMatches[] = {"Surface Only", "Bottom Hole Only", "Bottom Hole or Surface",
                                           "Bottom Hole and Surface"};
    const std::string kinds = "RGTA";
    const std::string format = m_opt.format == 'D'   ? "UQI"
                               : m_opt.format == 'L' ? "Landmark"
                               : m_opt.format == 'G' ? "Geographix"
                                                     : "";
    std::vector<std::string>& log = m_files.log;
    log.push_back(std::string(30, ' ') + "UQI Well Output Log");
    log.push_back("");
    log.push_back("Run Date: " + std::string(date).substr(0, 24));
    log.push_back("");
    log.push_back("Run By: " + detail::Trim(logon.user.Terminated()));
    log.push_back("");
    log.push_back("File Output Format: " + name(kKinds, static_cast<int>(kinds.find(m_opt.kind))));
    log.push_back("");
    log.push_back("Survey Output Format: " + format);
    log.push_back("");
    log.push_back("Select Option: " + name(kSelects, m_opt.select - 1));
    log.push_back("");
    log.push_back("Location Match Option: " + name(kMatches, m_opt.match - 1));
    log.push_back("");
    log.push_back("API # List:");
}

void Output::Loop()
{
    WellWriter writer(m_opt, m_files, m_dirPrefix);
    const std::string sql = "select refnum,well_id , to_number(to_char(entry_date,'yyyymmdd')),"
                            "to_number(to_char(rev_date,'yyyymmdd')),nvl(last_rev_by,' ')  FROM " +
                            detail::Lower(m_dirPrefix) + "_wdir_hdr" + Clause();
    Sql().Prepare("XU_WELLQ", sql);
    if (SqlFailed() || !writer.Prepare())
        ErrorEnd(nullptr);
    Sql().DeclareCursor("XU_WELLQ_C", "XU_WELLQ");
    std::set<std::string> written;
    for (std::vector<HostVar>& vars : Binds()) {
        Sql().Open("XU_WELLQ_C", vars);
        if (SqlFailed())
            ErrorEnd(nullptr);
        m_queryOpen = true;
        for (;;) {
            int refnum = 0, entry = 0, revision = 0;
            short entryInd = 0, revInd = 0;
            char wellId[21] = {}, lastRev[11] = {};
            short idInd = 0;
            Sql().Fetch("XU_WELLQ_C", {HostVar::Int32(&refnum), HostVar::Text(wellId, sizeof wellId, &idInd),
                                       HostVar::Int32(&entry, &entryInd), HostVar::Int32(&revision, &revInd),
                                       HostVar::Text(lastRev, sizeof lastRev)});
            if (SqlFailed())
                ErrorEnd(nullptr);
            if (detail::SqlNoRow())
                break;
            const std::string id = idInd < 0 ? std::string() : detail::Text(wellId);
            if (m_opt.select >= 2 && m_opt.select <= 4 && m_opt.match == 3 &&
                !written.insert(Padded(id, 12)).second)
                continue;
            ++m_count;
            xforc::Char<20> key(id);
            xforc::Char<12> ds(m_wellDataset);
            const int klen = 20, dlen = 12, order = 0;
            int mode = 4, index = 0, count = 0, status = 0;
            rd_welldata(&mode, key.Data(), &klen, ds.Data(), &dlen, &order, &index, &count, &status);
            if (status == -1)
                ErrorEnd("the well dataset cannot be read");
            if (count < 1) {
                Msg("  There are no well in well _info for this wellid");
                NormalEnd();
            }
            mode = 7;
            for (index = 1; index <= count && index <= 100; ++index)
                rd_welldata(&mode, key.Data(), &klen, ds.Data(), &dlen, &order, &index, &count, &status);
            switch (writer.Write(refnum, id)) {
            case WellWriter::Result::Written:
                break;
            case WellWriter::Result::Skipped:
                --m_count;
                break;
            case WellWriter::Result::Failed:
                ErrorEnd(nullptr);
            case WellWriter::Result::NoIgrf:
                ErrorEnd("the magnetic model cannot be read");
            case WellWriter::Result::Unconverted:
                ErrorEnd("");
            }
        }
        Sql().Close("XU_WELLQ_C");
        m_queryOpen = false;
    }
    NormalEnd();
}

void Output::NormalEnd()
{
    m_files.log.push_back("");
    m_files.log.push_back(detail::Text(Rec<40>("('Total Wells Output:',i6)", m_count)));
    Msg(detail::Formatted("(i5,a,a)", m_count, " Wells Output", xforc::kNul));
    if (m_queryOpen)
        Sql().Close("XU_WELLQ_C");
    Sql().Commit(true);
    const auto write = [this](const std::string& suffix, const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& l : lines)
            text += l + "\n";
        if (detail::WriteOutputFile(m_base + suffix, text))
            return true;
        SetLoadFailed();
        return false;
    };
    if (m_opt.Raw())
        write(".raw", m_files.raw);
    if (m_opt.Grid())
        write(".grid", m_files.grid);
    if (m_opt.GridListing())
        write(".grid2", m_files.grid2);
    if (m_opt.True())
        write(".true", m_files.truef);
    write(".log", m_files.log);
    xforc::Stop();
}

// Also the end after a database error or a missing magnetic model, which
// end the run as a normal one otherwise: the failure is said and the run
// rolled back, rather than committed with an exit code of 0.
void Output::ErrorEnd(const char* why)
{
    if (why == nullptr)
        detail::OracleErrorReport(true);
    else if (*why != '\0')
        Msg(std::string(" *** ") + why + " ***", 1);
    if (m_queryOpen)
        Sql().Close("XU_WELLQ_C");
    Sql().Rollback(true);
    SetLoadFailed();
    Msg(" *** The UQI files were not written ***");
    xforc::Stop();
}

void Output::Run()
{
    Dialogue();
    LogHeader();
    Loop();
}

} // namespace

} // namespace xudbmgr::uqi

extern "C" void uqi_output(void)
{
    xudbmgr::uqi::Output output;
    output.Run();
}
