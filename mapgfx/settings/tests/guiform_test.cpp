// The settings form string, the GuiForm modes and the export to the map
// program's settings store.
#include "mapgfx_settings.h"

#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace {

namespace fs = std::filesystem;
using namespace mapgfx;

const char* const kFormKinds[16] = {"WELL",      "WELL_DIRS", "WELL_PROD",  "WELL_CMP",  "WELL_PLT", "LEASE",
                                    "LESSEE",    "LEASE_OPT", "LEASE_PROD", "LEASE_BID", "PIPELINE", "WELL_LOG",
                                    "WELL_TOPS", "WELL_VELOCITY", "SHOT2D", "SHOT3D"};

class GuiFormTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
        for (int i = 0; i < 17; ++i)
            GuiSetListFlag(i, 0);
        GuiSetEntryKind(1);
        GuiSetWindowMode(0);
        GuiSetWaterDepthDataset("");
        GuiSetUserName("SCOTT");
        settings = inst.UserWork() / "SETTINGS";
        kvtest::WriteAll(settings / "dataset.itx",
                         "WELL: KV.GULF_MEXICO KV.WELLS_B LEASE: KV.GULF_MEXICO KV.LEASE_B "
                         "WELL_DIRS: KV.UQI SHOT3D: KV.S3A KV.S3B");
    }
    // A form string with one group changed.
    static std::string Form(int changed, const std::string& group, const std::string& tail = "0;101;11;")
    {
        std::string form;
        for (int k = 0; k < 16; ++k)
            form += k == changed ? group : std::string(kFormKinds[k]) + ":,DEFAULT,0;";
        return form + tail;
    }

    kvtest::TempInstall inst;
    kvui::MessageCapture boxes;
    fs::path settings;
};

TEST_F(GuiFormTest, Mode3ReturnsTheFormOfTheCurrentSettings)
{
    const char* form = GuiForm(nullptr, "SCOTT", 3);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(std::string(form),
              "WELL:KV.GULF_MEXICO,LIST REPORT,0;WELL_DIRS:KV.UQI,DEFAULT,0;WELL_PROD:,DEFAULT,0;"
              "WELL_CMP:,DEFAULT,0;WELL_PLT:,DEFAULT,0;LEASE:KV.GULF_MEXICO,LIST REPORT,0;LESSEE:,DEFAULT,0;"
              "LEASE_OPT:,DEFAULT,0;LEASE_PROD:,DEFAULT,0;LEASE_BID:,LIST REPORT,0;PIPELINE:,LIST REPORT,0;"
              "WELL_LOG:,DEFAULT,0;WELL_TOPS:,DEFAULT,0;WELL_VELOCITY:,DEFAULT,0;SHOT2D:,LIST REPORT,0;"
              "SHOT3D:KV.S3A,LIST REPORT,0;0;11111111Y;1111111;");
    EXPECT_EQ(GuiUserName(), "SCOTT");
}

TEST_F(GuiFormTest, ParsedGroupsChangeSelectionFormatsAndFlags)
{
    struct Case
    {
        int kind;
        std::string group;
        int format;      // report format of the kind after parsing (-1: none)
        int selected;    // selected count
        const char* first;
        int flag;
        const char* message;
    } cases[] = {
        {5, "LEASE:KV.LEASE_B,FULL LEASE,1;", 1, 1, "KV.LEASE_B", 1, nullptr},
        {5, "LEASE:KV.LEASE_B,NO SUCH,0;", 0, 1, "KV.LEASE_B", 0, "Invalid lease report format. Default used."},
        {0, "WELL:X.WELLS_B,SCOUT TICKET,2;", 3, 1, "KV.WELLS_B", 0, nullptr},
        {0, "WELL:KV.UNSELECTED,DEFAULT,0;", 0, 0, "", 0, nullptr},
        {0, "WELL:KV.NOT_THERE,DEFAULT,0;", 0, 0, "", 0, nullptr},
        {0, "WELL:NODOT,DEFAULT,0;", 0, 0, "", 0, nullptr},
        {0, "WELL:KV.A_NAME_OF_TWENTY_LETTERS,DEFAULT,0;", 0, 0, "", 0,
         " Run-time error at file guiFormFile,line 377 , please report to Korvane"},
        {9, "LEASE_BID:,BAD,0;", 0, -1, nullptr, 0, "Invalid bid report format. Default used."},
        {15, "SHOT3D:KV.S3B,ALL,0;", 0, 1, "KV.S3B", 0, "Invalid 3D Shotpoint report format. Default used."},
        {2, "WELL_PROD:,ANYTHING,1;", -1, 0, "", 1, nullptr},
    };
    const int formatSlot[16] = {0, -1, -1, -1, -1, 1, -1, -1, -1, 3, 2, -1, -1, -1, 4, 5};
    for (const Case& c : cases) {
        ASSERT_EQ(GuiLoadSettings(3), 1) << c.group;
        boxes.Clear();
        ASSERT_TRUE(GuiParseFormString(Form(c.kind, c.group).c_str())) << c.group;
        const int code = c.kind + 11;
        if (c.format >= 0) {
            EXPECT_EQ(GuiRecords().formats.format[formatSlot[c.kind]], c.format) << c.group;
        }
        if (c.selected >= 0) {
            EXPECT_EQ(GuiGetSelectedCount(code), c.selected) << c.group;
        }
        if (c.first) {
            EXPECT_STREQ(GuiGetDatasetStr(code, 0), c.first) << c.group;
        }
        EXPECT_EQ(GuiListFlag(c.kind), c.flag) << c.group;
        EXPECT_EQ(boxes.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{})
            << c.group;
    }
}

