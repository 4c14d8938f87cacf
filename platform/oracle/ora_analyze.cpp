// Name resolution of the analyzer (see ora_analyze.h); the rewrites of
// Oracle-only forms are in ora_analyze_rewrite.cpp, the typing of functions
// in ora_analyze_types.cpp.
#include "ora_analyze.h"

#include "ora_analyze_p.h"

#include "ora_dictionary.h"
#include "ora_parser.h"
#include "ora_signatures.h"
#include "ora_status.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvora::sql {

using namespace detail;

Analyzer::Analyzer(Catalog& catalog, std::string loginUser, std::string_view sql)
    : m_catalog(catalog), m_loginUser(std::move(loginUser))
{
    m_schemas.push_back(m_loginUser);
    m_sources.push_back(sql);
}

// ---- names ---------------------------------------------------------------

std::shared_ptr<const TableInfo> Analyzer::Follow(const std::string& owner, const std::string& name, int depth)
{
    if (depth > kMaxSynonymDepth)
        throw OraException(1775);
    const std::optional<std::string> type = ObjectType(owner, name);
    if (!type)
        return nullptr;
    if (*type == "TABLE" || *type == "VIEW")
        return Table(owner, name);
    if (*type == "SYNONYM") {
        const auto target = Synonym(owner, name);
        if (!target)
            return nullptr;
        auto t = Follow(target->first, target->second, depth + 1);
        if (!t)
            throw OraException(980);
        return t;
    }
    return nullptr;
}

std::shared_ptr<const TableInfo> Analyzer::ResolveTable(const std::vector<std::string>& parts)
{
    if (parts.size() == 2) {
        if (auto t = Follow(parts[0], parts[1], 0))
            return t;
        if (parts[0] == "SYS" || parts[0] == "PUBLIC")
            if (auto d = DictionaryView(parts[1]))
                return d;
        throw OraException(942);
    }
    const std::string& name = parts.back();
    if (auto t = Follow(Schema(), name, 0))
        return t;
    if (ObjectType("PUBLIC", name))
        if (auto t = Follow("PUBLIC", name, 0))
            return t;
    if (auto d = DictionaryView(name))
        return d;
    throw OraException(942);
}

std::pair<std::string, std::string> Analyzer::ResolveSequence(const std::vector<std::string>& parts)
{
    std::string owner = parts.size() == 2 ? parts[0] : Schema();
    std::string name = parts.back();
    for (int depth = 0; depth <= kMaxSynonymDepth; ++depth) {
        if (SequenceExists(owner, name))
            return {owner, name};
        std::optional<std::pair<std::string, std::string>> target;
        if (ObjectType(owner, name) == std::optional<std::string>("SYNONYM"))
            target = Synonym(owner, name);
        else if (parts.size() == 1 && depth == 0 && ObjectType("PUBLIC", name))
            target = Synonym("PUBLIC", name);
        if (!target)
            break;
        owner = target->first;
        name = target->second;
    }
    throw OraException(2289);
}

CatalogFact& Analyzer::NewFact(CatalogFact::Kind kind, const std::string& owner, const std::string& name)
{
    CatalogFact& fact = m_facts.emplace_back();
    fact.kind = kind;
    fact.owner = owner;
    fact.name = name;
    return fact;
}

std::optional<std::string> Analyzer::ObjectType(const std::string& owner, const std::string& name)
{
    std::optional<std::string> type = m_catalog.KnownObjectType(owner, name);
    NewFact(CatalogFact::Kind::ObjectType, owner, name).type = type;
    return type;
}

std::shared_ptr<const TableInfo> Analyzer::Table(const std::string& owner, const std::string& name)
{
    std::shared_ptr<const TableInfo> table = m_catalog.Table(owner, name);
    NewFact(CatalogFact::Kind::Table, owner, name).table = table;
    return table;
}

