// tambrin_leasecolormap: writes the lease colour map module's prepared map
// (Gulf_Of_Mexico.mpi and .map, and .off when labels were moved, in the
// home folder's template folder) from the database.
//
//   TAMBRIN_LOGIN=user/password@service tambrin_leasecolormap [--folder DIR]
//   tambrin_leasecolormap --help | --version
//
// The home and work folders come from the registry, as for the programs;
// the login from the environment, never from the command line.
#include "LeaseColorMapMaker.h"

#include "KvException.h"
#include "KvMisc.h"
#include "KvProgramErrors.h"
#include "KvUtRegistry.h"
#include "ZVModule.h"
#include "kvfs.h"
#include "kvmessagebox.h"
#include "kvprogram_display.h"

#include <QApplication>

#include <cstdio>
#include <string>

namespace {

const char* const kProgram = "tambrin_leasecolormap";

int Run(int argc, char** argv)
{
    std::string folder;
    kvprogram::Options options(
        kProgram, "tambrin_leasecolormap [--folder DIR]",
        std::string("Writes the lease colour map module's prepared map (Gulf_Of_Mexico.map and .mpi, and .off\n"
                    "when labels were moved) from the database into DIR (default: the home folder's\n"
                    "template folder).  The login is ") +
            ZV_LOGIN_VARIABLE +
            " (user/password@service) of the environment; the home and\n"
            "work folders are the registry's (~/.config/Tambrin/registry.ini), as for the programs.");
    options.Value("--folder", "DIR", "the folder the map is written in (a folder that is there)", folder);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    if (!folder.empty()) {
        const std::string missing = kvprogram::FolderMissing(folder, "the folder");
        if (!missing.empty()) {
            std::fprintf(stderr, "tambrin_leasecolormap: %s; the map was not made\n", missing.c_str());
            return 1;
        }
    }
    std::string user, password, service;
    if (!ZVLoginFromEnvironment(user, password, service)) {
        std::fprintf(stderr, "tambrin_leasecolormap: set %s to user/password@service\n", ZV_LOGIN_VARIABLE);
        return 2;
    }
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    kvprogram::DisplayOpened();
    // A console tool: the boxes of the libraries are printed, never waited on.
    kvui::MessageCapture boxes;
    const auto printBoxes = [&boxes] {
        for (const std::string& text : boxes.Texts())
            std::fprintf(stderr, "tambrin_leasecolormap: %s\n", text.c_str());
        boxes.Clear();
    };
    CKvUtRegistry::S_SetProductPaths();
    // the login of the environment for every library, never kept in a file
    CKvMisc::HoldLogin(user, password, service);
    printBoxes();
    if (folder.empty())
        folder = kvfs::NativePath(kvfs::JoinPath(
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false),
            "Template"));
    std::string error;
    bool made = false;
    try {
        made = leasecolormap::MakeMap(folder, error);
    } catch (const CKvException& e) {
        // the database refused (its files, a lock): the run ends with its words
        error = "the map was not made: " + e.GetErrorMessage(false, false);
    }
    printBoxes();
    if (!made) {
        std::fprintf(stderr, "tambrin_leasecolormap: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote the lease colour map Gulf_Of_Mexico in %s\n", folder.c_str());
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
