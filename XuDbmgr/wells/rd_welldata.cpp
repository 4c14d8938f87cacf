// Reads of a dataset's well tables: the table check (which also creates the
// two onshore tables when they are missing), the query over the dataset's
// wells fetched in batches of 100, and the copy of one row into the well
// record and its companions.
#include "xudbmgr_p.h"

#include "XuCommon.h"
#include "ora_ident.h"
#include "ora_session.h"

#include <array>
#include <cmath>
#include <map>
#include <vector>

namespace xudbmgr {

namespace {

using detail::Msg;
using detail::Sql;
using detail::Text;
using kvora::esql::HostVar;

constexpr int kBatch = 100;
constexpr std::size_t kMaxPrefix = 12;

enum class Col { Int, Double, Float, Text };

struct Column
{
    const char* expr;
    Col type;
    int width; // texts
};

#define DATE_COL(c) "nvl(to_number(to_char(" c ",'yyyymmdd')),0)"

// The 65 selected expressions in their order.
constexpr Column kColumns[] = {
    {"nvl(h.refnum,0)", Col::Int, 0},
    {"nvl(h.well_id,' ')", Col::Text, 20},
    {"nvl(h.well_type,' ')", Col::Text, 8},
    {"nvl(h.well_number,' ')", Col::Text, 10},
    {"nvl(h.operator_code,0)", Col::Int, 0},
    {"nvl(op.operator,' ')", Col::Text, 60},
    {"nvl(h.mdepth,0)", Col::Int, 0},
    {"nvl(h.tvd,0)", Col::Int, 0},
    {"nvl(h.depth_unit,' ')", Col::Text, 1},
    {DATE_COL("h.status_date"), Col::Int, 0},
    {DATE_COL("h.dizi_date"), Col::Int, 0},
    {DATE_COL("h.spud_date"), Col::Int, 0},
    {DATE_COL("h.entry_date"), Col::Int, 0},
    {DATE_COL("h.revision_date"), Col::Int, 0},
    {"nvl(h.location_ref,' ')", Col::Text, 2},
    {"nvl(h.rigoper,' ')", Col::Text, 15},
    {"nvl(h.source,' ')", Col::Text, 10},
    {"nvl(h.last_rev_by,' ')", Col::Text, 10},
    {"nvl(h.wellname,' ')", Col::Text, 30},
    {"nvl(h.rigname,' ')", Col::Text, 15},
    {"nvl(h.field_name,' ')", Col::Text, 30},
    {"nvl(h.field_type,' ')", Col::Text, 1},
    {"nvl(l.priority,0)", Col::Int, 0},
    {"nvl(l.surf_lat,0)", Col::Double, 0},
    {"nvl(l.surf_long,0)", Col::Double, 0},
    {"nvl(l.bott_lat,0)", Col::Double, 0},
    {"nvl(l.bott_long,0)", Col::Double, 0},
    {"nvl(l.location_type,' ')", Col::Text, 3},
    {"nvl(l.source,' ')", Col::Text, 10},
    {"nvl(ons.surf_twn_ns,' ')", Col::Text, 1},
    {"nvl(ons.surf_twn_num,0)", Col::Double, 0},
    {"nvl(ons.surf_rge_ew,' ')", Col::Text, 1},
    {"nvl(ons.surf_rge_num,0)", Col::Double, 0},
    {"nvl(ons.bott_twn_ns,' ')", Col::Text, 1},
    {"nvl(ons.bott_twn_num,0)", Col::Double, 0},
    {"nvl(ons.bott_rge_ew,' ')", Col::Text, 1},
    {"nvl(ons.bott_rge_num,0)", Col::Double, 0},
    {"nvl(ot.rail_dist,' ')", Col::Text, 2},
    {"nvl(ot.surf_block,' ')", Col::Text, 7},
    {"nvl(ot.surf_section,' ')", Col::Text, 7},
    {"nvl(ot.surf_abstract,0)", Col::Float, 0},
    {"nvl(ot.bott_block,' ')", Col::Text, 7},
    {"nvl(ot.bott_section,' ')", Col::Text, 7},
    {"nvl(ot.bott_abstract,0)", Col::Float, 0},
    {"nvl(o.surf_area,' ')", Col::Text, 6},
    {"nvl(o.surf_block,0)", Col::Int, 0},
    {"nvl(o.surf_bext,' ')", Col::Text, 3},
    {"nvl(o.surf_ns_offset,0)", Col::Int, 0},
    {"nvl(o.surf_ns_text,' ')", Col::Text, 4},
    {"nvl(o.surf_ew_offset,0)", Col::Int, 0},
    {"nvl(o.surf_ew_text,' ')", Col::Text, 4},
    {"nvl(o.bott_area,' ')", Col::Text, 6},
    {"nvl(o.bott_block,0)", Col::Int, 0},
    {"nvl(o.bott_bext,' ')", Col::Text, 3},
    {"nvl(o.bott_ns_offset,0)", Col::Int, 0},
    {"nvl(o.bott_ns_text,' ')", Col::Text, 4},
    {"nvl(o.bott_ew_offset,0)", Col::Int, 0},
    {"nvl(o.bott_ew_text,' ')", Col::Text, 4},
    {"nvl(o.lease_number,' ')", Col::Text, 10},
    {"nvl(o.lease_type,' ')", Col::Text, 1},
    {"nvl(o.depth_unit,' ')", Col::Text, 1},
    {"nvl(o.water_depth,0)", Col::Int, 0},
    {"nvl(o.drilling_elevation,0)", Col::Int, 0},
    {"nvl(o.elevation_datum,' ')", Col::Text, 2},
    {"nvl(o.elevation_unit,' ')", Col::Text, 1},
};

#undef DATE_COL

constexpr int kColumnCount = 65;
static_assert(sizeof(kColumns) / sizeof(kColumns[0]) == kColumnCount, "the well query selects 65 columns");

// Column numbers used by the copy into the record.
enum : int {
    cRefnum, cWellId, cWellType, cWellNumber, cOperCode, cOperator, cMdepth, cTvd, cDepthUnit, cStatusDate,
    cDiziDate, cSpudDate, cEntryDate, cRevDate, cLocationRef, cRigoper, cSource, cLastRevBy, cWellname, cRigname,
    cFieldName, cFieldType, cPriority, cSurfLat, cSurfLong, cBottLat, cBottLong, cLocationType, cLocSource,
    cSurfTwnNs, cSurfTwnNum, cSurfRgeEw, cSurfRgeNum, cBottTwnNs, cBottTwnNum, cBottRgeEw, cBottRgeNum, cRailDist,
    cTxSurfBlock, cTxSurfSection, cTxSurfAbstract, cTxBottBlock, cTxBottSection, cTxBottAbstract, cSurfArea,
    cSurfBlock, cSurfBext, cSurfNsOffset, cSurfNsText, cSurfEwOffset, cSurfEwText, cBottArea, cBottBlock, cBottBext,
    cBottNsOffset, cBottNsText, cBottEwOffset, cBottEwText, cLeaseNumber, cLeaseType, cOffDepthUnit, cWaterDepth,
    cDrillingElevation, cElevationDatum, cElevationUnit,
};

std::size_t ElementSize(const Column& c)
{
    switch (c.type) {
    case Col::Int:
        return sizeof(int);
    case Col::Double:
        return sizeof(double);
    case Col::Float:
        return sizeof(float);
    case Col::Text:
        return static_cast<std::size_t>(c.width) + 1;
    }
    return 0;
}

// The batch arrays: one host array of 100 elements per column.
class Batch
{
public:
    Batch()
    {
        for (int i = 0; i < kColumnCount; ++i)
            m_data[i].assign(ElementSize(kColumns[i]) * kBatch, '\0');
    }

