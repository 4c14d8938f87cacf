// The settings sheet "TAMBRIN Report Settings": the Datasets, Report
// Formats, Layers and Map Settings pages on working copies of the records,
// "Save Settings" for the user's defaults, and the runner that saves the
// settings after OK and tells the window what to reload or redraw.
#include "mapgfx_sheet.h"
#include "mapgfx_ui.h"
#include "GuiSettings_p.h"

#include "RptConfig.h"
#include "kvcontrols.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvpropsheet.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLibrary>
#include <QPushButton>

#include <cerrno>
#include <cstring>
#include <memory>

using namespace kvui;

namespace mapgfx {

// GuiForm's sheet (mapgfx/settings).
void GuiSetSettingsSheetRunner(bool (*runner)());

namespace {

enum Page { DatasetsPage = 0, FormatsPage = 1, LayersPage = 2, MapPage = 3, PageCount = 4 };

// Kinds whose single colour passes between the Layers and Datasets pages.
enum Single { SingleWells = 0, Single2D = 1, Single3D = 2, SingleCount = 3 };
constexpr int kSingleKind[SingleCount] = {0, 14, 15};           // dataset record index
constexpr int kSingleOffset[SingleCount] = {36, 194, 768};      // GuiLayerSettings colour

struct SheetShared
{
    bool visited[PageCount] = {};
    bool applied[PageCount] = {};
    int toDatasets[SingleCount] = {-1, -1, -1};
    int toLayers[SingleCount] = {-1, -1, -1};
    int platform = -1; // recorded; nothing reads it
};

SheetShared g_sheet;
SheetHost* g_host = nullptr;
std::string g_optionLibrary = kvfs::ModuleFile("RptConfig");
int g_wellLogChanged = 0;

bool LeaseBlockMap()
{
    return GuiEntryKind() == 2;
}

bool SettingsOnly()
{
    return GuiWindowMode() == 200;
}

void CopyName(char (&slot)[kNameSlot], const std::string& name)
{
    std::memset(slot, 0, kNameSlot);
    std::memcpy(slot, name.data(), std::min<std::size_t>(name.size(), kNameSlot - 1));
}

// The save of the defaults, once every visited page has applied.
void SaveDefaultsWhenAllApplied()
{
    for (int p = 0; p < PageCount; ++p)
        if (g_sheet.visited[p] && !g_sheet.applied[p])
            return;
    if (GuiSaveSettingsToFile(0))
        InfoBox(nullptr, "Settings saved. These settings will be the default settings next time \nyou start the "
                         "program.");
    for (bool& applied : g_sheet.applied)
        applied = false;
}

// A report option dialog of the option library, loaded by name on each use:
// the edited string, or empty when cancelled or not loaded.
std::string OptionDialog(const std::string& flags, int type)
{
    QLibrary library(QString::fromStdString(g_optionLibrary));
    using OpenFn = const char* (*)(const char*, int);
    auto open = library.load() ? reinterpret_cast<OpenFn>(library.resolve("OpenSettingsDialog")) : nullptr;
    if (!open) {
        WarningBox("Cannot load the RptConfig.dll.");
        return std::string();
    }
    const char* result = open(flags.c_str(), type);
    return result ? std::string(result) : std::string();
}

class SheetPage : public KvPropertyPage
{
public:
    SheetPage(const DialogResource& r, Page page)
        : KvPropertyPage(r)
        , m_page(page)
    {
    }
    // The page's copy into the live records; from the Apply button (not OK)
    // it also asks for the save of the defaults.
    void Apply(bool fromApplyButton)
    {
        Store();
        if (!fromApplyButton)
            return;
        g_sheet.applied[m_page] = true;
        SaveDefaultsWhenAllApplied();
    }

protected:
    virtual void Store() = 0;
    bool Active() const { return GetParentSheet() && GetParentSheet()->GetActivePage() == this; }

