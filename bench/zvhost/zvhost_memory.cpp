// bench_zvhost_memory [rounds]: the ZV host as its program starts it, each
// module window opened and closed in turn, `rounds` times (3 by default);
// a line per window with the host's resident memory (VmRSS, MB) before,
// with the window open and after it closed, and its parts.  The last lines
// give what each module kept after its first closing and, on average,
// after a later one, against what its window took while open; the exit
// code is 1 when a later closing keeps more than a tenth of that.  What the
// first window of a kind keeps is the host's for good: the OpenGL
// compositing Qt gives the host's window for the first map view, the
// browser engine of GOM Reports, the pages of the libraries loaded.
#include "ZVHostWindow.h"
#include "ZVModule.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvUtRegistry.h"
#include "kvbrowserengine.h"
#include "kvfs.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QMdiArea>

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

const char* const kProductKey = "SOFTWARE\\KORVANE\\TAMBRIN";
const char* const kModules[] = {"ZVMap", "ZVMap3D", "ZVReports", "ZVSearch", "ZVLeaseMap", "ZVLeaseColorMap"};

double ResidentMB()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Of the resident memory: the anonymous pages, those of files (the
// libraries), shared memory, and of the heap what is in use and free (MB).
std::string Parts()
{
    std::ifstream status("/proc/self/status");
    std::string out;
    for (std::string line; std::getline(status, line);)
        if (line.rfind("RssAnon:", 0) == 0 || line.rfind("RssFile:", 0) == 0 || line.rfind("RssShmem:", 0) == 0)
            out += line.substr(0, line.find(':')) + " " + std::to_string(std::atol(line.c_str() + 9) / 1024) + " ";
    const struct mallinfo2 heap = mallinfo2();
    out += "heap " + std::to_string((heap.uordblks + heap.hblkhd) >> 20) + " free " + std::to_string(heap.fordblks >> 20);
    return out;
}

// Events for `ms` milliseconds, the deferred deletes among them (the host
// hands the heap's free pages back after a window closed).
void Settle(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace

int main(int argc, char** argv)
{
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    kvui::PrepareBrowserEngine();
    kvfs::UseOwnRuntimeFolder();
    QApplication app(argc, argv);
    CKvUtRegistry::S_SetHomePath(kProductKey);
    CKvUtRegistry::S_SetHomeKey("HOME_DIR");
    CKvUtRegistry::S_SetWorkPath(kProductKey);
    CKvUtRegistry::S_SetWorkKey("WORK_DIR");
    CKvUtRegistry::S_SetPathOnLLdrv();
    std::string user, password, service;
    if (!ZVLoginFromEnvironment(user, password, service)) {
        std::fprintf(stderr, "bench_zvhost_memory: set %s to user/password@service\n", ZV_LOGIN_VARIABLE);
        return 2;
    }
    CKvMisc::SetConnectString(user, password, service);
    CKvDbInfo info(user, password, service);
    CKvMisc::HoldLogin(user, password, service);

    CZVHostWindow host;
    host.SetLogin(user, password, service);
    std::vector<std::string> errors;
    host.LoadModulesFrom(QDir(QCoreApplication::applicationDirPath()).filePath("../lib").toStdString(), errors);
    for (const std::string& error : errors)
        std::fprintf(stderr, "bench_zvhost_memory: %s\n", error.c_str());
    host.resize(1200, 900);
    host.show();
    Settle(1000);

    struct Kept
    {
        double took = 0, first = 0, later = 0;
        int laterRounds = 0;
    };
    std::map<std::string, Kept> kept;
    std::printf("%-16s %5s %9s %9s %9s\n", "module", "round", "before", "open", "closed");
    const double start = ResidentMB();
    std::printf("%-16s %5s %9.1f %9s %9s  %s\n", "(host)", "", start, "", "", Parts().c_str());
    for (int round = 1; round <= rounds; ++round) {
        for (const char* module : kModules) {
            if (!host.FindDocType(module))
                continue;
            const double before = ResidentMB();
            if (!host.OpenDocument(module)) {
                std::fprintf(stderr, "bench_zvhost_memory: %s did not open\n", module);
                continue;
            }
            Settle(3000);
            const double open = ResidentMB();
            host.MdiArea()->closeAllSubWindows();
            Settle(2000);
            const double closed = ResidentMB();
            std::printf("%-16s %5d %9.1f %9.1f %9.1f  %s\n", module, round, before, open, closed, Parts().c_str());
            std::fflush(stdout);
            Kept& k = kept[module];
            k.took = std::max(k.took, open - before);
            if (round == 1) {
                k.first = closed - before;
            } else {
                k.later += closed - before;
                ++k.laterRounds;
            }
        }
    }
    std::printf("\nfrom %.1f MB to %.1f MB over %d rounds\n", start, ResidentMB(), rounds);
    int status = 0;
    for (const auto& [module, k] : kept) {
        const double later = k.laterRounds ? k.later / k.laterRounds : 0;
        std::printf("%-16s took %7.1f MB, kept %7.1f MB after its first closing, %7.1f MB a later one\n",
                    module.c_str(), k.took, k.first, later);
        if (k.laterRounds && later > 0.1 * k.took)
            status = 1;
    }
    return status;
}
