#include "builderchecks_support.h"

#include "KvDispPickedItem.h"
#include "KvDisplayItem.h"
#include "KvGenericReportBuilder.h"
#include "KvNavKey.h"
#include "KvSettings.h"

namespace rbpick {

const char* const BuilderDb::SERVER = "reports.test:8890";

BuilderDb::BuilderDb(int wells, int blocks)
    : ReportDb(wells, blocks)
{
}

void BuilderDb::SetUp()
{
    ReportDb::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    CKvGenericReportBuilder::S_SetServerName(SERVER);
}

void BuilderDb::Format(E_Layer layer, const std::string& format)
{
    Store(layer).SetString("Post#1\\RPT_FORMAT", format);
}

void BuilderDb::ExpectList(const std::string& from, const std::string& join, long expected)
{
    ASSERT_EQ(recorder.lists.size(), 1u);
    ASSERT_TRUE(recorder.formatted.empty());
    const std::string clause = recorder.lists[0].clause;
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + clause, error)) << clause << "\n" << error;
    EXPECT_EQ(CountWhere(from, join.empty() ? clause : join + " and (" + clause + ")"), expected) << clause;
}

rbtest::UrlParts BuilderDb::ExpectFormatted(const std::string& report, const std::string& from,
                                            const std::string& lead, long expected, const std::string& datasetParam,
                                            const std::string& dataset)
{
    EXPECT_TRUE(recorder.lists.empty());
    if (recorder.formatted.size() != 1) {
        ADD_FAILURE() << recorder.formatted.size() << " formatted reports";
        return rbtest::UrlParts();
    }
    const kvrpt::FormattedReport& r = recorder.formatted[0];
    EXPECT_EQ(r.name, report);
    EXPECT_EQ(r.shown, kvrpt::Shown::Screen);
    const rbtest::UrlParts url = rbtest::SplitUrl(r.url);
    EXPECT_EQ(url.scheme, "http");
    EXPECT_EQ(url.netloc, SERVER);
    EXPECT_EQ(url.path, "/reports/rwservlet");
    EXPECT_EQ(url.Value("report"), report + ".jsp");
    EXPECT_EQ(url.Value("USERID"), "TAMBRIN@DEMO");
    EXPECT_EQ(r.url.find(demodb::kDefaultTambrinPassword), std::string::npos);
    EXPECT_EQ(url.Value(datasetParam), dataset);
    const std::string clause = url.Value("p_clause");
    std::string error;
    EXPECT_TRUE(rbtest::ParsesAsOracle("select 1 from dual where " + lead + clause, error)) << clause << "\n"
                                                                                             << error;
    EXPECT_EQ(CountWhere(from, lead + clause), expected) << clause;
    return url;
}

std::string BuilderDb::StoredIdsCondition(const std::string& column, const std::string& reportId)
{
    return column + " IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID='" +
           CKvGenericReportBuilder::S_GetComputerID() + "' AND REPORT_ID= '" + reportId + "' )";
}

Picks::Picks() = default;
Picks::~Picks() = default;

Picks& Picks::Add(E_Layer layer, KVCulture culture, const std::string& id, int post, int uset)
{
    auto item = std::make_unique<CKvDisplayItem>();
    item->SetID(id);
    AddUnresolved(layer, culture);
    m_picks.back()->SetPost(post);
    m_picks.back()->SetUSet(uset);
    m_picks.back()->SetPickedDispItem(item.get());
    m_items.push_back(std::move(item));
    return *this;
}

Picks& Picks::AddUnresolved(E_Layer layer, KVCulture culture)
{
    auto pick = std::make_unique<CKvDispPickedItem>();
    pick->SetLayer(layer);
    pick->SetCulture(culture);
    m_list.push_back(pick.get());
    m_picks.push_back(std::move(pick));
    return *this;
}

std::vector<CKvNavKey> Keys(const std::vector<std::string>& ids, const std::string& dataset)
{
    std::vector<CKvNavKey> keys;
    for (const std::string& id : ids) {
        CKvNavKey key;
        key.SetDataset(dataset);
        key.SetID(id);
        keys.push_back(key);
    }
    return keys;
}

} // namespace rbpick
