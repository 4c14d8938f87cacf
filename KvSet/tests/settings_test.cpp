// The settings store: typed get and set rules, deletion, changed flags,
// deep copies, layer titles and the debug log.
#include "KvSettings.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

#include <set>

using kvsettest::ReadText;
using kvsettest::TempFolder;

TEST(CKvSettings, GetFailsOnMissingKeyOrOtherTypeAndLeavesVariable)
{
    CKvSettings s;
    s.SetDouble("SCALE", 2.5);
    int i = 7;
    EXPECT_FALSE(s.GetInteger("SCALE", i));
    EXPECT_EQ(i, 7);
    EXPECT_FALSE(s.GetInteger("MISSING", i));
    EXPECT_EQ(i, 7);
    double d = 0.0;
    EXPECT_TRUE(s.GetDouble("SCALE", d));
    EXPECT_EQ(d, 2.5);

    std::vector<std::string> list = {"keep"};
    EXPECT_FALSE(s.GetVecString("SCALE", list));
    EXPECT_EQ(list, std::vector<std::string>{"keep"});
    s.SetVecString("LIST", {"a", "b"});
    EXPECT_TRUE(s.GetVecString("LIST", list));
    EXPECT_EQ(list, (std::vector<std::string>{"a", "b"}));
}

TEST(CKvSettings, SetReplacesAnItemOfAnotherType)
{
    CKvSettings s;
    s.SetString("K", "text");
    EXPECT_TRUE(s.SetInteger("K", 42));
    std::string text;
    EXPECT_FALSE(s.GetString("K", text));
    int i = 0;
    EXPECT_TRUE(s.GetInteger("K", i));
    EXPECT_EQ(i, 42);
    EXPECT_EQ(s.GetSettingsCount(), 1);
}

TEST(CKvSettings, EveryTypeReadsBack)
{
    CKvSettings s;
    s.SetInteger("I", -3);
    s.SetDouble("D", 1e-3);
    s.SetString("S", "two words");
    s.SetBoolean("B", true);
    s.SetVecInteger("VI", {1, 2});
    s.SetVecDouble("VD", {0.5});
    s.SetVecString("VS", {"", "x"});
    s.SetVecBoolean("VB", {true, false});
    int i = 0;
    double d = 0;
    std::string str;
    bool b = false;
    std::vector<int> vi = {9};
    std::vector<double> vd;
    std::vector<std::string> vs;
    std::vector<bool> vb;
    ASSERT_TRUE(s.GetInteger("I", i) && s.GetDouble("D", d) && s.GetString("S", str) && s.GetBoolean("B", b));
    ASSERT_TRUE(s.GetVecInteger("VI", vi) && s.GetVecDouble("VD", vd) && s.GetVecString("VS", vs)
                && s.GetVecBoolean("VB", vb));
    EXPECT_EQ(i, -3);
    EXPECT_EQ(d, 1e-3);
    EXPECT_EQ(str, "two words");
    EXPECT_TRUE(b);
    EXPECT_EQ(vi, (std::vector<int>{1, 2}));
    EXPECT_EQ(vd, std::vector<double>{0.5});
    EXPECT_EQ(vs, (std::vector<std::string>{"", "x"}));
    EXPECT_EQ(vb, (std::vector<bool>{true, false}));
}

TEST(CKvSettings, NewKeyAtInitialValueIsNotChanged)
{
    CKvSettings s;
    s.SetString("S", "N/A");
    s.SetInteger("I", 0);
    s.SetBoolean("B", false);
    s.SetVecString("V", {});
    EXPECT_FALSE(s.IsChanged());
    s.SetDouble("D", 0.5);
    EXPECT_TRUE(s.IsChanged());
    bool changed = false;
    EXPECT_TRUE(s.GetChanged("D", changed));
    EXPECT_TRUE(changed);
    s.ResetChanged();
    EXPECT_FALSE(s.IsChanged());
    EXPECT_TRUE(s.SetChanged("I", true));
    EXPECT_TRUE(s.IsChanged());
    EXPECT_FALSE(s.SetChanged("MISSING", true));
    changed = true;
    EXPECT_FALSE(s.GetChanged("MISSING", changed));
    EXPECT_TRUE(changed);
}

