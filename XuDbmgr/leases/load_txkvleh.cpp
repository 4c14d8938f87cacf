// load_txkvleh: the Texas sublease loader.  One shapefile set goes into the
// lease history tables of a dataset: each attribute record becomes a
// header row, in the DBF structure (the sublease fields as columns) or the
// KV structure (the 39 lease columns with Texas constants), REFNUM from
// the dataset's sequence; a lease the kept header table holds is updated
// and its outline replaced.  The outline points go to the lease lines
// table, converted from grid X/Y and shifted from NAD83 when the operator
// says so.
#include "lease_shapes_p.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr int kDbfStructure = 1;
constexpr int kFeet = 0; // Texas grid X/Y, whatever the units answer

const char* const kSubleaseColumns =
    " REFNUM NUMBER NOT NULL,LEASENUM    VARCHAR2(10),CHRGLOID     VARCHAR2(10),CHRSTATUSD    VARCHAR2(25),"
    "DATSTATUSD NUMBER,FLTTOTALLE    NUMBER(15,8),FLTORIGINA  NUMBER(15,8),FLTDEPTHBE  NUMBER(15,8),"
    "FLTDEPTHAB  NUMBER(15,8),CHRDEPTHOT  VARCHAR2(10),DATLEASEDA  NUMBER,CHRPRIMARY  VARCHAR2(10),"
    "MONORIGINA  NUMBER(20,8),CHRSOUNDEX  VARCHAR2(80),SHAPE_AREA  NUMBER(20,8),SHAPE_LEN   NUMBER(20,8)) ";

// A header row of the DBF structure, the sublease fields as read.
struct SubleaseRow
{
    detail::TextVar<10> leasenum, chrgloid;
    detail::TextVar<25> status;
    int statusDate = 0;
    double total = 0, original = 0, depthBelow = 0, depthAbove = 0;
    detail::TextVar<10> depthOther;
    int leaseDate = 0;
    detail::TextVar<10> primary;
    double bonus = 0;
    detail::TextVar<80> soundex;
    double area = 0, length = 0;

    // The insert's binds :c1 to :c15 in table order.
    kvora::esql::HostVars InsertBinds()
    {
        return {leasenum.Var(),         chrgloid.Var(),          status.Var(),
                HostVar::Int32(&statusDate), HostVar::Double(&total), HostVar::Double(&original),
                HostVar::Double(&depthBelow), HostVar::Double(&depthAbove), depthOther.Var(),
                HostVar::Int32(&leaseDate), primary.Var(),          HostVar::Double(&bonus),
                soundex.Var(),          HostVar::Double(&area),  HostVar::Double(&length)};
    }
    // The update's binds: every column but LEASENUM, then LEASENUM.
    kvora::esql::HostVars UpdateBinds()
    {
        return {chrgloid.Var(),          status.Var(),           HostVar::Int32(&statusDate),
                HostVar::Double(&total),   HostVar::Double(&original), HostVar::Double(&depthBelow),
                HostVar::Double(&depthAbove), depthOther.Var(),     HostVar::Int32(&leaseDate),
                primary.Var(),           HostVar::Double(&bonus), soundex.Var(),
                HostVar::Double(&length), HostVar::Double(&area), leasenum.Var()};
    }
};

const char* const kSubleaseUpdate =
    " set CHRGLOID=:c2,CHRSTATUSD=:c3,DATSTATUSD=:c4,FLTTOTALLE=:c5,FLTORIGINA=:c6,FLTDEPTHBE=:c7,"
    "FLTDEPTHAB=:c8,CHRDEPTHOT=:c9,DATLEASEDA=:c10,CHRPRIMARY=:c11,MONORIGINA=:c12,CHRSOUNDEX=:c13,"
    "SHAPE_LEN=:c14,SHAPE_AREA=:c15 where LEASENUM = :c";

class TexasLoad
{
public:
    explicit TexasLoad(int structure) : m_structure(structure) {}

    void Run(Load& load);

private:
    void Records(Load& load);
    // The header row of record `r`: its REFNUM, whether a known lease was
    // updated, and the lease number for the progress line.
    void Header(Load& load, const DbfTable& dbf, int r, std::string& lease, int& refnum, bool& updated);
    void ReadKv(const DbfTable& dbf, int r, lease::LeaseRow& row) const;
    void ReadDbf(const DbfTable& dbf, int r, SubleaseRow& row) const;

