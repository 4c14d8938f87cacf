// Helpers of the shape sample set: records in geographic coordinates, the
// field definitions, and the output folder that writes sets, their point
// lists and malformed variants.
#pragma once

#include "shapesamples.h"

#include "kvfs.h"

#include <fcntl.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>

namespace kvora::esql {
class Context;
}

namespace shapesamples::detail {

using Geo = std::vector<LatLon>;

struct GeoRecord
{
    std::vector<std::string> values;
    std::vector<Geo> parts;
};

inline std::string Fixed(double v, int decimals)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, v);
    return text;
}

inline std::string Int(long long v)
{
    return std::to_string(v);
}

// yyyy/mm/dd of a date number.
inline std::string SlashDate(int date)
{
    if (date <= 0)
        return std::string();
    char text[16];
    std::snprintf(text, sizeof text, "%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
    return text;
}

class Output
{
public:
    Output(const std::string& folder, std::vector<std::string>& written, std::string& error)
        : m_folder(folder), m_written(written), m_error(error)
    {
    }

    std::string Base(const std::string& name) const { return kvfs::JoinPath(m_folder, name); }
    // Records an error; false.
    bool Fail(const std::string& why)
    {
        m_error = why;
        return false;
    }

    // A set in latitude and longitude (X longitude, Y latitude).
    bool InLatLon(const std::string& name, int type, const std::vector<FieldDef>& fields,
                const std::vector<GeoRecord>& records, bool withShapes = true)
    {
        ShapeSet set{type, fields, {}};
        for (const GeoRecord& g : records) {
            Record r{g.values, {}};
            for (const Geo& p : g.parts)
                r.parts.push_back(AsPart(p));
            set.records.push_back(r);
        }
        return Write(name, set, withShapes);
    }

    // A set in grid coordinates, with name.txt listing the geographic points
    // (record, part, latitude, longitude, from 1) that were projected.
    bool Gridded(const std::string& name, Grid grid, int type, const std::vector<FieldDef>& fields,
                 const std::vector<GeoRecord>& records)
    {
        ShapeSet set{type, fields, {}};
        std::string list = "# record part latitude longitude: the geographic points of " + name + "\n";
        for (std::size_t r = 0; r < records.size(); ++r) {
            Record rec{records[r].values, {}};
            for (std::size_t p = 0; p < records[r].parts.size(); ++p) {
                std::vector<XY> xy;
                if (!Project(grid, records[r].parts[p], xy, m_error))
                    return false;
                rec.parts.push_back(xy);
                for (const LatLon& ll : records[r].parts[p])
                    list += Int(static_cast<long long>(r + 1)) + " " + Int(static_cast<long long>(p + 1)) + " " +
                            Fixed(ll.lat, 10) + " " + Fixed(ll.lon, 10) + "\n";
            }
            set.records.push_back(rec);
        }
        if (!Write(name, set, true))
            return false;
        if (!kvfs::WriteFileAtomic(Base(name) + ".txt", list, &m_error))
            return false;
        m_written.push_back(name + ".txt");
        return true;
    }

    // Removes one file of a set written before (a malformed variant).
    bool Remove(const std::string& name, const char* ext)
    {
        const bool removed = kvfs::Remove(Base(name) + ext) == 0 || errno == ENOENT;
        m_written.erase(std::remove(m_written.begin(), m_written.end(), name + ext), m_written.end());
        if (!removed)
            m_error = "cannot remove " + Base(name) + ext;
        return removed;
    }

    // Cuts the .shp of a set after `bytes` bytes.
    bool Truncate(const std::string& name, std::uintmax_t bytes)
    {
        const int fd = kvfs::OpenFd(Base(name) + ".shp", O_WRONLY | O_CLOEXEC);
        const bool cut = fd >= 0 && kvfs::TruncateFd(fd, static_cast<long long>(bytes)) == 0;
        if (fd >= 0)
            kvfs::CloseFd(fd);
        if (!cut)
            m_error = "cannot cut " + Base(name) + ".shp";
        return cut;
    }

private:
    bool Write(const std::string& name, const ShapeSet& set, bool withShapes)
    {
        if (!WriteShapeSet(Base(name), set, m_error, withShapes))
            return false;
        for (const char* ext : {".shp", ".shx", ".dbf"})
            if (withShapes || std::string(ext) == ".dbf")
                m_written.push_back(name + ext);
        return true;
    }

    std::string m_folder;
    std::vector<std::string>& m_written;
    std::string& m_error;
};

inline FieldDef C(const char* name, int width)
{
    return {name, 'C', width, 0};
}
inline FieldDef N(const char* name, int width, int decimals = 0)
{
    return {name, 'N', width, decimals};
}
inline FieldDef F(const char* name, int width, int decimals)
{
    return {name, 'F', width, decimals};
}
inline FieldDef D(const char* name)
{
    return {name, 'D', 8, 0};
}


// The sample groups (shapesamples_culture.cpp, shapesamples_leases.cpp).
bool WriteCultureSamples(kvora::esql::Context& ctx, Output& out);
bool WriteLeaseSamples(kvora::esql::Context& ctx, Output& out);

} // namespace shapesamples::detail
