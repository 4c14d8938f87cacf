// The layer item store: spill files and read-back in id order, duplicate
// suppression by user-set priority, wells with their four sub-item files,
// hibernation, and spill files that cannot be opened, written or read.
#include "kvdb_env.h"

#include "KvDb.h"
#include "KvDbAPDItem.h"
#include "KvDbAPDSet.h"
#include "KvDbDirectionalItem.h"
#include "KvDbLayerData.h"
#include "KvDbWLogItem.h"
#include "KvDbWellItem.h"
#include "KvDbWellSet.h"
#include "KvLog.h"
#include "KvProjectInfo.h"
#include "KvUtRegistry.h"
#include "kvregistry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <unistd.h>

namespace dbtest
{
namespace
{

CKvDbAPDItem* Permit(const std::string& id, const std::string& name = "A001")
{
    auto* item = new CKvDbAPDItem;
    item->SetItemID(id);
    item->SetWellID(id);
    item->SetWellName(name);
    item->AddPoint(29.0, -91.0, true);
    return item;
}

std::vector<std::string> Ids(const std::vector<std::unique_ptr<CKvDataItem>>& items)
{
    std::vector<std::string> ids;
    for (const auto& i : items)
        ids.push_back(i->GetItemID());
    return ids;
}

int OpenFiles()
{
    int count = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator("/proc/self/fd"))
        ++count;
    return count;
}

class ItemStore : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        UseLayer(L_APDS);
    }
};

TEST_F(ItemStore, ItemsGoToTheSpillFileAndComeBackInIdOrder)
{
    CKvDbLayerData store(L_APDS);
    for (const char* id : {"30", "100", "200"})
        ASSERT_TRUE(store.AddItem(1, 0, Permit(id, std::string("NAME") + id), &m_settings));
    EXPECT_EQ(store.GetUSetSize(1, 0), 3);
    EXPECT_EQ(store.GetPostSize(1), 1);
    EXPECT_TRUE(fs::exists(WorkFolder() / "Temp" / "WAPost#1USET#0.dat"));

    const auto items = ReadBack(store, 1, 0);
    ASSERT_EQ(Ids(items), (std::vector<std::string>{"100", "200", "30"}));
    const auto* permit = dynamic_cast<const CKvDbAPDItem*>(items[2].get());
    ASSERT_NE(permit, nullptr);
    EXPECT_EQ(permit->GetWellName(), "NAME30");
    // The pass is over; after hibernation the next pass starts again.
    EXPECT_EQ(store.GetNextItem(1, 0), nullptr);
    store.Hibernate(&m_settings, 99, 99);
    EXPECT_EQ(Ids(ReadBack(store, 1, 0)).size(), 3u);
    EXPECT_FALSE(store.GetUSetFailed(1, 0));
    // Unknown posts and user sets answer nothing and create nothing.
    EXPECT_EQ(store.GetNextItem(2, 0), nullptr);
    EXPECT_EQ(store.GetUSetSize(1, 5), 0);
    EXPECT_FALSE(store.GetHasData(2, 0));
}

// USET_LIST of post 1 is USET#1, USET#0: user set 1 ranks first.
// Runs of ascending ids, ids before the first and after the last, and an id
// filed again: read back in id order, once each, the later record winning.
TEST_F(ItemStore, IdsFiledInAnyOrderComeBackInIdOrderOnceEach)
{
    // The first user set of the list takes an id it holds again.
    Set(kPost + "\\USET_LIST", std::vector<std::string>{"USET#0"});
    CKvDbLayerData store(L_APDS);
    const char* const filing[] = {"B2", "B3", "A1", "A2", "C1", "A3", "B3", "A0", "D1", "B1"};
    for (std::size_t k = 0; k < std::size(filing); ++k)
        ASSERT_TRUE(store.AddItem(1, 0, Permit(filing[k], "NAME" + std::to_string(k)), &m_settings));
    const auto items = ReadBack(store, 1, 0);
    ASSERT_EQ(Ids(items), (std::vector<std::string>{"A0", "A1", "A2", "A3", "B1", "B2", "B3", "C1", "D1"}));
    const auto* again = dynamic_cast<const CKvDbAPDItem*>(items[6].get());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->GetWellName(), "NAME6");
    EXPECT_EQ(store.GetUSetSize(1, 0), 9);
}

