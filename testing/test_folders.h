// Each test process's own folders: a temporary folder that holds the
// process's HOME, XDG folders, registry files and work folder, so that no
// test reads or writes the user's settings or work folder, and no two test
// processes share theirs, however the program was started (CTest, the whole
// programs' run, by hand).
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace tambrintest {

// Points HOME, XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CACHE_HOME,
// XDG_RUNTIME_DIR, TMPDIR, TAMBRIN_REGISTRY and TAMBRIN_USER_REGISTRY into a new
// temporary folder, TAMBRIN_TEST_FOLDER at the folder itself, and makes its
// "work" folder the current one; the folder goes when the process ends.
// A death test's child (GoogleTest's --gtest_internal_run_death_test) keeps
// its parent's folders and works in its work folder.  False, with the
// reason on standard error, when the folder cannot be made.
bool UseOwnFolders(int argc, char** argv);

// A new folder, or a new empty file, named `prefix` and six more characters
// in the temporary folder ($TMPDIR, else /tmp), as mkdtemp and mkstemp make
// them; "" (errno set) when it cannot be made.
std::string MakeTempFolder(const std::string& prefix);
std::string MakeTempFile(const std::string& prefix);

// Environment variables set for a scope (libpq's PGUSER, say): each is
// what it was before, or unset, again when the scope ends.
class ScopedEnvironment
{
public:
    ScopedEnvironment() = default;
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;
    ~ScopedEnvironment();
    void Set(const std::string& name, const std::string& value);

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> m_saved;
};

} // namespace tambrintest
