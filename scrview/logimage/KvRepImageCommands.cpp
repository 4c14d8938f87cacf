// The report window's image commands, the log-image options of its Tools
// menu and the production graph reports.
#include "KvRepCommands.h"

#include "KvLogImageDlgs.h"
#include "KvLogImageDownloadDlg.h"
#include "KvRepText.h"
#include "KvSettings.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QLibrary>

#include <algorithm>

using namespace kvui;

namespace {

const char* const kNothing = "Nothing selected. Please select one record";

std::string WithoutBlanks(std::string text)
{
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

std::string Column(const IKvRepCommandView& view, const char* title)
{
    std::string value;
    view.GetSelectedText(title, value);
    return value;
}

// The row checks of the image commands; false with the message shown.
bool OneImageRow(const IKvRepCommandView& view)
{
    if (view.GetRecordCount() == 0) {
        ShowMessage("No log image record.");
        return false;
    }
    const int selected = view.GetSelectedCount();
    if (selected == 0) {
        ShowMessage(kNothing);
        return false;
    }
    if (selected > 1) {
        ShowMessage("More than one record selected. Please select one log image record");
        return false;
    }
    return true;
}

bool FolderHasRoom(IKvRepCommandWindow& window, const std::string& kind)
{
    CKvLogImageSizeDlg size(window.LogImageSettings(), window.Window());
    size.SetKind(kind);
    return size.CheckFolderSize();
}

// Splits at the first "." (no owner when there is none).
void SplitDataset(const std::string& dataset, std::string& owner, std::string& table)
{
    const size_t dot = dataset.find('.');
    owner = dot == std::string::npos ? std::string() : dataset.substr(0, dot);
    table = dot == std::string::npos ? dataset : dataset.substr(dot + 1);
}

} // namespace

namespace kvrepcmd {

std::string Location(const std::string& areaAbbr, const std::string& block)
{
    return kvreptext::TrimBlanks(areaAbbr) + WithoutBlanks(block);
}

std::string WellLabel(const std::string& wellNumber, const std::string& wellId)
{
    return "well#" + WithoutBlanks(wellNumber) + "(" + kvreptext::TrimBlanks(wellId) + ")";
}

void OnLogImage(IKvRepCommandWindow& window)
{
    const int active = window.ActiveReport();
    if (window.MasterSelectedCount() == 0) {
        ShowMessage(kNothing);
        return;
    }
    IKvRepCommandView* view = nullptr;
    if (window.Caption() == "Log Images - List Report")
        view = window.View(0);
    else if (window.ReportOptions(active) == "Log Images")
        view = window.View(active);
    else {
        ShowMessage("Please click the Log Images tab to select log image.");
        return;
    }
    if (view)
        ShowLogImage(window, *view);
}

void ShowLogImage(IKvRepCommandWindow& window, IKvRepCommandView& view)
{
    if (!OneImageRow(view))
        return;
    std::string logId;
    if (!view.GetSelectedText("Log ID", logId))
        return;
    if (!FolderHasRoom(window, "Log Images"))
        return;
    CKvLogImageDownloadDlg dlg(window.Window());
    dlg.SetSettings(window.LogImageSettings());
    dlg.SetLocation(Location(Column(view, "Area Abbr"), Column(view, "Block Number")));
    dlg.SetWellLabel(WellLabel(Column(view, "Well Number"), Column(view, "Well ID")));
    dlg.SetLogId(logId);
    dlg.SetKind("Log Images");
    dlg.DoModal();
}

void ShowImageFile(IKvRepCommandWindow& window, IKvRepCommandView& view, const std::string& kind)
{
    if (!OneImageRow(view))
        return;
    const std::string fileId = Column(view, "File ID");
    const std::string path = Column(view, "Path");
    if (!FolderHasRoom(window, kind))
        return;
    std::string block;
    if (kind == "Well File Images") {
        int number = 0;
        if (view.GetSelectedInt("Block Number", number))
            block = std::to_string(number);
    } else if (kind == "Directional Images") {
        block = Column(view, "Block");
    }
    CKvLogImageDownloadDlg dlg(window.Window());
    dlg.SetSettings(window.LogImageSettings());
    dlg.SetLocation(Location(Column(view, "Area Abbr"), block));
    dlg.SetWellLabel(WellLabel(Column(view, "Well Number"), Column(view, "Well ID")));
    dlg.SetFileId(fileId);
    dlg.SetServerPath(path);
    dlg.SetKind(kind);
    dlg.SetLeaseNumber(Column(view, "Lease Number"));
    dlg.SetUnitNumber(Column(view, "Unit Number"));
    dlg.DoModal();
}

void OnSelectFolder(IKvRepCommandWindow& window)
{
    CKvLogImageFolderDlg dlg(window.Window());
    dlg.SetSettings(window.LogImageSettings());
    if (dlg.DoModal() == IDOK && dlg.IsFolderChanged())
        window.RefreshDetails();
}

void OnSelectSource(IKvRepCommandWindow& window)
{
    CKvLogImageSourceDlg dlg(window.Window());
    dlg.SetSettings(window.LogImageSettings());
    dlg.DoModal();
}

void OnFolderSizeControl(IKvRepCommandWindow& window)
{
    CKvLogImageSizeDlg dlg(window.LogImageSettings(), window.Window());
    dlg.DoModal();
}

bool IsNotShowDialogChecked(const IKvRepCommandWindow& window)
{
    int notShow = 0;
    if (CKvSettings* store = window.LogImageSettings())
        store->GetInteger(kvlogimage::NOT_SHOW_DLG, notShow);
    return notShow == 1;
}

void OnToggleNotShowDialog(IKvRepCommandWindow& window)
{
    CKvSettings* store = window.LogImageSettings();
    if (!store)
        return;
    store->SetInteger(kvlogimage::NOT_SHOW_DLG, IsNotShowDialogChecked(window) ? 0 : 1);
    SaveLogImageSettings(store, true);
}

bool ProductionGraphParameters(IKvRepCommandWindow& window, std::string& parameters, bool& lease)
{
    std::vector<std::string> keys;
    window.GetSelectedKeys(keys);
    if (keys.empty()) {
        ShowMessage(kNothing);
        return false;
    }
    if (keys.size() > 1) {
        ShowMessage("More than one record selected. Please select one record");
        return false;
    }
    const std::string& key = keys.front();
    const std::string caption = window.Caption();
    lease = caption != "Wells - List Report" && caption != "Scout - List Report";
    std::string owner, table;
    if (lease) {
        std::string production, history;
        if (!window.FindDatasetOfReport("lprd", production)) {
            ShowMessage("Production dataset cannot be found");
            return false;
        }
        if (!window.FindDatasetOfReport("lease", history)) {
            ShowMessage("Lease history dataset cannot be found");
            return false;
        }
        SplitDataset(production, owner, table);
        std::string historyOwner, historyTable;
        SplitDataset(history, historyOwner, historyTable);
        parameters = "p_ds=" + owner + "." + table + " p_leh_hdr_ds=" + historyTable +
                     " p_mon_year=Month p_lpro_tbl=" + owner + "." + table + "_lpro p_clause=lenum='" + key + "'";
        return true;
    }

    std::string production, header;
    if (!window.FindDatasetOfReport("wprd", production)) {
        ShowMessage("Production dataset cannot be found");
        return false;
    }
    const size_t semicolon = production.find(';');
    if (semicolon != std::string::npos)
        production = production.substr(semicolon + 1);
    production = production.substr(0, production.find(','));
    if (!window.GetWellHeaderDataset(header)) {
        ShowMessage("Well header dataset cannot be found\nReport will not be created");
        return false;
    }
    std::string completion;
    const int active = window.ActiveReport();
    const std::string options = window.ReportOptions(active);
    IKvRepCommandView* view = window.View(active);
    if (view && (options == "Well Production" || options == "Well Completions")) {
        const bool productionTab = options == "Well Production";
        if (view->GetSelectedCount() > 1) {
            ShowMessage(productionTab ? "More than one record selected. Please select one production record"
                                   : "More than one record selected. Please select one completion record");
            return false;
        }
        if (view->GetSelectedCount() == 1) {
            std::string name, interval, period, reservoir;
            const bool haveName = view->GetSelectedText("Completion Name", name);
            const bool haveInterval = view->GetSelectedText("Production Interval Code", interval);
            name = kvreptext::TrimBlanks(name);
            interval = kvreptext::TrimBlanks(interval);
            if (productionTab) {
                if (haveName && haveInterval && !name.empty() && !interval.empty())
                    completion = "p_compname=" + name + "-" + interval + " ";
            } else {
                const bool havePeriod = view->GetSelectedText("Production Period", period);
                view->GetSelectedText("Reservoir Name", reservoir);
                std::replace(reservoir.begin(), reservoir.end(), '\'', '`');
                if (haveName && havePeriod && haveInterval && !name.empty() && !interval.empty())
                    completion = "p_compname=" + name + "-" + interval + " p_prodPeriod=" + period + " p_resName=\"" +
                                 reservoir + "\" ";
            }
        }
    }
    SplitDataset(production, owner, table);
    parameters = completion + "p_ds=" + table + " p_well_hdr_ds=" + header + " p_mon_year=Month p_owner=" + owner +
                 " p_clause=" + key;
    return true;
}

void OpenProductionGraph(IKvRepCommandWindow& window)
{
    std::string parameters;
    bool lease = false;
    if (!ProductionGraphParameters(window, parameters, lease))
        return;
    using GraphFunction = void (*)(std::string);
    if (auto graph = reinterpret_cast<GraphFunction>(
            ReportBuilderEntry(lease ? "OpenLeaseProdGraphReport" : "OpenWellProdGraphReport")))
        graph(parameters);
}

void* ReportBuilderEntry(const char* name)
{
    // loaded once and kept, as the report builders link this library; it
    // is looked for beside this library first
    static QLibrary library;
    if (!library.isLoaded())
        library.setFileName(QString::fromStdString(kvfs::ModuleFile("KvReportBuilder")));
    if (!library.isLoaded() && !library.load()) {
        ShowMessage("Could not open KvReportBuilder.dll");
        return nullptr;
    }
    // an entry point the library lacks is said, never called
    void* entry = reinterpret_cast<void*>(library.resolve(name));
    if (!entry)
        ShowMessage(std::string("The report builder's ") + name + " is not in this version.");
    return entry;
}

} // namespace kvrepcmd
