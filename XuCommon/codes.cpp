// Lookups of the loaders' vendor data: the location flag of a state and
// county code (set_loflag), the area code of a map name (mapname_new) and
// the leading geologic age of a formation name (blank_name).
#include "xucommon_p.h"

#include "XuCommon.h"

#include <cstring>
#include <span>
#include <string>

using namespace xucommon::detail;

namespace {

constexpr std::size_t kCodeLength = 5;
constexpr std::size_t kAgeField = 80;

bool AllDigits(std::string_view s)
{
    for (char c : s)
        if (static_cast<unsigned char>(c - '0') > 9)
            return false;
    return true;
}

bool OneOf(std::string_view value, std::span<const std::string_view> list)
{
    for (std::string_view item : list)
        if (value == item)
            return true;
    return false;
}

bool InRange(std::string_view value, std::string_view low, std::string_view high)
{
    return value >= low && value <= high;
}

// Flags 0, 2, 3 and 4 of the rule table for a valid code (two digits or
// more) blank-padded to five characters, `full` when it has five digits;
// 1 when no rule holds.  (The states whose codes all have flag 0 are
// DigitsFlag's.)
int RuleFlag(std::string_view code, bool full)
{
    const int state = (code[0] - '0') * 10 + (code[1] - '0');
    const std::string_view county = code.substr(2, 3);
    // Switches on the five digits and on the state: quicker than lists.
    if (full) {
        switch (state * 1000 + (county[0] - '0') * 100 + (county[1] - '0') * 10 + (county[2] - '0')) {
        case 12512: case 13513: case 21521: case 21554: case 21556: case 21558: case 22522: case 31531: case 31560:
        case 34534: case 37537: case 48548: case 48570: case 73573: case 76576: case 78562: case 78564: case 78566:
        case 78578: case 79579:
            return 4;
        default: break;
        }
    }
    switch (state) {
    case 1: case 6: case 7: case 18: case 19: case 20: case 23: case 28: case 29: case 31: case 36: case 38: case 39:
    case 46:
        return InRange(county, "200", "299") ? 3 : 1;
    case 4: case 9: return InRange(county, "200", "399") ? 3 : 1;
    case 10: return county.substr(0, 2) >= "32" ? 3 : 1;
    case 32: case 45: return county[0] >= '2' ? 3 : 1;
    case 50: return county[0] >= '6' ? 3 : 1;
    case 17: return InRange(county, "700", "799") ? 0 : 1;
    default: break;
    }
    if (state == 42) {
        static constexpr std::string_view kCounties3[] = {"039", "057", "061", "071", "167", "245",
                                                          "261", "273", "321", "355", "409", "489"};
        if (InRange(county, "600", "799"))
            return 0;
        if (OneOf(county, kCounties3))
            return 3;
        return 2;
    }
    return 1;
}

// The flag of a code of two to five digits: by its state alone for most
// states, by the rule table for the others.  (No code of flag 4 is of a
// state of flag 0.)
int DigitsFlag(std::string_view digits)
{
    const int state = (digits[0] - '0') * 10 + (digits[1] - '0');
    switch (state) {
    case 0: case 52: case 53: case 54: case 62: case 63: case 64: case 65: case 66: case 67: case 68: case 69: case 70:
        return -1;
    case 55: case 56: case 57: case 59: case 60: case 61: case 86: case 87: case 88: case 89:
        return 0;
    default: break;
    }
    if (state >= 90)
        return 5;
    if (digits.size() == kCodeLength)
        return RuleFlag(digits, true);
    char padded[kCodeLength];
    std::memset(padded, ' ', kCodeLength);
    std::memcpy(padded, digits.data(), digits.size());
    return RuleFlag(std::string_view(padded, kCodeLength), false);
}

struct MapCode
{
    const char* name;
    const char* code;
};

// Texas and Louisiana state map names, then the federal offshore
// protraction diagrams.
constexpr MapCode kMapCodes[] = {
    {"TX1", "42700"},     {"TX1A", "42714"},    {"TX2", "42701"},     {"TX2A", "42713"},    {"TX3", "42702"},
    {"TX3A", "42712"},    {"TX4", "42703"},     {"TX5", "42704"},     {"TX5B", "42705"},    {"TX6", "42706"},
    {"TX6A", "42707"},    {"TX7", "42708"},     {"TX7A", "42710"},    {"TX7B", "42709"},    {"TX7C", "42711"},
    {"TX8", "42715"},
    {"LA1", "17700"},     {"LA1A", "17701"},    {"LA1B", "17702"},    {"LA2", "17703"},     {"LA2A", "17704"},
    {"LA3", "17705"},     {"LA3B", "17706"},    {"LA3A", "17707"},    {"LA3C", "17708"},    {"LA3D", "17707"},
    {"LA4", "17709"},     {"LA4A", "17710"},    {"LA5", "17711"},     {"LA5A", "17712"},    {"LA6", "17715"},
    {"LA6B", "17713"},    {"LA6C", "17714"},    {"LA6A", "17716"},    {"LA7", "17717"},     {"LA7A", "17718"},
    {"LA8", "17719"},     {"LA8A", "17720"},    {"LA9", "17721"},     {"LA9A", "17722"},    {"LA10", "17725"},
    {"LA10B", "17726"},   {"LA10A", "17724"},   {"LA11", "17728"},    {"LA11A", "17729"},   {"LA12", "17731"},
    {"NH16-04", "60815"}, {"NH16-05", "60821"}, {"NH16-07", "60816"}, {"NH16-08", "60822"}, {"NH16-09", "60827"},
    {"NH17-07", "60833"}, {"NH15-12", "60810"}, {"NH16-10", "60817"}, {"NH16-11", "60823"}, {"NH16-12", "60828"},
    {"NH17-10", "60834"}, {"NG14-03", "60801"}, {"NG15-01", "60804"}, {"NG15-02", "60807"}, {"NG15-03", "60811"},
    {"NG16-01", "60818"}, {"NG16-02", "60824"}, {"NG16-03", "60829"}, {"NG17-01", "60835"}, {"NG14-06", "60802"},
    {"NG15-04", "60805"}, {"NG15-05", "60808"}, {"NG15-06", "60812"}, {"NG15-08", "60809"}, {"NG15-09", "60813"},
    {"NG16-04", "60819"}, {"NG16-05", "60825"}, {"NG16-06", "60830"}, {"NG17-04", "60836"}, {"NG17-07", "60837"},
    {"NG17-10", "60838"}, {"NG17-08", "60842"}, {"NG17-11", "60843"}, {"NG16-09", "60831"}, {"NG16-07", "60820"},
    {"NF17-01", "60839"},
};
static_assert(std::size(kMapCodes) == 82);

// Geologic ages in the order they are tried.
constexpr const char* kAges[] = {
    "CAMBRIAN", "EOCENE", "JURASSIC", "LOW. CRET.", "LOWER (EARLY) CRETACEOUS", "LOWER (EARLY) EOCENE",
    "LOWER (EARLY) MIOCENE", "LOWER (EARLY) PALEOCENE", "LOWER CRETACEOUS", "LOWER EOCENE-UPPER PALEOCENE",
    "LOWER EOCENE", "LOWER MIOCENE", "LOWER PALEOCENE", "MIDDLE EOCENE", "MIDDLE MIOCENE", "MIOCENE", "OLIGOCENE",
    "PALEOCENE", "PLEIST.", "PLEISTOCENE", "PLIOCENE", "UP.CRET.", "UPPER CRETACEOUS", "UPPER EOCENE",
    "UPPER JURASSIC", "UPPER MIOCENE", "UPPER PALEOCENE", "M. MIOCENE", "U. MIOCENE",
};
static_assert(std::size(kAges) == 29);

// An age's length as compared: "CAMBRIAN" counts its two following blanks.
std::size_t AgeLength(std::string_view age)
{
    return age == "CAMBRIAN" ? 10 : age.size();
}

} // namespace

