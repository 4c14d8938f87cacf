// CKvDbExternalShpItem: a shapefile over the map.
#include "KvDbExternalShpItem.h"

#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvLayerInfo.h"
#include "KvLog.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <shapefil.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

using namespace kvitem;

namespace {

const bool registered = CKvDataItem::S_RegisterItemKind(
    L_SHAPE, [] { return static_cast<CKvDataItem*>(new CKvDbExternalShpItem); }, nullptr);

struct Projection
{
    const char* name;
    int zone;
};

const Projection kProjections[] = {
    {"NAD_1927_StatePlane_Texas_South_Central_FIPS_4204", 1},
    {"NAD_1927_StatePlane_Texas_South_FIPS_4205", 2},
    {"NAD_1927_StatePlane_Louisiana_South_FIPS_1702", 3},
    {"NAD_1927_UTM_Zone_14N", 114},
    {"NAD_1927_UTM_Zone_15N", 115},
    {"NAD_1927_UTM_Zone_16N", 116},
    {"NAD_1927_UTM_Zone_17N", 117},
};

bool Exists(const std::string& path)
{
    return kvfs::IsFile(kvfs::NativePath(path));
}

// shapelib's own stdio hooks, with the files opened by the file layer (the
// streams they read are stdio's, as its hooks take them).
SAFile OpenThroughLayer(const char* name, const char* access)
{
    return reinterpret_cast<SAFile>(kvfs::OpenFile(name, access));
}

SAHooks ReadHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = OpenThroughLayer;
    return hooks;
}

// The import's failure with the file it concerns, in a box and in the log.
void Message(const char* text, const std::string& file)
{
    const std::string said = std::string(text) + "\n" + kvfs::NativePath(file);
    CKvLog::Output(said, KVLOG_SYSTEM, true);
    KvShowMessage(said.c_str(), nullptr, KV_MB_OK);
}

// The linear unit of a projected .prj: its last UNIT, the projection's own.
// 1 (metres) for a metre, 0 (US feet) for any other.
int LinearUnits(const std::string& prj)
{
    const size_t at = prj.rfind("UNIT[\"");
    if (at == std::string::npos)
        return 0;
    const size_t start = at + 6;
    const std::string name = Upper(prj.substr(start, prj.find('"', start) - start));
    return name == "METER" || name == "METRE" ? 1 : 0;
}

// Twice the signed area in the shapefile's x and y; negative clockwise.
double SignedArea(const std::vector<std::pair<double, double>>& ring)
{
    double sum = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        sum += ring[i].first * ring[i + 1].second - ring[i + 1].first * ring[i].second;
    return sum;
}

bool Inside(const std::vector<std::pair<double, double>>& ring, double x, double y)
{
    bool in = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const auto& a = ring[i];
        const auto& b = ring[j];
        if ((a.second > y) != (b.second > y) && x < (b.first - a.first) * (y - a.second) / (b.second - a.second) + a.first)
            in = !in;
    }
    return in;
}

} // namespace

CKvDbExternalShpItem::CKvDbExternalShpItem()
{
    (void)registered;
    SetLayerID(L_SHAPE);
}

CKvDbExternalShpItem::~CKvDbExternalShpItem() = default;

KVCulture CKvDbExternalShpItem::V_GetCulture(int line)
{
    return static_cast<KVCulture>(C_CULT_ES_POLYGON_TEXT1 + line);
}

std::string CKvDbExternalShpItem::V_GetLocationText(CKvDataPara* para, std::string moniker)
{
    std::string text;
    ReadDbRecord(para, GetIndexFromMoniker(moniker), m_nCurrentRecord, text);
    return text;
}

int CKvDbExternalShpItem::GetIndexFromMoniker(const std::string& moniker)
{
    return (moniker.size() > 7 ? std::atoi(moniker.c_str() + 7) : 0) - 1;
}

