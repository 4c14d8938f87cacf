// The colour-fill lease map's statement run on the demo database: the
// leases of a plain clause and of the temporary id rows both count as a
// hand-written join of the same question.
#include "search_env.h"

#include "KvLeasesQueryBuilder.h"
#include "KvMisc.h"
#include "KvSettings.h"
#include "ZVSearchView.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

namespace {

class LeaseMapDemo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(searchtest::EnsureDemo(error)) << "the demo database was not built: " << error;
        searchtest::UseDemo();
        const std::vector<std::string> statuses =
            searchtest::DemoRows("select stat from TAMBRIN.GULF_MEXICO_LEH where stat is not null order by refnum");
        ASSERT_FALSE(statuses.empty());
        m_status = statuses.front();
        const std::string p = "Post#1\\USET#1";
        m_settings.SetString(p + "\\DATASET", std::string("GULF_MEXICO"));
        m_settings.SetVecString(p + "\\USED_FIELDS", {"LEASE_STAT"});
        m_settings.SetInteger(p + "\\LEASE_STAT\\CONTROL_TYPE", 1);
        m_settings.SetVecString(p + "\\LEASE_STAT", {m_status});
        m_settings.SetString(p + "\\LEASE_STAT\\COLUMN_NAME", std::string("STAT"));
        m_settings.SetBoolean(p + "\\LEASE_STAT\\SELECT", true);
    }
    int Count(const std::string& statement) { return static_cast<int>(searchtest::DemoRows(statement).size()); }
    int HandCount()
    {
        const std::vector<std::string> rows = searchtest::DemoRows(
            "select count(*) from (select distinct l.refnum, c.areaname, c.baseproj from TAMBRIN.GULF_MEXICO_LEH l, "
            "TAMBRIN.GULF_MEXICO_CONNAM2 c where l.areacode = c.stcode and l.stat = '" + m_status + "')");
        return rows.empty() ? -1 : std::stoi(rows.front());
    }
    std::unique_ptr<CKvLeasesQueryBuilder> Builder()
    {
        return std::make_unique<CKvLeasesQueryBuilder>(&m_settings, "Post#1\\USET#1", CKvMisc::GetMachineID(true), "LE",
                                                       "TAMBRIN.GULF_MEXICO_LEH", "lenum", "TAMBRIN", "", nullptr);
    }

    CKvSettings m_settings;
    std::string m_status;
    kvui::MessageCapture m_capture;
};

TEST_F(LeaseMapDemo, PlainClauseAndTemporaryIdsSelectTheSameLeases)
{
    const int expected = HandCount();
    ASSERT_GT(expected, 0);
    auto plain = Builder();
    ASSERT_TRUE(plain->ExecuteQuery(true));
    const std::string clause = kvzvsearch::ReportClause(13, true, plain->GetStrTable(), plain->GetStrWhere());
    EXPECT_EQ(Count(kvzvsearch::LeaseMapStatement("TAMBRIN.GULF_MEXICO_LEH l", "TAMBRIN.GULF_MEXICO_CONNAM2 c",
                                                  clause, CKvMisc::GetMachineID(true))),
              expected);
    auto ids = Builder();
    ASSERT_FALSE(ids->ExecuteQuery(false));
    EXPECT_EQ(Count(kvzvsearch::LeaseMapStatement("TAMBRIN.GULF_MEXICO_LEH l", "TAMBRIN.GULF_MEXICO_CONNAM2 c", "",
                                                  CKvMisc::GetMachineID(true))),
              expected);
    EXPECT_TRUE(m_capture.Texts().empty()) << m_capture.Texts().front();
}

} // namespace
