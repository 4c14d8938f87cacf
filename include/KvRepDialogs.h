// The small dialogs of the report windows and the progress of a download:
//   CKvRepShowFieldsDlg     dialog 101 "Show Fields": shown columns and their order
//   CKvRepChooseReportsDlg  dialog 142 "Data Type Dialog": the reports of an export or print
//   CKvRepRowScopeDlg       dialog 141 "Report": all rows or the selection
//   CKvRepTableTextDlg      dialog 14817 "Table": one prepared text
//   CKvRepMultiSortDlg      dialog 146 "Multiple Columns Sort": three sort levels
//   CKvDownloadProgress     moves a progress dialog as a download reports, and stops it on Cancel
// Every dialog edits the caller's lists only on OK.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class CKvGuiProgressDlg;
class QListWidget;

class CKvRepShowFieldsDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 101,
        IDC_SHOWN = 1002,
        IDC_AVAILABLE = 1003,
        IDC_ADD = 1004,
        IDC_REMOVE = 1005,
        IDC_MOVE_DOWN = 1008,
        IDC_MOVE_UP = 1009
    };

    // `titles` by column number; `shown` in display order and `hidden` are
    // the caller's, rewritten from the two lists on OK.
    CKvRepShowFieldsDlg(QWidget* parent, const std::vector<std::string>* titles, std::vector<int>* shown,
                        std::vector<int>* hidden, std::string caption);

    void OnAdd();
    void OnRemove();
    void OnMoveUp();
    void OnMoveDown();
    QListWidget* Shown() const;
    QListWidget* Available() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void FollowShownSelection();

    const std::vector<std::string>* m_pTitles;
    std::vector<int>* m_pShown;
    std::vector<int>* m_pHidden;
    std::string m_strCaption;
};

class CKvRepChooseReportsDlg : public kvui::KvDialog
{
public:
    enum { IDD = 142, IDC_FIRST_BOX = 1012, kMaxReports = 30 };

    // One box per label, ticked where the flag is 1; at most 30 reports can
    // be offered: the flags of further reports are set to 0 on OK.
    CKvRepChooseReportsDlg(const std::vector<std::string>* labels, std::vector<unsigned char>* flags,
                           QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    const std::vector<std::string>* m_pLabels;
    std::vector<unsigned char>* m_pFlags;
};

class CKvRepRowScopeDlg : public kvui::KvDialog
{
public:
    enum { IDD = 141, IDC_ALL = 1010, IDC_SELECTION = 1011 };

    explicit CKvRepRowScopeDlg(QWidget* parent = nullptr);
    // 0 "All", 1 "Selection"; set before DoModal, read after OK.
    int m_nChoice = 0;

protected:
    bool OnInitDialog() override;
    void OnOK() override;
};

class CKvRepTableTextDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14817, IDC_TEXT = 31054 };

    explicit CKvRepTableTextDlg(std::string text, QWidget* parent = nullptr);

protected:
    bool OnInitDialog() override;

private:
    std::string m_strText;
};

class CKvRepMultiSortDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 146,
        IDC_LEVEL1 = 1013,
        IDC_ASC1 = 1014,
        IDC_DESC1 = 1015,
        IDC_LEVEL2 = 1016,
        IDC_ASC2 = 1017,
        IDC_DESC2 = 1018,
        IDC_LEVEL3 = 1019,
        IDC_ASC3 = 1020,
        IDC_DESC3 = 1021
    };

    // The caller's lists: the level list 3 entries long (a column or -1),
    // the direction list one entry per title (1 ascending).
    CKvRepMultiSortDlg(const std::vector<std::string>* columnTitles, std::vector<int>* levelColumns,
                       std::vector<char>* ascending, QWidget* parent = nullptr);

    // Validates level `level` (1-3) against the two others.
    bool CheckLevel(int level, int other1, int other2, bool optional);

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnSelChangeLevel(int level);
    int Selection(int level) const;
    std::string TitleOf(int level) const;

    const std::vector<std::string>* m_pColumnTitles;
    std::vector<int>* m_pLevelColumns;
    std::vector<char>* m_pAscending;
    std::vector<int> m_levelCombos;       // control ids in level order
    std::vector<int> m_directionButtons;  // ascending, descending per level
    int m_nLevels = 3;
};

// The progress of a download: percent steps on the progress dialog; a Cancel
// there stops the download.
class CKvDownloadProgress
{
public:
    explicit CKvDownloadProgress(CKvGuiProgressDlg* dialog = nullptr);
    virtual ~CKvDownloadProgress() = default;

    // false: abort the download (Cancel was pressed).
    bool OnProgress(long long progress, long long progressMax);
    int LastPercent() const { return m_nLastPercent; }

    CKvGuiProgressDlg* m_pDialog;

private:
    int m_nLastPercent = 0;
};
