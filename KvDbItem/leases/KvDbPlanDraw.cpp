// CKvDbPlanItem: the plan on the map.  The polygon (filled, outlined or
// both, rejected when off the map or smaller than 0.01 in map units per
// unit of the scale), the posted-items entry, the sites (symbol 209, border
// symbol 208 and a stack of texts under each, turned by the bottom area's
// grid angle) and the plan label inside the polygon, unless the label goes
// to the sites.
#include "KvDbPlanItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvMapBounds.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"
#include "KvUtilGeo.h"

using namespace kvitem;
using kvfit::ItemKey;

namespace {

constexpr int kSiteSymbol = 209;
constexpr int kSiteBorder = 208;
// Least extent, in map units per unit of the map scale, of a drawn plan.
constexpr double kSmallestPlan = 0.01;

const std::string& Entry(const std::vector<std::string>& list, size_t i)
{
    static const std::string none;
    return i < list.size() ? list[i] : none;
}

} // namespace

void CKvDbPlanItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    EnterBuild();
    const std::string id = V_GetItemId();
    m_bStandardOpAbbr = ReadBoolOrWrite(para, ItemKey(para, KVS_PLAN_OPERATOR, KVS_STANDARD_OPABBR), true);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), 8);
    const int type = ReadInt(para, USetKey(para, KVS_TYPE), 0);
    const int width = ReadInt(para, USetKey(para, KVS_WIDTH), 0);
    const bool boundary = ReadBool(para, USetKey(para, KVS_PLOT_BOUNDARY), false);
    const bool fill = ReadBool(para, USetKey(para, KVS_LEASE_COLOR_FILL), false);
    const int fillColour = ReadInt(para, USetKey(para, KVS_COLOR_FILL_BAND), 8);

    std::vector<CKvDispPoint> vertices;
    ConvertVertices(vertices, para);
    CheckClosedPolygon(vertices);
    auto outlined = [&](CKvDispPolygon* polygon) {
        polygon->SetColor(colour, 0);
        polygon->SetLineType(type, 0);
        polygon->SetLineWidth(static_cast<unsigned char>(width), 0);
    };
    auto* first = new CKvDispPolygon(vertices);
    first->SetID(id);
    first->SetVisibility(fill || boundary);
    if (fill) {
        first->SetColor(fillColour, 0);
        first->SetFill(true);
    } else if (boundary) {
        outlined(first);
        first->SetFill(false);
    }
    CKvDispMap* map = para->GetDispMap();
    CKvDispMapClipper* clipper = map ? map->GetScissors() : nullptr;
    const bool onMap = clipper ? clipper->ClipPolygon(first) : true;
    double height = 0.0, across = 0.0;
    CKvUtilGeo::S_FindPolyHeightAndWidth(first->GetVertices(), height, across);
    const double scale = para->GetMapBounds() ? para->GetMapBounds()->GetScale() : 0.0;
    if (height / scale < kSmallestPlan || across / scale < kSmallestPlan || !onMap) {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        delete first;
        return;
    }
    bool kept = false;
    if (fill && boundary) {
        kept = AddDispItem(para, first, C_CULT_PLANS_POLYGON, false);
        auto* second = new CKvDispPolygon(vertices);
        second->SetID(id);
        outlined(second);
        second->SetVisibility(true);
        kept = AddDispItem(para, second, C_CULT_PLANS_POLYGON_BOUND, true) || kept;
    } else {
        kept = AddDispItem(para, first, C_CULT_PLANS_POLYGON_BOUND, false);
    }
    if (!kept) { // the display map has deleted what it refused
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(id, posted, nullptr);

    const bool siteText = ReadBool(para, PostKey(para, KVS_PLAN_POSTSITETEXT), false);
    if (ReadBool(para, USetKey(para, KVS_POST_SYMBOL), false) || siteText) {
        const int projection = para->GetMapBounds() ? para->GetMapBounds()->GetPrimeProj() : 0;
        m_vecSiteMapPoints.clear();
        for (const CKvDispPoint& site : m_vecSitePoints) {
            double x = 0.0, y = 0.0;
            // Site points hold the latitude in X and the longitude in Y.
            ConvertLLDrv(para, site.GetX(), site.GetY(), &x, &y, projection);
            m_vecSiteMapPoints.emplace_back(x, y, 0.0, true);
        }
        AddPlanSites();
    }
    if (!ReadBool(para, PostKey(para, KVS_PLAN_POSTSITETEXT), false)) {
        CKvDispPolygon label(vertices);
        PostText(para, &label);
    }
}

