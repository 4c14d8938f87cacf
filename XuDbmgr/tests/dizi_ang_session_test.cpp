// The well angle report on a scripted console: a demo well's values as its
// tables hold them, its grid convergence and magnetic declination against
// the geodesy library's own routines at the well, the date choices, and
// the ends of the dialogue.
#include "xudbmgr_fixture.h"

#include "gdrv.h"

#include <dlfcn.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace xutest {

namespace {

std::string Printf(const char* format, double v)
{
    char b[64];
    std::snprintf(b, sizeof b, format, v);
    return b;
}

// The number after `label` on its line of the output.
double After(const std::string& output, const std::string& label)
{
    const std::size_t at = output.find(label);
    return at == std::string::npos ? NAN : std::atof(output.c_str() + at + label.size());
}

class WellAngles : public DemoDatabase
{
protected:
    Session Report(const std::vector<std::string>& answers)
    {
        std::vector<std::string> a = Logon();
        for (const char* s : {"4", "3"})
            a.push_back(s);
        a.insert(a.end(), answers.begin(), answers.end());
        return Run(a);
    }
};

TEST_F(WellAngles, AWellsLocationsDatesAndAngles)
{
    const Rows w = Query("select h.well_id, l.surf_lat, l.surf_long, l.bott_lat, l.bott_long, h.mdepth, h.tvd, "
                         "o.drilling_elevation, upper(h.well_type), to_char(h.spud_date,'yyyymmdd'), "
                         "nvl(to_char(h.dizi_date,'yyyymmdd'),'0'), c.baseproj from GULF_MEXICO_WELL_HDR h, "
                         "GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_CONNAM2 c where "
                         "l.refnum = h.refnum and o.refnum = h.refnum and c.stcode = o.surf_area and "
                         "h.spud_date is not null order by h.refnum");
    ASSERT_FALSE(w.empty());
    const Row& r = w[0];
    const Session s = Report({"", r[0], "", "NOT A WELL", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Enter WELL Info Dataset : [  GULF_MEXICO ] "));
    const double lat = std::atof(r[1].c_str()), lon = std::atof(r[2].c_str());
    EXPECT_TRUE(Contains(s.output, " Surface Lat:" + Printf("%11.6f", lat) + "  Long:" + Printf("%12.6f", lon)))
        << s.output;
    EXPECT_TRUE(Contains(s.output, " Bottom  Lat:" + Printf("%11.6f", std::atof(r[3].c_str())) + "  Long:" +
                                       Printf("%12.6f", std::atof(r[4].c_str()))));
    const int spud = std::atoi(r[9].c_str());
    char spudLine[64];
    std::snprintf(spudLine, sizeof spudLine, " Spud Date:%2d/%2d/%4d", spud / 100 % 100, spud % 100, spud / 10000);
    EXPECT_TRUE(Contains(s.output, spudLine));
    // Depths and elevation as whole numbers.
    EXPECT_TRUE(Contains(s.output, " Well MD: " + std::to_string(std::atol(r[5].c_str())) + "  \n"));
    EXPECT_TRUE(Contains(s.output, " Well TVD:" + std::to_string(std::atol(r[6].c_str())) + "  \n")) << s.output;
    EXPECT_TRUE(Contains(s.output, " Well KB: " + std::to_string(std::atol(r[7].c_str())) + "  \n"));
    EXPECT_TRUE(Contains(s.output, " Well Status: " + r[8] + "  \n"));
    EXPECT_TRUE(Contains(s.output, " Date Type : SPUD  \n"));
    EXPECT_TRUE(Contains(s.output, " Date  : " + r[9] + "  \n"));

    // The geodesy library at the well: convergence in the area's zone and
    // the declination of the spud date.
    void* gdrv = dlopen("libgdrv.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(gdrv, nullptr);
    const auto convergeNew = reinterpret_cast<int (*)(double, double, double*, int)>(dlsym(gdrv, "converge_new"));
    ASSERT_NE(convergeNew, nullptr);
    double gamma = 0;
    convergeNew(lat, lon, &gamma, std::atoi(r[11].c_str()));
    dlclose(gdrv);
    int date = spud;
    double year = 0;
    dec_date_(&date, &year);
    double decl = 0;
    int status = 0;
    MagneticDeclination(lat, lon, 0.0, year, &decl, &status);
    ASSERT_EQ(status, 0);
    const double ang3 = After(s.output, " Angle type 3  [dconverge]   :");
    const double ang2 = After(s.output, " Angle type 2  [magdec]      :");
    const double ang1 = After(s.output, " Angle type 1  [ang2 - ang3] :");
    EXPECT_NEAR(ang3, gamma * 57.29577951, 2e-6);
    EXPECT_NEAR(ang2, decl, 2e-6);
    EXPECT_NEAR(ang1, ang2 - ang3, 2e-7);
    EXPECT_GT(std::fabs(ang2), 0.5); // a declination of the Gulf, not a default

    EXPECT_TRUE(Contains(s.output, " >>>>>>>>>> Cannot find this well in database  "));
    EXPECT_TRUE(Contains(s.output, " Enter well API number : [exit] "));
}

TEST_F(WellAngles, ADateTypedByTheUser)
{
    const std::string id = Value("select min(h.well_id) from GULF_MEXICO_WELL_HDR h, GULF_MEXICO_WELL_OFFSHORE o "
                                 "where o.refnum = h.refnum");
    // A month of 13 is refused and asked again.
    const Session s = Report({"", id, "n", "13", "6", "15", "1995", ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " ** Month must be between 1 and 12 **")) << s.output;
    EXPECT_TRUE(Contains(s.output, " Date Type : USER  \n"));
    EXPECT_TRUE(Contains(s.output, " Date  : 19950615  \n"));
}

TEST_F(WellAngles, DatasetAnswersAndMissingTables)
{
    // A 13-character name from an answer file stops the report, out of
    // step; a dataset without well tables ends it with the database's
    // message.
    Session s = Report({"ABCDEFGHIJKLM", "NOSUCHSET"});
    EXPECT_EQ(s.exitCode, 1);
    EXPECT_TRUE(Contains(s.output, " *** The answers are out of step with the questions: line 6 of the answer file "
                                   "does not fit the question \"Enter WELL Info Dataset : [  GULF_MEXICO ]\" (longer "
                                   "than 12 characters)"))
        << s.output;
    EXPECT_FALSE(Contains(s.output, "Enter well API number : "));
    s = Report({"NOSUCHSET"});
    EXPECT_NE(s.exitCode, 0);
    EXPECT_TRUE(Contains(s.output, " ORACLE error: code is ")) << s.output;
    EXPECT_FALSE(Contains(s.output, "Enter well API number : "));
}

// A well without a spud date takes its completion date and prints a zero
// spud line; a well whose area has no projection row is named so, and the
// dialogue goes on to the next API number.
TEST_F(WellAngles, ACompletionDateAndAWellWithoutProjection)
{
    const Rows w = Query("select h.well_id, to_char(h.dizi_date,'yyyymmdd'), h.refnum from GULF_MEXICO_WELL_HDR h, "
                         "GULF_MEXICO_WELL_LOC l, GULF_MEXICO_WELL_OFFSHORE o, GULF_MEXICO_CONNAM2 c where "
                         "l.refnum = h.refnum and o.refnum = h.refnum and c.stcode = o.surf_area and "
                         "h.dizi_date is not null order by h.refnum");
    ASSERT_GE(w.size(), 2u);
    Sqlite("tambrin.db", "UPDATE GULF_MEXICO_WELL_HDR SET spud_date = NULL WHERE refnum = " + w[0][2]);
    Sqlite("tambrin.db", "UPDATE GULF_MEXICO_WELL_OFFSHORE SET surf_area = '99999' WHERE refnum = " + w[1][2]);
    const Session s = Report({"", w[0][0], "", w[1][0], ""});
    ASSERT_EQ(s.exitCode, 0) << s.output;
    EXPECT_TRUE(Contains(s.output, " Spud Date: 0/ 0/   0\n")) << s.output;
    EXPECT_TRUE(Contains(s.output, " Date Type : DIZI  \n"));
    EXPECT_TRUE(Contains(s.output, " Date  : " + w[0][1] + "  \n"));
    EXPECT_EQ(Occurrences(s.output, " Angle type 1  [ang2 - ang3] :"), 1);
    EXPECT_TRUE(Contains(s.output, " >>>>>>>>>> Cannot find PROJECTION for this well in database  \n \n"
                                   " Enter well API number : [exit] "))
        << s.output;
}

} // namespace

} // namespace xutest
