// Helpers of the layer-default tests: expected items as (key, type, value)
// rows, checked against a store, a manager whose project and installation
// option a test chooses, and small readers of a store.
#pragma once

#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvregistry.h"
#include "kvset_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

namespace kvdefaults {

using Strings = std::vector<std::string>;
using Value = std::variant<int, double, std::string, bool, Strings>;

// One expected item: its key (relative to the prefix it is checked under),
// its type and its value.
struct Item
{
    std::string key;
    Value value;
};

inline Item Int(std::string key, int value)
{
    return {std::move(key), value};
}
inline Item Dbl(std::string key, double value)
{
    return {std::move(key), value};
}
inline Item Str(std::string key, std::string value)
{
    return {std::move(key), std::move(value)};
}
inline Item Bool(std::string key, bool value)
{
    return {std::move(key), value};
}
inline Item List(std::string key, Strings value)
{
    return {std::move(key), std::move(value)};
}

inline std::string Join(const std::string& prefix, const std::string& key)
{
    return prefix.empty() ? key : prefix + "\\" + key;
}

inline std::string Show(const Strings& list)
{
    std::string text = "[";
    for (size_t i = 0; i < list.size(); ++i)
        text += (i ? ", \"" : "\"") + list[i] + "\"";
    return text + "]";
}

// The item under prefix\key has the expected type and value (doubles to
// 1e-9).
inline ::testing::AssertionResult Has(const CKvSettings& store, const std::string& prefix, const Item& item)
{
    const std::string key = Join(prefix, item.key);
    std::ostringstream got;
    bool found = false;
    bool equal = false;
    if (auto* v = std::get_if<int>(&item.value)) {
        int value = 0;
        found = store.GetInteger(key, value);
        equal = found && value == *v;
        got << value;
    } else if (auto* v = std::get_if<double>(&item.value)) {
        double value = 0;
        found = store.GetDouble(key, value);
        equal = found && std::fabs(value - *v) < 1e-9;
        got << value;
    } else if (auto* v = std::get_if<std::string>(&item.value)) {
        std::string value;
        found = store.GetString(key, value);
        equal = found && value == *v;
        got << '"' << value << '"';
    } else if (auto* v = std::get_if<bool>(&item.value)) {
        bool value = false;
        found = store.GetBoolean(key, value);
        equal = found && value == *v;
        got << (value ? "true" : "false");
    } else if (auto* v = std::get_if<Strings>(&item.value)) {
        Strings value;
        found = store.GetVecString(key, value);
        equal = found && value == *v;
        got << Show(value);
    }
    if (!found)
        return ::testing::AssertionFailure() << key << ": missing or of another type";
    if (!equal)
        return ::testing::AssertionFailure() << key << ": holds " << got.str();
    return ::testing::AssertionSuccess();
}

inline void ExpectItems(const CKvSettings& store, const std::string& prefix, const std::vector<Item>& items)
{
    for (const Item& item : items)
        EXPECT_TRUE(Has(store, prefix, item));
}

// The six change lists, in file order.
inline const Strings& ChangeListKeys()
{
    static const Strings keys{"POST_REQUERY", "POST_REBUILD", "POST_MODIFY",
                              "USET_REQUERY", "USET_REBUILD", "USET_MODIFY"};
    return keys;
}

// Whether the store holds the key with any type.
inline bool Exists(const CKvSettings& store, const std::string& key)
{
    bool changed = false;
    return store.GetChanged(key, changed);
}

inline std::optional<Strings> ListOf(const CKvSettings& store, const std::string& key)
{
    Strings list;
    if (!store.GetVecString(key, list))
        return std::nullopt;
    return list;
}

// The number of items whose key begins with the prefix.
inline int CountUnder(const CKvSettings& store, const std::string& prefix)
{
    std::unique_ptr<CKvSettings> group(store.GetSettingsSubset(prefix));
    return group->GetSettingsCount();
}

// The names in the change lists of a store that no item stands for: a name
// of a POST_ list is looked for under the first post, one of a USET_ list
// under the first user set of that post.
inline Strings MissingListedKeys(const CKvSettings& store)
{
    Strings posts, usets, missing;
    store.GetVecString("POST_LIST", posts);
    const std::string post = posts.empty() ? std::string() : posts.front();
    store.GetVecString(Join(post, "USET_LIST"), usets);
    const std::string uset = usets.empty() ? post : Join(post, usets.front());
    for (const std::string& list : ChangeListKeys()) {
        const std::string& prefix = list.rfind("USET_", 0) == 0 ? uset : post;
        for (const std::string& name : ListOf(store, list).value_or(Strings{}))
            if (!Exists(store, Join(prefix, name)))
                missing.push_back(list + ": " + name);
    }
    return missing;
}

// The keys a layer restyles that no change list brings to the modify or
// rebuild level: a user-set key is looked for in USET_MODIFY and
// USET_REBUILD, a post key in POST_MODIFY and POST_REBUILD.
inline Strings UnrefreshedKeys(const CKvSettings& store, const Strings& uset, const Strings& post)
{
    auto listed = [&store](const char* modify, const char* rebuild, const std::string& key) {
        for (const char* list : {modify, rebuild}) {
            const Strings names = ListOf(store, list).value_or(Strings{});
            if (std::find(names.begin(), names.end(), key) != names.end())
                return true;
        }
        return false;
    };
    Strings missing;
    for (const std::string& key : uset)
        if (!listed("USET_MODIFY", "USET_REBUILD", key))
            missing.push_back(key);
    for (const std::string& key : post)
        if (!listed("POST_MODIFY", "POST_REBUILD", key))
            missing.push_back(key);
    return missing;
}

// One layer's items under its post "Post#1" and the keys of its restyle
// table: those of the user set "USET#0", those of the post, and the chosen
// texts whose colour and weight it restyles.
struct LayerDefaults
{
    E_Layer layer;
    std::vector<Item> post;
    Strings usetRestyled;
    Strings postRestyled;
    Strings textsRestyled = {};
};

// The post holds its items and nothing else; the layer starts hidden with
// its one post.
inline void ExpectHiddenLayerPost(const CKvSettings& store, const LayerDefaults& layer)
{
    ExpectItems(store, "Post#1", layer.post);
    EXPECT_EQ(CountUnder(store, "Post#1\\"), static_cast<int>(layer.post.size()));
    ExpectItems(store, "", {Bool("ON_OFF", false), List("POST_LIST", {"Post#1"})});
}

// Every key of the restyle table is written, and those of the user set and
// the post reach the layer through its change lists.
inline void ExpectRestyledKeys(const CKvSettings& store, const LayerDefaults& layer)
{
    for (const std::string& key : layer.usetRestyled)
        EXPECT_TRUE(Exists(store, "Post#1\\USET#0\\" + key)) << key;
    for (const std::string& key : layer.postRestyled)
        EXPECT_TRUE(Exists(store, "Post#1\\" + key)) << key;
    for (const std::string& text : layer.textsRestyled)
        for (const char* key : {"TEXT_COLOR", "TEXT_WEIGHT"})
            EXPECT_TRUE(Exists(store, "Post#1\\" + text + "\\" + key)) << text << " " << key;
    EXPECT_EQ(UnrefreshedKeys(store, layer.usetRestyled, layer.postRestyled), Strings{});
}

// The settings text of a store (change lists are left out by the writer).
inline std::string Dump(CKvSettings& store)
{
    std::ostringstream out;
    store.WriteSettingsFile(out, false);
    return out.str();
}

// The items whose key begins with the prefix, as settings text with the
// prefix replaced by "P": two groups compare equal when their items do.
inline std::string DumpGroup(const CKvSettings& store, const std::string& prefix)
{
    std::unique_ptr<CKvSettings> group(store.GetSettingsSubset(prefix));
    std::string text = Dump(*group);
    for (size_t at = 0; (at = text.find(prefix, at)) != std::string::npos; at += 1)
        text.replace(at, prefix.size(), "P");
    return text;
}

// The registry key of the installation in the tests.
inline const char* const kInstallKey = "SOFTWARE\\KORVANE\\TAMBRIN";

// A test with a work folder of its own; the installation option and the
// project are the test's choice.
class DefaultsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvsettest::UseWorkFolder(m_folder);
        kvsettest::ClearMessages();
    }

    // A populated manager; gis: the project information says GIS (none
    // without); install: the installation option in the registry (none
    // when empty).
    std::unique_ptr<CKvSettingsManager> Manager(std::optional<bool> gis = std::nullopt,
                                                const std::string& install = std::string())
    {
        kvsettest::UseWorkFolder(m_folder, install);
        if (install.empty())
            KvRegDeleteValue(kInstallKey, "INSTALL_OPTION");
        CKvProjectInfo* info = nullptr;
        if (gis) {
            m_info.SetISGIS(*gis);
            info = &m_info;
        }
        return std::make_unique<CKvSettingsManager>(true, info);
    }

    kvsettest::TempFolder m_folder;
    CKvProjectInfo m_info;
};

} // namespace kvdefaults
