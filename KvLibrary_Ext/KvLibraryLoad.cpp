// The load and unload hooks of the shared library: the application object
// starts when the host loads the library and ends when it unloads it.
#include "KvLibrary_App.h"

#include "kvmsgbox.h"

#include <exception>

namespace {

__attribute__((constructor)) void KvLibraryExtLoaded()
{
    try {
        TheApp().InitInstance();
    } catch (const std::exception& e) {
        KvShowMessage(e.what(), "KvLibrary_Ext", KV_MB_OK);
    } catch (...) {
        KvShowMessage("KvLibrary_Ext could not start.", "KvLibrary_Ext", KV_MB_OK);
    }
}

__attribute__((destructor)) void KvLibraryExtUnloaded()
{
    try {
        TheApp().ExitInstance();
    } catch (...) {
    }
}

} // namespace
