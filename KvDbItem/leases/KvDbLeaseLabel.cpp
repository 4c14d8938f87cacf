// CKvDbLeaseItem: the content of the lease label.  The text of each field
// line (prefixes, suffixes, bonus forms, the rule for missing values), the
// operator-name options, the display text of a field line with its culture,
// and the line counts.  Composing the operator and lease-number lines also
// fills the registers the well items read later in the same build.  The
// lessee lines are in KvDbLeaseLessee.cpp.
#include "KvDbLeaseItem.h"

#include "KvBlockText_p.h"
#include "KvDbUtil.h"
#include "KvDispText.h"
#include "KvItemSettings_p.h"
#include "KvSettingKeys.h"

#include <algorithm>
#include <cctype>

using namespace kvitem;
using kvfit::ItemKey;

namespace {

// A record value that the data set did not give.
bool Missing(const std::string& value)
{
    return value == "NO" || value.empty() || value == " ";
}

// $1,234,567: the digits in groups of three from the right.
std::string GroupedDollars(long long value)
{
    const bool negative = value < 0;
    std::string digits = std::to_string(negative ? 0ULL - static_cast<unsigned long long>(value)
                                                 : static_cast<unsigned long long>(value));
    for (long i = static_cast<long>(digits.size()) - 3; i > 0; i -= 3)
        digits.insert(static_cast<size_t>(i), ",");
    return std::string("$") + (negative ? "-" : "") + digits;
}

// The field keys with the culture of their line.
struct FieldCulture
{
    const std::string* key;
    KVCulture culture;
};

const FieldCulture kFieldCultures[] = {
    {&KVS_OPERATOR, C_CULT_LEASE_OPNAME_TEXT},
    {&KVS_BONUS, C_CULT_LEASE_BONUS_TEXT},
    {&KVS_STATUS, C_CULT_LEASE_STAT_TEXT},
    {&KVS_TERM_DATE, C_CULT_LEASE_TERM_DT_TEXT},
    {&KVS_LEASE_ID, C_CULT_LEASE_NUM_TEXT},
    {&KVS_BONUS_ACRES, C_CULT_LEASE_BPA_TEXT},
    {&KVS_ACRES, C_CULT_LEASE_ACRE_TEXT},
    {&KVS_SALE_DATE, C_CULT_LEASE_SALE_DT_TEXT},
    {&KVS_SALE_NAME, C_CULT_LEASE_SALE_NAME_TEXT},
    {&KVS_EXPIRATION_DATE, C_CULT_LEASE_EXP_DT_TEXT},
    {&KVS_MINERAL, C_CULT_LEASE_MIN_TEXT},
    {&KVS_EFFECTIVE_DATE, C_CULT_LEASE_EFF_DT_TEXT},
    {&KVS_STATUS_DATE, C_CULT_LEASE_STAT_DT_TEXT},
};

// The keys of a label line that its text and look read, as the settings
// hold them (each call applies its own default).
struct LineKeys
{
    std::optional<double> height, offset; // text height, horizontal offset
    std::optional<int> colour, weight;
    std::optional<std::string> horz;      // column word
    std::optional<bool> abbreviate;       // operator or status abbreviated
};

const LineKeys& Keys(const CKvDataPara* para, const std::string& line)
{
    thread_local KeptLooks<LineKeys> kept;
    return kept.Get(para, line, [&] {
        LineKeys keys;
        keys.height = Stored<double>(para, ItemKey(para, line, KVS_TEXT_HEIGHT));
        keys.colour = Stored<int>(para, ItemKey(para, line, KVS_TEXT_COLOR));
        keys.weight = Stored<int>(para, ItemKey(para, line, KVS_TEXT_WEIGHT));
        keys.horz = Stored<std::string>(para, ItemKey(para, line, KVS_LEASE_PROP_BLOCK_HOR_LOC));
        keys.offset = Stored<double>(para, ItemKey(para, line, KVS_HORIZONTAL_OFFSET));
        keys.abbreviate = Stored<bool>(para, ItemKey(para, line, KVS_ABBREVIATE_NAME));
        return keys;
    });
}

// The layer settings of the label texts.
struct TextLook
{
    bool dark = false, scaled = false, detail = false;
    int decimals = 0, bonusForm = 1;
};

const TextLook& Look(const CKvDataPara* para)
{
    thread_local KeptLook<TextLook> kept;
    return kept.Get(para, [para] {
        TextLook look;
        look.dark = ReadBool(para, PostKey(para, KVS_INACTIVE_LEASE_DARK_COLOR), false);
        look.scaled = ReadBool(para, PostKey(para, KVS_SCALE_TEXT), false);
        look.detail = ReadBool(para, PostKey(para, KVS_DETAIL_TEXT), false);
        look.decimals = ReadInt(para, PostKey(para, KVS_PERCENT_DECIMAL_PLACES), 0);
        look.bonusForm = ReadInt(para, PostKey(para, KVS_LEASE_BONUS), 1);
        return look;
    });
}

// ReadBoolOrWrite of the bonus suffix: once the key is written (or found),
// it reads the same while the settings stay the same.
bool BonusSuffix(CKvDataPara* para)
{
    if (!para)
        return true;
    thread_local KeptLook<bool> kept;
    return kept.Get(para, [para] { return ReadBoolOrWrite(para, PostKey(para, KVS_LEASES_BONUS_SUFFIX), true); });
}

} // namespace

