// Expressions of the Oracle SQL parser.  Precedence, lowest first: OR, AND,
// NOT, predicates (comparison, IS NULL, LIKE, BETWEEN, IN), + - || (one
// level, left to right, as in Oracle), * /, unary + -.
#include "ora_parser_p.h"

namespace kvora::sql::detail {

ExprPtr Parser::Node(ExprKind kind, std::size_t pos)
{
    auto e = std::make_unique<Expr>();
    e->kind = kind;
    e->pos = pos;
    e->end = pos;
    return e;
}

ExprPtr Parser::ParseExpr()
{
    DepthGuard guard(m_depth);
    return ParseOr();
}

ExprPtr Parser::ParseOr()
{
    ExprPtr left = ParseAnd();
    while (IsWord("OR")) {
        Advance();
        ExprPtr node = Node(ExprKind::Or, left->pos);
        node->args.push_back(std::move(left));
        node->args.push_back(ParseAnd());
        Close(*node);
        left = std::move(node);
    }
    return left;
}

ExprPtr Parser::ParseAnd()
{
    ExprPtr left = ParseNot();
    while (IsWord("AND")) {
        Advance();
        ExprPtr node = Node(ExprKind::And, left->pos);
        node->args.push_back(std::move(left));
        node->args.push_back(ParseNot());
        Close(*node);
        left = std::move(node);
    }
    return left;
}

ExprPtr Parser::ParseNot()
{
    DepthGuard guard(m_depth);
    if (IsWord("NOT")) {
        const std::size_t pos = Cur().pos;
        Advance();
        ExprPtr node = Node(ExprKind::Not, pos);
        node->args.push_back(ParseNot());
        Close(*node);
        return node;
    }
    return ParsePredicate();
}

ExprPtr Parser::ParsePredicate()
{
    if (IsWord("EXISTS")) {
        ExprPtr node = Node(ExprKind::Exists, Cur().pos);
        Advance();
        ExpectOp("(", 906);
        node->query = ParseQuery();
        ExpectClose();
        Close(*node);
        return node;
    }
    ExprPtr left = ParseAdditive();
    const Token& t = Cur();
    if (t.kind == TokKind::Op) {
        std::string op = t.text;
        if (op == "!=" || op == "^=" || op == "~=")
            op = "<>";
        if (op == "=" || op == "<>" || op == "<" || op == ">" || op == "<=" || op == ">=") {
            Advance();
            ExprPtr node = Node(ExprKind::Compare, left->pos);
            node->text = op;
            node->args.push_back(std::move(left));
            node->args.push_back(ParseAdditive());
            Close(*node);
            return node;
        }
        return left;
    }
    if (t.kind != TokKind::Ident)
        return left;
    bool negated = false;
    if (t.text == "IS") {
        Advance();
        negated = AcceptWord("NOT");
        ExpectWord("NULL", 908);
        ExprPtr node = Node(ExprKind::IsNull, left->pos);
        node->negated = negated;
        node->args.push_back(std::move(left));
        Close(*node);
        return node;
    }
    if (t.text == "NOT" && (IsWordAt(1, "LIKE") || IsWordAt(1, "BETWEEN") || IsWordAt(1, "IN"))) {
        negated = true;
        Advance();
    }
    if (AcceptWord("LIKE")) {
        ExprPtr node = Node(ExprKind::Like, left->pos);
        node->negated = negated;
        node->args.push_back(std::move(left));
        node->args.push_back(ParseAdditive());
        if (AcceptWord("ESCAPE"))
            node->args.push_back(ParseAdditive());
        Close(*node);
        return node;
    }
    if (AcceptWord("BETWEEN")) {
        ExprPtr node = Node(ExprKind::Between, left->pos);
        node->negated = negated;
        node->args.push_back(std::move(left));
        node->args.push_back(ParseAdditive());
        ExpectWord("AND", 905);
        node->args.push_back(ParseAdditive());
        Close(*node);
        return node;
    }
    if (AcceptWord("IN"))
        return ParseIn(std::move(left), negated);
    if (negated)
        Fail(933);
    return left;
}

ExprPtr Parser::ParseIn(ExprPtr left, bool negated)
{
    if (IsOp("(") && (IsWordAt(1, "SELECT") || (IsOpAt(1, "(") && StartsQuery(1)))) {
        ExprPtr node = Node(ExprKind::InQuery, left->pos);
        node->negated = negated;
        node->args.push_back(std::move(left));
        Advance();
        node->query = ParseQuery();
        ExpectClose();
        Close(*node);
        return node;
    }
    ExprPtr node = Node(ExprKind::InList, left->pos);
    node->negated = negated;
    node->args.push_back(std::move(left));
    if (AcceptOp("(")) {
        do {
            node->args.push_back(ParseExpr());
        } while (AcceptOp(","));
        ExpectClose();
    } else {
        // "x IN 'a'": one value without parentheses.
        node->args.push_back(ParseUnary());
    }
    Close(*node);
    return node;
}

bool Parser::StartsQuery(std::size_t n) const
{
    while (IsOpAt(n, "("))
        ++n;
    return IsWordAt(n, "SELECT");
}

ExprPtr Parser::ParseAdditive()
{
    ExprPtr left = ParseMultiplicative();
    while (IsOp("+") || IsOp("-") || IsOp("||")) {
        ExprPtr node = Node(ExprKind::Binary, left->pos);
        node->text = Cur().text;
        Advance();
        node->args.push_back(std::move(left));
        node->args.push_back(ParseMultiplicative());
        Close(*node);
        left = std::move(node);
    }
    return left;
}

ExprPtr Parser::ParseMultiplicative()
{
    ExprPtr left = ParseUnary();
    while (IsOp("*") || IsOp("/")) {
        ExprPtr node = Node(ExprKind::Binary, left->pos);
        node->text = Cur().text;
        Advance();
        node->args.push_back(std::move(left));
        node->args.push_back(ParseUnary());
        Close(*node);
        left = std::move(node);
    }
    return left;
}

ExprPtr Parser::ParseUnary()
{
    DepthGuard guard(m_depth);
    if (IsOp("-") || IsOp("+")) {
        ExprPtr node = Node(ExprKind::Unary, Cur().pos);
        node->text = Cur().text;
        Advance();
        node->args.push_back(ParseUnary());
        Close(*node);
        return node;
    }
    return ParsePrimary();
}

ExprPtr Parser::ParsePrimary()
{
    const Token& t = Cur();
    const std::size_t pos = t.pos;
    switch (t.kind) {
    case TokKind::Number: {
        ExprPtr e = Node(ExprKind::Number, pos);
        e->text = t.text;
        Advance();
        Close(*e);
        return e;
    }
    case TokKind::String: {
        ExprPtr e = Node(t.text.empty() ? ExprKind::Null : ExprKind::String, pos);
        e->text = t.text;
        Advance();
        Close(*e);
        return e;
    }
    case TokKind::Bind: {
        ExprPtr e = Node(ExprKind::Bind, pos);
        e->text = t.text;
        e->bindIndex = ++m_bindCount;
        m_bindNames.push_back(t.text);
        Advance();
        Close(*e);
        return e;
    }
    case TokKind::Op:
        if (t.text == "(")
            return ParseParenthesised();
        Fail(936);
    case TokKind::QuotedIdent:
    case TokKind::Ident:
        return ParseNameExpr();
    case TokKind::End:
        Fail(936);
    }
    Fail(936);
}

ExprPtr Parser::ParseParenthesised()
{
    const std::size_t pos = Cur().pos;
    if (StartsQuery(0)) {
        Advance();
        ExprPtr e = Node(ExprKind::Subquery, pos);
        e->query = ParseQuery();
        ExpectClose();
        Close(*e);
        return e;
    }
    Advance();
    ExprPtr first = ParseExpr();
    if (!IsOp(",")) {
        ExpectClose();
        return first;
    }
    ExprPtr row = Node(ExprKind::Row, pos);
    row->args.push_back(std::move(first));
    while (AcceptOp(","))
        row->args.push_back(ParseExpr());
    ExpectClose();
    Close(*row);
    return row;
}

ExprPtr Parser::ParseNameExpr()
{
    const Token& t = Cur();
    const std::size_t pos = t.pos;
    if (t.kind == TokKind::Ident) {
        if (t.text == "NULL") {
            Advance();
            ExprPtr e = Node(ExprKind::Null, pos);
            Close(*e);
            return e;
        }
        if (t.text == "ROWNUM" || t.text == "SYSDATE") {
            ExprPtr e = Node(t.text == "ROWNUM" ? ExprKind::RowNum : ExprKind::SysDate, pos);
            Advance();
            Close(*e);
            return e;
        }
        if (t.text == "ROWID") {
            ExprPtr e = Node(ExprKind::RowId, pos);
            Advance();
            Close(*e);
            return e;
        }
        if (IsReservedWord(t.text))
            Fail(936);
    }
    std::vector<std::string> parts{t.text};
    Advance();
    while (IsOp(".")) {
        Advance();
        if (IsWord("NEXTVAL") || IsWord("CURRVAL")) {
            ExprPtr e = Node(ExprKind::SeqValue, pos);
            e->text = Cur().text;
            e->parts = std::move(parts);
            Advance();
            if (e->parts.size() > 2)
                Fail(2289);
            Close(*e);
            return e;
        }
        if (IsWord("ROWID")) {
            ExprPtr e = Node(ExprKind::RowId, pos);
            e->parts = std::move(parts);
            Advance();
            Close(*e);
            return e;
        }
        if (!IsNameToken())
            Fail(936);
        parts.push_back(Cur().text);
        Advance();
    }
    if (IsOp("(") && !AtOuterJoinMark()) {
        ExprPtr f = ParseFunction(parts.back(), pos);
        parts.pop_back();
        f->parts = std::move(parts); // a schema function's owner
        return f;
    }
    if (parts.size() > 3)
        Fail(1747);
    ExprPtr e = Node(ExprKind::Column, pos);
    e->parts = std::move(parts);
    if (AtOuterJoinMark()) {
        Advance();
        Advance();
        Advance();
        e->outerJoin = true;
    }
    Close(*e);
    return e;
}

ExprPtr Parser::ParseFunction(const std::string& name, std::size_t pos)
{
    ExprPtr e = Node(ExprKind::Function, pos);
    e->text = name;
    ExpectOp("(", 906);
    if (AcceptOp(")")) {
        Close(*e);
        return e;
    }
    if (AcceptWord("DISTINCT") || AcceptWord("UNIQUE"))
        e->distinct = true;
    else
        AcceptWord("ALL");
    if (IsOp("*") && IsOpAt(1, ")")) {
        ExprPtr star = Node(ExprKind::Star, Cur().pos);
        Advance();
        e->args.push_back(std::move(star));
    } else {
        do {
            e->args.push_back(ParseExpr());
        } while (AcceptOp(","));
    }
    ExpectClose();
    Close(*e);
    return e;
}

} // namespace kvora::sql::detail
