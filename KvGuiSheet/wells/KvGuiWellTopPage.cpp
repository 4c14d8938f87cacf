// The well sheet's "Tops" page.
#include "KvGuiWellTopPage.h"

#include "KvGuiPageBinding_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>

using namespace kvui;
using kvsheet::Hold;

namespace {

using P = CKvGuiWellTopPage;

const std::vector<kvsheet::Binding>& Bindings()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_TOP_DISPLAY, P::IDC_DISPLAY_TOPS, Hold::Check},
        {KVS_TOP_PLOTTOPS, P::IDC_PLOT_TOPS, Hold::ComboIndex},
        {KVS_TOP_POSTFAULT, P::IDC_POST_FAULT, Hold::Check},
        {KVS_TOP_POSTECO, P::IDC_POST_ECO, Hold::Check},
        {KVS_TOP_POSTPALEO, P::IDC_POST_PALEO, Hold::Check},
        {KVS_TOP_POSTGEO, P::IDC_POST_GEO, Hold::Check},
        {KVS_TOP_POSTDEPTHTOP, P::IDC_POST_DEPTH_TOP, Hold::Check},
        {KVS_TOP_POSTDEPTHBASE, P::IDC_POST_DEPTH_BASE, Hold::Check},
        {KVS_TOP_POSTTIME, P::IDC_POST_TIME, Hold::Check},
        {KVS_TOP_POSTNAME, P::IDC_POST_NAME, Hold::Check},
        {KVS_TOP_POSTDEPTH, P::IDC_POST_DEPTH, Hold::Check},
        {KVS_TOP_DEPTHTYPE, P::IDC_DEPTH_TYPE, Hold::ComboIndex},
        {KVS_TOP_PLOTNET, P::IDC_PLOT_NET, Hold::Check},
        {KVS_TOP_COMPUTEDTVD, P::IDC_COMPUTE_TVD, Hold::Check},
        {KVS_TOP_OVERRIDEDB, P::IDC_OVERRIDE_DB, Hold::Check},
        {KVS_TOP_TEXTHT, P::IDC_TEXT_HEIGHT, Hold::EditText},
        {KVS_TOP_TEXTANNOTE, P::IDC_TEXT_ANNOTE, Hold::ComboIndex},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGuiWellTopPage::Resource()
{
    static const DialogResource r{
        IDD, "Tops", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Well Top Options", 7, 7, 316, 36, 0},
            {IDC_DISPLAY_TOPS, Kind::CheckBox, "Display Tops", 15, 20, 80, 10, 0},
            {IDC_PLOT_TOPS_LABEL, Kind::Static, "Plot Tops:", 120, 21, 40, 8, 0},
            {IDC_PLOT_TOPS, Kind::ComboBox, "", 165, 19, 90, 60, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::GroupBox, "Top Layers", 7, 47, 100, 58, 0},
            {IDC_POST_FAULT, Kind::CheckBox, "Post Fault", 15, 60, 85, 10, 0},
            {IDC_POST_PALEO, Kind::CheckBox, "Post Paleo Top", 15, 74, 85, 10, 0},
            {IDC_POST_GEO, Kind::CheckBox, "Post Geol. Top", 15, 88, 85, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Posting Option", 112, 47, 211, 104, 0},
            {IDC_POST_DEPTH_TOP, Kind::CheckBox, "Post Depth: Formation Top", 120, 60, 140, 10, 0},
            {IDC_POST_DEPTH_BASE, Kind::CheckBox, "Post Depth: Formation Base", 120, 74, 140, 10, 0},
            {IDC_DEPTH_TYPE_LABEL, Kind::Static, "Depth Type", 120, 90, 45, 8, 0},
            {IDC_DEPTH_TYPE, Kind::ComboBox, "", 170, 88, 90, 60, st::DropList | st::VScroll},
            {IDC_PLOT_NET, Kind::CheckBox, "Plot neg. With Sub Sea st BHL", 120, 106, 195, 10, 0},
            {IDC_COMPUTE_TVD, Kind::CheckBox, "Compute TVD values for MD only tops", 120, 120, 195, 10, 0},
            {IDC_OVERRIDE_DB, Kind::CheckBox, "Override database TVD with computed TVD", 120, 134, 195, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Posting Attributes", 7, 155, 316, 68, 0},
            {IDC_POST_DEPTH, Kind::CheckBox, "Depth", 15, 168, 50, 10, 0},
            {IDC_POST_NAME, Kind::CheckBox, "Name", 70, 168, 50, 10, 0},
            {IDC_POST_ECO, Kind::CheckBox, "Eco Zone", 125, 168, 60, 10, 0},
            {IDC_POST_TIME, Kind::CheckBox, "Time", 190, 168, 50, 10, 0},
            {IDC_TEXT_HEIGHT_LABEL, Kind::Static, "Text Height (In.)", 15, 186, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 184, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 184, 10, 12, 0},
            {IDC_TEXT_ANNOTE_LABEL, Kind::Static, "Text Annotation Angle Based On", 15, 204, 120, 8, 0},
            {IDC_TEXT_ANNOTE, Kind::ComboBox, "", 140, 202, 80, 60, st::DropList | st::VScroll},
        }};
    return r;
}

CKvGuiWellTopPage::CKvGuiWellTopPage()
    : CKvGuiPropertyPage(Resource())
{
    m_pTextHeightSpin = new CNumSpinCtrl;
    Place(IDC_TEXT_HEIGHT_SPIN, m_pTextHeightSpin);
    m_pTextHeight = new CNumEdit;
    Place(IDC_TEXT_HEIGHT, m_pTextHeight);

    Connect(IDC_DEPTH_TYPE, Notify::SelChange, [this] { OnSelchangeComboWtTvd(); });
    OnCommand(IDC_COMPUTE_TVD, [this] { OnCheckWtCompute(); });
    OnCommand(IDC_DISPLAY_TOPS, [this] { OnCheckDisplayTop(); });
}

CKvGuiWellTopPage::~CKvGuiWellTopPage() = default;

bool CKvGuiWellTopPage::OnInitDialog()
{
    kvsheet::FillCombo(Item<QComboBox>(IDC_PLOT_TOPS), {"Along Path", "At Bottom Hole"});
    kvsheet::FillCombo(Item<QComboBox>(IDC_DEPTH_TYPE), {"TVD", "Sub-Sea TVD", "MD"});
    kvsheet::FillCombo(Item<QComboBox>(IDC_TEXT_ANNOTE), {"Map", "Well Path"});
    // single-precision constants, as the template's
    m_pTextHeightSpin->SetBuddy(m_pTextHeight);
    m_pTextHeightSpin->SetRange(0.01f, 1.0f);
    m_pTextHeightSpin->SetPos(0.05f);
    m_pTextHeightSpin->SetDelta(0.01f);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWellTopPage::V_RefreshData()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::LoadBindings(*this, *settings, GetPost(), Bindings());
    // The whole rule, "Display Tops" included, follows every reload: the
    // depth-type and compute rules alone would open options of a post whose
    // tops are off, and leave shut those of a post whose tops are on.
    OnCheckDisplayTop();
}

void CKvGuiWellTopPage::V_SaveData()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::SaveBindings(*this, *settings, GetPost(), Bindings());
}

