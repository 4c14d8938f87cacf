// The projection description file "Template\constants.dat": a stream of
// blank-separated tokens whose line structure plays no part.  A record:
//
//   c Zone: 3 = Louisiana South , State: LOUISIANA : Clarke 1866 :
//   3|01| 6378206.4|m  ...  3|07| -330600.0|-91 50 00 z  3|08| 609601.2192|m
//
// "c Zone:" and the zone number open a record; the token after the number
// is skipped; the name runs up to "State:" less the token just before it;
// the spheroid stands between the next two ":" tokens; keyed fields are the
// zone number and a two-digit key between bars, then a value token.  A
// central meridian value continues after its last "|" up to the token "z";
// a false easting or northing is the part before the last "|".
#include "KvUtilLLdrv.h"

#include "HomeFolder_p.h"
#include "KvMath.h"
#include "ProjectionFile_p.h"
#include "kvfs.h"

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace kvcommon {
namespace {

class Tokens
{
public:
    explicit Tokens(std::istream& in) : m_in(in) {}
    bool Next(std::string& token) { return static_cast<bool>(m_in >> token); }

private:
    std::istream& m_in;
};

bool IsInteger(const std::string& token, int& value)
{
    if (token.empty())
        return false;
    errno = 0;
    char* end = nullptr;
    const long v = std::strtol(token.c_str(), &end, 10);
    if (*end != '\0' || errno != 0 || v < INT_MIN || v > INT_MAX)
        return false;
    value = static_cast<int>(v);
    return true;
}

bool FindRecord(Tokens& tokens, int searched)
{
    std::string before2, before1, token;
    while (tokens.Next(token)) {
        int number = 0;
        if (before2 == "c" && before1 == "Zone:" && IsInteger(token, number) && number == searched)
            return true;
        before2 = std::move(before1);
        before1 = token;
    }
    return false;
}

void DropTail(std::string& text, size_t count)
{
    text.erase(text.size() >= count ? text.size() - count : 0);
}

// Joins the tokens up to and including `last` by single blanks, starting
// with `first`.  False at the end of the file.
bool JoinUpTo(Tokens& tokens, std::string first, const std::string& last, std::string& out)
{
    out = std::move(first);
    std::string token;
    while (tokens.Next(token)) {
        out += ' ';
        out += token;
        if (token == last)
            return true;
    }
    return false;
}

bool ReadName(Tokens& tokens, std::string& name)
{
    std::string skipped, first;
    if (!tokens.Next(skipped) || !tokens.Next(first))
        return false;
    if (first != "State:" && !JoinUpTo(tokens, first, "State:", name))
        return false;
    if (first == "State:")
        name = first;
    // The blank and "State:", and the two characters before them.
    DropTail(name, 9);
    return true;
}

bool ReadSpheroid(Tokens& tokens, std::string& spheroid)
{
    std::string token;
    do {
        if (!tokens.Next(token))
            return false;
    } while (token != ":");
    std::string first;
    if (!tokens.Next(first) || !JoinUpTo(tokens, first, ":", spheroid))
        return false;
    DropTail(spheroid, 2);
    return true;
}

// Reads on from the token in hand (which counts) to the key token, then
// takes the value token into `hand`.
bool ReadKeyed(Tokens& tokens, const std::string& key, std::string& hand)
{
    while (hand != key)
        if (!tokens.Next(hand))
            return false;
    return tokens.Next(hand);
}

std::string FalseOrigin(const std::string& value, int units)
{
    const size_t bar = value.rfind('|');
    const std::string text = bar == std::string::npos ? value : value.substr(0, bar);
    if (units != 0 && units != 1)
        return text;
    double number = std::atof(text.c_str());
    if (units == 0)
        number *= 3.28083333;
    number = CKvMath::S_RoundNumber(number, 0);
    const int size = std::snprintf(nullptr, 0, "%.0lf", number);
    std::string out(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    std::snprintf(out.data(), out.size() + 1, "%.0lf", number);
    return out + (units == 0 ? " FT" : " M");
}

// Central meridian key, false easting key and false northing key of a
// zone, as key numbers; false when the zone's record carries none.
bool KeysOf(int zone, int keys[3])
{
    if (zone < 100 || (zone >= 7500 && zone <= 7999)) {
        keys[0] = 7, keys[1] = 8, keys[2] = 9;
        return true;
    }
    if ((zone >= 5000 && zone <= 5999) || (zone >= 7000 && zone <= 7499)) {
        keys[0] = 6, keys[1] = 7, keys[2] = 8;
        return true;
    }
    return false;
}

bool ReadKeyedFields(Tokens& tokens, int searched, int units, ProjectionInfo& info)
{
    int keys[3];
    if (!KeysOf(searched, keys))
        return true;
    std::string hand;
    if (!tokens.Next(hand))
        return false;
    std::string values[3];
    for (int i = 0; i < 3; ++i) {
        char key[32];
        std::snprintf(key, sizeof key, "%d|%02d|", searched, keys[i]);
        if (!ReadKeyed(tokens, key, hand))
            return false;
        if (i > 0) {
            values[i] = FalseOrigin(hand, units);
            continue;
        }
        const size_t bar = hand.rfind('|');
        const std::string first = bar == std::string::npos ? hand : hand.substr(bar + 1);
        if (!JoinUpTo(tokens, first, "z", values[0]))
            return false;
        DropTail(values[0], 2);
        hand.assign(1, 'z');
        values[0] = CKvUtilLLdrv::ConvCentralMeridianToDMS(values[0]);
    }
    info.centralMeridian = values[0];
    info.falseEasting = values[1];
    info.falseNorthing = values[2];
    return true;
}

// Codes 100-4999: meridian from the code, no false origin, the name up to
// its first blank or "-".
void DescribeRegionZone(int zone, ProjectionInfo& info)
{
    info.falseEasting.clear();
    info.falseNorthing.clear();
    info.centralMeridian =
        CKvUtilLLdrv::GetDegMinSecAsString(CKvUtilLLdrv::S_CalculateCentralMeridian(zone), 0, 0.0, "", false);
    const size_t cut = info.name.find_first_of(" -");
    if (cut != std::string::npos && cut > 0)
        info.name.erase(cut);
}

} // namespace

bool ReadProjectionInfo(std::istream& in, int zone, int units, ProjectionInfo& info)
{
    info = ProjectionInfo();
    const int searched = zone > 100 && zone < 5000 ? static_cast<int>(CKvMath::S_RoundDownNumber(zone, 2)) : zone;
    Tokens tokens(in);
    if (!FindRecord(tokens, searched))
        return false;
    ProjectionInfo found;
    if (!ReadName(tokens, found.name) || !ReadSpheroid(tokens, found.spheroid))
        return false;
    if (zone >= 100 && zone <= 4999) {
        DescribeRegionZone(zone, found);
    } else if (!ReadKeyedFields(tokens, searched, units, found)) {
        return false;
    }
    info = found;
    return true;
}

} // namespace kvcommon

bool CKvUtilLLdrv::S_GetProjectionInfo(int zone, std::string& name, std::string& spheroid,
                                       std::string& centralMeridian, std::string& falseEasting,
                                       std::string& falseNorthing, int units)
{
    kvcommon::ProjectionInfo info;
    kvfs::InFile in(kvcommon::HomeFile("Template\\constants.dat"));
    // (a file that cannot be read whole is as one that is missing)
    const bool found = in && kvcommon::ReadProjectionInfo(in, zone, units, info) && in.Error() == 0;
    if (!found)
        info = kvcommon::ProjectionInfo();
    name = info.name;
    spheroid = info.spheroid;
    centralMeridian = info.centralMeridian;
    falseEasting = info.falseEasting;
    falseNorthing = info.falseNorthing;
    return found;
}

int CKvUtilLLdrv::S_CalculateCentralMeridian(int zone)
{
    return (zone % 100) * 6 - 183;
}
