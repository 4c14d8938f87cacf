// One well of the UQI output: its directional rows gathered, the header,
// summary, comment, run, projection and tie records, the magnetic
// declination and grid convergence at the well, the correction of each
// survey run's azimuths to true north and to grid north with its REVR
// record, then the survey passes of the open files and the well's line of
// the brief listing.
#include "uqi_p.h"
#include "xudbmgr_p.h"

#include "XuCommon.h"

#include <cctype>
#include <cmath>

namespace xudbmgr::uqi {

namespace {

using detail::Msg;
using detail::Sql;
using detail::SqlFailed;
using kvora::esql::HostVar;

constexpr int kMaxRuns = 20;
constexpr int kMaxComments = 30;
constexpr int kMaxMeasuredTies = 10;
constexpr int kStationBatch = 100;
constexpr int kMaxAbbreviations = 200;
constexpr double kDateSpread = 1.4165; // years between a run's date and the well's
constexpr double kCorrectionSlack = 0.5;

std::string Trim(std::string_view s)
{
    return detail::Text(s);
}

std::string Blank(std::size_t n)
{
    return std::string(n, ' ');
}

// A text cut or blank-padded to `n` columns.
std::string Cols(std::string_view s, std::size_t n)
{
    std::string t(s.substr(0, std::min(s.size(), n)));
    t.resize(n, ' ');
    return t;
}

std::string DateText(int date)
{
    return date > 0 ? Rec<8>("(i8)", date) : Blank(8);
}

std::string BlockLabel(int block, char ext)
{
    return ext == ' ' || ext == '\0' ? Rec<4>("(i4)", block) : Rec<4>("(i3,a1)", block, ext);
}

struct LeaseParts
{
    char prefix = ' ';
    std::string number = Blank(5);
    char suffix = ' ';
};

// Prefix letter, five-digit number and suffix letter of the first six
// characters of a lease number; with `cutSuffix` false a trailing letter
// stays in the number (which then does not read).
LeaseParts Lease(const std::string& lease, bool cutSuffix)
{
    const std::string field = Cols(lease, 6);
    std::string t = Trim(field);
    LeaseParts p;
    if (t.empty())
        return p;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    if (cutSuffix && !digit(t.back())) {
        p.suffix = t.back();
        t.pop_back();
    }
    std::string number = t;
    if (!t.empty() && !digit(t[0])) {
        p.prefix = t[0];
        number = t.substr(1);
    }
    int value = 0;
    const std::string format = "(i" + std::to_string(number.size()) + ")";
    if (number.empty() || !xforc::Read(number, format, value).IsOk()) {
        p.prefix = field[0];
        p.number = field.substr(1, 5);
        p.suffix = ' ';
        return p;
    }
    p.number = value >= 1 ? Rec<5>("(i5.5)", value) : Blank(5);
    return p;
}

// The zone of a run's incorrect-zone column.
int IncorrectZone(const std::string& zone)
{
    if (zone == "4204")
        return 1;
    if (zone == "4205")
        return 2;
    if (zone == "6014")
        return 114;
    if (zone == "6015")
        return 115;
    if (zone == "6016")
        return 116;
    return 3;
}

// Grid convergence (radians) at the point in a zone.
double Convergence(double lat, double lon, int zone)
{
    const int saved = ll2[0];
    ll2[0] = zone;
    double gamma = 0;
    converge(lat, lon, &gamma);
    ll2[0] = saved;
    return gamma;
}

// Decimal year of a yyyymmdd date.
double DecimalYear(int date)
{
    double year = 0;
    int d = date;
    dec_date_(&d, &year);
    return year;
}

std::string ProjectionCode(int zone)
{
    switch (zone) {
    case 3: return "1 1702";
    case 1: return "1 4204";
    case 2: return "1 4205";
    case 5001: return "1 0101";
    case 5002: return "1 0102";
    case 5036: return "1 2301";
    case 5037: return "1 2302";
    case 5015: return "1 0901";
    case 5016: return "1 0902";
    case 18: return "1 0903";
    default: return Rec<6>("('2 60',i2)", zone - 100);
    }
}

// A fetched text host variable of N characters.
template <std::size_t N>
struct Fetched
{
    char buf[N + 1] = {};
    short ind = 0;
    HostVar Var() { return HostVar::Text(buf, N + 1, &ind); }
    std::string Value() const { return ind < 0 ? Blank(N) : Cols(buf, N); }
    char Letter() const { return ind < 0 ? ' ' : buf[0]; }
};

struct Run
{
    std::string record; // the SRUN record, 80 columns
    int top = 0, base = 0;
    std::string method;
    int date = 0;       // yyyymmdd, 0 for null
    char northRef = ' ';
};

struct Gathered
{
    int zone = 0;
    bool summaryFound = false;
    std::string ssum;
    std::vector<std::string> comments;
    std::vector<Run> runs;
    bool datesDiffer = false;
    char assumed = ' ';
    bool hasStie = false;
    std::string stieRecord;
    Tie stie;
    std::vector<std::string> mtieRecords;
    std::vector<Tie> mties;
    std::vector<Station> stations;
};

// The reference that decides a run's case: its own, or the assumed one for
// an unknown reference.
char Reference(const Run& r, char assumed)
{
    return r.northRef == 'U' && assumed != ' ' ? assumed : r.northRef;
}

bool IsGridRef(char c)
{
    return c == 'G' || c == '1';
}

bool IsTrueRef(char c)
{
    return c == 'T' || c == '2';
}

// One run's correction in one file: code, flags and angle.
struct Correction
{
    std::string code = "  ";
    char first = ' ', second = ' ';
    double angle = 0;
    bool unknown = false;
};

// The correction tables: `grid` for the grid file, else the true file.
// D declination, g convergence, a the run's angle, all in degrees; gw the
// convergence in a wrongly projected run's zone.
Correction Correct(bool grid, char ref, char flag, bool wrongProjection, double d, double g, double a, double gw)
{
    Correction c;
    const auto set = [&c](const char* code, double angle, char second = ' ') {
        c.code = code;
        c.angle = angle;
        c.second = second;
    };
    const auto flagged = [&c](const char* code, double angle) {
        c.code = code;
        c.angle = angle;
        c.first = 'Y';
    };
    if (ref == 'U') {
        set(grid ? "20" : " 9", 0, 'Y');
        c.unknown = true;
    } else if (ref == 'M') {
        set(grid ? "19" : " 8", grid ? d - g : d);
    } else if (IsTrueRef(ref)) {
        if (flag == '2') {
            set(grid ? "16" : " 1", grid ? -g : 0);
            if (std::fabs(d - a) > kCorrectionSlack)
                flagged(grid ? "17" : " 2", grid ? (d - a) - g : d - a);
        } else if (flag == '4') {
            set(grid ? "18" : " 3", grid ? -g : 0, 'Y');
        } else if (flag == '5') {
            set(grid ? "24" : "33", grid ? -g : 0);
        }
    } else if (IsGridRef(ref) && wrongProjection) {
        if (flag == '1' || flag == '4' || flag == '5')
            set(grid ? "21" : "31", grid ? gw - g : gw);
        else
            set(grid ? "22" : "32", grid ? a - g : a);
    } else if (IsGridRef(ref)) {
        if (flag == '1') {
            set(grid ? "11" : " 4", grid ? 0 : g);
            if (std::fabs((d - g) - a) > kCorrectionSlack)
                flagged(grid ? "12" : " 5", grid ? (d - g) - a : d - a);
        } else if (flag == '3') {
            set(grid ? "13" : " 6", grid ? 0 : a);
            if (grid && std::fabs(g - a) > kCorrectionSlack)
                flagged("14", a - g);
        } else if (flag == '4') {
            set(grid ? "15" : " 7", grid ? 0 : g, 'Y');
        } else if (flag == '5') {
            set(grid ? "23" : "34", grid ? 0 : g);
        }
    }
    return c;
}

} // namespace

WellWriter::WellWriter(const Options& options, Files& files, const std::string& prefix)
    : m_opt(options), m_files(files)
{
    const std::string ds = detail::Lower(prefix);
    m_hdr = ds + "_wdir_hdr";
    m_comm = ds + "_wdir_comm";
    m_surv = ds + "_wdir_surv";
    m_srun = ds + "_wdir_srun";
    m_ssum = ds + "_wdir_ssum";
    m_ties = ds + "_wdir_ties";
}

bool WellWriter::Prepare()
{
    const std::pair<const char*, std::string> statements[] = {
        {"XU_PROJ", "select nvl(BASEPROJ,0) from " + detail::ProductTable("gulf_mexico_connam2") + " where " + " stcode = :c"},
        {"XU_SSUM", "SELECT TOP_DEPTH,BASE_DEPTH,NVL(N_REF_FLAG,' '),NVL(SURV_N_REF,' '),NVL(CORR_ANG_FLAG,' '),"
                    "NVL(CORR_ANG,0.0),NVL(CORR_ANG_DIR,' '),NVL(UNCERTAINTY,' '),NVL(UNCERT_DIST,0.0),NVL(QC_CODE,' '),"
                    "NVL(OPER_CODE,0) FROM " +
                        m_ssum + " WHERE refnum = :c6"},
        {"XU_COMM", "SELECT NVL(COMM,' ') FROM " + m_comm + " WHERE refnum = :c2"},
        {"XU_SRUN", "select top_depth,base_depth,to_number(to_char(surv_date,'yyyymmdd')),nvl(corr_ang_flag,' '),"
                    "nvl(corr_ang,0.0),nvl(declin_flag,' '),nvl(surv_n_ref,' '),nvl(surv_eqip_type,'unk'),"
                    "nvl(calc_method,' '),nvl(surv_values,1),nvl(report_ver,' '),nvl(surv_cont,'scukn'),"
                    "nvl(wrong_proj,' '),nvl(incorrect_ref,' '),nvl(incorrect_zone,' '),nvl(run_kb,0),"
                    "nvl(adj_dep_to_kb,' ') FROM " +
                        m_srun + " WHERE refnum = :c3" + " ORDER BY TOP_DEPTH"},
        {"XU_TIES", "SELECT TIE_TYPE,MDEPTH,TVD,NS_OFFSET,NS_DIR,EW_OFFSET,EW_DIR FROM " + m_ties +
                        " WHERE refnum = :c4"},
        {"XU_SURV", "SELECT MDEPTH,INC_ANG,AZIMUTH FROM " + m_surv + " WHERE refnum = :c5" + " ORDER BY MDEPTH"},
    };
    for (const auto& [name, text] : statements) {
        Sql().Prepare(name, text);
        if (SqlFailed())
            return false;
        Sql().DeclareCursor(std::string(name) + "_C", name);
    }
    Sql().Prepare("XU_ABBR", "SELECT stcode,abbr from tambrin.uqi_area_abbr");
    if (SqlFailed())
        return false;
    Sql().DeclareCursor("XU_ABBR_C", "XU_ABBR");
    Sql().Open("XU_ABBR_C");
    char codes[kMaxAbbreviations][7] = {}, abbrs[kMaxAbbreviations][5] = {};
    short codeInd[kMaxAbbreviations] = {}, abbrInd[kMaxAbbreviations] = {};
    if (!SqlFailed())
        Sql().Fetch("XU_ABBR_C", {HostVar::Text(codes[0], 7, codeInd), HostVar::Text(abbrs[0], 5, abbrInd)},
                    kMaxAbbreviations);
    if (SqlFailed())
        return false;
    const long rows = Sql().sqlca().sqlerrd[2];
    for (long i = 0; i < rows && i < kMaxAbbreviations; ++i)
        m_abbreviations.push_back({codeInd[i] < 0 ? Blank(6) : Cols(codes[i], 6),
                                   abbrInd[i] < 0 ? Blank(4) : Cols(abbrs[i], 4)});
    Sql().Close("XU_ABBR_C");
    return true;
}

// The abbreviation of the last row of the table for the area code; blank
// for an area the table does not hold.
std::string WellWriter::AreaAbbreviation(const std::string& code) const
{
    const std::string key = Cols(code, 6);
    std::string abbr = Blank(4);
    for (const Abbreviation& a : m_abbreviations)
        if (a.code == key)
            abbr = a.abbr;
    return abbr;
}

namespace {

// The directional rows of the well: summary, comments, runs, ties and
// stations; false after a database error.
bool Gather(int refnum, Gathered& g, const std::string& wellId, bool assume, double wellYear)
{
    int ref = refnum;
    // Summary: one row; a well without one gets cleared values.
    {
        int top = 0, base = 0, oper = 0;
        short topInd = 0, baseInd = 0;
        double angle = 0, dist = 0;
        Fetched<1> nflag, nref, cflag, cdir, unc;
        Fetched<3> qc;
        Sql().Open("XU_SSUM_C", {HostVar::Int32(&ref)});
        if (!SqlFailed())
            Sql().Fetch("XU_SSUM_C", {HostVar::Int32(&top, &topInd), HostVar::Int32(&base, &baseInd), nflag.Var(),
                                      nref.Var(), cflag.Var(), HostVar::Double(&angle), cdir.Var(), unc.Var(),
                                      HostVar::Double(&dist), qc.Var(), HostVar::Int32(&oper)});
        if (SqlFailed())
            return false;
        g.summaryFound = !detail::SqlNoRow();
        if (!g.summaryFound) {
            top = base = oper = 0;
            angle = dist = 0;
            nflag = nref = cflag = cdir = Fetched<1>();
            qc = Fetched<3>();
        }
        Sql().Close("XU_SSUM_C");
        g.ssum = Rec<80>("('SSUM ',2(i5,1x),3(a1,1x),f8.5,1x,2(a1,1x),f6.2,1x,a3,1x,i5.5)", topInd < 0 ? 0 : top,
                         baseInd < 0 ? 0 : base, nflag.Letter(), nref.Letter(), cflag.Letter(), angle, cdir.Letter(),
                         ' ', dist, qc.Value(), oper);
    }
    // Comments: one array fetch of at most 30 lines.
    {
        char lines[kMaxComments][81] = {};
        Sql().Open("XU_COMM_C", {HostVar::Int32(&ref)});
        if (!SqlFailed())
            Sql().Fetch("XU_COMM_C", {HostVar::Text(lines[0], 81)}, kMaxComments);
        if (SqlFailed())
            return false;
        const long rows = Sql().sqlca().sqlerrd[2];
        for (long i = 0; i < rows && i < kMaxComments; ++i)
            g.comments.push_back(Cols(lines[i], 80));
        Sql().Close("XU_COMM_C");
    }
    // Survey runs in order of their tops.
    Sql().Open("XU_SRUN_C", {HostVar::Int32(&ref)});
    if (SqlFailed())
        return false;
    while (static_cast<int>(g.runs.size()) < kMaxRuns) {
        int top = 0, base = 0, date = 0, kb = 0;
        short topInd = 0, baseInd = 0, dateInd = 0;
        double angle = 0;
        Fetched<1> flag, decl, nref, values, wrong, incref, adj;
        Fetched<3> equip;
        Fetched<2> method;
        Fetched<4> version, zone;
        Fetched<5> cont;
        Sql().Fetch("XU_SRUN_C", {HostVar::Int32(&top, &topInd), HostVar::Int32(&base, &baseInd),
                                  HostVar::Int32(&date, &dateInd), flag.Var(), HostVar::Double(&angle), decl.Var(),
                                  nref.Var(), equip.Var(), method.Var(), values.Var(), version.Var(), cont.Var(),
                                  wrong.Var(), incref.Var(), zone.Var(), HostVar::Int32(&kb), adj.Var()});
        if (SqlFailed())
            return false;
        if (detail::SqlNoRow())
            break;
        Run r;
        r.top = topInd < 0 ? 0 : top;
        r.base = baseInd < 0 ? 0 : base;
        r.date = dateInd < 0 ? 0 : date;
        r.method = method.Value();
        r.northRef = nref.Letter();
        if (!g.datesDiffer && r.date > 0 && std::fabs(DecimalYear(r.date) - wellYear) > kDateSpread)
            g.datesDiffer = true;
        if (assume && r.northRef == 'U' && g.assumed == ' ') {
            const std::string w = Cols(wellId, 3);
            const bool trueNorth = (w.compare(0, 2, "17") == 0 && w[2] < '7') ||
                                   (w.compare(0, 2, "42") == 0 && w[2] < '6') || w.compare(0, 2, "01") == 0;
            g.assumed = trueNorth ? '2' : '1';
        }
        r.record = Rec<80>("('SRUN',2(1x,i5),1x,a8,1x,a1,1x,f8.5,2(1x,a1),1x,a3,1x,a2,1x,a1,1x,a4,1x,a5,2(1x,a1),1x,"
                           "a4,1x,i5,1x,a1)",
                           r.top, r.base, DateText(r.date), flag.Letter(), angle, decl.Letter(), r.northRef,
                           equip.Value(), r.method, values.Letter(), version.Value(), cont.Value(), wrong.Letter(),
                           incref.Letter(), zone.Value(), kb, adj.Letter());
        g.runs.push_back(r);
    }
    Sql().Close("XU_SRUN_C");
    // Tie points: one surface tie, at most ten measured ones.
    Sql().Open("XU_TIES_C", {HostVar::Int32(&ref)});
    if (SqlFailed())
        return false;
    while (static_cast<int>(g.mties.size()) < kMaxMeasuredTies) {
        Fetched<4> type;
        Fetched<1> nsDir, ewDir;
        int md = 0;
        double tvd = 0, ns = 0, ew = 0;
        short mdInd = 0, tvdInd = 0, nsInd = 0, ewInd = 0;
        Sql().Fetch("XU_TIES_C", {type.Var(), HostVar::Int32(&md, &mdInd), HostVar::Double(&tvd, &tvdInd),
                                  HostVar::Double(&ns, &nsInd), nsDir.Var(), HostVar::Double(&ew, &ewInd),
                                  ewDir.Var()});
        if (SqlFailed())
            return false;
        if (detail::SqlNoRow())
            break;
        Tie t;
        t.md = mdInd < 0 ? 0 : md;
        t.tvd = tvdInd < 0 ? 0 : tvd;
        const double storedNs = nsInd < 0 ? 0 : ns, storedEw = ewInd < 0 ? 0 : ew;
        t.ns.fill(nsDir.Letter() == 'S' ? -storedNs : storedNs);
        t.ew.fill(ewDir.Letter() == 'W' ? -storedEw : storedEw);
        const bool surface = type.Value() == "STIE";
        const std::string rec = Rec<80>("(a5,2(f8.2,1x),2(f8.2,a1,1x))", surface ? "STIE " : "MTIE ", t.md, t.tvd,
                                        storedNs, nsDir.Letter(), storedEw, ewDir.Letter());
        if (surface) {
            g.hasStie = true;
            g.stie = t;
            g.stieRecord = rec;
        } else {
            g.mties.push_back(t);
            g.mtieRecords.push_back(rec);
        }
    }
    Sql().Close("XU_TIES_C");
    // Stations, in arrays of 100 rows.
    Sql().Open("XU_SURV_C", {HostVar::Int32(&ref)});
    if (SqlFailed())
        return false;
    long fetched = 0;
    for (;;) {
        int md[kStationBatch] = {};
        double inc[kStationBatch] = {}, azi[kStationBatch] = {};
        short mdInd[kStationBatch] = {}, incInd[kStationBatch] = {}, aziInd[kStationBatch] = {};
        Sql().Fetch("XU_SURV_C", {HostVar::Int32(md, mdInd), HostVar::Double(inc, incInd), HostVar::Double(azi, aziInd)},
                    kStationBatch);
        if (SqlFailed())
            return false;
        const long total = Sql().sqlca().sqlerrd[2];
        const long rows = total - fetched;
        fetched = total;
        for (long i = 0; i < rows; ++i) {
            Station s;
            s.md = mdInd[i] < 0 ? 0 : md[i];
            s.inclination = incInd[i] < 0 ? 0 : inc[i];
            s.az.fill(aziInd[i] < 0 ? 0 : azi[i]);
            g.stations.push_back(s);
        }
        if (rows < kStationBatch)
            break;
    }
    Sql().Close("XU_SURV_C");
    return true;
}

// The grid and true versions of a tie by the reference of its run.
void TieVersions(Tie& t, const Run* run, char assumed, double gamma, double lat, double lon)
{
    if (run == nullptr)
        return;
    const char ref = Reference(*run, assumed);
    const double e = t.ew[kRawSet], n = t.ns[kRawSet];
    if (IsGridRef(ref)) {
        const bool wrong = run->record.size() >= 62 && run->record[61] == '1';
        const double g = wrong ? Convergence(lat, lon, IncorrectZone(run->record.substr(65, 4))) : gamma;
        double te = e, tn = n;
        ToTrueNorth(te, tn, g);
        t.ew[kTrueSet] = te;
        t.ns[kTrueSet] = tn;
    } else if (IsTrueRef(ref)) {
        double ge = e, gn = n;
        ToGridNorth(ge, gn, gamma);
        t.ew[kGridSet] = ge;
        t.ns[kGridSet] = gn;
    }
}

} // namespace

WellWriter::Result WellWriter::Write(int refnum, const std::string& wellId)
{
    const WellRecord& w = welldata;
    // The well's zone: the base projection of its surface area.
    int zone = 0;
    {
        detail::TextVar<5> area;
        area.SetField(w.surfscc.View());
        Sql().Open("XU_PROJ_C", {area.Var()});
        if (!SqlFailed())
            Sql().Fetch("XU_PROJ_C", {HostVar::Int32(&zone)});
        if (SqlFailed())
            return Result::Failed;
        const bool found = !detail::SqlNoRow();
        Sql().Close("XU_PROJ_C");
        if (!found) {
            Msg(" *** No projection for the area " + Trim(w.surfscc.View()) + " of well " + wellId +
                    ": it is not written ***",
                1);
            return Result::Skipped;
        }
    }
    double lat = w.surflat, lon = w.surflong;
    double sx = 0, sy = 0;
    ll2[0] = zone;
    ll2[1] = 0;
    ll2[2] = 3;
    ll2[3] = 1;
    ll2[4] = 0;
    ll2[5] = 1;
    int converted = 0;
    lldrv2(&sx, &sy, &lat, &lon, &converted);
    if (converted != 0) {
        Msg("*** ERROR converting lat/long ***", 1);
        return Result::Unconverted;
    }
    // The date of the declination: spud, else completion, else 1900.
    int declDate = w.spuddate;
    double wellYear = DecimalYear(w.spuddate);
    if (wellYear < 1900) {
        declDate = w.compdate;
        wellYear = DecimalYear(w.compdate);
    }
    if (wellYear < 1900) {
        declDate = 19000101;
        wellYear = 1900.0;
    }
    const std::string declText = Rec<8>("(i8)", declDate);
    const double gamma = Convergence(w.surflat, w.surflong, zone);
    const double gammaDeg = gamma * kDegPerRad;
    const auto declination = [&](double year, double& d) {
        int status = 0;
        d = 0;
        field(w.surflat, w.surflong, 0.0, year, &d, &status);
        if (status >= 1) {
            Msg("*** ERROR finding IGRF_C.DAT file ***", 1);
            return false;
        }
        return true;
    };
    double decl = 0;
    if ((m_opt.Grid() || m_opt.True()) && !declination(wellYear, decl))
        return Result::NoIgrf;

    Gathered g;
    g.zone = zone;
    if (!Gather(refnum, g, wellId, m_opt.assumeUnknown, wellYear))
        return Result::Failed;
    // Tie versions by the first run (surface tie) or the run whose top is
    // the tie's depth (measured ties).
    if (g.hasStie)
        TieVersions(g.stie, g.runs.empty() ? nullptr : &g.runs.front(), g.assumed, gamma, w.surflat, w.surflong);
    for (Tie& t : g.mties) {
        const Run* match = nullptr;
        for (const Run& r : g.runs) {
            int top = 0;
            xforc::Read(r.record, "(5x,i5)", top);
            if (top == static_cast<int>(t.md))
                match = &r;
        }
        if (match == nullptr)
            Msg(detail::Formatted("('\\nAPI: ',a,'\\nAn MTIE mesured depth does not',' match an SRUN record',a)",
                                  wellId, xforc::kNul));
        TieVersions(t, match, g.assumed, gamma, w.surflat, w.surflong);
    }

    // The header records.
    const std::string id12 = Cols(wellId, 12);
    const LeaseParts l1 = Lease(w.ocsnum.Trimmed(), true), l2 = Lease(w.ocsnum.Trimmed(), false);
    const std::string bottLabel = BlockLabel(w.bottblk, w.bottext.At(1));
    const std::string bottAbbr = AreaAbbreviation(Trim(w.bottscc.View()));
    const std::string hdr1 = Rec<80>("('HDR1 ',a12,2x,'R ',2(a4,1x),a20,1x,a1,a5,1x,a1,1x,a1,a5,1x,a6)", id12, bottAbbr,
                                     bottLabel, Cols(w.coname.View(), 20), l1.prefix, l1.number, l1.suffix, l2.prefix,
                                     l2.number, Cols(w.wellnum.View(), 6));
    const int xyZone = m_opt.xyZone != 0 ? m_opt.xyZone : zone;
    const auto toXY = [&](double la, double lo, double& x, double& y) {
        ll2[0] = xyZone;
        ll2[1] = 0;
        ll2[2] = 3;
        ll2[3] = 1;
        ll2[4] = 0;
        ll2[5] = 1;
        x = y = 0;
        lldrv2(&x, &y, &la, &lo, nullptr);
    };
    const std::string surfAbbr = AreaAbbreviation(Trim(w.surfscc.View()));
    const std::string surfLabel = BlockLabel(w.surfblk, w.surfext.At(1));
    std::string hdr2;
    if (m_opt.xyOutput) {
        double x = 0, y = 0;
        toXY(w.surflat, w.surflong, x, y);
        hdr2 = Rec<80>("('HDR2 ',a4,1x,a4,1x,'NW NAD27 ',2(f11.6,1x),'X/Y   ',2(f11.2,1x))", surfAbbr, surfLabel,
                       w.surflat, w.surflong, x, y);
    } else {
        hdr2 = Rec<80>("('HDR2 ',a4,1x,a4,1x,'NW NAD27 ',2(f11.6,1x),'NAD83 ')", surfAbbr, surfLabel, w.surflat,
                       w.surflong);
    }
    const std::string hdr3 = Rec<80>("('HDR3 ',a8,1x,a8,1x,a3,1x,2(i5,1x),'KB ',i5,' FEET ',a8)", DateText(w.spuddate),
                                     DateText(w.compdate), Cols(w.type.View(), 3), w.mdepth, w.tvd,
                                     static_cast<int>(w.elev), Blank(8));
    std::vector<std::string> comm;
    for (const std::string& c : g.comments)
        if (!Trim(c).empty())
            comm.push_back(Rec<80>("('COMM ',a75)", c.substr(0, 75)));
    std::vector<std::string> srun;
    for (const Run& r : g.runs)
        srun.push_back(r.record);
    std::string proj;
    if (!g.runs.empty() && !g.stations.empty()) {
        float base = 0;
        xforc::Read(g.runs.back().record, "(11x,f5.0)", base);
        const double last = g.stations.back().md;
        if (last > base && static_cast<int>(last) == w.mdepth)
            proj = Rec<80>("('PROJ ',i5,1x,i5,a64)", static_cast<int>(last), static_cast<int>(last),
                           g.runs.back().record.substr(16, 64));
    }

    // Corrections of each run, into the true and grid azimuth sets.
    struct FileRuns
    {
        std::vector<std::string> revr;
        bool unknown = false;
    };
    FileRuns trueRuns, gridRuns;
    for (bool grid : {false, true}) {
        if (grid ? !m_opt.Grid() : !m_opt.True())
            continue;
        FileRuns& fr = grid ? gridRuns : trueRuns;
        int start = 1;
        for (const Run& r : g.runs) {
            float top = 0, base = 0, a = 0;
            int date = 0;
            char flag = ' ', declFlag = ' ', nref = ' ';
            xforc::Read(r.record, "(4x,2f6.0,1x,i8,1x,a1,1x,f8.5,2(1x,a1))", top, base, date, flag, a, declFlag, nref);
            double angle = declFlag == 'W' ? -a : a;
            double d = decl;
            std::string dateText = declText;
            if (g.datesDiffer) {
                const double year = r.date > 0 ? DecimalYear(r.date) : 0;
                if (year >= 1900)
                    dateText = DateText(r.date);
                if (!declination(year >= 1900 ? year : wellYear, d))
                    return Result::NoIgrf;
            }
            const bool wrong = r.record[61] == '1';
            const double gw =
                wrong ? Convergence(w.surflat, w.surflong, IncorrectZone(r.record.substr(65, 4))) * kDegPerRad : 0;
            const char ref = Reference(r, g.assumed);
            const Correction c = Correct(grid, ref, flag, wrong, d, gammaDeg, angle, gw);
            fr.unknown = fr.unknown || c.unknown;
            if (c.angle != 0)
                AddAzCorr(g.stations, grid ? kGridSet : kTrueSet, start, top, base, c.angle);
            const char out = c.unknown ? 'U' : grid ? 'G' : 'T';
            fr.revr.push_back(Rec<80>("('REVR',a13,a8,1x,f7.4,1x,f8.5,2(1x,a1),1x,a2,2(1x,a1),1x,f9.5,1x,'RC',16x)",
                                      r.record.substr(4, 13), dateText, d, gammaDeg, r.northRef, out, c.code, c.first,
                                      c.second, c.angle));
        }
    }

    // The records of each file up to its stations.
    const auto head = [&](std::vector<std::string>& f, char file, const FileRuns* fr) {
        const bool wide = file != 'R';
        const auto put = [&f, wide](const std::string& rec) { f.push_back(wide ? Cols(rec, 80) + Blank(43) : rec); };
        put(hdr1);
        put(hdr2);
        std::string h3 = hdr3;
        if (file != 'R') {
            h3[58] = fr->unknown ? 'U' : file;
            if (file == 'G')
                h3.replace(59, 6, ProjectionCode(zone));
        }
        put(h3);
        for (const std::string& c : comm)
            put(c);
        put(g.ssum);
        for (const std::string& s : srun)
            put(s);
        if (!proj.empty())
            put(proj);
        if (fr != nullptr)
            for (const std::string& rv : fr->revr)
                put(rv);
        if (g.hasStie)
            put(g.stieRecord);
        for (const std::string& m : g.mtieRecords)
            put(m);
    };

    // Azimuths and inclinations into radians.
    for (Station& s : g.stations) {
        for (double& a : s.az)
            a /= kDegPerRad;
        s.inclination /= kDegPerRad;
    }
    PassInput in;
    in.quadrant = m_opt.quadrant;
    in.format = m_opt.format;
    in.hasSurfaceTie = g.hasStie;
    in.surfaceTie = g.stie;
    in.measuredTies = g.mties;
    in.elevation = w.elev;
    in.surfLat = w.surflat;
    in.surfLon = w.surflong;
    in.surfX = sx;
    in.surfY = sy;
    in.gamma = gamma;
    in.zone = zone;
    in.refnum = refnum;
    for (const Run& r : g.runs)
        in.runs.push_back({static_cast<double>(r.top), static_cast<double>(r.base), r.method});
    double lastTvd = 0;
    const auto pass = [&](std::vector<std::string>& f, char file, AzSet set) {
        in.set = set;
        in.fileKind = file;
        in.methodsFromRuns = file == 'R' && m_opt.kind == 'R' && m_opt.calcMethod;
        in.quadrant = file == 'R' ? !(m_opt.kind == 'A' && m_opt.format == 'D' && !m_opt.quadrant) : m_opt.quadrant;
        const PassResult r = SurveyPass(g.stations, in);
        const bool wide = file != 'R';
        for (const std::string& s : r.records)
            f.push_back(wide ? Cols(s, 123) : s);
        if (file == 'G')
            for (const std::string& l : r.listing)
                m_files.grid2.push_back(l);
        if (file == 'R') {
            f.push_back(Rec<80>("('TDLL ',2(f11.6,1x),51x,a1)", w.bottlat, w.bottlong, ' '));
        } else {
            double blat = 0, blon = 0;
            OffsetLatLong(file, in, r.east, r.north, blat, blon);
            if (m_opt.xyOutput) {
                double bx = 0, by = 0;
                toXY(blat, blon, bx, by);
                f.push_back(Rec<123>("('TDLL ',4(f11.6,1x),2(f11.2,1x),2x,a1)", w.bottlat, w.bottlong, blat, blon,
                                     bx, by, ' '));
            } else {
                f.push_back(Rec<123>("('TDLL ',4(f11.6,1x),26x,a1)", w.bottlat, w.bottlong, blat, blon, ' '));
            }
        }
        lastTvd = r.tvd;
    };
    if (m_opt.Raw()) {
        head(m_files.raw, 'R', nullptr);
        pass(m_files.raw, 'R', kRawSet);
    }
    if (m_opt.Grid()) {
        head(m_files.grid, 'G', &gridRuns);
        pass(m_files.grid, 'G', kGridSet);
    }
    if (m_opt.True()) {
        head(m_files.truef, 'T', &trueRuns);
        pass(m_files.truef, 'T', kTrueSet);
    }
    if (m_opt.brief) {
        const int lastMd = g.stations.empty() ? 0 : static_cast<int>(g.stations.back().md);
        m_files.log.push_back(detail::Text(Rec<200>("(7(a,1x),i5,1x,i5)", Trim(wellId), bottAbbr, bottLabel,
                                                    Cols(w.ocsnum.View(), 6), Cols(w.wellnum.View(), 6),
                                                    Cols(w.type.View(), 6), Cols(w.coname.View(), 20), lastMd,
                                                    static_cast<int>(lastTvd))));
    }
    return Result::Written;
}

} // namespace xudbmgr::uqi
