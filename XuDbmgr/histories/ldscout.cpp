// The Scout well-history loader: its dialogue, the start of the load (the
// check dataset's and the main dataset's tables, last week's completed
// wells), the file read one well at a time by rd_scout_fmt (each well
// logged, compared with the stored wells, its drilling history and well
// information written), and the end (indexes, summary, stop).
//
// Commit points: the completed wells removed at the start are committed
// together; every well (its moves, history and well information) is
// committed once it is written whole, so a failure rolls back only the
// well in progress and the report names the last well committed.
#include "scout_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"

namespace xudbmgr::scout {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::Text;
using hist::StopNow;
using hist::Trimmed;

constexpr int kQuit = 3;
constexpr int kWorkText = 460;
constexpr int kProgressEvery = 5000;
constexpr int kMaxRefuse = 32;
constexpr int kFarOffset = 15000;

} // namespace

void Log(Load& l, const std::string& text)
{
    hist::LogLine(l.logUnit, text);
}

void Both(Load& l, const std::string& text)
{
    Msg(text);
    Log(l, text);
}

void End(Load& l)
{
    if (!l.failed)
        Indexes(l);
    // A file that grew while it was read: what it holds beyond was not read.
    if (const std::string grown = xucommon::GrownFileText(l.inUnit, l.file); !grown.empty()) {
        Msg(grown);
        Log(l, grown);
        ++l.n.errors;
    }
    const std::pair<const char*, int> lines[] = {
        {" Number of NEW Location wells         = ", l.n.newLocation},
        {" Number of drilling wells             = ", l.n.drilling},
        {" Number of completed wells            = ", l.n.completed},
        {" Number of updated Wells              = ", l.n.updated},
        {" Number of Well Records added         = ", l.n.added},
        {" Number of Well Records updated       = ", l.n.updated},
        {" Number of Well Records deleted       = ", l.n.deleted},
        {" Number of Zeroed Lat/Long Wells      = ", l.n.zeroed},
        {" Number of Wells in Exception file    = ", l.n.exceptions},
        {" Number of ERRORS  in  Logfile        = ", l.n.errors},
        {" Total of PRINTOUT ONLY Wells         = ", l.n.printout},
        {" Total of history records written     = ", l.n.history},
        {" Total of directional records written = ", l.n.printout},
    };
    for (const auto& [text, value] : lines)
        Log(l, text + detail::Formatted("(i10)", value));
    const hist::Control& c = hist::ReaderControl();
    const std::pair<const char*, int> reader[] = {
        {" Number of wells with BAD API        =", c.madeUpCount},
        {" Number of wells with KV updated API =", c.madeUpAtEnd},
        {" Number of ABDN location wells       =", 0},
        {" Last number used for PHONY API      =", c.phonyCounter},
    };
    const char* const console[] = {" Number of wells with BAD API           = ", " Number of wells with KV updated API    = ",
                                   " Number of ABDN location wells          = ", " Last number used for PHONY API         = "};
    for (std::size_t i = 0; i < std::size(reader); ++i) {
        Log(l, reader[i].first + detail::Formatted("(i8)", reader[i].second));
        Msg(console[i] + detail::Formatted("(i10)", reader[i].second));
    }
    Sql().Commit();
    for (int* u : {&l.logUnit, &l.inUnit, &l.datUnit, &l.delUnit})
        if (*u > 0)
            freelun(u);
    xforc::CloseAll();
    if (!l.unended.empty())
        Msg(hist::UnendedInputText(l.file, l.unended));
    AskWord(" Continue ? ", 1);
    StopNow();
}

void DbError(Load& l)
{
    const std::string message = Text(Sql().ErrorLines(70));
    Msg(" ");
    // (a right withdrawn while the load runs is named instead)
    if (!xucommon::DatasetTables::SayRefusedRight())
        Msg(" ORACLE error: code is " + message);
    Sql().Rollback();
    SetLoadFailed();
    l.failed = true;
    hist::CommittedLine(l.committed, l.lastCommitted);
    if (AskWord(" Continue ? ", 1) == 0)
        StopNow();
    End(l);
}

