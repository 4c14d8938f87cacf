// The UQI directional output on a scripted console.  A directional dataset
// is made for a demo well with two survey runs (grid north and true
// north), a surface and a measured tie point; its raw, grid and true files
// are checked record by record: the header records by the format's
// columns, the stations against an independent minimum-curvature path,
// the corrections against the correction tables worked here with the
// geodesy library's own convergence and declination at the well.  The
// selections by areas, blocks and dates are checked against the same
// selection made directly on the database.
#include "xudbmgr_fixture.h"

#include "gdrv.h"
#include "ora_cursor.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdlib>

namespace xutest {

namespace {

constexpr double kUqiRad = 3.14159265358979323846 / 180.0;

std::string UqiBlanks(std::size_t n)
{
    return std::string(n, ' ');
}

std::string UqiInt(long v, std::size_t w)
{
    const std::string t = std::to_string(v);
    return UqiBlanks(w > t.size() ? w - t.size() : 0) + t;
}

double UqiNum(const std::string& record, std::size_t first, std::size_t width)
{
    return std::atof(record.substr(first - 1, width).c_str());
}

struct Vec
{
    double e = 0, n = 0, v = 0;
};

// The minimum-curvature arc between two stations in vector form.
Vec Arc(double dmd, double i1, double a1, double i2, double a2)
{
    const auto t = [](double i, double a) { return Vec{std::sin(i) * std::sin(a), std::sin(i) * std::cos(a), std::cos(i)}; };
    const Vec t1 = t(i1 * kUqiRad, a1 * kUqiRad), t2 = t(i2 * kUqiRad, a2 * kUqiRad);
    const double b = std::acos(std::clamp(t1.e * t2.e + t1.n * t2.n + t1.v * t2.v, -1.0, 1.0));
    const double f = b / kUqiRad <= 0.25 ? 1.0 : std::tan(b / 2) / (b / 2);
    return {(t1.e + t2.e) * dmd / 2 * f, (t1.n + t2.n) * dmd / 2 * f, (t1.v + t2.v) * dmd / 2 * f};
}

struct StationRow
{
    double md, inc, az;
};

class UqiOutput : public DemoDatabase
{
protected:
    void Exec(const std::string& sql)
    {
        kvora::Cursor c(*m_session);
        c.Parse(sql);
        c.Execute();
    }

    void Commit()
    {
        kvora::Error e;
        ASSERT_TRUE(m_session->Commit(e)) << e.text;
    }