extern "C" {

void set_loflag(const char* code, int clen, int* flag)
{
    const std::size_t width = clen > 0 ? static_cast<std::size_t>(clen) : 0;
    // A code that starts with five digits, as most do, is those five,
    // whatever follows them.
    if (width >= kCodeLength && AllDigits(std::string_view(code, kCodeLength))) {
        *flag = DigitsFlag(std::string_view(code, kCodeLength));
        return;
    }
    std::size_t n = width;
    while (n > 0 && code[n - 1] == ' ')
        --n;
    const std::string_view text = std::string_view(code, n).substr(0, kCodeLength);
    *flag = AllDigits(text) && text.size() >= 2 ? DigitsFlag(text) : -1;
}

void mapname_new(const char* name, int nlen, char* code, int clen)
{
    const std::size_t width = clen > 0 ? static_cast<std::size_t>(clen) : 0;
    AssignField(code, width, "");
    const std::string wanted = TrimRight(std::string_view(name, nlen > 0 ? static_cast<std::size_t>(nlen) : 0));
    for (const MapCode& m : kMapCodes) {
        if (wanted == m.name) {
            AssignField(code, width, m.code);
            return;
        }
    }
}

void blank_name(const char* name, const int* /*nlen*/, char* rem, const int* /*rlen*/, char* age,
                const int* /*alen*/, int* found)
{
    const std::string_view formation(name, kAgeField);
    const std::size_t used = TrimRight(formation).size();
    *found = 0;
    for (const char* a : kAges) {
        std::string lowered = Lower(a);
        const std::size_t length = AgeLength(a);
        lowered.resize(length, ' ');
        if (used < length || formation.compare(0, length, lowered) != 0)
            continue;
        const std::string rest(formation.substr(length));
        AssignField(age, kAgeField, formation.substr(0, length));
        AssignField(rem, kAgeField, rest);
        *found = 1;
        return;
    }
    if (rem != name)
        std::memmove(rem, name, kAgeField);
}

} // extern "C"
