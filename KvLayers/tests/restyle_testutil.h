// Restyle tests of the layer types: a recording display map filled with one
// line per culture for a user set under test and for a neighbour, whose
// drawing after a layer's Modify shows what each display-layer call did to
// each culture list (colour, width, line type, shown or hidden).  A case is
// a changed setting and the changes it must make; anything else that
// changes, in the user set or its neighbour, fails the case.
#pragma once

#include "layers_env.h"

#include "KvDbLayerData.h"
#include "KvDispLayer.h"
#include "KvDispPolyLine.h"

#include <map>
#include <ostream>
#include <set>
#include <string>
#include <variant>
#include <vector>

namespace layertest
{

// How one culture list looks when drawn.
struct Look {
    int colour = 1;
    int width = 1;
    int type = 1;
    bool shown = true;
    bool operator==(const Look& o) const
    {
        return colour == o.colour && width == o.width && type == o.type && shown == o.shown;
    }
};

// One change a restyle makes: attribute 'c' colour, 'w' width, 't' line
// type, 'v' shown (value 0 or 1), on a culture.
struct Change {
    int culture;
    char attr;
    int value;
    bool operator<(const Change& o) const
    {
        return culture != o.culture ? culture < o.culture : attr != o.attr ? attr < o.attr : value < o.value;
    }
    bool operator==(const Change& o) const { return culture == o.culture && attr == o.attr && value == o.value; }
};

inline std::ostream& operator<<(std::ostream& out, const Change& c)
{
    return out << "{" << c.culture << " " << c.attr << " " << c.value << "}";
}

using Changes = std::set<Change>;

// A display map with one line drawn in colour 1, width 1 and type 1 per
// culture of two user sets of one layer.
class RestyleMap : public RecordingMap
{
public:
    RestyleMap(CKvMapBounds* bounds, E_Layer layer, std::vector<int> cultures, int post, int uset, int neighbour)
        : RecordingMap(bounds)
        , m_layer(layer)
        , m_cultures(std::move(cultures))
        , m_post(post)
        , m_uset(uset)
        , m_neighbour(neighbour)
    {
        for (int u : {uset, neighbour}) {
            for (int culture : m_cultures) {
                auto* line = new CKvDispPolyLine({CKvDispPoint(0, 0, 0, true), CKvDispPoint(10, 10, 0, true)});
                line->SetColor(1, 0);
                line->SetLineWidth(1, 0);
                line->SetLineType(1, 0);
                map.AddItem(line, layer, post, u, static_cast<KVCulture>(culture), false);
            }
        }
        for (int u : {uset, neighbour})
            map.CloseFiles(layer, post, u);
    }

    // The changes against the first look of the user set under test; the
    // neighbour must look as it did.  Hidden cultures are drawn again, shown,
    // for their other attributes.
    Changes ChangesMade()
    {
        const std::set<int> shown = ShownCultures(m_uset), shownNext = ShownCultures(m_neighbour);
        if (CKvDispLayer* display = map.GetDispLayer(m_layer))
            display->SetVisibility(true, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                                   CKvDispMap::DISP_ALL_CULTURES);
        const std::map<int, Look> looks = LooksOf(m_uset);
        const std::map<int, Look> next = LooksOf(m_neighbour);
        Changes changes;
        for (int culture : m_cultures) {
            EXPECT_TRUE(shownNext.count(culture)) << "the neighbour's culture " << culture << " was hidden";
            EXPECT_EQ(next.at(culture), Look()) << "the neighbour's culture " << culture << " changed";
            const Look& look = looks.at(culture);
            if (look.colour != 1)
                changes.insert({culture, 'c', look.colour});
            if (look.width != 1)
                changes.insert({culture, 'w', look.width});
            if (look.type != 1)
                changes.insert({culture, 't', look.type});
            if (!shown.count(culture))
                changes.insert({culture, 'v', 0});
        }
        return changes;
    }

    // The cultures of a user set that draw.
    std::set<int> ShownCultures(int uset)
    {
        std::set<int> shown;
        for (const auto& [culture, look] : LooksOf(uset)) {
            if (look.shown)
                shown.insert(culture);
        }
        return shown;
    }

