// CFilePickCtrl (15124): a self-contained browser of folders and files:
// the file-system roots, the current folder, a list of its sub-folders and
// of the files matching the chosen file type ("[Up one directory]" or, at a
// root, "[Root]" first), a file-type list and, for saving, a file name.  It
// returns one path, or the paths of every selected file.  Folder names
// starting with "." are not listed; names are shown capitalised ("report
// data.TXT" as "Report Data.txt") but paths use the real names.
//
// CKvImportFromDlg (15117 "Folder"): whether saved files are loaded from
// the user's work folder or the system folder; the choice is kept for the
// whole program.
#pragma once

#include "KvReusableDialog.h"

#include <string>
#include <vector>

class QListWidgetItem;

class CFilePickCtrl : public CKvReusableDialog
{
public:
    enum {
        IDD = 15124,
        IDC_FOLDER = 29183,
        IDC_TYPE = 29184,
        IDC_LIST = 29185,
        IDC_TYPE_LABEL = 29186,
        IDC_FOLDER_LABEL = 29187,
        IDC_NAME = 29188,
        IDC_DRIVE = 29189,
        IDC_NAME_LABEL = 29190
    };
    // Item data of the first entry.
    static constexpr int ITEM_UP = -1;
    static constexpr int ITEM_ROOT = -2;
    static constexpr std::size_t MAX_PATH_TEXT = 1023;

    explicit CFilePickCtrl(QWidget* parent = nullptr);
    ~CFilePickCtrl() override;

    static const kvui::DialogResource& Resource();

    // The folder shown first (ending with a separator).
    void SetStartPath(const char* folder);
    void SetDirOnly(int on);
    // 0 hides the current-folder label and edit.
    void SetShowPath(int show) { m_nShowPath = show; }
    void SetLargeDriveIcons(int on) { m_bLargeDriveIcons = on; }
    void SetLargeFilesIcons(int on) { m_bLargeFileIcons = on; }
    // Leaves out the default type "All files (*.txt)".
    void SetCustomFileExt(int on) { m_bCustomTypesOnly = on; }
    void SetSaveFileFlag(int on) { m_bSaveFile = on; }
    // "Description (pattern)"; 0 when refused (folders only, or no
    // pattern in parentheses), else 1.
    int AddFilemask(const char* mask);
    void DeleteFilemasks();

    // Runs the dialog with `caption`; IDOK or IDCANCEL.
    virtual int DoModal(const char* caption);
    // The chosen path (the caller provides 1,024 bytes).
    void GetSelectedItem(char* out) const;
    std::string GetSelectedItem() const { return m_strResult; }
    // The paths of every file selected at the last OK on a file; their number.
    int GetMultipleSelectedItem(std::vector<std::string>& items) const;
    std::string GetCurrentFolder() const { return m_strCurrent; }

    // The name as the list shows it.
    static std::string DisplayName(const std::string& name);

protected:
    bool OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

private:
    void Populate();
    void OnDoubleClick(QListWidgetItem* item);
    void SizeDropDown(int id);
    std::string Pattern() const;

    std::string m_strCaption;
    std::string m_strCurrent = "/";
    std::string m_strResult;
    std::string m_strStart;
    std::vector<std::string> m_selected;
    int m_bLargeDriveIcons = 0;
    int m_bLargeFileIcons = 0;
    int m_bDirOnly = 0;
    int m_nShowPath = 1;
    int m_nCurrentType = 0;
    int m_bCustomTypesOnly = 0;
    int m_bSaveFile = 0;
    std::vector<std::string> m_masks;
    int m_nWidest = 0;
};

class CKvImportFromDlg : public CKvReusableDialog
{
public:
    enum { IDD = 15117, IDC_USER_FOLDER = 23771, IDC_SYSTEM_FOLDER = 23772 };

    explicit CKvImportFromDlg(QWidget* parent = nullptr);
    ~CKvImportFromDlg() override;

    static const kvui::DialogResource& Resource();

    // The choice, shared by every instance; true when the program starts.
    static bool IsUserFolder() { return m_bstatUserFolder; }
    // Whether the registry's work and home folders are the same text.
    static bool IsUserFolderSameAsSysFolder();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    static bool m_bstatUserFolder;
};
