// The 17-bucket index behind culture lists and label offsets, against a
// plain model: the same keys and values after random sets (Set, or Get and
// assignment) and removals, and the walk order buckets 0 to 16, each chain
// newest key first, a key set again keeping its place; walks that lose their
// next entry; values that do not move as the index grows.
#include "KvDispHashIndex_p.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>

using kvdisp::HashIndex;
using kvdisp::IntBucketHash;
using kvdisp::TextBucketHash;

namespace {

// Key -> (value, sequence of its first set since it was last absent).
struct Model
{
    std::map<unsigned, std::pair<long, long>> entries;
    long sequence = 0;

    void Set(unsigned key, long value)
    {
        auto found = entries.find(key);
        if (found != entries.end())
            found->second.first = value;
        else
            entries[key] = {value, sequence++};
    }
    // Buckets (key / 16) % 17 ascending; within a bucket the newest first.
    std::vector<unsigned> Walk() const
    {
        std::vector<std::pair<std::pair<unsigned, long>, unsigned>> order;
        for (const auto& [key, entry] : entries)
            order.push_back({{(key / 16) % 17, -entry.second}, key});
        std::sort(order.begin(), order.end());
        std::vector<unsigned> keys;
        for (const auto& item : order)
            keys.push_back(item.second);
        return keys;
    }
};

std::vector<unsigned> WalkIndex(HashIndex<unsigned, long, IntBucketHash>& index)
{
    std::vector<unsigned> keys;
    unsigned key = 0;
    long* value = nullptr;
    for (bool more = index.First(key, value); more; more = index.Next(key, value))
        keys.push_back(key);
    return keys;
}

} // namespace

TEST(HashIndex, MatchesAPlainModelUnderRandomSetsAndRemovals)
{
    HashIndex<unsigned, long, IntBucketHash> index;
    Model model;
    std::mt19937 random(20251217);
    std::uniform_int_distribution<unsigned> keys(0, 3000);
    for (int step = 0; step < 20000; ++step) {
        const unsigned key = keys(random);
        if (random() % 3 == 0) {
            EXPECT_EQ(index.Remove(key), model.entries.erase(key) == 1);
        } else {
            if (random() % 2 == 0)
                index.Set(key, step);
            else
                index.Get(key) = step;
            model.Set(key, step);
        }
        if (step % 1000 == 0) {
            ASSERT_EQ(index.Size(), model.entries.size());
            ASSERT_EQ(WalkIndex(index), model.Walk()) << "step " << step;
        }
    }
    for (const auto& [key, entry] : model.entries) {
        const long* value = index.Find(key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(*value, entry.first);
    }
    EXPECT_EQ(index.Find(5000), nullptr);
}

TEST(HashIndex, WalkGoesOnWhenItsNextEntryIsRemoved)
{
    HashIndex<unsigned, long, IntBucketHash> index;
    for (unsigned key : {1u, 2u, 3u, 17u, 16u}) // bucket 0: 3, 2, 1; bucket 1: 16, 17
        index.Set(key, key);
    unsigned key = 0;
    long* value = nullptr;
    ASSERT_TRUE(index.First(key, value));
    EXPECT_EQ(key, 3u);
    index.Remove(2); // the next one
    std::vector<unsigned> rest;
    while (index.Next(key, value))
        rest.push_back(key);
    EXPECT_EQ(rest, std::vector<unsigned>({1, 16, 17}));
    for (unsigned k : {1u, 3u, 16u, 17u})
        index.Remove(k);
    EXPECT_TRUE(index.Empty());
    EXPECT_FALSE(index.First(key, value));
}

TEST(HashIndex, ValuesStayPutWhileTheIndexGrows)
{
    HashIndex<std::string, std::vector<unsigned>, TextBucketHash> index;
    index.Set("first", {1});
    std::vector<unsigned>* first = index.Find("first");
    for (unsigned i = 0; i < 50000; ++i)
        index.Set("key" + std::to_string(i), {i});
    EXPECT_EQ(index.Find("first"), first);
    EXPECT_EQ(*first, std::vector<unsigned>({1}));
    EXPECT_EQ(index.Size(), 50001u);
    EXPECT_EQ(*index.Find("key49999"), std::vector<unsigned>({49999}));
    // The text walk lists every key once.
    std::vector<std::string> keys = index.Keys();
    std::sort(keys.begin(), keys.end());
    EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end()) == keys.end());
    EXPECT_EQ(keys.size(), 50001u);
}
