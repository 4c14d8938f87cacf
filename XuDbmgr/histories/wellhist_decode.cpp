// Values that the OOSA and the Scout reader decode the same way: well type,
// lease number, well number, side-track text, six-column depths, the rig
// and elevation line, and the block of a location line.
#include "wellhist_p.h"

namespace xudbmgr::hist {

namespace {

constexpr int kMaxDepth = 99999;
constexpr int kFederalPlain = 880;   // up to this the number is kept as it stands
constexpr int kFederalShort = 9999;  // up to this "G" and four digits

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A six- or five-column value: -1 when blank, 0 when unreadable or above
// 99999.
int BlankOrValue(std::string_view piece)
{
    if (Blank(piece))
        return -1;
    bool ok = true;
    const int v = Number(piece, &ok);
    return !ok || v > kMaxDepth ? 0 : v;
}

} // namespace

std::string WellType(std::string_view header)
{
    std::string type = Trimmed(Cols(header, 188, 192));
    const std::string status(Cols(header, 187, 191));
    struct Map
    {
        const char* status;
        const char* type;
    };
    const Map map[] = {{"SSUSP", "SUSP"}, {"AJ+A ", "J+A"},  {"AP+A ", "P+A"}, {"CP+A ", "P+A"}, {"AACTV", "DRL"},
                       {"NACTV", "LOC"},  {"NNEW ", "LOC"},  {"ANEW ", "DRL"}, {"N    ", "LOC"}, {"A    ", "ACTV"}};
    for (const Map& m : map)
        if (status == m.status)
            type = m.type;
    const auto starts = [&type](const char* p) { return type.rfind(p, 0) == 0; };
    if (starts("P+A"))
        type = "P&A" + type.substr(3);
    else if (starts("J+A"))
        type = "J&A" + type.substr(3);
    else if (starts("ACTV"))
        type = "DRL" + type.substr(4);
    if (type.size() < 3) {
        type.resize(3, ' ');
        type.replace(0, 3, "???");
    }
    return type.substr(0, 6);
}

std::string LeaseNumber(std::string_view header)
{
    const char kind = Cols(header, 23, 23).empty() ? ' ' : header[22];
    if (kind == 'S') {
        if (Cols(header, 135, 136) == "00")
            return Trimmed("SL" + std::string(Cols(header, 137, 140)));
        if (Cols(header, 135, 135) == "0")
            return Trimmed("SL" + std::string(Cols(header, 136, 140)));
        return Trimmed("SL" + std::string(Cols(header, 135, 140)));
    }
    if (kind == 'F') {
        const int n = Number(Cols(header, 144, 149));
        if (n <= kFederalPlain)
            return Trimmed(Cols(header, 146, 149));
        if (n <= kFederalShort)
            return Trimmed("G" + std::string(Cols(header, 146, 149)));
        return Trimmed("G" + std::string(Cols(header, 145, 149)));
    }
    return std::string();
}

std::string WellNumber(std::string_view header)
{
    std::string number;
    const std::string prefix(Cols(header, 31, 32));
    if (prefix.size() == 2) {
        if (prefix[1] == ' ')
            number = prefix[0] == ' ' ? std::string() : prefix.substr(0, 1);
        else
            number = prefix[0] == ' ' ? prefix.substr(1) : prefix;
    }
    const std::string rest(Cols(header, 33, 38));
    const std::size_t first = rest.find_first_not_of('0');
    if (first != std::string::npos)
        number += Trimmed(rest.substr(first));
    return number.substr(0, 8);
}

std::string SideTrack(std::string_view api, const std::string& wellNumber)
{
    if (Cols(api, 11, 12) == "00" || wellNumber.size() < 2 || wellNumber.compare(wellNumber.size() - 2, 2, "ST") != 0)
        return std::string();
    return wellNumber.substr(0, wellNumber.size() - 2).substr(0, 6);
}

int Depth6(std::string_view piece)
{
    bool ok = true;
    const int v = Number(piece, &ok);
    return !ok || v > kMaxDepth ? 0 : v;
}

std::string RigAndElevation(std::string_view line, WellRecord& w)
{
    w.rigoper = Cols(line, 68, 82);
    w.rigname = Cols(line, 93, 107);
    w.wdepth = static_cast<short>(BlankOrValue(Cols(line, 118, 123)));
    const int height = BlankOrValue(Cols(line, 124, 128));
    std::string ref = Trimmed(Cols(line, 129, 130));
    if (ref.empty())
        ref = "KB";
    w.elev = static_cast<short>(height);
    if (ref == "DF") {
        w.elevdf = static_cast<short>(height);
    } else {
        w.elevkb = static_cast<short>(height);
        if (height > 0)
            w.elevdf = static_cast<short>(height);
    }
    return ref;
}

bool LineBlock(std::string_view line, int extFirst, int extLast, int& block, bool& extA)
{
    extA = Cols(line, extFirst, extLast).find('A') != std::string_view::npos;
    const std::string_view c81 = Cols(line, 81, 81);
    const bool digit = !c81.empty() && IsDigit(c81[0]);
    std::string piece(digit ? Cols(line, 77, 81) : Cols(line, 76, 80));
    for (char& c : piece)
        if (c == 'A')
            c = ' ';
    bool ok = true;
    block = Number(piece, &ok);
    return ok;
}

} // namespace xudbmgr::hist
