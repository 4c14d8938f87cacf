// CKvDispCult: the display items of one culture of one user set of one post
// of one display layer, the leaf of the map's tree (layer, post, user set,
// culture).  Every item added is written at once to the list's swap file
// and, from the first draw on, lives only there: drawing, attribute changes,
// picking and the editor read items back one at a time as new objects.  In
// memory the list keeps indexes: pick id to record offset, item id to pick
// ids (layers 2, 13, 25 and 68), and a 60 by 60 grid of cells to pick ids
// for the memory control of large layers (KvDispMemCtrl.h).
//
// Swap file: <work>\<display-file folder>\<map's own folder>\<layer
// abbreviation>_<post>_<user set>_<culture>, the items' hibernation records
// one after another, no header.  Records of deleted items stay in the file;
// a rewritten record that has grown is appended and its index entry moved.
//
// Sources: KvDispCult.cpp (items and indexes), KvDispCultFile.cpp (swap
// file), KvDispCultDraw.cpp (drawing, grid index, attributes).
#pragma once

#include "KvDispFileParam.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKvDisplayContext;
class CKvDispItemStore;
class CKvDispListContext;
class CKvDispMap;
class CKvDispMapClipper;
class CKvDispMemCtrl;

namespace kvdisp {
class SwapFolder;
class CultIndexes;
struct GridBox;
} // namespace kvdisp

class CKvDispCult
{
public:
    // Attribute codes of SetAttribute.
    enum E_SET_ATTR { SET_ATTR_COLOR = 0, SET_ATTR_LINE_TYPE = 1, SET_ATTR_LINE_WIDTH = 2 };

    CKvDispCult(E_Layer layer, int post, int userSet, KVCulture culture);
    CKvDispCult(const CKvDispCult&) = delete;
    CKvDispCult& operator=(const CKvDispCult&) = delete;
    // Frees the items in memory and the indexes; the swap file stays.
    virtual ~CKvDispCult();

    void SetMapPtr(CKvDispMap* map);
    // The context the list redraws into when an attribute or its visibility
    // changes (a CKvDisplayContext*); the record is not used.
    void SetPara(CKvDispFileParam& param, void* context);
    KVCulture GetCultureName() const { return m_eCulture; }
    // Entries of the offset index.
    int GetCultureCount() const;
    bool IsOpen() const { return true; }

    // Clips the item when asked (an item outside is deleted: false), else
    // files it.  The list owns the item from then on.  Throws
    // CKvUvException (code 6) when the swap file cannot be written.
    bool AddItem(CKvDisplayItem* item, CKvDispMapClipper* const clipper, bool clip);
    // Drops the item's pick id from the indexes; its record stays in the
    // file and the caller keeps the item.
    bool DeleteItemFromList(CKvDisplayItem* item);
    // Frees the items in memory, deletes the items' display lists on the
    // owner context and empties the offset and secondary indexes.
    void RemoveAll();
    // Deletes the items' display lists on the owner context and nothing
    // else: a list kept aside while a build replaces it (CKvDispMap::
    // BeginKeep) leaves their numbers, its pick ids, to the new items.
    void DropDisplayLists();
    // Deletes the items still in memory.
    bool FreeItems();

    // Reading back: every item returned is a new object the caller deletes.
    // Throws CKvUvException (code 6) when the swap file cannot be read.
    CKvDisplayItem* GetItem(unsigned int pickId);
    bool IsItemPresent(unsigned int pickId) const;
    // New copies of all items in walk order, in a list shared by all
    // culture lists and emptied at each call; the caller deletes the items.
    KvDispItemList* GetDispList();

    // Rewrites the stored record of the item (by its pick id); false when
    // the list does not hold it.  `changed` (when given) says whether the
    // item draws otherwise than the record it replaced: the editor's marks
    // alone (CKvDisplayItem::TakeEditorMarks) are no change.
    bool OpenAndUpdateItem(CKvDisplayItem* item, bool* changed = nullptr);
    void SetColor(KVColor color, int key);
    void SetLineWidth(double width, int key);
    void SetLineType(unsigned char type, int key);
    void SetVisibility(bool visible);

    // Draws every item (redraw false) or replays the compiled lists and
    // brings the memory-control zones up to date (redraw true).
    void Draw(CKvDisplayContext* const context, bool redraw);
    // Every visible item as drawing-file records on the parameter's stream.
    void Write(CKvDispFileParam& param);
    bool CloseFiles();
    // Writes the held records and closes the write handle; a file that
    // refuses them throws as ThrowFileError does.
    void FinishWrite();

    // The secondary index's pick ids of an id (not owned by the caller).
    bool LookUpItemPickID(const std::string& id, std::vector<unsigned int>*& pickIds);
    std::vector<std::string> GetApiSndIdxVec();
    // Appends the pick ids of every grid cell of the zones, a pick id once
    // per cell that holds it.
    void GetVecZonePickIDs(std::vector<int> zones, std::vector<unsigned int>& pickIds, CKvDispMemCtrl* control);