int CKvDbExternalShpItem::ZoneOfProjection(const std::string& name)
{
    for (const Projection& p : kProjections)
        if (name == p.name)
            return p.zone;
    return 0;
}

bool CKvDbExternalShpItem::ValidateShapFile(CKvDataPara* para)
{
    m_strShapePath = ReadString(para, USetKey(para, KVS_IMPORTED_FILES), "");
    if (m_strShapePath.size() <= 3)
        return false;
    const std::string stem = m_strShapePath.substr(0, m_strShapePath.size() - 3);
    m_strIndexPath = stem + "shx";
    m_strDbasePath = stem + "dbf";
    m_strProjectionPath = stem + "prj";
    if (!Exists(m_strShapePath)) {
        Message("Failed to import - can't find shape file.", m_strShapePath);
        return false;
    }
    if (!Exists(m_strIndexPath)) {
        Message("Failed to import - need index file (.shx) in the same folder of shape file.", m_strIndexPath);
        return false;
    }
    if (!Exists(m_strDbasePath)) {
        Message("Failed to import - need database file (.dbf) in the same folder of shape file.", m_strDbasePath);
        return false;
    }
    m_bProjected = false;
    m_nZoneCode = 0;
    // Without a .prj the coordinates are longitude and latitude: a file in
    // the map's feet draws only with the .prj of its projection.
    if (!Exists(m_strProjectionPath))
        return true;
    std::string prj;
    int error = 0;
    if (!kvfs::ReadFile(kvfs::NativePath(m_strProjectionPath), prj, &error)) {
        Message(("Failed to import - the projection file (.prj) cannot be read (" + std::string(std::strerror(error)) +
                 ").")
                    .c_str(),
                m_strProjectionPath);
        return false;
    }
    std::istringstream words(prj);
    std::string word;
    words >> word;
    if (word.compare(0, 6, "PROJCS") != 0)
        return true;
    m_bProjected = true;
    const size_t open = word.find('"');
    const size_t close = open == std::string::npos ? std::string::npos : word.find('"', open + 1);
    const std::string name = close == std::string::npos ? std::string() : word.substr(open + 1, close - open - 1);
    m_nZoneCode = ZoneOfProjection(name);
    if (m_nZoneCode == 0) {
        Message(("Failed to import - projection unknown (" + name + ").").c_str(), m_strProjectionPath);
        return false;
    }
    // UTM coordinates come in metres, State Plane ones in feet: the .prj
    // says which.
    m_nUnits = LinearUnits(prj);
    return true;
}

void CKvDbExternalShpItem::LoadVertices(tagSHPObject* object, int from, int to)
{
    std::vector<CKvDispPoint>& vertices = GetPointsList();
    vertices.clear();
    for (int k = from; k < to; ++k) {
        const double x = object->padfX[k], y = object->padfY[k];
        if (m_bProjected) {
            double lat = 0.0, lon = 0.0;
            CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, m_nZoneCode, m_nUnits, 1, 100.0f, 0.0f, 0.0f);
            vertices.emplace_back(lat, lon, 0.0, true);
        } else {
            vertices.emplace_back(y, x, 0.0, true);
        }
    }
}