void CKvGuiWellTopPage::OnCheckDisplayTop()
{
    const bool on = IsDlgButtonChecked(IDC_DISPLAY_TOPS);
    for (QWidget* control : Controls())
        control->setEnabled(on);
    EnableItem(IDC_DISPLAY_TOPS, true);
    if (on)
        OnSelchangeComboWtTvd();
}

void CKvGuiWellTopPage::OnSelchangeComboWtTvd()
{
    auto* combo = Item<QComboBox>(IDC_DEPTH_TYPE);
    switch (combo ? combo->currentIndex() : -1) {
    case 0:
        EnablePlotNeg(0);
        EnableCompute(1);
        OnCheckWtCompute();
        break;
    case 1:
        EnablePlotNeg(1);
        EnableCompute(1);
        OnCheckWtCompute();
        break;
    case 2:
        EnablePlotNeg(0);
        EnableCompute(0);
        EnableOverride(0);
        break;
    default:
        break;
    }
}

void CKvGuiWellTopPage::OnCheckWtCompute()
{
    EnableOverride(IsDlgButtonChecked(IDC_COMPUTE_TVD) ? 1 : 0);
}

void CKvGuiWellTopPage::EnablePlotNeg(int on)
{
    EnableItem(IDC_PLOT_NET, on != 0);
}

void CKvGuiWellTopPage::EnableCompute(int on)
{
    EnableItem(IDC_COMPUTE_TVD, on != 0);
}

void CKvGuiWellTopPage::EnableOverride(int on)
{
    EnableItem(IDC_OVERRIDE_DB, on != 0);
}
