// The lease-block sheet: its qualifier page with the outline, fill and
// band rules, the block text page with the per-placement values, and the
// annotation page.
#include "KvGuiLeaseBlockSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

using namespace kvui;

namespace {

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

// What a placement shows when nothing is stored for it.
struct PlacementDefaults
{
    const std::string& placement;
    const char* vertical;
    const char* horizontal;
    double verticalOffset;
    double horizontalOffset;
};

const PlacementDefaults kPlacements[] = {
    {KVS_TOP_RIGHT, "BELOW", "RIGHT", -0.1, -0.15},
    {KVS_CENTER, "ON", "CENTER", 0.0, 0.0},
    {KVS_TOP_LEFT, "BELOW", "LEFT", -0.1, 0.15},
};

const PlacementDefaults* FindPlacement(const std::string& placement)
{
    for (const PlacementDefaults& p : kPlacements)
        if (p.placement == placement)
            return &p;
    return nullptr;
}

} // namespace

// --- the sheet ---------------------------------------------------------------------------

CKvGuiLeaseBlockSheet::CKvGuiLeaseBlockSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
    , m_pQualifierPg(new CKvGuiLeaseBlockQualPg(info))
    , m_pTextPg(new CKvGuiLeaseBlockTextPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextPg);
    if (!kvsheet::IsGisProject(info)) {
        m_pAnnotationPg = new CKvGuiLeaseBlockAnnotation;
        AddPage(m_pAnnotationPg);
    }
}

CKvGuiLeaseBlockSheet::CKvGuiLeaseBlockSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiLeaseBlockSheet::~CKvGuiLeaseBlockSheet()
{
    delete m_pQualifierPg;
    delete m_pTextPg;
    delete m_pAnnotationPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGuiLeaseBlockQualPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,    QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,    QualPg::IDC_DELETE,
    QualPg::IDC_MOVE_UP, QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT, QualPg::IDC_EXPORT, QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGuiLeaseBlockQualPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Lease Blocks", 84)};
        d.controls.insert(d.controls.end(), {
            {IDC_PLOT_BOUNDARY, Kind::CheckBox, "Plot Boundary", 15, 158, 62, 10, 0},
            {IDC_STATIC, Kind::Static, "Width:", 82, 159, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 106, 157, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 150, 159, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 172, 157, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 216, 159, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 240, 157, 38, 12, 0},
            {IDC_COLOR_FILL, Kind::CheckBox, "Color Fill", 15, 180, 62, 10, 0},
            {IDC_STATIC, Kind::Static, "Color:", 216, 181, 24, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "FULCLRBTN", 240, 179, 38, 12, 0},
            {IDC_COLOR_BAND, Kind::CheckBox, "Color Band", 15, 202, 62, 10, 0},
            {IDC_BAND_WIDTH_LABEL, Kind::Static, "Color Band Width (In.)", 82, 203, 80, 8, 0},
            {IDC_BAND_WIDTH, Kind::Edit, "", 164, 201, 36, 12, st::AutoHScroll},
            {IDC_BAND_SPIN, Kind::UpDown, "", 200, 201, 10, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGuiLeaseBlockQualPg::CKvGuiLeaseBlockQualPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_PLOT_BOUNDARY, [this] { OnPlotBoundary(); });
    OnCommand(IDC_COLOR_FILL, [this] { OnColorFill(); });
    OnCommand(IDC_COLOR_BAND, [this] { OnColorBand(); });
}

CKvGuiLeaseBlockQualPg::~CKvGuiLeaseBlockQualPg() = default;

bool CKvGuiLeaseBlockQualPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGuiLeaseBlockQualPg::OnInitDialog()
{
    kvsheet::BindQualifierSet(m_qualSetCtrl, *this, kQualifierIds, DSI_LBI, GetSettings(), GetPost());
    using kvsheet::LoadValueButton;
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 8),
                                    KVS_COLOR);
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, false, 0),
                                    KVS_WIDTH);
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiLineTypeButton, IDC_TYPE, DLG_LINE_TYPE, false, 0),
                                    KVS_TYPE);
    CheckDlgButton(IDC_PLOT_BOUNDARY, true);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_PLOT_BOUNDARY), KVS_PLOT_BOUNDARY);
    m_qualSetCtrl.SetCtrlAssociation(IDC_PLOT_BOUNDARY, IDC_COLOR);
    m_qualSetCtrl.AddBoundaryButton(
        LoadValueButton(*this, new CKvGuiFullColorButton, IDC_FILL_COLOR, DLG_FULL_COLOR, true, 8), KVS_COLOR_FILL_BAND);
    CheckDlgButton(IDC_COLOR_FILL, false);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_COLOR_FILL), KVS_LEASE_COLOR_FILL);
    m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_FILL, IDC_FILL_COLOR);
    CheckDlgButton(IDC_COLOR_BAND, false);
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_COLOR_BAND), KVS_COLOR_BAND);
    m_qualSetCtrl.SetCtrlAssociation(IDC_COLOR_BAND, IDC_FILL_COLOR);
    const kvsheet::NumberPair band = kvsheet::PlaceNumber(*this, IDC_BAND_WIDTH, IDC_BAND_SPIN, 0.01, 1.0, 0.01);
    m_pBandWidth = band.edit;
    m_qualSetCtrl.AddUpDownCtrl(band.spin, KVS_COLOR_BAND_WIDTH);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

