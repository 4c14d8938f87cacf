// One latitude or longitude input of three boxes or one decimal box.
#include "KvGuiDMSCtrl.h"

#include "KvUtilLLdrv.h"
#include "NumEdit.h"

#include <cmath>
#include <cstdio>
#include <string>

namespace {

std::string Fixed(double value, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

// The control of `id` replaced by a new control of type T (once).
template <class T> T* Bind(kvui::KvDialog* dialog, int id)
{
    if (auto* existing = dialog->Item<T>(id))
        return existing;
    auto* control = new T();
    dialog->Place(id, control);
    return control;
}

} // namespace

CNumEdit* CKvGuiDMSCtrl::Edit(int id) const
{
    return m_pDialog ? m_pDialog->Item<CNumEdit>(id) : nullptr;
}

void CKvGuiDMSCtrl::Range(double& low, double& high) const
{
    low = m_bLatitude ? -90.0 : -180.0;
    high = m_bLatitude ? 90.0 : 180.0;
}

void CKvGuiDMSCtrl::Initialize(kvui::KvDialog* dialog, int degreeEdit, int degreeSpin, int minuteEdit, int minuteSpin,
                               int secondEdit, int secondSpin, double value, bool latitude)
{
    m_pDialog = dialog;
    m_nDegreeEdit = degreeEdit;
    m_nDegreeSpin = degreeSpin;
    m_nMinuteEdit = minuteEdit;
    m_nMinuteSpin = minuteSpin;
    m_nSecondEdit = secondEdit;
    m_nSecondSpin = secondSpin;
    m_dValue = value;
    m_bLatitude = latitude;
    double low = 0, high = 0;
    Range(low, high);
    const struct { int edit, spin; double low, high, step; int precision; } parts[] = {
        {degreeEdit, degreeSpin, low, high, 1.0, 6}, {minuteEdit, minuteSpin, 0, 60, 1.0, 0},
        {secondEdit, secondSpin, 0, 60, 0.05, 3}};
    for (const auto& p : parts) {
        auto* edit = Bind<CNumEdit>(dialog, p.edit);
        if (p.precision == 6)
            edit->SetPrecision(6);
        auto* spin = Bind<CNumSpinCtrl>(dialog, p.spin);
        spin->SetBuddy(edit);
        spin->SetRange(p.low, p.high);
        spin->SetDelta(p.step);
    }
    if (value >= low && value <= high) {
        CKvUtilLLdrv::GetDegMinSec(value, m_nDegrees, m_nMinutes, m_dSeconds);
        if (m_bDecimal) {
            dialog->Item<CNumSpinCtrl>(degreeSpin)->SetPos(value);
        } else {
            dialog->Item<CNumSpinCtrl>(degreeSpin)->SetPos(m_nDegrees);
            dialog->Item<CNumSpinCtrl>(minuteSpin)->SetPos(m_nMinutes);
            dialog->Item<CNumSpinCtrl>(secondSpin)->SetPos(m_dSeconds);
        }
    }
}

void CKvGuiDMSCtrl::SetCtrl(int, int, int degreeLabel, int, int, int minuteLabel, int, int, int secondLabel)
{
    m_nDegreeLabel = degreeLabel;
    m_nMinuteLabel = minuteLabel;
    m_nSecondLabel = secondLabel;
    if (!m_pDialog)
        return;
    if (QWidget* w = m_pDialog->GetDlgItem(m_nDegreeEdit))
        m_rcDegreeEdit = w->geometry();
    if (QWidget* w = m_pDialog->GetDlgItem(m_nDegreeSpin))
        m_rcDegreeSpin = w->geometry();
    if (QWidget* w = m_pDialog->GetDlgItem(m_nDegreeLabel))
        m_rcDegreeLabel = w->geometry();
}

void CKvGuiDMSCtrl::SetFormat(bool decimal)
{
    m_bDecimal = decimal;
    if (!m_pDialog)
        return;
    m_pDialog->SetDlgItemText(m_nDegreeLabel, decimal ? "Degree.Degree" : "D");
    for (int id : {m_nMinuteEdit, m_nMinuteSpin, m_nMinuteLabel, m_nSecondEdit, m_nSecondSpin, m_nSecondLabel})
        m_pDialog->ShowItem(id, !decimal);
    QWidget* edit = m_pDialog->GetDlgItem(m_nDegreeEdit);
    QWidget* spin = m_pDialog->GetDlgItem(m_nDegreeSpin);
    QWidget* label = m_pDialog->GetDlgItem(m_nDegreeLabel);
    if (decimal) {
        if (edit)
            edit->setGeometry(m_rcDegreeEdit.x(), m_rcDegreeEdit.y(), m_rcDegreeEdit.width() * 2, m_rcDegreeEdit.height());
        if (spin)
            spin->setGeometry(m_rcDegreeSpin.translated(m_rcDegreeEdit.width(), 0));
        if (label) {
            QRect r = m_rcDegreeLabel.translated(m_rcDegreeEdit.width(), 0);
            r.setWidth(m_rcDegreeLabel.width() * 8);
            label->setGeometry(r);
        }
    } else {
        if (edit)
            edit->setGeometry(m_rcDegreeEdit);
        if (spin)
            spin->setGeometry(m_rcDegreeSpin);
        if (label)
            label->setGeometry(m_rcDegreeLabel);
    }
}

void CKvGuiDMSCtrl::ClearDMS()
{
    if (!m_pDialog)
        return;
    for (int id : {m_nDegreeEdit, m_nMinuteEdit, m_nSecondEdit})
        m_pDialog->SetDlgItemText(id, "");
}

bool CKvGuiDMSCtrl::SetDMS(double degrees)
{
    m_dValue = degrees;
    if (!m_bLatitude && degrees < -180.0 && degrees >= -360.0)
        m_dValue = degrees + 360.0;
    if (m_dValue == NO_VALUE) {
        ClearDMS();
        return true;
    }
    double low = 0, high = 0;
    Range(low, high);
    if (m_dValue < low || m_dValue > high) {
        ClearDMS();
        return false;
    }
    if (!m_pDialog)
        return true;
    if (m_bDecimal) {
        m_pDialog->SetDlgItemText(m_nDegreeEdit, Fixed(m_dValue, 6));
        return true;
    }
    CKvUtilLLdrv::GetDegMinSec(m_dValue, m_nDegrees, m_nMinutes, m_dSeconds);
    m_pDialog->SetDlgItemText(m_nDegreeEdit, std::to_string(m_nDegrees));
    m_pDialog->SetDlgItemText(m_nMinuteEdit, std::to_string(m_nMinutes));
    m_pDialog->SetDlgItemText(m_nSecondEdit, Fixed(m_dSeconds, 2));
    return true;
}

double CKvGuiDMSCtrl::GetDMS()
{
    if (!m_pDialog)
        return m_dValue;
    const std::string d = m_pDialog->GetDlgItemText(m_nDegreeEdit);
    if (m_bDecimal) {
        m_dValue = d.empty() ? NO_VALUE : m_pDialog->Item<CNumSpinCtrl>(m_nDegreeSpin)->GetPos();
        return m_dValue;
    }
    const std::string m = m_pDialog->GetDlgItemText(m_nMinuteEdit);
    const std::string s = m_pDialog->GetDlgItemText(m_nSecondEdit);
    if (d.empty() && m.empty() && s.empty()) {
        m_dValue = NO_VALUE;
        return m_dValue;
    }
    const int degrees = d.empty() ? 0 : static_cast<int>(m_pDialog->Item<CNumSpinCtrl>(m_nDegreeSpin)->GetPos());
    const int minutes = m.empty() ? 0 : static_cast<int>(m_pDialog->Item<CNumSpinCtrl>(m_nMinuteSpin)->GetPos());
    const double seconds = s.empty() ? 0.0 : m_pDialog->Item<CNumSpinCtrl>(m_nSecondSpin)->GetPos();
    CKvUtilLLdrv::GetDegDeg(m_dValue, degrees, minutes, seconds);
    return m_dValue;
}

void CKvGuiDMSCtrl::SetDMS(int degrees, int minutes, double seconds)
{
    if (!m_pDialog)
        return;
    m_pDialog->Item<CNumSpinCtrl>(m_nDegreeSpin)->SetPos(degrees);
    m_pDialog->Item<CNumSpinCtrl>(m_nMinuteSpin)->SetPos(minutes);
    m_pDialog->Item<CNumSpinCtrl>(m_nSecondSpin)->SetPos(seconds);
}

void CKvGuiDMSCtrl::GetDMS(int& degrees, int& minutes, double& seconds) const
{
    if (!m_pDialog)
        return;
    degrees = static_cast<int>(std::atof(m_pDialog->GetDlgItemText(m_nDegreeEdit).c_str()));
    minutes = static_cast<int>(std::atof(m_pDialog->GetDlgItemText(m_nMinuteEdit).c_str()));
    seconds = std::atof(m_pDialog->GetDlgItemText(m_nSecondEdit).c_str());
}

void CKvGuiDMSCtrl::SetDMSReadOnly(bool readOnly)
{
    if (!m_pDialog)
        return;
    for (int id : {m_nDegreeEdit, m_nMinuteEdit, m_nSecondEdit})
        if (auto* edit = Edit(id))
            edit->setReadOnly(readOnly);
    for (int id : {m_nDegreeSpin, m_nMinuteSpin, m_nSecondSpin})
        m_pDialog->EnableItem(id, !readOnly);
}
