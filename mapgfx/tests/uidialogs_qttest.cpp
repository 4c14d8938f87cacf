// The lease-map window's colour picker, detail dialogs and multiple-datasets
// dialog, scripted; the small helpers they share.
#include "mapgfx_ui.h"
#include "GuiSettings_p.h"
#include "uidlg_support.h"

#include "kvmessagebox.h"

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>

#include <gtest/gtest.h>

#include <cstring>
#include <memory>

using namespace mapgfx;

namespace {

using uidlg::OnNextModal;
using uidlg::PickWith;

std::unique_ptr<GuiDatasetLayer> UiDlgRecord(const char* title, std::vector<std::string> available,
                                             std::vector<std::string> selected = {})
{
    auto r = std::make_unique<GuiDatasetLayer>();
    std::memset(r.get(), 0, sizeof *r);
    std::strcpy(r->title, title);
    r->available = static_cast<int>(available.size());
    for (std::size_t i = 0; i < available.size(); ++i)
        std::strcpy(r->names[i], available[i].c_str());
    r->selected = static_cast<int>(selected.size());
    for (std::size_t i = 0; i < selected.size(); ++i)
        std::strcpy(r->selectedNames[i], selected[i].c_str());
    return r;
}

std::vector<std::string> UiDlgSelected(const GuiDatasetLayer& r)
{
    std::vector<std::string> names;
    for (int i = 0; i < r.selected; ++i)
        names.emplace_back(r.selectedNames[i]);
    return names;
}

std::vector<int> UiDlgColours(const GuiDatasetLayer& r)
{
    return std::vector<int>(r.colors, r.colors + r.selected);
}

QListWidget* UiDlgList(kvui::KvDialog& d, int id)
{
    return d.Item<QListWidget>(id);
}

// Chooses the available entry `name` and presses Add.
void UiDlgAdd(kvui::KvDialog& d, const QString& name)
{
    auto* list = UiDlgList(d, ids::Available);
    list->setCurrentItem(list->findItems(name, Qt::MatchExactly).value(0));
    d.SendCommand(ids::Add);
}

class UiDialogs : public ::testing::Test
{
protected:
    void SetUp() override { kvui::TestApplication(); }
    kvui::MessageCapture messages;
};

} // namespace

