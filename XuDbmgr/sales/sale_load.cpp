// The pieces the sale loads share: run parameters, the sale files on their
// units, and the company-name and bid-line tables read from them.
#include "sale_load_p.h"

#include "XuCommon.h"

namespace xudbmgr::sale {

namespace {

using detail::Msg;

std::string FieldText(const char* field, std::size_t width)
{
    return field ? detail::Text(std::string_view(field, strnlen(field, width))) : std::string();
}

struct CodeColumns
{
    std::size_t first, last; // from 1
    const char* name;
};

// "(byte <n> in its <code>)" for the first code of the line with a byte
// above 127; empty when none has one.
std::string CodeByte(std::string_view line, std::initializer_list<CodeColumns> codes)
{
    for (const CodeColumns& c : codes) {
        const std::string_view code = line.substr(std::min(c.first - 1, line.size()), c.last - c.first + 1);
        if (const std::size_t at = detail::FirstHighByte(code); at != std::string_view::npos)
            return "(" + detail::HighByteReason(code[at], c.name) + ")";
    }
    return std::string();
}

} // namespace

std::string RefusedTract(std::string_view acreageLine)
{
    const std::string why = CodeByte(acreageLine, {{1, 5, "lease number"}, {7, 13, "map name"},
                                                   {16, 16, "block suffix"}, {17, 20, "block"}});
    if (why.empty())
        return why;
    // The line is shown with "?" for its bytes above 127.
    std::string shown(acreageLine.substr(0, std::min<std::size_t>(20, acreageLine.size())));
    for (char& c : shown)
        if (static_cast<unsigned char>(c) > 127)
            c = '?';
    return " FATAL ERROR : sale acreage line not loaded " + why + " : " + detail::Trim(shown);
}

std::string RefusedBidLine(const BidLines& bids)
{
    for (std::size_t i = 0; i < bids.lines.size(); ++i) {
        const std::string why = CodeByte(bids.lines[i], {{9, 14, "lease number"}, {28, 32, "company number"}});
        if (!why.empty())
            return detail::Formatted("(' FATAL ERROR : bidder line ',i5,' not loaded ',a)", static_cast<int>(i + 1),
                                     why);
    }
    return std::string();
}

Parameters MakeParameters(int saleDate, const char* name4, const char* bid80, const char* acreage80,
                          const char* company80)
{
    Parameters p;
    p.saleDate = saleDate;
    p.saleName = FieldText(name4, 4);
    p.bidFile = FieldText(bid80, 80);
    p.acreageFile = FieldText(acreage80, 80);
    p.companyFile = FieldText(company80, 80);
    return p;
}

int OpenOld(lease::Units& units, const std::string& name, int& code)
{
    code = 0;
    const int unit = units.Take();
    if (unit == 0) {
        code = xforc::kIoBadUnit;
        return 0;
    }
    const xforc::IoStatus s = xforc::Open(unit, name, "OLD", "FORMATTED");
    if (s.IsOk())
        return unit;
    code = s.code;
    return 0;
}

int OpenQuiet(lease::Units& units, const std::string& name)
{
    const int unit = units.Take();
    if (unit == 0)
        return 0;
    xforc::Char<80> field(name);
    const int nwidth = 80, usegiven = 1, retry = 0, kind = 1, form = 2, unused = 0, fwidth = 128;
    int notfound = 0, status = 0;
    char full[129] = {};
    getfil(field.Data(), &nwidth, &usegiven, &unit, &retry, &kind, &form, &unused, &notfound, full, &fwidth, &status);
    return status == 0 ? unit : 0;
}

bool LoadCompanies(int unit, CompanyTable& table, int& code)
{
    for (int n = 0; n < kMaxCompanyLines; ++n) {
        xforc::Char<kRecordWidth> record;
        const xforc::IoStatus s = xforc::Read(unit, "(a80)", record);
        if (s.IsError()) {
            code = s.code;
            return false;
        }
        if (s.IsEnd())
            break;
        bool tooLarge = false;
        int number = 0;
        if (!table.Line(record.View(), tooLarge, number))
            break;
        if (tooLarge) {
            Msg(detail::Formatted("(' Subscript for lessee is out of range. Should be atleast ',i10,a)", number,
                                  xforc::kNul),
                1);
            Msg("stop on error");
            detail::Sql().Rollback();
            lease::FailStop();
        }
    }
    return true;
}

bool LoadBidLines(int unit, BidLines& lines, int& code)
{
    if (unit == 0)
        return true;
    for (;;) {
        xforc::Char<kRecordWidth> record;
        const xforc::IoStatus s = xforc::Read(unit, "(a80)", record);
        if (s.IsError()) {
            code = s.code;
            return false;
        }
        if (s.IsEnd())
            break;
        lines.Add(record.View());
        if (lines.truncated)
            break;
    }
    // Said, where the lines after the 5000th were dropped without a word.
    if (lines.truncated)
        Msg(detail::Formatted("(' *** The bidder file holds more than ',i5,' lines: the lines after the ',i5,"
                              "'th are not read ***',a)",
                              kMaxBidLines, kMaxBidLines, xforc::kNul));
    return true;
}

bool Opening(const char* title)
{
    Msg(" ");
    Msg(title);
    Msg(" ");
    return detail::AskWord(" Continue ? ", 1) != 0;
}

std::string AskSaleDataset()
{
    Msg(" ");
    Msg(" We will use a temporary Lease database to load the new sale information");
    Msg(" ");
    return lease::AskDatasetName(" Enter Oracle Dataset : [ SALE ] ", "SALE", " --- MUST enter Oracle Dataset ---");
}

} // namespace xudbmgr::sale
