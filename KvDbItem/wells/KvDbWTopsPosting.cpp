// CKvDbWTopsItem: how the formation tops post themselves on the well layer:
// the lists of tops and bases, along the well path at their depths (a tick,
// a depth and a label) or as a column of lines under the well's labels;
// the letter "T" that only marks a well with tops; and the name of the
// shallowest top beside the bottom hole.  Every text takes the colour and
// width of the tops user set (culture 233 or 232 + 100 x index).
//
// Posting along the path needs the well's directional survey; without one
// the tops of that mode are not posted.
#include "KvDbWTopsItem.h"

#include "KvDbDirectionalItem.h"
#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"

#include <cstdlib>
#include <memory>

using namespace kvitem;

bool CKvDbWTopsItem::PostText(CKvDataPara* para, char horz, char vert, const std::string& label, double angle,
                              const CKvDispPoint& point, double heightInches, int culture, bool clip,
                              bool showOnPreview)
{
    CKvSettings* settings = para->GetSettings();
    const std::string subLayer = PostKey(para, KVS_MUL_WELLTOP);
    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetHorzJustify(horz);
    text->SetVertJustify(vert);
    text->SetLabel(label);
    text->SetDegree(angle);
    text->SetColor(GetNthColor(settings, subLayer), 0);
    text->SetLineWidth(static_cast<unsigned char>(GetNthLineWidth(settings, subLayer)), 0);
    text->SetPoint(point);
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, heightInches)));
    if (CKvDbWellItem::S_IsInactiveWell(GetWellType()) &&
        ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false))
        text->SetColor(GetNthInactiveColor(settings, subLayer), 0);
    if (showOnPreview && para->IsPreviewMap())
        text->SetVisibility(true);
    return AddDispItem(para, text, static_cast<KVCulture>(culture), clip);
}

void CKvDbWTopsItem::V_AddToMap(CKvDataPara* para)
{
    SetDataPara(para);
    if (!para)
        return;
    bool postTops = ReadBool(para, PostKey(para, KVS_TOP_POSTDEPTHTOP), false);
    const bool postBases = ReadBool(para, PostKey(para, KVS_TOP_POSTDEPTHBASE), false);
    const int depthType = ReadInt(para, PostKey(para, KVS_TOP_DEPTHTYPE), 0);
    if (!ReadBool(para, PostKey(para, KVS_TOP_DISPLAY), false)) {
        if (ReadBool(para, PostKey(para, KVS_TOP_INDICATION), false))
            AddTopIndicationToMap(para);
        return;
    }
    if (!postTops && !postBases)
        postTops = true;
    if (depthType == 0 || depthType == 1) {
        const double offset = depthType == 1 ? m_dDrillElev : 0.0;
        std::vector<double> tvd;
        if (postTops) {
            GetVecTVD(tvd, true);
            DrawTops(para, &tvd, &m_vecTopTime, postBases, true, offset);
        }
        if (postBases) {
            GetVecTVD(tvd, false);
            DrawTops(para, &tvd, &m_vecBaseTime, postTops, false, offset);
        }
    } else if (depthType == 2) {
        if (postTops)
            DrawTops(para, &m_vecTopMD, &m_vecTopTime, postBases, true, 0.0);
        if (postBases)
            DrawTops(para, &m_vecBaseMD, &m_vecBaseTime, postTops, false, 0.0);
    }
    AddFirstTopLabel(para);
}

