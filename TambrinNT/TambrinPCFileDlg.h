// CTambrinPCFileDlg: the open and save dialogs of the map program's
// commands, in the form the commands use them: a filter text of
// "description|pattern|" pairs, a starting folder, a title, a default
// extension, and after OK the chosen path(s), file name, extension and the
// filter index (from 1).  The Delete Maps dialog is one with its accept
// button reading "Delete".
//
// Tests script the dialogs: a hook set with S_SetScript answers in place
// of the user (it sees the dialog's set-up and fills the result).
#pragma once

#include <functional>
#include <string>
#include <vector>

class QWidget;

class CTambrinPCFileDlg
{
public:
    enum Flags : unsigned {
        OFN_READONLY = 0x1,
        OFN_OVERWRITEPROMPT = 0x2,
        OFN_HIDEREADONLY = 0x4,
        OFN_ALLOWMULTISELECT = 0x200,
        OFN_PATHMUSTEXIST = 0x800,
        OFN_FILEMUSTEXIST = 0x1000
    };

    CTambrinPCFileDlg(bool open, const std::string& defaultExt, const std::string& fileName, unsigned flags,
                      const std::string& filter, QWidget* parent);

    void SetTitle(const std::string& title) { m_strTitle = title; }
    void SetInitialFolder(const std::string& folder) { m_strInitialFolder = folder; }
    void SetFilterIndex(int index) { m_nFilterIndex = index; }
    void SetAcceptLabel(const std::string& label) { m_strAcceptLabel = label; }
    void SetFileName(const std::string& name) { m_strFileName = name; }
    // The map name as the starting file name when the field can hold it
    // (255 characters), else a message and no name.
    void SetMapName(const std::string& name);
    // A save dialog's question before the chosen file is replaced, in place
    // of the dialog's own (with the overwrite prompt): asked on OK with the
    // chosen path and filter index (from 1); false keeps the dialog open
    // (a scripted one then counts as cancelled).
    using ReplaceQuestion = std::function<bool(const std::string& path, int filterIndex)>;
    void SetReplaceQuestion(ReplaceQuestion question) { m_replaceQuestion = std::move(question); }

    // IDOK (1) or IDCANCEL (2).
    int DoModal();

    // Set-up, as the dialog shows it.
    bool IsOpen() const { return m_bOpen; }
    const std::string& GetTitle() const { return m_strTitle; }
    const std::string& GetInitialFolder() const { return m_strInitialFolder; }
    const std::string& GetFilter() const { return m_strFilter; }
    const std::string& GetDefaultExt() const { return m_strDefaultExt; }
    const std::string& GetAcceptLabel() const { return m_strAcceptLabel; }
    unsigned GetFlags() const { return m_nFlags; }
    // The filters as (description, pattern) pairs.
    std::vector<std::pair<std::string, std::string>> Filters() const;

    // Result.
    std::string GetPathName() const { return m_vecPaths.empty() ? std::string() : m_vecPaths.front(); }
    const std::vector<std::string>& GetPathNames() const { return m_vecPaths; }
    // The name without folder, and its extension without the period.
    std::string GetFileName() const;
    std::string GetFileExt() const;
    int GetFilterIndex() const { return m_nFilterIndex; }
    // The initial file name before, what the user typed after.
    const std::string& GetInitialName() const { return m_strFileName; }

    // Why a save dialog's OK refuses a name typed (or a whole path) in the
    // folder shown: a folder separator in a name, a character a file
    // system refuses, or (path must exist) a folder that is not there; ""
    // when it is taken.
    static std::string S_RefusedName(const std::string& typed, const std::string& folder, bool pathMustExist);

    // A script answers: it may set the paths (SetResult) and returns IDOK or
    // IDCANCEL.  Null restores the real dialog; its answer meets the checks
    // of OK (a refused one is said and counts as cancelled).
    using Script = std::function<int(CTambrinPCFileDlg& dialog)>;
    static void S_SetScript(Script script);
    void SetResult(const std::vector<std::string>& paths, int filterIndex);

private:
    int RunQtDialog();

    bool m_bOpen;
    std::string m_strDefaultExt;
    std::string m_strFileName;
    unsigned m_nFlags;
    std::string m_strFilter;
    QWidget* m_pParent;
    std::string m_strTitle;
    std::string m_strInitialFolder;
    std::string m_strAcceptLabel;
    int m_nFilterIndex = 1;
    std::vector<std::string> m_vecPaths;
    ReplaceQuestion m_replaceQuestion;
};