TEST_F(ItemStore, DuplicatesAreRefusedByUserSetPriority)
{
    struct Case {
        std::vector<int> filing; // user sets, in filing order, of the id "A"
        std::vector<bool> accepted;
        int lastSize; // items of the user set filed last
    };
    const Case cases[] = {
        {{0, 1}, {true, true}, 1},  // the first-ranked set takes what a later one holds
        {{1, 0}, {true, false}, 0}, // a later-ranked set refuses what the first holds
        {{0, 0}, {true, false}, 1}, // the same set twice
        {{1, 1}, {true, true}, 1},  // the first-ranked set takes it again (one item still)
        {{2, 0}, {true, false}, 0}, // a set missing from the list ranks as the first entry
    };
    Set(kPost + "\\USET_LIST", std::vector<std::string>{"USET#1", "USET#0"});
    for (const Case& c : cases) {
        CKvDbLayerData store(L_APDS);
        for (std::size_t k = 0; k < c.filing.size(); ++k) {
            CKvDbAPDItem* item = Permit("A");
            const bool filed = store.AddItem(1, c.filing[k], item, &m_settings);
            EXPECT_EQ(filed, c.accepted[k]) << c.filing[0] << " then " << c.filing[1];
            if (!filed)
                delete item; // refused: still ours
        }
        EXPECT_EQ(store.GetUSetSize(1, c.filing.back()), c.lastSize);
    }
}

TEST_F(ItemStore, WellsKeepTheirSubItemsInFourFiles)
{
    UseLayer(L_WELLS);
    CKvDbLayerData store(L_WELLS);
    // Three wells: the middle one without logs, so the log file's records
    // do not follow the main file one to one.
    for (const char* id : {"177090001000", "177090002000", "177090003000"}) {
        auto well = std::make_unique<CKvDbWellItem>();
        well->SetItemID(id);
        well->SetWellID(id);
        well->SetMD(1000);
        auto* dir = new CKvDbDirectionalItem(CKvDispPoint(29, -91, 0, true), CKvDispPoint(29, -91, 0, true));
        dir->SetItemID(id);
        dir->AddMD(0);
        dir->AddMD(std::string(id).back() - '0' + 100.0);
        well->AddSubItem(dir, L_WELL_DIRECTIONALS);
        if (std::string(id) != "177090002000") {
            auto* log = new CKvDbWLogItem;
            log->SetItemID(id);
            log->AddCurName(std::string("GR") + id);
            well->AddSubItem(log, L_WELL_LOGS);
        }
        ASSERT_TRUE(store.AddItem(1, 0, well.get(), &m_settings));
        // The well is written and stays ours; its sub-items went with it.
        EXPECT_EQ(well->GetSubItem(L_WELL_DIRECTIONALS), nullptr);
    }
    for (const char* ext : {".dat", ".001", ".002", ".003", ".004"})
        EXPECT_TRUE(fs::exists(WorkFolder() / "Temp" / (std::string("WEPost#1USET#0") + ext))) << ext;

    const auto items = ReadBack(store, 1, 0);
    ASSERT_EQ(items.size(), 3u);
    for (const auto& item : items) {
        auto* well = dynamic_cast<CKvDbWellItem*>(item.get());
        ASSERT_NE(well, nullptr);
        const std::string id = well->GetWellID();
        auto* dir = dynamic_cast<CKvDbDirectionalItem*>(well->GetSubItem(L_WELL_DIRECTIONALS));
        ASSERT_NE(dir, nullptr) << id;
        EXPECT_EQ(dir->GetVecMD()->back(), id.back() - '0' + 100.0) << id;
        auto* log = dynamic_cast<CKvDbWLogItem*>(well->GetSubItem(L_WELL_LOGS));
        if (id == "177090002000") {
            EXPECT_EQ(log, nullptr);
        } else {
            ASSERT_NE(log, nullptr) << id;
            EXPECT_EQ(log->GetVecCurName(), std::vector<std::string>{"GR" + id});
        }
    }
}

