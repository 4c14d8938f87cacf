// The LA DNR lease loaders' shared run (new leases, recent releases) and
// the entry point ld_newleash.  A lease shapefile in grid X/Y goes to the
// lease header table _LEH (refnums from its sequence), the outline table
// _LEL, and the lessee and second outline tables _LEO and _LEL2, which are
// created and not filled.  A lease the header table already holds (from
// an earlier run, or earlier in the same file) is updated and its outline
// replaced; records without a usable lease number are skipped with a
// line.  The loaders return to the menu when done.
#include "lease_shapes_p.h"
#include "shape_cores_p.h"

#include "XuCommon.h"
#include "XuDbmgr.h"

#include <optional>

namespace xudbmgr::shape {

namespace {

using kvora::esql::HostVar;


constexpr std::size_t kMaxPartPoints = 2000;
constexpr std::size_t kLeaseWidth = 10;
constexpr int kMeters = 1; // LA DNR grid X/Y, whatever the units answer
constexpr const char* kOperatorTable = "tambrin.kvi_operators";


const char* const kHeaderValues =
    ":c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,to_date(:c14,'yyyymmdd'),to_date(:c15,'yyyymmdd'),"
    "to_date(:c16,'yyyymmdd'),to_date(:c17,'yyyymmdd'),to_date(:c18,'yyyymmdd'),to_date(:c19,'yyyymmdd'),"
    ":c20,:c21,:c22,:c23,:c24,:c25,:c26,:c27,:c28,:c29,:c30,:c31,to_date(:c32,'yyyymmdd'),"
    ":c33,:c34,:c35,:c36,:c37,:c38)";
const char* const kHeaderSet =
    " set areacode=:c1,lbnum=:c2,lbext=:c3,snam=:c4,opn=:c5,opc=:c6,acr=:c7,inita=:c8,bon=:c9,bona=:c10,"
    "stat=:c11,miner=:c12,sdate=to_date(:c13,'yyyymmdd'),statdat=to_date(:c14,'yyyymmdd'),"
    "efdate=to_date(:c15,'yyyymmdd'),tdate=to_date(:c16,'yyyymmdd'),edate=to_date(:c17,'yyyymmdd'),"
    "revdate=to_date(:c18,'yyyymmdd'),dist=:c19,leflag=:c20,int=:c21,ord4=:c22,plotflg=:c23,lplana=:c24,"
    "lsopac=:c25,lqualt=:c26,llowat=:c27,lhiwat=:c28,lmrov=:c29,ldrov=:c30,lfprodat=to_date(:c31,'yyyymmdd'),"
    "lyears=:c32,lnumblk=:c33,leastyp=:c34,lahflag=:c35,lroyalty=:c36,lsrcode=:c37 where lenum = :c";

// One header column's value: a text (with its width), an int or a real.
struct HeaderValue
{
    enum Kind { Text, Int, Real } kind;
    std::size_t width = 0;
    std::string text;
    int i = 0;
    float f = 0;
    std::vector<char> buffer;
};

enum Column {
    kAreacode, kLbnum, kLbext, kLenum, kSnam, kOpn, kOpc, kAcr, kInita, kBon, kBona, kStat, kMiner, kSdate,
    kStatdat, kEfdate, kTdate, kEdate, kRevdate, kDist, kLeflag, kInt, kOrd4, kPlotflg, kLplana, kLsopac,
    kLqualt, kLlowat, kLhiwat, kLmrov, kLdrov, kLfprodat, kLyears, kLnumblk, kLeastyp, kLahflag, kLroyalty,
    kLsrcode, kHeaderColumnCount
};

HeaderValue TextOf(std::size_t width, const std::string& text)
{
    return {HeaderValue::Text, width, text, 0, 0, {}};
}
HeaderValue IntOf(int v)
{
    return {HeaderValue::Int, 0, {}, v, 0, {}};
}
HeaderValue RealOf(float v)
{
    return {HeaderValue::Real, 0, {}, 0, v, {}};
}

// The fixed values of a header row.
std::vector<HeaderValue> FixedHeader(bool releases)
{
    return {TextOf(6, "17000"), IntOf(1),           TextOf(3, releases ? "" : "   "), TextOf(10, ""),
            TextOf(4, ""),      TextOf(31, ""),     IntOf(0),  RealOf(0), RealOf(0), RealOf(0), RealOf(0),
            TextOf(25, "ACTIVE 5 YRS"),             TextOf(11, "OIL & GAS"),
            TextOf(8, ""),      TextOf(8, ""),      TextOf(8, ""), TextOf(8, ""), TextOf(8, ""), TextOf(8, ""),
            TextOf(1, "0"),     IntOf(4),           TextOf(1, releases ? "N" : "Y"), TextOf(1, "N"),
            TextOf(1, "Y"),     TextOf(1, releases ? "C" : ""), TextOf(1, ""), TextOf(1, ""),
            IntOf(0),           IntOf(0),           IntOf(0),  IntOf(0), TextOf(8, ""), IntOf(releases ? 5 : 0),
            IntOf(1),           TextOf(2, ""),      TextOf(2, ""), RealOf(0), TextOf(4, "")};
}

kvora::esql::HostVar VarOf(HeaderValue& v)
{
    switch (v.kind) {
    case HeaderValue::Int:
        return HostVar::Int32(&v.i);
    case HeaderValue::Real:
        return HostVar::Float(&v.f);
    case HeaderValue::Text:
        break;
    }
    v.buffer.assign(v.width + 1, '\0');
    std::copy(v.text.begin(), v.text.begin() + static_cast<long>(std::min(v.text.size(), v.width)), v.buffer.begin());
    return HostVar::Text(v.buffer.data(), v.buffer.size());
}

// Lease number, rule A: "SL " and more loses its first three characters
// and keeps five, anything else keeps ten; blanks removed; three or four
// characters get leading zeros; fewer than three are no lease number.
std::optional<std::string> RuleA(const std::string& text)
{
    const bool sl = xforc::Compare(text, "SL ") > 0;
    std::string taken = sl ? (text.size() > 3 ? text.substr(3) : std::string()) : text;
    taken = taken.substr(0, 20);
    std::string kept;
    for (char c : taken)
        if (c != ' ')
            kept += c;
    kept = kept.substr(0, sl ? 5 : kLeaseWidth);
    if (kept.size() < 3)
        return std::nullopt;
    if (kept.size() == 3)
        return "00" + kept;
    if (kept.size() == 4)
        return "0" + kept;
    return kept;
}

// Rule B: the text from its fourth character, twelve characters of it
// without blanks, cut at ten.
std::optional<std::string> RuleB(const std::string& text)
{
    if (text.size() <= 3)
        return std::nullopt;
    std::string kept;
    for (char c : text.substr(3, 12))
        if (c != ' ')
            kept += c;
    kept = kept.substr(0, kLeaseWidth);
    if (kept.empty())
        return std::nullopt;
    return kept;
}

class LeaseLoad
{
public:
    explicit LeaseLoad(bool releases) : m_releases(releases), m_load(Ending::Menu) {}

