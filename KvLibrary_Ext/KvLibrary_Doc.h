// CKvLibrary_Doc: the one map document of the external map library.  A
// template document of a GIS project with no frame and no views; the host
// receives what it shows through the document's map-document export.
//
// Sources: KvLibraryDoc.cpp (construction, rebuild, properties, UTM code),
// KvLibraryDocBuild.cpp (the four map builds), KvLibraryDocFiles.cpp (map,
// map-setting and DXF files).
#pragma once

#include "KvTempDoc.h"

#include <string>
#include <vector>

class CKvGuiQuickOffBldDlg;

class CKvLibrary_Doc : public CKvTempDoc
{
public:
    CKvLibrary_Doc();
    ~CKvLibrary_Doc() override;

    // Builds the map for picked identifiers (or hands a custom pick on);
    // true when the map was built.
    virtual bool V_InspectPicked(std::vector<std::string>& picks, bool pickOne, bool pickMult, bool pickWin,
                                 bool custom, bool showDialog, E_Layer layer);
    // 0 built, 1 layer queries failed or cancelled, 2 nothing built.
    int InspectByWindow(double x1, double y1, double x2, double y2, int projection, bool latLon);
    bool InspectCustomMap();
    // 0 done, 2 projection 0.
    int InspectExternalMXD(double latMin, double lonMin, double latMax, double lonMax);

    void SaveSettingsAsDefault();
    static int GetUTMProjection(double longitude1, double longitude2);
    bool ReBuild(E_Layer layer, bool go);
    bool UpdateMapProperties();
    void SetMapTemplateType(ETemplateType type);

    // Files.
    void SetMapFolder(const std::string& folder);
    void SetMapName(const std::string& name);
    bool LoadMapSettings(const std::string& path);
    void LoadDefaultMapSettings();
    bool SaveSettingsForExternalMap(const std::string& mapName, bool keepName);
    bool ExportLayerToHost(E_Layer layer);
    std::string OpenMapFile();
    bool OpenBinaryMapFile(const std::string& path);
    bool SaveBinaryMapFile(const std::string& path, bool r5);
    bool OpenMapSettingFile();
    void SaveMapSettingFile();
    void SaveMPI();
    bool IsLoadedMapFile() const { return m_bLoadedMapFile; }

    // The lease-block projection of a latitude/longitude, 0 when no block
    // holds it; `prefix` is the owner-qualified dataset.
    static int LookupBlockProjection(const std::string& prefix, double latitude, double longitude);
    // The map-document export for the host (first flag false).
    bool ExportMap(E_Layer layer);

private:
    void StartBuild();
    void PrepareNewMap(bool flag);
    bool RunQuery(E_Layer layer, bool newQuery, bool second);
    void SetUpClipper();
    void HandOverToLayers(bool xyBounded, int projection, int scale);
    void FinishBuild();
    void PrepareWindowBuilder(CKvGuiQuickOffBldDlg& dialog, const std::string& prefix);
    void SetUpFromBuilder(CKvGuiQuickOffBldDlg& dialog);
    void LogWindowBuild(const std::string& first, CKvGuiQuickOffBldDlg& dialog);
    void HandOverMap();
    void SetBoundsAndClipper();
    void SwitchRegion(int zone);
    // The layer settings of a map-setting file into the current map; with
    // forHost applied settings are also saved and exported.
    bool TakeMapSettings(const std::string& folder, const std::string& base, bool forHost);
    bool LoadDxfFile(const std::string& path, const std::string& folder, const std::string& base, bool wasActive);

    bool m_bLoadedMapFile = false;
    static int s_nFilterIndex;
};
