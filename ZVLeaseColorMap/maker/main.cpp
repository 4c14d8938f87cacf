// tambrin_leasecolormap: writes the lease colour map module's prepared map
// (Gulf_Of_Mexico.mpi and .map, and .off when labels were moved, in the
// home folder's template folder) from the database.
//
//   TAMBRIN_LOGIN=user/password@service tambrin_leasecolormap [--folder DIR]
//
// The home and work folders come from the registry, as for the programs;
// the login from the environment, never from the command line.
#include "LeaseColorMapMaker.h"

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
    // the login is held for this run, not saved: the next program asks
    // for its own
    CKvMisc::HoldLogin(user, password, service);
    if (folder.empty())
        folder = kvfs::NativePath(kvfs::JoinPath(
            CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), CKvUtRegistry::S_GetHomeKey(), false),
            "Template"));
    std::string error;
    const bool made = leasecolormap::MakeMap(folder, error);
    printBoxes();
    if (!made) {
        std::fprintf(stderr, "tambrin_leasecolormap: %s\n", error.c_str());
        return 1;
    }
    std::printf("wrote the lease colour map Gulf_Of_Mexico in %s\n", folder.c_str());
    return 0;
}
