// CKvDbWVelocityItem: the item record and the letter "V" that marks a well
// with a velocity survey.
#include "KvDbWVelocityItem.h"

#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

CKvDbWVelocityItem::CKvDbWVelocityItem(CKvDispPoint surface, CKvDispPoint bottom)
    : CKvDbWellSubItem(surface, bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWVelocityItem::~CKvDbWVelocityItem() = default;

bool CKvDbWVelocityItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_vecDepth);
    DataOut(m_vecTime);
    DataOut(m_nDatum);
    DataOut(m_nTwoway);
    return CKvDbWellSubItem::V_Sleep(settings, key);
}

bool CKvDbWVelocityItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeOwnId())
        return false;
    DataIn(m_vecDepth);
    DataIn(m_vecTime);
    DataIn(m_nDatum);
    DataIn(m_nTwoway);
    SetLayerID(L_WELLS);
    return CKvDbWellSubItem::V_Wake(settings, key);
}

void CKvDbWVelocityItem::V_AddToMap(CKvDataPara* para)
{
    if (!para)
        return;
    const std::string letter = KVS_LETTER_V_FOR_VEL;
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), letter) ||
        ReadList(para, PostKey(para, KVS_MUL_WELLVEL + "\\" + KVS_USET_LIST)).empty())
        return;
    SetDataPara(para);
    CKvSettings* settings = para->GetSettings();
    const std::string subLayer = PostKey(para, KVS_MUL_WELLVEL);
    const CKvDispPoint bottom = GetBottomPointXY();
    const CKvDispPoint shift = GetOffsetPoint(letter);

    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetHorzJustify(HorzJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_HJUST), ""), false));
    text->SetVertJustify(VertJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_VJUST), ""), false));
    text->SetLabel("V");
    text->SetDegree(CKvDbUtil::S_GetAngle(GetBottAreacode()));
    text->SetColor(GetNthColor(settings, subLayer), 0);
    text->SetLineWidth(static_cast<unsigned char>(GetNthLineWidth(settings, subLayer)), 0);
    text->SetPoint(CKvDispPoint(bottom.GetX() + shift.GetX(), bottom.GetY() + shift.GetY(), 0.0, true));
    text->SetVertHeight(static_cast<float>(
        ConvertToXY(para, ReadDouble(para, PostKey(para, letter + "\\" + KVS_TEX_TEXTHT), 0.0))));
    if (CKvDbWellItem::S_IsInactiveWell(GetWellType()) &&
        ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false))
        text->SetColor(GetNthInactiveColor(settings, subLayer), 0);
    if (para->IsPreviewMap())
        text->SetVisibility(true);
    const KVCulture culture = static_cast<KVCulture>(C_CULT_WELL_VEL_TEXT + 100 * GetIndex());
    if (!AddDispItem(para, text, culture, true))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWVelocityItem::V_AddAlpha(CKvDataPara* para)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    auto* text = new CKvDispText;
    text->SetLabel("");
    text->SetVisibility(false);
    AddDispItem(para, text, static_cast<KVCulture>(-63), false);
}