std::optional<std::pair<std::string, std::string>> Analyzer::Synonym(const std::string& owner,
                                                                     const std::string& name)
{
    std::optional<std::pair<std::string, std::string>> target = m_catalog.Synonym(owner, name);
    NewFact(CatalogFact::Kind::Synonym, owner, name).synonym = target;
    return target;
}

bool Analyzer::SequenceExists(const std::string& owner, const std::string& name)
{
    std::optional<SequenceInfo> sequence = m_catalog.Sequence(owner, name);
    const bool exists = sequence.has_value();
    NewFact(CatalogFact::Kind::Sequence, owner, name).sequence = std::move(sequence);
    return exists;
}

bool FactsHold(Catalog& catalog, const std::vector<CatalogFact>& facts)
{
    for (const CatalogFact& fact : facts) {
        bool same = false;
        switch (fact.kind) {
        case CatalogFact::Kind::ObjectType:
            same = catalog.KnownObjectType(fact.owner, fact.name) == fact.type;
            break;
        case CatalogFact::Kind::Table: {
            const std::shared_ptr<const TableInfo> table = catalog.Table(fact.owner, fact.name);
            same = table && fact.table ? *table == *fact.table : !table && !fact.table;
            break;
        }
        case CatalogFact::Kind::Synonym:
            same = catalog.Synonym(fact.owner, fact.name) == fact.synonym;
            break;
        case CatalogFact::Kind::Sequence:
            same = catalog.Sequence(fact.owner, fact.name) == fact.sequence;
            break;
        }
        if (!same)
            return false;
    }
    return true;
}

std::string Analyzer::UniqueAlias(const std::string& base)
{
    std::string alias = base.empty() ? std::string("T") : base;
    for (int n = 2; m_aliases.count(alias); ++n)
        alias = (base.empty() ? std::string("T") : base) + "_" + std::to_string(n);
    m_aliases.insert(alias);
    return alias;
}

// Oracle's heading of an unnamed select item: the text upper-cased with the
// blanks outside literals removed.
std::string Analyzer::ItemName(const Expr& e) const
{
    if (e.kind == ExprKind::Column)
        return e.parts.back();
    std::string_view src = m_sources.back();
    if (e.end <= e.pos || e.end > src.size())
        return "EXPR";
    std::string out;
    bool quoted = false;
    for (std::size_t i = e.pos; i < e.end; ++i) {
        char c = src[i];
        if (c == '\'')
            quoted = !quoted;
        if (!quoted) {
            if (c == ' ' || c == '\t' || c == '\r' || c == '\n')
                continue;
            if (c >= 'a' && c <= 'z')
                c = static_cast<char>(c - 'a' + 'A');
        }
        out += c;
    }
    return out;
}

// ---- statements ------------------------------------------------------------

void Analyzer::Analyze(Statement& stmt)
{
    switch (stmt.kind) {
    case StmtKind::Select:
        AnalyzeQuery(*stmt.query, nullptr);
        break;
    case StmtKind::Insert:
    case StmtKind::Update:
    case StmtKind::Delete:
        AnalyzeDml(stmt);
        break;
    default:
        break;
    }
}

void Analyzer::AnalyzeTopQuery(Query& query, const std::string& schema)
{
    m_schemas.push_back(schema);
    AnalyzeQuery(query, nullptr);
    m_schemas.pop_back();
}

