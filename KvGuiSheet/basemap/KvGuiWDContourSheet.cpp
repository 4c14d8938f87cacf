// The water depth's sheet: the contour range options and the text and
// line options.
#include "KvGuiWDContourSheet.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>
#include <sstream>

using namespace kvui;

std::string CKvGuiWDRangeOptPg::s_strLastDataset = KVS_GULF_MEXICO;
bool CKvGuiWDRangeOptPg::s_bUseStoredDataset = false;

namespace {

using Range = CKvGuiWDRangeOptPg;

struct ValueField
{
    int edit;
    int spin;
    const std::string& key;
    double step;
};
const ValueField kValueFields[] = {{Range::IDC_RANGE_MIN, Range::IDC_RANGE_MIN_SPIN, KVS_WD_RANGE_MIN, 1.0},
                                   {Range::IDC_RANGE_MAX, Range::IDC_RANGE_MAX_SPIN, KVS_WD_RANGE_MAX, 1.0},
                                   {Range::IDC_CONTOUR, Range::IDC_CONTOUR_SPIN, KVS_WD_CONTOUR_INTERVAL, 1.0},
                                   {Range::IDC_ANNOTATE, Range::IDC_ANNOTATE_SPIN, KVS_WD_ANNOTATE_INTERVAL, 1.0},
                                   {Range::IDC_HEAVY, Range::IDC_HEAVY_SPIN, KVS_WD_HEAVY_LINE_INTERVAL, 10.0}};

const char* const kNoRoom = "There is no room for another contour range:\nthe ranges reach the depth limit of 50000.";

// The entry whose whole text is `text`, ignoring case; -1 for none.
int FindExact(const QComboBox* combo, const std::string& text)
{
    for (int i = 0; combo && i < combo->count(); ++i)
        if (combo->itemText(i).compare(QString::fromStdString(text), Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

// --- "Contour Options" ------------------------------------------------------------------

const DialogResource& CKvGuiWDRangeOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Contour Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::Static, "Dataset", 10, 12, 40, 8, 0},
            {IDC_DATASET, Kind::ComboBox, "", 54, 10, 120, 100, st::DropList | st::Sort | st::VScroll},
            {IDC_RANGE_LIST, Kind::ListBox, "", 10, 30, 150, 150, st::Border | st::VScroll},
            {IDC_NEW, Kind::Button, "New...", 10, 186, 50, 14, st::Disabled},
            {IDC_DELETE, Kind::Button, "Delete", 66, 186, 50, 14, st::Disabled},
            {IDC_STATIC, Kind::Static, "Depth Range", 172, 32, 60, 8, 0},
            {IDC_RANGE_MIN, Kind::Edit, "", 172, 44, 50, 12, st::AutoHScroll},
            {IDC_RANGE_MIN_SPIN, Kind::UpDown, "", 222, 44, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "To", 238, 46, 12, 8, 0},
            {IDC_RANGE_MAX, Kind::Edit, "", 254, 44, 50, 12, st::AutoHScroll},
            {IDC_RANGE_MAX_SPIN, Kind::UpDown, "", 304, 44, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Contour Interval", 172, 66, 70, 8, 0},
            {IDC_CONTOUR, Kind::Edit, "", 254, 64, 50, 12, st::AutoHScroll},
            {IDC_CONTOUR_SPIN, Kind::UpDown, "", 304, 64, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Annotate Interval", 172, 84, 70, 8, 0},
            {IDC_ANNOTATE, Kind::Edit, "", 254, 82, 50, 12, st::AutoHScroll},
            {IDC_ANNOTATE_SPIN, Kind::UpDown, "", 304, 82, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Heavy Line Interval", 172, 102, 70, 8, 0},
            {IDC_HEAVY, Kind::Edit, "", 254, 100, 50, 12, st::AutoHScroll},
            {IDC_HEAVY_SPIN, Kind::UpDown, "", 304, 100, 10, 12, 0},
            {IDC_FEET, Kind::RadioButton, "Feet", 172, 126, 40, 10, st::Group},
            {IDC_METER, Kind::RadioButton, "Meter", 216, 126, 40, 10, 0},
            {IDC_STATIC, Kind::Static, "Suffix", 172, 146, 30, 8, 0},
            {IDC_SUFFIX, Kind::Edit, "", 206, 144, 40, 12, st::AutoHScroll},
        }};
    return r;
}

CKvGuiWDRangeOptPg::CKvGuiWDRangeOptPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_NEW, [this] { OnNewRange(); });
    OnCommand(IDC_DELETE, [this] { OnDeleteRange(); });
    OnCommand(IDC_FEET, [this] { OnUnitChanged(); });
    OnCommand(IDC_METER, [this] { OnUnitChanged(); });
    Connect(IDC_RANGE_LIST, Notify::SelChange, [this] { OnSelChangeRangeList(); });
    Connect(IDC_SUFFIX, Notify::Changed, [this] { OnChangeSuffix(); });
    for (const ValueField& field : kValueFields) {
        const int id = field.edit;
        Connect(id, Notify::Changed, [this, id] { OnValueChanged(id); });
    }
}

CKvGuiWDRangeOptPg::~CKvGuiWDRangeOptPg() = default;

std::string CKvGuiWDRangeOptPg::S_RangeText(double minimum, double maximum, const std::string& suffix)
{
    std::ostringstream text;
    text << minimum << " To " << maximum << " " << suffix;
    return text.str();
}

std::string CKvGuiWDRangeOptPg::PostKey(const std::string& name) const
{
    return GetPost() + "\\" + name;
}

std::vector<std::string> CKvGuiWDRangeOptPg::Names() const
{
    std::vector<std::string> names;
    if (const CKvSettings* settings = GetSettings())
        settings->GetVecString(PostKey(KVS_WD_RANGE_LIST), names);
    return names;
}

std::string CKvGuiWDRangeOptPg::RangeKey(int index, const std::string& name) const
{
    const std::vector<std::string> names = Names();
    if (index < 0 || index >= static_cast<int>(names.size()))
        return std::string();
    return GetPost() + "\\" + names[index] + "\\" + name;
}

double CKvGuiWDRangeOptPg::Stored(int index, const std::string& name, double fallback) const
{
    double value = fallback;
    const std::string key = RangeKey(index, name);
    if (key.empty() || !GetSettings() || !GetSettings()->GetDouble(key, value))
        return fallback;
    return value;
}

std::string CKvGuiWDRangeOptPg::StoredSuffix(bool feet) const
{
    std::string suffix = feet ? "Ft" : "M";
    if (const CKvSettings* settings = GetSettings())
        settings->GetString(PostKey(feet ? KVS_WD_FEET_SUFFIX : KVS_WD_METER_SUFFIX), suffix);
    return suffix;
}

CNumEdit* CKvGuiWDRangeOptPg::Field(int id) const
{
    return Item<CNumEdit>(id);
}

bool CKvGuiWDRangeOptPg::OnInitDialog()
{
    EnableItem(IDC_DATASET, true);
    if (auto* combo = Item<QComboBox>(IDC_DATASET))
        for (const std::string& name : CKvDbDatasetSet::GetDataListVec(DSI_WDV))
            AddString(combo, QString::fromStdString(name));
    m_binder.InitializeControls(this, IDC_RANGE_LIST, KVS_WD_RANGE_LIST);
    m_binder.SetCurrentSetting(GetSettings());
    m_binder.SetCurrentPost(GetPost());
    EnableItem(IDC_NEW, true);
    EnableItem(IDC_DELETE, true);
    for (const ValueField& field : kValueFields) {
        CNumEdit* edit = nullptr;
        CNumSpinCtrl* spin = kvsheet::MakeNumber(*this, field.edit, field.spin, 0.0, DEPTH_LIMIT, field.step, &edit);
        edit->SetPrecision(0);
        m_binder.AddUpDownCtrl(spin, field.key);
    }
    EnableItem(IDC_SUFFIX, true);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWDRangeOptPg::SelectDataset()
{
    CKvSettings* settings = GetSettings();
    auto* combo = Item<QComboBox>(IDC_DATASET);
    const std::string key = GetPost() + "\\" + KVS_USET_1 + "\\" + KVS_DATASET;
    const std::string global = CKvDbDatasetSet::S_GetGlobalDataset();
    bool keep = false;
    if (settings->GetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, keep)) {
        s_bUseStoredDataset = keep;
    } else if (global != s_strLastDataset) {
        s_bUseStoredDataset = false;
        s_strLastDataset = global;
    } else {
        s_bUseStoredDataset = true;
    }
    const auto select = [combo](int index) {
        if (combo && index >= 0 && index < combo->count())
            combo->setCurrentIndex(index);
    };
    if (!global.empty() && !s_bUseStoredDataset) {
        const int found = FindExact(combo, global);
        select(found >= 0 ? found : 0);
        settings->SetString(key, global);
    }
    if (global.empty() || FindExact(combo, global) < 0 || s_bUseStoredDataset) {
        std::string stored;
        if (settings->GetString(key, stored)) {
            const int found = FindExact(combo, stored);
            select(found >= 0 ? found : 0);
        } else {
            select(FindExact(combo, KVS_GULF_MEXICO));
        }
    }
}

void CKvGuiWDRangeOptPg::SetFields(double minimum, double maximum, double contour, double annotate, double heavy)
{
    const double values[] = {minimum, maximum, contour, annotate, heavy};
    for (size_t i = 0; i < std::size(kValueFields); ++i)
        kvsheet::ShowNumber(Field(kValueFields[i].edit), values[i]);
}

void CKvGuiWDRangeOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    if (!m_bReady || !settings || !list)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    list->clear();
    m_binder.SetCurrentSetting(settings);
    m_binder.SetCurrentPost(GetPost());
    SelectDataset();

