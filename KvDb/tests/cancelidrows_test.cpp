// Cancel in the data sets whose Cancel stops the query, for a user set whose
// ids went through the temporary id table: the items filed so far are kept
// and this session's id rows of the set are gone.
#include "kvdb_env.h"

#include "KvDbConcessionsSet.h"
#include "KvDbCountyStateSets.h"
#include "KvDbPlanSet.h"
#include "KvDbPlatformSet.h"
#include "KvDbProspectSet.h"
#include "KvDbTwnSecSet.h"

#include <algorithm>
#include <functional>

namespace dbtest
{
namespace
{

class CancelIdRows : public DataSetTest
{
};

struct CancelCase {
    const char* name;
    E_Layer layer;
    std::function<bool()> run;
    const char* reportId;
    std::string field, column;
    std::vector<std::string> values; // the ones that match; ten more make it an id set
    std::vector<std::string> kept;   // the items filed before Cancel, sorted
};

TEST_F(CancelIdRows, CancelLeavesNoneOfTheSetsIdRows)
{
    const std::vector<CancelCase> cases = {
        {"units",
         L_UNITS,
         [this] { return RunSet<CKvDbUnitSet>(); },
         "UN",
         "UNIT_NAME",
         "unit_name",
         {"UNIT ONE", "UNIT TWO"},
         {"UNIT ONE"}},
        // County lines notice Cancel only after their marker.
        {"county lines",
         L_COUNTY_LINES,
         [this] { return RunSet<CKvDbCountylineSet>(); },
         "CL",
         "CULTNAME",
         "cultname",
         {"TERREBONNE", "ST. MARY'S"},
         {"LAST_COUNTY", "ST. MARY'S29.3", "TERREBONNE29.2"}},
        {"state lines",
         L_STATE_LINES,
         [this] { return RunSet<CKvDbStatelineSet>(); },
         "ST",
         "CULTNAME",
         "cultname",
         {"LOUISIANA"},
         {"LOUISIANA29.4"}},
        {"plans",
         L_PLANS,
         [this] { return RunSet<CKvDbPlanSet>(); },
         "WP",
         "PLAN_TYPE",
         "phdr.PLAN_TYPE_CODE",
         {"DOCD"},
         {"N1234"}},
        {"platforms",
         L_PLATFORMS,
         [this] { return RunSet<CKvDbPlatformSet>(); },
         "PF",
         "COMPLEX",
         "mas.com_id_num",
         {"10", "11"},
         {"10-2"}},
        {"prospects",
         L_PROSPECTS,
         [this] { return RunSet<CKvDbProspectSet>(); },
         "WR",
         "PROSPECT_NAME",
         "prospect_name",
         {"BIG FISH"},
         {"BIG FISH-1"}},
        {"townships",
         L_TOWNSHIP_SECTION,
         [this] { return RunSet<CKvDbTwnSecSet>(); },
         "TS",
         "TRKEY",
         "trkey",
         {"T03S-R01E"},
         {"310T03S-R01E"}},
    };
    Set(kKey + "\\TWN_POST_LINE", true); // the irregular townships, whose loop polls Cancel
    for (const CancelCase& c : cases) {
        SCOPED_TRACE(c.name);
        UseLayer(c.layer);
        std::vector<std::string> values = c.values;
        for (int k = 0; k < 10; ++k)
            values.push_back("999" + std::to_string(k)); // matching nothing, of any column type
        ListCriterion(c.field, c.column, values);
        m_progress.cancelAfter = 0; // every poll
        EXPECT_FALSE(c.run());
        EXPECT_FALSE(m_failed);
        std::vector<std::string> ids = ItemIds();
        std::sort(ids.begin(), ids.end());
        EXPECT_EQ(ids, c.kept);
        // The main query read the id rows, and they went with it.
        EXPECT_TRUE(Logged("tam2000_rpt_refnums WHERE report_id = '" + std::string(c.reportId) + "'"));
        EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where report_id = '" +
                          std::string(c.reportId) + "'")
                        .empty());
    }
}

} // namespace
} // namespace dbtest
