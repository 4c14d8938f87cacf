// CKvDbPlanItem: construction, the item record, the texts and cultures of
// the label lines, and the plan's members of the block-text fitting (lines
// keyed by their label key, "TEXT_HEIGHT" and "TEXT_OFFSET" carried from
// line to line, "PLAN_VER_LOC" the block's vertical word).  The drawing and
// the sites are in KvDbPlanDraw.cpp.
#include "KvDbPlanItem.h"

#include "KvBlockText_p.h"
#include "KvBuildPass_p.h"
#include "KvDbUtil.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;
using kvfit::ItemKey;

namespace {

[[maybe_unused]] const bool registered =
    CKvDataItem::S_RegisterItemKind(L_PLANS, [] { return static_cast<CKvDataItem*>(new CKvDbPlanItem); }, nullptr);

const kvfit::LineRules& PlanRules()
{
    static const kvfit::LineRules rules{KVS_PLAN_VER_LOC, "", KVS_TEXT_OFFSET, true, 0.0, false};
    return rules;
}

CKvBuildPass& PlanPass()
{
    static CKvBuildPass pass;
    return pass;
}

struct KeyCulture
{
    const std::string* key;
    KVCulture culture;
};

const KeyCulture kCultures[] = {
    {&KVS_PLAN_CTRL_CODE, C_CULT_PLANS_CONTROL_CODE},
    {&KVS_PLAN_OPERATOR, C_CULT_PLANS_OPERATOR},
    {&KVS_PLAN_RECEIVED_DATE, C_CULT_PLANS_RECV_DATE},
    {&KVS_PLAN_SURF_LEASE, C_CULT_PLANS_SURF_LEASE},
    {&KVS_PLAN_BOTT_LEASE, C_CULT_PLANS_BOTT_LEASE},
    {&KVS_PLAN_TYPE_CODE, C_CULT_PLANS_TYPE_CODE},
    {&KVS_PLAN_CTRL_NUMBER, C_CULT_PLANS_CTRL_NUMBER},
    {&KVS_PLAN_CTRL_CODE_NUM, C_CULT_PLANS_CTRL_CODE_NUM},
    {&KVS_PLAN_SITE_NAME, C_CULT_PLANS_SITE_NAME},
    {&KVS_PLAN_SITE_TYPE, C_CULT_PLANS_SITE_TYPE},
    {&KVS_PLAN_SITE_CANCEL_DATE, C_CULT_PLANS_SITE_CANCEL_DATE},
    {&KVS_PLAN_SYM_TYPE_CODE, C_CULT_PLANS_SYM_TYPE_CODE},
    {&KVS_PLAN_SYM_OPEARTOR, C_CULT_PLANS_SYM_OPERATOR}, // the key is spelt so in stored settings
};

} // namespace

CKvDbPlanItem::CKvDbPlanItem()
{
    SetLayerID(L_PLANS);
}

CKvDbPlanItem::~CKvDbPlanItem() = default;

void CKvDbPlanItem::AddSitePts(double latitude, double longitude)
{
    m_vecSitePoints.emplace_back(latitude, longitude, 1.0, true);
}

bool CKvDbPlanItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    for (const std::string* text : {&m_strPlanCode, &m_strPlanType, &m_strOperator, &m_strReceivedDate,
                                    &m_strSurfLease, &m_strBottLease, &m_strBottArea, &m_strBottBlock,
                                    &m_strBottExt, &m_strPlanCtrlNum})
        DataOut(*text);
    std::vector<double> xs, ys;
    for (const CKvDispPoint& site : m_vecSitePoints) {
        xs.push_back(site.GetX());
        ys.push_back(site.GetY());
    }
    DataOut(xs);
    DataOut(ys);
    DataOut(m_vecSiteNames);
    DataOut(m_vecSiteTypes);
    DataOut(m_vecSiteCancelDates);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbPlanItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    if (!WakeStrings({&m_strPlanCode, &m_strPlanType, &m_strOperator, &m_strReceivedDate, &m_strSurfLease,
                      &m_strBottLease, &m_strBottArea, &m_strBottBlock, &m_strBottExt, &m_strPlanCtrlNum}))
        return false;
    std::vector<double> xs, ys;
    DataIn(xs);
    DataIn(ys);
    // The two lists are written with one count; others are no plan record.
    if (xs.size() != ys.size())
        MarkRecordDamaged();
    if (IsRecordDamaged())
        return false;
    // The X list holds the latitudes and the Y list the longitudes.
    for (size_t i = 0; i < xs.size(); ++i)
        AddSitePts(xs[i], ys[i]);
    for (std::vector<std::string>* list : {&m_vecSiteNames, &m_vecSiteTypes, &m_vecSiteCancelDates}) {
        std::vector<std::string> read;
        DataIn(read);
        if (IsRecordDamaged())
            return false;
        list->insert(list->end(), read.begin(), read.end());
    }
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

