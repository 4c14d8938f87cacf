// The numeric range super-control and its latitude/longitude form.
#include "KvGuiSelectNumSuperCtrl.h"

#include "KvGuiDMSCtrl.h"
#include "KvGuiSelectDlg.h"
#include "KvGuiSelectLatLongSuperCtrl.h"
#include "KvGuiSelect_p.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QSignalBlocker>

#include <cstdlib>

CKvGuiSelectNumSuperCtrl::CKvGuiSelectNumSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int minimumEditId,
                                                   int minimumSpinId, int maximumEditId, int maximumSpinId,
                                                   int selectRadioId, int rejectRadioId, double lowerLimit,
                                                   double upperLimit, double step, std::string column,
                                                   std::string table, std::string settingString)
    : CKvGuiSelectSuperCtrl(dialog, labelId, selectRadioId, rejectRadioId, std::move(column), std::move(table),
                            std::move(settingString))
    , m_dStep(step)
    , m_dUpper(upperLimit)
    , m_dLower(lowerLimit)
    , m_nMaxSpinId(maximumSpinId)
    , m_nMaxEditId(maximumEditId)
    , m_nMinSpinId(minimumSpinId)
    , m_nMinEditId(minimumEditId)
{
}

CKvGuiSelectNumSuperCtrl::~CKvGuiSelectNumSuperCtrl() = default;

void CKvGuiSelectNumSuperCtrl::SetEditText(CNumEdit* edit, const std::string& text)
{
    if (!edit)
        return;
    const QSignalBlocker block(edit);
    edit->setText(QString::fromStdString(text));
}

std::string CKvGuiSelectNumSuperCtrl::EditText(const CNumEdit* edit)
{
    return edit ? edit->text().toStdString() : std::string();
}

void CKvGuiSelectNumSuperCtrl::BindPair(int editId, int spinId, CNumEdit*& edit, CNumSpinCtrl*& spin,
                                        const char* name, bool show)
{
    edit = kvselect::BindControl<CNumEdit>(m_pDialog, editId);
    spin = kvselect::BindControl<CNumSpinCtrl>(m_pDialog, spinId);
    if (!edit)
        return;
    if (spin) {
        spin->SetBuddy(edit);
        spin->SetDelta(m_dStep);
    }
    edit->SetRange(m_dLower, m_dUpper);
    edit->SetDelta(m_dStep);
    CKvSettings* s = Settings();
    double value = 0.0;
    if (show && s && s->GetDouble(Key(name), value)) {
        const QSignalBlocker block(edit);
        edit->SetValue(value);
    }
}

bool CKvGuiSelectNumSuperCtrl::Initialize()
{
    if (CKvSettings* s = Settings())
        s->GetBoolean(Key("ON_OFF"), m_bOn);
    BindPair(m_nMaxEditId, m_nMaxSpinId, m_pMaxEdit, m_pMaxSpin, "MAXIMUM", m_bOn);
    BindPair(m_nMinEditId, m_nMinSpinId, m_pMinEdit, m_pMinSpin, "MINIMUM", m_bOn);
    return CKvGuiSelectSuperCtrl::Initialize();
}

bool CKvGuiSelectNumSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id == 0 || (id != m_nMaxEditId && id != m_nMinEditId))
        return CKvGuiSelectSuperCtrl::ExecuteCommand(id, code);
    if (code == CKvGuiSelectDlg::EN_CHANGE) {
        m_bOn = true;
        UpdateSelRej();
    } else if (code == CKvGuiSelectDlg::EN_KILLFOCUS && EditText(m_pMaxEdit).empty() &&
               EditText(m_pMinEdit).empty()) {
        m_bOn = false;
        UpdateSelRej();
    }
    return true;
}

void CKvGuiSelectNumSuperCtrl::WriteBounds(bool spinValues, bool maximumFirst)
{
    const std::string minText = EditText(m_pMinEdit);
    const std::string maxText = EditText(m_pMaxEdit);
    if (minText.empty() && maxText.empty()) {
        m_bOn = false;
        return;
    }
    m_bOn = true;
    CKvSettings* s = Settings();
    if (!s)
        return;
    auto bound = [spinValues](const std::string& text, CNumEdit* edit) {
        if (text.empty())
            return NO_BOUND;
        return spinValues ? edit->GetValue() : std::atof(text.c_str());
    };
    const double minimum = bound(minText, m_pMinEdit);
    const double maximum = bound(maxText, m_pMaxEdit);
    if (maximumFirst)
        s->SetDouble(Key("MAXIMUM"), maximum);
    s->SetDouble(Key("MINIMUM"), minimum);
    if (!maximumFirst)
        s->SetDouble(Key("MAXIMUM"), maximum);
    s->SetInteger(Key("CONTROL_TYPE"), 5);
    s->SetInteger(Key("TYPE"), 1);
}

