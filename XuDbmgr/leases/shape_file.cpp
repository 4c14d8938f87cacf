// Reading dBase tables and shapes through shapelib's documented calls.
#include "shape_file.h"

#include "kvfs.h"

#include <shapefil.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace xudbmgr::shape {

namespace {

DBFHandle Dbf(void* h)
{
    return static_cast<DBFHandle>(h);
}

SHPHandle Shp(void* h)
{
    return static_cast<SHPHandle>(h);
}

std::string TrimBlanks(const char* text)
{
    std::string s(text ? text : "");
    const std::size_t first = s.find_first_not_of(" \t");
    if (first == std::string::npos)
        return std::string();
    const std::size_t last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

FieldType TypeOf(char native, int decimals)
{
    switch (native) {
    case 'N':
    case 'F':
    case 'D':
        return decimals > 0 ? FieldType::Double : FieldType::Integer;
    default:
        return FieldType::String;
    }
}

} // namespace

detail::NumberField ReadDbfNumber(std::string_view text, double& value)
{
    value = 0;
    const std::string t = TrimBlanks(std::string(text).c_str());
    if (t.empty() || t.find_first_not_of('*') == std::string::npos)
        return detail::NumberField::Blank;
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(t.c_str(), &end);
    if (end != t.c_str() + t.size() || !std::isfinite(v))
        return detail::NumberField::NoNumber;
    value = v;
    return detail::NumberField::Value;
}

// ---------------------------------------------------------------- dBase

DbfTable::~DbfTable()
{
    Close();
}

bool DbfTable::Open(const std::string& path)
{
    Close();
    DBFHandle h = OpenDbf(path);
    if (!h)
        return false;
    m_handle = h;
    m_path = path;
    m_records = std::max(0, DBFGetRecordCount(h));
    const int fields = std::max(0, DBFGetFieldCount(h));
    for (int j = 0; j < fields; ++j) {
        char name[XBASE_FLDNAME_LEN_READ + 1] = {};
        int width = 0, decimals = 0;
        DBFGetFieldInfo(h, j, name, &width, &decimals);
        FieldInfo f;
        f.name = TrimBlanks(name);
        f.native = DBFGetNativeFieldType(h, j);
        f.width = width;
        f.decimals = decimals;
        f.type = TypeOf(f.native, decimals);
        m_fields.push_back(f);
    }
    return true;
}

namespace {

// Shapelib's own calls on FILE streams, the streams opened (and files
// removed) by the layer.
SAHooks* LayerHooks()
{
    static SAHooks hooks = [] {
        SAHooks h;
        SASetupDefaultHooks(&h);
        h.FOpen = [](const char* name, const char* access) {
            return reinterpret_cast<SAFile>(kvfs::OpenFile(name, access));
        };
        h.Remove = [](const char* name) { return kvfs::Remove(name); };
        return h;
    }();
    return &hooks;
}

} // namespace

DBFHandle OpenDbf(const std::string& path)
{
    return DBFOpenLL(path.c_str(), "rb", LayerHooks());
}

SHPHandle OpenShp(const std::string& path)
{
    return SHPOpenLL(path.c_str(), "rb", LayerHooks());
}

std::string DbfCutText(const std::string& file, const std::string& path, const void* handle)
{
    const auto* d = static_cast<const DBFInfo*>(handle);
    const long long bytes = kvfs::SizeOf(path);
    if (!d || bytes < 0 || d->nRecords <= 0 || d->nRecordLength <= 0)
        return std::string();
    const auto size = static_cast<std::uintmax_t>(bytes);
    const auto header = static_cast<std::uintmax_t>(std::max(0, d->nHeaderLength));
    const auto length = static_cast<std::uintmax_t>(d->nRecordLength);
    const std::uintmax_t whole = size > header ? (size - header) / length : 0;
    if (whole >= static_cast<std::uintmax_t>(d->nRecords))
        return std::string();
    return " *** " + file + " holds " + std::to_string(whole) + (whole == 1 ? " whole record" : " whole records") + " of the " +
           std::to_string(d->nRecords) + " its header counts: the file may be cut; nothing of it is loaded ***";
}

std::string DbfTable::Cut(const std::string& file) const
{
    return m_handle ? DbfCutText(file, m_path, m_handle) : std::string();
}

void DbfTable::Close()
{
    if (m_handle)
        DBFClose(Dbf(m_handle));
    m_handle = nullptr;
    m_path.clear();
    m_fields.clear();
    m_records = 0;
    m_sink = nullptr;
    m_lastSaid = {-1, {}};
}

std::string DbfTable::Raw(int record, int field) const
{
    if (!m_handle || record < 0 || record >= m_records || field < 0 || field >= FieldCount())
        return std::string();
    return TrimBlanks(DBFReadStringAttribute(Dbf(m_handle), record, field));
}

std::string DbfTable::String(int record, int field) const
{
    return Raw(record, field);
}

// Numbers are not cut to a whole number or to the int range: one that
// needs that is no value, and said.
int DbfTable::Integer(int record, int field) const
{
    const std::string text = Raw(record, field);
    double v = 0;
    const detail::NumberField read = ReadDbfNumber(text, v);
    if (read == detail::NumberField::NoNumber)
        SayUnstored(record, Field(field).name + " " + detail::NoNumber(text));
    if (read != detail::NumberField::Value)
        return 0;
    if (!detail::IsWholeInt(v)) {
        SayUnstored(record, Field(field).name + " " + detail::NoWholeNumber(text));
        return 0;
    }
    return static_cast<int>(v);
}

double DbfTable::Double(int record, int field) const
{
    const std::string text = Raw(record, field);
    double v = 0;
    if (ReadDbfNumber(text, v) == detail::NumberField::NoNumber)
        SayUnstored(record, Field(field).name + " " + detail::NoNumber(text));
    return v;
}

std::string DbfTable::Date(int record, int field) const
{
    const int date = Integer(record, field);
    bool unread = false, repaired = false;
    const std::string text = detail::RepairedDate(date, unread, repaired);
    if (unread || repaired)
        SayUnstored(record, Field(field).name + " " + detail::NoDate(std::to_string(date)), text);
    return text;
}

void DbfTable::SayUnstored(int record, const std::string& what, const std::string& storedAs) const
{
    if (!m_sink || (m_lastSaid.first == record && m_lastSaid.second == what))
        return;
    m_lastSaid = {record, what};
    m_sink(record, what, storedAs);
}

// ---------------------------------------------------------------- shapes

std::vector<Run> Shape::Runs(long long* outside) const
{
    const long long n = Vertices();
    long long lost = 0;
    std::vector<Run> runs;
    if (partStart.empty()) {
        runs.push_back({0, static_cast<int>(n)});
    } else {
        for (std::size_t p = 0; p < partStart.size(); ++p) {
            const long long from = partStart[p];
            const long long to = p + 1 < partStart.size() ? partStart[p + 1] : n;
            const long long wanted = std::max(0LL, to - from);
            const long long first = std::clamp(from, 0LL, n);
            const long long last = std::clamp(to, first, n);
            lost += wanted - (last - first);
            runs.push_back({static_cast<int>(first), static_cast<int>(last - first)});
        }
    }
    if (outside)
        *outside = lost;
    return runs;
}

ShpFile::~ShpFile()
{
    Close();
}

bool ShpFile::Open(const std::string& path)
{
    Close();
    SHPHandle h = OpenShp(path);
    if (!h)
        return false;
    m_handle = h;
    double minBound[4] = {}, maxBound[4] = {};
    SHPGetInfo(h, &m_entities, &m_type, minBound, maxBound);
    m_entities = std::max(0, m_entities);
    return true;
}

void ShpFile::Close()
{
    if (m_handle)
        SHPClose(Shp(m_handle));
    m_handle = nullptr;
    m_entities = 0;
    m_type = 0;
}

bool ShpFile::Read(int index, Shape& shape) const
{
    shape = Shape();
    if (!m_handle || index < 0 || index >= m_entities)
        return false;
    SHPObject* o = SHPReadObject(Shp(m_handle), index);
    if (!o)
        return false;
    shape.type = o->nSHPType;
    const int n = std::max(0, o->nVertices);
    if (n > 0 && o->padfX && o->padfY) {
        shape.x.assign(o->padfX, o->padfX + n);
        shape.y.assign(o->padfY, o->padfY + n);
    }
    if (o->nParts > 0 && o->panPartStart)
        shape.partStart.assign(o->panPartStart, o->panPartStart + o->nParts);
    SHPDestroyObject(o);
    return true;
}

} // namespace xudbmgr::shape