// The test log lets debug lines through: each item written or read back is
// one line of its offsets, a well's with those of its four sub-item files.
TEST_F(ItemStore, EachItemWrittenOrReadIsADebugLineOfItsOffsets)
{
    UseLayer(L_WELLS);
    CKvDbLayerData store(L_WELLS);
    const char* const extensions[] = {".dat", ".001", ".002", ".003", ".004"};
    std::vector<std::uintmax_t> ends; // of the files after the first well
    for (const char* id : {"177090001000", "177090002000"}) {
        auto well = std::make_unique<CKvDbWellItem>();
        well->SetItemID(id);
        well->SetWellID(id);
        auto* dir = new CKvDbDirectionalItem(CKvDispPoint(29, -91, 0, true), CKvDispPoint(29, -91, 0, true));
        dir->SetItemID(id);
        dir->AddMD(0);
        well->AddSubItem(dir, L_WELL_DIRECTIONALS);
        auto* log = new CKvDbWLogItem;
        log->SetItemID(id);
        log->AddCurName("GR");
        well->AddSubItem(log, L_WELL_LOGS);
        ASSERT_TRUE(store.AddItem(1, 0, well.get(), &m_settings));
        store.Hibernate(&m_settings, 99, 99);
        for (const char* ext : extensions) {
            if (ends.size() < std::size(extensions))
                ends.push_back(fs::file_size(WorkFolder() / "Temp" / (std::string("WEPost#1USET#0") + ext)));
        }
    }
    ASSERT_EQ(ReadBack(store, 1, 0).size(), 2u);
    const auto lines = [](const std::string& verb, const std::string& id, const std::vector<std::uintmax_t>& at) {
        std::string text = verb + " ID = " + id + " offset = " + std::to_string(at[0]) + "\n";
        for (std::size_t k = 1; k < at.size(); ++k)
            text += verb + "00" + std::to_string(k) + " ID = " + id + " offset = " + std::to_string(at[k]) + "\n";
        return text;
    };
    for (const char* verb : {"write", "read"}) {
        EXPECT_TRUE(Logged(lines(verb, "177090001000", std::vector<std::uintmax_t>(5, 0)))) << verb;
        EXPECT_TRUE(Logged(lines(verb, "177090002000", ends))) << verb;
    }

    UseLayer(L_APDS);
    CKvDbLayerData permits(L_APDS);
    ASSERT_TRUE(permits.AddItem(1, 0, Permit("A"), &m_settings));
    EXPECT_EQ(ReadBack(permits, 1, 0).size(), 1u);
    EXPECT_TRUE(Logged("write ID = A offset = 0\n"));
    EXPECT_TRUE(Logged("read ID = A offset = 0\n"));
    EXPECT_FALSE(Logged("write001 ID = A "));
}

// The list is read again whenever the settings change; only an entry that is
// exactly a user set's name ranks that user set.
TEST_F(ItemStore, TheUserSetListIsReadAgainWhenItChanges)
{
    CKvDbLayerData store(L_APDS);
    Set(kPost + "\\USET_LIST", std::vector<std::string>{"USET#1", "USET#0"});
    ASSERT_TRUE(store.AddItem(1, 1, Permit("A"), &m_settings));
    CKvDbAPDItem* refused = Permit("A");
    EXPECT_FALSE(store.AddItem(1, 0, refused, &m_settings));
    delete refused;

    Set(kPost + "\\USET_LIST", std::vector<std::string>{"USET#0", "USET#1"});
    EXPECT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));

    // "USET#01" is no name of user set 1, which ranks after user set 0.
    Set(kPost + "\\USET_LIST", std::vector<std::string>{"USET#01", "USET#0", "USET#1"});
    CKvDbAPDItem* later = Permit("B");
    ASSERT_TRUE(store.AddItem(1, 0, Permit("B"), &m_settings));
    EXPECT_FALSE(store.AddItem(1, 1, later, &m_settings));
    delete later;
    EXPECT_EQ(store.GetUSetSize(1, 1), 1);
}

