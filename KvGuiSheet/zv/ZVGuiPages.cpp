// The ZV sheet's pages: their templates and what each adds to its base.
#include "ZVGuiPages.h"

#include "KvColorButton.h"
#include "KvDatasetDualListMgr.h"
#include "KvGuiPageBinding_p.h"
#include "KvLayerInfo.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "ZVGuiPropertySheet.h"

#include <QComboBox>

#include <algorithm>
#include <cstring>

using namespace kvui;

namespace {

// The post under which the ZV project keeps its values.
const std::string kPost1 = "Post#1";

std::string Post1Key(const std::string& key)
{
    return kPost1 + "\\" + key;
}

bool Among(int id, std::initializer_list<int> ids)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The unnumbered labels of a template whose text is one of `texts` hidden.
void HideLabels(DialogResource& resource, std::initializer_list<const char*> texts)
{
    for (Control& c : resource.controls)
        if (c.id == IDC_STATIC && c.kind == Kind::Static)
            for (const char* text : texts)
                if (std::strcmp(c.text, text) == 0)
                    c.style |= st::Hidden;
}

} // namespace

namespace kvsheet {

DialogResource ZVTemplate(const DialogResource& base, int id, const char* caption, std::initializer_list<int> hide,
                          std::initializer_list<int> drop, std::initializer_list<int> unnumber)
{
    DialogResource r = base;
    r.id = id;
    r.caption = caption;
    r.controls.clear();
    for (Control c : base.controls) {
        if (Among(c.id, drop))
            continue;
        if (Among(c.id, hide))
            c.style |= st::Hidden;
        if (Among(c.id, unnumber))
            c.id = IDC_STATIC;
        r.controls.push_back(c);
    }
    return r;
}

} // namespace kvsheet

// --- dataset page ---------------------------------------------------------------------

const DialogResource& CZVGuiDatasetPg::Resource()
{
    static const DialogResource r = [] {
        // The qualifier page's controls, all hidden; the dataset combo moves
        // into the "Dataset" group.
        DialogResource d = Template(IDD, false);
        d.caption = "";
        for (Control& c : d.controls) {
            c.style |= st::Hidden;
            if (c.id == IDC_DATASET) {
                c.x = 50;
                c.y = 18;
                c.cx = 120;
                c.style &= ~(st::Hidden | st::Disabled);
            }
        }
        const std::vector<Control> more{
            {IDC_DATASET_GROUP, Kind::GroupBox, "Dataset", 7, 6, 238, 32, 0},
            {IDC_DATASET_LABEL, Kind::Static, "Dataset:", 15, 20, 32, 8, 0},
            {IDC_LAYER_COLOR_LABEL, Kind::Static, "Layer Color:", 15, 50, 46, 8, 0},
            {IDC_LAYER_COLOR, Kind::Button, "CLRBTN", 64, 48, 38, 12, 0},
            {IDC_ZV_COLOR_FILL, Kind::CheckBox, "Color Fill", 15, 68, 60, 10, st::Hidden},
        };
        d.controls.insert(d.controls.begin(), more.begin(), more.end());
        return d;
    }();
    return r;
}

bool CZVGuiDatasetPg::S_HasColorFill(E_Layer layer)
{
    return layer == L_3D_SHOTPOINTS || layer == L_FIELDS || layer == L_FIELD_BLOCKS || layer == L_SANDS ||
           layer == L_RESERVOIRS;
}

CZVGuiDatasetPg::CZVGuiDatasetPg()
    : CKvGuiQualifierPg(Resource())
{
}

CZVGuiDatasetPg::~CZVGuiDatasetPg() = default;

CZVGuiPropertySheet* CZVGuiDatasetPg::Sheet() const
{
    return dynamic_cast<CZVGuiPropertySheet*>(GetSheet());
}

