// CKvApdLayer: the permit data set, the restyle of symbols (605), borders
// (606) and the chosen texts (600 to 604), and the chosen texts' change tests.
#include "KvApdLayer.h"

#include "KvDbAPDSet.h"
#include "KvSettings.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "APD Layer does not exist.  No need to refresh!";

// The culture of a chosen text; any other name draws on the symbols' list.
int TextCulture(const std::string& name)
{
    if (name == "APD_COMPANY_NAME")
        return C_CULT_APD_CONAME;
    if (name == "APD_WELL_NUM")
        return C_CULT_APD_WELLNUM;
    if (name == "APD_RECEIVED_DATE")
        return C_CULT_APD_RECV_DATE;
    if (name == "APD_APPROVED_DATE")
        return C_CULT_APD_APPR_DATE;
    if (name == "APD_WELLNAME_SUFFIX")
        return C_CULT_APD_WELLNAME_SUFFIX;
    return C_CULT_APD_SYMBOL;
}

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps{{run.UsetKey("COLOR"), Attr::Color, C_CULT_APD_SYMBOL}};
    for (const std::string& text : ChosenItems(run.Settings(), run.Post())) {
        steps.push_back({run.PostKey(text + "\\TEXT_COLOR"), Attr::Color, TextCulture(text)});
        steps.push_back({run.PostKey(text + "\\TEXT_WEIGHT"), Attr::Width, TextCulture(text)});
    }
    steps.push_back({run.PostKey("APD_SYMBOL_BORDER_COLOR"), Attr::Color, C_CULT_APD_SYMBOL_BORDER});
    steps.push_back({run.PostKey("APD_SYMBOL_BORDER_WIDTH"), Attr::Width, C_CULT_APD_SYMBOL_BORDER});
    return steps;
}

} // namespace

CKvDb* CKvApdLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbAPDSet>(progress, bounds);
}

bool CKvApdLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) || IsChosenItemChanged(post, {"TEXT_COLOR", "TEXT_WEIGHT"});
}

bool CKvApdLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) || IsChosenItemChanged(post, {"TEXT_OFFSET", "TEXT_HEIGHT"});
}

bool CKvApdLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvApdLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
