// The comparison of a Scout well with the wells stored in the check and the
// main dataset: by API number when the API came from the file, by place
// otherwise; the choice of the dataset the well goes to (completed wells to
// the main dataset, the others to the check dataset), with the log lines
// that show the stored and the input values side by side.
#include "scout_p.h"

#include "XuCommon.h"

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;
using hist::Trimmed;

std::string Api(const WellRecord& w)
{
    return Text(w.apinum.View());
}

std::string InputLine(const char* label, const WellRecord& w)
{
    return hist::WellLine(label, Api(w), w.surfblk, Trimmed(w.surfscc.View()), Trimmed(w.ocsnum.View()),
                          Trimmed(w.type.View()), Trimmed(w.wellnum.View()), w.mdepth);
}

std::string Coordinates(double a, double b, double c, double d)
{
    return detail::Formatted("(4f10.5)", a, b, c, d);
}

std::string OffsetsText(int surfEw, const std::string& surfEwText, int surfNs, const std::string& surfNsText,
                        int bottEw, const std::string& bottEwText, int bottNs, const std::string& bottNsText)
{
    return detail::Formatted("(i5,1x,a4,i5,1x,a4,i5,1x,a4,i5,1x,a4)", surfEw, surfEwText, surfNs, surfNsText,
                             bottEw, bottEwText, bottNs, bottNsText);
}

// The stored rows of one dataset in a check run: the count, the irregular
// block's positions and offsets, the rows and the input.
void LogRows(Load& l, const WellRecord& w, const std::vector<hist::StoredWell>& rows, bool checkSet)
{
    const hist::Control& c = hist::ReaderControl();
    Log(l, "       There are " + detail::Formatted("(i6)", static_cast<int>(rows.size())) +
               (checkSet ? " matching wells in SCOUTCHECK DB: " : " matching wells in SCOUT DB : "));
    for (const hist::StoredWell& s : rows) {
        if (c.irregular) {
            Both(l, std::string(checkSet ? " #####  OLD SCOUTCHECK Surf/bott Lat/long :  #####"
                                         : " #####  OLD SCOUT Surf/bott Lat/long :  #####") +
                        Coordinates(s.surfLon, s.surfLat, s.bottLon, s.bottLat));
            Both(l, std::string(checkSet ? " SCOUTCHK Offset = " : " SCOUT Offset = ") +
                        OffsetsText(s.surfEw, s.surfEwText, s.surfNs, s.surfNsText, s.bottEw, s.bottEwText, s.bottNs,
                                    s.bottNsText));
            Both(l, std::string(checkSet ? " INPUT    Offset = " : " INPUT Offset = ") +
                        OffsetsText(w.surfewoff, Trimmed(w.surfewtxt.View()), w.surfnsoff, Trimmed(w.surfnstxt.View()),
                                    w.bottewoff, Trimmed(w.bottewtxt.View()), w.bottnsoff, Trimmed(w.bottnstxt.View())));
            if (checkSet)
                Both(l, " ##### Written INPUT Surf/bott Lat/long :  #####" +
                            Coordinates(w.surflong, w.surflat, w.bottlong, w.bottlat));
        }
        Log(l, hist::WellLine(checkSet ? "SCOUT CHECK :" : " SCOUT_WEI :", s.id, s.block, s.area, s.lease, s.type,
                              s.number, s.mdepth));
    }
    Log(l, InputLine(checkSet ? "INPUT DATA  :" : "INPUT DATA :", w));
}

void LogPlaceRows(Load& l, const WellRecord& w, const std::vector<hist::PlaceWell>& rows, bool checkSet)
{
    Log(l, "       There are " + detail::Formatted("(i6)", static_cast<int>(rows.size())) +
               (checkSet ? " matching wells in SCOUTCHECK DB: " : " matching wells in SCOUT DB : "));
    for (const hist::PlaceWell& p : rows)
        Log(l, hist::WellLine(checkSet ? "SCOUT CHECK :" : " SCOUT_WEI :", p.id, p.block, p.area, p.lease, p.type,
                              p.number, p.mdepth));
    Log(l, InputLine(checkSet ? "INPUT DATA  :" : "INPUT DATA :", w));
}

// A completed well found in the check dataset leaves it: its card images
// and well information there are deleted (the identifiers that begin with
// the API).
void MoveOut(Load& l, const WellRecord& w)
{
    detail::TextVar<20> pattern;
    pattern.Set(Api(w) + "%");
    for (const std::string& sql : {"DELETE FROM " + l.check.weh + " WHERE APINUM like :B1",
                                   "DELETE FROM " + l.check.wei + " WHERE APINUM  like :B1"}) {
        Sql().Prepare("XU_SC_MOVE", sql);
        if (!detail::SqlFailed())
            Sql().Execute("XU_SC_MOVE", {pattern.Var()});
        if (detail::SqlFailed())
            DbError(l);
    }
}

void Positions(Load& l)
{
    const hist::Control& c = hist::ReaderControl();
    if (c.xyDiffers) {
        Log(l, "=>=>=>=>=>=> Surface Scout XY   =" + detail::Formatted("(2f12.2)", c.scoutX, c.scoutY));
        Log(l, "=>=>=>=>=>=> Surface calculated =" + detail::Formatted("(2f12.2)", c.calcX, c.calcY));
    } else if (c.calcX != 0 || c.calcY != 0) {
        Log(l, "=<=<=<=<=< Surface calculated =" + detail::Formatted("(2f12.2)", c.calcX, c.calcY));
    }
}

