// Text helpers of the well report builders: literals and area texts.
#include "KvWellReport_p.h"

#include "KvGenericReportBuilder.h"

#include "ora_ident.h"

#include <vector>

namespace kvwellrpt {

namespace {

// The codes of an area text; an unquoted text is one code.
std::vector<std::string> AreaCodes(const std::string& area)
{
    std::vector<std::string> codes;
    if (!CKvGenericReportBuilder::S_ParseAreaCodes(area, codes))
        codes.assign(1, area);
    return codes;
}

std::string LiteralList(const std::vector<std::string>& values)
{
    std::string list;
    for (const std::string& value : values)
        list += (list.empty() ? "" : ", ") + Literal(value);
    return list;
}

} // namespace

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to)
{
    if (from.empty())
        return text;
    for (std::size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size()))
        text.replace(pos, from.size(), to);
    return text;
}

std::string Literal(const std::string& text)
{
    return kvora::QuoteLiteral(text);
}

std::string AreaText(const std::string& area)
{
    return CKvGenericReportBuilder::S_IsQuotedAreaText(area) ? area : Literal(area);
}

std::string AreaBlockCondition(const std::string& area, const std::string& block)
{
    const std::string a = AreaText(area);
    std::string condition = " (surf_area in " + a + " or bott_area in " + a + ") ";
    if (block != "ALL") {
        const std::string b = Literal(block);
        condition += " and (surf_block||surf_bext = " + b + " or bott_block||bott_bext = " + b + ") ";
    }
    return condition;
}

std::string AreaEquals(const std::string& area)
{
    const std::vector<std::string> codes = AreaCodes(area);
    if (codes.size() == 1)
        return "= " + Literal(codes.front());
    return "in (" + LiteralList(codes) + ")";
}

std::string AreaBlockValues(const std::string& area, const std::string& block)
{
    std::vector<std::string> values = AreaCodes(area);
    for (std::string& value : values)
        value += block;
    return LiteralList(values);
}

} // namespace kvwellrpt
