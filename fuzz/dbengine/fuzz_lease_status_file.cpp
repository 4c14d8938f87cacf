// The lease-status file reader on arbitrary bytes.
#include "KvStatusFile_p.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::map<std::string, std::string> statuses;
    kvdbengine::ParseStatusFile(std::string_view(reinterpret_cast<const char*>(data), size), statuses);
    for (const auto& [status, abbreviation] : statuses)
        if (status.size() > 30 || abbreviation.size() > 20)
            std::abort();
    return 0;
}
