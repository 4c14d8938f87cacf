// Group operations: the group rule (name and backslash) against the prefix
// rule (plain text), merge, replace, used fields and changed groups.
#include "KvSettings.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::vector<std::string> Keys(const CKvSettings& s, const std::vector<std::string>& candidates)
{
    std::vector<std::string> present;
    for (const std::string& key : candidates) {
        bool changed = false;
        if (s.GetChanged(key, changed))
            present.push_back(key);
    }
    return present;
}

const std::vector<std::string> kCandidates = {"D1",      "D1\\COLOR", "D1\\\\X",   "D10\\COLOR", "D1X",
                                              "B\\COLOR", "B\\B_LIST", "A\\COLOR", "A\\A_LIST", "OUT"};

CKvSettings GroupStore()
{
    CKvSettings s;
    s.SetInteger("D1\\COLOR", 1);
    s.SetInteger("D10\\COLOR", 2);
    s.SetInteger("D1X", 3);
    return s;
}

} // namespace

TEST(CKvSettingsSubset, GroupRuleAgainstPrefixRule)
{
    CKvSettings s = GroupStore();
    EXPECT_TRUE(s.DeleteDataset("D1"));
    EXPECT_EQ(Keys(s, kCandidates), (std::vector<std::string>{"D10\\COLOR", "D1X"}));

    s = GroupStore();
    std::unique_ptr<CKvSettings> all(s.GetSettingsSubset("D1"));
    EXPECT_EQ(Keys(*all, kCandidates), (std::vector<std::string>{"D1\\COLOR", "D10\\COLOR", "D1X"}));
    std::unique_ptr<CKvSettings> group(s.GetSettingsSubset("D1\\"));
    EXPECT_EQ(Keys(*group, kCandidates), (std::vector<std::string>{"D1\\COLOR"}));
}

TEST(CKvSettingsSubset, DeleteDatasetAlwaysAppendsTheBackslash)
{
    CKvSettings s = GroupStore();
    s.SetInteger("D1\\\\X", 4);
    s.DeleteDataset("D1\\");
    EXPECT_EQ(Keys(s, kCandidates), (std::vector<std::string>{"D1\\COLOR", "D10\\COLOR", "D1X"}));
}

TEST(CKvSettingsSubset, SubsetIsAnIndependentCopy)
{
    CKvSettings s = GroupStore();
    s.SetLayerID(L_LEASES);
    s.SetFilename("Leases.tsf");
    s.SetVersion(4.0);
    s.ResetChanged();
    s.SetChanged("D1\\COLOR", true);
    std::unique_ptr<CKvSettings> sub(s.GetSettingsSubset("D1\\"));
    EXPECT_EQ(sub->GetLayerID(), L_LEASES);
    EXPECT_EQ(sub->GetFilename(), "Leases.tsf");
    EXPECT_EQ(sub->GetVersion(), 5.1);
    bool changed = false;
    ASSERT_TRUE(sub->GetChanged("D1\\COLOR", changed));
    EXPECT_TRUE(changed);
    sub->SetInteger("D1\\COLOR", 9);
    int color = 0;
    s.GetInteger("D1\\COLOR", color);
    EXPECT_EQ(color, 1);
}

TEST(CKvSettingsSubset, MergeReplacesTheGroupAndCopiesEverything)
{
    CKvSettings s = GroupStore();
    s.SetInteger("D1\\\\X", 4);
    CKvSettings edited;
    edited.SetInteger("D1\\COLOR", 7);
    edited.SetInteger("OUT", 8);
    edited.ResetChanged();
    s.MergeSettingsSubset("D1", &edited);
    EXPECT_EQ(Keys(s, kCandidates), (std::vector<std::string>{"D1\\COLOR", "D10\\COLOR", "D1X", "OUT"}));
    int value = 0;
    s.GetInteger("D1\\COLOR", value);
    EXPECT_EQ(value, 7);
    bool changed = true;
    s.GetChanged("OUT", changed);
    EXPECT_FALSE(changed);
    EXPECT_EQ(edited.GetSettingsCount(), 2);

    // Merging a store into itself keeps what survives the deletion.
    s.MergeSettingsSubset("D10", &s);
    EXPECT_EQ(Keys(s, kCandidates), (std::vector<std::string>{"D1\\COLOR", "D1X", "OUT"}));
}

TEST(CKvSettingsSubset, ReplaceRenamesEveryOccurrence)
{
    CKvSettings s;
    s.SetInteger("B\\COLOR", 1);
    s.SetInteger("B\\OLD", 1);
    CKvSettings first;
    first.SetInteger("A\\COLOR", 5);
    first.SetVecString("A\\A_LIST", {"x"});
    s.ReplaceSettingsSubset("B", "A", &first);
    EXPECT_EQ(Keys(s, kCandidates), (std::vector<std::string>{"B\\COLOR", "B\\B_LIST"}));
    bool changed = false;
    EXPECT_FALSE(s.GetChanged("B\\OLD", changed));
    int color = 0;
    s.GetInteger("B\\COLOR", color);
    EXPECT_EQ(color, 5);

    // Two source keys giving one new key: the later one in key order wins.
    CKvSettings clash;
    clash.SetInteger("AX", 1);
    clash.SetInteger("BX", 2);
    CKvSettings target;
    target.ReplaceSettingsSubset("B", "A", &clash);
    target.GetInteger("BX", color);
    EXPECT_EQ(color, 2);
    EXPECT_EQ(target.GetSettingsCount(), 1);

    CKvSettings unchanged;
    unchanged.ReplaceSettingsSubset("B", "", &first);
    EXPECT_EQ(Keys(unchanged, kCandidates), (std::vector<std::string>{"A\\COLOR", "A\\A_LIST"}));
}

TEST(CKvSettingsSubset, MergeUsedFieldAppendsNewFieldsOnce)
{
    CKvSettings s;
    s.SetVecString("Post#1\\USED_FIELDS", {"A", "B"});
    s.ResetChanged();
    std::vector<std::string> fields = {"B", "C", "C"};
    s.MergeUsedField("Post#1", fields);
    EXPECT_TRUE(fields.empty());
    std::vector<std::string> used;
    s.GetVecString("Post#1\\USED_FIELDS", used);
    EXPECT_EQ(used, (std::vector<std::string>{"A", "B", "C"}));
    bool changed = false;
    s.GetChanged("Post#1\\USED_FIELDS", changed);
    EXPECT_TRUE(changed);

    s.SetInteger("P2\\USED_FIELDS", 3);
    fields = {"X"};
    s.MergeUsedField("P2", fields);
    s.GetVecString("P2\\USED_FIELDS", used);
    EXPECT_EQ(used, std::vector<std::string>{"X"});
}

TEST(CKvSettingsSubset, SubsetChanged)
{
    CKvSettings s = GroupStore();
    s.ResetChanged();
    bool changed = true;
    s.GetSubsetChanged("NONE", changed);
    EXPECT_FALSE(changed);
    s.GetSubsetChanged("D1", changed);
    EXPECT_FALSE(changed);
    s.SetInteger("D1X", 4);
    s.GetSubsetChanged("D1\\", changed);
    EXPECT_FALSE(changed);
    s.GetSubsetChanged("D1", changed);
    EXPECT_TRUE(changed);
    s.GetSubsetChanged("D1X", changed);
    EXPECT_TRUE(changed);
}
