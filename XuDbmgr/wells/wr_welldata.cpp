// Writes of the well record into a dataset's well tables: the operator, the
// header, location and offshore rows, and the onshore or Texas onshore row.
// One well's writes stand or fall together; committing is the caller's.
#include "load_wells_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_session.h"

#include <array>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace xudbmgr {

namespace {

using detail::Msg;
using detail::NumVar;
using detail::Sql;
using detail::SqlFailed;
using detail::Text;
using detail::TextVar;
using detail::TextView;
using kvora::esql::HostVar;
using kvora::esql::HostVars;

// The ten write statements, each prepared on its first use after
// ResetWellWriteStatements.
enum Stmt { kHdrUpd, kHdrIns, kLocUpd, kLocIns, kOffUpd, kOffIns, kTexUpd, kTexIns, kOnsUpd, kOnsIns, kStmtCount };

const char* const kStmtNames[kStmtCount] = {"XU_HDR_UPD", "XU_HDR_INS", "XU_LOC_UPD", "XU_LOC_INS", "XU_OFF_UPD",
                                            "XU_OFF_INS", "XU_TEX_UPD", "XU_TEX_INS", "XU_ONS_UPD", "XU_ONS_INS"};

bool g_prepared[kStmtCount] = {};

// The operator and well lookups, prepared once per run as well.
enum Lookup { kFindOperator, kFindWell, kLookupCount };
const char* const kLookupNames[kLookupCount] = {"XU_OPER_FIND", "XU_WELL_FIND"};
const char* const kLookupCursors[kLookupCount] = {"XU_OPER_FIND_C", "XU_WELL_FIND_C"};
bool g_lookupReady[kLookupCount] = {};

// Operator codes found or added during the load, by name; emptied when a
// well fails or work is rolled back, since that may take an added operator
// away.
// (Looked up by the name's view: no string is made for a known name.)
std::unordered_map<std::string, short, kvora::esql::TextHash, std::equal_to<>> g_operatorCodes;
long long g_operatorCodesUndoCount = -1;

std::string Table(WellTable t)
{
    return Text(wellcomp.well_tables[t].View());
}

std::string DateBind(int n)
{
    return "to_date(to_char(:c" + std::to_string(n) + "),'yyyymmdd')";
}

// "name = :cN," for each column from bind number `first`; dates converted.
std::string SetList(std::initializer_list<const char*> columns, int first, std::initializer_list<const char*> dates = {})
{
    std::string s;
    int n = first;
    for (const char* c : columns) {
        bool isDate = false;
        for (const char* d : dates)
            isDate = isDate || std::string_view(c) == d;
        s += std::string(c) + " = " + (isDate ? DateBind(n) : ":c" + std::to_string(n)) + ",";
        ++n;
    }
    return s;
}

std::string Placeholders(int from, int to)
{
    std::string s;
    for (int i = from; i <= to; ++i)
        s += ":c" + std::to_string(i) + (i < to ? "," : "");
    return s;
}

std::string StatementText(Stmt s)
{
    static const std::initializer_list<const char*> kHdrDates = {"status_date", "dizi_date", "spud_date", "entry_date",
                                                                 "revision_date"};
    switch (s) {
    case kHdrUpd: {
        std::string set = SetList({"well_id", "well_type", "well_number", "operator_code", "mdepth", "tvd",
                                   "depth_unit", "status_date", "dizi_date", "spud_date", "entry_date",
                                   "revision_date", "location_ref", "rigoper", "source", "last_rev_by", "wellname",
                                   "rigname", "field_name"},
                                  1, kHdrDates);
        return "update " + Table(kWellHdr) + " set " + set + "field_type = :c20  where " + "refnum = :c21";
    }
    case kHdrIns:
        return "insert into " + Table(kWellHdr) + " values(" + Placeholders(1, 8) + "," + DateBind(9) + "," +
               DateBind(10) + "," + DateBind(11) + "," + DateBind(12) + "," + DateBind(13) + "," +
               Placeholders(14, 21) + ")";
    case kLocUpd:
        return "update " + Table(kWellLoc) + " set " +
               SetList({"priority", "surf_lat", "surf_long", "bott_lat", "bott_long", "location_type"}, 1) +
               "source = :c7  where " + "refnum = :c8";
    case kLocIns:
        return "insert into " + Table(kWellLoc) + " values (" + Placeholders(1, 8) + ")";
    case kOffUpd:
        return "update " + Table(kWellOffshore) + " set " +
               SetList({"surf_area", "surf_block", "surf_bext", "surf_ns_offset", "surf_ns_text", "surf_ew_offset",
                        "surf_ew_text", "bott_area", "bott_block", "bott_bext", "bott_ns_offset", "bott_ns_text",
                        "bott_ew_offset", "bott_ew_text", "lease_number", "lease_type", "depth_unit", "water_depth",
                        "drilling_elevation", "elevation_datum"},
                       1) +
               "elevation_unit = :c21  where " + "refnum = :c22";
    case kOffIns:
        return "insert into " + Table(kWellOffshore) + " values(" + Placeholders(1, 22) + ")";
    case kTexUpd:
        return "update " + Table(kWellOnsTexas) + " set " + "rail_dist  = :c1," +
               SetList({"surveyname", "blk_leag_flag", "sect_lab_flag", "surf_block", "surf_section", "surf_abstract",
                        "surf_lot", "surf_twn_ns", "surf_twn_num", "surf_ns_dir", "surf_ns_offset", "surf_ew_dir",
                        "surf_ew_offset", "bott_block", "bott_section", "bott_abstract", "bott_lot", "bott_twn_ns",
                        "bott_twn_num", "bott_ns_dir", "bott_ns_offset", "bott_ew_dir"},
                       2) +
               "bott_ew_offset = :c24  where " + "refnum = :c25";
    case kTexIns:
        return "insert into " + Table(kWellOnsTexas) + " values(" + Placeholders(1, 25) + ")";
    case kOnsUpd:
        return "update " + Table(kWellOnshore) + " set " +
               SetList({"meridian_code", "meridian_name", "surf_twn_ns", "surf_twn_num", "surf_rge_ew", "surf_rge_num",
                        "surf_section", "surf_section_ext", "surf_spot", "surf_ns_dir", "surf_ns_offset", "surf_ew_dir",
                        "surf_ew_offset", "bott_twn_ns", "bott_twn_num", "bott_rge_ew", "bott_rge_num",
                        "bott_section", "bott_section_ext", "bott_spot", "bott_ns_dir", "bott_ns_offset",
                        "bott_ew_dir"},
                       1) +
               "bott_ew_offset  = :c24  where " + "refnum = :c25";
    case kOnsIns:
        return "insert into " + Table(kWellOnshore) + " values(" + Placeholders(1, 25) + ")";
    case kStmtCount:
        break;
    }
    return std::string();
}

// Prepares the statement on its first use; false after a database error.
bool Prepare(Stmt s)
{
    if (g_prepared[s])
        return true;
    Sql().Prepare(kStmtNames[s], StatementText(s));
    if (SqlFailed())
        return false;
    g_prepared[s] = true;
    return true;
}

// Executes a write; an update that changes no row is no failure.
bool Run(Stmt s, const HostVars& vars)
{
    if (!Prepare(s))
        return false;
    Sql().Execute(kStmtNames[s], vars);
    return !SqlFailed();
}

// A row's write: an insert takes the reference number first, an update
// last (in its WHERE).  The list of host variables is kept between calls.
bool RunRow(Stmt s, bool update, HostVar refnum, std::initializer_list<HostVar> columns)
{
    static HostVars values;
    // Host variables are plain bytes: the list is copied whole.
    static_assert(std::is_trivially_copyable_v<HostVar>);
    values.resize(columns.size() + 1);
    HostVar* const first = values.data();
    std::memcpy(update ? first : first + 1, columns.begin(), columns.size() * sizeof(HostVar));
    (update ? values.back() : *first) = refnum;
    return Run(s, values);
}

// ---- values

// The record's texts in upper case, in place (Algorithms step 1).
void UpperCaseRecord(WellRecord& w)
{
    // a-z of every field, then the letters beyond ASCII of the fields that
    // have bytes beyond it (few do).
    const auto upper = [](auto&... fields) {
        if (!(static_cast<int>(detail::UpperAsciiInPlace(fields)) | ...))
            return;
        const auto beyondAscii = [](auto& field) {
            if (!detail::AsciiField(field))
                xucommon::UpperLettersBeyondAscii(field.Data(), field.Width());
        };
        (beyondAscii(fields), ...);
    };
    upper(w.loflag, w.surfext, w.surfsurvc, w.surftr, w.surfewtxt, w.surfnstxt, w.bottsurvc, w.bottsurve, w.botttr,
          w.bottewtxt, w.bottnstxt, w.ocsnum, w.leasetype, w.leasename, w.type, w.wellnum, w.wellname, w.coname,
          w.confl, w.depthu, w.wdepthu, w.elevu, w.rigoper, w.rigname, w.fldname, w.fldtype, w.stwell, w.source,
          w.borest, w.finlst);
}

// The location kind of the well, when none is set.
void DecideLocationKind(const WellRecord& w)
{
    if (wellcomp.loc_kind >= 1)
        return;
    int flag = 0;
    set_loflag(w.apinum.Data(), static_cast<int>(w.apinum.Width()), &flag);
    if (flag == 0) {
        wellcomp.loc_kind = 1;
        wellcomp.loc_kind_code = "OFF";
    } else if (std::atoi(std::string(w.surfscc.View().substr(0, 5)).c_str()) > 42000) {
        wellcomp.loc_kind = 3;
        wellcomp.loc_kind_code = "OST";
    } else {
        wellcomp.loc_kind = 2;
        wellcomp.loc_kind_code = "ONS";
    }
    wellcomp.well_status_date.Blank();
}

// The leading decimal integer of a text (leading blanks skipped; 0 when none).
int LeadingInt(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ')
        ++i;
    long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < 100000; ++i)
        value = value * 10 + (text[i] - '0');
    return static_cast<int>(value);
}

