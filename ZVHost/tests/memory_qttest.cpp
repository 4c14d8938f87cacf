// What a closed module window frees goes back to the system: a module whose
// window held 64 MB of small blocks, freed below a block the module keeps,
// leaves the host's resident memory within a tenth of that once the window
// is closed, round after round.
#include "ZVHostWindow.h"
#include "kvtestapp.h"
#include "kvtestsanitizer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiArea>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

double ResidentMegabytes()
{
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmRSS:", 0) == 0)
            return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

void SettleFor(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// the sanitizer's heap keeps freed blocks in quarantine
constexpr bool kOwnAllocator = TAMBRIN_TEST_ASAN;

TEST(ZVHostMemory, AClosedModuleWindowGivesBackWhatItTook)
{
    if (kOwnAllocator)
        GTEST_SKIP() << "the address sanitizer's heap holds freed blocks back";
    kvui::TestApplication();
    CZVHostWindow host;
    std::string error;
    ASSERT_TRUE(host.LoadModule(ZVHOST_MEMORY_MODULE, error)) << error;
    host.show();
    SettleFor(200);
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        const double before = ResidentMegabytes();
        ASSERT_NE(host.OpenDocument("ZVTestMemory"), nullptr);
        SettleFor(200);
        const double took = ResidentMegabytes() - before;
        ASSERT_GT(took, 60) << "the window holds 64 MB";
        host.MdiArea()->closeAllSubWindows();
        SettleFor(1500);
        const double kept = ResidentMegabytes() - before;
        EXPECT_LT(kept, took / 10) << "took " << took << " MB, kept " << kept << " MB";
    }
}

} // namespace
