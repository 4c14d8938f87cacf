// The settings sheet, scripted: what OK tells the window, "Save Settings",
// the settings-only sheet of GuiForm, and the layer colour comparison.
#include "mapgfx_sheet.h"
#include "mapgfx_ui.h"
#include "GuiSettings_p.h"
#include "uidlg_support.h"

#include "KvUtRegistry.h"
#include "kvmessagebox.h"
#include "kvpropsheet.h"
#include "kvregistry.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <memory>

using namespace mapgfx;
namespace fs = std::filesystem;

namespace {

using uidlg::OnNextModal;
using uidlg::PickWith;

// Records what the runner asks of the window.
class UiSheetHost : public SheetHost
{
public:
    bool dataMap = true;
    std::vector<int> messages;
    std::vector<std::string> status;
    bool DataMapShown() override { return dataMap; }
    void SendMessage(int offset) override { messages.push_back(offset); }
    void ShowStatus(const char* text) override { status.emplace_back(text); }
    int DefineMapSize(GuiMapSizes& sizes, QWidget*) override
    {
        sizes.value[1] = 4;
        sizes.value[2 + 3] = 7;
        sizes.value[12 + 3] = 8;
        sizes.value[0] = 3;
        return kvui::IDOK;
    }
};

// Chooses an entry of a combo as the user would.
void UiSheetChoose(kvui::KvDialog& page, int id, int index)
{
    auto* combo = page.Item<QComboBox>(id);
    combo->setCurrentIndex(index);
    emit combo->activated(index);
}

class UiSheet : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        root = fs::temp_directory_path() / ("mapgfx_uisheet_" + std::to_string(::getpid()));
        fs::create_directories(root / "work");
        kvreg::SetFile((root / "registry.ini").string());
        kvreg::SetValue("SOFTWARE\\KORVANE\\UISHEET", "WORK_DIR", (root / "work").string());
        CKvUtRegistry::S_SetHomePath("SOFTWARE\\KORVANE\\UISHEET");
        CKvUtRegistry::S_SetWorkPath("SOFTWARE\\KORVANE\\UISHEET");
        CKvUtRegistry::S_SetWorkKey("WORK_DIR");
        GuiSetUserName("TAMBRIN");
        GuiSetEntryKind(1);
        GuiSetWindowMode(99);
        GuiSetDefaultSettings();
        GuiResetDatasetSelection();
        // Three well datasets to choose from, one selected.
        GuiDatasetLayer& wells = GuiRecords().datasets[0];
        wells.available = 3;
        for (int i = 0; i < 3; ++i)
            std::snprintf(wells.names[i], kNameSlot, "WELLS%d", i + 1);
        wells.selected = 1;
        std::strcpy(wells.selectedNames[0], "WELLS1");
        wells.colors[0] = 6;
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    // The settings files written for the user.
    bool Written(const char* ext) const
    {
        for (const auto& entry : fs::recursive_directory_iterator(root / "work"))
            if (entry.path().extension() == ext)
                return true;
        return false;
    }
    // Runs the sheet from `page`; `act` works on the sheet once it is open.
    int RunSheet(int page, UiSheetHost& host, std::function<void(kvui::KvPropertySheet&)> act)
    {
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [timer, act] {
            auto* sheet = qobject_cast<kvui::KvPropertySheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            act(*sheet);
        });
        timer->start();
        return RunSettingsSheetRunner(nullptr, page, host);
    }
    static kvui::KvPropertyPage& Page(kvui::KvPropertySheet& sheet, int index)
    {
        sheet.SetActivePage(index);
        return *sheet.GetPage(index);
    }
    static void SaveSettings(kvui::KvPropertySheet& sheet)
    {
        sheet.findChild<QPushButton*>("SaveSettings")->click();
    }

    fs::path root;
    kvui::MessageCapture boxes;
};

} // namespace

TEST_F(UiSheet, OkTellsTheWindowWhatToReloadOrRedraw)
{
    struct Case
    {
        const char* what;
        int page;
        std::function<void(kvui::KvDialog&)> act;
        std::vector<int> messages;
    };
    const Case cases[] = {
        {"nothing", 0, [](kvui::KvDialog&) {}, {}},
        {"map size 3 X 3 to 5 X 5: rebuild only", 3,
         [](kvui::KvDialog& p) {
             UiSheetChoose(p, sheet::MapSize, 1);
             PickWith(p, sheet::Background, 4);
         },
         {5}},
        {"lease colour: redraw", 2, [](kvui::KvDialog& p) { PickWith(p, sheet::LeasesColour, 2); }, {3}},
        {"another well dataset: reload", 0,
         [](kvui::KvDialog& p) {
             UiSheetChoose(p, sheet::WellCombo, p.Item<QComboBox>(sheet::WellCombo)->findText("WELLS3"));
         },
         {7}},
    };
    for (const Case& c : cases) {
        SetUp();
        UiSheetHost host;
        const int result = RunSheet(c.page, host, [&](kvui::KvPropertySheet& sheet) {
            c.act(Page(sheet, c.page));
            sheet.PressOK();
        });
        EXPECT_EQ(result, 1) << c.what;
        EXPECT_EQ(host.messages, c.messages) << c.what;
        EXPECT_TRUE(Written(".set")) << c.what;
        if (c.messages == std::vector<int>{5}) {
            EXPECT_EQ(GuiGetMapSizeX(), 5);
            EXPECT_EQ(GuiGetMapSizeChanged(), 1);
        }
        if (c.messages != std::vector<int>{5}) {
            EXPECT_EQ(host.status, std::vector<std::string>{"Updating Mapgfx..."}) << c.what;
        }
    }
}