    Page m_page;
};

// ---------------------------------------------------------------------------
// Datasets page (dialog 180)

struct KindRow
{
    int kind;        // dataset record index
    int combo;
    const char* label;
    int set;         // "Set..." button, 0 when none
    const char* title;
};

const KindRow kKindRows[kDatasetKinds] = {
    {0, 1113, "Location", 1134, "Well"},
    {1, 1109, "Directional", 1135, "Directional"},
    {2, 1114, "Production", 1141, "Well Production"},
    {3, 1118, "Completion", 1142, "Well Completion"},
    {4, 1117, "Platform", 0, ""},
    {5, 1107, "History", 0, ""},
    {6, 1123, "Lessee", 0, ""},
    {7, 1124, "Operating Rights", 0, ""},
    {8, 1110, "Production", 0, ""},
    {9, 1115, "Bid History", 0, ""},
    {10, 1108, "Pipeline", 0, ""},
    {11, 1120, "Log", 1136, "Well Log"},
    {12, 1121, "Tops", 1137, "Well Tops"},
    {13, 1119, "Velocity", 1138, "Well Velocity"},
    {14, 1116, "2D", 1139, "2D Shotpoints"},
    {15, 1122, "3D", 1140, "3D Shotpoints"},
};

const DialogResource& DatasetsResource()
{
    static const DialogResource r = [] {
        DialogResource d{180, "Datasets", "MS Sans Serif", 8, 320, 190, 0, {}};
        for (int i = 0; i < kDatasetKinds; ++i) {
            const KindRow& k = kKindRows[i];
            const int x = i < 8 ? 5 : 165, y = 8 + (i % 8) * 21;
            d.controls.push_back({IDC_STATIC, Kind::Static, k.label, x, y + 2, 45, 8, 0});
            d.controls.push_back({k.combo, Kind::ComboBox, "", x + 48, y, 75, 80, st::DropList | st::Sort | st::VScroll});
            if (k.set)
                d.controls.push_back({k.set, Kind::Button, "Set...", x + 126, y, 28, 13, 0});
        }
        return d;
    }();
    return r;
}

class DatasetsPageDlg : public SheetPage
{
public:
    DatasetsPageDlg()
        : SheetPage(DatasetsResource(), DatasetsPage)
        , m_copy(new GuiDatasetLayer[kDatasetKinds])
    {
        for (const KindRow& k : kKindRows) {
            Connect(k.combo, Notify::SelChange, [this, &k] { OnChoose(k); });
            if (k.set)
                OnCommand(k.set, [this, &k] { OnSet(k); });
        }
    }

protected:
    bool OnInitDialog() override
    {
        // The flags are cleared when the sheet starts, not here: a page
        // visited before this one would otherwise apply after the save.
        g_sheet.visited[DatasetsPage] = true;
        std::copy(GuiRecords().datasets, GuiRecords().datasets + kDatasetKinds, m_copy.get());
        for (const KindRow& k : kKindRows) {
            const GuiDatasetLayer& d = m_copy[k.kind];
            const char* first = d.selected > 0 ? d.selectedNames[0] : "";
            ComboFill(*this, k.combo, d.names, std::clamp(d.available, 0, kMaxDatasets), first);
        }
        if (SettingsOnly())
            for (int set : {1134, 1139, 1140})
                EnableItem(set, false);
        if (LeaseBlockMap())
            for (const KindRow& k : kKindRows) {
                EnableItem(k.combo, false);
                if (k.set)
                    EnableItem(k.set, false);
            }
        g_wellLogChanged = 0;
        AfterCommand();
        return true;
    }
    bool OnSetActive() override
    {
        TakePending();
        return true;
    }
    void Store() override
    {
        TakePending();
        std::copy(m_copy.get(), m_copy.get() + kDatasetKinds, GuiRecords().datasets);
    }

private:
    void TakePending()
    {
        for (int s = 0; s < SingleCount; ++s)
            if (g_sheet.toDatasets[s] >= 0 && m_copy[kSingleKind[s]].selected > 0)
                m_copy[kSingleKind[s]].colors[0] = static_cast<std::int16_t>(g_sheet.toDatasets[s]);
    }

