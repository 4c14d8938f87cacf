// The helpers the layer types from lease terms to wells share (see
// KvLayerTypes_p.h).
#include "KvLayerTypes_p.h"

#include "KvDispLayer.h"
#include "KvDispMap.h"
#include "KvLayerKeys_p.h"
#include "KvLegend.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"

namespace kvlayers
{

bool RefitsCube(const CKvLayer& layer, bool baseAnswer)
{
    const CKvProjectInfo* project = layer.GetProjInfo();
    return project && project->GetIs3D() ? true : baseAnswer;
}

bool ModifyShowingUnreadable(Restyle& run, const char* missing, CKvDbProgress* progress,
                             const std::vector<Step>& steps)
{
    if (!run.Modify(missing, progress, steps))
        return false;
    for (const Step& step : steps) {
        bool shown = false;
        if (step.attr == Attr::Visibility && run.Changed(step.key) && !run.ReadBool(step.key, shown))
            run.SetVisible(true, step.culture);
    }
    return true;
}

std::vector<Step> PostLineSteps(const Restyle& run, int culture)
{
    return {{run.PostKey(KVS_COLOR), Attr::Color, culture},
            {run.PostKey(KVS_LINE_WIDTH), Attr::Width, culture},
            {run.PostKey(KVS_LINE_TYPE), Attr::Type, culture}};
}

std::vector<Step> AreaSteps(const Restyle& run, int outline, int fill)
{
    return {{run.UsetKey(KVS_COLOR), Attr::Color, outline},
            {run.UsetKey(KVS_WIDTH), Attr::Width, outline},
            {run.UsetKey(KVS_TYPE), Attr::Type, outline},
            {run.UsetKey(KVS_PLOT_BOUNDARY), Attr::Visibility, outline},
            {run.UsetKey(KVS_LEASE_COLOR_FILL), Attr::Visibility, fill},
            {run.UsetKey(KVS_FILL_COLOR), Attr::Color, fill}};
}

std::vector<Step> PolygonSteps(const Restyle& run, const std::vector<PolygonKind>& kinds)
{
    std::vector<Step> steps;
    for (const PolygonKind& kind : kinds) {
        const std::string prefix = kind.prefix;
        steps.push_back({run.UsetKey(prefix + "LINE_COLOR"), Attr::Color, kind.culture});
        steps.push_back({run.UsetKey(prefix + "LINE_WIDTH"), Attr::Width, kind.culture});
        steps.push_back({run.UsetKey(prefix + "LINE_TYPE"), Attr::Type, kind.culture});
        steps.push_back({run.UsetKey(prefix + "POST_LINE"), Attr::Visibility, kind.culture});
    }
    return steps;
}

void AppendTextSteps(std::vector<Step>& steps, const Restyle& run, const std::string& list,
                     const std::string& colour, const std::string& weight,
                     const std::function<int(const std::string&)>& culture)
{
    std::vector<std::string> texts;
    if (run.Settings())
        run.Settings()->GetVecString(run.PostKey(list), texts);
    for (const std::string& text : texts) {
        const int c = culture(text);
        if (c < 0)
            continue;
        steps.push_back({run.PostKey(text) + "\\" + colour, Attr::Color, c});
        steps.push_back({run.PostKey(text) + "\\" + weight, Attr::Width, c});
    }
}

bool AnyTextChanged(const CKvSettings* settings, const std::string& post, const std::string& list,
                    const std::vector<std::string>& names)
{
    std::vector<std::string> texts;
    if (!settings || !settings->GetVecString(PostKey(post, list), texts))
        return false;
    for (const std::string& text : texts) {
        for (const std::string& name : names) {
            if (IsKeyChanged(settings, PostKey(post, text) + "\\" + name))
                return true;
        }
    }
    return false;
}

void AddUsetLegends(const CKvLayer& layer, std::vector<CKvLegend*>& entries, const LegendRule& rule)
{
    const CKvSettings* settings = layer.GetSettings();
    bool on = false;
    if (!settings || !settings->GetBoolean(KVS_ON_OFF, on) || !on)
        return;
    CKvDispMap* map = layer.GetDispMap();
    const CKvDispLayer* display = map ? map->GetDispLayer(layer.GetLayerID()) : nullptr;
    std::vector<int> posts;
    if (display)
        display->GetPostList(posts);
    for (int number : posts) {
        const std::string post = KVS_POST + std::to_string(number);
        if (rule.postSwitch && !IsPostOn(settings, post))
            continue;
        for (const std::string& uset : UsetList(settings, post)) {
            bool fill = false, band = false;
            int fillColour = 0, colour = 0;
            std::string name;
            settings->GetBoolean(UsetKey(post, uset, KVS_LEASE_COLOR_FILL), fill);
            settings->GetBoolean(UsetKey(post, uset, KVS_COLOR_BAND), band);
            settings->GetInteger(UsetKey(post, uset, KVS_FILL_COLOR), fillColour);
            settings->GetInteger(UsetKey(post, uset, KVS_COLOR), colour);
            settings->GetString(UsetKey(post, uset, KVS_QUAL_NAME), name);
            const int count =
                map->GetCultureCount(layer.GetLayerID(), number, NumberAfterHash(uset), C_CULT_ALPHA_TEXT);
            const std::string description = name + rule.before + std::to_string(count) + ")";

            int symbol = 500; // filled
            int boundary = colour;
            if (!rule.alwaysFill && !fill) {
                if (band) {
                    symbol = 501;
                } else {
                    symbol = rule.outlineSymbol;
                    settings->GetInteger(PostKey(post, KVS_LEASE_BOUND_COLOR), boundary);
                }
            }
            if (rule.facility)
                entries.push_back(new CKvLegend(symbol, description, boundary, boundary));
            else
                entries.push_back(new CKvLegend(symbol, description, fillColour, boundary));
        }
    }
}

} // namespace kvlayers
