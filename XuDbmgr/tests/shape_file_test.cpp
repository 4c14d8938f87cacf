// The shapefile and dBase readers of the shape loaders: field types as the
// loaders see them (numbers and dates without decimals are integers,
// whatever their width), values of every type, parts turned into vertex
// ranges that never leave the shape, and shapes that cannot be read.
#include "shape_file.h"
#include "kvfs_fault.h"
#include "test_folders.h"
#include "shapesamples.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

namespace {

using xudbmgr::shape::DbfTable;
using xudbmgr::shape::FieldType;
using ShapeRun = xudbmgr::shape::Run;
using xudbmgr::shape::Shape;
using xudbmgr::shape::ShpFile;

class ShapeFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_folder = tambrintest::MakeTempFolder("shape-file-test-");
        ASSERT_FALSE(m_folder.empty()) << std::strerror(errno);
    }
    void TearDown() override
    {
        std::error_code ec;
        std::filesystem::remove_all(m_folder, ec);
    }
    std::string Write(const std::string& name, const shapesamples::ShapeSet& set)
    {
        std::string error;
        const std::string base = m_folder + "/" + name;
        EXPECT_TRUE(shapesamples::WriteShapeSet(base, set, error)) << error;
        return base;
    }
    std::string m_folder;
};

TEST_F(ShapeFiles, FieldsAreTypedAsTheLoadersReadThem)
{
    shapesamples::ShapeSet set;
    set.fields = {{"NAME", 'C', 12, 0},  {"COUNT", 'N', 6, 0}, {"WIDE", 'N', 14, 0}, {"RATIO", 'N', 10, 3},
                  {"FLOAT", 'F', 8, 0},  {"FRAC", 'F', 9, 2},  {"DAY", 'D', 8, 0},   {"FLAG", 'L', 1, 0}};
    set.records = {{{"  Padded ", "-42", "12345678901234", "2.500", "7", "1.25", "20080315", "T"}, {}},
                   {{"", "", "", "", "", "", "", ""}, {}}};
    DbfTable dbf;
    ASSERT_TRUE(dbf.Open(Write("types", set) + ".dbf"));
    std::vector<std::string> said;
    dbf.SetSink([&said](int record, const std::string& what, const std::string&) {
        said.push_back(std::to_string(record) + ": " + what);
    });
    ASSERT_EQ(dbf.FieldCount(), 8);
    ASSERT_EQ(dbf.RecordCount(), 2);
    const FieldType expected[] = {FieldType::String,  FieldType::Integer, FieldType::Integer, FieldType::Double,
                                  FieldType::Integer, FieldType::Double,  FieldType::Integer, FieldType::String};
    for (int j = 0; j < 8; ++j)
        EXPECT_EQ(dbf.Field(j).type, expected[j]) << dbf.Field(j).name;
    EXPECT_EQ(dbf.Field(2).name, "WIDE");
    EXPECT_EQ(dbf.Field(6).native, 'D');

    EXPECT_EQ(dbf.String(0, 0), "Padded");
    EXPECT_EQ(dbf.Integer(0, 1), -42);
    // Beyond the int range, or not whole: no value, and said.
    EXPECT_EQ(dbf.Integer(0, 2), 0);
    EXPECT_DOUBLE_EQ(dbf.Double(0, 3), 2.5);
    EXPECT_EQ(dbf.Integer(0, 3), 0);
    EXPECT_EQ(said, (std::vector<std::string>{"0: WIDE 12345678901234 is no whole number",
                                              "0: RATIO 2.500 is no whole number"}));
    said.clear();
    EXPECT_EQ(dbf.Integer(0, 6), 20080315);
    EXPECT_EQ(dbf.String(0, 7), "T");
    // Empty fields read as empty text and 0; outside the table as well.
    for (int j = 0; j < 7; ++j) {
        EXPECT_EQ(dbf.Integer(1, j), 0) << j;
        EXPECT_EQ(dbf.Double(1, j), 0.0) << j;
    }
    EXPECT_EQ(dbf.String(1, 0), "");
    EXPECT_EQ(dbf.String(5, 0), "");
    EXPECT_EQ(dbf.Integer(0, 9), 0);
    EXPECT_EQ(dbf.Double(-1, 1), 0.0);
    EXPECT_EQ(said, std::vector<std::string>{});
}

