// The date-range super-controls.
#include "KvGuiSelectDateSuperCtrl.h"

#include "KvGuiSelectDlg.h"
#include "KvSettings.h"
#include "kvcontrols.h"

#include <QComboBox>
#include <QSignalBlocker>

namespace {

// A stored form or combo entry as its stored form; the default layout for
// a text that is none of the nine.
std::string KnownStoredForm(const std::string& format)
{
    return kvdate::IsKnownFormat(format) ? kvdate::StoredForm(format) : std::string(kvdate::kDefaultFormat);
}

} // namespace

CKvGuiSelectDateSuperCtrl::CKvGuiSelectDateSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int fromPickerId,
                                                     int toPickerId, int selectRadioId, int rejectRadioId,
                                                     std::string column, std::string table, std::string settingString,
                                                     int formatComboId, std::string defaultFormat, bool initiallyOn)
    : CKvGuiSelectSuperCtrl(dialog, labelId, selectRadioId, rejectRadioId, std::move(column), std::move(table),
                            std::move(settingString))
    , m_nToId(toPickerId)
    , m_nFromId(fromPickerId)
    , m_nFormatComboId(formatComboId)
    , m_strDefaultFormat(std::move(defaultFormat))
{
    m_bOn = initiallyOn;
}

CKvGuiSelectDateSuperCtrl::~CKvGuiSelectDateSuperCtrl() = default;

void CKvGuiSelectDateSuperCtrl::SetPicker(kvui::KvDatePicker* picker, const kvdate::Date& date)
{
    if (picker)
        picker->SetDate(date.IsValid() ? QDate(date.year, date.month, date.day) : QDate());
}

kvdate::Date CKvGuiSelectDateSuperCtrl::PickerDate(const kvui::KvDatePicker* picker)
{
    const QDate d = picker ? picker->GetDate() : QDate();
    return d.isValid() ? kvdate::Date{d.year(), d.month(), d.day()} : kvdate::Date{};
}

std::string CKvGuiSelectDateSuperCtrl::ChosenFormat() const
{
    std::string format = m_strDefaultFormat;
    if (m_nFormatComboId && m_pDialog)
        if (auto* combo = m_pDialog->Item<QComboBox>(m_nFormatComboId))
            format = combo->currentIndex() >= 0 ? combo->currentText().toStdString() : std::string();
    // a layout that is none of the nine would write empty bounds
    return KnownStoredForm(format);
}

std::string CKvGuiSelectDateSuperCtrl::BoundsFormat() const
{
    // each criterion keeps the layout of its own bounds: the dialog's layout
    // may since have been rewritten by another criterion
    std::string format;
    if (CKvSettings* s = Settings())
        if (!s->GetString(Key("DATE_FORMAT"), format))
            s->GetString(Prefix() + "\\DATE_FORMAT", format);
    return format.empty() ? std::string(kvdate::kDefaultFormat) : format;
}

kvdate::Date CKvGuiSelectDateSuperCtrl::StoredBound(const char* name) const
{
    std::string text;
    CKvSettings* s = Settings();
    if (!s || !s->GetString(Key(name), text))
        return kvdate::Date{};
    return kvdate::ParseDateText(text, BoundsFormat());
}

void CKvGuiSelectDateSuperCtrl::LoadBounds()
{
    SetPicker(m_pFrom, m_bOn ? StoredBound("MINIMUM") : kvdate::Date{});
    SetPicker(m_pTo, m_bOn ? StoredBound("MAXIMUM") : kvdate::Date{});
}

bool CKvGuiSelectDateSuperCtrl::Initialize()
{
    CKvSettings* s = Settings();
    if (s)
        s->GetBoolean(Key("ON_OFF"), m_bOn);
    if (m_pDialog) {
        m_pFrom = m_pDialog->Item<kvui::KvDatePicker>(m_nFromId);
        m_pTo = m_pDialog->Item<kvui::KvDatePicker>(m_nToId);
    }
    std::string format;
    if (!s || !s->GetString(Prefix() + "\\DATE_FORMAT", format))
        format = kvdate::kDefaultFormat;
    format = KnownStoredForm(format);
    for (kvui::KvDatePicker* picker : {m_pFrom, m_pTo})
        if (picker)
            picker->SetFormat(QString::fromStdString(format));
    auto* combo = m_nFormatComboId && m_pDialog ? m_pDialog->Item<QComboBox>(m_nFormatComboId) : nullptr;
    if (combo) {
        const QSignalBlocker block(combo);
        combo->clear();
        for (const char* entry : kvdate::ComboEntries())
            combo->addItem(QString::fromUtf8(entry));
        kvui::SelectString(combo, -1, QString::fromStdString(kvdate::ComboEntry(format)));
    }
    LoadBounds();
    return CKvGuiSelectSuperCtrl::Initialize();
}

