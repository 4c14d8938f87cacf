// Identifier and literal helpers shared by every user of the Oracle stand-in.
//
// Names that come from outside (dataset prefixes, owners, table names typed
// by a user or read from a file) are checked with IsPlainIdentifier before
// they are pasted into a statement; values are bound, or pasted through
// QuoteLiteral.  These two functions are the only sanctioned ways.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kvora {

// Longest name Oracle accepts for a table, column, index, sequence or user.
constexpr std::size_t kMaxIdentifierLength = 30;

// True when `name` is a plain Oracle identifier: a letter followed by
// letters, digits, '_', '$' or '#', at most 30 characters.  With
// `allowOwner`, one "owner.name" qualification is accepted as well (each part
// plain).
bool IsPlainIdentifier(std::string_view name, bool allowOwner = false);

// `text` as an Oracle string literal: enclosed in single quotes, each quote
// inside doubled, cut at the first NUL.  An empty text gives '' (which
// Oracle reads as NULL).
std::string QuoteLiteral(std::string_view text);

// ASCII upper case, as Oracle folds unquoted identifiers.
std::string ToUpperAscii(std::string_view text);

// `name` as an SQLite quoted identifier ("..." with '"' doubled).
std::string QuoteSqlIdentifier(std::string_view name);

// The users of a service: those the server has a role of (in a folder,
// every user it lists) and those it lists whose role the server no longer
// has (dropped by hand: kvoraadm remove-user takes them off the list,
// create-user makes the role again).  Each sorted.
struct ServiceUserList
{
    std::vector<std::string> users;
    std::vector<std::string> withoutRole;
    // Those of withoutRole whose role the server renamed (found by its
    // oid): the name it has now.
    std::map<std::string, std::string> renamed = {};
};

// Who a grant goes to: the names typed, each upper-cased, once, in the
// order typed; with none typed, every user of the service but `maker`.
// Every name must be a plain identifier and, when `service` is given, a
// user of the service: PUBLIC is none (on a server it is every role of the
// server), nor is a role of the server that is no user of the service.  A
// user the service lists without a role (named, or one of every user) is
// left out, in `leftOut`: a grant to it would fail.  Without `service`
// only the names are checked, and none typed gives none.  False at the
// first name that is refused, with `refused` that name as typed and `why`
// what it is not.
enum class GranteeRefusal { NotAName, NotAUser };
struct Grantees
{
    std::vector<std::string> users;
    std::vector<std::string> leftOut;
    std::map<std::string, std::string> renamed; // of the service's list, for LeftOutNotice
    std::string refused;
    GranteeRefusal why = GranteeRefusal::NotAName;
};
bool ServiceGrantees(const std::vector<std::string>& names, const ServiceUserList* service, std::string_view maker,
                     Grantees& out);

// Names as a message lists them: "A, B and C"; beyond `most` of them, how
// many more ("A, B and 3 more").
std::string NameList(const std::vector<std::string>& names, std::size_t most = static_cast<std::size_t>(-1));

// What names the users of `leftOut` that this process has not named yet
// (each is named once, by the first caller): "" when it named them all.  A
// user whose role the server renamed (`renamed`) is said so.
std::string LeftOutNotice(const std::vector<std::string>& leftOut,
                          const std::map<std::string, std::string>& renamed = {});

} // namespace kvora
