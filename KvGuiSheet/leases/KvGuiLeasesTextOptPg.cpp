// The leases sheet's "Text Options" page.
#include "KvGuiLeasesTextOptPg.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>

#include <cstdlib>

using namespace kvui;
using kvsheet::Binding;
using kvsheet::Hold;

namespace {

using Page = CKvGuiLeasesTextOptPg;

const char* const kFullDollars = "Full Dollars - $12,345,678";
const char* const kMillions = "Millions of Dollars - $12.345678";

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

// The check boxes and value buttons, loaded and saved as they are.
const std::vector<Binding>& PlainBindings()
{
    static const std::vector<Binding> rows = {
        {KVS_INACTIVE_LEASE_DARK_COLOR, Page::IDC_INACTIVE_DARK, Hold::Check},
        {KVS_DETAIL_TEXT, Page::IDC_DETAIL_TEXT, Hold::Check},
        {KVS_SCALE_TEXT, Page::IDC_SCALE_TEXT, Hold::Check},
        {KVS_POST_SPECIAL_LEASES, Page::IDC_SPECIAL_LEASES, Hold::Check},
        {KVS_LEASE_CHECKFIT, Page::IDC_CHECK_FIT, Hold::Check},
        {KVS_NBL_COLOR, Page::IDC_SPECIAL_COLOR, Hold::ValueButton},
        {KVS_NBL_WEIGHT, Page::IDC_SPECIAL_WEIGHT, Hold::ValueButton},
    };
    return rows;
}

// The number an edit's text begins with; false for a text that begins with
// none (an emptied edit).
bool ReadNumber(const std::string& text, double& value)
{
    const char* begin = text.c_str();
    char* end = nullptr;
    value = std::strtod(begin, &end);
    return end != begin;
}

} // namespace

const DialogResource& CKvGuiLeasesTextOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Text Format Options", 7, 5, 316, 140, 0},
            {IDC_INACTIVE_DARK, Kind::CheckBox, "Post Inactive Leases In Dark Color", 15, 20, 140, 10, 0},
            {IDC_DETAIL_TEXT, Kind::CheckBox, "Detail Text", 15, 36, 100, 10, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text to Box", 15, 52, 100, 10, 0},
            {IDC_CHECK_FIT, Kind::CheckBox, "Check Fit", 120, 52, 60, 10, 0},
            {IDC_ROTATE_STATE, Kind::CheckBox, "Rotate State Water Leases Text", 15, 68, 140, 10, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 170, 20, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Post Bonus", 15, 88, 50, 8, 0},
            {IDC_BONUS_FORMAT, Kind::ComboBox, "", 68, 86, 140, 40, st::DropList | st::Sort | st::VScroll},
            {IDC_BONUS_SUFFIX, Kind::CheckBox, "Post Suffix", 215, 87, 60, 10, 0},
            {IDC_STATIC, Kind::Static, "Number of decimal digits on Lessee Persentages", 15, 110, 170, 8, 0},
            {IDC_DECIMALS, Kind::Edit, "", 190, 108, 30, 12, st::AutoHScroll},
            {IDC_DECIMALS_SPIN, Kind::UpDown, "", 220, 108, 10, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Special Leases", 7, 152, 316, 66, 0},
            {IDC_SPECIAL_LEASES, Kind::CheckBox, "Post text for special leases", 15, 166, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Height (In.):", 15, 190, 45, 8, 0},
            {IDC_SPECIAL_HEIGHT, Kind::Edit, "", 62, 188, 30, 12, st::AutoHScroll},
            {IDC_SPECIAL_HEIGHT_SPIN, Kind::UpDown, "", 92, 188, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 115, 190, 24, 8, 0},
            {IDC_SPECIAL_COLOR, Kind::Button, "FULCLRBTN", 140, 188, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 190, 190, 28, 8, 0},
            {IDC_SPECIAL_WEIGHT, Kind::Button, "WIDTHBTN", 220, 188, 38, 12, 0},
        }};
    return r;
}

CKvGuiLeasesTextOptPg::CKvGuiLeasesTextOptPg()
    : CKvGuiLeasesTextOptPg(Resource())
{
}

CKvGuiLeasesTextOptPg::CKvGuiLeasesTextOptPg(const DialogResource& resource)
    : CKvGuiPropertyPage(resource)
{
    OnCommand(IDC_SPECIAL_LEASES, [this] { OnSpecialLeases(); });
    Connect(IDC_BONUS_FORMAT, Notify::SelChange, [this] { OnBonusFormatChange(); });
}

CKvGuiLeasesTextOptPg::~CKvGuiLeasesTextOptPg() = default;

bool CKvGuiLeasesTextOptPg::OnInitDialog()
{
    if (auto* combo = Item<QComboBox>(IDC_BONUS_FORMAT)) {
        combo->setEnabled(true);
        AddString(combo, kFullDollars);
        AddString(combo, kMillions);
    }
    EnableItem(IDC_BONUS_SUFFIX, false);
    for (int id : {IDC_DETAIL_TEXT, IDC_SCALE_TEXT, IDC_SPECIAL_LEASES, IDC_INACTIVE_DARK, IDC_ROTATE_STATE,
                   IDC_CHECK_FIT})
        EnableItem(id, true);

    const auto number = [this](CNumSpinCtrl*& spin, int spinId, CNumEdit*& edit, int editId, double low,
                               double high, double step) {
        spin = new CNumSpinCtrl;
        Place(spinId, spin);
        edit = new CNumEdit;
        Place(editId, edit);
        spin->SetBuddy(edit);
        spin->SetRange(low, high);
        spin->SetDelta(step);
    };
    number(m_pDecimalsSpin, IDC_DECIMALS_SPIN, m_pDecimalsEdit, IDC_DECIMALS, 0.0, 5.0, 1.0);
    // From 0.01 rather than 0: a text of no height posts nothing to be seen,
    // so 0 is refused as out of range, with the range said.
    number(m_pHeightSpin, IDC_SPECIAL_HEIGHT_SPIN, m_pHeightEdit, IDC_SPECIAL_HEIGHT, 0.01, 3.0, 0.05);

    m_pColor = new CKvGuiBasicColorButton;
    m_pColor->SetDlgType(DLG_BASIC_COLOR);
    m_pColor->SetEventType(EVT_POPUP);
    m_pColor->AutoLoad(IDC_SPECIAL_COLOR, this);
    m_pWeight = new CKvGuiLineWidthButton;
    m_pWeight->SetDlgType(DLG_LINE_WIDTH);
    m_pWeight->AutoLoad(IDC_SPECIAL_WEIGHT, this);

    for (int id : {IDC_SPECIAL_HEIGHT, IDC_SPECIAL_HEIGHT_SPIN, IDC_SPECIAL_COLOR, IDC_SPECIAL_WEIGHT})
        EnableItem(id, false);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiLeasesTextOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    // what a missing key shows
    CheckDlgButton(IDC_INACTIVE_DARK, false);
    CheckDlgButton(IDC_DETAIL_TEXT, false);
    CheckDlgButton(IDC_SCALE_TEXT, true);
    CheckDlgButton(IDC_SPECIAL_LEASES, true);
    CheckDlgButton(IDC_CHECK_FIT, false);
    m_pColor->SetChange(0);
    m_pWeight->SetChange(0);
    kvsheet::LoadBindings(*this, *settings, post, PlainBindings());

    if (auto* combo = Item<QComboBox>(IDC_BONUS_FORMAT)) {
        int bonus = 1;
        settings->GetInteger(Key(post, KVS_LEASE_BONUS), bonus);
        combo->setCurrentIndex(bonus >= 1 && bonus <= combo->count() ? bonus - 1 : -1);
    }
    const struct
    {
        const std::string& key;
        int id;
    } writtenWhenMissing[] = {{KVS_LEASES_BONUS_SUFFIX, IDC_BONUS_SUFFIX},
                              {KVS_ROTATE_STATE_LEASES_TEXT, IDC_ROTATE_STATE}};
    for (const auto& entry : writtenWhenMissing) {
        bool on = true;
        if (!settings->GetBoolean(Key(post, entry.key), on))
            settings->SetBoolean(Key(post, entry.key), true);
        CheckDlgButton(entry.id, on);
    }
    OnBonusFormatChange();

    int decimals = 2;
    settings->GetInteger(Key(post, KVS_PERCENT_DECIMAL_PLACES), decimals);
    m_pDecimalsSpin->SetPos(decimals);
    double height = 0.1;
    settings->GetDouble(Key(post, KVS_NBL_HEIGHT), height);
    m_pHeightSpin->SetPos(height);

    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        bool apply = true;
        settings->GetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), apply);
        CheckDlgButton(IDC_APPLY_CUSTOM_OFFSET, apply);
    }
    OnSpecialLeases();
}

void CKvGuiLeasesTextOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveBindings(*this, *settings, post, PlainBindings());
    // no format chosen (a stored number outside the list) keeps the stored one
    if (auto* combo = Item<QComboBox>(IDC_BONUS_FORMAT); combo && combo->currentIndex() >= 0)
        settings->SetInteger(Key(post, KVS_LEASE_BONUS), combo->currentIndex() + 1);
    settings->SetBoolean(Key(post, KVS_LEASES_BONUS_SUFFIX), IsDlgButtonChecked(IDC_BONUS_SUFFIX));
    settings->SetBoolean(Key(post, KVS_ROTATE_STATE_LEASES_TEXT), IsDlgButtonChecked(IDC_ROTATE_STATE));
    // an emptied number keeps the stored one (not -1)
    double number = 0.0;
    if (ReadNumber(GetDlgItemText(IDC_DECIMALS), number))
        settings->SetInteger(Key(post, KVS_PERCENT_DECIMAL_PLACES), static_cast<int>(number));
    double low = 0.0, high = 0.0;
    m_pHeightEdit->GetRange(low, high);
    if (ReadNumber(GetDlgItemText(IDC_SPECIAL_HEIGHT), number) && number >= low && number <= high)
        settings->SetDouble(Key(post, KVS_NBL_HEIGHT), number);
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        settings->SetBoolean(Key(post, KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_APPLY_CUSTOM_OFFSET));
}

void CKvGuiLeasesTextOptPg::OnSpecialLeases()
{
    const bool on = IsDlgButtonChecked(IDC_SPECIAL_LEASES);
    for (int id : {IDC_SPECIAL_HEIGHT, IDC_SPECIAL_HEIGHT_SPIN, IDC_SPECIAL_COLOR, IDC_SPECIAL_WEIGHT})
        EnableItem(id, on);
}

void CKvGuiLeasesTextOptPg::OnBonusFormatChange()
{
    auto* combo = Item<QComboBox>(IDC_BONUS_FORMAT);
    EnableItem(IDC_BONUS_SUFFIX,
               combo && combo->currentIndex() >= 0 && combo->currentText().contains("Millions of Dollars"));
}
