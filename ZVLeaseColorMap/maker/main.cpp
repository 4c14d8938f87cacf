// tambrin_leasecolormap: writes the lease colour map module's prepared map
// (Gulf_Of_Mexico.mpi and .map, and .off when labels were moved, in the
// home folder's template folder) from the database.
//
//   TAMBRIN_LOGIN=user/password@service tambrin_leasecolormap [--folder DIR]
//   tambrin_leasecolormap --help
//
// The home and work folders come from the registry, as for the programs;
// the login from the environment, never from the command line.
#include "LeaseColorMapMaker.h"

#include "KvException.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "ZVModule.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>

#include <cstdio>
#include <string>

int main(int argc, char** argv)
{
    if (argc == 2 && std::string(argv[1]) == "--help") {
        std::printf("usage: tambrin_leasecolormap [--folder DIR]\n"
                    "Writes the lease colour map module's prepared map (Gulf_Of_Mexico.map and .mpi) from the\n"
                    "database into DIR (default: the home folder's template folder).  The login is %s\n"
                    "(user/password@service) of the environment.\n",
                    ZV_LOGIN_VARIABLE);
        return 0;
    }
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    // A console tool: the boxes of the libraries are printed, never waited on.
    kvui::MessageCapture boxes;
    const auto printBoxes = [&boxes] {
        for (const std::string& text : boxes.Texts())
            std::fprintf(stderr, "tambrin_leasecolormap: %s\n", text.c_str());
        boxes.Clear();
    };
    std::string folder;
    for (int i = 1; i + 1 < argc; i += 2)
        if (std::string(argv[i]) == "--folder")
            folder = argv[i + 1];
    CKvUtRegistry::S_SetProductPaths();
    std::string user, password, service;
    if (!ZVLoginFromEnvironment(user, password, service)) {
        std::fprintf(stderr, "tambrin_leasecolormap: set %s to user/password@service\n", ZV_LOGIN_VARIABLE);
        return 2;
    }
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
