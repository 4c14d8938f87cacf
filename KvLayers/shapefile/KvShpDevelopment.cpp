// CKvShpConverter: prospects and units (polygons), permits to drill
// (points) and plans (a polygon, a label placed as the post asks, and a
// point per planned site).
#include "KvShpConverter.h"

#include "KvDbAPDItem.h"
#include "KvDbPlanItem.h"
#include "KvDbProspectItem.h"
#include "KvDbUnitItem.h"
#include "KvSettings.h"

#include "KvShpFile_p.h"

#include <algorithm>

namespace
{

// A part of an APD's well-name prefix: nothing when empty or one blank.
std::string Part(const std::string& text)
{
    return text.empty() || text == " " ? std::string() : text;
}

} // namespace

bool CKvShpConverter::ConvertProsItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* prospect = dynamic_cast<CKvDbProspectItem*>(item);
    LoadPoints(item);
    if (!prospect || m_vecPoints.size() < 2 || !ShpClipPolygon())
        return false;
    const Record record{prospect->GetProspectName(),    prospect->GetDiscoveryDate(), prospect->GetProductionYear(),
                        prospect->GetProjectProdYear(), prospect->GetProductionType(), prospect->GetOperator(),
                        prospect->GetStatus(),          prospect->GetRefNum()};
    return AppendPolygon(m_sets[0], record);
}

bool CKvShpConverter::ConvertUnitItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* unit = dynamic_cast<CKvDbUnitItem*>(item);
    LoadPoints(item);
    if (!unit || m_vecPoints.size() < 2 || !ShpClipPolygon())
        return false;
    return AppendPolygon(m_sets[0], {unit->GetUnitName(), unit->GetUnitNumber()});
}

bool CKvShpConverter::ConvertAPDItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* apd = dynamic_cast<CKvDbAPDItem*>(item);
    LoadPoints(item);
    if (!apd || m_vecPoints.empty() || !ShpClipPoint(m_vecPoints.front()))
        return false;
    std::string company = apd->GetOperatorName(apd->GetCompanyCode(), true, KV_OPRNAME_OTHER_KEY);
    ShpGetOperatorName(company, false);
    bool prefix = false;
    if (CKvSettings* settings = LayerSettings(); !settings ||
                                                 !settings->GetBoolean(PostKey() + "\\APD_WELL_NUM\\ABE_PREFIX", prefix))
        prefix = false;
    const std::string wellName =
        prefix ? Part(apd->GetBottArea()) + Part(apd->GetBottBlock()) + Part(apd->GetBottExt()) + "#" + apd->GetWellName()
               : apd->GetWellName();
    const Record record{apd->GetApprovedDate(),
                        apd->GetBottArea(),
                        kvshp::LeadingInteger(apd->GetBottBlock()),
                        apd->GetBottExt(),
                        apd->GetBottLease(),
                        company,
                        apd->GetReceivedDate(),
                        apd->GetSurfArea(),
                        kvshp::LeadingInteger(apd->GetSurfBlock()),
                        apd->GetSurfExt(),
                        apd->GetWellID(),
                        wellName,
                        apd->GetWellNameSuffix()};
    // One point, the permit's surface location: further positions would
    // only widen the bounding box.
    const CKvDispPoint& at = m_vecPoints.front();
    AppendPoint(m_sets[0], record, at.GetY(), at.GetX());
    return true;
}

bool CKvShpConverter::ConvertPlanItem(CKvDataItem* item)
{
    m_bWritten = true;
    auto* plan = dynamic_cast<CKvDbPlanItem*>(item);
    if (!plan || !LoadOutline(item))
        return false;
    std::string opName = plan->GetOperatorName(plan->GetOperator(), true, KV_OPRNAME_OTHER_KEY);
    ShpGetOperatorName(opName, false);
    const Record record{plan->GetBottArea(),    kvshp::LeadingInteger(plan->GetBottBlock()),
                        plan->GetBottExt(),     plan->GetPlanCtrlNum(),
                        plan->GetPlanType(),    plan->GetPlanCode(),
                        plan->GetReceivedDate(), opName,
                        plan->GetSurfLease(),   plan->GetBottLease()};
    AppendPolygon(m_sets[0], record);
    double x = 0.0, y = 0.0, z = 0.0, m = 0.0;
    GetTextPosition(CalculatePlanTextPosition(), x, y, z, m);
    AppendPoint(m_sets[1], record, x, y);

    const std::vector<CKvDispPoint>& sites = plan->GetVecSitesPoint();
    const std::vector<std::string>& types = plan->GetVecSiteType();
    const std::vector<std::string>& names = plan->GetVecSiteNames();
    const std::vector<std::string>& cancels = plan->GetVecSiteCancelDate();
    const size_t count = std::min({sites.size(), types.size(), names.size(), cancels.size()});
    for (size_t i = 0; i < count; ++i) {
        // A site off the map is left out; the plan's other sites are not.
        if (!ShpClipPoint(sites[i]))
            continue;
        Record site = record;
        site.insert(site.end(), {types[i], names[i], cancels[i]});
        AppendPoint(m_sets[2], site, sites[i].GetY(), sites[i].GetX());
    }
    return true;
}
