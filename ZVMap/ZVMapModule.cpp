// The module's entry for the ZV host: one document type, the 2-D map,
// whose frames answer 1724 with their Run.
#include "ZVMapDoc.h"
#include "ZVMapFrame.h"
#include "ZVModule.h"

#include <cstring>

namespace {

QMainWindow* ZVMapCreateFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    auto* frame = new CZVMapFrame(parent);
    if (!frame->IsCreated()) {
        delete frame;
        return nullptr;
    }
    return frame;
}

std::intptr_t ZVMapCall(QMainWindow* window, const char* member, std::uintptr_t wParam, std::intptr_t lParam,
                        bool* handled)
{
    auto* frame = qobject_cast<CZVMapFrame*>(window);
    *handled = false;
    if (!frame || !member)
        return 0;
    *handled = true;
    if (std::strcmp(member, "OnZVMapButtonRun") == 0)
        return frame->OnZVMapButtonRun(wParam, lParam);
    if (std::strcmp(member, "OnZVMainBuildMap") == 0)
        return frame->OnZVMainBuildMap(wParam, lParam);
    if (std::strcmp(member, "OnSetAreaCombo") == 0) {
        frame->OnSetAreaCombo(wParam, lParam);
        return 0;
    }
    if (std::strcmp(member, "SaveMapSettingsManager") == 0)
        return frame->GetDocument()->SaveMapSettingsManager() ? 1 : 0;
    if (std::strcmp(member, "OnWestCentralTemplate_External") == 0) {
        frame->GetDocument()->OnWestCentralTemplate_External();
        return 0;
    }
    if (std::strcmp(member, "OnEastTemplate_External") == 0) {
        frame->GetDocument()->OnEastTemplate_External();
        return 0;
    }
    *handled = false;
    return 0;
}

const ZVDocTypeInfo kZVMapTypes[] = {
    {"ZVMap", "Map", ZVMapCreateFrame, ZV_MSG_MAP_RUN, "OnZVMapButtonRun", ZVMapCall},
};
const ZVModuleInfo kZVMapModule = {ZV_MODULE_VERSION, "ZVMap", kZVMapTypes, 1};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kZVMapModule;
}
