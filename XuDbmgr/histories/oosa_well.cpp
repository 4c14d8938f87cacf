// The OOSA loader's work on one well: counts and log lines, the bottom block
// from the bottom position, the stored wells, the drilling history (kept,
// replaced or confirmed by the existing-history option, with the stored
// correction rows carried into the new rows) and the well information,
// committed together once the well is written.
#include "ldoosa_p.h"
#include "well_readers_p.h"

#include "XuCommon.h"

#include <algorithm>

namespace xudbmgr::oosa {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;
using hist::Trimmed;

const char* const kStraightHole = "[KV CORR] KV CORRECTED TO STRAIGHT HOLE. NO BHL RECORD FROM SCOUTS.";

std::string Api(const WellRecord& w)
{
    return Text(w.apinum.View());
}

void CountWell(Load& l, const WellRecord& w)
{
    const std::string api = Api(w);
    if (api != l.previousApi) {
        ++l.wells;
        l.previousApi = api;
        Msg(detail::Formatted("(' Processing API Number ---> ',i10,2x,a)", l.wells, api));
    }
    const std::string type = Trimmed(w.type.View());
    if (type == "LOC" || type == "NEW")
        ++l.n.newLocation;
    else if (type == "DRL" || type == "ACT")
        ++l.n.drilling;
    else
        ++l.n.completed;
}

void LogHeader(Load& l, const WellRecord& w, const hist::Control& c)
{
    Log(l, "===== API# ---> " + Api(w) + " " + std::string(w.type.View()) + " " + std::string(w.coname.View()) + " " +
               std::string(w.fldname.View().substr(0, 20)) + " " + std::string(w.fldtype.View()));
    Log(l, std::string(40, '*'));
    Log(l, detail::Formatted("(a,1x,i6.6,1x,a)", Api(w), static_cast<int>(w.cocode), w.coname));
    if (!c.trusted)
        Log(l, "&&&&&& Apinum from BM scout input : ---> &&&&&& " + c.apiAsRead);
    if (c.seqZero)
        Log(l, "!#!#  Well_id has  Card 9 with Sequence = 0 : ---> #!#!# " + Api(w));
}

// The block holding the bottom position replaces the bottom area and block.
void BottomBlock(Load& l, WellRecord& w)
{
    if (w.bottblk == 0) {
        w.bottblk = w.surfblk;
        w.bottext = w.surfext;
    }
    if (w.bottlat == 0 && w.bottlong == 0)
        return;
    std::string found;
    int block = 0;
    if (!hist::BlockAt(w.bottlat, w.bottlong, found, block))
        return;
    if (!found.empty() && found != Trimmed(w.bottscc.View()))
        w.bottscc = found;
    if (block != w.bottblk) {
        Both(l, detail::Formatted("(' <<<<< BTH BLOCK IS DIFFERENT FROM CALC. BLOCK  >>>>>  ',i5,1x,i5)",
                                  static_cast<int>(w.bottblk), block));
        w.bottblk = static_cast<short>(block);
    }
}

// The stored wells by API (unless made up), else at the same place;
// true when the well is stored under its API.
bool StoredWells(Load& l, const WellRecord& w, const hist::Control& c)
{
    const hist::WellTables tables{l.hdr, l.loc, l.off};
    const bool check = l.loadOption == kCheckRun;
    std::vector<hist::StoredWell> byApi;
    if (c.trusted) {
        if (!hist::StoredByApi(tables, Api(w), byApi))
            DbError(l);
        if (check) {
            Log(l, "       There are " + detail::Formatted("(i6)", static_cast<int>(byApi.size())) +
                       " matching wells in SCOUTCHECK DB: ");
            for (const hist::StoredWell& s : byApi)
                Log(l, hist::WellLine("SCOUT CHECK :", s.id, s.block, s.area, s.lease, s.type, s.number, s.mdepth));
        }
    }
    if (check)
        Log(l, hist::WellLine("INPUT DATA  :", Api(w), w.surfblk, Trimmed(w.surfscc.View()), Trimmed(w.ocsnum.View()),
                              Trimmed(w.type.View()), Trimmed(w.wellnum.View()), w.mdepth));
    if (!byApi.empty())
        return true;
    std::vector<hist::PlaceWell> byPlace;
    if (!hist::StoredByPlace(tables, Trimmed(w.surfscc.View()), w.surfblk, Trimmed(w.ocsnum.View()),
                             Trimmed(w.wellnum.View()), byPlace))
        DbError(l);
    if (check) {
        Log(l, "       There are " + detail::Formatted("(i6)", static_cast<int>(byPlace.size())) +
                   " matching wells in SCOUT DB : ");
        for (const hist::PlaceWell& p : byPlace)
            Log(l, hist::WellLine(" SCOUT_WEI :", p.id, p.block, p.area, p.lease, p.type, p.number, p.mdepth));
    }
    return false;
}

int RowCount(const hist::HistoryRows& rows)
{
    return 1 + static_cast<int>(rows.locations.size() + rows.bottoms.size() + rows.casings.size() +
                                rows.drilling.size()) +
           (rows.maintenance ? 1 : 0);
}

// The drilling history; the suspension date for the well information
// comes back in `suspDate`.
void History(Load& l, const WellRecord& w, std::string& suspDate)
{
    const hist::Control& c = hist::ReaderControl();
    const std::string api = Api(w);
    int storedRef = 0;
    bool stored = false;
    if (!hist::FindHistory(l.weh.hdr, api, storedRef, stored))
        DbError(l);
    std::vector<hist::DrillingRow> carried;
    if (stored) {
        if (l.existing == 1) {
            Msg(" . . . Existing Drilling History, skipping API Number : " + api);
            Log(l, " . . . Existing Drilling History, skipping API Number : " + api);
            return;
        }
        if (l.existing == 3 &&
            !hist::ConfirmReplace("&&&&&& Answering FIN to bypass the confirmation &&&&&& ",
                                  " * WARNING : Existing History, API Number : " + api + " *\n Should we REPLACE it ? ",
                                  " Skipping this Well Drilling History  . . .",
                                  " OK, will REPLACE this Drilling History  . . .", l.existing))
            return;
        if (!hist::ReadCorrections(l.weh.drlg, storedRef, carried))
            DbError(l);
        if (!carried.empty()) {
            Log(l, "  >>>  Load Well History to   SCOUTCHECK DB");
            Log(l, detail::Formatted("('  >>>  Corrected drilling reports kept in the new history : ',i4)",
                                     static_cast<int>(carried.size())));
        }
        bool deleted = false;
        if (!hist::DeleteHistory(l.weh.hdr, api, deleted))
            DbError(l);
    }
    const hist::CardLists cards = hist::FileByCode(c.lines), asRead = hist::FileByCode(c.linesAsRead);
    hist::HistoryRows rows = hist::BuildRows(cards, api, &asRead);
    for (const std::string& line : hist::UnstoredLines(rows, api))
        Both(l, line);
    if (cards[4].empty() && cards[5].empty()) {
        const bool has = std::any_of(carried.begin(), carried.end(),
                                     [](const hist::DrillingRow& r) { return r.remark == kStraightHole; });
        if (!has) {
            hist::DrillingRow r;
            r.remark = kStraightHole;
            rows.drilling.push_back(r);
        }
    }
    hist::FinishDrilling(rows, carried);
    const int refnum = ++l.histRefnum;
    if (!hist::WriteRows(l.weh, refnum, rows))
        DbError(l);
    l.n.history += RowCount(rows);
    suspDate = rows.header.suspDate;
}

// The location checks and bottom defaults of the well information.
// The well information; false when the operator refused it (the load
// ends).
bool WellInformation(Load& l, WellRecord& w, bool existing, const std::string& suspDate)
{
    wellcomp.well_status_date = Trimmed(w.type.View()) == "SUSP"
                                    ? suspDate
                                    : (w.compdate > 0 ? detail::Formatted("(i8.8)", w.compdate) : std::string());
    hist::CheckWell(w, l.n.zeroed, l.n.errors, [&l](const std::string& line) { Log(l, line); });
    // Under option 3 a stored well is confirmed before anything of it is
    // written.
    if (existing && l.existing == 3 &&
        !hist::ConfirmReplace("     &&&&& Answering FIN to bypass the confirmation &&&&& ",
                              " * WARNING : Existing Well Info, API Number : " + Api(w) +
                                  " *\n Should we REPLACE it ? ",
                              " Skipping this Well Info . .", " OK, will REPLACE Well Info ", l.existing))
        return false;
    wellcomp.loc_kind_code = "OFF";
    wellcomp.well_refnum = l.wellRefnum;
    wellcomp.max_refnum = l.wellRefnum;
    int mode = 0, status = 0;
    wr_welldata(&mode, &status);
    if (status != 0)
        DbError(l);
    l.wellRefnum = wellcomp.max_refnum;
    ++(mode == 1 ? l.n.added : l.n.updated);
    w.revdate = l.today;
    return true;
}

void Commit(Load& l, const WellRecord& w)
{
    if (!hist::CommitWell(l.committed, l.lastCommitted, w))
        DbError(l);
}

} // namespace

bool ProcessWell(Load& l)
{
    WellRecord& w = welldata;
    const hist::Control& c = hist::ReaderControl();
    if (readers::RefusedWell(l.excUnit, l.logUnit, w, l.n.errors, l.inUnit))
        return true;
    w.entdate = l.today;
    w.revdate = l.today;
    CountWell(l, w);
    LogHeader(l, w, c);
    BottomBlock(l, w);
    if (c.duplicate) {
        Both(l, " @@@@ WARNING @@@@@@ OOSA API DUPLICATE; change API to 01  " + Api(w));
        ++l.n.duplicates;
    }
    const bool existing = StoredWells(l, w, c);
    if (l.loadOption == kCheckRun)
        return false;
    std::string suspDate;
    if (l.history)
        History(l, w, suspDate);
    const bool go = WellInformation(l, w, existing, suspDate);
    Commit(l, w);
    if (const std::string unended = readers::UnendedWell(w); !unended.empty())
        l.unended = unended;
    return go;
}

} // namespace xudbmgr::oosa