bool CZVGuiDatasetPg::OnInitDialog()
{
    if (CZVGuiPropertySheet* sheet = Sheet()) {
        SetLayer(sheet->GetLayer());
        m_bDatasetFlag = sheet->GetDatasetFlag();
        sheet->SetPageTitle(0, m_bDatasetFlag ? "Dataset" : "Color");
    }
    for (int id : {int(IDC_DATASET_GROUP), int(IDC_DATASET_LABEL), int(IDC_DATASET)})
        ShowItem(id, m_bDatasetFlag);
    if (m_bDatasetFlag)
        SetDatasetCtrl(CKvLayerInfo::GetDatasetIND(GetLayer()), IDC_DATASET);
    m_pLayerColor = new CKvGuiBasicColorButton;
    if (m_pLayerColor->AutoLoad(IDC_LAYER_COLOR, this)) {
        m_pLayerColor->SetDlgType(DLG_BASIC_COLOR);
        m_pLayerColor->SetEventType(EVT_POPUP);
        m_pLayerColor->SetChange(5);
    } else {
        delete m_pLayerColor;
        m_pLayerColor = nullptr;
    }
    if (S_HasColorFill(GetLayer())) {
        ShowItem(IDC_ZV_COLOR_FILL, true);
        EnableItem(IDC_ZV_COLOR_FILL, true);
        bool fill = false;
        if (CKvSettings* settings = GetSettings())
            settings->GetBoolean(Post1Key("USET#0\\" + KVS_LEASE_COLOR_FILL), fill);
        CheckDlgButton(IDC_ZV_COLOR_FILL, fill);
    }
    return CKvGuiQualifierPg::OnInitDialog();
}

void CZVGuiDatasetPg::V_RefreshData()
{
    CKvGuiQualifierPg::V_RefreshData();
    CKvSettings* settings = GetSettings();
    if (!settings || !m_pLayerColor)
        return;
    // Read where it is written: under Post#1, where the sheet's post was read.
    int color = 8;
    settings->GetInteger(Post1Key(KVS_LAYER_COLOR), color);
    m_pLayerColor->SetChange(color);
}

void CZVGuiDatasetPg::V_SaveData()
{
    CKvGuiQualifierPg::V_SaveData();
    CKvSettings* settings = GetSettings();
    if (!settings || !m_pLayerColor)
        return;
    settings->SetInteger(Post1Key(KVS_LAYER_COLOR), m_pLayerColor->GetCWTValue());
    if (S_HasColorFill(GetLayer())) {
        const bool fill = IsDlgButtonChecked(IDC_ZV_COLOR_FILL);
        settings->SetBoolean(Post1Key("USET#0\\" + KVS_LEASE_COLOR_FILL), fill);
        settings->SetBoolean(Post1Key("USET#0\\" + KVS_PLOT_BOUNDARY), !fill);
    }
}

// --- well dataset page ------------------------------------------------------------------

const DialogResource& CZVGuiWellDatasetPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiWellDatasetPage;
        DialogResource d = kvsheet::ZVTemplate(
            P::Resource(), IDD, "Dataset",
            {P::IDC_IMPORT, P::IDC_EXPORT, P::IDC_OPTIONS_GROUP, P::IDC_WIDTH, P::IDC_WIDTH_LABEL, P::IDC_ALL,
             P::IDC_SELECT, P::IDC_SELECTION_LABEL},
            {P::IDC_POST_INACTIVE});
        const std::vector<Control> more{
            {IDC_CLIP, Kind::CheckBox, "Clip", 15, 176, 60, 10, 0},
            {P::IDC_POST_INACTIVE2, Kind::CheckBox, "Post Inactive Wells in Different Color", 15, 208, 150, 10, 0},
            {IDC_DISPLAY_TOPS, Kind::CheckBox, "Display Tops", 80, 176, 60, 10, st::Hidden},
        };
        d.controls.insert(d.controls.end(), more.begin(), more.end());
        return d;
    }();
    return r;
}

CZVGuiWellDatasetPg::CZVGuiWellDatasetPg(CKvProjectInfo* info)
    : CKvGuiWellDatasetPage(Resource())
    , m_pZVInfo(info)
{
    // "Clip" has the id of the inactive-well box of the ordinary template:
    // it is kept out of that box's rule, which would grey it.
    SetInactiveBox(0);
}