TEST_F(GuiFormTest, SelectedDatasetSwapsToTheFrontWithItsColour)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiDatasetLayer& shot3d = GuiRecords().datasets[15];
    shot3d.selected = 2;
    std::strcpy(shot3d.selectedNames[1], "S3B");
    shot3d.colors[0] = 1;
    shot3d.colors[1] = 4;
    shot3d.special[1] = 1;
    ASSERT_TRUE(GuiParseFormString(Form(15, "SHOT3D:KV.S3B,LIST REPORT,0;").c_str()));
    EXPECT_EQ(GuiGetSelectedCount(26), 2);
    EXPECT_STREQ(GuiGetDatasetStr(26, 0), "KV.S3B");
    EXPECT_STREQ(GuiGetDatasetStr(26, 1), "KV.S3A");
    EXPECT_EQ(GuiGetLayerColor(26, 0), 4);
    EXPECT_EQ(GuiGetShotpointSpecial(26, 0), 1);
    EXPECT_EQ(GuiGetShotpointSpecial(26, 1), 0);
}

TEST_F(GuiFormTest, MalformedStringsFailAndChangeNothing)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    const std::string before = GuiSerialize(GuiRecords());
    const std::string good = Form(5, "LEASE:KV.LEASE_B,FULL LEASE,1;");
    const std::string cases[] = {
        "",
        good.substr(0, good.size() - 10),                   // options missing
        Form(5, "LEASE:KV.LEASE_B,FULL LEASE,1;").replace(0, 4, "WALL"), // unknown kind
        Form(5, "LEASE:KV.LEASE_B,FULL LEASE;"),            // a group one field short
    };
    for (const std::string& form : cases) {
        EXPECT_FALSE(GuiParseFormString(form.c_str())) << form;
        EXPECT_EQ(GuiSerialize(GuiRecords()), before) << form;
    }
    EXPECT_FALSE(GuiParseFormString(nullptr));
    EXPECT_EQ(GuiForm(cases[3].c_str(), "SCOTT", 1), nullptr);
    EXPECT_FALSE(fs::exists(settings / "SCOTT.set"));
}

TEST_F(GuiFormTest, OptionsAndFlag17AreTakenAndCut)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    ASSERT_TRUE(GuiParseFormString(Form(-1, "", "1;10101010N;1234567890123;").c_str()));
    EXPECT_EQ(GuiListFlag(16), 1);
    EXPECT_STREQ(GuiGetCheckboxStat(101), "10101010N");
    EXPECT_STREQ(GuiGetCheckboxStat(100), "123456789");
}

