// The script catalogue and the expansion of a script into statements.
#include "kvschema.h"
#include "kvschema_embedded.h"

#include "ora_ident.h"

#include <cctype>
#include <cstdlib>
#include <map>

namespace kvschema {

namespace {

constexpr std::size_t kMaxName = 30;

std::string_view EmbeddedText(std::string_view name)
{
    for (int i = 0; i < detail::kEmbeddedScriptCount; ++i) {
        if (name == detail::kEmbeddedScripts[i].name)
            return detail::kEmbeddedScripts[i].text;
    }
    return {};
}

std::vector<Script> MakeScripts()
{
    std::vector<Script> scripts;
    scripts.push_back({"fixed", Scope::Owner, EmbeddedText("fixed")});
    for (std::string_view family : DatasetFamilies())
        scripts.push_back({family, Scope::Dataset, EmbeddedText(family)});
    scripts.push_back({"global_views", Scope::GlobalViews, EmbeddedText("global_views")});
    return scripts;
}

struct RawStatement
{
    std::string text;
    bool empty = false;
};

bool IsBlank(std::string_view line)
{
    for (char c : line) {
        if (!std::isspace(static_cast<unsigned char>(c)))
            return false;
    }
    return true;
}

std::string_view TrimLeft(std::string_view line)
{
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.front())))
        line.remove_prefix(1);
    return line;
}

// Splits a script into statements: a statement ends with a semicolon (outside
// quotes) that closes its line; whole-line comments are dropped.
std::vector<RawStatement> SplitStatements(std::string_view text)
{
    std::vector<RawStatement> out;
    RawStatement current;
    bool pendingEmpty = false;
    bool inQuote = false;
    std::size_t pos = 0;
    while (pos < text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::string_view trimmed = TrimLeft(line);
        if (!inQuote && trimmed.starts_with("--")) {
            if (trimmed.substr(2).starts_with("@empty"))
                pendingEmpty = true;
            continue;
        }
        if (!inQuote && current.text.empty() && IsBlank(line))
            continue;
        std::size_t lastSemicolon = std::string_view::npos;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line[i] == '\'')
                inQuote = !inQuote;
            else if (line[i] == ';' && !inQuote)
                lastSemicolon = i;
        }
        const bool ends = lastSemicolon != std::string_view::npos && IsBlank(line.substr(lastSemicolon + 1));
        if (!current.text.empty())
            current.text += '\n';
        current.text += ends ? line.substr(0, lastSemicolon) : line;
        if (ends) {
            current.empty = pendingEmpty;
            out.push_back(std::move(current));
            current = RawStatement{};
            pendingEmpty = false;
        }
    }
    if (!IsBlank(current.text)) {
        current.empty = pendingEmpty;
        out.push_back(std::move(current));
    }
    return out;
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool IsWordChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || c == '#' || c == '.';
}

// The words of a statement with their offsets, upper case; punctuation
// other than the dot of a qualified name separates them.
struct Word
{
    std::string text;
    std::size_t offset = 0;
};

std::vector<Word> Words(std::string_view text, std::size_t limit)
{
    std::vector<Word> words;
    std::size_t i = 0;
    while (i < text.size() && words.size() < limit) {
        if (text[i] == '\'') {
            const std::size_t close = text.find('\'', i + 1);
            i = close == std::string_view::npos ? text.size() : close + 1;
            continue;
        }
        if (!IsWordChar(text[i])) {
            ++i;
            continue;
        }
        Word w;
        w.offset = i;
        while (i < text.size() && IsWordChar(text[i]))
            w.text += static_cast<char>(std::toupper(static_cast<unsigned char>(text[i++])));
        words.push_back(std::move(w));
    }
    return words;
}

void SplitQualified(const std::string& name, std::string& owner, std::string& object)
{
    const std::size_t dot = name.find('.');
    owner = dot == std::string::npos ? std::string() : name.substr(0, dot);
    object = dot == std::string::npos ? name : name.substr(dot + 1);
}

// Fills kind, owner and object from the leading words; returns the index of
// the word holding the created object's name (or npos).
std::size_t Classify(Statement& s, const std::vector<Word>& w)
{
    auto at = [&](std::size_t i) -> std::string_view { return i < w.size() ? std::string_view(w[i].text) : ""; };
    std::size_t nameWord = std::string::npos;
    if (at(0) == "CREATE") {
        std::size_t i = 1;
        if (at(1) == "OR" && at(2) == "REPLACE")
            i = 3;
        if (at(i) == "TABLE") {
            s.kind = StatementKind::CreateTable;
            nameWord = i + 1;
        } else if (at(i) == "INDEX" || (at(i) == "UNIQUE" && at(i + 1) == "INDEX")) {
            s.kind = StatementKind::CreateIndex;
            nameWord = at(i) == "INDEX" ? i + 1 : i + 2;
        } else if (at(i) == "SEQUENCE") {
            s.kind = StatementKind::CreateSequence;
            nameWord = i + 1;
        } else if (at(i) == "VIEW") {
            s.kind = StatementKind::CreateView;
            nameWord = i + 1;
        }
    } else if (at(0) == "GRANT") {
        for (std::size_t i = 1; i + 1 < w.size(); ++i) {
            if (w[i].text == "ON") {
                s.kind = StatementKind::Grant;
                SplitQualified(w[i + 1].text, s.owner, s.object);
                break;
            }
        }
    }
    if (nameWord < w.size())
        SplitQualified(w[nameWord].text, s.owner, s.object);
    return nameWord;
}

