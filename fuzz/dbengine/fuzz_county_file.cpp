// The county file reader on arbitrary bytes: the first bytes pick the county
// code, the rest is the file.
#include "KvCountyFile_p.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const std::string code(bytes.substr(0, 5));
    std::string state, county;
    kvdbengine::SplitCountyCode(code, state, county);
    kvdbengine::CountyRecord record;
    kvdbengine::FindCountyRecord(bytes.substr(std::min<size_t>(5, size)), county, record);
    return 0;
}