// Number and date fields of a damaged table: each value that is no value
// of its field's kind reads as none and is said once with its record; the
// sound ones read as they stand.
TEST_F(ShapeFiles, ValuesThatCannotBeStoredAreNoneAndSaid)
{
    struct Case
    {
        const char* count;  // N(8,0)
        const char* ratio;  // N(10,3)
        const char* day;    // N(8,0), read as a date
        int countRead;
        double ratioRead;
        const char* dayRead;
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"-42", "2.500", "20080315", -42, 2.5, "20080315", {}},
        // (a day past the end of its month is mended as fixdate mends it)
        {"12AB", "1,5", "20080230", 0, 0, "20080229",
         {"COUNT 12AB is no number", "RATIO 1,5 is no number", "DAY 20080230 is no date: 20080229"}},
        {"********", "**********", "20000000", 0, 0, "", {}}, // dBase's null, and no date
        {"3.5", "1e400", "990105", 0, 0, "19990105", {"COUNT 3.5 is no whole number", "RATIO 1e400 is no number"}},
        {"", "", "20081301", 0, 0, "", {"DAY 20081301 is no date"}},
        {"7", "-0.25", "0", 7, -0.25, "", {}},
    };
    shapesamples::ShapeSet set;
    set.numbersAsText = true;
    set.fields = {{"COUNT", 'N', 8, 0}, {"RATIO", 'N', 10, 3}, {"DAY", 'N', 8, 0}};
    for (const Case& c : cases)
        set.records.push_back({{c.count, c.ratio, c.day}, {}});
    DbfTable dbf;
    ASSERT_TRUE(dbf.Open(Write("damaged", set) + ".dbf"));
    std::vector<std::pair<int, std::string>> said;
    dbf.SetSink([&said](int record, const std::string& what, const std::string& storedAs) {
        said.emplace_back(record, storedAs.empty() ? what : what + ": " + storedAs);
    });
    for (int r = 0; r < static_cast<int>(std::size(cases)); ++r) {
        const Case& c = cases[r];
        SCOPED_TRACE(c.count);
        said.clear();
        EXPECT_EQ(dbf.Integer(r, 0), c.countRead);
        EXPECT_DOUBLE_EQ(dbf.Double(r, 1), c.ratioRead);
        EXPECT_EQ(dbf.Date(r, 2), c.dayRead);
        // read again: said once
        dbf.Date(r, 2);
        std::vector<std::string> words;
        for (const auto& [record, what] : said) {
            EXPECT_EQ(record, r);
            words.push_back(what);
        }
        EXPECT_EQ(words, c.said);
    }
}

TEST(ShapeRuns, PartsBecomeRangesThatStayWithinTheVertices)
{
    struct Case
    {
        std::vector<int> starts;
        std::vector<std::pair<int, int>> runs; // first, count
        long long outside;
    };
    const Case cases[] = {
        {{}, {{0, 5}}, 0},
        {{0, 3}, {{0, 3}, {3, 2}}, 0},
        {{0, 7}, {{0, 5}, {5, 0}}, 2},          // a part table that names vertices past the end
        {{-2, 3}, {{0, 3}, {3, 2}}, 2},         // a start before the first vertex
        {{3, 1}, {{3, 0}, {1, 4}}, 0},          // starts out of order
        {{0, 5}, {{0, 5}, {5, 0}}, 0},          // an empty last part
        {{0, 2000000000}, {{0, 5}, {5, 0}}, 1999999995},
    };
    for (const Case& c : cases) {
        Shape s;
        s.x.assign(5, 0.0);
        s.y.assign(5, 0.0);
        s.partStart = c.starts;
        long long outside = -1;
        const std::vector<ShapeRun> runs = s.Runs(&outside);
        ASSERT_EQ(runs.size(), c.runs.size());
        for (std::size_t k = 0; k < runs.size(); ++k) {
            EXPECT_EQ(runs[k].first, c.runs[k].first) << k;
            EXPECT_EQ(runs[k].count, c.runs[k].second) << k;
            EXPECT_LE(runs[k].first + runs[k].count, 5);
        }
        EXPECT_EQ(outside, c.outside);
    }
}