bool CKvGuiLeaseBlockQualPg::IsSetActive() const
{
    return IsDlgButtonChecked(IDC_ALL) ||
           (IsDlgButtonChecked(IDC_SELECT) && kvsheet::CurSel(m_qualSetCtrl.GetList()) >= 0);
}

void CKvGuiLeaseBlockQualPg::DisableForNoSet()
{
    for (int id : {IDC_PLOT_BOUNDARY, IDC_COLOR_FILL, IDC_COLOR_BAND, IDC_BAND_WIDTH, IDC_BAND_SPIN, IDC_FILL_COLOR,
                   IDC_COLOR, IDC_WIDTH, IDC_TYPE})
        EnableItem(id, false);
}

void CKvGuiLeaseBlockQualPg::ApplyAllOffRule()
{
    if (!IsDlgButtonChecked(IDC_PLOT_BOUNDARY) && !IsDlgButtonChecked(IDC_COLOR_FILL) &&
        !IsDlgButtonChecked(IDC_COLOR_BAND))
        for (int id : {IDC_WIDTH, IDC_TYPE, IDC_COLOR, IDC_FILL_COLOR})
            EnableItem(id, false);
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGuiLeaseBlockQualPg::OnPlotBoundary()
{
    if (!IsSetActive()) {
        DisableForNoSet();
        return;
    }
    EnableItem(IDC_PLOT_BOUNDARY, true);
    EnableItem(IDC_COLOR_FILL, true);
    EnableItem(IDC_COLOR_BAND, !IsGIS());
    const bool boundary = IsDlgButtonChecked(IDC_PLOT_BOUNDARY);
    for (int id : {IDC_COLOR, IDC_WIDTH, IDC_TYPE})
        EnableItem(id, boundary);
    if (boundary && IsGIS()) {
        EnableItem(IDC_TYPE, false);
        EnableItem(IDC_TYPE_LABEL, false);
    }
    ApplyAllOffRule();
}

void CKvGuiLeaseBlockQualPg::OnColorFill()
{
    if (!IsSetActive()) {
        DisableForNoSet();
        return;
    }
    if (IsDlgButtonChecked(IDC_COLOR_FILL)) {
        EnableItem(IDC_FILL_COLOR, true);
        CheckDlgButton(IDC_COLOR_BAND, false);
        EnableItem(IDC_BAND_WIDTH, false);
        EnableItem(IDC_BAND_SPIN, false);
    } else if (!IsDlgButtonChecked(IDC_COLOR_BAND)) {
        EnableItem(IDC_FILL_COLOR, false);
    }
    ApplyAllOffRule();
}

void CKvGuiLeaseBlockQualPg::OnColorBand()
{
    if (!IsSetActive()) {
        DisableForNoSet();
        return;
    }
    const bool band = IsDlgButtonChecked(IDC_COLOR_BAND);
    if (band) {
        EnableItem(IDC_FILL_COLOR, true);
        CheckDlgButton(IDC_COLOR_FILL, false);
    } else if (!IsDlgButtonChecked(IDC_COLOR_FILL)) {
        EnableItem(IDC_FILL_COLOR, false);
    }
    EnableItem(IDC_BAND_WIDTH, band);
    EnableItem(IDC_BAND_SPIN, band);
    ApplyAllOffRule();
}

void CKvGuiLeaseBlockQualPg::ApplyRules()
{
    OnPlotBoundary();
    OnColorFill();
    OnColorBand();
}

void CKvGuiLeaseBlockQualPg::ApplyGisRule()
{
    if (!IsGIS())
        return;
    CheckDlgButton(IDC_COLOR_BAND, false);
    for (int id : {IDC_COLOR_BAND, IDC_BAND_WIDTH_LABEL, IDC_TYPE, IDC_TYPE_LABEL})
        EnableItem(id, false);
}

bool CKvGuiLeaseBlockQualPg::PreDispatch(int id, int code)
{
    if (!m_bBound || m_bBusy || (code != nc::Clicked && code != nc::SelChange))
        return false;
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    if (kvsheet::IsSetCommand(kQualifierIds, id)) {
        if (kvsheet::RunSetCommand(m_qualSetCtrl, *this, id, code, kQualifierIds, settings, post, L_LEASE_BLOCKS)) {
            const kvsheet::BusyScope busy(m_bBusy);
            // a set loaded from a file may hold a colour band
            ApplyGisRule();
            ApplyRules();
        }
        return CKvGuiPropertyPage::PreDispatch(id, code);
    }
    switch (id) {
    case IDC_WIDTH: case IDC_TYPE: case IDC_COLOR: case IDC_FILL_COLOR: case IDC_BAND_WIDTH: case IDC_BAND_SPIN:
        m_qualSetCtrl.UpDateSettings(settings, post);
        break;
    default:
        break;
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiLeaseBlockQualPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    m_qualSetCtrl.SetDatasetFlag(kvsheet::Memory().leaseBlockDatasetFlag);
    m_qualSetCtrl.RefreshData(settings, post, kvsheet::Memory().leaseBlockDataset);
    m_qualSetCtrl.UpDateButton(settings, post);
    ApplyGisRule();
    ApplyRules();
}

void CKvGuiLeaseBlockQualPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    // A band width typed in its edit sends no command (edit notifications
    // are refused); the set takes what the controls show before the save.
    if (IsSetActive())
        m_qualSetCtrl.UpDateSettings(settings, post);
    m_qualSetCtrl.SaveData(settings, post);
    kvsheet::Memory().leaseBlockDatasetFlag = m_qualSetCtrl.GetDatasetFlag();
}

// --- the text page -----------------------------------------------------------------------

const DialogResource& CKvGuiLeaseBlockTextPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_POST_TEXT, Kind::CheckBox, "Post Lease Block Text", 10, 8, 120, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Options", 7, 22, 316, 150, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text To Block Size", 15, 36, 120, 10, 0},
            {IDC_CHECK_FIT, Kind::CheckBox, "Check Fit", 15, 50, 60, 10, 0},
            {IDC_ROTATE, Kind::CheckBox, "Rotate State Water Lease Block Text", 15, 64, 150, 10, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 15, 78, 120, 10, 0},
            {IDC_WIDTH_LABEL, Kind::Static, "Width:", 190, 38, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 216, 36, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 190, 56, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 216, 54, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Placement", 15, 100, 60, 8, 0},
            {IDC_PLACEMENT, Kind::ComboBox, "", 80, 98, 80, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 180, 100, 70, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 252, 98, 40, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 292, 98, 10, 12, 0},
            {IDC_VER_OFFSET_LABEL, Kind::Static, "Vertical Offset (In.)", 15, 122, 80, 8, 0},
            {IDC_VER_OFFSET, Kind::Edit, "", 100, 120, 40, 12, st::AutoHScroll},
            {IDC_VER_OFFSET_SPIN, Kind::UpDown, "", 140, 120, 10, 12, 0},
            {IDC_HOR_OFFSET_LABEL, Kind::Static, "Horizontal Offset (In.)", 15, 142, 80, 8, 0},
            {IDC_HOR_OFFSET, Kind::Edit, "", 100, 140, 40, 12, st::AutoHScroll},
            {IDC_HOR_OFFSET_SPIN, Kind::UpDown, "", 140, 140, 10, 12, 0},
            {IDC_VER_JUST_LABEL, Kind::Static, "Vertical Justification", 168, 122, 80, 8, 0},
            {IDC_VER_JUST, Kind::ComboBox, "", 250, 120, 64, 60, st::DropList | st::Sort | st::VScroll},
            {IDC_HOR_JUST_LABEL, Kind::Static, "Horizontal Justification", 168, 142, 80, 8, 0},
            {IDC_HOR_JUST, Kind::ComboBox, "", 250, 140, 64, 60, st::DropList | st::Sort | st::VScroll},
        }};
    return r;
}

