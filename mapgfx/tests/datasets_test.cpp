// Table owner, dataset list, logon and area names of the lease-map window on
// the demo database, on both back ends.  Expected values come from queries
// written here, not from the window's statements.
#include "mapdemo_support.h"
#include "ora_cursor.h"
#include "mapgfx_data.h"

#include "RapidBar.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string_view>

namespace {

namespace fs = std::filesystem;
using mapdemo::Backend;

// The dataset list in the work folder as the window reads it.
std::string DatasetsPath()
{
    char folder[4096] = "";
    EXPECT_EQ(GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", folder, sizeof folder), 0);
    EXPECT_EQ(std::string(folder).rfind(mapdemo::WorkFolder(), 0), 0u) << folder;
    return kvfs::NativePath(kvfs::JoinPath(folder, "settings\\dataset.itx"));
}

// The sections of a dataset list: label -> its lines without the tab.
using DatasetSections = std::map<std::string, std::vector<std::string>>;

DatasetSections ParseDatasetList(std::istream& in, std::vector<std::string>* labels = nullptr)
{
    DatasetSections sections;
    std::string line, label;
    while (std::getline(in, line)) {
        if (!line.empty() && line[0] == '\t') {
            sections[label].push_back(line.substr(1));
        } else {
            label = line;
            sections[label];
            if (labels)
                labels->push_back(label);
        }
    }
    return sections;
}

DatasetSections ReadDatasetList(std::vector<std::string>* labels = nullptr)
{
    std::ifstream in(DatasetsPath());
    return ParseDatasetList(in, labels);
}

// The datasets of a suffix as the dictionary lists them, matched here by
// the end of the name.
std::vector<std::string> DatasetsBySuffix(const std::string& suffix, const std::string& user)
{
    std::set<std::string> names;
    for (const auto& row : mapdemo::Query("select object_name from all_objects where object_type in "
                                          "('VIEW','TABLE','SYNONYM','SNAPSHOT')",
                                          user)) {
        const std::string& n = row[0];
        if (n.size() > suffix.size() && n.compare(n.size() - suffix.size(), suffix.size(), suffix) == 0)
            names.insert(n.substr(0, n.size() - suffix.size()));
    }
    names.erase("WORK");
    std::vector<std::string> out;
    for (const auto& n : names)
        out.push_back("TAMBRIN." + n);
    return out;
}

class MapDatasets : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        grpResetDataState();
        LogOnAs("TAMBRIN");
        // (and the copies of a damaged list that another test kept)
        const fs::path list = DatasetsPath();
        std::error_code ec;
        for (const fs::directory_entry& e : fs::directory_iterator(list.parent_path(), ec))
            if (e.path().filename().string().rfind(list.filename().string(), 0) == 0)
                fs::remove(e.path(), ec);
    }

    void TearDown() override { OraLogoff(); }

    static void LogOnAs(const std::string& user, const std::string& password = {})
    {
        SetOraUID(user.c_str());
        SetOraPassword((password.empty() ? mapdemo::PasswordOf(user) : password).c_str());
        SetOraDatabase("DEMO");
    }

    kvui::MessageCapture m_boxes;
};

TEST_P(MapDatasets, ListEveryKindWithTheOwnerAndTheSurveys)
{
    ASSERT_EQ(grpLoadDataset(), 1) << (m_boxes.Count() ? m_boxes.Texts().front() : "");
    EXPECT_EQ(m_boxes.Count(), 0u);
    EXPECT_STREQ(grpGetOwner(), "TAMBRIN");
    std::vector<std::string> labels;
    DatasetSections sections = ReadDatasetList(&labels);
    std::vector<std::string> expectedLabels;
    for (int kind = 0; kind < kMapDatasetKinds; ++kind)
        expectedLabels.push_back(grpDatasetLabel(kind));
    expectedLabels.push_back("SHOT2D:");
    expectedLabels.push_back("SHOT3D:");
    EXPECT_EQ(labels, expectedLabels);
    for (int kind = 0; kind < kMapDatasetKinds; ++kind) {
        std::vector<std::string> listed = sections[grpDatasetLabel(kind)];
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, DatasetsBySuffix(grpDatasetSuffix(kind), "TAMBRIN")) << grpDatasetLabel(kind);
    }
    EXPECT_EQ(sections["LEASE:"], std::vector<std::string>{"TAMBRIN.GULF_MEXICO"});
    EXPECT_EQ(sections["SHOT2D:"], std::vector<std::string>{"TAMBRIN.TGSGOM"});
    EXPECT_EQ(sections["SHOT3D:"], std::vector<std::string>{"TAMBRIN.VERITAS_SPEC"});
}

