// Test environment of the shapefile export: the converter with its
// protected parts open, an export folder per test, a settings manager whose
// layer stores start empty, a display map for the drawn labels, the drive
// of one user set as the layer export runs it, and readers of what was
// written: shapelib's own and GDAL's ogr2ogr (Debian gdal-bin), which reads
// the files independently.
#pragma once

#include "layers_env.h"
#include "shapefile_programs.h"

#include "KvDataPara.h"
#include "KvSettingsManager.h"
#include "KvShpConverter.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace shptest
{

using namespace layertest;

class TestConverter : public CKvShpConverter
{
public:
    using CKvShpConverter::AppendPolygon;
    using CKvShpConverter::CalculateLeaseBlockTextPosition;
    using CKvShpConverter::CalculateLeaseTextPosition;
    using CKvShpConverter::CalculatePlanTextPosition;
    using CKvShpConverter::CloseShp;
    using CKvShpConverter::GetPolylineCenter;
    using CKvShpConverter::GetTextPosition;
    using CKvShpConverter::GetTickFileName;
    using CKvShpConverter::OpenShp;
    using CKvShpConverter::PrepareClipper;
    using CKvShpConverter::ShpBuildPolyline;
    using CKvShpConverter::ShpClipPoint;
    using CKvShpConverter::ShpClipPolygon;
    using CKvShpConverter::ShpClipPolyline;
    using CKvShpConverter::ShpGetOperatorName;
    using CKvShpConverter::WriteFBbounds;
    using CKvShpConverter::m_anPartStart;
    using CKvShpConverter::m_bWritten;
    using CKvShpConverter::m_nParts;
    using CKvShpConverter::m_nVertices;
    using CKvShpConverter::m_pClipper;
    using CKvShpConverter::m_sets;
    using CKvShpConverter::m_vecPoints;
    // The position the layer export gives the converter.
    void Place(E_Layer layer, int postCount, int post, int usetCount, int uset)
    {
        m_eLayer = layer;
        m_nPostCount = postCount;
        m_nPost = post;
        m_nUSetCount = usetCount;
        m_nUSet = uset;
    }
};

// What shapelib reads back of a set.
struct Shape
{
    int type = 0;
    std::vector<int> parts;
    std::vector<double> x, y;
};
struct Table
{
    std::vector<std::string> fields;
    std::vector<std::vector<std::string>> rows; // as shapelib reads them (texts trimmed)
    int languageDriver = 0;                     // byte 29 of the header
    // The value of a field in a row; "<none>" when either is missing.
    std::string Cell(size_t row, const std::string& field) const;
};
Table ReadTable(const fs::path& dbf);
std::vector<Shape> ReadShapes(const fs::path& shp);

// What GDAL reads: a header and rows of "WKT" and the fields, in UTF-8.
struct Ogr
{
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
    std::string Cell(size_t row, const std::string& field) const;
};
Ogr ReadWithGdal(const fs::path& shp);
// Two operators of GULF_MEXICO: 900 SHELL OFFSHORE (map name SHELL, short
// name SHL) and 901 CHEVRON USA (CHEVRON, CVX); false with the error.
bool AddOperators(std::string& error);
// The statement making a user's operator table of the current form.
std::string OperatorTable(const std::string& name);
// Files of a folder, by name.
std::vector<std::string> FilesIn(const fs::path& folder);

// While it lives, files of this process may not grow past the size (a
// write error at the limit); SIGXFSZ is ignored meanwhile.  The log, which
// the earlier tests of the program may have grown past the size, starts a
// file of its own meanwhile, added to its end afterwards.
class FileSizeLimit
{
public:
    explicit FileSizeLimit(unsigned long bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    unsigned long m_saved[2];
    void (*m_previous)(int);
    fs::path m_log, m_before; // the log and, while the limit holds, its lines so far
};

class ShapeTest : public LayerTest
{
protected:
    void SetUp() override;
    void TearDown() override;

    // The layer's store in the settings manager, emptied on first use.
    CKvSettings& Layer(E_Layer layer);
    // Positions the converter on a layer, opens post 1 of one post and the
    // user set, as the layer export does; false when a level is refused.
    bool Open(E_Layer layer, int uset = 0, int usetCount = 1, int post = 1, int postCount = 1);
    // Gives the item the drawing parameters and converts it.
    void Convert(CKvDataItem& item);
    // Closes the user set, the post and the layer; false when one failed.
    bool Close();
    // One user set of items, opened, converted and closed.
    bool Export(E_Layer layer, const std::vector<CKvDataItem*>& items);
    fs::path Path(const std::string& name) const { return m_folder / name; }
    // A new converter for the next export (an export never writes two sets
    // of one name).
    void Renew();

    fs::path m_folder;
    CKvSettingsManager m_manager{true};
    std::map<int, bool> m_emptied;
    RecordingMap m_map{&m_bounds};
    CKvDataPara m_para;
    std::unique_ptr<TestConverter> m_converter;
    // When set, the converter Open, Convert and Close drive instead (the
    // other exporters' tests set their own).
    CKvConverter* m_active = nullptr;

private:
    CKvConverter& Active() { return m_active ? *m_active : *m_converter; }
};

} // namespace shptest