CKvGuiLeaseBlockTextPg::CKvGuiLeaseBlockTextPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_POST_TEXT, [this] { OnPostText(); });
    Connect(IDC_PLACEMENT, Notify::SelChange, [this] { OnPlacement(); });
    Connect(IDC_VER_OFFSET, Notify::Changed, [this] { OnOffsetChange(true); });
    Connect(IDC_HOR_OFFSET, Notify::Changed, [this] { OnOffsetChange(false); });
}

CKvGuiLeaseBlockTextPg::~CKvGuiLeaseBlockTextPg() = default;

bool CKvGuiLeaseBlockTextPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGuiLeaseBlockTextPg::OnInitDialog()
{
    CheckDlgButton(IDC_POST_TEXT, false);
    CheckDlgButton(IDC_SCALE_TEXT, true);
    kvsheet::FillCombo(Item<QComboBox>(IDC_PLACEMENT), {"TOP_RIGHT", "CENTER", "TOP_LEFT"});
    kvsheet::FillCombo(Item<QComboBox>(IDC_VER_JUST), {"ABOVE", "ON", "BELOW"});
    kvsheet::FillCombo(Item<QComboBox>(IDC_HOR_JUST), {"LEFT", "CENTER", "RIGHT"});
    m_pHeightSpin = kvsheet::PlaceNumber(*this, IDC_HEIGHT, IDC_HEIGHT_SPIN, 0.01, 1.0, 0.01).spin;
    m_pVerOffsetSpin = kvsheet::PlaceNumber(*this, IDC_VER_OFFSET, IDC_VER_OFFSET_SPIN, -1.0, 1.0, 0.01).spin;
    m_pHorOffsetSpin = kvsheet::PlaceNumber(*this, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, -1.0, 1.0, 0.01).spin;
    m_pColor = kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 8);
    m_pWidth = kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, false, 0);
    for (QWidget* control : Controls())
        control->setEnabled(true);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiLeaseBlockTextPg::OnPostText()
{
    const bool post = IsDlgButtonChecked(IDC_POST_TEXT);
    EnableItem(IDC_SCALE_TEXT, post && !IsGIS());
    for (int id : {IDC_COLOR, IDC_WIDTH, IDC_PLACEMENT, IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_VER_OFFSET,
                   IDC_VER_OFFSET_SPIN, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, IDC_VER_JUST, IDC_HOR_JUST, IDC_ROTATE})
        EnableItem(id, post);
    if (post)
        OnPlacement();
}

