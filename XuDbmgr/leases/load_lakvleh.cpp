// The Louisiana lease shape loaders' shared run and the entry point
// load_lakvleh (active state leases; ld_tractsh loads state tracts with the
// same run).  One shapefile goes into the lease history tables of a
// dataset: the header table in the DBF structure (the attribute columns of
// the file) or the KV structure (the 39 lease columns, REFNUM from the
// sequence, a known lease updated and its outline replaced), and the
// outline points, converted from grid X/Y and shifted from NAD83 when the
// operator says so, in the lease lines table.
#include "lease_shapes_p.h"

#include "XuDbmgr.h"

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;

constexpr int kDbfStructure = 1;
constexpr int kKvStructure = 2;
constexpr int kMeters = 1; // Louisiana grid X/Y, whatever the units answer

const char* const kDbfHeaderColumns =
    " REFNUM NUMBER NOT NULL,STATE_LEAS    VARCHAR2(10),LABEL     VARCHAR2(10),MONTH_NUM    VARCHAR2(5),"
    "YEAR_NUM VARCHAR2(5),SALE_DATE    NUMBER,BID_ACREAG NUMBER(16,9),PRICE_PER  NUMBER(16,9),PD_OIL  NUMBER(16,9),"
    "PD_GAS  NUMBER(16,9),ORIG_LEASSE VARCHAR2(80),CD_SOURCE  VARCHAR2(80)) ";

std::string WithoutBlanks(std::string_view text)
{
    std::string s;
    for (char c : text)
        if (c != ' ')
            s += c;
    return s;
}

std::string From(const std::string& text, std::size_t at)
{
    return text.size() > at ? text.substr(at) : std::string();
}

// A header row of the DBF structure.
struct DbfRow
{
    int refnum = 0;
    detail::TextVar<10> stateLease, label;
    detail::TextVar<5> month, year;
    int saleDate = 0;
    double acreage = 0, price = 0, oil = 0, gas = 0;
    detail::TextVar<80> lessee, source;

    kvora::esql::HostVars Binds()
    {
        return {HostVar::Int32(&refnum), stateLease.Var(),      label.Var(),           month.Var(),
                year.Var(),              HostVar::Int32(&saleDate), HostVar::Double(&acreage), HostVar::Double(&price),
                HostVar::Double(&oil),   HostVar::Double(&gas), lessee.Var(),          source.Var()};
    }
};

class LouisianaLoad
{
public:
    LouisianaLoad(bool tracts, int structure) : m_tracts(tracts), m_structure(structure) {}

    void Go();

private:
    void Run(Load& load);
    void Records(Load& load);
    // The KV-structure row of a record: its REFNUM, and whether a known
    // lease was updated.  False for a record without a lease number.
    bool KvHeader(Load& load, const DbfTable& dbf, int r, std::string& lenum, int& refnum, bool& updated);
    void DbfHeader(Load& load, const DbfTable& dbf, int r, std::string& lease, int& refnum);
    // The lease number with its repeat letter (B for the second lease of
    // the number, C for the third ... Q).
    std::string WithRepeatLetter(Load& load, const std::string& lenum);

    bool m_tracts;
    int m_structure;
    LeaseFamily m_family;
    RefnumLookup m_lookup{"LA_FIND"};
    int m_existing = 0, m_base = 0, m_inserted = 0, m_updated = 0, m_skipped = 0;
};

void LouisianaLoad::Go()
{
    if (!Opening(m_tracts ? "  Create Tracts lease tables from Shape file     "
                          : "  Create Active lease info tables from LaDNS Shape file     "))
        return;
    for (;;) {
        Load load(Ending::Menu);
        load.mode = m_structure;
        try {
            Run(load);
            return;
        } catch (const LeaveLoader&) {
            // After a database error load_lakvleh asks for the dataset again.
            if (m_tracts || load.failure != Failure::Database)
                return;
        }
    }
}

