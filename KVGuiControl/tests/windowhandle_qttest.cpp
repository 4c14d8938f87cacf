// Window handles: a number per live widget, the widget back from it, and
// nothing once the widget is gone.
#include "KvWindowMessage.h"

#include "kvtestapp.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

TEST(WindowHandles, ANumberPerLiveWidgetAndNoneAfterIt)
{
    kvui::TestApplication();
    EXPECT_EQ(KvWindowHandle(nullptr), 0);
    EXPECT_EQ(KvWindowFromHandle(0), nullptr);
    auto* first = new QWidget;
    QWidget second;
    const int a = KvWindowHandle(first);
    const int b = KvWindowHandle(&second);
    EXPECT_GT(a, 0);
    EXPECT_GT(b, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(KvWindowHandle(first), a) << "the same number on each call";
    EXPECT_EQ(KvWindowFromHandle(a), first);
    EXPECT_EQ(KvWindowFromHandle(b), &second);
    EXPECT_EQ(KvWindowFromHandle(b + 1000), nullptr);
    delete first;
    EXPECT_EQ(KvWindowFromHandle(a), nullptr);
    // a widget made later does not take the old number
    QWidget third;
    EXPECT_NE(KvWindowHandle(&third), a);
    EXPECT_EQ(KvWindowFromHandle(b), &second);
}

} // namespace
