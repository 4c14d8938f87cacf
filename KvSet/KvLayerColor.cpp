// Layer colour to culture colours: the single colour chosen for a whole
// layer ("Post#1\LAYER_COLOR", 8 when missing) is written into every
// culture colour key of post 1 of that layer.  Layers without a list here
// (Wells, its sub-layers, Bids, Scout, Custom, the external layers ...) are
// left as they are.
#include "KvSettingsManager.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"

#include <initializer_list>

namespace {

class ColorWriter
{
public:
    ColorWriter(CKvSettings& settings, int color)
        : m_settings(settings)
        , m_color(color)
    {
    }

    // Keys under "Post#1", each given as its segments.
    void Post(std::initializer_list<std::string> segments, int color) const
    {
        std::string key = KVS_POST_1;
        for (const std::string& segment : segments)
            key += "\\" + segment;
        m_settings.SetInteger(key, color);
    }
    void Post(std::initializer_list<std::string> segments) const { Post(segments, m_color); }
    void Uset(const std::string& leaf) const { Post({KVS_USET_0, leaf}); }

    // F\TEXT_COLOR for each field F of "Post#1\CHOSEN_LIST_ITEMS".
    void ChosenFields() const
    {
        std::vector<std::string> fields;
        m_settings.GetVecString(KVS_POST_1 + "\\" + KVS_CHOSEN_LIST_ITEMS, fields);
        for (const std::string& field : fields)
            Post({field, KVS_TEXT_COLOR});
    }

    // The text colour of the field-like layers: the next colour number when
    // the user set fills with colour (255 wraps to 1), else the layer colour.
    void FieldColor() const
    {
        bool fill = false;
        m_settings.GetBoolean(KVS_POST_1 + "\\" + KVS_USET_0 + "\\" + KVS_LEASE_COLOR_FILL, fill);
        int text = m_color;
        if (fill)
            text = m_color == 255 ? 1 : m_color + 1;
        Post({KVS_FIELD_COLOR}, text);
    }

    // The first two names of the legend list.
    void Legends() const
    {
        std::vector<std::string> names = {KVS_WELL_LEGEND, KVS_LEASE_LEGEND};
        m_settings.GetVecString(KVS_POST_1 + "\\" + KVS_LEGEND_DETAIL + "\\" + KVS_SUB_DIR_VEC, names);
        for (size_t i = 0; i < names.size() && i < 2; ++i)
            for (const std::string* leaf : {&KVS_TD_TEXT_COLOR, &KVS_TD_LINE_COLOR, &KVS_TD_FILL_COLOR})
                Post({KVS_LEGEND_DETAIL, names[i], *leaf});
    }

