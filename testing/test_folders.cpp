// Each test process's own folders (see test_folders.h).
#include "test_folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace tambrintest {

namespace {

namespace fs = std::filesystem;

// made on first use: a static initializer of another file may call
// UseOwnFolders (the libFuzzer build's targets do)
std::string& Root()
{
    static std::string root;
    return root;
}
pid_t g_owner = 0;

// At exit, in the process that made the folder only: a forked child that
// exits leaves it to its parent.
void RemoveRoot()
{
    if (Root().empty() || ::getpid() != g_owner)
        return;
    std::error_code ec;
    fs::remove_all(Root(), ec);
}

bool Fail(const std::string& what)
{
    std::fprintf(stderr, "test folders: %s: %s\n", what.c_str(), std::strerror(errno));
    return false;
}

} // namespace

namespace {

std::string TempPattern(const std::string& prefix)
{
    std::error_code ec;
    const fs::path temp = fs::temp_directory_path(ec);
    return ((ec ? fs::path("/tmp") : temp) / (prefix + "XXXXXX")).string();
}

} // namespace

std::string MakeTempFolder(const std::string& prefix)
{
    std::string pattern = TempPattern(prefix);
    return ::mkdtemp(pattern.data()) ? pattern : std::string();
}

std::string MakeTempFile(const std::string& prefix)
{
    std::string pattern = TempPattern(prefix);
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        return std::string();
    ::close(fd);
    return pattern;
}

bool UseOwnFolders(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).rfind("--gtest_internal_run_death_test", 0) == 0) {
            // GoogleTest starts the child in the folder the parent started in
            const char* parent = std::getenv("TAMBRIN_TEST_FOLDER");
            if (parent && *parent && ::chdir((fs::path(parent) / "work").c_str()) != 0)
                return Fail(std::string("cannot work in ") + parent + "/work");
            return true;
        }
    Root() = MakeTempFolder("tambrin-test-");
    if (Root().empty())
        return Fail("cannot make a folder like " + TempPattern("tambrin-test-"));
    std::error_code ec;
    g_owner = ::getpid();
    std::atexit(RemoveRoot);
    const fs::path root = Root();
    const fs::path home = root / "home";
    const struct
    {
        const char* variable;
        fs::path folder;
    } folders[] = {
        {"HOME", home},
        {"XDG_CONFIG_HOME", home / ".config"},
        {"XDG_DATA_HOME", home / ".local" / "share"},
        {"XDG_CACHE_HOME", home / ".cache"},
        {"XDG_RUNTIME_DIR", root / "run"},
        // what the process leaves in the temporary folder goes with it
        {"TMPDIR", root / "tmp"},
    };
    for (const auto& f : folders) {
        fs::create_directories(f.folder, ec);
        if (ec) {
            errno = ec.value();
            return Fail("cannot make " + f.folder.string());
        }
        ::setenv(f.variable, f.folder.c_str(), 1);
    }
    // the runtime folder is the user's own, as its users check
    ::chmod((root / "run").c_str(), 0700);
    ::setenv("TAMBRIN_REGISTRY", (root / "registry.ini").c_str(), 1);
    ::setenv("TAMBRIN_USER_REGISTRY", (root / "user-registry.ini").c_str(), 1);
    ::setenv("TAMBRIN_TEST_FOLDER", root.c_str(), 1);
    const fs::path work = root / "work";
    fs::create_directories(work, ec);
    if (ec)
        errno = ec.value();
    if (ec || ::chdir(work.c_str()) != 0)
        return Fail("cannot work in " + work.string());
    return true;
}

ScopedEnvironment::~ScopedEnvironment()
{
    // the first value of each name is its value before the scope
    for (auto it = m_saved.rbegin(); it != m_saved.rend(); ++it) {
        if (it->second)
            ::setenv(it->first.c_str(), it->second->c_str(), 1);
        else
            ::unsetenv(it->first.c_str());
    }
}

void ScopedEnvironment::Set(const std::string& name, const std::string& value)
{
    const char* was = std::getenv(name.c_str());
    m_saved.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
    ::setenv(name.c_str(), value.c_str(), 1);
}

} // namespace tambrintest
