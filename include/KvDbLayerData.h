// The layer item store: CKvDbLayerData (one per layer) maps post numbers to
// CKvDbPostData, which maps user-set numbers to CKvDbUSetData, the record of
// one user set.  No item stays in memory: AddItem writes the item to the
// user set's spill file at once (wells also their four sub-items to four
// files of their own) and GetNextItem rebuilds items from it, one at a time,
// in ascending order of their ids.  An item whose id a user set of the same
// post ranked at or before the receiving one (USET_LIST under the post's key)
// already holds is refused.
//
// Spill files: <work folder>\Temp\ (ZV projects: <work folder>\Data<project
// folder>\), named by the layer abbreviation, "Post#" and the post,
// "USET#" and the user set: "WEPost#1USET#0.dat", wells also ".001" to
// ".004".  The files carry no index; the offsets live in the record.
//
// A spill file that cannot be opened, an item that cannot be written and a
// record that cannot be read back are logged and mark the user set as failed
// (GetUSetFailed, with the first failure's text); the user is told by whoever
// filled the user set, once per map build.  Files that cannot be opened are
// not tried again for each item, only after the record slept.  A damaged
// record is skipped, so the items after it are still read.
#pragma once

#include "KvLayerInfo.h"

#include <cstdint>
#include <cstdio>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

class CKvDataItem;
class CKvDataPara;
class CKvDbLayerData;
class CKvProjectInfo;
class CKvSettings;

class CKvDbUSetData
{
public:
    CKvDbUSetData(E_Layer layer, int post, int uset);
    // No layer, post or user set (the base of the bounds cache).
    CKvDbUSetData();
    CKvDbUSetData(const CKvDbUSetData&) = delete;
    CKvDbUSetData& operator=(const CKvDbUSetData&) = delete;
    // Closes the files.
    virtual ~CKvDbUSetData();

    // Writes the item to the spill files; true when it was written.  Then
    // the record destroys it (a well stays the caller's); on false the item
    // stays the caller's.
    bool AddItem(CKvDataItem* item);
    // The next item in id order, rebuilt from the files and owned by the
    // caller; null after the last.
    CKvDataItem* GetNextItem();
    int GetSize() const { return static_cast<int>(m_offsets.size()); }
    bool IsItemIDFound(const std::string& id) const { return m_offsets.count(id) != 0; }
    // Closes the files; the next read starts again at the first item.
    void Sleep(E_Layer layer, const std::string& key);
    void Wake(E_Layer layer, const std::string& key);
    void SetNewQueryFlag(bool on) { m_bNewQuery = on; }
    void SetLayerData(CKvDbLayerData* store) { m_pLayerData = store; }
    // A spill file could not be opened, written or read back.
    bool GetFailed() const { return m_bFailed; }
    // The text of the first such failure.
    const std::string& GetFailure() const { return m_strFailure; }
    // Moves the files to a name of their own (aside) or back; false when a
    // file cannot be renamed (nothing is moved then).  A record destroyed
    // while aside deletes its files.
    bool SetAside(bool aside);

protected:
    CKvDataPara* m_pStreams = nullptr; // while files are open: the streams of the items

private:
    static constexpr int kSubFiles = 4;
    // Where an item's records begin: in the main file and, for wells, in
    // each sub-item file.
    struct Entry
    {
        long offset = 0;
        long subOffsets[kSubFiles] = {0, 0, 0, 0};
    };
    using Offsets = std::map<std::string, Entry>;

    bool OpenFile(bool write);
    void CloseFile();
    // Puts the stream of the index at the offset; false when it cannot go
    // there.
    bool SeekTo(int index, long offset);
    bool IsWells() const { return m_eLayer == L_WELLS; }
    // The path of the files without extension; false when there is no folder.
    bool FileStem(std::string& stem, std::string& error) const;
    std::vector<std::string> FileExtensions() const;
    void RemoveFiles();
    void Fail(const std::string& message);
    // The debug log line of an item's offsets.
    std::string OffsetsLine(const char* verb, const std::string& id, const Entry& entry) const;

