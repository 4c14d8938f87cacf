// CKvDb: the data-set base: shared connections, the query entry point with
// its failure report, progress and cancel, the query window.
#include "KvDb.h"

#include "KvDataItem.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbLayerData.h"
#include "KvDbLineDataItem.h"
#include "KvDbProgress.h"
#include "KvDispPoint.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "KvUtilGeo.h"
#include "KvUtilLLdrv.h"
#include "KvUtRegistry.h"
#include "kvmsgbox.h"
#include "ora_ident.h"

#include <cstdlib>
#include <iomanip>
#include <set>
#include <unistd.h>

CKvDbAbsDataMgr* CKvDb::m_pDb = nullptr;
CKvDbAbsDataMgr* CKvDb::m_pDbPoints = nullptr;
int CKvDb::m_nDbCount = 0;
bool CKvDb::m_bConnected = false;
bool CKvDb::m_bConnectedPoints = false;

namespace
{

constexpr double kArcSecond = 1.0 / 3600.0;
constexpr int kNoQuery = 999; // post or user set 999: no query

// The failures of the running map build, and whether the user was told.
std::vector<std::string>& BuildFailures()
{
    static std::vector<std::string> failures;
    return failures;
}
bool g_failureShown = false;

// What was told once in the running map build.
std::set<std::string>& ToldInBuild()
{
    static std::set<std::string> told;
    return told;
}

void Release(CKvDbAbsDataMgr*& db, bool& connected)
{
    if (db && (connected || db->IsConnected()))
        db->Disconnect();
    delete db;
    db = nullptr;
    connected = false;
}

void Join(CKvDbAbsDataMgr*& db, bool& connected)
{
    if (!db)
        db = new CKvDbAbsDataMgr(KV_CONNECT_ORACLE);
    if (!connected || !db->IsConnected()) {
        db->Connect();
        connected = true;
    }
}

} // namespace

CKvDb::CKvDb(CKvDbLayerData* store, CKvDbProgress* progress, CKvMapBounds* bounds, CKvDispMap* map,
             CKvSettings* settings)
    : m_pDispMap(map), m_pSettings(settings), m_eLayer(settings ? settings->GetLayerID() : L_NO_LAYER),
      m_pMapBounds(bounds), m_pProgress(progress), m_pLayerData(store)
{
    JoinConnections();
}

CKvDb::CKvDb()
{
    JoinConnections();
}

void CKvDb::JoinConnections()
{
    if (m_nDbCount++ != 0)
        return;
    try {
        Join(m_pDb, m_bConnected);
        Join(m_pDbPoints, m_bConnectedPoints);
    } catch (...) {
        // The constructor fails: this data set never counts as alive.
        --m_nDbCount;
        Release(m_pDb, m_bConnected);
        Release(m_pDbPoints, m_bConnectedPoints);
        throw;
    }
}

CKvDb::~CKvDb()
{
    if (--m_nDbCount != 0)
        return;
    Release(m_pDb, m_bConnected);
    Release(m_pDbPoints, m_bConnectedPoints);
}

unsigned CKvDb::V_QueryUSet(std::string, int, int)
{
    return QUERY_DONE;
}

bool CKvDb::DoQueryUSet(int post, int uset)
{
    m_bQueryFailed = false;
    if (post == kNoQuery || uset == kNoQuery)
        return true;
    std::ostringstream key;
    key << "Post#" << post << "\\"
        << "USET#" << uset;
    return QueryUSet(key.str(), post, uset);
}

bool CKvDb::QueryUSet(const std::string& key, int post, int uset)
{
    CKvLog::Output("QueryUSet-Start", KVLOG_DEBUG, false);
    if (!m_pDb) {
        CKvLog::Output("Db Ptr is NULL!\n", KVLOG_SYSTEM, true);
        return false;
    }
    m_strKey = key;
    unsigned result = QUERY_DONE;
    try {
        result = V_QueryUSet(key, post, uset);
    } catch (const CKvException& e) {
        // Whatever a data set lets through still ends the query as failed.
        ReportFailure(e.GetErrorMessage(true, true));
    }
    m_pDb->FreeData();
    if (m_pDbPoints)
        m_pDbPoints->FreeData();
    if (!m_bQueryFailed && m_pLayerData && m_pLayerData->GetUSetFailed(post, uset))
        ReportFailure("Not every item of the user set could be kept in the layer's spill files: " +
                      m_pLayerData->GetUSetFailure(post, uset));
    // A query that Cancel stopped (ORA-01013) ends the user set as cancelled.
    if (result == QUERY_CANCELLED || (m_bQueryFailed && CheckCancelButton())) {
        m_bQueryFailed = false;
        CKvLog::Output("Cancel Button Registered", KVLOG_SYSTEM, true);
        return false;
    }
    return !m_bQueryFailed;
}

