// CKvDbLeaseItem: construction, the data-set copy, the item record, the
// accessors with conversions, the date shortening and the inactive-lease
// test.  The label and the drawing are in the other KvDbLease*.cpp files.
#include "KvDbLeaseItem.h"

#include "KvBlockText_p.h"
#include "KvBuildPass_p.h"
#include "KvDataItem.h"
#include "KvStateLeaseAngle_p.h"

#include <cctype>
#include <initializer_list>

namespace {

[[maybe_unused]] const bool registered =
    CKvDataItem::S_RegisterItemKind(L_LEASES, [] { return static_cast<CKvDataItem*>(new CKvDbLeaseItem); }, nullptr);

// Messages of the lease drawing, once per build.
CKvBuildPass& LeasePass()
{
    static CKvBuildPass pass;
    return pass;
}

bool SameIgnoringCase(const std::string& a, const char* b)
{
    size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        const auto x = static_cast<unsigned char>(a[i]), y = static_cast<unsigned char>(b[i]);
        if (std::toupper(x) != std::toupper(y))
            return false;
    }
    return i == a.size() && !b[i];
}

} // namespace

std::map<std::string, std::string> CKvDbLeaseItem::m_statMapOCSOp;

CKvDbLeaseItem::CKvDbLeaseItem()
{
    SetLayerID(L_LEASES);
}

CKvDbLeaseItem::~CKvDbLeaseItem() = default;

CKvDbLeaseItem& CKvDbLeaseItem::operator=(const CKvDbLeaseItem& other)
{
    if (this == &other)
        return *this;
    m_bRegularLease = other.m_bRegularLease;
    m_bFullNBL = other.m_bFullNBL;
    for (auto [to, from] : {std::pair{&m_strRefnum, &other.m_strRefnum}, {&m_strAreacode, &other.m_strAreacode},
                            {&m_strBlock, &other.m_strBlock}, {&m_strExtension, &other.m_strExtension},
                            {&m_strLeaseNum, &other.m_strLeaseNum}, {&m_strSaleName, &other.m_strSaleName},
                            {&m_strOpCode, &other.m_strOpCode}, {&m_strBid, &other.m_strBid},
                            {&m_strStatus, &other.m_strStatus}, {&m_strMineral, &other.m_strMineral},
                            {&m_strAcreage, &other.m_strAcreage}, {&m_strBidPerAcre, &other.m_strBidPerAcre},
                            {&m_strSaleDate, &other.m_strSaleDate}, {&m_strEffDate, &other.m_strEffDate},
                            {&m_strExpDate, &other.m_strExpDate}, {&m_strTermDate, &other.m_strTermDate},
                            {&m_strStatusDate, &other.m_strStatusDate}, {&m_strOperName, &other.m_strOperName},
                            {&m_strInitAcre, &other.m_strInitAcre}, {&m_strRevisionDate, &other.m_strRevisionDate},
                            {&m_strDistrict, &other.m_strDistrict}, {&m_strIntersect, &other.m_strIntersect},
                            {&m_strOrder4, &other.m_strOrder4}, {&m_strPlanArea, &other.m_strPlanArea},
                            {&m_strSuspenCode, &other.m_strSuspenCode}, {&m_strQualifyCode, &other.m_strQualifyCode},
                            {&m_strLoWater, &other.m_strLoWater}, {&m_strHiWater, &other.m_strHiWater},
                            {&m_strMeanRange, &other.m_strMeanRange}, {&m_strDelayRange, &other.m_strDelayRange},
                            {&m_strFProdDate, &other.m_strFProdDate}, {&m_strYears, &other.m_strYears},
                            {&m_strNumBlk, &other.m_strNumBlk}, {&m_strType, &other.m_strType},
                            {&m_strAcreHectaFlag, &other.m_strAcreHectaFlag}, {&m_strRoyalty, &other.m_strRoyalty},
                            {&m_strSourceCode, &other.m_strSourceCode}})
        *to = *from;
    m_nLesseeLines = other.m_nLesseeLines;
    return *this;
}

std::string CKvDbLeaseItem::V_GetItemId()
{
    return GetItemID();
}

void CKvDbLeaseItem::S_ClearOCSOperMap()
{
    m_statMapOCSOp.clear();
}