    bool active = false, feet = true;
    settings->GetBoolean(PostKey(KVS_ACTIVE_MAP), active);
    settings->GetBoolean(PostKey(KVS_WD_FEET), feet);
    CheckDlgButton(feet ? IDC_FEET : IDC_METER, true);
    CheckDlgButton(feet ? IDC_METER : IDC_FEET, false);
    EnableItem(feet ? IDC_FEET : IDC_METER, true);
    EnableItem(feet ? IDC_METER : IDC_FEET, !active);
    const std::string suffix = StoredSuffix(feet);
    SetDlgItemText(IDC_SUFFIX, suffix);

    const std::vector<std::string> names = Names();
    if (names.empty())
        return;
    for (int i = 0; i < static_cast<int>(names.size()); ++i)
        list->addItem(QString::fromStdString(
            S_RangeText(Stored(i, KVS_WD_RANGE_MIN, 0.0), Stored(i, KVS_WD_RANGE_MAX, 0.0), suffix)));
    m_nCurrentRange = 0;
    kvsheet::SetCurSel(list, 0);
    SetFields(Stored(0, KVS_WD_RANGE_MIN, 0.0), Stored(0, KVS_WD_RANGE_MAX, 0.0),
              Stored(0, KVS_WD_CONTOUR_INTERVAL, 0.0), Stored(0, KVS_WD_ANNOTATE_INTERVAL, 0.0),
              Stored(0, KVS_WD_HEAVY_LINE_INTERVAL, 40.0));
    // The first range is selected and shown: its fields take typing, also
    // after a save with no selection (the post dialog's) greyed them.
    EnableValueFields(true);
}