    void Go(int mode);

private:
    bool Tables();
    void Records();
    // The header row of a record: the lease's REFNUM, and whether the
    // lease was known (its row updated).
    std::pair<int, bool> WriteHeader(std::vector<HeaderValue>& h, const std::string& lease);
    void WriteOutline(const Shape& shape, int refnum, bool known, const std::string& lease);
    void Finish(int shapes);

    bool m_releases;
    Load m_load;
    bool m_headerCreated = false;
    int m_existing = 0, m_inserted = 0, m_updated = 0, m_skipped = 0;
    RefnumLookup m_find{"LE_FIND"};
};

bool LeaseLoad::Tables()
{
    Load& load = m_load;
    const LeaseFamily family = LeaseDatasetAndTables(load, "LA_KVSTLEH", lease::kLehColumns);
    m_headerCreated = family.headerCreated;
    if (!m_headerCreated)
        m_existing = SelectInt(load, "select count(refnum) from " + load.T(kLeh).name);
    m_find.Declare(load, "select refnum from " + load.T(kLeh).name + " where lenum = :c");
    return true;
}

std::pair<int, bool> LeaseLoad::WriteHeader(std::vector<HeaderValue>& h, const std::string& lease)
{
    Load& load = m_load;
    detail::TextVar<10> key;
    key.Set(lease);
    int refnum = 0;
    const auto find = [&] { return m_find.Find(load, lease, refnum); };
    h[kLenum].text = lease;
    // The lease is looked up also in a table created by this run, so a
    // lease number repeated in the file updates its first row.
    if (find()) {
        kvora::esql::HostVars vars;
        for (int c = 0; c < kHeaderColumnCount; ++c)
            if (c != kLenum)
                vars.push_back(VarOf(h[static_cast<std::size_t>(c)]));
        vars.push_back(key.Var());
        Execute(load, "LE_UPD", vars);
        ++m_updated;
        return {refnum, true};
    }
    kvora::esql::HostVars vars;
    for (HeaderValue& v : h)
        vars.push_back(VarOf(v));
    Execute(load, "LE_INS", vars);
    if (!find())
        Fail(load, "the new row of lease " + lease + " is not found");
    ++m_inserted;
    return {refnum, false};
}

void LeaseLoad::WriteOutline(const Shape& shape, int refnum, bool known, const std::string& lease)
{
    OutlineRule rule;
    rule.partLimit = static_cast<int>(kMaxPartPoints);
    rule.refusal = "Lease has more then 2000 data points :  ";
    rule.refuseOutside = true;
    std::vector<Point> points;
    if (OutlinePoints(m_load, shape, Converter(m_load.coords), rule, lease, points))
        shape::WriteOutline(m_load, "LE_L", refnum, points, known);
}

void LeaseLoad::Records()
{
    Load& load = m_load;
    const std::string& name = load.files.front();
    load.fileNumber = 1;
    CheckInputFiles(load, name, {".shp", ".dbf", ".shx"});
    LogInputLine(load);
    LogGridUnits(load);
    DbfTable dbf;
    ShpFile shp;
    // The operator statements are prepared and not run: an operator table
    // that is missing or not of its layout stops the load here.
    Prepare(load, "LE_OPS", std::string("SELECT db_name FROM ") + kOperatorTable + " WHERE code = :c3 ");
    if (m_releases)
        Msg(" ");
    Prepare(load, "LE_OPI",
            std::string("insert into ") + kOperatorTable + " values(" + ":c1,:c2,:c3,:c4,:c5,:c6," +
                "to_date(:c7,'yyyymmdd')," + "to_date(:c8,'yyyymmdd')," + ":c9,:c10)");
    OpenInput(load, name, dbf, &shp);
    const std::string& header = load.T(kLeh).name;
    Prepare(load, "LE_INS", "insert into " + header + " values(" + header + "_seq.nextval," + kHeaderValues);
    Prepare(load, "LE_UPD", "update " + header + kHeaderSet);
    PrepareOutline(load, "LE_L", load.T(kLel).name);
    for (int r = 0; r < dbf.RecordCount(); ++r) {
        std::vector<HeaderValue> h = FixedHeader(m_releases);
        std::string date;
        std::optional<std::string> lease;
        std::string leaseText;
        for (int j = 0; j < dbf.FieldCount(); ++j) {
            const FieldType type = dbf.Field(j).type;
            if (type == FieldType::String && j == 0) {
                leaseText = dbf.String(r, j);
                lease = m_releases ? RuleB(leaseText) : RuleA(leaseText);
            } else if (m_releases) {
                continue;
            } else if (type == FieldType::String && j == 9) {
                h[kOpn].text = Cut(dbf.String(r, j), 31);
            } else if (type == FieldType::Double && j == 5) {
                h[kAcr].f = static_cast<float>(dbf.Double(r, j));
            } else if (type == FieldType::Double && j == 6) {
                h[kBona].f = static_cast<float>(dbf.Double(r, j));
            } else if (type == FieldType::Integer) {
                date = dbf.Date(r, j);
            }
        }
        if (!m_releases) {
            h[kBon].f = h[kAcr].f * h[kBona].f;
            h[kSdate].text = date;
            h[kRevdate].text = date;
        }
        if (!lease) {
            Msg(" *** Record " + std::to_string(r + 1) + ": no lease number in \"" + leaseText +
                "\"; the record is not loaded ***");
            ++m_skipped;
            continue;
        }
        const auto [refnum, known] = WriteHeader(h, *lease);
        Shape shape;
        ReadShape(load, shp, r, name, shape);
        WriteOutline(shape, refnum, known, *lease);
    }
    Finish(shp.EntityCount());
}

void LeaseLoad::Finish(int shapes)
{
    Load& load = m_load;
    CommitRows(load, "The leases of this load were committed");
    if (m_headerCreated)
        HeaderIndexes(load, " (lenum) ");
    Msg(" ");
    Msg(" Number of existing LEH recs            = " + Right(m_existing, 10));
    // New rows and updated rows are counted apart (not every record as new).
    Msg(" Number of   new LEH records            = " + Right(m_inserted, 10));
    Msg(" Number of updated LEH records          = " + Right(m_updated, 10));
    if (m_skipped > 0)
        Msg(" Number of skipped records              = " + Right(m_skipped, 10));
    Msg(" Total number of LEL records            = " + Right(shapes, 10));
    Release(load.logUnit);
    Release(load.shapeUnit);
}

void LeaseLoad::Go(int mode)
{
    Load& load = m_load;
    load.mode = mode;
    Guard([&] {
        if (!Opening(m_releases ? "  Create Recent Lease tables from Shape file     "
                                : "  Create new leases info tables from LaDNS Shape file     "))
            return;
        // The 80-character text field the shell keeps with the logon (the
        // default input folder) is blanked after the first question.
        shared.inputFolder.Blank();
        Msg(" ");
        Msg(" ");
        Tables();
        InputDialogue dialogue;
        dialogue.coords = CoordQuestions::Grid;
        dialogue.dashedLines = true;
        AskInputFiles(load, dialogue);
        FixGridUnits(load, kMeters);
        OpenLog(load, "_.LOG", "", " ** Error opening /reading location file err = ");
        Records();
    });
}

} // namespace

std::string LeaseNumberA(const std::string& text)
{
    return RuleA(text).value_or(std::string());
}

std::string LeaseNumberB(const std::string& text)
{
    return RuleB(text).value_or(std::string());
}

void RunLeases(int mode, bool releases)
{
    LeaseLoad(releases).Go(mode);
}

} // namespace xudbmgr::shape

extern "C" void ld_newleash(int* mode)
{
    xudbmgr::shape::RunLeases(mode ? *mode : 0, false);
}
