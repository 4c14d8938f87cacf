// The records of the UQI select files: API numbers ("SAPI" records or a
// number at the start of a record), area codes ("SACO"), area and block
// ("SBLK") and block ranges.
#include "uqi_p.h"

#include <algorithm>

namespace xudbmgr::uqi {

namespace {

std::string Padded(std::string_view record, std::size_t width)
{
    std::string s(record.substr(0, std::min(record.size(), width)));
    s.resize(width, ' ');
    return s;
}

} // namespace

bool Wildcards(std::string& entry)
{
    bool any = false;
    for (char& c : entry) {
        if (c == '*') {
            c = '%';
            any = true;
        } else if (c == '$') {
            c = '_';
            any = true;
        }
    }
    return any;
}

std::string ApiRecord(std::string_view record)
{
    const std::string r = Padded(record, 80);
    std::string api;
    if (r.compare(0, 4, "SAPI") == 0)
        xforc::Read(r, "(9x,a)", xforc::Field(api.assign(12, ' ').data(), 12));
    else
        api = r.substr(0, 12);
    return api;
}

std::string AreaRecord(std::string_view record)
{
    const std::string r = Padded(record, 80);
    std::string area;
    if (r.compare(0, 4, "SACO") == 0)
        xforc::Read(r, "(9x,a)", xforc::Field(area.assign(6, ' ').data(), 6));
    else
        area = r.substr(0, 6);
    return area;
}

bool BlockRecord(std::string_view record, AreaBlock& entry, bool& end)
{
    end = false;
    const std::string r = Padded(record, 80);
    if (r.compare(0, 4, "SBLK") != 0)
        return false;
    xforc::Char<6> area;
    int block = 0;
    char ext = ' ';
    const xforc::IoStatus s = xforc::Read(r, "(9x,a6,4x,i4,a1)", area, block, ext);
    if (s.IsEnd()) {
        end = true;
        return false;
    }
    if (!s.IsOk())
        return false;
    entry.area = std::string(area.View());
    entry.block = block;
    entry.ext = ext >= 'a' && ext <= 'z' ? static_cast<char>(ext - 'a' + 'A') : ext;
    return true;
}

bool RangeRecord(std::string_view record, BlockRange& entry)
{
    const std::string r = Padded(record, 80);
    xforc::Char<6> area;
    int minBlock = 0, maxBlock = 0;
    char minExt = ' ', maxExt = ' ';
    if (!xforc::Read(r, "(a6,1x,i4,a,1x,i4,a)", area, minBlock, minExt, maxBlock, maxExt).IsOk())
        return false;
    entry.area = std::string(area.View());
    entry.minBlock = minBlock;
    entry.minExt = minExt;
    entry.maxBlock = maxBlock;
    entry.maxExt = maxExt;
    return true;
}

} // namespace xudbmgr::uqi
