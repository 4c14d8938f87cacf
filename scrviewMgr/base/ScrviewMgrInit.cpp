// Start-up of the library and the list of its dialogs.
#include "KvScrviewMgr.h"

#include "KvRepDialog.h"
#include "KvRepDialog_p.h"

#include "KvLog.h"
#include "kvresources.h"

#include <mutex>

namespace kvrep {
namespace {

struct Resources
{
    std::mutex mutex;
    std::vector<const kvui::DialogResource*> list;
};

Resources& TheResources()
{
    static Resources resources;
    return resources;
}

} // namespace

bool AddDialogResource(const kvui::DialogResource* resource)
{
    Resources& r = TheResources();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.list.push_back(resource);
    return true;
}

std::vector<const kvui::DialogResource*> DialogResources()
{
    Resources& r = TheResources();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.list;
}

const kvui::DialogResource& RegisteredResource(int id)
{
    static const kvui::DialogResource s_none;
    const kvui::DialogResource* resource = kvui::FindDialogResource(kModule, id);
    if (!resource)
        CKvLog::Output("scrviewMgr: dialog " + std::to_string(id) + " is not loaded (InitScrviewMgrDll not called)",
                       KVLOG_SYSTEM);
    return resource ? *resource : s_none;
}

} // namespace kvrep

CKvRepDialog::CKvRepDialog(int id, QWidget* parent)
    : kvui::KvDialog(kvrep::RegisteredResource(id), parent)
{
}

int CKvRepDialog::DoModal()
{
    return ResourceId() == 0 ? -1 : kvui::KvDialog::DoModal();
}

// Windows returns the link-library object that joins the caller's resource
// chain; here the chain is the dialog layer's table, so a flag says it worked.
bool InitScrviewMgrDll()
{
    const std::vector<const kvui::DialogResource*> resources = kvrep::DialogResources();
    return kvui::RegisterDialogResources(kvrep::kModule, resources) == static_cast<int>(resources.size());
}