// As the dataset owner, with a second WORLD table and look-alike names of
// its own: the owner stays TAMBRIN, the lines carry it whatever schema the
// object is in, and the suffix matches only at the end, with literal '_'.
TEST_P(MapDatasets, OwnerRulesAndSuffixMatching)
{
    const std::string owner = "GOMDATA";
    for (const char* ddl : {"create table WORLD (NAME VARCHAR2(30))", "create view WORK_LEH as select 1 x from dual",
                            "create view OLD_LEH as select 1 x from dual",
                            "create view NEW_LEH_OLD as select 1 x from dual",
                            "create view ODDXWELLXHDR as select 1 x from dual"})
        ASSERT_EQ(mapdemo::Execute(ddl, owner), "") << ddl;
    LogOnAs(owner);
    const int written = grpLoadDataset();
    for (const char* drop :
         {"drop table WORLD", "drop view WORK_LEH", "drop view OLD_LEH", "drop view NEW_LEH_OLD", "drop view ODDXWELLXHDR"})
        EXPECT_EQ(mapdemo::Execute(drop, owner), "") << drop;
    ASSERT_EQ(written, 1);
    EXPECT_EQ(m_boxes.Texts(), std::vector<std::string>{"More than one WORLD table found.\nProgram may not run properly."});
    EXPECT_STREQ(grpGetOwner(), "TAMBRIN");
    DatasetSections sections = ReadDatasetList();
    const auto& leases = sections["LEASE:"];
    EXPECT_NE(std::find(leases.begin(), leases.end(), "TAMBRIN.OLD"), leases.end());
    EXPECT_NE(std::find(leases.begin(), leases.end(), "TAMBRIN.GULF_MEXICO"), leases.end());
    EXPECT_EQ(std::find(leases.begin(), leases.end(), "TAMBRIN.WORK"), leases.end());
    EXPECT_EQ(std::find(leases.begin(), leases.end(), "TAMBRIN.NEW_LEH"), leases.end());
    const auto& wells = sections["WELL:"];
    EXPECT_EQ(std::find(wells.begin(), wells.end(), "TAMBRIN.ODD"), wells.end());
    EXPECT_NE(std::find(wells.begin(), wells.end(), "TAMBRIN.TEST"), wells.end());
}

// A failed logon is reported and returns 0; the host goes on and the list
// written before stays whole.
TEST_P(MapDatasets, FailedLogonKeepsTheListAndReturns)
{
    ASSERT_EQ(grpLoadDataset(), 1);
    std::string before;
    ASSERT_TRUE(kvfs::ReadFile(DatasetsPath(), before));
    LogOnAs("TAMBRIN", "wrong-password");
    EXPECT_EQ(grpLoadDataset(), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_NE(m_boxes.Texts()[0].find("ORA-01017"), std::string::npos) << m_boxes.Texts()[0];
    std::string after;
    ASSERT_TRUE(kvfs::ReadFile(DatasetsPath(), after));
    EXPECT_EQ(after, before);
}

// A list with a line of words that are no dataset (a garbage line) made
// anew from the database: the line is said with its file and line, and the
// list kept beside the new one as ".damaged"; a whole list is replaced
// without a word or a copy.
TEST_P(MapDatasets, AListWithAGarbageLineIsSaidAndKeptWhenMadeAnew)
{
    ASSERT_EQ(grpLoadDataset(), 1);
    std::string whole;
    ASSERT_TRUE(kvfs::ReadFile(DatasetsPath(), whole));
    const std::size_t second = whole.find('\n') + 1;
    const std::string damaged = whole.substr(0, second) + "x\x01\xfe garbage\n" + whole.substr(second);
    ASSERT_TRUE(kvfs::WriteFileAtomic(DatasetsPath(), damaged));
    ASSERT_EQ(grpLoadDataset(), 1);
    std::string kept;
    // the list made anew (a server may list a section's datasets in another
    // order from one fetch to the next)
    const auto sorted = [](DatasetSections sections) {
        for (auto& [label, names] : sections)
            std::sort(names.begin(), names.end());
        return sections;
    };
    std::istringstream first(whole);
    EXPECT_EQ(sorted(ReadDatasetList()), sorted(ParseDatasetList(first)));
    ASSERT_TRUE(kvfs::ReadFile(DatasetsPath() + ".damaged", kept));
    EXPECT_EQ(kept, damaged);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "The dataset list " + DatasetsPath() + " has words that are no dataset:\n" +
                                      DatasetsPath() + ", line 2: \"x?\xfe\" is no dataset (\"<owner>.<name>\")\n" +
                                      "This list made anew from the database replaced it, and keeps it as " +
                                      DatasetsPath() + ".damaged.");
    // made anew again: nothing to keep
    ASSERT_EQ(grpLoadDataset(), 1);
    EXPECT_EQ(m_boxes.Count(), 1u);
    EXPECT_FALSE(fs::exists(DatasetsPath() + ".damaged-2"));
}