void CKvDbExternalShpItem::V_AddToMap(CKvDataPara* para)
{
    if (!ValidateShapFile(para))
        return;
    SAHooks hooks = ReadHooks();
    SHPHandle shapes = SHPOpenLL(kvfs::NativePath(m_strShapePath).c_str(), "rb", &hooks);
    DBFHandle dbase = DBFOpenLL(kvfs::NativePath(m_strDbasePath).c_str(), "rb", &hooks);
    if (!shapes || !dbase) {
        Message(shapes ? "Failed to import - the database file (.dbf) of the shape file cannot be read."
                       : "Failed to import - the shape file cannot be read.",
                shapes ? m_strDbasePath : m_strShapePath);
        if (shapes)
            SHPClose(shapes);
        if (dbase)
            DBFClose(dbase);
        return;
    }
    m_hDbase = dbase;
    GetDbFieldName(para);
    int records = 0, type = 0;
    SHPGetInfo(shapes, &records, &type, nullptr, nullptr);
    // The count of the layer's items, as the layers read from the database log theirs.
    CKvLog::Output(CKvLayerInfo::GetLayerTitle(L_SHAPE) + " - Retrieving " + std::to_string(records) + " Record(s) of " +
                       std::filesystem::path(kvfs::NativePath(m_strShapePath)).filename().string(),
                   KVLOG_SYSTEM, false);
    const bool clip = ReadBool(para, PostKey(para, KVS_CLIP_ALL), true);
    for (int r = 0; r < records; ++r) {
        m_nCurrentRecord = r;
        SHPObject* object = SHPReadObject(shapes, r);
        if (!object)
            break;
        const int n = object->nVertices;
        if (object->nParts == 0) {
            LoadVertices(object, 0, n);
            AddShpToMap(para, object, r);
            SHPDestroyObject(object);
            continue;
        }
        // The parts' vertex ranges; a start outside the record is not read.
        std::vector<std::pair<int, int>> parts;
        for (int p = 0; p < object->nParts; ++p) {
            const int start = object->panPartStart[p];
            const int end = p + 1 < object->nParts ? object->panPartStart[p + 1] : n;
            if (start < 0 || start >= n) {
                Message(("Failed to import - record " + std::to_string(r + 1) +
                         " has a part that starts outside its points; the part is left out.")
                            .c_str(),
                        m_strShapePath);
                continue;
            }
            parts.emplace_back(start, std::max(start, std::min(end, n)));
        }
        const int shape = object->nSHPType;
        if (shape != SHPT_POLYGON && shape != SHPT_POLYGONZ && shape != SHPT_POLYGONM) {
            for (const auto& [start, end] : parts) {
                LoadVertices(object, start, end);
                AddShpToMap(para, object, r);
            }
            SHPDestroyObject(object);
            continue;
        }
        // Rings running clockwise are outlines, the others islands of the
        // outline that holds them: an island is drawn as a hole, not filled.
        std::vector<std::vector<std::pair<double, double>>> rings;
        for (const auto& [start, end] : parts) {
            rings.emplace_back();
            for (int k = start; k < end; ++k)
                rings.back().emplace_back(object->padfX[k], object->padfY[k]);
        }
        std::vector<int> owner(parts.size(), -1);
        for (size_t h = 0; h < rings.size(); ++h) {
            if (rings[h].empty() || SignedArea(rings[h]) <= 0.0)
                continue;
            for (size_t o = 0; o < rings.size(); ++o)
                if (o != h && !rings[o].empty() && SignedArea(rings[o]) < 0.0 &&
                    Inside(rings[o], rings[h][0].first, rings[h][0].second)) {
                    owner[h] = static_cast<int>(o);
                    break;
                }
        }
        for (size_t o = 0; o < parts.size(); ++o) {
            if (owner[o] >= 0)
                continue;
            std::vector<std::vector<CKvDispPoint>> shapeRings;
            std::vector<CKvDispPoint> converted;
            LoadVertices(object, parts[o].first, parts[o].second);
            ConvertVertices(converted, para);
            shapeRings.push_back(converted);
            for (size_t h = 0; h < parts.size(); ++h)
                if (owner[h] == static_cast<int>(o)) {
                    LoadVertices(object, parts[h].first, parts[h].second);
                    ConvertVertices(converted, para);
                    shapeRings.push_back(converted);
                }
            // The outline's vertices stay the item's geographic vertices.
            LoadVertices(object, parts[o].first, parts[o].second);
            AddShpPolygon(para, shapeRings, r, clip);
        }
        SHPDestroyObject(object);
    }
    SHPClose(shapes);
    DBFClose(dbase);
    m_hDbase = nullptr;
}

