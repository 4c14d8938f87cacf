// The load hook of the shared library: the start-up runs once, when the
// outside loader program loads the library, before any export is called.
#include "KvDbMgr_p.h"

namespace {

__attribute__((constructor)) void KvDbMgrLoaded()
{
    kvdbmgr::StartUp();
}

} // namespace
