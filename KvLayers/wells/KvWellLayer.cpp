// CKvWellLayer: its data set, the 3-D answer of SetOnOff, the restyle of
// wells, chosen texts, directional lines, tops and sub-layers, and the
// change tests.  Building, record counts, chosen ids and the legend are in
// KvWellLayerBuild.cpp.
#include "KvWellLayer.h"

#include "KvDbWellItem.h"
#include "KvDbWellSet.h"
#include "KvLayerKeys_p.h"
#include "KvLayerTypes_p.h"
#include "KvLog.h"
#include "KvSettingKeys.h"

#include <algorithm>

using namespace kvlayers;

namespace
{

const char* const kMissing = "Well Layer does not exist.  No need to refresh!";

// The sub-layer groups in the order the tests visit them, with the cultures
// of their first user set (user set j draws 100 * j higher).
struct SubLayer {
    const std::string* group;
    std::vector<int> cultures; // the line culture first for directional surveys
    bool lineType;             // LINE_TYPE restyles the line culture
};

const std::vector<SubLayer>& SubLayers()
{
    static const std::vector<SubLayer> groups{
        {&KVS_MUL_WELLDIR, {C_CULT_WELL_DIR_LINE, C_CULT_WELL_DIR_LINETEXT}, true},
        {&KVS_MUL_WELLLOG, {C_CULT_WELL_LOG_TEXT}, false},
        {&KVS_MUL_WELLTOP, {C_CULT_WELL_TOP_TEXT}, false},
        {&KVS_MUL_WELLVEL, {C_CULT_WELL_VEL_TEXT}, false},
    };
    return groups;
}

// True at the first sub-layer user set of the post under which one of the
// names changed.
bool AnySubLayerChanged(const CKvSettings* settings, const std::string& post, const std::vector<std::string>& names)
{
    for (const SubLayer& sub : SubLayers()) {
        const std::string path = PostKey(post, *sub.group);
        for (const std::string& uset : UsetList(settings, path)) {
            for (const std::string& name : names) {
                if (IsKeyChanged(settings, UsetKey(path, uset, name)))
                    return true;
            }
        }
    }
    return false;
}

// The restyle steps of the sub-layer user sets of the post.
std::vector<Step> SubLayerSteps(const Restyle& run)
{
    std::vector<Step> steps;
    for (const SubLayer& sub : SubLayers()) {
        const std::string path = run.PostKey(*sub.group);
        const std::vector<std::string> usets = UsetList(run.Settings(), path);
        for (size_t j = 0; j < usets.size(); ++j) {
            const int shift = 100 * static_cast<int>(j);
            for (const std::string* name : {&KVS_COLOR, &KVS_INACTIVE_WELL_COLOR}) {
                for (int culture : sub.cultures)
                    steps.push_back({UsetKey(path, usets[j], *name), Attr::Color, culture + shift});
            }
            for (int culture : sub.cultures)
                steps.push_back({UsetKey(path, usets[j], KVS_LINE_WIDTH), Attr::Width, culture + shift});
            if (sub.lineType)
                steps.push_back({UsetKey(path, usets[j], KVS_LINE_TYPE), Attr::Type, sub.cultures.front() + shift});
        }
    }
    return steps;
}

bool Contains(const std::vector<std::string>& list, const std::string& text)
{
    return std::find(list.begin(), list.end(), text) != list.end();
}

// The switch changed from a readable false to a readable true.
bool SwitchedOn(const CKvSettings* settings, const std::string& key)
{
    bool now = false, before = true;
    return IsKeyChanged(settings, key) && settings->GetBoolean(key, now) &&
           settings->GetBoolean(key + "_OLD", before) && !before && now;
}

} // namespace

int CKvWellLayer::GetTextCulture(const std::string& text)
{
    static const std::pair<const std::string*, int> cultures[] = {
        {&KVS_LAST_DRILLING_RECORD, C_CULT_WELL_LAST_DRILLREC_TEXT},
        {&KVS_LAST_MUD_WEIGHT, C_CULT_WELL_LAST_MW_TEXT},
        {&KVS_WELL_NUMBER, C_CULT_WELLNUM_TEXT},
        {&KVS_MEASURED_DEPTH, C_CULT_WELL_MD_TEXT},
        {&KVS_TRUE_VERT_DEPTH, C_CULT_WELL_TVD_TEXT},
        {&KVS_WELLS_PROPOSED_MD, C_CULT_WELL_PROP_MD_TEXT},
        {&KVS_WELLS_PROPOSED_TVD, C_CULT_WELL_PROP_TVD_TEXT},
        {&KVS_API_NUMBER, C_CULT_WELL_APINUM_TEXT},
        {&KVS_WELL_NAME, C_CULT_WELLNAME_TEXT},
        {&KVS_OCS_NUMBER, C_CULT_WELL_OCSNUM_TEXT},
        {&KVS_OPERATOR_NAME, C_CULT_WELL_OPNAME_TEXT},
    };
    for (const auto& [key, culture] : cultures) {
        if (text == *key)
            return culture;
    }
    return -1;
}

CKvDb* CKvWellLayer::CreateDataSet(CKvDbProgress* progress, CKvMapBounds* bounds)
{
    return MakeDataSet<CKvDbWellSet>(progress, bounds);
}

bool CKvWellLayer::SetOnOff(bool on)
{
    return RefitsCube(*this, CKvLayer::SetOnOff(on));
}

bool CKvWellLayer::RebuildPosts(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    CKvDbWellItem::S_ClearVecSurface();
    return CKvLayer::RebuildPosts(post, uset, progress, bounds);
}