bool CKvDbPlanItem::AddPlanSites()
{
    CKvDataPara* para = GetDataPara();
    const double size = ReadDouble(para, PostKey(para, KVS_PLAN_SYMBOL_SIZE), 0.25);
    const int colour = ReadInt(para, USetKey(para, KVS_SYMBOL_COLOR), 6);
    const double symbolScale = ConvertToXY(para, size) * 0.005;
    for (size_t i = 0; i < m_vecSiteMapPoints.size(); ++i) {
        const CKvDispPoint at(m_vecSiteMapPoints[i].GetX(), m_vecSiteMapPoints[i].GetY(), 0.0, true);
        auto* symbol = new CKvDispSymbols(at, kSiteSymbol);
        symbol->SetID(V_GetItemId());
        symbol->SetScale(symbolScale);
        symbol->SetDegree(0.0);
        symbol->SetColor(colour, 0);
        if (!AddDispItem(para, symbol, C_CULT_PLANS_SYMBOL, true))
            continue;
        if (ReadBoolOrWrite(para, PostKey(para, KVS_PLAN_DISPLAY_SYMBOL_BORDER), true)) {
            const int borderColour = ReadIntOrWrite(para, PostKey(para, KVS_PLAN_SYMBOL_BORDER_COLOR), 0);
            const int borderWidth = ReadIntOrWrite(para, PostKey(para, KVS_PLAN_SYMBOL_BORDER_WIDTH), 0);
            auto* border = new CKvDispSymbols(at, kSiteBorder);
            border->SetID(V_GetItemId());
            border->SetScale(symbolScale);
            border->SetDegree(0.0);
            border->SetColor(borderColour, 0);
            border->SetLineWidth(static_cast<unsigned char>(borderWidth), 0);
            AddDispItem(para, border, C_CULT_PLANS_SYMBOL_BORDER, true);
        }
        CKvDispPoint anchor = at;
        anchor.SetY(anchor.GetY() - ConvertToXY(para, size) * 0.5);
        PostSymText(anchor, Entry(m_vecSiteNames, i), Entry(m_vecSiteTypes, i), Entry(m_vecSiteCancelDates, i));
    }
    return true;
}

void CKvDbPlanItem::PostSymText(CKvDispPoint anchor, std::string name, std::string type, std::string cancelDate)
{
    CKvDataPara* para = GetDataPara();
    const double angle = CKvDbUtil::S_GetAngle(m_strBottArea);
    std::vector<std::string> keys = ReadList(para, PostKey(para, KVS_SYMTXT_CHOSEN_TEXTS));
    if (ReadBool(para, PostKey(para, KVS_PLAN_POSTSITETEXT), false) && para->GetSettings()) {
        std::vector<std::string> label;
        if (para->GetSettings()->GetVecString(PostKey(para, KVS_CHOSEN_LIST_ITEMS), label))
            keys = label;
    }
    std::string horz = KVS_CENTER;
    CKvDispPoint pen = anchor;
    for (size_t i = 0; i < keys.size(); ++i) {
        const std::string& key = keys[i];
        std::string label = GetLocationText(para, key);
        if (label.empty()) {
            if (key == KVS_PLAN_SITE_CANCEL_DATE)
                label = cancelDate;
            else if (key == KVS_PLAN_SITE_NAME)
                label = name;
            else if (key == KVS_PLAN_SITE_TYPE)
                label = type;
        }
        if (label.empty() || label == " ")
            continue;
        const double height = ReadDouble(para, ItemKey(para, key, KVS_SYMTXT_HEIGHT), 0.2);
        const double offset = ReadDouble(para, ItemKey(para, key, KVS_SYMTXT_OFFSET), 0.1);
        const double gap = i == 0 && m_bBlockTooSmall ? 0.0 : ConvertToXY(para, offset);
        kvfit::StepDown(pen, gap + ConvertToXY(para, height * 0.5), angle);
        const int weight = ReadInt(para, ItemKey(para, key, KVS_SYMTXT_WEIGHT), 0);
        const int colour = ReadInt(para, ItemKey(para, key, KVS_SYMTXT_COLOR), 0);
        horz = ReadString(para, ItemKey(para, key, KVS_SYMTXT_HORIZ_JUST), horz);
        const KVCulture culture = GetCulture(key);
        auto* text = new CKvDispText;
        text->SetDegree(angle);
        text->SetLabel(label);
        text->SetVisibility(true);
        text->SetColor(colour, 0);
        text->SetLineType(0, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetVertHeight(static_cast<float>(ConvertToXY(para, height)));
        text->SetPoint(pen);
        text->SetID(V_GetItemId());
        if (horz == KVS_CENTER || horz == KVS_LEFT || horz == KVS_RIGHT)
            text->SetHorzJustify(horz == KVS_CENTER ? 'c' : horz == KVS_LEFT ? 'l' : 'r');
        text->SetVertJustify('o');
        if (culture == C_CULT_ALPHA_TEXT) // a key outside the label table posts nothing
            delete text;
        else
            AddDispItem(para, text, culture, true);
        kvfit::StepDown(pen, ConvertToXY(para, height * 0.5), angle);
    }
}
