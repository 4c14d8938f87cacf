// The tambrin schema: the SQL scripts of KvDbEngine/schema/sql, compiled into
// this library, and the runner that creates from them what a database lacks.
//
// Scripts are written in the Oracle dialect of the loaders.  ${OWNER} stands
// for the schema that owns the tables and ${DS} for a dataset prefix; both
// are checked as plain identifiers before they are put in.  The runner
// creates each table, index, sequence and view only when no object of that
// name exists, and grants only on objects it has just created, so running a
// script twice leaves the first run's tables and rows alone; a table whose
// index is missing gets the index.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kvora::esql {
class Context;
}

namespace kvschema {

enum class Scope {
    Owner,       // fixed tables of the product schema: ${OWNER}
    Dataset,     // one table family of a dataset: ${OWNER}.${DS}...
    GlobalViews, // views of the product schema over the global dataset
};

struct Script
{
    std::string_view name; // "areas", "wells" ...
    Scope scope;
    std::string_view text;
};

// Every script, in creation order: "fixed", the dataset families (see
// DatasetFamilies), "global_views".
const std::vector<Script>& Scripts();
const Script* FindScript(std::string_view name);

// The dataset families in creation order (a family's foreign keys only
// point into families before it).
const std::vector<std::string_view>& DatasetFamilies();

// The global dataset of the product and the fixed owner of its tables.
inline constexpr std::string_view kGlobalOwner = "TAMBRIN";
inline constexpr std::string_view kGlobalDataset = "GULF_MEXICO";

// A dataset prefix: a letter, then letters, digits or underscores, 1 to 12
// characters.
bool IsDatasetPrefix(std::string_view dataset);

enum class StatementKind { CreateTable, CreateIndex, CreateSequence, CreateView, Grant, Other };

struct Statement
{
    StatementKind kind = StatementKind::Other;
    std::string text;   // with the names put in
    std::string owner;  // upper case: of the object created or granted on
    std::string object; // upper case, without owner
    bool empty = false; // a table that data loads leave empty ("--@empty")
};

// The statements of a script with the names put in (upper case).  False with
// a message for a name that is no plain identifier, a missing dataset for a
// dataset script, or an object name longer than 30 characters; index names
// are cut to 30 characters, as the loaders cut them, unless two of them
// would then coincide.
bool ExpandScript(const Script& script, std::string_view owner, std::string_view dataset,
                  std::vector<Statement>& statements, std::string& error);

struct TableName
{
    std::string name; // upper case, without owner
    bool empty = false;
};

// The tables a script creates for a dataset (the dataset is ignored by
// owner scripts).
std::vector<TableName> ScriptTables(const Script& script, std::string_view dataset);

struct Outcome
{
    std::vector<std::string> created;  // OWNER.NAME of the objects created
    std::vector<std::string> existing; // OWNER.NAME of those found in place
};

// Runs a script through an embedded-SQL connection, creating what is
// missing.  On a database error the message names the statement; objects
// created before it stay (DDL commits at once).
bool RunScript(kvora::esql::Context& ctx, const Script& script, std::string_view owner, std::string_view dataset,
               Outcome& outcome, std::string& error);

// Whether the script's grants on the objects created are run, or left to a
// caller that grants them as its user asked.
enum class Grants { OfTheScript, None };

// Runs one statement of a script on the connection, leaving its status
// there: a writer of tables that makes them its own way (as a part of its
// making).
using Runner = std::function<void(const Statement& statement)>;

// Only the named tables of a script (names without owner, as the expanded
// script names them) and, unless `grants` is None, the grants on them, as
// RunScript runs them (through `run` when given).
bool CreateTables(kvora::esql::Context& ctx, const Script& script, std::string_view owner, std::string_view dataset,
                  const std::vector<std::string>& tables, Outcome& outcome, std::string& error,
                  Grants grants = Grants::OfTheScript, const Runner& run = {});

// The fixed tables of the product schema `owner`.
bool CreateOwnerTables(kvora::esql::Context& ctx, std::string_view owner, Outcome& outcome, std::string& error);

// The given families of a dataset owned by `owner` (every family when
// `families` is empty), in creation order.
bool CreateDataset(kvora::esql::Context& ctx, std::string_view owner, std::string_view dataset,
                   const std::vector<std::string_view>& families, Outcome& outcome, std::string& error);

// The views of the product schema over the global dataset; the dataset's
// well tables must exist.
bool CreateGlobalViews(kvora::esql::Context& ctx, std::string_view owner, std::string_view dataset,
                       Outcome& outcome, std::string& error);

} // namespace kvschema