TEST_F(UiDialogs, AddedDatasetsTakeColoursFromTheKindsBase)
{
    struct Case
    {
        const char* title;
        std::vector<std::string> before;
        std::vector<std::string> add;
        std::vector<int> colours; // of the added ones
    };
    const Case cases[] = {
        {"Well", {}, {"W1", "W2", "W3", "W4"}, {6, 0, 1, 2}},
        {"2D Shotpoints", {"S1", "S2"}, {"S3"}, {4}},
        {"Well Tops", {}, {"W1", "W2"}, {0, 1}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> all = {"W1", "W2", "W3", "W4", "S1", "S2", "S3"};
        auto record = UiDlgRecord(c.title, all, c.before);
        for (std::size_t i = 0; i < c.before.size(); ++i)
            record->colors[i] = static_cast<std::int16_t>(i + 2);
        OnNextModal([&](kvui::KvDialog& d) {
            EXPECT_EQ(d.windowTitle(), QString(c.title) + " Multiple Datasets Dialog");
            for (const std::string& name : c.add)
                UiDlgAdd(d, QString::fromStdString(name));
            d.SendCommand(kvui::IDOK);
        });
        EXPECT_EQ(RunMultipleDatasets(*record), kvui::IDOK) << c.title;
        std::vector<std::string> names = c.before;
        names.insert(names.end(), c.add.begin(), c.add.end());
        EXPECT_EQ(UiDlgSelected(*record), names) << c.title;
        const std::vector<int> colours = UiDlgColours(*record);
        EXPECT_EQ(std::vector<int>(colours.begin() + static_cast<long>(c.before.size()), colours.end()), c.colours)
            << c.title;
    }
}

TEST_F(UiDialogs, ButtonStatesFollowTheSelection)
{
    std::vector<std::string> all;
    for (int i = 0; i < 10; ++i)
        all.push_back("DS" + std::to_string(i));
    auto eight = UiDlgRecord("Well", all, {all.begin(), all.begin() + 8});
    OnNextModal([&](kvui::KvDialog& d) {
        EXPECT_EQ(UiDlgList(d, ids::Available)->count(), 2) << "selected names are not available";
        EXPECT_FALSE(d.GetDlgItem(ids::Add)->isEnabled()) << "eight datasets: no more";
        EXPECT_FALSE(d.GetDlgItem(ids::MoveUp)->isEnabled()) << "the first one is chosen";
        EXPECT_TRUE(d.GetDlgItem(ids::MoveDown)->isEnabled());
        EXPECT_FALSE(d.GetDlgItem(ids::SpecialLabel)->isVisible());
        for (int i = 0; i < 8; ++i)
            EXPECT_TRUE(d.GetDlgItem(ids::FirstColour + i)->isVisible());
        EXPECT_FALSE(d.GetDlgItem(ids::FirstSpecial)->isVisible());
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_EQ(RunMultipleDatasets(*eight), kvui::IDCANCEL);

    auto shots = UiDlgRecord("3D Shotpoints", all, {"DS1", "DS2"});
    OnNextModal([&](kvui::KvDialog& d) {
        UiDlgList(d, ids::Selected)->setCurrentRow(1);
        EXPECT_FALSE(d.GetDlgItem(ids::MoveUp)->isEnabled()) << "shot points keep their order";
        EXPECT_FALSE(d.GetDlgItem(ids::MoveDown)->isEnabled());
        EXPECT_EQ(d.GetDlgItemText(ids::SpecialLabel), "    Color Fill");
        EXPECT_TRUE(d.GetDlgItem(ids::FirstSpecial + 1)->isVisible());
        EXPECT_FALSE(d.GetDlgItem(ids::FirstSpecial + 2)->isVisible());
        EXPECT_FALSE(d.GetDlgItem(ids::FirstColour + 2)->isVisible());
        d.SendCommand(kvui::IDCANCEL);
    });
    RunMultipleDatasets(*shots);
}

TEST_F(UiDialogs, OkWithNothingSelectedDependsOnTheKind)
{
    for (const char* title : {"Directional", "Well"}) {
        auto record = UiDlgRecord(title, {"A", "B"}, {"A"});
        const bool directional = std::strcmp(title, "Directional") == 0;
        OnNextModal([&](kvui::KvDialog& d) {
            d.SendCommand(ids::Remove);
            d.SendCommand(kvui::IDOK);
            if (d.isVisible()) // stayed open
                d.SendCommand(kvui::IDCANCEL);
        });
        const int result = RunMultipleDatasets(*record);
        EXPECT_EQ(result, directional ? kvui::IDOK : kvui::IDCANCEL) << title;
        EXPECT_EQ(record->selected, directional ? 0 : 1) << title;
        EXPECT_EQ(messages.Texts(), directional ? std::vector<std::string>{}
                                                : std::vector<std::string>{"Please select at least one dataset."});
        messages.Clear();
    }
}

TEST_F(UiDialogs, ColoursAndSpecialFlagsTravelWithTheirDataset)
{
    // Removing the first of three 2-D sets: the others move up with their
    // colours and their line-number flags.
    auto shots = UiDlgRecord("2D Shotpoints", {"A", "B", "C"}, {"A", "B", "C"});
    const std::int16_t colours[] = {2, 3, 4};
    const std::int32_t flags[] = {0, 1, 0};
    std::copy(colours, colours + 3, shots->colors);
    std::copy(flags, flags + 3, shots->special);
    OnNextModal([&](kvui::KvDialog& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(ids::FirstSpecial + 1));
        UiDlgList(d, ids::Selected)->setCurrentRow(0);
        d.SendCommand(ids::Remove);
        EXPECT_TRUE(d.IsDlgButtonChecked(ids::FirstSpecial)) << "B's flag is now in the first row";
        EXPECT_EQ(UiDlgList(d, ids::Available)->currentItem()->text(), "A");
        d.SendCommand(kvui::IDOK);
    });
    ASSERT_EQ(RunMultipleDatasets(*shots), kvui::IDOK);
    EXPECT_EQ(UiDlgSelected(*shots), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(UiDlgColours(*shots), (std::vector<int>{3, 4}));
    EXPECT_EQ(std::vector<int>(shots->special, shots->special + 2), (std::vector<int>{1, 0}));

    // Moving the second of three up swaps names, colours and flags.
    auto prod = UiDlgRecord("Well Production", {"A", "B", "C"}, {"A", "B", "C"});
    std::copy(colours, colours + 3, prod->colors);
    std::copy(flags, flags + 3, prod->special);
    OnNextModal([&](kvui::KvDialog& d) {
        UiDlgList(d, ids::Selected)->setCurrentRow(1);
        d.SendCommand(ids::MoveUp);
        EXPECT_FALSE(d.GetDlgItem(ids::MoveUp)->isEnabled()) << "now the first";
        d.SendCommand(kvui::IDOK);
    });
    ASSERT_EQ(RunMultipleDatasets(*prod), kvui::IDOK);
    EXPECT_EQ(UiDlgSelected(*prod), (std::vector<std::string>{"B", "A", "C"}));
    EXPECT_EQ(UiDlgColours(*prod), (std::vector<int>{3, 2, 4}));
    EXPECT_EQ(std::vector<int>(prod->special, prod->special + 3), (std::vector<int>{1, 0, 0}));
}

TEST_F(UiDialogs, SwatchChoiceChangesTheRecordAndCancelKeepsIt)
{
    auto record = UiDlgRecord("Well", {"A", "B"}, {"A", "B"});
    record->colors[0] = 6;
    record->colors[1] = 0;
    const auto before = std::make_unique<GuiDatasetLayer>(*record);
    for (int button : {kvui::IDCANCEL, kvui::IDOK}) {
        OnNextModal([&](kvui::KvDialog& d) {
            PickWith(d, ids::FirstColour + 1, 3);
            // The button shows the chosen colour's swatch.
            EXPECT_EQ(d.GetDlgItem(ids::FirstColour + 1)->property("mapgfxColour").toInt(), 3);
            auto* special = d.GetDlgItem(ids::FirstSpecial);
            EXPECT_FALSE(special->isVisible());
            d.SendCommand(button);
        });
        EXPECT_EQ(RunMultipleDatasets(*record), button);
        if (button == kvui::IDCANCEL) {
            EXPECT_EQ(std::memcmp(record.get(), before.get(), sizeof *record), 0) << "Cancel changes nothing";
        }
    }
    EXPECT_EQ(UiDlgColours(*record), (std::vector<int>{6, 3}));
}

TEST_F(UiDialogs, LabelDialogsStoreOnOkOnly)
{
    struct Case
    {
        int (*run)(GuiLayerSettings&, QWidget*);
        int box;
        int offset;
    };
    const Case cases[] = {{RunWellDetails, 1034, 8},  {RunWellDetails, 1030, 4},  {RunWellDetails, 1037, 32},
                          {RunLeaseDetails, 1049, 72}, {RunLeaseDetails, 1031, 60}, {RunPipelineDetails, 1015, 124}};
    for (const Case& c : cases) {
        GuiLayerSettings layers{};
        for (int offset = 0; offset < 136; offset += 4)
            SetLayerInt(layers, offset, 1);
        const GuiLayerSettings before = layers;
        for (int button : {kvui::IDCANCEL, kvui::IDOK}) {
            OnNextModal([&](kvui::KvDialog& d) {
                EXPECT_TRUE(d.IsDlgButtonChecked(c.box));
                d.CheckDlgButton(c.box, false);
                d.SendCommand(button);
            });
            c.run(layers, nullptr);
            if (button == kvui::IDCANCEL) {
                EXPECT_EQ(std::memcmp(&layers, &before, sizeof layers), 0) << c.box;
            }
        }
        for (int offset = 4; offset < 136; offset += 4)
            EXPECT_EQ(LayerInt(layers, offset), offset == c.offset ? 0 : 1) << "box " << c.box << " offset " << offset;
    }
}

TEST_F(UiDialogs, PipelineColoursByType)
{
    struct Case
    {
        bool wasByType;
        bool byType;
        short colour; // the pipeline colour after OK
    };
    const Case cases[] = {{true, false, 5}, {false, true, 8}, {false, false, 2}, {true, true, 8}};
    for (const Case& c : cases) {
        GuiLayerSettings layers{};
        SetLayerShort(layers, 112, c.wasByType ? 8 : 2);
        SetLayerInt(layers, 136, c.wasByType);
        SetLayerShort(layers, 140, 6);
        OnNextModal([&](kvui::KvDialog& d) {
            EXPECT_EQ(d.GetDlgItem(ids::PipeOil)->isEnabled(), c.wasByType);
            d.CheckDlgButton(ids::PipeTypes, c.byType);
            d.SendCommand(ids::PipeTypes);
            d.CheckDlgButton(ids::PipeTypes, c.byType); // the click toggled it back
            EXPECT_EQ(d.GetDlgItem(ids::PipeGas)->isEnabled(), d.IsDlgButtonChecked(ids::PipeTypes));
            if (c.byType)
                PickWith(d, ids::PipeOil, 1);
            d.SendCommand(kvui::IDOK);
        });
        EXPECT_EQ(RunPipelineDetails(layers), kvui::IDOK);
        EXPECT_EQ(LayerShort(layers, 112), c.colour) << c.wasByType << c.byType;
        EXPECT_EQ(LayerInt(layers, 136), c.byType ? 1 : 0);
        EXPECT_EQ(LayerShort(layers, 140), c.byType ? 1 : 6);
    }
}

TEST_F(UiDialogs, PickerOpensBelowOrAboveItsButton)
{
    struct Case
    {
        QRect button;
        int height;
        QPoint at;
    };
    const Case cases[] = {
        {QRect(100, 200, 30, 20), 50, QPoint(100, 222)},
        {QRect(100, 700, 30, 20), 50, QPoint(100, 648)},  // 722 + 50 passes 768
        {QRect(10, 696, 30, 20), 50, QPoint(10, 718)},    // 718 + 50 = 768 fits
        {QRect(10, 697, 30, 20), 50, QPoint(10, 645)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PickerTopLeft(c.button, c.height, 768), c.at) << c.button.top();
}

TEST_F(UiDialogs, MissingSwatchesAreReportedOncePerBitmap)
{
    SwatchSource old = SetSwatchSource([](int id) {
        if (id == 143 || id == 149)
            return QPixmap();
        QPixmap p(4, 4);
        p.fill(Qt::red);
        return p;
    });
    const SwatchSet set;
    SetSwatchSource(old);
    EXPECT_EQ(messages.Texts(), (std::vector<std::string>(2, "Unable to load all color bitmap files.")));
    EXPECT_TRUE(set.Of(2).isNull());
    EXPECT_FALSE(set.Of(3).isNull());
    EXPECT_EQ(messages.Messages().at(0).caption, "Warning");
}

TEST_F(UiDialogs, SwatchesShowThePaletteColours)
{
    const QRgb expected[8] = {0x000000, 0x00ffff, 0xff00ff, 0xffff00, 0x0000ff, 0xff0000, 0x00ff00, 0xffffff};
    for (int i = 0; i < 8; ++i) {
        const QImage image = SwatchBitmap(kFirstSwatch + i).toImage();
        EXPECT_EQ(image.pixel(image.width() / 2, image.height() / 2) & 0xffffff, expected[i]) << i;
    }
    EXPECT_FALSE(SwatchBitmap(kSeveralSwatch).isNull());
    EXPECT_TRUE(SwatchBitmap(150).isNull());
}

TEST_F(UiDialogs, EndBlanksAndComboSelection)
{
    struct Case
    {
        const char* in;
        const char* out;
    };
    const Case cases[] = {{"ABC   ", "ABC"}, {"   ", " "}, {"", ""}, {"A B ", "A B"}, {" X", " X"}};
    for (const Case& c : cases) {
        char text[16];
        std::strcpy(text, c.in);
        rm_endblank(text);
        EXPECT_STREQ(text, c.out) << '"' << c.in << '"';
    }

    static const kvui::DialogResource r{900, "combo", "MS Sans Serif", 8, 100, 40, 0,
                                        {{1000, kvui::Kind::ComboBox, "", 5, 5, 80, 60, kvui::st::DropList}}};
    kvui::KvDialog d(r);
    const char names[3][kNameSlot] = {"BETA", "UNSELECTED", "ALPHA"};
    ComboFill(d, 1000, names, 3, "ALPHA");
    EXPECT_EQ(ComboText(d, 1000), "ALPHA");
    ComboSelect(d, 1000, "X");
    EXPECT_EQ(ComboText(d, 1000), "UNSELECTED");
    ComboDelete(d, 1000, d.Item<QComboBox>(1000)->findText("UNSELECTED"));
    ComboSelect(d, 1000, "");
    EXPECT_EQ(ComboIndex(d, 1000), -1) << "nothing to stand for no name";
    ComboAdd(d, 1000, "GAMMA");
    ComboSelect(d, 1000, "GAMMA");
    EXPECT_EQ(ComboText(d, 1000), "GAMMA");
}
