// Reports of picks on a map, end to end: a pick on a well, a pipeline, a
// lease and a field runs the report builder of its layer, whose list report, fetched by the
// report kind as the report window fetches it, lists that item; the Block
// Report of an area and block lists what a hand-written query counts; a
// "Default Report" pick on a well asks the report server for a report
// shown in a report window.  A layer whose builder is not
// registered in this build is left out (and named in the output).
#include "mapview_env.h"

#include "KvGenericReportBuilder.h"
#include "KvReportBuilderRegistry.h"
#include "KvReportRequests.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "reportfetch.h"

#include <iostream>

namespace {

using namespace viewtest;

class ReportPicks : public BuiltMapView
{
protected:
    void SetUp() override
    {
        BuiltMapView::SetUp();
        if (HasFatalFailure())
            return;
        kvrpt::SetRecorder(&recorder);
    }
    void TearDown() override
    {
        kvrpt::SetRecorder(nullptr);
        CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
        BuiltMapView::TearDown();
    }
    bool Registered(E_Layer layer)
    {
        KvReportBuilderEntry entry;
        if (KvFindReportBuilder(layer, entry))
            return true;
        std::cout << "no report builder is registered for layer " << layer << " in this build\n";
        return false;
    }
    // The layer's first post and user set on GULF_MEXICO, with the format.
    void Use(E_Layer layer, const std::string& format)
    {
        CKvSettings* s = doc->GetSettingsMgr()->GetLayerSettings(layer);
        ASSERT_NE(s, nullptr);
        s->SetVecString(KVS_POST_LIST, {"Post#1"});
        s->SetVecString("Post#1\\" + KVS_USET_LIST, {"USET#0"});
        s->SetString("Post#1\\USET#0\\" + KVS_DATASET, "GULF_MEXICO");
        s->SetString("Post#1\\RPT_FORMAT", format);
        s->SetBoolean(KVS_ON_OFF, true);
    }
    // One item of the layer under pixel (400, 200), clicked.
    void PickOne(E_Layer layer, KVCulture culture, const std::string& id)
    {
        map->Clear(true);
        UseMapBounds(0, 0, 40, 20);
        Line(layer, culture, id, P(0, 10), P(40, 10));
        Compile();
        Click({400, 200});
    }
    int Fetch(const kvrpt::ListReport& list) { return FetchListReport(list); }

    kvrpt::Recorder recorder;
};

} // namespace

TEST_F(ReportPicks, APickListsThatItem)
{
    const struct
    {
        E_Layer layer;
        KVCulture culture;
        const char* idQuery; // the item's id as the map's items carry it
    } cases[] = {
        {L_WELLS, C_CULT_WELL_BOTTOM, "select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR order by refnum"},
        {L_PIPELINES, C_CULT_PIPE_LINE, "select nsegnum from TAMBRIN.GULF_MEXICO_PLI order by nsegnum"},
        {L_LEASES, C_CULT_LEASE_BNDS, "select lenum from TAMBRIN.GULF_MEXICO_LEH where lenum like 'G%' order by lenum"},
        {L_FIELDS, C_CULT_FIELD_LINE_BOUNDARY,
         "select field_name || '_1' from TAMBRIN.GULF_MEXICO_FIELD_HDR order by field_name"},
    };
    int checked = 0;
    for (const auto& c : cases) {
        if (!Registered(c.layer))
            continue;
        const Rows ids = Query(c.idQuery);
        ASSERT_FALSE(ids.empty()) << c.idQuery;
        Use(c.layer, "List Report");
        recorder.Clear();
        PickOne(c.layer, c.culture, ids[0][0]);
        ASSERT_EQ(recorder.lists.size(), 1u) << "layer " << c.layer;
        EXPECT_EQ(Fetch(recorder.lists[0]), 1) << "layer " << c.layer << ": " << recorder.lists[0].kind << " over "
                                               << recorder.lists[0].dataset << " where " << recorder.lists[0].clause;
        ++checked;
    }
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
    if (checked == 0)
        GTEST_SKIP() << "no builder of these layers is registered in this build";
}

TEST_F(ReportPicks, TheBlockReportListsWhatTheDatabaseHolds)
{
    if (!Registered(L_WELLS))
        GTEST_SKIP() << "no wells builder in this build";
    Use(L_WELLS, "List Report");
    // the area and block of the surface of the first well
    const Rows place = Query("select o.surf_area, o.surf_block from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o "
                             "where o.surf_block is not null order by o.refnum");
    ASSERT_FALSE(place.empty());
    view->RunReport(L_WELLS, place[0][0], place[0][1]);
    ASSERT_EQ(recorder.lists.size(), 1u);
    const Rows count = Query("select count(*) from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where o.surf_area = '" +
                             place[0][0] + "' and o.surf_block = '" + place[0][1] + "'");
    EXPECT_EQ(Fetch(recorder.lists[0]), std::stoi(count[0][0]))
        << recorder.lists[0].kind << " where " << recorder.lists[0].clause;
}

TEST_F(ReportPicks, ADefaultReportPickAsksTheServerForItsReport)
{
    if (!Registered(L_WELLS))
        GTEST_SKIP() << "no wells builder in this build";
    CKvGenericReportBuilder::S_SetServerName("127.0.0.1:9");
    Use(L_WELLS, "Default Report");
    const Rows ids = Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR order by refnum");
    ASSERT_FALSE(ids.empty());
    PickOne(L_WELLS, C_CULT_WELL_BOTTOM, ids[0][0]);
    ASSERT_EQ(recorder.formatted.size(), 1u);
    EXPECT_EQ(recorder.formatted[0].shown, kvrpt::Shown::Screen);
    EXPECT_EQ(recorder.formatted[0].url.rfind("http://127.0.0.1:9/reports/rwservlet?report=", 0), 0u)
        << recorder.formatted[0].url;
    EXPECT_NE(recorder.formatted[0].url.find(ids[0][0]), std::string::npos) << recorder.formatted[0].url;
    EXPECT_TRUE(recorder.lists.empty());
    for (const std::string& text : boxes->Texts())
        ADD_FAILURE() << "message: " << text;
}
