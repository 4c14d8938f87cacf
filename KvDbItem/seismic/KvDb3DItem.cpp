// CKvDb3DItem: construction, the record, the grid geometry and the build
// frame.
#include "KvDb3DItem.h"

#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvMath.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;

namespace {

const bool registered =
    CKvDataItem::S_RegisterItemKind(L_3D_SHOTPOINTS, [] { return static_cast<CKvDataItem*>(new CKvDb3DItem); }, nullptr);

// Feet in a metre, as the survey spacings are turned into feet.
constexpr double kFeetPerMetre = 3.28083333;

} // namespace

CKvDb3DItem::CKvDb3DItem()
{
    (void)registered;
    SetLayerID(L_3D_SHOTPOINTS);
}

CKvDb3DItem::~CKvDb3DItem() = default;

CKvDb3DItem& CKvDb3DItem::operator=(const CKvDb3DItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strSurveyName = other.m_strSurveyName;
    }
    return *this;
}

std::string CKvDb3DItem::V_GetItemId()
{
    SetItemID(m_strSurveyName);
    return m_strSurveyName;
}

void CKvDb3DItem::AddDbLineNum(int inlineNumber, int crosslineNumber)
{
    m_vecLineNums.emplace_back(inlineNumber, crosslineNumber);
}

bool CKvDb3DItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strSurveyName);
    for (const double* d : {&m_dInlineDist, &m_dXlineDist, &m_dInLineZoneDir, &m_dLatOrig, &m_dLonOrig})
        DataOut(*d);
    for (const int* i : {&m_nZoneShot, &m_nStartInline, &m_nEndInline, &m_nStartXline, &m_nEndXline, &m_nInlineOrig,
                         &m_nXlineOrig})
        DataOut(*i);
    DataOut(m_bRegular);
    DataOut(m_vecVtxXline);
    DataOut(m_vecVtxInline);
    for (const std::string* s :
         {&m_strInlinePrefix, &m_strInlineSuffix, &m_strXlinePrefix, &m_strXlineSuffix, &m_strContractor,
          &m_strSortFlag1, &m_strSortFlag2, &m_strSortFlag3, &m_strShotBy, &m_strShotDate, &m_strProcBy,
          &m_strProcDate, &m_strStatus, &m_strOwnership, &m_strRevDate, &m_strEntryDate, &m_strRefNum})
        DataOut(*s);
    std::vector<int> inlines, crosslines;
    for (const auto& [i, x] : m_vecLineNums) {
        inlines.push_back(i);
        crosslines.push_back(x);
    }
    DataOut(inlines);
    DataOut(crosslines);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDb3DItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strSurveyName);
    for (double* d : {&m_dInlineDist, &m_dXlineDist, &m_dInLineZoneDir, &m_dLatOrig, &m_dLonOrig})
        DataIn(*d);
    for (int* i : {&m_nZoneShot, &m_nStartInline, &m_nEndInline, &m_nStartXline, &m_nEndXline, &m_nInlineOrig,
                   &m_nXlineOrig})
        DataIn(*i);
    DataIn(m_bRegular);
    DataIn(m_vecVtxXline);
    DataIn(m_vecVtxInline);
    for (std::string* s : {&m_strInlinePrefix, &m_strInlineSuffix, &m_strXlinePrefix, &m_strXlineSuffix,
                           &m_strContractor, &m_strSortFlag1, &m_strSortFlag2, &m_strSortFlag3, &m_strShotBy,
                           &m_strShotDate, &m_strProcBy, &m_strProcDate, &m_strStatus, &m_strOwnership,
                           &m_strRevDate, &m_strEntryDate, &m_strRefNum})
        DataIn(*s);
    std::vector<int> inlines, crosslines;
    DataIn(inlines);
    DataIn(crosslines);
    // A pair needs both numbers: a shorter crossline list marks the record
    // as damaged.
    if (crosslines.size() < inlines.size())
        MarkRecordDamaged();
    for (size_t i = 0; i < inlines.size() && i < crosslines.size(); ++i)
        m_vecLineNums.emplace_back(inlines[i], crosslines[i]);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

// --- Geometry ----------------------------------------------------------------

