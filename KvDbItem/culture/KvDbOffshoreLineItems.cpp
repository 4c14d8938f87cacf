// The offshore culture lines: construction, record and drawing.
#include "KvDbOffshoreLineItems.h"

#include "KvDispCircle.h"
#include "KvDispPolyLine.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLineSelect_p.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

#include <cmath>

using namespace kvitem;

namespace {

template <class T> CKvDataItem* Make()
{
    return new T;
}

const bool registered = CKvDataItem::S_RegisterItemKind(L_3MILE_LINES, &Make<CKvDb3MileItem>, nullptr) &&
                        CKvDataItem::S_RegisterItemKind(L_8G_LINES, &Make<CKvDb8MileItem>, nullptr) &&
                        CKvDataItem::S_RegisterItemKind(L_SHORELINES, &Make<CKvDbShoreLineItem>, nullptr) &&
                        CKvDataItem::S_RegisterItemKind(L_FAIRWAYS, &Make<CKvDbFairWayItem>, nullptr) &&
                        CKvDataItem::S_RegisterItemKind(L_LEASE_TERM, &Make<CKvDbLTILineItem>, nullptr);

// Degrees of the segment, between -90 and 90 so that a label never stands
// upside down; 0 for a segment of no length.
double LabelAngle(double dx, double dy)
{
    if (dx == 0.0)
        return dy > 0.0 ? 90.0 : dy < 0.0 ? -90.0 : 0.0;
    return std::atan(dy / dx) * 57.29578;
}

} // namespace

CKvDbOffshoreLineItem::CKvDbOffshoreLineItem(E_Layer layer, KVCulture culture, E_SELECTION selection,
                                             bool smoothing, E_LABELS labels, bool pointNumbersInRecord)
    : m_eCulture(culture), m_eSelection(selection), m_bSmoothing(smoothing), m_eLabels(labels),
      m_bPointNumbersInRecord(pointNumbersInRecord)
{
    (void)registered;
    SetLayerID(layer);
}

CKvDbOffshoreLineItem::~CKvDbOffshoreLineItem() = default;

CKvDbOffshoreLineItem& CKvDbOffshoreLineItem::operator=(const CKvDbOffshoreLineItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strRefNum = other.m_strRefNum;
        m_vecPtNums = other.m_vecPtNums;
    }
    return *this;
}

std::string CKvDbOffshoreLineItem::V_GetItemId()
{
    return m_strRefNum;
}

bool CKvDbOffshoreLineItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    DataOut(m_strRefNum);
    if (m_bPointNumbersInRecord)
        DataOut(m_vecPtNums);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbOffshoreLineItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_strRefNum);
    if (m_bPointNumbersInRecord)
        DataIn(m_vecPtNums);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbOffshoreLineItem::V_AddToMap(CKvDataPara* para)
{
    std::vector<CKvDispPoint> converted;
    ConvertVertices(converted, para);

    const int colour = ReadInt(para, PostKey(para, KVS_COLOR), 0);
    const int lineType = ReadInt(para, PostKey(para, KVS_LINE_TYPE), 0);
    const int lineWidth = ReadInt(para, PostKey(para, KVS_LINE_WIDTH), 0);
    std::vector<CKvDispPoint> drawn;
    bool smooth = false;
    if (m_eSelection == SELECT_ALL) {
        drawn = converted;
    } else {
        smooth = ReadBool(para, PostKey(para, KVS_SMOOTHING), false);
        const bool byFrequency = ReadBool(para, PostKey(para, KVS_DISPLAY_BY_FREQUENCY), false);
        const bool byDistance = ReadBool(para, PostKey(para, KVS_DISPLAY_BY_DISTANCE), false);
        const int frequency = ReadInt(para, PostKey(para, KVS_POINT_FREQUENCY_NUMEDIT), 0);
        const double spacing =
            ConvertToXY(para, ReadDouble(para, PostKey(para, KVS_POINT_BETWEEN_DISTANCE_NUMEDIT), 0.0));
        if (byDistance)
            drawn = m_eSelection == SELECT_RADIAL ? SelectByRadialDifference(converted, spacing)
                                                  : SelectByAccumulatedDistance(converted, spacing);
        else if (byFrequency)
            drawn = SelectByFrequency(converted, frequency);
    }

    auto* line = new CKvDispPolyLine(drawn);
    line->SetID(m_strRefNum);
    line->SetColor(colour, 0);
    line->SetLineType(lineType, 0);
    line->SetLineWidth(static_cast<unsigned char>(lineWidth), 0);
    if (m_bSmoothing)
        line->SetSmooth(smooth);
    const bool taken = AddDispItem(para, line, m_eCulture, true);

    if (m_eLabels == LABELS_ALWAYS || (m_eLabels == LABELS_WHEN_TAKEN && taken))
        AddPointNumbers(para, converted, colour);
}