CZVGuiWellDatasetPg::~CZVGuiWellDatasetPg() = default;

bool CZVGuiWellDatasetPg::OnInitDialog()
{
    CKvGuiWellDatasetPage::OnInitDialog();
    V_RefreshData();
    return true;
}

void CZVGuiWellDatasetPg::V_TypeShown()
{
    for (int id : {int(IDC_IMPORT), int(IDC_EXPORT), int(IDC_OPTIONS_GROUP), int(IDC_WIDTH), int(IDC_WIDTH_LABEL),
                   int(IDC_APPLY_ALL), int(IDC_SELECT), int(IDC_ALL), int(IDC_SELECTION_LABEL), int(IDC_DISPLAY_TOPS)})
        ShowItem(id, false);
    ShowItem(IDC_CLIP, m_pZVInfo && m_pZVInfo->GetIs3D());
}

void CZVGuiWellDatasetPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    GetManager().SetSettings(settings);
    OnSelchangeComboWeDatasetType();
    if (GetDlgItem(IDC_CLIP) && !GetDlgItem(IDC_CLIP)->isHidden()) {
        bool clip = true;
        settings->GetBoolean(Post1Key(KVS_ADV_CLIP_WELLS), clip);
        CheckDlgButton(IDC_CLIP, clip);
    }
}

void CZVGuiWellDatasetPg::V_SaveData()
{
    CKvGuiWellDatasetPage::V_SaveData();
    CKvSettings* settings = GetSettings();
    if (settings && GetDlgItem(IDC_CLIP) && !GetDlgItem(IDC_CLIP)->isHidden())
        settings->SetBoolean(Post1Key(KVS_ADV_CLIP_WELLS), IsDlgButtonChecked(IDC_CLIP));
}

// --- text pages ---------------------------------------------------------------------------

const DialogResource& CZVGuiWellTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiWellTextPage;
        DialogResource d = kvsheet::ZVTemplate(
            P::Resource(), IDD, "Text Control",
            {P::IDC_HJUST, P::IDC_VJUST, P::IDC_HOFFSET, P::IDC_VOFFSET, P::IDC_HOFFSET_SPIN, P::IDC_VOFFSET_SPIN,
             P::IDC_GRID_SIZE, P::IDC_SYMBOL_DISTANCE, P::IDC_GRID_SIZE_SPIN, P::IDC_SYMBOL_DISTANCE_SPIN,
             P::IDC_WEIGHT, P::IDC_MORE_OPTIONS, P::IDC_PREVIEW, P::IDC_GRID_SIZE_LABEL, P::IDC_SYMBOL_DISTANCE_LABEL,
             P::IDC_HJUST_LABEL, P::IDC_HOFFSET_LABEL, P::IDC_VJUST_LABEL, P::IDC_VOFFSET_LABEL, P::IDC_WEIGHT_LABEL},
            {P::IDC_APPLY_CUSTOM_OFFSET},
            {P::IDC_GRID_SIZE_LABEL, P::IDC_SYMBOL_DISTANCE_LABEL, P::IDC_HJUST_LABEL, P::IDC_HOFFSET_LABEL,
             P::IDC_VJUST_LABEL, P::IDC_VOFFSET_LABEL, P::IDC_WEIGHT_LABEL});
        HideLabels(d, {"-4", "-3", "-2", "-1", "0", "1", "2", "3", "4"});
        return d;
    }();
    return r;
}

CZVGuiWellTextPg::CZVGuiWellTextPg()
    : CKvGuiWellTextPage(Resource())
{
    SetZVFlag(true);
}

CZVGuiWellTextPg::~CZVGuiWellTextPg() = default;