void CKvGuiLeaseBlockTextPg::OnPlacement()
{
    CKvSettings* settings = GetSettings();
    const std::string placement = GetDlgItemText(IDC_PLACEMENT);
    const PlacementDefaults* defaults = FindPlacement(placement);
    if (!settings || !defaults)
        return;
    const std::string prefix = GetPost() + "\\" + placement + "\\";
    std::string vertical, horizontal;
    if (!settings->GetString(prefix + KVS_VERTICAL_JUSTIFICATION, vertical) || vertical.empty())
        vertical = defaults->vertical;
    if (!settings->GetString(prefix + KVS_HORIZONTAL_JUST, horizontal) || horizontal.empty())
        horizontal = defaults->horizontal;
    kvsheet::SelectByText(Item<QComboBox>(IDC_VER_JUST), vertical);
    kvsheet::SelectByText(Item<QComboBox>(IDC_HOR_JUST), horizontal);
    const bool center = placement == KVS_CENTER;
    EnableItem(IDC_VER_JUST, center);
    EnableItem(IDC_HOR_JUST, center);
    // An offset shown is the placement's at once, as a change of the edits
    // writes it; one outside the range is not shown, and not written.
    const auto showOffset = [this](CNumSpinCtrl* spin, double value, bool vertical) {
        double low = 0, high = 0;
        spin->GetRange(low, high);
        if (value < low || value > high)
            return;
        spin->SetPos(value);
        OnOffsetChange(vertical);
    };
    double verticalOffset = defaults->verticalOffset, horizontalOffset = defaults->horizontalOffset;
    settings->GetDouble(prefix + KVS_VERTICAL_OFFSET, verticalOffset);
    settings->GetDouble(prefix + KVS_HORIZONTAL_OFFSET, horizontalOffset);
    showOffset(m_pVerOffsetSpin, verticalOffset, true);
    showOffset(m_pHorOffsetSpin, horizontalOffset, false);
    ApplyGisRule();
}

