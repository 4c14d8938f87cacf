// One latitude or longitude input of three boxes or one decimal box.
#include "KvGuiDMSCtrl.h"

#include "KvUtilLLdrv.h"
#include "NumEdit.h"
#include "kvmsgbox.h"

#include <cmath>
#include <cstdlib>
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
            KeepNegativeZero(value);
        }
    }
}

void CKvGuiDMSCtrl::KeepNegativeZero(double value)
{
    // A value between -1 and 0 has no sign in its whole degrees: the degree
    // box shows "-0" so that the value reads back negative.
    if (value < 0.0 && m_nDegrees == 0 && m_pDialog)
        m_pDialog->SetDlgItemText(m_nDegreeEdit, "-0");
}

bool kvgui::IsNegativeText(const std::string& text)
{
    const size_t first = text.find_first_not_of(" \t");
    return first != std::string::npos && text[first] == '-';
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
    KeepNegativeZero(m_dValue);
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
    if (degrees == 0 && kvgui::IsNegativeText(d))
        m_dValue = -m_dValue;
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

// ---------------------------------------------------------------------------
// The range dialog

using namespace kvui;

const DialogResource& CKvGuiDMSDlg::Resource()
{
    static const DialogResource r{
        IDD, "DMS Dialog", "MS Sans Serif", 8, 200, 112, st::ModalFrame | st::SysMenu,
        {
            {IDC_MAX_LABEL, Kind::Static, "Maximum", 7, 8, 60, 8, 0},
            {23096, Kind::Static, "Degrees", 50, 20, 40, 8, 0},
            {23097, Kind::Static, "Minutes", 96, 20, 40, 8, 0},
            {23098, Kind::Static, "Seconds", 142, 20, 40, 8, 0},
            {IDC_MAX_DEG, Kind::Edit, "", 50, 30, 34, 12, st::Border},
            {IDC_MAX_DEG_SPIN, Kind::UpDown, "", 84, 30, 8, 12, 0},
            {IDC_MAX_MIN, Kind::Edit, "", 96, 30, 34, 12, st::Border},
            {IDC_MAX_MIN_SPIN, Kind::UpDown, "", 130, 30, 8, 12, 0},
            {IDC_MAX_SEC, Kind::Edit, "", 142, 30, 40, 12, st::Border},
            {IDC_MAX_SEC_SPIN, Kind::UpDown, "", 182, 30, 8, 12, 0},
            {IDC_MIN_LABEL, Kind::Static, "Minimum", 7, 50, 60, 8, 0},
            {23106, Kind::Static, "Degrees", 50, 62, 40, 8, 0},
            {23107, Kind::Static, "Minutes", 96, 62, 40, 8, 0},
            {23108, Kind::Static, "Seconds", 142, 62, 40, 8, 0},
            {IDC_MIN_DEG, Kind::Edit, "", 50, 72, 34, 12, st::Border},
            {IDC_MIN_DEG_SPIN, Kind::UpDown, "", 84, 72, 8, 12, 0},
            {IDC_MIN_MIN, Kind::Edit, "", 96, 72, 34, 12, st::Border},
            {IDC_MIN_MIN_SPIN, Kind::UpDown, "", 130, 72, 8, 12, 0},
            {IDC_MIN_SEC, Kind::Edit, "", 142, 72, 40, 12, st::Border},
            {IDC_MIN_SEC_SPIN, Kind::UpDown, "", 182, 72, 8, 12, 0},
            {IDOK, Kind::Button, "OK", 86, 92, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 142, 92, 50, 14, 0},
        }};
    return r;
}

CKvGuiDMSDlg::CKvGuiDMSDlg(const std::string& maximum, const std::string& minimum, bool latitude, QWidget* parent)
    : KvDialog(Resource(), parent), m_strMax(maximum), m_strMin(minimum), m_bLatitude(latitude)
{
}

CKvGuiDMSDlg::~CKvGuiDMSDlg()
{
    delete m_pMax;
    delete m_pMin;
}

bool CKvGuiDMSDlg::OnInitDialog()
{
    m_pMax = new CKvGuiDMSCtrl();
    if (!m_strMax.empty())
        m_dMax = std::atof(m_strMax.c_str());
    m_pMax->Initialize(this, IDC_MAX_DEG, IDC_MAX_DEG_SPIN, IDC_MAX_MIN, IDC_MAX_MIN_SPIN, IDC_MAX_SEC,
                       IDC_MAX_SEC_SPIN, m_dMax, m_bLatitude);
    m_pMin = new CKvGuiDMSCtrl();
    if (!m_strMin.empty())
        m_dMin = std::atof(m_strMin.c_str());
    m_pMin->Initialize(this, IDC_MIN_DEG, IDC_MIN_DEG_SPIN, IDC_MIN_MIN, IDC_MIN_MIN_SPIN, IDC_MIN_SEC,
                       IDC_MIN_SEC_SPIN, m_dMin, m_bLatitude);
    SetDlgItemText(IDC_MAX_LABEL, m_bLatitude ? "Maximum Lat" : "Maximum Lon");
    SetDlgItemText(IDC_MIN_LABEL, m_bLatitude ? "Minimum Lat" : "Minimum Lon");
    m_pMax->SetDMS(m_dMax);
    m_pMin->SetDMS(m_dMin);
    return true;
}

void CKvGuiDMSDlg::OnOK()
{
    auto filled = [this](int d, int m, int s) {
        return !GetDlgItemText(d).empty() || !GetDlgItemText(m).empty() || !GetDlgItemText(s).empty();
    };
    const bool maxGiven = filled(IDC_MAX_DEG, IDC_MAX_MIN, IDC_MAX_SEC);
    const bool minGiven = filled(IDC_MIN_DEG, IDC_MIN_MIN, IDC_MIN_SEC);
    const double maximum = maxGiven ? m_pMax->GetDMS() : CKvGuiDMSCtrl::NO_VALUE;
    const double minimum = minGiven ? m_pMin->GetDMS() : CKvGuiDMSCtrl::NO_VALUE;
    if (maxGiven && minGiven && maximum < minimum) {
        KvShowMessage("Invalid!! Max < Min!\n Please re-enter!", "", KV_MB_OK);
        return;
    }
    m_dMax = maximum;
    m_dMin = minimum;
    EndDialog(IDOK);
}