void CKvDb::S_BeginBuild()
{
    BuildFailures().clear();
    g_failureShown = false;
    ToldInBuild().clear();
}

bool CKvDb::S_FirstInBuild(const std::string& what)
{
    return ToldInBuild().insert(what).second;
}

const std::vector<std::string>& CKvDb::S_GetBuildFailures()
{
    return BuildFailures();
}

void CKvDb::ReportFailure(const std::string& message, bool endsQuery)
{
    if (endsQuery)
        m_bQueryFailed = true;
    // After Cancel a failure is what Cancel did to a running query: logged,
    // not shown or counted as a failure of the build.
    if (CheckCancelButton()) {
        S_LogStoppedByCancel(m_eLayer, m_strKey, message);
        return;
    }
    S_ReportFailure(m_eLayer, m_strKey, message);
}

void CKvDb::S_LogStoppedByCancel(E_Layer layer, const std::string& key, const std::string& message)
{
    const std::string stopped = CKvLayerInfo::GetLayerTitle(layer) + " (" + key + ") stopped by Cancel";
    CKvLog::Output(CKvException::S_IsCancel(message) ? stopped + "." : stopped + ": " + message, KVLOG_SYSTEM, true);
}

void CKvDb::S_ReportFailure(E_Layer layer, const std::string& key, const std::string& message)
{
    const std::string title = CKvLayerInfo::GetLayerTitle(layer);
    const std::string line = title + " (" + key + ") could not be loaded completely: " + message;
    CKvLog::Output(line, KVLOG_SYSTEM, true);
    BuildFailures().push_back(line);
    // no work folder: the program's notice, said once in the process (at
    // its start), is the one box of it
    if (message.find(CKvDbLayerData::S_NoWorkFolder()) != std::string::npos) {
        CKvUtRegistry::S_CheckUserWorkFolder();
        return;
    }
    if (!g_failureShown) {
        g_failureShown = true;
        const std::string text = "The layer " + title + " could not be loaded completely.\n\n" + message +
                                 "\n\nFurther failures of this map build are written to the log.";
        KvShowMessage(text.c_str(), "Map build", KV_MB_OK | KV_MB_ICONWARNING);
    }
}

bool CKvDb::AddItem(int post, int uset, CKvDataItem* item)
{
    return m_pLayerData && m_pLayerData->AddItem(post, uset, item, m_pSettings);
}

bool CKvDb::IsDataItemFound(int post, int uset, CKvDataItem* item)
{
    return m_pLayerData && item && m_pLayerData->IsItemIDFound(post, uset, item->GetItemID(), m_pSettings);
}

bool CKvDb::CheckCancelButton()
{
    return m_pProgress && m_pProgress->CheckCancelButton() != 0;
}

void CKvDb::StepIt()
{
    if (m_pProgress && !CheckCancelButton() && m_pProgress->IsWindow())
        m_pProgress->StepIt();
}

void CKvDb::SetStatus(const char* text, int kind)
{
    const std::string status = CKvLayerInfo::GetLayerTitle(m_eLayer) + " - " + text;
    if (m_pProgress && !CheckCancelButton() && m_pProgress->IsWindow())
        m_pProgress->SetStatus(status.c_str());
    CKvLog::Output(status, kind, false);
}

