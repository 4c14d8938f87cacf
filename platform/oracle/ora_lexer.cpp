// Tokenizer of the Oracle SQL subset (see ora_lexer.h).
#include "ora_lexer.h"

#include "ora_ident.h"
#include "ora_status.h"

namespace kvora::sql {

namespace {

bool IsLetter(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool IsIdentChar(char c)
{
    return IsLetter(c) || IsDigit(c) || c == '_' || c == '$' || c == '#';
}

bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v';
}

class Lexer
{
public:
    explicit Lexer(std::string_view sql) : m_sql(sql)
    {
        const std::size_t nul = m_sql.find('\0');
        if (nul != std::string_view::npos)
            m_sql = m_sql.substr(0, nul);
    }

    std::vector<Token> Run()
    {
        std::vector<Token> tokens;
        while (SkipBlanksAndComments())
            tokens.push_back(Next());
        // One trailing ';' ends a statement as in SQL*Plus.
        if (!tokens.empty() && tokens.back().kind == TokKind::Op && tokens.back().text == ";")
            tokens.pop_back();
        Token end;
        end.pos = end.end = m_sql.size();
        tokens.push_back(end);
        return tokens;
    }

private:
    bool SkipBlanksAndComments()
    {
        while (m_pos < m_sql.size()) {
            const char c = m_sql[m_pos];
            if (IsBlank(c)) {
                ++m_pos;
            } else if (c == '-' && Peek(1) == '-') {
                while (m_pos < m_sql.size() && m_sql[m_pos] != '\n')
                    ++m_pos;
            } else if (c == '/' && Peek(1) == '*') {
                const std::size_t close = m_sql.find("*/", m_pos + 2);
                m_pos = close == std::string_view::npos ? m_sql.size() : close + 2;
            } else {
                return true;
            }
        }
        return false;
    }

    char Peek(std::size_t ahead) const
    {
        return m_pos + ahead < m_sql.size() ? m_sql[m_pos + ahead] : '\0';
    }

    Token Make(TokKind kind, std::string text, std::size_t start)
    {
        Token t;
        t.kind = kind;
        t.text = std::move(text);
        t.pos = start;
        t.end = m_pos;
        return t;
    }

    Token Next()
    {
        const std::size_t start = m_pos;
        const char c = m_sql[m_pos];
        if (IsLetter(c))
            return Identifier(start);
        if (IsDigit(c) || (c == '.' && IsDigit(Peek(1))))
            return NumberLiteral(start);
        if (c == '\'')
            return StringLiteral(start);
        if (c == '"')
            return QuotedIdentifier(start);
        if (c == ':')
            return BindVariable(start);
        return Operator(start);
    }

    Token Identifier(std::size_t start)
    {
        while (m_pos < m_sql.size() && IsIdentChar(m_sql[m_pos]))
            ++m_pos;
        std::string_view word = m_sql.substr(start, m_pos - start);
        if (word.size() > kMaxIdentifierLength)
            throw OraException(972);
        return Make(TokKind::Ident, ToUpperAscii(word), start);
    }

    Token NumberLiteral(std::size_t start)
    {
        while (m_pos < m_sql.size() && IsDigit(m_sql[m_pos]))
            ++m_pos;
        if (m_pos < m_sql.size() && m_sql[m_pos] == '.' && Peek(1) != '.') {
            ++m_pos;
            while (m_pos < m_sql.size() && IsDigit(m_sql[m_pos]))
                ++m_pos;
        }
        if (m_pos < m_sql.size() && (m_sql[m_pos] == 'e' || m_sql[m_pos] == 'E')) {
            std::size_t p = m_pos + 1;
            if (p < m_sql.size() && (m_sql[p] == '+' || m_sql[p] == '-'))
                ++p;
            if (p < m_sql.size() && IsDigit(m_sql[p])) {
                m_pos = p;
                while (m_pos < m_sql.size() && IsDigit(m_sql[m_pos]))
                    ++m_pos;
            }
        }
        return Make(TokKind::Number, std::string(m_sql.substr(start, m_pos - start)), start);
    }

    Token StringLiteral(std::size_t start)
    {
        std::string value;
        ++m_pos;
        for (;;) {
            if (m_pos >= m_sql.size())
                throw OraException(1756);
            const char c = m_sql[m_pos++];
            if (c == '\'') {
                if (m_pos < m_sql.size() && m_sql[m_pos] == '\'') {
                    value += '\'';
                    ++m_pos;
                    continue;
                }
                break;
            }
            value += c;
        }
        return Make(TokKind::String, std::move(value), start);
    }

    Token QuotedIdentifier(std::size_t start)
    {
        ++m_pos;
        const std::size_t close = m_sql.find('"', m_pos);
        if (close == std::string_view::npos || close == m_pos)
            throw OraException(close == m_pos ? 1741 : 1740);
        std::string name(m_sql.substr(m_pos, close - m_pos));
        m_pos = close + 1;
        if (name.size() > kMaxIdentifierLength)
            throw OraException(972);
        return Make(TokKind::QuotedIdent, std::move(name), start);
    }

    // ":c1", ": c1", ":B1", ":1"
    Token BindVariable(std::size_t start)
    {
        ++m_pos;
        while (m_pos < m_sql.size() && (m_sql[m_pos] == ' ' || m_sql[m_pos] == '\t'))
            ++m_pos;
        const std::size_t nameStart = m_pos;
        while (m_pos < m_sql.size() && IsIdentChar(m_sql[m_pos]))
            ++m_pos;
        if (m_pos == nameStart)
            throw OraException(911);
        return Make(TokKind::Bind, ToUpperAscii(m_sql.substr(nameStart, m_pos - nameStart)), start);
    }

    Token Operator(std::size_t start)
    {
        static const char* const kTwo[] = {"||", "!=", "<>", "^=", "~=", "<=", ">="};
        for (const char* op : kTwo) {
            if (m_sql.compare(m_pos, 2, op) == 0) {
                m_pos += 2;
                return Make(TokKind::Op, op, start);
            }
        }
        const char c = m_sql[m_pos];
        switch (c) {
        case '(': case ')': case ',': case '.': case ';': case '+': case '-':
        case '*': case '/': case '=': case '<': case '>':
            ++m_pos;
            return Make(TokKind::Op, std::string(1, c), start);
        default:
            throw OraException(911);
        }
    }

    std::string_view m_sql;
    std::size_t m_pos = 0;
};

} // namespace

std::vector<Token> Tokenize(std::string_view sql)
{
    return Lexer(sql).Run();
}

} // namespace kvora::sql
