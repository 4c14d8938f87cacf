// The concession and county-line layers: their data sets and the restyle
// of outlines (17, 100) and labels (18, 101).
#include "KvConcessionCountyLayers.h"

#include "KvDbConcessionsSet.h"
#include "KvDbCountyStateSets.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kConcessionMissing = "Concession Layer does not exist.  No need to refresh!";
const char* const kCountyMissing = "County Line Layer does not exist.  No need to refresh!";

// The outline steps, then the label steps.
std::vector<Step> Steps(const Restyle& run, bool outlines, int line, int text, const char* textColour,
                        const char* textWeight)
{
    std::vector<Step> steps;
    if (outlines) {
        steps.push_back({run.UsetKey("COLOR"), Attr::Color, line});
        steps.push_back({run.UsetKey("WIDTH"), Attr::Width, line});
        steps.push_back({run.UsetKey("TYPE"), Attr::Type, line});
    }
    steps.push_back({run.PostKey(textColour), Attr::Color, text});
    steps.push_back({run.PostKey(textWeight), Attr::Width, text});
    return steps;
}

std::vector<Step> ConcessionSteps(const Restyle& run)
{
    return Steps(run, true, C_CULT_CONCESSION_LINE, C_CULT_CONCESSION_TEXT, "TEXT_COLOR", "TEXT_WEIGHT");
}

// The outlines only where the user set plots them (a missing switch: not).
std::vector<Step> CountySteps(const Restyle& run)
{
    bool plotted = false;
    run.ReadBool(run.UsetKey("PLOT_BOUNDARY"), plotted);
    return Steps(run, plotted, C_CULT_COUNTY_LINE, C_CULT_COUNTY_TEXT, "CL_TEXT_COLOR", "CL_TEXT_WEIGHT");
}

} // namespace

CKvDb* CKvConcessionLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbConcessionsSet>(progress, bounds);
}

bool CKvConcessionLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kConcessionMissing, progress, ConcessionSteps(run));
}

bool CKvConcessionLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kConcessionMissing, ConcessionSteps(run));
}

CKvDb* CKvCountyLineLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbCountylineSet>(progress, bounds);
}

bool CKvCountyLineLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kCountyMissing, progress, CountySteps(run));
}

bool CKvCountyLineLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kCountyMissing, CountySteps(run));
}
