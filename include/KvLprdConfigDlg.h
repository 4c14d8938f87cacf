// CKvLprdConfigDlg: the lease gross production report's options (dialog
// 134, "Lease Production Configurations"): the four kinds of rows, the
// production period and the oil-gas conversion factor.  OK refuses a factor
// that is not above 0 and a choice without any kind of rows; the caller
// reads the public members after OK.
#pragma once

#include "KvRepDialog.h"

#include <QDate>

class CKvLprdConfigDlg : public CKvRepDialog
{
public:
    enum {
        IDD = 134,
        IDC_MONTH = 1013,
        IDC_LEASE = 1014,
        IDC_YEAR = 1015,
        IDC_REPORT = 1016,
        IDC_DATE_RANGE = 1017,
        IDC_FROM = 1018,
        IDC_TO = 1019,
        IDC_FROM_LABEL = 1020,
        IDC_TO_LABEL = 1021,
        IDC_FACTOR = 1022
    };

    CKvLprdConfigDlg(bool month, bool lease, bool year, bool report, bool dateRange, float factor, QDate minDate,
                     QDate maxDate, QWidget* parent = nullptr);

    bool m_bMonth, m_bLease, m_bYear, m_bReport, m_bDateRange;
    float m_fFactor;
    QDate m_dtMinDate, m_dtMaxDate;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnPeriodCheck();
};
