// Building a user set and the check of chosen ids: the posted-items file
// (.ptm), byte for byte, and the report of chosen ids that did not reach the
// map, checked against the fixture's well table.
#include "layers_env.h"

#include "KvApdLayer.h"
#include "KvDbAPDItem.h"
#include "KvDbLayerData.h"
#include "KvMisc.h"
#include "KvProjectInfo.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>

namespace layertest
{
namespace
{

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The records of an id file, as the layers write them.
std::string Records(const std::vector<std::string>& ids)
{
    std::string bytes;
    for (const std::string& id : ids) {
        const auto n = static_cast<uint32_t>(id.size());
        bytes += {char(n & 0xff), char(n >> 8 & 0xff), char(n >> 16 & 0xff), char(n >> 24 & 0xff)};
        bytes += id;
    }
    return bytes;
}

void WriteIdFile(const fs::path& path, const std::vector<std::string>& ids)
{
    std::ofstream(path, std::ios::binary) << Records(ids);
}

CKvDbAPDItem* Permit(const std::string& id)
{
    auto* item = new CKvDbAPDItem;
    item->SetItemID(id);
    item->SetWellID(id);
    item->AddPoint(29.0, -91.0, true);
    return item;
}

class Building : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        UseLayer(L_APDS);
        Layout({{"Post#1", {"USET#0"}}});
        m_layer.SetLayerID(L_APDS);
        m_layer.SetSettings(&m_settings);
        m_layer.SetLayerData(&m_store);
        m_layer.SetDispMap(&m_map.map);
    }
    fs::path Posted() const { return WorkFolder() / "Temp" / "WAPost#1USET#0.ptm"; }

    RecordingMap m_map{&m_bounds};
    CKvDbLayerData m_store{L_APDS};
    CKvApdLayer m_layer;
};

TEST_F(Building, EveryPostedItemWritesItsIdRecord)
{
    for (const char* id : {"177090008000", "177090007000", "O'NEIL"})
        ASSERT_TRUE(m_store.AddItem(1, 0, Permit(id), &m_settings));
    ASSERT_TRUE(m_layer.Build(&m_bounds, 1, 0));
    // The store hands the items out in id order.
    EXPECT_EQ(ReadBytes(Posted()), Records({"177090007000", "177090008000", "O'NEIL"}));
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 3);
    EXPECT_EQ(LogCount("Begin Building (realizing) process", true), 1);
    EXPECT_EQ(LogCount("Finish Building (realizing) process", true), 1);

    // The next build replaces the file: an empty user set leaves it empty.
    m_store.DeleteAll();
    ASSERT_TRUE(m_layer.Build(&m_bounds, 1, 0));
    ASSERT_TRUE(fs::exists(Posted()));
    EXPECT_EQ(fs::file_size(Posted()), 0u);
}

TEST_F(Building, AFileThatCannotBeMadeBuildsNothing)
{
    ASSERT_TRUE(m_store.AddItem(1, 0, Permit("A"), &m_settings));
    // A ZV project whose data folder is not a plain name has no folder.
    CKvProjectInfo project;
    project.SetIsZV(true);
    project.SetProjFolder("../x");
    m_layer.SetProjInfo(&project);
    EXPECT_FALSE(m_layer.Build(&m_bounds, 1, 0));
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 0);
    EXPECT_EQ(LogCount("Begin Building (realizing) process", true), 0);
}

TEST_F(Building, APostedFileThatCannotBeMadeIsSaidWithItsCause)
{
    ASSERT_TRUE(m_store.AddItem(1, 0, Permit("A"), &m_settings));
    // The project's data folder is a plain file: no file can be made in it.
    CKvProjectInfo project;
    project.SetIsZV(true);
    project.SetProjFolder("Blocked");
    std::ofstream(WorkFolder() / "DataBlocked") << "not a folder";
    m_layer.SetProjInfo(&project);
    EXPECT_FALSE(m_layer.Build(&m_bounds, 1, 0));
    EXPECT_EQ(m_map.map.GetCultureCount(L_APDS, 1, 0, C_CULT_APD_SYMBOL), 0);
    ASSERT_EQ(Messages().size(), 1u);
    const std::string said = Messages().front();
    EXPECT_NE(said.find("/DataBlocked/WAPost#1USET#0.ptm: cannot create "), std::string::npos) << said;
    EXPECT_NE(said.find(std::strerror(ENOTDIR)), std::string::npos) << said;
    EXPECT_NE(said.find("; the APDs of Post#1USET#0 are not built."), std::string::npos) << said;
    m_layer.SetProjInfo(nullptr);
    fs::remove(WorkFolder() / "DataBlocked");
}

TEST_F(Building, ZvProjectsKeepTheirFilesInTheProjectDataFolder)
{
    CKvProjectInfo project;
    project.SetIsZV(true);
    project.SetProjFolder("Gulf");
    m_layer.SetProjInfo(&project);
    const std::string stem = m_layer.GetDataFolder("Post#1", "USET#0", L_LEASES);
    EXPECT_EQ(fs::path(stem), WorkFolder() / "DataGulf" / "LEPost#1USET#0");
    EXPECT_TRUE(fs::is_directory(WorkFolder() / "DataGulf"));
    m_layer.SetProjInfo(nullptr);
    EXPECT_EQ(fs::path(m_layer.GetDataFolder("Post#1", "USET#0", L_LEASES)),
              WorkFolder() / "Temp" / "LEPost#1USET#0");
}

