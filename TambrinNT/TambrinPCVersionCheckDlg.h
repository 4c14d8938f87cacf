// CTambrinPCVersionCheckDlg: the latest-version check and its dialog
// "Check The Latest Version" (296).  When the reminder day has come, the
// program's row of the applications table is read on the running session's
// logon; a version above the program's own shows the dialog, which offers
// the download page where the installation allows it and asks when to
// remind again (the next reminder date, "%Y %m %d").
#pragma once

#include "kvdialog.h"

#include <ctime>
#include <string>

class CTambrinPCVersionCheckDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum { IDD = 296, IDC_DOWNLOAD = 1030, IDC_MESSAGE = 1374, IDC_REMIND = 1375 };
    static constexpr double BUILT_IN_VERSION = 14.8;

    explicit CTambrinPCVersionCheckDlg(QWidget* parent = nullptr);
    ~CTambrinPCVersionCheckDlg() override;
    static const kvui::DialogResource& Resource();

    void SetReminderDate(const std::string& date) { m_strReminderDate = date; }
    std::string GetReminderDate() const { return m_strReminderDate; }
    int GetRemindDays() const { return m_nRemindDays; }
    bool IsDownloadAllowed() const { return m_bDownload; }

    // The check; shows the dialog when the database knows a newer version.
    void CheckLatestVersion();

    // Whether a reminder date ("%d%d%d": year, month, day) asks for a check
    // at `now`: no date, or its day has come.
    static bool IsDue(const std::string& reminder, std::time_t now);
    // `now` plus the days, as "%Y %m %d".
    static std::string DateAfter(std::time_t now, int days);
    // The page the download button opens (the installation's setting).
    static std::string DownloadPage();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelchangeRemind();
    void OnDownload();

    double m_dVersion = BUILT_IN_VERSION;
    int m_nRemindDays = 7;
    std::string m_strReminderDate;
    bool m_bDownload = true;
};
