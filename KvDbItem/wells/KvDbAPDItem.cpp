// CKvDbAPDItem: construction, the item record, the texts of the post
// fields and the in-active rule.  The drawing is in KvDbAPDItemDraw.cpp.
#include "KvDbAPDItem.h"

#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

#include <cstdlib>

using namespace kvitem;

bool CKvDbAPDItem::m_bStandardOpAbbr = false;

namespace {

bool IsLeap(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DaysInMonth(int year, int month)
{
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeap(year) ? 29 : days[month - 1];
}

// Day of the year (1 = 1 January) of a valid date.
int DayOfYear(int year, int month, int day)
{
    int total = day;
    for (int m = 1; m < month; ++m)
        total += DaysInMonth(year, m);
    return total;
}

// A leading whole number of the text; false when it has none.
bool LeadingNumber(const std::string& text, int& value)
{
    char* end = nullptr;
    const long number = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str())
        return false;
    value = static_cast<int>(number);
    return true;
}

} // namespace

CKvDbAPDItem::CKvDbAPDItem()
{
    SetLayerID(L_APDS);
}

CKvDbAPDItem::~CKvDbAPDItem() = default;

std::string CKvDbAPDItem::V_GetItemId()
{
    return m_strWellID;
}

bool CKvDbAPDItem::V_Sleep(CKvSettings* settings, std::string key)
{
    std::string id = GetItemID();
    for (const std::string* field :
         {&id, &m_strWellID, &m_strCompanyCode, &m_strReceivedDate, &m_strApprovedDate,
          &m_strWellNameSuffix, &m_strBottArea, &m_strBottBlock, &m_strBottExt, &m_strSurfArea, &m_strSurfBlock,
          &m_strSurfExt, &m_strWellName, &m_strBottLease})
        DataOut(*field);
    CKvDbLineDataItem::V_Sleep(settings, key);
    return true;
}

bool CKvDbAPDItem::V_Wake(CKvSettings* settings, std::string key)
{
    const long before = DataTell();
    std::string id;
    DataIn(id);
    if (id.empty()) {
        DataSeek(before);
        return false;
    }
    SetItemID(id);
    for (std::string* field :
         {&m_strWellID, &m_strCompanyCode, &m_strReceivedDate, &m_strApprovedDate, &m_strWellNameSuffix,
          &m_strBottArea, &m_strBottBlock, &m_strBottExt, &m_strSurfArea, &m_strSurfBlock, &m_strSurfExt,
          &m_strWellName, &m_strBottLease})
        DataIn(*field);
    CKvDbLineDataItem::V_Wake(settings, key);
    return true;
}

std::string CKvDbAPDItem::GetLocationText(CKvDataPara* para, const std::string& field)
{
    if (field == KVS_APD_COMPANY_NAME) {
        const std::string group = PostKey(para, KVS_APD_COMPANY_NAME) + "\\";
        const bool abbreviate =
            ReadMovedBool(para, group + KVS_ABBREVIATE_OP, group + KVS_APD_ABBREVIATE_OP, true);
        if (abbreviate)
            m_bStandardOpAbbr = ReadMovedBool(para, group + KVS_STANDARD_OPABBR,
                                              PostKey(para, KVS_APD_STANDARD_OPABBR), false);
        const E_KV_OPRNAME kind = m_bStandardOpAbbr ? KV_OPRNAME_MAP
                                  : abbreviate      ? KV_OPRNAME_SHORT
                                                    : KV_OPRNAME_OTHER_KEY;
        return GetOperatorName(m_strCompanyCode, true, kind);
    }
    if (field == KVS_APD_WELL_NUM) {
        if (!ReadBoolOrWrite(para, PostKey(para, KVS_APD_WELL_NUM + "\\" + KVS_ABE_PREFIX), false))
            return m_strWellName;
        std::string location;
        for (const std::string* part : {&m_strBottArea, &m_strBottBlock, &m_strBottExt})
            if (!part->empty() && *part != " ")
                location += *part;
        return location + "#" + m_strWellName;
    }
    if (field == KVS_APD_RECEIVED_DATE)
        return m_strReceivedDate;
    if (field == KVS_APD_APPROVED_DATE)
        return m_strApprovedDate;
    if (field == KVS_APD_WELLNAME_SUFFIX)
        return m_strWellNameSuffix;
    return std::string();
}

KVCulture CKvDbAPDItem::GetCulture(const std::string& field)
{
    if (field == KVS_APD_COMPANY_NAME)
        return C_CULT_APD_CONAME;
    if (field == KVS_APD_WELL_NUM)
        return C_CULT_APD_WELLNUM;
    if (field == KVS_APD_RECEIVED_DATE)
        return C_CULT_APD_RECV_DATE;
    if (field == KVS_APD_APPROVED_DATE)
        return C_CULT_APD_APPR_DATE;
    if (field == KVS_APD_WELLNAME_SUFFIX)
        return C_CULT_APD_WELLNAME_SUFFIX;
    return C_CULT_ALPHA_TEXT;
}

std::string CKvDbAPDItem::MonthConvert(const std::string& month)
{
    static const char* const names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN",
                                        "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    for (int i = 0; i < 12; ++i)
        if (month == names[i])
            return (i < 9 ? "0" : "") + std::to_string(i + 1);
    return std::string();
}

bool CKvDbAPDItem::S_IsReceivedInActive(const std::string& received, const std::tm& today)
{
    // DD-MON-YY: the day at 0-1, the month at 3-5, the year at 7-8.
    int day = 0, month = 0, yy = 0;
    if (received.size() < 8 || !LeadingNumber(received.substr(0, 2), day) ||
        !LeadingNumber(MonthConvert(received.substr(3, 3)), month) || !LeadingNumber(received.substr(7, 2), yy))
        return true;
    int year = 0;
    if (yy >= 39 && yy <= 99)
        year = 1900 + yy;
    else if (yy >= 0 && yy <= 38)
        year = 2000 + yy;
    else
        return true;
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month))
        return true;
    const int a = year, b = DayOfYear(year, month, day);
    const int c = today.tm_year + 1900, d = today.tm_yday + 1, w = today.tm_wday + 1;
    if (a == c)
        return b < d - w - 5 || b > d;
    if (c - a == 1)
        return d - b + 365 > w + 5;
    return c - a > 1;
}

bool CKvDbAPDItem::APDIsInActive()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return S_IsReceivedInActive(m_strReceivedDate, local);
}