bool CKvDbExternalShpItem::AddShpToMap(CKvDataPara* para, tagSHPObject* object, int record)
{
    std::vector<CKvDispPoint> points;
    ConvertVertices(points, para);
    const bool clip = ReadBool(para, PostKey(para, KVS_CLIP_ALL), true);
    switch (object->nSHPType) {
    case SHPT_POINT:
    case SHPT_MULTIPOINT:
    case SHPT_POINTZ:
    case SHPT_MULTIPOINTZ:
    case SHPT_POINTM:
    case SHPT_MULTIPOINTM:
        return AddShpPoint(para, points, record, clip);
    case SHPT_ARC:
    case SHPT_ARCZ:
    case SHPT_ARCM:
        return AddShpPolyline(para, points, record, clip);
    case SHPT_POLYGON:
    case SHPT_POLYGONZ:
    case SHPT_POLYGONM: {
        std::vector<std::vector<CKvDispPoint>> rings{points};
        return AddShpPolygon(para, rings, record, clip);
    }
    default:
        return false;
    }
}

CKvDbExternalShpItem::TextOptions CKvDbExternalShpItem::ReadTextOptions(CKvDataPara* para)
{
    TextOptions t;
    t.text1 = ReadInt(para, PostKey(para, KVS_ES_TEXT), 0) != 0;
    t.text2 = ReadInt(para, PostKey(para, KVS_ES_TEXT2), 0) != 0;
    t.index1 = ReadInt(para, PostKey(para, KVS_ES_TEXT_INDEX), 0);
    t.index2 = ReadInt(para, PostKey(para, KVS_ES_TEXT_INDEX2), 0);
    t.colour = ReadInt(para, PostKey(para, KVS_ES_TEXT_COLOR), 8);
    t.weight = ReadInt(para, PostKey(para, KVS_ES_TEXT_WEIGHT), 0);
    t.height = ReadDouble(para, PostKey(para, KVS_ES_TEXT_HEIGHT), 0.02);
    return t;
}

bool CKvDbExternalShpItem::AddShpPoint(CKvDataPara* para, std::vector<CKvDispPoint>& points, int record, bool clip)
{
    if (CKvSettings* settings = para->GetSettings())
        settings->SetInteger(PostKey(para, KVS_ES_TYPE), 1);
    const int symbolType = ReadInt(para, PostKey(para, KVS_ES_POINT_TYPE), 5);
    const double size = ReadDouble(para, PostKey(para, KVS_ES_POINT_SIZE), 0.1);
    const int colour = ReadInt(para, PostKey(para, KVS_ES_POINT_COLOR), 8);
    const TextOptions t = ReadTextOptions(para);
    const double scale = para->GetMapBounds() ? para->GetMapBounds()->GetScale() : 0;
    if (points.empty())
        return false;
    const CKvDispPoint& at = points.front();
    const std::string id = std::to_string(record);
    auto* symbol = new CKvDispSymbols(at, symbolType);
    symbol->SetID(id);
    symbol->SetColor(colour, 0);
    symbol->SetScale(scale * size * 0.005);
    const bool added = AddDispItem(para, symbol, C_CULT_ES_POINT, clip);
    if (!t.text1 && !t.text2)
        return added;
    const double h = ConvertToXY(para, t.height);
    double y0 = at.GetY() - scale * size * 0.5 - 0.75 * h;
    if (t.text1 && t.text2)
        y0 -= 0.75 * h;
    auto post = [&](int field, double y) {
        std::string label;
        ReadDbRecord(para, field, record, label);
        auto* text = new CKvDispText;
        text->SetID(id);
        text->SetLabel(label);
        text->SetVertHeight(static_cast<float>(h));
        text->SetLineWidth(static_cast<unsigned char>(t.weight), 0);
        text->SetPoint(CKvDispPoint(at.GetX(), y, 0.0, true));
        text->SetColor(t.colour, 0);
        text->SetVertJustify('o');
        AddDispItem(para, text, C_CULT_ES_POINT_TEXT, clip);
    };
    if (t.text1 && t.text2) {
        post(t.index1, y0 + 0.75 * h);
        post(t.index2, y0 - 0.75 * h);
    } else {
        post(t.text1 ? t.index1 : t.index2, y0);
    }
    return added;
}

