// The restyle tests of the layer types: a layer over a probe map with one
// item per culture list in two user sets; a case changes some settings,
// runs Modify on one user set and checks how every probe looks afterwards,
// and what Refresh said before.
#pragma once

#include "layers_env.h"

#include <algorithm>
#include <functional>
#include <variant>

namespace layertest
{

using Value = std::variant<int, bool, std::vector<std::string>>;
using Look = ProbeMap::Look;

// The keys of the layer's post and of its restyled user set (see RestyleTest).
inline const std::string p = "Post#2\\", u = "Post#2\\USET#1\\";

struct RestyleCase {
    const char* name;
    std::vector<std::pair<std::string, Value>> before;  // set before the changes, flags cleared
    std::vector<std::pair<std::string, Value>> changes; // set afterwards: their flags are set
    std::map<int, Look> looks;                          // the probes that changed, by culture value
    bool refresh;                                       // what Refresh answers
};

class RestyleTest : public LayerTest
{
protected:
    // The layer under test: post Post#2, user sets USET#1 (restyled) and
    // USET#0 (must stay as it is).
    void Attach(CKvLayer& layer, E_Layer number, const std::vector<int>& cultures)
    {
        UseLayer(number);
        m_layer = &layer;
        m_number = number;
        m_cultures = cultures;
        layer.SetLayerID(number);
        layer.SetSettings(&m_settings);
        layer.SetDispMap(&m_map.map);
    }
    void Put(const std::string& key, const Value& value)
    {
        if (const int* number = std::get_if<int>(&value))
            Set(key, *number);
        else if (const bool* flag = std::get_if<bool>(&value))
            Set(key, *flag);
        else
            Set(key, std::get<std::vector<std::string>>(value));
    }
    void Run(const RestyleCase& c)
    {
        SCOPED_TRACE(c.name);
        m_settings.DeleteAll();
        m_map.map.Clear(m_number);
        m_map.Add(m_number, 2, 1, m_cultures);
        m_map.Add(m_number, 2, 0, m_cultures);
        for (const auto& [key, value] : c.before)
            Put(key, value);
        m_settings.ResetChanged();
        for (const auto& [key, value] : c.changes)
            Put(key, value);
        EXPECT_EQ(m_layer->Refresh("Post#2", "USET#1"), c.refresh);
        EXPECT_TRUE(m_layer->Modify("Post#2", "USET#1", &m_progress, &m_bounds));
        std::map<int, Look> expected;
        for (int culture : m_cultures) {
            if (culture > 65535) {
                for (int member = 1; member <= 6; ++member)
                    expected[(culture & ~0xffff) + member] = ProbeMap::kUntouched;
            } else {
                expected[culture] = ProbeMap::kUntouched;
            }
        }
        for (const auto& [culture, look] : c.looks)
            expected[culture] = look;
        std::erase_if(expected, [](const auto& entry) { return !entry.second.shown; }); // hidden: not drawn
        EXPECT_EQ(Describe(m_map.Looks(m_number, 2, 1)), Describe(expected));
        // The other user set of the post is never touched.
        std::map<int, Look> untouched;
        for (const auto& [culture, look] : m_map.Looks(m_number, 2, 0))
            untouched[culture] = ProbeMap::kUntouched;
        EXPECT_EQ(Describe(m_map.Looks(m_number, 2, 0)), Describe(untouched));
        const std::string status = CKvLayerInfo::GetLayerTitle(m_number) + " - Modifying Primitives...";
        EXPECT_NE(std::find(m_progress.statuses.begin(), m_progress.statuses.end(), status),
                  m_progress.statuses.end());
    }
    // Without a display layer: the line, false from both.
    void Missing(const std::string& line)
    {
        m_map.map.Clear(m_number);
        EXPECT_FALSE(m_layer->Modify("Post#1", "USET#0", &m_progress, &m_bounds));
        EXPECT_FALSE(m_layer->Refresh("Post#1", "USET#0"));
        EXPECT_EQ(LogCount(line, false), 2);
    }
    static std::vector<std::string> Describe(const std::map<int, Look>& looks)
    {
        std::vector<std::string> out;
        for (const auto& [culture, look] : looks)
            out.push_back(std::to_string(culture) + ": colour " + std::to_string(look.colour) + " width " +
                          std::to_string(look.width) + " type " + std::to_string(look.type) +
                          (look.shown ? "" : " hidden"));
        return out;
    }
    static Look Colour(int colour) { return {colour, 1, 1, true}; }
    static Look Width(int width) { return {1, width, 1, true}; }
    static Look Type(int type) { return {1, 1, type, true}; }
    static constexpr Look kHidden{-1, -1, -1, false};

    ProbeMap m_map{&m_bounds};
    CKvLayer* m_layer = nullptr;
    E_Layer m_number = L_NO_LAYER;
    std::vector<int> m_cultures;
};

} // namespace layertest
