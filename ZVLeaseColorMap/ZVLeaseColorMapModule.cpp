// The module's entry for the ZV host: one document type, the Gulf of
// Mexico lease colour map.
#include "ZVLeaseColorMapDoc.h"
#include "ZVLeaseColorMapFrame.h"
#include "ZVModule.h"

#include <cstring>

namespace {

QMainWindow* LeaseColorCreateFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    auto* frame = new CZVLeaseColorMapFrame(parent);
    if (!frame->IsCreated()) {
        delete frame;
        return nullptr;
    }
    return frame;
}

std::intptr_t LeaseColorCall(QMainWindow* window, const char* member, std::uintptr_t, std::intptr_t, bool* handled)
{
    auto* frame = qobject_cast<CZVLeaseColorMapFrame*>(window);
    *handled = false;
    if (!frame || !member)
        return 0;
    *handled = true;
    if (std::strcmp(member, "OnGulfMexicoTemplate") == 0)
        frame->GetDocument()->OnGulfMexicoTemplate();
    else if (std::strcmp(member, "OnFileNew") == 0)
        frame->GetDocument()->OnFileNew();
    else if (std::strcmp(member, "V_OnWestCentralTemplate") == 0)
        frame->GetDocument()->V_OnWestCentralTemplate();
    else
        *handled = false;
    return 0;
}

const ZVDocTypeInfo kLeaseColorTypes[] = {
    {"ZVLeaseColorMap", "Gulf Of Mexico Lease Color Map", LeaseColorCreateFrame, 0, nullptr, LeaseColorCall},
};
const ZVModuleInfo kLeaseColorModule = {ZV_MODULE_VERSION, "ZVLeaseColorMap", kLeaseColorTypes, 1};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kLeaseColorModule;
}
