// CKvGuiDMSCtrl: turns six (or nine) controls of a dialog into one
// latitude or longitude input: degree, minute and second boxes with
// spinners, or one decimal-degree box.  1000.0 stands for no value: empty
// boxes read as 1000.0 and writing 1000.0 empties them.
#pragma once

#include "kvdialog.h"

#include <QRect>

#include <string>

class CNumEdit;
class CNumSpinCtrl;

namespace kvgui {
// True when the text's first non-blank character is a minus sign ("-0").
bool IsNegativeText(const std::string& text);
}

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
    void KeepNegativeZero(double value);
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

// CKvGuiDMSDlg: the modal dialog 13002 "DMS Dialog" asking a maximum and a
// minimum latitude (or longitude) in degrees, minutes and seconds.  The
// texts handed in are the current bounds as decimal degrees (either may be
// empty); after IDOK the bounds read 1000.0 where all three boxes were left
// empty.  A maximum below the minimum is refused and the dialog stays open.
class CKvGuiDMSDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 13002,
        IDC_MAX_LABEL = 18092,
        IDC_MIN_LABEL = 18093,
        IDC_MAX_DEG = 23071, IDC_MAX_DEG_SPIN = 23072,
        IDC_MAX_MIN = 23073, IDC_MAX_MIN_SPIN = 23074,
        IDC_MAX_SEC = 23075, IDC_MAX_SEC_SPIN = 23076,
        IDC_MIN_DEG = 23099, IDC_MIN_DEG_SPIN = 23100,
        IDC_MIN_MIN = 23102, IDC_MIN_MIN_SPIN = 23103,
        IDC_MIN_SEC = 23104, IDC_MIN_SEC_SPIN = 23105
    };
    CKvGuiDMSDlg(const std::string& maximum, const std::string& minimum, bool latitude, QWidget* parent = nullptr);
    ~CKvGuiDMSDlg() override;
    static const kvui::DialogResource& Resource();

    double GetDMSMax() const { return m_dMax; }
    double GetDMSMin() const { return m_dMin; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    CKvGuiDMSCtrl* m_pMax = nullptr;
    CKvGuiDMSCtrl* m_pMin = nullptr;
    std::string m_strMax;
    std::string m_strMin;
    bool m_bLatitude;
    double m_dMax = CKvGuiDMSCtrl::NO_VALUE;
    double m_dMin = CKvGuiDMSCtrl::NO_VALUE;
};