// The chosen-id check of the well layer's user set: the chosen wells under
// the field WELL_ID, the table GULF_MEXICO_WELL_HDR.
class ChosenIds : public LayerTest
{
protected:
    void SetUp() override
    {
        LayerTest::SetUp();
        UseLayer(L_WELLS);
        Layout({{"Post#1", {"USET#0"}}});
        Set(kKey + "\\SELECT_ALL", false);
        Set(kKey + "\\USED_FIELDS", std::vector<std::string>{"WELL_ID"});
        Set(kKey + "\\WELL_ID\\SELECT", true);
        m_layer.SetLayerID(L_WELLS);
        m_layer.SetSettings(&m_settings);
        fs::create_directories(WorkFolder() / "Temp");
    }
    bool Check() { return m_layer.ReportUnpostedIds("Post#1", "USET#0", "WELL_ID", "WELL_ID", "_WELL_HDR"); }
    void Posted(const std::vector<std::string>& ids) { WriteIdFile(WorkFolder() / "Temp" / "WEPost#1USET#0.ptm", ids); }
    size_t Queries() const { return Statements("select WELL_ID from").size(); }

    PlainLayer m_layer;
};

TEST_F(ChosenIds, MissingIdsAreToldApartByTheTable)
{
    Posted({"177090001000"});
    // Chosen: a posted well, an unposted one (with a quote in its id) and
    // one the table does not hold.
    Set(kKey + "\\WELL_ID", std::vector<std::string>{"177090001000", "NO'SUCH", "17709O'5"});
    ASSERT_TRUE(Check());
    const std::vector<std::string> lines = LogLines();
    const auto from = std::find(lines.begin(), lines.end(),
                                "For Post#1USET#0, the following chosen IDs are not posted on the map:  ");
    ASSERT_NE(from, lines.end());
    std::vector<std::string> told;
    for (auto it = from; it != lines.end(); ++it) {
        if (!it->empty() && it->find("CONNECT") == std::string::npos && it->find("select") == std::string::npos &&
            it->find("DISCONNECT") == std::string::npos)
            told.push_back(*it);
    }
    EXPECT_EQ(told, (std::vector<std::string>{
                        "For Post#1USET#0, the following chosen IDs are not posted on the map:  ",
                        "NO'SUCH",
                        "17709O'5",
                        "The following chosen IDs are not posted on the map, but they are in the table:  ",
                        "17709O'5",
                        "The following chosen IDs are not posted on the map, and they are not in the table either:  ",
                        "NO'SUCH",
                    }));
    // The ids reach the database as quoted values.
    EXPECT_EQ(Statements("select WELL_ID from"),
              std::vector<std::string>{"select WELL_ID from TAMBRIN.GULF_MEXICO_WELL_HDR where WELL_ID in "
                                       "('NO''SUCH', '17709O''5')"});
}

TEST_F(ChosenIds, NothingIsCheckedUnlessTheChoiceIsInForce)
{
    // Every chosen id posted: no line, no query.
    Set(kKey + "\\WELL_ID", std::vector<std::string>{"177090001000"});
    Posted({"177090001000"});
    EXPECT_FALSE(Check());
    EXPECT_EQ(Queries(), 0u);
    EXPECT_EQ(LogCount("For Post#1USET#0, the following chosen IDs are not posted on the map:  ", false), 0);

    Set(kKey + "\\WELL_ID", std::vector<std::string>{"NOT POSTED"});
    struct Case {
        const char* name;
        void (*change)(CKvSettings&);
    };
    const Case cases[] = {
        {"every id chosen", [](CKvSettings& s) { s.SetBoolean(kKey + "\\SELECT_ALL", true); }},
        {"no choice set", [](CKvSettings& s) { s.Delete(kKey + "\\SELECT_ALL"); }},
        {"field not used", [](CKvSettings& s) { s.SetVecString(kKey + "\\USED_FIELDS", {"OTHER"}); }},
        {"field not selected", [](CKvSettings& s) { s.SetBoolean(kKey + "\\WELL_ID\\SELECT", false); }},
        {"no posted file", [](CKvSettings&) { fs::remove(WorkFolder() / "Temp" / "WEPost#1USET#0.ptm"); }},
        {"a dataset that is no plain name", [](CKvSettings& s) { s.SetString(kKey + "\\DATASET", "GULF;DROP"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CKvSettings saved(m_settings);
        Posted({"177090001000"});
        c.change(m_settings);
        EXPECT_FALSE(Check());
        EXPECT_EQ(Queries(), 0u);
        m_settings = saved;
    }
}

TEST_F(ChosenIds, AMissingTableEndsTheCheckQuietly)
{
    Posted({});
    Set(kKey + "\\DATASET", "NOCOMP2");
    Set(kKey + "\\WELL_ID", std::vector<std::string>{"X"});
    EXPECT_FALSE(Check());
    EXPECT_EQ(LogCount("The following chosen IDs are not posted on the map, and they are not in the table either:  ",
                       false),
              0);
    EXPECT_TRUE(Messages().empty());
}

} // namespace
} // namespace layertest