    kvora::esql::HostVars Vars()
    {
        kvora::esql::HostVars vars;
        for (int i = 0; i < kColumnCount; ++i) {
            char* p = m_data[i].data();
            const Column& c = kColumns[i];
            switch (c.type) {
            case Col::Int:
                vars.push_back(HostVar::Int32(reinterpret_cast<int*>(p)));
                break;
            case Col::Double:
                vars.push_back(HostVar::Double(reinterpret_cast<double*>(p)));
                break;
            case Col::Float:
                vars.push_back(HostVar::Float(reinterpret_cast<float*>(p)));
                break;
            case Col::Text:
                vars.push_back(HostVar::Text(p, ElementSize(c)));
                break;
            }
        }
        return vars;
    }

    int Int(int col, int row) const { return reinterpret_cast<const int*>(m_data[col].data())[row]; }
    double Double(int col, int row) const { return reinterpret_cast<const double*>(m_data[col].data())[row]; }
    float Float(int col, int row) const { return reinterpret_cast<const float*>(m_data[col].data())[row]; }
    // The fetched text without trailing blanks.
    std::string Str(int col, int row) const
    {
        const std::size_t size = ElementSize(kColumns[col]);
        return Text(std::string_view(m_data[col].data() + size * row, size - 1));
    }

private:
    std::vector<char> m_data[kColumnCount];
};

using TableNames = std::array<std::string, kWellTableCount>;

struct ReadState
{
    Batch batch;
    long fetchedSoFar = 0;
    bool queryOpen = false;
    // The checked table names of each dataset the run has used, by prefix.
    std::map<std::string, TableNames> tables;
};

ReadState& State()
{
    static ReadState state;
    return state;
}

const char* const kSuffixes[kWellTableCount] = {"_WELL_HDR", "_WELL_LOC", "_WELL_OFFSHORE",
                                               "_OPERATORS", "_WELL_ONSHORE", "_WELL_ONSTEXAS"};

std::string TableName(WellTable t)
{
    return Text(wellcomp.well_tables[t].View());
}

// The database failure of a read: status -1, the message and a rollback.
void ErrorTail(int* status)
{
    *status = -1;
    Msg(" ");
    detail::OracleMessageLine();
    Sql().Rollback();
}

void MissingTable(const std::string& name, int* status)
{
    Msg(" ***** Error reading the well table : " + name);
    ErrorTail(status);
}

// Whether a table of the name exists; -1 after a database error.  An
// unqualified name is looked for in the user's own schema, where the
// unqualified statements find it, rather than any owner's; a name
// qualified by an owner in that owner's schema.
int ObjectExists(const std::string& name)
{
    const std::size_t dot = name.find('.');
    if (dot != std::string::npos) {
        try {
            kvora::Session* s = Sql().session();
            return s && s->catalog().Access(name.substr(0, dot), detail::Upper(name.substr(dot + 1))).exists ? 1 : 0;
        } catch (const kvora::OraException&) {
            return -1;
        }
    }
    const int nlen = static_cast<int>(name.size());
    int exists = 0;
    int status = 0;
    kv_qtable(name.c_str(), &nlen, &exists, &status);
    if (status != 0)
        return -1;
    return exists ? 1 : 0;
}

// The qualifier of a dataset's tables: the owner of the loaders' one rule
// (the user's own schema when it holds the header table, where the
// unqualified names find them, else the schema new well tables are made
// in).
std::string DatasetQualifier(const std::string& prefix)
{
    try {
        kvora::Session* s = Sql().session();
        if (!s)
            return std::string();
        const std::string owner = xucommon::ProductDatasetOwner(s->User(), {prefix + "_WELL_HDR"});
        return owner == s->User() ? std::string() : owner + ".";
    } catch (const kvora::OraException&) {
        return std::string();
    }
}

// The operator table of the dataset `prefix` in the schema of `qualifier`:
// its own, else the shared one; false after a failed query.
bool OperatorTableOf(const std::string& qualifier, const std::string& prefix, std::string& table)
{
    table = qualifier + prefix + kSuffixes[kWellOperators];
    const int own = ObjectExists(table);
    if (own == 0)
        table = qualifier + "GULF_MEXICO_OPERATORS";
    return own >= 0;
}

const char* const kOnshoreColumns =
    "(refnum NUMBER, meridian_code VARCHAR2(3), meridian_name VARCHAR2(35), surf_twn_ns VARCHAR2(1), "
    "surf_twn_num NUMBER, surf_rge_ew VARCHAR2(1), surf_rge_num NUMBER, surf_section NUMBER, "
    "surf_section_ext VARCHAR2(2), surf_spot VARCHAR2(20), surf_ns_dir VARCHAR2(4), surf_ns_offset NUMBER, "
    "surf_ew_dir VARCHAR2(4), surf_ew_offset NUMBER, bott_twn_ns VARCHAR2(1), bott_twn_num NUMBER, "
    "bott_rge_ew VARCHAR2(1), bott_rge_num NUMBER, bott_section NUMBER, bott_section_ext VARCHAR2(2), "
    "bott_spot VARCHAR2(20), bott_ns_dir VARCHAR2(4), bott_ns_offset NUMBER, bott_ew_dir VARCHAR2(4), "
    "bott_ew_offset NUMBER)";

const char* const kTexasColumns =
    "(refnum NUMBER, rail_dist VARCHAR2(2), surveyname VARCHAR2(35), blk_leag_flag VARCHAR2(1), "
    "sect_lab_flag VARCHAR2(1), surf_block VARCHAR2(7), surf_section VARCHAR2(7), surf_abstract NUMBER, "
    "surf_lot VARCHAR2(4), surf_twn_ns VARCHAR2(1), surf_twn_num NUMBER, surf_ns_dir VARCHAR2(4), "
    "surf_ns_offset NUMBER, surf_ew_dir VARCHAR2(4), surf_ew_offset NUMBER, bott_block VARCHAR2(7), "
    "bott_section VARCHAR2(7), bott_abstract NUMBER, bott_lot VARCHAR2(4), bott_twn_ns VARCHAR2(1), "
    "bott_twn_num NUMBER, bott_ns_dir VARCHAR2(4), bott_ns_offset NUMBER, bott_ew_dir VARCHAR2(4), "
    "bott_ew_offset NUMBER)";

const xucommon::TableWriter kWriter("rd_welldata", xucommon::TableWriterKind::EntryPoint);

// Makes the onshore tables the dataset `prefix` lacks, as the loaders make
// a dataset's missing tables: the user's rights on the dataset and its
// writers' lock, a line that names them, the grants its other tables have,
// one making; false after a failure (said).
bool EnsureOnshoreTables(const std::string& prefix, int* status)
{
    const std::pair<WellTable, const char*> onshore[] = {{kWellOnshore, kOnshoreColumns},
                                                         {kWellOnsTexas, kTexasColumns}};
    std::vector<std::pair<WellTable, const char*>> missing;
    for (const auto& [t, columns] : onshore) {
        const int exists = ObjectExists(TableName(t));
        if (exists < 0) {
            ErrorTail(status);
            return false;
        }
        if (exists == 0)
            missing.emplace_back(t, columns);
    }
    if (missing.empty())
        return true;
    const xucommon::TableOperation operation;
    xucommon::DatasetTables tables;
    xucommon::DatasetTables::Plan plan;
    plan.writer = &kWriter;
    kvora::Session* s = Sql().session();
    plan.user = s ? detail::Upper(s->User()) : std::string();
    plan.dataset = prefix;
    plan.keys = {prefix + kSuffixes[kWellHdr]};
    for (const auto& [t, columns] : missing)
        plan.tables.push_back(prefix + kSuffixes[t]);
    if (tables.OpenForWriting(plan) != xucommon::DatasetTables::Opened::Yes) {
        *status = -1;
        return false;
    }
    tables.SayLacking(plan.tables);
    for (const auto& [t, columns] : missing) {
        const std::string name = tables.Qualified(prefix + kSuffixes[t]);
        tables.Make("CREATE TABLE " + name + " " + columns, name);
        if (detail::SqlFailed() || tables.GrantMade(name) != 0) {
            ErrorTail(status);
            return false;
        }
    }
    if (tables.CommitMaking("rd_welldata") != 0) {
        *status = -1;
        return false;
    }
    return true;
}

// The dataset's table prefix as given (upper case, no trailing blanks).
std::string Prefix(const char* dataset, const int* dlen)
{
    const std::size_t width = dlen && *dlen > 0 ? static_cast<std::size_t>(*dlen) : 0;
    return detail::Upper(Text(std::string_view(dataset ? dataset : "", dataset ? width : 0)));
}

// Table inspection of modes 8 and 9 and of the first query of a dataset;
// the names found are kept for the dataset's later queries.
bool InspectTables(int mode, const char* dataset, const int* dlen, int* status)
{
    const std::string prefix = Prefix(dataset, dlen);
    const bool plain = !prefix.empty() && prefix.size() <= kMaxPrefix && kvora::IsPlainIdentifier(prefix) &&
                       prefix.find_first_of("$#") == std::string::npos;
    if (!plain) {
        MissingTable(prefix + kSuffixes[kWellHdr], status);
        return false;
    }
    const std::string qualifier = DatasetQualifier(prefix);
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = qualifier + prefix + kSuffixes[t];
    for (WellTable t : {kWellHdr, kWellLoc, kWellOffshore}) {
        const int exists = ObjectExists(TableName(t));
        if (exists < 0) {
            ErrorTail(status);
            return false;
        }
        if (exists == 0) {
            MissingTable(TableName(t), status);
            return false;
        }
        if (t == kWellHdr) {
            if (mode == 9) {
                wellcomp.max_refnum = 0;
                continue;
            }
            int maxRefnum = 0;
            short ind = 0;
            Sql().SelectInto("select max(nvl(refnum,0)) from " + TableName(kWellHdr), {},
                             {HostVar::Int32(&maxRefnum, &ind)});
            if (detail::SqlFailed()) {
                ErrorTail(status);
                return false;
            }
            wellcomp.max_refnum = ind < 0 ? 0 : maxRefnum;
        }
    }
    if (!EnsureOnshoreTables(prefix, status))
        return false;
    std::string operators;
    if (!OperatorTableOf(qualifier, prefix, operators)) {
        ErrorTail(status);
        return false;
    }
    wellcomp.well_tables[kWellOperators] = operators;
    TableNames& names = State().tables[prefix];
    for (int t = 0; t < kWellTableCount; ++t)
        names[static_cast<std::size_t>(t)] = TableName(static_cast<WellTable>(t));
    return true;
}

// The query modes: the dataset's tables, checked at its first query and
// named again at each later one (another dataset, or a loader that set
// other names, may have come between).
bool UseTables(int mode, const char* dataset, const int* dlen, int* status)
{
    const auto known = State().tables.find(Prefix(dataset, dlen));
    if (known == State().tables.end())
        return InspectTables(mode, dataset, dlen, status);
    for (int t = 0; t < kWellTableCount; ++t)
        wellcomp.well_tables[t] = known->second[static_cast<std::size_t>(t)];
    return true;
}

std::string OrderClause(int order)
{
    switch (order) {
    case 1:
        return "ORDER BY h.well_id";
    case 2:
        return "ORDER BY o.surf_area,o.surf_block";
    case 3:
        return "ORDER BY o.surf_area,o.surf_block,op.operator";
    case 4:
        return "ORDER BY o.surf_area,o.surf_block,h.well_number";
    default:
        return std::string();
    }
}

void FetchBatch(int* count, int* status)
{
    ReadState& s = State();
    kvora::esql::HostVars vars = s.batch.Vars();
    Sql().Fetch("XU_WELLS", vars, kBatch);
    if (detail::SqlFailed()) {
        ErrorTail(status);
        return;
    }
    const long total = Sql().sqlca().sqlerrd[2];
    const long rows = total - s.fetchedSoFar;
    if (rows > 0) {
        s.fetchedSoFar = total;
        *count = static_cast<int>(rows);
    } else {
        *count = 0;
        *status = -3;
        wellcomp.well_refnum = 0;
    }
}

void OpenQuery(int mode, const char* key, const int* klen, int order, int* count, int* status)
{
    std::string sql = "select ";
    for (int i = 0; i < kColumnCount; ++i) {
        sql += kColumns[i].expr;
        sql += i + 1 < kColumnCount ? "," : " ";
    }
    sql += "from " + TableName(kWellHdr) + " h, " + TableName(kWellLoc) + " l, " + TableName(kWellOnshore) +
           " ons, " + TableName(kWellOnsTexas) + " ot, " + TableName(kWellOffshore) + " o, " +
           TableName(kWellOperators) + " op ";
    sql += "where h.refnum = l.refnum and ons.refnum(+)  = l.refnum and ot.refnum(+)  = l.refnum and "
           "o.refnum(+)   = l.refnum and op.code(+) = h.operator_code ";
    kvora::esql::HostVars in;
    detail::TextVar<15> like;
    if (mode == 4) {
        const std::size_t width = klen && *klen > 0 ? static_cast<std::size_t>(*klen) : 0;
        const std::string_view k(key ? key : "", key ? std::min<std::size_t>(width, 14) : 0);
        like.Set(Text(k) + "%");
        sql += "  and  h.well_id like :c1  ";
        in.push_back(like.Var());
    }
    sql += OrderClause(order);
    ReadState& s = State();
    if (s.queryOpen)
        Sql().Close("XU_WELLS");
    s.queryOpen = false;
    Sql().Prepare("XU_WELLS_Q", sql);
    if (!detail::SqlFailed())
        Sql().DeclareCursor("XU_WELLS", "XU_WELLS_Q");
    if (!detail::SqlFailed())
        Sql().Open("XU_WELLS", in);
    if (detail::SqlFailed()) {
        ErrorTail(status);
        return;
    }
    s.queryOpen = true;
    s.fetchedSoFar = 0;
    FetchBatch(count, status);
}

// Township and range in the 12-column layout: "_12_5N__3_0W" for 12.5 N
// and 3 W (blanks shown as underscores).
std::string TownshipRangeText(double twn, const std::string& ns, double rge, const std::string& ew)
{
    std::string text(12, ' ');
    const auto put = [&text](int at, double value, const std::string& letter) {
        const long tenthsTotal = std::lround(std::fabs(value) * 10.0);
        const long whole = tenthsTotal / 10;
        if (whole < 1000) {
            const std::string digits = std::to_string(whole);
            text.replace(static_cast<std::size_t>(at) + 3 - digits.size(), digits.size(), digits);
        }
        text[static_cast<std::size_t>(at) + 4] = static_cast<char>('0' + tenthsTotal % 10);
        text[static_cast<std::size_t>(at) + 5] = letter.empty() ? ' ' : letter[0];
    };
    put(0, twn, ns);
    put(6, rge, ew);
    return text;
}

// A Texas section text: its first five characters as a number with one
// implied decimal, cut to its whole part; 0 when it does not read.
int TexasSection(const std::string& text)
{
    const std::string piece = text.substr(0, 5);
    float value = 0;
    if (xforc::Read(piece, "(f5.1)", value).IsError())
        return 0;
    return static_cast<int>(value);
}

void CopyRow(int row)
{
    const Batch& b = State().batch;
    WellRecord& w = welldata;
    const std::string kind = b.Str(cLocationType, row);
    if (kind == "ONS") {
        w.surftr = TownshipRangeText(b.Double(cSurfTwnNum, row), b.Str(cSurfTwnNs, row), b.Double(cSurfRgeNum, row),
                                     b.Str(cSurfRgeEw, row));
        w.botttr = TownshipRangeText(b.Double(cBottTwnNum, row), b.Str(cBottTwnNs, row), b.Double(cBottRgeNum, row),
                                     b.Str(cBottRgeEw, row));
    } else if (kind == "OST") {
        w.surftr = b.Str(cTxSurfBlock, row).substr(0, 4);
        w.botttr = b.Str(cTxBottBlock, row).substr(0, 4);
        w.surfsurvn = TexasSection(b.Str(cTxSurfSection, row));
        w.bottsurvn = TexasSection(b.Str(cTxBottSection, row));
        w.surfabstn = static_cast<int>(b.Float(cTxSurfAbstract, row));
        w.bottabstn = static_cast<int>(b.Float(cTxBottAbstract, row));
    } else {
        w.surftr.Blank();
        w.botttr.Blank();
    }
    w.apinum = b.Str(cWellId, row);
    w.act = "a";
    w.loflag = "o";
    w.surflong = static_cast<float>(b.Double(cSurfLong, row));
    w.surflat = static_cast<float>(b.Double(cSurfLat, row));
    w.bottlong = static_cast<float>(b.Double(cBottLong, row));
    w.bottlat = static_cast<float>(b.Double(cBottLat, row));
    w.surfblk = static_cast<short>(b.Int(cSurfBlock, row));
    w.surfext = b.Str(cSurfBext, row);
    w.surfscc = b.Str(cSurfArea, row);
    w.surfsurvc.Blank();
    w.surfsurve.Blank();
    w.surfewoff = b.Int(cSurfEwOffset, row);
    w.surfewtxt = b.Str(cSurfEwText, row);
    w.surfnsoff = b.Int(cSurfNsOffset, row);
    w.surfnstxt = b.Str(cSurfNsText, row);
    w.bottblk = static_cast<short>(b.Int(cBottBlock, row));
    w.bottext = b.Str(cBottBext, row);
    w.bottscc = b.Str(cBottArea, row);
    w.bottsurvc.Blank();
    w.bottsurve.Blank();
    w.bottewoff = b.Int(cBottEwOffset, row);
    w.bottewtxt = b.Str(cBottEwText, row);
    w.bottnsoff = b.Int(cBottNsOffset, row);
    w.bottnstxt = b.Str(cBottNsText, row);
    w.ocsnum = b.Str(cLeaseNumber, row);
    w.leasetype = b.Str(cLeaseType, row);
    w.leasename.Blank();
    w.type = b.Str(cWellType, row);
    w.wellnum = b.Str(cWellNumber, row);
    w.wellname = b.Str(cWellname, row);
    w.coname = b.Str(cOperator, row);
    w.cocode = static_cast<short>(b.Int(cOperCode, row));
    w.conflag = 0;
    w.confl.Blank();
    w.depthu = b.Str(cDepthUnit, row);
    w.wdepthu = b.Str(cOffDepthUnit, row);
    w.elevu = b.Str(cElevationUnit, row);
    w.mdepth = b.Int(cMdepth, row);
    w.pmdepth = 0;
    w.pbmdepth = 0;
    w.tvd = b.Int(cTvd, row);
    w.ptvd = 0;
    w.pbtvd = 0;
    w.wdepth = static_cast<short>(b.Int(cWaterDepth, row));
    const int elevation = b.Int(cDrillingElevation, row);
    w.elev = static_cast<short>(elevation);
    w.elevdf = static_cast<short>(elevation);
    w.elevkb = static_cast<short>(elevation);
    w.spuddate = b.Int(cSpudDate, row);
    w.compdate = b.Int(cDiziDate, row);
    w.entdate = b.Int(cEntryDate, row);
    w.revdate = b.Int(cRevDate, row);
    w.rigoper = b.Str(cRigoper, row);
    w.rigname = b.Str(cRigname, row);
    w.fldname = b.Str(cFieldName, row);
    w.fldtype = b.Str(cFieldType, row);
    w.district = b.Str(cRailDist, row);
    w.stwell.Blank();
    w.source = b.Str(cSource, row);
    w.borest.Blank();
    w.finlst.Blank();

    wellcomp.well_refnum = b.Int(cRefnum, row);
    wellcomp.precise_coords[0] = b.Double(cSurfLong, row);
    wellcomp.precise_coords[1] = b.Double(cSurfLat, row);
    wellcomp.precise_coords[2] = b.Double(cBottLong, row);
    wellcomp.precise_coords[3] = b.Double(cBottLat, row);
    const std::string datum = b.Str(cElevationDatum, row);
    wellcomp.elev_datum = datum.empty() ? std::string("KB") : datum;
}

} // namespace

std::string detail::WellWriteOperators(const std::string& dataset)
{
    const std::string prefix = detail::Upper(dataset);
    std::string table;
    return OperatorTableOf(DatasetQualifier(prefix), prefix, table) ? table : std::string();
}

} // namespace xudbmgr

extern "C" void rd_welldata(const int* mode, const char* key, const int* klen, const char* dataset, const int* dlen,
                            const int* order, const int* index, int* count, int* status)
{
    using namespace xudbmgr;
    *status = 0;
    wellcomp.location_ref = "FW";
    const int m = mode ? *mode : 0;
    switch (m) {
    case 0:
        return;
    case 7: {
        const int j = index ? *index : 0;
        if (j >= 1 && j <= kBatch)
            CopyRow(j - 1);
        return;
    }
    case 8:
    case 9:
        InspectTables(m, dataset, dlen, status);
        return;
    default:
        break;
    }
    if (m == 1 || m < 0) {
        if (!State().queryOpen) {
            *count = 0;
            *status = -3;
            return;
        }
        FetchBatch(count, status);
        return;
    }
    if (!UseTables(m, dataset, dlen, status))
        return;
    OpenQuery(m, key, klen, order ? *order : 0, count, status);
}