struct TownshipRange
{
    std::string twnLetter, rgeLetter;
    int twn = 0, rge = 0;
};

// The township number is read from the text before the township letter,
// the range number from the text between the two letters.
TownshipRange ParseTownshipRange(std::string_view field)
{
    const std::string text = Text(field);
    TownshipRange tr;
    if (text.empty())
        return tr;
    std::size_t ns = std::string::npos, ew = std::string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == 'N' || text[i] == 'S')
            ns = i;
        if (text[i] == 'E' || text[i] == 'W')
            ew = i;
    }
    const std::size_t nsPos = ns == std::string::npos ? 0 : ns;
    tr.twnLetter = std::string(1, text[nsPos]);
    tr.rgeLetter = std::string(1, text[ew == std::string::npos ? 0 : ew]);
    tr.twn = ns == std::string::npos ? 0 : LeadingInt(std::string_view(text).substr(0, nsPos));
    const std::size_t from = nsPos + 1;
    const std::size_t to = ew != std::string::npos && ew > nsPos ? ew : text.size();
    tr.rge = from < text.size() ? LeadingInt(std::string_view(text).substr(from, to - from)) : 0;
    return tr;
}

bool IsNull(int date)
{
    return date == 0;
}

// ---- the steps

std::string LookupText(Lookup l)
{
    if (l == kFindOperator)
        // An exact match: "%" and "_" in a company name are plain characters.
        return "select nvl(code,0) from " + Table(kWellOperators) + " where " + " operator = :c";
    return "select refnum from " + Table(kWellHdr) + " where " + " well_id = :c";
}