void CKvGuiLeaseBlockTextPg::OnOffsetChange(bool vertical)
{
    CKvSettings* settings = GetSettings();
    const std::string placement = GetDlgItemText(IDC_PLACEMENT);
    if (!m_bBound || !settings || !FindPlacement(placement))
        return;
    CNumSpinCtrl* spin = vertical ? m_pVerOffsetSpin : m_pHorOffsetSpin;
    settings->SetDouble(GetPost() + "\\" + placement + "\\" + (vertical ? KVS_VERTICAL_OFFSET : KVS_HORIZONTAL_OFFSET),
                        spin->GetPos());
}

void CKvGuiLeaseBlockTextPg::ApplyGisRule()
{
    if (!IsGIS())
        return;
    CheckDlgButton(IDC_POST_TEXT, true);
    for (int id : {IDC_POST_TEXT, IDC_SCALE_TEXT, IDC_CHECK_FIT, IDC_VER_OFFSET_LABEL, IDC_VER_OFFSET,
                   IDC_VER_OFFSET_SPIN, IDC_HOR_OFFSET_LABEL, IDC_HOR_OFFSET, IDC_HOR_OFFSET_SPIN, IDC_VER_JUST_LABEL,
                   IDC_VER_JUST, IDC_HOR_JUST_LABEL, IDC_HOR_JUST, IDC_APPLY_CUSTOM_OFFSET, IDC_ROTATE,
                   IDC_WIDTH_LABEL, IDC_WIDTH})
        EnableItem(id, false);
}

void CKvGuiLeaseBlockTextPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    bool noAnnotation = false;
    CheckDlgButton(IDC_POST_TEXT, settings->GetBoolean(Key(post, KVS_NO_ANNOTATION), noAnnotation) && !noAnnotation);
    bool on = true;
    settings->GetBoolean(Key(post, KVS_TEXT_CHECK_FIT), on);
    CheckDlgButton(IDC_SCALE_TEXT, on);
    on = true;
    settings->GetBoolean(Key(post, KVS_LEASEBLOCKS_CHECKFIT), on);
    CheckDlgButton(IDC_CHECK_FIT, on);
    int value = 8;
    settings->GetInteger(Key(post, KVS_TEXT_COLOR), value);
    m_pColor->SetChange(value);
    value = 0;
    settings->GetInteger(Key(post, KVS_TEXT_WIDTH), value);
    m_pWidth->SetChange(value);
    double height = 0.25;
    settings->GetDouble(Key(post, KVS_TEXT_HEIGHT), height);
    m_pHeightSpin->SetPos(height);
    std::string placement = KVS_TOP_RIGHT;
    settings->GetString(Key(post, KVS_TEXT_PLACEMENT), placement);
    kvsheet::SelectByText(Item<QComboBox>(IDC_PLACEMENT), placement);
    bool rotate = true;
    if (!settings->GetBoolean(Key(post, KVS_ROTATE_STATE_LEASES_TEXT), rotate))
        settings->SetBoolean(Key(post, KVS_ROTATE_STATE_LEASES_TEXT), true);
    CheckDlgButton(IDC_ROTATE, rotate);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        bool apply = true;
        settings->GetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), apply);
        CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    }
    // A GIS project always posts the text: the box is checked before the
    // rule, so that what it enables matches.
    if (IsGIS())
        CheckDlgButton(IDC_POST_TEXT, true);
    OnPostText();
    ApplyGisRule();
}

void CKvGuiLeaseBlockTextPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, KVS_NO_ANNOTATION), !IsDlgButtonChecked(IDC_POST_TEXT));
    settings->SetBoolean(Key(post, KVS_TEXT_CHECK_FIT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    settings->SetBoolean(Key(post, KVS_LEASEBLOCKS_CHECKFIT), IsDlgButtonChecked(IDC_CHECK_FIT));
    settings->SetInteger(Key(post, KVS_TEXT_COLOR), m_pColor->GetCWTValue());
    settings->SetInteger(Key(post, KVS_TEXT_WIDTH), m_pWidth->GetCWTValue());
    const std::string placement = GetDlgItemText(IDC_PLACEMENT);
    settings->SetString(Key(post, KVS_TEXT_PLACEMENT), placement);
    settings->SetDouble(Key(post, KVS_TEXT_HEIGHT), m_pHeightSpin->GetPos());
    // the lists are empty while the placement has not been shown
    if (FindPlacement(placement)) {
        const std::string vertical = GetDlgItemText(IDC_VER_JUST);
        const std::string horizontal = GetDlgItemText(IDC_HOR_JUST);
        if (!vertical.empty())
            settings->SetString(Key(post, placement + "\\" + KVS_VERTICAL_JUSTIFICATION), vertical);
        if (!horizontal.empty())
            settings->SetString(Key(post, placement + "\\" + KVS_HORIZONTAL_JUST), horizontal);
    }
    settings->SetBoolean(Key(post, KVS_ROTATE_STATE_LEASES_TEXT), IsDlgButtonChecked(IDC_ROTATE));
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}

// --- the annotation page -----------------------------------------------------------------

const DialogResource& CKvGuiLeaseBlockAnnotation::Resource()
{
    static const DialogResource r{
        IDD, "Annotation Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Extenstion Posting", 7, 7, 316, 40, 0},
            {IDC_STATIC, Kind::Static, "Extension Posting", 15, 24, 70, 8, 0},
            {IDC_EXT_POSTING, Kind::ComboBox, "", 90, 22, 80, 60, st::DropDown | st::Sort | st::VScroll},
            {IDC_STATIC, Kind::GroupBox, "Annotate", 7, 54, 316, 80, 0},
            {IDC_ALL_BLOCKS, Kind::RadioButton, "All Blocks", 15, 70, 70, 10, st::Group},
            {IDC_FREQUENCY, Kind::RadioButton, "By Frequency", 15, 86, 70, 10, 0},
            {IDC_MULTIPLE_OF, Kind::RadioButton, "Multiple Of", 15, 102, 70, 10, 0},
            {IDC_INCREMENT_LABEL, Kind::Static, "Increment", 110, 87, 50, 8, 0},
            {IDC_INCREMENT, Kind::Edit, "", 165, 85, 40, 12, st::AutoHScroll},
            {IDC_INCREMENT_SPIN, Kind::UpDown, "", 205, 85, 10, 12, 0},
            {IDC_OFFSET_LABEL, Kind::Static, "Offset", 110, 105, 50, 8, 0},
            {IDC_OFFSET, Kind::Edit, "", 165, 103, 40, 12, st::AutoHScroll},
            {IDC_OFFSET_SPIN, Kind::UpDown, "", 205, 103, 10, 12, 0},
        }};
    return r;
}

