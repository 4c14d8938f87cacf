// The parser class of the Oracle SQL subset, private to the parser's files:
// statements, queries and DML in ora_parser.cpp, expressions in
// ora_parser_expr.cpp, DDL and GRANT in ora_parser_ddl.cpp.
#pragma once

#include "ora_ast.h"
#include "ora_lexer.h"
#include "ora_parser.h"
#include "ora_status.h"

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kvora::sql::detail {

// Deepest nesting of expressions and queries accepted.
constexpr int kMaxDepth = 200;

[[noreturn]] inline void Fail(int code)
{
    throw OraException(code);
}

class Parser
{
public:
    explicit Parser(std::string_view sql) : m_sql(sql), m_tokens(Tokenize(sql)) {}
    std::unique_ptr<Statement> Statement_();

private:
    // ---- token helpers -------------------------------------------------
    const Token& Cur() const { return m_tokens[m_idx]; }
    const Token& Ahead(std::size_t n) const { return m_tokens[std::min(m_idx + n, m_tokens.size() - 1)]; }
    void Advance();
    bool IsWord(std::string_view w) const { return Cur().kind == TokKind::Ident && Cur().text == w; }
    bool IsWordAt(std::size_t n, std::string_view w) const { return Ahead(n).kind == TokKind::Ident && Ahead(n).text == w; }
    bool IsOp(std::string_view op) const { return Cur().kind == TokKind::Op && Cur().text == op; }
    bool IsOpAt(std::size_t n, std::string_view op) const { return Ahead(n).kind == TokKind::Op && Ahead(n).text == op; }
    bool AcceptWord(std::string_view w);
    bool AcceptOp(std::string_view op);
    void ExpectWord(std::string_view w, int code);
    void ExpectOp(std::string_view op, int code);
    void ExpectClose() { ExpectOp(")", 907); }

    // A name part: an unreserved identifier or a quoted identifier.
    bool IsNameToken(std::size_t n = 0) const;
    std::string Name(int code);
    // [owner.]name
    std::vector<std::string> QualifiedName(int code);
    long long SignedInteger(int code);

    // ---- queries -------------------------------------------------------
    std::unique_ptr<Query> ParseQuery();
    std::unique_ptr<Query> ParseQueryTerm();
    std::unique_ptr<Select> ParseSelectBlock();
    SelectItem ParseSelectItem();
    std::unique_ptr<FromItem> ParseFromItem();
    void ParseOrderBy(std::vector<OrderItem>& items);

    // ---- expressions ---------------------------------------------------
    ExprPtr Node(ExprKind kind, std::size_t pos);
    void Close(Expr& e) { e.end = m_tokens[m_idx > 0 ? m_idx - 1 : 0].end; }

    // Bounds the recursion of nested expressions and queries.
    class DepthGuard
    {
    public:
        explicit DepthGuard(int& depth) : m_depth(depth)
        {
            if (++m_depth > kMaxDepth)
                Fail(936);
        }
        ~DepthGuard() { --m_depth; }

    private:
        int& m_depth;
    };
    ExprPtr ParseExpr();
    ExprPtr ParseOr();
    ExprPtr ParseAnd();
    ExprPtr ParseNot();
    ExprPtr ParsePredicate();
    ExprPtr ParseIn(ExprPtr left, bool negated);

    // True when the tokens from `n` open a parenthesised query: "((select".
    bool StartsQuery(std::size_t n) const;
    ExprPtr ParseAdditive();
    ExprPtr ParseMultiplicative();
    ExprPtr ParseUnary();
    ExprPtr ParsePrimary();
    ExprPtr ParseParenthesised();
    bool AtOuterJoinMark() const { return IsOp("(") && IsOpAt(1, "+") && IsOpAt(2, ")"); }
    ExprPtr ParseNameExpr();
    ExprPtr ParseFunction(const std::string& name, std::size_t pos);

    // ---- DML -----------------------------------------------------------
    void ParseInsert(Statement& s);
    void ParseUpdate(Statement& s);
    void ParseDelete(Statement& s);

    // ---- DDL -----------------------------------------------------------
    void ParseCreate(Statement& s);
    void ParseCreateTable(Statement& s);
    void ParseColumnDef(Statement& s);

    // ENABLE, DISABLE, USING INDEX ... after a constraint; the tablespace of
    // USING INDEX goes to `indexTablespace` (when given).
    bool SkipConstraintState(std::string* indexTablespace = nullptr);
    void ParseDataType(ColumnInfo& info);
    ConstraintDef ParseTableConstraint();

    // PRIMARY KEY (..) | UNIQUE (..) | FOREIGN KEY (..) REFERENCES t (..)
    // [ON DELETE CASCADE]; inline forms take no column list.
    ConstraintDef ParseConstraintBody(bool inlineForm);
    std::vector<std::string> NameList();

    // TABLESPACE x, STORAGE (...), PCTFREE n ...: accepted and dropped but
    // for the tablespace, which is returned ("" when none is named): a
    // server puts the object there when it has it.
    std::string SkipPhysicalClauses();
    void SkipBalanced();
    void ParseCreateIndex(Statement& s);
    void ParseCreateSequence(Statement& s);
    void ParseCreateView(Statement& s);
    void ParseCreateSynonym(Statement& s);
    void ParseDrop(Statement& s);

    // GRANT priv[, priv] ON object TO grantee[, grantee] [WITH GRANT OPTION]
    // REVOKE priv[, priv] ON object FROM grantee[, grantee]
    void ParseGrant(Statement& s);
    std::string_view m_sql;
    std::vector<Token> m_tokens;
    std::size_t m_idx = 0;
    int m_bindCount = 0;
    std::vector<std::string> m_bindNames;
    int m_depth = 0;
};

} // namespace kvora::sql::detail
