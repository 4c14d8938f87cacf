// CKvConverter: the base of every exporter of layer items (the shapefile
// converter, the interpretation-system converters).  The export commands
// make a derived converter and set its modes; the layer manager hands it the
// map's settings manager, bounds, export name and project; each layer's
// export then opens and closes it by layer (kind 4), post (2) and user set
// (3), announces the items of a user set (kind 1) and passes it every item.
//
// The base writes no format of its own.  It dispatches each item to the
// operation of the layer being exported, names the export files from the
// posts and user sets, keeps the lists of clipped wells and of wells with
// posted directional surveys that the well layer leaves in the layer data
// folder, and opens and closes the directional-survey files.
//
// Export files are written under the export folder (SetExportFolder; the
// current folder when none is set), and every name built here is cleaned
// of characters that cannot stand in a file name.  A name an earlier file
// of the same export took is made unique (ClaimFileName), so no file of an
// export overwrites another.
//
// Sources: KvConverter.cpp (dispatch, lists, directional files),
// KvConverterNames.cpp (file names).
#pragma once

#include "KvLayerInfo.h"

#include <ostream>
#include <map>
#include <set>
#include <string>
#include <vector>

class CKvExportTextFile;

class CKvDataItem;
class CKvMapBounds;
class CKvProjectInfo;
class CKvSettingsManager;

class CKvConverter
{
public:
    CKvConverter();
    CKvConverter(const CKvConverter&) = delete;
    CKvConverter& operator=(const CKvConverter&) = delete;

    // --- virtual operations, in slot order ---------------------------------
    // Frees the lists and the stream table; closes no directional file.
    virtual ~CKvConverter();
    // Project-level output of a whole export; the base writes none.
    virtual bool V_ExportProjectFiles();
    // A user set without items; the base does nothing.
    virtual bool CreateEmptyShpFile(E_Layer layer);
    // One operation per item kind; the base ones accept and ignore the item.
    virtual bool ConvertLCItem(CKvDataItem* item);
    virtual bool ConvertSAItem(CKvDataItem* item);
    virtual bool ConvertTSItem(CKvDataItem* item);
    virtual bool ConvertPlanItem(CKvDataItem* item);
    virtual bool ConvertAPDItem(CKvDataItem* item);
    virtual bool ConvertWEItem(CKvDataItem* item);
    virtual bool ConvertLEItem(CKvDataItem* item);
    virtual bool ConvertARItem(CKvDataItem* item);
    virtual bool ConvertSLItem(CKvDataItem* item);
    virtual bool ConvertCNItem(CKvDataItem* item);
    virtual bool ConvertHDItem(CKvDataItem* item);
    virtual bool Convert3MItem(CKvDataItem* item);
    virtual bool Convert8GItem(CKvDataItem* item);
    virtual bool ConvertFBdrItem(CKvDataItem* item);
    virtual bool ConvertLTItem(CKvDataItem* item);
    virtual bool ConvertPFItem(CKvDataItem* item);
    virtual bool ConvertPPItem(CKvDataItem* item);
    virtual bool ConvertLBItem(CKvDataItem* item);
    virtual bool ConvertFBItem(CKvDataItem* item);
    virtual bool ConvertFFItem(CKvDataItem* item);
    virtual bool ConvertFSItem(CKvDataItem* item);
    virtual bool ConvertFRItem(CKvDataItem* item);
    virtual bool Convert2DItem(CKvDataItem* item);
    virtual bool Convert3DItem(CKvDataItem* item);
    virtual bool ConvertSTItem(CKvDataItem* item);
    virtual bool ConvertCLItem(CKvDataItem* item);
    virtual bool ConvertPAItem(CKvDataItem* item);
    virtual bool ConvertProsItem(CKvDataItem* item);
    virtual bool ConvertUnitItem(CKvDataItem* item);
    virtual bool ConvertTickItem(CKvDataItem* item);
    // Kind 2 stores (count, number) as the post count and number, kind 3 as
    // the user-set count and number; kind 4 and 1 open what the format needs.
    virtual bool V_Close(int kind, int a, int b) = 0;
    virtual bool V_Open(int kind, int count, int number) = 0;
    // The header of a directional file just opened; the base writes none.
    virtual void V_AddHeaderInfo(std::ostream* stream);

    // --- what the layers and the manager call -------------------------------
    // Kind 4 makes a the current layer; kind 1 on the Wells layer reads the
    // clipped and posted-directional lists first.  Then V_Open.
    bool Open(int kind, int a, int b);
    bool Close(int kind, int a, int b);
    // Hands the item to the operation of the current layer; always true.
    bool Convert(CKvDataItem* item);

