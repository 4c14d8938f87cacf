// CKvPlatformLayer: the platform data set, the restyle of the structure
// symbols (400) and chosen texts, the chosen texts' change tests and the
// legend.
#include "KvPlatformLayer.h"

#include "KvDbPlatformItem.h"
#include "KvDbPlatformSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Platform Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps{{run.UsetKey(KVS_COLOR), Attr::Color, C_CULT_PLAT_STRUC}};
    AppendTextSteps(steps, run, KVS_CHOSEN_LIST_ITEMS, KVS_TEXT_COLOR, KVS_TEXT_WEIGHT,
                    CKvPlatformLayer::GetTextCulture);
    return steps;
}

} // namespace

int CKvPlatformLayer::GetTextCulture(const std::string& text)
{
    // The items' own table, so that the texts restyled are the ones drawn:
    // a field outside it is drawn with the structure names, not the symbols.
    return CKvDbPlatformItem().GetCulture(text);
}

CKvDb* CKvPlatformLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbPlatformSet>(progress, bounds);
}

bool CKvPlatformLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_COLOR, KVS_TEXT_WEIGHT});
}

bool CKvPlatformLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_TEXT_OFFSET, KVS_TEXT_HEIGHT, KVS_PF_ABBREVIATE_OP});
}

bool CKvPlatformLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvPlatformLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvPlatformLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    LegendRule rule;
    rule.postSwitch = false; // every post of the display layer
    rule.facility = true;
    rule.alwaysFill = true;
    AddUsetLegends(*this, entries, rule);
}
