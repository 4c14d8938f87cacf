// Export of chosen reports to the spreadsheet loader, and their printing.
#include "KvRepFrame.h"

#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepDoc.h"
#include "KvRepView.h"

#include "KvProgramStarter.h"
#include "KvUtRegistry.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace {

constexpr int kAskRows = 1000000;

// "" without a work folder
std::string WorkFolder()
{
    return kvfs::NativePath(CKvUtRegistry::S_GetUserWorkFolder());
}

// Restores the active report when the export ends, however it ends.
struct ActiveReportKeeper
{
    CKvRepDoc* doc;
    int active;
    ~ActiveReportKeeper()
    {
        if (doc)
            doc->SetActiveReport(active);
    }
};

} // namespace

bool CKvRepFrame::ExportReports(int mode)
{
    // the spreadsheet's files go to the work folder: refused before the
    // dialog without one
    if (!m_pDoc || (mode == 1 && !CKvUtRegistry::S_CommandHasWorkFolder()))
        return true;
    const int count = m_pDoc->GetReportCount();
    const int active = m_pDoc->GetActiveReport();
    std::vector<std::string> labels;
    std::vector<unsigned char> flags;
    for (int n = 0; n < count; ++n) {
        labels.push_back(m_pDoc->GetReport(n)->GetCaption());
        flags.push_back(n == 0 || n == active ? 1 : 0);
    }
    CKvRepChooseReportsDlg dialog(&labels, &flags, this);
    if (dialog.DoModal() == kvui::IDOK)
        ProcessChosenReports(flags, mode);
    return true;
}

bool CKvRepFrame::ProcessChosenReports(const std::vector<unsigned char>& flags, int mode)
{
    if (!m_pDoc)
        return false;
    bool queried = false;
    const auto exportChosen = [&]() -> bool {
        ActiveReportKeeper keep{m_pDoc, m_pDoc->GetActiveReport()};
        CKvRepViewMx* master = GetMasterView();
        const int selected = master ? master->GetSelectedCount() : 0;
        bool allRows = true;
        if (selected > 0) {
            CKvRepRowScopeDlg scope(this);
            scope.m_nChoice = selected > 1 ? 1 : 0;
            if (scope.DoModal() != kvui::IDOK)
                return false;
            allRows = scope.m_nChoice == 0;
        }
        long long total = 0;
        for (int n = 0; n < m_pDoc->GetReportCount() && n < static_cast<int>(flags.size()); ++n) {
            if (flags[static_cast<std::size_t>(n)] != 1)
                continue;
            CKvRepView* view = m_pDoc->GetView(n);
            if (!view)
                continue;
            int rows = 0;
            if (n == 0) {
                if (mode == 1) {
                    view->WriteExportFiles(&rows, allRows);
                    total += rows;
                } else {
                    view->PrintReport(false, allRows);
                }
                continue;
            }
            m_pDoc->SetActiveReport(n);
            std::vector<std::string> keys;
            if (master)
                master->GetSelectedKeys(keys, allRows);
            m_pDoc->SetDetailsFilled(true);
            queried = true;
            m_pDoc->GetReport(n)->QueryByMasterIds(keys);
            view->RefreshGrid();
            if (mode == 1) {
                view->WriteExportFiles(&rows, true);
                total += rows;
            } else {
                view->PrintReport(false, true);
            }
        }
        if (mode != 1)
            return true;
        if (total >= kAskRows) {
            char text[512];
            std::snprintf(text, sizeof text,
                          "You have selected more than %d rows.\nIt is quicker to create a text file or use the "
                          "'Express Excel' button\nto export large amount of data.\nClick File||Save As to create a "
                          "text file.\nSelect OK to continue, Cancel to cancel the process.",
                          kAskRows);
            if (kvui::ShowMessage(text, "", KV_MB_OKCANCEL) != KV_IDOK)
                return false;
        }
        StartSpreadsheetLoader(flags);
        return true;
    };
    const bool done = exportChosen();
    // The chosen tabs hold the records of the rows exported: they show the
    // master's selection again, as the highlighted row says.
    if (queried) {
        CKvRepViewMx* master = GetMasterView();
        if (master && master->GetSelectedCount() > 0)
            RefreshDetails();
        else
            ClearDetails();
    }
    return done;
}

bool CKvRepFrame::StartSpreadsheetLoader(const std::vector<unsigned char>& flags)
{
    std::string keys;
    std::vector<std::string> names;
    for (int n = 0; n < m_pDoc->GetReportCount() && n < static_cast<int>(flags.size()); ++n) {
        if (flags[static_cast<std::size_t>(n)] != 1)
            continue;
        names.push_back(m_pDoc->GetReport(n)->GetReportKey());
        keys += names.back() + "\r\n";
    }
    const int count = static_cast<int>(names.size());
    const std::string folder = CKvRepView::S_WorkSubfolder("OutPut");
    if (folder.empty())
        return false;
    const std::string work = WorkFolder();
    const std::string list = folder + "/temfile.txt";
    std::string error;
    if (!kvfs::WriteFileAtomic(list, std::to_string(count) + "\r\n" + keys, &error)) {
        kvui::ShowMessage("Can't open file " + list + (error.empty() ? "" : ": " + error));
        return false;
    }
    const std::string home =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), true);
    const std::string program =
        kvfs::NativePath(kvfs::JoinPath(home == CKvUtRegistry::NO_VALUE ? std::string() : home, "App/scrviewExcl"));
    // the loader is started with its arguments as a list, never through a
    // shell; it removes the files it reads, and they go here when it cannot
    // be started
    if (!kvfs::IsFile(program) || !tambrin::StartProgram({program, work}, std::string())) {
        std::vector<std::string> files{list};
        for (const std::string& name : names)
            for (const char* kind : {".hdr", ".txt"})
                files.push_back(folder + "/" + name + kind);
        // a file that stays is named with the cause
        std::string left;
        for (const std::string& file : files) {
            const int cause = kvfs::Remove(file) == 0 ? 0 : errno;
            if (cause != 0 && cause != ENOENT && cause != ENOTDIR)
                left += "\n" + file + " could not be removed: " + std::strerror(cause);
        }
        kvui::ShowMessage("Can't start " + program + "." + left);
    }
    return true;
}