    void OnChoose(const KindRow& k)
    {
        GuiDatasetLayer& d = m_copy[k.kind];
        const std::string name = ComboText(*this, k.combo);
        if (FindAvailable(d, name.c_str()) >= 0) {
            CopyName(d.selectedNames[0], name);
            d.selected = std::max(d.selected, 1);
        }
        if (k.kind == 11)
            g_wellLogChanged = 1;
        AfterCommand();
    }

    void OnSet(const KindRow& k)
    {
        GuiDatasetLayer& d = m_copy[k.kind];
        grpCopyField(d.title, k.title);
        RunMultipleDatasets(d, this);
        ComboSelect(*this, k.combo, d.selected > 0 ? d.selectedNames[0] : "");
        for (int s = 0; s < SingleCount; ++s)
            if (kSingleKind[s] == k.kind)
                g_sheet.toLayers[s] = d.selected <= 1 ? d.colors[0] : 8;
        AfterCommand();
    }

    void AfterCommand()
    {
        if (LeaseBlockMap())
            return;
        auto single = [this](int kind) { return m_copy[kind].selected < 2; };
        if (!SettingsOnly())
            for (int kind : {0, 14, 15})
                EnableItem(kKindRows[kind].combo, single(kind));
        for (int kind : {11, 12, 13, 1, 2, 3})
            EnableItem(kKindRows[kind].combo, single(kind));
    }

    std::unique_ptr<GuiDatasetLayer[]> m_copy;
};

// ---------------------------------------------------------------------------
// Report Formats page (dialog 182)

struct FormatRow
{
    int combo;
    const char* label;
    int record; // index in GuiReportFormats
    std::vector<const char*> names;
};

const std::vector<FormatRow>& FormatRows()
{
    static const std::vector<FormatRow> rows{
        {1112, "Well Location", 0, {"DEFAULT", "DRILLING REPORT", "LIST REPORT", "SCOUT TICKET"}},
        {1113, "Lease History", 1, {"DEFAULT", "FULL LEASE", "LIST REPORT", "SALE REPORT", "CUSTOM REPORT"}},
        {1114, "Pipeline", 2, {"DEFAULT", "LIST REPORT"}},
        {1116, "2D Shotpoints", 4, {"DEFAULT", "LIST REPORT"}},
        {1115, "3D Shotpoints", 5, {"DEFAULT", "LIST REPORT"}},
        {1143, "Platform", 6, {"DEFAULT", "LIST REPORT"}},
    };
    return rows;
}

const DialogResource& FormatsResource()
{
    static const DialogResource r = [] {
        DialogResource d{182, "Report Formats", "MS Sans Serif", 8, 320, 190, 0, {}};
        int y = 10;
        for (const FormatRow& f : FormatRows()) {
            d.controls.push_back({IDC_STATIC, Kind::Static, f.label, 10, y + 2, 60, 8, 0});
            d.controls.push_back({f.combo, Kind::ComboBox, "", 75, y, 100, 80, st::DropList | st::VScroll});
            y += 22;
        }
        d.controls.push_back({IDC_STATIC, Kind::Static, "All", 10, y + 2, 60, 8, 0});
        d.controls.push_back({1142, Kind::ComboBox, "", 75, y, 100, 80, st::DropList});
        d.controls.push_back({1145, Kind::Button, "Details...", 185, 10, 50, 14, st::Disabled});
        d.controls.push_back({1146, Kind::Button, "Details...", 185, 32, 50, 14, 0});
        d.controls.push_back({1144, Kind::Button, "Details...", 185, y, 50, 14, 0});
        return d;
    }();
    return r;
}

class FormatsPageDlg : public SheetPage
{
public:
    FormatsPageDlg()
        : SheetPage(FormatsResource(), FormatsPage)
    {
        for (const FormatRow& f : FormatRows())
            Connect(f.combo, Notify::SelChange, [this, &f] {
                m_copy.format[f.record] = ComboIndex(*this, f.combo);
                Refresh();
            });
        OnCommand(1146, [this] { EditOptions(m_options.fullLease, 1); });
        OnCommand(1144, [this] { EditOptions(m_options.allReport, 2); });
    }

protected:
    bool OnInitDialog() override
    {
        g_sheet.visited[FormatsPage] = true;
        m_copy = GuiRecords().formats;
        m_options = GuiRecords().checkboxes;
        for (const FormatRow& f : FormatRows()) {
            auto* combo = Item<QComboBox>(f.combo);
            for (const char* name : f.names)
                combo->addItem(name);
            const int index = m_copy.format[f.record];
            combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
        }
        Item<QComboBox>(1142)->addItem("DEFAULT");
        Item<QComboBox>(1142)->setCurrentIndex(0);
        Refresh();
        return true;
    }
    void Store() override
    {
        GuiRecords().formats = m_copy;
        // The option strings too wait for OK or "Save Settings": the old
        // sheet changed them at once, so Cancel could not undo them.
        GuiRecords().checkboxes = m_options;
    }

private:
    template <std::size_t N>
    void EditOptions(char (&field)[N], int type)
    {
        const std::string edited = OptionDialog(field, type);
        if (!edited.empty())
            grpCopyField(field, edited.c_str());
    }