CKvGuiLeaseBlockAnnotation::CKvGuiLeaseBlockAnnotation()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_ALL_BLOCKS, [this] { OnAllBlocks(); });
    OnCommand(IDC_FREQUENCY, [this] { OnFrequency(); });
    OnCommand(IDC_MULTIPLE_OF, [this] { OnMultipleOf(); });
    Connect(IDC_OFFSET, Notify::Changed, [this] { OnOffsetChange(); });
    Connect(IDC_OFFSET_SPIN, Notify::Changed, [this] { OnOffsetChange(); });
}

CKvGuiLeaseBlockAnnotation::~CKvGuiLeaseBlockAnnotation() = default;

bool CKvGuiLeaseBlockAnnotation::OnInitDialog()
{
    kvsheet::FillCombo(Item<QComboBox>(IDC_EXT_POSTING), {"###-EXT", "###EXT", "EXT-###", "EXT###"});
    for (int id : {IDC_ALL_BLOCKS, IDC_FREQUENCY, IDC_MULTIPLE_OF})
        EnableItem(id, true);
    const kvsheet::NumberPair offset = kvsheet::PlaceNumber(*this, IDC_OFFSET, IDC_OFFSET_SPIN, 0, 100, 1);
    m_pOffset = offset.edit;
    m_pOffsetSpin = offset.spin;
    const kvsheet::NumberPair increment = kvsheet::PlaceNumber(*this, IDC_INCREMENT, IDC_INCREMENT_SPIN, 1, 100, 1);
    m_pIncrement = increment.edit;
    m_pIncrementSpin = increment.spin;
    for (int id : {IDC_OFFSET, IDC_OFFSET_SPIN, IDC_INCREMENT, IDC_INCREMENT_SPIN})
        EnableItem(id, true);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiLeaseBlockAnnotation::StoreIncrement()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const int increment = static_cast<int>(m_pIncrementSpin->GetPos());
    if (IsDlgButtonChecked(IDC_FREQUENCY))
        settings->SetInteger(Key(GetPost(), KVS_FREQUENCY_INC), increment);
    else if (IsDlgButtonChecked(IDC_MULTIPLE_OF))
        settings->SetInteger(Key(GetPost(), KVS_MULTIPLE_INC), increment);
}

bool CKvGuiLeaseBlockAnnotation::PreDispatch(int id, int code)
{
    if (id == IDC_INCREMENT || id == IDC_INCREMENT_SPIN)
        StoreIncrement();
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiLeaseBlockAnnotation::OnOffsetChange()
{
    CKvSettings* settings = GetSettings();
    if (m_bBound && settings)
        settings->SetInteger(Key(GetPost(), KVS_MULTIPLE_OFFSET), static_cast<int>(m_pOffsetSpin->GetPos()));
}

void CKvGuiLeaseBlockAnnotation::OnAllBlocks()
{
    if (!IsDlgButtonChecked(IDC_ALL_BLOCKS))
        return;
    CheckDlgButton(IDC_FREQUENCY, false);
    CheckDlgButton(IDC_MULTIPLE_OF, false);
    for (int id : {IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET, IDC_OFFSET_SPIN, IDC_INCREMENT_LABEL})
        EnableItem(id, false);
}

void CKvGuiLeaseBlockAnnotation::OnFrequency()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !IsDlgButtonChecked(IDC_FREQUENCY))
        return;
    CheckDlgButton(IDC_ALL_BLOCKS, false);
    CheckDlgButton(IDC_MULTIPLE_OF, false);
    EnableItem(IDC_INCREMENT, true);
    EnableItem(IDC_INCREMENT_SPIN, true);
    EnableItem(IDC_OFFSET, false);
    EnableItem(IDC_OFFSET_SPIN, false);
    int increment = 0;
    settings->GetInteger(Key(GetPost(), KVS_FREQUENCY_INC), increment);
    m_pIncrementSpin->SetPos(increment > 0 ? increment : 1);
    SetDlgItemText(IDC_INCREMENT_LABEL, "Frequency");
    EnableItem(IDC_INCREMENT_LABEL, true);
}

