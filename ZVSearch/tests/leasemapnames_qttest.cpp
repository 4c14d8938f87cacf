// The colour-fill lease map's table names: the leases dataset goes into the
// statement only as a plain name; any other name is refused with a message
// and nothing reaches the lease-map window (a stand-in library).
#include "paraform_env.h"

#include "KvGenericReportBuilder.h"
#include "KvSettings.h"
#include "ZVLeaseMap.h"
#include "ZVSearchDoc.h"
#include "ZVSearchFrame.h"
#include "ZVSearchLibs.h"
#include "ZVSearchView.h"
#include "kvtestapp.h"
#include "mapgfx_recorder.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class LeaseMapNames : public paratest::ParaDb
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        paratest::ParaDb::SetUp();
        ASSERT_TRUE(m_recorder.Use()) << m_recorder.library.errorString().toStdString();
        m_frame = std::make_unique<CZVLeaseMapFrame>(nullptr);
        m_frame->GetDocument()->OnNewDocument();
        m_frame->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The dataset goes back while the frame's settings still exist.
        CKvGenericReportBuilder::S_SetDataset(L_LEASES, "GULF_MEXICO");
        m_frame.reset();
        MapgfxRecorder::Release();
        paratest::ParaDb::TearDown();
    }
    MapgfxRecorder m_recorder;
    std::unique_ptr<CZVSearchFrame> m_frame;
};

TEST_F(LeaseMapNames, OnlyAPlainLeasesDatasetReachesTheStatement)
{
    const std::string owner = CKvGenericReportBuilder::S_GetOwner();
    ASSERT_EQ(owner, "TAMBRIN");
    const struct
    {
        std::string dataset;
        bool posted;
    } cases[] = {
        {"GULF_MEXICO", true},
        {"Gulf_Mexico2", true},
        {std::string(30, 'D'), true},
        {"GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO", false},
        {"GULF;DROP TABLE X", false},
        {"GULF'MEXICO", false},
        {"GULF MEXICO", false},
        {"GULF.MEXICO", false},
        {"GULF-MEXICO", false},
        {"1GULF", false},
        {"_GULF", false},
        {"G\xc3\x9cLF", false},
        {std::string(31, 'D'), false},
        {"GULF\"MEXICO", false},
        {"GULF/**/MEXICO", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataset);
        m_recorder.Reset();
        CKvGenericReportBuilder::S_SetDataset(L_LEASES, c.dataset);
        const std::size_t messages = Messages().size();
        m_frame->GetFieldView()->RunLeaseMap("TAMBRIN.GULF_MEXICO_LEH where rownum != 0 ");
        const bool posted = m_recorder.Calls().find("DoMultiPostLeaseMap") != std::string::npos;
        EXPECT_EQ(posted, c.posted) << m_recorder.Calls();
        if (c.posted) {
            EXPECT_NE(m_recorder.Statement().find(" FROM TAMBRIN." + c.dataset + "_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE"),
                      std::string::npos)
                << m_recorder.Statement();
            EXPECT_EQ(Messages().size(), messages);
        } else {
            ASSERT_EQ(Messages().size(), messages + 1);
            EXPECT_EQ(Messages().back(), "The lease dataset \"TAMBRIN." + c.dataset +
                                             "\" cannot be used for a lease map.");
            // Neither the statement nor the window's files were touched.
            EXPECT_EQ(m_recorder.Calls().find("GuiSaveSettingsToFile"), std::string::npos) << m_recorder.Calls();
        }
    }
}

} // namespace