const DialogResource& CZVGuiAPDTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiAPDTextLocPg;
        DialogResource d = kvsheet::ZVTemplate(
            P::Resource(), IDD, "Text Control",
            {P::IDC_TEXT_OFFSET_LABEL, P::IDC_TEXT_OFFSET, P::IDC_TEXT_OFFSET_SPIN, P::IDC_TEXT_COLOR,
             P::IDC_TEXT_WEIGHT_LABEL, P::IDC_TEXT_WEIGHT, P::IDC_MORE_OPTIONS},
            {P::IDC_APPLY_CUSTOM_OFFSET});
        HideLabels(d, {"Color"});
        return d;
    }();
    return r;
}

CZVGuiAPDTextPg::CZVGuiAPDTextPg()
    : CKvGuiAPDTextLocPg(Resource())
{
}

CZVGuiAPDTextPg::~CZVGuiAPDTextPg() = default;

const DialogResource& CZVGuiLeaseTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiLeasesTextLocPg;
        return kvsheet::ZVTemplate(
            P::Resource(), IDD, "Text Control",
            {P::IDC_HOR_LOC, P::IDC_VER_LOC, P::IDC_HOR_OFFSET, P::IDC_HOR_OFFSET_SPIN, P::IDC_VER_OFFSET_LABEL,
             P::IDC_VER_OFFSET, P::IDC_VER_OFFSET_SPIN, P::IDC_COLOR, P::IDC_WEIGHT, P::IDC_PREVIEW, P::IDC_SCALE,
             P::IDC_ABBR_STYLE, P::IDC_ABBREVIATE_OPERATOR, P::IDC_ABBREVIATE_STATUS, P::IDC_POST_AT_CENTER,
             P::IDC_APPLY_TO_ALL, P::IDC_HOR_LOC_LABEL, P::IDC_VER_LOC_LABEL, P::IDC_HOR_OFFSET_LABEL,
             P::IDC_WEIGHT_LABEL},
            {P::IDC_SELECT_OPTABLE},
            {P::IDC_HOR_LOC_LABEL, P::IDC_VER_LOC_LABEL, P::IDC_HOR_OFFSET_LABEL, P::IDC_WEIGHT_LABEL});
    }();
    return r;
}

CZVGuiLeaseTextPg::CZVGuiLeaseTextPg()
    : CKvGuiLeasesTextLocPg(Resource())
{
}

CZVGuiLeaseTextPg::~CZVGuiLeaseTextPg() = default;

const DialogResource& CZVGuiPipelineTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiPipeTextLocPg;
        return kvsheet::ZVTemplate(P::Resource(), IDD, "Text Control",
                                   {P::IDC_PROPERTIES_GROUP, P::IDC_COLOR_LABEL, P::IDC_TEXT_COLOR, P::IDC_WEIGHT_LABEL,
                                    P::IDC_TEXT_WEIGHT, P::IDC_ABBREVIATION},
                                   {P::IDC_MORE_OPTIONS});
    }();
    return r;
}

CZVGuiPipelineTextPg::CZVGuiPipelineTextPg()
    : CKvGuiPipeTextLocPg(Resource())
{
}

CZVGuiPipelineTextPg::~CZVGuiPipelineTextPg() = default;

const DialogResource& CZVGuiPlatformTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiPlatformLocPg;
        return kvsheet::ZVTemplate(P::Resource(), IDD, "Text Control",
                                   {P::IDC_PROPERTIES_GROUP, P::IDC_COLOR_LABEL, P::IDC_TEXT_COLOR, P::IDC_WEIGHT_LABEL,
                                    P::IDC_TEXT_WEIGHT, P::IDC_OFFSET_LABEL, P::IDC_TEXT_OFFSET,
                                    P::IDC_TEXT_OFFSET_SPIN, P::IDC_OPERATOR_GROUP},
                                   {P::IDC_MORE_OPTIONS, P::IDC_APPLY_CUSTOM_OFFSET});
    }();
    return r;
}

CZVGuiPlatformTextPg::CZVGuiPlatformTextPg()
    : CKvGuiPlatformLocPg(Resource())
{
}

CZVGuiPlatformTextPg::~CZVGuiPlatformTextPg() = default;

