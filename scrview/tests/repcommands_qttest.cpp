// The report window's image, production-graph and formatted-report commands
// on a small stand-in window: which row reaches the download dialog and
// with what, the refusals, the parameters of the graph reports, the
// addresses per dataset and the report builder library's missing entries.
#include "KvRepCommands.h"

#include "KvHtmlRptView.h"
#include "KvLogImageDlgs.h"
#include "KvLogImageDownloadDlg.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

namespace fs = std::filesystem;
using namespace kvui;

namespace {

class StandInView : public IKvRepCommandView
{
public:
    int records = 1;
    int selected = 1;
    std::map<std::string, std::string> row;

    int GetRecordCount() const override { return records; }
    int GetSelectedCount() const override { return selected; }
    bool GetSelectedText(const std::string& title, std::string& value) const override
    {
        const auto it = row.find(title);
        if (it == row.end())
            return false;
        value = it->second;
        return true;
    }
    bool GetSelectedInt(const std::string& title, int& value) const override
    {
        std::string text;
        if (!GetSelectedText(title, text))
            return false;
        value = std::stoi(text);
        return true;
    }
};

class StandInWindow : public IKvRepCommandWindow
{
public:
    std::string caption = "Wells - List Report";
    int active = 0;
    std::vector<std::string> options = {"Wells", "Log Images"};
    std::vector<StandInView> views = std::vector<StandInView>(2);
    int masterSelected = 1;
    std::map<std::string, std::string> datasets;
    std::vector<std::string> keys;
    std::string headerDataset;
    bool haveHeader = true;
    std::string masterKey = "well";
    bool showAll = false;
    std::vector<CKvNavKey> navKeys;
    CKvSettings* store = nullptr;
    int refreshes = 0;
    mutable std::vector<std::pair<bool, bool>> navAsks;

    std::string Caption() const override { return caption; }
    int ActiveReport() const override { return active; }
    std::string ReportOptions(int n) const override { return options.at(size_t(n)); }
    IKvRepCommandView* View(int n) const override { return const_cast<StandInView*>(&views.at(size_t(n))); }
    int MasterSelectedCount() const override { return masterSelected; }
    bool FindDatasetOfReport(const std::string& key, std::string& dataset) const override
    {
        const auto it = datasets.find(key);
        if (it == datasets.end())
            return false;
        dataset = it->second;
        return true;
    }
    bool GetSelectedKeys(std::vector<std::string>& out) const override
    {
        out = keys;
        return !keys.empty();
    }
    bool GetWellHeaderDataset(std::string& dataset) const override
    {
        dataset = headerDataset;
        return haveHeader;
    }
    std::string MasterKey() const override { return masterKey; }
    bool ShowAllRecords() const override { return showAll; }
    bool GetNavKeys(std::vector<CKvNavKey>& out, bool current, bool all) const override
    {
        navAsks.emplace_back(current, all);
        out = navKeys;
        return !out.empty();
    }
    CKvSettings* LogImageSettings() const override { return store; }
    QWidget* Window() const override { return nullptr; }
    void RefreshDetails() override { ++refreshes; }
};

CKvNavKey Key(const std::string& dataset, const std::string& id)
{
    CKvNavKey k;
    k.SetDataset(dataset);
    k.SetID(id);
    return k;
}

class RepCommandsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        TestApplication();
        store.reset(kvlogimage::LoadLogImageSettings());
        window.store = store.get();
        window.views[1].row = {{"Log ID", "L9"},           {"Area Abbr", "  EI "}, {"Block Number", " 3 30"},
                               {"Well Number", " A 1 "}, {"Well ID", " 177090001 "}};
    }

    // The local file of the download dialog that a command shows, which is
    // then cancelled; "" when none is shown.
    std::string ShownFile(const std::function<void()>& command)
    {
        std::string file;
        ModalScript<CKvLogImageDownloadDlg> look(nullptr, [&](CKvLogImageDownloadDlg& d) {
            d.IsDownloaded();
            file = kvfs::NativePath(d.GetLocalFile());
            d.SendCommand(IDCANCEL);
        });
        command();
        return file;
    }

    kvtest::TempInstall install;
    std::unique_ptr<CKvSettings> store;
    StandInWindow window;
};

TEST_F(RepCommandsTest, LocationTexts)
{
    EXPECT_EQ(kvrepcmd::Location("  EI ", " 3 30 "), "EI330");
    EXPECT_EQ(kvrepcmd::Location("", ""), "");
    EXPECT_EQ(kvrepcmd::WellLabel(" A 1 ", " 177090001 "), "well#A1(177090001)");
    EXPECT_EQ(kvrepcmd::WellLabel("", ""), "well#()");
}

