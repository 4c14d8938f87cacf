// The value pairs of the completion parser: a keyword next to a number
// (1200 MCF, FTP 500, CK 20/64, PERFS 8500-8510) stores the number in the
// field the keyword names, or marks a new completion when that field is set
// already.
#include "XuParsing_p.h"

#include <cstdio>
#include <iostream>

namespace xuparsing {

namespace {

enum class Accept { Pressure, Ratio, Gravity, Rate, Percent, Choke };

struct Group
{
    std::vector<const char*> keywords;
    DiziField field;
    const char* trace;
    Accept accept;
    const char* error; // refused value; followed by the value, "]"
    float factor;
};

const std::vector<Group>& Groups()
{
    static const std::vector<Group> groups = {
        {{"CP"}, F_CASING_PRESSURE, "casing pressure... ", Accept::Pressure, "ERROR: Bad Value Type for Pressure [", 1},
        {{"TP", "FTP", "T.P."}, F_FTP, "flow tubing pressure... ", Accept::Pressure,
         "ERROR: Bad Value Type for Pressure [", 1},
        {{"SITP", "SI"}, F_SITP, "shut-in tubing pressure... ", Accept::Pressure,
         "ERROR: Bad Value Type for Pressure [", 1},
        {{"GOR", "G.O.R."}, F_GOR, "gas-oil ratio... ", Accept::Ratio, "ERROR: Bad Value Type for Oil_Gas_Ratio [", 1},
        {{"GCR"}, F_GCR, "gas-condensate ratio... ", Accept::Ratio,
         "ERROR: Bad Value Type for Oil_Condensate_Ratio [", 1},
        {{"GR", "GTY", "GRV", "GRAV", "GRTY", "GVTY", "GRVTY", "GRVITY", "GRAVITY"}, F_GRAVITY, "gravity... ",
         Accept::Gravity, "ERROR: Bad Value Type for Gravity [", 1},
        {{"BO", "BOD", "BOPD", "BDPD"}, F_OIL, "oil... ", Accept::Rate, "ERROR: Bad Value Type for Flow Rate [", 1},
        {{"BPLOD", "BPLOPD"}, F_PIPELINE_OIL, "pipeline oil... ", Accept::Rate, "ERROR: Bad Value Type for Flow Rate [",
         1},
        {{"BCPD", "BCDP"}, F_COND, "condensate... ", Accept::Rate, "ERROR: Bad Value Type for Flow Rate [", 1},
        {{"BW", "BSW", "BWPD", "BWTR", "BSWPD"}, F_WATER, "water... ", Accept::Rate,
         "ERROR: Bad Value Type for Flow Rate [", 1},
        {{"BS&W"}, F_SEDIMENT, "Basic Sediment & Water... ", Accept::Percent, nullptr, 1},
        {{"MCF", "MCFG", "MCFGD", "MCFPD", "MCFGPD", "MCF(DRY)"}, F_GAS, "Thousand Cubic Feet of gas... ", Accept::Rate,
         "ERROR: Bad Value Type for Flow Rate [", 1},
        {{"MMCF", "MMCFGPD"}, F_GAS, "Million Cubic Feet of gas... ", Accept::Rate,
         "ERROR: Bad Value Type for Flow Rate [", 1000},
        {{"CK", "CK.", "CHK.", "CHK"}, F_CHOKE, "choke size... ", Accept::Choke, "ERROR: Bad Value Type for Choke [", 1},
    };
    return groups;
}

bool Has(int kind, int bits)
{
    return (kind & bits) != 0;
}

void Trace(const std::string& text)
{
    std::cout << text << std::flush;
}

bool Accepted(Accept accept, const DIZI_TOKEN& v)
{
    const int k = v.kind;
    switch (accept) {
    case Accept::Pressure: return !Has(k, DIZI_TYPE_RANGE | DIZI_TYPE_FRACTION);
    case Accept::Ratio: {
        const std::size_t colon = v.text.find(':');
        if (Has(k, DIZI_TYPE_RATIO))
            return colon != std::string::npos && v.text.substr(colon) == ":1";
        return Has(k, DIZI_TYPE_NUMBER) &&
               !Has(k, DIZI_TYPE_RANGE | DIZI_TYPE_FRACTION | DIZI_TYPE_PERCENT | DIZI_TYPE_DATE) && !v.text.empty() &&
               std::isdigit(static_cast<unsigned char>(v.text.back()));
    }
    case Accept::Gravity:
    case Accept::Rate: return !Has(k, DIZI_TYPE_RANGE | DIZI_TYPE_RATIO | DIZI_TYPE_FRACTION);
    case Accept::Percent: return Has(k, DIZI_TYPE_PERCENT);
    case Accept::Choke: return Has(k, DIZI_TYPE_FRACTION | DIZI_TYPE_NUMBER);
    }
    return false;
}

bool TextAt(std::size_t i, std::initializer_list<const char*> words)
{
    const std::vector<DIZI_TOKEN>& t = DiziTokens();
    if (i >= t.size() || !Has(t[i].kind, DIZI_TYPE_TEXT))
        return false;
    for (const char* w : words) {
        if (t[i].text == w)
            return true;
    }
    return false;
}

std::string Digits(float value)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
    return text;
}

int Perforation(std::size_t& cursor, const DIZI_TOKEN& value, bool& newCompletion, std::string& errors)
{
    Trace("perforation... ");
    if (!Has(value.kind, DIZI_TYPE_RANGE))
        return 0;
    Trace("perforation depths... ");
    CurrentCompletion& c = Current();
    if (c.set[F_TOP_PERF]) {
        newCompletion = true;
        return 1;
    }
    const std::size_t dash = value.text.find('-');
    const std::string topText = value.text.substr(0, dash);
    const std::string baseText = value.text.substr(dash + 1);
    const float top = case_token_value(topText.c_str());
    float base = case_token_value(baseText.c_str());
    int result = 1;
    if (base < top) {
        // A short base gives the top's last digits: 8510-20 ends at 8520.
        const std::string topDigits = Digits(top), baseDigits = Digits(base);
        if (baseDigits.size() < topDigits.size())
            base = case_token_value((topDigits.substr(0, topDigits.size() - baseDigits.size()) + baseDigits).c_str());
        if (base < top) {
            AppendError(errors, "ERROR: Bad Range of Depths [" + topText + "-" + baseText + "]");
            result = 0;
        }
    }
    NumberField(F_TOP_PERF) = top;
    NumberField(F_BASE_PERF) = base;
    c.set[F_TOP_PERF] = c.set[F_BASE_PERF] = true;
    if (cursor + 1 >= DiziTokens().size())
        return result;
    ++cursor;
    if (TextAt(cursor + 1, {"SCR"})) {
        set_perf_flag("SCR");
        ++cursor;
    }
    if (TextAt(cursor + 1, {"FT"}))
        ++cursor;
    return result;
}

} // namespace