double CKvDb::WindowEdge(bool latitude, bool maximum)
{
    if (!m_pMapBounds)
        return 0.0;
    double value;
    if (!m_pMapBounds->GetXYBounded()) {
        value = latitude ? (maximum ? m_pMapBounds->GetLatMax() : m_pMapBounds->GetLatMin())
                         : (maximum ? m_pMapBounds->GetLonMax() : m_pMapBounds->GetLonMin());
    } else {
        std::vector<CKvDispPoint> corners;
        GetMapBoundsMinMax(corners);
        const CMinMax2Dd_t box = CKvUtilGeo::PolyLineGetMinMax(corners);
        value = latitude ? (maximum ? box.m_dMaxX : box.m_dMinX) : (maximum ? box.m_dMaxY : box.m_dMinY);
    }
    return maximum ? value + kArcSecond : value - kArcSecond;
}

double CKvDb::GetLatMax()
{
    return WindowEdge(true, true);
}

double CKvDb::GetLatMin()
{
    return WindowEdge(true, false);
}

double CKvDb::GetLonMax()
{
    return WindowEdge(false, true);
}

double CKvDb::GetLonMin()
{
    return WindowEdge(false, false);
}

int CKvDb::GetProjection()
{
    return m_pMapBounds ? m_pMapBounds->GetPrimeProj() : 0;
}

int CKvDb::GetScale()
{
    return m_pMapBounds ? m_pMapBounds->GetScale() : 0;
}