void CKvDbWTopsItem::DrawTops(CKvDataPara* para, const std::vector<double>* depths,
                              const std::vector<double>* times, bool other, bool top, double offset)
{
    const bool plotNet = ReadBool(para, PostKey(para, KVS_TOP_PLOTNET), false);
    const bool postEco = ReadBool(para, PostKey(para, KVS_TOP_POSTECO), false);
    const bool postTime = ReadBool(para, PostKey(para, KVS_TOP_POSTTIME), false);
    const bool postName = ReadBool(para, PostKey(para, KVS_TOP_POSTNAME), false);
    const bool postDepth = ReadBool(para, PostKey(para, KVS_TOP_POSTDEPTH), false);
    const double height = std::atof(ReadString(para, PostKey(para, KVS_TOP_TEXTHT), "").c_str());
    const int depthType = ReadInt(para, PostKey(para, KVS_TOP_DEPTHTYPE), 0);
    const int plotTops = ReadInt(para, PostKey(para, KVS_TOP_PLOTTOPS), 0);
    const double grid = ConvertToXY(para, ReadDouble(para, PostKey(para, KVS_TEX_GRIDSIZE), 0.0));
    const int annotate = ReadInt(para, PostKey(para, KVS_TOP_TEXTANNOTE), 0);
    const bool postFault = ReadBool(para, PostKey(para, KVS_TOP_POSTFAULT), false);
    const bool postPaleo = ReadBool(para, PostKey(para, KVS_TOP_POSTPALEO), false);
    const bool postGeo = ReadBool(para, PostKey(para, KVS_TOP_POSTGEO), false);
    const bool clip = ReadBool(para, PostKey(para, KVS_ADV_CLIP_WELLS), true);
    const int projection = para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
    const int culture = C_CULT_WELL_TOP_TEXT + 100 * GetIndex();
    const bool alongPath = plotTops == 0;
    const bool shortLine = !top && other; // base lines show no name and no ecozone
    const CKvDispPoint bottom = GetBottomPointXY();
    std::vector<double> topTVD;
    GetVecTVD(topTVD, true);

    double angle = 0.0;
    bool anyAdded = false, columnStarted = false;
    double columnY = 0.0;
    for (size_t i = 0; i < depths->size(); ++i) {
        const std::string type = i < m_vecType.size() ? m_vecType[i] : std::string();
        if (!((type == "FLT" && postFault) || (type == "PAL" && postPaleo) || (type == "GEO" && postGeo)))
            continue;
        char justify = 'c';
        const double depth = (*depths)[i] - offset;
        CKvDispPoint point;
        if (alongPath) {
            if (!m_pDirItem)
                continue;
            const std::unique_ptr<CKvDispPoint> onPath(
                m_pDirItem->GetCoorForGivenDepth(depth, depthType, angle, justify, projection));
            point = *onPath;
        } else {
            if (!columnStarted) {
                // Under the lowest of the well's own labels.
                double lowest = 0.0;
                bool first = true;
                for (const std::string* label :
                     {&KVS_WELL_NUMBER, &KVS_MEASURED_DEPTH, &KVS_TRUE_VERT_DEPTH, &KVS_API_NUMBER, &KVS_WELL_NAME}) {
                    const double y = GetOffsetPoint(*label).GetY();
                    if (first || y < lowest)
                        lowest = y;
                    first = false;
                }
                const double k = shortLine ? 2.0 : 1.0;
                columnY = lowest > 0.0 ? bottom.GetY() - grid * k : bottom.GetY() + lowest - grid * k;
                columnStarted = true;
            } else {
                columnY -= grid * (other ? 2.0 : 1.0);
            }
            point = CKvDispPoint(bottom.GetX(), columnY, 0.0, true);
        }
        point.SetZ(i < topTVD.size() ? -topTVD[i] : 0.0);
        if (annotate == 0)
            angle = CKvDbUtil::S_GetAngle(GetBottAreacode());

        const double m = depthType == 1 && plotNet ? -1.0 : 1.0;
        const std::string depthText = Format(" %.1lf ", depth * m);
        if (alongPath) {
            PostText(para, 'c', 'o', "-", angle, point, height, culture, clip, false);
            if (postDepth)
                PostText(para, justify == 'l' ? 'r' : 'l', 'o', depthText, angle, point, height, culture, clip, false);
        }
        std::string label;
        if (postDepth && plotTops == 1)
            label += depthText;
        if (postName && !shortLine)
            label += " " + (i < m_vecName.size() ? m_vecName[i] : std::string()) + " ";
        if (postEco && !shortLine)
            label += " " + (i < m_vecEcozone.size() ? m_vecEcozone[i] : std::string()) + " ";
        if (postTime)
            label += Format(" %.1lf ", i < times->size() ? (*times)[i] : 0.0);
        if (PostText(para, justify, 'o', label, angle, point, height, culture, clip, false))
            anyAdded = true;
    }
    if (!anyAdded)
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWTopsItem::AddTopIndicationToMap(CKvDataPara* para)
{
    const std::string letter = KVS_LETTER_V_FOR_VEL;
    const CKvDispPoint bottom = GetBottomPointXY();
    const double x = bottom.GetX() + GetOffsetPoint(letter).GetX();
    const double grid = ReadDouble(para, PostKey(para, KVS_TEX_GRIDSIZE), 0.0);
    const double distance = ReadDouble(para, PostKey(para, KVS_TEX_SYMBOLDISTANCE), 0.0);
    double v = grid * (ReadDouble(para, PostKey(para, letter + "\\" + KVS_TEX_VOFFSET), 0.0) + 0.5);
    if (v < 0.0)
        v -= distance;
    const double y = bottom.GetY() + ConvertToXY(para, v);
    const double height = ReadDouble(para, PostKey(para, letter + "\\" + KVS_TEX_TEXTHT), 0.0);
    if (!PostText(para, 'r', 'o', "T", CKvDbUtil::S_GetAngle(GetBottAreacode()), CKvDispPoint(x, y, 0.0, true),
                  height, C_CULT_WELL_TOP_INDICT + 100 * GetIndex(), true, true))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWTopsItem::AddFirstTopLabel(CKvDataPara* para)
{
    const std::string item = KVS_FIRST_TOP_NAME;
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), item) ||
        ReadList(para, PostKey(para, KVS_MUL_WELLTOP + "\\" + KVS_USET_LIST)).empty() || m_vecName.empty())
        return;
    const CKvDispPoint bottom = GetBottomPointXY();
    const CKvDispPoint shift = GetOffsetPoint(item);
    const CKvDispPoint point(bottom.GetX() + shift.GetX(), bottom.GetY() + shift.GetY(), 0.0, true);
    const char horz = HorzJust(ReadString(para, PostKey(para, item + "\\" + KVS_TEX_HJUST), ""), true);
    const char vert = VertJust(ReadString(para, PostKey(para, item + "\\" + KVS_TEX_VJUST), ""), false);
    const std::string label = para->IsPreviewMap() ? "FIRST TOP NAME" : m_vecName.front();
    const double height = ReadDouble(para, PostKey(para, item + "\\" + KVS_TEX_TEXTHT), 0.0);
    if (!PostText(para, horz, vert, label, CKvDbUtil::S_GetAngle(GetBottAreacode()), point, height,
                  C_CULT_WELL_TOP_TEXT + 100 * GetIndex(), true, true))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWTopsItem::V_AddAlpha(CKvDataPara* para)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    auto* text = new CKvDispText;
    text->SetLabel("");
    text->SetVisibility(false);
    AddDispItem(para, text, static_cast<KVCulture>(-64), false);
}
