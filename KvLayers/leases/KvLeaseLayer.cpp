// CKvLeaseLayer: the lease data set, the restyle of bounds (139), fills
// (137), colour bands (138) and chosen texts (141 to 164), the chosen texts'
// change tests, the legend, the posted lease-number check and the record
// count.
#include "KvLeaseLayer.h"

#include "KvDataPara.h"
#include "KvDbLeaseSet.h"
#include "KvDispMap.h"
#include "KvLegend.h"
#include "KvLog.h"
#include "KvSettings.h"
#include "KvLayerKeys_p.h"
#include "KvRestyle_p.h"

#include <algorithm>

using namespace kvlayers;

namespace
{

const char* const kMissing = "Leases Layer does not exist.  No need to refresh!";

// The culture list of a chosen text; kNoCulture for a name without one.
int TextCulture(const std::string& name)
{
    static const std::pair<const char*, int> kTexts[] = {
        {"OPERATOR", C_CULT_LEASE_OPNAME_TEXT},     {"BONUS", C_CULT_LEASE_BONUS_TEXT},
        {"STATUS", C_CULT_LEASE_STAT_TEXT},         {"TERM_DATE", C_CULT_LEASE_TERM_DT_TEXT},
        {"LEASE_ID", C_CULT_LEASE_NUM_TEXT},        {"BONUS/ACRES", C_CULT_LEASE_BPA_TEXT},
        {"ACRES", C_CULT_LEASE_ACRE_TEXT},          {"SALE_DATE", C_CULT_LEASE_SALE_DT_TEXT},
        {"SALE_NAME", C_CULT_LEASE_SALE_NAME_TEXT}, {"EXPIRATION_DATE", C_CULT_LEASE_EXP_DT_TEXT},
        {"MINERAL", C_CULT_LEASE_MIN_TEXT},         {"EFFECTIVE_DATE", C_CULT_LEASE_EFF_DT_TEXT},
        {"STATUS_DATE", C_CULT_LEASE_STAT_DT_TEXT},
    };
    for (const auto& [text, culture] : kTexts) {
        if (name == text)
            return culture;
    }
    for (int i = 1; i <= 10; ++i) {
        if (name == "LESSEE_&_PERCENT" + std::to_string(i))
            return C_CULT_LEASE_LNP1_TEXT + i - 1;
    }
    return kNoCulture;
}

bool IsLesseeItem(const std::string& name)
{
    const int culture = TextCulture(name);
    return culture >= C_CULT_LEASE_LNP1_TEXT && culture <= C_CULT_LEASE_LNP10_TEXT;
}

std::vector<Step> Steps(const Restyle& run)
{
    std::vector<Step> steps{
        {run.PostKey("LEASE_BOUND_COLOR"), Attr::Color, C_CULT_LEASE_BNDS},
        {run.PostKey("LEASE_BOUND_WIDTH"), Attr::Width, C_CULT_LEASE_BNDS},
        {run.PostKey("LEASE_BOUND_TYPE"), Attr::Type, C_CULT_LEASE_BNDS},
        {run.UsetKey("COLOR"), Attr::Color, C_CULT_LEASE_CLR_FILL},
    };
    bool band = false;
    if (run.ReadBool(run.UsetKey("COLOR_BAND"), band) && band)
        steps.push_back({run.UsetKey("COLOR"), Attr::Color, C_CULT_LEASE_CLRBAND_TEXT});
    for (const std::string& text : ChosenItems(run.Settings(), run.Post())) {
        steps.push_back({run.PostKey(text + "\\TEXT_COLOR"), Attr::Color, TextCulture(text)});
        steps.push_back({run.PostKey(text + "\\TEXT_WEIGHT"), Attr::Width, TextCulture(text)});
    }
    return steps;
}

} // namespace

CKvDb* CKvLeaseLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    if (!IsSwitchedOn())
        return nullptr;
    // Whether the last post with chosen texts shows a lessee text.
    for (const std::string& post : PostList(m_pSettings)) {
        for (const std::string& text : ChosenItems(m_pSettings, post)) {
            m_bLesseeItems = IsLesseeItem(text);
            if (m_bLesseeItems)
                break;
        }
    }
    return new CKvDbLeaseSet(m_pLayerData, progress, bounds, m_pDispMap, m_pSettings, m_pLeaseBlockSettings);
}

bool CKvLeaseLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) || IsChosenItemChanged(post, {"TEXT_WEIGHT", "TEXT_COLOR"});
}

bool CKvLeaseLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           IsChosenItemChanged(post, {"HORIZONTAL_JUSTIFICATION", "VERTICAL_JUSTIFICATION", "LEASE_PROP_BLOCK_HOR_LOC",
                                      "LEASE_PROP_BLOCK_VER_LOC", "VERTICAL_OFFSET", "HORIZONTAL_OFFSET", "TEXT_HEIGHT",
                                      "ABBREVIATE_NAME", "LEASE_OP_ABBR_SELECT", "STANDARD_OPABBR"});
}