bool CKvDbExternalShpItem::AddShpPolyline(CKvDataPara* para, std::vector<CKvDispPoint>& points, int record,
                                          bool clip)
{
    const int width = ReadInt(para, PostKey(para, KVS_ES_POLYLINE_WIDTH), 0);
    const int type = ReadInt(para, PostKey(para, KVS_ES_POLYLINE_TYPE), 0);
    const int colour = ReadInt(para, PostKey(para, KVS_ES_POLYLINE_COLOR), 8);
    const TextOptions t = ReadTextOptions(para);
    const bool scaleText = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
    const std::string placement = ReadString(para, PostKey(para, KVS_ES_TEXT_PLACEMENT), "CENTER");
    const bool multiple = ReadBool(para, PostKey(para, KVS_ES_TEXT_MULTIPLE), false);
    const double distance = ReadDouble(para, PostKey(para, KVS_ES_TEXT_DISTANCE), 5.0);
    if (CKvSettings* settings = para->GetSettings())
        settings->SetInteger(PostKey(para, KVS_ES_TYPE), 2);
    auto* line = new CKvDispPolyLine(points);
    line->SetID(std::to_string(record));
    line->SetColor(colour, 0);
    line->SetLineType(type, 0);
    line->SetLineWidth(static_cast<unsigned char>(width), 0);
    if (!AddDispItem(para, line, C_CULT_ES_POLYLINE, clip) || (!t.text1 && !t.text2))
        return true;
    std::string first, second;
    ReadDbRecord(para, t.index1, record, first);
    ReadDbRecord(para, t.index2, record, second);
    const std::string label = t.text1 && t.text2 ? first + " - " + second : t.text1 ? first : second;
    const std::vector<CKvDispPoint> kept = line->GetVertices();
    if (multiple)
        AnnotateByDistance(kept, C_CULT_ES_POLYLINE_TEXT, label, scaleText, distance, t.weight, t.colour, t.height,
                           true);
    else
        AnnotateByPlacement(kept, C_CULT_ES_POLYLINE_TEXT, label, scaleText, placement, t.weight, t.colour,
                            t.height, true);
    return true;
}

bool CKvDbExternalShpItem::AddShpPolygon(CKvDataPara* para, std::vector<std::vector<CKvDispPoint>>& rings,
                                         int record, bool clip)
{
    const bool boundary = ReadIntOrWrite(para, PostKey(para, KVS_ES_POLYGON_PLOT_BOUNDRY), 1) != 0;
    const bool fill = ReadInt(para, PostKey(para, KVS_ES_POLYGON_COLOR_FILL), 0) != 0;
    const int width = ReadInt(para, PostKey(para, KVS_ES_POLYGON_BOUNDRY_WIDTH), 0);
    const int type = ReadInt(para, PostKey(para, KVS_ES_POLYGON_BOUNDRY_TYPE), 0);
    const int colour = ReadInt(para, PostKey(para, KVS_ES_POLYGON_BOUNDRY_COLOR), 8);
    const int fillColour = ReadInt(para, PostKey(para, KVS_ES_POLYGON_FILL_COLOR), 8);
    if (CKvSettings* settings = para->GetSettings())
        settings->SetInteger(PostKey(para, KVS_ES_TYPE), 3);
    const std::string id = std::to_string(record);
    // The shape the texts are fitted in: its outer ring's outline, else its
    // fill, as the map kept them.  Island rings get no texts of their own.
    CKvDispPolygon* labelled = nullptr;
    if (boundary)
        for (size_t k = 0; k < rings.size(); ++k) {
            auto* outline = new CKvDispPolygon(rings[k]);
            outline->SetFill(false);
            outline->SetID(id);
            outline->SetColor(colour, 0);
            outline->SetLineType(type, 0);
            outline->SetLineWidth(static_cast<unsigned char>(width), 0);
            if (AddDispItem(para, outline, C_CULT_ES_POLYGON_BDRY, clip) && k == 0)
                labelled = outline;
        }
    if (fill && !rings.empty() && !rings.front().empty()) {
        // One outline with its islands: each island is joined to the
        // outline's first point and back, so that an odd-winding fill leaves
        // it open.
        std::vector<CKvDispPoint> area = rings.front();
        const CKvDispPoint start = area.front();
        for (size_t h = 1; h < rings.size(); ++h) {
            if (rings[h].empty())
                continue;
            area.insert(area.end(), rings[h].begin(), rings[h].end());
            area.push_back(start);
        }
        auto* polygon = new CKvDispPolygon(area);
        polygon->SetID(id);
        polygon->SetColor(fillColour, 0);
        polygon->SetVisibility(true);
        polygon->SetFill(true);
        polygon->SetFillStyle(FILL_STYLE_BLENDED);
        if (AddDispItem(para, polygon, C_CULT_ES_POLYGON, clip) && !labelled)
            labelled = polygon;
    }
    if (labelled)
        PostText(para, labelled);
    return true;
}

