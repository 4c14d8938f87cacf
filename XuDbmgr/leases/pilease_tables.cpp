// The seven tables of the PI state-lease loader and its sequence: the
// existence check, the drop questions, creation with grants, the lookups on
// existing tables, the lease-block outline written at the end of a run and
// the indexes of the tables new in the run.
//
// The block tables take the columns of the schema's block tables (areas
// family), which the map and the lease-block criteria read; the rows this
// loader writes name their columns.
#include "pilease_p.h"

namespace xudbmgr::pilease {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr const char* kSuffixes[kTableCount] = {"_LEH", "_LEL", "_LEO", "_LEL2", "_LBD", "_LBI", "_LBV"};
constexpr const char* kLeaseStorage = " STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 10 )";

// This loader's outline and lessee tables: REFNUM NUMBER(6), and the
// outline's LAT and LON of full precision.
constexpr const char* kOutlineColumns = "REFNUM  NUMBER(6),PTNUM   NUMBER(4),LAT     NUMBER,LON     NUMBER) ";
const std::string kLeoColumns = std::string("REFNUM  NUMBER(6),") + lease::kLeoColumnsAfterRefnum;

struct TableText
{
    std::string columns;
    const char* pctfree;  // for the block tables
    const char* tablespaceWord;
    const char* storage;
};

// The block tables take the schema's block-table columns (see above), not
// the narrower ones of this loader alone.
const TableText kTexts[kTableCount] = {
    {lease::kLehColumns, "", "TABLESPACE ", kLeaseStorage},
    {kOutlineColumns, "", "TABLESPACE ", kLeaseStorage},
    {kLeoColumns, "", "TABLESPACE ", kLeaseStorage},
    {kOutlineColumns, "", "TABLESPACE ", kLeaseStorage},
    {"areacode varchar2(6),maxlon number,minlon number,maxlat number,minlat number,bproj number,"
     "bunit varchar2(2)) ",
     "pctfree 0 ", "tablespace ", " storage (initial 10k next 10k pctincrease 10)"},
    {"areacode varchar2(6),lbnum number,lbext varchar2(3),pltpri varchar2(1),refnum number,avg_wdepth number,"
     "min_wdepth number,max_wdepth number,planning_area varchar2(1)) ",
     "pctfree 0 ", "tablespace ", " storage (initial 100k next 100k pctincrease 10)"},
    {"refnum number,ptnum number,ptype varchar2(1),lat number,lon number) ", "pctfree 0 ", "tablespace ",
     " storage (initial 1m next 1m pctincrease 10)"},
};

bool Drop(Run& r, std::initializer_list<Table> group, const char* notice, const char* question)
{
    bool any = false;
    for (Table t : group)
        any = any || r.existed[t];
    if (!any)
        return true;
    Msg(notice);
    std::vector<std::string> names;
    for (Table t : group)
        names.push_back(r.names[t]);
    if (r.tables.AskDrop(question, 0, names) != 1)
        return true;
    for (Table t : group) {
        if (!r.existed[t])
            continue;
        if (!r.tables.Drop(r.names[t]))
            return false;
        Msg(t == kLeh ? " Table " + r.names[t] + " dropped " : "  Table " + r.names[t] + " dropped");
        r.existed[t] = false;
    }
    return true;
}

bool Create(Run& r, Table t)
{
    const TableText& x = kTexts[t];
    r.tables.Make("create table " + r.names[t] + "(" + x.columns + x.pctfree + x.tablespaceWord + r.creation.tables +
                      x.storage,
                  r.names[t]);
    if (SqlFailed() || !lease::Grant(r.creation, r.names[t]))
        return false;
    Msg("  Table " + r.names[t] + " created");
    return true;
}

bool CreateLeaseTable(Run& r)
{
    if (!Create(r, kLeh))
        return false;
    if (!lease::MakeHeaderSequence(r.tables, r.names[kLeh]))
        return false;
    Msg("  Sequence " + r.names[kLeh] + "_SEQ created");
    return true;
}

bool PrepareCursor(const std::string& cursor, const std::string& text)
{
    const std::string statement = cursor + "_S";
    Sql().Prepare(statement, text);
    if (!SqlFailed())
        Sql().DeclareCursor(cursor, statement);
    return !SqlFailed();
}

} // namespace

std::vector<std::string> TableSuffixes()
{
    return std::vector<std::string>(std::begin(kSuffixes), std::end(kSuffixes));
}