    // The swap file's path (made on the first call).
    std::string GetFileName();

protected:
    void Redraw(CKvDisplayContext* const context);

private:
    bool SetAttribute(E_SET_ATTR attribute, int value, int key);
    bool AddItemToList(CKvDisplayItem* item);
    bool RemoveItemPickID(CKvDisplayItem* item);
    bool UpdateItem(CKvDisplayItem* item, bool* changed);
    // The record at the offset, or null; `end` receives where it ends.
    CKvDisplayItem* ReadItemAt(long offset, long* end = nullptr);
    // The record of an item the index lists: one that cannot be read (the
    // system refused the read, or the record is not whole) is the file's
    // error, thrown as ThrowFileError does, never the list's end.
    CKvDisplayItem* ReadListed(long offset);
    CKvDisplayItem* GetFirstItem();
    CKvDisplayItem* GetNextItem();

    // Offset index.
    bool _AddItem(unsigned int pickId, long offset);
    bool _LookUp(unsigned int& pickId, long& offset) const;
    bool _RemoveKey(unsigned int pickId);
    void _RemoveAllKeys();
    int _GetItemCount() const;
    bool _GetFirstOffset(unsigned int& pickId, long& offset);
    bool _GetNextOffset(unsigned int& pickId, long& offset);
    void RemoveGridMap();
    void RemoveSecondIdxMap();

    // Drawing.
    void FullDraw(CKvDisplayContext* const context);
    void CompileSharedAgain(CKvDisplayContext* const context, const std::vector<unsigned int>& pickIds);
    void ClearDispList();
    bool BuildGridPickIDMap(CKvDisplayItem* item, const kvdisp::GridBox& box);
    bool FindGridIndex(const CKvDispPoint& point, const kvdisp::GridBox& box, int& column, int& row);
    void InsertToGridMap(int cell, unsigned int pickId);
    void DrawVecZoneDetails(CKvDisplayContext* const context, bool draw, const std::vector<int>& zones,
                            CKvDispMemCtrl* control);
    void DrawGridDetails(CKvDisplayContext* const context, bool draw, int cell);
    void DrawDetails(CKvDisplayContext* const context, unsigned int pickId, bool draw);
    // Hands every item to `store`, which keeps them as they are.
    void StoreItems(CKvDispItemStore* store);
    // `store` is the context as an item store (null when it is none).
    void DrawItem(CKvDisplayContext* const context, CKvDispItemStore* store, CKvDisplayItem* item);
    std::vector<int> ZoneCells(int zone, CKvDispMemCtrl* control) const;
    CKvDisplayContext* OwnerContext() const;

    // Swap file.
    // `walk`: for reading every record, from a copy of the file in memory.
    bool OpenForRead(bool walk = false);
    bool OpenForWrite();
    bool CloseRead();
    bool CloseWrite();
    bool HibItem(CKvDisplayItem* item);
    // The item's record in a buffer valid until the next call.
    static bool HibRecord(CKvDisplayItem* item, const char*& data, size_t& size);
    // The swap file opened in `mode`; a template list of a map that keeps
    // its templates in memory opens a file in memory instead.
    FILE* OpenStream(const char* mode);
    FILE* OpenMemoryStream();
    bool WriteRecordAt(const std::string& record, long& offset, long oldSize);
    // "Can't Read File " or "Can't Write File ", the file, the system's
    // cause (`error`, an errno; none for 0) and the advice.
    // Writes the held records where they go; false (errno set, the records
    // still held) when the file refuses them.
    bool WriteHeld();
    // Closes a write handle whose records the file still refuses: they go
    // with the list.
    void DropWrite();
    // Throws the refusal CloseWrite met, if one is outstanding.
    void ThrowRefusedWrite();
    [[noreturn]] void ThrowFileError(bool reading, int error);
    [[noreturn]] void ThrowFileError(bool reading, const std::string& cause);

    FILE* m_pFile = nullptr;          // the swap file, open for reading or writing
    std::unique_ptr<char[]> m_pImage; // the copy of the file that a walk reads, in place of m_pFile
    size_t m_nImageSize = 0;
    bool m_bVisible = true;
    void* m_pOwnerContext = nullptr;  // CKvDisplayContext*, not owned
    bool m_bFirstWrite = true;        // the next opening for writing starts at the file's start
    KVCulture m_eCulture;
    int m_nUSet;
    int m_nPost;
    E_Layer m_eLayer;
    std::vector<CKvDisplayItem*> m_vecItems;            // items added since the last FreeItems, owned
    std::unique_ptr<kvdisp::CultIndexes> m_pIndexes;     // offset, secondary and grid indexes
    bool m_bOpenRead = false;
    bool m_bOpenWrite = false;
    CKvDispMap* m_pMap = nullptr;     // not owned
    long m_lWriteEnd = 0;             // end of the file while open for writing, records held included
    // Records appended are held here until the write handle closes (or
    // many are held): a write the file refuses keeps them, and the next
    // close writes them, so that the list loses no record its index names.
    std::string m_strHeld;
    long m_lHeldAt = 0;               // where the held records go in the file
    bool m_bWriteFailed = false;      // the file refused the held records when the write handle closed
    int m_nWriteError = 0;            // the errno of that refusal
    std::string m_strFileName;        // built once
    std::shared_ptr<kvdisp::SwapFolder> m_pSwapFolder;
    int m_nMemoryFile = -1;           // the swap file in memory (a template's, CKvDispMap::IsTemplateInMemory)
};
