// The map editor's database reads.  The values of a query (what the user
// typed into the well search, the parts of a lease-block label) are bound
// to its placeholders :1, :2, ..., never pasted into the statement; table
// names are built from the dataset and its owner, which must be plain
// identifiers.  Each query runs on a connection of its own made with the
// process logon (CKvDbInfo), logged as an SQL entry like the engine's, and
// a failure is thrown as the engine's CKvException (code 6, the Oracle text,
// a line end and the statement).
#pragma once

#include <string>
#include <vector>

namespace kvdispedit {

struct BindValue
{
    bool isNumber = false;
    std::string text; // empty text binds NULL, as Oracle reads ''
    int number = 0;

    static BindValue Text(std::string value) { return {false, std::move(value), 0}; }
    static BindValue Int(int value) { return {true, std::string(), value}; }
};

typedef std::vector<std::vector<std::string>> Rows;

// Longest cell text kept; longer values are cut.
constexpr int MAX_CELL = 255;

// The rows of `sql`, every column as text ("" for NULL, trailing blanks
// removed); `columns` is the number of select-list items.
Rows SelectBound(const std::string& sql, const std::vector<BindValue>& binds, int columns);

// owner + "." + dataset + suffix; throws CKvException when the owner or
// the dataset is not a plain identifier.
std::string QualifiedTable(const std::string& owner, const std::string& dataset, const std::string& suffix);

} // namespace kvdispedit