    int m_structure;
    LeaseFamily m_family;
    RefnumLookup m_lookup{"TX_FIND"};
    int m_existing = 0, m_inserted = 0, m_updated = 0;
};

void TexasLoad::Run(Load& load)
{
    Msg(" ");
    Msg(" ");
    const bool dbf = m_structure == kDbfStructure;
    m_family = LeaseDatasetAndTables(load, dbf ? "TX_SUBLEASE" : "TX_KVSTATE",
                                     dbf ? kSubleaseColumns : lease::kLehColumns);
    const std::string& header = load.T(kLeh).name;
    if (m_family.existed[kLeh]) {
        m_existing = SelectInt(load, "select count(refnum) from " + header);
        m_lookup.Declare(load, "select refnum from " + header +
                                   (m_structure == kDbfStructure ? " where LEASENUM = :c" : " where lenum = :c"));
    }

    Msg(" ");
    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Always;
    dialogue.dashedLines = true;
    dialogue.fileLeadLines = {" "};
    AskInputFiles(load, dialogue);
    FixGridUnits(load, kFeet);
    OpenLog(load, "_.LOG", "", " ** Error opening /reading location file err = ");
    Records(load);
}

void TexasLoad::ReadKv(const DbfTable& dbf, int r, lease::LeaseRow& row) const
{
    StartLeaseRow(row, "42000", 1, 5, "");
    float inita = 0;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (f.type == FieldType::String) {
            const std::string v = dbf.String(r, j);
            if (f.name == "LEASENUM")
                row.lenum.Set(Cut(v.size() > 2 ? v.substr(2) : std::string(), 10));
            else if (f.name == "chrStatus")
                row.stat.Set(v == "ACTIVE" ? std::string("ACTIVE 5 YRS") : Cut(v, 25));
            else if (f.name == "chrSoundex")
                row.opn.Set(Cut(v, 31));
        } else if (f.type == FieldType::Integer) {
            if (f.name == "datStatusD") {
                const std::string date = dbf.Date(r, j);
                row.statdat.Set(date);
                row.revdate.Set(date);
            } else if (f.name == "datLeaseDa") {
                row.sdate.Set(dbf.Date(r, j));
            }
        } else if (f.type == FieldType::Double && NamedOneOf(f.name, {"fltTotalLe", "fltOrigina", "monOrigina"})) {
            const float v = static_cast<float>(dbf.Double(r, j));
            if (f.name == "fltTotalLe") {
                row.acr.Set(v);
            } else if (f.name == "fltOrigina") {
                row.inita.Set(v);
                inita = v;
            } else if (f.name == "monOrigina") {
                row.bon.Set(v);
                // A bonus without initial acres has no rate: BONA stays 0.
                row.bona.Set(v > 0 && inita != 0 ? static_cast<float>(v / inita) : 0.0f);
            }
        }
    }
}

void TexasLoad::ReadDbf(const DbfTable& dbf, int r, SubleaseRow& row) const
{
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldInfo& f = dbf.Field(j);
        if (f.type == FieldType::String) {
            const std::string v = dbf.String(r, j);
            if (f.name == "LEASENUM") {
                row.leasenum.Set(Cut(v, 10));
                row.chrgloid.Set(Cut(v, 10));
            } else if (f.name == "chrStatus") {
                row.status.Set(Cut(v, 25));
            } else if (f.name == "chrDepthOt") {
                row.depthOther.Set(Cut(v, 10));
            } else if (f.name == "chrPrimary") {
                row.primary.Set(Cut(v, 10));
            } else if (f.name == "chrSoundex") {
                row.soundex.Set(Cut(v, 80));
            }
        } else if (f.type == FieldType::Integer) {
            if (f.name == "datStatusD")
                row.statusDate = dbf.Integer(r, j);
            else if (f.name == "datLeaseDa")
                row.leaseDate = dbf.Integer(r, j);
        } else if (f.type == FieldType::Double &&
                   NamedOneOf(f.name, {"fltTotalLe", "fltOrigina", "fltDepthBe", "fltDepthAb", "monOrigina",
                                       "SHAPE_Leng", "SHAPE_Area"})) {
            const double v = dbf.Double(r, j);
            if (f.name == "fltTotalLe")
                row.total = v;
            else if (f.name == "fltOrigina")
                row.original = v;
            else if (f.name == "fltDepthBe")
                row.depthBelow = v;
            else if (f.name == "fltDepthAb")
                row.depthAbove = v;
            else if (f.name == "monOrigina")
                row.bonus = v;
            else if (f.name == "SHAPE_Leng")
                row.length = v;
            else if (f.name == "SHAPE_Area")
                row.area = v;
        }
    }
}