    void Refresh()
    {
        const bool locked = LeaseBlockMap();
        for (const FormatRow& f : FormatRows())
            EnableItem(f.combo, !locked);
        EnableItem(1142, !locked);
        EnableItem(1146, !locked && m_copy.format[1] == 1);
        EnableItem(1144, !locked);
        EnableItem(1145, false);
    }

    GuiReportFormats m_copy{};
    GuiCheckboxStates m_options{};
};

// ---------------------------------------------------------------------------
// Layers page (dialog 187)

struct LayerBox
{
    int id;
    const char* text;
    int offset; // on field of GuiLayerSettings
};

const LayerBox kLayerBoxes[] = {
    {1020, "Wells", 0},           {1036, "Lease History", 56},    {1028, "Lessee and Percent", 84},
    {1032, "Lease Block", 96},    {1022, "Pipelines", 108},       {1027, "Concessions", 148},
    {1023, "Fairways", 160},      {1024, "Three Mile Lines", 164}, {1025, "Shore Lines", 172},
    {1026, "Water Depth Contours", 176}, {1030, "2D Shotpoints", 180}, {1029, "3D Shotpoints", 340},
    {1031, "Platforms", 228},     {1033, "Field Outlines", 348},  {1034, "Sand Outlines", 352},
    {1035, "Reservoir Outlines", 356}, {1037, "Plays Outline (in progress)", 360},
    {1038, "Pool Outlines (in progress)", 364}, {1039, "Field Legal Boundaries", 368},
};

struct ColourButton
{
    int id;
    int offset;   // colour field
    int onOffset; // the layer it follows
};

const ColourButton kColourButtons[] = {
    {1085, 36, 0},    {1086, 76, 56},   {1087, 112, 108}, {1088, 100, 96},  {1089, 152, 148},
    {1090, 184, 160}, {1091, 88, 84},   {1093, 186, 164}, {1095, 190, 172}, {1096, 192, 176},
    {1097, 194, 180}, {1098, 768, 340}, {1099, 232, 228}, {1100, 772, 348}, {1101, 774, 352},
    {1102, 776, 356}, {1103, 778, 360}, {1104, 780, 364}, {1105, 782, 368},
};

constexpr int kFillBoxes = 1166;

const DialogResource& LayersResource()
{
    static const DialogResource r = [] {
        DialogResource d{187, "Layers", "MS Sans Serif", 8, 320, 200, 0, {}};
        int i = 0;
        for (const LayerBox& b : kLayerBoxes) {
            const int x = i < 10 ? 5 : 165, y = 6 + (i % 10) * 17;
            d.controls.push_back({b.id, Kind::CheckBox, b.text, x, y, 95, 10, 0});
            for (const ColourButton& c : kColourButtons)
                if (c.onOffset == b.offset)
                    d.controls.push_back({c.id, Kind::Button, "", x + 98, y - 1, 22, 12, 0});
            if (b.offset >= 348)
                d.controls.push_back(
                    {kFillBoxes + (b.offset - 348) / 4, Kind::CheckBox, "Fill", x + 123, y, 28, 10, 0});
            ++i;
        }
        d.controls.push_back({1017, Kind::Button, "&Details...", 130, 6, 32, 12, 0});
        d.controls.push_back({1018, Kind::Button, "D&etails...", 130, 23, 32, 12, 0});
        d.controls.push_back({1019, Kind::Button, "De&tails...", 130, 74, 32, 12, 0});
        return d;
    }();
    return r;
}

class LayersPageDlg : public SheetPage
{
public:
    LayersPageDlg()
        : SheetPage(LayersResource(), LayersPage)
    {
        for (const LayerBox& b : kLayerBoxes)
            OnCommand(b.id, [this, &b] {
                SetLayerInt(m_copy, b.offset, IsDlgButtonChecked(b.id) ? 1 : 0);
                Changed();
            });
        for (int i = 0; i < 6; ++i)
            OnCommand(kFillBoxes + i, [this, i] {
                if (LayerInt(m_copy, 348 + 4 * i))
                    SetLayerInt(m_copy, 508 + 4 * i, IsDlgButtonChecked(kFillBoxes + i) ? 1 : 0);
                Changed();
            });
        for (const ColourButton& c : kColourButtons)
            OnCommand(c.id, [this, &c] { OnColour(c); });
        OnCommand(1017, [this] { Detail(RunWellDetails); });
        OnCommand(1018, [this] { Detail(RunLeaseDetails); });
        OnCommand(1019, [this] { Detail(RunPipelineDetails); });
    }

protected:
    bool OnInitDialog() override
    {
        g_sheet.visited[LayersPage] = true;
        m_copy = GuiRecords().layers;
        m_swatches = std::make_unique<SwatchSet>(0, 8);
        for (int s = 0; s < SingleCount; ++s) {
            const GuiDatasetLayer& d = GuiRecords().datasets[kSingleKind[s]];
            if (d.selected > 1)
                SetLayerShort(m_copy, kSingleOffset[s], 8);
            else if (d.selected == 1)
                SetLayerShort(m_copy, kSingleOffset[s], d.colors[0]);
            else if (s == SingleWells)
                SetLayerInt(m_copy, 0, 0);
        }
        SetDlgItemText(1032, "Lease Block");
        Refresh();
        return true;
    }
    bool OnSetActive() override
    {
        for (int s = 0; s < SingleCount; ++s)
            if (g_sheet.toLayers[s] >= 0) {
                SetLayerShort(m_copy, kSingleOffset[s], static_cast<short>(g_sheet.toLayers[s]));
                g_sheet.toLayers[s] = -1;
            }
        Refresh();
        return true;
    }
    void Store() override { GuiRecords().layers = m_copy; }

private:
    void OnColour(const ColourButton& c)
    {
        const short colour = LayerShort(m_copy, c.offset);
        const bool multi = c.id == 1085 || c.id == 1097 || c.id == 1098 || c.id == 1099;
        if (multi && colour == 8) {
            InfoBox(this, "You have selected multiple datasets. Each dataset has its own color. \nPlease use multiple "
                          "dataset dialog to change the color.");
            return;
        }
        if (c.id == 1087 && LayerInt(m_copy, 136)) {
            InfoBox(this, "You have selected different colors for different types of pipelines. \nPlease use "
                          "pipeline's detailed dialog to change color.");
            return;
        }
        const int picked = PickColour(this, c.id);
        SetLayerShort(m_copy, c.offset, static_cast<short>(picked));
        for (int s = 0; s < SingleCount; ++s)
            if (kSingleOffset[s] == c.offset)
                g_sheet.toDatasets[s] = picked;
        if (c.id == 1099)
            g_sheet.platform = picked;
        Changed();
    }

