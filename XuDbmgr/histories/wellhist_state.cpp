// The history entries of the current well, the well-history readers'
// control block, and the pieces of lines both readers and their loaders
// take apart.
#include "wellhist_p.h"

#include "XuCommon.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace xudbmgr {

WellHistory wellhist;

namespace hist {

namespace {

Control g_control;

} // namespace

Control& ReaderControl()
{
    return g_control;
}

void ResetWell(Control& c)
{
    c.trusted = true;
    c.duplicate = false;
    c.seqZero = false;
    c.exploratory = false;
    c.noOperatorName = false;
    c.newOperator = false;
    c.notCompleted = false;
    c.irregular = false;
    c.xyDiffers = false;
    c.cannotComputeBottom = false;
    c.bottomReplaced = false;
    c.surfArea.clear();
    c.bottArea.clear();
    c.surfAreaChanged = false;
    c.bottAreaChanged = false;
    c.apiAsRead.clear();
    c.baseApi.clear();
    c.companyName.clear();
    c.elevRef.clear();
    c.scoutX = c.scoutY = c.calcX = c.calcY = 0;
    c.lines.clear();
    c.linesAsRead.clear();
    c.wellDeletions.clear();
}

std::string_view Cols(std::string_view line, int first, int last)
{
    const std::size_t from = static_cast<std::size_t>(first - 1);
    if (first < 1 || from >= line.size() || last < first)
        return {};
    return line.substr(from, static_cast<std::size_t>(last - first + 1));
}

bool Blank(std::string_view text)
{
    return xforc::LenTrim(text) == 0;
}

std::string Trimmed(std::string_view text)
{
    return std::string(text.substr(0, xforc::LenTrim(text)));
}

int Number(std::string_view piece, bool* ok)
{
    int value = 0;
    const bool good = !xforc::Read(piece, xforc::Format("(i<w>)", {static_cast<int>(std::max<std::size_t>(
                                                                       piece.size(), 1))}),
                                   value)
                           .IsError();
    if (ok)
        *ok = good;
    return good ? value : 0;
}

double Real(std::string_view piece, int decimals, bool* ok)
{
    double value = 0;
    const int width = static_cast<int>(std::max<std::size_t>(piece.size(), 1));
    const bool good = !xforc::Read(piece, xforc::Format("(f<w>.<d>)", {width, decimals}), value).IsError();
    if (ok)
        *ok = good;
    return good ? value : 0;
}

int Feet(std::string_view piece)
{
    const double value = std::trunc(Real(piece, 0));
    // Not a number, or no int: read as a field that does not read.
    if (!(value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max()))
        return 0;
    return static_cast<int>(value);
}

std::string DateText(std::string_view piece)
{
    if (piece.size() < 8 || Blank(piece))
        return std::string();
    int year = 0, month = 0, day = 0;
    if (xforc::Read(piece.substr(0, 8), "(i4,i2,i2)", year, month, day).IsError())
        return std::string();
    if (year == 0 && month == 0 && day == 0)
        return std::string();
    int status = 0;
    validdate(&month, &day, &year, &status);
    if (status != 0 || year < 1 || year > 9999)
        return std::string();
    return detail::Formatted("(i4.4,i2.2,i2.2)", year, month, day);
}

std::string Normalised(std::string_view line, std::size_t width)
{
    std::string s(line.substr(0, std::min(line.size(), width)));
    s.resize(width, ' ');
    return detail::Upper(s);
}

} // namespace hist

} // namespace xudbmgr
