// The factory's first use comes from several report windows at once: the
// tables are filled once and every caller sees them whole.  A program of its
// own, so that nothing before the test has used the factory.
#include "KvRepDbFactory.h"

#include <gtest/gtest.h>

#include <latch>
#include <memory>
#include <thread>

namespace {

TEST(ReportFactoryThreads, FirstUseFromSeveralThreadsFillsTheTablesOnce)
{
    constexpr int kThreads = 8;
    std::latch start(kThreads);
    struct Seen
    {
        std::string regName, title, keyColumn, tabs;
        std::size_t pairs = 0;
        bool created = false;
    } seen[kThreads];
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            start.arrive_and_wait();
            Seen& s = seen[t];
            KvReportInfo request;
            request.strKey = "lease";
            request.strDatasets = "TAMBRIN.GULF_MEXICO";
            // each thread comes in through another operation
            switch (t % 4) {
            case 0: {
                std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
                s.created = report != nullptr;
                break;
            }
            case 1:
                s.tabs = std::to_string(CKvRepDbFactory::CreateReportList(request).size());
                break;
            case 2:
                s.keyColumn = CKvRepDbFactory::GetKeyColumn("lease", "lprd");
                break;
            default: {
                std::string head, tail;
                CKvRepDbFactory::GetQueryPath("field", "fplay", head, tail);
                s.keyColumn = tail;
                break;
            }
            }
            delete CKvRepDbFactory::CreateDb(request, nullptr);
            s.regName = request.strRegName;
            s.title = request.strTitle;
            s.pairs = CKvRepDbFactory::LinkedPairs().size();
        });
    for (std::thread& t : threads)
        t.join();
    for (int t = 0; t < kThreads; ++t) {
        SCOPED_TRACE(t);
        EXPECT_EQ(seen[t].regName, "zvleaserep0");
        EXPECT_EQ(seen[t].title, "Leases");
        EXPECT_EQ(seen[t].pairs, 102u);
        switch (t % 4) {
        case 0:
            EXPECT_EQ(seen[t].created, CKvRepDbFactory::HasClass("CKvRepDbLease"));
            break;
        case 1:
            EXPECT_EQ(seen[t].tabs, "13");
            break;
        case 2:
            EXPECT_EQ(seen[t].keyColumn, "p.LENUM");
            break;
        default:
            EXPECT_EQ(seen[t].keyColumn, ")");
        }
    }
}

} // namespace
