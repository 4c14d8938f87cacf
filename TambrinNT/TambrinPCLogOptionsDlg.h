// CTambrinPCLogOptionsDlg: the "Log Options Dialog" (dialog 276).  It edits
// the logging options string "level view lines percent file MODE": which
// kinds of lines are logged (a digit per kind), the log view's size limits,
// whether the log file is written and whether a new run appends to it or
// replaces it; it also lists the log files of the work folder's output
// folder to open or delete them.  OK hands the new string to CKvLog.
#pragma once

#include "kvdialog.h"

#include <string>

class CNumEdit;
class CNumSpinCtrl;

class CTambrinPCLogOptionsDlg : public kvui::KvDialog
{
    Q_OBJECT
public:
    enum {
        IDD = 276,
        IDC_SQL = 1001,
        IDC_DEBUG = 1002,
        IDC_HELP = 1003,
        IDC_MAX_LINES = 1008,
        IDC_BUFFER_PERCENT = 1009,
        IDC_SYSTEM = 1011,
        IDC_LEVEL_LIST = 1031,
        IDC_LINES_SPIN = 1336,
        IDC_PERCENT_SPIN = 1337,
        IDC_LOG_VIEW = 1359,
        IDC_LOG_FILE = 1360,
        IDC_VIEW = 1361,
        IDC_FILES = 1366,
        IDC_DELETE = 1368,
        IDC_APPEND = 2099,
        IDC_REPLACE = 3000
    };

    explicit CTambrinPCLogOptionsDlg(QWidget* parent = nullptr);
    ~CTambrinPCLogOptionsDlg() override;
    static const kvui::DialogResource& Resource();

    // After OK: the string handed to the logging facade.
    std::string GetOptions() const { return m_strOptions; }
    // The folder whose log files are listed, with a separator at its end.
    std::string GetOutputFolder() const { return m_strOutputFolder; }

    // The options string as written: "%d %d %.2f %.2f %d %s".
    static std::string FormatOptions(int level, bool viewOn, double lines, double percent, bool fileOn,
                                     const std::string& mode);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLogViewCheck();
    void OnLogFileCheck();
    void OnSelchangeFiles();
    void OnView();
    void OnDelete();

    std::string m_strOptions;
    bool m_bViewOn = true;
    bool m_bFileOn = true;
    std::string m_strMode;
    std::string m_strCurrentFile;
    std::string m_strOutputFolder;
    int m_nLevel = 0;
    CNumEdit* m_pMaxLines = nullptr;       // children of the dialog
    CNumSpinCtrl* m_pLinesSpin = nullptr;
    CNumEdit* m_pBufferPercent = nullptr;
    CNumSpinCtrl* m_pPercentSpin = nullptr;
};
