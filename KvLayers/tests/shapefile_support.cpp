// The shapefile export's test environment (shapefile_env.h).
#include "shapefile_env.h"

#include "KvDbUtil.h"
#include "KvSettings.h"

#include <shapefil.h>
#include <sys/resource.h>

#include <csignal>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace shptest
{

Table ReadTable(const fs::path& dbf)
{
    Table table;
    DBFHandle handle = DBFOpen(dbf.c_str(), "rb");
    if (!handle)
        return table;
    for (int f = 0; f < DBFGetFieldCount(handle); ++f) {
        char name[12] = {};
        DBFGetFieldInfo(handle, f, name, nullptr, nullptr);
        table.fields.emplace_back(name);
    }
    for (int r = 0; r < DBFGetRecordCount(handle); ++r) {
        std::vector<std::string> row;
        for (int f = 0; f < DBFGetFieldCount(handle); ++f) {
            const char* value = DBFIsAttributeNULL(handle, r, f) ? "" : DBFReadStringAttribute(handle, r, f);
            std::string text = value ? value : "";
            const size_t first = text.find_first_not_of(' ');
            text = first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
            row.push_back(text);
        }
        table.rows.push_back(row);
    }
    DBFClose(handle);
    std::ifstream raw(dbf, std::ios::binary);
    char header[32] = {};
    raw.read(header, 32);
    table.languageDriver = static_cast<unsigned char>(header[29]);
    return table;
}

std::string Table::Cell(size_t row, const std::string& field) const
{
    const auto at = std::find(fields.begin(), fields.end(), field);
    if (at == fields.end() || row >= rows.size())
        return "<none>";
    return rows[row][static_cast<size_t>(at - fields.begin())];
}

std::vector<Shape> ReadShapes(const fs::path& shp)
{
    std::vector<Shape> shapes;
    SHPHandle handle = SHPOpen(shp.c_str(), "rb");
    if (!handle)
        return shapes;
    int count = 0, type = 0;
    SHPGetInfo(handle, &count, &type, nullptr, nullptr);
    for (int i = 0; i < count; ++i) {
        SHPObject* object = SHPReadObject(handle, i);
        Shape shape;
        shape.type = object->nSHPType;
        shape.parts.assign(object->panPartStart, object->panPartStart + object->nParts);
        shape.x.assign(object->padfX, object->padfX + object->nVertices);
        shape.y.assign(object->padfY, object->padfY + object->nVertices);
        shapes.push_back(shape);
        SHPDestroyObject(object);
    }
    SHPClose(handle);
    return shapes;
}

namespace
{

// One CSV record of ogr2ogr (fields quoted when they hold a comma or quote).
std::vector<std::string> SplitCsv(const std::string& line)
{
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"' && i + 1 < line.size() && line[i + 1] == '"')
                cells.back() += '"', ++i;
            else if (c == '"')
                quoted = false;
            else
                cells.back() += c;
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else if (c != '\r') {
            cells.back() += c;
        }
    }
    return cells;
}

} // namespace

Ogr ReadWithGdal(const fs::path& shp)
{
    Ogr ogr;
    bool ok = false;
    const std::string text = RunProgram(
        {"ogr2ogr", "-f", "CSV", "/vsistdout/", shp.string(), "-lco", "GEOMETRY=AS_WKT", "-lco", "STRING_QUOTING=IF_NEEDED"},
        &ok);
    EXPECT_TRUE(ok) << "ogr2ogr (Debian gdal-bin) could not read " << shp;
    std::istringstream in(text);
    std::string line;
    if (std::getline(in, line))
        ogr.header = SplitCsv(line);
    while (std::getline(in, line))
        ogr.rows.push_back(SplitCsv(line));
    return ogr;
}

std::string Ogr::Cell(size_t row, const std::string& field) const
{
    const auto at = std::find(header.begin(), header.end(), field);
    if (row >= rows.size() || at == header.end() || static_cast<size_t>(at - header.begin()) >= rows[row].size())
        return "<none>";
    return rows[row][static_cast<size_t>(at - header.begin())];
}