TEST_F(ItemStore, RecordsMadeBySetHasDataAreEmpty)
{
    CKvDbLayerData store(L_APDS);
    EXPECT_TRUE(store.SetHasData(3, 4, true));
    EXPECT_FALSE(store.SetHasData(3, 4, true));
    EXPECT_TRUE(store.GetHasData(3, 4));
    EXPECT_EQ(store.GetUSetSize(3, 4), 0);
    EXPECT_EQ(store.GetNextItem(3, 4), nullptr);
    store.DeleteUSet(3, 4);
    EXPECT_FALSE(store.GetHasData(3, 4));
}

TEST_F(ItemStore, ItemsFiledAfterAReadAreAddedToThoseThere)
{
    CKvDbLayerData store(L_APDS);
    ASSERT_TRUE(store.AddItem(1, 0, Permit("B"), &m_settings));
    EXPECT_EQ(Ids(ReadBack(store, 1, 0)), std::vector<std::string>{"B"});
    ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
    EXPECT_EQ(Ids(ReadBack(store, 1, 0)), (std::vector<std::string>{"A", "B"}));
}

// A later build's items are written over the earlier build's file from its
// start: the file holds that build's items only and does not grow.
TEST_F(ItemStore, ALaterBuildWritesTheFileAnew)
{
    const fs::path file = WorkFolder() / "Temp" / "WAPost#1USET#0.dat";
    std::uintmax_t sizes[2] = {};
    for (int build = 0; build < 2; ++build) {
        CKvDbLayerData store(L_APDS);
        const std::vector<std::string> ids = build == 0 ? std::vector<std::string>{"A", "B", "C"}
                                                        : std::vector<std::string>{"D"};
        for (const std::string& id : ids)
            ASSERT_TRUE(store.AddItem(1, 0, Permit(id, "A LONG WELL NAME " + id), &m_settings));
        EXPECT_EQ(Ids(ReadBack(store, 1, 0)), ids);
        store.Hibernate(&m_settings, 99, 99);
        ASSERT_TRUE(fs::exists(file));
        sizes[build] = fs::file_size(file);
    }
    EXPECT_LT(sizes[1], sizes[0]);
    EXPECT_GT(sizes[1], 0u);
}

