// CKvDbExternalDataItem: a drawing file over the map.
#include "KvDbExternalDataItem.h"

#include "KvDispFileParam.h"
#include "KvDisplayItem.h"
#include "KvItemSettings_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"
#include "kvfs.h"
#include "kvmsgbox.h"


using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_KV_DRAWING, [] { return static_cast<CKvDataItem*>(new CKvDbExternalDataItem); }, nullptr);

void FreeList(KvDispItemList& items)
{
    for (CKvDisplayItem* item : items)
        delete item;
    items.clear();
}

} // namespace

CKvDbExternalDataItem::CKvDbExternalDataItem()
{
    (void)registered;
    SetLayerID(L_KV_DRAWING);
}

CKvDbExternalDataItem::~CKvDbExternalDataItem() = default;

void CKvDbExternalDataItem::V_AddToMap(CKvDataPara* para)
{
    const std::string path = ReadString(para, USetKey(para, KVS_IMPORTED_FILES), "");
    const bool clip = ReadBool(para, USetKey(para, KVS_CLIP), true);
    if (path.empty())
        return;
    KvDispItemList items, second;
    // A file that cannot be read is reported and the post kept: it may be
    // merely missing or locked for now.
    kvfs::InFile in(kvfs::NativePath(path));
    if (!in) {
        const std::string text = "The drawing file " + kvfs::NativePath(path) + " cannot be opened.";
        KvShowMessage(text.c_str(), nullptr, KV_MB_OK);
        CKvLog::Output(text, KVLOG_SYSTEM, false);
        return;
    }
    CKvDispFileParam param;
    param.SetInFile(&in);
    param.SetFileName(kvfs::NativePath(path));
    std::string name;
    if (!CKvDisplayItem::S_ReadDrawingFile(&items, &second, param, name)) {
        // The reader has told the user; nothing of the file is drawn.
        CKvLog::Output("The drawing file " + kvfs::NativePath(path) +
                           " is not a valid drawing file; nothing of it is drawn.",
                       KVLOG_SYSTEM, false);
        FreeList(items);
        FreeList(second);
        return;
    }
    for (KvDispItemList* list : {&items, &second}) {
        for (CKvDisplayItem* item : *list)
            AddDispItem(para, item, item->GetFill() ? C_CULT_EXTERNAL_DATA : C_CULT_ED_DEFAULT_TEXT, clip);
        list->clear();
    }
}
