// tambrin_blockmap: the lease-map window's block selection in a process of
// its own, for a program whose own lease-map window is already up (the
// window is one a process).  It reads the user, password, service, schema
// owner and report time stamp from its standard input, a line each, then
// the registry key and value of the home folder and those of the work
// folder that the program uses, runs
// the block selection and writes what was picked to its standard output,
// as the window's run returns it; exit code 1 when the window could not be
// made.
#define MAPGFX_WINDOW_EXPORTS
#include "mapgfx.h"

#include "KvUtRegistry.h"

#include <QApplication>

#include <cstdio>
#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    std::string login[9];
    for (std::string& line : login)
        if (!std::getline(std::cin, line))
            line.clear();
    if (!login[5].empty()) {
        CKvUtRegistry::S_SetHomePath(login[5]);
        CKvUtRegistry::S_SetHomeKey(login[6]);
        CKvUtRegistry::S_SetWorkPath(login[7]);
        CKvUtRegistry::S_SetWorkKey(login[8]);
    } else {
        CKvUtRegistry::S_SetProductPaths();
    }
    CKvUtRegistry::S_SetPathOnLLdrv();
    const char* picked = mapgfx(login[0].c_str(), login[1].c_str(), login[2].c_str(), 1, login[4].c_str(),
                                login[3].c_str());
    if (!picked)
        return 1;
    std::fputs(picked, stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}
