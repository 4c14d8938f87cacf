// The well angle report: for each API number typed, the well's locations,
// dates, depths and status, and three angles at its surface location: the
// grid convergence of its area's zone, the magnetic declination of the
// IGRF model on the chosen date, and the declination less the convergence.
#include "bores_menus_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <cstdio>

namespace xudbmgr::angle {

namespace {

using detail::AskText;
using detail::AskWord;
using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr double kDegPerRad = 57.29577951;

// The well's row of the well query.
struct WellRow
{
    char area[6] = {};
    int dizi = 0, spud = 0;
    double surfLat = 0, surfLon = 0, bottLat = 0, bottLon = 0;
    int md = 0, tvd = 0;
    short kb = 0;
    char status[9] = {};
};

// The SQL error report, then the end of the program.
[[noreturn]] void SqlError(bool queryOpen)
{
    detail::OracleErrorReport(false);
    if (queryOpen)
        Sql().Close("XA_WELL_C");
    SetLoadFailed();
    xforc::Stop();
}

// The next API number; an empty answer ends the program.
std::string AskApi(const char* prompt)
{
    xforc::Char<12> api;
    if (AskText(prompt, api.F(), " ", true) == 0)
        xforc::Stop();
    return detail::Text(api.View());
}

bool FetchWell(const std::string& api, WellRow& w)
{
    detail::TextVar<12> key;
    key.Set(api);
    Sql().Open("XA_WELL_C", {key.Var()});
    if (SqlFailed())
        SqlError(false);
    Sql().Fetch("XA_WELL_C", {HostVar::Text(w.area, sizeof w.area), HostVar::Int32(&w.dizi), HostVar::Int32(&w.spud),
                              HostVar::Double(&w.surfLat), HostVar::Double(&w.surfLon), HostVar::Double(&w.bottLat),
                              HostVar::Double(&w.bottLon), HostVar::Int32(&w.md), HostVar::Int32(&w.tvd),
                              HostVar::Int16(&w.kb), HostVar::Text(w.status, sizeof w.status)});
    if (SqlFailed())
        SqlError(true);
    const bool found = !detail::SqlNoRow();
    Sql().Close("XA_WELL_C");
    return found;
}

// The zone of the well's area; false when the area has no projection row.
bool Projection(const WellRow& w, int& zone)
{
    detail::TextVar<5> area;
    area.SetField(w.area);
    Sql().Prepare("XA_PROJ", "select nvl(BASEPROJ,0) from " + detail::ProductTable("gulf_mexico_connam2") +
                                 "  where  stcode = :c");
    if (!SqlFailed())
        Sql().DeclareCursor("XA_PROJ_C", "XA_PROJ");
    if (!SqlFailed())
        Sql().Open("XA_PROJ_C", {area.Var()});
    if (SqlFailed())
        SqlError(false);
    Sql().Fetch("XA_PROJ_C", {HostVar::Int32(&zone)});
    if (SqlFailed())
        SqlError(false);
    const bool found = !detail::SqlNoRow();
    Sql().Close("XA_PROJ_C");
    return found;
}

int AskDate()
{
    return detail::AskDate(0);
}

std::string CLine(const char* format, long value, const char* text)
{
    char line[128];
    std::snprintf(line, sizeof line, format, value, text);
    return line;
}

std::string CLine(const char* format, const char* value, const char* text)
{
    char line[128];
    std::snprintf(line, sizeof line, format, value, text);
    return line;
}

std::string DateLine(const char* label, int date)
{
    int mode = 1, year = 0, month = 0, day = 0, status = 0, d = date;
    kvdate(&mode, &d, &year, &month, &day, &status);
    return detail::Formatted("(a,'Date:',i2,'/',i2,'/',i4,a)", label, month, day, year, xforc::kNul);
}

void Report(const WellRow& w)
{
    std::string type;
    int date = 0;
    if (AskWord(" Get dates from well database ? ", 1) == 0) {
        date = AskDate();
        type = "USER";
    } else if (w.spud > 0) {
        date = w.spud;
        type = "SPUD";
    } else if (w.dizi > 0) {
        date = w.dizi;
        type = "DIZI";
    } else {
        Msg("--- Could not find valid date ---", 1);
        Msg("--- Enter Dizi/Spud Date ---");
        date = AskDate();
        type = "USER";
    }
    double year = 0;
    int d = date;
    dec_date_(&d, &year);
    double gamma = 0;
    converge(w.surfLat, w.surfLon, &gamma);
    const double ang3 = gamma * kDegPerRad;
    double ang2 = 0;
    int status = 0;
    field(w.surfLat, w.surfLon, 0.0, year, &ang2, &status);
    const double ang1 = ang2 - ang3;
    const char* lat = "(a,'Lat:',f11.6,'  Long:',f12.6,a)";
    Msg(" ");
    Msg(detail::Formatted(lat, " Surface ", w.surfLat, w.surfLon, xforc::kNul));
    Msg(detail::Formatted(lat, " Bottom  ", w.bottLat, w.bottLon, xforc::kNul));
    Msg(" ");
    Msg(DateLine(" Spud ", w.spud));
    Msg(DateLine(" Dizi ", w.dizi));
    Msg(" ");
    Msg(CLine(" Well MD: %ld %s ", w.md, ""));
    Msg(CLine(" Well TVD:%ld %s ", w.tvd, ""));
    Msg(CLine(" Well KB: %ld %s ", static_cast<long>(w.kb), ""));
    Msg(" ");
    Msg(CLine(" Well Status: %s %s ", detail::Text(w.status).c_str(), ""));
    Msg(CLine(" Date Type : %s %s ", type.c_str(), ""));
    Msg(CLine(" Date  : %ld %s ", static_cast<long>(date), ""));
    Msg(" ");
    const char* angle = "(a,f12.7,a)";
    Msg(detail::Formatted(angle, " Angle type 3  [dconverge]   :", ang3, xforc::kNul));
    Msg(detail::Formatted(angle, " Angle type 2  [magdec]      :", ang2, xforc::kNul));
    Msg(detail::Formatted(angle, " Angle type 1  [ang2 - ang3] :", ang1, xforc::kNul));
}

} // namespace

} // namespace xudbmgr::angle