void CKvDb::GetMapBoundsMinMax(std::vector<CKvDispPoint>& out)
{
    out.clear();
    if (!m_pMapBounds)
        return;
    const CKvMapBounds& b = *m_pMapBounds;
    const double corners[4][2] = {
        {b.GetXMin(), b.GetYMin()}, {b.GetXMin(), b.GetYMax()}, {b.GetXMax(), b.GetYMin()}, {b.GetXMax(), b.GetYMax()}};
    for (const auto& c : corners) {
        double lat = 0.0, lon = 0.0;
        CKvUtilLLdrv::XYdrv(c[0], c[1], &lat, &lon, b.GetPrimeProj(), b.GetFeet() ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
        out.emplace_back(lat, lon, 0.0, true);
    }
}

std::string CKvDb::GetComputerID()
{
    return CKvMisc::GetSessionMachineID();
}

void CKvDb::SetStreamPrecision(std::ostringstream& stream)
{
    stream << std::setprecision(6) << std::fixed << std::showpoint;
}

std::string CKvDb::GetUSetString(const std::string& key, const std::string& name) const
{
    std::string value;
    if (!m_pSettings)
        return value;
    if (m_pSettings->GetString(key + "\\" + name, value))
        return value;
    m_pSettings->GetString(key.substr(0, key.find('\\')) + "\\" + name, value);
    return value;
}

std::string CKvDb::GetDataset(const std::string& key) const
{
    std::string dataset;
    if (m_pSettings)
        m_pSettings->GetString(key + "\\DATASET", dataset);
    return dataset;
}

bool CKvDb::TableName(const std::string& owner, const std::string& dataset, const std::string& suffix,
                      std::string& table)
{
    if (dataset.empty()) {
        ReportFailure("No dataset is set for the user set.");
        return false;
    }
    if (!kvora::IsPlainIdentifier(dataset + suffix)) {
        ReportFailure("The dataset \"" + dataset + "\" is not a name a query can use.");
        return false;
    }
    if (!kvora::IsPlainIdentifier(owner)) {
        ReportFailure("The owner \"" + owner + "\" of the dataset " + dataset + " is not a name a query can use.");
        return false;
    }
    table = owner + "." + dataset + suffix;
    return true;
}

void CKvDb::DeleteTempRows(const std::string& owner, const std::string& reportId)
{
    if (!m_pDbPoints || !kvora::IsPlainIdentifier(owner))
        return;
    try {
        m_pDbPoints->Delete("delete from " + owner + ".tam2000_rpt_refnums where machine_id = " +
                            kvora::QuoteLiteral(GetComputerID()) + " and report_id = " + kvora::QuoteLiteral(reportId));
    } catch (const CKvException& e) {
        // The rows stay until this session's next query of the report id.
        CKvLog::Output(e.GetErrorMessage(true, true), KVLOG_SYSTEM, true);
    }
}

std::string CKvDb::TempIdQuery(const std::string& owner, const std::string& reportId)
{
    return std::string(" (SELECT refnum ") + " FROM " + owner + ".tam2000_rpt_refnums" +
           " WHERE report_id = " + kvora::QuoteLiteral(reportId) + " " +
           " AND machine_id = " + kvora::QuoteLiteral(GetComputerID()) + ")";
}

int CKvDb::StartRows(int& step, bool& extra)
{
    StepIt();
    const int n = m_pDb->NumberOfRows();
    ProgressPlan(n, step, extra);
    SetStatus(("Retrieving " + std::to_string(n) + " Record(s)\n").c_str(), KVLOG_SYSTEM);
    return n;
}

unsigned CKvDb::FileRows(int post, int uset, bool cancellable, const std::function<CKvDataItem*(int row)>& make)
{
    int step = 1;
    bool extra = false;
    const int n = StartRows(step, extra);
    for (int i = 0; i < n; ++i) {
        CKvDataItem* item = make(i);
        if (!item)
            continue;
        FileItem(post, uset, item);
        if (cancellable && CheckCancelButton())
            return QUERY_CANCELLED;
        if ((i + 1) % step == 0)
            StepIt();
    }
    FinishProgress(n, extra);
    return QUERY_DONE;
}

void CKvDb::EndQuery(bool plain, const std::string& owner, const std::string& reportId)
{
    if (m_pDbPoints)
        m_pDbPoints->FreeData();
    if (!plain)
        DeleteTempRows(owner, reportId);
}

std::string CKvDb::QuerySource(CKvQueryBuilder& builder, bool plain, const std::string& table, const std::string& id,
                               const std::string& owner, const std::string& reportId)
{
    if (plain)
        return builder.GetStrTable() + " where rownum != 0 " + builder.GetStrWhere();
    return table + " WHERE " + id + " IN " + TempIdQuery(owner, reportId);
}

void CKvDb::FileItem(int post, int uset, CKvDataItem* item)
{
    if (!AddItem(post, uset, item))
        delete item; // a duplicate of a user set ranked before this one
}

bool CKvDb::PenDown(const char* ptype, PenRule rule)
{
    if (rule == PenRule::None || !ptype || !ptype[0] || ptype[1])
        return true;
    const char c = ptype[0];
    return !(c == 'u' || c == 'U' || (rule == PenRule::UI && (c == 'i' || c == 'I')));
}

int CKvDb::AddVertices(CKvDbLineDataItem& item, CKvDbAbsDataMgr& db, int lat, PenRule rule)
{
    const int rows = db.NumberOfRows();
    for (int r = 0; r < rows; ++r)
        item.AddPoint(std::atof(db.GetItem(r, lat)), std::atof(db.GetItem(r, lat + 1)),
                      rule == PenRule::None || PenDown(db.GetItem(r, lat + 2), rule));
    return rows;
}

int CKvDb::ReadOutline(CKvDbLineDataItem& item, const std::string& table, const std::string& refnum)
{
    m_pDbPoints->Select("select  REFNUM,  LAT, LON, PTYPE FROM " + table +
                        " where REFNUM = " + kvora::QuoteLiteral(refnum) + " ORDER BY PTNUM");
    const int points = AddVertices(item, *m_pDbPoints, 1, PenRule::UI);
    m_pDbPoints->FreeData();
    return points;
}

std::string CKvDb::SqlNumber(const std::string& text)
{
    std::size_t i = text.size() > 1 && text[0] == '-' ? 1 : 0;
    bool digits = false, point = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return kvora::QuoteLiteral(text);
    }
    return digits ? text : kvora::QuoteLiteral(text);
}

void CKvDb::ProgressPlan(int rows, int& step, bool& extra)
{
    step = rows / 10;
    if (step == 0)
        step = 1;
    extra = false;
    if (rows / step > 10) {
        ++step;
        extra = true;
    }
}

void CKvDb::CountStep(int row, int step, int& steps)
{
    if ((row + 1) % step == 0) {
        StepIt();
        ++steps;
    }
}

void CKvDb::PadSteps(bool extra, int upTo, int& steps)
{
    if (extra) {
        StepIt();
        ++steps;
    }
    for (; steps < upTo; ++steps)
        StepIt();
}

void CKvDb::FinishProgress(int rows, bool extra)
{
    if (extra)
        StepIt();
    for (int k = rows; k < 10; ++k)
        StepIt();
}
