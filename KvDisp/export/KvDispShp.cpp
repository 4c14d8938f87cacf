// The shapefile display context: the drawn items kept per layer and kind,
// then written through shapelib into memory files (its file hooks), whose
// bytes go to disk through temporaries renamed into place.
#include "KvDispShp.h"

#include "KvCodePage.h"
#include "KvDispArc.h"
#include "KvDispPolygon.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvSettingsManager.h"
#include "kvfs.h"

#include <shapefil.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <locale.h>
#include <memory>

namespace {

// shapelib's files held in memory while one layer is written.
struct MemoryFile
{
    std::string* bytes = nullptr;
    size_t at = 0;
};

thread_local std::map<std::string, std::string>* tl_files = nullptr;

SAFile MemOpen(const char* name, const char*)
{
    if (!tl_files || !name)
        return nullptr;
    auto* file = new MemoryFile;
    file->bytes = &(*tl_files)[name];
    return reinterpret_cast<SAFile>(file);
}

MemoryFile* Mem(SAFile file)
{
    return reinterpret_cast<MemoryFile*>(file);
}

SAOffset MemRead(void* buffer, SAOffset size, SAOffset count, SAFile file)
{
    MemoryFile* f = Mem(file);
    const size_t want = static_cast<size_t>(size * count);
    const size_t have = f->at < f->bytes->size() ? f->bytes->size() - f->at : 0;
    const size_t n = std::min(want, have);
    std::memcpy(buffer, f->bytes->data() + f->at, n);
    f->at += n;
    return size > 0 ? static_cast<SAOffset>(n / size) : 0;
}

SAOffset MemWrite(void* buffer, SAOffset size, SAOffset count, SAFile file)
{
    MemoryFile* f = Mem(file);
    const size_t n = static_cast<size_t>(size * count);
    if (f->bytes->size() < f->at + n)
        f->bytes->resize(f->at + n);
    std::memcpy(&(*f->bytes)[f->at], buffer, n);
    f->at += n;
    return count;
}

SAOffset MemSeek(SAFile file, SAOffset offset, int whence)
{
    MemoryFile* f = Mem(file);
    const long long base = whence == SEEK_CUR ? static_cast<long long>(f->at)
                           : whence == SEEK_END ? static_cast<long long>(f->bytes->size())
                                                : 0;
    const long long to = base + static_cast<long long>(offset);
    if (to < 0)
        return -1;
    f->at = static_cast<size_t>(to);
    return 0;
}

SAOffset MemTell(SAFile file)
{
    return static_cast<SAOffset>(Mem(file)->at);
}

int MemFlush(SAFile)
{
    return 0;
}

int MemClose(SAFile file)
{
    delete Mem(file);
    return 0;
}

int MemRemove(const char* name)
{
    if (tl_files && name)
        tl_files->erase(name);
    return 0;
}

void MemError(const char*) {}

double MemAtof(const char* text)
{
    return std::strtod(text, nullptr);
}

SAHooks MemoryHooks()
{
    SAHooks hooks;
    SASetupDefaultHooks(&hooks);
    hooks.FOpen = MemOpen;
    hooks.FRead = MemRead;
    hooks.FWrite = MemWrite;
    hooks.FSeek = MemSeek;
    hooks.FTell = MemTell;
    hooks.FFlush = MemFlush;
    hooks.FClose = MemClose;
    hooks.Remove = MemRemove;
    hooks.Error = MemError;
    hooks.Atof = MemAtof;
    return hooks;
}

// Numbers in the tables with "." whatever the process's locale.
class CNumbers
{
public:
    CNumbers() : m_c(newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr))), m_old(uselocale(m_c)) {}
    ~CNumbers()
    {
        uselocale(m_old);
        freelocale(m_c);
    }
    CNumbers(const CNumbers&) = delete;
    CNumbers& operator=(const CNumbers&) = delete;

private:
    locale_t m_c;
    locale_t m_old;
};