void CKvGuiWDRangeOptPg::UpdateRangeText(int index)
{
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    if (!list || RangeKey(index, KVS_WD_RANGE_MIN).empty() || index >= list->count())
        return;
    const std::string text =
        S_RangeText(Stored(index, KVS_WD_RANGE_MIN, 0.0), Stored(index, KVS_WD_RANGE_MAX, 0.0),
                    GetDlgItemText(IDC_SUFFIX));
    list->item(index)->setText(QString::fromStdString(text));
    kvsheet::SetCurSel(list, index);
}

void CKvGuiWDRangeOptPg::EnableValueFields(bool enable)
{
    for (const ValueField& field : kValueFields) {
        EnableItem(field.edit, enable);
        EnableItem(field.spin, enable);
    }
    EnableItem(IDC_SUFFIX, enable);
}

void CKvGuiWDRangeOptPg::OnSelChangeRangeList()
{
    const int row = kvsheet::CurSel(Item<QListWidget>(IDC_RANGE_LIST));
    if (row < 0 || RangeKey(row, KVS_WD_RANGE_MIN).empty()) {
        EnableValueFields(false);
        return;
    }
    m_nCurrentRange = row;
    {
        const kvsheet::BusyScope busy(m_bBusy);
        // a value not stored leaves its field as it is
        for (const ValueField& field : kValueFields) {
            double value = 0.0;
            if (GetSettings()->GetDouble(RangeKey(row, field.key), value))
                kvsheet::ShowNumber(Field(field.edit), value);
        }
    }
    UpdateRangeText(row);
    EnableValueFields(true);
}