bool TableStep(Run& r)
{
    for (int t = 0; t < kTableCount; ++t) {
        r.names[t] = r.tables.Named(kSuffixes[t]);
        if (!lease::TableExists(r.tables, r.dataset + kSuffixes[t], r.existed[t]))
            return false;
    }
    if (!Drop(r, {kLeh, kLel, kLeo, kLel2}, " Lease History Tables exist", " *** Drop Lease History tables ? ") ||
        !Drop(r, {kLbd, kLbi, kLbv}, " Lease Block tables exist ", " *** Drop Lease Block tables ? "))
        return false;
    bool missing = false;
    for (bool e : r.existed)
        missing = missing || !e;
    if (missing) {
        r.creation = lease::AskCreation(r.tables);
        r.asked = true;
    }
    if (!r.existed[kLeh]) {
        if (!CreateLeaseTable(r))
            return false;
    } else if (!PrepareCursor(kLookupCursor,
                              "select refnum,upper(nvl(lsrcode,' ')) from " + r.names[kLeh] + " where lenum = :c")) {
        return false;
    }
    if (r.existed[kLel]) {
        if (!PrepareCursor(kOldVertexCursor, "select refnum from " + r.names[kLel] +
                                                 " where refnum in (select refnum from " + r.names[kLeh] +
                                                 " where lenum = :c)"))
            return false;
        Sql().Prepare(kOldVertexDelete, "delete from " + r.names[kLel] + " where refnum = :c");
        if (SqlFailed())
            return false;
    } else if (!Create(r, kLel)) {
        return false;
    }
    for (Table t : {kLeo, kLel2, kLbd, kLbi, kLbv})
        if (!r.existed[t] && !Create(r, t))
            return false;
    return true;
}

bool SourceCodes(const Run& r, std::vector<std::string>& codes)
{
    constexpr int kMaxCodes = 250;
    const std::string cursor = "PIL_CODES_C";
    if (!PrepareCursor(cursor, "select distinct nvl(upper(lsrcode),' ') from " + r.names[kLeh] + " order by 1"))
        return false;
    Sql().Open(cursor);
    if (SqlFailed())
        return false;
    lease::HostColumns rows(kMaxCodes);
    rows.AddText(3);
    Sql().Fetch(cursor, rows.Vars(), kMaxCodes);
    if (SqlFailed())
        return false;
    const long n = Sql().sqlca().sqlerrd[2];
    for (int row = 0; row < n; ++row) {
        std::string code = rows.Text(0, row);
        code.resize(3, ' ');
        codes.push_back(code);
    }
    Sql().Close(cursor);
    return !SqlFailed();
}

namespace {

bool RowExists(const std::string& text, const kvora::esql::HostVars& in, bool& exists)
{
    detail::TextVar<30> value;
    return lease::FirstRow("PIL_ROW_C", text, in, {value.Var()}, exists);
}

bool InsertBounds(const Run& r, const std::string& area)
{
    detail::TextVar<6> a;
    detail::TextVar<2> unit;
    detail::NumVar<double> maxLon, minLon, maxLat, minLat;
    detail::NumVar<int> projection;
    a.Set(area);
    maxLon.Set(r.maxLon);
    minLon.Set(r.minLon);
    maxLat.Set(r.maxLat);
    minLat.Set(r.minLat);
    projection.Set(kZone);
    unit.Set("fe");
    Sql().Prepare("PIL_LBD_I", "insert into " + r.names[kLbd] +
                                   " (areacode,maxlon,minlon,maxlat,minlat,bproj,bunit) values(:c1,:c2,:c3,:c4,:c5,"
                                   ":c6,:c7)");
    if (!SqlFailed())
        Sql().Execute("PIL_LBD_I",
                      {a.Var(), maxLon.Var(), minLon.Var(), maxLat.Var(), minLat.Var(), projection.Var(), unit.Var()});
    return !SqlFailed();
}

bool InsertIdentity(const Run& r, const Block& b)
{
    detail::TextVar<6> area;
    detail::TextVar<3> ext;
    detail::TextVar<1> priority;
    detail::NumVar<int> number, refnum;
    area.Set(b.area);
    number.Set(b.number);
    ext.Set(b.ext);
    priority.Set("");
    refnum.Set(b.refnum);
    Sql().Prepare("PIL_LBI_I", "insert into " + r.names[kLbi] +
                                   " (areacode,lbnum,lbext,pltpri,refnum) values(:c1,:c2,:c3,:c4,:c5)");
    if (!SqlFailed())
        Sql().Execute("PIL_LBI_I", {area.Var(), number.Var(), ext.Var(), priority.Var(), refnum.Var()});
    return !SqlFailed();
}

// The rectangle of the run's bounds, pen up at its first vertex.
bool InsertOutline(const Run& r, int refnum)
{
    constexpr int kCorners = 5;
    lease::HostColumns rows(kCorners);
    rows.AddInt32();
    rows.AddInt32();
    rows.AddText(1);
    rows.AddDouble();
    rows.AddDouble();
    const double lats[kCorners] = {r.maxLat, r.minLat, r.minLat, r.maxLat, r.maxLat};
    const double lons[kCorners] = {r.maxLon, r.maxLon, r.minLon, r.minLon, r.maxLon};
    for (int i = 0; i < kCorners; ++i) {
        rows.Int32(0, i) = refnum;
        rows.Int32(1, i) = i + 1;
        rows.SetText(2, i, i == 0 ? "u" : "d");
        rows.Double(3, i) = lats[i];
        rows.Double(4, i) = lons[i];
    }
    Sql().Prepare("PIL_LBV_I", "insert into " + r.names[kLbv] + " (refnum,ptnum,ptype,lat,lon) values(:c1,:c2,:c3,:c4,"
                                                                ":c5)");
    if (!SqlFailed())
        Sql().Execute("PIL_LBV_I", rows.Vars(), kCorners);
    return !SqlFailed();
}

bool BlockRefnum(const Run& r, Block& b)
{
    detail::TextVar<6> area;
    detail::NumVar<int> number, refnum;
    detail::TextVar<3> ext;
    area.Set(b.area);
    number.Set(b.number);
    std::string padded = b.ext;
    padded.resize(3, ' ');
    ext.Set(padded);
    bool found = false;
    if (!lease::FirstRow("PIL_LBI_C",
                         "select refnum from " + r.names[kLbi] +
                             " where areacode = :c1 and lbnum = :c2 and nvl(lbext,'   ') = :c3",
                         {area.Var(), number.Var(), ext.Var()}, {refnum.Var()}, found))
        return false;
    if (found && refnum.ind >= 0) {
        b.refnum = refnum.value;
        return true;
    }
    detail::NumVar<int> highest;
    Sql().SelectInto("select max(refnum) from " + r.names[kLbi], {}, {highest.Var()});
    if (SqlFailed())
        return false;
    // An empty table gives the first block the number 1.
    b.refnum = (highest.ind < 0 ? 0 : highest.value) + 1;
    return InsertIdentity(r, b);
}

} // namespace