void LouisianaLoad::Run(Load& load)
{
    *this = LouisianaLoad(m_tracts, m_structure);
    Msg(" ");
    Msg(" ");
    const bool dbf = m_structure == kDbfStructure;
    m_family = LeaseDatasetAndTables(load, dbf ? "LA_STLEASE" : "LA_KVSTLEH",
                                     dbf ? kDbfHeaderColumns : lease::kLehColumns);
    const std::string& header = load.T(kLeh).name;
    m_existing = SelectInt(load, (m_tracts ? "select count(refnum) from " : "select max(refnum) from ") + header);
    // DBF-structure rows are numbered after the rows a kept table holds, so
    // that no two leases share a REFNUM.
    if (m_structure == kDbfStructure && !m_family.headerCreated)
        m_base = SelectInt(load, "select nvl(max(refnum),0) from " + header);

    InputDialogue dialogue;
    dialogue.coords = CoordQuestions::Grid;
    dialogue.dashedLines = true;
    dialogue.blankAfterLines = false;
    dialogue.leadLines = {" "};
    if (!m_tracts)
        dialogue.noteLines = {"         -------------- ", " **** For these LA DNS data  :",
                              " **** bounds are in X/Y, NAD83, meter unit and UTM 115", "         -------------- "};
    dialogue.noteLines.insert(dialogue.noteLines.end(), {" ", " "});
    if (!m_tracts)
        dialogue.fileLeadLines = {" "};
    AskInputFiles(load, dialogue);
    FixGridUnits(load, kMeters);
    OpenLog(load, "_.LOG", "", " ** Error opening /reading location file err = ");
    Records(load);
}

std::string LouisianaLoad::WithRepeatLetter(Load& load, const std::string& lenum)
{
    // Stored numbers that are this one, or this one and a letter B to Q (a
    // longer number that begins with it is another lease).
    detail::TextVar<10> same, prefix;
    same.Set(lenum);
    prefix.Set(lenum);
    int longer = static_cast<int>(lenum.size()) + 1, length = static_cast<int>(lenum.size()), count = 0;
    detail::Sql().SelectInto("select count(refnum) from " + load.T(kLeh).name +
                                 " where lenum = :c1 or (length(lenum) = :c2 and substr(lenum,1,:c3) = :c4 and "
                                 "substr(lenum,:c5,1) between 'B' and 'Q')",
                             {same.Var(), HostVar::Int32(&longer), HostVar::Int32(&length), prefix.Var(),
                              HostVar::Int32(&longer)},
                             {HostVar::Int32(&count)});
    Check(load);
    std::string repeated = lenum;
    if (count >= 1 && count <= 16)
        repeated += static_cast<char>('A' + count);
    return repeated.substr(0, 10);
}

bool LouisianaLoad::KvHeader(Load& load, const DbfTable& dbf, int r, std::string& lenum, int& refnum, bool& updated)
{
    lease::LeaseRow row;
    StartLeaseRow(row, "17000", 1, m_tracts ? 5 : 0, m_tracts ? "C" : "");
    std::string source;
    float acr = 0, bona = 0;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldType type = dbf.Field(j).type;
        if (type == FieldType::String && j == (m_tracts ? 2 : 0)) {
            source = dbf.String(r, j);
        } else if (m_tracts) {
            continue;
        } else if (type == FieldType::Integer) {
            const std::string date = dbf.Date(r, j);
            row.sdate.Set(date);
            row.revdate.Set(date);
        } else if (type == FieldType::Double && j == 5) {
            acr = static_cast<float>(dbf.Double(r, j));
        } else if (type == FieldType::Double && j == 6) {
            bona = static_cast<float>(dbf.Double(r, j));
        } else if (type == FieldType::String && j == 9) {
            row.opn.Set(Cut(dbf.String(r, j), 31));
        }
    }
    row.acr.Set(acr);
    row.inita.Set(acr);
    row.bona.Set(bona);
    row.bon.Set(static_cast<float>(acr * bona));
    lenum = m_tracts ? TractLeaseNumber(source) : LouisianaLeaseNumber(source);
    if (lenum.empty()) {
        Msg(" *** Record " + std::to_string(r + 1) + ": no lease number in \"" + source +
            "\"; the record is not loaded ***");
        ++m_skipped;
        return false;
    }
    if (!m_tracts)
        lenum = WithRepeatLetter(load, lenum);
    row.lenum.Set(lenum);
    updated = false;
    if (m_family.existed[kLeh] && m_lookup.Find(load, lenum, refnum)) {
        Execute(load, "LA_UPD", row.Binds(true, true));
        updated = true;
    }
    if (!updated) {
        Execute(load, "LA_INS", row.Binds(true, false));
        // The sequence value this insert took, also when the number repeats.
        refnum = SelectInt(load, "select " + load.T(kLeh).name + "_seq.currval from dual");
        ++m_inserted;
    } else {
        ++m_updated;
    }
    return true;
}

