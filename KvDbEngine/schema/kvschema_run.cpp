// Running the scripts through an embedded-SQL connection.
#include "kvschema.h"

#include "kvesql.h"
#include "ora_ident.h"

#include <cstring>
#include <set>

namespace kvschema {

namespace {

using kvora::esql::HostVar;

const char* ObjectType(StatementKind kind)
{
    switch (kind) {
    case StatementKind::CreateTable: return "TABLE";
    case StatementKind::CreateIndex: return "INDEX";
    case StatementKind::CreateSequence: return "SEQUENCE";
    case StatementKind::CreateView: return "VIEW";
    default: return nullptr;
    }
}

void CopyText(char (&buffer)[64], const std::string& text)
{
    std::memset(buffer, 0, sizeof buffer);
    std::memcpy(buffer, text.data(), std::min(text.size(), sizeof buffer - 1));
}

std::string DatabaseError(kvora::esql::Context& ctx, const std::string& statement)
{
    return ctx.ErrorMessage() + "\nin the statement:\n" + statement;
}

// Whether `owner`.`name` exists as an object of `type`.
bool Exists(kvora::esql::Context& ctx, const std::string& owner, const std::string& name, const char* type,
            bool& exists, std::string& error)
{
    static const char* const kQuery =
        "select count(*) from all_objects where owner = :c1 and object_name = :c2 and object_type = :c3";
    char ownerText[64];
    char nameText[64];
    char typeText[64];
    CopyText(ownerText, owner);
    CopyText(nameText, name);
    CopyText(typeText, type);
    int count = 0;
    ctx.SelectInto(kQuery,
                   {HostVar::Text(ownerText, sizeof ownerText), HostVar::Text(nameText, sizeof nameText),
                    HostVar::Text(typeText, sizeof typeText)},
                   {HostVar::Int32(&count)});
    if (ctx.sqlca().sqlcode < 0) {
        error = DatabaseError(ctx, kQuery);
        return false;
    }
    exists = count > 0;
    return true;
}

// Runs a statement (through `run` when given), its failure in `error`.
bool Execute(kvora::esql::Context& ctx, const Statement& s, std::string& error, const Runner& run)
{
    if (run)
        run(s);
    else
        ctx.ExecuteImmediate(s.text);
    if (ctx.sqlca().sqlcode < 0) {
        error = DatabaseError(ctx, s.text);
        return false;
    }
    return true;
}

// Runs the statements that `wanted` takes (every one without it).
bool RunStatements(kvora::esql::Context& ctx, const Script& script, std::string_view owner,
                   std::string_view dataset, const std::set<std::string>* wanted, Outcome& outcome,
                   std::string& error, Grants grants = Grants::OfTheScript, const Runner& run = {})
{
    std::vector<Statement> statements;
    if (!ExpandScript(script, owner, dataset, statements, error))
        return false;
    if (wanted != nullptr)
        std::erase_if(statements, [wanted](const Statement& s) { return wanted->count(s.object) == 0; });
    if (!ctx.IsConnected()) {
        error = "not connected to a database";
        return false;
    }
    std::set<std::string> createdNow;
    for (const Statement& s : statements) {
        const std::string qualified = s.owner.empty() ? s.object : s.owner + "." + s.object;
        if (const char* type = ObjectType(s.kind)) {
            bool exists = false;
            if (!Exists(ctx, s.owner, s.object, type, exists, error))
                return false;
            if (exists) {
                outcome.existing.push_back(qualified);
                continue;
            }
            if (!Execute(ctx, s, error, run))
                return false;
            outcome.created.push_back(qualified);
            createdNow.insert(qualified);
        } else if (s.kind == StatementKind::Grant) {
            if (grants == Grants::OfTheScript && createdNow.count(qualified) != 0 && !Execute(ctx, s, error, run))
                return false;
        } else if (!Execute(ctx, s, error, run)) {
            return false;
        }
    }
    return true;
}

} // namespace

bool RunScript(kvora::esql::Context& ctx, const Script& script, std::string_view owner, std::string_view dataset,
               Outcome& outcome, std::string& error)
{
    return RunStatements(ctx, script, owner, dataset, nullptr, outcome, error);
}

bool CreateTables(kvora::esql::Context& ctx, const Script& script, std::string_view owner, std::string_view dataset,
                  const std::vector<std::string>& tables, Outcome& outcome, std::string& error, Grants grants,
                  const Runner& run)
{
    std::set<std::string> wanted;
    for (const std::string& t : tables)
        wanted.insert(kvora::ToUpperAscii(t));
    return RunStatements(ctx, script, owner, dataset, &wanted, outcome, error, grants, run);
}

bool CreateOwnerTables(kvora::esql::Context& ctx, std::string_view owner, Outcome& outcome, std::string& error)
{
    const Script* script = FindScript("fixed");
    return script != nullptr && RunScript(ctx, *script, owner, {}, outcome, error);
}

bool CreateDataset(kvora::esql::Context& ctx, std::string_view owner, std::string_view dataset,
                   const std::vector<std::string_view>& families, Outcome& outcome, std::string& error)
{
    for (std::string_view family : families) {
        const Script* script = FindScript(family);
        if (script == nullptr || script->scope != Scope::Dataset) {
            error = "no dataset table family is called \"" + std::string(family) + "\"";
            return false;
        }
    }
    for (std::string_view family : DatasetFamilies()) {
        bool wanted = families.empty();
        for (std::string_view f : families)
            wanted = wanted || f == family;
        if (wanted && !RunScript(ctx, *FindScript(family), owner, dataset, outcome, error))
            return false;
    }
    return true;
}

bool CreateGlobalViews(kvora::esql::Context& ctx, std::string_view owner, std::string_view dataset,
                       Outcome& outcome, std::string& error)
{
    const Script* script = FindScript("global_views");
    return script != nullptr && RunScript(ctx, *script, owner, dataset, outcome, error);
}

} // namespace kvschema