const DialogResource& CZVGuiPlanTextPg::Resource()
{
    static const DialogResource r = [] {
        using P = CKvGuiPlanTextLocPg;
        DialogResource d = kvsheet::ZVTemplate(
            P::Resource(), IDD, "Text Control",
            {P::IDC_PROPERTIES_GROUP, P::IDC_OFFSET_LABEL, P::IDC_TEXT_OFFSET, P::IDC_TEXT_OFFSET_SPIN,
             P::IDC_COLOR_LABEL, P::IDC_TEXT_COLOR, P::IDC_WEIGHT_LABEL, P::IDC_TEXT_WEIGHT, P::IDC_MORE_OPTIONS,
             P::IDC_VER_LOC, P::IDC_JUSTIFICATION, P::IDC_JUSTIFICATION_LABEL},
            {}, {P::IDC_JUSTIFICATION_LABEL});
        HideLabels(d, {"Text Block Vertical Location"});
        d.controls.push_back({IDC_POST_BLOCK, Kind::RadioButton, "Post Block Text", 218, 150, 90, 10, st::Group});
        d.controls.push_back({IDC_POST_SITE, Kind::RadioButton, "Post Site Text", 218, 166, 90, 10, 0});
        return d;
    }();
    return r;
}

CZVGuiPlanTextPg::CZVGuiPlanTextPg()
    : CKvGuiPlanTextLocPg(Resource())
{
}

CZVGuiPlanTextPg::~CZVGuiPlanTextPg() = default;

void CZVGuiPlanTextPg::V_RefreshData()
{
    CKvGuiPlanTextLocPg::V_RefreshData();
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    bool block = true, site = false;
    settings->GetBoolean(GetPost() + "\\" + KVS_PLAN_POSTBLOCKTEXT, block);
    settings->GetBoolean(GetPost() + "\\" + KVS_PLAN_POSTSITETEXT, site);
    CheckDlgButton(IDC_POST_BLOCK, block);
    CheckDlgButton(IDC_POST_SITE, site);
}

void CZVGuiPlanTextPg::V_SaveData()
{
    CKvGuiPlanTextLocPg::V_SaveData();
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    settings->SetBoolean(GetPost() + "\\" + KVS_PLAN_POSTBLOCKTEXT, IsDlgButtonChecked(IDC_POST_BLOCK));
    settings->SetBoolean(GetPost() + "\\" + KVS_PLAN_POSTSITETEXT, IsDlgButtonChecked(IDC_POST_SITE));
}

bool CZVGuiPlanTextPg::PreDispatch(int id, int code)
{
    if (m_bBound && code == nc::Clicked && (id == IDC_POST_BLOCK || id == IDC_POST_SITE))
        CheckDlgButton(IDC_POST_SITE, !IsDlgButtonChecked(IDC_POST_BLOCK));
    return CKvGuiPlanTextLocPg::PreDispatch(id, code);
}

// --- directionals and tops ------------------------------------------------------------------

const DialogResource& CZVGuiDirTopsPg::Resource()
{
    static const DialogResource r{
        IDD, "Directionals/Tops", "MS Sans Serif", 8, 252, 120, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Well Top Options", 7, 6, 238, 42, 0},
            {IDC_DISPLAY_TOPS, Kind::CheckBox, "Display Tops", 15, 18, 100, 10, 0},
            {IDC_INDICATION, Kind::CheckBox, "Top Indicator (T)", 15, 32, 100, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Well Directional Options", 7, 54, 238, 56, 0},
            {IDC_PLOT_TEXT, Kind::CheckBox, "Plot text and symbol with directional track", 15, 66, 200, 10, 0},
            {IDC_STATIC, Kind::Static, "Use bottom hole location from", 15, 88, 110, 8, 0},
            {IDC_BHL_FROM, Kind::ComboBox, "", 128, 86, 80, 60, st::DropList | st::VScroll},
        }};
    return r;
}

CZVGuiDirTopsPg::CZVGuiDirTopsPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_DISPLAY_TOPS, [this] { OnDisplayTops(); });
    OnCommand(IDC_INDICATION, [this] { OnIndication(); });
}

CZVGuiDirTopsPg::~CZVGuiDirTopsPg() = default;