    bool m_bNewQuery = false;
    E_Layer m_eLayer = L_NO_LAYER;
    int m_nPost = 0;
    int m_nUSet = 0;
    FILE* m_pFile = nullptr;
    FILE* m_pSubFiles[kSubFiles] = {nullptr, nullptr, nullptr, nullptr};
    std::unique_ptr<char[]> m_pCopies[1 + kSubFiles]; // the files' bytes that reading streams read
    Offsets m_offsets;
    Offsets::const_iterator m_cursor;
    Offsets::iterator m_lastAdded; // the entry of the item written last
    bool m_bOpenWrite = false;
    bool m_bOpenRead = false;
    CKvDbLayerData* m_pLayerData = nullptr;
    bool m_bFailed = false;
    std::string m_strFailure;   // the first failure
    bool m_bOpenFailed = false; // the files could not be opened: not tried again until Sleep
    bool m_bAside = false;
};

class CKvDbPostData
{
public:
    CKvDbPostData(E_Layer layer, int post) : m_eLayer(layer), m_nPost(post) {}
    CKvDbPostData(const CKvDbPostData&) = delete;
    CKvDbPostData& operator=(const CKvDbPostData&) = delete;
    virtual ~CKvDbPostData() = default;

    bool AddItem(int uset, CKvDataItem* item);
    // The duplicate test of the store (see CKvDbLayerData::IsItemIDFound).
    bool IsItemIDFound(int uset, const std::string& id, CKvSettings* settings) const;
    CKvDbUSetData* Find(int uset) const;
    CKvDbUSetData* Make(int uset);
    void Delete(int uset) { m_usets.erase(uset); }
    std::unique_ptr<CKvDbUSetData> Take(int uset);
    void Put(int uset, std::unique_ptr<CKvDbUSetData> record);
    int GetSize() const { return static_cast<int>(m_usets.size()); }
    // The numbers of the user sets that have a record.
    std::vector<int> USets() const;
    // Closes the files of one user set, or of all for 99.
    void Hibernate(int uset);
    void SetNewQueryFlag(bool on) { m_bNewQuery = on; }
    void SetLayerData(CKvDbLayerData* store) { m_pLayerData = store; }

private:
    // The user sets of the post's USET_LIST in its order (none for an entry
    // that names no user set), worked out once per state of the settings.
    const std::vector<std::optional<int>>& USetOrder(CKvSettings* settings) const;

    std::map<int, std::unique_ptr<CKvDbUSetData>> m_usets;
    bool m_bNewQuery = false;
    E_Layer m_eLayer;
    int m_nPost;
    CKvDbLayerData* m_pLayerData = nullptr;
    mutable const CKvSettings* m_pOrderSettings = nullptr; // the store m_order was read from
    mutable std::uint64_t m_nOrderRevision = 0;             // and its revision then
    mutable std::vector<std::optional<int>> m_order;
};

class CKvDbLayerData
{
public:
    explicit CKvDbLayerData(E_Layer layer);
    CKvDbLayerData() = default;
    CKvDbLayerData(const CKvDbLayerData&) = delete;
    CKvDbLayerData& operator=(const CKvDbLayerData&) = delete;
    virtual ~CKvDbLayerData();

