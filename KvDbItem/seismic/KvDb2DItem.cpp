// CKvDb2DItem: construction, the record, the display options and the build
// frame (reshoot filter, track line, posted-items record).
#include "KvDb2DItem.h"

#include "KvDispMap.h"
#include "KvDispPolyLine.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

using namespace kvitem;

namespace {

const bool registered =
    CKvDataItem::S_RegisterItemKind(L_2D_SHOTPOINTS, [] { return static_cast<CKvDataItem*>(new CKvDb2DItem); }, nullptr);

bool IsOrdinary(const std::string& marker)
{
    return marker.empty() || marker == " ";
}

} // namespace

CKvDb2DItem::CKvDb2DItem()
{
    (void)registered;
    SetLayerID(L_2D_SHOTPOINTS);
}

CKvDb2DItem::~CKvDb2DItem() = default;

CKvDb2DItem& CKvDb2DItem::operator=(const CKvDb2DItem& other)
{
    if (this != &other)
        SetItemID(other.GetItemID());
    return *this;
}

std::string CKvDb2DItem::V_GetItemId()
{
    SetItemID(m_strRefNum);
    return m_strRefNum;
}

bool CKvDb2DItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strRefNum);
    DataOut(m_vecPointNum);
    DataOut(m_strLineNum);
    DataOut(m_strLnPrefix);
    DataOut(m_vecReshot);
    DataOut(m_nDbPosInc);
    DataOut(m_nDbNegInc);
    DataOut(m_nFirstShotPoint);
    DataOut(m_nLastShotPoint);
    DataOut(m_strContractor);
    DataOut(m_strYearShot);
    DataOut(m_nVersion);
    DataOut(m_strDataSource);
    DataOut(m_vecWaterDepth);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDb2DItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strRefNum);
    DataIn(m_vecPointNum);
    DataIn(m_strLineNum);
    DataIn(m_strLnPrefix);
    DataIn(m_vecReshot);
    DataIn(m_nDbPosInc);
    DataIn(m_nDbNegInc);
    DataIn(m_nFirstShotPoint);
    DataIn(m_nLastShotPoint);
    DataIn(m_strContractor);
    DataIn(m_strYearShot);
    DataIn(m_nVersion);
    DataIn(m_strDataSource);
    DataIn(m_vecWaterDepth);
    m_nDbPosFF = 0;
    m_nDbNegFF = 0;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDb2DItem::ReadOptions(CKvDataPara* para)
{
    m_bPostTrackLine = ReadBool(para, USetKey(para, KVS_POST_2D_TRACK_LINE), true);
    m_nColor = ReadInt(para, USetKey(para, KVS_COLOR), m_nColor);
    m_nType = ReadInt(para, USetKey(para, KVS_TYPE), 0);
    m_nWidth = ReadInt(para, USetKey(para, KVS_WIDTH), 0);
    m_dPtDistance = ReadDouble(para, PostKey(para, KVS_2D_PT_DISTANCE), m_dPtDistance);
    m_nPtIncrement = ReadInt(para, PostKey(para, KVS_2D_PT_INCREMENT), m_nPtIncrement);
    m_nOffset = ReadInt(para, PostKey(para, KVS_2D_OFFSET), m_nOffset);
    m_dSymbolSize = ReadDouble(para, PostKey(para, KVS_2D_SYMBOL_SIZE), m_dSymbolSize);
    m_nSymbolType = ReadInt(para, PostKey(para, KVS_2D_SYMBOL_TYPE), m_nSymbolType);
    m_nSymbolColor = ReadInt(para, PostKey(para, KVS_2D_SYMBOL_COLOR), m_nSymbolColor);
    m_nSymbolWeight = ReadInt(para, PostKey(para, KVS_2D_SYMBOL_WEIGHT), m_nSymbolWeight);
    m_bSameSymbolColor = ReadBool(para, PostKey(para, KVS_2D_SAME_SYMBOL_COLOR), m_bSameSymbolColor);
    m_bAnnotateFirstLast = ReadBool(para, PostKey(para, KVS_ANNOTATE_FIRST_AND_LAST_PTS), false);
    m_dTextDistance = ReadDouble(para, PostKey(para, KVS_2D_TEXT_DISTANCE), m_dTextDistance);
    m_nTextIncrement = ReadInt(para, PostKey(para, KVS_2D_TEXT_INCREMENT), m_nTextIncrement);
    m_dTextHeight = ReadDouble(para, PostKey(para, KVS_2D_TEXT_HEIGHT), m_dTextHeight);
    m_nTextColor = ReadInt(para, PostKey(para, KVS_2D_TEXT_COLOR), m_nTextColor);
    m_nTextWeight = ReadInt(para, PostKey(para, KVS_2D_TEXT_WEIGHT), m_nTextWeight);
    m_bSameTextColor = ReadBool(para, PostKey(para, KVS_2D_SAME_TEXT_COLOR), m_bSameTextColor);
    m_strTextLocation = ReadString(para, PostKey(para, KVS_2D_TEXT_LOCATION), m_strTextLocation);
    m_bIgnoreReshoot = ReadBool(para, PostKey(para, KVS_2D_IGNORE_RESHOOT), false);
    m_bPostSymbol = ReadBool(para, PostKey(para, KVS_POST_SYMBOL_ON_OFF), false);
    m_bPlotLineNum = ReadBool(para, PostKey(para, KVS_2D_PLOT_LINENUM), m_bPlotLineNum);
}

