// CKvDbLandCultureSet: onshore culture features by service class.
#include "KvDbLandCultureSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbLandCultureItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvQueryBuilder.h"

#include <cstdlib>
#include <memory>

namespace
{

const char* const kReportId = "LC";

// The categories by service class.
enum Category { kPolitical, kWater, kTransportation, kRailroad, kUtility, kMisc, kCategories, kNone = kCategories };

Category CategoryOf(const std::string& svclass)
{
    static const struct {
        const char* codes[7];
        Category category;
    } kTable[] = {
        {{"10", "20"}, kPolitical},
        {{"30", "31", "32", "33", "34", "35", "36"}, kWater},
        {{"40", "41", "42", "43"}, kTransportation},
        {{"60", "61", "62"}, kRailroad},
        {{"70", "71", "72", "73"}, kUtility},
        {{"80", "90"}, kMisc},
    };
    for (const auto& row : kTable) {
        for (const char* code : row.codes) {
            if (code && svclass == code)
                return row.category;
        }
    }
    return kNone;
}

void SetCategory(CKvDbLandCultureItem& item, Category category)
{
    switch (category) {
    case kPolitical:
        item.SetPoliticalFlag(true);
        break;
    case kWater:
        item.SetWaterFeatureFlag(true);
        break;
    case kTransportation:
        item.SetTransportationFlag(true);
        break;
    case kRailroad:
        item.SetRailroadFlag(true);
        break;
    case kUtility:
        item.SetUtilityFlag(true);
        break;
    case kMisc:
        item.SetMiscFlag(true);
        break;
    case kNone:
        break;
    }
}

} // namespace

unsigned CKvDbLandCultureSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_CUI, dataset);
    std::string features, vertices;
    if (!TableName(owner, dataset, "_CUI", features) || !TableName(owner, dataset, "_CUV", vertices))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND refnum IN (SELECT distinct refnum from " << vertices << " WHERE lat BETWEEN " << GetLatMin()
           << " AND " << GetLatMax() << " AND lon BETWEEN " << GetLonMin() << " AND " << GetLonMax() << ")";
    CKvQueryBuilder builder(m_pSettings, key, GetComputerID(), kReportId, features, "refnum", owner, window.str());
    bool plain = true;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        m_pDb->Select("SELECT unique refnum, svclass, areacode, cultname,  db_lat, db_lon, db_angle, db_tht  FROM " +
                      QuerySource(builder, plain, features, "refnum", owner, kReportId) + " ORDER BY svclass, refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        int steps = 0;
        int counts[kCategories] = {};
        for (int i = 0; i < n; ++i) {
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            const auto number = [&](int col) { return std::atof(m_pDb->GetItem(i, col)); };
            auto item = std::make_unique<CKvDbLandCultureItem>();
            const Category category = CategoryOf(cell(1));
            if (category != kNone) {
                item->SetItemCount(++counts[category]);
                SetCategory(*item, category);
            }
            item->SetItemID(cell(0));
            item->SetSvClass(cell(1));
            item->SetAreacode(cell(2));
            item->SetCultName(cell(3));
            item->SetDbTextInfo({{number(4), number(5)}, {number(6), number(7)}});
            const int points = ReadOutline(*item, vertices + " CUV", cell(0));
            FileItem(post, uset, item.release());
            if (points > 0)
                CountStep(i, step, steps);
        }
        PadSteps(extra, 10, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, kReportId);
    return QUERY_DONE;
}