// Runs a lookup with one text bound; false after a database error,
// `found` false when no row came back.
bool RunLookup(Lookup l, std::string_view key, int& value, bool& found)
{
    if (!g_lookupReady[l]) {
        Sql().Prepare(kLookupNames[l], LookupText(l));
        if (SqlFailed())
            return false;
        Sql().DeclareCursor(kLookupCursors[l], kLookupNames[l]);
        g_lookupReady[l] = true;
    }
    TextVar<60> bind;
    bind.Set(key);
    int values[2] = {};
    // The lists of host variables are kept between calls.
    static HostVars in(1), out(1);
    in[0] = bind.Var();
    out[0] = HostVar::Int32(values);
    Sql().Open(kLookupCursors[l], in);
    if (SqlFailed())
        return false;
    // Fetching past the one row ends the query, so the cursor is reopened
    // for the next well without being prepared again.
    Sql().Fetch(kLookupCursors[l], out, 2);
    if (SqlFailed())
        return false;
    found = Sql().sqlca().sqlerrd[2] > 0;
    value = values[0];
    return true;
}

// Finds or adds the operator (`added` true when it added it); false after
// a database error.
bool OperatorStep(const WellRecord& w, short& code, bool& added)
{
    added = false;
    code = w.cocode;
    const std::string_view name = TextView(w.coname.View());
    if (w.cocode != 0 || name.empty())
        return true;
    if (g_operatorCodesUndoCount != kvora::Session::UndoCount()) {
        g_operatorCodes.clear();
        g_operatorCodesUndoCount = kvora::Session::UndoCount();
    }
    if (const auto known = g_operatorCodes.find(name); known != g_operatorCodes.end()) {
        code = known->second;
        return true;
    }
    int found = 0;
    bool exists = false;
    if (!RunLookup(kFindOperator, name, found, exists))
        return false;
    if (exists) {
        code = static_cast<short>(found);
        g_operatorCodes.emplace(std::string(name), code);
        return true;
    }
    const std::string table = Table(kWellOperators);
    int maxCode = 0;
    Sql().SelectInto("select nvl(max(code),0) from " + table, {}, {HostVar::Int32(&maxCode)});
    if (SqlFailed())
        return false;
    NumVar<int> newCode, owned, entry, revision;
    newCode.Set(maxCode + 1);
    owned.Set(0);
    entry.SetOrNull(w.entdate, IsNull(w.entdate));
    revision.SetOrNull(w.entdate, IsNull(w.entdate));
    TextVar<60> operatorName;
    TextVar<25> dbName;
    TextVar<16> mapName;
    TextVar<12> shortName;
    TextVar<3> source;
    TextVar<10> lastRevBy;
    operatorName.Set(name);
    dbName.Set(name.substr(0, 25));
    mapName.Set(name.substr(0, 16));
    shortName.Set(name.substr(0, 12));
    source.Set("PDI");
    lastRevBy.Set(" ");
    Sql().Prepare("XU_OPER_INS", "insert into " + table + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6," + DateBind(7) + "," +
                                     DateBind(8) + "," + ":c9,:c10)");
    if (SqlFailed())
        return false;
    Sql().Execute("XU_OPER_INS", {newCode.Var(), operatorName.Var(), dbName.Var(), mapName.Var(), shortName.Var(),
                                  owned.Var(), entry.Var(), revision.Var(), source.Var(), lastRevBy.Var()});
    if (SqlFailed())
        return false;
    code = static_cast<short>(maxCode + 1);
    added = true;
    g_operatorCodes.emplace(std::string(name), code);
    return true;
}