TEST(CKvSettings, DeleteAndCount)
{
    CKvSettings s;
    s.SetInteger("A", 1);
    s.SetInteger("B", 2);
    EXPECT_FALSE(s.Delete("C"));
    EXPECT_TRUE(s.Delete("A"));
    EXPECT_EQ(s.GetSettingsCount(), 1);
    s.DeleteAll();
    EXPECT_EQ(s.GetSettingsCount(), 0);
}

// Reads between the changes see every change: keys added, retyped, deleted
// one by one, by data set, all at once, and copied.
TEST(CKvSettings, ReadsBetweenChangesSeeEachChange)
{
    CKvSettings s;
    int i = 0;
    std::string text;
    s.SetInteger("DS1\\A", 1);
    ASSERT_TRUE(s.GetInteger("DS1\\A", i));
    s.SetInteger("DS1\\B", 2); // added after the first read
    ASSERT_TRUE(s.GetInteger("DS1\\B", i));
    EXPECT_EQ(i, 2);
    s.SetString("DS1\\A", "a"); // another type in its place
    EXPECT_FALSE(s.GetInteger("DS1\\A", i));
    ASSERT_TRUE(s.GetString("DS1\\A", text));
    EXPECT_EQ(text, "a");
    EXPECT_TRUE(s.Delete("DS1\\B"));
    EXPECT_FALSE(s.GetInteger("DS1\\B", i));
    s.SetInteger("DS2\\C", 3); // as many keys as before the deletion
    ASSERT_TRUE(s.GetInteger("DS2\\C", i));
    EXPECT_EQ(i, 3);
    s.DeleteDataset("DS1");
    EXPECT_FALSE(s.GetString("DS1\\A", text));
    s.SetInteger("DS1\\D", 4);
    ASSERT_TRUE(s.GetInteger("DS1\\D", i));
    const CKvSettings copy(s);
    s.DeleteAll();
    EXPECT_FALSE(s.GetInteger("DS2\\C", i));
    ASSERT_TRUE(copy.GetInteger("DS2\\C", i));
    EXPECT_EQ(i, 3);
    s = copy;
    ASSERT_TRUE(s.GetInteger("DS1\\D", i));
    EXPECT_EQ(i, 4);
}

// Values handed on through a store (a report's parameters) leave its
// revision as it was; what is set after keeps its values and moves it again.
TEST(CKvSettings, ValuesHandedOnLeaveTheRevision)
{
    CKvSettings s;
    s.SetInteger("MAP_PROJECTION", -1);
    const std::uint64_t before = s.GetRevision();
    {
        const CKvSettings::HandedOn report(s);
        s.SetInteger("MAP_PROJECTION", 5);
        s.SetBoolean("MAP_FEET", true);
    }
    EXPECT_EQ(s.GetRevision(), before);
    int projection = 0;
    bool feet = false;
    EXPECT_TRUE(s.GetInteger("MAP_PROJECTION", projection) && s.GetBoolean("MAP_FEET", feet));
    EXPECT_EQ(projection, 5);
    EXPECT_TRUE(feet);
    s.SetInteger("MAP_PROJECTION", 6);
    EXPECT_NE(s.GetRevision(), before);
}

// Every change of the store gives a revision never seen before; reads, a
// value set to what it is and deletions of what is not there give none,
// and a copy has its own.
TEST(CKvSettings, RevisionChangesWithEveryChangeOfAValue)
{
    CKvSettings s;
    std::set<std::uint64_t> seen = {s.GetRevision()};
    const auto changed = [&]() { return seen.insert(s.GetRevision()).second; };
    s.SetInteger("A\\SIZE", 1);
    EXPECT_TRUE(changed());
    s.SetInteger("A\\SIZE", 2);
    EXPECT_TRUE(changed());
    s.SetString("A\\NAME", "x");
    EXPECT_TRUE(changed());
    s.SetInteger("A\\ZERO", 0);
    EXPECT_TRUE(changed()) << "a new key holding the first value of its kind";
    s.SetDouble("A\\ZERO", 0.0);
    EXPECT_TRUE(changed()) << "another type under the key";
    int size = 0;
    std::string name;
    s.GetInteger("A\\SIZE", size);
    s.GetString("A\\NAME", name);
    s.SetChanged("A\\SIZE", false);
    s.SetInteger("A\\SIZE", 2);
    s.SetString("A\\NAME", "x");
    s.SetDouble("A\\ZERO", 1e-9);
    s.Delete("A\\NONE");
    s.DeleteDataset("B");
    EXPECT_FALSE(changed());
    CKvSettings copy(s);
    EXPECT_TRUE(seen.insert(copy.GetRevision()).second);
    s.Delete("A\\NAME");
    EXPECT_TRUE(changed());
    s.DeleteDataset("A");
    EXPECT_TRUE(changed());
    s.SetBoolean("B", true);
    EXPECT_TRUE(changed());
    s.DeleteAll();
    EXPECT_TRUE(changed());
    s.DeleteAll();
    EXPECT_FALSE(changed());
    s = copy;
    EXPECT_TRUE(changed());
}

