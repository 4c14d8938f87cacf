// CKvProspectLayer: the prospect data set, the restyle of outlines (201),
// fills (200) and chosen texts (570 to 576), the chosen texts' change tests
// and the legend.
#include "KvProspectLayer.h"

#include "KvDbProspectItem.h"
#include "KvDbProspectSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Prospect Layer does not exist.  No need to refresh!";

// The culture the prospects draw a chosen text in; -1 for one they do not draw.
int TextCulture(const std::string& text)
{
    const int culture = CKvDbProspectItem().GetCulture(text);
    return culture == C_CULT_ALPHA_TEXT ? -1 : culture;
}

// The outline and fill, then per chosen text the post's colour for all
// texts, the text's own colour (set last, so it wins) and its weight.  The
// change test walks the same steps, the post's text colour among them.
std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = AreaSteps(run, C_CULT_PROSPECT_POLYGON_BOUND, C_CULT_PROSPECT_POLYGON);
    for (const std::string& text : ChosenItems(run.Settings(), run.Post())) {
        const int culture = TextCulture(text);
        if (culture < 0)
            continue;
        steps.push_back({run.PostKey(KVS_FIELD_COLOR), Attr::Color, culture});
        steps.push_back({run.PostKey(text) + "\\" + KVS_TEXT_COLOR, Attr::Color, culture});
        steps.push_back({run.PostKey(text) + "\\" + KVS_TEXT_WEIGHT, Attr::Width, culture});
    }
    return steps;
}

} // namespace

CKvDb* CKvProspectLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbProspectSet>(progress, bounds);
}

bool CKvProspectLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_WEIGHT, KVS_TEXT_COLOR});
}

bool CKvProspectLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_HORIZONTAL_JUSTIFICATION, KVS_TEXT_OFFSET, KVS_TEXT_HEIGHT});
}

bool CKvProspectLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvProspectLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvProspectLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    AddUsetLegends(*this, entries, LegendRule());
}
