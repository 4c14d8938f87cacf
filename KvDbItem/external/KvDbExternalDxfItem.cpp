// CKvDbExternalDxfItem: a DXF drawing over the map, and the symbol numbers
// of its blocks.
#include "KvDbExternalDxfItem.h"

#include "KvColor.h"
#include "KvDispSymbols.h"
#include "KvDxfCreationAdapter_p.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "kvfs.h"
#include "kvmsgbox.h"


#include <dl_dxf.h>

#include <filesystem>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_DXF, [] { return static_cast<CKvDataItem*>(new CKvDbExternalDxfItem); }, nullptr);

// The symbol number of every block of every DXF file read by the process,
// and the block that owns each number.
std::map<std::pair<std::string, std::string>, int>& BlockNumbers()
{
    static std::map<std::pair<std::string, std::string>, int> numbers;
    return numbers;
}

std::map<int, std::pair<std::string, std::string>>& NumberOwners()
{
    static std::map<int, std::pair<std::string, std::string>> owners;
    return owners;
}

// dxflib reads MTEXT angles as degrees unless the file says it was written by
// dxflib 2.0.2.0 or older, and leaves its version unset otherwise; DXF gives
// them in radians.  So the file is read from a copy that begins with that
// version comment (a version comment in the file itself still wins).  The
// copy is read by name: dxflib passes the group codes on only then.  It is
// made in the temporary folder (TMPDIR) and removed on every way out, also
// when the reader throws.
bool ReadDxf(DL_Dxf& reader, const std::string& file, CKvDxfCreationAdapter& adapter)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> in(kvfs::OpenFile(file, "rb"), std::fclose);
    if (!in)
        return false;
    std::string name = (std::filesystem::path(kvfs::TempFolder()) / "kvdxfXXXXXX").string();
    const int copy = kvfs::TempFd(name);
    if (copy < 0)
        return false;
    // the copy goes on every way out
    const std::unique_ptr<std::string, void (*)(std::string*)> removal(&name, [](std::string* path) {
        kvfs::Remove(*path);
    });
    static const char kVersion[] = "999\ndxflib 2.0.2.0\n";
    bool copied = kvfs::WriteFd(copy, kVersion, sizeof kVersion - 1);
    char buffer[65536];
    while (copied) {
        const size_t got = std::fread(buffer, 1, sizeof buffer, in.get());
        if (got == 0)
            break;
        copied = kvfs::WriteFd(copy, buffer, got);
    }
    copied = copied && !std::ferror(in.get());
    copied = kvfs::CloseFd(copy) == 0 && copied;
    return copied && reader.in(name, &adapter);
}

} // namespace

CKvDbExternalDxfItem::CKvDbExternalDxfItem()
{
    (void)registered;
    SetLayerID(L_DXF);
}

CKvDbExternalDxfItem::~CKvDbExternalDxfItem() = default;

int CKvDbExternalDxfItem::S_BlockSymbolNumber(const std::string& file, const std::string& block)
{
    const auto key = std::make_pair(file, block);
    const auto known = BlockNumbers().find(key);
    if (known != BlockNumbers().end())
        return known->second;
    // The lowest number neither defined in the symbol table nor kept by the
    // block of another file.
    for (int from = FIRST_BLOCK_SYMBOL; from <= LAST_BLOCK_SYMBOL;) {
        const int free = CKvDispSymbols::S_GetNextAvailableSymbolNum(from, LAST_BLOCK_SYMBOL);
        if (free < 0)
            return -1;
        if (!NumberOwners().count(free)) {
            BlockNumbers()[key] = free;
            NumberOwners()[free] = key;
            return free;
        }
        from = free + 1;
    }
    return -1;
}

void CKvDbExternalDxfItem::V_AddToMap(CKvDataPara* para)
{
    const std::string path = ReadString(para, USetKey(para, KVS_IMPORTED_FILES), "");
    if (path.empty())
        return;
    CKvDxfCreationAdapter adapter;
    adapter.SetItem(this);
    const std::string file = kvfs::NativePath(path);
    adapter.SetFileName(file);
    auto reader = std::make_unique<DL_Dxf>();
    CKvColor::LoadImpColorFile(CKvColor::IMP_DXF);
    bool read = false;
    try {
        read = ReadDxf(*reader, file, adapter);
    } catch (...) {
        read = false;
    }
    // A file that cannot be read is said so, not drawn as nothing silently.
    if (!read) {
        const std::string text = "The DXF file " + path + " cannot be read.";
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
        CKvLog::Output(text, KVLOG_SYSTEM, false);
    }
}
