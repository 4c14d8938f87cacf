// load_mmsdir_n, second half: the stations of the survey file, grouped into
// survey runs by the survey-type code in column 30 (MMS files), the
// interval computation by the directional-survey library for every pair of
// stations, and the tie, survey-run and station rows.
#include "MmsLoad_p.h"
#include "kvfs.h"

#include "dirsurv.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace kvdbmgr {

namespace {

constexpr std::size_t kSurveyCodeColumn = 29; // column 30
// The survey type code of an MMS line: read by the loader itself, blank
// where the line ends before it.
constexpr xucommon::RecordField kSurveyCode = {30, 30, "survey type code", true};
constexpr std::size_t kAreaCodeLength = 5;

std::string Fixed(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", value);
    return buffer;
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string DateLiteral(int yyyymmdd)
{
    if (yyyymmdd <= 0)
        return "NULL";
    return "to_date('" + std::to_string(yyyymmdd) + "','yyyymmdd')";
}

} // namespace

MmsLoad::End MmsLoad::LoadStations()
{
    if (!ReadStations())
        return End::Failed;
    // One station gives no interval and no row: a header alone would be
    // stored (and counted as loaded), where the well is not.
    if (m_n < 2) {
        Message(NoStationsMessage(m_args.dataFile, m_wellId, m_n == 0 ? "no station line" : "a single station line"));
        return End::Failed;
    }
    LookUpWell();
    if (m_n >= 2)
        Compute();
    if (!WriteTie() || !WriteRuns() || !WriteStations())
        return End::Failed;
    return End::Finished;
}

bool MmsLoad::ReadStations()
{
    std::FILE* data = kvfs::OpenFile(m_args.dataFile, "r");
    if (data == nullptr) {
        Message("Unable to open input DataFile");
        return false;
    }
    SkipLines(data, m_args.firstLine);
    const bool mms = m_args.inputType == 1;
    std::string line;
    int record = 0;
    while (!m_stopped && ReadLine(data, kDataLineLimit, line)) {
        ++record;
        // A blank line holds no station.  (A shorter one than the survey
        // code's column is read, as the other loaders read their records,
        // not passed over unsaid; one its file cuts is not loaded.)
        if (BlankDataLine(WithoutLineEnd(line)))
            continue;
        const xucommon::RecordEnd end =
            CheckColumnLine(m_defs, line, FileLineOf(record, m_args.firstLine), mms ? &kSurveyCode : nullptr);
        if (end.kind == xucommon::RecordEnd::Cut) {
            SayLineNotLoaded(m_args.dataFile, end.reason);
            continue;
        }
        const std::string content = WithoutLineEnd(line);
        if (mms)
            NoteSurveyCode(content);
        Station st;
        st.refnum = m_refnum;
        m_stopped = !ReadStationLine(content, record, st);
        StoreStation(st);
    }
    std::fclose(data);
    if (m_stopped || m_n == 0)
        return true;
    if (mms) {
        if (m_n - m_f > 2)
            CloseRun(m_r, m_equipment);
    } else {
        SurveyRun& run = m_runs[static_cast<std::size_t>(m_r)];
        run = SurveyRun{};
        run.top = static_cast<int>(m_stations[0].md);
        run.base = static_cast<int>(m_stations[static_cast<std::size_t>(m_n - 1)].md);
        run.date = m_header.surveyDate;
        run.closed = true;
    }
    return true;
}

void MmsLoad::NoteSurveyCode(const std::string& content)
{
    const char code = content.size() > kSurveyCodeColumn ? content[kSurveyCodeColumn] : ' ';
    if (code == m_prevCode)
        return;
    if (m_lastMd > 0 && m_prevCode != '9') {
        CloseRun(m_r, m_equipment);
        m_f = m_n;
    }
    const std::string type = EquipmentType(code);
    if (!type.empty())
        m_equipment = type;
    m_prevCode = code;
}

// The columns of one data line; false when the user asked to stop loading.
bool MmsLoad::ReadStationLine(const std::string& content, int record, Station& st)
{
    for (const ColumnDef& def : m_defs) {
        std::string t;
        if (!ReadColumnValue(content, def.type, def.first - 1, def.last - 1, t))
            return content.empty() || !AskRetrieval(def, record, content);
        const float value = static_cast<float>(TextValue(t));
        if (def.name == "MDEPTH") {
            st.md = value;
            if (value < 0)
                return !AskNegativeMd(record, content);
        } else if (def.name == "TVD") {
            st.tvd = value;
        } else if (def.name == "INC_ANG") {
            st.inc = value;
        } else if (def.name == "AZIMUTH") {
            st.azi = value;
            st.corrAzi = value;
        } else if (def.name == "CORR_AZI") {
            st.corrAzi = value;
        } else if (def.name == "XOFFSET") {
            st.ew = SignedOffset(value, content, static_cast<std::size_t>(def.first + 1), 'W');
        } else if (def.name == "YOFFSET") {
            st.ns = SignedOffset(value, content, static_cast<std::size_t>(def.first + 1), 'S');
        }
    }
    return true;
}

void MmsLoad::StoreStation(const Station& st)
{
    if (m_n == 0 && st.md > 0 && st.tvd == 0) {
        // The survey starts at the surface.
        Station surface;
        surface.refnum = m_refnum;
        m_stations.assign(1, surface);
        m_n = 1;
    }
    m_stations.resize(static_cast<std::size_t>(m_n) + 1);
    m_stations[static_cast<std::size_t>(m_n)] = st;
    m_lastMd = st.md;
    if (m_args.inputType == 1 && m_f == m_n && st.md > 0 && m_n > 2 && m_r + 1 < kMaxRuns) {
        ++m_r;
        m_runs[static_cast<std::size_t>(m_r)].top = static_cast<int>(st.md);
    }
    if (st.md >= 0)
        ++m_n;
}

void MmsLoad::CloseRun(int slot, const std::string& equipment)
{
    if (m_n == 0)
        return;
    SurveyRun& run = m_runs[static_cast<std::size_t>(slot)];
    const int first = m_f < m_n ? m_f : m_n - 1;
    run.top = static_cast<int>(m_stations[static_cast<std::size_t>(first)].md);
    run.base = static_cast<int>(m_stations[static_cast<std::size_t>(m_n - 1)].md);
    run.equipment = equipment;
    run.letter = m_header.northLetter;
    run.code = m_header.northCode;
    run.flag = m_header.correctionFlag;
    run.date = m_header.surveyDate;
    run.closed = true;
}

void MmsLoad::LookUpWell()
{
    if (m_args.wellDataset.empty())
        return;
    CKvDbAbsDataMgr* mgr = m_session.Mgr();
    const std::string ds = Upper(m_args.wellDataset);
    int wellRefnum = 0;
    bool found = false;
    if (SelectRows(mgr, "select REFNUM, nvl(to_char(SPUD_DATE,'yyyymmdd'),'0'), "
                        "nvl(to_char(DIZI_DATE,'yyyymmdd'),'0') from " +
                            ds + "_WELL_HDR where WELL_ID = " + Literal(m_wellId))) {
        wellRefnum = LeadingInt(mgr->GetItem(0, 0));
        m_spud = LeadingInt(mgr->GetItem(0, 1));
        m_completion = LeadingInt(mgr->GetItem(0, 2));
        found = true;
    }
    mgr->FreeData();
    if (found) {
        char sql[256];
        std::snprintf(sql, sizeof sql, "select nvl(surf_lat,0), nvl(surf_long,0)  from %s where REFNUM = %d",
                      (ds + "_WELL_LOC").c_str(), wellRefnum);
        if (SelectRows(mgr, sql)) {
            m_latitude = std::strtod(mgr->GetItem(0, 0), nullptr);
            m_longitude = std::strtod(mgr->GetItem(0, 1), nullptr);
        }
        mgr->FreeData();
    }
    if (SelectRows(mgr, "select nvl(bproj,0) from " + ds + "_LBD where areacode = " +
                            Literal(m_wellId.substr(0, kAreaCodeLength)))) {
        m_projection = LeadingInt(mgr->GetItem(0, 0));
    }
    mgr->FreeData();
}

void MmsLoad::Compute()
{
    double declination = 0;
    double convergence = 0;
    const double secondDate = m_completion != 0 ? m_completion : m_spud;
    int k = 0;
    for (int i = 1; i < m_n; ++i) {
        const SurveyRun* next = k + 1 <= m_r ? &m_runs[static_cast<std::size_t>(k + 1)] : nullptr;
        Station& st = m_stations[static_cast<std::size_t>(i)];
        const Station& prev = m_stations[static_cast<std::size_t>(i - 1)];
        if (next != nullptr && next->top <= st.md && next->base >= st.md)
            ++k;
        SurveyRun& run = m_runs[static_cast<std::size_t>(k)];
        double prevTvd = prev.tvd, prevEw = prev.ew, prevNs = prev.ns;
        if (m_header.TieGiven() && static_cast<float>(m_header.tieMd) == st.md) {
            prevTvd = m_header.tieTvd;
            prevEw = m_header.tieEwDir == "W" ? -m_header.tieEw : m_header.tieEw;
            prevNs = m_header.tieNsDir == "S" ? -m_header.tieNs : m_header.tieNs;
        }
        double tvd = 0, ew = 0, ns = 0, corrected = 0;
        dirsurv(0, i == 1 ? 0 : 1, run.top, run.base, m_header.surveyDate, 0, &tvd, &ew, &ns,
                static_cast<double>(m_header.surveyDate), secondDate, m_latitude, m_longitude, prev.md, st.md,
                prev.inc, st.inc, prev.azi, st.azi, prevTvd, prevEw, prevNs, &corrected, "RC", run.letter.c_str(),
                m_header.correction, run.code.c_str(), run.flag.c_str(), m_projection, &declination, &convergence);
        if (corrected > 360)
            corrected -= 360;
        else if (corrected < 0)
            corrected += 360;
        st.tvd = static_cast<float>(tvd);
        st.ew = static_cast<float>(ew);
        st.ns = static_cast<float>(ns);
        st.corrAzi = static_cast<float>(corrected);
        run.declination = declination;
    }
}

bool MmsLoad::WriteTie()
{
    if (!m_header.TieGiven() || m_n < 2)
        return true;
    std::string type = m_header.tieType;
    if (type == "STIE" && static_cast<float>(m_header.tieMd) != m_stations[0].md)
        type = "MTIE";
    const int md = m_header.tieMd == -1.0 ? -1 : static_cast<int>(m_header.tieMd);
    return m_session.Insert("INSERT INTO " + Table(WDIR_TIES) +
                            " (REFNUM, TIE_TYPE, MDEPTH, TVD, NS_OFFSET, NS_DIR, EW_OFFSET, EW_DIR) VALUES (" +
                            std::to_string(m_refnum) + ", " + Literal(type) + ", " + std::to_string(md) + ", " +
                            Fixed(m_header.tieTvd) + ", " + Fixed(m_header.tieNs) + ", " +
                            Literal(m_header.tieNsDir) + ", " + Fixed(m_header.tieEw) + ", " +
                            Literal(m_header.tieEwDir) + ")");
}

bool MmsLoad::WriteRuns()
{
    if (m_args.inputType != 1)
        return true;
    for (const SurveyRun& run : m_runs) {
        if (!run.closed)
            continue;
        const std::string sql =
            "INSERT INTO " + Table(WDIR_SRUN) +
            " (REFNUM, TOP_DEPTH, BASE_DEPTH, SURV_DATE, CORR_ANG_FLAG, CORR_ANG, DECLIN_FLAG, SURV_N_REF, "
            "SURV_EQIP_TYPE, CALC_METHOD, SURV_VALUES, REPORT_VER, SURV_CONT, WRONG_PROJ, INCORRECT_REF, "
            "INCORRECT_ZONE, RUN_KB, ADJ_DEP_TO_KB) VALUES (" +
            std::to_string(m_refnum) + ", " + std::to_string(run.top) + ", " + std::to_string(run.base) + ", " +
            DateLiteral(run.date) + ", " + Literal(run.code) + ", " + Fixed(run.declination) + ", " +
            Literal(run.flag) + ", " + Literal(run.letter) + ", " + Literal(run.equipment) +
            ", 'RC', ' ', '    ', '     ', ' ', ' ', '    ', 0, ' ')";
        if (!m_session.Insert(sql))
            return false;
    }
    return true;
}

bool MmsLoad::WriteStations()
{
    if (m_n < 2)
        return true;
    const Station& last = m_stations[static_cast<std::size_t>(m_n - 1)];
    if (last.md < last.tvd)
        Message(" !!! ERROR in Computing TVD. TVD is greater than MD in _SURV table ");
    for (int i = 0; i < m_n; ++i) {
        const Station& st = m_stations[static_cast<std::size_t>(i)];
        const float values[ST_COUNT] = {st.md, st.tvd, st.inc, st.azi, st.ew, st.ns, st.corrAzi};
        if (!m_session.Insert(StationInsert(Table(WDIR_SURV), st.refnum, values)))
            return false;
    }
    return true;
}

void MmsLoad::ShowSummary()
{
    const std::string text = std::string("Load Directional Data complete - \n") +
                             (m_added ? "1 well is ADDED to Header table \n" : "1 well is REPLACED to Header table \n") +
                             std::to_string(m_n) + " records ADDED to " + WithoutOwner(Table(WDIR_SURV));
    Message(text, KV_MB_OK | KV_MB_ICONINFORMATION);
}

} // namespace kvdbmgr