    void Detail(int (*run)(GuiLayerSettings&, QWidget*))
    {
        run(m_copy, this);
        Changed();
    }

    void Changed() { Refresh(); }

    void Refresh()
    {
        const bool blockMap = LeaseBlockMap();
        for (const LayerBox& b : kLayerBoxes)
            CheckDlgButton(b.id, LayerInt(m_copy, b.offset) != 0);
        for (int i = 0; i < 6; ++i) {
            CheckDlgButton(kFillBoxes + i, LayerInt(m_copy, 508 + 4 * i) != 0);
            EnableItem(kFillBoxes + i, !blockMap && LayerInt(m_copy, 348 + 4 * i));
        }
        const bool leases = LayerInt(m_copy, 56) != 0;
        EnableItem(1028, leases && !blockMap);
        for (const ColourButton& c : kColourButtons) {
            bool on = LayerInt(m_copy, c.onOffset) != 0;
            if (c.id == 1091)
                on = on && leases;
            const bool kept = c.id == 1086 || c.id == 1088;
            if (blockMap && !kept) {
                EnableItem(c.id, false);
                continue;
            }
            EnableItem(c.id, on);
            m_swatches->Show(*this, c.id, on ? LayerShort(m_copy, c.offset) : 0);
        }
        EnableItem(1017, !blockMap && LayerInt(m_copy, 0));
        EnableItem(1018, leases);
        EnableItem(1019, !blockMap && LayerInt(m_copy, 108));
        if (blockMap)
            for (const LayerBox& b : kLayerBoxes)
                if (b.offset != 56 && b.offset != 96)
                    EnableItem(b.id, false);
    }