void TexasLoad::Header(Load& load, const DbfTable& dbf, int r, std::string& lease, int& refnum, bool& updated)
{
    lease::LeaseRow kv;
    SubleaseRow sub;
    if (m_structure == kDbfStructure) {
        ReadDbf(dbf, r, sub);
        lease = sub.leasenum.Value();
    } else {
        ReadKv(dbf, r, kv);
        lease = kv.lenum.Value();
    }
    // Rows inserted earlier in this file are found too once the table was kept.
    updated = m_family.existed[kLeh] && m_lookup.Find(load, lease, refnum);
    if (updated) {
        Execute(load, "TX_UPD", m_structure == kDbfStructure ? sub.UpdateBinds() : kv.Binds(true, true));
        ++m_updated;
        return;
    }
    Execute(load, "TX_INS", m_structure == kDbfStructure ? sub.InsertBinds() : kv.Binds(true, false));
    // The sequence value this insert took.
    refnum = SelectInt(load, "select " + load.T(kLeh).name + "_seq.currval from dual");
    ++m_inserted;
}

void TexasLoad::Records(Load& load)
{
    const std::string& name = load.files.front();
    DbfTable dbf;
    ShpFile shp;
    OpenOneInput(load, dbf, &shp, true);
    LogGridUnits(load);
    const std::string& header = load.T(kLeh).name;
    if (m_structure == kDbfStructure) {
        Prepare(load, "TX_INS",
                "insert into " + header + " values(" + header +
                    "_seq.nextval,:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,:c14,:c15)");
        Prepare(load, "TX_UPD", "update " + header + kSubleaseUpdate);
    } else {
        Prepare(load, "TX_INS", lease::LeaseInsert(header, false));
        Prepare(load, "TX_UPD", lease::LeaseUpdate(header, false));
    }
    PrepareOutline(load, "TX_L", load.T(kLel).name);
    // Every part of an outline is stored, one after another, PTNUM running on.
    OutlineRule rule;
    const Converter converter(load.coords);
    std::vector<Point> points;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        std::string lease;
        int refnum = 0;
        bool updated = false;
        Header(load, dbf, r, lease, refnum, updated);
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        const bool stored = OutlinePoints(load, shape, converter, rule, lease, points);
        if (stored)
            WriteOutline(load, "TX_L", refnum, points, updated);
        Msg(" Processing lease number :" + Pad(lease, 10) + "  reference number " + Right(refnum, 6) +
            " num points " + Right(stored ? static_cast<long long>(points.size()) : 0, 6));
    }
    CommitRows(load, "The leases of this load were committed");
    if (m_family.headerCreated)
        HeaderIndexes(load, m_structure == kDbfStructure ? " (LEASENUM) " : " (lenum) ");
    Msg(" ");
    Msg(" Number of existing LEH recs            = " + Right(m_existing, 10));
    // New rows and updated rows are counted apart (not every record as new).
    Msg(" Number of   new LEH records            = " + Right(m_inserted, 10));
    Msg(" Number of updated LEH records          = " + Right(m_updated, 10));
    Msg(" Total number of LEL records            = " + Right(shp.EntityCount(), 10));
    Release(load.logUnit);
    Release(load.shapeUnit);
}

} // namespace

} // namespace xudbmgr::shape

extern "C" void load_txkvleh(int* structure)
{
    using namespace xudbmgr::shape;
    const int s = structure ? *structure : 0;
    if (!StructureKnown(s))
        return;
    if (!Opening("  Create new lease info tables from Texas SubLease Shape file     "))
        return;
    Load load(Ending::Menu);
    load.mode = s;
    Guard([&] { TexasLoad(s).Run(load); });
}