bool AddOperators(std::string& error)
{
    const bool written =
        Execute({"delete from TAMBRIN.GULF_MEXICO_OPERATORS where code in (900, 901)",
                 "insert into TAMBRIN.GULF_MEXICO_OPERATORS (code, operator, db_name, map_name, short_name) values "
                 "(900, 'SHELL OFFSHORE INC', 'SHELL OFFSHORE', 'SHELL', 'SHL')",
                 "insert into TAMBRIN.GULF_MEXICO_OPERATORS (code, operator, db_name, map_name, short_name) values "
                 "(901, 'CHEVRON USA INC', 'CHEVRON USA', 'CHEVRON', 'CVX')"},
                error);
    // (the process's operator names are read again, from these rows)
    const CKvDbUtil reset;
    return written;
}

std::string OperatorTable(const std::string& name)
{
    return "create table TAMBRIN." + name +
           " (CODE NUMBER, OPERATOR VARCHAR(60), DB_NAME VARCHAR(25), MAP_NAME VARCHAR(16), SHORT_NAME VARCHAR(12), "
           "OWNED_BY_CODE NUMBER, ENTRY_DATE DATE, REVISION_DATE DATE, SOURCE VARCHAR(3), LAST_REV_BY VARCHAR(10))";
}

std::vector<std::string> FilesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

FileSizeLimit::FileSizeLimit(unsigned long bytes)
    : m_log(LogFile())
{
    std::error_code error;
    if (!m_log.empty() && fs::exists(m_log, error)) {
        m_before = m_log;
        m_before += ".before";
        fs::rename(m_log, m_before, error);
        if (error)
            m_before.clear();
    }
    struct rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_saved[0] = limit.rlim_cur;
    m_saved[1] = limit.rlim_max;
    m_previous = std::signal(SIGXFSZ, SIG_IGN);
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit()
{
    struct rlimit limit{};
    limit.rlim_cur = m_saved[0];
    limit.rlim_max = m_saved[1];
    setrlimit(RLIMIT_FSIZE, &limit);
    std::signal(SIGXFSZ, m_previous);
    if (m_before.empty())
        return;
    std::string recent;
    {
        std::ifstream in(m_log, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        recent = text.str();
    }
    std::error_code error;
    fs::rename(m_before, m_log, error);
    std::ofstream(m_log, std::ios::binary | std::ios::app) << recent;
}

// --- the fixture ---------------------------------------------------------------

void ShapeTest::SetUp()
{
    LayerTest::SetUp();
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    m_folder = WorkFolder() / "shapes" / (std::string(info->test_suite_name()) + "." + info->name());
    fs::remove_all(m_folder);
    fs::create_directories(m_folder);
    Renew();
    m_para.SetMapBounds(&m_bounds);
    m_para.SetDispMap(&m_map.map);
}

void ShapeTest::Renew()
{
    m_converter = std::make_unique<TestConverter>();
    m_converter->SetSettingsMgr(&m_manager);
    m_converter->SetMapBoundPtr(&m_bounds);
    m_converter->SetMapMame("Map1");
    m_converter->SetExportFolder(m_folder.string());
}

void ShapeTest::TearDown()
{
    m_converter.reset();
    LayerTest::TearDown();
}

CKvSettings& ShapeTest::Layer(E_Layer layer)
{
    CKvSettings* settings = m_manager.GetLayerSettings(layer);
    if (!m_emptied[layer]) {
        settings->DeleteAll();
        m_emptied[layer] = true;
    }
    return *settings;
}

bool ShapeTest::Open(E_Layer layer, int uset, int usetCount, int post, int postCount)
{
    Layer(layer);
    m_para.SetPost(post);
    m_para.SetUSet(uset);
    m_para.SetStrPost("Post#" + std::to_string(post));
    m_para.SetStrUSet("USET#" + std::to_string(uset));
    m_para.SetSettings(m_manager.GetLayerSettings(layer));
    CKvConverter& converter = Active();
    return converter.Open(4, layer, 0) && converter.Open(2, postCount, post) && converter.Open(3, usetCount, uset) &&
           converter.Open(1, 0, 0);
}

void ShapeTest::Convert(CKvDataItem& item)
{
    item.SetDataPara(&m_para);
    Active().Convert(&item);
}

bool ShapeTest::Close()
{
    CKvConverter& converter = Active();
    const bool uset = converter.Close(3, 0, 0);
    const bool post = converter.Close(2, 0, 0);
    return converter.Close(4, 0, 0) && uset && post;
}

bool ShapeTest::Export(E_Layer layer, const std::vector<CKvDataItem*>& items)
{
    if (!Open(layer))
        return false;
    for (CKvDataItem* item : items)
        Convert(*item);
    return Close();
}

} // namespace shptest
