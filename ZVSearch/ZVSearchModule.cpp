// The search module's entry: the search workspace and the colour-fill
// lease map.
#include "ZVLeaseMap.h"
#include "ZVModule.h"

#include <cstring>

namespace {

QMainWindow* MakeSearchFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    auto document = std::make_unique<CZVSearchDoc>();
    document->OnNewDocument();
    return new CZVSearchFrame(host, std::move(document), {}, 0, parent);
}

QMainWindow* MakeLeaseMapFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    auto* frame = new CZVLeaseMapFrame(host, parent);
    frame->GetDocument()->OnNewDocument();
    return frame;
}

std::intptr_t CallSearch(QMainWindow* frame, const char* member, std::uintptr_t wParam, std::intptr_t lParam,
                         bool* handled)
{
    auto* search = dynamic_cast<CZVSearchFrame*>(frame);
    *handled = false;
    if (!search)
        return 0;
    if (std::strcmp(member, "OnZVWeeklyScoutReport") == 0) {
        *handled = true;
        return search->OnZVWeeklyScoutReport(wParam, lParam);
    }
    if (std::strcmp(member, "ReadAndSetDataset") == 0) {
        *handled = true;
        search->GetDocument()->ReadAndSetDataset();
        return 0;
    }
    if (std::strcmp(member, "ReadAndSetSettingsMgr") == 0) {
        *handled = true;
        return search->GetDocument()->ReadAndSetSettingsMgr() ? 1 : 0;
    }
    return 0;
}

const ZVDocTypeInfo kSearchTypes[] = {
    {"ZVSearch", "Detail Selections", MakeSearchFrame, 0, nullptr, CallSearch},
    {"ZVLeaseMap", "Color Lease Map", MakeLeaseMapFrame, 0, nullptr, CallSearch},
};
const ZVModuleInfo kSearchModule = {ZV_MODULE_VERSION, "ZVSearch", kSearchTypes, 2};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kSearchModule;
}