std::vector<std::string*> CKvDbLeaseItem::RecordStrings()
{
    return {&m_strAcreage, &m_strAreacode, &m_strAssignment, &m_strBid, &m_strBidPerAcre, &m_strBlock, &m_strEffDate,
            &m_strExpDate, &m_strExtension, &m_strLeaseNum, &m_strMineral, &m_strOpCode, &m_strRefnum,
            &m_strSaleDate, &m_strSaleName, &m_strStatus, &m_strStatusDate, &m_strTermDate, &m_strOperName,
            &m_strInitAcre, &m_strRevisionDate, &m_strDistrict, &m_strIntersect, &m_strOrder4, &m_strPlanArea,
            &m_strSuspenCode, &m_strQualifyCode, &m_strLoWater, &m_strHiWater, &m_strMeanRange, &m_strDelayRange,
            &m_strFProdDate, &m_strYears, &m_strNumBlk, &m_strType, &m_strAcreHectaFlag, &m_strRoyalty,
            &m_strSourceCode};
}

bool CKvDbLeaseItem::V_Sleep(CKvSettings* settings, std::string key)
{
    DataOut(GetItemID());
    DataOut(m_bFullNBL);
    DataOut(m_bPlotFlag);
    DataOut(m_bRegularLease);
    for (const std::string* text : RecordStrings())
        DataOut(*text);
    DataOut(m_vecOwnerCodes);
    DataOut(m_vecPercents);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbLeaseItem::V_Wake(CKvSettings* settings, std::string key)
{
    if (!WakeItemId())
        return false;
    DataIn(m_bFullNBL);
    DataIn(m_bPlotFlag);
    DataIn(m_bRegularLease);
    if (!WakeStrings(RecordStrings()))
        return false;
    DataIn(m_vecOwnerCodes);
    if (IsRecordDamaged())
        return false;
    DataIn(m_vecPercents);
    if (IsRecordDamaged())
        return false;
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

std::string CKvDbLeaseItem::GetOpName()
{
    return GetOperatorName(m_strOpCode, true, KV_OPRNAME_OTHER_KEY);
}

void CKvDbLeaseItem::SetRegularLease(const std::string& text)
{
    m_bRegularLease = kvfit::LeadingInt(text) < 4;
}

void CKvDbLeaseItem::SetPlotFlag(const std::string& text)
{
    m_bPlotFlag = text == "Y" || text == "y";
}

void CKvDbLeaseItem::SetOwnerCodes(std::vector<std::string>& codes)
{
    if (&codes != &m_vecOwnerCodes)
        m_vecOwnerCodes = codes;
}

std::vector<std::string>& CKvDbLeaseItem::GetOwnerCodes()
{
    const CKvDataPara* para = GetDataPara();
    if (para && para->IsPreviewMap() && !m_vecOwnerCodes.empty() && m_vecOwnerCodes.size() < 10)
        m_vecOwnerCodes.resize(10, m_vecOwnerCodes.front());
    return m_vecOwnerCodes;
}

void CKvDbLeaseItem::SetPercents(std::vector<double>& percents)
{
    if (&percents != &m_vecPercents)
        m_vecPercents = percents;
}

std::string CKvDbLeaseItem::Dated(const std::string& stored)
{
    std::string date = stored;
    if (!m_bShowDate)
        FormatDate(date);
    return date;
}

void CKvDbLeaseItem::FormatDate(std::string& date)
{
    const CKvDataPara* para = GetDataPara();
    if (para && para->IsPreviewMap())
        return;
    if (date == " " || date.size() <= 6)
        return;
    const int month = kvfit::LeadingInt(date.substr(0, 2));
    const int year = kvfit::LeadingInt(date.substr(6));
    date = std::to_string(month) + "/" + std::to_string(year);
}

bool CKvDbLeaseItem::IsInactiveLease()
{
    const std::string status = GetStatus();
    for (const char* inactive : {"TERMINATED", "RELINQUISHED OR CANCELLED", "REJECTED", "CONSOLIDATED", "FORFEITED",
                                 "EXPIRED", "NOT ISSUED"})
        if (SameIgnoringCase(status, inactive))
            return true;
    return false;
}

void CKvDbLeaseItem::EnterBuild()
{
    if (LeasePass().Enter(m_nPassMark))
        ForgetFailedReferenceBlocks();
}

void CKvDbLeaseItem::LogOnce(const std::string& text, E_KVLOG_KIND kind)
{
    LeasePass().LogOnce(text, kind);
}
