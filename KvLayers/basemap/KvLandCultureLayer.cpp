// CKvLandCultureLayer: the land-culture data set, the 26 user-set restyle
// steps (the fills 673 and 684, each category's line colour, width, type
// and visibility), the label steps, and the label items' change tests.
#include "KvLandCultureLayer.h"

#include "KvDbLandCultureSet.h"
#include "KvSettings.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Land Culture Layer does not exist.  No need to refresh!";

struct Category {
    const char* infix;
    int line;
    int text;
    int fill;          // 0: none
    const char* label; // the label item of the category
};

// In the order of the restyle.
constexpr Category kCategories[] = {
    {"POLITICAL", C_CULT_LC_POLITICAL_LINE_CULT, C_CULT_LC_POLITICAL_TEXT_CULT, C_CULT_LC_POLITICAL_COLORFILL_CULT,
     "LC_POLITICAL_SURVEY_NAME"},
    {"RAILROAD", C_CULT_LC_RAILROAD_LINE_CULT, C_CULT_LC_RAILROAD_TEXT_CULT, 0, "LC_RAILROAD_SURVEY_NAME"},
    {"TRANSPORT", C_CULT_LC_TRANSPORTATION_LINE_CULT, C_CULT_LC_TRANSPORTATION_TEXT_CULT, 0,
     "LC_TRANSPORT_SURVEY_NAME"},
    {"WATER", C_CULT_LC_WATERFEATURE_LINE_CULT, C_CULT_LC_WATERFEATURE_TEXT_CULT, 0, "LC_WATER_SURVEY_NAME"},
    {"UTILITY", C_CULT_LC_UTILITY_LINE_CULT, C_CULT_LC_UTILITY_TEXT_CULT, 0, "LC_UTILITY_SURVEY_NAME"},
    {"MISC", C_CULT_LC_MISC_LINE_CULT, C_CULT_LC_MISC_TEXT_CULT, C_CULT_LC_MISC_COLORFILL_CULT, "LC_MISC_SURVEY_NAME"},
};

// A name that is none of the six label items has no culture: its settings
// are tested but applied nowhere.
int LabelCulture(const std::string& name)
{
    for (const Category& category : kCategories) {
        if (name == category.label)
            return category.text;
    }
    return kNoCulture;
}

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps;
    for (const Category& c : kCategories) {
        const std::string key = std::string("LC_") + c.infix;
        if (c.fill)
            steps.push_back({run.UsetKey(key + "_COLORFILL"), Attr::Color, c.fill});
        steps.push_back({run.UsetKey(key + "_LINE_COLOR"), Attr::Color, c.line});
        steps.push_back({run.UsetKey(key + "_LINE_WIDTH"), Attr::Width, c.line});
        steps.push_back({run.UsetKey(key + "_LINE_TYPE"), Attr::Type, c.line});
        steps.push_back({run.UsetKey(key + "_POST_LINE"), Attr::Visibility, c.line});
    }
    for (const std::string& item : ChosenItems(run.Settings(), run.Post())) {
        steps.push_back({run.PostKey(item + "\\TEXT_COLOR"), Attr::Color, LabelCulture(item)});
        steps.push_back({run.PostKey(item + "\\TEXT_WEIGHT"), Attr::Width, LabelCulture(item)});
    }
    return steps;
}

} // namespace

CKvDb* CKvLandCultureLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbLandCultureSet>(progress, bounds);
}

bool CKvLandCultureLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) || IsChosenItemChanged(post, {"TEXT_WEIGHT", "TEXT_COLOR"});
}

bool CKvLandCultureLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           IsChosenItemChanged(post, {"HORIZONTAL_JUSTIFICATION", "VERTICAL_JUSTIFICATION", "TEXT_HORIZONTAL_OFFSET",
                                      "TEXT_VERTICAL_OFFSET", "TEXT_HEIGHT", "SCALE_TEXT"});
}

bool CKvLandCultureLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvLandCultureLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