void CKvGuiWDRangeOptPg::OnValueChanged(int id)
{
    if (!m_bReady || m_bBusy || !GetSettings())
        return;
    const int row = kvsheet::CurSel(Item<QListWidget>(IDC_RANGE_LIST));
    if (row < 0 || RangeKey(row, KVS_WD_RANGE_MIN).empty())
        return;
    // Text that is no number within the range (an emptied field, typing
    // under way) stores nothing rather than the range minimum.
    double value = 0.0;
    if (!kvsheet::FieldNumber(Field(id), value))
        return;
    CKvSettings& settings = *GetSettings();
    if (id == IDC_RANGE_MIN) {
        if (value < Stored(row, KVS_WD_RANGE_MAX, 0.0)) {
            settings.SetDouble(RangeKey(row, KVS_WD_RANGE_MIN), value);
            UpdateRangeText(row);
        }
    } else if (id == IDC_RANGE_MAX) {
        if (value > Stored(row, KVS_WD_RANGE_MIN, 0.0)) {
            settings.SetDouble(RangeKey(row, KVS_WD_RANGE_MAX), value);
            UpdateRangeText(row);
        }
    } else {
        for (const ValueField& field : kValueFields)
            if (field.edit == id)
                settings.SetDouble(RangeKey(row, field.key), value);
    }
}

void CKvGuiWDRangeOptPg::OnBoundLeft(int id)
{
    const int row = kvsheet::CurSel(Item<QListWidget>(IDC_RANGE_LIST));
    CNumEdit* edit = Field(id);
    if (!edit || row < 0 || RangeKey(row, KVS_WD_RANGE_MIN).empty())
        return;
    const bool isMin = id == IDC_RANGE_MIN;
    const double other = Stored(row, isMin ? KVS_WD_RANGE_MAX : KVS_WD_RANGE_MIN, 0.0);
    const double corrected = isMin ? other - 1 : other + 1;
    double value = edit->GetValue();
    if (value == other) {
        ShowMessage("Error! Min and Max can not be equal!\n", "", KV_MB_OK);
        edit->SetValue(corrected);
        value = edit->GetValue();
    }
    if (isMin ? value > other : value < other) {
        ShowMessage(isMin ? "Error! Min cannot be greater than max!\n" : "Error! Max cannot be less than min!\n", "",
                    KV_MB_OK);
        edit->SetValue(corrected);
    }
    OnValueChanged(id);
}

void CKvGuiWDRangeOptPg::OnChangeSuffix()
{
    if (!m_bReady || m_bBusy || !GetSettings())
        return;
    const std::vector<std::string> names = Names();
    if (names.empty())
        return;
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    const int selected = kvsheet::CurSel(list);
    const std::string suffix = GetDlgItemText(IDC_SUFFIX);
    for (int i = 0; i < static_cast<int>(names.size()) && i < list->count(); ++i)
        list->item(i)->setText(QString::fromStdString(
            S_RangeText(Stored(i, KVS_WD_RANGE_MIN, 0.0), Stored(i, KVS_WD_RANGE_MAX, 0.0), suffix)));
    GetSettings()->SetString(PostKey(IsDlgButtonChecked(IDC_FEET) ? KVS_WD_FEET_SUFFIX : KVS_WD_METER_SUFFIX),
                             suffix);
    kvsheet::SetCurSel(list, selected);
}

void CKvGuiWDRangeOptPg::OnUnitChanged()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const bool feet = IsDlgButtonChecked(IDC_FEET);
    {
        const kvsheet::BusyScope busy(m_bBusy);
        SetDlgItemText(IDC_SUFFIX, StoredSuffix(feet));
    }
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    const int selected = kvsheet::CurSel(list);
    std::vector<std::string> names;
    if (!settings->GetVecString(PostKey(KVS_WD_RANGE_LIST), names))
        return;
    const std::string suffix = GetDlgItemText(IDC_SUFFIX);
    for (int i = 0; i < static_cast<int>(names.size()) && i < list->count(); ++i)
        list->item(i)->setText(QString::fromStdString(
            S_RangeText(Stored(i, KVS_WD_RANGE_MIN, 0.0), Stored(i, KVS_WD_RANGE_MAX, 0.0), suffix)));
    settings->SetBoolean(PostKey(KVS_WD_FEET), feet);
    settings->SetBoolean(PostKey(KVS_WD_METER), !feet);
    kvsheet::SetCurSel(list, selected);
    OnSelChangeRangeList();
}

void CKvGuiWDRangeOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    if (!m_bReady || !settings || !list)
        return;
    const int row = kvsheet::CurSel(list);
    m_nCurrentRange = row;
    OnSelChangeRangeList();
    // With no dataset listed there is none to choose: the stored one stays.
    if (auto* combo = Item<QComboBox>(IDC_DATASET); combo && combo->currentIndex() >= 0)
        settings->SetString(GetPost() + "\\" + KVS_USET_1 + "\\" + KVS_DATASET, combo->currentText().toStdString());
    const bool feet = IsDlgButtonChecked(IDC_FEET);
    settings->SetBoolean(PostKey(KVS_WD_FEET), feet);
    if (feet)
        settings->SetString(PostKey(KVS_WD_FEET_SUFFIX), GetDlgItemText(IDC_SUFFIX));
    const bool meter = IsDlgButtonChecked(IDC_METER);
    settings->SetBoolean(PostKey(KVS_WD_METER), meter);
    if (meter)
        settings->SetString(PostKey(KVS_WD_METER_SUFFIX), GetDlgItemText(IDC_SUFFIX));
    if (row >= 0 && !RangeKey(row, KVS_WD_RANGE_MIN).empty()) {
        for (const ValueField& field : kValueFields) {
            double value = 0.0;
            if (kvsheet::FieldNumber(Field(field.edit), value))
                settings->SetDouble(RangeKey(row, field.key), value);
        }
    }
    m_binder.SetCurrentPost(GetPost());
}

