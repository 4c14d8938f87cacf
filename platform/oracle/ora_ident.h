// Identifier and literal helpers shared by every user of the Oracle stand-in.
//
// Names that come from outside (dataset prefixes, owners, table names typed
// by a user or read from a file) are checked with IsPlainIdentifier before
// they are pasted into a statement; values are bound, or pasted through
// QuoteLiteral.  These two functions are the only sanctioned ways.
#pragma once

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

// The users that a grant of the names typed goes to: each name upper-cased,
// once, in the order typed.  Every name must be a plain identifier and,
// when `serviceUsers` is given, one of the service's users: PUBLIC is none
// (on a server it is every role of the server), nor is a role of the
// server that is no user of the service.  False at the first name that is
// refused, with `refused` that name as typed and `why` what it is not.
enum class GranteeRefusal { NotAName, NotAUser };
bool ServiceGrantees(const std::vector<std::string>& names, const std::vector<std::string>* serviceUsers,
                     std::vector<std::string>& users, std::string& refused, GranteeRefusal& why);

} // namespace kvora
