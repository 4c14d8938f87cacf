// The document/view frame: view lists, update hints to every view but the
// sender, titles and paths with the recent-file hook, and views outliving
// their document.
#include "KvDocView.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class HintView : public CView
{
public:
    void OnUpdate(CView* sender, std::intptr_t hint, void*) override { seen.push_back({sender, hint}); }
    std::vector<std::pair<CView*, std::intptr_t>> seen;
};

class DocView : public ::testing::Test
{
protected:
    DocView() { kvui::TestApplication(); }
};

} // namespace

TEST_F(DocView, UpdateAllViewsSkipsTheSender)
{
    CDocument document;
    HintView a, b, c;
    for (HintView* v : {&a, &b, &c})
        v->SetDocument(&document);
    EXPECT_EQ(document.GetView(0), &a);
    EXPECT_EQ(document.GetView(2), &c);
    EXPECT_EQ(document.GetView(3), nullptr);
    EXPECT_EQ(document.GetView(-1), nullptr);
    document.UpdateAllViews(&b, 113);
    EXPECT_EQ(a.seen.size(), 1u);
    EXPECT_TRUE(b.seen.empty());
    ASSERT_EQ(c.seen.size(), 1u);
    EXPECT_EQ(c.seen[0].first, &b);
    EXPECT_EQ(c.seen[0].second, 113);
    a.OnInitialUpdate();
    EXPECT_EQ(a.seen.back().second, 0);
}

TEST_F(DocView, ViewsLeaveTheirDocument)
{
    CDocument document, other;
    auto view = std::make_unique<HintView>();
    view->SetDocument(&document);
    view->SetDocument(&other);
    EXPECT_TRUE(document.GetViews().empty());
    EXPECT_EQ(other.GetViews().size(), 1u);
    view.reset();
    EXPECT_TRUE(other.GetViews().empty());

    HintView survivor;
    {
        CDocument shortLived;
        survivor.SetDocument(&shortLived);
    }
    EXPECT_EQ(survivor.GetDocument(), nullptr);
}

TEST_F(DocView, PathNamesReachTheRecentFileList)
{
    std::vector<std::string> recent;
    CDocument::S_SetRecentFileHook([&recent](const std::string& path) { recent.push_back(path); });
    CDocument document;
    document.SetPathName("/maps/north.map");
    document.SetPathName("/maps/Test", false);
    CDocument::S_SetRecentFileHook(nullptr);
    EXPECT_EQ(recent, std::vector<std::string>{"/maps/north.map"});
    EXPECT_EQ(document.GetPathName(), "/maps/Test");
    EXPECT_TRUE(document.OnNewDocument());
    EXPECT_EQ(document.GetPathName(), "");
}
