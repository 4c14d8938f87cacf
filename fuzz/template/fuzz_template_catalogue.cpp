// The onshore template catalogue: the input is a catalogue text, looked up
// for a state, a region and a name made of the input's first token.  The
// answer must not depend on what follows the first matching record.
#include "KvTemplateCatalog_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::string first;
    std::istringstream(text) >> first;
    for (const std::string& name : {std::string("LOUISIANA"), std::string("W_C_GULF"), first}) {
        std::istringstream in(text);
        const int projection = CKvTemplateCatalog::S_FindProjection(in, name);
        std::istringstream again(text + "\nabbr: x name:");
        if (CKvTemplateCatalog::S_FindProjection(again, name) != projection && projection != 0)
            std::abort();
    }
    return 0;
}
