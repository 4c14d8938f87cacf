// Pieces shared by the analyzer's files (ora_analyze.cpp,
// ora_analyze_rewrite.cpp, ora_analyze_types.cpp).
#pragma once

#include "ora_analyze.h"

#include <string>
#include <vector>

namespace kvora::sql {

struct Scope
{
    Scope* parent = nullptr;
    std::vector<FromItem*> items;
};

namespace detail {

constexpr int kMaxViewDepth = 16;
constexpr int kMaxSynonymDepth = 8;
constexpr int kUnknownLength = 4000;

// ORA-00904 naming the identifier as written ("A"."B").
[[noreturn]] void InvalidIdentifier(const std::vector<std::string>& parts);
ExprPtr MakeNode(ExprKind kind);
ExprPtr MakeTrue();
// Pointers to the leaves of the AND tree rooted at `e`; and the AND chain of
// those that are not TRUE.
void Conjuncts(ExprPtr& e, std::vector<ExprPtr*>& out);
ExprPtr JoinConjuncts(std::vector<ExprPtr*>& parts);
// A ROWNUM condition "ROWNUM op n" or "n op ROWNUM" with a number literal:
// the first-n limit it sets (0 = no row), -1 when it always holds, -2 when
// `e` is no such condition.
long long RownumCondition(const Expr& e);
bool ContainsAggregate(const Expr& e);
// Columns of the items of `scope` met in `e` (subqueries not entered).
void CollectColumns(const Expr& e, const Scope& scope, std::vector<const Expr*>& out);
bool HasOuterMark(const Expr& e);

} // namespace detail

} // namespace kvora::sql