// The settings folder that cannot be made (a file where it should be) is
// named with the system's cause, not with a cause of the file in it.
TEST_P(MapDatasets, ASettingsFolderThatCannotBeMadeIsNamedWithItsCause)
{
    const fs::path settings = fs::path(DatasetsPath()).parent_path();
    std::error_code ec;
    fs::remove_all(settings, ec);
    std::ofstream(settings) << "no folder";
    EXPECT_EQ(grpLoadDataset(), 0);
    fs::remove(settings, ec);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts()[0], "File Dataset.itx could not be opened.\nProgram may not run properly.\n" +
                                      settings.string() + ": " + std::strerror(ENOTDIR));
}

TEST_P(MapDatasets, CreatedDateIsReadOnce)
{
    const auto rows = mapdemo::Query("select to_char(created, 'MM/DD/YYYY') from all_objects where object_name = "
                                     "'GULF_MEXICO_LEH' and object_type = 'TABLE'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(GetTableCreatedDate(), rows[0][0]);
    EXPECT_TRUE(std::regex_match(std::string(GetTableCreatedDate()), std::regex(R"(\d\d/\d\d/\d{4})")));
    // Later calls never query again, even with a logon that would fail.
    LogOnAs("TAMBRIN", "wrong-password");
    EXPECT_EQ(GetTableCreatedDate(), rows[0][0]);
    EXPECT_EQ(m_boxes.Count(), 0u);

    grpResetDataState();
    EXPECT_STREQ(GetTableCreatedDate(), "");
    EXPECT_STREQ(GetTableCreatedDate(), "");
    EXPECT_EQ(m_boxes.Count(), 1u);
}

TEST_P(MapDatasets, AreaNamesAreBoundAndLatchAfterAnError)
{
    ASSERT_EQ(grpLoadDataset(), 1);
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    const auto rows = mapdemo::Query("select stcode, areaname from TAMBRIN.GULF_MEXICO_CONNAM2 order by stcode");
    ASSERT_FALSE(rows.empty());
    for (std::size_t i = 0; i < std::min<std::size_t>(rows.size(), 5); ++i) {
        std::string code = rows[i][0] + "  ";
        std::string name = rows[i][1];
        while (!name.empty() && name.back() == ' ')
            name.pop_back();
        EXPECT_EQ(grpGetAreaName(code.data()), name) << code;
    }
    struct Case
    {
        std::string code;
        std::string name;
    };
    for (Case c : std::vector<Case>{{"17707A", "SOUTH MARSH ISLAND"},
                                    {"17707A ", "SOUTH MARSH ISLAND"},
                                    {"99999", "NOT FOUND"},
                                    {"X' OR '1'='1", "NOT FOUND"}})
        EXPECT_EQ(grpGetAreaName(c.code.data()), c.name) << c.code;
    EXPECT_EQ(m_boxes.Count(), 0u);

    // A missing table: the access message, the area-name message, then
    // "Error" for every later code but "17707A".
    SetOraOwner("GOMDATA_NONE");
    char code[] = "G1234";
    EXPECT_STREQ(grpGetAreaName(code), "Error");
    SetOraOwner("TAMBRIN");
    std::string known = rows[0][0];
    EXPECT_STREQ(grpGetAreaName(known.data()), "Error");
    char marsh[] = "17707A";
    EXPECT_STREQ(grpGetAreaName(marsh), "SOUTH MARSH ISLAND");
    const auto texts = m_boxes.Texts();
    ASSERT_EQ(texts.size(), 2u) << ::testing::PrintToString(texts);
    EXPECT_EQ(texts[0],
              "Can't access table <GOMDATA_NONE.GULF_MEXICO_CONNAM2>.\nPlease contact your database administrator");
    EXPECT_EQ(texts[1], "Due to a database error,\narea names may not be valid.");
}

// A code asked for again is answered without a query until the next
// logon.
TEST_P(MapDatasets, AreaNamesAreFetchedOncePerLogon)
{
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    const auto rows = mapdemo::Query("select stcode, areaname from TAMBRIN.GULF_MEXICO_CONNAM2 order by stcode");
    ASSERT_GE(rows.size(), 2u);
    int queries = 0;
    kvora::SetStatementTracer([&](const kvora::TracedStatement&) { ++queries; });
    const auto lookup = [](const std::string& code) {
        std::string text = code;
        return std::string(grpGetAreaName(text.data()));
    };
    const std::string first = lookup(rows[0][0]);
    EXPECT_EQ(lookup("99999"), "NOT FOUND");
    const int fetched = queries;
    EXPECT_EQ(lookup(rows[0][0]), first);
    EXPECT_EQ(lookup(rows[0][0] + "  "), first);
    EXPECT_EQ(lookup("99999"), "NOT FOUND");
    EXPECT_EQ(queries, fetched);
    EXPECT_EQ(lookup(rows[1][0]).empty(), false);
    EXPECT_EQ(queries, fetched + 1);
    ASSERT_EQ(OraLogon(grpGetUser(), grpGetPassword(), grpGetDatabase()), 1);
    EXPECT_EQ(lookup(rows[0][0]), first);
    EXPECT_EQ(queries, fetched + 2);
    kvora::SetStatementTracer(nullptr);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_P(MapDatasets, TableAccessCheck)
{
    struct Case
    {
        std::string table;
        int found;
        bool message;
    };
    for (const Case& c : std::vector<Case>{{"TAMBRIN.GULF_MEXICO_LEH", 1, false},
                                           {"tambrin.gulf_mexico_lbv", 1, false},
                                           {"TAMBRIN.NOPE_WEH_HDR", 0, false},
                                           {"A.B", 0, true},
                                           {"TAMBRIN.NOPE_LEH", 0, true}}) {
        m_boxes.Clear();
        std::string table = c.table;
        EXPECT_EQ(OraCheckTableAccess(table.data(), 1), c.found) << c.table;
        EXPECT_EQ(m_boxes.Count(), c.message ? 1u : 0u) << c.table;
    }
}

// A fixed field takes what fits of a text and nothing of what it held
// before; a full field of another record is read no further than it holds.
TEST(MapFixedFields, CopyCutsToFitAndZeroesTheRest)
{
    const char full[5] = {'V', 'W', 'X', 'Y', 'Z'};  // no terminating NUL
    struct Case {
        const char* text;
        std::string_view view;
        bool viaView;
        const char* kept;
    } cases[] = {{"EI", {}, false, "EI"},       {"ABCDEFGHIJ", {}, false, "ABCDE"},
                 {nullptr, {}, false, ""},      {full, {}, false, "VWXYZ"},
                 {nullptr, "MU 12", true, "MU 12"}, {nullptr, "TOO LONG", true, "TOO L"}};
    for (const Case& c : cases) {
        char field[6];
        std::memset(field, '#', sizeof field);
        if (c.viaView)
            grpCopyField(field, c.view);
        else
            grpCopyField(field, c.text);
        EXPECT_STREQ(field, c.kept);
        for (std::size_t i = std::strlen(c.kept); i < sizeof field; ++i)
            EXPECT_EQ(field[i], '\0') << c.kept << " at " << i;
    }
    char wide[8];
    grpCopyField(wide, std::string(full, 5));
    EXPECT_STREQ(wide, "VWXYZ");
}

INSTANTIATE_TEST_SUITE_P(Backends, MapDatasets, ::testing::Values(Backend::File, Backend::Server),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });

} // namespace