bool CZVGuiDirTopsPg::OnInitDialog()
{
    kvsheet::FillCombo(Item<QComboBox>(IDC_BHL_FROM), {"Well Info", "Directional"});
    if (auto* combo = Item<QComboBox>(IDC_BHL_FROM))
        combo->setCurrentIndex(0);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CZVGuiDirTopsPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    bool display = false, indication = false, plotText = true;
    int from = 0;
    settings->GetBoolean(Post1Key(KVS_TOP_DISPLAY), display);
    settings->GetBoolean(Post1Key(KVS_TOP_INDICATION), indication);
    settings->GetBoolean(Post1Key(KVS_DIR_PLOT_TEXT), plotText);
    settings->GetInteger(Post1Key(KVS_DIR_BHL_FROM), from);
    CheckDlgButton(IDC_DISPLAY_TOPS, display);
    CheckDlgButton(IDC_INDICATION, indication && !display);
    CheckDlgButton(IDC_PLOT_TEXT, plotText);
    if (auto* combo = Item<QComboBox>(IDC_BHL_FROM))
        combo->setCurrentIndex(from >= 0 && from < combo->count() ? from : -1);
}

void CZVGuiDirTopsPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings)
        return;
    settings->SetBoolean(Post1Key(KVS_TOP_DISPLAY), IsDlgButtonChecked(IDC_DISPLAY_TOPS));
    settings->SetBoolean(Post1Key(KVS_TOP_INDICATION), IsDlgButtonChecked(IDC_INDICATION));
    settings->SetBoolean(Post1Key(KVS_DIR_PLOT_TEXT), IsDlgButtonChecked(IDC_PLOT_TEXT));
    if (auto* combo = Item<QComboBox>(IDC_BHL_FROM))
        settings->SetInteger(Post1Key(KVS_DIR_BHL_FROM), combo->currentIndex());
}

void CZVGuiDirTopsPg::OnDisplayTops()
{
    if (IsDlgButtonChecked(IDC_INDICATION))
        CheckDlgButton(IDC_INDICATION, !IsDlgButtonChecked(IDC_DISPLAY_TOPS));
}

void CZVGuiDirTopsPg::OnIndication()
{
    if (IsDlgButtonChecked(IDC_DISPLAY_TOPS))
        CheckDlgButton(IDC_DISPLAY_TOPS, !IsDlgButtonChecked(IDC_INDICATION));
}

CZVGuiRptFormatPg::CZVGuiRptFormatPg() = default;

CZVGuiRptFormatPg::~CZVGuiRptFormatPg() = default;

// --- Z tick marks -------------------------------------------------------------------------------

namespace {

struct Wall
{
    int box;
    int button;
    const std::string& onKey;
    const std::string& colorKey;
};

// In the order the reload takes them.
const Wall kWalls[] = {
    {CZVGuiTickMarksZPg::IDC_WEST, CZVGuiTickMarksZPg::IDC_WEST_COLOR, KVS_XY_Z_VERTICAL_WEST_WALL_ON,
     KVS_XY_Z_VERTICAL_WEST_WALL_COLOR},
    {CZVGuiTickMarksZPg::IDC_EAST, CZVGuiTickMarksZPg::IDC_EAST_COLOR, KVS_XY_Z_VERTICAL_EAST_WALL_ON,
     KVS_XY_Z_VERTICAL_EAST_WALL_COLOR},
    {CZVGuiTickMarksZPg::IDC_NORTH, CZVGuiTickMarksZPg::IDC_NORTH_COLOR, KVS_XY_Z_VERTICAL_NORTH_WALL_ON,
     KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR},
    {CZVGuiTickMarksZPg::IDC_SOUTH, CZVGuiTickMarksZPg::IDC_SOUTH_COLOR, KVS_XY_Z_VERTICAL_SOUTH_WALL_ON,
     KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR},
    {CZVGuiTickMarksZPg::IDC_FILLED, CZVGuiTickMarksZPg::IDC_FILLED_COLOR, KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON,
     KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR},
};

const char* const kIntervals[] = {"1000 Feet", "2000 Feet", "3000 Feet", "4000 Feet", "5000 Feet"};

} // namespace

