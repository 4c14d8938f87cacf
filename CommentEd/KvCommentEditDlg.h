// The comment editor's dialog and the cutting of comments into rows.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class QTreeWidget;

// A comment's text in pieces of at most 71 characters, cut at blanks.
std::vector<std::string> CutComment(const std::string& text);

class CKvCommentEditDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 1000, IDC_LIST = 1000, IDC_NEW = 1001, IDC_DELETE = 1002, IDC_DATE = 1003, IDC_USER = 1004,
        IDC_COMMENT = 1005, IDC_GROUP = 1006, IDC_DATE_LABEL = 1007, IDC_USER_LABEL = 1008,
        IDC_COMMENT_LABEL = 1009, IDC_RERUN = 1010, IDC_PRINT = 1011
    };

    CKvCommentEditDlg(int kind, std::string id, std::string table, std::string user, std::string password,
                      std::string service, bool showRerunNote, QWidget* parent = nullptr);

    static const kvui::DialogResource& Resource();

    // Rewrites the id's rows in one transaction; false (and the dialog
    // still modified) when that failed.
    bool Save();
    bool IsModified() const { return m_bModified; }
    QTreeWidget* List() const;

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void Load();
    void EnableEdit(bool enable);
    void ClearEdit();
    void OnSelect();
    void OnNew();
    void OnDelete();
    void OnPrint();
    int Selected() const;

    int m_nKind;
    std::string m_strId, m_strTable, m_strUser, m_strPassword, m_strService;
    bool m_bShowRerun;
    bool m_bModified = false;
    bool m_bFilling = false; // edits being filled from a row
};
