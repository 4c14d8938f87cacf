// The export's text files under a refused file call: each call of the
// writing made to fail in turn.
#include "KvExportTextFile.h"
#include "kvfs_fault.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using kvfs::fault::Call;
using kvfs::fault::Domain;

namespace
{

std::string Read(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> Names(const fs::path& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    return names;
}

// A file of the export written over an earlier one: the result, and the
// error when it failed.
bool WriteExport(const fs::path& path, std::string& error)
{
    CKvExportTextFile file;
    if (!file.Create(path.string())) {
        error = file.Error();
        return false;
    }
    file.Line("WELL 1 29.5 -91.25");
    file.Stream() << 1234.5 << " ft";
    file.Line("");
    const bool ok = file.Commit();
    error = file.Error();
    return ok;
}

} // namespace

// A refused call fails the file with the system's cause, and leaves the
// earlier file as it was (or, when only the folder's sync after the rename
// was refused, the new one, and says so) and no temporary beside it.
TEST(ExportTextFile, EveryRefusedCallFailsTheFileAndLeavesTheEarlierOne)
{
    const fs::path folder = fs::current_path() / "export_text_file";
    fs::remove_all(folder);
    fs::create_directories(folder);
    const fs::path path = folder / "Gulf_wellLoc.txt";
    const std::string before = "earlier\r\n", after = "WELL 1 29.5 -91.25\r\n1234.5 ft\r\n";

    std::ofstream(path, std::ios::binary) << before;
    std::string error;
    kvfs::fault::Count();
    ASSERT_TRUE(WriteExport(path, error)) << error;
    long counts[kvfs::fault::kCalls];
    for (int c = 0; c < kvfs::fault::kCalls; ++c)
        counts[c] = kvfs::fault::Calls(Domain::Files, static_cast<Call>(c));
    kvfs::fault::Off();
    EXPECT_EQ(Read(path), after);
    // the road's calls: the temporary made, written, synced and renamed
    for (Call call : {Call::Open, Call::Write, Call::Sync, Call::Rename})
        EXPECT_GT(counts[static_cast<int>(call)], 0) << kvfs::fault::CallName(call);

    int failures = 0;
    for (int c = 0; c < kvfs::fault::kCalls; ++c) {
        const Call call = static_cast<Call>(c);
        for (long nth = 1; nth <= counts[c]; ++nth) {
            SCOPED_TRACE(std::string(kvfs::fault::CallName(call)) + " " + std::to_string(nth));
            std::ofstream(path, std::ios::binary | std::ios::trunc) << before;
            kvfs::fault::Fail(Domain::Files, call, nth, ENOSPC);
            const bool ok = WriteExport(path, error);
            const bool refused = kvfs::fault::Failed().has_value();
            kvfs::fault::Off();
            EXPECT_EQ(Names(folder), std::vector<std::string>{path.filename().string()});
            if (!refused)
                continue;
            if (call == Call::Open || call == Call::Write || call == Call::Rename) {
                EXPECT_FALSE(ok);
            }
            if (ok) {
                EXPECT_EQ(Read(path), after);
                continue;
            }
            ++failures;
            EXPECT_NE(error.find(std::strerror(ENOSPC)), std::string::npos) << error;
            const std::string held = Read(path);
            // the new file only when its folder could not be synced after it
            EXPECT_TRUE(held == before || (held == after && error.find("cannot be synced") != std::string::npos))
                << held << " " << error;
        }
    }
    EXPECT_GT(failures, 3);
    fs::remove_all(folder);
}