TEST_F(GuiFormTest, ModesOneFiveAndInvalid)
{
    const std::string changed = Form(5, "LEASE:KV.LEASE_B,SALE REPORT,1;");
    const char* saved = GuiForm(changed.c_str(), "SCOTT", 1);
    ASSERT_NE(saved, nullptr);
    EXPECT_NE(std::string(saved).find("LEASE:KV.LEASE_B,SALE REPORT,1;"), std::string::npos);
    ASSERT_TRUE(fs::exists(settings / "SCOTT.set"));

    std::memset(&GuiRecords(), 0, sizeof(GuiSettingsRecords));
    const char* reread = GuiForm(nullptr, "SCOTT", 3);
    ASSERT_NE(reread, nullptr);
    EXPECT_NE(std::string(reread).find("LEASE:KV.LEASE_B,SALE REPORT,"), std::string::npos);

    // Mode 5: the user's defaults (.ini) replace the current settings.
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiRecords().formats.format[1] = 4;
    ASSERT_EQ(GuiSaveSettingsToFile(0), 1);
    const char* fromIni = GuiForm(nullptr, "SCOTT", 5);
    ASSERT_NE(fromIni, nullptr);
    EXPECT_NE(std::string(fromIni).find("LEASE:KV.LEASE_B,CUSTOM REPORT,"), std::string::npos);
    EXPECT_EQ(kvtest::ReadAll(settings / "SCOTT.set"), kvtest::ReadAll(settings / "SCOTT.ini"));

    boxes.Clear();
    EXPECT_EQ(GuiForm("", "SCOTT", 7), nullptr);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Invalid calling mode!"});
}

TEST_F(GuiFormTest, SaveNewSettingsReadBackByTheStore)
{
    ASSERT_EQ(GuiLoadSettings(3), 1);
    GuiDatasetLayer& wells = GuiRecords().datasets[0];
    wells.selected = 2;
    std::strcpy(wells.selectedNames[1], "WELLS_B");
    wells.colors[0] = 7;
    wells.colors[1] = 2;
    GuiDatasetLayer& shot3d = GuiRecords().datasets[15];
    shot3d.selected = 2;
    std::strcpy(shot3d.selectedNames[1], "S3B");
    GuiRecords().layers.bytes[180] = 1; // 2-D shot points on
    GuiMapView view;
    view.latMin = 28;
    view.lonMin = -91;
    view.latMax = 29;
    view.lonMax = -90;
    GuiSetMapView(view);
    boxes.Clear();
    SaveNewSettings("EI", "300", "");
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Only the first 3D shot point dataset will be exported."});

    CKvSettingsManager store(true, nullptr, std::string());
    store.SetPathName((inst.UserWork() / "settings").string() + "/");
    store.SetMapName("temp");
    ASSERT_TRUE(store.LoadMap(true));
    auto layer = [&](int n) { return store.GetLayerSettings(static_cast<E_Layer>(n)); };
    bool on = false;
    ASSERT_TRUE(layer(3)->GetBoolean("ON_OFF", on));
    EXPECT_TRUE(on);
    ASSERT_TRUE(layer(16)->GetBoolean("ON_OFF", on));
    EXPECT_TRUE(on);
    ASSERT_TRUE(layer(26)->GetBoolean("ON_OFF", on));
    EXPECT_FALSE(on);
    int color = -1;
    ASSERT_TRUE(layer(3)->GetInteger("Post#1\\LAYER_COLOR", color));
    EXPECT_EQ(color, 8); // white
    ASSERT_TRUE(layer(13)->GetInteger("Post#1\\LAYER_COLOR", color));
    EXPECT_EQ(color, 6);
    std::string text;
    ASSERT_TRUE(layer(25)->GetString("Post#1\\RPT_FORMAT", text));
    EXPECT_EQ(text, "List Report");
    std::vector<std::string> list;
    ASSERT_TRUE(layer(25)->GetVecString("Post#1\\USET_LIST", list));
    EXPECT_EQ(list, (std::vector<std::string>{"USET#1", "USET#2"}));
    ASSERT_TRUE(layer(25)->GetString("Post#1\\USET#2", text));
    EXPECT_EQ(text, "WELLS_B");
    ASSERT_TRUE(layer(25)->GetInteger("Post#1\\USET#1\\COLOR", color));
    EXPECT_EQ(color, 7); // the palette index, unconverted
    ASSERT_TRUE(layer(25)->GetVecString("Post#1\\MUL_WELLDIR\\USET_LIST", list));
    EXPECT_EQ(list, std::vector<std::string>{"USET#1"});
    ASSERT_TRUE(layer(25)->GetString("Post#1\\MUL_WELLDIR\\USET#1", text));
    EXPECT_EQ(text, "UQI");
    ASSERT_TRUE(layer(26)->GetString("Post#1\\USET#0", text));
    EXPECT_EQ(text, "S3A");
    ASSERT_TRUE(layer(10)->GetString("Post#1\\USET#1\\DATASET", text));
    EXPECT_EQ(text, "GULF_MEXICO");
    CKvMapBounds* bounds = store.GetMapBoundsPtr();
    EXPECT_DOUBLE_EQ(bounds->GetLatMin(), 28);
    EXPECT_DOUBLE_EQ(bounds->GetLonMax(), -90);
}

} // namespace
