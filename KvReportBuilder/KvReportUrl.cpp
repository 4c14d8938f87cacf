// Report-server addresses (see KvReportUrl.h).
#include "KvReportUrl.h"

#include "ora_ident.h"

#include <algorithm>

namespace kvrpturl {

namespace {

int HexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::string CleanParams(const std::string& params)
{
    // double quotes only: halving '' would undo the escaping of quoted ids
    std::string cleaned;
    cleaned.reserve(params.size());
    for (char c : params)
        if (c != '"')
            cleaned += c;
    return cleaned;
}

std::string Encode(const std::string& text)
{
    // escaped so that a "+" or "%" in a clause is not read as a blank or an escape
    static const char* const hex = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (c == '%' || c == '+' || c == '#' || c < 0x20 || c >= 0x7f) {
            out += '%';
            out += hex[c >> 4];
            out += hex[c & 0xf];
        } else {
            out += ch;
        }
    }
    return out;
}

std::string Decode(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high >= 0 && low >= 0) {
                out += static_cast<char>(high * 16 + low);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

bool NamesConnect(const std::string& params)
{
    return kvora::ToUpperAscii(params).find("P_CONNECT") != std::string::npos;
}

std::string Address(const Request& request)
{
    std::string address = "http://" + request.server + "/reports/rwservlet?report=" + Encode(request.report) +
                          ".jsp";
    address += "&USERID=" + Encode(request.logon);
    if (!NamesConnect(request.params))
        address += "&P_CONNECT=" + Encode(request.logon);
    address += "&DESTYPE=cache&MODE=bitmap";
    address += request.pdf ? "&DESFORMAT=pdf" : "&DESFORMAT=htmlcss";
    address += "&PAGESTREAM=yes";
    address += request.paramForm ? "&paramform=yes" : "&paramform=no";
    if (request.recursiveLoad)
        address += "&recursive_load=no";
    address += "&" + Encode(request.params);
    return address;
}

bool SplitClause(const std::string& address, std::string& head, std::string& clause)
{
    const std::string upper = kvora::ToUpperAscii(address);
    size_t at = upper.find("P_CLAUSE");
    if (at == std::string::npos)
        at = upper.find("P_WCLAUSE");
    if (at == std::string::npos) {
        head = address;
        clause.clear();
        return false;
    }
    head = address.substr(0, at == 0 ? 0 : at - 1);
    clause = address.substr(at);
    return true;
}

std::string OpenedAddress(const std::string& address)
{
    std::string head, clause;
    const bool split = SplitClause(address, head, clause);
    std::replace(head.begin(), head.end(), ' ', '&');
    // a request without a clause parameter is opened as it stands
    return split ? head + "&" + clause : head;
}

} // namespace kvrpturl
