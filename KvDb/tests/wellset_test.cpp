// The well data set on the fixture database: the SQL for a window and for a
// qualified user set, the wells and their key fields, the directional,
// log, tops and velocity sub-items, the scout values and the reservoir, a
// missing table and Cancel.
#include "kvdb_env.h"

#include "KvDataPara.h"
#include "KvDbDirectionalItem.h"
#include "KvDbLayerData.h"
#include "KvDbWLogItem.h"
#include "KvDbWTopsItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvDbWellSet.h"
#include "KvProjectInfo.h"

#include <proj.h>

#include <cmath>

namespace dbtest
{
namespace
{

const std::string kWellWindow =
    " AND ((nvl(surf_long,0) >= -91.500278 AND nvl(surf_long,0) <= -90.499722 AND nvl(surf_lat,0) >= 28.499722 AND "
    "nvl(surf_lat,0) <= 29.500278) or (nvl(bott_long,0) >= -91.500278 AND nvl(bott_long,0) <= -90.499722 AND "
    "nvl(bott_lat,0) >= 28.499722 AND nvl(bott_lat,0) <= 29.500278 )) order by h.well_id";

class WellSet : public DataSetTest
{
protected:
    // Runs the query of post 1, user set 0; the wells read back by id.
    bool Run(CKvProjectInfo* project = nullptr, bool fresh = true)
    {
        if (fresh)
            m_store.DeleteUSet(1, 0);
        m_store.SetProjInfo(project);
        CKvDbWellSet set(&m_store, &m_progress, &m_bounds, nullptr, &m_settings);
        set.SetProjInfo(project);
        const bool done = set.DoQueryUSet(1, 0);
        m_failed = set.GetQueryFailed();
        m_wells.clear();
        for (auto& item : ReadBack(m_store, 1, 0)) {
            auto* well = dynamic_cast<CKvDbWellItem*>(item.get());
            EXPECT_NE(well, nullptr);
            if (well) {
                item.release();
                m_wells[well->GetWellID()].reset(well);
            }
        }
        return done;
    }
    CKvDbWellItem& Well(const std::string& id)
    {
        static CKvDbWellItem none;
        const auto it = m_wells.find(id);
        EXPECT_NE(it, m_wells.end()) << id;
        return it == m_wells.end() ? none : *it->second;
    }
    std::vector<std::string> WellIds() const
    {
        std::vector<std::string> ids;
        for (const auto& [id, well] : m_wells)
            ids.push_back(id);
        return ids;
    }
    // A qualified user set of well ids, enough of them to go through the
    // temporary id table.
    void LongIdList()
    {
        std::vector<std::string> ids = {"177090001000", "177090002000", "17709O'5"};
        for (int k = 0; k < 10; ++k)
            ids.push_back("99999999990" + std::to_string(k));
        Set(kKey + "\\SELECT_ALL", false);
        ListCriterion("WELL_ID", "WELL_ID", ids);
    }
    template <class T> T* Sub(const std::string& id, int kind) { return dynamic_cast<T*>(Well(id).GetSubItem(kind)); }