    GuiLayerSettings m_copy{};
    std::unique_ptr<SwatchSet> m_swatches;
};

// ---------------------------------------------------------------------------
// Map Settings page (dialog 186)

const DialogResource& MapResource()
{
    static const DialogResource r{186,
                                  "Map Settings",
                                  "MS Sans Serif",
                                  8,
                                  320,
                                  190,
                                  0,
                                  {
                                      {IDC_STATIC, Kind::Static, "Map Size", 10, 12, 50, 8, 0},
                                      {sheet::MapSize, Kind::ComboBox, "", 65, 10, 70, 80, st::DropList},
                                      {sheet::Others, Kind::Button, "Others...", 145, 9, 50, 14, 0},
                                      {IDC_STATIC, Kind::Static, "Background", 10, 36, 50, 8, 0},
                                      {sheet::Background, Kind::Button, "", 65, 34, 30, 13, 0},
                                      {IDC_STATIC, Kind::Static, "Brightness", 10, 58, 50, 8, 0},
                                      {sheet::Brightness, Kind::ComboBox, "", 65, 56, 70, 100, st::DropList},
                                  }};
    return r;
}

QString SizeText(int x, int y)
{
    return QString::asprintf("%d X %d", x, y);
}

class MapPageDlg : public SheetPage
{
public:
    MapPageDlg()
        : SheetPage(MapResource(), MapPage)
    {
        Connect(sheet::MapSize, Notify::SelChange, [this] { m_copy.value[0] = ComboIndex(*this, sheet::MapSize); });
        Connect(sheet::Brightness, Notify::SelChange,
                [this] { m_copy.value[24] = std::max(ComboIndex(*this, sheet::Brightness), 0); });
        OnCommand(sheet::Others, [this] { OnOthers(); });
        OnCommand(sheet::Background, [this] {
            m_copy.value[23] = PickColour(this, sheet::Background);
            m_swatches.Show(*this, sheet::Background, m_copy.value[23]);
        });
    }

protected:
    bool OnInitDialog() override
    {
        g_sheet.visited[MapPage] = true;
        m_copy = GuiRecords().sizes;
        auto* sizes = Item<QComboBox>(sheet::MapSize);
        const int count = std::clamp(m_copy.value[1], 0, 4);
        for (int i = 0; i < count; ++i)
            sizes->addItem(SizeText(m_copy.value[2 + i], m_copy.value[12 + i]));
        sizes->setCurrentIndex(m_copy.value[0] >= 0 && m_copy.value[0] < count ? m_copy.value[0] : -1);
        if (LeaseBlockMap()) {
            EnableItem(sheet::MapSize, false);
            EnableItem(sheet::Others, false);
        }
        m_swatches.Show(*this, sheet::Background, m_copy.value[23]);
        auto* brightness = Item<QComboBox>(sheet::Brightness);
        for (int i = 0; i < 10; ++i)
            brightness->addItem(QString::number(100 - 10 * i) + "%");
        brightness->setCurrentIndex(std::clamp(m_copy.value[24], 0, 9));
        return true;
    }
    void Store() override { GuiRecords().sizes = m_copy; }

private:
    void OnOthers()
    {
        SheetHost* host = CurrentSheetHost();
        if (!host || host->DefineMapSize(m_copy, this) != IDOK)
            return;
        auto* sizes = Item<QComboBox>(sheet::MapSize);
        const int last = std::clamp(m_copy.value[1], 1, 4) - 1;
        const QString text = SizeText(m_copy.value[2 + last], m_copy.value[12 + last]);
        if (last < sizes->count())
            sizes->setItemText(last, text);
        else
            sizes->addItem(text);
        sizes->setCurrentIndex(last);
        m_copy.value[0] = last;
    }