    // The Final Border's border lines and detail texts.  The line-type keys
    // of the trim and border lines hold line types, not colours, and are
    // left alone.
    void FinalBorder() const
    {
        Post({KVS_BORDER_DETAIL, KVS_TRIM_LINE, KVS_LINECOLOR});
        Post({KVS_BORDER_DETAIL, KVS_BORDER_LINE, KVS_LINECOLOR});
        for (const std::string* detail :
             {&KVS_PROJ_TEXT_DETAIL, &KVS_SCALE_TEXT_DETAIL, &KVS_NORTH_ARROW_DETAIL, &KVS_TITLE_BLOCK_DETAIL})
            for (const std::string* leaf : {&KVS_TD_TEXT_COLOR, &KVS_TD_LINE_COLOR, &KVS_TD_FILL_COLOR})
                Post({*detail, *leaf});
        Legends();
    }

private:
    CKvSettings& m_settings;
    int m_color;
};

void WriteLayerColors(const ColorWriter& w, int layer)
{
    switch (layer) {
    case 15: // Pipelines
        w.Uset(KVS_COLOR);
        w.ChosenFields();
        w.Post({KVS_SYMBOL_COLOR});
        break;
    case 66: // Platforms
        w.Uset(KVS_COLOR);
        w.ChosenFields();
        break;
    case 13: // Leases
        w.Uset(KVS_COLOR);
        w.ChosenFields();
        w.Post({KVS_LEASE_BOUND_COLOR});
        w.Post({KVS_NBL_COLOR});
        for (const std::string* group : {&KVS_MUL_LESSEE, &KVS_MUL_LEASEOPT, &KVS_MUL_LEASEPRO})
            w.Post({*group, KVS_USET_1, KVS_COLOR});
        break;
    case 56: case 57: case 7: case 6: case 4: case 5: // boundary lines
        w.Post({KVS_COLOR});
        break;
    case 3: // Lease Blocks
        w.Uset(KVS_COLOR);
        w.Uset(KVS_COLOR_FILL_BAND);
        w.Post({KVS_TEXT_COLOR});
        break;
    case 8: // Concessions
        w.Uset(KVS_COLOR);
        w.Post({KVS_TEXT_COLOR});
        break;
    case 28: case 70: case 71: case 72: case 26: // field-like layers, 3D Shotpoints
        w.Post({KVS_COLOR});
        w.Uset(KVS_COLOR);
        w.Uset(KVS_FILL_COLOR);
        w.FieldColor();
        break;
    case 31: // Tick Marks
        for (const std::string* key :
             {&KVS_XY_EDGE_TICK_COLOR, &KVS_XY_ANNOTATE_X_COLOR, &KVS_XY_ANNOTATE_Y_COLOR, &KVS_XY_CENTER_TICK_COLOR,
              &KVS_LL_EDGE_TICK_COLOR, &KVS_LL_ANNOTATE_LAT_COLOR, &KVS_LL_ANNOTATE_LON_COLOR,
              &KVS_LL_CENTER_TICK_COLOR, &KVS_TM_BNDS_COLOR})
            w.Post({*key});
        break;
    case 10: // Water Depth
        w.Post({KVS_WD_TEXT_COLOR});
        w.Post({KVS_WD_LINECOLOR});
        w.Post({KVS_WD_POLYGONCOLOR});
        break;
    case 67: // APDs: the symbol border stays black
        w.Uset(KVS_COLOR);
        w.ChosenFields();
        w.Post({KVS_APD_SYMBOL_BORDER_COLOR}, 0);
        break;
    case 68: // Plans
        w.Uset(KVS_COLOR);
        w.Uset(KVS_COLOR_FILL_BAND);
        w.Uset(KVS_SYMBOL_COLOR);
        w.Post({KVS_PLAN_SYMBOL_BORDER_COLOR});
        w.ChosenFields();
        break;
    case 16: // 2D Shotpoints
        w.Uset(KVS_COLOR);
        for (const std::string* key :
             {&KVS_2D_SYMBOL_COLOR, &KVS_2D_TEXT_COLOR, &KVS_2D_LN_TEXT_COLOR, &KVS_2D_LN_SYM_COLOR})
            w.Post({*key});
        break;
    case 54: // Prospects
        w.Uset(KVS_COLOR);
        w.Post({KVS_FIELD_COLOR});
        break;
    case 55: // Units
        w.Uset(KVS_COLOR);
        w.Post({KVS_UNIT_TEXT_COLOR});
        break;
    case 2: // Final Border
        w.FinalBorder();
        break;
    case 17: // County Lines
        w.Uset(KVS_COLOR);
        w.Post({KVS_CL_TEXT_COLOR});
        break;
    case 18: // State Lines
        w.Uset(KVS_COLOR);
        w.Post({KVS_SL_TEXT_COLOR});
        break;
    case 20: // Survey Abstract
        for (const std::string* key : {&KVS_SURVEY_LINE_COLOR, &KVS_ABSTRACT_LINE_COLOR,
                                       &KVS_SRV_SECTION_LINE_COLOR, &KVS_LEAGUE_LINE_COLOR})
            w.Uset(*key);
        w.ChosenFields();
        break;
    case 19: // Township Section
        w.Uset(KVS_TWN_LINE_COLOR);
        w.Uset(KVS_SEC_LINE_COLOR);
        w.ChosenFields();
        break;
    case 21: // Land Culture
        for (const std::string* key :
             {&KVS_LC_POLITICAL_LINE_COLOR, &KVS_LC_RAILROAD_LINE_COLOR, &KVS_LC_TRANSPORT_LINE_COLOR,
              &KVS_LC_WATER_LINE_COLOR, &KVS_LC_UTILITY_LINE_COLOR, &KVS_LC_MISC_LINE_COLOR})
            w.Uset(*key);
        w.ChosenFields();
        break;
    default:
        break;
    }
}

} // namespace

void CKvSettingsManager::SetLayerColorToCultureColor(CKvSettings* settings)
{
    if (!settings)
        return;
    int color = 8;
    settings->GetInteger(KVS_POST_1 + "\\" + KVS_LAYER_COLOR, color);
    WriteLayerColors(ColorWriter(*settings, color), static_cast<int>(settings->GetLayerID()));
}