    CKvDbLayerData m_store{L_WELLS};
    std::map<std::string, std::unique_ptr<CKvDbWellItem>> m_wells;
    bool m_failed = false;
};

TEST_F(WellSet, AWindowSelectsTheWellsOfEitherEndInIt)
{
    ASSERT_TRUE(Run());
    EXPECT_EQ(
        Statements("SELECT l.refnum"),
        std::vector<std::string>{
            "SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,h.well_id, h.mDepth, h.tvd, drilling_elevation, "
            "h.well_type, lease_number, h.well_number, wellname, operator_code, o.surf_area, o.surf_block, "
            "o.surf_bext, o.bott_area, o.bott_block, o.bott_bext, to_char(h.spud_date, 'MM/DD/YYYY'), "
            "to_char(h.dizi_date, 'MM/DD/YYYY'), field_name, o.water_depth, elevation_datum, "
            "to_char(h.spud_date, 'YYYY/MM/DD') FROM TAMBRIN.GULF_MEXICO_well_hdr h, "
            "TAMBRIN.GULF_MEXICO_well_offshore o, TAMBRIN.GULF_MEXICO_well_loc l  WHERE h.refnum = l.refnum "
            "and h.refnum = o.refnum " +
            kWellWindow});
    // W3 by its bottom hole; W4 lies outside.
    EXPECT_EQ(WellIds(), (std::vector<std::string>{"177090001000", "177090002000", "17709O'5", "177100003000"}));
    CKvDbWellItem& w1 = Well("177090001000");
    EXPECT_EQ(w1.GetMD(), 9000);
    EXPECT_EQ(w1.GetTVD(), 8900);
    EXPECT_EQ(w1.GetDE(), 80);
    EXPECT_EQ(w1.GetRefNum(), "1");
    EXPECT_EQ(w1.GetWellType(), "OIL");
    EXPECT_EQ(w1.GetSurfAreacode(), "17709");
    EXPECT_EQ(w1.GetSurfBlock(), "330");
    EXPECT_EQ(w1.GetOCSNum(), "G01");
    EXPECT_EQ(w1.GetSpudDate(), "01/01/2019");
    EXPECT_EQ(w1.GetSpudReformat(), "2019/01/01");
    EXPECT_EQ(w1.GetDiziDate(), "02/01/2019");
    EXPECT_DOUBLE_EQ(w1.GetSurfPointLL().GetX(), 29.0);
    EXPECT_DOUBLE_EQ(w1.GetBottPointLL().GetY(), -91.01);
    // The deepest TVD of the user set.
    double depth = 0;
    ASSERT_TRUE(m_settings.GetDouble(kKey + "\\USET_DEPTH", depth));
    EXPECT_EQ(depth, 11000);
    EXPECT_EQ(CKvDbWellSet::S_GetMaxTVD(), 11000);
    EXPECT_EQ(m_bounds.GetZMax(), 11000);
    // One step after the query and ten for the rows.
    EXPECT_EQ(m_progress.steps, 11);
    EXPECT_NE(std::find(m_progress.statuses.begin(), m_progress.statuses.end(), "Wells - 4 Records of Wells Retrieved"),
              m_progress.statuses.end());
}

TEST_F(WellSet, WithoutSurveysEveryWellGetsAStraightHole)
{
    ASSERT_TRUE(Run());
    auto* dir = Sub<CKvDbDirectionalItem>("177090001000", L_WELL_DIRECTIONALS);
    ASSERT_NE(dir, nullptr);
    EXPECT_EQ(dir->GetIndex(), -1);
    EXPECT_EQ(*dir->GetVecMD(), (std::vector<double>{0, 9000}));
    EXPECT_EQ(*dir->GetVecTVD(), (std::vector<double>{0, 8900}));
    EXPECT_EQ(*dir->GetVecSubseaTVD(), (std::vector<double>{-80, 8820}));
    EXPECT_EQ(*dir->GetDriftQuad(), (std::vector<std::string>{"NE", "NE"}));
    ASSERT_EQ(dir->GetPointsList().size(), 2u);
    EXPECT_EQ(dir->GetPointsList()[0].GetX(), 0);
    EXPECT_NE(dir->GetPointsList()[1].GetX(), 0); // the bottom lies off the surface
    EXPECT_TRUE(Statements("_wdir_surv").empty());
}

TEST_F(WellSet, TheFirstDirectionalDatasetWithASurveyIsUsed)
{
    Set(kPost + "\\DIR_SHOW_DIR", true);
    SubLayerDatasets("MUL_WELLDIR", {"GULF_MEXICO", "SECOND"});
    ASSERT_TRUE(Run());
    // W2 has surveys in both: the first; W1 only in the second.
    auto* w2 = Sub<CKvDbDirectionalItem>("177090002000", L_WELL_DIRECTIONALS);
    ASSERT_NE(w2, nullptr);
    EXPECT_EQ(w2->GetIndex(), 0);
    // Three stations and the bottom of the header (DIR_BHL_FROM 0).
    EXPECT_EQ(*w2->GetVecMD(), (std::vector<double>{0, 6000, 12000, 12000}));
    EXPECT_EQ(w2->GetIncAngle()->size(), 3u);
    EXPECT_EQ(w2->GetPointsList().back().GetX(), -1);
    // The last station has no corrected azimuth: -1, north-east.
    EXPECT_EQ(w2->GetAziQuadAngle()->back(), -1);
    EXPECT_EQ(w2->GetDriftQuad()->back(), "NE");
    EXPECT_EQ(w2->GetDriftQuad()->at(1), "NE");
    auto* w1 = Sub<CKvDbDirectionalItem>("177090001000", L_WELL_DIRECTIONALS);
    ASSERT_NE(w1, nullptr);
    EXPECT_EQ(w1->GetIndex(), 1);
    EXPECT_EQ(w1->GetDriftQuad()->at(1), "NW");
    // The straight hole of a well no dataset surveyed.
    EXPECT_EQ(Sub<CKvDbDirectionalItem>("17709O'5", L_WELL_DIRECTIONALS)->GetIndex(), -1);
    EXPECT_NE(std::find(m_progress.statuses.begin(), m_progress.statuses.end(),
                        "Wells - 1 Records of Directionals Retrieved for dataset TAMBRIN.GULF_MEXICO"),
              m_progress.statuses.end());
    EXPECT_TRUE(Messages().empty());
}

// The bottom hole from the last station: the surface in the Louisiana South
// grid (US feet, the map's units) moved by the offsets rounded to whole
// feet, and back, as PROJ computes it.
TEST_F(WellSet, TheBottomHoleFollowsTheLastSurveyStation)
{
    Set(kPost + "\\DIR_SHOW_DIR", true);
    Set(kPost + "\\DIR_BHL_FROM", 1);
    SubLayerDatasets("MUL_WELLDIR", {"GULF_MEXICO"});
    ASSERT_TRUE(Run());
    CKvDbWellItem& w2 = Well("177090002000");
    EXPECT_EQ(w2.GetMD(), 12000);
    EXPECT_EQ(w2.GetTVD(), 11000);

    PJ* pj = proj_create(PJ_DEFAULT_CTX, "+proj=lcc +lat_0=28.6666666666667 +lon_0=-91.3333333333333 +lat_1=29.3 "
                                         "+lat_2=30.7 +x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft");
    ASSERT_NE(pj, nullptr);
    const PJ_COORD surface = proj_trans(pj, PJ_FWD, proj_coord(proj_torad(-91.10), proj_torad(29.10), 0, 0));
    const PJ_COORD bottom = proj_trans(pj, PJ_INV, proj_coord(surface.xy.x + 1500.0, surface.xy.y - 801.0, 0, 0));
    proj_destroy(pj);
    EXPECT_NEAR(w2.GetBottPointLL().GetX(), proj_todeg(bottom.lp.phi), 1e-7);
    EXPECT_NEAR(w2.GetBottPointLL().GetY(), proj_todeg(bottom.lp.lam), 1e-7);
    auto* dir = Sub<CKvDbDirectionalItem>("177090002000", L_WELL_DIRECTIONALS);
    EXPECT_NEAR(dir->GetBottomPointLL().GetX(), proj_todeg(bottom.lp.phi), 1e-7);
    EXPECT_EQ(dir->GetVecMD()->size(), 3u);
}

TEST_F(WellSet, LogsTopsAndVelocitiesComeFromTheFirstDatasetWithRows)
{
    Set(kPost + "\\TOP_DISPLAY", true);
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"LETTER_'L'_FOR_LOG", "LETTER_'V'_FOR_VEL."});
    SubLayerDatasets("MUL_WELLLOG", {"GULF_MEXICO", "SECOND"});
    SubLayerDatasets("MUL_WELLTOP", {"GULF_MEXICO", "SECOND"});
    SubLayerDatasets("MUL_WELLVEL", {"GULF_MEXICO"});
    ASSERT_TRUE(Run());
    auto* log1 = Sub<CKvDbWLogItem>("177090001000", L_WELL_LOGS);
    ASSERT_NE(log1, nullptr);
    EXPECT_EQ(log1->GetIndex(), 0);
    EXPECT_EQ(log1->GetVecCurName(), (std::vector<std::string>{"GR", "SP", "ILD"}));
    EXPECT_EQ(log1->GetVecCurDepthST(), (std::vector<double>{500, 1000, 1500}));
    auto* log2 = Sub<CKvDbWLogItem>("177090002000", L_WELL_LOGS);
    ASSERT_NE(log2, nullptr);
    EXPECT_EQ(log2->GetIndex(), 1);
    EXPECT_EQ(log2->GetVecCurName().size(), 5u);
    EXPECT_EQ(Sub<CKvDbWLogItem>("17709O'5", L_WELL_LOGS), nullptr);