bool CKvGuiWDRangeOptPg::PreDispatch(int id, int code)
{
    if (m_bReady && !m_bBusy && code == nc::KillFocus && (id == IDC_RANGE_MIN || id == IDC_RANGE_MAX))
        OnBoundLeft(id);
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

// --- New... and Delete ------------------------------------------------------------------

int CKvGuiWDRangeOptPg::NextRangeNumber()
{
    const std::vector<std::string> names = Names();
    if (names.empty())
        return 1;
    for (const std::string& name : names) {
        const size_t hash = name.find('#');
        const std::string digits = hash == std::string::npos ? name : name.substr(hash + 1);
        m_nHighestRange = std::max(m_nHighestRange, std::atoi(digits.c_str()));
    }
    return m_nHighestRange + 1;
}

bool CKvGuiWDRangeOptPg::AddRange(double minimum, double maximum)
{
    // A range of no depth, or one the last range already covers, is no new
    // range: say so instead of adding it.
    if (minimum >= maximum) {
        ShowMessage(kNoRoom, "", KV_MB_OK);
        return false;
    }
    CKvSettings* settings = GetSettings();
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    std::vector<std::string> names = Names();
    names.push_back("Range#" + std::to_string(NextRangeNumber()));
    settings->SetVecString(PostKey(KVS_WD_RANGE_LIST), names);
    list->addItem(QString::fromStdString(S_RangeText(minimum, maximum, GetDlgItemText(IDC_SUFFIX))));
    const int row = list->count() - 1;
    kvsheet::SetCurSel(list, row);
    {
        const kvsheet::BusyScope busy(m_bBusy);
        SetFields(minimum, maximum, 1000, 1000, 2000);
    }
    m_binder.OnChangeEdit(row);
    UpdateRangeText(row);
    // the new range is the selected one: its fields take typing
    EnableValueFields(true);
    return true;
}

void CKvGuiWDRangeOptPg::OnNewRange()
{
    CKvSettings* settings = GetSettings();
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    if (!m_bReady || !settings || !list)
        return;
    std::vector<std::string> names = Names();
    int count = list->count();
    if (static_cast<int>(names.size()) < count) {
        // The ranges changed behind the page: list the stored ones rather
        // than add Range#1 over values that may be there.
        list->clear();
        const std::string suffix = GetDlgItemText(IDC_SUFFIX);
        for (int i = 0; i < static_cast<int>(names.size()); ++i)
            list->addItem(QString::fromStdString(
                S_RangeText(Stored(i, KVS_WD_RANGE_MIN, 0.0), Stored(i, KVS_WD_RANGE_MAX, 0.0), suffix)));
        count = list->count();
    }
    if (count == 0) {
        {
            const kvsheet::BusyScope busy(m_bBusy);
            SetFields(20, 100, 20, 20, 40);
        }
        list->addItem(QString::fromStdString(S_RangeText(20, 100, GetDlgItemText(IDC_SUFFIX))));
        kvsheet::SetCurSel(list, 0);
        names.push_back("Range#" + std::to_string(NextRangeNumber()));
        settings->SetVecString(PostKey(KVS_WD_RANGE_LIST), names);
        m_binder.OnChangeEdit(0);
        OnSelChangeRangeList();
    } else {
        const int last = count - 1;
        const double a = Stored(last, KVS_WD_RANGE_MIN, 0.0);
        const double b = Stored(last, KVS_WD_RANGE_MAX, 0.0);
        const double limit = DEPTH_LIMIT;
        if (count == 1) {
            AddRange(b, limit);
        } else if (b < limit) {
            AddRange(b, std::min(2 * b, limit));
        } else if (2 * a > a && 2 * a < limit) {
            // the last range is cut to end at 2a, the new one takes the rest
            const double c = Stored(last, KVS_WD_CONTOUR_INTERVAL, 0.0);
            const double d = Stored(last, KVS_WD_ANNOTATE_INTERVAL, 0.0);
            const double h = Stored(last, KVS_WD_HEAVY_LINE_INTERVAL, 0.0);
            list->item(last)->setText(QString::fromStdString(S_RangeText(a, 2 * a, GetDlgItemText(IDC_SUFFIX))));
            kvsheet::SetCurSel(list, last);
            {
                const kvsheet::BusyScope busy(m_bBusy);
                SetFields(a, 2 * a, c, d, h);
            }
            m_binder.OnChangeEdit(last);
            UpdateRangeText(last);
            AddRange(2 * a, limit);
        } else {
            // a new range from a to the limit would repeat the last one
            ShowMessage(kNoRoom, "", KV_MB_OK);
        }
    }
    m_nHighestRange = 0;
}

void CKvGuiWDRangeOptPg::OnDeleteRange()
{
    CKvSettings* settings = GetSettings();
    auto* list = Item<QListWidget>(IDC_RANGE_LIST);
    if (!m_bReady || !settings || !list)
        return;
    const int row = kvsheet::CurSel(list);
    if (row < 0)
        return;
    delete list->takeItem(row);
    std::vector<std::string> names;
    if (settings->GetVecString(PostKey(KVS_WD_RANGE_LIST), names) && row < static_cast<int>(names.size())) {
        const std::string name = names[row];
        names.erase(names.begin() + row);
        settings->SetVecString(PostKey(KVS_WD_RANGE_LIST), names);
        settings->DeleteDataset(GetPost() + "\\" + name);
    }
    const int selected = row < list->count() ? row : row - 1;
    m_nCurrentRange = selected;
    kvsheet::SetCurSel(list, selected);
    OnSelChangeRangeList();
}

// --- "Text and Line Options" ------------------------------------------------------------

using Post = CKvGuiWDPostOptPg;

namespace {

struct PostButton
{
    int id;
    const std::string& key;
    int missing;
};
const PostButton kPostButtons[] = {{Post::IDC_TEXT_WEIGHT, KVS_WD_TEXT_WEIGHT, 0},
                                   {Post::IDC_TEXT_COLOR, KVS_WD_TEXT_COLOR, 8},
                                   {Post::IDC_LINE_WIDTH, KVS_WD_LINEWIDTH, 0},
                                   {Post::IDC_LINE_COLOR, KVS_WD_LINECOLOR, 4},
                                   {Post::IDC_LINE_TYPE, KVS_WD_LINETYPE, 0},
                                   {Post::IDC_HEAVY_WIDTH, KVS_WD_HEAVY_LINEWIDTH, 0}};

} // namespace

const DialogResource& CKvGuiWDPostOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Text and Line Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Water Depth Text", 8, 6, 314, 104, 0},
            {IDC_PLOT_TEXT, Kind::CheckBox, "Plot Text With Contour Lines", 16, 20, 130, 10, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.)", 16, 38, 70, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 90, 36, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 130, 36, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color", 150, 38, 24, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 176, 36, 38, 12, 0},
            {IDC_TEXT_WEIGHT_LABEL, Kind::Static, "Weight", 224, 38, 30, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 256, 36, 38, 12, 0},
            {IDC_PLOT_MULTIPLE, Kind::CheckBox, "Plot Multiple Text", 16, 58, 100, 10, 0},
            {IDC_DISTANCE_LABEL, Kind::Static, "Distance Between Text (In.)", 16, 76, 100, 8, 0},
            {IDC_DISTANCE, Kind::Edit, "", 120, 74, 40, 12, st::AutoHScroll},
            {IDC_DISTANCE_SPIN, Kind::UpDown, "", 160, 74, 10, 12, 0},
            {IDC_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 16, 94, 120, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Water Depth Line", 8, 116, 314, 76, 0},
            {IDC_STATIC, Kind::Static, "Width:", 16, 132, 30, 8, 0},
            {IDC_LINE_WIDTH, Kind::Button, "WIDTHBTN", 50, 130, 38, 12, 0},
            {IDC_LINE_TYPE_LABEL, Kind::Static, "Type:", 100, 132, 24, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 128, 130, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 180, 132, 24, 8, 0},
            {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 208, 130, 38, 12, 0},
            {IDC_PLOT_HEAVY, Kind::CheckBox, "Plot Heavy Contour Lines", 16, 156, 120, 10, 0},
            {IDC_HEAVY_WIDTH_LABEL, Kind::Static, "Width:", 16, 174, 30, 8, 0},
            {IDC_HEAVY_WIDTH, Kind::Button, "WIDTHBTN", 50, 172, 38, 12, 0},
        }};
    return r;
}