// Finds the well's refnum (mode 0); false after a database error.
bool LookUp(const WellRecord& w, int& mode, bool& update)
{
    update = false;
    if (mode != 0)
        return true;
    int refnum = 0;
    bool found = false;
    if (!RunLookup(kFindWell, TextView(w.apinum.View()), refnum, found))
        return false;
    if (found) {
        wellcomp.well_refnum = refnum;
        update = true;
        return true;
    }
    wellcomp.well_refnum = wellcomp.max_refnum;
    mode = 1;
    return true;
}

bool HeaderStep(const WellRecord& w, short operatorCode, bool update)
{
    NumVar<int> refnum, mdepth, tvd, status, dizi, spud, entry, revision;
    NumVar<short> opCode;
    TextVar<20> wellId;
    TextVar<8> wellType;
    TextVar<10> wellNumber, source, lastRevBy;
    TextVar<1> depthUnit, fieldType;
    TextVar<2> locationRef;
    TextVar<15> rigoper, rigname;
    TextVar<30> wellname, fieldName;

    refnum.Set(wellcomp.well_refnum);
    wellId.SetField(w.apinum);
    wellType.SetField(w.type);
    wellNumber.SetField(w.wellnum);
    opCode.Set(operatorCode);
    mdepth.Set(w.mdepth);
    tvd.Set(w.tvd);
    if (w.depthu.TextLength() == 0)
        depthUnit.Set("F");
    else
        depthUnit.SetField(w.depthu);
    const std::string_view statusText = TextView(wellcomp.well_status_date.View());
    const int statusDate = statusText.size() == 8 ? std::atoi(std::string(statusText).c_str()) : 0;
    status.SetOrNull(statusDate, statusDate == 0);
    dizi.SetOrNull(w.compdate, IsNull(w.compdate));
    spud.SetOrNull(w.spuddate, IsNull(w.spuddate));
    entry.SetOrNull(w.entdate, IsNull(w.entdate));
    revision.SetOrNull(w.revdate, IsNull(w.revdate));
    locationRef.SetField(wellcomp.location_ref);
    rigoper.SetField(w.rigoper);
    // "SCO" fills the field, which is compared whole.
    static_assert(decltype(w.source)::kWidth == 3);
    if (w.source.View() == "SCO")
        source.Set("");
    else
        source.SetField(w.source);
    lastRevBy.Set("");
    wellname.SetField(w.wellname);
    rigname.SetField(w.rigname);
    fieldName.SetField(w.fldname);
    fieldType.SetField(w.fldtype);

    return RunRow(update ? kHdrUpd : kHdrIns, update, refnum.Var(),
                  {wellId.InVar(), wellType.InVar(), wellNumber.InVar(), opCode.Var(), mdepth.Var(), tvd.Var(),
                   depthUnit.InVar(), status.Var(), dizi.Var(), spud.Var(), entry.Var(), revision.Var(),
                   locationRef.InVar(), rigoper.InVar(), source.InVar(), lastRevBy.InVar(), wellname.InVar(),
                   rigname.InVar(), fieldName.InVar(), fieldType.InVar()});
}

