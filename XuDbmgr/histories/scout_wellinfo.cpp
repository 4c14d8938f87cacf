// The Scout loader's well information: the location checks and bottom
// defaults of the well, its entry date, the copy that a completed well
// keeps in the check dataset, its row of the target's _wei table inserted
// or updated (or refused by its stored source code, into the exception
// file) and its rows of the target's well tables written by wr_welldata.
#include "scout_p.h"

#include "XuCommon.h"

#include <cstddef>
#include <deque>

namespace xudbmgr::scout {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;
using detail::TextVar;
using hist::Trimmed;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

// The _wei columns: the well record's fields in their order.
using Kind = detail::WellFieldKind;
using Column = detail::WellField;
constexpr const auto& kColumns = detail::kWellFields;

// The record's values as host variables: texts without trailing blanks
// (empty ones NULL), numbers as reals.
class WeiValues
{
public:
    explicit WeiValues(const WellRecord& w)
    {
        const char* base = reinterpret_cast<const char*>(&w);
        for (const Column& c : kColumns) {
            const char* p = base + c.offset;
            if (c.kind == Kind::Text) {
                std::vector<char>& buf = m_texts.emplace_back(static_cast<std::size_t>(c.width) + 1, '\0');
                const std::string value = Trimmed(std::string_view(p, static_cast<std::size_t>(c.width)));
                std::copy(value.begin(), value.end(), buf.begin());
                continue;
            }
            double v = 0;
            if (c.kind == Kind::Float)
                v = *reinterpret_cast<const float*>(p);
            else if (c.kind == Kind::Short)
                v = *reinterpret_cast<const short*>(p);
            else
                v = *reinterpret_cast<const int*>(p);
            m_numbers.push_back(v);
        }
    }

