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
        read = reader->in(file, &adapter);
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