    // Dataset UQT: the first demo survey's stations under two runs.
    void MakeDataset()
    {
        CreateDataset("UQT", {"directional"});
        if (HasFatalFailure())
            return;
        const Rows first = Query("select refnum, well_id from GULF_MEXICO_WDIR_HDR order by refnum");
        ASSERT_FALSE(first.empty());
        m_well = first[0][1];
        for (const Row& r : Query("select mdepth, inc_ang, azimuth from GULF_MEXICO_WDIR_SURV where refnum = " +
                                  first[0][0] + " order by mdepth"))
            m_st.push_back({std::atof(r[0].c_str()), std::atof(r[1].c_str()), std::atof(r[2].c_str())});
        ASSERT_GT(m_st.size(), 10u);
        const std::size_t n = m_st.size();
        m_mid = n / 2;
        Exec("insert into UQT_WDIR_HDR values(1,'" + m_well +
             "',to_date('20010101','yyyymmdd'),to_date('20020202','yyyymmdd'),'TEST')");
        for (const StationRow& s : m_st)
            Exec("insert into UQT_WDIR_SURV values(1," + std::to_string(static_cast<long>(s.md)) + ",0," +
                 std::to_string(s.inc) + "," + std::to_string(s.az) + ",0,0,0)");
        const std::string md = [](double v) { return std::to_string(static_cast<long>(v)); }(m_st[m_mid].md);
        Exec("insert into UQT_WDIR_SRUN values(1,0," + md + ",to_date('19860927','yyyymmdd'),'1',0,'E','G','GYR','MC',"
             "'1','1.0','SPERR','N','N',null,80,'Y')");
        Exec("insert into UQT_WDIR_SRUN values(1," + std::to_string(static_cast<long>(m_st[m_mid + 1].md)) + "," +
             std::to_string(static_cast<long>(m_st[n - 2].md)) +
             ",to_date('19870315','yyyymmdd'),'2',1.25,'E','T','MWD','MC','1','1.0','SPERR','N','N',null,80,'Y')");
        Exec("insert into UQT_WDIR_SSUM values(1,0," + std::to_string(static_cast<long>(m_st[n - 1].md)) +
             ",'G','G','1',0,'E',null,12.5,'OK',5)");
        Exec("insert into UQT_WDIR_COMM values(1,'TEST SURVEY FOR THE UQI OUTPUT')");
        // The surface tie at station 2, the measured tie at the second run's
        // top, 10 feet east of the computed path.
        Exec("insert into UQT_WDIR_TIES values(1,'STIE'," + std::to_string(static_cast<long>(m_st[1].md)) + "," +
             std::to_string(static_cast<long>(m_st[1].md)) + ",0,'N',0,'E')");
        Vec p;
        for (std::size_t i = 2; i <= m_mid + 1; ++i) {
            const Vec d = Arc(m_st[i].md - m_st[i - 1].md, m_st[i - 1].inc, m_st[i - 1].az, m_st[i].inc, m_st[i].az);
            p = {p.e + d.e, p.n + d.n, p.v + d.v};
        }
        m_tie = {std::round((p.e + 10) * 100) / 100, std::round(p.n * 100) / 100,
                 std::round((m_st[1].md + p.v) * 100) / 100};
        char tie[200];
        std::snprintf(tie, sizeof tie, "insert into UQT_WDIR_TIES values(1,'MTIE',%ld,%.2f,%.2f,'%c',%.2f,'%c')",
                      static_cast<long>(m_st[m_mid + 1].md), m_tie.v, std::fabs(m_tie.n), m_tie.n < 0 ? 'S' : 'N',
                      std::fabs(m_tie.e), m_tie.e < 0 ? 'W' : 'E');
        Exec(tie);
        Commit();
    }

    // One run of the UQI output from the directional menu.
    Session Output(const std::vector<std::string>& answers)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"4", "2"})
            a.push_back(s);
        a.insert(a.end(), answers.begin(), answers.end());
        return Run(a);
    }

    std::string m_well;
    std::vector<StationRow> m_st;
    std::size_t m_mid = 0;
    Vec m_tie; // east, north, TVD of the measured tie
};

// The independent path of the well: MC from station 2 (the surface tie)
// with the measured tie, the azimuths given in degrees per station.
std::vector<Vec> Path(const std::vector<StationRow>& st, const std::vector<double>& az, std::size_t tieAt, Vec tie,
                      double gamma = 0)
{
    std::vector<Vec> p(st.size());
    p[0] = {0, 0, st[0].md};
    p[1] = {0, 0, st[1].md};
    for (std::size_t i = 2; i < st.size(); ++i) {
        if (i == tieAt) {
            double e = tie.e, n = tie.n;
            if (gamma != 0) {
                const double e2 = e * std::cos(gamma) - n * std::sin(gamma);
                n = n * std::cos(gamma) + e * std::sin(gamma);
                e = e2;
            }
            p[i] = {e, n, tie.v};
            continue;
        }
        const double a1 = st[i - 1].inc == 0 ? az[i] : az[i - 1];
        const double a2 = st[i].inc == 0 ? a1 : az[i];
        const Vec d = Arc(st[i].md - st[i - 1].md, st[i - 1].inc, a1, st[i].inc, a2);
        p[i] = {p[i - 1].e + d.e, p[i - 1].n + d.n, p[i - 1].v + d.v};
    }
    return p;
}