TEST_F(ItemStore, ADamagedRecordIsSaidAndPassedOver)
{
    CKvDbLayerData store(L_APDS);
    for (const char* id : {"A", "B", "C"})
        ASSERT_TRUE(store.AddItem(1, 0, Permit(id), &m_settings));
    store.Hibernate(&m_settings, 1, 0);
    // Record B's string length is made impossible.
    const fs::path file = WorkFolder() / "Temp" / "WAPost#1USET#0.dat";
    std::string bytes;
    {
        std::ifstream in(file, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::size_t recordB = bytes.find("B", bytes.find("A") + 1) - 4;
    bytes[recordB + 3] = '\x7f';
    std::ofstream(file, std::ios::binary) << bytes;

    EXPECT_EQ(Ids(ReadBack(store, 1, 0)), (std::vector<std::string>{"A", "C"}));
    EXPECT_TRUE(store.GetUSetFailed(1, 0));
    EXPECT_NE(LogText().find("The item B could not be read back"), std::string::npos);
}

// The spill folder made unwritable for the test's life: read-only, or taken
// by a file for a user whom the mode does not stop (root).
class UnwritableSpillFolder
{
public:
    UnwritableSpillFolder() : m_temp(WorkFolder() / "Temp")
    {
        fs::remove_all(m_temp);
        fs::create_directories(m_temp);
        fs::permissions(m_temp, fs::perms::owner_read | fs::perms::owner_exec);
        if (::access(m_temp.c_str(), W_OK) == 0) {
            fs::remove(m_temp);
            std::ofstream(m_temp) << "not a folder";
            m_isFile = true;
        }
    }
    ~UnwritableSpillFolder()
    {
        if (m_isFile)
            fs::remove(m_temp);
        else
            fs::permissions(m_temp, fs::perms::owner_all);
    }
    UnwritableSpillFolder(const UnwritableSpillFolder&) = delete;
    UnwritableSpillFolder& operator=(const UnwritableSpillFolder&) = delete;

private:
    fs::path m_temp;
    bool m_isFile = false;
};

int Occurrences(const std::string& text, const std::string& part)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST_F(ItemStore, ASpillFileThatCannotBeOpenedIsLoggedOnceAndKeepsNothingOpen)
{
    UnwritableSpillFolder unwritable;
    const int before = OpenFiles();
    {
        CKvDbLayerData store(L_APDS);
        for (const char* id : {"A", "B"}) {
            CKvDbAPDItem* item = Permit(id);
            EXPECT_FALSE(store.AddItem(1, 0, item, &m_settings));
            delete item; // not filed: still ours
        }
        EXPECT_TRUE(store.GetUSetFailed(1, 0));
        EXPECT_EQ(store.GetNextItem(1, 0), nullptr);
        // the file and the system's cause: the spill folder is a file for
        // root, whom a mode refuses nothing, else a folder without writes
        const std::string failure = store.GetUSetFailure(1, 0);
        EXPECT_EQ(failure.rfind("Can't open file " + (WorkFolder() / "Temp").string() + "/", 0), 0u) << failure;
        const std::string cause = std::strerror(::geteuid() == 0 ? ENOTDIR : EACCES);
        EXPECT_EQ(failure.substr(failure.size() - std::min(failure.size(), cause.size() + 2)), ": " + cause)
            << failure;
        // The store only logs, once until the record sleeps; the user is
        // told by the data set that filled the user set.
        EXPECT_TRUE(Messages().empty());
        EXPECT_EQ(Occurrences(LogText(), "Can't open file "), 1);
        store.Hibernate(&m_settings, 1, 0);
        EXPECT_EQ(store.GetNextItem(1, 0), nullptr);
        EXPECT_EQ(Occurrences(LogText(), "Can't open file "), 2);
    }
    EXPECT_EQ(OpenFiles(), before);
}

// An item whose record is refused without a failed call (a name longer
// than a record holds) is said without a cause; one the full disk refuses
// is said with it.
TEST_F(ItemStore, AnItemRefusedIsSaidWithTheCauseOfItsOwnWrite)
{
    CKvDbLayerData store(L_APDS);
    ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
    CKvDbAPDItem* item = Permit("B", std::string(CKvDataItem::MAX_RECORD_STRING + 1, 'x'));
    errno = ENOSPC; // what an earlier call left
    EXPECT_FALSE(store.AddItem(1, 0, item, &m_settings));
    delete item;
    const std::string failure = store.GetUSetFailure(1, 0);
    EXPECT_EQ(failure.rfind("The item B could not be written to the layer's spill file ", 0), 0u) << failure;
    EXPECT_EQ(failure.find(std::strerror(ENOSPC)), std::string::npos) << failure;
    EXPECT_EQ(failure.substr(failure.size() - 5), ".dat.") << failure;
}

// The work folder's registry value emptied for the test's life.
class UnsetWorkFolder
{
public:
    UnsetWorkFolder()
    {
        m_had = kvreg::GetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), m_value);
        kvreg::SetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), "");
    }
    ~UnsetWorkFolder()
    {
        if (m_had)
            kvreg::SetValue(CKvUtRegistry::S_GetWorkPath(), CKvUtRegistry::S_GetWorkKey(), m_value);
    }
    UnsetWorkFolder(const UnsetWorkFolder&) = delete;
    UnsetWorkFolder& operator=(const UnsetWorkFolder&) = delete;

private:
    bool m_had = false;
    std::string m_value;
};