void Analyzer::AnalyzeDml(Statement& s)
{
    auto item = std::make_unique<FromItem>();
    item->nameParts = s.target;
    item->alias = s.targetAlias;
    item->table = ResolveTable(s.target);
    if (item->table->kind == ObjectKind::View)
        throw OraException(1732);
    if (item->table->kind == ObjectKind::Dictionary)
        throw OraException(1031);
    item->columns = item->table->columns;
    for (const ColumnInfo& c : item->columns)
        item->emitColumns.push_back(c.name);
    item->emitAlias = UniqueAlias(s.targetAlias.empty() ? item->table->name : s.targetAlias);
    Scope scope;
    scope.items.push_back(item.get());
    const TableInfo& table = *item->table;

    if (s.kind == StmtKind::Insert) {
        if (s.insertColumns.empty()) {
            for (std::size_t i = 0; i < table.columns.size(); ++i)
                s.insertColumnIndexes.push_back(static_cast<int>(i));
        } else {
            for (const std::string& name : s.insertColumns) {
                const int idx = table.FindColumn(name);
                if (idx < 0)
                    InvalidIdentifier({name});
                if (std::find(s.insertColumnIndexes.begin(), s.insertColumnIndexes.end(), idx) !=
                    s.insertColumnIndexes.end())
                    throw OraException(957);
                s.insertColumnIndexes.push_back(idx);
            }
        }
        const std::size_t want = s.insertColumnIndexes.size();
        if (s.query) {
            AnalyzeQuery(*s.query, nullptr);
            const std::size_t have = s.query->outputs.size();
            if (have != want)
                throw OraException(have < want ? 947 : 913);
        } else {
            if (s.values.size() != want)
                throw OraException(s.values.size() < want ? 947 : 913);
            Scope empty;
            for (ExprPtr& v : s.values)
                AnalyzeExpr(v, &empty);
        }
    } else if (s.kind == StmtKind::Update) {
        for (auto& set : s.sets) {
            const int idx = table.FindColumn(set.first);
            if (idx < 0)
                InvalidIdentifier({set.first});
            s.setColumnIndexes.push_back(idx);
            AnalyzeExpr(set.second, &scope);
        }
    }
    if (s.where) {
        AnalyzeExpr(s.where, &scope);
        if (HasOuterMark(*s.where))
            throw OraException(1719);
    }
    s.targetItem = std::move(item);
}

// ---- queries ---------------------------------------------------------------

void Analyzer::AnalyzeQuery(Query& q, Scope* parent)
{
    if (q.block) {
        AnalyzeBlock(*q.block, parent, q);
        return;
    }
    if (!q.right) {
        // A parenthesised query: its outputs, and an ORDER BY over them.
        AnalyzeQuery(*q.left, parent);
        q.outputs = q.left->outputs;
        q.outputTypes = q.left->outputTypes;
        q.emitNames = q.left->emitNames;
        if (!q.orderBy.empty())
            AnalyzeOrderBy(q, nullptr, nullptr);
        return;
    }
    AnalyzeQuery(*q.left, parent);
    AnalyzeQuery(*q.right, parent);
    if (q.left->outputs.size() != q.right->outputs.size())
        throw OraException(1789);
    SetCompoundOutputs(q);
    if (!q.orderBy.empty())
        AnalyzeOrderBy(q, nullptr, nullptr);
}

void Analyzer::SetCompoundOutputs(Query& q)
{
    q.outputs = q.left->outputs;
    q.outputTypes = q.left->outputTypes;
    q.emitNames = q.left->emitNames;
    for (std::size_t i = 0; i < q.outputTypes.size(); ++i) {
        ExprType& t = q.outputTypes[i];
        const ExprType& r = q.right->outputTypes[i];
        if (t.kind == DataKind::Unknown)
            t = r;
        else if (t.kind == DataKind::Text && r.kind == DataKind::Text)
            t.length = (t.length > 0 && r.length > 0) ? std::max(t.length, r.length) : 0;
        else if (r.kind != DataKind::Unknown && r.kind != t.kind &&
                 !(t.kind == DataKind::Text && r.kind == DataKind::Rowid) &&
                 !(t.kind == DataKind::Rowid && r.kind == DataKind::Text))
            throw OraException(1790);
        t.nullable = t.nullable || r.nullable;
        q.outputs[i] = ColumnOfType(q.outputs[i].name, t);
    }
}

