// CKvDbPlatformItem: construction, the item record, the label texts and the
// drawing: a square "PF_SYMBOL_SIZE" inches wide on each point (a structure
// has one; more are logged and drawn all the same) and the label lines
// hanging from the middle of the last square's lower edge.
#include "KvDbPlatformItem.h"

#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvMisc.h"
#include "KvSettingKeys.h"

using namespace kvitem;

bool CKvDbPlatformItem::m_bStandardOpAbbr = false;

namespace {

[[maybe_unused]] const bool registered = CKvDataItem::S_RegisterItemKind(
    L_PLATFORMS, [] { return static_cast<CKvDataItem*>(new CKvDbPlatformItem); }, nullptr);

// The square's colour of the layer's default settings, where it is missing.
constexpr int kDefaultColour = 5;

struct ItemCulture
{
    const std::string* item;
    KVCulture culture;
};

const ItemCulture kCultures[] = {
    {&KVS_COMPLEX_ID, C_CULT_PLAT_COMPNUM_TEXT},   {&KVS_ABANDONED_FLAG, C_CULT_PLAT_ABANDON_TEXT},
    {&KVS_DIST2SHORE, C_CULT_PLAT_D2S_TEXT},       {&KVS_DRILL_FLAG, C_CULT_PLAT_DRILL_TEXT},
    {&KVS_PF_COMPANY, C_CULT_PLAT_COMPANY_TEXT},   {&KVS_HELIPORT_FLAG, C_CULT_PLAT_HELI_TEXT},
    {&KVS_PROD_FLAG, C_CULT_PLAT_PRODFLG_TEXT},    {&KVS_OIL_PROD_FLAG, C_CULT_PLAT_OILPROD_TEXT},
    {&KVS_STRUC_NAME, C_CULT_PLAT_STRUCNAM_TEXT},
};

} // namespace

CKvDbPlatformItem::CKvDbPlatformItem()
{
    SetLayerID(L_PLATFORMS);
}

CKvDbPlatformItem::~CKvDbPlatformItem() = default;

std::string CKvDbPlatformItem::V_GetItemId()
{
    return m_strComplexNum + "-" + m_strStrucNum;
}

bool CKvDbPlatformItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    for (const std::string* text : {&m_strComplexNum, &m_strAbandonedFlg, &m_strDist2Shore, &m_strDrillFlg,
                                    &m_strCompany, &m_strHeliFlg, &m_strProdFlg, &m_strOilProdFlg, &m_strStrucName,
                                    &m_strStrucNum, &m_strRemovalDate})
        DataOut(*text);
    DataOut(m_bPostAllText);
    DataOut(m_strAreaCode);
    DataOut(m_strMMSCode);
    DataOut(m_nBlockNum);
    DataOut(m_strExtension);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbPlatformItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId() ||
        !WakeStrings({&m_strComplexNum, &m_strAbandonedFlg, &m_strDist2Shore, &m_strDrillFlg, &m_strCompany,
                      &m_strHeliFlg, &m_strProdFlg, &m_strOilProdFlg, &m_strStrucName, &m_strStrucNum,
                      &m_strRemovalDate}))
        return false;
    DataIn(m_bPostAllText);
    if (!WakeStrings({&m_strAreaCode, &m_strMMSCode}))
        return false;
    DataIn(m_nBlockNum);
    if (!WakeStrings({&m_strExtension}))
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

std::string CKvDbPlatformItem::GetLocationText(CKvDataPara* para, std::string item)
{
    if (item == KVS_COMPLEX_ID)
        return m_strComplexNum;
    if (item == KVS_ABANDONED_FLAG)
        return m_strAbandonedFlg;
    if (item == KVS_DIST2SHORE)
        return m_strDist2Shore;
    if (item == KVS_DRILL_FLAG)
        return m_strDrillFlg;
    if (item == KVS_PF_COMPANY) {
        const std::string group = PostKey(para, KVS_PF_COMPANY) + "\\";
        if (!ReadMovedBool(para, group + KVS_ABBREVIATE_OP, group + KVS_PF_ABBREVIATE_OP, true))
            return m_strCompany;
        return GetOperatorName(m_strCompany, false, m_bStandardOpAbbr ? KV_OPRNAME_MAP : KV_OPRNAME_SHORT);
    }
    if (item == KVS_HELIPORT_FLAG)
        return m_strHeliFlg;
    if (item == KVS_PROD_FLAG)
        return m_strProdFlg;
    if (item == KVS_OIL_PROD_FLAG)
        return m_strOilProdFlg;
    if (item == KVS_STRUC_NAME)
        return m_strStrucName;
    return std::string();
}