extern "C" void dizi_ang(void)
{
    using namespace xudbmgr;
    using namespace xudbmgr::angle;
    detail::DatasetPrompt p;
    p.prompt = " Enter WELL Info Dataset : [  GULF_MEXICO ] ";
    p.defaultName = "GULF_MEXICO";
    p.writeBack = false;
    const std::string ds = detail::AskDataset(p);
    // The owner of the tables read, by the loaders' one rule, and the
    // user's right to read them, before any other question.
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(
        ds, xucommon::TableSchema::Product, {ds + "_WELL_HDR", ds + "_WELL_LOC", ds + "_WELL_OFFSHORE"});
    plan.readOnly = true;
    if (detail::OpenDataset(tables, plan) != detail::Opened::Yes)
        xforc::Stop();
    const std::string prefix = tables.Named("");
    Sql().Prepare("XA_WELL", "select nvl(ltrim(surf_area,' '),' '),nvl(to_number(to_char(dizi_date,'yyyymmdd')),0),"
                             "nvl(to_number(to_char(spud_date,'yyyymmdd')),0),nvl(surf_lat,0),nvl(surf_long,0),"
                             "nvl(bott_lat,0),nvl(bott_long,0),nvl(mdepth,0),nvl(tvd,0),nvl(drilling_elevation,0),"
                             "nvl(ltrim(upper(well_type),' '),' ') from " +
                                 prefix + "_well_hdr h," + prefix + "_well_loc l," + prefix +
                                 "_well_offshore o where l.refnum = h.refnum and o.refnum = h.refnum and "
                                 "h.well_id = :c1");
    if (SqlFailed())
        SqlError(false);
    Sql().DeclareCursor("XA_WELL_C", "XA_WELL");
    std::string api = AskApi("Enter well API number : ");
    for (;;) {
        WellRow w;
        int zone = 0;
        if (!FetchWell(api, w)) {
            Msg(" ");
            Msg(" >>>>>>>>>> Cannot find this well in database  ");
        } else if (!Projection(w, zone)) {
            Msg(" ");
            Msg(" >>>>>>>>>> Cannot find PROJECTION for this well in database  ");
        } else {
            ll2[0] = zone;
            ll2[1] = 0;
            Report(w);
        }
        Msg(" ");
        api = AskApi(" Enter well API number : [exit] ");
    }
}