bool LocationStep(const WellRecord& w, bool update)
{
    NumVar<int> refnum, priority;
    NumVar<double> surfLat, surfLong, bottLat, bottLong;
    TextVar<3> type;
    TextVar<10> source;
    refnum.Set(wellcomp.well_refnum);
    priority.Set(1);
    const double* p = wellcomp.precise_coords;
    // A reader that gives full-precision coordinates gives all four.
    if (p[0] != 0 || p[1] != 0 || p[2] != 0 || p[3] != 0) {
        surfLong.Set(p[0]);
        surfLat.Set(p[1]);
        bottLong.Set(p[2]);
        bottLat.Set(p[3]);
    } else {
        surfLong.Set(w.surflong);
        surfLat.Set(w.surflat);
        bottLong.Set(w.bottlong);
        bottLat.Set(w.bottlat);
    }
    type.SetField(wellcomp.loc_kind_code);
    // "MMS" and "SCOUT" fill their fields, which are compared whole.
    static_assert(decltype(w.source)::kWidth == 3 && decltype(wellcomp.source_marker)::kWidth == 5);
    if (w.source.View() == "MMS")
        source.Set("MMS");
    else if (wellcomp.source_marker.View() == "SCOUT")
        source.Set("SCOUT");
    else
        source.Set("");
    return RunRow(update ? kLocUpd : kLocIns, update, refnum.Var(),
                  {priority.Var(), surfLat.Var(), surfLong.Var(), bottLat.Var(), bottLong.Var(), type.InVar(),
                   source.InVar()});
}