void CKvDbOffshoreLineItem::AddPointNumbers(CKvDataPara* para, const std::vector<CKvDispPoint>& points, int colour)
{
    const size_t n = points.size();
    if (n == 0 || m_vecPtNums.size() != n || !DebugLabelsOn())
        return;
    const double radius = ConvertToXY(para, 0.0025);
    const double height = ConvertToXY(para, 0.01);
    for (size_t i = 0; i < n; ++i) {
        double angle = 0.0;
        if (i + 1 < n)
            angle = LabelAngle(points[i + 1].GetX() - points[i].GetX(), points[i + 1].GetY() - points[i].GetY());
        else if (i > 0)
            angle = LabelAngle(points[i].GetX() - points[i - 1].GetX(), points[i].GetY() - points[i - 1].GetY());

        auto* circle = new CKvDispCircle(points[i], radius);
        circle->SetDegree(0.0);
        circle->SetFill(true);
        circle->SetLineWidth(0, 0);
        circle->SetColor(colour, 0);
        circle->SetID(V_GetItemId());

        CKvDispPoint anchor(points[i].GetX(), points[i].GetY() + height, 0.0, true);
        CKvUtilGeo::RotatePoint(anchor, points[i], angle);
        auto* text = new CKvDispText;
        text->SetLabel(std::to_string(m_vecPtNums[i]));
        text->SetPoint(anchor);
        text->SetVertHeight(static_cast<float>(height));
        text->SetDegree(angle);
        text->SetFill(true);
        text->SetLineWidth(0, 0);
        text->SetColor(colour, 0);
        text->SetID(V_GetItemId());

        AddDispItem(para, circle, m_eCulture, true);
        AddDispItem(para, text, m_eCulture, true);
    }
}

CKvDb3MileItem::CKvDb3MileItem()
    : CKvDbOffshoreLineItem(L_3MILE_LINES, C_CULT_3M_LINE, SELECT_RADIAL, true, LABELS_WHEN_TAKEN, true)
{
}

CKvDb8MileItem::CKvDb8MileItem()
    : CKvDbOffshoreLineItem(L_8G_LINES, C_CULT_8M_LINE, SELECT_ACCUMULATED, true, LABELS_NONE, false)
{
}

CKvDbShoreLineItem::CKvDbShoreLineItem()
    : CKvDbOffshoreLineItem(L_SHORELINES, C_CULT_SHORELINE_LINE, SELECT_RADIAL, true, LABELS_ALWAYS, true)
{
}

CKvDbFairWayItem::CKvDbFairWayItem()
    : CKvDbOffshoreLineItem(L_FAIRWAYS, C_CULT_FW_LINE, SELECT_ALL, false, LABELS_ALWAYS, true)
{
}

CKvDbLTILineItem::CKvDbLTILineItem()
    : CKvDbOffshoreLineItem(L_LEASE_TERM, C_CULT_LTI_LINE, SELECT_ACCUMULATED, true, LABELS_NONE, false)
{
}
