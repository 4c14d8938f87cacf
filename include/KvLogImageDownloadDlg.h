// CKvLogImageDownloadDlg (dialog 14804 "Log Image Download"): downloads
// the image file of one report row from the image server (or the custom
// source of the log-image options) into the working folder and opens it
// with the desktop's program for its type, with the chosen viewer, or
// shows its folder.  "Do not show me this dialog again" makes the last
// choice permanent.  The grid view uses the object without showing it to
// tell whether a row's file is already there (IsDownloaded).
//
// The server is the registry value IMAGE_SERVER of the product key (scheme
// and host, such as "http://images.example.com"); "Open With" runs the
// viewer wizard (KvRepSelectViewer.h), whose choice (VIEWER_PATH) opens the
// file.
//
// Every folder and file name taken from a row stays inside the image kind's
// folder; a failed or cancelled download keeps the file that was there.
#pragma once

#include "kvdialog.h"

#include <QUrl>

#include <string>

class CKvSettings;

class CKvLogImageDownloadDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14804,
        IDC_HELP_TEXT = 31019,
        IDC_NOT_SHOW = 31034,
        IDC_OPEN = 31010,
        IDC_OPEN_WITH = 31056,
        IDC_SAVE = 31009
    };

    explicit CKvLogImageDownloadDlg(QWidget* parent = nullptr);
    ~CKvLogImageDownloadDlg() override;
    static const kvui::DialogResource& Resource();

    void SetSettings(CKvSettings* store) { m_pSettings = store; }
    void SetLocation(std::string text) { m_strLocation = std::move(text); }
    void SetWellLabel(std::string text) { m_strWellLabel = std::move(text); }
    void SetLogId(std::string text) { m_strLogId = std::move(text); }
    void SetFileId(std::string text) { m_strFileId = std::move(text); }
    void SetServerPath(std::string text) { m_strServerPath = std::move(text); }
    void SetKind(std::string text) { m_strKind = std::move(text); }
    void SetLeaseNumber(std::string text) { m_strLeaseNumber = std::move(text); }
    void SetUnitNumber(std::string text) { m_strUnitNumber = std::move(text); }

    // Shows the dialog, or, when it is not to be shown, repeats the last
    // choice at once (IDOK).
    int DoModal();

    // The row's file is in the working folder; makes no folder and shows
    // no message.
    bool IsDownloaded();

    bool Download();
    bool PrepareFolder();
    bool BuildPaths();
    void OpenDownloaded();
    void SaveAndShowFolder();
    void OpenWithChooser(const std::string& path);

    std::string GetTargetFolder() const { return m_strTargetFolder; }
    std::string GetLocalFile() const { return m_strLocalFile; }
    QUrl GetAddress() const { return m_address; }

    // The image server's scheme and host ("" when none is set).
    static std::string ServerBase();

protected:
    bool OnInitDialog() override;

private:
    void OnOpen();
    void OnSave();
    void OnOpenWith();
    void StoreChoice(bool open);
    // The target folder and local file, made without touching the disk;
    // `quiet`: no message for a kind without a folder.
    bool ComposeLocal(bool quiet);
    bool ComposeAddress();
    // Downloads the address through a temporary beside the local file.
    bool Fetch();

    CKvSettings* m_pSettings = nullptr; // the frame's, not owned
    std::string m_strLocation;
    std::string m_strWellLabel;
    std::string m_strTargetFolder;
    std::string m_strLogId;
    std::string m_strFileId;
    std::string m_strServerPath;
    std::string m_strKind = "Log Images";
    std::string m_strLeaseNumber;
    std::string m_strUnitNumber;
    std::string m_strLocalFile;
    QUrl m_address;
};