TEST_F(UqiOutput, RawGridAndTrueFilesOfOneWell)
{
    MakeDataset();
    const std::string base = m_folder + "/uqt";
    const Session s = Output({"", "GULF_MEXICO", "UQT", "a", "g", "y", "", "", "", "", m_well, "", base, ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, "    1 Wells Output"));
    const std::vector<std::string> raw = FileLines(base + ".raw");
    const std::vector<std::string> grid = FileLines(base + ".grid");
    const std::vector<std::string> trueFile = FileLines(base + ".true");
    const std::vector<std::string> log = FileLines(base + ".log");
    EXPECT_TRUE(FileLines(base + ".grid2").empty());
    const std::size_t n = m_st.size();

    // The well as the demo tables hold it.
    const Rows w = Query("select o.lease_number, o.bott_block, o.bott_area, nvl(h.well_number,' '), h.mdepth, h.tvd, "
                         "to_char(h.spud_date,'yyyymmdd'), l.surf_lat, l.surf_long, c.baseproj, nvl(a.abbr,'    ') "
                         "from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_WELL_LOC l, "
                         "GULF_MEXICO_CONNAM2 c, UQI_AREA_ABBR a where h.well_id = '" + m_well +
                         "' and o.refnum = h.refnum and l.refnum = h.refnum and c.stcode = o.surf_area and "
                         "a.stcode(+) = o.bott_area");
    ASSERT_EQ(w.size(), 1u);
    const std::string lease = w[0][0];
    const bool projection = static_cast<long>(m_st.back().md) == std::atol(w[0][4].c_str());
    // HDR1-3, COMM, SSUM, two SRUN, PROJ when due, STIE, MTIE.
    const std::size_t heads = 9 + (projection ? 1 : 0);
    ASSERT_EQ(raw.size(), heads + n + 1);
    ASSERT_EQ(trueFile.size(), heads + 2 + n + 1);
    ASSERT_EQ(grid.size(), trueFile.size());

    // Header records by the format's columns.
    EXPECT_EQ(raw[0].substr(0, 30), "HDR1 " + m_well.substr(0, 12) + UqiBlanks(2) + "R " + (w[0][10] + UqiBlanks(4)).substr(0, 4) +
                                        " " + UqiInt(std::atol(w[0][1].c_str()), 4));
    ASSERT_EQ(lease.size(), 6u);
    EXPECT_EQ(raw[0].substr(52, 15), std::string(1, lease[0]) + lease.substr(1) + " " + " " + " " + lease);
    EXPECT_EQ(raw[2].substr(0, 14), "HDR3 " + w[0][6] + " ");
    EXPECT_EQ(raw[3], "COMM TEST SURVEY FOR THE UQI OUTPUT" + UqiBlanks(45));
    EXPECT_EQ(raw[4], "SSUM " + UqiInt(0, 5) + " " + UqiInt(static_cast<long>(m_st.back().md), 5) + " " + "G " + "G " + "1 " +
                          " 0.00000" + " " + "E " + "  " + " 12.50" + " " + "OK " + " " + "00005" + UqiBlanks(28));
    EXPECT_EQ(raw[5], "SRUN" + (" " + UqiInt(0, 5)) + (" " + UqiInt(static_cast<long>(m_st[m_mid].md), 5)) + " 19860927" + " 1" +
                          " " + " 0.00000" + " E" + " G" + " GYR" + " MC" + " 1" + " 1.0 " + " SPERR" + " N" + " N" +
                          " " + UqiBlanks(4) + " " + UqiInt(80, 5) + " Y" + UqiBlanks(3));
    EXPECT_EQ(raw[heads - 2].substr(0, 13), "STIE " + UqiInt(static_cast<long>(m_st[1].md), 5) + ".00");
    EXPECT_EQ(raw[heads - 1].substr(0, 5), "MTIE ");
    // The last station lies below the last run at the well's depth.
    EXPECT_TRUE(projection);
    if (projection) {
        EXPECT_EQ(raw[7].substr(0, 16), "PROJ " + UqiInt(static_cast<long>(m_st.back().md), 5) + " " +
                                            UqiInt(static_cast<long>(m_st.back().md), 5));
        EXPECT_EQ(raw[7].substr(16), raw[6].substr(16));
    }
    // Column 59 of HDR3: the file's north; the grid file its projection.
    EXPECT_EQ(trueFile[2][58], 'T');
    EXPECT_EQ(grid[2][58], 'G');
    EXPECT_EQ(grid[2].substr(59, 6), std::atoi(w[0][9].c_str()) == 3 ? "1 1702" : grid[2].substr(59, 6));
    EXPECT_EQ(grid[0].size(), 123u);

    // The convergence and declination at the well, by the geodesy library.
    const double lat = std::atof(w[0][7].c_str()), lon = std::atof(w[0][8].c_str());
    void* gdrv = dlopen("libgdrv.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(gdrv, nullptr);
    const auto convergeNew = reinterpret_cast<int (*)(double, double, double*, int)>(dlsym(gdrv, "converge_new"));
    ASSERT_NE(convergeNew, nullptr);
    double gammaRad = 0;
    convergeNew(static_cast<float>(lat), static_cast<float>(lon), &gammaRad, std::atoi(w[0][9].c_str()));
    dlclose(gdrv);
    const double g = gammaRad / kUqiRad;
    int spud = std::atoi(w[0][6].c_str());
    double year = 0;
    dec_date_(&spud, &year);
    double d = 0;
    int status = 0;
    MagneticDeclination(static_cast<float>(lat), static_cast<float>(lon), 0.0, year, &d, &status);
    ASSERT_EQ(status, 0);
    // The REVR records: the correction tables of each file, worked here.
    struct Expect
    {
        const char* code;
        bool first;
        double correction;
    };
    const bool farG = std::fabs(d - g) > 0.5, farT = std::fabs(d - 1.25) > 0.5;
    const Expect trueRuns[] = {{farG ? " 5" : " 4", farG, farG ? d : g}, {farT ? " 2" : " 1", farT, farT ? d - 1.25 : 0}};
    const Expect gridRuns[] = {{farG ? "12" : "11", farG, farG ? d - g : 0},
                               {farT ? "17" : "16", farT, farT ? (d - 1.25) - g : -g}};
    for (int k = 0; k < 2; ++k) {
        for (const auto& [file, e, out] : {std::tuple{&trueFile, trueRuns[k], 'T'}, std::tuple{&grid, gridRuns[k], 'G'}}) {
            const std::string& r = (*file)[heads - 2 + static_cast<std::size_t>(k)];
            SCOPED_TRACE(r);
            EXPECT_EQ(r.substr(0, 4), "REVR");
            EXPECT_EQ(r.substr(4, 13), raw[5 + static_cast<std::size_t>(k)].substr(4, 13));
            EXPECT_NEAR(UqiNum(r, 27, 7), d, 2e-4);
            EXPECT_NEAR(UqiNum(r, 35, 8), g, 2e-5);
            EXPECT_EQ(r[45], out);
            EXPECT_EQ(r.substr(47, 2), e.code);
            EXPECT_EQ(r[50], e.first ? 'Y' : ' ');
            EXPECT_NEAR(UqiNum(r, 55, 9), e.correction, 2e-4);
            EXPECT_EQ(r.substr(64, 2), "RC");
        }
    }

    // The stations: raw by minimum curvature from the stored azimuths.
    std::vector<double> rawAz, trueAz, gridAz;
    for (std::size_t i = 0; i < n; ++i) {
        rawAz.push_back(m_st[i].az);
        // The first run's stations, the second's, and the last station
        // (below the second run, it takes that run's correction).
        const std::size_t k = i <= m_mid ? 0 : 1;
        trueAz.push_back(m_st[i].az + trueRuns[k].correction);
        gridAz.push_back(m_st[i].az + gridRuns[k].correction);
    }
    const struct
    {
        const std::vector<std::string>* file;
        const std::vector<double>* az;
        double tieTurn;
    } passes[] = {{&raw, &rawAz, 0}, {&trueFile, &trueAz, 0}, {&grid, &gridAz, gammaRad}};
    for (const auto& pass : passes) {
        const std::vector<Vec> path = Path(m_st, *pass.az, m_mid + 1, m_tie, pass.tieTurn);
        const std::size_t first = pass.file->size() - n - 1;
        for (std::size_t i = 0; i < n; ++i) {
            const std::string& r = (*pass.file)[first + i];
            SCOPED_TRACE(r);
            ASSERT_EQ(r.substr(0, 5), "SURV ");
            if (i == 1)
                continue; // the surface tie
            EXPECT_NEAR(UqiNum(r, 15, 8), path[i].v, 0.011);
            EXPECT_NEAR(UqiNum(r, 49, 8) * (r[56] == 'S' ? -1 : 1), path[i].n, 0.011);
            EXPECT_NEAR(UqiNum(r, 59, 8) * (r[66] == 'W' ? -1 : 1), path[i].e, 0.011);
            if (pass.file != &raw) {
                double az = (*pass.az)[i];
                az += az < 0 ? 360 : az >= 360 ? -360 : 0;
                EXPECT_NEAR(UqiNum(r, 41, 7), az, 0.006);
            }
            if (pass.file == &trueFile) {
                // About 364,000 feet to a degree of latitude here.
                EXPECT_NEAR(UqiNum(r, 103, 10) * 364000.0, path[i].n, 0.01 * std::fabs(path[i].n) + 2);
            }
        }
    }
    // The bottom of the computed path in the grid and true TDLL records is
    // the last station's position.
    for (const std::vector<std::string>* f : {&grid, &trueFile}) {
        const std::string& last = (*f)[f->size() - 2];
        const std::string& tdll = f->back();
        EXPECT_EQ(tdll.substr(0, 5), "TDLL ");
        EXPECT_NEAR(UqiNum(tdll, 30, 11), UqiNum(last, 81, 10), 2e-6);
        EXPECT_NEAR(UqiNum(tdll, 42, 11), UqiNum(last, 91, 12), 2e-6);
    }

    // The log: its header, the listing line and the total.
    ASSERT_GE(log.size(), 18u);
    EXPECT_EQ(log[0], UqiBlanks(30) + "UQI Well Output Log");
    EXPECT_EQ(log[6], "File Output Format: ALL");
    EXPECT_EQ(log[8], "Survey Output Format: Geographix");
    EXPECT_EQ(log[10], "Select Option: API Number List");
    EXPECT_EQ(log[14], "API # List:");
    EXPECT_EQ(log[15].substr(0, m_well.size() + 1), m_well + " ");
    EXPECT_EQ(log.back(), "Total Wells Output:     1");
}

TEST_F(UqiOutput, SelectionsMatchTheDatabase)
{
    const Rows first = Query("select a.surf_area, a.surf_blk, a.bott_area from API_AREA a, GULF_MEXICO_WDIR_HDR h "
                             "where a.well_id = h.well_id and a.surf_bext is null order by h.refnum");
    ASSERT_FALSE(first.empty());
    const std::string area = first[0][0], block = first[0][1], bott = first[0][2];
    struct Case
    {
        const char* what;
        std::vector<std::string> answers;
        std::string count;
    };
    const std::string hdr = "select count(*) from GULF_MEXICO_WDIR_HDR h where h.well_id in (select well_id from API_AREA ";
    const Case cases[] = {
        {"area and block, no extension",
         {"3", "", area, block, "", "", "1"},
         Value(hdr + "where surf_area = '" + area + "' and surf_blk = " + block + " and surf_bext is null)")},
        {"two areas, bottom or surface, each well once",
         {"2", "", area, bott, "", "", "3"},
         Value(hdr + "where surf_area in ('" + area + "','" + bott + "') or bott_area in ('" + area + "','" + bott +
               "'))")},
        // The "or" and "and" matches bind each entry's values twice.
        {"area and block, bottom hole or surface, each well once",
         {"3", "", area, block, "", "", "3"},
         Value(hdr + "where (surf_area = '" + area + "' and surf_blk = " + block + " and surf_bext is null) or " +
               "(bott_area = '" + area + "' and bott_blk = " + block + " and bott_bext is null))")},
        {"area and block range, bottom hole and surface",
         {"4", "", area, "1", "", "9999", "", "", "4"},
         Value(hdr + "where surf_area = '" + area + "' and surf_blk between 1 and 9999 and surf_bext is null and " +
               "bott_area = '" + area + "' and bott_blk between 1 and 9999 and bott_bext is null)")},
        {"revision dates", {"8", "1", "1", "1990", "12", "31", "2030"},
         Value("select count(*) from GULF_MEXICO_WDIR_HDR where rev_date between to_date('19900101','yyyymmdd') and "
               "to_date('20301231','yyyymmdd')")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Continue, the datasets, raw output, CALC_METHOD, no X/Y, no
        // assumed references.
        std::vector<std::string> a = {"", "GULF_MEXICO", "GULF_MEXICO", "r", "", "", ""};
        a.insert(a.end(), c.answers.begin(), c.answers.end());
        a.push_back(m_folder + "/sel");
        a.push_back("n");
        const Session s = Output(a);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        ASSERT_NE(c.count, "0");
        const std::vector<std::string> log = FileLines(m_folder + "/sel.log");
        ASSERT_FALSE(log.empty()) << s.output;
        EXPECT_EQ(log.back(), "Total Wells Output:" + UqiInt(std::atol(c.count.c_str()), 6));
        EXPECT_FALSE(FileLines(m_folder + "/sel.raw").empty());
    }
}

// A station table that cannot be read ends the run with the database's
// message; no file is written.
TEST_F(UqiOutput, AFailureWritesNoFile)
{
    MakeDataset();
    Exec("drop table UQT_WDIR_SURV");
    Commit();
    const std::string base = m_folder + "/bad";
    const Session s = Output({"", "GULF_MEXICO", "UQT", "r", "", "", "", "", "", m_well, "", base, ""});
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
    EXPECT_TRUE(Contains(s.output, " *** The UQI files were not written ***"));
    for (const char* ext : {".raw", ".log"})
        EXPECT_TRUE(FileLines(base + ext).empty()) << ext;
}

// An empty API list opens no query and writes the log's header and total;
// a well id that the well dataset does not hold ends the run there, with
// the wells written before it.
TEST_F(UqiOutput, AnEmptyListAndAWellMissingFromTheWellDataset)
{
    MakeDataset();
    Exec("insert into UQT_WDIR_HDR values(2,'608999999900',null,null,'TEST')");
    Commit();
    struct Case
    {
        const char* what;
        std::vector<std::string> apis;
        long count;
        bool missing;
    };
    const Case cases[] = {{"empty list", {}, 0, false}, {"missing well", {m_well, "608999999900"}, 2, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string base = m_folder + "/list";
        std::vector<std::string> a = {"", "GULF_MEXICO", "UQT", "r", "", "", "", "", ""};
        a.insert(a.end(), c.apis.begin(), c.apis.end());
        for (const std::string& s : {std::string(), base, std::string()})
            a.push_back(s);
        const Session s = Output(a);
        ASSERT_EQ(s.exitCode, 0) << s.output;
        EXPECT_TRUE(Contains(s.output, UqiInt(c.count, 5) + " Wells Output")) << s.output;
        EXPECT_EQ(Contains(s.output, "  There are no well in well _info for this wellid"), c.missing);
        const std::vector<std::string> log = FileLines(base + ".log");
        ASSERT_GE(log.size(), 17u);
        EXPECT_EQ(log[14], "API # List:");
        EXPECT_EQ(log.back(), "Total Wells Output:" + UqiInt(c.count, 6));
        EXPECT_EQ(log[log.size() - 2], "");
        const std::vector<std::string> raw = FileLines(base + ".raw");
        if (c.missing) {
            ASSERT_FALSE(raw.empty());
            EXPECT_EQ(raw[0].substr(0, 17), "HDR1 " + m_well.substr(0, 12));
        } else {
            EXPECT_EQ(log.size(), 17u);
            EXPECT_TRUE(raw.empty());
        }
    }
}

} // namespace

} // namespace xutest