// Checks the names a statement defines: created objects and constraints at
// most 30 characters; index names are cut to 30 in the text.
bool CheckNames(Statement& s, const std::vector<Word>& words, std::size_t nameWord,
                std::map<std::string, std::string>& cutIndexes, std::string& error)
{
    if (s.kind == StatementKind::CreateIndex && s.object.size() > kMaxName) {
        const std::string full = s.object;
        s.object.resize(kMaxName);
        auto [it, fresh] = cutIndexes.emplace(s.object, full);
        if (!fresh && it->second != full) {
            error = "index names " + it->second + " and " + full + " coincide when cut to " +
                    std::to_string(kMaxName) + " characters; use a shorter dataset prefix";
            return false;
        }
        const Word& w = words[nameWord];
        const std::string qualified = s.owner.empty() ? s.object : s.owner + "." + s.object;
        s.text.replace(w.offset, w.text.size(), qualified);
        return true;
    }
    if (s.object.size() > kMaxName) {
        error = "the name " + s.object + " is longer than " + std::to_string(kMaxName) + " characters";
        return false;
    }
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
        if (words[i].text == "CONSTRAINT" && words[i + 1].text.size() > kMaxName) {
            error = "the constraint name " + words[i + 1].text + " is longer than " + std::to_string(kMaxName) +
                    " characters";
            return false;
        }
    }
    return true;
}

} // namespace

const std::vector<std::string_view>& DatasetFamilies()
{
    static const std::vector<std::string_view> families = {
        "areas",     "operators", "leases",    "wells",    "directional", "tops",
        "velocity",  "logs",      "scout",     "production", "permits",   "fields",
        "prospects", "plans",     "units",     "platforms", "pipelines",  "culture",
        "bids",      "land",      "seismic2d", "seismic3d"};
    return families;
}

const std::vector<Script>& Scripts()
{
    static const std::vector<Script> scripts = MakeScripts();
    return scripts;
}

const Script* FindScript(std::string_view name)
{
    for (const Script& s : Scripts()) {
        if (s.name == name)
            return &s;
    }
    return nullptr;
}

bool IsDatasetPrefix(std::string_view dataset)
{
    if (dataset.empty() || dataset.size() > 12 || !std::isalpha(static_cast<unsigned char>(dataset.front())))
        return false;
    for (char c : dataset) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_')
            return false;
    }
    return true;
}

bool ExpandScript(const Script& script, std::string_view owner, std::string_view dataset,
                  std::vector<Statement>& statements, std::string& error)
{
    statements.clear();
    if (script.text.empty()) {
        error = "the script " + std::string(script.name) + " is not built into this program";
        return false;
    }
    if (!kvora::IsPlainIdentifier(owner)) {
        error = "the owner \"" + std::string(owner) + "\" is not a plain identifier";
        return false;
    }
    const bool needsDataset = script.scope != Scope::Owner;
    if (needsDataset && !IsDatasetPrefix(dataset)) {
        error = "the dataset prefix \"" + std::string(dataset) +
                "\" must be a letter followed by letters, digits or underscores, at most 12 characters";
        return false;
    }
    const std::string ownerName = kvora::ToUpperAscii(owner);
    const std::string datasetName = needsDataset ? kvora::ToUpperAscii(dataset) : std::string();
    std::map<std::string, std::string> cutIndexes;
    for (RawStatement& raw : SplitStatements(script.text)) {
        Statement s;
        s.text = std::move(raw.text);
        s.empty = raw.empty;
        ReplaceAll(s.text, "${OWNER}", ownerName);
        if (needsDataset)
            ReplaceAll(s.text, "${DS}", datasetName);
        if (s.text.find("${") != std::string::npos) {
            error = "the script " + std::string(script.name) + " names an unknown parameter: " + s.text;
            return false;
        }
        const std::vector<Word> words = Words(s.text, 400);
        const std::size_t nameWord = Classify(s, words);
        if (!CheckNames(s, words, nameWord, cutIndexes, error))
            return false;
        statements.push_back(std::move(s));
    }
    return true;
}

std::vector<TableName> ScriptTables(const Script& script, std::string_view dataset)
{
    std::vector<Statement> statements;
    std::string error;
    std::vector<TableName> tables;
    if (!ExpandScript(script, "OWNER", dataset, statements, error))
        return tables;
    for (const Statement& s : statements) {
        if (s.kind == StatementKind::CreateTable)
            tables.push_back({s.object, s.empty});
    }
    return tables;
}

} // namespace kvschema
