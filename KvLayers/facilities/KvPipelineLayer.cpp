// CKvPipelineLayer: the pipeline data set, the restyle of lines (50),
// symbols (52), symbol texts (51) and chosen texts, the chosen texts' change
// tests and the legend.
#include "KvPipelineLayer.h"

#include "KvDbPipeSet.h"
#include "KvDbPipelineItem.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Pipeline Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps{
        {run.UsetKey(KVS_COLOR), Attr::Color, C_CULT_PIPE_LINE},
        {run.UsetKey(KVS_COLOR), Attr::Color, C_CULT_PIPE_SYMBOL},
        {run.UsetKey(KVS_WIDTH), Attr::Width, C_CULT_PIPE_LINE},
        {run.UsetKey(KVS_TYPE), Attr::Type, C_CULT_PIPE_LINE},
        {run.PostKey(KVS_SYMBOL_COLOR), Attr::Color, C_CULT_PIPE_TEXT},
        {run.PostKey(KVS_SYMBOL_WEIGHT), Attr::Width, C_CULT_PIPE_TEXT},
    };
    AppendTextSteps(steps, run, KVS_CHOSEN_LIST_ITEMS, KVS_TEXT_COLOR, KVS_TEXT_WEIGHT,
                    CKvPipelineLayer::GetTextCulture);
    return steps;
}

} // namespace

int CKvPipelineLayer::GetTextCulture(const std::string& text)
{
    // The items' own table, so that the texts restyled are the ones drawn:
    // a field outside it is drawn with the symbol texts, not the lines.
    return CKvDbPipelineItem().GetCulture(text);
}

CKvDb* CKvPipelineLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbPipeSet>(progress, bounds);
}

bool CKvPipelineLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_COLOR, KVS_TEXT_WEIGHT});
}

bool CKvPipelineLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_TEXT_OFFSET, KVS_TEXT_HEIGHT, KVS_PIPE_ABBREVIATION});
}

bool CKvPipelineLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvPipelineLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvPipelineLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    LegendRule rule;
    rule.facility = true;
    rule.outlineSymbol = 0;
    AddUsetLegends(*this, entries, rule);
}
