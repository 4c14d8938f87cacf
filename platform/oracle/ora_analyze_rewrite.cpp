// Rewrites of Oracle-only forms for SQLite: ROWNUM conditions into LIMITs
// or TRUE, (+) conditions into LEFT JOINs, and the helpers of the analyzer.
#include "ora_analyze_p.h"

#include "ora_status.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace kvora::sql {

namespace detail {

[[noreturn]] void InvalidIdentifier(const std::vector<std::string>& parts)
{
    std::string text;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i)
            text += '.';
        text += '"' + parts[i] + '"';
    }
    throw OraException(904, {text});
}

ExprPtr MakeNode(ExprKind kind)
{
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    return e;
}

ExprPtr MakeTrue()
{
    ExprPtr e = MakeNode(ExprKind::True);
    e->type.kind = DataKind::Number;
    return e;
}

// Pointers to the leaves of the AND tree rooted at `e`.
void Conjuncts(ExprPtr& e, std::vector<ExprPtr*>& out)
{
    if (e && e->kind == ExprKind::And) {
        Conjuncts(e->args[0], out);
        Conjuncts(e->args[1], out);
    } else if (e) {
        out.push_back(&e);
    }
}

// Rebuilds an AND chain of the conjuncts that are not TRUE.
ExprPtr JoinConjuncts(std::vector<ExprPtr*>& parts)
{
    ExprPtr result;
    for (ExprPtr* p : parts) {
        if (!*p || (*p)->kind == ExprKind::True)
            continue;
        if (!result) {
            result = std::move(*p);
            continue;
        }
        ExprPtr node = MakeNode(ExprKind::And);
        node->type.kind = DataKind::Number;
        node->args.push_back(std::move(result));
        node->args.push_back(std::move(*p));
        result = std::move(node);
    }
    return result;
}

// A ROWNUM condition: "ROWNUM op n" or "n op ROWNUM" with a number literal.
// Gives the first-n limit (0 = no row), -1 for an always-true condition,
// -2 when `e` is not such a condition.
long long RownumCondition(const Expr& e)
{
    if (e.kind != ExprKind::Compare)
        return -2;
    const Expr* a = e.args[0].get();
    const Expr* b = e.args[1].get();
    std::string op = e.text;
    if (b->kind == ExprKind::RowNum && a->kind != ExprKind::RowNum) {
        std::swap(a, b);
        if (op == "<")
            op = ">";
        else if (op == ">")
            op = "<";
        else if (op == "<=")
            op = ">=";
        else if (op == ">=")
            op = "<=";
    }
    if (a->kind != ExprKind::RowNum)
        return -2;
    double n = 0;
    if (b->kind == ExprKind::Number)
        n = std::strtod(b->text.c_str(), nullptr);
    else if (b->kind == ExprKind::Unary && b->text == "-" && b->args[0]->kind == ExprKind::Number)
        n = -std::strtod(b->args[0]->text.c_str(), nullptr);
    else
        return -2;
    // No query reaches this many rows: a bound beyond it limits nothing, and
    // keeps the conversions below in range.
    constexpr double kNoLimit = 9.0e18;
    if (!(n < kNoLimit))
        n = kNoLimit;
    // ROWNUM numbers the rows that passed so far, from 1: a row failing
    // "ROWNUM op n" keeps the next row from passing at that number too.
    if (op == "<>")
        return (n >= 1 && n == std::floor(n)) ? static_cast<long long>(n) - 1 : -1;
    if (op == ">")
        return n < 1 ? -1 : 0;
    if (op == ">=")
        return n <= 1 ? -1 : 0;
    if (op == "<")
        return n <= 1 ? 0 : static_cast<long long>(std::ceil(n)) - 1;
    if (op == "<=")
        return n < 1 ? 0 : static_cast<long long>(std::floor(n));
    if (op == "=")
        return n == 1 ? 1 : 0;
    return -2;
}

bool ContainsAggregate(const Expr& e)
{
    if (e.kind == ExprKind::Function && IsAggregateName(e.text))
        return true;
    for (const ExprPtr& a : e.args)
        if (a && ContainsAggregate(*a))
            return true;
    return false;
}

