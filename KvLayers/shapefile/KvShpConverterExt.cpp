// CKvShpConverterExt: the map-document export's opening and closing of a
// user set's sets, the map-bound shapefile, and the removal of one layer's
// earlier files, list lines and colour lines from the export folder.
#include "KvShpConverterExt.h"

#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"

#include "KvShpFile_p.h"
#include "KvShpSideLists_p.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;


CKvShpConverterExt::CKvShpConverterExt() = default;

CKvShpConverterExt::~CKvShpConverterExt()
{
    m_bDirSetsListed = false;
}

bool CKvShpConverterExt::OpenShp()
{
    // The side-file lines wait for the closing, when it is known which
    // sets are kept: a list naming files that are not there misleads the
    // builder.
    return CKvShpConverter::OpenShp();
}

bool CKvShpConverterExt::CloseShp()
{
    const bool open = m_bShpOpen;
    bool ok = CKvShpConverter::CloseShp();
    if (open && m_bBrevane)
        ok = WriteColorForMXD() && WriteBaseSettingsForMXD() && ok;
    return ok;
}

bool CKvShpConverterExt::CloseShpDirection()
{
    bool ok = CKvShpConverter::CloseShpDirection();
    if (m_bBrevane && !m_vecKeptPathSets.empty())
        ok = WritePathSetLines() && ok;
    return ok;
}

bool CKvShpConverterExt::IsKept(int set) const
{
    return std::find(m_vecKeptSets.begin(), m_vecKeptSets.end(), set) != m_vecKeptSets.end();
}

bool CKvShpConverterExt::AppendSideFile(const std::string& name, const std::string& text)
{
    if (text.empty())
        return true;
    std::string content, error;
    // what the file holds is kept: one that cannot be read is not rewritten
    if (int unread = 0; !kvfs::ReadFileIfThere(ExportPath(name), content, &unread)) {
        CKvLog::Output("Fail to write file - " + name + " (" + ExportPath(name) + " cannot be read: " +
                           std::strerror(unread) + ")",
                       KVLOG_SYSTEM, false);
        return false;
    }
    if (!kvfs::WriteFileAtomic(ExportPath(name), content + text, &error)) {
        CKvLog::Output("Fail to write file - " + name + " (" + error + ")", KVLOG_SYSTEM, false);
        return false;
    }
    return true;
}

bool CKvShpConverterExt::RunSpecialFunctionsForMXD()
{
    const bool settings = WriteSettingsForMXD();
    return CreateMapBoundShpFile() && settings;
}

bool CKvShpConverterExt::CreateMapBoundShpFile()
{
    if (!m_pMapBounds)
        return false;
    CKvShpFileSet& set = m_sets[0];
    set.m_eFileLayer = 0;
    set.m_nRecord = 0;
    set.m_nShapeType = SHPT_POLYGON;
    set.m_strShpName = "MapBound.shp";
    set.m_strDbfName = "MapBound.dbf";
    set.m_strShxName = "MapBound.shx";
    if (!CreateShpFile())
        return false;
    DBFAddField(set.m_hDbf, "MapBoundPoint", FTString, 35, 0);
    CKvMapBounds& b = *m_pMapBounds;
    // Upper left, upper right, lower right, lower left, upper left:
    // clockwise, as a shapefile's outer rings run.
    double lon[5], lat[5];
    if (b.GetXYBounded()) {
        const double corners[4][2] = {{b.GetXMin(), b.GetYMax()}, {b.GetXMax(), b.GetYMax()},
                                      {b.GetXMax(), b.GetYMin()}, {b.GetXMin(), b.GetYMin()}};
        for (int i = 0; i < 4; ++i)
            CKvUtilLLdrv::XYdrv(corners[i][0], corners[i][1], &lat[i], &lon[i], b.GetPrimeProj(), b.GetFeet() ? 0 : 1,
                                1, 100.0f, 0.0f, 0.0f);
    } else {
        const double corners[4][2] = {{b.GetLonMin(), b.GetLatMax()}, {b.GetLonMax(), b.GetLatMax()},
                                      {b.GetLonMax(), b.GetLatMin()}, {b.GetLonMin(), b.GetLatMin()}};
        for (int i = 0; i < 4; ++i) {
            lon[i] = corners[i][0];
            lat[i] = corners[i][1];
        }
    }
    lon[4] = lon[0];
    lat[4] = lat[0];
    WriteRecord(set, {m_strMapName});
    SHPObject* object = SHPCreateObject(SHPT_POLYGON, -1, 0, nullptr, nullptr, 5, lon, lat, nullptr, nullptr);
    kvshp::WriteShape(set.m_hShp, object, set.m_pStatus.get());
    SHPDestroyObject(object);
    bool kept = false;
    const bool ok = CloseSet(set, &kept);
    set.m_pStatus.reset();
    m_vecPoints.clear();
    m_bShpOpen = false;
    m_bWritten = false;
    return ok;
}

void CKvShpConverterExt::RemoveShapeFilesForLayer(const std::string& folder, E_Layer layer)
{
    const fs::path base = kvfs::NativePath(folder);
    auto rewrite = [&](const char* name, const std::string& text) {
        std::string error;
        if (!kvfs::WriteFileAtomic((base / name).string(), text, &error))
            CKvLog::Output(std::string("Fail to write file - ") + name + " (" + error + ")", KVLOG_SYSTEM, false);
    };
    std::string text;
    // The layer list: the layer's lines go with their files.
    if (kvfs::ReadFile((base / "layerSettings.txt").string(), text)) {
        std::vector<std::string> stems, refused;
        const std::string kept = kvshp::PruneLayerList(text, layer, stems, refused);
        for (const std::string& name : refused)
            CKvLog::Output("Export - " + name + " of the layer list is not a file of the folder; not removed.",
                           KVLOG_SYSTEM, false);
        for (const std::string& stem : stems) {
            for (const char* extension : {".shp", ".dbf", ".shx", ".prj"}) {
                const std::string file = (base / (stem + extension)).string();
                struct ::stat status {};
                // Files only: a folder of the same name stays.
                if (kvfs::LinkStatOf(file, status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)) &&
                    kvfs::Remove(file) != 0 && errno != ENOENT)
                    CKvLog::Output("Fail to remove file - " + stem + extension + " (" + std::strerror(errno) + ")",
                                   KVLOG_SYSTEM, false);
            }
        }
        rewrite("layerSettings.txt", kept);
    }
    // The colours: the layer's lines go too.
    if (kvfs::ReadFile((base / "color.txt").string(), text))
        rewrite("color.txt", kvshp::PruneColourList(text, layer));
}
