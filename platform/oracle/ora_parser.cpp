// Recursive-descent parser of the Oracle SQL subset (see ora_parser.h):
// statements, queries and DML here; expressions and DDL in files of their
// own (ora_parser_p.h).
#include "ora_parser.h"

#include "ora_parser_p.h"

#include <algorithm>
#include <array>
#include <unordered_set>

namespace kvora::sql {

namespace {

constexpr std::array<std::string_view, 111> kReserved = {
    "ACCESS", "ADD", "ALL", "ALTER", "AND", "ANY", "AS", "ASC", "AUDIT", "BETWEEN", "BY", "CHAR",
    "CHECK", "CLUSTER", "COLUMN", "COMMENT", "COMPRESS", "CONNECT", "CREATE", "CURRENT", "DATE",
    "DECIMAL", "DEFAULT", "DELETE", "DESC", "DISTINCT", "DROP", "ELSE", "EXCLUSIVE", "EXISTS", "FILE",
    "FLOAT", "FOR", "FROM", "GRANT", "GROUP", "HAVING", "IDENTIFIED", "IMMEDIATE", "IN", "INCREMENT",
    "INDEX", "INITIAL", "INSERT", "INTEGER", "INTERSECT", "INTO", "IS", "LEVEL", "LIKE", "LOCK", "LONG",
    "MAXEXTENTS", "MINUS", "MLSLABEL", "MODE", "MODIFY", "NOAUDIT", "NOCOMPRESS", "NOT", "NOWAIT",
    "NULL", "NUMBER", "OF", "OFFLINE", "ON", "ONLINE", "OPTION", "OR", "ORDER", "PCTFREE", "PRIOR",
    "PRIVILEGES", "PUBLIC", "RAW", "RENAME", "RESOURCE", "REVOKE", "ROW", "ROWID", "ROWNUM", "ROWS",
    "SELECT", "SESSION", "SET", "SHARE", "SIZE", "SMALLINT", "START", "SUCCESSFUL", "SYNONYM",
    "SYSDATE", "TABLE", "THEN", "TO", "TRIGGER", "UID", "UNION", "UNIQUE", "UPDATE", "USER",
    "VALIDATE", "VALUES", "VARCHAR", "VARCHAR2", "VIEW", "WHENEVER", "WHERE", "WITH"};

} // namespace

namespace detail {

std::unique_ptr<Statement> Parser::Statement_()
{
    auto stmt = std::make_unique<Statement>();
    const Token& t = Cur();
    if (t.kind == TokKind::Op && t.text == "(") {
        stmt->kind = StmtKind::Select;
        stmt->query = ParseQuery();
    } else if (t.kind != TokKind::Ident) {
        Fail(900);
    } else if (t.text == "SELECT") {
        stmt->kind = StmtKind::Select;
        stmt->query = ParseQuery();
    } else if (t.text == "INSERT") {
        ParseInsert(*stmt);
    } else if (t.text == "UPDATE") {
        ParseUpdate(*stmt);
    } else if (t.text == "DELETE") {
        ParseDelete(*stmt);
    } else if (t.text == "CREATE") {
        ParseCreate(*stmt);
    } else if (t.text == "DROP") {
        ParseDrop(*stmt);
    } else if (t.text == "GRANT" || t.text == "REVOKE") {
        ParseGrant(*stmt);
    } else if (t.text == "COMMIT" || t.text == "ROLLBACK") {
        stmt->kind = t.text == "COMMIT" ? StmtKind::Commit : StmtKind::Rollback;
        Advance();
        AcceptWord("WORK");
    } else {
        Fail(900);
    }
    if (Cur().kind != TokKind::End)
        Fail(Cur().kind == TokKind::Op && Cur().text == ";" ? 911 : 933);
    stmt->bindCount = m_bindCount;
    stmt->bindNames = std::move(m_bindNames);
    return stmt;
}

void Parser::Advance()
{
    if (m_idx + 1 < m_tokens.size())
        ++m_idx;
}

bool Parser::AcceptWord(std::string_view w)
{
    if (!IsWord(w))
        return false;
    Advance();
    return true;
}

bool Parser::AcceptOp(std::string_view op)
{
    if (!IsOp(op))
        return false;
    Advance();
    return true;
}

void Parser::ExpectWord(std::string_view w, int code)
{
    if (!AcceptWord(w))
        Fail(code);
}

void Parser::ExpectOp(std::string_view op, int code)
{
    if (!AcceptOp(op))
        Fail(code);
}

bool Parser::IsNameToken(std::size_t n) const
{
    const Token& t = Ahead(n);
    return t.kind == TokKind::QuotedIdent || (t.kind == TokKind::Ident && !IsReservedWord(t.text));
}

std::string Parser::Name(int code)
{
    if (!IsNameToken())
        Fail(code);
    std::string name = Cur().text;
    Advance();
    return name;
}

std::vector<std::string> Parser::QualifiedName(int code)
{
    std::vector<std::string> parts{Name(code)};
    if (IsOp(".")) {
        Advance();
        parts.push_back(Name(code));
    }
    return parts;
}

long long Parser::SignedInteger(int code)
{
    bool negative = false;
    if (AcceptOp("-"))
        negative = true;
    else
        AcceptOp("+");
    if (Cur().kind != TokKind::Number)
        Fail(code);
    long long v = 0;
    try {
        v = std::stoll(Cur().text);
    } catch (...) {
        Fail(code);
    }
    Advance();
    return negative ? -v : v;
}

std::unique_ptr<Query> Parser::ParseQuery()
{
    DepthGuard guard(m_depth);
    std::unique_ptr<Query> q = ParseQueryTerm();
    for (;;) {
        std::string op;
        if (IsWord("UNION")) {
            Advance();
            op = AcceptWord("ALL") ? "UNION ALL" : "UNION";
        } else if (IsWord("INTERSECT") || IsWord("MINUS")) {
            op = Cur().text;
            Advance();
        } else {
            break;
        }
        auto combined = std::make_unique<Query>();
        combined->setOp = op;
        combined->left = std::move(q);
        combined->right = ParseQueryTerm();
        q = std::move(combined);
    }
    if (IsWord("ORDER")) {
        Advance();
        ExpectWord("BY", 924);
        if (!q->orderBy.empty()) {
            // "(select ... order by x) order by y": keep the outer order.
            auto outer = std::make_unique<Query>();
            outer->setOp = "";
            outer->left = std::move(q);
            q = std::move(outer);
        }
        ParseOrderBy(q->orderBy);
    }
    return q;
}

std::unique_ptr<Query> Parser::ParseQueryTerm()
{
    if (IsOp("(")) {
        Advance();
        std::unique_ptr<Query> inner = ParseQuery();
        ExpectClose();
        if (!inner->setOp.empty() || !inner->orderBy.empty()) {
            // Keep the grouping: a parenthesised member.
            auto wrap = std::make_unique<Query>();
            wrap->left = std::move(inner);
            return wrap;
        }
        return inner;
    }
    if (!IsWord("SELECT"))
        Fail(928);
    auto q = std::make_unique<Query>();
    q->block = ParseSelectBlock();
    return q;
}

std::unique_ptr<Select> Parser::ParseSelectBlock()
{
    ExpectWord("SELECT", 928);
    auto s = std::make_unique<Select>();
    if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE"))
        s->distinct = true;
    else
        AcceptWord("ALL");
    do {
        s->items.push_back(ParseSelectItem());
    } while (AcceptOp(","));
    if (!AcceptWord("FROM"))
        Fail(923);
    do {
        s->from.push_back(ParseFromItem());
    } while (AcceptOp(","));
    if (AcceptWord("WHERE"))
        s->where = ParseExpr();
    for (int round = 0; round < 2; ++round) {
        if (IsWord("GROUP") && s->groupBy.empty()) {
            Advance();
            ExpectWord("BY", 924);
            do {
                s->groupBy.push_back(ParseExpr());
            } while (AcceptOp(","));
        }
        if (IsWord("HAVING") && !s->having) {
            Advance();
            s->having = ParseExpr();
        }
    }
    return s;
}

SelectItem Parser::ParseSelectItem()
{
    SelectItem item;
    if (IsOp("*")) {
        Advance();
        item.star = true;
        return item;
    }
    // t.* or owner.t.*
    if (IsNameToken() && IsOpAt(1, ".")) {
        if (IsOpAt(2, "*")) {
            item.star = true;
            item.starQualifier.push_back(Cur().text);
            Advance();
            Advance();
            Advance();
            return item;
        }
        if (IsNameToken(2) && IsOpAt(3, ".") && IsOpAt(4, "*")) {
            item.star = true;
            item.starQualifier.push_back(Cur().text);
            item.starQualifier.push_back(Ahead(2).text);
            for (int i = 0; i < 5; ++i)
                Advance();
            return item;
        }
    }
    item.expr = ParseExpr();
    if (AcceptWord("AS")) {
        item.alias = Name(923);
    } else if (IsNameToken()) {
        item.alias = Cur().text;
        Advance();
    }
    return item;
}

std::unique_ptr<FromItem> Parser::ParseFromItem()
{
    auto f = std::make_unique<FromItem>();
    f->pos = Cur().pos;
    if (IsOp("(")) {
        Advance();
        f->subquery = ParseQuery();
        ExpectClose();
    } else {
        f->nameParts = QualifiedName(903);
    }
    if (IsNameToken() && !IsOpAt(1, "."))
        f->alias = Name(933);
    return f;
}

void Parser::ParseOrderBy(std::vector<OrderItem>& items)
{
    do {
        OrderItem o;
        o.expr = ParseExpr();
        if (AcceptWord("DESC"))
            o.descending = true;
        else
            AcceptWord("ASC");
        if (IsWord("NULLS")) {
            Advance();
            if (AcceptWord("FIRST"))
                o.nulls = 1;
            else if (AcceptWord("LAST"))
                o.nulls = 2;
            else
                Fail(933);
        }
        items.push_back(std::move(o));
    } while (AcceptOp(","));
}

void Parser::ParseInsert(Statement& s)
{
    s.kind = StmtKind::Insert;
    Advance();
    ExpectWord("INTO", 925);
    s.target = QualifiedName(903);
    if (IsNameToken() && !IsWord("VALUES"))
        s.targetAlias = Name(926);
    if (IsOp("(") && !StartsQuery(0)) {
        Advance();
        do {
            std::vector<std::string> col = QualifiedName(904);
            s.insertColumns.push_back(col.back());
        } while (AcceptOp(","));
        ExpectClose();
    }
    if (AcceptWord("VALUES")) {
        ExpectOp("(", 906);
        do {
            s.values.push_back(ParseExpr());
        } while (AcceptOp(","));
        ExpectClose();
        return;
    }
    if (!IsWord("SELECT") && !StartsQuery(0))
        Fail(926);
    s.query = ParseQuery();
}

void Parser::ParseUpdate(Statement& s)
{
    s.kind = StmtKind::Update;
    Advance();
    s.target = QualifiedName(903);
    if (IsNameToken() && !IsWord("SET"))
        s.targetAlias = Name(971);
    ExpectWord("SET", 971);
    do {
        std::vector<std::string> col{Name(904)};
        while (AcceptOp("."))
            col.push_back(Name(904));
        ExpectOp("=", 927);
        s.sets.emplace_back(col.back(), ParseExpr());
    } while (AcceptOp(","));
    if (AcceptWord("WHERE"))
        s.where = ParseExpr();
}

void Parser::ParseDelete(Statement& s)
{
    s.kind = StmtKind::Delete;
    Advance();
    AcceptWord("FROM");
    s.target = QualifiedName(903);
    if (IsNameToken() && !IsWord("WHERE"))
        s.targetAlias = Name(933);
    if (AcceptWord("WHERE"))
        s.where = ParseExpr();
}

} // namespace detail

bool IsReservedWord(std::string_view upper)
{
    static const std::unordered_set<std::string_view> words(kReserved.begin(), kReserved.end());
    return words.count(upper) != 0;
}

std::unique_ptr<Statement> ParseStatement(std::string_view sql)
{
    return detail::Parser(sql).Statement_();
}

} // namespace kvora::sql