void LouisianaLoad::DbfHeader(Load& load, const DbfTable& dbf, int r, std::string& lease, int& refnum)
{
    DbfRow row;
    for (int j = 0; j < dbf.FieldCount(); ++j) {
        const FieldType type = dbf.Field(j).type;
        if (type == FieldType::Integer) {
            row.saleDate = dbf.Integer(r, j);
        } else if (type == FieldType::String) {
            const std::string text = dbf.String(r, j);
            switch (j) {
            case 0: row.stateLease.Set(Cut(From(text, 3), 10)); break;
            case 1: row.label.Set(Cut(text, 10)); break;
            case 2: row.month.Set(Cut(text, 5)); break;
            case 3: row.year.Set(Cut(text, 5)); break;
            case 9: row.lessee.Set(Cut(text, 80)); break;
            case 10: row.source.Set(Cut(text, 80)); break;
            default: break;
            }
        } else {
            switch (j) {
            case 5: row.acreage = dbf.Double(r, j); break;
            case 6: row.price = dbf.Double(r, j); break;
            case 7: row.oil = dbf.Double(r, j); break;
            case 8: row.gas = dbf.Double(r, j); break;
            default: break;
            }
        }
    }
    row.refnum = refnum = m_base + r + 1;
    lease = row.stateLease.Value();
    Execute(load, "LA_DBF", row.Binds());
    ++m_inserted;
}

void LouisianaLoad::Records(Load& load)
{
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    LogGridUnits(load);
    Msg(" ");
    if (!m_tracts)
        Msg(" ");
    DbfTable dbf;
    ShpFile shp;
    OpenInput(load, name, dbf, &shp);
    const std::string& header = load.T(kLeh).name;
    if (m_structure == kDbfStructure) {
        Prepare(load, "LA_DBF", "insert into " + header + " values(:c0,:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11)");
    } else {
        Prepare(load, "LA_INS", lease::LeaseInsert(header, false));
        Prepare(load, "LA_UPD", lease::LeaseUpdate(header, false));
        m_lookup.Declare(load, "select refnum from " + header + " where lenum = :c");
    }
    PrepareOutline(load, "LA_L", load.T(kLel).name);
    OutlineRule rule;
    if (m_tracts) {
        rule.partLimit = 1999;
        rule.refusal = "Lease has more then 2000 data points :  ";
    } else {
        rule.partLimit = 4999;
        rule.cutLongPart = true;
    }
    const Converter converter(load.coords);
    std::vector<Point> points;
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        std::string lease;
        int refnum = 0;
        bool updated = false;
        if (m_structure == kDbfStructure)
            DbfHeader(load, dbf, r, lease, refnum);
        else if (!KvHeader(load, dbf, r, lease, refnum, updated))
            continue;
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        if (OutlinePoints(load, shape, converter, rule, lease, points))
            WriteOutline(load, "LA_L", refnum, points, updated);
    }
    CommitRows(load, "The leases of this load were committed");
    if (m_family.headerCreated)
        HeaderIndexes(load, m_structure == kDbfStructure ? " (STATE_LEAS) " : " (lenum) ");
    Msg(" ");
    Msg(" Number of existing LEH recs            = " + Right(m_existing, 10));
    // New rows and updated rows are counted apart (not every record as new).
    Msg(" Number of   new LEH records            = " + Right(m_inserted, 10));
    if (m_structure == kKvStructure)
        Msg(" Number of updated LEH records          = " + Right(m_updated, 10));
    if (m_skipped > 0)
        Msg(" Number of skipped records              = " + Right(m_skipped, 10));
    Msg(" Total number of LEL records            = " + Right(shp.EntityCount(), 10));
    Release(load.logUnit);
    Release(load.shapeUnit);
}

} // namespace

std::string LouisianaLeaseNumber(const std::string& text)
{
    std::string n;
    if (text.rfind("SL ", 0) == 0)
        n = WithoutBlanks(From(text, 3)).substr(0, 5);
    else if (text.rfind("AO ", 0) == 0)
        n = ("A" + WithoutBlanks(From(text, 3))).substr(0, 9);
    else
        n = WithoutBlanks(text).substr(0, 15);
    if (!n.empty() && n.size() < 5)
        n = std::string(5 - n.size(), '0') + n;
    return n.substr(0, 10);
}

std::string TractLeaseNumber(const std::string& text)
{
    return WithoutBlanks(From(text, 3)).substr(0, 10);
}

void RunLouisiana(int structure, bool tracts)
{
    if (!StructureKnown(structure))
        return;
    LouisianaLoad(tracts, structure).Go();
}

} // namespace xudbmgr::shape

extern "C" void load_lakvleh(int* structure)
{
    xudbmgr::shape::RunLouisiana(structure ? *structure : 0, false);
}