// A label in code page 1252 (as the converter's tables): the degree mark
// as the degree sign, other control codes as blanks, characters the code
// page has not as "?".
std::string TableText(const std::string& label)
{
    std::string out;
    for (const char32_t c : kvcp::Characters(label)) {
        if (out.size() == 254)
            break;
        const int byte = kvcp::Cp1252Byte(c);
        if (c == '\t')
            out += static_cast<char>(0xB0);
        else if (c < 0x20 || (c >= 0x7F && c < 0xA0))
            out += ' ';
        else
            out += byte < 0 ? '?' : static_cast<char>(byte);
    }
    return out;
}

double SignedArea(const std::vector<std::pair<double, double>>& ring)
{
    double area = 0.0;
    for (size_t i = 0; i + 1 < ring.size(); ++i)
        area += ring[i].first * ring[i + 1].second - ring[i + 1].first * ring[i].second;
    return area / 2.0;
}

} // namespace

CKvDispShp::CKvDispShp() = default;

CKvDispShp::~CKvDispShp() = default;

void CKvDispShp::V_Open()
{
    m_mapLayers.clear();
}

CKvDispShp::Record CKvDispShp::Attributes(const CKvDisplayItem& item) const
{
    Record r;
    r.colour = std::max(0, static_cast<int>(item.GetColor()));
    r.width = item.GetLineWidth();
    r.type = item.GetLineType();
    r.culture = m_eCulture;
    r.fill = item.GetFill();
    r.id = item.GetID();
    return r;
}

std::vector<std::pair<double, double>> CKvDispShp::Points(const std::vector<CKvDispPoint>& vertices)
{
    std::vector<std::pair<double, double>> points;
    points.reserve(vertices.size());
    for (const CKvDispPoint& v : vertices) {
        double x = 0.0, y = 0.0;
        GetXYPos(v.GetX(), v.GetY(), &x, &y, false);
        points.emplace_back(x, y);
    }
    return points;
}

void CKvDispShp::DrawPolyLine(CKvDispPolyLine& polyline)
{
    m_nRecordCode = REC_POLYLINE;
    const std::vector<CKvDispPoint>& vertices = polyline.GetVertices();
    Record r = Attributes(polyline);
    const std::vector<std::pair<double, double>> points = Points(vertices);
    std::vector<std::pair<double, double>> part;
    for (size_t i = 0; i < points.size(); ++i) {
        // A pen-up vertex starts a new part of the same record.
        if (i > 0 && !vertices[i].GetDown()) {
            if (part.size() >= 2)
                r.parts.push_back(part);
            part.clear();
        }
        part.push_back(points[i]);
    }
    if (part.size() >= 2)
        r.parts.push_back(part);
    if (!r.parts.empty())
        m_mapLayers[m_eLayer].lines.push_back(std::move(r));
}

void CKvDispShp::DrawPolygon(CKvDispPolygon& polygon)
{
    m_nRecordCode = REC_POLYGON;
    if (m_bArc && !polygon.GetFill()) {
        DrawPolyLine(polygon); // an open arc is a line
        return;
    }
    Record r = Attributes(polygon);
    std::vector<std::pair<double, double>> ring = Points(polygon.GetVertices());
    if (ring.size() < 3)
        return;
    if (ring.front() != ring.back())
        ring.push_back(ring.front());
    // Outer rings of shapefiles run clockwise.
    if (SignedArea(ring) > 0.0)
        std::reverse(ring.begin(), ring.end());
    r.parts.push_back(std::move(ring));
    m_mapLayers[m_eLayer].polygons.push_back(std::move(r));
}

void CKvDispShp::DrawCircle(CKvDispCircle& circle)
{
    m_nRecordCode = REC_CIRCLE;
    CKvDisplayContext::DrawCircle(circle);
}

void CKvDispShp::DrawArc(CKvDispArc& arc)
{
    m_nRecordCode = REC_ARC;
    m_bArc = true;
    CKvDisplayContext::DrawArc(arc);
    m_bArc = false;
}

