// The field and field block layers: their data sets, the nine restyle steps
// over boundaries (501/504), fills (500/503) and names (502/505), and the
// legend entry of each user set shown.
#include "KvFieldLayers.h"

#include "KvDbZizuzUrevSet.h"
#include "KvLegend.h"
#include "KvProjectInfo.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"
#include "KvRestyle_p.h"

using namespace kvlayers;

namespace
{

std::vector<Step> Steps(const Restyle& run, int boundary, int fill, int names)
{
    return {
        {run.UsetKey("COLOR"), Attr::Color, boundary},
        {run.UsetKey("WIDTH"), Attr::Width, boundary},
        {run.UsetKey("TYPE"), Attr::Type, boundary},
        {run.UsetKey("PLOT_BOUNDARY"), Attr::Visibility, boundary},
        {run.UsetKey("LEASE_COLOR_FILL"), Attr::Visibility, fill},
        {run.UsetKey("FILL_COLOR"), Attr::Color, fill},
        {run.PostKey("FIELD_COLOR"), Attr::Color, names},
        {run.PostKey("FIELD_LINEWIDTH"), Attr::Width, names},
        {run.PostKey("FIELD_POSTTEXT"), Attr::Visibility, names},
    };
}

} // namespace

bool CKvFieldFamilyLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(m_strMissing, progress, Steps(run, m_nBoundary, m_nFill, m_nNames));
}

bool CKvFieldFamilyLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(m_strMissing, Steps(run, m_nBoundary, m_nFill, m_nNames));
}

void CKvFieldFamilyLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    if (!IsSwitchedOn())
        return;
    for (const LegendUset& shown : LegendUsets()) {
        const auto key = [&shown](const char* name) { return UsetKey(shown.post, shown.uset, name); };
        bool fill = false, band = false;
        int fillColour = 0, colour = 0;
        std::string name;
        m_pSettings->GetBoolean(key("LEASE_COLOR_FILL"), fill);
        m_pSettings->GetBoolean(key("COLOR_BAND"), band);
        m_pSettings->GetInteger(key("FILL_COLOR"), fillColour);
        m_pSettings->GetInteger(key("COLOR"), colour);
        m_pSettings->GetString(key("QUAL_NAME"), name);
        const int symbol = fill ? 500 : band ? 501 : 0;
        if (symbol == 0) {
            colour = 0;
            m_pSettings->GetInteger(PostKey(shown.post, "LEASE_BOUND_COLOR"), colour);
        }
        entries.push_back(new CKvLegend(symbol, name + " (" + std::to_string(shown.count) + ")", fillColour, colour));
    }
}

CKvFieldLayer::CKvFieldLayer()
    : CKvFieldFamilyLayer(C_CULT_FIELD_LINE_BOUNDARY, C_CULT_FIELD_LINE_FILL, C_CULT_FIELD_TEXT,
                          "Field Layer does not exist.  No need to refresh!")
{
}

bool CKvFieldLayer::SetOnOff(bool on)
{
    const bool result = CKvLayer::SetOnOff(on);
    return m_pProjInfo && m_pProjInfo->GetIs3D() ? true : result;
}

CKvDb* CKvFieldLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbFieldSet>(progress, bounds);
}

CKvFieldBlockLayer::CKvFieldBlockLayer()
    : CKvFieldFamilyLayer(C_CULT_FIELD_BLK_LINE_BOUND, C_CULT_FIELD_BLK_LINE_FILL, C_CULT_FIELD_BLK_TEXT,
                          "Field Block Layer does not exist.  No need to refresh!")
{
}

CKvDb* CKvFieldBlockLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbFieldBlkSet>(progress, bounds);
}
