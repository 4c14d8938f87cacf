#include "kvfs.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

class KvfsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path() / ("kvfs_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_dir);
        fs::create_directories(m_dir / "template");
        std::ofstream(m_dir / "template" / "con_dos.asc") << "x";
    }
    void TearDown() override { fs::remove_all(m_dir); }
    fs::path m_dir;
};

namespace {

// An environment variable put back as it was at the end of a scope.
class KeptVariable
{
public:
    explicit KeptVariable(const char* name) : m_name(name)
    {
        if (const char* value = std::getenv(name))
            m_value = value, m_set = true;
    }
    ~KeptVariable()
    {
        if (m_set)
            ::setenv(m_name, m_value.c_str(), 1);
        else
            ::unsetenv(m_name);
    }

private:
    const char* m_name;
    std::string m_value;
    bool m_set = false;
};

} // namespace

// Without XDG_RUNTIME_DIR a program takes a folder of the user's own: the
// system's one when it is the user's and 0700, else one in the user's cache
// folder, made or made 0700 again; a link in its place or a folder of
// another user is not taken; a variable set already stays.
TEST_F(KvfsTest, OwnRuntimeFolder)
{
    const KeptVariable runtime("XDG_RUNTIME_DIR"), cache("XDG_CACHE_HOME"), home("HOME");
    const fs::path systemRoot = m_dir / "run";
    const fs::path system = systemRoot / std::to_string(::geteuid());
    const fs::path mine = m_dir / "cache" / "Tambrin" / "runtime";
    const fs::path homeMine = m_dir / "home" / ".cache" / "Tambrin" / "runtime";
    const auto mode = [](const fs::path& p) {
        struct stat s {};
        return ::lstat(p.c_str(), &s) == 0 ? static_cast<int>(s.st_mode & 0777) : -1;
    };
    const auto reset = [&] {
        fs::remove_all(systemRoot);
        fs::remove_all(m_dir / "cache");
        fs::remove_all(m_dir / "home");
        ::unsetenv("XDG_RUNTIME_DIR");
        ::setenv("XDG_CACHE_HOME", (m_dir / "cache").c_str(), 1);
        ::setenv("HOME", (m_dir / "home").c_str(), 1);
    };
    const struct
    {
        const char* name;
        std::function<void()> setUp;
        std::string expected;
    } cases[] = {
        {"the system's folder, the user's and 0700",
         [&] {
             fs::create_directories(system);
             ::chmod(system.c_str(), 0700);
         },
         system.string()},
        {"the system's folder open to others: left so, the cache's made",
         [&] {
             fs::create_directories(system);
             ::chmod(system.c_str(), 0755);
         },
         mine.string()},
        {"no system folder: the cache's made", [] {}, mine.string()},
        {"the cache's opened to others since",
         [&] {
             fs::create_directories(mine);
             ::chmod(mine.c_str(), 0744);
         },
         mine.string()},
        {"no XDG_CACHE_HOME: the home's cache", [] { ::unsetenv("XDG_CACHE_HOME"); }, homeMine.string()},
        {"a relative cache and home: none", [] {
             ::setenv("XDG_CACHE_HOME", "cache", 1);
             ::setenv("HOME", "home", 1);
         },
         ""},
        {"a link in the cache's place: not taken",
         [&] {
             fs::create_directories(m_dir / "elsewhere");
             ::chmod((m_dir / "elsewhere").c_str(), 0700);
             fs::create_directories(mine.parent_path());
             fs::create_directory_symlink(m_dir / "elsewhere", mine);
         },
         ""},
        {"set already: it stays", [] { ::setenv("XDG_RUNTIME_DIR", "/run/elsewhere", 1); }, "/run/elsewhere"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reset();
        c.setUp();
        EXPECT_EQ(kvfs::UseOwnRuntimeFolder(systemRoot.string()), c.expected);
        const char* set = std::getenv("XDG_RUNTIME_DIR");
        EXPECT_EQ(set ? std::string(set) : std::string(), c.expected);
        if (c.expected.rfind(m_dir.string(), 0) == 0) {
            EXPECT_EQ(mode(c.expected), 0700);
        }
    }
    EXPECT_EQ(mode(m_dir / "elsewhere"), 0700);
    reset();
    fs::create_directories(system);
    ::chmod(system.c_str(), 0755);
    EXPECT_EQ(kvfs::UseOwnRuntimeFolder(systemRoot.string()), mine.string());
    EXPECT_EQ(mode(system), 0755) << "the system's folder is not changed";
    if (::geteuid() == 0) {
        // a cache folder another user made: not taken
        reset();
        fs::create_directories(mine);
        ::chmod(mine.c_str(), 0700);
        ASSERT_EQ(::chown(mine.c_str(), 12345, 12345), 0);
        EXPECT_EQ(kvfs::UseOwnRuntimeFolder(systemRoot.string()), "");
        EXPECT_EQ(std::getenv("XDG_RUNTIME_DIR"), nullptr);
    }
}

TEST_F(KvfsTest, NativePathResolvesCaseAndSeparators)
{
    const std::string base = m_dir.string();
    struct Case { std::string in, out; } cases[] = {
        {base + "\\template\\con_dos.asc", base + "/template/con_dos.asc"},
        {base + "\\Template\\CON_DOS.ASC", base + "/template/con_dos.asc"},
        {base + "/TEMPLATE/new.dat", base + "/template/new.dat"},        // last part kept as given
        {base + "\\Missing\\Sub\\f.txt", base + "/Missing/Sub/f.txt"},   // nothing to match
        {base + "\\template\\", base + "/template/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvfs::NativePath(c.in), c.out) << c.in;
}

// A path that leads to a file as written is kept as written, its "." and
// ".." parts too; one with empty parts is walked, which drops them.
TEST_F(KvfsTest, NativePathKeepsAPathThatLeadsAsWritten)
{
    const std::string base = m_dir.string();
    struct Case { std::string in, out; } cases[] = {
        {base + "/template/./con_dos.asc", base + "/template/./con_dos.asc"},
        {base + "/template/../template/con_dos.asc", base + "/template/../template/con_dos.asc"},
        {base + "\\template\\..\\Template\\CON_DOS.ASC", base + "/template/../template/con_dos.asc"},
        {base + "//template//con_dos.asc", base + "/template/con_dos.asc"},
        {base + "//Template//", base + "/template/"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(kvfs::NativePath(c.in), c.out) << c.in;
}

TEST_F(KvfsTest, JoinPathTrimsLeadingSeparators)
{
    EXPECT_EQ(kvfs::JoinPath("/home/x", "\\template\\a.dat"), "/home/x/template\\a.dat");
    EXPECT_EQ(kvfs::JoinPath("/home/x/", "b"), "/home/x/b");
    EXPECT_EQ(kvfs::JoinPath("", "/b"), "b");
}

// Records read one after another, read again further back, and read after
// the end was met and the file grew: each read starts where it was asked.
TEST_F(KvfsTest, SeekToPlacesTheStreamWhereverItStands)
{
    const std::string path = (m_dir / "records.bin").string();
    std::ofstream(path, std::ios::binary) << "abcdefgh";
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    char buffer[4] = {};
    const auto readAt = [&](long offset, std::size_t count) {
        std::string text;
        if (kvfs::SeekTo(file, offset) && std::fread(buffer, 1, count, file) == count)
            text.assign(buffer, count);
        return text;
    };
    EXPECT_EQ(readAt(0, 3), "abc");
    EXPECT_EQ(readAt(3, 3), "def"); // already there
    EXPECT_EQ(readAt(1, 2), "bc");  // backwards
    EXPECT_EQ(std::fread(buffer, 1, 4, file), 4u);
    EXPECT_EQ(std::fread(buffer, 1, 4, file), 1u); // the end met at offset 8
    std::ofstream(path, std::ios::binary | std::ios::app) << "ij";
    EXPECT_EQ(readAt(8, 2), "ij"); // grown since: the end flag is cleared
    EXPECT_EQ(readAt(6, 2), "gh");
    std::fclose(file);
}

// The copy alone holds every byte of the file, which stays open where it
// was; an empty file gives no copy.
TEST_F(KvfsTest, ReadWholeCopiesTheFileAndLeavesItOpen)
{
    const std::string path = (m_dir / "records.bin").string();
    std::string bytes;
    for (int i = 0; i < 5000; ++i)
        bytes += static_cast<char>('a' + i % 26) + std::to_string(i);
    std::ofstream(path, std::ios::binary) << bytes;
    FILE* file = std::fopen(path.c_str(), "rb");
    ASSERT_NE(file, nullptr);
    std::unique_ptr<char[]> copy;
    size_t size = 0;
    ASSERT_TRUE(kvfs::ReadWhole(file, copy, size));
    ASSERT_TRUE(copy);
    EXPECT_EQ(std::string(copy.get(), size), bytes);
    char buffer[3];
    ASSERT_TRUE(kvfs::SeekTo(file, 1));
    ASSERT_EQ(std::fread(buffer, 1, sizeof buffer, file), sizeof buffer);
    EXPECT_EQ(std::string(buffer, sizeof buffer), bytes.substr(1, 3));
    std::fclose(file);

    const std::string empty = (m_dir / "empty.bin").string();
    std::ofstream(empty, std::ios::binary).flush();
    FILE* plain = std::fopen(empty.c_str(), "rb");
    std::unique_ptr<char[]> none;
    size = 7;
    EXPECT_FALSE(kvfs::ReadWhole(plain, none, size));
    EXPECT_FALSE(none);
    EXPECT_EQ(size, 7u);
    std::fclose(plain);
}

// A scratch file written again from its start keeps nothing of its longer
// earlier content once cut; a missing one is made.
TEST_F(KvfsTest, RewrittenFileEndsWhereTheWritingEnds)
{
    const std::string path = (m_dir / "scratch.bin").string();
    const auto rewrite = [&](const std::string& text) {
        FILE* file = kvfs::OpenToRewrite(path);
        if (!file)
            return false;
        const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
        const bool cut = kvfs::CutAtPosition(file);
        return std::fclose(file) == 0 && written && cut;
    };
    std::string text;
    ASSERT_TRUE(rewrite("a longer first content"));
    ASSERT_TRUE(kvfs::ReadFile(path, text));
    EXPECT_EQ(text, "a longer first content");
    ASSERT_TRUE(rewrite("short"));
    ASSERT_TRUE(kvfs::ReadFile(path, text));
    EXPECT_EQ(text, "short");
    EXPECT_EQ(kvfs::OpenToRewrite((m_dir / "nope" / "x.bin").string()), nullptr);
}

// A file not there reads as empty; one the system refuses to read (a
// folder in its place) is no empty file.
TEST_F(KvfsTest, ReadIfThereTakesOnlyAMissingFileForAnEmptyOne)
{
    const std::string path = (m_dir / "there.txt").string();
    std::string text = "left from before";
    int error = -1;
    EXPECT_TRUE(kvfs::ReadFileIfThere(path, text, &error));
    EXPECT_EQ(text, "");
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(kvfs::WriteFileAtomic(path, "held"));
    EXPECT_TRUE(kvfs::ReadFileIfThere(path, text, &error));
    EXPECT_EQ(text, "held");
    const std::string folder = (m_dir / "a folder").string();
    ASSERT_EQ(kvfs::MakeFolder(folder), 0);
    EXPECT_FALSE(kvfs::ReadFileIfThere(folder, text, &error));
    EXPECT_EQ(error, EISDIR);
}

TEST_F(KvfsTest, AtomicWriteReplacesOnlyOnCommit)
{
    const std::string target = (m_dir / "out.txt").string();
    ASSERT_TRUE(kvfs::WriteFileAtomic(target, "first"));
    {
        kvfs::AtomicFile f(target);
        ASSERT_TRUE(f.IsOpen());
        f.Write("second");
        // no commit: target keeps its old content, no temporary remains
    }
    std::string s;
    ASSERT_TRUE(kvfs::ReadFile(target, s));
    EXPECT_EQ(s, "first");
    int files = 0;
    for (auto& e : fs::directory_iterator(m_dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);

    kvfs::AtomicFile g(target);
    g.Write("third");
    ASSERT_TRUE(g.Commit());
    ASSERT_TRUE(kvfs::ReadFile(target, s));
    EXPECT_EQ(s, "third");

    // A transient file is replaced the same way, without a temporary left.
    ASSERT_TRUE(kvfs::WriteFileAtomic(target, "fourth", nullptr, kvfs::Keeping::Transient));
    ASSERT_TRUE(kvfs::ReadFile(target, s));
    EXPECT_EQ(s, "fourth");
    std::string err;
    EXPECT_FALSE(kvfs::WriteFileAtomic((m_dir / "nope" / "x.txt").string(), "a", &err, kvfs::Keeping::Transient));
    EXPECT_FALSE(err.empty());
    files = 0;
    for (auto& e : fs::directory_iterator(m_dir))
        files += e.is_regular_file();
    EXPECT_EQ(files, 1);
}

TEST_F(KvfsTest, AtomicWriteFailsInMissingFolder)
{
    std::string err;
    EXPECT_FALSE(kvfs::WriteFileAtomic((m_dir / "nope" / "x.txt").string(), "a", &err));
    EXPECT_FALSE(err.empty());
    std::string s;
    EXPECT_FALSE(kvfs::ReadFile((m_dir / "nope" / "x.txt").string(), s));
}

TEST_F(KvfsTest, AtomicWriteSyncsTheFolderOfAnyTargetName)
{
    // A bare file name (its folder is the current one) commits like a path
    // with folders.
    const fs::path saved = fs::current_path();
    fs::current_path(m_dir);
    const bool bare = kvfs::WriteFileAtomic("bare.txt", "b");
    fs::current_path(saved);
    EXPECT_TRUE(bare);
    EXPECT_TRUE(kvfs::WriteFileAtomic((m_dir / "template" / "deep.txt").string(), "d"));
    std::string s;
    ASSERT_TRUE(kvfs::ReadFile((m_dir / "bare.txt").string(), s));
    EXPECT_EQ(s, "b");
    ASSERT_TRUE(kvfs::ReadFile((m_dir / "template" / "deep.txt").string(), s));
    EXPECT_EQ(s, "d");
}

TEST_F(KvfsTest, FileLockIsExclusiveUntilReleased)
{
    const std::string path = (m_dir / "x.lock").string();
    kvfs::FileLock first, second;
    ASSERT_EQ(first.Lock(path, false), kvfs::FileLock::Result::Held);
    EXPECT_EQ(second.Lock(path, false), kvfs::FileLock::Result::Busy);
    EXPECT_FALSE(second.Held());
    // A waiting lock gets it as soon as the holder lets go.
    std::thread waiter([&] { EXPECT_EQ(second.Lock(path, true), kvfs::FileLock::Result::Held); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    first.Unlock();
    waiter.join();
    EXPECT_TRUE(second.Held());
    EXPECT_EQ(first.Lock(path, false), kvfs::FileLock::Result::Busy);
    std::string error;
    kvfs::FileLock missing;
    EXPECT_EQ(missing.Lock((m_dir / "nope" / "x.lock").string(), false, &error), kvfs::FileLock::Result::Failed);
    EXPECT_FALSE(error.empty());
}

// A move never replaces a file: renamed where the file system can, else
// copied into an exclusively created target and the source removed.
TEST_F(KvfsTest, MoveNoReplaceKeepsWhatIsThere)
{
    const std::string from = (m_dir / "book.tmp").string();
    const std::string to = (m_dir / "book.xlsx").string();
    struct Case
    {
        const char* name;
        kvfs::NoReplaceRename rename;
    } cases[] = {
        {"rename", nullptr},
        {"copy", [](const char*, const char*) { errno = EINVAL; return -1; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kvfs::SetNoReplaceRename(c.rename);
        fs::remove(to);
        std::ofstream(from, std::ios::binary) << "first";
        fs::permissions(from, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(kvfs::MoveNoReplace(from, to), 0);
        EXPECT_FALSE(fs::exists(from));
        std::string bytes;
        ASSERT_TRUE(kvfs::ReadFile(to, bytes));
        EXPECT_EQ(bytes, "first");
        EXPECT_EQ(fs::status(to).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);

        std::ofstream(from, std::ios::binary) << "second";
        EXPECT_EQ(kvfs::MoveNoReplace(from, to), EEXIST);
        ASSERT_TRUE(kvfs::ReadFile(to, bytes));
        EXPECT_EQ(bytes, "first");
        ASSERT_TRUE(kvfs::ReadFile(from, bytes));
        EXPECT_EQ(bytes, "second");
        fs::remove(from);
        EXPECT_EQ(kvfs::MoveNoReplace(from, to), ENOENT);
    }
    kvfs::SetNoReplaceRename(nullptr);
}

// Each file moved to a free name keeps the ones moved before: the plain
// name first, then _2, _3 ...; a name freed again is taken again.
TEST_F(KvfsTest, MoveToFreeNameTakesTheFirstNameNotTaken)
{
    const std::string stem = (m_dir / "listrep").string();
    const std::string from = (m_dir / "book.tmp").string();
    const struct
    {
        const char* bytes;
        const char* taken; // the name it takes, after the stem
        const char* removed; // a name removed before the move ("" none)
    } cases[] = {
        {"one", ".xlsx", ""},
        {"two", "_2.xlsx", ""},
        {"three", "_3.xlsx", ""},
        {"four", "_2.xlsx", "_2.xlsx"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        if (*c.removed)
            fs::remove(stem + c.removed);
        std::ofstream(from, std::ios::binary) << c.bytes;
        int error = -1;
        EXPECT_EQ(kvfs::MoveToFreeName(from, stem, ".xlsx", error), stem + c.taken);
        EXPECT_EQ(error, 0);
        EXPECT_FALSE(fs::exists(from));
    }
    for (const auto& [name, bytes] : {std::pair{".xlsx", "one"}, {"_2.xlsx", "four"}, {"_3.xlsx", "three"}}) {
        std::string read;
        ASSERT_TRUE(kvfs::ReadFile(stem + name, read));
        EXPECT_EQ(read, bytes) << name;
    }
    // a source that is not there: its errno, no name
    int error = 0;
    EXPECT_EQ(kvfs::MoveToFreeName(from, stem, ".xlsx", error), "");
    EXPECT_EQ(error, ENOENT);
}