void CKvDispShp::DrawSymbol(CKvDispSymbols& symbol)
{
    CKvDisplayContext::DrawSymbol(symbol);
}

void CKvDispShp::DrawText(CKvDispText& text)
{
    m_nRecordCode = REC_TEXT;
    if (text.GetLabel().empty() || !ClipText(text))
        return;
    Record r = Attributes(text);
    double x = 0.0, y = 0.0;
    GetXYPos(text.GetPoint().GetX(), text.GetPoint().GetY(), &x, &y, false);
    r.parts.push_back({{x, y}});
    r.label = text.GetLabel();
    r.height = text.GetVertHeight() * m_dSymScale;
    r.angle = text.GetDegree();
    r.hJust = text.GetHorzJustify();
    r.vJust = text.GetVertJustify();
    m_mapLayers[m_eLayer].texts.push_back(std::move(r));
}

std::string CKvDispShp::BaseName()
{
    std::string name = m_strName;
    if (name.empty() && m_pSettingsMgr)
        name = m_pSettingsMgr->GetExportFileName();
    if (name.empty())
        name = "map";
    ValidateStringAsFileName(name);
    return name;
}

namespace {

enum Kind { TEXTS, LINES, POLYGONS };

// One shapefile and its table written into the memory files; false when
// shapelib refused it.
bool WriteSet(const std::string& base, Kind kind, const std::vector<CKvDispShp::Record>& records)
{
    SAHooks hooks = MemoryHooks();
    const int type = kind == TEXTS ? SHPT_POINT : kind == LINES ? SHPT_ARC : SHPT_POLYGON;
    SHPHandle shapes = SHPCreateLL(base.c_str(), type, &hooks);
    DBFHandle table = DBFCreateLL(base.c_str(), "1252", &hooks);
    if (!shapes || !table) {
        if (shapes)
            SHPClose(shapes);
        if (table)
            DBFClose(table);
        return false;
    }
    int label = -1, height = -1, angle = -1, hjust = -1, vjust = -1, width = -1, ltype = -1, fill = -1;
    if (kind == TEXTS) {
        label = DBFAddField(table, "LABEL", FTString, 254, 0);
        height = DBFAddField(table, "HEIGHT", FTDouble, 16, 4);
        angle = DBFAddField(table, "ANGLE", FTDouble, 10, 3);
    }
    const int colour = DBFAddField(table, "COLOR", FTInteger, 4, 0);
    if (kind == TEXTS) {
        hjust = DBFAddField(table, "HJUST", FTString, 1, 0);
        vjust = DBFAddField(table, "VJUST", FTString, 1, 0);
    } else {
        if (kind == POLYGONS)
            fill = DBFAddField(table, "FILL", FTInteger, 1, 0);
        width = DBFAddField(table, "WIDTH", FTInteger, 4, 0);
        if (kind == LINES)
            ltype = DBFAddField(table, "LTYPE", FTInteger, 4, 0);
    }
    const int culture = DBFAddField(table, "CULTURE", FTInteger, 5, 0);
    const int id = DBFAddField(table, "ID", FTString, 64, 0);
    bool ok = culture >= 0 && id >= 0;
    int row = 0;
    for (const CKvDispShp::Record& r : records) {
        std::vector<double> xs, ys;
        std::vector<int> starts;
        for (const auto& part : r.parts) {
            starts.push_back(static_cast<int>(xs.size()));
            for (const auto& [x, y] : part) {
                xs.push_back(x);
                ys.push_back(y);
            }
        }
        SHPObject* object = SHPCreateObject(type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                            static_cast<int>(xs.size()), xs.data(), ys.data(), nullptr, nullptr);
        ok = ok && object && SHPWriteObject(shapes, -1, object) >= 0;
        if (object)
            SHPDestroyObject(object);
        if (kind == TEXTS) {
            ok = DBFWriteStringAttribute(table, row, label, TableText(r.label).c_str()) && ok;
            ok = DBFWriteDoubleAttribute(table, row, height, r.height) && ok;
            ok = DBFWriteDoubleAttribute(table, row, angle, r.angle) && ok;
            ok = DBFWriteStringAttribute(table, row, hjust, std::string(1, r.hJust ? r.hJust : ' ').c_str()) && ok;
            ok = DBFWriteStringAttribute(table, row, vjust, std::string(1, r.vJust ? r.vJust : ' ').c_str()) && ok;
        } else {
            if (fill >= 0)
                ok = DBFWriteIntegerAttribute(table, row, fill, r.fill ? 1 : 0) && ok;
            ok = DBFWriteIntegerAttribute(table, row, width, r.width) && ok;
            if (ltype >= 0)
                ok = DBFWriteIntegerAttribute(table, row, ltype, r.type) && ok;
        }
        ok = DBFWriteIntegerAttribute(table, row, colour, r.colour) && ok;
        ok = DBFWriteIntegerAttribute(table, row, culture, r.culture) && ok;
        ok = DBFWriteStringAttribute(table, row, id, TableText(r.id).substr(0, 64).c_str()) && ok;
        ++row;
    }
    SHPClose(shapes);
    DBFClose(table);
    return ok;
}

} // namespace