void Analyzer::ResolveFromItem(FromItem& item)
{
    if (item.subquery) {
        AnalyzeQuery(*item.subquery, nullptr);
        item.columns = item.subquery->outputs;
        item.emitColumns = item.subquery->emitNames;
        item.emitAlias = UniqueAlias(item.alias.empty() ? std::string("V") : item.alias);
        return;
    }
    item.table = ResolveTable(item.nameParts);
    item.columns = item.table->columns;
    item.emitAlias = UniqueAlias(item.alias.empty() ? item.table->name : item.alias);
    // A view without its Oracle text is one the server keeps itself.
    if (item.table->kind != ObjectKind::View || item.table->viewText.empty()) {
        for (const ColumnInfo& c : item.columns)
            item.emitColumns.push_back(c.name);
        return;
    }
    // A view is written in place as its query, resolved in its owner's schema.
    if (++m_viewDepth > kMaxViewDepth)
        throw OraException(1731);
    std::unique_ptr<Statement> parsed = ParseStatement(item.table->viewText);
    if (!parsed->query)
        throw OraException(1731);
    item.subquery = std::move(parsed->query);
    m_schemas.push_back(item.table->owner);
    m_sources.push_back(item.table->viewText);
    AnalyzeQuery(*item.subquery, nullptr);
    m_sources.pop_back();
    m_schemas.pop_back();
    --m_viewDepth;
    if (item.subquery->outputs.size() != item.columns.size())
        throw OraException(4063, {item.table->owner + "." + item.table->name});
    item.emitColumns = item.subquery->emitNames;
}

void Analyzer::ExpandStars(Select& b, Scope& scope)
{
    std::vector<SelectItem> items;
    for (SelectItem& it : b.items) {
        if (!it.star) {
            items.push_back(std::move(it));
            continue;
        }
        bool matched = false;
        for (FromItem* f : scope.items) {
            if (!it.starQualifier.empty()) {
                const auto& q = it.starQualifier;
                bool ok;
                if (q.size() == 1)
                    ok = f->alias.empty() ? (!f->nameParts.empty() && f->nameParts.back() == q[0]) : f->alias == q[0];
                else
                    ok = f->alias.empty() && f->nameParts.size() == 2 && f->nameParts[0] == q[0] &&
                         f->nameParts[1] == q[1];
                if (!ok)
                    continue;
            }
            matched = true;
            for (std::size_t c = 0; c < f->columns.size(); ++c) {
                SelectItem col;
                col.expr = MakeNode(ExprKind::Column);
                col.expr->parts = {f->columns[c].name};
                col.expr->source = f;
                col.expr->column = static_cast<int>(c);
                col.expr->type = TypeOfColumn(f->columns[c]);
                col.name = f->columns[c].name;
                items.push_back(std::move(col));
            }
        }
        if (!matched)
            InvalidIdentifier(it.starQualifier);
    }
    b.items = std::move(items);
}

void Analyzer::AnalyzeBlock(Select& b, Scope* parent, Query& q)
{
    Scope scope;
    scope.parent = parent;
    for (auto& f : b.from) {
        ResolveFromItem(*f);
        scope.items.push_back(f.get());
    }
    ExpandStars(b, scope);
    if (b.where) {
        ExtractRownumLimit(b);
        if (b.where) {
            AnalyzeExpr(b.where, &scope);
            if (ContainsAggregate(*b.where))
                throw OraException(934);
            RewriteOuterJoins(b, scope);
        }
    }
    for (ExprPtr& g : b.groupBy) {
        AnalyzeExpr(g, &scope);
        if (ContainsAggregate(*g))
            throw OraException(934);
    }
    if (b.having)
        AnalyzeExpr(b.having, &scope);
    for (SelectItem& it : b.items) {
        if (it.expr->source == nullptr || it.expr->kind != ExprKind::Column)
            AnalyzeExpr(it.expr, &scope);
        if (it.name.empty())
            it.name = it.alias.empty() ? ItemName(*it.expr) : it.alias;
    }
    SetOutputs(q, b);
    if (!q.orderBy.empty())
        AnalyzeOrderBy(q, &scope, &b);
    WrapLimitedBlock(b, q);
}