bool OffshoreStep(const WellRecord& w, bool update)
{
    NumVar<int> refnum, surfBlock, surfNs, surfEw, bottBlock, bottNs, bottEw, water, elevation;
    TextVar<6> surfArea, bottArea;
    TextVar<3> surfBext, bottBext;
    TextVar<4> surfNsText, surfEwText, bottNsText, bottEwText;
    TextVar<10> lease;
    TextVar<1> leaseType, depthUnit, elevUnit;
    TextVar<2> datum;
    refnum.Set(wellcomp.well_refnum);
    surfArea.SetField(w.surfscc);
    surfBlock.Set(w.surfblk);
    surfBext.SetField(w.surfext);
    surfNs.Set(w.surfnsoff);
    surfNsText.SetField(w.surfnstxt);
    surfEw.Set(w.surfewoff);
    surfEwText.SetField(w.surfewtxt);
    bottArea.SetField(w.bottscc);
    bottBlock.Set(w.bottblk);
    bottBext.SetField(w.bottext);
    bottNs.Set(w.bottnsoff);
    bottNsText.SetField(w.bottnstxt);
    bottEw.Set(w.bottewoff);
    bottEwText.SetField(w.bottewtxt);
    lease.SetField(w.ocsnum);
    leaseType.Set("");
    depthUnit.Set("F");
    water.SetOrNull(w.wdepth, w.wdepth == -1);
    // "KB" and "DF" fill the field, which is compared whole.
    static_assert(decltype(wellcomp.elev_datum)::kWidth == 2);
    const std::string_view datumText = wellcomp.elev_datum.View();
    const short chosen = datumText == "KB" ? w.elevkb : datumText == "DF" ? w.elevdf : w.elev;
    elevation.SetOrNull(chosen, chosen == -1);
    datum.SetField(wellcomp.elev_datum);
    elevUnit.Set("F");
    return RunRow(update ? kOffUpd : kOffIns, update, refnum.Var(),
                  {surfArea.InVar(), surfBlock.Var(), surfBext.InVar(), surfNs.Var(), surfNsText.InVar(), surfEw.Var(),
                   surfEwText.InVar(), bottArea.InVar(), bottBlock.Var(), bottBext.InVar(), bottNs.Var(),
                   bottNsText.InVar(), bottEw.Var(), bottEwText.InVar(), lease.InVar(), leaseType.InVar(),
                   depthUnit.InVar(), water.Var(), elevation.Var(), datum.InVar(), elevUnit.InVar()});
}

bool TexasStep(const WellRecord& w, bool update)
{
    NumVar<int> refnum, surfAbstract, bottAbstract, zero;
    TextVar<1> empty;
    refnum.Set(wellcomp.well_refnum);
    surfAbstract.Set(w.surfabstn);
    bottAbstract.Set(w.bottabstn);
    zero.Set(0);
    empty.Set("");
    // rail_dist .. bott_ew_offset: empty texts and zeros but the abstracts.
    return RunRow(update ? kTexUpd : kTexIns, update, refnum.Var(),
                  {empty.Var(), empty.Var(), empty.Var(), empty.Var(), empty.Var(), empty.Var(), surfAbstract.Var(),
                   empty.Var(), empty.Var(), zero.Var(), empty.Var(), zero.Var(), empty.Var(), zero.Var(),
                   empty.Var(), empty.Var(), bottAbstract.Var(), empty.Var(), empty.Var(), zero.Var(), empty.Var(),
                   zero.Var(), empty.Var(), zero.Var()});
}

