// CKvGuiDMSCtrl: turns six (or nine) controls of a dialog into one
// latitude or longitude input: degree, minute and second boxes with
// spinners, or one decimal-degree box.  1000.0 stands for no value: empty
// boxes read as 1000.0 and writing 1000.0 empties them.
#pragma once

#include "kvdialog.h"

#include <QRect>

class CNumEdit;
class CNumSpinCtrl;

class CKvGuiDMSCtrl
{
public:
    static constexpr double NO_VALUE = 1000.0;

    CKvGuiDMSCtrl() = default;
    CKvGuiDMSCtrl(const CKvGuiDMSCtrl&) = delete;
    CKvGuiDMSCtrl& operator=(const CKvGuiDMSCtrl&) = delete;
    virtual ~CKvGuiDMSCtrl() = default;

    void Initialize(kvui::KvDialog* dialog, int degreeEdit, int degreeSpin, int minuteEdit, int minuteSpin,
                    int secondEdit, int secondSpin, double value, bool latitude);
    void SetCtrl(int degreeEdit, int degreeSpin, int degreeLabel, int minuteEdit, int minuteSpin, int minuteLabel,
                 int secondEdit, int secondSpin, int secondLabel);
    void SetFormat(bool decimal);
    bool SetDMS(double degrees);
    double GetDMS();
    void SetDMS(int degrees, int minutes, double seconds);
    void GetDMS(int& degrees, int& minutes, double& seconds) const;
    void SetDMSReadOnly(bool readOnly);
    void ClearDMS();
    bool IsDecimal() const { return m_bDecimal; }
    double GetValue() const { return m_dValue; }

private:
    CNumEdit* Edit(int id) const;
    void Range(double& low, double& high) const;

    bool m_bLatitude = true;
    double m_dSeconds = 0.0;
    int m_nMinutes = 0;
    int m_nDegrees = 0;
    kvui::KvDialog* m_pDialog = nullptr; // not owned
    double m_dValue = NO_VALUE;
    bool m_bDecimal = false;
    int m_nDegreeEdit = 0, m_nDegreeSpin = 0, m_nDegreeLabel = 0;
    int m_nMinuteEdit = 0, m_nMinuteSpin = 0, m_nMinuteLabel = 0;
    int m_nSecondEdit = 0, m_nSecondSpin = 0, m_nSecondLabel = 0;
    QRect m_rcDegreeEdit, m_rcDegreeSpin, m_rcDegreeLabel;
};