const DialogResource& CZVGuiTickMarksZPg::Resource()
{
    static const DialogResource r{
        IDD, "Z Tick Mark Specifications", "MS Sans Serif", 8, 252, 130, 0,
        {
            {IDOK, Kind::Button, "OK", 190, 6, 50, 14, st::Hidden},
            {IDCANCEL, Kind::Button, "Cancel", 190, 24, 50, 14, st::Hidden},
            {IDC_STATIC, Kind::Static, "Z-Interval", 10, 10, 40, 8, 0},
            {IDC_INTERVAL, Kind::ComboBox, "", 54, 8, 70, 80, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::GroupBox, "Z-Horizontal", 7, 26, 238, 32, 0},
            {IDC_FRAME, Kind::CheckBox, "Frame", 15, 40, 40, 10, 0},
            {IDC_DEPTH_TEXT, Kind::CheckBox, "Depth Text", 60, 40, 54, 10, 0},
            {IDC_FILLED, Kind::CheckBox, "Filled Polygon", 118, 40, 64, 10, 0},
            {IDC_FILLED_COLOR, Kind::Button, "CLRBTN", 186, 38, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Z-Vertical", 7, 62, 238, 62, 0},
            {IDC_WEST, Kind::CheckBox, "West", 15, 76, 40, 10, 0},
            {IDC_WEST_COLOR, Kind::Button, "CLRBTN", 58, 74, 38, 12, 0},
            {IDC_EAST, Kind::CheckBox, "East", 120, 76, 40, 10, 0},
            {IDC_EAST_COLOR, Kind::Button, "CLRBTN", 163, 74, 38, 12, 0},
            {IDC_NORTH, Kind::CheckBox, "North", 15, 100, 40, 10, 0},
            {IDC_NORTH_COLOR, Kind::Button, "CLRBTN", 58, 98, 38, 12, 0},
            {IDC_SOUTH, Kind::CheckBox, "South", 120, 100, 40, 10, 0},
            {IDC_SOUTH_COLOR, Kind::Button, "CLRBTN", 163, 98, 38, 12, 0},
        }};
    return r;
}

CZVGuiTickMarksZPg::CZVGuiTickMarksZPg()
    : CKvGuiPropertyPage(Resource())
{
    for (const Wall& wall : kWalls) {
        const int box = wall.box;
        OnCommand(box, [this, box] { OnWallCheck(box); });
    }
    KvDialog::Connect(IDC_INTERVAL, Notify::SelChange, [this] { OnZIntervalChange(); });
}

CZVGuiTickMarksZPg::~CZVGuiTickMarksZPg() = default;

bool CZVGuiTickMarksZPg::OnInitDialog()
{
    for (const Wall& wall : kWalls) {
        auto* button = new CKvGuiBasicColorButton;
        if (!button->AutoLoad(wall.button, this)) {
            delete button;
            continue;
        }
        button->SetDlgType(DLG_BASIC_COLOR);
        button->SetEventType(EVT_POPUP);
        if (wall.button == IDC_FILLED_COLOR)
            button->SetChange(1);
    }
    if (auto* combo = Item<QComboBox>(IDC_INTERVAL)) {
        combo->clear();
        for (const char* text : kIntervals)
            combo->addItem(text);
        combo->setCurrentIndex(3);
    }
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CZVGuiTickMarksZPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    bool flag = true;
    settings->GetBoolean(Post1Key(KVS_XY_Z_HORIZONTAL_FRAME_ON), flag);
    CheckDlgButton(IDC_FRAME, flag);
    settings->GetBoolean(Post1Key(KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON), flag);
    CheckDlgButton(IDC_FILLED, flag);
    settings->GetBoolean(Post1Key(KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON), flag);
    CheckDlgButton(IDC_DEPTH_TEXT, flag);
    for (const Wall& wall : kWalls) {
        if (!settings->GetBoolean(Post1Key(wall.onKey), flag))
            continue;
        CheckDlgButton(wall.box, flag);
        EnableItem(wall.button, flag);
        if (flag) {
            int color = 6;
            settings->GetInteger(Post1Key(wall.colorKey), color);
            if (auto* button = Item<CColorButton>(wall.button))
                button->SetChange(color);
        }
    }
    auto* combo = Item<QComboBox>(IDC_INTERVAL);
    int interval = 0;
    if (settings->GetInteger(Post1Key(KVS_XY_Z_INTERVAL), interval)) {
        m_nInterval = interval;
        const bool listed = interval % 1000 == 0 && interval >= 1000 && interval <= 5000;
        if (combo)
            combo->setCurrentIndex(listed ? interval / 1000 - 1 : -1);
    } else if (combo) {
        combo->setCurrentIndex(3);
    }
}

void CZVGuiTickMarksZPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    settings->SetBoolean(Post1Key(KVS_XY_Z_HORIZONTAL_FRAME_ON), IsDlgButtonChecked(IDC_FRAME));
    settings->SetBoolean(Post1Key(KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON), IsDlgButtonChecked(IDC_DEPTH_TEXT));
    for (const Wall& wall : kWalls) {
        settings->SetBoolean(Post1Key(wall.onKey), IsDlgButtonChecked(wall.box));
        if (auto* button = Item<CColorButton>(wall.button))
            settings->SetInteger(Post1Key(wall.colorKey), button->GetCWTValue());
    }
    settings->SetInteger(Post1Key(KVS_XY_Z_INTERVAL), m_nInterval);
}

