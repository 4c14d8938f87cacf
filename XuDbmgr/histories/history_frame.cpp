// The frame the OOSA and Scout readers and loaders share: the lines kept of
// a well, the reader's set-up, listings and end of file, and the loader's
// units, files, option menu, commits and well checks.
#include "wellhist_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"
#include "kvfs.h"
#include "ora_ident.h"

#include <fcntl.h>

#include <algorithm>
#include <filesystem>

namespace xudbmgr::hist {

namespace {

using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;

constexpr int kLocationListing = 31;
constexpr std::size_t kMaxSurface = 2, kMaxBottom = 3, kMaxDirectional = 10;

} // namespace

// ---- the lines of a well

bool KeepDeletion(std::string_view code, const std::string& line, const Control& c,
                  std::vector<std::string>& deletions)
{
    if (code != "00" || !c.history)
        return false;
    if (deletions.size() < kMaxDeletions)
        deletions.push_back(std::string(Cols(line, 1, 80)));
    return true;
}

void FileLine(std::string_view code, const std::string& line, CollectedLines& k)
{
    if (code == "01" && k.header.empty())
        k.header = line;
    else if (code == "02" && k.surface.size() < kMaxSurface)
        k.surface.push_back(line);
    else if (code == "03" && k.coordinates.empty())
        k.coordinates = line;
    else if (code == "04" && k.bottom.size() < kMaxBottom)
        k.bottom.push_back(line);
    else if (code == "05" && k.directional.size() < kMaxDirectional)
        k.directional.push_back(line);
    else if (code == "08" && k.rig.empty())
        k.rig = line;
}

void KeepCard(const std::string& card, const std::string& asRead, CollectedLines& k, Control& c)
{
    if (c.lines.size() < kMaxLines) {
        c.lines.push_back(card);
        c.linesAsRead.push_back(asRead);
    } else if (!k.fullShown) {
        k.fullShown = true;
        Msg(" *** More than 500 lines for API Number " + std::string(Cols(k.header, 169, 182)) +
            ": the rest of the well is not kept ***");
    }
}

void NoteRemarks(std::string_view code, const std::string& line, Control& c)
{
    if (code != "09")
        return;
    if (Cols(line, 48, 50) == "000")
        c.seqZero = true;
    if (line.find("EXPLORATORY WELL") != std::string::npos)
        c.exploratory = true;
}

std::string KeptColumns(const std::string& line, const std::vector<std::pair<int, int>>& keep)
{
    std::string text;
    for (const auto& [first, last] : keep)
        text += std::string(Cols(line, first, last));
    text.resize(kCardWidth, ' ');
    return text;
}

// ---- the fields of each record code (OOSA and Scout alike; the OOSA
// lines have bottom-hole positions beyond the Scout ones)

namespace {

using xucommon::RecordField;
constexpr RecordField kCode = {46, 47, "record code"};
constexpr RecordField kSequence = {48, 50, "sequence"};
constexpr RecordField kHeaderFields[] = {
    {1, 45, "well key", true}, kCode, kSequence, {51, 56, "sequence number"}, {58, 82, "field name", true},
    {83, 107, "area name", true}, {108, 132, "operator name", true}, {135, 149, "lease number", true},
    {169, 180, "API number"}, {181, 182, "API number", true}, {187, 192, "status", true},
    {193, 200, "total depth date"}, {201, 205, "flags", true},
};
constexpr std::size_t kHeaderRequired = 9; // up to the API number
constexpr RecordField kLocationFields[] = {
    kCode, kSequence, {58, 62, "north-south offset"}, {63, 63, "north-south line"}, {64, 68, "east-west offset"},
    {69, 69, "east-west line"}, {70, 74, "area code"}, {75, 81, "block", true}, {82, 207, "remark", true},
    {208, 226, "bottom-hole position"},
};
constexpr RecordField kCoordinateFields[] = {
    kCode, kSequence, {51, 56, "lease text", true}, {58, 80, "grid position"}, {81, 88, "suspension date"},
    {89, 104, "spud and completion dates"}, {105, 110, "proposed true vertical depth"}, {114, 179, "depths"},
    {180, 211, "surface position", true},
};
constexpr RecordField kDirectionalFields[] = {
    kCode, kSequence, {58, 63, "measured depth"}, {64, 69, "true vertical depth"},
    {70, 75, "north-south distance"}, {76, 81, "east-west distance"}, {82, 203, "remark", true},
    {204, 207, "hole id", true}, {208, 226, "position"},
};
constexpr RecordField kTextFields[] = {kCode, kSequence, {58, 183, "text", true}};
constexpr RecordField kRigFields[] = {
    kCode, kSequence, {58, 67, "permit number", true}, {68, 82, "rig operator", true}, {93, 107, "rig name", true},
    {118, 123, "water depth"}, {124, 128, "elevation"}, {129, 130, "elevation reference", true},
};
constexpr RecordField kRemarkFields[] = {
    kCode, kSequence, {58, 65, "date"}, {66, 75, "activity", true}, {76, 81, "present depth"},
    {82, 85, "hole", true}, {86, 88, "mud weight"}, {90, 209, "remark", true},
};
constexpr RecordField kMaintenanceFields[] = {
    kCode, kSequence, {58, 65, "quarter date"}, {66, 73, "maintenance date"}, {74, 112, "old sort key", true},
    {113, 120, "reactivation date"}, {121, 159, "sort key", true}, {160, 162, "prospect code"},
    {163, 182, "prospect name", true},
};
constexpr RecordField kOtherFields[] = {kCode};

} // namespace

void NoteLineEnd(std::string_view line, std::string_view code)
{
    // A blank line is passed over; any other one ends after its record code.
    if (Trimmed(line).empty())
        return;
    if (code == "01")
        readers::NoteEnd(kHeaderFields, kHeaderRequired);
    else if (code == "02" || code == "04")
        readers::NoteEnd(kLocationFields);
    else if (code == "03")
        readers::NoteEnd(kCoordinateFields);
    else if (code == "05")
        readers::NoteEnd(kDirectionalFields);
    else if (code == "06" || code == "07")
        readers::NoteEnd(kTextFields);
    else if (code == "08")
        readers::NoteEnd(kRigFields);
    else if (code == "09")
        readers::NoteEnd(kRemarkFields);
    else if (code == "10")
        readers::NoteEnd(kMaintenanceFields);
    else
        readers::NoteEnd(kOtherFields, 1);
}

// ---- the readers' frame

int HasTable(const std::string& owner, const std::string& table)
{
    detail::TextVar<30> o, t, found;
    o.Set(owner);
    t.Set(table);
    Sql().SelectInto("select table_name from all_tables where owner = :c1 and table_name = :c2", {o.Var(), t.Var()},
                     {found.Var()});
    if (detail::SqlFailed())
        return -1;
    return detail::SqlNoRow() ? 0 : 1;
}

int LeaseBlockTables(const Control& c, std::string& prefix)
{
    std::string owner = detail::Upper(c.owner);
    std::string region = detail::Upper(c.region.empty() ? std::string("GULF_MEXICO") : c.region);
    int has = HasTable(owner, region + "_LBV");
    if (has == 0) {
        owner = "TAMBRIN";
        region = "GULF_MEXICO";
        has = HasTable(owner, region + "_LBV");
    }
    if (has < 0) {
        detail::OracleErrorReport(false);
        Sql().Rollback();
        return -5;
    }
    if (has == 0)
        return -2;
    prefix = owner + "." + region;
    return 0;
}

void OpenListings(const char* locations, const char* errors)
{
    xforc::Open(kLocationListing, locations, "UNKNOWN");
    xforc::Open(kErrorListing, errors, "UNKNOWN");
    xforc::Write(kLocationListing, "(/,a,a,/,80('-'))", "apinum          surfx        surfy        ",
                 "bottx        botty        u  p  zone");
}

void StartWell(Control& c)
{
    ResetWell(c);
    wellhist.count = 0;
    wellhist.firstRemark = false;
    wellhist.counter = wellhist.base;
}

void EndOfFile(Control& c)
{
    Msg(" Total number of Zeroed API fixed :" + std::to_string(c.madeUpCount) + " ");
    c.madeUpAtEnd = c.madeUpCount;
    Sql().Commit();
}

bool AfterDecode(int rc, ReaderState& r, const Control& c, const std::vector<std::string>& lines)
{
    if (rc == -5) {
        detail::OracleErrorReport(false);
        Sql().Rollback();
        return false;
    }
    r.previousApi = c.baseApi;
    if (!c.trusted)
        for (const std::string& line : lines)
            xforc::Write(kErrorListing, "(a)", line);
    return true;
}

// ---- the loaders' frame

void StopNow()
{
    xforc::CloseAll();
    xforc::Stop();
}

void Opening()
{
    Msg(" Input Functions to Well History File ");
    if (AskWord(" Continue ? ", 1) == 0)
        StopNow();
}

void TakeUnits(std::initializer_list<std::pair<int*, const char*>> units)
{
    const int group = 0;
    for (const auto& [unit, message] : units) {
        int status = 0;
        getlun(unit, &group, &status);
        if (status != 0) {
            Msg(message);
            SetLoadFailed();
            StopNow();
        }
    }
}

void OpenTables(std::vector<xucommon::DatasetTables*> tables, const std::vector<std::string>& datasets,
                const std::vector<std::vector<std::string>>& names,
                std::vector<xucommon::DatasetTables::Plan::Shared> shared, std::size_t addsOnly)
{
    for (std::size_t i = 0; i < tables.size(); ++i) {
        xucommon::DatasetTables::Plan plan =
            detail::LoadPlan(datasets[i], xucommon::TableSchema::Product, names[i]);
        if (i == 0)
            plan.shared = std::move(shared);
        plan.updates = i < addsOnly;
        // A dataset's own well or history header makes it the user's; tables
        // of no dataset (the parsing library's) decide by themselves.
        const std::string hdr = plan.dataset + "_WELL_HDR";
        if (std::find(plan.tables.begin(), plan.tables.end(), hdr) != plan.tables.end())
            plan.keys = {hdr, plan.dataset + "_WEH_HDR"};
        else
            plan.keys = plan.tables;
        if (detail::OpenDataset(*tables[i], plan) != detail::Opened::Yes)
            StopNow();
    }
}

int LoadOption(const char* kind, const char* prompt, int defaultOption, bool useDefault)
{
    Msg("---------------------------------");
    Msg(std::string("**** Load ") + kind + " Options  ****");
    Msg(" 1 - QC Load.  Error Check ");
    Msg(" 2 - Interactive Loading data to DB ");
    Msg(" 3 - QUIT ");
    Msg("---------------------------------");
    const int option = detail::AskInt(prompt, defaultOption, useDefault);
    return option == 1 || option == 3 ? option : 2;
}

bool HoldsText(int unit)
{
    const int fd = kvfs::OpenFd(xforc::InquireUnit(unit).fullName, O_RDONLY | O_CLOEXEC);
    // (a file that does not read is the reader's to say)
    if (fd < 0)
        return true;
    bool text = false;
    char buffer[4096];
    long n = 0;
    while (!text && (n = kvfs::ReadFd(fd, buffer, sizeof buffer)) > 0)
        text = std::any_of(buffer, buffer + n, [](char c) { return c != ' ' && c != '\t' && c != '\r' && c != '\n'; });
    kvfs::CloseFd(fd);
    return text || n < 0;
}

void SayNoWells(const std::string& file, const char* what, bool deletions)
{
    if (deletions)
        return;
    Msg(detail::NoItemsText(file, what), 1);
    SetLoadFailed();
}

std::string UnendedInputText(const std::string& file, const std::string& item)
{
    return xucommon::UnendedText(std::filesystem::path(file).filename().string(), item);
}

void OpenInput(int unit, const char* prompt, std::string& file)
{
    for (;;) {
        Msg(prompt);
        char path[501] = {};
        get_openfile_nofilter(path);
        file = detail::Trim(path);
        Msg(" Input File Name = " + file + " \n");
        if (file.size() < 3)
            continue;
        xforc::OpenSpec in;
        in.file = file;
        in.status = "OLD";
        in.action = "READ";
        const xforc::IoStatus s = xforc::Open(unit, in);
        if (!s.IsError())
            return;
        if (s.code == xforc::kIoFileNotFound) {
            detail::SayFileNotFound(file, s);
            continue;
        }
        Msg(" --- FATAL ERROR opening the ascii input file ---");
        Msg(detail::Formatted("('        Please report error number ---> ',i5)", s.code));
        Msg(" *** " + xforc::OpenFailureText(file, s) + " ***");
        SetLoadFailed();
        AskWord(" Continue ? ", 1);
        StopNow();
    }
}

void OpenLoadFiles(const std::string& ds, const std::vector<std::pair<int, std::string>>& logs, int datUnit,
                   int delUnit)
{
    Msg(" * * *  Well Deletion file : " + ds + "_00.dat * * *");
    Msg(" * * * SQL Well Deletion file : " + ds + "_00.del * * *");
    std::vector<std::pair<int, std::string>> files;
    for (const auto& [unit, ending] : logs) {
        Msg(" . . .  Your logfile is = " + ds + ending + " . . . ");
        files.emplace_back(unit, ds + ending);
    }
    files.emplace_back(datUnit, ds + "_00.dat");
    files.emplace_back(delUnit, ds + "_00.del");
    for (const auto& [unit, name] : files) {
        const xforc::IoStatus s = xforc::Open(unit, name, "UNKNOWN");
        if (s.IsError()) {
            // named by its whole path: the file is in the folder the loader runs in
            Msg(" *** " + xforc::OpenFailureText(xforc::InquireFile(name).fullName, s) + " ***");
            SetLoadFailed();
            StopNow();
        }
    }
}

void OpenExceptionFile(const std::string& ds, int& unit, bool take)
{
    const std::string def = "unprocessed_" + ds + "_wel.log";
    xforc::Char<80> name;
    AskFileName(" Enter well exception file : [  " + def + " ] ", name.F(), def, true);
    int status = 0;
    if (take) {
        const int group = 0;
        getlun(&unit, &group, &status);
    }
    const xforc::IoStatus s = status == 0 ? xforc::Open(unit, Trimmed(name.View()), "UNKNOWN")
                                          : xforc::IoStatus::Error(xforc::kIoBadUnit);
    if (s.IsError()) {
        Msg(" *** Cannot open the well exception file " + Trimmed(name.View()) + " ***");
        SetLoadFailed();
        StopNow();
    }
}

void LogLine(int unit, const std::string& text)
{
    if (unit > 0)
        xforc::Write(unit, "(a)", text);
}

void CommittedLine(int committed, const std::string& last)
{
    if (committed == 0)
        Msg(" *** Nothing of the file was committed: the tables are as they were before the load ***");
    else
        Msg(detail::Formatted("(' *** Committed before the failure: ',i8,' wells, the last API Number ',a,' ***')",
                              committed, last));
}

bool CommitWell(int& committed, std::string& last, const WellRecord& w)
{
    Sql().Commit();
    if (detail::SqlFailed())
        return false;
    ++committed;
    last = detail::Text(w.apinum.View());
    return true;
}

std::string CompletedLine(const std::string& id, const std::string& type, int entry)
{
    return "     ~~~ Completed wells deleted : ---> ~~~ " + id + " " + type + " " + detail::Formatted("(i8)", entry);
}

std::string CompletedTotalLine(int wells)
{
    return "~~~ Total of Completed wells deleted : ---> ~~~ " + detail::Formatted("(i8)", wells);
}

bool DeleteWellRows(const std::string& name, const std::vector<std::string>& statements, const std::string& id)
{
    detail::TextVar<20> b1;
    b1.Set(id);
    for (const std::string& sql : statements) {
        Sql().Prepare(name, sql);
        if (!detail::SqlFailed())
            Sql().Execute(name, {b1.Var()});
        if (detail::SqlFailed())
            return false;
    }
    return true;
}

bool BlockAt(double lat, double lon, std::string& area, int& block)
{
    const int kind = 2, alen = 5, elen = 3, unused = 0;
    char found[6] = "     ";
    char ext[4] = "   ";
    int nvert = 0, status = 0;
    double vlat[XU_MAX_BLOCK_VERTICES] = {}, vlon[XU_MAX_BLOCK_VERTICES] = {};
    int corners[4] = {};
    block = 0;
    getwellb8_n(&lat, &lon, &kind, found, &alen, &block, ext, &elen, &nvert, &unused, &unused, vlat, vlon, corners,
                &status);
    area = Trimmed(std::string_view(found, 5));
    return status != -1 && block != 0;
}

void CheckWell(WellRecord& w, int& zeroed, int& errors, const std::function<void(const std::string&)>& log)
{
    const std::string api = detail::Text(w.apinum.View());
    const int zeros = (w.surflong == 0) + (w.surflat == 0) + (w.bottlong == 0) + (w.bottlat == 0);
    if (zeros == 4) {
        w.act = "P";
        ++zeroed;
    } else if (zeros > 0) {
        w.act = "N";
        log(" ======>>   Bad Surface and/or Bottom hole Location, API : " + api);
        ++errors;
    }
    if (w.bottblk == 0) {
        w.bottblk = w.surfblk;
        w.bottext = w.surfext;
    }
    if (Trimmed(w.bottscc.View()).empty())
        w.bottscc = w.surfscc;
    if (w.bottnsoff == 0 && w.bottewoff == 0) {
        w.bottnstxt = "NOS ";
        w.bottewtxt = "EOS ";
    }
    // A date that is no date would fail the well's write: logged and cleared.
    const std::pair<int*, const char*> dates[] = {{&w.compdate, "(' Bad completion date of: ',i8,' for API : ',a)"},
                                                  {&w.spuddate, "(' Bad spud date of: ',i8,' for API : ',a)"}};
    for (const auto& [date, format] : dates) {
        int mode = 1, year = 0, month = 0, day = 0, status = 0;
        kvdate(&mode, date, &year, &month, &day, &status);
        validdate(&month, &day, &year, &status);
        if (status == 0 && (*date == 0 || year >= 1))
            continue;
        log(detail::Formatted(format, *date, api));
        *date = 0;
        ++errors;
    }
}

} // namespace xudbmgr::hist
