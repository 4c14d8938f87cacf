// The directional loaders' input on arbitrary files: the first byte picks
// the first data line (1 to 4), the next two give the length of the
// column-definition file (little-endian), the rest is the data file.  The
// definitions are read with the well identifier of a WELL_ID column, then
// every data line is read as the loaders read it: each defined column as a
// typed field, as a Halliburton comma line and as an MMS header record.
// The data file is also read as LoadDesk.ini.
#include "ColumnDefs_p.h"
#include "MmsLoad_p.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

extern "C" int KvMessageBoxHook(const char*, const char*, unsigned)
{
    return 1;
}

namespace {

const std::string& Folder()
{
    static const std::string* folder = new std::string([] {
        std::string pattern = (std::filesystem::temp_directory_path() / "fuzz_dir_input_XXXXXX").string();
        if (!::mkdtemp(pattern.data()))
            std::abort();
        return pattern;
    }());
    static const bool cleanup = std::atexit([] { std::filesystem::remove_all(*folder); }) == 0;
    (void)cleanup;
    return *folder;
}

std::string Write(const std::string& name, const uint8_t* data, size_t size)
{
    const std::string path = Folder() + "/" + name;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return path;
}

void Check(bool ok)
{
    if (!ok)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace kvdbmgr;
    if (size < 3)
        return 0;
    const int firstLine = 1 + (data[0] & 3);
    const size_t columnSize = std::min<size_t>(size - 3, data[1] | static_cast<size_t>(data[2]) << 8);
    const std::string columnFile = Write("columns.def", data + 3, columnSize);
    const std::string dataFile = Write("survey.dat", data + 3 + columnSize, size - 3 - columnSize);

    std::string wellId;
    std::vector<ColumnDef> defs;
    Check(ReadColumnDefinitions(columnFile, dataFile, firstLine, wellId, defs));
    Check(defs.size() <= kMaxColumnDefs && wellId.size() <= kWellIdLength);
    for (const ColumnDef& def : defs)
        Check(IsDirectionalColumn(def.name) && def.first >= 1 && def.last >= 1);

    std::FILE* file = std::fopen(dataFile.c_str(), "r");
    Check(file != nullptr);
    SkipLines(file, firstLine);
    MmsHeader header;
    bool inHeader = true;
    std::string line;
    while (ReadLine(file, kDataLineLimit, line)) {
        Check(line.size() < static_cast<size_t>(kDataLineLimit));
        const std::string content = WithoutLineEnd(line);
        for (const ColumnDef& def : defs) {
            std::string field;
            if (!ReadColumnValue(content, def.type, def.first - 1, def.last - 1, field))
                continue;
            Check(field.size() <= content.size());
            Check(std::fabs(SignedOffset(1.0f, content, static_cast<size_t>(def.first) + 1, 'W')) == 1.0f);
            if (def.name == "WELL_ID")
                Check(WellIdText(field).size() <= kWellIdLength);
        }
        float values[ST_COUNT] = {};
        ParseHalliburtonRecord(line, values);
        if (inHeader)
            inHeader = MmsHeaderLine(content, header);
        EquipmentType(content.empty() ? ' ' : content[0]);
    }
    std::fclose(file);
    Check(header.comments.size() <= kMaxMmsComments && header.wellId.size() <= 12);
    Check(header.surveyDate >= 0 && header.surveyDate < 100000000);

    std::string edition;
    Check(ReadEdition(dataFile, edition));
    Check(edition.empty() || edition.rfind("TAMBRIN", 0) == 0);
    return 0;
}