bool BlockStep(Run& r)
{
    // Without a vertex the run has no bounds: no outline is written.
    if (!r.anyVertex) {
        Msg(" *** No outline vertex was read: no lease-block outline is written ***");
        return true;
    }
    if (r.existed[kLbd]) {
        for (const Block& b : r.blocks) {
            detail::TextVar<6> area;
            area.Set(b.area);
            bool exists = false;
            if (!RowExists("select areacode from " + r.names[kLbd] + " where areacode = :c", {area.Var()}, exists) ||
                (!exists && !InsertBounds(r, b.area)))
                return false;
        }
    } else if (!InsertBounds(r, kAreaCode)) {
        return false;
    }
    int last = 1;
    if (r.existed[kLbi]) {
        for (Block& b : r.blocks) {
            if (!BlockRefnum(r, b))
                return false;
            last = b.refnum;
        }
    } else {
        Block fixed{kAreaCode, kBlock, "", 1};
        if (!InsertIdentity(r, fixed))
            return false;
        for (Block& b : r.blocks)
            b.refnum = 1;
    }
    if (r.existed[kLbv]) {
        for (const Block& b : r.blocks) {
            detail::NumVar<int> refnum;
            refnum.Set(b.refnum);
            bool exists = false;
            if (!RowExists("select refnum from " + r.names[kLbv] + " where refnum = :c", {refnum.Var()}, exists) ||
                (!exists && !InsertOutline(r, b.refnum)))
                return false;
        }
        return true;
    }
    return InsertOutline(r, last);
}

bool IndexStep(const Run& r)
{
    struct Index
    {
        Table table;
        const char* suffix;
        const char* columns;
        bool unique;
        const char* extra;
        const char* storage;
    };
    const char* s100 = " storage (initial 100k next 100k pctincrease 10)";
    const char* s50 = " storage (initial 50k next 50k pctincrease 10)";
    const char* s10 = " storage (initial 10k next 10k pctincrease 10)";
    const char* s500 = " storage (initial 500k next 500k pctincrease 10)";
    const Index indexes[] = {
        {kLeh, "_leh_idx", "(areacode,lbnum,lbext)", false, "", s100},
        {kLeh, "_leh_idx2", "(lenum)", true, "", s50},
        {kLeh, "_leh_idx3", "(refnum)", false, "", s100},
        {kLel, "_lel_idx", "(refnum,ptnum)", false, "", s100},
        {kLeo, "_leo_idx", "(ocsnum,assignment,opcent)", false, "", s100},
        {kLeo, "_leo_idx2", "(refnum)", false, "", s50},
        {kLel2, "_lel2_idx", "(refnum,ptnum)", false, "", s10},
        {kLbd, "_lbd_idx", "(areacode,maxlon,minlon,maxlat,minlat)", false, "pctfree 0 ", s10},
        {kLbi, "_lbi_idx", "(areacode,lbnum,lbext)", false, "pctfree 0 ", s100},
        {kLbi, "_lbi_idx2", "(refnum)", false, "pctfree 0 ", s100},
        {kLbv, "_lbv_idx", "(refnum)", false, "pctfree 0 ", s500},
    };
    for (const Index& ix : indexes) {
        if (r.existed[ix.table])
            continue;
        const std::string name = lease::QualifiedIndex(r.owner, r.dataset, ix.suffix);
        if (!r.tables.BuildIndex(std::string(ix.unique ? "create unique index " : "create index ") + name + " on " +
                                     r.names[ix.table] + ix.columns + " " + ix.extra + "tablespace " +
                                     r.creation.indexes + ix.storage,
                                 name)) {
            lease::CommittedErrorPath("index " + name + " was not created");
            return false;
        }
        Msg("  Index " + name + " created");
    }
    return true;
}

} // namespace xudbmgr::pilease
