// loadhalvik: the Halvik land loader's dialogue: the dataset and its seven
// land tables (drop, append or create), the culture classes to load, up to
// 50 input files and the log file; then the load run, which ends the
// program.
#include "land_p.h"

#include "XuCommon.h"


namespace xudbmgr::land {

namespace {

using detail::AskInt;
using detail::AskFileName;
using detail::AskText;
using detail::AskWord;
using detail::Formatted;
using detail::Msg;

constexpr int kAllClasses = -9;
constexpr int kNoMore = -1;
constexpr std::size_t kDescriptionWidth = 70;

[[noreturn]] void Cancel()
{
    Msg(" Cancel by User !!!!!");
    xforc::Stop();
}

void SelectAll(Run& r)
{
    r.selected.fill(true);
    r.allClasses = true;
}

// The classes typed one by one; the count of answers that selected one.
int TypeClasses(Run& r)
{
    int count = 0;
    for (;;) {
        for (const char* line : detail::kCultureClassMenu)
            Msg(line);
        Msg(" ");
        const int answer = AskInt(" Enter Culture Class to load (-9 = ALL ) : [ No more ] ", kNoMore, true);
        if (answer == kAllClasses) {
            SelectAll(r);
            return kClasses;
        }
        if (answer == kNoMore)
            return count;
        if (detail::FindCultureClass(answer)) {
            r.selected[static_cast<std::size_t>(answer)] = true;
            ++count;
        } else {
            Msg(" Invalid class number... please try again...", 1);
        }
    }
}

void SelectClasses(Run& r)
{
    for (;;) {
        r.selected.fill(false);
        r.allClasses = false;
        if (AskWord(" Load all culture class ?  ", 1) == 1) {
            SelectAll(r);
            return;
        }
        const int count = TypeClasses(r);
        if (r.allClasses)
            return;
        if (count < 1) {
            Msg("  You did not select a culture class to load. ", 1);
            if (AskWord(" Do you want to re-select the class ?", 1) == 1)
                continue;
            return;
        }
        for (const char* line : {"  ", "  Culture class selected : ", "  ------------------------ ", "  "})
            Msg(line);
        for (const detail::CultureClass& c : detail::kCultureClasses) {
            if (!r.selected[static_cast<std::size_t>(c.number)])
                continue;
            std::string line = c.description;
            line.resize(kDescriptionWidth, ' ');
            Msg(line);
        }
        Msg("  ");
        if (AskWord(" Input culture class ok ?", 1) == 1)
            return;
        if (AskWord(" Continue with loading  ? ", 0) != 1)
            Cancel();
    }
}

void InputFiles(Run& r)
{
    for (;;) {
        Msg("  -- You will now be prompted to enter the input file names --");
        Msg(" You may enter up to 50 names, but all");
        Msg(" input files must contain the same units");
        r.files.clear();
        while (static_cast<int>(r.files.size()) < kMaxFiles) {
            xforc::Char<80> name;
            const int typed = AskFileName(" Enter input filename  : [ no more ] ", name.F(), " ", true);
            const std::string file = name.Trimmed();
            if (typed == 0 || file.empty())
                break;
            // A file that cannot be read is said here and asked again.
            if (const std::string why = xucommon::UnreadableFile(file); !why.empty()) {
                Msg(" *** " + why + " ***");
                continue;
            }
            r.files.push_back(file);
            if (static_cast<int>(r.files.size()) == kMaxFiles)
                Msg(" - You have reached the maximum number(50) of input files -");
        }
        if (r.files.empty()) {
            if (AskWord(" Continue with loading ? ", 0) == 1)
                continue;
            Cancel();
        }
        for (const char* line : {" ", "------------------ Confirm input files --------------",
                                 "-------------------- Input filename -----------------", " "})
            Msg(line);
        for (const std::string& f : r.files)
            Msg(Formatted("(1x,a,a)", f, xforc::kNul));
        Msg(" ");
        Msg(Formatted("(1x,'   There are',i3,' input files',a)", static_cast<int>(r.files.size()), xforc::kNul), 1);
        Msg(" ");
        if (AskWord(" Input files ok ? ", 1) == 1)
            return;
        if (AskWord(" Continue with loading ? ", 0) != 1)
            Cancel();
    }
}

void OpenLog(Run& r)
{
    r.logName = detail::Lower(r.dataset + "_HALVIK.LOG");
    int code = 0;
    if (!r.log.Open(r.logName, code)) {
        ToConsole(Lines("(1x,' *** Error opening output log file *** err = ',i4,'\\n',' ***  Please check for disk "
                        "space ... Disk may be full... ','\\n',' ***  Or... check on permission to open file ...',a)",
                        code, xforc::kNul));
        r.status = -1;
        CommonEnd(r);
    }
    Msg(" ");
    Msg(" Loading HALVIK Land Culture Data...");
    Msg(" ");
}

} // namespace

} // namespace xudbmgr::land

extern "C" void loadhalvik(void)
{
    using namespace xudbmgr::land;
    using xudbmgr::detail::Msg;
    for (const char* line : {" ", " Reads ascii file of Survey/Abstract, Township/Range and Culture data",
                             " in Halvik format.  Up to 50 input files are allowed.  ", " "})
        Msg(line);
    if (xudbmgr::detail::AskWord(" Continue ? ", 1) == 0)
        xforc::Stop();
    Run r;
    const std::string current = xudbmgr::detail::Text(xudbmgr::logon.dataset.View());
    r.dataset = xudbmgr::lease::AskDatasetName(" Enter ORACLE DATASET : [ " + current + " ] ", current,
                                               " --- MUST enter ORACLE DATASET ---");
    // The owner and the rights before any other question, and the writers'
    // lock: no other loader writes the dataset's tables while this one does.
    if (!xudbmgr::lease::OpenTables(r.tables, r.dataset, LandTableSuffixes()))
        xudbmgr::lease::FailStop();
    r.owner = r.tables.Owner();
    if (!TableStep(r)) {
        SqlErrorHandler(r);
        r.status = -1;
        CommonEnd(r);
    }
    SelectClasses(r);
    InputFiles(r);
    if (!MakeTables(r)) {
        SqlErrorHandler(r);
        r.status = -1;
        CommonEnd(r);
    }
    OpenLog(r);
    if (r.surveyBothExisted) {
        r.surveyAngle = 0;
        r.surveyHeight = 500.0;
    }
    const std::pair<const char*, Kind> bases[] = {
        {"Survey            ", kSurvey}, {"Culture           ", kCulture}, {"Township/Range    ", kTownship}};
    for (const auto& [name, kind] : bases)
        Msg(xudbmgr::detail::Formatted("(1x,'# of records in ',a,' file = ',i7,a)", name, r.bases[kind],
                                       xforc::kNul));
    Msg(" ");
    LoadRun(r);
}
