// The export driver's drawing writers: the display map drawn into an
// exporter context (display shapefiles, Landmark files, map templates,
// DXF), then the map view's OpenGL context installed again, or the map
// cleared when the document has no view.
#include "KvTempDoc.h"

#include "KvColor.h"
#include "KvDispDXF.h"
#include "KvDispGL.h"
#include "KvDispLM.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvDispShp.h"
#include "KvDispTemplateFile.h"
#include "KvDispView.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvShpConverter.h"
#include "kvfs.h"
#include "kvmsgbox.h"

namespace {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES);

} // namespace

// Draws `layers` (all of them when empty) into the context and gives the
// map back to the view.
static void DrawIntoContext(CKvTempDoc& doc, CKvDispMap* map, CKvDisplayContext& context,
                            std::initializer_list<E_Layer> layers = {})
{
    context.SetIsOpenGL(false);
    map->SetContext(&context);
    if (layers.size() == 0)
        map->Draw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    for (E_Layer layer : layers)
        map->Draw(layer, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL, kAllCultures, false);
    if (CKvDispView* view = doc.V_GetMapView()) {
        map->SetContext(view->GetGLContext());
    } else {
        map->SetContext(nullptr);
        map->Clear(true);
    }
}

bool CKvTempDoc::ExportShpDispFile()
{
    CKvDispMap* map = GetDispMap();
    CKvDispShp shp;
    shp.SetSettingsMgr(GetSettingsMgr());
    shp.SetScale(map->GetMapBoundPtr() ? map->GetMapBoundPtr()->GetScale() : 0);
    shp.SetExportFolder(m_strExportFolder);
    // the shapes are in the map's grid: each set gets its projection file
    std::string projection;
    if (CKvShpConverter::S_MapProjection(GetMapBoundPtr(), projection))
        shp.SetProjection(projection);
    DrawIntoContext(*this, map, shp, {L_CUSTOM, L_LEASES, L_WELLS, L_FINAL_BORDER});
    // A file that could not be written fails the export, naming the file.
    if (!shp.Succeeded()) {
        m_strWriterError = "The shapefile " + shp.Error();
        CKvLog::Output("Export - " + m_strWriterError, KVLOG_SYSTEM, false);
        return false;
    }
    return true;
}

bool CKvTempDoc::ExportLMFile(bool oneFile)
{
    CKvDispMap* map = GetDispMap();
    CKvColor::LoadExpColorFile(CKvColor::EXP_LANDMARK, "");
    T_KV_STRUC_DISP_INFO info;
    info.m_nStatus = 1;
    CKvDispLM lm;
    lm.SetDispInfo(&info);
    lm.SetOneFileFlag(oneFile);
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    lm.SetMapOrigin(lowerLeft);
    lm.SetMapMame(GetSettingsMgr()->GetExportFileName());
    lm.SetExportFolder(m_strExportFolder);
    DrawIntoContext(*this, map, lm);
    CKvColor::ClearExpColorVector();
    if (info.m_nStatus == 0) {
        m_strWriterError = "The Landmark file " + lm.Error();
        CKvLog::Output("Export - " + m_strWriterError, KVLOG_SYSTEM, false);
    }
    return info.m_nStatus != 0;
}

bool CKvTempDoc::ExportJieFile(const std::string& path)
{
    CKvDispMap* map = GetDispMap();
    CKvDispTemplateFile file(kvfs::NativePath(path));
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    file.SetMapBound(lowerLeft, upperRight);
    DrawIntoContext(*this, map, file);
    // A template that could not be written is no exported template.
    if (!file.Succeeded()) {
        m_strWriterError = "The map template " + file.Error();
        CKvLog::Output("Export - " + m_strWriterError, KVLOG_SYSTEM, false);
        return false;
    }
    return true;
}

void CKvTempDoc::BuildDXF(const std::string& path, bool smart, bool userDesc, const std::string& userFile,
                          CKvSettings* expSettings)
{
    CKvDispMap* map = GetDispMap();
    bool byEntity = true;
    if (expSettings)
        expSettings->GetBoolean("EXP_DXF_COLOR_BY_ENTITY", byEntity);
    CKvDispDXF dxf;
    dxf.SetColorByEntity(byEntity);
    if (CKvMapBounds* bounds = map->GetMapBoundPtr()) {
        dxf.SetScale(bounds->GetScale());
        dxf.SetLowLeft(bounds->GetMinXY());
        dxf.SetUpRight(bounds->GetMaxXY());
    }
    dxf.SetSmart(smart);
    // The map program's DXF holds the map as drawn, labels beyond its frame
    // too; the 2-D map's cuts them at the frame as its lines are.
    if (CKvDispMapClipper* scissors = map->GetScissors(); scissors && m_bDxfCutsLabels)
        dxf.SetClipOutline(scissors->GetBoundsPolygon());
    dxf.SetSettingsMgr(GetSettingsMgr());
    dxf.SetLayers(dxf.GetDXFLayers(map, smart, userDesc, userFile));
    const std::string native = kvfs::NativePath(path);
    bool written = dxf.Initialize(native, userDesc, userFile);
    if (written) {
        DrawIntoContext(*this, map, dxf);
        written = dxf.CloseFile();
    }
    // A file that could not be written is said so, and none is left.
    if (!written) {
        const std::string text = "The DXF file " + native + " could not be written: " + dxf.Error();
        CKvLog::Output(text, KVLOG_SYSTEM, false);
        KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    // the message names the file written
    const std::string text = "Export to DXF file successfully\nThe file is " + native + ".";
    KvShowMessage(text.c_str(), "", KV_MB_OK | KV_MB_ICONINFORMATION);
    CKvLog::Output("Export to DXF file successfully: " + native, KVLOG_SYSTEM, false);
}