// Columns of the items of `scope` met in `e` (subqueries not entered).
void CollectColumns(const Expr& e, const Scope& scope, std::vector<const Expr*>& out)
{
    if (e.kind == ExprKind::Column && e.source &&
        std::find(scope.items.begin(), scope.items.end(), e.source) != scope.items.end())
        out.push_back(&e);
    for (const ExprPtr& a : e.args)
        if (a)
            CollectColumns(*a, scope, out);
}

bool HasOuterMark(const Expr& e)
{
    if (e.kind == ExprKind::Column && e.outerJoin)
        return true;
    for (const ExprPtr& a : e.args)
        if (a && HasOuterMark(*a))
            return true;
    return false;
}

} // namespace detail

using namespace detail;

void Analyzer::ExtractRownumLimit(Select& b)
{
    std::vector<ExprPtr*> parts;
    Conjuncts(b.where, parts);
    for (ExprPtr* p : parts) {
        const long long limit = RownumCondition(**p);
        if (limit == -2)
            continue;
        if (limit >= 0)
            b.limit = b.limit < 0 ? limit : std::min(b.limit, limit);
        *p = MakeTrue();
    }
    b.where = JoinConjuncts(parts);
}

void Analyzer::RewriteOuterJoins(Select& b, Scope& scope)
{
    std::vector<ExprPtr*> parts;
    Conjuncts(b.where, parts);
    bool any = false;
    for (ExprPtr* p : parts) {
        Expr& c = **p;
        if (!HasOuterMark(c))
            continue;
        if (c.kind == ExprKind::Or || c.kind == ExprKind::InList || c.kind == ExprKind::InQuery ||
            c.kind == ExprKind::Not)
            throw OraException(1719);
        std::vector<const Expr*> cols;
        CollectColumns(c, scope, cols);
        FromItem* outer = nullptr;
        std::vector<FromItem*> others;
        for (const Expr* col : cols) {
            if (col->outerJoin) {
                if (outer && outer != col->source)
                    throw OraException(1468);
                outer = col->source;
            } else if (std::find(others.begin(), others.end(), col->source) == others.end()) {
                others.push_back(col->source);
            }
        }
        if (!outer)
            throw OraException(1705);
        for (FromItem* o : others) {
            if (o == outer)
                continue;
            if (std::find(outer->dependsOn.begin(), outer->dependsOn.end(), o) == outer->dependsOn.end())
                outer->dependsOn.push_back(o);
        }
        outer->outer = true;
        outer->joinConditions.push_back(std::move(*p));
        *p = MakeTrue();
        any = true;
    }
    if (!any)
        return;
    b.where = JoinConjuncts(parts);

    // Inner items first, in their order; then each outer item after every
    // item its join conditions name.
    std::vector<std::unique_ptr<FromItem>> ordered;
    std::vector<std::unique_ptr<FromItem>> pending;
    for (auto& f : b.from)
        (f->outer ? pending : ordered).push_back(std::move(f));
    auto placed = [&](const FromItem* f) {
        return std::any_of(ordered.begin(), ordered.end(), [&](const auto& o) { return o.get() == f; });
    };
    while (!pending.empty()) {
        auto ready = std::find_if(pending.begin(), pending.end(), [&](const auto& f) {
            return std::all_of(f->dependsOn.begin(), f->dependsOn.end(), placed);
        });
        if (ready == pending.end())
            throw OraException(1416);
        ordered.push_back(std::move(*ready));
        pending.erase(ready);
    }
    b.from = std::move(ordered);
}

void Analyzer::WrapLimitedBlock(Select& b, Query& q)
{
    if (b.limit < 0)
        return;
    bool needsWrap = b.distinct || !b.groupBy.empty() || b.having || !q.orderBy.empty();
    for (const SelectItem& it : b.items)
        needsWrap = needsWrap || ContainsAggregate(*it.expr);
    if (!needsWrap)
        return;
    // ROWNUM applies before grouping and sorting: limit the rows of the one
    // table first.
    if (b.from.size() != 1 || b.from[0]->outer)
        throw OraException(3001);
    FromItem& f = *b.from[0];
    f.limit = b.limit;
    f.wrappedWhere = std::move(b.where);
    b.limit = -1;
}

} // namespace kvora::sql
