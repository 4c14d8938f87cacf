// Fuzz target: the login file reader.  Whatever a file holds, a login read
// from it must be written and read back unchanged.
#include "../../KvCommon/KvLoginFile_p.h"
#include "KvCryptString.h"
#include "kvregistry.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool once = [] {
        kvreg::SetFile("/nonexistent/tambrin-fuzz/registry.ini"); // the default pass phrase
        return true;
    }();
    (void)once;
    CKvCryptString crypt;
    kvlogin::Login login;
    std::string bytes(reinterpret_cast<const char*>(data), size);
    if (kvlogin::Parse(bytes, crypt, login) != kvlogin::Result::Ok)
        return 0;
    std::string text;
    if (!kvlogin::Format(login, crypt, text))
        std::abort();
    kvlogin::Login again;
    if (kvlogin::Parse(text, crypt, again) != kvlogin::Result::Ok || again.user != login.user ||
        again.password != login.password || again.service != login.service || again.oldForm)
        std::abort();
    return 0;
}