    GuiMapSizes m_copy{};
    SwatchSet m_swatches{0, 7};
};

// ---------------------------------------------------------------------------
// The sheet

class SettingsSheet : public KvPropertySheet
{
public:
    SettingsSheet(QWidget* parent, int startPage)
        : KvPropertySheet("TAMBRIN Report Settings", parent, startPage)
    {
        g_sheet = SheetShared{};
        AddPage(new DatasetsPageDlg);
        if (!SettingsOnly()) {
            AddPage(new FormatsPageDlg);
            AddPage(new LayersPageDlg);
            AddPage(new MapPageDlg);
        }
        // The button after Cancel: "Save Settings", hidden when the sheet
        // edits the settings alone.
        if (auto* box = findChild<QDialogButtonBox*>()) {
            QPushButton* save = box->addButton("Save Settings", QDialogButtonBox::ApplyRole);
            save->setObjectName("SaveSettings");
            save->setVisible(!SettingsOnly());
            connect(save, &QPushButton::clicked, this, [this] { ApplyPages(true); });
        }
    }

protected:
    void done(int result) override
    {
        if (result == IDOK)
            ApplyPages(false);
        KvPropertySheet::done(result);
    }

private:
    void ApplyPages(bool fromApplyButton)
    {
        for (int i = 0; i < GetPageCount(); ++i)
            if (auto* page = static_cast<SheetPage*>(GetPage(i)); page->IsInitialised())
                page->Apply(fromApplyButton);
    }
};

bool SizeChanged(const GuiMapSizes& before)
{
    auto x = [](const GuiMapSizes& s) { return s.value[0] >= 0 && s.value[0] < 10 ? s.value[2 + s.value[0]] : 0; };
    auto y = [](const GuiMapSizes& s) { return s.value[0] >= 0 && s.value[0] < 10 ? s.value[12 + s.value[0]] : 0; };
    const bool changed = x(GuiRecords().sizes) != x(before) || y(GuiRecords().sizes) != y(before);
    if (changed)
        GuiRecords().sizes.value[22] = 1;
    return changed;
}

// The settings-only sheet of GuiForm mode 10 and GuiShowZVDialog, over the
// active window, without a map.
bool RunSheetForSettings()
{
    SheetHost none;
    return RunSettingsSheetRunner(QApplication::activeWindow(), 0, none) == 1;
}

// GuiForm's hook (mapgfx/settings), set when the library loads.
const bool g_sheetHooked = [] {
    GuiSetSettingsSheetRunner(RunSheetForSettings);
    return true;
}();

} // namespace

void SetSheetHost(SheetHost* host)
{
    g_host = host;
}

SheetHost* CurrentSheetHost()
{
    return g_host;
}

int& SheetWellLogChanged()
{
    return g_wellLogChanged;
}

void SetOptionDialogLibrary(const std::string& name)
{
    g_optionLibrary = name;
}

bool CompareLayerColours(const GuiLayerSettings& before, bool leaseBlockMap)
{
    GuiLayerSettings& now = GuiRecords().layers;
    auto changed = [&](int colourOffset, int redrawOffset) {
        const bool c = LayerShort(now, colourOffset) != LayerShort(before, colourOffset);
        if (redrawOffset >= 0)
            SetLayerInt(now, redrawOffset, c ? 1 : 0);
        return c;
    };
    const bool wells = changed(36, 40), leases = changed(76, 80), lessee = changed(88, 92),
               blocks = changed(100, 104), pipes = changed(112, 116), concessions = changed(152, 156),
               fairways = changed(184, 196), threeMile = changed(186, 200), shore = changed(190, 208),
               depth = changed(192, 212), shot2d = changed(194, 216), platforms = changed(232, 224),
               shot3d = changed(768, 660);
    bool outlines = false;
    for (int i = 0; i < 6; ++i)
        outlines = changed(772 + 2 * i, 668 + 4 * i) || outlines;
    if (leaseBlockMap)
        return leases || blocks;
    return wells || leases || lessee || pipes || blocks || concessions || fairways || threeMile || shore || depth ||
           shot2d || shot3d || platforms || outlines;
}

int RunSettingsSheet(QWidget* parent, int startPage)
{
    SettingsSheet sheet(parent, startPage);
    const int result = sheet.DoModal();
    return result < 0 ? -1 : result == IDOK ? 1 : 0;
}

int RunSettingsSheetRunner(QWidget* parent, int startPage, SheetHost& host)
{
    GuiSnapshotLayerSettings();
    const GuiLayerSettings layersBefore = GuiRecords().layers;
    const GuiMapSizes sizesBefore = GuiRecords().sizes;
    struct DatasetCopy
    {
        GuiDatasetLayer kinds[kDatasetKinds];
    };
    auto datasetsBefore = std::make_unique<DatasetCopy>();
    std::copy(GuiRecords().datasets, GuiRecords().datasets + kDatasetKinds, datasetsBefore->kinds);

    SheetHost* outer = CurrentSheetHost();
    SetSheetHost(&host);
    const int result = RunSettingsSheet(parent, startPage);
    SetSheetHost(outer);
    if (result < 0) {
        ShowMessage(std::strerror(errno), "Can't create property sheet!", KV_MB_OK | KV_MB_ICONINFORMATION);
        return 0;
    }
    if (result != 1)
        return 0;
    host.UpdateMapSizeMenu();
    const bool blockMap = LeaseBlockMap();
    // The single colours chosen on the Layers page reach the datasets before
    // the save too: with no map shown they were dropped.
    for (int s = 0; s < SingleCount; ++s)
        if (g_sheet.toDatasets[s] >= 0 && GuiRecords().datasets[kSingleKind[s]].selected > 0)
            GuiRecords().datasets[kSingleKind[s]].colors[0] = static_cast<std::int16_t>(g_sheet.toDatasets[s]);
    // a save that fails says its file and cause (or the work folder) itself
    if (!blockMap)
        GuiSaveSettingsToFile(1);
    if (!blockMap && host.DataMapShown()) {
        if (SizeChanged(sizesBefore)) {
            host.SendMessage(5);
            return 1;
        }
        host.UpdateMenuStates();
        host.ApplyLayerSwitches();
        host.ShowStatus("Updating Mapgfx...");
        host.RefreshWellLayer();
        if (GuiDetectSelectionChanges(datasetsBefore->kinds))
            host.SendMessage(7);
        else if (GuiDetectColorSpecialChanges(datasetsBefore->kinds))
            host.SendMessage(3);
        if (CompareLayerColours(layersBefore, false))
            host.SendMessage(3);
        host.LoadNewLayers();
        host.CloseStatus();
        host.DrawAndRefresh();
    } else if (blockMap) {
        if (CompareLayerColours(layersBefore, true))
            host.SendMessage(3);
        host.ShowStatus("Updating Lease Block Map...");
        host.RepostLeases();
        host.DrawAndRefresh();
        host.CloseStatus();
    }
    return 1;
}

} // namespace mapgfx