// A map build whose user sets cannot keep their items shows one message box,
// whatever the number of items and user sets; every user set fails.
TEST_F(ItemStore, AnUnusableWorkFolderIsOneMessageBoxPerBuild)
{
    const auto run = [this](E_Layer layer) {
        UseLayer(layer);
        return layer == L_WELLS ? RunSet<CKvDbWellSet>() : RunSet<CKvDbAPDSet>();
    };
    for (const bool unset : {false, true}) {
        SCOPED_TRACE(unset ? "unset" : "read-only");
        std::unique_ptr<UnwritableSpillFolder> unwritable;
        std::unique_ptr<UnsetWorkFolder> none;
        if (unset)
            none = std::make_unique<UnsetWorkFolder>();
        else
            unwritable = std::make_unique<UnwritableSpillFolder>();
        CKvDb::S_BeginBuild();
        const std::size_t before = Messages().size();
        for (const E_Layer layer : {L_APDS, L_WELLS, L_APDS}) {
            SCOPED_TRACE(layer);
            EXPECT_FALSE(run(layer));
            EXPECT_TRUE(m_failed);
            EXPECT_TRUE(m_items.empty());
        }
        ASSERT_EQ(Messages().size(), before + 1);
        const std::string reason = unset ? CKvUtRegistry::S_WorkFolderNotSet() : "Can't open file ";
        const std::string failure = "Not every item of the user set could be kept in the layer's spill files: " +
                                    reason;
        // without a work folder the box is the program's notice, once in the
        // process; the build's failures go to the log
        if (unset)
            EXPECT_EQ(Messages().back(), CKvUtRegistry::S_WorkFolderNotice());
        else
            EXPECT_NE(Messages().back().find(failure), std::string::npos) << Messages().back();
        ASSERT_EQ(CKvDb::S_GetBuildFailures().size(), 3u);
        EXPECT_NE(CKvDb::S_GetBuildFailures()[0].find(failure), std::string::npos);
        EXPECT_NE(LogText().find(failure), std::string::npos);
        // The next build tells the user again, but for the notice.
        CKvDb::S_BeginBuild();
        UseLayer(L_APDS);
        EXPECT_FALSE(RunSet<CKvDbAPDSet>());
        EXPECT_EQ(Messages().size(), before + (unset ? 1 : 2));
    }
}

TEST_F(ItemStore, DestroyingAStoreWithOpenFilesClosesThem)
{
    const int before = OpenFiles();
    {
        CKvDbLayerData store(L_APDS);
        ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
        EXPECT_EQ(OpenFiles(), before + 1);
    }
    EXPECT_EQ(OpenFiles(), before);
}

// A user set queried again keeps its old items aside until the new ones are
// in: taken out, the store answers as for a user set never queried; put
// back, the old items replace what the new query left.
TEST_F(ItemStore, AUserSetTakenOutComesBackWithItsOldItems)
{
    CKvDbLayerData store(L_APDS);
    for (const char* id : {"A", "B"})
        ASSERT_TRUE(store.AddItem(1, 0, Permit(id), &m_settings));
    const fs::path file = WorkFolder() / "Temp" / "WAPost#1USET#0.dat";

    std::unique_ptr<CKvDbUSetData> old = store.TakeUSet(1, 0);
    ASSERT_NE(old, nullptr);
    EXPECT_FALSE(store.GetHasData(1, 0));
    EXPECT_FALSE(fs::exists(file));
    // The new query may file the same ids again.
    ASSERT_TRUE(store.AddItem(1, 0, Permit("A", "NEW"), &m_settings));
    ASSERT_TRUE(store.AddItem(1, 0, Permit("C"), &m_settings));

    store.PutBackUSet(1, 0, std::move(old));
    const auto items = ReadBack(store, 1, 0);
    ASSERT_EQ(Ids(items), (std::vector<std::string>{"A", "B"}));
    const auto* permit = dynamic_cast<const CKvDbAPDItem*>(items[0].get());
    ASSERT_NE(permit, nullptr);
    EXPECT_EQ(permit->GetWellName(), "A001");
    EXPECT_FALSE(store.GetUSetFailed(1, 0));

    // Dropped instead, the old record takes its files with it.
    old = store.TakeUSet(1, 0);
    ASSERT_NE(old, nullptr);
    ASSERT_TRUE(store.AddItem(1, 0, Permit("D"), &m_settings));
    old.reset();
    EXPECT_EQ(Ids(ReadBack(store, 1, 0)), std::vector<std::string>{"D"});
    for (const auto& entry : fs::directory_iterator(WorkFolder() / "Temp"))
        EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
    EXPECT_EQ(store.TakeUSet(2, 0), nullptr);
}