    // The values in column order; with `keyLast` the API number moves to
    // the end (the update's where clause).
    HostVars Vars(bool keyLast)
    {
        HostVars vars;
        std::size_t t = 0, n = 0;
        for (const Column& c : kColumns) {
            if (c.kind == Kind::Text) {
                std::vector<char>& buf = m_texts[t++];
                vars.push_back(HostVar::Text(buf.data(), buf.size()));
            } else {
                vars.push_back(HostVar::Double(&m_numbers[n++]));
            }
        }
        if (keyLast) {
            const HostVar key = vars.front();
            vars.erase(vars.begin());
            vars.push_back(key);
        }
        return vars;
    }

private:
    std::deque<std::vector<char>> m_texts;
    std::deque<double> m_numbers;
};

std::string InsertText(const std::string& table)
{
    std::string names, binds;
    int i = 1;
    for (const Column& c : kColumns) {
        names += std::string(i > 1 ? "," : "") + c.name;
        binds += std::string(i > 1 ? "," : "") + ":c" + std::to_string(i);
        ++i;
    }
    return "INSERT INTO " + table + " (" + names + ") VALUES " + "(" + binds + ")";
}

std::string UpdateText(const std::string& table)
{
    std::string set;
    int i = 1;
    for (std::size_t k = 1; k < std::size(kColumns); ++k, ++i)
        set += std::string(k > 1 ? "," : "") + kColumns[k].name + "=:c" + std::to_string(i);
    return "update " + table + " set " + set + " where apinum=:c" + std::to_string(i);
}

std::string Api(const WellRecord& w)
{
    return Text(w.apinum.View());
}

void InsertWei(Load& l, const std::string& table, const WellRecord& w)
{
    WeiValues v(w);
    Sql().Prepare("XU_SC_WEIINS", InsertText(table));
    if (!detail::SqlFailed())
        Sql().Execute("XU_SC_WEIINS", v.Vars(false));
    if (detail::SqlFailed())
        DbError(l);
}

void UpdateWei(Load& l, const std::string& table, const WellRecord& w)
{
    WeiValues v(w);
    Sql().Prepare("XU_SC_WEIUPD", UpdateText(table));
    if (!detail::SqlFailed())
        Sql().Execute("XU_SC_WEIUPD", v.Vars(true));
    if (detail::SqlFailed() && Sql().sqlca().sqlcode != 1403)
        DbError(l);
}

void DeleteWei(Load& l, const std::string& table, const std::string& api)
{
    TextVar<14> id;
    id.Set(api);
    Sql().Prepare("XU_SC_WEIDEL", "DELETE FROM " + table + " WHERE APINUM  = :B1");
    if (!detail::SqlFailed())
        Sql().Execute("XU_SC_WEIDEL", {id.Var()});
    if (detail::SqlFailed())
        DbError(l);
}

// The stored source code of the well in a _wei table; false when the
// table has no row of it.
bool StoredSource(Load& l, const std::string& table, const std::string& api, std::string& source)
{
    TextVar<14> id;
    id.Set(api);
    TextVar<10> out;
    Sql().Prepare("XU_SC_SRC", "select nvl(upper(source),' ') from " + table + " where " + "apinum = :c1");
    if (!detail::SqlFailed())
        Sql().DeclareCursor("XU_SC_SRC_C", "XU_SC_SRC");
    if (!detail::SqlFailed())
        Sql().Open("XU_SC_SRC_C", {id.Var()});
    if (!detail::SqlFailed())
        Sql().Fetch("XU_SC_SRC_C", {out.Var()});
    if (detail::SqlFailed())
        DbError(l);
    const bool found = !detail::SqlNoRow();
    Sql().Close("XU_SC_SRC_C");
    source = out.Value();
    return found;
}

// The well into a dataset's well tables.
void WriteWell(Load& l, Dataset& d)
{
    if (Text(wellcomp.well_tables[kWellHdr].View()) != d.well.hdr) {
        const std::string names[kWellTableCount] = {d.well.hdr, d.well.loc, d.well.off, l.operators, d.ons, d.ontx};
        for (int t = 0; t < kWellTableCount; ++t)
            wellcomp.well_tables[t] = names[t];
        ResetWellWriteStatements();
    }
    wellcomp.loc_kind = 0;
    wellcomp.loc_kind_code = "OFF";
    wellcomp.well_refnum = d.wellRefnum;
    wellcomp.max_refnum = d.wellRefnum;
    int mode = 0, status = 0;
    wr_welldata(&mode, &status);
    if (status != 0)
        DbError(l);
    d.wellRefnum = wellcomp.max_refnum;
}

// The checks both loaders make, and the bottom's township, range and
// survey taken from the surface.
void Checks(Load& l, WellRecord& w)
{
    hist::CheckWell(w, l.n.zeroed, l.n.errors, [&l](const std::string& line) { Log(l, line); });
    if (Trimmed(w.botttr.View()).empty())
        w.botttr = w.surftr;
    if (Trimmed(w.bottsurvc.View()).empty())
        w.bottsurvc = w.surfsurvc;
    if (Trimmed(w.bottsurve.View()).empty())
        w.bottsurve = w.surfsurve;
    if (w.bottsurvn == 0)
        w.bottsurvn = w.surfsurvn;
    if (w.bottabstn == 0)
        w.bottabstn = w.surfabstn;
}

std::string MonthDayYear(int date)
{
    return date > 0 ? detail::Formatted("(i2.2,'/',i2.2,'/',i4.4)", date / 100 % 100, date % 100, date / 10000)
                    : std::string();
}

void Exception(Load& l, const WellRecord& w)
{
    const auto put = [&l](const std::string& text) { xforc::Write(l.excUnit, "(a)", text); };
    const std::string rule(79, '=');
    put("");
    put(rule);
    put("This well was not written because of a match in source code");
    put(rule);
    double x = 0, y = 0, bx = 0, by = 0;
    double lat = w.surflat, lon = w.surflong, blat = w.bottlat, blon = w.bottlong;
    ll2[2] = 3;
    ll2[3] = 1;
    ll2[4] = 0;
    int status = 0;
    lldrv2(&x, &y, &lat, &lon, &status);
    lldrv2(&bx, &by, &blat, &blon, &status);
    put("American Petroleum Institute # : " + Api(w));
    put("Outer Continental Shelf # : " + Trimmed(w.ocsnum.View()));
    put("Company Name : " + Trimmed(w.coname.View()) + "   Operator Code : " +
        detail::Formatted("(i6)", static_cast<int>(w.cocode)));
    put("Well Name : " + Trimmed(w.wellname.View()));
    put("Well Number : " + Trimmed(w.wellnum.View()) + "   Well Type : " + Trimmed(w.type.View()));
    put("Spud Date : " + MonthDayYear(w.spuddate));
    put("Completion Date : " + MonthDayYear(w.compdate));
    put("Revision Date : " + MonthDayYear(w.revdate));
    put("Area Name  : " + Trimmed(w.fldname.View()));
    put("State Code : " + Api(w).substr(0, 2));
    put("Area Code : " + Trimmed(w.surfscc.View()) + "   Lease Block # : " +
        detail::Formatted("(i6)", static_cast<int>(w.surfblk)) + "   Lease Block .Ext. : " +
        Trimmed(w.surfext.View()));
    put("Field Name : " + Trimmed(w.fldname.View()) + "   Field Type : " + Trimmed(w.fldtype.View()));
    put("All XYs relative to Korvane Zone code : " + detail::Formatted("(i6)", ll2[0]));
    put("XY locations are reported in FEET");
    put("Surface Longitude : " + detail::Formatted("(f12.6)", w.surflong) + "   Latitude : " +
        detail::Formatted("(f12.6)", w.surflat) + "   X : " + detail::Formatted("(f12.0)", x) + "   Y : " +
        detail::Formatted("(f12.0)", y));
    put("Bottom  Longitude : " + detail::Formatted("(f12.6)", w.bottlong) + "   Latitude : " +
        detail::Formatted("(f12.6)", w.bottlat) + "   X : " + detail::Formatted("(f12.0)", bx) + "   Y : " +
        detail::Formatted("(f12.0)", by));
    const auto value = [](int v) { return detail::Formatted("(i7)", v); };
    put("Datum Elevation : " + value(w.elev) + "   Water Depth : " + value(w.wdepth));
    put("Derrick Floor Height : " + value(w.elevdf) + "   Kelly Bushing Height :" + value(w.elevkb));
    put("Measured Depth : " + value(w.mdepth) + "   True Vertical Depth : " + value(w.tvd));
    put("Plugged Back Measured Depth : " + value(w.pbmdepth) + "   Plugged Back True Vertical Depth : " +
        value(w.pbtvd));
    put("Proposed Measured Depth     : " + value(w.pmdepth) + "   Proposed True Vertical Depth : " + value(w.ptvd));
    put(rule);
}

void BlankApiSummary(Load& l, const WellRecord& w)
{
    Log(l, "    API Number     | Area  Code | Blk. | Ext |              Company  Name      | Type  | W.Num");
    Log(l, Api(w) + " | " + Trimmed(w.surfscc.View()) + " | " + detail::Formatted("(i4)", static_cast<int>(w.bottblk)) +
               " | " + Trimmed(w.bottext.View()) + " | " + Trimmed(w.coname.View()) + " | " + Trimmed(w.type.View()) +
               " | " + Trimmed(w.wellnum.View()));
    Log(l, "            Surf. Lon. | Surf. Lat. | Bot.  Lon. | Bot. Lat. |  MD   |  TVD");
    Log(l, "            " + detail::Formatted("(f10.5,' | ',f10.5,' | ',f10.5,' | ',f10.5,' | ',i5,' | ',i5)",
                                              w.surflong, w.surflat, w.bottlong, w.bottlat, w.mdepth, w.tvd));
    Log(l, std::string(88, '='));
}

int EntryDate(const Load& l, const WellRecord& w, const Match& m, bool completed)
{
    int entry = completed ? (m.mainEntry != 0 ? m.mainEntry : l.today) : (m.checkEntry != 0 ? m.checkEntry : l.today);
    if (completed)
        for (const auto& [id, date] : l.deletedCompleted)
            if (id == Api(w) && date != 0)
                entry = date;
    return entry;
}

} // namespace