TEST_F(RepCommandsTest, LogImageCommandPicksTheRowOrSaysWhy)
{
    MessageCapture capture;
    struct Case
    {
        const char* caption;
        int active;
        int masterSelected;
        int records;
        int selected;
        const char* message; // "" : the dialog shows the row's file
    };
    const Case cases[] = {
        {"Wells - List Report", 1, 1, 1, 1, ""},
        {"Wells - List Report", 0, 1, 1, 1, "Please click the Log Images tab to select log image."},
        {"Wells - List Report", 1, 0, 1, 1, "Nothing selected. Please select one record"},
        {"Wells - List Report", 1, 1, 0, 0, "No log image record."},
        {"Wells - List Report", 1, 1, 3, 0, "Nothing selected. Please select one record"},
        {"Wells - List Report", 1, 1, 3, 2, "More than one record selected. Please select one log image record"},
        {"Log Images - List Report", 0, 1, 1, 1, ""},
    };
    const fs::path expected = install.UserWork() / "LogImages" / "EI330" / "well#A1(177090001)" / "L9.tif";
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.caption) + " tab " + std::to_string(c.active) + " " + c.message);
        capture.Clear();
        window.caption = c.caption;
        window.active = c.active;
        window.masterSelected = c.masterSelected;
        window.views[0] = window.views[1];
        for (StandInView& v : window.views) {
            v.records = c.records;
            v.selected = c.selected;
        }
        const std::string shown = ShownFile([&] { kvrepcmd::OnLogImage(window); });
        if (*c.message) {
            EXPECT_EQ(shown, "");
            EXPECT_EQ(capture.Texts(), std::vector<std::string>{c.message});
        } else {
            EXPECT_EQ(fs::path(shown), expected);
            EXPECT_EQ(capture.Count(), 0u);
        }
    }
    // a grid without the log id column: nothing happens
    capture.Clear();
    window.caption = "Wells - List Report";
    window.active = 1;
    window.views[1].row.erase("Log ID");
    EXPECT_EQ(ShownFile([&] { kvrepcmd::OnLogImage(window); }), "");
    EXPECT_EQ(capture.Count(), 0u);
}

TEST_F(RepCommandsTest, ImageFilesByKind)
{
    StandInView view;
    view.row = {{"File ID", "f 1.tif"},   {"Path", "W/12"},       {"Area Abbr", "EI"},  {"Block Number", "0330"},
                {"Block", "B 7"},         {"Well Number", "A1"},  {"Well ID", "17709"}, {"Lease Number", "G01"},
                {"Unit Number", "U 5"}};
    struct Case
    {
        const char* kind;
        fs::path file;
    };
    const fs::path work = install.UserWork();
    const Case cases[] = {
        {"Well File Images", work / "WellFileImages" / "EI330" / "well#A1(17709)" / "f 1.tif"},
        {"Directional Images", work / "WellDirImages" / "EIB7" / "well#A1(17709)" / "f 1.tif"},
        {"Active Lease Images", work / "ActiveLeaseImages" / "G01" / "f 1.tif"},
        {"Unit Image File Index", work / "UnitImages" / "U 5" / "f 1.tif"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(fs::path(ShownFile([&] { kvrepcmd::ShowImageFile(window, view, c.kind); })).lexically_normal(),
                  c.file.lexically_normal());
    }
}

TEST_F(RepCommandsTest, ToolsToggleTheDialogAndSaveTheStore)
{
    EXPECT_FALSE(kvrepcmd::IsNotShowDialogChecked(window));
    kvrepcmd::OnToggleNotShowDialog(window);
    EXPECT_TRUE(kvrepcmd::IsNotShowDialogChecked(window));
    std::unique_ptr<CKvSettings> saved(kvlogimage::LoadLogImageSettings());
    int notShow = -1;
    EXPECT_TRUE(saved->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow));
    EXPECT_EQ(notShow, 1);
    kvrepcmd::OnToggleNotShowDialog(window);
    EXPECT_FALSE(kvrepcmd::IsNotShowDialogChecked(window));
    saved.reset(kvlogimage::LoadLogImageSettings());
    EXPECT_TRUE(saved->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow));
    EXPECT_EQ(notShow, 0);
}