void Analyzer::SetOutputs(Query& q, Select& b)
{
    std::set<std::string> used;
    for (SelectItem& it : b.items) {
        q.outputs.push_back(ColumnOfType(it.name, it.expr->type));
        q.outputTypes.push_back(it.expr->type);
        std::string emit = it.name;
        for (int n = 2; used.count(emit); ++n)
            emit = it.name + "_" + std::to_string(n);
        used.insert(emit);
        q.emitNames.push_back(emit);
    }
}

void Analyzer::AnalyzeOrderBy(Query& q, Scope* blockScope, Select* block)
{
    Scope outputScope;
    if (!block) {
        // ORDER BY of a compound or parenthesised query: over its outputs.
        q.orderSource = std::make_unique<FromItem>();
        q.orderSource->columns = q.outputs;
        q.orderSource->emitColumns = q.emitNames;
        q.orderSource->emitAlias = UniqueAlias("Q");
        outputScope.items.push_back(q.orderSource.get());
    }
    for (OrderItem& o : q.orderBy) {
        Expr& e = *o.expr;
        if (e.kind == ExprKind::Number) {
            const long long n = std::atoll(e.text.c_str());
            if (n < 1 || n > static_cast<long long>(q.outputs.size()) || e.text.find_first_of(".eE") != std::string::npos)
                throw OraException(1785);
            e.selectItem = static_cast<int>(n - 1);
            e.type = q.outputTypes[static_cast<std::size_t>(n - 1)];
            continue;
        }
        if (block && e.kind == ExprKind::Column && e.parts.size() == 1) {
            // A select-list name: an alias, else the name of a column item.
            const std::string& name = e.parts[0];
            int found = -1;
            for (std::size_t i = 0; i < block->items.size() && found < 0; ++i)
                if (block->items[i].alias == name)
                    found = static_cast<int>(i);
            for (std::size_t i = 0; i < block->items.size(); ++i) {
                const SelectItem& s = block->items[i];
                if (found >= 0 || !s.alias.empty() || s.expr->kind != ExprKind::Column || s.name != name)
                    continue;
                if (std::count_if(block->items.begin(), block->items.end(),
                                  [&](const SelectItem& x) { return x.alias.empty() && x.name == name; }) == 1)
                    found = static_cast<int>(i);
            }
            if (found >= 0) {
                e.selectItem = found;
                e.type = block->items[static_cast<std::size_t>(found)].expr->type;
                continue;
            }
        }
        AnalyzeExpr(o.expr, block ? blockScope : &outputScope);
    }
}

// ---- expressions -------------------------------------------------------------

void Analyzer::ResolveColumn(Expr& e, Scope* scope)
{
    const std::vector<std::string>& p = e.parts;
    for (Scope* s = scope; s; s = s->parent) {
        FromItem* found = nullptr;
        int column = -1;
        for (FromItem* f : s->items) {
            if (p.size() == 1) {
                const int idx = [&] {
                    for (std::size_t i = 0; i < f->columns.size(); ++i)
                        if (f->columns[i].name == p[0])
                            return static_cast<int>(i);
                    return -1;
                }();
                if (idx < 0)
                    continue;
                if (found)
                    throw OraException(918);
                found = f;
                column = idx;
                continue;
            }
            bool matches;
            if (p.size() == 2)
                matches = f->alias.empty() ? (!f->nameParts.empty() && f->nameParts.back() == p[0]) : f->alias == p[0];
            else
                matches = f->alias.empty() && f->nameParts.size() == 2 && f->nameParts[0] == p[0] &&
                          f->nameParts[1] == p[1];
            if (!matches)
                continue;
            for (std::size_t i = 0; i < f->columns.size(); ++i)
                if (f->columns[i].name == p.back())
                    column = static_cast<int>(i);
            if (column < 0)
                InvalidIdentifier(p);
            found = f;
            break;
        }
        if (found) {
            e.source = found;
            e.column = column;
            e.type = TypeOfColumn(found->columns[static_cast<std::size_t>(column)]);
            if (found->outer)
                e.type.nullable = true;
            return;
        }
    }
    InvalidIdentifier(p);
}