bool WellInformation(Load& l, WellRecord& w, Match& m, const std::string& suspDate)
{
    const hist::Control& c = hist::ReaderControl();
    const bool completed = !c.notCompleted;
    if (completed)
        wellcomp.well_status_date = Trimmed(w.type.View()) == "SUSP"
                                        ? suspDate
                                        : (w.compdate > 0 ? detail::Formatted("(i8.8)", w.compdate) : std::string());
    else
        wellcomp.well_status_date.Blank();
    if (w.apinum.At(1) == ' ') {
        BlankApiSummary(l, w);
        return false;
    }
    Checks(l, w);
    Dataset& target = m.TargetIsCheck() ? l.check : l.main;
    const std::string api = Api(w);
    std::string stored;
    m.exists = StoredSource(l, target.wei, api, stored);
    m.storedSource = stored;
    w.entdate = EntryDate(l, w, m, completed);
    if (completed && &target == &l.main) {
        DeleteWei(l, l.check.wei, api);
        InsertWei(l, l.check.wei, w);
        WriteWell(l, l.check);
    }
    if (!m.exists) {
        ++l.n.added;
        InsertWei(l, target.wei, w);
        WriteWell(l, target);
        return true;
    }
    for (const std::string& code : l.refuse) {
        if (code == m.storedSource) {
            Exception(l, w);
            ++l.n.exceptions;
            return false;
        }
    }
    if (!l.modifySource)
        w.source = m.storedSource;
    else if (!l.inputSource.empty())
        w.source = l.inputSource;
    ++l.n.updated;
    w.revdate = l.today;
    Log(l, &target == &l.main ? " >>>  Load Well Info to SCOUT DB" : " >>>  Load Well Info to SCOUT CHECK ");
    if (l.menuShown && l.existing == 3 &&
        !hist::ConfirmReplace("     &&&&& Answering FIN to bypass the confirmation &&&&& ",
                              " * WARNING : Existing Well Info, API Number : " + api + " *\nShould we REPLACE it ?",
                              " Skipping this Well Info . .", " OK, will REPLACE Well Info ", l.existing))
        return false;
    WriteWell(l, target);
    UpdateWei(l, target.wei, w);
    return true;
}

} // namespace xudbmgr::scout