void CZVGuiTickMarksZPg::OnWallCheck(int box)
{
    for (const Wall& wall : kWalls)
        if (wall.box == box)
            EnableItem(wall.button, IsDlgButtonChecked(box));
}

void CZVGuiTickMarksZPg::OnZIntervalChange()
{
    auto* combo = Item<QComboBox>(IDC_INTERVAL);
    if (!combo)
        return;
    const std::string text = combo->currentText().toStdString();
    for (int i = 0; i < 5; ++i)
        if (text == kIntervals[i])
            m_nInterval = (i + 1) * 1000;
}

// --- unit text ------------------------------------------------------------------------------

const DialogResource& CZVGuiUnitTextPg::Resource()
{
    static const DialogResource r{IDD,
                                  "Unit Text Option",
                                  "MS Sans Serif",
                                  8,
                                  252,
                                  60,
                                  0,
                                  {
                                      {IDC_COLOR_LABEL, Kind::Static, "Text Color", 15, 20, 44, 8, 0},
                                      {IDC_COLOR, Kind::Button, "CLRBTN", 62, 18, 38, 12, 0},
                                  }};
    return r;
}

CZVGuiUnitTextPg::CZVGuiUnitTextPg()
    : CKvGuiPropertyPage(Resource())
{
}

CZVGuiUnitTextPg::~CZVGuiUnitTextPg() = default;

bool CZVGuiUnitTextPg::OnInitDialog()
{
    m_pColor = new CKvGuiBasicColorButton;
    if (m_pColor->AutoLoad(IDC_COLOR, this)) {
        m_pColor->SetDlgType(DLG_BASIC_COLOR);
        m_pColor->SetEventType(EVT_POPUP);
        m_pColor->SetChange(8);
        m_pColor->setEnabled(true);
    } else {
        delete m_pColor;
        m_pColor = nullptr;
    }
    return CKvGuiPropertyPage::OnInitDialog();
}

void CZVGuiUnitTextPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !m_pColor)
        return;
    // Read where it is written: under Post#1, where the sheet's post was read.
    int color = 8;
    settings->GetInteger(Post1Key(KVS_ZV_TEXT_COLOR), color);
    m_pColor->SetChange(color);
}

void CZVGuiUnitTextPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (settings && m_pColor)
        settings->SetInteger(Post1Key(KVS_ZV_TEXT_COLOR), m_pColor->GetCWTValue());
}
