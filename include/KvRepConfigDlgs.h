// The option dialogs of the production and velocity report kinds; they show
// and collect values, the kinds keep them in the registry and check what
// they need.
//   CKvLProdCfgDlg    dialog 133 "Lease Production Config Dialog" (company production)
//   CKvWprdConfigDlg  dialog 145 "Well Production Configurations" (well production)
//   CKvWvelConfigDlg  dialog 14900 "Well Velocity Configuration" (well velocity)
// Dates are the date parts of the kinds' period bounds.
#pragma once

#include "KvRepDialog.h"

#include <QDate>

#include <vector>

class CKvLProdCfgDlg : public CKvRepDialog
{
public:
    enum {
        IDD = 133,
        IDC_DETAIL = 1008,
        IDC_COMPANY_SUM = 1009,
        IDC_REPORT_SUM = 1010,
        IDC_DEDUCT_ROYALTY = 32001,
        IDC_PARTNERS = 1012,
        IDC_PERIOD = 1013,
        IDC_FACTOR = 1011,
        IDC_FROM = 1203,
        IDC_TO = 1204,
        IDC_FROM_LABEL = 1052,
        IDC_TO_LABEL = 1051
    };

    // Six options in the order of the check boxes above, two dates (the
    // period's start and end) and the oil-gas factor, all the caller's; they
    // are written only on OK.
    CKvLProdCfgDlg(std::vector<bool>* options, std::vector<QDate>* dates, float* factor, QWidget* parent = nullptr);

    bool GetOptionSelect(int id) const;
    void SetOptionSelect(int id, int check);
    float GetFloatSelect(int id) const;
    void SetFloatSelect(int id, float value);
    QDate GetDateTime(int id) const;
    bool SetDateTime(int id, const QDate& value);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnLprodSdateCheck();

private:
    std::vector<bool>* m_pOptions;
    std::vector<QDate>* m_pDates;
    float* m_pFactor;
};

class CKvWprdConfigDlg : public CKvRepDialog
{
public:
    enum {
        IDD = 145,
        IDC_MONTH = 1014,
        IDC_COMPLETION = 1016,
        IDC_INTERVAL = 32000,
        IDC_YEAR = 1017,
        IDC_WELL = 1015,
        IDC_REPORT = 1018,
        IDC_DATE_RANGE = 1019,
        IDC_FACTOR = 1025,
        IDC_FROM = 1020,
        IDC_TO = 1021,
        IDC_FROM_LABEL = 1024,
        IDC_TO_LABEL = 1023
    };

    CKvWprdConfigDlg(bool month, bool completion, bool interval, bool year, bool well, bool report, bool dateRange,
                     float factor, QDate minDate, QDate maxDate, QWidget* parent = nullptr);

    // Read after the dialog returned OK; they keep the values given until then.
    bool m_bMonth, m_bCompletion, m_bInterval, m_bYear, m_bWell, m_bReport, m_bDateRange;
    float m_fFactor;
    QDate m_dtMinDate, m_dtMaxDate;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCheckWprdPpdate();
};

class CKvWvelConfigDlg : public CKvRepDialog
{
public:
    enum { IDD = 14900, IDC_ADD_FIRST = 32002 };

    explicit CKvWvelConfigDlg(bool addFirst, QWidget* parent = nullptr);
    bool GetAddFirst() const { return m_bAddFirst; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bAddFirst;
};
