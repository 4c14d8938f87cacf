// The editor's popup menu outside a widget application: it cannot be made,
// the user is told, and a test's chooser stands in for it.
#include "KvDispEditUi_p.h"
#include "kvmessagebox.h"

#include <gtest/gtest.h>

TEST(EditPopupMenu, WithoutAWidgetApplicationTheMenuFailsAndSaysSo)
{
    kvui::MessageCapture boxes;
    EXPECT_FALSE(kvdispedit::CreatePopupMenu());
    ASSERT_EQ(boxes.Texts(), std::vector<std::string>{"Create menu failed!"});
    EXPECT_EQ(kvdispedit::TrackPopupMenu(nullptr, QPoint(), {{"A-1", 1224}, {"A-2", 1225}}), 0);

    kvdispedit::SetPopupMenuHook([](const kvdispedit::MenuEntries& entries) { return entries.back().second; });
    boxes.Clear();
    EXPECT_TRUE(kvdispedit::CreatePopupMenu());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(kvdispedit::TrackPopupMenu(nullptr, QPoint(), {{"A-1", 1224}, {"A-2", 1225}}), 1225);
    kvdispedit::SetPopupMenuHook(nullptr);
}