bool CKvDbLeaseItem::CheckOperatorAbbrOpt(std::string field)
{
    const CKvDataPara* para = GetDataPara();
    if (!para)
        return true;
    return Keys(para, field).abbreviate.value_or(true);
}

bool CKvDbLeaseItem::GetOpSelection(std::string field)
{
    const CKvDataPara* para = GetDataPara();
    if (!para)
        return true;
    // Once moved (or found), the key reads the same while the settings stay
    // the same.
    thread_local KeptLooks<bool> kept;
    return kept.Get(para, field, [&] {
        return ReadMovedBool(para, ItemKey(para, field, KVS_STANDARD_OPABBR),
                             PostKey(para, KVS_LEASES_STANDARD_OPABBR), true);
    });
}

std::string CKvDbLeaseItem::GetTextField(CKvDataPara* para, std::string field)
{
    const bool bonusSuffix = BonusSuffix(para);
    if (IsLNP(field)) {
        if (field == KVS_LESSEE_PERCENT)
            return std::string();
        // The widest lessee line of the lease.
        const int decimals = para ? Look(para).decimals : 0;
        const bool abbreviate = CheckOperatorAbbrOpt(field);
        std::string widest;
        const size_t owners = GetOwnerCodes().size();
        for (size_t i = 0; i < owners; ++i) {
            std::string line = LesseeLine(para, field, i, decimals, abbreviate);
            if (line.size() > widest.size())
                widest = std::move(line);
        }
        return widest;
    }
    const bool preview = para && para->IsPreviewMap();
    const bool detail = para && Look(para).detail;
    // A date line: the prefix in detail, an empty line for a missing date.
    auto dated = [&](const std::string& prefix, const std::string& date) {
        if (preview || !detail)
            return date;
        return Missing(date) ? std::string() : prefix + date;
    };
    if (field == KVS_OPERATOR) {
        if (preview)
            return GetOpCode();
        CKvDataPara::LeOpCodeSet.insert(kvfit::LeadingInt(GetOpCode()));
        if (!CheckOperatorAbbrOpt(field))
            return GetOpName();
        return GetOperatorName(GetOpCode(), true, GetOpSelection(field) ? KV_OPRNAME_MAP : KV_OPRNAME_SHORT);
    }
    if (field == KVS_BONUS) {
        if (preview)
            return GetBid();
        const long long bid = kvfit::LeadingLong(GetBid());
        if (bid == 0)
            return "NO BID INFO";
        const int form = para ? Look(para).bonusForm : 1;
        if (form == 1)
            return GroupedDollars(bid);
        if (form == 2)
            return "$" + Format("%.2f", static_cast<double>(bid) / 1000000.0) + (bonusSuffix ? "M" : "");
        return GetBid();
    }
    if (field == KVS_STATUS) {
        if (preview)
            return GetStatus();
        const bool abbreviate = para && Keys(para, KVS_STATUS).abbreviate.value_or(false);
        if (GetStatus() == "NO INFO" && m_bAllQualifiers)
            return " ";
        return abbreviate ? CKvDbUtil::S_GetAbbrStatus(GetStatus()) : GetStatus();
    }
    if (field == KVS_TERM_DATE)
        return dated("TERM. ", GetTermDate());
    if (field == KVS_EXPIRATION_DATE)
        return dated("EXP. ", GetExpDate());
    if (field == KVS_EFFECTIVE_DATE)
        return dated("EFF. ", GetEffDate());
    if (field == KVS_STATUS_DATE)
        return dated("STAT. ", GetStatusDate());
    if (field == KVS_SALE_DATE)
        return dated("SALE ", GetSaleDate());
    if (field == KVS_ACRES) {
        if (preview || !detail)
            return GetAcreage();
        return Missing(GetAcreage()) ? std::string() : GetAcreage() + " ACRES";
    }
    if (field == KVS_BONUS_ACRES) {
        if (preview)
            return GetBidPerAcre();
        if (Missing(GetAcreage()))
            return std::string();
        return "$" + GetBidPerAcre() + (detail ? "/ACRE" : "/A");
    }
    if (field == KVS_SALE_NAME) {
        if (preview)
            return GetSaleName();
        return Missing(GetSaleName()) ? std::string() : "SALE " + GetSaleName();
    }
    if (field == KVS_MINERAL)
        return GetMineral();
    if (field == KVS_LEASE_ID) {
        if (preview)
            return GetLeaseNum();
        CKvDataPara::LeOCSNameSet.insert(GetLeaseNum());
        m_statMapOCSOp[GetLeaseNum()] = GetOpName();
        return GetAssignment() == "NO" ? GetLeaseNum() : GetLeaseNum() + GetAssignment();
    }
    return std::string();
}

