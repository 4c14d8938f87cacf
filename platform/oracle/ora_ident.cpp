// Identifier checks and literal quoting (see ora_ident.h).
#include "ora_ident.h"

#include <algorithm>

namespace kvora {

namespace {

bool IsAsciiLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsIdentifierChar(char c)
{
    return IsAsciiLetter(c) || (c >= '0' && c <= '9') || c == '_' || c == '$' || c == '#';
}

bool IsPlainPart(std::string_view part)
{
    if (part.empty() || part.size() > kMaxIdentifierLength || !IsAsciiLetter(part.front()))
        return false;
    for (char c : part)
        if (!IsIdentifierChar(c))
            return false;
    return true;
}

} // namespace

bool IsPlainIdentifier(std::string_view name, bool allowOwner)
{
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos)
        return IsPlainPart(name);
    if (!allowOwner)
        return false;
    return IsPlainPart(name.substr(0, dot)) && IsPlainPart(name.substr(dot + 1));
}

std::string QuoteLiteral(std::string_view text)
{
    const std::size_t nul = text.find('\0');
    if (nul != std::string_view::npos)
        text = text.substr(0, nul);
    std::string out;
    out.reserve(text.size() + 2);
    out += '\'';
    for (char c : text) {
        if (c == '\'')
            out += '\'';
        out += c;
    }
    out += '\'';
    return out;
}

std::string ToUpperAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return out;
}

std::string QuoteSqlIdentifier(std::string_view name)
{
    std::string out;
    out.reserve(name.size() + 2);
    out += '"';
    for (char c : name) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
    return out;
}

bool ServiceGrantees(const std::vector<std::string>& names, const std::vector<std::string>* serviceUsers,
                     std::vector<std::string>& users, std::string& refused, GranteeRefusal& why)
{
    users.clear();
    for (const std::string& typed : names) {
        const std::string name = ToUpperAscii(typed);
        const bool plain = IsPlainIdentifier(name);
        const bool user =
            !serviceUsers || std::find(serviceUsers->begin(), serviceUsers->end(), name) != serviceUsers->end();
        if (!plain || !user) {
            refused = typed;
            why = plain ? GranteeRefusal::NotAUser : GranteeRefusal::NotAName;
            return false;
        }
        if (std::find(users.begin(), users.end(), name) == users.end())
            users.push_back(name);
    }
    return true;
}

} // namespace kvora
