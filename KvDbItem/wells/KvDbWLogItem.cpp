// CKvDbWLogItem: the item record and the letter "L" that marks a well with
// log curves.
#include "KvDbWLogItem.h"

#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

CKvDbWLogItem::CKvDbWLogItem(CKvDispPoint surface, CKvDispPoint bottom) : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWLogItem::~CKvDbWLogItem() = default;

bool CKvDbWLogItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_vecCurName);
    DataOut(m_vecCurNum);
    DataOut(m_vecCurDepthST);
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbWLogItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_vecCurName);
    DataIn(m_vecCurNum);
    DataIn(m_vecCurDepthST);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}

void CKvDbWLogItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    const std::string letter = KVS_LETTER_L_FOR_LOG;
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), letter) ||
        ReadList(para, PostKey(para, KVS_MUL_WELLLOG + "\\" + KVS_USET_LIST)).empty())
        return;
    SetDataPara(para);
    CKvSettings* settings = para->GetSettings();
    const std::string subLayer = PostKey(para, KVS_MUL_WELLLOG);
    const CKvDispPoint bottom = GetBottomPointXY();
    const CKvDispPoint shift = GetOffsetPoint(letter);

    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetHorzJustify(HorzJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_HJUST), ""), true));
    text->SetVertJustify(VertJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_VJUST), ""), false));
    text->SetLabel("L");
    text->SetDegree(CKvDbUtil::S_GetAngle(GetBottAreacode()));
    text->SetColor(GetNthColor(settings, subLayer), 0);
    text->SetLineWidth(static_cast<unsigned char>(GetNthLineWidth(settings, subLayer)), 0);
    text->SetPoint(CKvDispPoint(bottom.GetX() + shift.GetX(), bottom.GetY() + shift.GetY(), 0.0, true));
    text->SetVertHeight(static_cast<float>(
        ConvertToXY(para, ReadDouble(para, PostKey(para, letter + "\\" + KVS_TEX_TEXTHT), 0.0))));
    if (ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false) &&
        CKvDbWellItem::S_IsInactiveWell(GetWellType()))
        text->SetColor(GetNthInactiveColor(settings, subLayer), 0);
    if (para->IsPreviewMap()) {
        text->SetInActive(false);
        text->SetVisibility(true);
    }
    const KVCulture culture = static_cast<KVCulture>(C_CULT_WELL_LOG_TEXT + 100 * GetIndex());
    if (!AddDispItem(para, text, culture, true))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWLogItem::V_AddAlpha(CKvDataPara* para)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    auto* text = new CKvDispText;
    text->SetLabel("");
    text->SetVisibility(false);
    AddDispItem(para, text, static_cast<KVCulture>(-65), false);
}
