// Neighbour blocks on the demo database: the blocks found against those
// that GEOS finds within 0.00005 degree of each searched block, and the
// rows that the neighbour table gets.
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvNeighborBlocks.h"
#include "demo_database.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"
#include "ora_cursor.h"
#include "ora_home.h"
#include "ora_session.h"

#include <geos_c.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;

using Row = std::vector<std::string>;
using BlockSet = std::set<BlkExtPair>;

const char* const kArea = "NORTH PADRE ISLAND";

// The 25 blocks of a 5 x 5 square of touching blocks (ten blocks a row).
std::vector<std::string> SquareOfBlocks()
{
    std::vector<std::string> blocks;
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 5; ++col)
            blocks.push_back(std::to_string(2 + row * 10 + col) + "-L");
    return blocks;
}

void GeosMessage(const char*, ...) {}

class NeighborDemo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        std::string pattern = (fs::temp_directory_path() / "kvneighbourXXXXXX").string();
        if (!::mkdtemp(pattern.data())) {
            s_error = "no temporary folder";
            return;
        }
        s_root = pattern;
        demodb::Options options;
        const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
        options.home = binary ? binary : "";
        options.oracleHome = (s_root / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 20;
        demodb::BuildReport report;
        s_built = demodb::BuildDemoDatabase(options, report, s_error);
    }

    static void TearDownTestSuite()
    {
        std::error_code ec;
        fs::remove_all(s_root, ec);
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_built) << "the demo database was not built: " << s_error;
        kvui::TestApplication();
        kvora::SetOracleHome((s_root / "oracle").string());
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
        m_machine = CKvMisc::GetMachineID(true);
    }

    static std::vector<Row> Rows(const std::string& sql)
    {
        std::vector<Row> rows;
        kvora::Error status;
        auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", status);
        if (!session) {
            ADD_FAILURE() << status.text;
            return rows;
        }
        try {
            kvora::Cursor cursor(*session);
            cursor.Parse(sql);
            cursor.Execute();
            while (cursor.Fetch()) {
                Row row;
                for (int i = 0; i < cursor.ColumnCount(); ++i) {
                    std::string text;
                    row.push_back(cursor.RenderText(i, text) ? text : std::string());
                }
                rows.push_back(row);
            }
        } catch (const kvora::OraException& e) {
            ADD_FAILURE() << sql << "\n -> " << e.what();
        }
        return rows;
    }

    static void Run(const std::string& sql)
    {
        kvora::Error status;
        auto session = kvora::Session::Logon("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO", status);
        ASSERT_NE(session, nullptr) << status.text;
        kvora::Cursor cursor(*session);
        cursor.Parse(sql);
        cursor.Execute();
        ASSERT_TRUE(session->Commit(status)) << status.text;
    }

    // This machine's rows of the neighbour table.
    std::set<Row> TableRows() const
    {
        const std::vector<Row> rows = Rows("select o_area, o_bext, n_area, n_bext, area_type from "
                                           "TAMBRIN.TAM2000_TMP_ABE2 where machine_id = '" +
                                           m_machine + "'");
        return std::set<Row>(rows.begin(), rows.end());
    }

    static inline fs::path s_root;
    static inline bool s_built = false;
    static inline std::string s_error;
    std::string m_machine;
};

