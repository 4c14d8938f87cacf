// SQL text helpers of the query builders: the checks that decide whether a
// name or a column expression taken from the settings may be pasted into a
// statement, literal quoting, the number formats the criteria write, and a
// few string utilities on settings keys.  Values never reach a statement
// except through Quote; names never except after IsTableName,
// IsColumnExpression or IsTableList.
#pragma once

#include <string>
#include <string_view>

namespace kvquery {

// `text` as an SQL string literal, single quotes doubled.
std::string Quote(std::string_view text);

// A table name: a plain identifier, optionally qualified by one owner.
bool IsTableName(std::string_view name);

// A column or column expression: identifiers (optionally dotted), numbers,
// the operators + - * / ||, function calls and parentheses.  No literal,
// comment, statement separator or SQL keyword.  With `allowDistinct` a
// leading DISTINCT or UNIQUE is accepted (id columns).
bool IsColumnExpression(std::string_view text, bool allowDistinct = false);

// A FROM list: table names separated by commas, each optionally followed by
// an alias.
bool IsTableList(std::string_view text);

// Numbers as the criteria write them: "%f" (six decimals), the stream's
// default (six significant digits, "%g"), and plain decimal notation
// without exponent or trailing zeros.  Callers pass finite values only.
std::string FormatFixed(double value);
std::string FormatGeneral(double value);
std::string FormatPlain(double value);

// The statement with one ")" appended for every "(" that has no partner;
// parentheses inside string literals do not count.
std::string CloseParentheses(const std::string& sql);

std::string ToUpper(std::string text);
// Blanks, tabs, carriage returns and line feeds removed at both ends.
std::string Trim(std::string_view text);
bool IsDigits(std::string_view text);
// Every occurrence of `from` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// The text after the last backslash of a settings key (the whole key when
// it has none).
std::string FieldName(const std::string& key);
// The key up to and including its first backslash ("" when it has none).
std::string PostPrefix(const std::string& key);

} // namespace kvquery