    // False when refused as a duplicate or not written (the item stays the
    // caller's); true when filed (the store wrote and destroyed it; a well is
    // written and stays the caller's).
    bool AddItem(int post, int uset, CKvDataItem* item, CKvSettings* settings);
    // Whether the user set, or one listed before it in the post's USET_LIST
    // ("Post#<post>\USET_LIST"), holds the id; the first user set of the
    // list accepts every id.  A user set not in the list ranks as the first.
    bool IsItemIDFound(int post, int uset, const std::string& id, CKvSettings* settings);
    CKvDataItem* GetNextItem(int post, int uset);
    int GetUSetSize(int post, int uset) const;
    int GetPostSize(int post) const;
    // Closes the files of a user set, of every user set of a post (uset 99)
    // or of every post (post 99).
    void Hibernate(CKvSettings* settings, int post, int uset);
    // Reading reopens the files by itself.
    void Wake(CKvSettings*, int, int) {}
    // Makes an empty record; false when the user set has one.
    bool SetHasData(int post, int uset, bool has);
    bool GetHasData(int post, int uset) const;
    // A spill file of the user set could not be opened, written or read.
    bool GetUSetFailed(int post, int uset) const;
    // The first such failure of the user set ("" when none).
    std::string GetUSetFailure(int post, int uset) const;
    void DeleteUSet(int post, int uset);
    void DeletePost(int post);
    void DeleteAll();
    // A new query of a user set that keeps the old items until it succeeds:
    // TakeUSet moves the record out of the store, its files aside, so that
    // the query starts empty (null when the store holds none or the files
    // cannot be moved); PutBackUSet puts it back in place of whatever the
    // user set holds then.  Destroying a record taken out deletes its files.
    std::unique_ptr<CKvDbUSetData> TakeUSet(int post, int uset);
    void PutBackUSet(int post, int uset, std::unique_ptr<CKvDbUSetData> record);
    // A build that may fail keeps the items it replaces (CKvLayerMgr::
    // BeginKeep).  Release takes a record a query took out and no longer
    // needs: while keeping, the first one of a user set the store had at
    // BeginKeep waits aside, files and all; any other is destroyed.
    // EndKeep(false) puts every record that waited back in place of the
    // user set's new one and deletes the user sets the build made;
    // EndKeep(true) destroys what waited.
    void BeginKeep();
    void Release(int post, int uset, std::unique_ptr<CKvDbUSetData> record);
    void EndKeep(bool keepNew);
    // The folder of the layer data files (created, one level), with a
    // trailing separator: the work folder's "Temp", or "Data" and the project
    // folder for a ZV project.  False with a message when there is none.
    static bool S_DataFolder(CKvProjectInfo* project, std::string& folder, std::string& error);
    // S_DataFolder's message without a work folder.
    static std::string S_NoWorkFolder();
    void SetNewQueryFlag(bool on) { m_bNewQuery = on; }
    void SetProjInfo(CKvProjectInfo* info) { m_pProjInfo = info; }
    CKvProjectInfo* GetProjInfo() const { return m_pProjInfo; }
    E_Layer GetLayerID() const { return m_eLayer; }

private:
    CKvDbPostData* FindPost(int post) const;
    CKvDbUSetData* FindUSet(int post, int uset) const;

    bool m_bPrioritized = false;
    std::map<int, std::unique_ptr<CKvDbPostData>> m_posts;
    bool m_bKeeping = false;
    std::set<std::pair<int, int>> m_setPresent; // post and user set at BeginKeep
    std::map<std::pair<int, int>, std::unique_ptr<CKvDbUSetData>> m_mapKept;
    E_Layer m_eLayer = L_NO_LAYER;
    bool m_bNewQuery = false;
    CKvProjectInfo* m_pProjInfo = nullptr;
};

// A plain owning list of items.
class CKvDataItemList
{
public:
    CKvDataItemList() = default;
    CKvDataItemList(const CKvDataItemList&) = delete;
    CKvDataItemList& operator=(const CKvDataItemList&) = delete;
    // Frees the list, not the items.
    virtual ~CKvDataItemList() = default;

    void AddDataItem(CKvDataItem* item) { m_items.push_back(item); }
    int GetSize() const { return static_cast<int>(m_items.size()); }
    // Destroys every item and empties the list.
    void ClearList();

private:
    std::vector<CKvDataItem*> m_items;
};