bool CKvGuiSelectDateSuperCtrl::ExecuteCommand(int id, int code)
{
    if (CKvGuiSelectSuperCtrl::ExecuteCommand(id, code))
        return true;
    if (id == 0 || (id != m_nFromId && id != m_nToId) || code != kvui::nc::DateTimeChange)
        return false;
    const kvui::KvDatePicker* sender = id == m_nFromId ? m_pFrom : m_pTo;
    const kvui::KvDatePicker* other = id == m_nFromId ? m_pTo : m_pFrom;
    const bool has = sender && sender->HasDate();
    if (!has && !(other && other->HasDate()) && m_bOn) {
        m_bOn = false;
        UpdateSelRej();
    } else if (has && !m_bOn) {
        m_bOn = true;
        UpdateSelRej();
    }
    return true;
}

bool CKvGuiSelectDateSuperCtrl::OnOK()
{
    const kvdate::Date from = PickerDate(m_pFrom);
    const kvdate::Date to = PickerDate(m_pTo);
    const std::string format = ChosenFormat();
    CKvSettings* s = Settings();
    if (s && (from.IsValid() || to.IsValid())) {
        m_bOn = true;
        for (const auto& [name, date] : {std::pair{"MINIMUM", from}, std::pair{"MAXIMUM", to}}) {
            if (date.IsValid())
                s->SetString(Key(name), kvdate::FormatDateText(date, format));
            else
                s->Delete(Key(name));
        }
        s->SetInteger(Key("CONTROL_TYPE"), 4);
        s->SetInteger(Key("TYPE"), 2);
        // the criterion's own layout, beside the dialog's, which a later
        // criterion may rewrite
        s->SetString(Key("DATE_FORMAT"), format);
    }
    if (s)
        s->SetString(Prefix() + "\\DATE_FORMAT", format);
    return CKvGuiSelectSuperCtrl::OnOK();
}

void CKvGuiSelectDateSuperCtrl::OnClear()
{
    SetPicker(m_pFrom, kvdate::Date{});
    SetPicker(m_pTo, kvdate::Date{});
    CKvGuiSelectSuperCtrl::OnClear();
}

void CKvGuiSelectDateSuperCtrl::ApplyDateFormat()
{
    // the pickers keep the dates they hold rather than the stored bounds
    // again: those read the same (each criterion keeps its own layout), and
    // reloading them lost the dates picked since, or a recent default date,
    // leaving a criterion on without bounds
    const QString format = QString::fromStdString(ChosenFormat());
    for (kvui::KvDatePicker* picker : {m_pFrom, m_pTo})
        if (picker)
            picker->SetFormat(format);
}

CKvGuiSelectRecentDateSuperCtrl::~CKvGuiSelectRecentDateSuperCtrl() = default;

void CKvGuiSelectRecentDateSuperCtrl::SetRecentDefaultDate()
{
    kvdate::Date monday;
    if (kvdate::RecentDefaultDate(monday))
        SetPicker(m_pFrom, monday);
}

bool CKvGuiSelectRecentDateSuperCtrl::Initialize()
{
    CKvGuiSelectDateSuperCtrl::Initialize();
    CKvSettings* s = Settings();
    bool on = false;
    std::string minimum, maximum;
    const bool stored = s && s->GetBoolean(Key("ON_OFF"), on);
    const bool hasMin = s && s->GetString(Key("MINIMUM"), minimum);
    const bool hasMax = s && s->GetString(Key("MAXIMUM"), maximum);
    if (!stored || (on && !hasMin && !hasMax)) {
        SetRecentDefaultDate();
        if (stored)
            SetPicker(m_pTo, kvdate::Date{});
        m_bOn = true;
    } else if (on && hasMin && hasMax) {
        SetPicker(m_pFrom, StoredBound("MINIMUM"));
        SetPicker(m_pTo, StoredBound("MAXIMUM"));
        m_bOn = true;
    } else {
        SetPicker(m_pFrom, hasMin ? StoredBound("MINIMUM") : kvdate::Date{});
    }
    UpdateSelRej();
    return true;
}

bool CKvGuiSelectRecentDateSuperCtrl::OnOK()
{
    const bool result = CKvGuiSelectDateSuperCtrl::OnOK();
    if (!m_bOn)
        if (CKvSettings* s = Settings())
            s->SetBoolean(Key("ON_OFF"), false);
    return result;
}