double CKvDb3DItem::InlineSpacing() const
{
    const CKvDataPara* para = GetDataPara();
    const bool feet = !para || !para->GetMapBounds() || para->GetMapBounds()->GetFeet();
    return feet ? m_dInlineDist * kFeetPerMetre : m_dInlineDist;
}

double CKvDb3DItem::XlineSpacing() const
{
    const CKvDataPara* para = GetDataPara();
    const bool feet = !para || !para->GetMapBounds() || para->GetMapBounds()->GetFeet();
    return feet ? m_dXlineDist * kFeetPerMetre : m_dXlineDist;
}

double CKvDb3DItem::GetConvertedInlineDir()
{
    const double d = m_dInLineZoneDir;
    if (d < 0.0)
        return 0.0;
    if (d <= 90.0)
        return -d;
    if (d <= 360.0)
        return 360.0 - d;
    return -90.0;
}

CKvDispPoint CKvDb3DItem::GetXYPos(double inlineNumber, double crosslineNumber)
{
    CKvDataPara* para = GetDataPara();
    const int prime = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : m_nZoneShot;
    double ox = 0.0, oy = 0.0;
    ConvertLLDrv(para, m_dLatOrig / 3600.0, m_dLonOrig / 3600.0, &ox, &oy, m_nZoneShot);
    const CKvDispPoint origin(ox, oy, 0.0, true);
    CKvDispPoint p(ox + (inlineNumber - m_nInlineOrig) * InlineSpacing(),
                   oy + (crosslineNumber - m_nXlineOrig) * XlineSpacing(), 0.0, true);
    m_dLastRotation = GetConvertedInlineDir();
    CKvUtilGeo::RotatePoint(p, origin, m_dLastRotation);
    if (prime != m_nZoneShot) {
        double lat = 0.0, lon = 0.0, x = 0.0, y = 0.0;
        ConvertXYDrv(para, p.GetX(), p.GetY(), &lat, &lon, m_nZoneShot);
        ConvertLLDrv(para, lat, lon, &x, &y, prime);
        p = CKvDispPoint(x, y, 0.0, true);
    }
    return p;
}

void CKvDb3DItem::GetLineFromXY(CKvDispPoint point, double& inlineNumber, double& crosslineNumber)
{
    CKvDataPara* para = GetDataPara();
    const int prime = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : m_nZoneShot;
    double ox = 0.0, oy = 0.0;
    ConvertLLDrv(para, m_dLatOrig / 3600.0, m_dLonOrig / 3600.0, &ox, &oy, m_nZoneShot);
    if (prime != m_nZoneShot) {
        double lat = 0.0, lon = 0.0, x = 0.0, y = 0.0;
        ConvertXYDrv(para, point.GetX(), point.GetY(), &lat, &lon, prime);
        ConvertLLDrv(para, lat, lon, &x, &y, m_nZoneShot);
        point = CKvDispPoint(x, y, 0.0, true);
    }
    CKvUtilGeo::RotatePoint(point, CKvDispPoint(ox, oy, 0.0, true), -GetConvertedInlineDir());
    // A spacing of 0 has no grid: every point lies on the origin's lines.
    const double di = InlineSpacing(), dx = XlineSpacing();
    inlineNumber = m_nInlineOrig + (di != 0.0 ? (point.GetX() - ox) / di : 0.0);
    crosslineNumber = m_nXlineOrig + (dx != 0.0 ? (point.GetY() - oy) / dx : 0.0);
}

std::vector<CKvDispPoint> CKvDb3DItem::BuildRegular3D()
{
    const int corners[5][2] = {{m_nStartInline, m_nStartXline},
                               {m_nEndInline, m_nStartXline},
                               {m_nEndInline, m_nEndXline},
                               {m_nStartInline, m_nEndXline},
                               {m_nStartInline, m_nStartXline}};
    std::vector<CKvDispPoint> outline;
    for (const auto& c : corners) {
        outline.push_back(GetXYPos(c[0], c[1]));
        m_vecVtxInline.push_back(c[0]);
        m_vecVtxXline.push_back(c[1]);
        AddDbLineNum(c[0], c[1]);
    }
    return outline;
}

std::vector<CKvDispPoint> CKvDb3DItem::BuildRegular3DLatLon()
{
    CKvDataPara* para = GetDataPara();
    const int prime = para && para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : m_nZoneShot;
    std::vector<CKvDispPoint> outline = BuildRegular3D();
    for (CKvDispPoint& p : outline) {
        double lat = 0.0, lon = 0.0;
        ConvertXYDrv(para, p.GetX(), p.GetY(), &lat, &lon, prime);
        p = CKvDispPoint(lat, lon, 0.0, true);
    }
    return outline;
}

