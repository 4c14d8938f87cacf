// Helpers of the shape loaders' console sessions: sample shapefiles copied
// into the session's working folder, the geographic points a grid sample
// was projected from, the shapes of a sample read straight through
// shapelib, and the menu paths that reach each loader.
#pragma once

#include "XuCommon.h"
#include "XuDbmgr.h"
#include "demo_database.h"
#include "gdrv.h"
#include "kvesql.h"
#include "xforc.h"
#include "xudbmgr_fixture.h"

#include <shapefil.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iterator>
#include <fstream>
#include <sstream>

namespace xutest {

// A copy of the dBase table `from` as `to` that ends half way into its
// record `record` (from 0), as a copy stopped there leaves it: the header
// (its length at bytes 8-9, the record length at 10-11) counts them all.
inline void CopyDbfCutInRecord(const std::string& from, const std::string& to, std::size_t record)
{
    std::ifstream in(from, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const auto u16 = [&bytes](std::size_t at) {
        return static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(at))) |
               static_cast<std::size_t>(static_cast<unsigned char>(bytes.at(at + 1))) << 8;
    };
    const std::size_t header = u16(8), length = u16(10);
    std::ofstream(to, std::ios::binary) << bytes.substr(0, header + record * length + length / 2);
}

struct GeoPoint
{
    int record = 0, part = 0;
    double lat = 0, lon = 0;
};

struct XYPoint
{
    double x = 0, y = 0;
};

// Per record, per part, the points of a shapefile as shapelib reads them.
using ShapeParts = std::vector<std::vector<std::vector<XYPoint>>>;

// Menu answers that reach the loaders (after the logon).
namespace menu {
inline const std::vector<std::string> kLaDnr = {"8", "2"};
inline const std::vector<std::string> kArcInfo = {"8", "1"};
inline const std::vector<std::string> kTexas = {"8", "3"};
inline const std::vector<std::string> kAlaska = {"8", "7"};
inline const std::vector<std::string> kFieldPlay = {"8", "8"};
} // namespace menu

class ShapeSession : public DemoDatabase
{
protected:
    // The sample's files into the working folder; false when it has none.
    bool CopySample(const std::string& base)
    {
        namespace fs = std::filesystem;
        bool any = false;
        for (const char* ext : {".shp", ".shx", ".dbf", ".txt"}) {
            const fs::path from = DataFile("shapes/" + base + ext);
            if (!fs::exists(from))
                continue;
            fs::copy_file(from, fs::path(m_folder) / (base + ext), fs::copy_options::overwrite_existing);
            any = true;
        }
        return any;
    }

    // The program run with the logon, `path` and `answers`.
    Session Load(const std::vector<std::string>& path, const std::vector<std::string>& answers)
    {
        std::vector<std::string> a = Logon();
        a.insert(a.end(), path.begin(), path.end());
        a.insert(a.end(), answers.begin(), answers.end());
        return Run(a);
    }