bool CKvLeaseLayer::IsPostRequeryChanged(std::string post)
{
    std::vector<std::string> names;
    if (m_pSettings)
        m_pSettings->GetVecString("POST_REQUERY", names);
    for (const std::string& name : names) {
        if (!IsKeyChanged(m_pSettings, PostKey(post, name)))
            continue;
        if (name == "CHOSEN_LIST_ITEMS") {
            // Lessee texts come with the query: a switch between them and
            // the other texts needs a new one.
            for (const std::string& text : ChosenItems(m_pSettings, post)) {
                if (IsLesseeItem(text) != m_bLesseeItems)
                    return true;
            }
            continue;
        }
        if (CKvLayer::IsPostRequeryChanged(post))
            return true;
    }
    std::vector<std::string> rebuild;
    m_pSettings->GetVecString("POST_REBUILD", rebuild);
    if (std::find(rebuild.begin(), rebuild.end(), "CHOSEN_LIST_ITEMS") == rebuild.end()) {
        rebuild.push_back("CHOSEN_LIST_ITEMS");
        m_pSettings->SetVecString("POST_REBUILD", rebuild);
    }
    return false;
}

bool CKvLeaseLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    return run.Modify(kMissing, progress, Steps(run));
}

bool CKvLeaseLayer::Refresh(std::string post, std::string uset)
{
    Restyle run(*this, post, uset);
    return run.Refresh(kMissing, Steps(run));
}

void CKvLeaseLayer::AddLegendEntries(std::vector<CKvLegend*>& entries)
{
    if (!IsSwitchedOn())
        return;
    for (const LegendUset& shown : LegendUsets()) {
        const auto key = [&shown](const char* name) { return UsetKey(shown.post, shown.uset, name); };
        // A user set without these settings: no fill, no band, colour 0, no name.
        bool fill = false, band = false;
        int colour = 0;
        std::string name;
        m_pSettings->GetBoolean(key("LEASE_COLOR_FILL"), fill);
        m_pSettings->GetBoolean(key("COLOR_BAND"), band);
        m_pSettings->GetInteger(key("COLOR"), colour);
        m_pSettings->GetString(key("QUAL_NAME"), name);
        int symbol = fill ? 500 : band ? 501 : 51;
        if (symbol == 51) {
            colour = 0;
            m_pSettings->GetInteger(PostKey(shown.post, "LEASE_BOUND_COLOR"), colour);
        }
        entries.push_back(new CKvLegend(symbol, name + " (" + std::to_string(shown.count) + ")", colour, 0));
    }
}

bool CKvLeaseLayer::Build(CKvMapBounds* bounds, int post, int uset)
{
    // The registers live as long as the program: a lease labelled by an
    // earlier build would keep its well's labels off every later map.
    CKvDataPara::LeOCSNameSet.clear();
    CKvDataPara::LeOpCodeSet.clear();
    const bool built = CKvLayer::Build(bounds, post, uset);
    m_mapLabelled[{post, uset}] = {CKvDataPara::LeOCSNameSet, CKvDataPara::LeOpCodeSet};
    ShowLabelled();
    LogRecordCount();
    return built;
}

void CKvLeaseLayer::ShowLabelled()
{
    CKvDataPara::LeOCSNameSet.clear();
    CKvDataPara::LeOpCodeSet.clear();
    for (const std::string& post : PostList(m_pSettings)) {
        if (!IsPostOn(m_pSettings, post))
            continue;
        for (const std::string& uset : UsetList(m_pSettings, post)) {
            const auto it = m_mapLabelled.find({S_KeyNumber(post), S_KeyNumber(uset)});
            if (it == m_mapLabelled.end())
                continue;
            CKvDataPara::LeOCSNameSet.insert(it->second.leaseNumbers.begin(), it->second.leaseNumbers.end());
            CKvDataPara::LeOpCodeSet.insert(it->second.operatorCodes.begin(), it->second.operatorCodes.end());
        }
    }
}

bool CKvLeaseLayer::CheckPostedIds(std::string post, std::string uset)
{
    return ReportUnpostedIds(post, uset, "OCS_NUMBER", "LENUM", "_leh");
}

void CKvLeaseLayer::LogRecordCount()
{
    if (!IsSwitchedOn() || !m_pDispMap)
        return;
    const int count = m_pDispMap->GetCultureCount(L_LEASES, NumberAfterHash(m_strPostKey),
                                                  NumberAfterHash(m_strUsetKey), C_CULT_ALPHA_TEXT);
    CKvLog::Output(std::to_string(count) + " Records of Leases Displayed", KVLOG_SYSTEM, false);
}