bool OnshoreStep(const WellRecord& w, bool update)
{
    const TownshipRange surf = ParseTownshipRange(w.surftr.View());
    const TownshipRange bott = ParseTownshipRange(w.botttr.View());
    NumVar<int> refnum, surfTwn, surfRge, surfSection, bottTwn, bottRge, bottSection, zero;
    TextVar<1> surfNs, surfEw, bottNs, bottEw;
    TextVar<3> meridianCode;
    TextVar<35> meridianName;
    TextVar<2> surfExt, bottExt;
    TextVar<20> surfSpot, bottSpot;
    TextVar<4> surfNsDir, bottNsDir, bottEwDir, surfEwDir;
    refnum.Set(wellcomp.well_refnum);
    meridianCode.Set(std::string(3, ' '));
    meridianName.Set(std::string(35, ' '));
    surfNs.Set(surf.twnLetter);
    surfTwn.Set(surf.twn);
    surfEw.Set(surf.rgeLetter);
    surfRge.Set(surf.rge);
    surfSection.Set(w.surfsurvn);
    surfExt.Set(std::string(2, ' '));
    surfSpot.Set(std::string(20, ' '));
    surfNsDir.Set(std::string(4, ' '));
    zero.Set(0);
    surfEwDir.Set("");
    bottNs.Set(bott.twnLetter);
    bottTwn.Set(bott.twn);
    bottEw.Set(bott.rgeLetter);
    bottRge.Set(bott.rge);
    bottSection.Set(w.bottsurvn);
    bottExt.Set(std::string(2, ' '));
    bottSpot.Set(std::string(20, ' '));
    bottNsDir.Set(std::string(4, ' '));
    bottEwDir.Set(std::string(4, ' '));
    return RunRow(update ? kOnsUpd : kOnsIns, update, refnum.Var(),
                  {meridianCode.Var(), meridianName.Var(), surfNs.Var(), surfTwn.Var(), surfEw.Var(), surfRge.Var(),
                   surfSection.Var(), surfExt.Var(), surfSpot.Var(), surfNsDir.Var(), zero.Var(), surfEwDir.Var(),
                   zero.Var(), bottNs.Var(), bottTwn.Var(), bottEw.Var(), bottRge.Var(), bottSection.Var(),
                   bottExt.Var(), bottSpot.Var(), bottNsDir.Var(), zero.Var(), bottEwDir.Var(), zero.Var()});
}

void ReportFailure(const WellRecord& w, int mode, bool update)
{
    Msg(" ERROR found while processing well = ");
    Msg(detail::Formatted("(1x,i8,2x,' Refnum for Well_id ---> ',a)", wellcomp.max_refnum, Text(w.apinum.View())));
    if (update || mode == 1)
        Msg(detail::Formatted("(' --- FATAL ERROR Writing Well record',i6,' ---')", wellcomp.well_refnum));
    else
        Msg(" --- FATAL ERROR Writing Well record");
    Msg(" ---------- Please report this error. ----------");
    Msg(" ");
    Msg(" ");
    detail::OracleMessageLine();
}

// What one well wrote so far, for the undo of a well whose write met a
// unique key that another writer took.
struct WellWrites
{
    short addedOperator = 0;                // code of an operator row it added
    std::array<WellTable, 4> insertedRows{}; // tables it inserted its row into
    int inserted = 0;
    bool updated = false;                   // it changed rows it cannot restore
};

// Deletes the rows the well inserted; false when that fails (the caller's
// rollback then undoes them).
bool UndoInserts(const WellWrites& done)
{
    NumVar<int> refnum, code;
    refnum.Set(wellcomp.well_refnum);
    code.Set(done.addedOperator);
    for (int i = done.inserted - 1; i >= 0; --i) {
        Sql().Prepare("XU_WELL_UNDO",
                      "delete from " + Table(done.insertedRows[static_cast<std::size_t>(i)]) + " where refnum = :c1");
        Sql().Execute("XU_WELL_UNDO", {refnum.Var()});
        if (SqlFailed())
            return false;
    }
    if (done.addedOperator != 0) {
        Sql().Prepare("XU_WELL_UNDO", "delete from " + Table(kWellOperators) + " where code = :c1");
        Sql().Execute("XU_WELL_UNDO", {code.Var()});
        if (SqlFailed())
            return false;
    }
    return true;
}

} // namespace

void ResetWellWriteStatements()
{
    for (bool& p : g_prepared)
        p = false;
    for (bool& l : g_lookupReady)
        l = false;
    g_operatorCodes.clear();
}

} // namespace xudbmgr