    auto* tops = Sub<CKvDbWTopsItem>("177090001000", L_WELL_TOPS);
    ASSERT_NE(tops, nullptr);
    EXPECT_EQ(tops->GetVecName(), (std::vector<std::string>{"TOP 1", "TOP 2"}));
    EXPECT_EQ(tops->GetVecBaseTime(), (std::vector<double>{105, 205}));
    EXPECT_EQ(tops->GetDrillElev(), 80);
    EXPECT_EQ(tops->GetDirItem(), Sub<CKvDbDirectionalItem>("177090001000", L_WELL_DIRECTIONALS));

    auto* velocity = Sub<CKvDbWVelocityItem>("177090001000", L_WELL_VELOCITIES);
    ASSERT_NE(velocity, nullptr);
    EXPECT_EQ(velocity->GetVecDepth(), (std::vector<double>{1500, 3000, 4500}));
    EXPECT_EQ(velocity->GetVecTime(), (std::vector<double>{400, 800, 1200}));
    EXPECT_EQ(velocity->GetDatum(), 25);
    EXPECT_EQ(velocity->GetTwoway(), 2);
    for (const char* total : {"Wells - 8 Records of Logs Retrieved", "Wells - 1 Records of Tops Retrieved",
                              "Wells - 1 Records of Velocity Retrieved"})
        EXPECT_NE(std::find(m_progress.statuses.begin(), m_progress.statuses.end(), total), m_progress.statuses.end())
            << total;
}