    void SetSettingsMgr(CKvSettingsManager* settings) { m_pSettingsMgr = settings; }
    void SetMapBoundPtr(CKvMapBounds* bounds) { m_pMapBounds = bounds; }
    // Stores the export name, cleaned for use in file names.
    void SetMapMame(std::string name);
    std::string GetMapName() const { return m_strMapName; }
    void SetProjInfo(CKvProjectInfo* info) { m_pProjInfo = info; }
    void SetOneFilePerLayer(bool on) { m_bOneFilePerLayer = on; }
    bool GetOneFilePerLayer() const { return m_bOneFilePerLayer; }
    void SetFromExpressModuleFlag(bool on) { m_bExpressModule = on; }
    bool GetFromExpressModuleFlag() const { return m_bExpressModule; }
    void SetBrevane(bool on) { m_bBrevane = on; }
    bool GetBrevane() const { return m_bBrevane; }
    // The folder the export files go to (the export wizard's choice); the
    // current folder when empty.
    void SetExportFolder(std::string folder) { m_strExportFolder = std::move(folder); }
    std::string GetExportFolder() const { return m_strExportFolder; }
    // A name of the export folder: the folder, a separator and the name.
    std::string ExportPath(const std::string& name) const;
    // The first export file that could not be written and the system's
    // cause; empty while none.
    const std::string& GetWriteError() const { return m_strWriteError; }

    // Replaces each of / \ : * ? " < > | by "_"; one log line when any was
    // replaced.  The number replaced.
    static int ValidateStringAsFileName(std::string& name);

protected:
    // Keeps the first file that could not be written, with its cause.
    void SetWriteError(const std::string& text)
    {
        if (m_strWriteError.empty())
            m_strWriteError = text;
    }
    // The post and user-set part of an export file name.
    std::string BuildExportFileMoniker();
    // The short form: "_" and the qualifier-set name cut before " - Color".
    std::string BuildExportFileShortMoniker();
    // Names of the directional files of the current post; false when the
    // post has no directional user-set list.
    bool BuildExportDirectionalFileMoniker(std::string& straightLine, std::vector<std::string>& files,
                                           std::vector<std::string>& datasets, bool bare);
    // Names of the straight-line files of the current post's user sets.
    bool BuildExportStraightlineFileMoniker(std::vector<std::string>& files, std::vector<std::string>& datasets,
                                            std::vector<int>& usets, bool bare);
    // Opens the straight-line file (-1) and the directional files (0, 1 ...)
    // with the extension; false when one cannot be made (those opened before
    // are removed again).
    bool OpenDirectionalFile(std::string extension, E_Layer layer);
    // Writes the directional files into place; false, with a log line for
    // each, when one could not be written (no part of it is left).  After a
    // failed export (m_bExportFailed) they are removed instead.
    bool CloseDirectionalFile();
    // Kind 2 stores (count, number) as the post count and number, kind 3 as
    // the user-set count and number; other kinds nothing.
    void StorePosition(int kind, int count, int number);
    // The stream of the directional file under the key; null when none.
    std::ostream* DirectionalStream(int key);
    // The name itself when no earlier file of this export took it, else the
    // name with "_2", "_3" ... before its extension, logged.
    std::string ClaimFileName(const std::string& name);
    // Makes the text file of the export folder under the name; false, with
    // the failure text and the name logged, when it cannot (the export has
    // then failed).
    bool CreateExportFile(CKvExportTextFile& file, const std::string& name, const std::string& failure);
    // Writes the file into place when it is open (open is cleared); false,
    // with "Fail to write <kind> file - <name> (<why>)" logged, when it could
    // not be written.  After a failed export the file is removed instead.
    bool CommitExportFile(CKvExportTextFile& file, bool& open, const std::string& kind);
    void BuildClippedItemList();
    bool CheckWithClippedItems(std::string id);
    void BuildPostedDirList();
    bool CheckWithPostDirItems(std::string id);

    E_Layer m_eLayer = static_cast<E_Layer>(0);        // current layer
    CKvMapBounds* m_pMapBounds = nullptr;              // not owned
    int m_nUSetCount = 0;                              // user sets of the current post
    int m_nUSet = 0;                                   // current user set ("USET#" and the number)
    int m_nPostCount = 0;                              // posts exported in the current layer
    int m_nPost = 0;                                   // current post ("Post#" and the number)
    CKvSettingsManager* m_pSettingsMgr = nullptr;      // not owned
    std::string m_strMapName;                          // export name, cleaned
    bool m_bExpressModule = false;                     // started from the express module
    bool m_bDirFilesOpen = false;                      // OpenDirectionalFile succeeded
    std::map<int, CKvExportTextFile*> m_mapDirStreams; // -1 straight line, 0.. directional
    std::vector<std::string> m_vecClippedIds;          // wells clipped off the map (.ctm)
    std::vector<std::string> m_vecPostedDirIds;        // wells with posted surveys (.ptm)
    CKvProjectInfo* m_pProjInfo = nullptr;             // not owned
    bool m_bOneFilePerLayer = false;
    bool m_bBrevane = false;                           // map-document export
    std::string m_strExportFolder;                     // where the files go
    std::string m_strWriteError;                       // see GetWriteError
    bool m_bExportFailed = false;                      // a file of the export could not be made or written

private:
    // The layer's qualifier-set name (Wells: dataset) of the current user
    // set; false when missing.
    bool UsetName(const std::string& name, std::string& value) const;
    std::string DirStem(bool bare) const;
    std::string PostPart() const;
    void ReadIdList(E_Layer layer, const std::string& extension, std::vector<std::string>& ids);
    bool OpenStream(int key, const std::string& name);
    // Commits (keep) or removes every directional file; false when one
    // could not be committed.
    bool CloseStreams(bool keep);

    std::set<std::string> m_setClaimedNames;           // file names this export wrote
};
