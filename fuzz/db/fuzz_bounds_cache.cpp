// The local bounds cache on arbitrary files: the first two bytes give the
// length of the index file, the rest is the data file (with the header
// certifying them, or, when the first byte's top bit is set, the rest as
// the header too).  Every key the index names is looked up; then a record
// is saved, and it must be found again.
#include "fuzz_db_support.h"

#include "KvDbAPDItem.h"
#include "KvDbBuff.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string& work = fuzzdb::WorkFolder();
    if (work.empty() || size < 2)
        return 0;
    const std::string folder = work + "/DataBuff/FUZZ";
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    const std::size_t indexSize = std::min<std::size_t>((data[0] | data[1] << 8) & 0x7fff, size - 2);
    const unsigned char* index = data + 2;
    const unsigned char* rest = index + indexSize;
    const std::size_t restSize = size - 2 - indexSize;
    fuzzdb::WriteFile(folder + "/DataIndex.idx", index, indexSize);
    fuzzdb::WriteFile(folder + "/BoundsData.dat", rest, restSize);
    const std::string header = "Dataset FUZZ\nTable_Date 01/01/2000\nVersion 5048";
    if (data[1] & 0x80)
        fuzzdb::WriteFile(folder + "/CertifyFile.hdr", rest, restSize);
    else
        fuzzdb::WriteFile(folder + "/CertifyFile.hdr", reinterpret_cast<const unsigned char*>(header.data()),
                          header.size());
    {
        CKvDbBuff buff;
        buff.SetDataset("FUZZ");
        buff.SetTableDate("01/01/2000");
        CKvDbAPDItem item;
        for (std::size_t at = 0; at + CKvDbBuff::kIndexRecord <= indexSize && at < 64 * 20; at += 20) {
            const auto field = [&](std::size_t from, std::size_t width) {
                std::string text;
                for (std::size_t k = 0; k < width && index[at + from + k] != 0; ++k)
                    text += static_cast<char>(index[at + from + k]);
                return text;
            };
            buff.DataExist(&item, field(0, 7) + "#" + field(7, 5) + "#" + field(12, 4));
        }
        CKvDbAPDItem saved;
        saved.SetItemID("AB#1#C");
        saved.AddPoint(29.0, -91.0, true);
        buff.SaveBoundsData(&saved, "AB#1#C");
        CKvDbAPDItem found;
        if (buff.DataExist(&saved, "AB#1#C") != buff.DataExist(&found, "AB#1#C") ||
            (buff.DataExist(&found, "AB#1#C") && found.GetItemID() != "AB#1#C"))
            std::abort();
    }
    return 0;
}