// The blocks GEOS finds within 0.00005 degree of each named block of the
// area, with the dialog's list suffix on their texts.
std::map<BlkExtPair, BlockSet> GeosNeighbours(const std::vector<Row>& vertices, const std::string& area,
                                              const std::vector<std::string>& blocks)
{
    GEOSContextHandle_t geos = GEOS_init_r();
    GEOSContext_setNoticeHandler_r(geos, GeosMessage);
    GEOSContext_setErrorHandler_r(geos, GeosMessage);
    struct Block
    {
        BlkExtPair name;
        GEOSGeometry* polygon = nullptr;
    };
    std::vector<Block> all;
    for (std::size_t i = 0; i < vertices.size();) {
        const std::string refnum = vertices[i][3];
        std::size_t end = i;
        while (end < vertices.size() && vertices[end][3] == refnum)
            ++end;
        GEOSCoordSequence* seq = GEOSCoordSeq_create_r(geos, static_cast<unsigned>(end - i), 2);
        for (std::size_t k = i; k < end; ++k) {
            GEOSCoordSeq_setX_r(geos, seq, static_cast<unsigned>(k - i), std::atof(vertices[k][4].c_str()));
            GEOSCoordSeq_setY_r(geos, seq, static_cast<unsigned>(k - i), std::atof(vertices[k][5].c_str()));
        }
        GEOSGeometry* ring = GEOSGeom_createLinearRing_r(geos, seq);
        const std::string code = vertices[i][2];
        const std::string suffix = code.rfind("426", 0) == 0 ? "-S"
                                   : code.rfind("427", 0) == 0 ? "-L"
                                   : (code.rfind("42", 0) == 0 && code.size() > 2) ? "-BAY"
                                                                                   : "";
        all.push_back({{vertices[i][0], vertices[i][1] + suffix}, GEOSGeom_createPolygon_r(geos, ring, nullptr, 0)});
        i = end;
    }
    std::map<BlkExtPair, BlockSet> found;
    for (const std::string& block : blocks) {
        const auto source = std::find_if(all.begin(), all.end(),
                                         [&](const Block& b) { return b.name == BlkExtPair(area, block); });
        EXPECT_NE(source, all.end()) << block;
        if (source == all.end())
            continue;
        BlockSet& near = found[source->name];
        for (const Block& b : all) {
            double distance = 1.0;
            if (GEOSDistance_r(geos, source->polygon, b.polygon, &distance) && distance <= 0.00005)
                near.insert(b.name);
        }
    }
    for (Block& b : all)
        GEOSGeom_destroy_r(geos, b.polygon);
    GEOS_finish_r(geos);
    return found;
}

} // namespace

TEST_F(NeighborDemo, FoundBlocksAreThoseGeosFindsTouching)
{
    const std::vector<std::string> square = SquareOfBlocks();
    BlkExtSelection selection;
    for (const std::string& block : square) {
        selection.first.push_back(kArea);
        selection.second.push_back(block);
    }
    NeighborRelation relation;
    CNeighborBlocks finder(selection, relation, 0, "");
    kvui::MessageCapture boxes;
    ASSERT_TRUE(finder.PopulateNeighbor());
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();

    // the outlines near the square, read directly
    const std::vector<Row> vertices =
        Rows("select c.areaname, i.lbnum||i.lbext, i.areacode, i.refnum, v.lat, v.lon from GULF_MEXICO_LBI i, "
             "GULF_MEXICO_LBV v, GULF_MEXICO_CONNAM2 c where i.refnum = v.refnum and c.stcode = i.areacode and "
             "i.refnum in (select refnum from GULF_MEXICO_LBV where lat between 27.0 and 27.7 and lon between "
             "-97.2 and -96.4) order by i.refnum, v.ptnum");
    const std::map<BlkExtPair, BlockSet> geos = GeosNeighbours(vertices, kArea, square);
    ASSERT_EQ(geos.size(), square.size());
    BlockSet everything;
    for (const auto& [block, near] : geos) {
        const auto it = relation.find(block);
        ASSERT_NE(it, relation.end()) << block.second;
        EXPECT_EQ(BlockSet(it->second.begin(), it->second.end()), near) << block.second;
        EXPECT_EQ(it->second.size(), near.size()) << "each once: " << block.second;
        EXPECT_GE(near.size(), 4u) << block.second;
        everything.insert(near.begin(), near.end());
    }
    EXPECT_EQ(relation.size(), square.size());
    std::vector<BlkExtPair> rows;
    for (std::size_t i = 0; i < selection.first.size(); ++i)
        rows.emplace_back(selection.first[i], selection.second[i]);
    EXPECT_EQ(BlockSet(rows.begin(), rows.end()), everything) << "the selection gained every touching block";
    EXPECT_EQ(rows.size(), everything.size()) << "each once";
    EXPECT_EQ(rows[0], BlkExtPair(kArea, "2-L")) << "the searched blocks stay first";

    // the table: no row whose touching block was searched
    ASSERT_TRUE(finder.InsertMapToTable(relation));
    std::set<Row> expected;
    for (const auto& [block, near] : geos)
        for (const BlkExtPair& n : near)
            if (!relation.count(n))
                expected.insert({block.first, block.second, n.first, n.second, "N"});
    EXPECT_EQ(TableRows(), expected);
    EXPECT_FALSE(expected.empty());
}