int check_token_pair(int refnum, std::size_t& cursor, const DIZI_TOKEN& keyword, std::size_t valueIndex,
                     bool& newCompletion, std::string& errors)
{
    const DIZI_TOKEN value = DiziTokens()[valueIndex];
    const std::string& k = keyword.text;
    for (const char* p : {"PF", "PFS", "PERF", "PERFS", "PERFS.", "IP/PF"}) {
        if (k == p)
            return Perforation(cursor, value, newCompletion, errors);
    }
    const Group* group = nullptr;
    for (const Group& g : Groups()) {
        for (const char* w : g.keywords) {
            if (k == w && (g.accept != Accept::Percent || Has(value.kind, DIZI_TYPE_PERCENT)))
                group = &g;
        }
        if (group != nullptr)
            break;
    }
    if (group == nullptr) {
        Trace("unrecognized... ");
        return 0;
    }
    Trace(group->trace);
    if (!Accepted(group->accept, value)) {
        if (group->accept == Accept::Choke) {
            std::cout << "ERROR: bad value type for choke [" << value.text << "]: " << refnum << std::endl;
        }
        AppendError(errors, group->error + value.text + "]");
        return 0;
    }
    CurrentCompletion& c = Current();
    if (c.set[group->field]) {
        newCompletion = true;
        return 1;
    }
    const bool ratio = Has(value.kind, DIZI_TYPE_RATIO);
    const std::string number = ratio ? value.text.substr(0, value.text.find(':')) : value.text;
    NumberField(group->field) = case_token_value(number.c_str()) * group->factor;
    c.set[group->field] = true;
    ++cursor;
    const std::size_t after = cursor + 1;
    switch (group->field) {
    case F_CASING_PRESSURE:
    case F_FTP:
    case F_SITP:
        if (TextAt(after, {"#"}))
            ++cursor;
        break;
    case F_GRAVITY:
        if (TextAt(valueIndex + 1, {"DEG", "DEGS", "DEGRS"}))
            ++cursor;
        break;
    case F_SEDIMENT:
        if (TextAt(after, {"BBLS"}))
            ++cursor;
        break;
    case F_GAS:
        if (TextAt(after, {"DRY", "(DRY)", "DRY GAS"})) {
            ++cursor;
            set_gas_flag(DiziTokens()[cursor].text);
            if (TextAt(cursor + 1, {"GAS"})) {
                ++cursor;
                set_gas_flag(" ");
                set_gas_flag("GAS");
            }
        }
        break;
    case F_CHOKE:
        if (!Has(value.kind, DIZI_TYPE_FRACTION) && NumberField(F_CHOKE) > 1) {
            std::cout << "ERROR: Choke should always be expressed in 64ths " << value.text << std::endl;
            AppendError(errors, "ERROR: Choke should always be expressed in 64ths [" + value.text + "]");
        }
        break;
    default: break;
    }
    return 1;
}

} // namespace xuparsing
