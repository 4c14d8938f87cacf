// A journal of a file set from the fuzzer, under the journal's name and
// under the earlier versions' one, beside a map's three files and their
// temporaries: the recovery reads it, finishes or leaves it, and never
// touches a file outside the set's folder.
#include "kvfs.h"

#include "../fuzz_scratch.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    namespace fs = std::filesystem;
    const std::string root = fuzzscratch::Folder("/tmp/fuzz_file_set_XXXXXX");
    const fs::path folder = fs::path(root) / "maps", outside = fs::path(root) / "outside.txt";
    fs::remove_all(folder);
    fs::create_directories(folder / "north$");
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char* name : {"north.mpi", "north.map", "north.off", "north.map.tmpAbCdEf", "north.mpi.tmp000000"})
        kvfs::WriteFileAtomic((folder / name).string(), name);
    kvfs::WriteFileAtomic(outside.string(), "outside");
    const bool earlier = size > 0 && (data[0] & 1);
    kvfs::WriteFileAtomic((folder / (earlier ? "north.set" : "north.map.journal")).string(), bytes);
    kvfs::FileSet::Names names;
    names.journal = (folder / "north.map.journal").string();
    names.earlierJournal = (folder / "north.set").string();
    names.members = {(folder / "north.mpi").string(), (folder / "north.map").string(), (folder / "north.off").string()};
    names.folders = {(folder / "north$").string()};
    kvfs::FileSet set(names);
    std::string error, finished;
    set.Recover(&error, &finished);
    std::string kept;
    if (!kvfs::ReadFile(outside.string(), kept) || kept != "outside")
        std::abort();
    return 0;
}