void CKvDb3DItem::FindFirstValidLine(double& number, int offset, int increment)
{
    if (increment <= 0)
        return;
    const long long r = (static_cast<long long>(number) - offset) % increment;
    if (r != 0)
        number += static_cast<double>(increment - r);
}

bool CKvDb3DItem::LinenumIsOnInc(double number, int increment, int offset)
{
    return increment != 0 && (static_cast<long long>(number) - offset) % increment == 0;
}

double CKvDb3DItem::GetCorrespondXline(double inlineNumber, int i, int j)
{
    const double di = m_vecVtxInline[j] - m_vecVtxInline[i];
    const double m = di != 0.0 ? (m_vecVtxXline[j] - m_vecVtxXline[i]) / di : 0.0;
    return m_vecVtxXline[i] + m * (inlineNumber - m_vecVtxInline[i]);
}

double CKvDb3DItem::GetCorrespondInline(double crosslineNumber, int i, int j)
{
    const double di = m_vecVtxInline[j] - m_vecVtxInline[i];
    const double m = di != 0.0 ? (m_vecVtxXline[j] - m_vecVtxXline[i]) / di : 0.0;
    // A slope of 0 runs along one crossline: no inline reaches another.
    if (m == 0.0)
        return m_vecVtxInline[i];
    return (crosslineNumber - m_vecVtxXline[i] + m * m_vecVtxInline[i]) / m;
}

bool CKvDb3DItem::CheckNullLineNumbers()
{
    for (const auto& [i, x] : m_vecLineNums)
        if (i == -1 && x == -1)
            return true;
    return false;
}

bool CKvDb3DItem::CheckValidXInline()
{
    return !m_vecLineNums.empty() && m_vecLineNums.back() == std::make_pair(0, 0);
}

bool CKvDb3DItem::CheckAndClosePolygon(std::vector<CKvDispPoint>& points)
{
    if (points.empty())
        return false;
    const CKvDispPoint& first = points.front();
    const CKvDispPoint& last = points.back();
    // Closed only when both coordinates agree (not either one of them).
    if (first.GetX() == last.GetX() && first.GetY() == last.GetY())
        return false;
    const CKvDispPoint copy = first;
    points.push_back(copy);
    return true;
}

bool CKvDb3DItem::Usable(int increment, const std::string& what)
{
    if (increment >= 1)
        return true;
    if (m_setLogged.insert(what).second)
        CKvLog::Output(m_strSurveyName + ": " + what + " increment below 1; nothing is stepped by it.", KVLOG_SYSTEM,
                       false);
    return false;
}

// --- Build -------------------------------------------------------------------