TEST_F(WellSet, ScoutValuesComeFromTheLatestReportOfAScoutDataset)
{
    Set(kKey + "\\DATASET", "SCOUT");
    Set(kPost + "\\CHOSEN_LIST_ITEMS",
        std::vector<std::string>{"LAST_MUD_WEIGHT", "WELL_DEEPEST_MD", "WELLS_PROSPECT_NAME", "WELLS_PROPOSED_MD",
                                 "MEASURED_DEPTH"});
    Set(kPost + "\\MEASURED_DEPTH\\WELLS_POST_DRL_FOR_MD", true);
    ASSERT_TRUE(Run());
    CKvDbWellItem& w1 = Well("177090001000");
    EXPECT_DOUBLE_EQ(w1.GetLastMW(), 10.5);
    EXPECT_EQ(w1.GetLastSD(), "12-JAN-19");
    EXPECT_EQ(w1.GetLastDR(), "SECOND");
    EXPECT_EQ(w1.GetDeepestMD(), 12345);
    EXPECT_EQ(w1.GetProspectName(), "BIG FISH");
    // Proposed MD and drilling depth only for wells without an MD: W3.
    EXPECT_EQ(w1.GetPropMD(), 0);
    EXPECT_EQ(w1.GetLastDrillingDepth(), "");
    EXPECT_EQ(Well("177100003000").GetPropMD(), 15000);
    bool created = false;
    EXPECT_TRUE(m_settings.GetBoolean(kPost + "\\WELLS_PROPOSED_MD\\WELLS_POST_PROPMD_IFNO_MD", created));
    EXPECT_TRUE(created);
}

TEST_F(WellSet, ScoutValuesOfAnotherDatasetAreANoticeOnce)
{
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"LAST_MUD_WEIGHT", "WELLS_RESERVOIR_NAME"});
    ASSERT_TRUE(Run());
    EXPECT_EQ(Well("177090001000").GetLastMW(), 0);
    const std::string log = LogText();
    const std::string notice = "Last mud weight is displayed only from Scout or Scout_check dataset";
    ASSERT_NE(log.find(notice), std::string::npos);
    EXPECT_EQ(log.find(notice, log.find(notice) + 1), std::string::npos);
    EXPECT_TRUE(Statements("_WEH_DRLG").empty());
    EXPECT_EQ(Well("177090001000").GetReservoir(), "RES-A");
    EXPECT_EQ(Statements("select MER_RES_NAME from TAMBRIN.GULF_MEXICO_WELL_DIZI").size(), 4u);
}

