// The viewer wizard of the log images: step 1 chooses between a program
// picked on the disk and one of the known viewers; the disk step picks an
// executable; the search step sets up a quick search (known places below one
// mounted volume) or a full search (one folder tree); the list step runs the
// search and lists the known viewers found; the finish page stores the
// choice.  The pages read and write the sheet's settings store (the report
// window's log-image store) under the keys below.
//
// Known viewers come from "TAB\logimage.txt" in the home folder, one per
// line: file name, "#", display name, "#", folder below the volume.
#pragma once

#include "KvRepViewerList.h"
#include "KvWizardSheet.h"

#include <map>
#include <string>
#include <vector>

class CKvSettings;

namespace kvviewer {

inline constexpr const char* NAME = "VIEWER_NAME";
inline constexpr const char* PATH = "VIEWER_PATH";
inline constexpr const char* CHOOSE_RECOMMENDED = "VIEWER_C_R";
inline constexpr const char* QUICK_SEARCH = "QUICK_SEARCH";
inline constexpr const char* QUICK_SEARCH_DRIVE = "QUICK_SEARCH_DRIVE";
inline constexpr const char* PROGRAM_FOLDER = "PROGRAM_FOLDER";
inline constexpr const char* NEED_NEW_SEARCH = "NEED_NEW_SEARCH";

// A volume is a mount point here, not a drive letter.
inline constexpr const char* DEFAULT_DRIVE = "/";
inline constexpr const char* DEFAULT_PROGRAM_FOLDER = "/usr/";

// The entry added after the list file: the desktop's browser.
KnownViewer BrowserEntry();
// The list file of the home folder, with the browser entry; the message of
// a missing file and its one fallback entry when it cannot be read.
std::vector<KnownViewer> ReadViewerList();

struct SearchResult
{
    std::map<std::string, std::string> paths; // file name -> where found (the last find)
    std::vector<std::string> found;            // file names in the order found, browser left out
};

// Quick search: each viewer at volume + folder + file name.
SearchResult QuickSearch(const std::vector<KnownViewer>& viewers, const std::string& volume);
// Full search of the tree below `root`, subfolders first; linked folders
// are not entered, so a link loop cannot trap the search.
SearchResult FullSearch(const std::vector<KnownViewer>& viewers, const std::string& root);

// The roots of the mounted volumes, each ending in "/".
std::vector<std::string> MountedVolumes();

} // namespace kvviewer

class CKvRepSelectViewerSheet;

// Step 1 (14801).
class CKvRepSelectViewerPage1 : public CKvWizardPage
{
public:
    enum { IDD = 14801, IDC_FROM_DISK = 31000, IDC_FROM_LIST = 31001, IDC_CURRENT = 31018, IDC_VIEW_LIST = 31028 };
    explicit CKvRepSelectViewerPage1(CKvSettings* store);
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardNext() override;

protected:
    bool OnInitDialog() override;

private:
    void OnRadio();
    void OnViewList();
    CKvSettings* m_pSettings;
};

// A program from the disk (14807).
class CKvRepSelectViewerPage1A : public CKvWizardPage
{
public:
    enum { IDD = 14807, IDC_PATH = 31016, IDC_BROWSE = 31015 };
    explicit CKvRepSelectViewerPage1A(CKvSettings* store);
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardBack() override { return 14801; }
    int OnWizardNext() override;
    // What Browse does with the file the user picked: checks it and, when
    // it is a program, shows and stores it; false with the refusal shown.
    bool TakeChosenFile(const std::string& path);

private:
    void OnBrowse();
    CKvSettings* m_pSettings;
};

// Search options (14806).
class CKvRepSelectViewerPage1B : public CKvWizardPage
{
public:
    enum {
        IDD = 14806,
        IDC_QUICK = 31021,
        IDC_FULL = 31022,
        IDC_DRIVE = 31024,
        IDC_DRIVE_LABEL = 31025,
        IDC_FOLDER = 31013,
        IDC_FOLDER_LABEL = 31023,
        IDC_FOLDER_BROWSE = 31014
    };
    explicit CKvRepSelectViewerPage1B(CKvSettings* store);
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardBack() override { return 14801; }
    int OnWizardNext() override;

private:
    void OnRadio();
    void OnBrowse();
    CKvSettings* m_pSettings;
};

// The known viewers found (14802).
class CKvRepSelectViewerPage2 : public CKvWizardPage
{
public:
    enum { IDD = 14802, IDC_LIST = 31004, IDC_TEXT = 31020 };
    explicit CKvRepSelectViewerPage2(CKvSettings* store);
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardBack() override { return 14806; }
    int OnWizardNext() override;
    const kvviewer::SearchResult& Result() const { return m_result; }

private:
    CKvSettings* m_pSettings;
    std::vector<kvviewer::KnownViewer> m_viewers;
    kvviewer::SearchResult m_result;
    std::vector<std::string> m_listed; // file names behind the list's entries
};

// The finish page (14803): shows the choice; Finish stores it.
class CKvRepSelectViewerFinish : public CKvWizardPage
{
public:
    enum { IDD = 14803, IDC_TEXT = 31017 };
    explicit CKvRepSelectViewerFinish(CKvSettings* store);
    static const kvui::DialogResource& Resource();
    bool OnSetActive() override;
    int OnWizardBack() override;
    bool OnWizardFinish() override;

private:
    CKvSettings* m_pSettings;
};

// The known viewers of the list file (dialog 14808), opened by "View List".
class CKvRepViewerListDlg : public kvui::KvDialog
{
public:
    enum { IDD = 14808, IDC_LIST = 31005 };
    explicit CKvRepViewerListDlg(const std::vector<kvviewer::KnownViewer>& viewers, QWidget* parent = nullptr);
    static const kvui::DialogResource& Resource();

protected:
    bool OnInitDialog() override;

private:
    std::vector<kvviewer::KnownViewer> m_viewers;
};

class CKvRepSelectViewerSheet : public CKvWizardSheet
{
public:
    // The pages share `store`, which Finish saves to the work folder.
    explicit CKvRepSelectViewerSheet(CKvSettings* store, QWidget* parent = nullptr);
};
