// Access to the active document and tree view through the registered frame.
// The looked-up pair of objects is process-wide, so each scenario that makes
// objects runs in a child process of its own.
#include "CommonFrameWork.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace {

// Stand-ins for the map program's classes: only their addresses matter here.
struct FakeDocs
{
    alignas(8) char doc[8];
    alignas(8) char view[8];
};

class FakeFrame : public CKvMainFrameAccess
{
public:
    explicit FakeFrame(FakeDocs& d) : m_d(d) {}
    bool open = true;
    CDocument* GetActiveDocument() override { return open ? reinterpret_cast<CDocument*>(m_d.doc) : nullptr; }
    CTambrinPCDoc* GetActiveTambrinPCDoc() override
    {
        return open ? reinterpret_cast<CTambrinPCDoc*>(m_d.doc) : nullptr;
    }
    CTambrinPCTreeView* GetFirstViewOfActiveDocument() override
    {
        return open ? reinterpret_cast<CTambrinPCTreeView*>(m_d.view) : nullptr;
    }

private:
    FakeDocs& m_d;
};

// Exit code 0 when every check held, else the number of the first failed one.
#define CHECK_OR_EXIT(n, cond) \
    if (!(cond))               \
    std::exit(n)

} // namespace

class CommonFrameWorkTest : public ::testing::Test
{
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
};

TEST_F(CommonFrameWorkTest, GettersFollowTheRegisteredFrameOnItsThreadOnly)
{
    FakeDocs docs;
    FakeFrame frame(docs);
    EXPECT_EQ(CommonFrameWork::GetKvActiveDocumentPtr(), nullptr); // no frame yet
    CommonFrameWork::S_SetMainFrame(&frame);
    EXPECT_EQ(static_cast<void*>(CommonFrameWork::GetKvActiveDocumentPtr()), docs.doc);
    EXPECT_EQ(static_cast<void*>(CommonFrameWork::GetKvActiveTambrinPCDocPtr()), docs.doc);
    EXPECT_EQ(static_cast<void*>(CommonFrameWork::GetKvTreeViewPtr()), docs.view);
    CDocument* fromWorker = reinterpret_cast<CDocument*>(1);
    std::thread([&] { fromWorker = CommonFrameWork::GetKvActiveDocumentPtr(); }).join();
    EXPECT_EQ(fromWorker, nullptr);
    frame.open = false; // the document was closed
    EXPECT_EQ(CommonFrameWork::GetKvTreeViewPtr(), nullptr);
    CommonFrameWork::S_SetMainFrame(nullptr);
    EXPECT_EQ(CommonFrameWork::GetKvActiveTambrinPCDocPtr(), nullptr);
}

TEST_F(CommonFrameWorkTest, AnObjectMadeBeforeTheFrameLeavesNullsForTheProcess)
{
    EXPECT_EXIT(
        {
            CommonFrameWork early;
            CHECK_OR_EXIT(1, early.GetDocument() == nullptr && early.GetTreeView() == nullptr);
            FakeDocs docs;
            FakeFrame frame(docs);
            CommonFrameWork::S_SetMainFrame(&frame);
            CommonFrameWork later;
            CHECK_OR_EXIT(2, later.GetDocument() == nullptr && later.GetTreeView() == nullptr);
            CHECK_OR_EXIT(3, CommonFrameWork::GetKvTreeViewPtr() != nullptr);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(CommonFrameWorkTest, LaterObjectsKeepTheFirstPairAfterTheDocumentChanges)
{
    EXPECT_EXIT(
        {
            FakeDocs docs;
            FakeDocs other;
            FakeFrame frame(docs);
            CommonFrameWork::S_SetMainFrame(&frame);
            CommonFrameWork first;
            FakeFrame replaced(other);
            CommonFrameWork::S_SetMainFrame(&replaced);
            CommonFrameWork second;
            CommonFrameWork copy = second;
            CHECK_OR_EXIT(1, static_cast<void*>(first.GetDocument()) == docs.doc);
            CHECK_OR_EXIT(2, static_cast<void*>(second.GetDocument()) == docs.doc);
            CHECK_OR_EXIT(3, static_cast<void*>(copy.GetTreeView()) == docs.view);
            CHECK_OR_EXIT(4, static_cast<void*>(CommonFrameWork::GetKvActiveDocumentPtr()) == other.doc);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

#undef CHECK_OR_EXIT