// An untrusted API: the wells at the same place; a made-up API takes the
// identifier of the check dataset's well found there.
void ByPlace(Load& l, WellRecord& w, Match& m)
{
    const bool checkRun = l.loadOption == kCheckRun;
    const std::string area = Trimmed(w.surfscc.View()), lease = Trimmed(w.ocsnum.View()),
                      number = Trimmed(w.wellnum.View());
    if (!hist::StoredByPlace(l.check.well, area, w.surfblk, lease, number, m.checkPlaceRows))
        DbError(l);
    m.checkPlace = static_cast<int>(m.checkPlaceRows.size());
    if (checkRun)
        LogPlaceRows(l, w, m.checkPlaceRows, true);
    if (m.checkPlace > 0) {
        const std::string stored = m.checkPlaceRows.front().id.substr(0, 14);
        if (Api(w).substr(10, 2) == "X0") {
            Log(l, "^^^^ Program will use OLD api =" + stored + " for NEW API data =" + Api(w));
            if (!checkRun) {
                w.apinum = stored;
                for (int i = 0; i < wellhist.count; ++i)
                    wellhist.entry[i].wellId = stored;
            }
        } else {
            Log(l, "?????????? Choose APINUM --> New API :" + Api(w) + " OR Existing API : ??????  " + stored);
        }
    }
    if (!hist::StoredByPlace(l.main.well, area, w.surfblk, lease, number, m.mainPlaceRows))
        DbError(l);
    m.mainPlace = static_cast<int>(m.mainPlaceRows.size());
    if (checkRun)
        LogPlaceRows(l, w, m.mainPlaceRows, false);
}

// The texts of the well's drilling-report entries after the first one.
void DrillingLines(Load& l)
{
    bool first = true;
    for (int i = 0; i < wellhist.count; ++i) {
        const WellHistEntry& e = wellhist.entry[i];
        if (e.code.View() != "10")
            continue;
        if (!first)
            Log(l, "*** DRL :" + std::string(e.text.View()));
        first = false;
    }
}

} // namespace

Match Compare(Load& l, WellRecord& w)
{
    hist::Control& c = hist::ReaderControl();
    const bool checkRun = l.loadOption == kCheckRun;
    const bool completed = !c.notCompleted;
    Match m;
    m.trusted = c.trusted;
    const std::string api = Api(w);
    if (m.trusted) {
        if (!hist::StoredByApi(l.check.well, api, m.checkRows) || !hist::StoredByApi(l.main.well, api, m.mainRows))
            DbError(l);
        m.checkApi = static_cast<int>(m.checkRows.size());
        m.mainApi = static_cast<int>(m.mainRows.size());
        m.checkEntry = m.checkRows.empty() ? 0 : m.checkRows.front().entryDate;
        m.mainEntry = m.mainRows.empty() ? 0 : m.mainRows.front().entryDate;
        if (checkRun) {
            LogRows(l, w, m.checkRows, true);
            if (m.checkApi == 0)
                Log(l, " !!!!! " + api + "   Will write to Scout_check DB   !!!!! ");
            LogRows(l, w, m.mainRows, false);
        }
    }
    if (c.irregular && (m.checkApi > 0 || m.mainApi > 0)) {
        const hist::StoredWell& s = m.mainApi > 0 ? m.mainRows.front() : m.checkRows.front();
        w.surflong = static_cast<float>(s.surfLon);
        w.surflat = static_cast<float>(s.surfLat);
        w.bottlong = static_cast<float>(s.bottLon);
        w.bottlat = static_cast<float>(s.bottLat);
        wellcomp.precise_coords[0] = s.surfLon;
        wellcomp.precise_coords[1] = s.surfLat;
        wellcomp.precise_coords[2] = s.bottLon;
        wellcomp.precise_coords[3] = s.bottLat;
        Log(l, " #!#!# Irregular Block, will use existing LAT/LON   #!#!#");
        Msg(" #!#!# Irregular Block, will use existing LAT/LON #!#!# ");
    }
    const auto toMain = [&l, &api] {
        Log(l, "%%%%%%  Will write data to SCOUT DB   %%%%% ");
        Log(l, "%%%%%%  Program will also KEEP API =" + api + " in ScoutCheck DB ");
    };
    if (completed) {
        if (m.checkApi == 0) {
            toMain();
            if (m.mainApi == 0)
                m.trusted = false;
        } else {
            m.mainApi = 1;
            m.checkApi = 0;
            m.moved = true;
            toMain();
            if (!checkRun)
                MoveOut(l, w);
        }
    } else if (m.checkApi == 0 && m.mainApi == 0) {
        m.trusted = false;
    }
    Positions(l);
    if (!m.trusted)
        ByPlace(l, w, m);
    if (!completed && m.mainPlace > 0) {
        m.checkPlace = 1;
        m.mainPlace = 0;
    }
    if (!completed) {
        if (m.mainApi == 0 && m.checkPlace == 0)
            m.activeToCheck = true;
        m.checkApi = 1;
        if (m.mainApi > 0 || m.mainPlace > 0)
            Log(l, " !!!!! " + Api(w) + " is an ACTIVE well. Will write to Scout_check DB   !!!!! ");
        m.mainApi = 0;
        m.mainPlace = 0;
    } else if (m.checkApi == 0 && m.mainApi == 0 && m.checkPlace == 0 && m.mainPlace == 0) {
        m.mainApi = 1;
        m.newWell = true;
        Log(l, InputLine("INPUT DATA :", w));
        Log(l, " !!!!! " + Api(w) + " = NEW well.  Will write to Scout DB   !!!!! ");
    }
    DrillingLines(l);
    return m;
}

} // namespace xudbmgr::scout