    // Runs `body` (a loader called as the menu would) in this process, in
    // the session's folder, logged on as the demo user, with `answers` on
    // the console.  The exit code is that of the loader's end.
    Session InProcess(const std::vector<std::string>& answers, const std::function<void()>& body)
    {
        std::string input;
        for (const std::string& a : answers)
            input += a + "\n";
        if (input.empty())
            input = "\n";
        FILE* in = fmemopen(input.data(), input.size(), "r");
        FILE* out = std::tmpfile();
        Session s;
        if (!in || !out) {
            ADD_FAILURE() << "no console streams";
            return s;
        }
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(m_folder);
        xucommon::SetConsoleStreams(in, out);
        xudbmgr::logon.user = "TAMBRIN";
        if (OraLogon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO") == 0)
            ADD_FAILURE() << "no logon";
        s.exitCode = xforc::RunMain(body);
        kvora::esql::DefaultContext().Rollback(true);
        xucommon::SetConsoleStreams(nullptr, nullptr);
        std::filesystem::current_path(before);
        std::fflush(out);
        std::rewind(out);
        for (int c = std::fgetc(out); c != EOF; c = std::fgetc(out))
            s.output += static_cast<char>(c);
        std::fclose(out);
        std::fclose(in);
        m_session->Refresh();
        return s;
    }

    // The geographic points a grid sample was projected from.
    static std::vector<GeoPoint> SamplePoints(const std::string& base)
    {
        std::vector<GeoPoint> points;
        for (const std::string& line : FileLines(DataFile("shapes/" + base + ".txt"))) {
            if (line.empty() || line[0] == '#')
                continue;
            GeoPoint p;
            std::istringstream(line) >> p.record >> p.part >> p.lat >> p.lon;
            points.push_back(p);
        }
        return points;
    }

    // The shapes of a sample as shapelib reads them.
    static ShapeParts ReadShapes(const std::string& base)
    {
        ShapeParts records;
        SHPHandle h = SHPOpen(DataFile("shapes/" + base + ".shp").c_str(), "rb");
        if (!h) {
            ADD_FAILURE() << "cannot open " << base;
            return records;
        }
        int count = 0, type = 0;
        double lo[4], hi[4];
        SHPGetInfo(h, &count, &type, lo, hi);
        for (int i = 0; i < count; ++i) {
            SHPObject* o = SHPReadObject(h, i);
            std::vector<std::vector<XYPoint>> parts;
            for (int p = 0; o && p < o->nParts; ++p) {
                const int end = p + 1 < o->nParts ? o->panPartStart[p + 1] : o->nVertices;
                std::vector<XYPoint> part;
                for (int j = o->panPartStart[p]; j < end; ++j)
                    part.push_back({o->padfX[j], o->padfY[j]});
                parts.push_back(part);
            }
            if (o && o->nParts == 0 && o->nVertices > 0) {
                std::vector<XYPoint> all;
                for (int j = 0; j < o->nVertices; ++j)
                    all.push_back({o->padfX[j], o->padfY[j]});
                parts.push_back(all);
            }
            if (o)
                SHPDestroyObject(o);
            records.push_back(parts);
        }
        SHPClose(h);
        return records;
    }

    static double Num(const std::string& text) { return std::atof(text.c_str()); }

    // An LA DNR entry that loads a lease file in grid X/Y into LA_KVSTLEH:
    // `tables` answers the table dialogue, then metres, NAD83, UTM 15, and
    // No at the menu's closing question.
    Session LaDnrLeases(const char* entry, const std::string& file, const std::vector<std::string>& tables)
    {
        std::vector<std::string> a = {entry, "", ""};
        a.insert(a.end(), tables.begin(), tables.end());
        a.insert(a.end(), {"n", "", "me", "4", file, "", "n"});
        return Load(menu::kLaDnr, a);
    }
    const std::vector<std::string> kNewTables = {"", "", ""};
    const std::vector<std::string> kKeep = {"n"};

    // Rows PTNUM, LAT, LON hold the points of `record` of a grid sample,
    // numbered from 1, shifted from NAD83 to NAD27 (single precision).
    void ExpectShiftedOutline(const Rows& outline, const std::string& sample, int record)
    {
        std::vector<GeoPoint> points;
        for (const GeoPoint& p : SamplePoints(sample))
            if (p.record == record)
                points.push_back(p);
        ASSERT_EQ(outline.size(), points.size());
        for (std::size_t k = 0; k < outline.size(); ++k) {
            double lon27 = 0, lat27 = 0;
            int status = 9;
            Nadcon83To27(points[k].lon, points[k].lat, &lon27, &lat27, &status);
            EXPECT_EQ(outline[k][0], std::to_string(k + 1));
            EXPECT_NEAR(Num(outline[k][1]), lat27, 1e-5);
            EXPECT_NEAR(Num(outline[k][2]), lon27, 1e-5);
        }
    }
};

} // namespace xutest
