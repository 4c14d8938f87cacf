// CKvDbWellItem: the texts posted beside a well.  AddWellTexts posts the
// labels chosen in "CHOSEN_LIST_ITEMS", in their order, at the bottom hole;
// AddOCSOpNameText posts the OCS number and operator name of a surface
// group at its surface or of one well at its bottom hole.  Each text is
// made by AddTextToMap from its label's settings (offset, justification,
// height, weight).  On a preview map the labels read as their titles.
#include "KvDbWellItem.h"

#include "KvDataPara.h"
#include "KvDbUtil.h"
#include "KvDbWellSurface.h"
#include "KvDispMap.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

#include <cstdlib>

using namespace kvitem;

namespace {

constexpr int kPreviewColour = 8;
// Used when the label settings lack them (the layer defaults hold them).
constexpr int kDefaultColour = 1;
constexpr int kDefaultWeight = 1;
constexpr double kDefaultTextHeight = 0.1; // paper inches

// A depth as "%.0lf" and whether it prints as zero.
std::string Depth(double value)
{
    return Format("%.0lf", value);
}

bool IsZero(const std::string& printed)
{
    return printed == "0" || printed == "-0";
}

// The leading whole number of an operator code, 0 when none.
int CodeNumber(const std::string& code)
{
    return std::atoi(code.c_str());
}

// The settings of one label item's texts.
struct ItemLook
{
    char horz = 'r', vert = 'b';
    int weight = kDefaultWeight;
    double height = kDefaultTextHeight; // paper inches
};

const ItemLook& LookOf(const CKvDataPara* para, const std::string& item)
{
    thread_local KeptLooks<ItemLook> kept;
    return kept.Get(para, item, [&] {
        const std::string itemKey = PostKey(para, item) + "\\";
        ItemLook look;
        look.horz = HorzJust(ReadString(para, itemKey + KVS_TEX_HJUST, ""), true);
        look.vert = VertJust(ReadString(para, itemKey + KVS_TEX_VJUST, ""), true);
        look.weight = ReadInt(para, itemKey + KVS_TEXT_WEIGHT, kDefaultWeight);
        look.height = ReadDouble(para, itemKey + KVS_TEX_TEXTHT, kDefaultTextHeight);
        return look;
    });
}

// The layer settings of the well texts.
struct TextsLook
{
    bool clip = true, inactiveOwnColour = false, tvdDepthType = true, plotNeg = false;
    int colour = kDefaultColour, inactiveColour = 0;
    std::vector<std::string> chosen;
};

const TextsLook& Look(const CKvDataPara* para)
{
    thread_local KeptLook<TextsLook> kept;
    return kept.Get(para, [para] {
        TextsLook look;
        look.clip = ReadBool(para, PostKey(para, KVS_ADV_CLIP_WELLS), true);
        look.inactiveOwnColour = ReadBool(para, PostKey(para, KVS_POST_INACTIVEWELL_DIFF_COLOR), false);
        look.tvdDepthType = ReadBool(para, PostKey(para, KVS_ADV_TVD_DEPTH_TYPE), true);
        look.plotNeg = ReadBool(para, PostKey(para, KVS_ADV_PLOT_NEG), false);
        look.colour = ReadInt(para, USetKey(para, KVS_COLOR), kDefaultColour);
        look.inactiveColour = ReadInt(para, USetKey(para, KVS_INACTIVE_WELL_COLOR), 0);
        look.chosen = ReadList(para, PostKey(para, KVS_CHOSEN_LIST_ITEMS));
        return look;
    });
}

// A read that writes its default back (or moves an older key): once done,
// it reads the same while the settings stay the same.
template <typename Read>
bool KeptWrite(const CKvDataPara* para, const std::string& name, Read&& read)
{
    thread_local KeptLooks<bool> kept;
    return kept.Get(para, name, read);
}

} // namespace

void CKvDbWellItem::AddTextToMap(CKvDataPara* para, KVCulture culture, const std::string& item, CKvDispPoint anchor,
                                 const std::string& label, const std::string& wellType, const std::string& wellId,
                                 bool clip)
{
    const CKvDispPoint offset = GetOffsetPoint(item);
    const CKvDispPoint point(anchor.GetX() + offset.GetX(), anchor.GetY() + offset.GetY(),
                             anchor.GetZ() + offset.GetZ(), true);
    const TextsLook& layer = Look(para);
    const bool clipFlag = clip ? layer.clip : false;
    const ItemLook& look = LookOf(para, item);
    auto* text = new CKvDispText;
    text->SetID(wellId.empty() ? m_strWellID : wellId);
    text->SetHorzJustify(look.horz);
    text->SetVertJustify(look.vert);
    text->SetLabel(label);
    text->SetDegree(CKvDbUtil::S_GetAngle(m_strBottAreacode));
    text->SetColor(para->IsPreviewMap() ? kPreviewColour : layer.colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(look.weight), 0);
    text->SetPoint(point);
    text->SetVertHeight(static_cast<float>(ConvertToXY(para, look.height)));
    const std::string& type = wellType.empty() ? m_strWellType : wellType;
    if (S_IsInactiveWell(type) && layer.inactiveOwnColour)
        text->SetColor(layer.inactiveColour, 0);
    AddDispItem(para, text, culture, clipFlag);
}

