// CKvPlanLayer: the plan data set, the restyle of boundaries (651), fills
// (650), symbols (658), chosen block and symbol texts and symbol borders
// (659), and the chosen texts' change tests.
#include "KvPlanLayer.h"

#include "KvDbPlanItem.h"
#include "KvDbPlanSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Plan Layer does not exist.  No need to refresh!";

// A switch of the user set read as a value (missing: false).
bool Gate(const Restyle& run, const std::string& name)
{
    bool on = false;
    run.ReadBool(run.UsetKey(name), on);
    return on;
}

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps;
    if (Gate(run, KVS_PLOT_BOUNDARY)) {
        steps.push_back({run.UsetKey(KVS_COLOR), Attr::Color, C_CULT_PLANS_POLYGON_BOUND});
        steps.push_back({run.UsetKey(KVS_WIDTH), Attr::Width, C_CULT_PLANS_POLYGON_BOUND});
        steps.push_back({run.UsetKey(KVS_TYPE), Attr::Type, C_CULT_PLANS_POLYGON_BOUND});
    }
    if (Gate(run, KVS_LEASE_COLOR_FILL))
        steps.push_back({run.UsetKey(KVS_COLOR_FILL_BAND), Attr::Color, C_CULT_PLANS_POLYGON});
    steps.push_back({run.UsetKey(KVS_SYMBOL_COLOR), Attr::Color, C_CULT_PLANS_SYMBOL});
    AppendTextSteps(steps, run, KVS_CHOSEN_LIST_ITEMS, KVS_TEXT_COLOR, KVS_TEXT_WEIGHT, CKvPlanLayer::GetTextCulture);
    AppendTextSteps(steps, run, KVS_SYMTXT_CHOSEN_TEXTS, KVS_SYMTXT_COLOR, KVS_SYMTXT_WEIGHT,
                    CKvPlanLayer::GetTextCulture);
    steps.push_back({run.PostKey(KVS_PLAN_SYMBOL_BORDER_COLOR), Attr::Color, C_CULT_PLANS_SYMBOL_BORDER});
    steps.push_back({run.PostKey(KVS_PLAN_SYMBOL_BORDER_WIDTH), Attr::Width, C_CULT_PLANS_SYMBOL_BORDER});
    return steps;
}

} // namespace

int CKvPlanLayer::GetTextCulture(const std::string& text)
{
    const int culture = CKvDbPlanItem().GetCulture(text);
    return culture == C_CULT_ALPHA_TEXT ? -1 : culture;
}

CKvDb* CKvPlanLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbPlanSet>(progress, bounds);
}

bool CKvPlanLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_TEXT_WEIGHT, KVS_HORIZONTAL_JUSTIFICATION, KVS_TEXT_COLOR,
                           KVS_VERTICAL_JUSTIFICATION}) ||
           AnyTextChanged(m_pSettings, post, KVS_SYMTXT_CHOSEN_TEXTS, {KVS_SYMTXT_WEIGHT, KVS_SYMTXT_COLOR});
}

bool CKvPlanLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_HORIZONTAL_JUSTIFICATION, KVS_TEXT_OFFSET, KVS_TEXT_HEIGHT, KVS_ABBREVIATE_NAME}) ||
           AnyTextChanged(m_pSettings, post, KVS_SYMTXT_CHOSEN_TEXTS,
                          {KVS_SYMTXT_HORIZ_JUST, KVS_SYMTXT_OFFSET, KVS_SYMTXT_HEIGHT});
}

bool CKvPlanLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvPlanLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}
