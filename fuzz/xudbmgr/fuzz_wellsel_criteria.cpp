// Fuzz target of the well selection's criteria files: the input is the file
// of API numbers to select and, behind it, the file of company names to
// reject, both read through the selection dialogue on a scripted console.
// The wells of the file's lines are then matched against what was read.
#include "XuCommon.h"
#include "XuDbmgr.h"
#include "xforc.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

const std::filesystem::path& Folder()
{
    static const std::filesystem::path folder = [] {
        static const auto root = std::filesystem::temp_directory_path() / ("fuzz_wellsel_" + std::to_string(::getpid()));
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(root, ignored);
        });
        std::filesystem::create_directories(root);
        return root;
    }();
    return folder;
}

void Write(const std::filesystem::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::filesystem::path apis = Folder() / "apis.txt";
    const std::filesystem::path companies = Folder() / "companies.txt";
    Write(apis, text);
    Write(companies, text);
    // Not all wells; by API: select from the file, no rejection; by company:
    // no selection, reject from the file; then finished and confirmed.
    std::string answers = "n\ny\ny\ny\n" + apis.string() + "\nn\n";
    for (int i = 0; i < 4; ++i)
        answers += "n\n";
    answers += "y\nn\ny\ny\n" + companies.string() + "\nf\n\n";
    std::FILE* in = fmemopen(answers.data(), answers.size(), "r");
    std::FILE* out = std::fopen("/dev/null", "w");
    xucommon::SetConsoleStreams(in, out);
    int status = -7;
    try {
        wellsel_prompt(&status);
        for (std::size_t at = 0; at < text.size() && at < 4096;) {
            const std::size_t end = std::min(text.find('\n', at), text.size());
            xudbmgr::ClearWellRecord(xudbmgr::welldata);
            xudbmgr::welldata.apinum = std::string_view(text).substr(at, std::min<std::size_t>(14, end - at));
            xudbmgr::welldata.coname = std::string_view(text).substr(at, std::min<std::size_t>(25, end - at));
            int selected = -1;
            wellsel_match(&selected);
            if (selected != 0 && selected != 1)
                std::abort();
            at = end + 1;
        }
    } catch (const xforc::StopRequest&) {
        // The answers ran out: the dialogue asked something else.
    }
    xucommon::SetConsoleStreams(nullptr, nullptr);
    std::fclose(out);
    std::fclose(in);
    return 0;
}
