// The APD, seismic, pipeline, platform and culture selection dialogs:
// their templates, tables and lists, and what OK, Clear and Cancel leave.
#include "KvGui2DSelectsDlg.h"
#include "KvGui3DSelectsDlg.h"
#include "KvGuiCultureSelectsDlgs.h"
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectWapdDialog.h"
#include "dialogs_support.h"
#include "kvcontrols.h"
#include "layerdlg_support.h"

#include <QComboBox>

#include <gtest/gtest.h>

namespace {

using namespace layertest;
// Not crittest's, which another test file of the program declares.
using layertest::ChooseEntry;
using seltest::PREFIX;

const std::string P = std::string(PREFIX) + "\\";

class LayerDlgs : public LayerDb
{
protected:
    void UseDataset(const std::string& dataset) { settings.SetString(P + "DATASET", dataset); }
    // Drops down every combo of `ids` and returns their entries.
    std::vector<std::string> Listed(kvui::KvDialog& dlg, int id)
    {
        rowstest::DropDown(dlg, id);
        return rowstest::Entries(dlg, id);
    }
};

// The ids of rows given as (label, first id, ...) lists.
std::vector<int> Flat(std::initializer_list<std::initializer_list<int>> rows)
{
    std::vector<int> ids = {CKvGuiSelectDlg::IDC_TITLE, kvui::IDOK, kvui::IDCANCEL};
    for (const auto& row : rows)
        ids.insert(ids.end(), row.begin(), row.end());
    return ids;
}

// Every date picker of `ids` shows `format`.
void ExpectPickersIn(const kvui::KvDialog& dlg, std::initializer_list<int> ids, const QString& format)
{
    for (int id : ids)
        EXPECT_EQ(dlg.Item<kvui::KvDatePicker>(id)->Format(), format) << id;
}

// ---------------------------------------------------------------------------
// APD

using Apd = CKvGuiSelectWapdDialog;

TEST_F(LayerDlgs, ApdTemplateTablesAndLists)
{
    UseDataset("GULF_MEXICO");
    ExpectTemplate(settings, OpenOf<Apd>(),
                   Flat({{1992, 2024, 2002, 1072, 2004, 2005},
                         {1993, 1986, 1073, 2006, 2007},
                         {1994, 1985, 1074, 2008, 2009},
                         {1995, 1984, 1075, 2010, 2011},
                         {1996, 1983, 1076, 2012, 2013},
                         {2022, 2025, 2029, 2026, 2030, 2032, 2034},
                         {2023, 2027, 2028, 2033, 2035, 18300}}));
    Sql({"insert into GULF_MEXICO_WELL_APD (surf_lease, bott_lease, company_code, well_id) values ('G100', 'G12', 1, "
         "'177074001000')",
         "insert into GULF_MEXICO_WELL_APD (surf_lease, bott_lease, company_code, well_id) values ('G9', null, 3, "
         "'177074002000')"});
    Apd dlg(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(dlg.GetApdTable(), "TAMBRIN.GULF_MEXICO_WELL_APD");
    EXPECT_EQ(dlg.GetMainColumnName(), "ROWIDTOCHAR(ROWID)");
    EXPECT_EQ(dlg.GetWinTitle(), "Detail Selection - Application for Permit to Drill");
    EXPECT_EQ(dlg.V_GetDialogIDD(), 1014);
    dlg.show();
    EXPECT_EQ(dlg.windowTitle(), "Detail Selection - Application for Permit to Drill");
    // leases of either column; companies that hold a permit
    EXPECT_EQ(Listed(dlg, Apd::IDC_LEASE), (std::vector<std::string>{"G100", "G12", "G9"}));
    EXPECT_EQ(Listed(dlg, Apd::IDC_COMPANY), (std::vector<std::string>{"DELTA", "GULF ONE INC"}));
    // the received date starts at the Monday of last week
    const auto* from = dlg.Item<kvui::KvDatePicker>(Apd::IDC_RECEIVED_FROM);
    ASSERT_TRUE(from->HasDate());
    const QDate today = QDate::currentDate();
    const QDate monday = today.addDays(-(today.dayOfWeek() % 7) - 6);
    EXPECT_EQ(from->GetDate(), monday);
    // a later data set: the main table only
    dlg.V_SetDataset("OTHER");
    EXPECT_NE(dlg.GetMainTableName().find("OTHER_WELL_APD"), std::string::npos);
    EXPECT_EQ(dlg.GetSuperCtrls().at(2)->GetTableName(), "TAMBRIN.GULF_MEXICO_WELL_APD");
    // one before the window exists reaches the criteria
    settings.Delete(P + "DATASET");
    Apd late(&settings, PREFIX, nullptr, true);
    late.V_SetDataset("GULF_MEXICO");
    late.show();
    EXPECT_EQ(late.GetSuperCtrls().at(2)->GetTableName(), "TAMBRIN.GULF_MEXICO_WELL_APD");
}

TEST_F(LayerDlgs, ApdRoundTrip)
{
    UseDataset("GULF_MEXICO");
    // the areas listed are those of the permits
    Sql({"insert into GULF_MEXICO_WELL_APD (well_id, surf_area, surf_block, bott_area, bott_block) values "
         "('177074001000', '17707', 100, '42701', 12)"});
    const std::string saved =
        RoundTrip(settings, OpenOf<Apd>(),
                  {ChooseEntry(Apd::IDC_AREA, " -AREA CODE-"), ChooseEntry(Apd::IDC_AREA, "42701"),
                   TypeIn(Apd::IDC_LEASE, "G100"), TypeIn(Apd::IDC_API, "177074001000"),
                   TypeIn(Apd::IDC_COMPANY, "DELTA"), ClickOn(Apd::IDC_COMPANY_REJECT), TypeIn(Apd::IDC_NAME, "A001"),
                   EditText(Apd::IDC_WD_MIN, "200"), EditText(Apd::IDC_WD_MAX, "900"),
                   PickDate(Apd::IDC_RECEIVED_FROM, QDate(2004, 1, 5)), PickDate(Apd::IDC_RECEIVED_TO, QDate(2004, 2, 6))});
    ExpectCriteria(settings, {{"AREA_NAME", "N/A", 9},
                              {"LEASE", "SURF_LEASE", 1},
                              {"WELL_ID", "WELL_ID", 1},
                              {"COMPANY_NAME", "OPERATOR", 1},
                              {"WELL_NAME", "WELL_NAME", 1},
                              {"WATER_DEPTH", "WATER_DEPTH", 5},
                              {"APD_RECEIVED_DATE", "APD_RECEIVED_DATE", 4}});
    EXPECT_NE(saved.find("APD_RECEIVED_DATE\\MAXIMUM = \"2/6/2004\""), std::string::npos) << saved;
}

// ---------------------------------------------------------------------------
// Seismic

using TwoD = CKvGui2DSelectsDlg;
using ThreeD = CKvGui3DSelectsDlg;

TEST_F(LayerDlgs, SeismicTemplatesAndTables)
{
    UseDataset("TGSGOM");
    ExpectTemplate(settings, OpenOf<TwoD>(),
                   Flat({{23398, 23399, 18104, 18102, 18103},  {23400, 23401, 1073, 18100, 18101},
                         {23402, 23403, 1074, 18098, 18099},   {18134, 23404, 1075, 18094, 18095},
                         {23405, 23406, 1076, 18096, 18097},   {23421, 23422, 1085, 18111, 18112},
                         {23408, 23407, 1078, 18109, 18110},   {23214, 23216, 23222, 23217, 23223, 23219, 18088, 18089},
                         {23213, 23215, 23221, 1015, 23220, 23218, 18086, 18087},
                         {18127, 18128, 18129, 18130, 18131, 18132, 18133},
                         {23225, 1203, 1207, 18092, 18093},    {23412, 23409, 1080, 18105, 18106},
                         {23410, 23411, 1081, 18107, 18108},   {23416, 23415, 1082, 18119, 18120},
                         {23417, 23418, 1083, 18117, 18118},   {23419, 23420, 1084, 18115, 18116},
                         {23424, 23423, 1086, 18113, 18114},   {23212, 1201, 1205, 18084, 18085},
                         {23224, 1202, 1206, 18090, 18091},    {23425, 23426, 1087, 18125, 18126},
                         {23427, 23428, 1088, 18121, 18122},   {TwoD::IDC_DATE_FORMAT}}));
    ExpectTemplate(settings, OpenOf<ThreeD>(),
                   Flat({{23196, 23187, 1072, 18060, 18061},   {23197, 23188, 18050, 18062, 18063},
                         {23198, 23189, 1110, 18064, 18065},   {23199, 23190, 18051, 18066, 18067},
                         {23200, 23191, 18056, 18070, 18071},  {23201, 23192, 18057, 18072, 18073},
                         {23202, 23193, 18058, 18074, 18075},  {23203, 23194, 18059, 18076, 18077},
                         {23204, 23195, 18052, 18068, 18069},  {23209, 18091, 1202, 18078, 18079},
                         {23210, 1199, 1203, 18080, 18081},    {23211, 1200, 1204, 18082, 18083},
                         {23212, 1201, 1205, 18084, 18085},
                         {23214, 23216, 23222, 23217, 23223, 23219, 18088, 18089},
                         {23213, 23215, 23221, 1015, 23220, 23218, 18086, 18087},
                         {ThreeD::IDC_DATE_FORMAT}}));
    TwoD two(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(two.GetMainTableName(), "TAMBRIN.TGSGOM_HDR");
    EXPECT_EQ(two.GetMainColumnName(), "REFNUM");
    EXPECT_EQ(two.GetWinTitle(), "Qualifier Selection - 2D Shotpoints");
    two.show();
    EXPECT_EQ(two.GetSuperCtrls().size(), 21u);
    // the order of the table, sort flag 2 sixth
    EXPECT_EQ(two.GetSuperCtrls().at(5)->GetSettingString(), "2D_SORT_FLAG2");
    two.V_SetDataset("GULF_MEXICO");
    EXPECT_NE(two.GetMainTableName().find("GULF_MEXICO_HDR"), std::string::npos);
    EXPECT_EQ(two.GetSuperCtrls().at(0)->GetTableName(), "TAMBRIN.TGSGOM_HDR");

    // the 3-D owner is TAMBRIN whatever the data set's
    UseDataset("VERITAS_SPEC");
    ThreeD three(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(three.GetOwnerName(), "TAMBRIN");
    EXPECT_EQ(three.GetMainTableName(), "TAMBRIN.VERITAS_SPEC_3D_HDR");
    three.V_SetDataset("GULF_MEXICO");
    EXPECT_EQ(three.GetOwnerName(), "TAMBRIN");
    EXPECT_EQ(three.GetMainTableName(), "TAMBRIN.GULF_MEXICO_3D_HDR");
    EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
}

TEST_F(LayerDlgs, ADateFormatReachesEveryDateRow)
{
    UseDataset("TGSGOM");
    {
        TwoD dlg(&settings, PREFIX, nullptr, true);
        dlg.show();
        Apply(dlg, {ChooseEntry(TwoD::IDC_DATE_FORMAT, "dd-MM-yyyy")});
        ExpectPickersIn(dlg, {1203, 1207, 1201, 1205, 1202, 1206}, "dd-MM-yyyy");
    }
    ThreeD dlg(&settings, PREFIX, nullptr, true);
    dlg.show();
    Apply(dlg, {ChooseEntry(ThreeD::IDC_DATE_FORMAT, "yyyy/MM/dd")});
    ExpectPickersIn(dlg, {18091, 1202, 1199, 1203, 1200, 1204, 1201, 1205}, "yyyy/MM/dd");
    CKvGuiPipeSelectDialog pipe(&settings, PREFIX, nullptr, true);
    pipe.show();
    Apply(pipe, {ChooseEntry(CKvGuiPipeSelectDialog::IDC_DATE_FORMAT, "dd/MM/yyyy")});
    ExpectPickersIn(pipe, {2220, 2238, 2244, 2245, 2249, 2250}, "dd/MM/yyyy");
}

TEST_F(LayerDlgs, SeismicRoundTrips)
{
    UseDataset("TGSGOM");
    std::vector<Step> steps;
    const int combos2d[] = {23399, 23401, 23403, 23404, 23406, 23422, 23407, 23409, 23411, 23415, 23418, 23420,
                            23423, 23426, 23428};
    for (int id : combos2d)
        steps.push_back(TypeIn(id, "V" + std::to_string(id)));
    for (Step s : {EditText(23216, "-91.5"), EditText(23217, "-90.25"), EditText(23215, "27.5"),
                   EditText(1015, "28"), EditText(18128, "45"), EditText(18130, "90"), ClickOn(18133),
                   PickDate(1203, QDate(2001, 1, 2)), PickDate(1205, QDate(2002, 3, 4)),
                   PickDate(1202, QDate(1999, 5, 6))})
        steps.push_back(s);
    RoundTrip(settings, OpenOf<TwoD>(), steps);
    ExpectCriteria(settings, {{"2D_LINENUM", "LINE_NUMBER", 1},
                              {"2D_LINE_PREFIX", "PREFIX", 1},
                              {"2D_CONTRACTOR", "CONTRACTOR", 1},
                              {"2D_IDENTIFIER", "IDENTIFIER", 1},
                              {"2D_SORT_FLAG1", "SORT_FIELD1", 1},
                              {"2D_SORT_FLAG2", "SORT_FIELD2", 1},
                              {"2D_SORT_FLAG3", "SORT_FIELD3", 1},
                              {"2D_LON", "MAXLONG", 5},
                              {"2D_LAT", "MAXLAT", 5},
                              {"2D_LINE_DIRECTION", "DIRECTION", 5},
                              {"2D_ENTRY_DATE", "ENTRY_DATE", 4},
                              {"2D_POS_INC", "POS_INC", 1},
                              {"2D_NEG_INC", "NEG_INC", 1},
                              {"2D_AC_DEL_FLAG", "ACTFLAG", 1},
                              {"2D_PRE_POST_PLOT", "PRE_POS", 1},
                              {"2D_REVISION_TYPE", "REVISION_TYPE", 1},
                              {"2D_SOURCE_TYPE", "SOURCE", 1},
                              {"2D_REV_DATE", "REVISION_DATE", 4},
                              {"2D_SHOT_DATE", "DIG_DATE", 4},
                              {"2D_POS_FUDGE", "POS_FF", 1},
                              {"2D_NEG_FUDGE", "NEG_FF", 1}});

    settings.DeleteAll();
    UseDataset("VERITAS_SPEC");
    steps.clear();
    for (int id : {23187, 23188, 23189, 23190, 23191, 23192, 23193, 23194, 23195})
        steps.push_back(TypeIn(id, "V" + std::to_string(id)));
    for (Step s : {PickDate(18091, QDate(2000, 1, 1)), PickDate(1199, QDate(2000, 2, 1)),
                   PickDate(1204, QDate(2000, 3, 1)), PickDate(1201, QDate(2000, 4, 1)), EditText(23216, "-95"),
                   EditText(1015, "29.125"), ClickOn(18087)})
        steps.push_back(s);
    RoundTrip(settings, OpenOf<ThreeD>(), steps);
    ExpectCriteria(settings, {{"SURVEY_NAME", "upper(SURV_NAME)", 1},
                              {"CONTRACTOR", "CONT", 1},
                              {"SHOT_BY", "SHOT_BY", 1},
                              {"PROC_BY", "PROC_BY", 1},
                              {"SORT_FLAG_1", "SORT_FLAG1", 1},
                              {"SORT_FLAG_2", "SORT_FLAG2", 1},
                              {"SORT_FLAG_3", "SORT_FLAG3", 1},
                              {"SURVEY_STATUS", "STATUS", 1},
                              {"OWNERSHIP", "OWNERSHIP", 1},
                              {"DATE_SHOT", "SHOT_DATE", 4},
                              {"DATE_PROCESSED", "PROC_DATE", 4},
                              {"ENTRY_DATE", "ENTRY_DATE", 4},
                              {"REVISION_DATE", "REV_DATE", 4},
                              {"POINT_LON", "MAX_LONG", 5},
                              {"POINT_LAT", "MAX_LAT", 5}});
}

// ---------------------------------------------------------------------------
// Pipelines and platforms

using Pipe = CKvGuiPipeSelectDialog;
using Platform = CKvGuiPlatformSelectsDlg;

TEST_F(LayerDlgs, PipelineTemplateListsAndRoundTrip)
{
    UseDataset("GULF_MEXICO");
    ExpectTemplate(settings, OpenOf<Pipe>(),
                   Flat({{2207, 2206, 2210, 2208, 2209},
                         {2212, 2213, 2215, 2217, 2221},
                         {2211, 2251, 2253, 2252, 2254, 2218, 2222},
                         {2223, 2224, 2225, 2226, 2227},
                         {2228, 2229, 2230, 2231, 2232},
                         {2233, 2234, 2235, 2236, 2237},
                         {2219, 2220, 2238, 2239, 2240},
                         {2243, 2244, 2245, 2241, 2242},
                         {2248, 2249, 2250, 2246, 2247},
                         {Pipe::IDC_DATE_FORMAT}}));
    Sql({"insert into GULF_MEXICO_PLI (nsegnum, nopcode, nstatus) values (7001, 2, 'ACT')",
         "insert into GULF_MEXICO_PLI (nsegnum, nopcode, nstatus) values (12, 3, 'ABN')"});
    {
        Pipe dlg(&settings, PREFIX, nullptr, true);
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_PLI");
        EXPECT_EQ(dlg.GetMainColumnName(), "NSEGNUM");
        EXPECT_EQ(dlg.GetWinTitle(), "Detail Selection - Pipelines");
        dlg.show();
        EXPECT_EQ(Listed(dlg, Pipe::IDC_OPERATOR), (std::vector<std::string>{"DELTA", "GULF TWO INC"}));
        // segment numbers listed and compared as text
        EXPECT_EQ(Listed(dlg, Pipe::IDC_SEGMENT), (std::vector<std::string>{"12", "7001"}));
    }
    RoundTrip(settings, OpenOf<Pipe>(),
              {TypeIn(Pipe::IDC_SEGMENT, "12"), TypeIn(Pipe::IDC_SIZE, "08"), EditText(Pipe::IDC_LENGTH_MIN, "5000"),
               TypeIn(Pipe::IDC_OPERATOR, "DELTA"), TypeIn(Pipe::IDC_PRODUCT, "GAS"), TypeIn(Pipe::IDC_STATUS, "ACT"),
               ClickOn(Pipe::IDC_STATUS_REJECT), PickDate(Pipe::IDC_REVISED_FROM, QDate(2001, 2, 3)),
               PickDate(Pipe::IDC_APPROVAL_FROM, QDate(1990, 1, 1)), PickDate(Pipe::IDC_HYDRO_FROM, QDate(1995, 6, 7))});
    ExpectCriteria(settings, {{"ID_NSEGNUM", "to_char(NSEGNUM)", 1},
                              {"ID_NPIPESIZE", "NPIPESIZE", 1},
                              {"ID_NPIPELENGTH", "NPIPELENGTH", 5},
                              {"ID_NOPCODE", "OPERATOR", 1},
                              {"PIPE_NPRODCODE", "NPRODCODE", 6},
                              {"PIPE_STATUS", "NSTATUS", 6},
                              {"ID_NREVDATE", "NREVDATE", 4},
                              {"ID_NAPPRDATE", "NAPPRDATE", 4},
                              {"ID_NHSTESTDATE", "NHSTESTDATE", 4}});
    // no fallback data set
    settings.Delete(P + "DATASET");
    Pipe bare(&settings, PREFIX, nullptr, true);
    EXPECT_EQ(bare.GetMainTableName(), bare.GetOwnerName() + "._PLI");
}

TEST_F(LayerDlgs, PlatformTemplateListsAndRoundTrip)
{
    ExpectTemplate(settings, OpenOf<Platform>(),
                   Flat({{2196, 2158, 2159, 1072, 2161, 2160},
                         {2197, 2165, 1073, 2163, 2164},
                         {2200, 2174, 1076, 2173, 2172},
                         {2198, 2162, 1075, 2166, 2167},
                         {2199, 2168, 1074, 2170, 2169},
                         {2201, 2171, 1077, 2176, 2175},
                         {2202, 2177, 1078, 2179, 2178},
                         {2205, 2181, 1079, 2184, 2183},
                         {2203, 2180, 2190, 2182, 2191, 2185, 2187},
                         {2204, 2192, 2194, 2193, 2195, 2188, 2189},
                         {18196, 2206, 1080, 2207, 2186}}));
    Sql({"insert into GULF_MEXICO_PLAT_MAS (com_id_num, dizi_code, areacode, block_num) values (10, 1, '42701', 12)",
         "insert into GULF_MEXICO_PLAT_MAS (com_id_num, dizi_code, areacode, block_num) values (11, 1, '17707', 100)"});
    {
        // no data set: GULF_MEXICO, and the settings stay without one
        Platform dlg(&settings, PREFIX, nullptr, true);
        EXPECT_EQ(dlg.GetDataset(), "GULF_MEXICO");
        EXPECT_EQ(dlg.GetOwnerName(), "TAMBRIN");
        EXPECT_EQ(dlg.GetMainTableName(), "TAMBRIN.GULF_MEXICO_PLAT_MAS MAS");
        EXPECT_EQ(dlg.GetMainColumnName(), "MAS.COM_ID_NUM");
        dlg.show();
        EXPECT_EQ(rowstest::Entries(dlg, Platform::IDC_REMOVED), (std::vector<std::string>{"Y", "N"}));
        EXPECT_FALSE(dlg.GetDlgItem(Platform::IDC_REMOVED_LIST)->isEnabled());
        EXPECT_EQ(Runs("SELECT DISTINCT"), 0);
        EXPECT_EQ(Listed(dlg, Platform::IDC_COMPANY), (std::vector<std::string>{"GULF ONE INC"}));
        EXPECT_EQ(Listed(dlg, Platform::IDC_COMPLEX), (std::vector<std::string>{"10", "11"}));
        dlgtest::Click(dlg, kvui::IDOK);
    }
    std::string dataset;
    EXPECT_FALSE(settings.GetString(P + "DATASET", dataset));
    RoundTrip(settings, OpenOf<Platform>(),
              {ChooseEntry(Platform::IDC_AREA, " -AREA CODE-"), ChooseEntry(Platform::IDC_AREA, "42701"),
               TypeIn(Platform::IDC_COMPLEX, "10"), TypeIn(Platform::IDC_LEASE, "G100"),
               TypeIn(Platform::IDC_DRILL, "Y"), TypeIn(Platform::IDC_COMPANY, "GULF ONE INC"),
               TypeIn(Platform::IDC_PROD, "Y"), TypeIn(Platform::IDC_OIL, "N"), TypeIn(Platform::IDC_ABANDON, "N"),
               EditText(Platform::IDC_DEPTH_MIN, "100"), EditText(Platform::IDC_SHORE_MAX, "50000"),
               ChooseEntry(Platform::IDC_REMOVED, "N")});
    ExpectCriteria(settings, {{"AREA_NAME", "N/A", 9},
                              {"ID_COM_ID_NUM", "to_char(MAS.COM_ID_NUM)", 1},
                              {"OCSNUM", "OCSNUM", 1},
                              {"ID_DRILL_FLAG", "DRILL_FLAG", 1},
                              {"ID_CODE", "OPERATOR", 1},
                              {"ID_PROD_PFG", "PROD_FG", 1},
                              {"ID_OIL_PFG", "OIL_PFG", 1},
                              {"ID_ABANDON_FL", "ABANDON_FL", 1},
                              {"ID_WATERDEPTH", "WATERDEPTH", 5},
                              {"ID_DIST_2_SH", "DIST_2_SH", 5},
                              {"PLATFORM_REMOVAL_DATE", "REMOVAL_DATE", 1}});
}

// ---------------------------------------------------------------------------
// Culture

TEST_F(LayerDlgs, CultureTemplatesAndLists)
{
    UseDataset("GULF_MEXICO");
    ExpectTemplate(settings, OpenOf<CKvGuiCountySelectsDlg>(), Flat({{18268, 18269, 18270, 18271, 18272}}));
    ExpectTemplate(settings, OpenOf<CKvGuiStateSelectsDlg>(), Flat({{18274, 18275, 18276, 18277, 18278}}));
    ExpectTemplate(settings, OpenOf<CKvGuiSurveyAbstractSelectsDlg>(), Flat({{18247, 18248, 18249, 18250, 18251}}));
    ExpectTemplate(settings, OpenOf<CKvGuiTwnSecSelectsDlg>(), Flat({{18235, 18236, 18237, 18238, 18239}}));
    ExpectTemplate(settings, OpenOf<CKvGuiLandCultureSelectsDlg>(),
                   Flat({{18252, 18253, 18254}, {18257, 18258, 18259}, {18262, 18263, 18264}, {18235, 18238, 1075},
                         {18236, 18240, 1076}, {18237, 18239, 1077}}));
    Sql({"insert into GULF_MEXICO_SCI (refnum, cultname, subclass) values (1, 'CAMERON', '30')",
         "insert into GULF_MEXICO_SCI (refnum, cultname, subclass) values (2, 'LOUISIANA', '10')",
         "insert into GULF_MEXICO_SCI (refnum, cultname, subclass) values (3, 'ACADIA', '30')",
         "insert into GULF_MEXICO_TRI (refnum, trkey) values (1, '  t12s r4w')"});
    struct Case
    {
        Open open;
        int combo;
        std::vector<std::string> listed;
        const char* title;
        const char* table;
    };
    const Case cases[] = {
        {OpenOf<CKvGuiCountySelectsDlg>(), 18269, {"ACADIA", "CAMERON"}, "Detail Selection - County Line",
         "TAMBRIN.GULF_MEXICO_SCI"},
        {OpenOf<CKvGuiStateSelectsDlg>(), 18275, {"LOUISIANA"}, "Detail Selection - State Line",
         "TAMBRIN.GULF_MEXICO_SCI"},
        {OpenOf<CKvGuiTwnSecSelectsDlg>(), 18236, {"T12S R4W"}, "Detail Selection - Township and Section",
         "TAMBRIN.GULF_MEXICO_TRI"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        auto dlg = c.open(settings, nullptr, true);
        dlg->show();
        EXPECT_EQ(dlg->windowTitle().toStdString(), c.title);
        EXPECT_EQ(dlg->GetMainTableName(), c.table);
        EXPECT_EQ(Listed(*dlg, c.combo), c.listed);
        dlg->V_SetDataset("OTHER");
        EXPECT_NE(dlg->GetMainTableName().find("OTHER_"), std::string::npos);
        EXPECT_EQ(dlg->GetSuperCtrls().at(0)->GetTableName(), c.table);
    }
    // land culture: the fixed codes at once, no query, no Select or Reject
    const int before = Runs("SELECT DISTINCT");
    CKvGuiLandCultureSelectsDlg land(&settings, PREFIX, nullptr, true);
    land.show();
    EXPECT_EQ(land.GetMainTableName(), "TAMBRIN.GULF_MEXICO_CUI");
    EXPECT_EQ(rowstest::Entries(land, 18263), (std::vector<std::string>{"30", "31", "32", "33", "34", "35", "36"}));
    EXPECT_EQ(Listed(land, 18239), (std::vector<std::string>{"80", "90"}));
    EXPECT_EQ(Runs("SELECT DISTINCT"), before);
    for (int id : {18255, 18256, 18241, 18244, 18243, 18246})
        EXPECT_FALSE(land.GetDlgItem(id)->isVisible()) << id;
    EXPECT_EQ(land.GetSuperCtrls().at(3)->GetTableName(), "TAMBRIN.GULF_MEXICO_CUI CUI");
}

TEST_F(LayerDlgs, CultureRoundTrips)
{
    UseDataset("GULF_MEXICO");
    RoundTrip(settings, OpenOf<CKvGuiCountySelectsDlg>(), {TypeIn(18269, "CAMERON"), ClickOn(18272)});
    ExpectCriteria(settings, {{"CULTNAME", "CULTNAME", 1}});
    settings.DeleteAll();
    UseDataset("GULF_MEXICO");
    RoundTrip(settings, OpenOf<CKvGuiTwnSecSelectsDlg>(), {TypeIn(18236, "T12S R4W")});
    ExpectCriteria(settings, {{"ltrim(upper(TRKEY))", "ltrim(upper(TRKEY))", 1}});
    settings.DeleteAll();
    UseDataset("GULF_MEXICO");
    RoundTrip(settings, OpenOf<CKvGuiSurveyAbstractSelectsDlg>(), {TypeIn(18248, "427")});
    ExpectCriteria(settings, {{"AREACODE", "AREACODE", 1}});
    settings.DeleteAll();
    UseDataset("GULF_MEXICO");
    RoundTrip(settings, OpenOf<CKvGuiLandCultureSelectsDlg>(),
              {ChooseEntry(18253, "20"), ChooseEntry(18258, "61"), ChooseEntry(18263, "36"), ChooseEntry(18238, "70"),
               ChooseEntry(18240, "43"), ChooseEntry(18239, "90")});
    ExpectCriteria(settings, {{"LANDCULTURE_POLITICAL_CLASS", "SVCLASS", 1},
                              {"LANDCULTURE_RAILROAD_CLASS", "SVCLASS", 1},
                              {"LANDCULTURE_WATERFEATURE", "SVCLASS", 1},
                              {"LANDCULTURE_UTILITY", "SVCLASS", 1},
                              {"LANDCULTURE_TRANSPORTATION", "SVCLASS", 1},
                              {"LANDCULTURE_MISC", "SVCLASS", 1}});
}

} // namespace
