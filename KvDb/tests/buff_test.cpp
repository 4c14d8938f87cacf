// The local bounds cache: the byte layouts of its index and header files,
// certification against dataset, table date and version, the lock between
// two programs, names that cannot become folders, and clearing.
#include "kvdb_env.h"

#include "KvDbAPDItem.h"
#include "KvDbBuff.h"
#include "file_turn.h"
#include "kvfs_fault.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace dbtest
{
namespace
{

std::string ReadBytes(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The cache locks its data file, and /dev/full is one file for every
// process: the tests that put it in the data file's place take turns.
kvtest::FileTurn DevFullTurn()
{
    return kvtest::FileTurn("tambrin-tests-dev-full.lock");
}

// A line item standing for a lease block: id, name and outline.
std::unique_ptr<CKvDbAPDItem> Block(const std::string& id, double lat)
{
    auto item = std::make_unique<CKvDbAPDItem>();
    item->SetItemID(id);
    item->SetWellName("BLOCK " + id);
    item->AddPoint(lat, -91.0, false);
    item->AddPoint(lat + 0.04, -91.0, true);
    item->AddPoint(lat + 0.04, -90.95, true);
    return item;
}

// One index record as the layout gives it.
std::string IndexRecord(const std::string& area, const std::string& block, const std::string& ext, int offset)
{
    std::string r(CKvDbBuff::kIndexRecord, '\0');
    r.replace(0, area.size(), area);
    r.replace(7, block.size(), block);
    r.replace(12, ext.size(), ext);
    for (int k = 0; k < 4; ++k)
        r[static_cast<std::size_t>(16 + k)] = static_cast<char>(static_cast<unsigned>(offset) >> (8 * k));
    return r;
}

class BoundsCache : public DataSetTest
{
protected:
    void SetUp() override
    {
        DataSetTest::SetUp();
        fs::remove_all(Folder().parent_path());
    }
    static fs::path Folder(const std::string& dataset = kDataset) { return WorkFolder() / "DataBuff" / dataset; }
    std::unique_ptr<CKvDbBuff> Open(const std::string& date, const std::string& dataset = kDataset)
    {
        auto buff = std::make_unique<CKvDbBuff>();
        buff->SetDataset(dataset);
        buff->SetTableDate(date);
        return buff;
    }
    // The log's lines saying that `file` cannot be written for a full device.
    std::size_t FullDeviceLines(const fs::path& file) const
    {
        const std::string line = "Can't write file " + file.string() + ": " + std::strerror(ENOSPC);
        const std::string log = LogText();
        std::size_t lines = 0;
        for (std::size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1))
            ++lines;
        return lines;
    }
};

TEST_F(BoundsCache, AFirstRunSavesEveryBlockAndASecondRunFindsThem)
{
    {
        auto buff = Open("01/02/2003");
        CKvDbAPDItem probe;
        EXPECT_FALSE(buff->DataExist(&probe, "17709#330# "));
        EXPECT_NE(LogText().find("Local data buffer is empty."), std::string::npos);
        buff->SaveBoundsData(Block("17709#330#", 29.0).get(), "17709#330# ");
        buff->SaveBoundsData(Block("17709#331#A", 29.1).get(), "17709#331#A");
    }
    EXPECT_EQ(ReadBytes(Folder() / "CertifyFile.hdr"), "Dataset GULF_MEXICO\nTable_Date 01/02/2003\nVersion 5048");
    const std::string index = ReadBytes(Folder() / "DataIndex.idx");
    ASSERT_EQ(index.size(), 40u);
    const std::string data = ReadBytes(Folder() / "BoundsData.dat");
    EXPECT_EQ(index.substr(0, 20), IndexRecord("17709", "330", "", 0));
    EXPECT_EQ(index.substr(20, 16), IndexRecord("17709", "331", "A", 0).substr(0, 16));
    // The second record starts where the first ends: its id's length word.
    const std::size_t second = static_cast<unsigned char>(index[36]) | static_cast<unsigned char>(index[37]) << 8 |
                               static_cast<unsigned char>(index[38]) << 16 |
                               static_cast<std::size_t>(static_cast<unsigned char>(index[39])) << 24;
    ASSERT_LT(second, data.size());
    EXPECT_EQ(data.substr(second, 15), std::string("\x0b\0\0\0", 4) + "17709#331#A");

    auto buff = Open("01/02/2003");
    CKvDbAPDItem found;
    ASSERT_TRUE(buff->DataExist(&found, "17709#331#A  "));
    EXPECT_EQ(found.GetWellName(), "BLOCK 17709#331#A");
    ASSERT_EQ(found.GetPointsList().size(), 3u);
    EXPECT_DOUBLE_EQ(found.GetPointsList()[0].GetX(), 29.1);
    EXPECT_FALSE(found.GetPointsList()[0].GetDown());
    EXPECT_TRUE(buff->DataExist(&found, "17709#330#"));
    EXPECT_EQ(found.GetWellName(), "BLOCK 17709#330#");
}

// The records found after a first hit come from a copy of the file; one
// saved after it lies beyond the copy and is read from the file.
TEST_F(BoundsCache, ABlockSavedAfterTheFirstHitIsFoundInAnyOrder)
{
    const std::vector<std::pair<std::string, double>> blocks = {
        {"17709#330#", 29.0}, {"17709#331#A", 29.1}, {"17709#332#", 29.2}};
    {
        auto buff = Open("01/02/2003");
        for (std::size_t k = 0; k < 2; ++k)
            buff->SaveBoundsData(Block(blocks[k].first, blocks[k].second).get(), blocks[k].first);
    }
    auto buff = Open("01/02/2003");
    CKvDbAPDItem first;
    ASSERT_TRUE(buff->DataExist(&first, blocks[1].first));
    buff->SaveBoundsData(Block(blocks[2].first, blocks[2].second).get(), blocks[2].first);
    for (const std::size_t k : {2u, 0u, 1u, 2u, 0u}) {
        CKvDbAPDItem found;
        ASSERT_TRUE(buff->DataExist(&found, blocks[k].first)) << blocks[k].first;
        EXPECT_EQ(found.GetWellName(), "BLOCK " + blocks[k].first);
        ASSERT_EQ(found.GetPointsList().size(), 3u);
        EXPECT_DOUBLE_EQ(found.GetPointsList()[0].GetX(), blocks[k].second);
        EXPECT_DOUBLE_EQ(found.GetPointsList()[2].GetY(), -90.95);
    }
}

TEST_F(BoundsCache, AChangedTableDateEmptiesTheCache)
{
    {
        auto buff = Open("01/02/2003");
        buff->SaveBoundsData(Block("17709#330#", 29.0).get(), "17709#330#");
    }
    auto buff = Open("05/06/2007");
    CKvDbAPDItem probe;
    EXPECT_FALSE(buff->DataExist(&probe, "17709#330#"));
    EXPECT_NE(LogText().find("Databases or versions mismatch.Reset the local data buffer."), std::string::npos);
    EXPECT_EQ(fs::file_size(Folder() / "DataIndex.idx"), 0u);
    EXPECT_EQ(fs::file_size(Folder() / "BoundsData.dat"), 0u);
}

TEST_F(BoundsCache, IndexRecordsAreReadToTheLastWholeOne)
{
    {
        auto buff = Open("01/02/2003");
        buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
    }
    // Three records of the same data record and a partial one.
    std::ofstream(Folder() / "DataIndex.idx", std::ios::binary)
        << IndexRecord("GA", "123", "A", 0) + IndexRecord("GA", "124", "", 0) + IndexRecord("HI", "7", "B", 0) +
               std::string(12, 'x');
    auto buff = Open("01/02/2003");
    CKvDbAPDItem found;
    EXPECT_TRUE(buff->DataExist(&found, "GA#123#A  "));
    EXPECT_TRUE(buff->DataExist(&found, "GA#124#"));
    EXPECT_TRUE(buff->DataExist(&found, "HI#7#B"));
    EXPECT_FALSE(buff->DataExist(&found, "xxxxxxx#xxxxx#"));
}

TEST_F(BoundsCache, KeysLongerThanTheFieldsAreNotIndexed)
{
    auto buff = Open("01/02/2003");
    buff->SaveBoundsData(Block("1234567#1#", 29.0).get(), "1234567#1#");
    buff->SaveBoundsData(Block("AB#12345#", 29.0).get(), "AB#12345#");
    buff->SaveBoundsData(Block("AB#1#ABCD", 29.0).get(), "AB#1#ABCD");
    buff->SaveBoundsData(Block("123456#1234#ABC", 29.0).get(), "123456#1234#ABC");
    CKvDbAPDItem found;
    EXPECT_FALSE(buff->DataExist(&found, "1234567#1#"));
    EXPECT_FALSE(buff->DataExist(&found, "AB#12345#"));
    EXPECT_TRUE(buff->DataExist(&found, "123456#1234#ABC"));
    EXPECT_EQ(fs::file_size(Folder() / "DataIndex.idx"), 20u);
}

TEST_F(BoundsCache, ASecondProgramOnTheSameDatasetWorksWithoutTheCache)
{
    auto first = Open("01/02/2003");
    first->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
    auto second = Open("01/02/2003");
    CKvDbAPDItem found;
    EXPECT_FALSE(second->DataExist(&found, "A#1#"));
    second->SaveBoundsData(Block("B#1#", 29.0).get(), "B#1#");
    EXPECT_NE(LogText().find("in use by another program"), std::string::npos);
    second.reset();
    EXPECT_TRUE(first->DataExist(&found, "A#1#"));
    EXPECT_FALSE(first->DataExist(&found, "B#1#"));
    first.reset();
    EXPECT_EQ(fs::file_size(Folder() / "DataIndex.idx"), 20u);
}

// A file call made to fail on a file of the cache, and the start of what
// the user is told of it (the system's cause follows).
struct RefusedCall
{
    kvfs::fault::Call call;
    int error;
    fs::path file;
    std::string said;
};

// A header the system will not read, or a lock it refuses other than for
// another program, is said with the file and the cause; the build goes
// without the cache and leaves its files as they are.
TEST_F(BoundsCache, AHeaderOrALockTheSystemRefusesLeavesTheCacheAsItIs)
{
    using kvfs::fault::Call;
    {
        auto buff = Open("01/02/2003");
        buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
    }
    const auto files = [] {
        std::string bytes;
        for (const char* name : {"BoundsData.dat", "DataIndex.idx", "CertifyFile.hdr"})
            bytes += ReadBytes(Folder() / name) + "|";
        return bytes;
    };
    const std::string before = files();
    const fs::path header = Folder() / "CertifyFile.hdr", data = Folder() / "BoundsData.dat";
    const RefusedCall cases[] = {
        {Call::Read, EIO, header, "The local data buffer's header " + header.string() + " cannot be read: "},
        {Call::Lock, EACCES, data, "The local data buffer " + data.string() + " cannot be locked: "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        // the calls of its kind in turn until the one on the file fails
        // (the registry's come first)
        std::optional<kvfs::fault::Failure> failed;
        bool hit = false;
        for (long nth = 1; nth <= 20 && !failed; ++nth) {
            kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, nth, c.error);
            auto buff = Open("01/02/2003");
            CKvDbAPDItem found;
            hit = buff->DataExist(&found, "A#1#");
            buff.reset();
            failed = kvfs::fault::Failed();
            kvfs::fault::Off();
            if (failed && failed->path != c.file.string())
                failed.reset();
        }
        ASSERT_TRUE(failed);
        EXPECT_FALSE(hit);
        EXPECT_NE(LogText().find(c.said + std::strerror(c.error)), std::string::npos) << LogText();
        EXPECT_EQ(files(), before);
        auto buff = Open("01/02/2003");
        CKvDbAPDItem found;
        EXPECT_TRUE(buff->DataExist(&found, "A#1#"));
    }
}

TEST_F(BoundsCache, OnlyPlainDatasetNamesBecomeFolders)
{
    for (const std::string name : {"../../outside", "A/B", "WITH SPACE", ""}) {
        {
            auto buff = Open("01/02/2003", name);
            CKvDbAPDItem found;
            EXPECT_FALSE(buff->DataExist(&found, "A#1#")) << name;
            buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
        }
        EXPECT_FALSE(fs::exists(WorkFolder() / "outside")) << name;
    }
    EXPECT_FALSE(fs::exists(WorkFolder() / "DataBuff" / "A"));
    // The empty dataset is the one the user is told about.
    EXPECT_EQ(Messages(), std::vector<std::string>{"Undefined Dataset or Dataset not set!"});
}

TEST_F(BoundsCache, AHeaderThatCannotBeWrittenIsShownOnceWhileItIsRefused)
{
    // a cache of one query, as a build makes one per lease layer
    const auto query = [this] {
        auto buff = Open("01/02/2003");
        CKvDbAPDItem found;
        buff->DataExist(&found, "A#1#");
    };
    const fs::path header = Folder() / "CertifyFile.hdr";
    query();
    fs::remove(header);
    fs::create_directory(header); // a folder is in the way
    query();
    // with the file and the system's cause
    ASSERT_EQ(Messages().size(), 1u);
    const std::string text = Messages()[0];
    const std::string head = "Cannot open Certify File to write.\n" + header.string() + ": ";
    EXPECT_EQ(text.rfind(head, 0), 0u) << text;
    EXPECT_NE(text.find(std::strerror(EISDIR)), std::string::npos) << text;
    // the next query meets the same refusal: it is not said again
    query();
    EXPECT_EQ(Messages().size(), 1u);
    // once the header was written, a refusal is said anew
    fs::remove(header);
    query();
    EXPECT_TRUE(fs::is_regular_file(header));
    fs::remove(header);
    fs::create_directory(header);
    query();
    EXPECT_EQ(Messages().size(), 2u);
    fs::remove(header); // the later tests write the header again
}

TEST_F(BoundsCache, ADataFileThatCannotBeWrittenIsLoggedOnce)
{
    const kvtest::FileTurn turn = DevFullTurn();
    {
        auto buff = Open("01/02/2003");
        buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
    }
    // the certified cache's data file on a full device
    const fs::path data = Folder() / "BoundsData.dat";
    fs::remove(data);
    fs::create_symlink("/dev/full", data);
    for (int query = 0; query < 2; ++query) {
        auto buff = Open("01/02/2003");
        for (const char* key : {"B#1#", "B#2#", "B#3#"})
            buff->SaveBoundsData(Block(key, 29.0).get(), key);
        CKvDbAPDItem found;
        EXPECT_FALSE(buff->DataExist(&found, "B#2#"));
    }
    EXPECT_EQ(FullDeviceLines(data), 1u) << LogText();
    EXPECT_EQ(fs::file_size(Folder() / "DataIndex.idx"), 20u);
    fs::remove(data);
}

// Once a write of the data file worked, its next refusal is said again.
TEST_F(BoundsCache, ADataFileRefusedAgainAfterAWriteThatWorkedIsLoggedAgain)
{
    const kvtest::FileTurn turn = DevFullTurn();
    const fs::path data = Folder() / "BoundsData.dat";
    const auto save = [&](const char* key, bool full) {
        auto buff = Open("01/02/2003");
        fs::remove(data);
        if (full)
            fs::create_symlink("/dev/full", data);
        else
            std::ofstream(data, std::ios::binary).flush();
        buff.reset();
        buff = Open("01/02/2003");
        buff->SaveBoundsData(Block(key, 29.0).get(), key);
    };
    save("A#0#", false);
    save("A#1#", true);
    save("A#2#", true);
    save("A#3#", false);
    save("A#4#", true);
    EXPECT_EQ(FullDeviceLines(data), 2u) << LogText();
    fs::remove(data);
}

TEST_F(BoundsCache, ClearingRemovesOnlyTheCachesOwnFiles)
{
    for (const char* dataset : {"GULF_MEXICO", "OTHER"}) {
        auto buff = Open("01/02/2003", dataset);
        buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
    }
    std::ofstream(Folder("OTHER") / "notes.txt") << "the user's own file";
    const fs::path elsewhere = WorkFolder() / "elsewhere";
    fs::create_directories(elsewhere);
    std::ofstream(elsewhere / "BoundsData.dat") << "not the cache's";
    fs::create_directory_symlink(elsewhere, Folder().parent_path() / "LINKED");

    CKvDbBuff::ClearDataBuff();
    EXPECT_FALSE(fs::exists(Folder()));
    EXPECT_FALSE(fs::exists(Folder("OTHER") / "BoundsData.dat"));
    EXPECT_TRUE(fs::exists(Folder("OTHER") / "notes.txt"));
    EXPECT_TRUE(fs::exists(elsewhere / "BoundsData.dat"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Clear Local Buffer Failed!\n" + Folder("OTHER").string() + ": " +
                                                   std::strerror(ENOTEMPTY)});
    EXPECT_NE(LogText().find("Local Data Buffer Cleared Successfully!"), std::string::npos);
}

// A buffer folder the system will not list, or a cache file it will not
// remove, is said with the path and the cause; the cache's files stay.
TEST_F(BoundsCache, ClearingThatTheSystemRefusesIsSaidAndLeavesTheFiles)
{
    using kvfs::fault::Call;
    const fs::path root = Folder().parent_path(), data = Folder() / "BoundsData.dat";
    const RefusedCall cases[] = {
        {Call::Read, EIO, root, "Clear Local Buffer Failed!\n" + root.string() + ": "},
        {Call::Remove, EACCES, data, "Cannot remove file " + data.string() + ": "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file.string());
        {
            auto buff = Open("01/02/2003");
            buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
        }
        std::optional<kvfs::fault::Failure> failed;
        size_t before = 0;
        for (long nth = 1; nth <= 20 && !failed; ++nth) {
            before = Messages().size();
            kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, nth, c.error);
            CKvDbBuff::ClearDataBuff();
            failed = kvfs::fault::Failed();
            kvfs::fault::Off();
            if (failed && failed->path != c.file.string()) {
                failed.reset();
                // put the cache back for the next try
                auto buff = Open("01/02/2003");
                buff->SaveBoundsData(Block("A#1#", 29.0).get(), "A#1#");
            }
        }
        ASSERT_TRUE(failed);
        ASSERT_GT(Messages().size(), before);
        EXPECT_EQ(Messages()[before], c.said + std::strerror(c.error));
        EXPECT_TRUE(fs::exists(data));
        CKvDbBuff::ClearDataBuff();
        EXPECT_FALSE(fs::exists(Folder()));
    }
}

TEST_F(BoundsCache, ClearingWithoutACacheSaysSo)
{
    CKvDbBuff::ClearDataBuff();
    EXPECT_TRUE(fs::is_directory(Folder().parent_path()));
    EXPECT_NE(LogText().find("The folder doesn't exist! No need to clear the buffer!"), std::string::npos);
}

} // namespace
} // namespace dbtest