bool CKvWellLayer::RequeryUsets(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds* bounds)
{
    CKvDbWellItem::S_ClearVecSurface();
    return CKvLayer::RequeryUsets(post, uset, progress, bounds);
}

bool CKvWellLayer::Modify(std::string post, std::string uset, CKvDbProgress* progress, CKvMapBounds*)
{
    Restyle run(*this, post, uset);
    if (!run.HasDisplay(kMissing))
        return false;
    ShowStatus("Modifying Primitives...", progress, KVLOG_DEBUG);
    const std::vector<std::string> chosen = ChosenItems(m_pSettings, post);
    // The user set's colour and width reach the symbols, default directional
    // lines and name texts once, also when no text is chosen.
    const int symbolCultures[] = {C_CULT_WELL_BOTTOM, C_CULT_WELL_SURFACE, C_CULT_WELL_DIR_DEFLINE,
                                  C_CULT_WELL_NAMES_TEXT};
    if (run.Changed(run.UsetKey(KVS_COLOR))) {
        run.Read(run.UsetKey(KVS_COLOR), run.colour);
        for (const std::string& text : chosen) {
            if (const int culture = GetTextCulture(text); culture >= 0)
                run.SetColor(run.colour, culture);
        }
        for (int culture : symbolCultures)
            run.SetColor(run.colour, culture);
        for (const std::string& text : chosen)
            m_pSettings->SetInteger(run.PostKey(text) + "\\" + KVS_TEXT_COLOR, run.colour);
    }
    if (run.Changed(run.UsetKey(KVS_LINE_WIDTH))) {
        run.Read(run.UsetKey(KVS_LINE_WIDTH), run.width);
        for (const std::string& text : chosen) {
            if (const int culture = GetTextCulture(text); culture >= 0)
                run.SetWidth(run.width, culture);
        }
        run.SetWidth(run.width, C_CULT_WELL_BOTTOM);
        run.SetWidth(run.width, C_CULT_WELL_SURFACE);
    }
    // A chosen text's own weight, which the change tests send here, after
    // the user set's width (the wells draw their texts with it).
    for (const std::string& text : chosen) {
        if (const int culture = GetTextCulture(text); culture >= 0)
            run.Apply({run.PostKey(text) + "\\" + KVS_TEXT_WEIGHT, Attr::Width, culture});
    }
    run.Apply({{run.PostKey(KVS_DIR_LINE_WIDTH), Attr::Width, C_CULT_WELL_DIR_DEFLINE},
               {run.PostKey(KVS_DIR_LINE_TYPE), Attr::Type, C_CULT_WELL_DIR_DEFLINE},
               {run.PostKey(KVS_TOP_DISPLAY), Attr::Visibility, C_CULT_WELL_TOP_TEXT},
               {run.PostKey(KVS_TOP_INDICATION), Attr::Visibility, C_CULT_WELL_TOP_INDICT}});
    run.Apply(SubLayerSteps(run));
    return true;
}

bool CKvWellLayer::Refresh(std::string, std::string)
{
    return false;
}

bool CKvWellLayer::IsPostRequeryChanged(std::string post)
{
    for (const std::string* name : {&KVS_TOP_DISPLAY, &KVS_TOP_INDICATION}) {
        bool on = false;
        const std::string key = PostKey(post, *name);
        if (IsKeyChanged(m_pSettings, key) && m_pSettings->GetBoolean(key, on) && on)
            return true;
    }
    if (IsKeyChanged(m_pSettings, PostKey(post, KVS_CHOSEN_LIST_ITEMS))) {
        const std::vector<std::string> now = ChosenItems(m_pSettings, post);
        std::vector<std::string> before;
        m_pSettings->GetVecString(PostKey(post, KVS_CHOSEN_LIST_ITEMS_OLD), before);
        for (const std::string* text : {&KVS_LETTER_V_FOR_VEL, &KVS_LETTER_L_FOR_LOG, &KVS_LAST_MUD_WEIGHT,
                                        &KVS_WELLS_PROPOSED_MD, &KVS_WELLS_PROPOSED_TVD}) {
            if (Contains(now, *text) && !Contains(before, *text))
                return true;
        }
    }
    if (SwitchedOn(m_pSettings, PostKey(post, KVS_MEASURED_DEPTH) + "\\" + KVS_WELLS_POST_DRL_FOR_MD) ||
        SwitchedOn(m_pSettings, PostKey(post, KVS_TRUE_VERT_DEPTH) + "\\" + KVS_WELLS_POST_DRL_FOR_TVD))
        return true;
    return CKvLayer::IsPostRequeryChanged(post);
}

bool CKvWellLayer::IsPostRebuildChanged(std::string post)
{
    return CKvLayer::IsPostRebuildChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS,
                          {KVS_TEX_VOFFSET, KVS_TEX_HOFFSET, KVS_TEX_TEXTHT, KVS_TEX_VJUST, KVS_TEX_HJUST});
}

bool CKvWellLayer::IsPostModifyChanged(std::string post)
{
    return CKvLayer::IsPostModifyChanged(post) ||
           AnyTextChanged(m_pSettings, post, KVS_CHOSEN_LIST_ITEMS, {KVS_TEXT_WEIGHT}) ||
           AnySubLayerChanged(m_pSettings, post, {KVS_LINE_WIDTH, KVS_LINE_TYPE});
}

bool CKvWellLayer::IsUsetRebuildChanged(std::string key)
{
    if (CKvLayer::IsUsetRebuildChanged(key))
        return true;
    const std::string post = key.substr(0, key.find('\\'));
    return AnySubLayerChanged(m_pSettings, post, {KVS_COLOR, KVS_INACTIVE_WELL_COLOR});
}