CKvDispText* CKvDbLeaseItem::MakeLine(CKvDataPara* para, const LineLook& look, const std::string& label,
                                      const CKvDispPoint& point, int scale, double angle)
{
    auto* text = new CKvDispText;
    if (para && Look(para).dark && IsInactiveLease())
        text->SetInActive(true);
    text->SetID(V_GetItemId());
    text->SetDegree(angle);
    text->SetColor(look.colour, 0);
    text->SetLineWidth(static_cast<unsigned char>(look.weight), 0);
    CKvDispPoint at = point;
    if (look.horz == KVS_CENTER) {
        text->SetHorzJustify('c');
    } else if (look.horz == KVS_LEFT) {
        text->SetHorzJustify('l');
        at.SetX(at.GetX() + ConvertToXY(para, look.offset));
    } else if (look.horz == KVS_RIGHT) {
        text->SetHorzJustify('r');
        at.SetX(at.GetX() - ConvertToXY(para, look.offset));
    }
    text->SetVertJustify('o');
    text->SetLabel(label);
    double height = ConvertToXY(para, look.height);
    if (para && Look(para).scaled)
        height *= scale / 100.0;
    text->SetVertHeight(static_cast<float>(height));
    text->SetPoint(at);
    return text;
}

void CKvDbLeaseItem::MakeTextString(CKvDataPara* para, std::string field, CKvDispPoint& point, std::string,
                                    int scale, double angle)
{
    LineLook look;
    if (para) {
        const LineKeys& keys = Keys(para, field);
        look.height = keys.height.value_or(look.height);
        look.colour = keys.colour.value_or(look.colour);
        look.weight = keys.weight.value_or(look.weight);
        look.horz = keys.horz.value_or("");
        look.offset = keys.offset.value_or(look.offset);
    }
    StoreTextItem(para, field, MakeLine(para, look, GetTextField(para, field), point, scale, angle));
}

void CKvDbLeaseItem::StoreTextItem(CKvDataPara* para, std::string field, CKvDispText* text)
{
    if (para && para->IsPreviewMap())
        text->SetDegree(0.0);
    for (const FieldCulture& entry : kFieldCultures)
        if (field == *entry.key) {
            AddDispItem(para, text, entry.culture, false);
            return;
        }
    delete text;
}

int CKvDbLeaseItem::GetNumLNP()
{
    const CKvDataPara* para = GetDataPara();
    const int wanted = ReadInt(para, PostKey(para, KVS_NUM_OF_LESSEE_PERCENT), 0);
    const int owners = static_cast<int>(GetOwnerCodes().size());
    return std::min(owners, wanted);
}

int CKvDbLeaseItem::GetTotalTextLine()
{
    const std::vector<std::string> lines = kvfit::ChosenLines(GetDataPara());
    if (lines.empty())
        return 0;
    const int count = static_cast<int>(lines.size());
    return Contains(lines, KVS_LESSEE_PERCENT1) ? count + GetNumLNP() - 1 : count;
}