CKvGuiWDPostOptPg::CKvGuiWDPostOptPg()
    : CKvGuiWDPostOptPg(nullptr)
{
}

CKvGuiWDPostOptPg::CKvGuiWDPostOptPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pInfo(info)
{
    OnCommand(IDC_PLOT_TEXT, [this] { OnPlotText(); });
    OnCommand(IDC_PLOT_MULTIPLE, [this] { OnPlotMultipleText(); });
    OnCommand(IDC_PLOT_HEAVY, [this] { OnPlotHeavyLines(); });
}

CKvGuiWDPostOptPg::~CKvGuiWDPostOptPg() = default;

std::string CKvGuiWDPostOptPg::Key(const std::string& name) const
{
    return GetPost() + "\\" + name;
}

bool CKvGuiWDPostOptPg::OnInitDialog()
{
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 0);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_TEXT_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_LINE_WIDTH, DLG_LINE_WIDTH, 0);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_LINE_COLOR, DLG_BASIC_COLOR, 4);
    kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_LINE_TYPE, DLG_LINE_TYPE, 0);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_HEAVY_WIDTH, DLG_LINE_WIDTH, 2);
    kvsheet::MakeNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 1.0, 0.01);
    kvsheet::MakeNumber(*this, IDC_DISTANCE, IDC_DISTANCE_SPIN, 1.0, 100.0, 1.0);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiWDPostOptPg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const auto flag = [&](const std::string& key, bool missing) {
        bool value = missing;
        settings->GetBoolean(Key(key), value);
        return value;
    };
    CheckDlgButton(IDC_CUSTOM_OFFSET, flag(KVS_APPLY_CUSTOM_OFFSET, true));
    CheckDlgButton(IDC_PLOT_TEXT, flag(KVS_WD_PLOT_TEXT, false));
    CheckDlgButton(IDC_PLOT_MULTIPLE, flag(KVS_WD_PLOT_MULT_TEXT, true));
    CheckDlgButton(IDC_PLOT_HEAVY, flag(KVS_WD_PLOT_HEAVYLINES, false));
    for (const PostButton& b : kPostButtons) {
        int value = b.missing;
        settings->GetInteger(Key(b.key), value);
        if (auto* button = Item<CColorButton>(b.id)) {
            button->SetChange(value);
            button->repaint();
        }
    }
    // a missing number leaves its field as it is
    double number = 0.0;
    if (settings->GetDouble(Key(KVS_WD_TEXT_HEIGHT), number))
        kvsheet::ShowNumber(Item<CNumEdit>(IDC_TEXT_HEIGHT), number);
    if (settings->GetDouble(Key(KVS_WD_DIST_BETWEEN_TEXT), number))
        kvsheet::ShowNumber(Item<CNumEdit>(IDC_DISTANCE), number);
    OnPlotText();
    OnPlotMultipleText();
    OnPlotHeavyLines();
    if (m_pInfo && m_pInfo->GetIsGIS())
        for (int id : {IDC_CUSTOM_OFFSET, IDC_PLOT_TEXT, IDC_PLOT_MULTIPLE, IDC_DISTANCE_LABEL, IDC_DISTANCE,
                       IDC_DISTANCE_SPIN, IDC_PLOT_HEAVY, IDC_HEAVY_WIDTH_LABEL, IDC_HEAVY_WIDTH,
                       IDC_TEXT_WEIGHT_LABEL, IDC_TEXT_WEIGHT, IDC_LINE_TYPE, IDC_LINE_TYPE_LABEL})
            EnableItem(id, false);
}

void CKvGuiWDPostOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const auto button = [this](int id) {
        const auto* b = Item<CColorButton>(id);
        return b ? b->GetCWTValue() : 0;
    };
    settings->SetBoolean(Key(KVS_WD_PLOT_TEXT), IsDlgButtonChecked(IDC_PLOT_TEXT));
    settings->SetInteger(Key(KVS_WD_TEXT_WEIGHT), button(IDC_TEXT_WEIGHT));
    settings->SetInteger(Key(KVS_WD_TEXT_COLOR), button(IDC_TEXT_COLOR));
    // An empty field, or one that refused the stored value, writes nothing
    // instead of its range minimum.
    double number = 0.0;
    if (kvsheet::FieldNumber(Item<CNumEdit>(IDC_TEXT_HEIGHT), number))
        settings->SetDouble(Key(KVS_WD_TEXT_HEIGHT), number);
    settings->SetBoolean(Key(KVS_WD_PLOT_MULT_TEXT), IsDlgButtonChecked(IDC_PLOT_MULTIPLE));
    if (kvsheet::FieldNumber(Item<CNumEdit>(IDC_DISTANCE), number))
        settings->SetDouble(Key(KVS_WD_DIST_BETWEEN_TEXT), number);
    settings->SetInteger(Key(KVS_WD_LINEWIDTH), button(IDC_LINE_WIDTH));
    settings->SetInteger(Key(KVS_WD_LINECOLOR), button(IDC_LINE_COLOR));
    settings->SetInteger(Key(KVS_WD_LINETYPE), button(IDC_LINE_TYPE));
    settings->SetBoolean(Key(KVS_WD_PLOT_HEAVYLINES), IsDlgButtonChecked(IDC_PLOT_HEAVY));
    settings->SetInteger(Key(KVS_WD_HEAVY_LINEWIDTH), button(IDC_HEAVY_WIDTH));
    settings->SetBoolean(Key(KVS_APPLY_CUSTOM_OFFSET), IsDlgButtonChecked(IDC_CUSTOM_OFFSET));
}

void CKvGuiWDPostOptPg::OnPlotText()
{
    const bool on = IsDlgButtonChecked(IDC_PLOT_TEXT);
    for (int id : {IDC_TEXT_WEIGHT, IDC_TEXT_COLOR, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN})
        EnableItem(id, on);
}

void CKvGuiWDPostOptPg::OnPlotMultipleText()
{
    const bool on = IsDlgButtonChecked(IDC_PLOT_MULTIPLE);
    EnableItem(IDC_DISTANCE, on);
    EnableItem(IDC_DISTANCE_SPIN, on);
}

void CKvGuiWDPostOptPg::OnPlotHeavyLines()
{
    EnableItem(IDC_HEAVY_WIDTH, IsDlgButtonChecked(IDC_PLOT_HEAVY));
}

// --- the sheet ------------------------------------------------------------------------------

CKvGuiWDContourSheet::CKvGuiWDContourSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pRangePg(new CKvGuiWDRangeOptPg)
    , m_pPostPg(new CKvGuiWDPostOptPg(info))
{
    AddPage(m_pRangePg);
    AddPage(m_pPostPg);
}

CKvGuiWDContourSheet::CKvGuiWDContourSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiWDContourSheet::~CKvGuiWDContourSheet()
{
    delete m_pPostPg;
    delete m_pRangePg;
}