void CKvDb2DItem::V_AddToMap(CKvDataPara* para)
{
    std::vector<CKvDispPoint> points;
    ConvertVertices(points, para);
    if (points.empty())
        return;
    ReadOptions(para);
    m_bOnDbPoint = false;
    m_dAvgDist = 0.0;
    m_dLineDirection = CKvUtilGeo::FindAngle(points.front(), points.back());

    // The numbers and markers of this build.  A marker list shorter than
    // the vertices counts the missing ones as ordinary shot points.
    // Filtered into copies: the item's lists keep matching its vertices for
    // the next build.
    m_vecBuildNum = m_vecPointNum;
    m_vecBuildReshot = m_vecReshot;
    const bool numbered = m_vecBuildNum.size() == points.size();
    if (!m_vecReshot.empty() && numbered) {
        m_vecBuildReshot.resize(points.size());
        const std::vector<CKvDispPoint> allPoints = points;
        const std::vector<int> allNums = m_vecBuildNum;
        const std::vector<std::string> allMarkers = m_vecBuildReshot;
        points.clear();
        m_vecBuildNum.clear();
        m_vecBuildReshot.clear();
        const size_t n = allPoints.size();
        std::vector<bool> keep(n, true);
        for (size_t i = 0; i < n; ++i) {
            if (m_bIgnoreReshoot) {
                keep[i] = IsOrdinary(allMarkers[i]);
            } else if (i + 1 < n && allNums[i] == allNums[i + 1] && keep[i]) {
                // Of a pair with one number the reshot one stays.
                if (IsOrdinary(allMarkers[i]))
                    keep[i] = false;
                else
                    keep[i + 1] = false;
            }
        }
        for (size_t i = 0; i < n; ++i)
            if (keep[i]) {
                points.push_back(allPoints[i]);
                m_vecBuildNum.push_back(allNums[i]);
                m_vecBuildReshot.push_back(allMarkers[i]);
            }
        if (points.empty())
            return;
    }

    auto* track = new CKvDispPolyLine(points);
    track->SetID(V_GetItemId());
    track->SetColor(m_nColor, 0);
    track->SetLineType(m_nType, 0);
    track->SetLineWidth(static_cast<unsigned char>(m_nWidth), 0);
    track->SetVisibility(m_bPostTrackLine);
    if (!AddDispItem(para, track, C_CULT_2D_LINE, true) || track->GetVertices().empty())
        return;
    const std::vector<CKvDispPoint> clipped = track->GetVertices();

    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(m_strLineNum + std::to_string(m_nVersion), posted, nullptr);

    if (m_bPostSymbol) {
        if (numbered)
            BuildSymbol(points);
        else
            CKvLog::Output(m_strLineNum + ": the shot-point numbers do not match the shot points; no symbols posted.",
                           KVLOG_SYSTEM, false);
    }
    if (m_bPlotLineNum) {
        std::vector<CKvDispPoint> vertices = clipped;
        BuildLineNumber(vertices);
    }
}
