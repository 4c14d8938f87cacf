// tambrin_blockmap: the lease-map window's block selection in a process of
// its own, for a program whose own lease-map window is already up (the
// window is one a process).  It reads the user, password, service, schema
// owner and report time stamp from its standard input, each ended by a
// NUL, then the registry key and value of the home folder and those of the
// work folder that the program uses, and nothing after; runs the block
// selection and writes what was picked to its standard output, as the
// window's run returns it, on one line.  Its one argument, "--beside
// X,Y,WIDTH,HEIGHT", names the frame of the program's own window, which
// this one opens beside under a title of its own.  Before it reads, it
// turns core files off and makes itself undumpable.  Exit code 1 when the
// window could not be made, 2 for other input.
#define MAPGFX_WINDOW_EXPORTS
#include "mapgfx.h"
#include "mapgfx_beside.h"
#include "kvfs.h"

#include "KvDbInfo.h"
#include "KvGuiApplication.h"
#include "KvGuiDbWait.h"
#include "KvMisc.h"
#include "KvProgramErrors.h"
#include "KvUtRegistry.h"
#include "kvprogram_display.h"

#include <QApplication>
#include <QRegularExpression>

#include <cstdio>
#include <iostream>
#include <string>

#include <sys/prctl.h>
#include <sys/resource.h>

namespace {

const char* const kProgram = "tambrin_blockmap";

int Run(int argc, char** argv)
{
    std::string beside;
    kvprogram::Options options(
        kProgram, "tambrin_blockmap [--beside X,Y,WIDTH,HEIGHT]",
        "The lease-map window's block selection in a process of its own, started by a program whose\n"
        "own lease-map window is up.  It reads the user, password, service, schema owner and report\n"
        "time stamp from its standard input, each ended by a NUL, then the registry key and value of\n"
        "the home folder and those of the work folder, and writes what was picked on one line of\n"
        "its standard output.  Exit status 1 when the window could not be made, 2 for other input.");
    options.Value("--beside", "X,Y,WIDTH,HEIGHT", "the frame of the program's own window, which this one opens beside",
                  beside);
    if (const int code = options.Read(argc, argv); code != kvprogram::kGoOn)
        return code;
    static const QRegularExpression frame("^(-?\\d{1,6}),(-?\\d{1,6}),(\\d{1,6}),(\\d{1,6})$");
    const QRegularExpressionMatch m = frame.match(QString::fromStdString(beside));
    if (!beside.empty() && !m.hasMatch())
        return options.Refuse("the option --beside takes X,Y,WIDTH,HEIGHT, not \"" + beside + "\"");
    // No core file, nor any other process of the user, gets at the password
    // once it is read.
    const rlimit noCore{0, 0};
    if (::setrlimit(RLIMIT_CORE, &noCore) != 0 || ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) != 0) {
        std::fputs("tambrin_blockmap: the process cannot keep its memory to itself; the login is not read\n", stderr);
        return 2;
    }
    std::string login[9];
    for (std::string& field : login)
        if (!std::getline(std::cin, field, '\0') || std::cin.eof()) {
            std::fputs("tambrin_blockmap: the login and folders expected on the standard input are not there\n",
                       stderr);
            return 2;
        }
    if (std::cin.peek() != std::char_traits<char>::eof()) {
        std::fputs("tambrin_blockmap: more on the standard input than the login and folders\n", stderr);
        return 2;
    }
    if (!kvprogram::DisplayOpening(kProgram))
        return 1;
    // a runtime folder of the user's own, not one in /tmp
    kvfs::UseOwnRuntimeFolder();
    if (!beside.empty())
        grpOpenBeside(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt());
    // no event ends the program; a stop by signal ends it in order
    CKvGuiApplication app(argc, argv);
    kvprogram::DisplayOpened();
    // a wait for a database file another program holds locked shows the
    // Progress window with Cancel
    CKvGuiDbWait waits;
    if (!login[5].empty()) {
        CKvUtRegistry::S_SetHomePath(login[5]);
        CKvUtRegistry::S_SetHomeKey(login[6]);
        CKvUtRegistry::S_SetWorkPath(login[7]);
        CKvUtRegistry::S_SetWorkKey(login[8]);
    } else {
        CKvUtRegistry::S_SetProductPaths();
    }
    CKvUtRegistry::S_SetPathOnLLdrv();
    // the window's own commands (Check Index, Projection...) log on with
    // the login handed over, as they do in the program that asked for it
    CKvMisc::HoldLogin(login[0], login[1], login[2]);
    const CKvDbInfo logon(login[0], login[1], login[2]);
    const char* picked = mapgfx(login[0].c_str(), login[1].c_str(), login[2].c_str(), 1, login[4].c_str(),
                                login[3].c_str());
    if (!picked)
        return 1;
    std::fputs(picked, stdout);
    std::fputc('\n', stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv)
{
    return kvprogram::Guarded(kProgram, [&] { return Run(argc, argv); }, KvOwnExceptionText);
}
