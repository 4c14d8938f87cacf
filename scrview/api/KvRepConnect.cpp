// The library's parts joined at its start: the report links of the HTML
// pages open report windows, the HTML report keys get their frame, and the
// report frame's image, graph and formatted-report commands run the command
// functions of the log-image part.
#include "KvRepWindows.h"

#include "KvHtmlRptView.h"
#include "KvLogImageDownloadDlg.h"
#include "KvRepCommands.h"
#include "KvRepData.h"
#include "KvRepDoc.h"
#include "KvRepFrame2.h"
#include "KvRepThread.h"
#include "KvRepView.h"
#include "KvWindowMessage.h"
#include "scrview.h"

#include <map>
#include <memory>
#include <vector>

namespace {

// A grid view as the command functions see it.
class ViewCommands : public IKvRepCommandView
{
public:
    explicit ViewCommands(CKvRepView& view) : m_view(view) {}
    int GetRecordCount() const override { return m_view.GetRowCount(); }
    int GetSelectedCount() const override { return m_view.GetSelectedCount(); }
    bool GetSelectedText(const std::string& title, std::string& value) const override
    {
        return m_view.GetSelectedText(title, value);
    }
    bool GetSelectedInt(const std::string& title, int& value) const override
    {
        return m_view.GetSelectedInt(title, value);
    }

private:
    CKvRepView& m_view;
};

// A report frame as the command functions see it; lives for one command.
class FrameCommands : public IKvRepCommandWindow
{
public:
    explicit FrameCommands(CKvRepFrame& frame) : m_frame(frame) {}
    std::string Caption() const override { return m_frame.windowTitle().toStdString(); }
    int ActiveReport() const override { return m_frame.GetDocument() ? m_frame.GetDocument()->GetActiveReport() : -1; }
    std::string ReportOptions(int n) const override
    {
        const CKvRepData* data = m_frame.GetDocument() && n >= 0 ? m_frame.GetDocument()->GetReport(n) : nullptr;
        return data ? data->GetCaption() : std::string();
    }
    IKvRepCommandView* View(int n) const override
    {
        CKvRepView* view = m_frame.GetDocument() && n >= 0 ? m_frame.GetDocument()->GetView(n) : nullptr;
        if (!view)
            return nullptr;
        auto& adapter = m_views[n];
        if (!adapter)
            adapter = std::make_unique<ViewCommands>(*view);
        return adapter.get();
    }
    int MasterSelectedCount() const override { return Master() ? Master()->GetSelectedCount() : 0; }
    bool FindDatasetOfReport(const std::string& key, std::string& dataset) const override
    {
        CKvRepDoc* doc = m_frame.GetDocument();
        return doc && doc->GetDataSet() && doc->GetDataSet()->FindDatasetOfReport(key, dataset);
    }
    bool GetSelectedKeys(std::vector<std::string>& keys) const override
    {
        return Master() && Master()->GetSelectedKeys(keys, false);
    }
    bool GetWellHeaderDataset(std::string& dataset) const override
    {
        return Master() && Master()->GetWellHeaderDataset(dataset);
    }
    std::string MasterKey() const override
    {
        return m_frame.GetDocument() ? m_frame.GetDocument()->GetMasterReportKey() : std::string();
    }
    bool ShowAllRecords() const override { return m_frame.IsShowAllRecords(); }
    bool GetNavKeys(std::vector<CKvNavKey>& keys, bool current, bool all) const override
    {
        return Master() && Master()->GetNavKeys(keys, current, all);
    }
    CKvSettings* LogImageSettings() const override { return m_frame.GetLogImageSettings(); }
    QWidget* Window() const override { return &m_frame; }
    void RefreshDetails() override { m_frame.RefreshDetails(); }

private:
    CKvRepViewMx* Master() const { return m_frame.GetMasterView(); }

    CKvRepFrame& m_frame;
    mutable std::map<int, std::unique_ptr<ViewCommands>> m_views;
};

KvRepFrameCommand Run(void (*command)(IKvRepCommandWindow&))
{
    KvRepFrameCommand c;
    c.run = [command](CKvRepFrame& frame) {
        FrameCommands window(frame);
        command(window);
    };
    return c;
}

void ConnectFrameCommands()
{
    KvRepFrameHooks& hooks = CKvRepFrame::Hooks();
    hooks.commands[ID_REP_LOG_IMAGE] = Run(&kvrepcmd::OnLogImage);
    hooks.commands[ID_REP_PROD_GRAPH] = Run(&kvrepcmd::OpenProductionGraph);
    hooks.commands[ID_REP_SELECT_FOLDER] = Run(&kvrepcmd::OnSelectFolder);
    hooks.commands[ID_REP_SELECT_SOURCE] = Run(&kvrepcmd::OnSelectSource);
    hooks.commands[ID_REP_FOLDER_SIZE] = Run(&kvrepcmd::OnFolderSizeControl);
    KvRepFrameCommand notShow = Run(&kvrepcmd::OnToggleNotShowDialog);
    notShow.checked = [](CKvRepFrame& frame) { return kvrepcmd::IsNotShowDialogChecked(FrameCommands(frame)); };
    hooks.commands[ID_REP_NO_LOGIMAGE_DLG] = std::move(notShow);
    hooks.commands[ID_REP_PDF_REPORT].run = [](CKvRepFrame& frame) {
        FrameCommands window(frame);
        kvrepcmd::OpenFormattedReport(window, false, true);
    };
    hooks.downloadLogImages = [](CKvRepFrame& frame, CKvRepView& view) {
        FrameCommands window(frame);
        ViewCommands grid(view);
        kvrepcmd::ShowLogImage(window, grid);
    };
    hooks.openImageFile = [](CKvRepFrame& frame, CKvRepView& view, const std::string& title) {
        FrameCommands window(frame);
        ViewCommands grid(view);
        kvrepcmd::ShowImageFile(window, grid, title);
    };
    hooks.isImageDownloaded = [](CKvRepFrame& frame, const KvLogImageRow& row) {
        CKvLogImageDownloadDlg dlg(&frame);
        dlg.SetSettings(frame.GetLogImageSettings());
        dlg.SetLocation(row.areaBlock);
        dlg.SetWellLabel(row.well);
        dlg.SetLogId(row.logId);
        dlg.SetFileId(row.fileId);
        dlg.SetKind(row.title);
        dlg.SetLeaseNumber(row.leaseNumber);
        dlg.SetUnitNumber(row.unitNumber);
        return dlg.IsDownloaded();
    };
}

} // namespace

namespace kvscrview {

void OpenReportCall(const kvhtmlrpt::ReportCall& call)
{
    // the call's fields in the entry point's order: its `title` is the
    // settings name and its `options` the window's title
    std::vector<char> title(call.options.begin(), call.options.end());
    title.push_back('\0');
    ScreenRptGetdataAndCreate(call.key.c_str(), call.user.c_str(), call.password.c_str(), call.database.c_str(),
                              call.datasets.c_str(), call.where.c_str(), call.parent ? KvWindowHandle(call.parent) : 0,
                              call.windowName.c_str(), call.title.c_str(), title.data());
}

void ConnectParts()
{
    kvhtmlrpt::SetReportOpener(&OpenReportCall);
    ConnectFrameCommands();
    CKvRepThread::SetHtmlFrameFactory([](CKvRepThread& thread) -> CKvRepFrame* {
        auto* frame = new CKvRepFrame2(thread);
        frame->ActivateFrame();
        return frame;
    });
}

} // namespace kvscrview