KVCulture CKvDbPlatformItem::GetCulture(std::string item)
{
    for (const ItemCulture& entry : kCultures)
        if (item == *entry.item)
            return entry.culture;
    return C_CULT_PLAT_STRUCNAM_TEXT;
}

void CKvDbPlatformItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    std::vector<CKvDispPoint> points;
    ConvertVertices(points, para);
    const double size = ReadDouble(para, PostKey(para, KVS_PF_SYMBOL_SIZE), 0.0);
    const bool abandonedDark = ReadBool(para, PostKey(para, KVS_PF_ABANDONED_DARK), false);
    const bool removedNoFill = ReadBool(para, PostKey(para, KVS_PF_REMOVED_NOFILL), false);
    const int colour = ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour);
    if (points.size() > 1)
        CKvLog::Output("Error! 1 platform structure returns more than 1 point at " + m_strComplexNum + "_" +
                           m_strStrucName,
                       KVLOG_SYSTEM, false);
    const double half = ConvertToXY(para, size * 0.5);
    bool accepted = false, inActive = false;
    for (const CKvDispPoint& c : points) {
        const double x = c.GetX(), y = c.GetY();
        auto* square = new CKvDispPolygon({{x + half, y + half, 0.0, true},
                                           {x - half, y + half, 0.0, true},
                                           {x - half, y - half, 0.0, true},
                                           {x + half, y - half, 0.0, true},
                                           {x + half, y + half, 0.0, true}});
        square->SetFill(true);
        square->SetFillStyle(FILL_STYLE_OPAQUE);
        square->SetID(V_GetItemId());
        square->SetColor(colour, 0);
        if (removedNoFill && !m_strRemovalDate.empty() && m_strRemovalDate != "NO")
            square->SetFill(false);
        if (abandonedDark)
            square->SetInActive(m_strAbandonedFlg == "y" || m_strAbandonedFlg == "Y");
        inActive = square->GetInActive();
        accepted = AddDispItem(para, square, C_CULT_PLAT_STRUC, true);
    }
    const std::vector<std::string> items = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
    m_bStandardOpAbbr = ReadMovedBool(para, PostKey(para, KVS_PF_COMPANY + "\\" + KVS_STANDARD_OPABBR),
                                      PostKey(para, KVS_PLATFORM_STANDARD_OPABBR), true);
    if (!accepted)
        return;
    if (FILE* posted = para->GetFilePostedItems())
        CKvMisc::FileDataOut(V_GetItemId(), posted, nullptr);
    CKvDispPoint anchor(points.back().GetX(), points.back().GetY() - half, 0.0, true);
    double height = 0.0, offset = 0.0;
    int weight = 0, textColour = 0;
    for (const std::string& item : items) {
        if (!m_bPostAllText && item != KVS_STRUC_NAME)
            continue;
        const std::string group = PostKey(para, item) + "\\";
        height = ReadDouble(para, group + KVS_TEXT_HEIGHT, height);
        weight = ReadInt(para, group + KVS_TEXT_WEIGHT, weight);
        textColour = ReadInt(para, group + KVS_TEXT_COLOR, textColour);
        offset = ReadDouble(para, group + KVS_TEXT_OFFSET, offset);
        const std::string label = GetLocationText(para, item);
        anchor.SetY(anchor.GetY() - ConvertToXY(para, offset));
        auto* text = new CKvDispText;
        if (inActive)
            text->SetInActive(true);
        text->SetHorzJustify('c');
        text->SetVertJustify('b');
        text->SetLabel(label);
        text->SetColor(textColour, 0);
        text->SetLineWidth(static_cast<unsigned char>(weight), 0);
        text->SetPoint(anchor);
        text->SetDegree(0.0);
        text->SetVertHeight(static_cast<float>(ConvertToXY(para, height)));
        text->SetID(V_GetItemId());
        if (AddDispItem(para, text, GetCulture(item), true))
            anchor.SetY(anchor.GetY() - ConvertToXY(para, height));
    }
}
