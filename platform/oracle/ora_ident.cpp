// Identifier checks and literal quoting (see ora_ident.h).
#include "ora_ident.h"

#include <algorithm>
#include <mutex>
#include <set>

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

bool ServiceGrantees(const std::vector<std::string>& names, const ServiceUserList* service, std::string_view maker,
                     Grantees& out)
{
    out.users.clear();
    out.leftOut.clear();
    out.renamed = service ? service->renamed : std::map<std::string, std::string>();
    const auto listed = [](const std::vector<std::string>& list, const std::string& name) {
        return std::find(list.begin(), list.end(), name) != list.end();
    };
    if (names.empty() && service) {
        for (const std::string& u : service->users)
            if (u != maker)
                out.users.push_back(u);
        out.leftOut = service->withoutRole;
        return true;
    }
    for (const std::string& typed : names) {
        const std::string name = ToUpperAscii(typed);
        const bool plain = IsPlainIdentifier(name);
        const bool roleless = service && listed(service->withoutRole, name);
        if (!plain || (service && !roleless && !listed(service->users, name))) {
            out.refused = typed;
            out.why = plain ? GranteeRefusal::NotAUser : GranteeRefusal::NotAName;
            return false;
        }
        std::vector<std::string>& into = roleless ? out.leftOut : out.users;
        if (!listed(into, name))
            into.push_back(name);
    }
    return true;
}

std::string NameList(const std::vector<std::string>& names, std::size_t most)
{
    std::string out;
    const std::size_t shown = std::min(names.size(), most);
    for (std::size_t i = 0; i < shown; ++i)
        out += (i == 0 ? "" : i + 1 == shown && shown == names.size() ? " and " : ", ") + names[i];
    if (shown < names.size())
        out += " and " + std::to_string(names.size() - shown) + " more";
    return out;
}

std::string LeftOutNotice(const std::vector<std::string>& leftOut, const std::map<std::string, std::string>& renamed)
{
    static std::mutex mutex;
    static std::set<std::string> named;
    std::vector<std::string> fresh, moved;
    {
        const std::lock_guard<std::mutex> guard(mutex);
        for (const std::string& u : leftOut)
            if (named.insert(u).second)
                (renamed.count(u) ? moved : fresh).push_back(u);
    }
    std::string notice;
    if (!fresh.empty()) {
        const bool one = fresh.size() == 1;
        notice = NameList(fresh) + (one ? " is a user" : " are users") + " of this service whose role" +
                 (one ? "" : "s") + " the server no longer has: no table is granted to " + (one ? "it" : "them") +
                 " (the administrator's kvoraadm remove-user takes " + (one ? "it" : "them") +
                 " off the service's list, create-user makes " + (one ? "its role" : "their roles") + " again)";
    }
    for (const std::string& u : moved) {
        const std::string& now = renamed.at(u);
        notice += (notice.empty() ? "" : "; ") + u + " is a user of this service whose role the server renamed " + now +
                  ": no table is granted to it (renamed back, ALTER ROLE " + QuoteSqlIdentifier(now) + " RENAME TO " +
                  QuoteSqlIdentifier(u) + ", it is the user again; the administrator's kvoraadm remove-user " + u +
                  " takes it off the service's list)";
    }
    return notice;
}

} // namespace kvora