void CKvDb3DItem::V_AddToMap(CKvDataPara* para)
{
    m_setLogged.clear();
    std::vector<CKvDispPoint> outline;
    if (m_bRegular)
        outline = BuildRegular3D();
    else
        ConvertVertices(outline, para);
    const bool nullNumbers = CheckNullLineNumbers();
    CheckAndClosePolygon(outline);
    if (!m_vecLineNums.empty()) {
        if (!nullNumbers) {
            for (const auto& [i, x] : m_vecLineNums)
                if (i != -1 && x != -1)
                    m_vecLineNumOutline.push_back(GetXYPos(i, x));
        } else {
            m_vecLineNumOutline = outline;
        }
    }
    if (!m_vecLineNumOutline.empty()) {
        m_vecPolygonPts = m_vecLineNumOutline;
        CheckAndClosePolygon(m_vecPolygonPts);
    }

    const bool fill = ReadBool(para, USetKey(para, KVS_LEASE_COLOR_FILL), false);
    const bool boundary = ReadBool(para, USetKey(para, KVS_PLOT_BOUNDARY), false);
    bool drawn = false;
    if (fill)
        drawn = AddFillPolygon(outline) || drawn;
    if (boundary)
        drawn = AddPolygonBounds(outline) || drawn;
    if (!fill && !boundary) {
        auto* hidden = new CKvDispPolygon(m_vecPolygonPts);
        hidden->SetID(V_GetItemId());
        hidden->SetColor(0, 0);
        hidden->SetLineWidth(0, 0);
        hidden->SetLineType(0, 0);
        hidden->SetVisibility(false);
        if (AddDispItem(para, hidden, C_CULT_3D_POLYGON_BOUND, true)) {
            m_vecPolygonPts = hidden->GetVertices();
            drawn = true;
        }
    }
    if (!m_vecLineNumOutline.empty())
        CKvLog::Output(m_strSurveyName + (FindDirection(m_vecLineNumOutline) ? " is counter-clockwise." : " is clockwise."),
                       KVLOG_DEBUG, false);
    CheckAndClosePolygon(m_vecPolygonPts);
    if (!drawn)
        return;

    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(GetItemID(), posted, nullptr);
    const std::string head = m_strSurveyName + " has no enough info.";

    m_nInlinePtInc = ReadInt(para, PostKey(para, KVS_3D_INLINE_POINT_INCREMENT), m_nInlinePtInc);
    m_nInlinePtOffset = ReadInt(para, PostKey(para, KVS_3D_INLINE_POINT_OFFSET), m_nInlinePtOffset);
    m_nXlinePtInc = ReadInt(para, PostKey(para, KVS_3D_XLINE_POINT_INCREMENT), m_nXlinePtInc);
    m_nXlinePtOffset = ReadInt(para, PostKey(para, KVS_3D_XLINE_POINT_OFFSET), m_nXlinePtOffset);
    if (ReadBool(para, PostKey(para, KVS_3D_XLINE_CHECK_TRACKLINE), false)) {
        if (nullNumbers)
            CKvLog::Output(head + " Can't build X lines.", KVLOG_SYSTEM, false);
        else
            BuildXLines();
    }
    if (ReadBool(para, PostKey(para, KVS_3D_INLINE_CHECK_TRACKLINE), false)) {
        if (nullNumbers)
            CKvLog::Output(head + " Can't build In lines.", KVLOG_SYSTEM, false);
        else
            BuildInLines();
    }
    const bool inlineNumbers = ReadBool(para, PostKey(para, KVS_3D_INLINE_CHECK_LINENUM), false);
    const bool xlineNumbers = ReadBool(para, PostKey(para, KVS_3D_XLINE_CHECK_LINENUM), false);
    if (inlineNumbers) {
        m_nInlineNumInc = ReadInt(para, PostKey(para, KVS_3D_INLINENUM_INC), m_nInlineNumInc);
        m_nInlineNumOffset = ReadInt(para, PostKey(para, KVS_3D_INLINENUM_OFFSET), m_nInlineNumOffset);
        if (nullNumbers)
            CKvLog::Output(head + " Can't add In line numbers.", KVLOG_SYSTEM, false);
        else
            BuildInlineNumber();
    }
    if (xlineNumbers) {
        m_nXlineNumInc = ReadInt(para, PostKey(para, KVS_3D_XLINENUM_INC), m_nXlineNumInc);
        m_nXlineNumOffset = ReadInt(para, PostKey(para, KVS_3D_XLINENUM_OFFSET), m_nXlineNumOffset);
        if (nullNumbers)
            CKvLog::Output(head + " Can't add X line numbers.", KVLOG_SYSTEM, false);
        else
            BuildXlineNumber();
    }
    if (!inlineNumbers && !xlineNumbers && !NumbersFromPolygon())
        return;
    if (ReadBool(para, PostKey(para, KVS_3D_CHECK_ADD_PT), false)) {
        if (nullNumbers)
            CKvLog::Output(head + " Can't add points.", KVLOG_SYSTEM, false);
        else
            BuildPoints(outline);
    }
}

bool CKvDb3DItem::NumbersFromPolygon()
{
    CheckDuplicatePoints(m_vecPolygonPts);
    for (const CKvDispPoint& p : m_vecPolygonPts) {
        double inlineNumber = 0.0, crosslineNumber = 0.0;
        GetLineFromXY(p, inlineNumber, crosslineNumber);
        m_vecVtxInline.push_back(CKvMath::S_RoundNumber(inlineNumber, 0));
        m_vecVtxXline.push_back(CKvMath::S_RoundNumber(crosslineNumber, 0));
    }
    return !m_vecVtxInline.empty() || !m_vecVtxXline.empty();
}