TEST_F(UiSheet, CancelKeepsTheRecordsAndTellsNothing)
{
    auto before = std::make_unique<GuiSettingsRecords>(GuiRecords());
    UiSheetHost host;
    const int result = RunSheet(2, host, [&](kvui::KvPropertySheet& sheet) {
        PickWith(Page(sheet, 2), sheet::LeasesColour, 2);
        kvui::KvDialog& map = Page(sheet, 3);
        UiSheetChoose(map, sheet::MapSize, 2);
        sheet.PressCancel();
    });
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(std::memcmp(&GuiRecords().layers, &before->layers, sizeof before->layers), 0);
    EXPECT_EQ(std::memcmp(&GuiRecords().sizes, &before->sizes, sizeof before->sizes), 0);
    EXPECT_FALSE(Written(".set"));
}

TEST_F(UiSheet, SeveralWellDatasetsShowAsSeveralOnTheLayersPage)
{
    UiSheetHost host;
    RunSheet(0, host, [&](kvui::KvPropertySheet& sheet) {
        kvui::KvDialog& datasets = Page(sheet, 0);
        OnNextModal(
            [](kvui::KvDialog& d) {
                auto* list = d.Item<QListWidget>(ids::Available);
                while (list->count()) {
                    list->setCurrentRow(0);
                    d.SendCommand(ids::Add);
                }
                d.SendCommand(kvui::IDOK);
            },
            &datasets);
        datasets.SendCommand(sheet::WellSet);
        EXPECT_FALSE(datasets.GetDlgItem(sheet::WellCombo)->isEnabled()) << "three wells: the combo is off";
        kvui::KvDialog& layers = Page(sheet, 2);
        EXPECT_EQ(layers.GetDlgItem(sheet::WellsColour)->property("mapgfxColour").toInt(), 8);
        boxes.Clear();
        layers.SendCommand(sheet::WellsColour);
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes.Texts()[0].rfind("You have selected multiple datasets.", 0), 0u);
        sheet.PressOK();
    });
    EXPECT_EQ(GuiRecords().datasets[0].selected, 3);
    EXPECT_EQ(host.messages, (std::vector<int>{7, 3})) << "reload, then the wells colour became several";
}

TEST_F(UiSheet, LayersColourReachesTheFirstDataset)
{
    UiSheetHost host;
    host.dataMap = false;
    RunSheet(2, host, [&](kvui::KvPropertySheet& sheet) {
        PickWith(Page(sheet, 2), sheet::WellsColour, 3);
        sheet.PressOK();
    });
    EXPECT_EQ(LayerShort(GuiRecords().layers, 36), 3);
    EXPECT_EQ(GuiRecords().datasets[0].colors[0], 3) << "kept even with no map shown";
}

TEST_F(UiSheet, SaveSettingsWritesTheDefaultsOnceWhenEveryVisitedPageApplied)
{
    for (int start : {0, 2}) {
        SetUp();
        UiSheetHost host;
        RunSheet(start, host, [&](kvui::KvPropertySheet& sheet) {
            PickWith(Page(sheet, 2), sheet::BlockColour, 1);
            Page(sheet, 0);
            boxes.Clear();
            SaveSettings(sheet);
            EXPECT_EQ(boxes.Count(), 1u) << "one saved message";
            sheet.PressCancel();
        });
        EXPECT_TRUE(Written(".ini"));
        EXPECT_EQ(LayerShort(GuiRecords().layers, 100), 1);
        boxes.Clear();
        // The defaults hold the Layers page's change, whichever page came first.
        GuiSetDefaultSettings();
        ASSERT_EQ(GuiLoadSettings(2), 1);
        EXPECT_EQ(LayerShort(GuiRecords().layers, 100), 1) << "start page " << start;
    }
}

