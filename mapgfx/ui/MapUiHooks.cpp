// The window's entries into the dialogs and reports of this folder: the
// settings sheet with the window as its host, the list and item reports,
// and the bookkeeping of the report windows.
#include "mapgfx_reports.h"
#include "mapgfx_sheet.h"
#include "mapgfx_multipost.h"
#include "mapgfx_layers.h"
#include "mapgfx_window.h"
#include "MapWindow_p.h"

#include "KvWindowMessage.h"
#include "RapidBar.h"

namespace mapgfx {

namespace {

// What the sheet runner asks of the running window.
class WindowSheetHost : public SheetHost
{
public:
    bool DataMapShown() override { return grpIsDataMap(); }
    void SendMessage(int offset) override { grpSendWindowMessage(WM_USER + offset, 0, 0); }
    void UpdateMapSizeMenu() override
    {
        grpUpdateMapSizeMenu();
        grpCheckCurrentMapSize();
    }
    void UpdateMenuStates() override { grpUpdateMenuStates(); }
    void ApplyLayerSwitches() override { grpApplyLayerSwitches(); }
    void RefreshWellLayer() override { grpRefreshWellDatasets(); }
    void RepostLeases() override
    {
        grpRepostLeaseLabels();
        drawPostLegend();
    }
    int DefineMapSize(GuiMapSizes& sizes, QWidget* parent) override { return grpDefineMapSize(sizes, parent); }
    void ShowStatus(const char* text) override
    {
        grpShowStatus();
        grpSetStatus(text);
    }
    void CloseStatus() override { grpCloseStatus(); }
    void LoadNewLayers() override { grpLoadLayers(); }
    void DrawAndRefresh() override { grpRefresh(); }
};

void OpenSheet(int page)
{
    WindowSheetHost host;
    RunSettingsSheetRunner(grpMainWindow(), page, host);
}

void ItemReport(const char* label, int kind, int number)
{
    rptReportForItem(label, kind, number);
}

void BlockReport(const char* area, const char* block, int type)
{
    rptReportForBlock(area, block, type);
}

void QuickReport(int type)
{
    rptReportForBlock(GethWndArea(), GethWndBlock(), type);
}

const bool g_hooked = [] {
    MapWindowHooks& h = grpWindowHooks();
    h.openSettingsSheet = OpenSheet;
    h.runListReport = rptListForMap;
    h.runItemReport = ItemReport;
    h.runBlockReport = BlockReport;
    h.quickReport = QuickReport;
    h.resetReportWindows = [] { rptListReset(grpMainWindow()); };
    h.closeReportWindows = [] { rptListClose(99); };
    h.showReportWindows = [](int show) { show ? rptListShow(99) : rptListHide(99); };
    h.reportWindowClosed = rptListWindowClosed;
    h.reportWindowMessage = rptListMessage;
    return true;
}();

} // namespace

} // namespace mapgfx