    // Every culture list of a user set as drawn (a hidden one draws nothing).
    std::map<int, Look> LooksOf(int uset)
    {
        Forget();
        map.Draw(m_layer, m_post, uset, C_CULT_ALL_TEXT, false);
        std::map<int, Look> looks;
        for (int culture : m_cultures)
            looks[culture].shown = false;
        for (const T_KV_RECORDED& r : Drawn(m_layer, "polyline", m_post, uset))
            looks[r.culture] = Look{r.colour, r.width, r.type, true};
        return looks;
    }

private:
    E_Layer m_layer;
    std::vector<int> m_cultures;
    int m_post, m_uset, m_neighbour;
};

// A setting and the value it takes (set changed in the store).
struct Setting {
    std::string key;
    std::variant<int, bool, std::string, std::vector<std::string>> value;
};

inline void Put(CKvSettings& settings, const Setting& s)
{
    if (auto* v = std::get_if<int>(&s.value))
        settings.SetInteger(s.key, *v);
    else if (auto* b = std::get_if<bool>(&s.value))
        settings.SetBoolean(s.key, *b);
    else if (auto* t = std::get_if<std::string>(&s.value))
        settings.SetString(s.key, *t);
    else
        settings.SetVecString(s.key, std::get<std::vector<std::string>>(s.value));
}

// One case of a restyle table: settings of its own besides the kept ones,
// the settings it changes and the changes they must make.
struct RestyleCase {
    const char* name;
    std::vector<Setting> own, changed;
    Changes expected;
};

// A restyle test of a layer type: the settings of a case (kept ones first,
// their changed flags cleared, then the changed ones), a display map filled
// for the cultures, and the type's Modify of the user set.
class RestyleTest : public LayerTest
{
protected:
    void Bind(CKvLayer& layer, E_Layer id)
    {
        UseLayer(id);
        layer.SetLayerID(id);
        layer.SetSettings(&m_settings);
        layer.SetLayerData(&m_store);
        m_layer = &layer;
        m_id = id;
    }

    void Prepare(const std::vector<Setting>& kept, const std::vector<Setting>& changed)
    {
        m_settings.DeleteAll();
        for (const Setting& s : kept)
            Put(m_settings, s);
        m_settings.ResetChanged();
        for (const Setting& s : changed)
            Put(m_settings, s);
    }

    // The changes Modify of the user set makes, the neighbour user set kept.
    Changes Restyle(const std::vector<int>& cultures, int post, int uset, int neighbour)
    {
        RestyleMap display(&m_bounds, m_id, cultures, post, uset, neighbour);
        m_layer->SetDispMap(&display.map);
        m_refreshed = m_layer->Refresh("Post#" + std::to_string(post), "USET#" + std::to_string(uset));
        EXPECT_TRUE(m_layer->Modify("Post#" + std::to_string(post), "USET#" + std::to_string(uset), &m_progress,
                                    &m_bounds));
        Changes changes = display.ChangesMade();
        m_layer->SetDispMap(nullptr);
        return changes;
    }

    // Every case of the table on post 1: user set 2 restyled, user set 1 its
    // neighbour.  Unless told otherwise, the layer's Refresh must tell
    // whether Modify restyles anything.
    void Check(const std::vector<int>& cultures, const std::vector<Setting>& kept,
               const std::vector<RestyleCase>& cases)
    {
        for (const RestyleCase& c : cases) {
            SCOPED_TRACE(c.name);
            std::vector<Setting> all = kept;
            all.insert(all.end(), c.own.begin(), c.own.end());
            Prepare(all, c.changed);
            EXPECT_EQ(Restyle(cultures, 1, 2, 1), c.expected);
            if (m_refreshAgrees) {
                EXPECT_EQ(m_refreshed, !c.expected.empty());
            }
        }
    }

    // Without a display layer Modify and Refresh answer false and log the
    // missing-layer line (`logged` times in all).
    void ExpectMissingLayer(const std::string& line, int logged = 2)
    {
        RecordingMap empty(&m_bounds);
        m_layer->SetDispMap(&empty.map);
        m_settings.SetInteger("Post#1\\USET#0\\COLOR", 3);
        const std::string status = CKvLayerInfo::GetLayerTitle(m_id) + " - Modifying Primitives...";
        const int lines = LogCount(line, false), statuses = LogCount(status, false);
        EXPECT_FALSE(m_layer->Modify("Post#1", "USET#0", &m_progress, &m_bounds));
        EXPECT_FALSE(m_layer->Refresh("Post#1", "USET#0"));
        EXPECT_EQ(LogCount(line, false) - lines, logged);
        EXPECT_EQ(LogCount(status, false), statuses);
        m_layer->SetDispMap(nullptr);
    }

    CKvLayer* m_layer = nullptr;
    bool m_refreshed = false;    // what Refresh answered before the last Restyle
    bool m_refreshAgrees = true; // Refresh answers whether Modify restyles anything
    CKvDbLayerData m_store;
    E_Layer m_id = L_NO_LAYER;
};

} // namespace layertest
