// CKvDbLeaseItem: the lessee lines of the lease label.  Each line is a
// lessee's operator name, one blank, its share ("%3.0f" to "%8.5f" by the
// decimals setting) and "%"; its display settings fall back from the line's
// own key to the group key "LESSEE_&_PERCENT".  The single chosen entry
// "LESSEE_&_PERCENT" is turned into numbered entries, one per lessee line,
// the first time a culture is asked for it.
#include "KvDbLeaseItem.h"

#include "KvBlockText_p.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

#include <algorithm>

using namespace kvitem;
using kvfit::ItemKey;

namespace {

constexpr int kMaxLesseeLines = 10;

const char* ShareFormat(int decimals)
{
    static const char* const formats[] = {"%3.0f", "%4.1f", "%5.2f", "%6.3f", "%7.4f", "%8.5f"};
    // Decimals outside 0 to 5 are taken as 0.
    return decimals >= 0 && decimals <= 5 ? formats[decimals] : formats[0];
}

std::string Numbered(int k)
{
    return KVS_LESSEE_PERCENT + std::to_string(k);
}

// k for the entry Numbered(k) (k from 1 to kMaxLesseeLines), 0 for the
// group key itself, -1 for any other field.
int LesseeNumber(const std::string& field)
{
    const std::string& group = KVS_LESSEE_PERCENT;
    if (field.compare(0, group.size(), group) != 0)
        return -1;
    int k = 0;
    for (size_t i = group.size(); i < field.size(); ++i) {
        const char c = field[i];
        if (c < '0' || c > '9' || (k == 0 && c == '0'))
            return -1;
        k = k * 10 + (c - '0');
        if (k > kMaxLesseeLines)
            return -1;
    }
    return k;
}

} // namespace

bool CKvDbLeaseItem::IsLNP(const std::string& field) const
{
    return LesseeNumber(field) >= 0;
}

std::string CKvDbLeaseItem::LesseeLine(CKvDataPara* para, const std::string& field, size_t index, int decimals,
                                       bool abbreviate)
{
    if (para && para->IsPreviewMap())
        return "LESSEE AND %";
    const std::vector<std::string>& codes = m_vecOwnerCodes;
    if (index >= codes.size())
        return std::string();
    E_KV_OPRNAME form = KV_OPRNAME_OTHER_KEY;
    if (abbreviate)
        form = GetOpSelection(field) ? KV_OPRNAME_MAP : KV_OPRNAME_SHORT;
    const std::string name = GetOperatorName(codes[index], true, form);
    // A lessee without a share shows its name alone.
    if (index >= m_vecPercents.size())
        return name;
    return name + " " + Format(ShareFormat(decimals), m_vecPercents[index]) + "%";
}

void CKvDbLeaseItem::MakeLesseeTextString(CKvDataPara* para, std::string field, int lessee, CKvDispPoint& point,
                                          std::string, int scale, double angle)
{
    if (lessee < 0 || static_cast<size_t>(lessee) >= GetOwnerCodes().size())
        return;
    // The line's own key, else the group key, else the default.
    const std::string group = KVS_LESSEE_PERCENT;
    auto readDouble = [&](const std::string& name, double value) {
        value = ReadDouble(para, ItemKey(para, group, name), value);
        return ReadDouble(para, ItemKey(para, field, name), value);
    };
    auto readInt = [&](const std::string& name, int value) {
        value = ReadInt(para, ItemKey(para, group, name), value);
        return ReadInt(para, ItemKey(para, field, name), value);
    };
    const int decimals = ReadInt(para, PostKey(para, KVS_PERCENT_DECIMAL_PLACES), 0);
    LineLook look;
    look.height = readDouble(KVS_TEXT_HEIGHT, look.height);
    look.offset = readDouble(KVS_HORIZONTAL_OFFSET, look.offset);
    look.colour = readInt(KVS_TEXT_COLOR, look.colour);
    look.weight = readInt(KVS_TEXT_WEIGHT, look.weight);
    look.horz = ReadString(para, ItemKey(para, field, KVS_LEASE_PROP_BLOCK_HOR_LOC), "");
    const bool preview = para && para->IsPreviewMap();
    const std::string label =
        LesseeLine(para, field, static_cast<size_t>(lessee), decimals, CheckOperatorAbbrOpt(field));
    CKvDispText* text = MakeLine(para, look, label, point, scale, preview ? 0.0 : angle);
    const KVCulture culture = GetLNPCulture(field);
    // A single entry left unnumbered has no culture: the line is skipped.
    if (culture == C_CULT_ALPHA_TEXT) {
        delete text;
        return;
    }
    AddDispItem(para, text, culture, false);
}

KVCulture CKvDbLeaseItem::GetLNPCulture(std::string& field)
{
    CKvDataPara* para = GetDataPara();
    if (field == KVS_LESSEE_PERCENT) {
        const int wanted = ReadInt(para, PostKey(para, KVS_NUM_OF_LESSEE_PERCENT), 0);
        if (m_nLesseeLines < wanted)
            ++m_nLesseeLines;
        else
            LogOnce("LNP Count Error! Check GetLNPCulture", KVLOG_SYSTEM);
        std::vector<std::string> numbered;
        std::string lastMade;
        int made = 0;
        for (const std::string& entry : kvfit::ChosenLines(para)) {
            if (entry != KVS_LESSEE_PERCENT) {
                numbered.push_back(entry);
                continue;
            }
            for (int j = 0; j < wanted; ++j) {
                ++made;
                lastMade = Numbered(std::min(made, kMaxLesseeLines));
                if (made <= kMaxLesseeLines && para && para->GetSettings())
                    para->GetSettings()->SetString(ItemKey(para, lastMade, KVS_DESCRIPTIVE_NAME),
                                                   "Lessee and Percentage" + std::string(made - 1, ' '));
                numbered.push_back(lastMade);
            }
        }
        if (para && para->GetSettings())
            para->GetSettings()->SetVecString(PostKey(para, KVS_CHOSEN_LIST_ITEMS), numbered);
        if (m_nLesseeLines >= 1 && m_nLesseeLines <= kMaxLesseeLines)
            field = Numbered(m_nLesseeLines);
        else if (!lastMade.empty())
            field = lastMade;
    }
    const int k = LesseeNumber(field);
    return k >= 1 ? static_cast<KVCulture>(C_CULT_LEASE_LNP1_TEXT + k - 1) : C_CULT_ALPHA_TEXT;
}
