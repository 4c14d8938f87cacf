// CKvTownshipSectionLayer: the township-and-section data set, the restyle
// of township (106) and section (111) polygons and of the chosen labels
// (107, 112), and the chosen labels' change tests.
#include "KvTownshipSectionLayer.h"

#include "KvDbTwnSecSet.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

using namespace kvlayers;

namespace
{

const char* const kMissing = "Township & Section Layer does not exist.  No need to refresh!";

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps = PolygonSteps(run, {{"TWN_", C_CULT_TWN_POLYGON}, {"SEC_", C_CULT_SEC_POLYGON}});
    AppendTextSteps(steps, run, KVS_CHOSEN_LIST_ITEMS, KVS_TEXT_COLOR, KVS_TEXT_WEIGHT,
                    CKvTownshipSectionLayer::GetTextCulture);
    return steps;
}

} // namespace

int CKvTownshipSectionLayer::GetTextCulture(const std::string& text)
{
    if (text == KVS_TOWNSHIP_AREANAME)
        return C_CULT_TWN_TEXT_CULT;
    if (text == KVS_SECTION_AREANAME)
        return C_CULT_SEC_TEXT_CULT;
    return -1;
}

CKvDb* CKvTownshipSectionLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbTwnSecSet>(progress, bounds);
}

bool CKvTownshipSectionLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_WEIGHT, KVS_TEXT_COLOR});
}

bool CKvTownshipSectionLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_HORIZONTAL_JUSTIFICATION, KVS_VERTICAL_JUSTIFICATION, KVS_TEXT_HORIZONTAL_OFFSET,
                           KVS_TEXT_VERTICAL_OFFSET, KVS_TEXT_HEIGHT, KVS_TEXT_FREQUENCY, KVS_SCALE_TEXT});
}

bool CKvTownshipSectionLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return ModifyShowingUnreadable(run, kMissing, progress, Steps(run));
}

bool CKvTownshipSectionLayer::Refresh(std::string post, std::string)
{
    return IsPostModifyChanged(post);
}
