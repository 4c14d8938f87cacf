// The load hooks: the application starts when the outside program loads
// the library and ends when it unloads it.
#include "XuZoraZiv_p.h"

#include "kvmsgbox.h"

#include <exception>

namespace {

__attribute__((constructor)) void XuZoraZivLoaded()
{
    try {
        xuzoraziv::App::Instance().InitApplication();
        xuzoraziv::App::Instance().InitInstance();
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "XuZoraZiv", KV_MB_OK);
    }
}

__attribute__((destructor)) void XuZoraZivUnloaded()
{
    xuzoraziv::App::Instance().ExitInstance();
}

} // namespace