namespace xudbmgr {

void WriteWellRecord(int* mode, int* status, WellUndo undo, std::string* conflict, WellFind find)
{
    WellRecord& w = welldata;
    *status = 0;
    UpperCaseRecord(w);
    DecideLocationKind(w);

    // A well that does not end well empties the operator codes, also when
    // an exception leaves here.
    struct OperatorCodesGuard
    {
        bool kept = false;
        ~OperatorCodesGuard()
        {
            if (!kept)
                g_operatorCodes.clear();
        }
    } operatorCodes;
    std::optional<detail::WellSavepoint> savepoint;
    if (undo == WellUndo::OwnWrites)
        savepoint.emplace();
    short operatorCode = 0;
    bool update = false;
    const int modeIn = *mode;
    const int maxRefnumIn = wellcomp.max_refnum;
    WellWrites done;
    bool addedOperator = false;
    const bool insertFirst = find == WellFind::InsertFirst && *mode == 0;
    bool ok = OperatorStep(w, operatorCode, addedOperator);
    if (addedOperator)
        done.addedOperator = operatorCode;
    // The well's reference number: the one found, or the next one.
    const auto refnum = [&] {
        ok = LookUp(w, *mode, update);
        if (ok && !update) {
            if (*mode == 1)
                ++wellcomp.max_refnum;
            wellcomp.well_refnum = wellcomp.max_refnum;
        }
    };
    if (ok && insertFirst) {
        *mode = 1;
        ++wellcomp.max_refnum;
        wellcomp.well_refnum = wellcomp.max_refnum;
    } else if (ok) {
        refnum();
    }
    // One row step; the table is the one a failure names.
    WellTable failed = kWellOperators;
    const auto step = [&](WellTable t, bool written) {
        if (!ok)
            return;
        failed = t;
        ok = written;
        if (ok && update)
            done.updated = true;
        else if (ok)
            done.insertedRows[static_cast<std::size_t>(done.inserted++)] = t;
    };
    step(kWellHdr, ok && HeaderStep(w, operatorCode, update));
    if (insertFirst && !ok && failed == kWellHdr && Sql().sqlca().sqlcode == -1) {
        // A unique key met: the well is looked up, as it would have been
        // first.  Found, it is updated; not found, the insert is made again,
        // so that the key another writer took fails it as before.
        *mode = 0;
        wellcomp.max_refnum = maxRefnumIn;
        refnum();
        if (ok)
            step(kWellHdr, HeaderStep(w, operatorCode, update));
    }
    step(kWellLoc, ok && LocationStep(w, update));
    step(kWellOffshore, ok && OffshoreStep(w, update));
    const std::string_view kind = detail::TextView(wellcomp.loc_kind_code.View());
    if (kind == "OST")
        step(kWellOnsTexas, ok && TexasStep(w, update));
    if (kind == "ONS")
        step(kWellOnshore, ok && OnshoreStep(w, update));
    if (ok) {
        if (savepoint)
            savepoint->Keep();
        operatorCodes.kept = true;
        return;
    }
    // A unique key another writer took meanwhile costs this well alone,
    // when what it wrote before can be taken back, rather than the fatal
    // error that ends the load: the other writer is no fault of the file.
    if (!savepoint && Sql().sqlca().sqlcode == -1 && !done.updated) {
        const std::string refused = Sql().ErrorMessage(200);
        if (UndoInserts(done)) {
            wellcomp.max_refnum = maxRefnumIn;
            if (conflict)
                *conflict = Table(failed) + ": " + detail::Text(refused);
            *status = kWellTakenByAnotherWriter;
            return;
        }
    }
    ReportFailure(w, modeIn == 0 ? *mode : modeIn, update);
    if (savepoint)
        savepoint->Undo();
    // Nothing of the well was kept: its reference number is free again.
    wellcomp.max_refnum = maxRefnumIn;
    *status = -1;
}

} // namespace xudbmgr

extern "C" void wr_welldata(int* mode, int* status)
{
    xudbmgr::WriteWellRecord(mode, status, xudbmgr::WellUndo::OwnWrites);
}
