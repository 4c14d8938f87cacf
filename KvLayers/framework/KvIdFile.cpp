// Reader of the layer id files (see KvIdFile_p.h).
#include "KvIdFile_p.h"

#include "KvMisc.h"
#include "kvfs.h"

#include <cstdio>

namespace kvlayers
{

bool ReadIdFile(const std::string& path, std::vector<std::string>& ids, bool keepEmpty)
{
    FILE* file = kvfs::OpenFile(path, "rb");
    if (!file)
        return false;
    for (;;) {
        std::string id;
        CKvMisc::FileDataIn(id, file, nullptr);
        // A short read: the end of the file, or a record cut off by it.
        if (std::feof(file) || std::ferror(file))
            break;
        if (keepEmpty || !id.empty())
            ids.push_back(id);
    }
    std::fclose(file);
    return true;
}

} // namespace kvlayers