void Analyzer::ResolveRowId(Expr& e, Scope* scope)
{
    for (Scope* s = scope; s; s = s->parent) {
        FromItem* found = nullptr;
        for (FromItem* f : s->items) {
            bool matches;
            if (e.parts.empty())
                matches = true;
            else if (e.parts.size() == 1)
                matches = f->alias.empty() ? (!f->nameParts.empty() && f->nameParts.back() == e.parts[0])
                                           : f->alias == e.parts[0];
            else
                matches = f->alias.empty() && f->nameParts == e.parts;
            if (!matches)
                continue;
            if (found)
                throw OraException(918);
            found = f;
        }
        if (found) {
            if (!found->table || found->table->kind != ObjectKind::Table)
                throw OraException(1445);
            e.source = found;
            e.type.kind = DataKind::Rowid;
            e.type.col = ColType::Rowid;
            e.type.length = 18;
            e.type.nullable = found->outer;
            return;
        }
        if (e.parts.empty())
            break;
    }
    std::vector<std::string> parts = e.parts;
    parts.push_back("ROWID");
    InvalidIdentifier(parts);
}

// An operand of IN: a value, or a parenthesised list of values.
void Analyzer::AnalyzeOperand(ExprPtr& e, Scope* scope)
{
    if (e->kind != ExprKind::Row) {
        AnalyzeExpr(e, scope);
        return;
    }
    for (ExprPtr& a : e->args)
        AnalyzeExpr(a, scope);
}

void Analyzer::AnalyzeSubquery(Expr& e, Scope* scope)
{
    AnalyzeQuery(*e.query, scope);
    const std::size_t outputs = e.query->outputs.size();
    if (e.kind == ExprKind::Subquery) {
        if (outputs != 1)
            throw OraException(913);
        e.type = e.query->outputTypes[0];
        e.type.nullable = true;
    } else if (e.kind == ExprKind::InQuery) {
        const Expr& left = *e.args[0];
        const std::size_t want = left.kind == ExprKind::Row ? left.args.size() : 1;
        if (outputs != want)
            throw OraException(outputs < want ? 947 : 913);
        e.type.kind = DataKind::Number;
    } else {
        e.type.kind = DataKind::Number;
    }
}