void CKvDbWellItem::AddWellTexts()
{
    CKvDataPara* para = GetDataPara();
    if (!para)
        return;
    CKvDispPoint anchor = m_ptBottXY;
    anchor.SetZ(-m_dTVD);
    if (!BottomInMap(para, anchor)) {
        para->SetItemSt(CKvDataPara::KV_ITEMST_NO_ALPHA);
        return;
    }
    const bool preview = para->IsPreviewMap();
    auto post = [&](KVCulture culture, const std::string& item, const std::string& label) {
        AddTextToMap(para, culture, item, anchor, label, "", "", false);
    };
    auto suffix = [&](const char* text) {
        const bool wanted = KeptWrite(para, KVS_WELL_MD_TVD_SUFFIX, [para] {
            return ReadBoolOrWrite(para, PostKey(para, KVS_WELL_MD_TVD_SUFFIX), true);
        });
        return wanted ? std::string(text) : std::string();
    };
    // The drilling depth posted in place of a zero MD or TVD.
    auto drilling = [&](const std::string& switchKey, std::string& text) {
        if (!ReadBool(para, switchKey, false) || m_strLastDrillingDepth.empty() || m_strLastDrillingDepth == " ")
            return false;
        text = m_strLastDrillingDepth + " DRL";
        return true;
    };

    const std::vector<std::string> chosen = Look(para).chosen;
    for (const std::string& item : chosen) {
        if (item == KVS_LAST_DRILLING_RECORD) {
            if (!m_strLastDR.empty())
                post(C_CULT_WELL_LAST_DRILLREC_TEXT, item, m_strLastDR);
        } else if (item == KVS_LAST_MUD_WEIGHT) {
            if (m_dLastMW != 0.0)
                post(C_CULT_WELL_LAST_MW_TEXT, item, Format("%.1lf", m_dLastMW) + " MW");
            if (preview)
                post(C_CULT_WELL_LAST_MW_TEXT, item, "LAST MUD WEIGHT");
        } else if (item == KVS_WELL_NUMBER) {
            const std::string prefixKey = KVS_WELL_NUMBER + "\\" + KVS_ABE_PREFIX;
            const bool prefix = KeptWrite(para, prefixKey, [&] {
                return ReadBoolOrWrite(para, PostKey(para, prefixKey), false);
            });
            std::string text = m_strWellNum;
            if (prefix)
                text = GetBottAreaname(true) + m_strBottBlock + m_strBottBext + "#" + m_strWellNum;
            post(C_CULT_WELLNUM_TEXT, item, preview ? "WELL NUMBER" : text);
        } else if (item == KVS_MEASURED_DEPTH) {
            const std::string printed = Depth(m_dMD);
            std::string text = printed + suffix(" MD");
            if (!IsZero(printed) || drilling(PostKey(para, item + "\\" + KVS_WELLS_POST_DRL_FOR_MD), text))
                post(C_CULT_WELL_MD_TEXT, item, text);
            if (preview)
                post(C_CULT_WELL_MD_TEXT, item, "WELL MD");
        } else if (item == KVS_TRUE_VERT_DEPTH) {
            double tvd = m_dTVD;
            if (!Look(para).tvdDepthType) {
                tvd = m_dTVD - m_dDE;
                if (Look(para).plotNeg)
                    tvd = -tvd;
            }
            const std::string printed = Depth(tvd);
            std::string text = printed + suffix(" TVD");
            if (!IsZero(printed) || drilling(PostKey(para, item + "\\" + KVS_WELLS_POST_DRL_FOR_TVD), text))
                post(C_CULT_WELL_TVD_TEXT, item, preview ? "WELL TVD" : text);
            if (preview)
                post(C_CULT_WELL_TVD_TEXT, item, "WELL TVD");
        } else if (item == KVS_WELLS_PROPOSED_MD) {
            const std::string printed = Depth(m_dPropMD);
            if (!IsZero(printed))
                post(C_CULT_WELL_PROP_MD_TEXT, item, preview ? "PROPOSED MD" : printed + " PMD");
            if (preview)
                post(C_CULT_WELL_PROP_MD_TEXT, item, "PROPOSED MD");
        } else if (item == KVS_WELLS_PROPOSED_TVD) {
            const std::string printed = Depth(m_dPropTVD);
            if (!IsZero(printed))
                post(C_CULT_WELL_PROP_TVD_TEXT, item, printed + " PTVD");
            if (preview)
                post(C_CULT_WELL_PROP_TVD_TEXT, item, "PROPOSED TVD");
        } else if (item == KVS_WELLS_PROSPECT_NAME) {
            post(C_CULT_WELL_NAMES_TEXT, item, preview ? "PROSPECT" : m_strProspectName);
        } else if (item == KVS_WELLS_RESERVOIR_NAME) {
            post(C_CULT_WELL_NAMES_TEXT, item, preview ? "RESERVOIR" : m_strReservoir);
        } else if (item == KVS_API_NUMBER) {
            post(C_CULT_WELL_APINUM_TEXT, item, preview ? "API NUMBER" : m_strWellID);
        } else if (item == KVS_WELL_NAME) {
            post(C_CULT_WELLNAME_TEXT, item, preview ? "WELL NAME" : m_strWellName);
        } else if (item == KVS_WELL_DEEPEST_MD) {
            if (m_nDeepestMD != 0)
                post(C_CULT_WELL_DEEPEST_MD_TEXT, item,
                     preview ? "DEEPEST MD" : Format("%d", m_nDeepestMD) + " DMD");
            if (preview)
                post(C_CULT_WELL_DEEPEST_MD_TEXT, item, "DEEPEST MD");
        }
    }
}

