// The net-production qualifier file on any bytes: the qualifier read is the
// text before the first zero byte, and written again it reads back the same.
#include "rapidbar_fuzz_setup.h"

#include "RapidBar.h"

#include <cstdint>
#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const rapidbarfuzz::Install& install = rapidbarfuzz::SetUp();
    const std::filesystem::path file = install.report / "Settings" / "whereCST.sql";
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    rapidbarfuzz::WriteFile(file, bytes);
    const char* read = GetNetProdQualify();
    if (!read)
        std::abort();
    const std::string clause = read;
    if (clause != bytes.substr(0, bytes.find('\0')))
        std::abort();
    if (SetNetProdQualify(clause.c_str()) != 1)
        std::abort();
    // the file holds the clause and one zero byte, or nothing for an empty one
    if (fuzzscratch::ReadAll(file.string()) != (clause.empty() ? std::string() : clause + std::string(1, '\0')))
        std::abort();
    const char* again = GetNetProdQualify();
    if (!again || clause != again)
        std::abort();
    return 0;
}
