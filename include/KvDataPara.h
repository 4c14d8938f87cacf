// CKvDataPara: the build parameters that a layer hands to every item it
// draws, and that the layer data store hands to the items it spills to its
// files.  One object per post and user set: the display map that takes the
// primitives, the post and user set with their settings keys, the layer
// settings, the map bounds, the preview flag and scale, the item data file
// streams by index, the three files of posted and clipped item ids, and the
// item status that passes from an item's drawing to its placeholder text.
//
// A plain value holder: it opens, closes and frees nothing it points to; it
// keeps the one stream (CKvItemStream) of each item data file registered,
// which its copies share.  The three static sets are shared by every item of the process
// (lease labels and county names already posted on the map).
#pragma once

#include <cstddef>
#include <cstdio>
#include <map>
#include <memory>
#include <set>
#include <string>

class CKvDispMap;
class CKvItemStream;
class CKvMapBounds;
class CKvSettings;

class CKvDataPara
{
public:
    // What the drawing of one item leaves for its placeholder text.
    enum e_itemstatus : int {
        KV_ITEMST_NO_ALPHA = 1, // the item wants no hidden placeholder text
        KV_ITEMST_NORMAL = 2    // after construction, before and after each build
    };

    // County names, OCS numbers and operator codes posted by the county-line
    // and lease items; the well texts read the lease sets.
    static std::set<std::string> CountyNameSet;
    static std::set<std::string> LeOCSNameSet;
    static std::set<int> LeOpCodeSet;

    CKvDataPara() = default;
    CKvDataPara(const CKvDataPara&) = default;
    CKvDataPara& operator=(const CKvDataPara&) = default;
    virtual ~CKvDataPara();

    CKvSettings* GetSettings() const { return m_pSettings; }
    void SetSettings(CKvSettings* settings) { m_pSettings = settings; }
    CKvDispMap* GetDispMap() const { return m_pDispMap; }
    void SetDispMap(CKvDispMap* map) { m_pDispMap = map; }
    CKvMapBounds* GetMapBounds() const { return m_pMapBounds; }
    void SetMapBounds(CKvMapBounds* bounds) { m_pMapBounds = bounds; }

    int GetPost() const { return m_nPost; }
    void SetPost(int post) { m_nPost = post; }
    int GetUSet() const { return m_nUSet; }
    void SetUSet(int userSet) { m_nUSet = userSet; }
    // "Post#1", "USET#0": every layer setting an item reads is the key
    // prefix, a backslash and the setting's path.
    const std::string& GetStrPost() const { return m_strPost; }
    void SetStrPost(std::string post) { m_strPost = std::move(post); }
    const std::string& GetStrUSet() const { return m_strUSet; }
    void SetStrUSet(std::string userSet) { m_strUSet = std::move(userSet); }

    // Size of the block-label text block in whole map units; -1 until a block
    // item has computed it.
    double GetTextBlockWidth() const { return m_nTextBlockWidth; }
    void SetTextBlockWidth(int width) { m_nTextBlockWidth = width; }
    double GetTextBlockHeight() const { return m_nTextBlockHeight; }
    void SetTextBlockHeight(int height) { m_nTextBlockHeight = height; }

    e_itemstatus GetItemSt() const { return m_eItemSt; }
    void SetItemSt(e_itemstatus status) { m_eItemSt = status; }
    bool IsPreviewMap() const { return m_bPreviewMap; }
    void SetPreviewMap(bool preview) { m_bPreviewMap = preview; }
    int GetPreviewScale() const { return m_nPreviewScale; }
    void SetPreviewScale(int scale) { m_nPreviewScale = scale; }

    FILE* GetFileClippedItems() const { return m_pFileClipped; }
    void SetFileClippedItems(FILE* file) { m_pFileClipped = file; }
    FILE* GetFilePostedItems() const { return m_pFilePosted; }
    void SetFilePostedItems(FILE* file) { m_pFilePosted = file; }
    FILE* GetFilePostedDirItems() const { return m_pFilePostedDir; }
    void SetFilePostedDirItems(FILE* file) { m_pFilePostedDir = file; }

    // Item data files by index: 0 the main file of a user set; 60, 65, 64
    // and 63 the sub-item files of the well layer.  A stdio file (FILE*, not
    // owned: it outlives the para's use of it) gets a new stream of its own,
    // shared by every index it is registered under; null registers none.
    void SetStreamObject(void* stream, int index);
    // A file's bytes held in memory (not owned), for reading.
    void SetStreamBytes(const char* bytes, std::size_t size, int index);
    // The stdio file registered under the index, null for none (or for
    // bytes in memory); an index never registered gets an empty entry.
    void* GetStreamObject(int index);
    // The stream under the index, null for none.
    CKvItemStream* GetItemStream(int index);

private:
    int m_nPreviewScale = 4000;        // map scale of a preview
    bool m_bPreviewMap = false;        // the build draws a preview
    e_itemstatus m_eItemSt = KV_ITEMST_NORMAL;
    std::map<int, std::shared_ptr<CKvItemStream>> m_mapStreams;
    int m_nTextBlockWidth = -1;
    int m_nTextBlockHeight = -1;
    std::string m_strPost;             // key prefix of the post
    std::string m_strUSet;             // key of the user set
    int m_nPost = 0;
    int m_nUSet = 0;
    CKvDispMap* m_pDispMap = nullptr;      // not owned
    CKvMapBounds* m_pMapBounds = nullptr;  // not owned
    CKvSettings* m_pSettings = nullptr;    // not owned
    FILE* m_pFileClipped = nullptr;    // ids of wells drawn outside the map
    FILE* m_pFilePosted = nullptr;     // ids of the items posted
    FILE* m_pFilePostedDir = nullptr;  // API numbers of the surveys posted
};
