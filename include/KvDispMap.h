// CKvDispMap: the whole drawn map in memory and the one object through
// which other modules reach it.  It owns one display layer (KvDispLayer.h)
// per map layer, hands out the pick ids of all items (10001 upwards), draws
// the layers in draw order through the installed display context (two
// passes for the screen, print, CGM and DXF contexts, one for the others),
// picks items under a window point, keeps the map bounds and the view
// transform, stores the user's label offsets in a small text file beside
// the map, records where the user drags the map-frame decorations, and
// exports and imports its items as a drawing file.
//
// Numbering: layer 99, post 99 and user set 99 stand for all, culture 900
// for all cultures.  Items read back (GetItem, Pick) are copies.
//
// Sources: KvDispMap.cpp (construction, items, structure),
// KvDispMapDraw.cpp (drawing, picking, clearing), KvDispMapBounds.cpp
// (bounds, view, templates, zones), KvDispMapOffsets.cpp (label offsets),
// KvDispMapUpdate.cpp (edited items, decoration offsets),
// KvDispMapTransfer.cpp (drawing-file export and import).
#pragma once

#include "KvDispMapScale.h"
#include "KvDispPickedItem.h"
#include "KvDispPoint.h"
#include "KvDispTemplateReader.h"
#include "KvDisplayItem.h"
#include "KvLayerInfo.h"
#include "KvRect.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CKvDisplayContext;
class CKvDispCult;
class CKvDispLayer;
class CKvDispMapClipper;
class CKvDispOrder;
class CKvMapBounds;
class CKvSettingsManager;

class CKvDispUSet;
namespace kvdisp {
class SpareFolder;
class SwapFolder;
class OffsetTable;
struct MapKeep;
} // namespace kvdisp

namespace kvfs {
class FileSet;
}

// The template reader fills the map through CKvDispTemplateTarget.
class CKvDispMap : public CKvDispTemplateTarget
{
public:
    static constexpr int DISP_SELECT_ALL = 99;       // every layer, post or user set
    static constexpr int DISP_ALL_CULTURES = 900;    // every culture
    static constexpr unsigned FIRST_PICK_ID = 10000; // the first item gets 10001

    // Makes the pick context of Pick (an OpenGL context that also derives
    // from CKvDispPickContext); installed by the OpenGL library.  Maps made
    // afterwards use it; the factory it replaces is returned.
    typedef CKvDisplayContext* (*PickContextFactory)();
    static PickContextFactory S_SetPickContextFactory(PickContextFactory factory);

    explicit CKvDispMap(CKvSettingsManager* settings);
    CKvDispMap(const CKvDispMap&) = delete;
    CKvDispMap& operator=(const CKvDispMap&) = delete;
    // Frees the layers (and all items), the clipper, the draw order, the
    // label offsets and the map's swap files; never the context, the
    // settings manager or the bounds record.
    ~CKvDispMap() override;

    // Settings and state.
    bool SetContext(CKvDisplayContext* context);
    const CKvDisplayContext* GetContext() const { return m_pContext; }
    void SetSettingsMgr(CKvSettingsManager* settings) { m_pSettingsMgr = settings; }
    CKvSettingsManager* GetSettingsMgr() const { return m_pSettingsMgr; }
    void SetMapBoundPtr(CKvMapBounds* bounds) { m_pMapBounds = bounds; }
    CKvMapBounds* GetMapBoundPtr() override { return m_pMapBounds; }
    CKvMapBounds* GetMapBoundPtr() const { return m_pMapBounds; }
    // The map takes the clipper over and frees the one it held.
    void SetScissors(CKvDispMapClipper* clipper);
    CKvDispMapClipper* GetScissors() const { return m_pClipper; }
    CKvDispOrder* GetDispOrder() const { return m_pOrder; }
    void SetMapScale(CKvDispMapScale scale) override { m_MapScale = scale; }
    const CKvDispMapScale& GetMapScale() const { return m_MapScale; }
    void SetPickMode(EPickMode mode);
    EPickMode GetPickMode() const { return m_ePickMode; }
    void SetUseWaitCursor(bool use) { m_bUseWaitCursor = use; }
    void SetMemManage(bool on) { m_bMemManage = on; }
    bool GetMemManage() const { return m_bMemManage; }
    void SetFinalBorderOn(bool on) { m_bFinalBorder = on; }
    bool FinalBorderIsOn() const { return m_bFinalBorder; }
    // The folder below the work folder that holds the swap files.
    void SetDispFilePath(const std::string& folder);
    // Makes the folder of the swap files again when it was removed while
    // the program ran (the lists' swap files in it are lost): true then.
    bool RemakeSwapFolder();
    std::string GetDispFilePath() const { return m_strDispFilePath; }
    // The offset file of a map file: its name with the last three
    // characters replaced by "off" (north.map: north.off).
    void SetOffsetFileName(const std::string& mapFileName);
    std::string GetOffsetFileName() const { return m_strOffsetFileName; }
    // The map file itself is CKvDispFileIO's; these do nothing.
    bool LoadMap(std::string file);
    bool SaveMap(std::string file);