bool CKvDbExternalShpItem::PostText(CKvDataPara* para, CKvDispPolygon* polygon)
{
    const std::string horz = ReadString(para, PostKey(para, KVS_TEXT_HOR_LOC), KVS_CENTER);
    const std::string vert = ReadString(para, PostKey(para, KVS_TEXT_VER_LOC), KVS_TOP);
    CKvDispPoint start;
    GetStartingPoint(horz, vert, polygon->GetVertices(), start, 0.0);
    int scale = 100;
    if (ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false)) {
        CalculateTextBlock(para);
        scale = CalculateScale(para, polygon, 0.0);
    }
    if (vert == KVS_TOP)
        return PostTextTopDown(para, polygon, 0.0, start, scale, false);
    if (vert == KVS_BOTTOM)
        return PostTextBottomUp(para, polygon, 0.0, start, scale);
    if (vert == KVS_CENTER)
        return PostTextTopDown(para, polygon, 0.0, start, scale, true);
    return false;
}

bool CKvDbExternalShpItem::GetDbFieldName(CKvDataPara* para)
{
    auto dbase = static_cast<DBFHandle>(m_hDbase);
    if (!dbase)
        return false;
    std::vector<std::string> names;
    m_vecFields.clear();
    const int count = DBFGetFieldCount(dbase);
    for (int i = 0; i < count; ++i) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        const DBFFieldType type = DBFGetFieldInfo(dbase, i, name, &width, &decimals);
        names.emplace_back(name);
        m_vecFields.push_back({static_cast<int>(type), width, decimals});
    }
    if (CKvSettings* settings = para ? para->GetSettings() : nullptr)
        settings->SetVecString(PostKey(para, KVS_ES_TEXT_FIELDS), names);
    return true;
}

bool CKvDbExternalShpItem::ReadDbRecord(CKvDataPara*, int field, int record, std::string& text)
{
    auto dbase = static_cast<DBFHandle>(m_hDbase);
    if (!dbase || field < 0 || field >= static_cast<int>(m_vecFields.size()))
        return false;
    switch (static_cast<DBFFieldType>(m_vecFields[field].type)) {
    case FTString: {
        const char* value = DBFReadStringAttribute(dbase, record, field);
        text = value ? value : "";
        return true;
    }
    case FTInteger:
        text = std::to_string(DBFReadIntegerAttribute(dbase, record, field));
        return true;
    case FTDouble: {
        char value[512];
        std::snprintf(value, sizeof value, "%#.*f", std::max(0, std::min(m_vecFields[field].decimals, 50)),
                      DBFReadDoubleAttribute(dbase, record, field));
        text = value;
        return true;
    }
    default:
        return false;
    }
}
