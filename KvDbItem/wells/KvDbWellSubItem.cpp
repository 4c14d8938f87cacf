// CKvDbWellSubItem: construction, the common record part, the own-id check
// of the sub-item records and the look-ups of the sub-layer's user sets.
#include "KvDbWellSubItem.h"

#include "KvDbDatasetSet.h"
#include "KvDbUtil.h"
#include "KvDbWellItem.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

using namespace kvitem;

int CKvDbWellSubItem::m_snWellColor = 1;
int CKvDbWellSubItem::m_snWellLineWidth = 1;
int CKvDbWellSubItem::m_snWellRadius = 100;

CKvDbWellSubItem::CKvDbWellSubItem(CKvDispPoint surface, CKvDispPoint bottom)
    : m_ptSurfLL(surface), m_ptBottLL(bottom)
{
    SetLayerID(L_WELLS);
}

CKvDbWellSubItem::~CKvDbWellSubItem() = default;

bool CKvDbWellSubItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(m_nIndex);
    DataOut(m_strAPINum);
    DataOut(m_ptBottLL);
    DataOut(m_ptSurfLL);
    DataOut(m_ptBottXY);
    DataOut(m_ptSurfXY);
    DataOut(m_strWellType);
    return CKvDbLineDataItem::V_Sleep(settings, key);
}

bool CKvDbWellSubItem::V_Wake(CKvSettings* settings, std::string key)
{
    DataIn(m_nIndex);
    DataIn(m_strAPINum);
    DataIn(m_ptBottLL);
    DataIn(m_ptSurfLL);
    DataIn(m_ptBottXY);
    DataIn(m_ptSurfXY);
    DataIn(m_strWellType);
    return CKvDbLineDataItem::V_Wake(settings, key);
}

void CKvDbWellSubItem::V_AddToMap(CKvDataPara* para)
{
    SetDataPara(para);
}

bool CKvDbWellSubItem::WakeOwnId()
{
    const long before = DataTell();
    std::string id;
    DataIn(id);
    if (!DataAtEnd() && !id.empty() && id == GetItemID())
        return true;
    // Equivalent to DataRewind(id length), also after a refused length word.
    DataSeek(before);
    return false;
}

void CKvDbWellSubItem::PostLetter(CKvDataPara* para, const std::string& letter, const std::string& word,
                                  const char* label, bool horzInCapitals, int culture)
{
    if (!para)
        return;
    if (!Contains(ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS)), letter) ||
        ReadList(para, PostKey(para, word + "\\" + KVS_USET_LIST)).empty())
        return;
    SetDataPara(para);
    CKvSettings* settings = para->GetSettings();
    const std::string subLayer = PostKey(para, word);
    const CKvDispPoint bottom = GetBottomPointXY();
    const CKvDispPoint shift = GetOffsetPoint(letter);

    auto* text = new CKvDispText;
    text->SetID(V_GetItemId());
    text->SetHorzJustify(
        HorzJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_HJUST), ""), horzInCapitals));
    text->SetVertJustify(VertJust(ReadString(para, PostKey(para, letter + "\\" + KVS_TEX_VJUST), ""), false));
    text->SetLabel(label);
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
    if (!AddDispItem(para, text, static_cast<KVCulture>(culture + 100 * GetIndex()), true))
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
}

void CKvDbWellSubItem::AddLetterAlpha(CKvDataPara* para, int culture)
{
    if (!para || para->GetItemSt() == CKvDataPara::KV_ITEMST_NO_ALPHA)
        return;
    auto* text = new CKvDispText;
    text->SetLabel("");
    text->SetVisibility(false);
    AddDispItem(para, text, static_cast<KVCulture>(culture), false);
}

int CKvDbWellSubItem::GetDatasetCount(CKvSettings* settings, const std::string& prefix)
{
    std::vector<std::string> names;
    if (settings)
        settings->GetVecString(prefix + "\\" + KVS_USET_LIST, names);
    return static_cast<int>(names.size());
}

std::string CKvDbWellSubItem::GetNthDataset(CKvSettings* settings, const std::string& prefix, E_DATASET_INDEX kind,
                                            int n)
{
    if (n == -1)
        n = m_nIndex;
    std::vector<std::string> names;
    if (!settings || !settings->GetVecString(prefix + "\\" + KVS_USET_LIST, names) || n < 0 ||
        n >= static_cast<int>(names.size()))
        return std::string();
    const std::string key = prefix + "\\" + names[n] + "\\" + KVS_DATASET;
    std::string dataset;
    settings->GetString(key, dataset);
    if (dataset == "VELDRA_INFO") {
        dataset = KVS_UQI;
        settings->SetString(key, dataset);
        CKvLog::Output("VELDRA_INFO dataset is no longer used. We have replaced it with UQI.", KVLOG_SYSTEM, false);
    }
    return CKvDbDatasetSet::GetDSOwner(kind, dataset) + "." + dataset;
}

int CKvDbWellSubItem::GetNthValue(CKvSettings* settings, const std::string& prefix, const std::string& word)
{
    std::vector<std::string> names;
    if (!settings || !settings->GetVecString(prefix + "\\" + KVS_USET_LIST, names) || m_nIndex < 0 ||
        m_nIndex >= static_cast<int>(names.size()))
        return 0;
    int value = 0;
    settings->GetInteger(prefix + "\\" + names[m_nIndex] + "\\" + word, value);
    return value;
}

int CKvDbWellSubItem::GetNthColor(CKvSettings* settings, const std::string& prefix)
{
    return GetNthValue(settings, prefix, KVS_COLOR);
}

int CKvDbWellSubItem::GetNthInactiveColor(CKvSettings* settings, const std::string& prefix)
{
    return GetNthValue(settings, prefix, KVS_INACTIVE_WELL_COLOR);
}

int CKvDbWellSubItem::GetNthLineWidth(CKvSettings* settings, const std::string& prefix)
{
    return GetNthValue(settings, prefix, KVS_LINE_WIDTH);
}

int CKvDbWellSubItem::GetNthLineType(CKvSettings* settings, const std::string& prefix)
{
    return GetNthValue(settings, prefix, KVS_LINE_TYPE);
}