// Completions and reservoir names come from the main dataset's completion
// table for every wells dataset: scout datasets and those without
// completions of their own still show them.
TEST_F(WellSet, EveryDatasetTakesItsReservoirsFromTheMainCompletionTable)
{
    struct Case {
        const char* dataset;
        bool selectAll;
        std::vector<std::string> wells;
        const char* join; // the completion join of the qualified query ("" for none)
    };
    const Case cases[] = {
        {"SCOUT", true, {"177090001000", "177100003000"}, ""},
        {"SCOUT", false, {"177090001000", "177100003000"}, ""},
        {"NOCOMP", false, {"177090001000"}, ",TAMBRIN.GULF_MEXICO_well_dizi wc where rownum != 0 "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dataset) + (c.selectAll ? " all" : " qualified"));
        const std::size_t before = Statements("select MER_RES_NAME").size();
        Set(kKey + "\\DATASET", c.dataset);
        Set(kKey + "\\SELECT_ALL", c.selectAll);
        Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"WELLS_RESERVOIR_NAME"});
        ASSERT_TRUE(Run()) << LogText();
        EXPECT_EQ(WellIds(), c.wells);
        EXPECT_EQ(Well("177090001000").GetReservoir(), "RES-A");
        for (const std::string& id : c.wells) {
            if (id != "177090001000") {
                EXPECT_EQ(Well(id).GetReservoir(), "") << id;
            }
        }
        const auto reservoirs = Statements("select MER_RES_NAME");
        ASSERT_EQ(reservoirs.size(), before + c.wells.size());
        EXPECT_EQ(reservoirs.back().find("select MER_RES_NAME from TAMBRIN.GULF_MEXICO_WELL_DIZI wc"), 0u)
            << reservoirs.back();
        const auto main = Statements("SELECT l.refnum");
        ASSERT_FALSE(main.empty());
        if (*c.join)
            EXPECT_NE(main.back().find(c.join), std::string::npos) << main.back();
        else
            EXPECT_EQ(main.back().find("_WELL_DIZI"), std::string::npos) << main.back();
    }
    EXPECT_FALSE(Logged("completion table"));
}

// Without the main dataset's completion table under the dataset's owner
// the wells come without completions, said once per map build.
TEST_F(WellSet, AMissingMainCompletionTableIsLoggedOncePerBuild)
{
    const std::string notice = "The completion table OTHER.GULF_MEXICO_WELL_DIZI is missing";
    Set(kKey + "\\DATASET", "OTHERWELLS");
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"WELLS_RESERVOIR_NAME"});
    for (const bool selectAll : {true, false}) {
        Set(kKey + "\\SELECT_ALL", selectAll);
        ASSERT_TRUE(Run()) << LogText();
        EXPECT_FALSE(m_failed);
        EXPECT_EQ(WellIds(), std::vector<std::string>{"177090001000"});
        EXPECT_EQ(Well("177090001000").GetReservoir(), "");
    }
    const std::string log = LogText();
    ASSERT_NE(log.find(notice), std::string::npos) << log;
    EXPECT_EQ(log.find(notice, log.find(notice) + 1), std::string::npos);
    EXPECT_TRUE(Statements("MER_RES_NAME").empty());
    EXPECT_EQ(Statements("_WELL_DIZI").size(), 1u); // the notice only
    EXPECT_TRUE(Messages().empty());
    CKvDb::S_BeginBuild();
    ASSERT_TRUE(Run());
    const std::string again = LogText();
    EXPECT_NE(again.find(notice, log.size()), std::string::npos);
}

TEST_F(WellSet, AQualifiedUserSetUsesTheWellBuilder)
{
    Set(kKey + "\\SELECT_ALL", false);
    Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"WELL_ID"});
    Set(kKey + "\\WELL_ID\\CONTROL_TYPE", 1);
    Set(kKey + "\\WELL_ID\\COLUMN_NAME", "WELL_ID");
    Set(kKey + "\\WELL_ID\\SELECT", true);
    Set(kKey + "\\WELL_ID", std::vector<std::string>{"177090001000", "177000004000", "999999999999"});
    ASSERT_TRUE(Run());
    const auto main = Statements("SELECT l.refnum");
    ASSERT_EQ(main.size(), 1u);
    EXPECT_EQ(main[0].find("SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,H.well_id"), 0u) << main[0];
    // The completions of the main dataset (the builder hands its table
    // expression back in upper case).
    EXPECT_NE(main[0].find("FROM TAMBRIN.GULF_MEXICO_WELL_HDR H, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE O, "
                           "TAMBRIN.GULF_MEXICO_WELL_LOC L,TAMBRIN.GULF_MEXICO_WELL_DIZI WC where rownum != 0 "),
              std::string::npos)
        << main[0];
    EXPECT_NE(main[0].find(kWellWindow), std::string::npos) << main[0];
    // W4 lies outside the window; the third id is no well.
    EXPECT_EQ(WellIds(), std::vector<std::string>{"177090001000"});
    for (const char* missing : {"Well 177000004000 could not be found on the current map!",
                                "Well 999999999999 could not be found on the current map!"})
        EXPECT_NE(LogText().find(missing), std::string::npos) << missing;
}