TEST_F(ShapeFiles, ShapesAreReadWithTheirPartsAndMissingOnesAreRefused)
{
    shapesamples::ShapeSet set;
    set.fields = {{"ID", 'N', 4, 0}};
    set.records = {{{"1"}, {{{-90, 29}, {-89, 29}, {-89, 28}, {-90, 29}}, {{-88, 28}, {-87, 28}}}},
                   {{"2"}, {}},
                   {{"3"}, {{{-91, 30}, {-90.5, 30.5}}}}};
    set.type = shapesamples::kArc;
    const std::string base = Write("lines", set);
    ShpFile shp;
    ASSERT_TRUE(shp.Open(base + ".shp"));
    EXPECT_EQ(shp.EntityCount(), 3);
    EXPECT_EQ(shp.ShapeType(), shapesamples::kArc);
    Shape s;
    ASSERT_TRUE(shp.Read(0, s));
    EXPECT_EQ(s.Vertices(), 6);
    EXPECT_EQ(s.partStart, (std::vector<int>{0, 4}));
    EXPECT_DOUBLE_EQ(s.x[4], -88);
    EXPECT_DOUBLE_EQ(s.y[4], 28);
    ASSERT_TRUE(shp.Read(1, s));
    EXPECT_EQ(s.Vertices(), 0);
    EXPECT_FALSE(s.HasParts());
    EXPECT_FALSE(shp.Read(3, s));
    EXPECT_FALSE(shp.Read(-1, s));

    // A .shp cut inside its last shape: that shape cannot be read.
    std::filesystem::resize_file(base + ".shp", std::filesystem::file_size(base + ".shp") - 8);
    ShpFile cut;
    ASSERT_TRUE(cut.Open(base + ".shp"));
    EXPECT_TRUE(cut.Read(0, s));
    EXPECT_FALSE(cut.Read(2, s));

    DbfTable missing;
    EXPECT_FALSE(missing.Open(m_folder + "/none.dbf"));
    ShpFile none;
    EXPECT_FALSE(none.Open(m_folder + "/none.shp"));
}

// The set's files are opened and read through the file layer: its switch
// counts their reads, and an opening it refuses is a file that does not open.
TEST_F(ShapeFiles, TheFilesAreReadThroughTheFileLayer)
{
    using kvfs::fault::Call;
    using kvfs::fault::Domain;
    shapesamples::ShapeSet set;
    set.fields = {{"ID", 'N', 4, 0}};
    set.records = {{{"1"}, {{{-90, 29}, {-89, 29}}}}};
    set.type = shapesamples::kArc;
    const std::string base = Write("layer", set);
    kvfs::fault::Count();
    {
        ShpFile shp;
        DbfTable dbf;
        Shape s;
        EXPECT_TRUE(shp.Open(base + ".shp"));
        EXPECT_TRUE(shp.Read(0, s));
        EXPECT_TRUE(dbf.Open(base + ".dbf"));
    }
    const long opens = kvfs::fault::Calls(Domain::Files, Call::Open);
    const long reads = kvfs::fault::Calls(Domain::Files, Call::Read);
    kvfs::fault::Off();
    EXPECT_GE(opens, 3); // .shp, .shx, .dbf
    EXPECT_GT(reads, 0);
    for (const std::string ext : {".shp", ".dbf"}) {
        SCOPED_TRACE(ext);
        kvfs::fault::Fail(Domain::Files, Call::Open, 1, EACCES);
        ShpFile shp;
        DbfTable dbf;
        const bool opened = ext == ".shp" ? shp.Open(base + ext) : dbf.Open(base + ext);
        const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
        kvfs::fault::Off();
        EXPECT_FALSE(opened);
        ASSERT_TRUE(failed.has_value());
        EXPECT_EQ(failed->path, base + ext);
    }
}

} // namespace
