// Writing shapefile sets with shapelib, and grid projections with PROJ.
#include "shapesamples.h"

#include <proj.h>
#include <shapefil.h>

#include "kvfs.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace shapesamples {

namespace {

const char* const kExtensions[] = {".shp", ".shx", ".dbf"};

bool WriteShapes(const std::string& temp, const ShapeSet& set, std::string& error)
{
    SHPHandle shp = SHPCreate(temp.c_str(), set.type);
    if (!shp) {
        error = "cannot create " + temp + ".shp";
        return false;
    }
    bool ok = true;
    for (const Record& r : set.records) {
        std::vector<double> x, y;
        std::vector<int> starts;
        for (const Part& p : r.parts) {
            starts.push_back(static_cast<int>(x.size()));
            for (const XY& v : p) {
                x.push_back(v.x);
                y.push_back(v.y);
            }
        }
        SHPObject* o = nullptr;
        if (r.parts.empty())
            o = SHPCreateSimpleObject(SHPT_NULL, 0, nullptr, nullptr, nullptr);
        else if (set.type == kPoint)
            o = SHPCreateSimpleObject(kPoint, 1, x.data(), y.data(), nullptr);
        else if (set.type == kMultiPoint)
            o = SHPCreateSimpleObject(kMultiPoint, static_cast<int>(x.size()), x.data(), y.data(), nullptr);
        else
            o = SHPCreateObject(set.type, -1, static_cast<int>(starts.size()), starts.data(), nullptr,
                                static_cast<int>(x.size()), x.data(), y.data(), nullptr, nullptr);
        ok = o && SHPWriteObject(shp, -1, o) >= 0 && ok;
        if (o)
            SHPDestroyObject(o);
    }
    SHPClose(shp);
    if (!ok)
        error = "cannot write the shapes of " + temp + ".shp";
    return ok;
}

bool WriteTable(const std::string& temp, const ShapeSet& set, std::string& error)
{
    DBFHandle dbf = DBFCreate((temp + ".dbf").c_str());
    if (!dbf) {
        error = "cannot create " + temp + ".dbf";
        return false;
    }
    bool ok = true;
    for (const FieldDef& f : set.fields)
        ok = DBFAddNativeFieldType(dbf, f.name.c_str(), f.type, f.width, f.decimals) >= 0 && ok;
    for (std::size_t r = 0; ok && !set.fields.empty() && r < set.records.size(); ++r) {
        const int row = static_cast<int>(r);
        for (std::size_t j = 0; j < set.fields.size(); ++j) {
            const int field = static_cast<int>(j);
            const std::string value = j < set.records[r].values.size() ? set.records[r].values[j] : std::string();
            const char type = set.fields[j].type;
            if (value.empty())
                ok = DBFWriteNULLAttribute(dbf, row, field) && ok;
            else if ((type == 'N' || type == 'F') && !set.numbersAsText)
                ok = DBFWriteDoubleAttribute(dbf, row, field, std::strtod(value.c_str(), nullptr)) && ok;
            else if (type == 'D' || type == 'N' || type == 'F') { // the attribute writers take a date for a number
                std::string text = value;
                ok = DBFWriteAttributeDirectly(dbf, row, field, text.data()) && ok;
            }
            else
                ok = DBFWriteStringAttribute(dbf, row, field, value.c_str()) && ok;
        }
    }
    DBFClose(dbf);
    if (!ok)
        error = "cannot write the records of " + temp + ".dbf";
    return ok;
}

// Removes the files of a set; false, with the first that stays, when one
// cannot be removed.
bool RemoveAll(const std::string& base, std::string* error = nullptr)
{
    bool removed = true;
    for (const char* ext : kExtensions) {
        if (kvfs::Remove(base + ext) == 0 || errno == ENOENT)
            continue;
        if (removed && error)
            *error = "cannot remove " + base + ext + ": " + std::strerror(errno);
        removed = false;
    }
    return removed;
}

struct ProjDeleter
{
    void operator()(PJ* p) const { proj_destroy(p); }
};

} // namespace

bool WriteShapeSet(const std::string& base, const ShapeSet& set, std::string& error, bool withShapes)
{
    // shapelib takes what follows the last dot as an extension: the
    // temporary's name has none.
    const std::string temp = base + "_tmpwrite";
    RemoveAll(temp);
    const bool ok = (!withShapes || WriteShapes(temp, set, error)) && WriteTable(temp, set, error);
    if (!ok) {
        RemoveAll(temp);
        return false;
    }
    if (!RemoveAll(base, &error)) {
        RemoveAll(temp);
        return false;
    }
    for (const char* ext : kExtensions) {
        if (!withShapes && std::string(ext) != ".dbf")
            continue;
        if (kvfs::Rename(temp + ext, base + ext) != 0) {
            error = "cannot rename " + temp + ext + ": " + std::strerror(errno);
            RemoveAll(temp);
            return false;
        }
    }
    return true;
}

bool Project(Grid grid, const std::vector<LatLon>& points, std::vector<XY>& out, std::string& error)
{
    const char* definition = grid == Grid::Utm15Nad83Metres
                                 ? "+proj=utm +zone=15 +ellps=GRS80 +units=m"
                                 : "+proj=lcc +lat_0=28.6666666666667 +lon_0=-91.3333333333333 +lat_1=29.3 "
                                   "+lat_2=30.7 +x_0=609601.219202438 +y_0=0 +ellps=clrk66 +units=us-ft";
    std::unique_ptr<PJ, ProjDeleter> p(proj_create(PJ_DEFAULT_CTX, definition));
    if (!p) {
        error = std::string("PROJ cannot make ") + definition;
        return false;
    }
    out.clear();
    for (const LatLon& ll : points) {
        const PJ_COORD c = proj_trans(p.get(), PJ_FWD, proj_coord(proj_torad(ll.lon), proj_torad(ll.lat), 0, 0));
        if (c.xy.x == HUGE_VAL) {
            error = "PROJ cannot project a point";
            return false;
        }
        out.push_back({c.xy.x, c.xy.y});
    }
    return true;
}

Part AsPart(const std::vector<LatLon>& points)
{
    Part p;
    for (const LatLon& ll : points)
        p.push_back({ll.lon, ll.lat});
    return p;
}

std::vector<LatLon> Rectangle(LatLon c, double height, double width)
{
    const double n = c.lat + height / 2, s = c.lat - height / 2, w = c.lon - width / 2, e = c.lon + width / 2;
    return {{n, w}, {n, e}, {s, e}, {s, w}, {n, w}};
}

} // namespace shapesamples