void CKvDbWellItem::AddOCSOpNameText(int kind, CKvDbWellItem* surfaceWell, CKvDbWellItem* bottomWell,
                                     CKvDbWellSurface* group, bool clip)
{
    CKvDataPara* para = GetDataPara();
    CKvDbWellItem* valueWell = bottomWell ? bottomWell : surfaceWell;
    if (!para || !valueWell)
        return;
    bool ocsAllowed = true, operatorAllowed = true;
    if (para->GetDispMap() && para->GetDispMap()->GetLayerOn(L_LEASES)) {
        ocsAllowed = CKvDataPara::LeOCSNameSet.count(valueWell->m_strOCSNum) == 0;
        operatorAllowed = CKvDataPara::LeOpCodeSet.count(CodeNumber(valueWell->m_strOpCode)) == 0;
    }
    const std::vector<std::string> chosen = Look(para).chosen;
    const bool abbreviate = KeptWrite(para, KVS_OPERATOR_NAME + "\\" + KVS_ABBREVIATE_OP, [para] {
        const std::string group = PostKey(para, KVS_OPERATOR_NAME) + "\\";
        return ReadMovedBool(para, group + KVS_ABBREVIATE_OP, group + KVS_TEX_TEXTABBR, true);
    });
    const E_KV_OPRNAME nameKind = !abbreviate        ? KV_OPRNAME_OTHER_KEY
                                  : m_bStandardOpAbbr ? KV_OPRNAME_MAP
                                                      : KV_OPRNAME_SHORT;
    auto operatorName = [&](CKvDbWellItem* well) { return GetOperatorName(well->m_strOpCode, true, nameKind); };
    auto bottomPoint = [](CKvDbWellItem* well) {
        CKvDispPoint at = well->m_ptBottXY;
        at.SetZ(-well->m_dTVD);
        return at;
    };

    for (const std::string& entry : chosen) {
        if (entry == KVS_OCS_NUMBER && kind == 1 && ocsAllowed) {
            CKvDispPoint at;
            std::string text;
            if (bottomWell) {
                if (surfaceWell && bottomWell->m_strOCSNum == surfaceWell->m_strOCSNum)
                    continue;
                at = bottomPoint(bottomWell);
                text = bottomWell->m_strOCSNum;
            } else {
                at = surfaceWell->m_ptSurfXY;
                text = surfaceWell->m_strOCSNum + (group && group->IsOCSDiffer() ? "*" : "");
            }
            if (para->IsPreviewMap())
                text = "OCS NUMBER";
            AddTextToMap(para, C_CULT_WELL_OCSNUM_TEXT, KVS_OCS_NUMBER, at, text, valueWell->m_strWellType,
                         valueWell->m_strWellID, clip);
        } else if (entry == KVS_OPERATOR_NAME && kind == 2 && operatorAllowed) {
            CKvDispPoint at;
            std::string text;
            if (bottomWell) {
                if (surfaceWell && GetOperatorName(bottomWell->m_strOpCode, true, KV_OPRNAME_SHORT2) ==
                                       GetOperatorName(surfaceWell->m_strOpCode, true, KV_OPRNAME_SHORT2))
                    continue;
                at = bottomPoint(bottomWell);
                text = operatorName(bottomWell);
            } else {
                at = surfaceWell->m_ptSurfXY;
                text = operatorName(surfaceWell) + (group && group->IsOperatorDiffer() ? "*" : "");
            }
            if (para->IsPreviewMap())
                text = "OPERATOR NAME";
            AddTextToMap(para, C_CULT_WELL_OPNAME_TEXT, KVS_OPERATOR_NAME, at, text, valueWell->m_strWellType,
                         valueWell->m_strWellID, clip);
        }
    }
}