TEST_F(NeighborDemo, TableTakesEveryEntryInOneTransaction)
{
    Run("insert into TAMBRIN.TAM2000_TMP_ABE2 values ('ELSEWHERE', 'A', '1', 'B', '2', 'N')");
    BlkExtSelection selection;
    NeighborRelation unused;
    CNeighborBlocks finder(selection, unused, 1, "");
    kvui::MessageCapture boxes;
    // `entries` keys, each with a searched block and a block of its own
    auto make = [](int entries, const std::string& longBlockAt) {
        NeighborRelation relation;
        for (int k = 0; k < entries; ++k) {
            const std::string key = std::to_string(100 + k);
            relation[{"42701", key}] = {{"42701", std::to_string(100 + (k + 1) % entries)},
                                        {"42713", key == longBlockAt ? std::string(25, '9') : key + "-L"}};
        }
        return relation;
    };
    for (int entries : {10, 11, 20, 1, 0}) {
        NeighborRelation relation = make(entries, "");
        ASSERT_TRUE(finder.InsertMapToTable(relation)) << entries;
        std::set<Row> expected;
        for (const auto& [key, near] : relation)
            expected.insert({key.first, key.second, "42713", key.second + "-L", "C"});
        EXPECT_EQ(TableRows(), expected) << entries << " entries";
    }
    const NeighborRelation kept = make(10, "");
    NeighborRelation copy = kept;
    ASSERT_TRUE(finder.InsertMapToTable(copy));
    const std::set<Row> before = TableRows();
    NeighborRelation failing = make(11, "110");
    EXPECT_FALSE(finder.InsertMapToTable(failing));
    EXPECT_EQ(TableRows(), before) << "a failed write keeps the rows it found";
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("ORA-12899"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(Rows("select count(*) from TAMBRIN.TAM2000_TMP_ABE2 where machine_id = 'ELSEWHERE'")[0][0], "1");
}

TEST_F(NeighborDemo, BlocksWithoutOutlineOrNumberAreReported)
{
    BlkExtSelection selection = {{kArea, kArea, "O'NOWHERE"}, {"", "99999-L", "1"}};
    NeighborRelation relation;
    CNeighborBlocks finder(selection, relation, 0, "");
    kvui::MessageCapture boxes;
    ASSERT_TRUE(finder.PopulateNeighbor());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({std::string("Operation skipped for area ") + kArea +
                                                           "\nPlease provide block number",
                                                       std::string("No Matches found for area ") + kArea +
                                                           " block 99999-L",
                                                       "No Matches found for area O'NOWHERE block 1"}));
    EXPECT_TRUE(relation.empty());
    EXPECT_EQ(selection.first.size(), 3u);
}

TEST_F(NeighborDemo, DatabaseErrorsAndUnusableNamesEndTheSearch)
{
    kvui::MessageCapture boxes;
    BlkExtSelection selection = {{kArea}, {"2-L"}};
    NeighborRelation relation;
    {
        CNeighborBlocks finder(selection, relation, 0, "TAMBRIN; drop");
        EXPECT_FALSE(finder.PopulateNeighbor());
        EXPECT_FALSE(finder.InsertMapToTable(relation));
    }
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"The block tables of the current dataset cannot be used in a query.",
                                                       "The neighbour table cannot be used in a query."}));
    boxes.Clear();
    // the dataset goes back to the default for the tests after this one
    struct DefaultDataset
    {
        ~DefaultDataset() { CKvDbDatasetSet::S_SetGlobalDataset(""); }
    } restore;
    CKvDbDatasetSet::S_SetGlobalDataset("NO_SUCH");
    CNeighborBlocks finder(selection, relation, 0, "TAMBRIN");
    EXPECT_FALSE(finder.PopulateNeighbor());
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("ORA-00942"), std::string::npos) << boxes.Texts()[0];
    EXPECT_TRUE(relation.empty());
    EXPECT_EQ(selection.second, std::vector<std::string>({"2-L"}));
    CKvDbDatasetSet::S_SetGlobalDataset(""); // the default again, for the tests after this one
    CKvDbDatasetSet::Clear();
}