namespace {

void OpenFiles(Load& l)
{
    hist::OpenLoadFiles(detail::Lower(l.check.name), {{l.logUnit, "_wel.log"}}, l.datUnit, l.delUnit);
    const std::string key = "GOM";
    const int klen = static_cast<int>(key.size());
    ldaname(key.c_str(), &klen);
}

void SourceCodes(Load& l)
{
    if (!l.weiHolds)
        return;
    if (AskWord(" Enable Source Code checking ? ", 0) == 1) {
        Msg("--- Enter Source Codes for wells that should not be updated ---@");
        while (static_cast<int>(l.refuse.size()) < kMaxRefuse) {
            xforc::Char<3> code;
            const int n = static_cast<int>(l.refuse.size()) + 1;
            AskText("Enter source code #" + detail::Formatted("(i2)", n) + " : [ no more ] ", code.F(), "", true);
            const std::string c = detail::Upper(Trimmed(code.View()));
            if (c.empty())
                break;
            l.refuse.push_back(c);
        }
    }
    l.modifySource = AskWord(" Modify the Source Code for updated wells : ", l.refuse.empty() ? 1 : 0) == 1;
    if (!l.modifySource)
        return;
    for (;;) {
        xforc::Char<80> answer;
        AskText(" Enter source code for input data : [ from input file ] ", answer.F(), "", true);
        const std::string code = detail::Upper(Trimmed(answer.View()));
        if (code.size() > 3) {
            Msg(" *** Your source code must be between 0 and 3 characters ***");
            continue;
        }
        l.inputSource = code;
        return;
    }
}

void Start(Load& l)
{
    hist::Control& c = hist::ReaderControl();
    ResetReader();
    hist::Opening();
    hist::TakeUnits({
        {&l.inUnit, " *** ERROR getting LUNs for loading ***"},
        {&l.logUnit, " *** ERROR getting LUNs for loading ***"},
        {&l.excUnit, " *** ERROR getting LUNs for loading ***"},
        {&l.datUnit, " *** ERROR getting LUNs for card_00  ***"},
        {&l.delUnit, " *** ERROR getting LUNs for delete card_00  ***"},
    });
    l.check.name = hist::AskCheckDataset(" Enter SCOUTCHECK DATASET : [ SCOUTCHECK ] ", "SCOUTCHECK");
    l.main.name = "SCOUT";
    // The owners and the rights before any other question, and the writers'
    // locks: no other loader writes the tables of either dataset while this
    // one does.
    // (and the product's operator table, where new operators are named)
    std::vector<xucommon::DatasetTables::Plan::Shared> shared;
    if (std::string operators; OperatorsTable(operators) && !operators.empty()) {
        xucommon::DatasetTables::Plan::Shared t;
        t.owner = xucommon::kTableOwner;
        t.name = operators;
        t.insert = true;
        t.use = "the operators the Scout file names that it lacks";
        shared.push_back(t);
    }
    // (the casing and completion detail: a well's rows deleted, then added)
    hist::OpenTables({&l.checkTables, &l.mainTables, &l.detailTables}, {l.check.name, l.main.name, l.main.name},
                     {TableNames(l.check.name), TableNames(l.main.name), DetailTableNames()}, shared, 2);
    l.owner = l.checkTables.Owner();
    c.owner = l.owner;
    c.region = l.check.name;
    Tables(l);
    l.loadOption = hist::LoadOption("SCOUT", " Enter your load option :  ", 0, false);
    if (l.loadOption == kQuit)
        End(l);
    hist::OpenInput(l.inUnit, " Please enter your SCOUT well file ", l.file);
    xforc::Char<5> phony;
    AskText(" Please enter your starting phony API (pos 6-10) : ", phony.F(), "00001", true);
    c.phonyCounter = std::max(hist::Number(Trimmed(phony.View())), 0);
    OpenFiles(l);
    SourceCodes(l);
    l.history = AskWord(" Do you want to load well drilling history ? ", 1) == 1;
    c.history = l.history;
    if (l.history && l.loadOption != kCheckRun && (l.wehExists || l.historyChecks)) {
        l.existing = hist::AskExistingOption(" Enter your Option : ", 0, false);
        l.menuShown = true;
        if (l.existing == 4)
            End(l);
    }
    l.deleteCompleted = AskWord(" Do you want to delete all COMPLETION WELLS from previous week ? ", 1) == 1;
    hist::OpenExceptionFile(detail::Lower(l.check.name), l.excUnit, false);
    if (AskWord(" Continue ? ", 0) == 0)
        End(l);
    l.today = hist::Today();
    c.today = l.today;
    Msg(" --- Beginning Load of Well Data ---");
    wellcomp.source_marker = "SCOUT";
    l.operators.clear();
    // A file of no text holds no well: the completed wells of the week
    // before stay, as every table does.
    if (!hist::HoldsText(l.inUnit)) {
        hist::SayNoWells(l.file, "Scout records", false);
        End(l);
    }
    if (l.deleteCompleted)
        DeleteCompleted(l);
}

void CountAndLog(Load& l, WellRecord& w)
{
    hist::Control& c = hist::ReaderControl();
    const std::string api = Text(w.apinum.View());
    if (api != l.previousApi) {
        ++l.n.read;
        l.previousApi = api;
        if (l.n.read % kProgressEvery == 0)
            Msg(detail::Formatted("(i10,' Processing API Number ---> ',a)", l.n.read, api));
    }
    const std::string type = Trimmed(w.type.View());
    if (type.rfind("LOC", 0) == 0 || type.rfind("NEW", 0) == 0)
        ++l.n.newLocation;
    else if (type.rfind("DRL", 0) == 0 || type.rfind("ACT", 0) == 0)
        ++l.n.drilling;
    else
        ++l.n.completed;
    c.irregular = c.irregular && (c.xyDiffers || (c.calcX == 0 && c.calcY == 0));
    Log(l, std::string(15, ' ') + std::string(45, '*'));
    Log(l, "===== API #, fieldname ---> " + api + " " + std::string(w.type.View()) + " " +
               std::string(w.coname.View()) + " " + std::string(w.fldname.View().substr(0, 20)) + " " +
               std::string(w.fldtype.View()));
    Log(l, std::string(15, ' ') + std::string(40, '*'));
}

void Warnings(Load& l, WellRecord& w)
{
    hist::Control& c = hist::ReaderControl();
    const std::string api = Text(w.apinum.View());
    if (c.noOperatorName) {
        Log(l, hist::WellLine("INPUT DATA  :", api, w.surfblk, Trimmed(w.surfscc.View()), Trimmed(w.ocsnum.View()),
                              Trimmed(w.type.View()), Trimmed(w.wellnum.View()), w.mdepth));
        Both(l, " <<<<< Could not find operator name for code  >>>>>  " +
                    detail::Formatted("(i5)", static_cast<int>(w.cocode)));
    } else if (detail::Upper(c.companyName) != detail::Upper(Trimmed(w.coname.View()))) {
        Log(l, "          " + c.companyName.substr(0, 25));
    }
    if (!c.trusted)
        Log(l, "&&&&&& Apinum from BM scout input : ---> &&&&&& " + c.apiAsRead);
    if (c.irregular) {
        Msg(" #####   Lease Block is irregular. Compare offset to recompute  ##### ");
        Log(l, "#####   Lease Block is irregular.  Compare offset to recompute  ##### ");
    }
    if (c.seqZero)
        Log(l, "!#!#  Well_id has  Card 9 with Sequence = 0 : ---> #!#!# " + api);
    if (std::max({w.surfnsoff, w.surfewoff, w.bottnsoff, w.bottewoff}) > kFarOffset)
        Log(l, " ????? OFFSET is greater then 15000 F ");
    if (c.cannotComputeBottom) {
        Msg(" #!#!#!# Cannot compute surface/bott locations with offsets ##### ");
        Log(l, "#!#!#!# Cannot compute surface/bott locations with offsets  ##### ");
    } else if (w.bottlat != 0 || w.bottlong != 0) {
        std::string found;
        int block = 0;
        if (hist::BlockAt(w.bottlat, w.bottlong, found, block)) {
            if (!found.empty() && found != Trimmed(w.bottscc.View())) {
                Log(l, " >>>>> BOTT AREA CHANGED..... " + api + " " + Trimmed(w.bottscc.View()) + " " + found);
                w.bottscc = found;
            }
            if (w.bottblk == 0) {
                w.bottblk = static_cast<short>(block);
            } else if (block != w.bottblk) {
                Both(l, detail::Formatted("(' <<<<< BTH BLOCK IS DIFFERENT FROM CALC. BLOCK  >>>>>  ',i5,1x,i5)",
                                          static_cast<int>(w.bottblk), block));
                w.bottblk = static_cast<short>(block);
            }
        }
    }
    if (c.duplicate)
        Both(l, " @@@@ WARNING @@@@@@ OOSA API DUPLICATE; change API to 01  " + api);
}

void Commit(Load& l, const WellRecord& w)
{
    if (!hist::CommitWell(l.committed, l.lastCommitted, w))
        DbError(l);
}

// A well whose grid position could not be converted: not loaded, an error
// of the log; its deletion lines are still listed.
void SkipUnconverted(Load& l)
{
    const hist::Control& c = hist::ReaderControl();
    ++l.n.errors;
    Log(l, " ======>>   Grid conversion failed, well not loaded, API : " + Text(welldata.apinum.View()));
    if (l.history && !c.wellDeletions.empty())
        Deletions(l);
}

// One well.
void ProcessWell(Load& l)
{
    WellRecord& w = welldata;
    if (readers::RefusedWell(l.excUnit, l.logUnit, w, l.n.errors, l.inUnit))
        return;
    w.entdate = l.today;
    w.revdate = l.today;
    if (Trimmed(w.source.View()).empty())
        w.source = l.inputSource;
    CountAndLog(l, w);
    Warnings(l, w);
    Match m = Compare(l, w);
    std::string suspDate;
    History(l, w, m, suspDate);
    if (l.loadOption == kCheckRun)
        return;
    WellInformation(l, w, m, suspDate);
    Commit(l, w);
    if (const std::string unended = readers::UnendedWell(w); !unended.empty())
        l.unended = unended;
}

} // namespace

} // namespace xudbmgr::scout

extern "C" void ldscout(void)
{
    using namespace xudbmgr;
    using namespace xudbmgr::scout;
    Load l;
    Start(l);
    char text[kWorkText + 1] = {};
    hist::Control& c = hist::ReaderControl();
    for (bool any = false;; any = true) {
        hist::ResetWell(c);
        int status = 0;
        rd_scout_fmt(text, &l.inUnit, &status);
        if (status == -2 || status == -5) {
            SetLoadFailed();
            l.failed = true;
            End(l);
        }
        if (status == -9) {
            if (!any)
                hist::SayNoWells(l.file, "Scout records", !c.wellDeletions.empty());
            if (l.history && !c.wellDeletions.empty()) {
                Deletions(l);
                Sql().Commit();
            }
            End(l);
        }
        if (status == kConversionFailed) {
            SkipUnconverted(l);
            continue;
        }
        if (status != 0 && status != -1)
            continue;
        if (l.operators.empty())
            l.operators = c.operatorsTable;
        ProcessWell(l);
        if (status == -1)
            End(l);
    }
}