TEST_F(RepCommandsTest, ProductionGraphParameters)
{
    struct Case
    {
        const char* name;
        std::function<void(StandInWindow&)> setUp;
        bool made;
        bool lease;
        const char* text; // the parameters, or the message
    };
    auto wells = [](StandInWindow& w) {
        w.caption = "Wells - List Report";
        w.keys = {"177090001"};
        w.datasets = {{"wprd", "GOM.WPRD_A;TAM.WPRD_B,TAM.WPRD_C"}};
        w.headerDataset = "GOM.WELLHDR";
        w.options = {"Wells", "Well Production", "Well Completions"};
        w.views = std::vector<StandInView>(3);
    };
    const Case cases[] = {
        {"lease list",
         [](StandInWindow& w) {
             w.caption = "Leases - List Report";
             w.keys = {"G0''1"};
             w.datasets = {{"lprd", "GOM.LPRD"}, {"lease", "GOM.LEASEHIST"}};
         },
         true, true,
         "p_ds=GOM.LPRD p_leh_hdr_ds=LEASEHIST p_mon_year=Month p_lpro_tbl=GOM.LPRD_lpro p_clause=lenum='G0''1'"},
        {"lease list without production", [](StandInWindow& w) { w.caption = "Leases"; w.keys = {"1"}; }, false,
         true, "Production dataset cannot be found"},
        {"lease list without history",
         [](StandInWindow& w) {
             w.caption = "Leases";
             w.keys = {"1"};
             w.datasets = {{"lprd", "GOM.LPRD"}};
         },
         false, true, "Lease history dataset cannot be found"},
        {"nothing selected", [](StandInWindow& w) { w.keys.clear(); }, false, false,
         "Nothing selected. Please select one record"},
        {"two selected", [](StandInWindow& w) { w.keys = {"1", "2"}; }, false, false,
         "More than one record selected. Please select one record"},
        {"wells, master tab", wells, true, false,
         "p_ds=WPRD_B p_well_hdr_ds=GOM.WELLHDR p_mon_year=Month p_owner=TAM p_clause=177090001"},
        {"wells, dataset without ; or ,",
         [&](StandInWindow& w) {
             wells(w);
             w.caption = "Scout - List Report";
             w.datasets["wprd"] = "GOM.WPRD";
         },
         true, false, "p_ds=WPRD p_well_hdr_ds=GOM.WELLHDR p_mon_year=Month p_owner=GOM p_clause=177090001"},
        {"wells, production row",
         [&](StandInWindow& w) {
             wells(w);
             w.active = 1;
             w.views[1].row = {{"Completion Name", " C1 "}, {"Production Interval Code", " 02 "}};
         },
         true, false,
         "p_compname=C1-02 p_ds=WPRD_B p_well_hdr_ds=GOM.WELLHDR p_mon_year=Month p_owner=TAM p_clause=177090001"},
        {"wells, production row without a completion name",
         [&](StandInWindow& w) {
             wells(w);
             w.active = 1;
             w.views[1].row = {{"Completion Name", "  "}, {"Production Interval Code", "02"}};
         },
         true, false, "p_ds=WPRD_B p_well_hdr_ds=GOM.WELLHDR p_mon_year=Month p_owner=TAM p_clause=177090001"},
        {"wells, two production rows",
         [&](StandInWindow& w) {
             wells(w);
             w.active = 1;
             w.views[1].selected = 2;
         },
         false, false, "More than one record selected. Please select one production record"},
        {"wells, completion row",
         [&](StandInWindow& w) {
             wells(w);
             w.active = 2;
             w.views[2].row = {{"Completion Name", "C1"},
                               {"Production Interval Code", "02"},
                               {"Production Period", "1998"},
                               {"Reservoir Name", "O'NEIL SAND"}};
         },
         true, false,
         "p_compname=C1-02 p_prodPeriod=1998 p_resName=\"O`NEIL SAND\" p_ds=WPRD_B p_well_hdr_ds=GOM.WELLHDR "
         "p_mon_year=Month p_owner=TAM p_clause=177090001"},
        {"wells, two completion rows",
         [&](StandInWindow& w) {
             wells(w);
             w.active = 2;
             w.views[2].selected = 2;
         },
         false, false, "More than one record selected. Please select one completion record"},
        {"wells without production",
         [&](StandInWindow& w) {
             wells(w);
             w.datasets.clear();
         },
         false, false, "Production dataset cannot be found"},
        {"wells without header dataset",
         [&](StandInWindow& w) {
             wells(w);
             w.haveHeader = false;
         },
         false, false, "Well header dataset cannot be found\nReport will not be created"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StandInWindow w;
        w.keys = {"1"};
        c.setUp(w);
        MessageCapture capture;
        std::string parameters;
        bool lease = !c.lease;
        EXPECT_EQ(kvrepcmd::ProductionGraphParameters(w, parameters, lease), c.made);
        if (c.made) {
            EXPECT_EQ(parameters, c.text);
            EXPECT_EQ(lease, c.lease);
            EXPECT_EQ(capture.Count(), 0u);
        } else {
            EXPECT_EQ(capture.Texts(), std::vector<std::string>{c.text});
        }
    }
}

std::vector<std::pair<std::vector<std::string>, int>>& BuilderCalls()
{
    static std::vector<std::pair<std::vector<std::string>, int>> calls;
    return calls;
}

std::string RecordingBuilder(std::vector<CKvNavKey>& keys, E_Layer layer)
{
    std::vector<std::string> ids;
    for (const CKvNavKey& k : keys)
        ids.push_back(k.GetDataset() + ":" + k.GetID());
    BuilderCalls().emplace_back(ids, layer);
    return "http://rpt/" + std::to_string(BuilderCalls().size());
}

TEST_F(RepCommandsTest, FormattedReportsPerDataset)
{
    const std::pair<const char*, int> layers[] = {{"well", 25},   {"scout", 69}, {"lease", 13},  {"pipe", 15},
                                                  {"plt_str", 66}, {"shot2d", 16}, {"shot3d", 26}, {"unit", 55},
                                                  {"field", 28},  {"wdir", 0},    {"", 0}};
    for (const auto& [key, layer] : layers)
        EXPECT_EQ(kvrepcmd::LayerOfReport(key), layer) << key;

    BuilderCalls().clear();
    const std::vector<CKvNavKey> scouts = {Key("GOM_SCOUT", "1"), Key("GOM_WELLS", "2"), Key("GOM_SCOUT", "3")};
    auto addresses = kvrepcmd::FormattedReportAddresses(scouts, "scout", RecordingBuilder);
    EXPECT_EQ(addresses, (std::vector<std::string>{"http://rpt/1", "http://rpt/2"}));
    ASSERT_EQ(BuilderCalls().size(), 2u);
    EXPECT_EQ(BuilderCalls()[0].first, (std::vector<std::string>{"GOM_SCOUT:1", "GOM_SCOUT:3"}));
    EXPECT_EQ(BuilderCalls()[0].second, 69);
    EXPECT_EQ(BuilderCalls()[1].first, (std::vector<std::string>{"GOM_WELLS:2"}));
    EXPECT_EQ(BuilderCalls()[1].second, 25);

    BuilderCalls().clear();
    addresses = kvrepcmd::FormattedReportAddresses({Key("gom_scout", "1"), Key("gom_scout", "2")}, "scout",
                                                   RecordingBuilder);
    ASSERT_EQ(BuilderCalls().size(), 1u);
    EXPECT_EQ(BuilderCalls()[0].second, 69); // the name in any case
    EXPECT_TRUE(kvrepcmd::FormattedReportAddresses({}, "well", RecordingBuilder).empty());

    // the window asks for the keys of every row in all-rows mode; the
    // builders' entry point hands back no address here (no builder, or no
    // report server set, which the builder says), and nothing opens
    std::vector<kvhtmlrpt::ReportCall> opened;
    kvhtmlrpt::SetReportOpener([&](const kvhtmlrpt::ReportCall& call) { opened.push_back(call); });
    MessageCapture capture;
    window.showAll = true;
    window.navKeys = {Key("GOM_WELLS", "2")};
    kvrepcmd::OpenFormattedReport(window, false, true);
    EXPECT_EQ(window.navAsks, (std::vector<std::pair<bool, bool>>{{false, true}}));
    EXPECT_TRUE(opened.empty());
    for (const std::string& text : capture.Texts())
        EXPECT_EQ(text, "No report server is set: Settings > Server...");
    // no keys: nothing, not even a message
    capture.Clear();
    window.navKeys.clear();
    kvrepcmd::OpenFormattedReport(window, true, true);
    EXPECT_EQ(capture.Count(), 0u);
    kvhtmlrpt::SetReportOpener({});
}

TEST_F(RepCommandsTest, ProductionGraphRunsTheBuildersEntryPoint)
{
    MessageCapture capture;
    window.caption = "Leases - List Report";
    window.keys = {"G01"};
    window.datasets = {{"lprd", "GOM.LPRD"}, {"lease", "GOM.LEASEHIST"}};
    kvrepcmd::OpenProductionGraph(window);
    ASSERT_EQ(capture.Count(), 1u);
    // the lease builder's entry point ran: this installation names no report server
    EXPECT_EQ(capture.Texts()[0], "No report server is set: Settings > Server...");
}

} // namespace
