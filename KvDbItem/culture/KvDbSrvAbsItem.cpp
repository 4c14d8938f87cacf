// CKvDbSrvAbsItem: construction, the record and the outlines of the four
// kinds of tract.
#include "KvDbSrvAbsItem.h"

#include "KvDispPolygon.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_SURVEY_ABSTRACT, [] { return static_cast<CKvDataItem*>(new CKvDbSrvAbsItem); }, nullptr);

} // namespace

CKvDbSrvAbsItem::CKvDbSrvAbsItem()
{
    (void)registered;
    SetLayerID(L_SURVEY_ABSTRACT);
}

CKvDbSrvAbsItem::~CKvDbSrvAbsItem() = default;

CKvDbSrvAbsItem& CKvDbSrvAbsItem::operator=(const CKvDbSrvAbsItem& other)
{
    if (this != &other) {
        SetItemID(other.GetItemID());
        m_strAreacode = other.m_strAreacode;
        m_strSection = other.m_strSection;
        m_strSvClass = other.m_strSvClass;
        m_strSurvey = other.m_strSurvey;
        m_strNctName = other.m_strNctName;
        m_strSuClass = other.m_strSuClass;
        m_bSurvey = other.m_bSurvey;
        m_bSection = other.m_bSection;
        m_bAbstract = other.m_bAbstract;
        m_bBlockLeague = other.m_bBlockLeague;
    }
    return *this;
}

std::string CKvDbSrvAbsItem::V_GetItemId()
{
    return GetItemID();
}

bool CKvDbSrvAbsItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(V_GetItemId());
    for (const std::string* s : {&m_strSvClass, &m_strSuClass, &m_strNctName, &m_strSection, &m_strSurvey,
                                 &m_strAreacode})
        DataOut(*s);
    for (const bool* b : {&m_bSurvey, &m_bSection, &m_bAbstract, &m_bBlockLeague})
        DataOut(*b);
    for (const TextPosition* t : {&m_secText, &m_suText, &m_abText}) {
        DataOut(t->first.first);
        DataOut(t->first.second);
        DataOut(t->second.first);
        DataOut(t->second.second);
    }
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbSrvAbsItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    for (std::string* s : {&m_strSvClass, &m_strSuClass, &m_strNctName, &m_strSection, &m_strSurvey, &m_strAreacode})
        DataIn(*s);
    for (bool* b : {&m_bSurvey, &m_bSection, &m_bAbstract, &m_bBlockLeague})
        DataIn(*b);
    for (TextPosition* t : {&m_secText, &m_suText, &m_abText}) {
        DataIn(t->first.first);
        DataIn(t->first.second);
        DataIn(t->second.first);
        DataIn(t->second.second);
    }
    m_nUpOffset = m_nDownOffset = 0;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

void CKvDbSrvAbsItem::V_AddToMap(CKvDataPara* para)
{
    EnterBuild();
    // The labels of this build stack from the centre anew, not beyond those
    // of an earlier build.
    m_nUpOffset = m_nDownOffset = 0;
    std::vector<CKvDispPoint> outline;
    ConvertVertices(outline, para);
    std::vector<CKvDispPoint>& own = GetPointsList();
    if (!CheckClosedPolygon(outline) && !own.empty()) {
        const CKvDispPoint first = own.front();
        own.emplace_back(first.GetX(), first.GetY(), first.GetZ(), false);
    }
    PostSurvey(outline);
    PostSection(outline);
    PostAbstract(outline);
    PostBlockLeague(outline);
}

void CKvDbSrvAbsItem::PostSurvey(std::vector<CKvDispPoint> outline)
{
    PostKind(outline, m_bSurvey, "SURVEY", C_CULT_SRV_POLYGON);
}

void CKvDbSrvAbsItem::PostSection(std::vector<CKvDispPoint> outline)
{
    PostKind(outline, m_bSection, "SRV_SECTION", C_CULT_SRVSEC_POLYGON);
}

void CKvDbSrvAbsItem::PostAbstract(std::vector<CKvDispPoint> outline)
{
    PostKind(outline, m_bAbstract, "ABSTRACT", C_CULT_ABS_POLYGON);
}

void CKvDbSrvAbsItem::PostBlockLeague(std::vector<CKvDispPoint> outline)
{
    PostKind(outline, m_bBlockLeague, "LEAGUE", C_CULT_LEAGUE_POLYGON);
}

void CKvDbSrvAbsItem::PostKind(std::vector<CKvDispPoint>& outline, bool flag, const std::string& prefix,
                               KVCulture culture)
{
    CKvDataPara* para = GetDataPara();
    if (!flag || !ReadBool(para, USetKey(para, prefix + "_POST_LINE"), false))
        return;
    const int colour = ReadInt(para, USetKey(para, prefix + "_LINE_COLOR"), 0);
    const int type = ReadInt(para, USetKey(para, prefix + "_LINE_TYPE"), 0);
    const int width = ReadInt(para, USetKey(para, prefix + "_LINE_WIDTH"), 0);
    auto* polygon = new CKvDispPolygon(outline);
    polygon->SetID(V_GetItemId());
    polygon->SetColor(colour, 0);
    polygon->SetLineType(type, 0);
    polygon->SetLineWidth(static_cast<unsigned char>(width), 0);
    polygon->SetVisibility(true);
    if (AddDispItem(para, polygon, culture, true))
        AddText(para, polygon);
}