bool CKvGuiSelectNumSuperCtrl::OnOK()
{
    WriteBounds(false, false);
    return CKvGuiSelectSuperCtrl::OnOK();
}

void CKvGuiSelectNumSuperCtrl::OnClear()
{
    SetEditText(m_pMaxEdit, std::string());
    SetEditText(m_pMinEdit, std::string());
    CKvGuiSelectSuperCtrl::OnClear();
}

CKvGuiSelectLatLongSuperCtrl::CKvGuiSelectLatLongSuperCtrl(CKvGuiSelectDlg* dialog, int labelId, int minimumEditId,
                                                           int minimumSpinId, int maximumEditId, int maximumSpinId,
                                                           int dmsButtonId, int selectRadioId, int rejectRadioId,
                                                           double lowerLimit, double upperLimit, double step,
                                                           std::string column, std::string table,
                                                           std::string settingString, int first, int second,
                                                           bool latitude)
    : CKvGuiSelectNumSuperCtrl(dialog, labelId, minimumEditId, minimumSpinId, maximumEditId, maximumSpinId,
                               selectRadioId, rejectRadioId, lowerLimit, upperLimit, step, std::move(column),
                               std::move(table), std::move(settingString))
    , m_pOwner(dialog)
    , m_nFirst(first)
    , m_nSecond(second)
    , m_bLatitude(latitude)
    , m_nDmsButtonId(dmsButtonId)
{
}

CKvGuiSelectLatLongSuperCtrl::~CKvGuiSelectLatLongSuperCtrl() = default;

void CKvGuiSelectLatLongSuperCtrl::ShowBound(CNumEdit* edit, double value, double low, double high)
{
    if (!edit)
        return;
    edit->SetPrecision(6);
    const QSignalBlocker block(edit);
    if (value < low || value > high || !edit->SetValue(value))
        edit->clear();
}

bool CKvGuiSelectLatLongSuperCtrl::Initialize()
{
    CKvGuiSelectNumSuperCtrl::Initialize();
    CKvSettings* s = Settings();
    const std::pair<const char*, CNumEdit*> bounds[] = {{"MAXIMUM", m_pMaxEdit}, {"MINIMUM", m_pMinEdit}};
    // the second bound decides whether the criterion is on
    for (const auto& [name, edit] : bounds) {
        double value = 0.0;
        m_bOn = s && s->GetDouble(Key(name), value);
        if (m_bOn && edit) {
            double low = 0.0, high = 0.0;
            edit->GetRange(low, high);
            ShowBound(edit, value, low, high);
        }
        UpdateSelRej();
    }
    return CKvGuiSelectSuperCtrl::Initialize();
}

bool CKvGuiSelectLatLongSuperCtrl::ExecuteCommand(int id, int code)
{
    if (id != 0 && id == m_nDmsButtonId && code == 0) {
        const double limit = m_bLatitude ? 90.0 : 180.0;
        CKvGuiDMSDlg dlg(EditText(m_pMaxEdit), EditText(m_pMinEdit), m_bLatitude, nullptr);
        if (dlg.DoModal() == kvui::IDOK) {
            ShowBound(m_pMaxEdit, dlg.GetDMSMax(), -limit, limit);
            ShowBound(m_pMinEdit, dlg.GetDMSMin(), -limit, limit);
            m_bOn = !EditText(m_pMaxEdit).empty() || !EditText(m_pMinEdit).empty();
            UpdateSelRej();
            return true;
        }
    }
    return CKvGuiSelectNumSuperCtrl::ExecuteCommand(id, code);
}

bool CKvGuiSelectLatLongSuperCtrl::OnOK()
{
    WriteBounds(true, true);
    return CKvGuiSelectSuperCtrl::OnOK();
}
