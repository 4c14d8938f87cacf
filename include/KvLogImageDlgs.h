// Log-image options of a report window: the settings store "logimage.tsf"
// (the user's copy in the work folder's SETTINGS folder, the system copy in
// the home folder's), its keys, the working folder of downloaded images with
// one folder per image kind, and the three option dialogs of the report
// window's Tools menu: the working folder (14805), its size limit (14810,
// also the check before every download) and the download source (14809).
//
// A save merges the keys this window changed into the file as it is on disk
// at that moment, so two report windows never undo each other's choices.
#pragma once

#include "kvdialog.h"

#include <cstdint>
#include <string>

class CKvSettings;

namespace kvlogimage {

// Keys of the log-image store.
inline constexpr const char* FOLDER = "LOGIMAGE_FOLDER";
inline constexpr const char* BUFF_ON = "LOGIMAGE_BUFF_ON";
inline constexpr const char* BUFF_SIZE = "LOGIMAGE_BUFF_SIZE";
inline constexpr const char* SRC_DEFAULT = "LOGIMAGE_SRC_DEFAULT";
inline constexpr const char* SRC_PATH = "LOGIMAGE_SRC_PATH";
inline constexpr const char* OPEN = "OPEN_LOGIMAGE";
inline constexpr const char* NOT_SHOW_DLG = "NOT_SHOW_LOGIMAGE_DLG";
inline constexpr const char* PROGRAM_FOLDER = "PROGRAM_FOLDER";
inline constexpr const char* AUTO_FILL = "AUTO_FILL_SLAVE_REPORT";
inline constexpr const char* FILE_NAME = "logimage.tsf";

inline constexpr const char* UNKNOWN_KIND = "File type unknown. Download failed!";

// The folder of an image kind (a report title such as "Log Images") below
// the working-folder root; false for a kind that has none.
bool KindFolderName(const std::string& kind, std::string& folder);

// The per-user work folder ("" when the registry names none).
std::string WorkFolder();
// The home folder ("" when the registry names none).
std::string HomeFolder();
// The root of the working folder: LOGIMAGE_FOLDER, or the work folder and a
// separator ("" when neither is known).
std::string Root(const CKvSettings* store);

// A text from a report row made fit to be one component of a local path:
// separators and control characters become "_", and "." or ".." cannot
// climb out of the folder it is put in.
std::string SafePathPart(const std::string& text);

// The log-image store's file in a work or home folder ("" for no folder).
std::string SettingsFile(const std::string& folder);

// The log-image store of a new report window: the user's copy, else the
// system copy, else the defaults (the store then names the system copy).
// The caller owns it; nothing in it counts as changed.
CKvSettings* LoadLogImageSettings();

// Bytes of the files in the folder and below it, without following links;
// 0 when the folder cannot be read.
std::uint64_t FolderSize(const std::string& folder);
// Removes the folder with everything in it (links are removed, not
// followed), with the messages of the option dialogs; true when it is gone
// or was not there.
bool DeleteImageFolder(const std::string& folder);

// Whether a folder lies on a local disk (not a network share); what the
// "Save settings to system folder" boxes depend on.
bool IsLocalFixedFolder(const std::string& folder);
// A file-system type (as the mount table names it) that reaches another
// machine.
bool IsNetworkFileSystem(const std::string& type);

} // namespace kvlogimage

// Writes the store as "logimage.tsf" to the work folder's SETTINGS folder
// (toWorkFolder) or the home folder's.
bool SaveLogImageSettings(CKvSettings* store, bool toWorkFolder);
// Writes the store as fileName in that SETTINGS folder (created when
// missing); the store keeps the new file name.  Only the keys the store
// changed are written; the others keep what the file holds.
bool SaveSettingsFile(CKvSettings* store, const std::string& fileName, bool toWorkFolder);
// The home folder lies on a local disk.
bool IsHomeOnFixedDrive();

class CKvLogImageFolderDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14805, IDC_FOLDER = 31012, IDC_BROWSE = 31010, IDC_SAVE_SYSTEM = 31033, IDC_NOT_SHOW = 31035 };

    explicit CKvLogImageFolderDlg(QWidget* parent = nullptr);
    ~CKvLogImageFolderDlg() override;
    static const kvui::DialogResource& Resource();

    void SetSettings(CKvSettings* store) { m_pSettings = store; }
    // Browse picked a folder other than the one shown before.
    bool IsFolderChanged() const { return m_bFolderChanged; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();
    std::string CurrentFolder() const;

    CKvSettings* m_pSettings = nullptr; // the frame's, not owned
    bool m_bFolderChanged = false;
};

class CKvLogImageSizeDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14810, IDC_LIMIT = 31042, IDC_SIZE = 31045, IDC_DELETE = 31044, IDC_SAVE_SYSTEM = 31046 };

    explicit CKvLogImageSizeDlg(CKvSettings* store, QWidget* parent = nullptr);
    ~CKvLogImageSizeDlg() override;
    static const kvui::DialogResource& Resource();

    void SetKind(std::string kind) { m_strKind = std::move(kind); }
    // The check before a download of an image of the dialog's kind: true
    // when the download may go on.
    bool CheckFolderSize();

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnLimit();
    void OnDeleteNow();

    CKvSettings* m_pSettings;
    std::string m_strKind = "Log Images";
};

class CKvLogImageSourceDlg : public kvui::KvDialog
{
public:
    enum {
        IDD = 14809,
        IDC_KORVANE = 31039,
        IDC_CHOOSE = 31040,
        IDC_SOURCE = 31037,
        IDC_BROWSE = 31038,
        IDC_SAVE_SYSTEM = 31041
    };

    explicit CKvLogImageSourceDlg(QWidget* parent = nullptr);
    ~CKvLogImageSourceDlg() override;
    static const kvui::DialogResource& Resource();

    void SetSettings(CKvSettings* store) { m_pSettings = store; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnRadio();
    void OnBrowse();

    CKvSettings* m_pSettings = nullptr;
};
