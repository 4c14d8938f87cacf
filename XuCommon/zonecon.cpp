// The three zone blocks shared with the loaders and the zone-constant
// loader rd_zonecon: the record of the current zone code is read from
// "\template\con_dos.asc" of the home folder (records of a whole-number key
// and 20 reals, separated by white space) into ll1, and the central
// meridian and false northing of the transverse-Mercator codes are set from
// the code and the quadrant.
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvfs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

extern "C" {
double ll1[20] = {};
int ll2[8] = {};
float ll3[3] = {};
}

using namespace xucommon::detail;

namespace {

constexpr int kValues = 20;
constexpr double kDegToRad = 0.017453292520882225;
constexpr double kSouthFalseNorthing = 10000000.0;
constexpr int kMeridianSlot = 5;     // ll1 slot 6
constexpr int kFalseNorthingSlot = 7; // ll1 slot 8
constexpr int kQuadrantSlot = 5;      // ll2 slot 6

bool g_loaded = false;
int g_loadedCode = 0;

// Reads white-space separated numbers in the C locale.
class Tokens
{
public:
    explicit Tokens(std::string_view text) : m_text(text) {}

    bool Next(std::string_view& token)
    {
        while (m_pos < m_text.size() && IsSpace(m_text[m_pos]))
            ++m_pos;
        if (m_pos >= m_text.size())
            return false;
        const std::size_t start = m_pos;
        while (m_pos < m_text.size() && !IsSpace(m_text[m_pos]))
            ++m_pos;
        token = m_text.substr(start, m_pos - start);
        return true;
    }

    bool Int(int& value)
    {
        std::string_view t;
        if (!Next(t))
            return false;
        if (!t.empty() && t[0] == '+')
            t.remove_prefix(1);
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        return ec == std::errc() && p == t.data() + t.size();
    }

    bool Real(double& value)
    {
        std::string_view t;
        if (!Next(t))
            return false;
        if (!t.empty() && t[0] == '+')
            t.remove_prefix(1);
        const auto [p, ec] = std::from_chars(t.data(), t.data() + t.size(), value);
        return ec == std::errc() && p == t.data() + t.size();
    }

private:
    static bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

    std::string_view m_text;
    std::size_t m_pos = 0;
};

// The 20 values of the first record with `key`; false when the file holds
// none (reading stops at the end or at the first malformed number).
bool FindRecord(std::string_view text, int key, std::array<double, kValues>& out)
{
    Tokens tokens(text);
    for (;;) {
        int recordKey = 0;
        if (!tokens.Int(recordKey))
            return false;
        std::array<double, kValues> values{};
        for (double& v : values)
            if (!tokens.Real(v))
                return false;
        if (recordKey == key) {
            out = values;
            return true;
        }
    }
}

bool IsTransverseMercatorFamily(int code)
{
    return code >= 100 && code <= 4999;
}

// Central meridian (degrees) of a family code by its last two digits; false
// for 99 (straight Mercator: nothing to set) and for unusable digits.
bool FamilyMeridian(int code, double& degrees)
{
    const int m = code % 100;
    if (m >= 1 && m <= 60) {
        degrees = 6.0 * m - 183.0;
        return true;
    }
    if (m == 61) {
        degrees = ll3[0];
        return true;
    }
    if (m != 99)
        Line(" *** Error: GCON: Illegal CM/zonecode ***");
    return false;
}

} // namespace

extern "C" void rd_zonecon(void)
{
    const int code = ll2[0];
    if (g_loaded && code == g_loadedCode)
        return;
    g_loaded = true;
    g_loadedCode = code;
    const int key = IsTransverseMercatorFamily(code) ? code - code % 100 : code;

    const std::string path = HomeFile("\\template\\con_dos.asc");
    std::string text;
    if (!kvfs::ReadFile(path, text)) {
        Line("File " + path + " not found! Graphics won't show correctly.");
        return;
    }
    std::array<double, kValues> values{};
    if (!FindRecord(text, key, values)) {
        // ll1 keeps the constants it held: a zone that is not in the file
        // must not take another zone's.
        Line(" *** Zone code " + std::to_string(code) + " not found in " + path + " ***");
        return;
    }
    std::copy(values.begin(), values.end(), ll1);

    if (!IsTransverseMercatorFamily(code))
        return;
    double degrees = 0.0;
    if (!FamilyMeridian(code, degrees))
        return;
    ll1[kMeridianSlot] = degrees * kDegToRad;
    const int quadrant = ll2[kQuadrantSlot];
    ll1[kFalseNorthingSlot] = quadrant == 1 || quadrant == 3 ? 0.0 : kSouthFalseNorthing;
}