bool CKvDispShp::WriteLayer(E_Layer layer, const LayerRecords& records)
{
    std::string stem = BaseName() + "_" + CKvLayerInfo::GetLayerAbbr(layer);
    ValidateStringAsFileName(stem);
    const std::string folder = m_strFolder.empty() ? std::string() : kvfs::NativePath(m_strFolder);
    const struct
    {
        Kind kind;
        const char* suffix;
        const std::vector<Record>* list;
    } sets[] = {{TEXTS, "_Text", &records.texts}, {LINES, "_Line", &records.lines},
                {POLYGONS, "_Poly", &records.polygons}};
    for (const auto& set : sets) {
        if (set.list->empty())
            continue;
        const std::string base = (folder.empty() ? std::filesystem::path(stem + set.suffix)
                                                 : std::filesystem::path(folder) / (stem + set.suffix))
                                     .string();
        std::map<std::string, std::string> files;
        bool made = false;
        {
            CNumbers numbers;
            tl_files = &files;
            made = WriteSet(base, set.kind, *set.list);
            tl_files = nullptr;
        }
        if (!made) {
            m_strError = base + ".shp: the shapefile could not be made";
            return false;
        }
        if (!m_strProjection.empty())
            files[base + ".prj"] = m_strProjection;
        // Every file of the set goes through its own temporary.
        std::vector<std::unique_ptr<kvfs::AtomicFile>> outputs;
        for (const auto& [path, bytes] : files) {
            outputs.push_back(std::make_unique<kvfs::AtomicFile>(path, true));
            if (!outputs.back()->IsOpen() || !outputs.back()->Write(bytes)) {
                m_strError = path + ": " + outputs.back()->Error();
                return false;
            }
        }
        // Every file reaches the disk before any takes its name, so that a
        // set is either whole or not there.
        for (auto& output : outputs) {
            if (std::fflush(output->Handle()) != 0 || std::ferror(output->Handle())) {
                m_strError = base + ": " + std::strerror(errno);
                return false;
            }
        }
        for (auto& output : outputs) {
            if (!output->Commit()) {
                m_strError = base + ": " + output->Error();
                return false;
            }
        }
        m_vecWritten.push_back(base + ".shp");
    }
    return true;
}

void CKvDispShp::V_Close()
{
    for (const auto& [layer, records] : m_mapLayers) {
        if (!m_strError.empty())
            break;
        if (!WriteLayer(static_cast<E_Layer>(layer), records) && m_pDispInfo)
            m_pDispInfo->m_nStatus = 0;
    }
    m_mapLayers.clear();
}