void CKvGuiLeaseBlockAnnotation::OnMultipleOf()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !IsDlgButtonChecked(IDC_MULTIPLE_OF))
        return;
    CheckDlgButton(IDC_ALL_BLOCKS, false);
    CheckDlgButton(IDC_FREQUENCY, false);
    for (int id : {IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET, IDC_OFFSET_SPIN})
        EnableItem(id, true);
    const std::string post = GetPost();
    int increment = 0, offset = 0;
    settings->GetInteger(Key(post, KVS_MULTIPLE_INC), increment);
    settings->GetInteger(Key(post, KVS_MULTIPLE_OFFSET), offset);
    m_pIncrementSpin->SetPos(increment > 0 ? increment : 1);
    m_pOffsetSpin->SetPos(offset);
    SetDlgItemText(IDC_INCREMENT_LABEL, "Increment");
    EnableItem(IDC_INCREMENT_LABEL, true);
}

void CKvGuiLeaseBlockAnnotation::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    std::string posting;
    if (!settings->GetString(Key(post, KVS_EXT_POSTING), posting) || posting.empty())
        posting = KVS_NUM_EXT;
    // a form that begins no entry stays in the edit field, so that a save
    // writes it back as stored (it is saved as typed)
    kvsheet::SelectByText(Item<QComboBox>(IDC_EXT_POSTING), posting, true);
    const struct
    {
        const std::string& key;
        int id;
        void (CKvGuiLeaseBlockAnnotation::*rule)();
    } radios[] = {
        {KVS_ALL_BLOCKS, IDC_ALL_BLOCKS, &CKvGuiLeaseBlockAnnotation::OnAllBlocks},
        {KVS_FREQUENCY, IDC_FREQUENCY, &CKvGuiLeaseBlockAnnotation::OnFrequency},
        {KVS_MULTIPLE_OF, IDC_MULTIPLE_OF, &CKvGuiLeaseBlockAnnotation::OnMultipleOf},
    };
    for (int id : {IDC_ALL_BLOCKS, IDC_FREQUENCY, IDC_MULTIPLE_OF})
        CheckDlgButton(id, false);
    for (const auto& radio : radios) {
        bool on = false;
        if (settings->GetBoolean(Key(post, radio.key), on) && on) {
            CheckDlgButton(radio.id, true);
            (this->*radio.rule)();
        }
    }
    if (IsDlgButtonChecked(IDC_MULTIPLE_OF)) {
        int offset = 0;
        settings->GetInteger(Key(post, KVS_MULTIPLE_OFFSET), offset);
        m_pOffsetSpin->SetPos(offset);
        m_pOffset->SetValue(offset);
    }
}

void CKvGuiLeaseBlockAnnotation::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetString(Key(post, KVS_EXT_POSTING), GetDlgItemText(IDC_EXT_POSTING));
    settings->SetBoolean(Key(post, KVS_ALL_BLOCKS), IsDlgButtonChecked(IDC_ALL_BLOCKS));
    settings->SetBoolean(Key(post, KVS_FREQUENCY), IsDlgButtonChecked(IDC_FREQUENCY));
    settings->SetBoolean(Key(post, KVS_MULTIPLE_OF), IsDlgButtonChecked(IDC_MULTIPLE_OF));
    if (IsDlgButtonChecked(IDC_MULTIPLE_OF))
        settings->SetInteger(Key(post, KVS_MULTIPLE_OFFSET), static_cast<int>(m_pOffsetSpin->GetPos()));
}
