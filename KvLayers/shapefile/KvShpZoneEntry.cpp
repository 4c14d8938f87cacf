// The zone constants file read (KvShpProjection_p.h).
#include "KvShpProjection_p.h"

#include <cstdlib>

namespace kvshp
{
namespace
{

std::string Joined(std::istream& in, const std::string& last, bool& ended)
{
    std::string out, token;
    ended = true;
    while (in >> token) {
        if (token == last) {
            ended = false;
            return out;
        }
        out += (out.empty() ? "" : " ") + token;
    }
    return out;
}

std::string CutTail(std::string text, size_t count)
{
    text.erase(text.size() >= count ? text.size() - count : 0);
    return text;
}

} // namespace

bool ReadZoneEntry(std::istream& in, int zone, ZoneEntry& entry)
{
    const std::string code = std::to_string(zone);
    std::string before2, before1, token;
    bool found = false;
    while (!found && in >> token) {
        found = before2 == "c" && before1 == "Zone:" && token == code;
        before2 = std::move(before1);
        before1 = token;
    }
    if (!found || !(in >> token))
        return false;
    bool ended = false;
    // The name less the two characters before " State:" (" ,").
    entry.name = CutTail(Joined(in, "State:", ended), 2);
    if (ended)
        return false;
    Joined(in, ":", ended);
    entry.spheroid = Joined(in, ":", ended);
    if (ended)
        return false;
    // The tags of the zone, up to the next entry.
    before1.clear();
    while (in >> token) {
        if (before1 == "c" && token == "Zone:")
            break;
        const std::string prefix = code + "|";
        if (token.size() == prefix.size() + 3 && token.compare(0, prefix.size(), prefix) == 0 && token.back() == '|') {
            const int tag = std::atoi(token.c_str() + prefix.size());
            std::string value;
            if (!(in >> value))
                break;
            entry.tags[tag] = CutTail(value, 2);
        }
        before1 = token;
    }
    return true;
}


} // namespace kvshp
