// The module's entry for the ZV host: one document type, the 3-D map.
#include "ZV3DDoc.h"
#include "ZVMap3DFrame.h"
#include "ZVModule.h"

#include <cstring>

namespace {

QMainWindow* ZV3DCreateFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    return new CZVMap3DFrame(parent);
}

std::intptr_t ZV3DCall(QMainWindow* window, const char* member, std::uintptr_t wParam, std::intptr_t lParam,
                       bool* handled)
{
    auto* frame = qobject_cast<CZVMap3DFrame*>(window);
    *handled = false;
    if (!frame || !member)
        return 0;
    *handled = true;
    if (std::strcmp(member, "OnZVMap3DButtonRun") == 0)
        return frame->OnZVMap3DButtonRun(wParam, lParam);
    if (std::strcmp(member, "OnZVMainBuildMap3D") == 0)
        return frame->OnZVMainBuildMap3D(wParam, lParam);
    if (std::strcmp(member, "SetDbConnection") == 0)
        return frame->GetDocument()->SetDbConnection() ? 1 : 0;
    *handled = false;
    return 0;
}

const ZVDocTypeInfo kZV3DTypes[] = {
    {"ZVMap3D", "3D Map", ZV3DCreateFrame, ZV_MSG_MAP3D_RUN, "OnZVMap3DButtonRun", ZV3DCall},
};
const ZVModuleInfo kZV3DModule = {ZV_MODULE_VERSION, "ZVMap3D", kZV3DTypes, 1};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kZV3DModule;
}