    // Moves with every change of what the map holds: an item added, deleted
    // or written back changed, the items of a layer, post or user set
    // deleted, a label offset set or cleared, the map put back by a keep.
    // Drawing, picking, items swapped out or written back as they were
    // change nothing.  The map document compares it with the count at its
    // last save or open (CKvTempDoc::IsMapChanged).
    std::uint64_t GetChangeCount() const { return m_nChanges; }
    // For the containers below the map (CKvDispLayer), which change it too.
    void NoteChange() { ++m_nChanges; }

    // Items.  AddItem takes the item over in every case (an item clipped
    // away is freed but has used up its pick id).
    bool AddItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture,
                 bool clip) override;
    bool AddItemWithOffsetOption(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture,
                                 bool clip, bool useOffset, bool idFlag);
    // -1 takes the item's own id; false when an id stays -1 or a level is
    // absent.  The caller keeps the item.
    bool DeleteItem(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture);
    bool UpdateItem(CKvDisplayItem* item);
    // A new copy with its four ids set, or null.
    CKvDisplayItem* GetItem(E_Layer layer, int post, int userSet, KVCulture culture, unsigned int pickId);
    bool LookUpItem(E_Layer layer, int post, int userSet, KVCulture culture, const std::string& key,
                    std::vector<unsigned int>*& pickIds);
    std::vector<std::string> GetApiSndIdxVec(E_Layer layer, int post, int userSet, KVCulture culture);
    bool FreeItems(E_Layer layer, int post, int userSet);
    bool CloseFiles(E_Layer layer, int post, int userSet);
    // Writes the held records of every culture list of the layer and closes
    // their write handles; a file that refuses them throws
    // (CKvDispCult::FinishWrite).
    void FinishWrites(E_Layer layer);
    int GetCultureCount(E_Layer layer, int post, int userSet, KVCulture culture);

    // Structure.
    CKvDispLayer* GetDispLayer(E_Layer layer) const;
    std::vector<int> GetLayerList() const;
    bool GetPostList(E_Layer layer, std::vector<int>& posts) const;
    std::vector<int> GetUSetList(E_Layer layer, int post) const;
    std::vector<int> GetCultureList(E_Layer layer, int post, int userSet) const;
    bool GetLayerOn(E_Layer layer) const;
    bool SetLayerVisibility(E_Layer layer, bool on);

    // Drawing, picking, clearing.
    void Draw(E_Layer layer, int post, int userSet, KVCulture culture, bool redraw);
    void Redraw(E_Layer layer, int post, int userSet, KVCulture culture);
    // The items under a window point; the list and its items stay valid
    // until the next Pick.  Empty when no pick context can be made.
    std::vector<CKvDispPickedItem*>& Pick(int x, int y);
    bool Clear(bool resetOffsets);
    bool Clear(E_Layer layer);
    bool Clear(E_Layer layer, int post, int userSet);

    // A build that may fail keeps the map it replaces (KvDispMapKeep.cpp).
    // From BeginKeep on, the user sets that a clear or a deletion of every
    // culture takes off wait aside whole, with the pick ids, label offsets,
    // bounds, view port and external symbols the map had.  EndKeep(true)
    // keeps what the build made and drops what waited; EndKeep(false) puts
    // the map back as it was at BeginKeep, in place of every user set the
    // build made or replaced, and draws it anew into the installed context.
    // Keeps nest: only the outermost EndKeep acts, and it puts the map back
    // when any of them ended with false.  A deletion of one culture, an
    // item's update and an attribute change are not kept.
    void BeginKeep();
    void EndKeep(bool keepNew);
    bool IsKeeping() const { return m_pKeep != nullptr; }
    // For the display layers: a user set taken off while keeping.  The keep
    // holds the first one taken of a user set the map had at BeginKeep (its
    // display lists dropped, their numbers free for new items); any other is
    // deleted.
    void KeepUSet(E_Layer layer, int post, int userSet, CKvDispUSet* uset);

    // Bounds and view.
    bool SetMapBound(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight);
    bool GetMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const;
    bool SetMapBoundTemp(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight);
    bool GetMapBoundTemp(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const;
    // The map's own corners, its neat line, also while the final border's
    // sheet stands in for them (GetMapBound).
    void GetNeatLineBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const;
    bool GetExtMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    bool GetLLMapBound(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight);
    void SetViewPort(CKvDispPoint lowerLeft, CKvDispPoint upperRight);
    void SetViewPort(double x1, double y1, double x2, double y2, int unused);
    void GetViewPort(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) const;
    void ConvertXY(RECT client, int x, int y, double& mapX, double& mapY, int unused) const;

    // Label offsets.  The number of offsets read; a file that cannot be read
    // whole (a header that is not the offset file's, an entry cut short or
    // not a name and two numbers) keeps the entries read before the damage,
    // and GetOffsetFileError says what could not be read.
    int LoadOffsetItems();
    const std::string& GetOffsetFileError() const { return m_strOffsetError; }
    // How the file stood when that load could not read it (kvfs::StampOf).
    const std::string& GetOffsetFileStamp() const { return m_strOffsetStamp; }
    // The number of offsets written, 0 when none is stored (the file is then
    // left alone; in a file set, which removes what nobody wrote, it goes,
    // so that no offsets of an earlier save stay beside the map), -1 when
    // the file cannot be written.
    int SaveOffsetItems();
    // Why the last SaveOffsetItems wrote nothing (the file and the cause).
    const std::string& GetOffsetSaveError() const { return m_strOffsetSaveError; }
    // While a set is given, the map file and the offset file a save writes
    // are among the files its caller saves together (and commits); null:
    // each is written on its own.
    void SetFileSet(kvfs::FileSet* set) { m_pFileSet = set; }
    kvfs::FileSet* GetFileSet() const { return m_pFileSet; }
    void ResetOffsetItems(E_Layer layer);
    void ResetOffsetSeqs(E_Layer layer);
    void SetOffsetPoint(const std::string& id, const CKvDispPoint& point);
    bool GetOffsetPoint(const std::string& id, CKvDispPoint& point) const;
    bool IsOffsetIDExisted(const std::string& id) const;
    bool IsOffsetAllow(E_Layer layer, KVCulture culture, KVDispType type) const;
    bool AddOffsetItem(CKvDisplayItem* item);
    std::string GetCultureAsText(KVCulture culture) const;
    std::string GetLayerAsText(E_Layer layer) const;

    // Templates (read by CKvDispTemplateReader).  A template whose swap
    // files cannot be written (a full or read-only work folder) is read
    // again into lists kept in memory, the refusal shown once; the map's
    // templates stay in memory from then on.
    bool LoadTemplate(const std::string& name);
    void LoadTemplates(std::vector<std::string>& names);
    // The template's lists are kept in memory instead of swap files.
    bool IsTemplateInMemory() const { return m_bTemplateInMemory; }

    // Memory-control queries of the editor's snapping.
    bool FindVecZones(const CKvDispPoint& point, E_Layer layer, std::vector<int>& zones);
    bool GetVecZonePickIDs(std::vector<int> zones, KvDispItemList& items, E_Layer layer, KVCulture culture);

    // Drawing-file transfer.  Write: false when the file cannot be written.
    bool Write(const std::string& path, E_Layer layer, int post, int userSet, KVCulture culture);
    void Read(const std::string& path);

    // The folder the culture lists keep their swap files in.
    std::shared_ptr<kvdisp::SwapFolder> GetSwapFolder();

protected:
    bool BuildMapOffsetID(CKvDisplayItem* item, E_Layer layer, int post, int userSet, KVCulture culture,
                          bool idFlag);

private:
    bool DrawLayer(E_Layer layer, int post, int userSet, bool redraw, bool firstPass, bool openGL, int pass);
    void DrawSelection(E_Layer layer, int post, int userSet, KVCulture culture, bool redraw);
    bool DoUpdateItem(CKvDisplayItem* item, CKvDispCult* cult, int post);
    // Clear's part while keeping: the map's external symbols to the keep
    // the first time, the build's deleted after.
    void KeepExternalSymbols();
    void RecordDecorationMove(CKvDisplayItem* item, const CKvDispPoint& oldCentre, int post);
    void PopulatePickedList(std::vector<CKvDispPickedItem*>& picked);
    CKvDispLayer* GetLayer(E_Layer layer) const { return GetDispLayer(layer); }
    CKvDispCult* FindCult(E_Layer layer, int post, int userSet, KVCulture culture) const;
    CKvDispCult* FindCultOfPickId(unsigned int pickId, E_Layer* layer, int* post, int* userSet,
                                  KVCulture* culture, bool lastMatch) const;
    CKvDispLayer* GetFirstLayer();
    CKvDispLayer* GetNextLayer();
    bool IsLastLayer() const;
    double TickLabelRoom() const;

    CKvSettingsManager* m_pSettingsMgr;        // not owned
    bool m_bFinalBorder = false;               // the map frame is on
    CKvMapBounds* m_pMapBounds = nullptr;      // not owned
    CKvDispPoint m_ptMapUpperRight{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptMapLowerLeft{0.0, 0.0, 0.0, true};
    CKvDispPoint m_ptTempLowerLeft;            // corners answered while the frame is on
    CKvDispPoint m_ptTempUpperRight;
    CKvDispMapClipper* m_pClipper = nullptr;   // owned
    CKvDispMapScale m_MapScale;                // view transform and view port
    CKvDisplayContext* m_pContext = nullptr;   // not owned
    std::map<int, CKvDispLayer*> m_mapLayers;  // owned containers, ascending layer id
    std::map<int, CKvDispLayer*>::iterator m_itLayer; // walk cursor
    unsigned int m_uPickID = FIRST_PICK_ID;    // last pick id handed out
    std::unique_ptr<CKvDisplayContext> m_pPickContext; // made on the first pick
    EPickMode m_ePickMode = PICK_TEMPLATE;
    CKvDispOrder* m_pOrder = nullptr;          // owned
    std::string m_strDispFilePath = "DispDefault";
    bool m_bMemManage = true;
    std::unique_ptr<kvdisp::OffsetTable> m_pOffsets; // label offsets, owned points
    bool m_bUseWaitCursor = true;
    std::string m_strOffsetFileName;
    std::string m_strOffsetError;              // what the last load could not read
    std::string m_strOffsetStamp;              // the file then, when it could not
    std::string m_strOffsetSaveError;          // what the last save could not write
    kvfs::FileSet* m_pFileSet = nullptr;       // not owned; see SetFileSet
    std::shared_ptr<kvdisp::SpareFolder> m_pSpareFolder; // the folder of the lists before the last build
    std::shared_ptr<kvdisp::SwapFolder> m_pSwapFolder;
    const CKvDisplayContext* m_pParaContext = nullptr; // context last handed to every layer
    bool m_bParaStale = true;                  // a layer has not received it yet
    std::unique_ptr<kvdisp::MapKeep> m_pKeep;  // what a build replaced, while keeping
    std::uint64_t m_nChanges = 0;              // see GetChangeCount
    bool m_bTemplateInMemory = false;          // see IsTemplateInMemory

private:
    // Reads the templates (`read`) and draws them; on a swap file that
    // cannot be written, once more into memory.
    void ReadTemplates(const std::function<void()>& read);
};