void Analyzer::AnalyzeExpr(ExprPtr& ptr, Scope* scope)
{
    Expr& e = *ptr;
    switch (e.kind) {
    case ExprKind::Number:
        e.type.kind = DataKind::Number;
        e.type.nullable = false;
        return;
    case ExprKind::String:
        e.type.kind = DataKind::Text;
        e.type.length = static_cast<int>(e.text.size());
        e.type.nullable = false;
        return;
    case ExprKind::Null:
    case ExprKind::Bind:
    case ExprKind::True:
        return;
    case ExprKind::Star: // only COUNT(*) parses it; AnalyzeFunction checks
        return;
    case ExprKind::Column:
        ResolveColumn(e, scope);
        return;
    case ExprKind::RowId:
        ResolveRowId(e, scope);
        return;
    case ExprKind::RowNum:
        throw OraException(3001);
    case ExprKind::SysDate:
        e.type.kind = DataKind::Date;
        e.type.col = ColType::Date;
        e.type.nullable = false;
        return;
    case ExprKind::SeqValue: {
        const auto seq = ResolveSequence(e.parts);
        e.sequenceOwner = seq.first;
        e.sequenceName = seq.second;
        e.type.kind = DataKind::Number;
        const SequenceUse use{seq.first, seq.second, e.text == "NEXTVAL"};
        if (std::none_of(m_sequences.begin(), m_sequences.end(), [&](const SequenceUse& u) {
                return u.owner == use.owner && u.name == use.name && u.next == use.next;
            }))
            m_sequences.push_back(use);
        return;
    }
    case ExprKind::Compare:
        if (RownumCondition(e) == -1) {
            ptr = MakeTrue();
            return;
        }
        break;
    case ExprKind::Exists:
    case ExprKind::Subquery:
        AnalyzeSubquery(e, scope);
        return;
    case ExprKind::InQuery:
        AnalyzeOperand(e.args[0], scope);
        AnalyzeSubquery(e, scope);
        return;
    case ExprKind::InList:
        for (ExprPtr& a : e.args)
            AnalyzeOperand(a, scope);
        e.type.kind = DataKind::Number;
        return;
    case ExprKind::Row:
        // A list of values stands only on either side of IN.
        throw OraException(920);
    default:
        break;
    }

    for (ExprPtr& a : e.args)
        AnalyzeExpr(a, scope);

    switch (e.kind) {
    case ExprKind::Function:
        AnalyzeFunction(e);
        // The schema function of the area order reads its owner's table.
        if (e.text == "TAM2000_WKSCOUT_SORT") {
            std::vector<std::string> parts = e.parts;
            parts.push_back("TAM2000_AREA_ORDER");
            e.functionTable = ResolveTable(parts);
            if (e.functionTable->FindColumn("AREANAME") < 0 || e.functionTable->FindColumn("SEQ") < 0)
                throw OraException(904, {"\"SEQ\""});
        }
        return;
    case ExprKind::Unary:
        e.type = e.args[0]->type;
        if (e.type.kind != DataKind::Number && e.type.kind != DataKind::Unknown && e.type.kind != DataKind::Text)
            throw OraException(932, {"NUMBER", "DATE"});
        e.type.kind = DataKind::Number;
        e.type.col = ColType::Number;
        return;
    case ExprKind::Binary: {
        const DataKind a = e.args[0]->type.kind;
        const DataKind b = e.args[1]->type.kind;
        e.type.nullable = e.args[0]->type.nullable || e.args[1]->type.nullable;
        if (e.text == "||") {
            e.type.kind = DataKind::Text;
            int length = 0;
            for (const ExprPtr& x : e.args) {
                const ExprType& t = x->type;
                const int l = t.kind == DataKind::Number ? 40 : t.kind == DataKind::Date ? 9 : t.length;
                length = (length < 0 || l <= 0) ? -1 : length + l;
            }
            e.type.length = length < 0 ? 0 : std::min(length, kUnknownLength);
            e.type.nullable = e.args[0]->type.nullable && e.args[1]->type.nullable;
            return;
        }
        if ((e.text == "+" || e.text == "-") && (a == DataKind::Date || b == DataKind::Date)) {
            if (e.text == "-" && a == DataKind::Date && b == DataKind::Date) {
                e.type.kind = DataKind::Number;
            } else if (e.text == "+" && a == DataKind::Date && b == DataKind::Date) {
                throw OraException(975);
            } else if (e.text == "-" && b == DataKind::Date) {
                throw OraException(932, {"NUMBER", "DATE"});
            } else {
                e.type.kind = DataKind::Date;
                e.type.col = ColType::Date;
            }
            return;
        }
        if (a == DataKind::Date || b == DataKind::Date)
            throw OraException(932, {"NUMBER", "DATE"});
        e.type.kind = DataKind::Number;
        e.type.col = ColType::Number;
        return;
    }
    case ExprKind::Row:
        return;
    default:
        e.type.kind = DataKind::Number; // conditions
        return;
    }
}

} // namespace kvora::sql