std::string CKvDbPlanItem::GetLocationText(CKvDataPara* para, std::string key)
{
    bool abbreviate = ReadBoolOrWrite(para, ItemKey(para, KVS_PLAN_OPERATOR, KVS_ABBREVIATE_OP), true);
    if (key == KVS_PLAN_CTRL_CODE)
        return m_strPlanCode;
    if (key == KVS_PLAN_CTRL_NUMBER)
        return m_strPlanCtrlNum;
    if (key == KVS_PLAN_CTRL_CODE_NUM)
        return m_strPlanCode + m_strPlanCtrlNum;
    if (key == KVS_PLAN_SYM_OPEARTOR)
        abbreviate = ReadBoolOrWrite(para, ItemKey(para, KVS_PLAN_SYM_OPEARTOR, KVS_ABBREVIATE_OP), true);
    if (key == KVS_PLAN_OPERATOR || key == KVS_PLAN_SYM_OPEARTOR) {
        const E_KV_OPRNAME form = !abbreviate ? KV_OPRNAME_OTHER_KEY : m_bStandardOpAbbr ? KV_OPRNAME_MAP
                                                                                          : KV_OPRNAME_SHORT;
        return GetOperatorName(m_strOperator, true, form);
    }
    if (key == KVS_PLAN_TYPE_CODE || key == KVS_PLAN_SYM_TYPE_CODE)
        return m_strPlanType;
    if (key == KVS_PLAN_RECEIVED_DATE)
        return m_strReceivedDate;
    if (key == KVS_PLAN_SURF_LEASE)
        return m_strSurfLease;
    if (key == KVS_PLAN_BOTT_LEASE)
        return m_strBottLease;
    return std::string();
}

KVCulture CKvDbPlanItem::GetCulture(std::string key)
{
    for (const KeyCulture& entry : kCultures)
        if (key == *entry.key)
            return entry.culture;
    return C_CULT_ALPHA_TEXT;
}

void CKvDbPlanItem::EnterBuild()
{
    PlanPass().Enter(m_nPassMark);
}

void CKvDbPlanItem::LogOnce(const std::string& text)
{
    PlanPass().LogOnce(text, KVLOG_SYSTEM);
}

void CKvDbPlanItem::CalculateTextBlock(CKvDataPara* para)
{
    kvfit::TextBlock(
        para, PlanRules(), [this, para](double inches) { return ConvertToXY(para, inches); },
        [this, para](const std::string& line) { return GetLocationText(para, line); }, nullptr);
}

void CKvDbPlanItem::ScaledBlockWidthHeight(CKvDataPara* para, double& width, double& height)
{
    kvfit::ReduceExtent(para, PlanRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, width,
                        height);
}

int CKvDbPlanItem::CalculateScale(CKvDataPara* para, CKvDispPolygon* polygon, double angle)
{
    return kvfit::Scale(
        para, PlanRules(), [this, para](double inches) { return ConvertToXY(para, inches); }, polygon, angle,
        m_bBlockTooSmall, false, [this](const std::string& text) { LogOnce(text); });
}

void CKvDbPlanItem::GetStartingPoint(std::string horzWord, std::string vertWord, std::vector<CKvDispPoint>& vertices,
                                     CKvDispPoint& start, double angle)
{
    CKvDataPara* para = GetDataPara();
    kvfit::StartRules rules;
    rules.para = para;
    rules.scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    rules.textBlock = [this, para] { CalculateTextBlock(para); };
    rules.scale = [this, para, angle](CKvDispPolygon* polygon) { return CalculateScale(para, polygon, angle); };
    kvfit::StartPoint(rules, horzWord, vertWord, vertices, start, angle);
}

bool CKvDbPlanItem::PostText(CKvDataPara* para, CKvDispPolygon* polygon)
{
    const double angle = CKvDbUtil::S_GetAngle(m_strBottArea);
    const std::string horz = ReadString(para, PostKey(para, KVS_PLAN_HOR_LOC), "");
    const std::string vert = ReadString(para, PostKey(para, KVS_PLAN_VER_LOC), "");
    CKvDispPoint pen(0.0, 0.0, 0.0, true);
    GetStartingPoint(horz, vert, polygon->GetVertices(), pen, angle);
    int scale = 100;
    if (ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false)) {
        CalculateTextBlock(para);
        scale = CalculateScale(para, polygon, angle);
    }
    if (vert == KVS_TOP)
        PostTextTopDown(para, polygon, angle, pen, scale);
    else if (vert == KVS_BOTTOM)
        PostTextBottomUp(para, polygon, angle, pen, scale);
    return true;
}

void CKvDbPlanItem::FillPosting(kvfit::Posting& posting, CKvDataPara* para)
{
    posting.para = para;
    posting.cxy = [this, para](double inches) { return ConvertToXY(para, inches); };
    posting.horzOffsetKey = KVS_PLAN_HOR_OFFSET;
    posting.smallBlock = m_bBlockTooSmall;
    posting.id = V_GetItemId();
    posting.text = [this, para](const std::string& line) { return GetLocationText(para, line); };
    posting.culture = [this](int, const std::string& line) { return GetCulture(line); };
    posting.add = [this, para](CKvDispText* text, KVCulture culture, bool clip) {
        if (culture == C_CULT_ALPHA_TEXT) // a key outside the label table posts nothing
            delete text;
        else
            AddDispItem(para, text, culture, clip);
    };
}

bool CKvDbPlanItem::PostTextTopDown(CKvDataPara* para, CKvDispPolygon*, double angle, CKvDispPoint& start, int scale)
{
    kvfit::Posting posting;
    FillPosting(posting, para);
    kvfit::PostTopDown(posting, angle, start, scale);
    return true;
}

bool CKvDbPlanItem::PostTextBottomUp(CKvDataPara* para, CKvDispPolygon*, double angle, CKvDispPoint& start,
                                     int scale)
{
    kvfit::Posting posting;
    FillPosting(posting, para);
    kvfit::PostBottomUp(posting, angle, start, scale);
    return true;
}