TEST_F(WellSet, ALongIdListGoesThroughThisSessionsTemporaryRows)
{
    LongIdList();
    // Rows of another session of the same user stay apart.
    std::string error;
    ASSERT_TRUE(
        Execute({"insert into TAMBRIN.TAM2000_RPT_REFNUMS values ('" + m_machine + "0', 'WE', '177100003000')"}, error))
        << error;
    ASSERT_TRUE(Run());
    const auto main = Statements("SELECT l.refnum");
    ASSERT_EQ(main.size(), 1u);
    EXPECT_NE(
        main[0].find("TAMBRIN.tam2000_rpt_refnums i, TAMBRIN.GULF_MEXICO_well_offshore o  WHERE report_id = 'WE'  "
                     "AND machine_id = '" +
                     m_machine + "' and h.well_id = i.refnum"),
        std::string::npos)
        << main[0];
    EXPECT_EQ(main[0].find("order by h.well_id"), std::string::npos); // no window: the builder applied it
    EXPECT_EQ(WellIds(), (std::vector<std::string>{"177090001000", "177090002000", "17709O'5"}));
    // This session's rows are gone once read; the other session's stay.
    EXPECT_EQ(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS"), (Rows{{"177100003000"}}));
}

TEST_F(WellSet, WellsTheUserSetHoldsAreSkipped)
{
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"WELLS_RESERVOIR_NAME"});
    ASSERT_TRUE(Run());
    const std::size_t queries = Statements("MER_RES_NAME").size();
    // Queried again without the store emptied: no well is filed twice, no
    // sub-query runs, and the deepest TVD still counts them.
    m_settings.SetDouble(kKey + "\\USET_DEPTH", 0);
    ASSERT_TRUE(Run(nullptr, false));
    EXPECT_EQ(m_store.GetUSetSize(1, 0), 4);
    EXPECT_EQ(Statements("MER_RES_NAME").size(), queries);
    double depth = 0;
    m_settings.GetDouble(kKey + "\\USET_DEPTH", depth);
    EXPECT_EQ(depth, 11000);
}

TEST_F(WellSet, AThreeDProjectMakesThreeDWells)
{
    CKvProjectInfo project;
    project.SetIs3D(true);
    ASSERT_TRUE(Run(&project));
    ASSERT_EQ(m_wells.size(), 4u);
    for (const auto& [id, well] : m_wells)
        EXPECT_NE(dynamic_cast<CKvDb3DWellItem*>(well.get()), nullptr) << id;
}

TEST_F(WellSet, AMissingTableEndsTheQueryAsFailed)
{
    Set(kKey + "\\DATASET", "NOSUCH");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    EXPECT_TRUE(m_wells.empty());
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find("ORA-00942"), std::string::npos) << Messages()[0];
}

TEST_F(WellSet, AMissingSubLayerTableIsShownOnceAndTheWellsStay)
{
    Set(kPost + "\\CHOSEN_LIST_ITEMS", std::vector<std::string>{"LETTER_'L'_FOR_LOG"});
    SubLayerDatasets("MUL_WELLLOG", {"NOCOMP", "SECOND"});
    EXPECT_TRUE(Run());
    EXPECT_EQ(m_wells.size(), 4u);
    // The next dataset is still searched.
    ASSERT_NE(Sub<CKvDbWLogItem>("177090002000", L_WELL_LOGS), nullptr);
    const std::vector<std::string> boxes = Messages();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_NE(boxes[0].find("ORA-00942"), std::string::npos) << boxes[0];
    EXPECT_EQ(boxes[1], "Please open wells dataset property page\nand set appropriate Logs dataset");
    EXPECT_EQ(CKvDb::S_GetBuildFailures().size(), 1u);
}

TEST_F(WellSet, ADatasetNameThatIsNoNameRunsNoQuery)
{
    Set(kKey + "\\DATASET", "X_WELL_HDR h, TAMBRIN.GULF_MEXICO");
    EXPECT_FALSE(Run());
    EXPECT_TRUE(m_failed);
    EXPECT_TRUE(Statements("SELECT l.refnum").empty());
}

TEST_F(WellSet, CancelKeepsTheWellsFiledSoFar)
{
    for (const bool idList : {false, true}) {
        SCOPED_TRACE(idList ? "id list" : "window");
        if (idList)
            LongIdList();
        m_progress.cancelAfter = m_progress.polls + 1;
        EXPECT_FALSE(Run());
        EXPECT_FALSE(m_failed);
        EXPECT_EQ(m_wells.size(), 1u);
        EXPECT_NE(LogText().find("Cancel Button Registered"), std::string::npos);
        // This session's id rows are gone with the query.
        EXPECT_TRUE(Query("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS").empty());
    }
}

} // namespace
} // namespace dbtest
