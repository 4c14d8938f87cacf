// The well sheet's "Directionals" page.
#include "KvGuiWellDirPage.h"

#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>

using namespace kvui;
using kvsheet::Hold;

namespace {

const std::vector<kvsheet::Binding>& Bindings()
{
    using P = CKvGuiWellDirPage;
    static const std::vector<kvsheet::Binding> rows{
        {KVS_DIR_SHOW_DIR, P::IDC_SHOW_DIR, Hold::Check},
        {KVS_DIR_SHOW_STRAIGHT, P::IDC_SHOW_STRAIGHT, Hold::Check},
        {KVS_DIR_SURFACE_CENTER, P::IDC_SURFACE_CENTER, Hold::Check},
        {KVS_DIR_BOTTOM_CENTER, P::IDC_BOTTOM_CENTER, Hold::Check},
        {KVS_DIR_BHL_FROM, P::IDC_BHL_FROM, Hold::ComboIndex},
        {KVS_DIR_DEPTH_TYPE, P::IDC_DEPTH_TYPE, Hold::ComboIndex},
        {KVS_DIR_PLOT_NEG, P::IDC_PLOT_NEG, Hold::Check},
        {KVS_DIR_MIN_OFFSET, P::IDC_MIN_OFFSET_SPIN, Hold::SpinInt},
        {KVS_DIR_PLOT_TEXT, P::IDC_PLOT_TEXT, Hold::Check},
        {KVS_DIR_TEXT_HEIGHT, P::IDC_TEXT_HEIGHT, Hold::EditText},
        {KVS_DIR_DEPTH_INTERVAL, P::IDC_DEPTH_INTERVAL_SPIN, Hold::SpinInt},
        {KVS_DIR_DIST_FROM_LOC, P::IDC_DIST_FROM_LOC_SPIN, Hold::SpinInt},
        {KVS_DIR_LINE_WIDTH, P::IDC_LINE_WIDTH, Hold::ValueButton},
        {KVS_DIR_LINE_TYPE, P::IDC_LINE_TYPE, Hold::ValueButton},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGuiWellDirPage::Resource()
{
    static const DialogResource r{
        IDD, "Directionals", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_SHOW_DIR, Kind::CheckBox, "Display Directionals", 10, 8, 120, 10, 0},
            {IDC_SHOW_STRAIGHT, Kind::CheckBox, "Display Straight Lines", 170, 8, 120, 10, 0},
            {IDC_CONNECT_GROUP, Kind::GroupBox, "Connect Line", 7, 22, 152, 46, 0},
            {IDC_SURFACE_CENTER, Kind::CheckBox, "To Surface Center", 15, 35, 130, 10, 0},
            {IDC_BOTTOM_CENTER, Kind::CheckBox, "To Bottom Hole Center", 15, 50, 130, 10, 0},
            {IDC_STRAIGHT_GROUP, Kind::GroupBox, "Straight Line", 165, 22, 158, 46, 0},
            {IDC_LINE_WIDTH_LABEL, Kind::Static, "Line Width", 173, 35, 50, 8, 0},
            {IDC_LINE_WIDTH, Kind::Button, "WIDTHBTN", 235, 33, 38, 12, 0},
            {IDC_LINE_TYPE_LABEL, Kind::Static, "Line Type", 173, 51, 50, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 235, 49, 38, 12, 0},
            {IDC_DIR_GROUP, Kind::GroupBox, "Directionals", 7, 72, 316, 76, 0},
            {IDC_BHL_FROM_LABEL, Kind::Static, "Use bottom hole location from ", 15, 86, 150, 8, 0},
            {IDC_BHL_FROM, Kind::ComboBox, "", 180, 84, 80, 60, st::DropList | st::VScroll},
            {IDC_DEPTH_TYPE_LABEL, Kind::Static, "Depth Type for Directional Track", 15, 102, 150, 8, 0},
            {IDC_DEPTH_TYPE, Kind::ComboBox, "", 180, 100, 80, 60, st::DropList | st::VScroll},
            {IDC_PLOT_NEG, Kind::CheckBox, "Plot neg. with Directional Sub Sea", 15, 117, 160, 10, 0},
            {IDC_MIN_OFFSET_LABEL, Kind::Static, "Minimum offset distance to output direcionals", 15, 133, 160, 8,
             0},
            {IDC_MIN_OFFSET, Kind::Edit, "", 180, 131, 50, 12, st::AutoHScroll},
            {IDC_MIN_OFFSET_SPIN, Kind::UpDown, "", 230, 131, 10, 12, 0},
            {IDC_TEXT_GROUP, Kind::GroupBox, "Directional Text", 7, 152, 316, 72, 0},
            {IDC_PLOT_TEXT, Kind::CheckBox, "Plot text and symbol with directional track", 15, 164, 200, 10, 0},
            {IDC_TEXT_HEIGHT_LABEL, Kind::Static, "Directional Text Height (In.)", 15, 180, 160, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 220, 178, 50, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 270, 178, 10, 12, 0},
            {IDC_DEPTH_INTERVAL_LABEL, Kind::Static, "Depth Interval to annotate text along directional track", 15,
             195, 200, 8, 0},
            {IDC_DEPTH_INTERVAL, Kind::Edit, "", 220, 193, 50, 12, st::AutoHScroll},
            {IDC_DEPTH_INTERVAL_SPIN, Kind::UpDown, "", 270, 193, 10, 12, 0},
            {IDC_DIST_FROM_LOC_LABEL, Kind::Static, "Distance from locations for plotting directional stations",
             15, 210, 200, 8, 0},
            {IDC_DIST_FROM_LOC, Kind::Edit, "", 220, 208, 50, 12, st::AutoHScroll},
            {IDC_DIST_FROM_LOC_SPIN, Kind::UpDown, "", 270, 208, 10, 12, 0},
        }};
    return r;
}

CKvGuiWellDirPage::CKvGuiWellDirPage()
    : CKvGuiPropertyPage(Resource())
{
    const struct { CNumSpinCtrl** spin; int spinId; CNumEdit** edit; int editId; } numbers[] = {
        {&m_pTextHeightSpin, IDC_TEXT_HEIGHT_SPIN, &m_pTextHeight, IDC_TEXT_HEIGHT},
        {&m_pDepthIntervalSpin, IDC_DEPTH_INTERVAL_SPIN, &m_pDepthInterval, IDC_DEPTH_INTERVAL},
        {&m_pDistFromLocSpin, IDC_DIST_FROM_LOC_SPIN, &m_pDistFromLoc, IDC_DIST_FROM_LOC},
        {&m_pMinOffsetSpin, IDC_MIN_OFFSET_SPIN, &m_pMinOffset, IDC_MIN_OFFSET},
    };
    for (const auto& n : numbers) {
        *n.spin = new CNumSpinCtrl;
        Place(n.spinId, *n.spin);
        *n.edit = new CNumEdit;
        Place(n.editId, *n.edit);
    }
    m_pLineWidth = new CKvGuiLineWidthButton;
    m_pLineWidth->SetDlgType(DLG_LINE_WIDTH);
    m_pLineWidth->AutoLoad(IDC_LINE_WIDTH, this);
    m_pLineType = new CKvGuiLineTypeButton;
    m_pLineType->SetDlgType(DLG_LINE_TYPE);
    m_pLineType->AutoLoad(IDC_LINE_TYPE, this);

    OnCommand(IDC_PLOT_TEXT, [this] { OnWellDirCheckPlottext(); });
    OnCommand(IDC_SHOW_DIR, [this] { OnCheckShowDir(); });
    OnCommand(IDC_SHOW_STRAIGHT, [this] { OnCheckShowStraight(); });
    Connect(IDC_DEPTH_TYPE, Notify::SelChange, [this] { OnSelchangeComboWellTvdMd(); });
}

CKvGuiWellDirPage::~CKvGuiWellDirPage() = default;

std::string CKvGuiWellDirPage::Key(const std::string& name) const
{
    return GetPost() + "\\" + name;
}

bool CKvGuiWellDirPage::OnInitDialog()
{
    kvsheet::FillCombo(Item<QComboBox>(IDC_BHL_FROM), {"Well Info", "Directional"});
    kvsheet::FillCombo(Item<QComboBox>(IDC_DEPTH_TYPE), {"TVD", "Sub Sea", "MD"});
    // the ranges, positions and steps are single-precision constants
    const struct { CNumSpinCtrl* spin; CNumEdit* edit; float low, high, pos, step; } spins[] = {
        {m_pTextHeightSpin, m_pTextHeight, 0.001f, 1.0f, 0.05f, 0.01f},
        {m_pDepthIntervalSpin, m_pDepthInterval, 0.0f, 15000.0f, 1000.0f, 100.0f},
        {m_pDistFromLocSpin, m_pDistFromLoc, 0.0f, 15000.0f, 500.0f, 100.0f},
        {m_pMinOffsetSpin, m_pMinOffset, 0.0f, 15000.0f, 0.0f, 100.0f},
    };
    for (const auto& s : spins) {
        s.spin->SetBuddy(s.edit);
        s.spin->SetRange(s.low, s.high);
        s.spin->SetPos(s.pos);
        s.spin->SetDelta(s.step);
    }
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWellDirPage::V_RefreshData()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::LoadBindings(*this, *settings, GetPost(), Bindings());
    OnWellDirCheckPlottext();
    OnSelchangeComboWellTvdMd();
    OnCheckShowDir();
    OnCheckShowStraight();
}

void CKvGuiWellDirPage::V_SaveData()
{
    if (CKvSettings* settings = GetSettings())
        kvsheet::SaveBindings(*this, *settings, GetPost(), Bindings());
}

void CKvGuiWellDirPage::OnCheckShowDir()
{
    EnableDirLineGroup(IsDlgButtonChecked(IDC_SHOW_DIR) ? 1 : 0);
}

void CKvGuiWellDirPage::EnableDirLineGroup(int on)
{
    EnableItem(IDC_DIR_GROUP, on != 0);
    EnableUseSubGroup(on);
    EnableDepthSubGroup(on);
    if (on == 1)
        OnSelchangeComboWellTvdMd();
    else
        EnablePlotNegSubGroup(0);
    EnableOffssetSubGroup(on);
    EnableTextGroup(on);
}

void CKvGuiWellDirPage::EnableUseSubGroup(int on)
{
    EnableItem(IDC_BHL_FROM, on != 0);
    EnableItem(IDC_BHL_FROM_LABEL, on != 0);
}

void CKvGuiWellDirPage::EnableDepthSubGroup(int on)
{
    EnableItem(IDC_DEPTH_TYPE, on != 0);
    EnableItem(IDC_DEPTH_TYPE_LABEL, on != 0);
}

void CKvGuiWellDirPage::OnSelchangeComboWellTvdMd()
{
    auto* combo = Item<QComboBox>(IDC_DEPTH_TYPE);
    EnablePlotNegSubGroup(combo && combo->currentIndex() == 1 ? 1 : 0);
}

void CKvGuiWellDirPage::EnablePlotNegSubGroup(int on)
{
    EnableItem(IDC_PLOT_NEG, on != 0);
}

void CKvGuiWellDirPage::EnableOffssetSubGroup(int on)
{
    EnableItem(IDC_MIN_OFFSET, on != 0);
    EnableItem(IDC_MIN_OFFSET_LABEL, on != 0);
}

void CKvGuiWellDirPage::EnableTextGroup(int on)
{
    EnableItem(IDC_PLOT_TEXT, on != 0);
    EnableItem(IDC_TEXT_GROUP, on != 0);
    if (on == 1)
        OnWellDirCheckPlottext();
    else
        EnableTextSubGroup(0);
}

void CKvGuiWellDirPage::OnWellDirCheckPlottext()
{
    EnableTextSubGroup(IsDlgButtonChecked(IDC_PLOT_TEXT) ? 1 : 0);
}

void CKvGuiWellDirPage::EnableTextSubGroup(int on)
{
    for (int id : {IDC_TEXT_HEIGHT, IDC_DEPTH_INTERVAL, IDC_DIST_FROM_LOC, IDC_TEXT_HEIGHT_LABEL,
                   IDC_DEPTH_INTERVAL_LABEL, IDC_DIST_FROM_LOC_LABEL})
        EnableItem(id, on != 0);
}

void CKvGuiWellDirPage::OnCheckShowStraight()
{
    EnableStraightLineGroup(IsDlgButtonChecked(IDC_SHOW_STRAIGHT) ? 1 : 0);
}

void CKvGuiWellDirPage::EnableStraightLineGroup(int on)
{
    ShowItem(IDC_LINE_WIDTH, on != 0);
    ShowItem(IDC_LINE_TYPE, on != 0);
    for (int id : {IDC_STRAIGHT_GROUP, IDC_LINE_WIDTH_LABEL, IDC_LINE_TYPE_LABEL})
        EnableItem(id, on != 0);
}