// A build that keeps what it replaces: the records its queries took out
// wait, files and all; a failed build puts them back and drops the user
// sets it made, a completed one drops what waited.
TEST_F(ItemStore, RecordsReleasedWhileKeepingComeBackWhenTheBuildFails)
{
    for (const bool completed : {false, true}) {
        SCOPED_TRACE(completed ? "completed" : "failed");
        CKvDbLayerData store(L_APDS);
        ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
        ASSERT_TRUE(store.AddItem(1, 1, Permit("B"), &m_settings));
        store.BeginKeep();
        // user set 0 queried again, user set 1 not, user set 2 new
        store.Release(1, 0, store.TakeUSet(1, 0));
        ASSERT_TRUE(store.AddItem(1, 0, Permit("NEW"), &m_settings));
        ASSERT_TRUE(store.AddItem(1, 2, Permit("C"), &m_settings));
        store.EndKeep(completed);
        EXPECT_EQ(Ids(ReadBack(store, 1, 0)), std::vector<std::string>{completed ? "NEW" : "A"});
        EXPECT_EQ(Ids(ReadBack(store, 1, 1)), std::vector<std::string>{"B"});
        EXPECT_EQ(store.GetHasData(1, 2), completed);
        for (const auto& entry : fs::directory_iterator(WorkFolder() / "Temp"))
            EXPECT_EQ(entry.path().filename().string().find('~'), std::string::npos) << entry.path();
        store.DeleteAll();
    }
    // not keeping, a released record goes at once
    CKvDbLayerData store(L_APDS);
    ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
    store.Release(1, 0, store.TakeUSet(1, 0));
    EXPECT_FALSE(store.GetHasData(1, 0));
    EXPECT_FALSE(fs::exists(WorkFolder() / "Temp" / "WAPost#1USET#0~.dat"));
}

TEST_F(ItemStore, WellsTakenOutKeepTheirSubItemFiles)
{
    UseLayer(L_WELLS);
    CKvDbLayerData store(L_WELLS);
    auto well = std::make_unique<CKvDbWellItem>();
    well->SetItemID("177090001");
    well->SetWellID("177090001");
    ASSERT_TRUE(store.AddItem(1, 0, well.get(), &m_settings));
    std::unique_ptr<CKvDbUSetData> old = store.TakeUSet(1, 0);
    ASSERT_NE(old, nullptr);
    for (const char* ext : {".dat", ".001", ".002", ".003", ".004"})
        EXPECT_TRUE(fs::exists(WorkFolder() / "Temp" / (std::string("WEPost#1USET#0~") + ext))) << ext;
    store.PutBackUSet(1, 0, std::move(old));
    EXPECT_EQ(Ids(ReadBack(store, 1, 0)), std::vector<std::string>{"177090001"});
}

TEST_F(ItemStore, ZvProjectsKeepTheirFilesInTheirDataFolder)
{
    CKvProjectInfo project;
    project.SetIsZV(true);
    project.SetProjFolder("Survey1");
    CKvDbLayerData store(L_APDS);
    store.SetProjInfo(&project);
    ASSERT_TRUE(store.AddItem(1, 0, Permit("A"), &m_settings));
    EXPECT_TRUE(fs::exists(WorkFolder() / "DataSurvey1" / "WAPost#1USET#0.dat"));

    // A project folder name that would lead elsewhere is refused.
    project.SetProjFolder("../elsewhere");
    CKvDbLayerData other(L_APDS);
    other.SetProjInfo(&project);
    CKvDbAPDItem* item = Permit("A");
    EXPECT_FALSE(other.AddItem(1, 0, item, &m_settings));
    delete item;
    EXPECT_FALSE(fs::exists(WorkFolder().parent_path() / "elsewhere"));
    EXPECT_TRUE(other.GetUSetFailed(1, 0));
}

} // namespace
} // namespace dbtest
