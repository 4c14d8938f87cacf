// CKvShpConverter: the lease export.  Each lease becomes a polygon of the
// set "Leases" with its 62 columns and, when the user set posts lease
// text, a label point of "LeasesText" with the same values (only the
// reference number for NBL, DEFERRED and NO INFO leases).
#include "KvShpConverter.h"

#include "KvDbLeaseItem.h"
#include "KvDbUtil.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"

#include "KvShpFile_p.h"

#include <algorithm>

namespace
{

constexpr int kLessees = 10;

bool ReadBool(const CKvSettings* settings, const std::string& key, bool fallback)
{
    bool value = fallback;
    if (!settings || !settings->GetBoolean(key, value))
        value = fallback;
    return value;
}

// The year of a sale date written month/day/year; 1900 for an empty one.
std::string SaleYear(std::string date)
{
    if (date.size() <= 2)
        date = "01/01/1900";
    return date.size() > 6 ? date.substr(6, 4) : std::string();
}

} // namespace

bool CKvShpConverter::ConvertLEItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* lease = dynamic_cast<CKvDbLeaseItem*>(item);
    if (!lease)
        return false;
    CKvSettings* settings = LayerSettings();
    const std::string dataset = UsetDataset();
    lease->SetShowDate(true);
    if (!LoadOutline(item))
        return false;

    std::string leaseNum = lease->GetLeaseNum();
    std::replace(leaseNum.begin(), leaseNum.end(), '#', '_');
    std::string opName = lease->GetOpName();
    ShpGetOperatorName(opName, false);
    const std::string status = lease->GetStatus();
    if (status == "NO INFO" && ReadBool(settings, PostKey() + "\\ALL_QUALIFIERS", false))
        return true;
    const std::string shownStatus = ReadBool(settings, PostKey() + "\\STATUS\\ABBREVIATE_NAME", false)
                                        ? CKvDbUtil::S_GetAbbrStatus(status)
                                        : status;
    using kvshp::LeadingInteger;
    using kvshp::LeadingNumber;
    const std::string assignment = lease->GetAssignment() == "NO" ? " " : lease->GetAssignment();
    const std::string saleDate = lease->GetSaleDate();
    Record tail{leaseNum,
                assignment,
                lease->GetSaleName(),
                opName,
                LeadingNumber(lease->GetBid()),
                shownStatus,
                lease->GetMineral(),
                LeadingNumber(lease->GetAcreage()),
                LeadingNumber(lease->GetBidPerAcre()),
                saleDate,
                lease->GetEffDate(),
                lease->GetExpDate(),
                lease->GetTermDate(),
                lease->GetStatusDate(),
                std::string(lease->GetRegularLease() ? "Y" : "N"),
                LeadingNumber(lease->GetInitAcre()),
                lease->GetRevisionDate(),
                lease->GetDistrict(),
                lease->GetIntersect(),
                lease->GetOrder4(),
                lease->GetPlanArea(),
                lease->GetSuspenCode(),
                lease->GetQualifyCode(),
                LeadingNumber(lease->GetLoWater()),
                LeadingNumber(lease->GetHiWater()),
                LeadingNumber(lease->GetMeanRange()),
                LeadingNumber(lease->GetDelayRange()),
                lease->GetFProdDate(),
                LeadingInteger(lease->GetYears()),
                LeadingInteger(lease->GetNumBlk()),
                lease->GetType(),
                lease->GetAcreHectaFlag(),
                LeadingNumber(lease->GetRoyalty()),
                lease->GetSourceCode(),
                SaleYear(saleDate),
                lease->GetAreacode(),
                dataset,
                std::string("LE")};
    // Lessees by position, the name from the operator table of the user
    // set's own dataset.
    std::vector<std::string> names, percents;
    const std::vector<std::string>& owners = lease->GetOwnerCodes();
    const std::vector<double>& shares = lease->GetPercents();
    for (size_t i = 0; i < owners.size() && i < shares.size() && i < kLessees; ++i) {
        names.push_back(CKvDbUtil::S_GetOprName(dataset, owners[i], true, KV_OPRNAME_MAP, ""));
        percents.push_back(kvshp::Format("%5.2f", shares[i]));
    }
    const std::string areaName = CKvDbUtil::S_GetAreaName(lease->GetAreacode(), false);
    const int block = LeadingInteger(lease->GetBlock());
    const int refnum = LeadingInteger(lease->GetRefnum());

    Record polygon{areaName, block, lease->GetExtension(), refnum};
    polygon.insert(polygon.end(), tail.begin(), tail.end());
    for (size_t i = 0; i < names.size(); ++i) {
        polygon.push_back(names[i]);
        polygon.push_back(percents[i]);
    }
    AppendPolygon(m_sets[0], polygon);

    if (ReadBool(settings, UsetKey() + "\\" + KVS_POST_TEXT, true) && m_sets[1].m_hShp) {
        double x = 0.0, y = 0.0, z = 0.0, m = 0.0;
        GetTextPosition(CalculateLeaseTextPosition(), x, y, z, m);
        Record label{refnum};
        if (status != "NBL" && status != "DEFERRED" && status != "NO INFO") {
            label.insert(label.end(), {areaName, block, lease->GetExtension()});
            label.insert(label.end(), tail.begin(), tail.end());
            for (size_t i = 0; i < names.size(); ++i) {
                label.push_back(names[i]);
                label.push_back(percents[i] + "%");
            }
        }
        AppendPoint(m_sets[1], label, x, y);
    }
    return true;
}
