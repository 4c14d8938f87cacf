// The shapefile and dBase readers of the shape loaders, over shapelib: a
// dBase table whose fields are typed as the loaders see them (number,
// float and date fields without decimals are integers, with decimals
// doubles, every other field a string), and a .shp/.shx pair read one
// shape at a time, with its parts turned into vertex ranges that never
// reach outside the shape's vertices.
#pragma once

#include "XuDbmgr.h"
#include "record_values_p.h"

#include <shapefil.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace xudbmgr::shape {

enum class FieldType { String, Integer, Double };

struct FieldInfo
{
    std::string name;        // as the header holds it, without trailing blanks
    FieldType type = FieldType::String;
    char native = 'C';       // the dBase type letter
    int width = 0;
    int decimals = 0;
};

// A dBase table opened for reading.
class XUDBMGR_API DbfTable
{
public:
    DbfTable() = default;
    ~DbfTable();
    DbfTable(const DbfTable&) = delete;
    DbfTable& operator=(const DbfTable&) = delete;

    // False when the file cannot be opened as a dBase table.
    bool Open(const std::string& path);
    // Why the table opened as `file` cannot be loaded whole (DbfCutText);
    // empty for a whole one.
    std::string Cut(const std::string& file) const;
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }

    int FieldCount() const { return static_cast<int>(m_fields.size()); }
    int RecordCount() const { return m_records; }
    const FieldInfo& Field(int field) const { return m_fields[static_cast<std::size_t>(field)]; }

    // A field of a record; a record or field outside the table reads as
    // empty or 0.  Texts come without leading and trailing blanks.
    std::string String(int record, int field) const;
    // A number read whole (ReadDbfNumber); one of text that is no number,
    // and for Integer one that is no whole number of the int range, reads
    // as 0 and is said (SayUnstored).
    int Integer(int record, int field) const;
    double Double(int record, int field) const;
    // A date number field (yyyymmdd or yymmdd) as the text yyyymmdd that
    // fixdate makes of it (a day past the end of its month mended, which is
    // said); empty for none, and for a date that even so is none of the
    // calendar, which is said.
    std::string Date(int record, int field) const;

    // Where the values of a record that are not stored as they stand are
    // said: with the record (from 0), what is said of it ("ACRES 1X0 is no
    // number") and what is stored instead (empty: nothing).
    using Sink = std::function<void(int record, const std::string& what, const std::string& storedAs)>;
    void SetSink(Sink sink) { m_sink = std::move(sink); }
    // Says a value of `record` that is not stored as it stands, once.
    void SayUnstored(int record, const std::string& what, const std::string& storedAs = {}) const;

private:
    std::string Raw(int record, int field) const;

    void* m_handle = nullptr;
    std::string m_path;
    std::vector<FieldInfo> m_fields;
    int m_records = 0;
    Sink m_sink;
    mutable std::pair<int, std::string> m_lastSaid{-1, {}};
};

// The line said of a dBase table `file` (at `path`, opened by shapelib as
// `handle`) whose header counts more records than the file holds whole: a
// copy stopped or a disk that filled cut it; empty when it holds them all.
XUDBMGR_API std::string DbfCutText(const std::string& file, const std::string& path, const void* handle);

// Shapelib's openings of a dBase table and of a .shp/.shx pair for reading,
// their files opened through the file layer; null when they do not open.
XUDBMGR_API DBFHandle OpenDbf(const std::string& path);
XUDBMGR_API SHPHandle OpenShp(const std::string& path);

// The text of a dBase number field read whole: a field of blanks or of
// asterisks (dBase's null) is Blank, text that is no number NoNumber (both
// give 0).  A partial number ("12AB") is no number.
XUDBMGR_API detail::NumberField ReadDbfNumber(std::string_view text, double& value);

// A range of vertex indexes: one part of a shape.
struct Run
{
    int first = 0;
    int count = 0;
};

// One shape as read from the .shp file.
struct Shape
{
    int type = 0;                // shapelib's SHPT_ value
    std::vector<double> x, y;
    std::vector<int> partStart;  // empty for a shape without parts

    int Vertices() const { return static_cast<int>(x.size()); }
    bool HasParts() const { return !partStart.empty(); }
    // The parts as vertex ranges: part p from its start up to the next
    // part's start (the last one to the vertex count); a shape without
    // parts is one range of all its vertices.  Ranges are clipped to the
    // shape's vertices; `outside` receives how many vertex indexes the
    // part table named beyond them.
    XUDBMGR_API std::vector<Run> Runs(long long* outside = nullptr) const;
};

// A .shp file with its .shx, opened for reading.
class XUDBMGR_API ShpFile
{
public:
    ShpFile() = default;
    ~ShpFile();
    ShpFile(const ShpFile&) = delete;
    ShpFile& operator=(const ShpFile&) = delete;

    // False when the pair cannot be opened.
    bool Open(const std::string& path);
    void Close();
    bool IsOpen() const { return m_handle != nullptr; }
    int EntityCount() const { return m_entities; }
    int ShapeType() const { return m_type; }
    // False when shape `index` is not in the file or cannot be read.
    bool Read(int index, Shape& shape) const;

private:
    void* m_handle = nullptr;
    int m_entities = 0;
    int m_type = 0;
};

} // namespace xudbmgr::shape