TEST_F(UiSheet, LeaseBlockMapDoesNotWriteTheSettingsFile)
{
    GuiSetEntryKind(2);
    UiSheetHost host;
    const int result = RunSheet(2, host, [&](kvui::KvPropertySheet& sheet) {
        kvui::KvDialog& layers = Page(sheet, 2);
        EXPECT_FALSE(layers.GetDlgItem(sheet::PipeColour)->isEnabled());
        EXPECT_TRUE(layers.GetDlgItem(sheet::BlockColour)->isEnabled());
        PickWith(layers, sheet::BlockColour, 2);
        EXPECT_FALSE(Page(sheet, 0).GetDlgItem(sheet::WellCombo)->isEnabled());
        sheet.PressOK();
    });
    GuiSetEntryKind(1);
    EXPECT_EQ(result, 1);
    EXPECT_FALSE(Written(".set"));
    EXPECT_EQ(host.messages, std::vector<int>{3});
    EXPECT_EQ(host.status, std::vector<std::string>{"Updating Lease Block Map..."});
}

TEST_F(UiSheet, GuiFormModeTenShowsTheDatasetsPageAlone)
{
    // GuiForm reads the settings file first: write the current ones.
    ASSERT_EQ(GuiSaveSettingsToFile(1), 1) << (boxes.Count() ? boxes.Texts()[0] : "");
    const std::string form = GuiBuildFormString();
    for (bool ok : {false, true}) {
        int pages = 0;
        bool saveShown = true;
        auto* timer = new QTimer;
        timer->setInterval(5);
        QObject::connect(timer, &QTimer::timeout, [&, timer] {
            auto* sheet = qobject_cast<kvui::KvPropertySheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            timer->stop();
            timer->deleteLater();
            pages = sheet->GetPageCount();
            saveShown = sheet->findChild<QPushButton*>("SaveSettings")->isVisible();
            EXPECT_FALSE(sheet->GetPage(0)->GetDlgItem(sheet::WellSet)->isEnabled());
            ok ? sheet->PressOK() : sheet->PressCancel();
        });
        timer->start();
        const char* result = GuiForm(form.c_str(), "TAMBRIN", 10);
        EXPECT_EQ(pages, 1);
        EXPECT_FALSE(saveShown);
        EXPECT_EQ(result != nullptr, ok);
    }
}

TEST_F(UiSheet, OptionStringsChangeOnlyWithTheSheet)
{
    SetOptionDialogLibrary("no_such_option_library");
    std::strcpy(GuiRecords().checkboxes.fullLease, "111111110");
    GuiRecords().formats.format[1] = 1;
    UiSheetHost host;
    RunSheet(1, host, [&](kvui::KvPropertySheet& sheet) {
        kvui::KvDialog& formats = Page(sheet, 1);
        EXPECT_TRUE(formats.GetDlgItem(sheet::LeaseDetails)->isEnabled()) << "FULL LEASE";
        EXPECT_FALSE(formats.GetDlgItem(sheet::WellFormatDetails)->isEnabled());
        formats.SendCommand(sheet::LeaseDetails);
        EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Cannot load the RptConfig.dll."});
        UiSheetChoose(formats, sheet::LeaseFormat, 2);
        EXPECT_FALSE(formats.GetDlgItem(sheet::LeaseDetails)->isEnabled()) << "LIST REPORT";
        sheet.PressOK();
    });
    SetOptionDialogLibrary("RptConfig");
    EXPECT_STREQ(GuiRecords().checkboxes.fullLease, "111111110");
    EXPECT_EQ(GuiRecords().formats.format[1], 2);
}

TEST_F(UiSheet, LayerColourComparison)
{
    struct Case
    {
        int offset;     // colour changed
        int redraw;     // redraw field it sets
        bool full;      // redraw needed on the full map
        bool blockMap;  // and on the lease-block map
    };
    const Case cases[] = {{36, 40, true, false},   {76, 80, true, true},    {100, 104, true, true},
                          {88, 92, true, false},   {112, 116, true, false}, {192, 212, true, false},
                          {768, 660, true, false}, {778, 680, true, false}, {232, 224, true, false}};
    for (const Case& c : cases)
        for (bool blockMap : {false, true}) {
            GuiSetDefaultSettings();
            const GuiLayerSettings before = GuiRecords().layers;
            SetLayerShort(GuiRecords().layers, c.offset, static_cast<short>(LayerShort(before, c.offset) + 1));
            EXPECT_EQ(CompareLayerColours(before, blockMap), blockMap ? c.blockMap : c.full) << c.offset;
            EXPECT_EQ(LayerInt(GuiRecords().layers, c.redraw), 1) << c.offset;
        }
    GuiSetDefaultSettings();
    const GuiLayerSettings same = GuiRecords().layers;
    EXPECT_FALSE(CompareLayerColours(same, false));
}