TEST(CKvSettings, CopiesAreIndependentAndKeepFlags)
{
    CKvSettings source;
    source.SetLayerID(L_WELLS);
    source.SetFilename("Wells.tsf");
    source.SetInteger("COLOR", 5);
    source.SetString("NAME", "N/A");
    source.SetChanged("NAME", false);

    CKvSettings copy(source);
    EXPECT_EQ(copy.GetLayerID(), L_WELLS);
    EXPECT_EQ(copy.GetFilename(), "Wells.tsf");
    bool changed = false;
    EXPECT_TRUE(copy.GetChanged("COLOR", changed));
    EXPECT_TRUE(changed);
    EXPECT_TRUE(copy.GetChanged("NAME", changed));
    EXPECT_FALSE(changed);
    copy.SetInteger("COLOR", 6);
    copy.Delete("NAME");
    int color = 0;
    source.GetInteger("COLOR", color);
    EXPECT_EQ(color, 5);
    EXPECT_EQ(source.GetSettingsCount(), 2);

    CKvSettings assigned;
    assigned.SetVersion(4.0);
    assigned.SetInteger("OTHER", 1);
    assigned = source;
    EXPECT_EQ(assigned.GetSettingsCount(), 2);
    EXPECT_FALSE(assigned.GetInteger("OTHER", color));
    EXPECT_EQ(assigned.GetVersion(), 4.0);
    EXPECT_EQ(assigned.GetLayerID(), L_WELLS);
    const CKvSettings& itself = assigned;
    assigned = itself;
    EXPECT_EQ(assigned.GetSettingsCount(), 2);
}

TEST(CKvSettings, LayerTitles)
{
    struct Case
    {
        int layer;
        const char* title;
    };
    const Case cases[] = {
        {2, "Final Border"}, {4, "3 Mile Lines"}, {5, "8 G Lines"}, {13, "Leases"},
        {25, "Wells"},       {30, "Datasets"},    {59, "Datasets"}, {60, "Well Directionals"},
        {61, "Datasets"},    {65, "Well Logs"},   {91, "KV Drawing"}, {94, "Landmark"},
        {99, "Datasets"},    {100, "Datasets"},
    };
    CKvSettings s;
    EXPECT_EQ(s.GetLayerString(), "Datasets");
    for (const Case& c : cases) {
        s.SetLayerID(static_cast<E_Layer>(c.layer));
        EXPECT_EQ(s.GetLayerString(), c.title) << c.layer;
    }
}

TEST(CKvSettings, AddNewSetItemLogsToTheLayersDebugFile)
{
    TempFolder folder;
    kvsettest::UseWorkFolder(folder);
    CKvSettings s;
    s.SetLayerID(L_LEASES);
    s.SetString("K", "x");
    EXPECT_FALSE(s.AddNewSetItem("N", 1));
    EXPECT_EQ(s.GetSettingsCount(), 1);
    EXPECT_TRUE(s.AddNewSetItem("K", 0));
    int value = 9;
    EXPECT_TRUE(s.GetInteger("K", value));
    EXPECT_EQ(value, 0);
    bool changed = true;
    s.GetChanged("K", changed);
    EXPECT_FALSE(changed);
    const std::string log = ReadText(kvsettest::NativeWorkFolder() + "/Leases.dbg");
    EXPECT_EQ(log, "CKvSettings::AddNewSetItem - Leases\r\n"
                   "CKvSettings::AddNewSetItem - Leases\r\n"
                   "K , C_SET_INT\r\n");
}
