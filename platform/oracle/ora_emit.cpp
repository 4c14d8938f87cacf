// SQLite text of analyzed statements (see ora_emit.h).
#include "ora_emit.h"

#include "ora_ident.h"
#include "ora_status.h"

#include <algorithm>
#include <cstdio>
#include <optional>

namespace kvora::sql {

namespace {

std::string Q(const std::string& name)
{
    return QuoteSqlIdentifier(name);
}

// Default text of a DATE, as Oracle's default date format gives it.
const char* const kDateFormat = "'DD-MON-YY'";
const char* const kDateInputFormat = "'DD-MON-RR'";

bool IsLiteralNull(const Expr& e)
{
    return e.kind == ExprKind::Null;
}

bool NeedsNumber(const Expr& e)
{
    return e.type.kind == DataKind::Text || (e.type.kind == DataKind::Unknown && !IsLiteralNull(e));
}

std::string Lower(const std::string& name)
{
    std::string out = name;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

class Emitter
{
public:
    Emitter(std::vector<StoreRule>* stores, Dialect dialect) : m_stores(stores), m_pg(dialect == Dialect::Postgres) {}

    std::string Statement(const sql::Statement& s)
    {
        switch (s.kind) {
        case StmtKind::Select: return m_pg ? Sorted(*s.query) : Query(*s.query);
        case StmtKind::Insert: return Insert(s);
        case StmtKind::Update: return Update(s);
        case StmtKind::Delete: return Delete(s);
        default: return std::string();
        }
    }

    std::string Query(const sql::Query& q)
    {
        if (q.block)
            return Block(*q.block, &q);
        if (!q.right) {
            if (q.orderBy.empty())
                return Query(*q.left);
            return "SELECT * FROM (" + Query(*q.left) + ") AS " + Q(q.orderSource->emitAlias) + OrderBy(q, nullptr);
        }
        std::string op = q.setOp == "MINUS" ? std::string("EXCEPT") : q.setOp;
        std::string body = Member(*q.left, true) + " " + op + " " + Member(*q.right, false);
        if (q.orderBy.empty())
            return body;
        return "SELECT * FROM (" + body + ") AS " + Q(q.orderSource->emitAlias) + OrderBy(q, nullptr);
    }

private:
    // ---- queries -------------------------------------------------------
    // Oracle's UNION, INTERSECT and MINUS come out sorted (callers put
    // " -AREA NAME-" first so); PostgreSQL's may come out hashed.
    std::string Sorted(const sql::Query& q)
    {
        if (q.block || !q.right || !q.orderBy.empty() || q.setOp == "UNION ALL")
            return Query(q);
        std::string order;
        for (std::size_t i = 1; i <= q.outputs.size(); ++i)
            order += (i > 1 ? ", " : "") + std::to_string(i);
        return "SELECT * FROM (" + Query(q) + ") AS " + Q(NewAlias()) + " ORDER BY " + order;
    }

    std::string Member(const sql::Query& m, bool left)
    {
        if (m.block && m.orderBy.empty() && m.block->limit < 0)
            return Block(*m.block, &m);
        if (left && !m.block && m.right && m.orderBy.empty())
            return Query(m);
        // PostgreSQL names every derived table.
        return "SELECT * FROM (" + Query(m) + ")" + (m_pg ? " AS " + Q(NewAlias()) : std::string());
    }

    std::string Block(const Select& b, const sql::Query* q)
    {
        if (m_pg && b.distinct && HidesOrder(*q))
            return DistinctOrdered(b, *q);
        std::string out = b.distinct ? "SELECT DISTINCT " : "SELECT ";
        for (std::size_t i = 0; i < b.items.size(); ++i) {
            if (i)
                out += ", ";
            out += E(*b.items[i].expr);
            out += " AS ";
            out += Q(q->emitNames[i]);
        }
        out += Body(b);
        if (!q->orderBy.empty())
            out += OrderBy(*q, &b);
        if (b.limit >= 0)
            out += " LIMIT " + std::to_string(b.limit);
        return out;
    }

    static bool HidesOrder(const sql::Query& q)
    {
        for (const OrderItem& o : q.orderBy)
            if (o.expr->selectItem < 0)
                return true;
        return false;
    }

    static std::string Direction(const OrderItem& o, bool holdsNoNulls = false)
    {
        if (holdsNoNulls)
            return o.descending ? " DESC" : " ASC";
        const bool nullsFirst = o.nulls == 0 ? o.descending : o.nulls == 1;
        return std::string(o.descending ? " DESC" : " ASC") + (nullsFirst ? " NULLS FIRST" : " NULLS LAST");
    }

    // A top-level condition "col IS NOT NULL" of the block on this column.
    static bool RulesOutNulls(const Expr& cond, const Expr& col)
    {
        if (cond.kind == ExprKind::And) {
            for (const ExprPtr& a : cond.args)
                if (RulesOutNulls(*a, col))
                    return true;
            return false;
        }
        if (cond.kind != ExprKind::IsNull || !cond.negated || cond.args.empty())
            return false;
        const Expr& c = *cond.args[0];
        return c.kind == ExprKind::Column && c.source == col.source && c.column == col.column;
    }

    // An ordered column that cannot hold NULLs needs no NULLS clause; without
    // one SQLite sorts a SELECT DISTINCT once, not twice.
    static bool HoldsNoNulls(const Expr& e, const Select* block)
    {
        const Expr* x = &e;
        if (e.selectItem >= 0) {
            if (!block || static_cast<std::size_t>(e.selectItem) >= block->items.size())
                return false;
            x = block->items[static_cast<std::size_t>(e.selectItem)].expr.get();
        }
        if (!x || x->kind != ExprKind::Column || !x->source || x->column < 0)
            return false;
        if (!x->type.nullable)
            return true;
        return block && block->where && RulesOutNulls(*block->where, *x);
    }

    // SELECT DISTINCT ordered by expressions of its columns that it does
    // not select, which PostgreSQL refuses: the expressions are selected as
    // well, inside, and the rows ordered by them outside.
    std::string DistinctOrdered(const Select& b, const sql::Query& q)
    {
        const std::string alias = Q(NewAlias());
        std::string inner = "SELECT DISTINCT ";
        std::string outer = "SELECT ";
        for (std::size_t i = 0; i < b.items.size(); ++i) {
            inner += (i ? ", " : "") + E(*b.items[i].expr) + " AS " + Q(q.emitNames[i]);
            outer += (i ? ", " : "") + alias + "." + Q(q.emitNames[i]) + " AS " + Q(q.emitNames[i]);
        }
        std::string order;
        for (std::size_t i = 0; i < q.orderBy.size(); ++i) {
            const OrderItem& o = q.orderBy[i];
            std::string name;
            if (o.expr->selectItem >= 0) {
                name = q.emitNames[static_cast<std::size_t>(o.expr->selectItem)];
            } else {
                name = "_o" + std::to_string(i);
                inner += ", " + E(*o.expr) + " AS " + Q(name);
            }
            order += (i ? ", " : "") + alias + "." + Q(name) + Direction(o);
        }
        outer += " FROM (" + inner + Body(b) + ") AS " + alias + " ORDER BY " + order;
        if (b.limit >= 0)
            outer += " LIMIT " + std::to_string(b.limit);
        return outer;
    }

    // FROM ... WHERE ... GROUP BY ... HAVING ... of a block.
    std::string Body(const Select& b)
    {
        std::string out;
        std::vector<const Expr*> extraWhere;
        out += " FROM ";
        out += From(b, extraWhere);
        std::string where;
        if (b.where)
            where = E(*b.where);
        for (const Expr* c : extraWhere)
            where = where.empty() ? E(*c) : where + " AND " + E(*c);
        if (!where.empty())
            out += " WHERE " + where;
        if (!b.groupBy.empty()) {
            out += " GROUP BY ";
            for (std::size_t i = 0; i < b.groupBy.size(); ++i)
                out += (i ? ", " : "") + E(*b.groupBy[i]);
        }
        if (b.having)
            out += " HAVING " + E(*b.having);
        return out;
    }

    std::string From(const Select& b, std::vector<const Expr*>& extraWhere)
    {
        // PostgreSQL's ON sees only the items joined before it: the items
        // are joined one to the next there.
        const bool joined = m_pg && std::any_of(b.from.begin(), b.from.end(),
                                                [](const std::unique_ptr<FromItem>& f) { return f->outer; });
        std::string out;
        for (std::size_t i = 0; i < b.from.size(); ++i) {
            const FromItem& f = *b.from[i];
            if (f.outer && i > 0) {
                out += " LEFT JOIN " + Source(f) + " ON ";
                for (std::size_t k = 0; k < f.joinConditions.size(); ++k)
                    out += (k ? " AND " : "") + E(*f.joinConditions[k]);
                continue;
            }
            if (i)
                out += joined ? " CROSS JOIN " : ", ";
            out += Source(f);
            // An outer item with nothing before it: its conditions filter.
            for (const ExprPtr& c : f.joinConditions)
                extraWhere.push_back(c.get());
        }
        return out;
    }

    std::string Source(const FromItem& f)
    {
        std::string base;
        if (f.subquery)
            base = "(" + Query(*f.subquery) + ")";
        else if (f.table->kind == ObjectKind::Dictionary)
            base = (m_pg ? "kvora." : "temp.") + Q(f.table->name);
        else
            base = Q(f.table->owner) + "." + Q(f.table->name);
        const std::string alias = Q(f.emitAlias);
        if (f.limit < 0)
            return base + " AS " + alias;
        std::string inner = "SELECT * FROM " + base + " AS " + alias;
        if (f.wrappedWhere)
            inner += " WHERE " + E(*f.wrappedWhere);
        inner += " LIMIT " + std::to_string(f.limit);
        return "(" + inner + ") AS " + alias;
    }

    std::string OrderBy(const sql::Query& q, const Select* block)
    {
        std::string out = " ORDER BY ";
        for (std::size_t i = 0; i < q.orderBy.size(); ++i) {
            const OrderItem& o = q.orderBy[i];
            if (i)
                out += ", ";
            const Expr& e = *o.expr;
            if (e.selectItem >= 0) {
                const std::string& name = q.emitNames[static_cast<std::size_t>(e.selectItem)];
                out += block ? Q(name) : Q(q.orderSource->emitAlias) + "." + Q(name);
            } else {
                out += E(e);
            }
            out += Direction(o, HoldsNoNulls(e, block));
        }
        return out;
    }

    // ---- DML -----------------------------------------------------------
    std::string Target(const sql::Statement& s)
    {
        const TableInfo& t = *s.targetItem->table;
        return Q(t.owner) + "." + Q(t.name);
    }

    std::string Insert(const sql::Statement& s)
    {
        const FromItem& target = *s.targetItem;
        std::string out = "INSERT INTO " + Target(s) + " (";
        for (std::size_t i = 0; i < s.insertColumnIndexes.size(); ++i)
            out += (i ? ", " : "") + Q(target.columns[static_cast<std::size_t>(s.insertColumnIndexes[i])].name);
        out += ") ";
        if (!s.query) {
            out += "VALUES (";
            for (std::size_t i = 0; i < s.values.size(); ++i) {
                const ColumnInfo& c = target.columns[static_cast<std::size_t>(s.insertColumnIndexes[i])];
                out += (i ? ", " : "") + StoreAs(s, c, *s.values[i]);
            }
            return out + ")";
        }
        const std::string alias = Q(NewAlias());
        out += "SELECT ";
        for (std::size_t i = 0; i < s.insertColumnIndexes.size(); ++i) {
            const ColumnInfo& c = target.columns[static_cast<std::size_t>(s.insertColumnIndexes[i])];
            const std::string value = alias + "." + Q(s.query->emitNames[i]);
            out += (i ? ", " : "") + StoreSql(s, c, value, s.query->outputTypes[i].kind);
        }
        return out + " FROM (" + Query(*s.query) + ") AS " + alias;
    }

    std::string Update(const sql::Statement& s)
    {
        const FromItem& target = *s.targetItem;
        std::string out = "UPDATE " + Target(s) + " AS " + Q(target.emitAlias) + " SET ";
        for (std::size_t i = 0; i < s.sets.size(); ++i) {
            const ColumnInfo& c = target.columns[static_cast<std::size_t>(s.setColumnIndexes[i])];
            out += (i ? ", " : "") + Q(c.name) + " = " + StoreAs(s, c, *s.sets[i].second);
        }
        if (s.where)
            out += " WHERE " + E(*s.where);
        return out;
    }

    std::string Delete(const sql::Statement& s)
    {
        std::string out = "DELETE FROM " + Target(s) + " AS " + Q(s.targetItem->emitAlias);
        if (s.where)
            out += " WHERE " + E(*s.where);
        return out;
    }

    std::string StoreAs(const sql::Statement& s, const ColumnInfo& c, const Expr& value)
    {
        if (IsLiteralNull(value))
            return "NULL";
        if (m_stores) {
            StoreRule rule;
            if (const Expr* bind = BoundStore(s, c, value, rule)) {
                (*m_stores)[static_cast<std::size_t>(bind->bindIndex - 1)] = std::move(rule);
                return m_pg ? "$" + std::to_string(bind->bindIndex) : E(*bind);
            }
        }
        return StoreSql(s, c, E(value), value.type.kind);
    }

    static bool IsUntypedBind(const Expr& e)
    {
        return e.kind == ExprKind::Bind && e.type.kind == DataKind::Unknown;
    }

    // The placeholder of a value whose conversion into column `c` the
    // cursor can make as the value is bound, with the rule it follows: a
    // bare placeholder into a NUMBER or VARCHAR2 column, or TO_DATE of a
    // placeholder (or of TO_CHAR of one) with a literal model into a DATE.
    static const Expr* BoundStore(const sql::Statement& s, const ColumnInfo& c, const Expr& value, StoreRule& rule)
    {
        if (IsUntypedBind(value) && c.type == ColType::Number) {
            rule.kind = StoreRule::Kind::Number;
            rule.precision = c.precision;
            rule.scale = c.precision >= 0 ? c.scale : 0;
            return &value;
        }
        if (IsUntypedBind(value) && c.type == ColType::Varchar2) {
            const TableInfo& t = *s.targetItem->table;
            rule.kind = StoreRule::Kind::Varchar;
            rule.length = c.length;
            rule.column = QuotedName(t.owner, t.name) + "." + QuotedName("", c.name);
            return &value;
        }
        if (c.type != ColType::Date || value.kind != ExprKind::Function || value.text != "TO_DATE" ||
            value.args.size() != 2 || value.args[1]->kind != ExprKind::String)
            return nullptr;
        const Expr& arg = *value.args[0];
        const bool throughText = arg.kind == ExprKind::Function && arg.text == "TO_CHAR" && arg.args.size() == 1 &&
                                 IsUntypedBind(*arg.args[0]);
        const Expr* bind = throughText ? arg.args[0].get() : IsUntypedBind(arg) ? &arg : nullptr;
        if (!bind)
            return nullptr;
        auto model = std::make_shared<OracleDateModel>();
        if (model->Compile(value.args[1]->text) != 0)
            return nullptr; // the SQL function reports it
        rule.kind = StoreRule::Kind::Date;
        rule.model = std::move(model);
        rule.throughText = throughText;
        return bind;
    }

    // A value converted to a column's type, rounded to its scale and checked
    // against its length.
    std::string StoreSql(const sql::Statement& s, const ColumnInfo& c, const std::string& value, DataKind kind)
    {
        const TableInfo& t = *s.targetItem->table;
        switch (c.type) {
        case ColType::Number: {
            if (kind == DataKind::Date)
                throw OraException(932, {"NUMBER", "DATE"});
            std::string v = kind == DataKind::Number ? value : F("ORA_NUM") + "(" + TextOf(value, kind) + ")";
            // A NUMERIC(p,s) column rounds and checks the value itself.
            if (c.precision >= 0 && !m_pg)
                v = "ORA_ROUND_SCALE(" + v + ", " + std::to_string(c.precision) + ", " +
                    std::to_string(c.scale) + ")";
            return v;
        }
        case ColType::Long:
            return kind == DataKind::Text || kind == DataKind::Raw ? value : F("ORA_TEXT") + "(" + value + ")";
        case ColType::Raw:
        case ColType::LongRaw:
            // Bytes travel to the server as hex text (\x...).
            return m_pg ? "CAST(" + value + " AS bytea)" : value;
        case ColType::Varchar2:
        case ColType::Char: {
            const std::string length = std::to_string(c.length);
            const std::string v = F("ORA_VARCHAR") + "(" + TextOf(value, kind) + ", " + length + ", " +
                                  QuoteLiteral(QuotedName(t.owner, t.name) + "." + QuotedName("", c.name)) + ")";
            // CHAR values are stored blank-padded to their length.
            return c.type == ColType::Char ? F("RPAD") + "(" + v + ", " + length + ")" : v;
        }
        case ColType::Date:
            if (kind == DataKind::Date)
                return value;
            if (kind == DataKind::Number)
                throw OraException(932, {"DATE", "NUMBER"});
            return F("TO_DATE") + "(" + TextOf(value, kind) + ", " + kDateInputFormat + ")";
        default:
            return value;
        }
    }

    std::string NewAlias() { return "_w" + std::to_string(++m_aliasCounter); }

    // The name a function of the library is called by.
    std::string F(const char* name) const { return m_pg ? "kvora." + Lower(name) : std::string(name); }
    std::string F(const std::string& name) const { return F(name.c_str()); }

    // An emitted value of type `kind` as text, for PostgreSQL's typed
    // functions (SQLite's functions convert it themselves).
    std::string TextOf(const std::string& value, DataKind kind) const
    {
        if (!m_pg || kind == DataKind::Text)
            return value;
        if (kind == DataKind::Number)
            return "kvora.ora_text(" + value + ")";
        if (kind == DataKind::Date)
            return "kvora.to_char(" + value + ", " + kDateFormat + ")";
        return "CAST(" + value + " AS text)";
    }

    // ---- expressions ---------------------------------------------------
    std::string Num(const Expr& e)
    {
        if (IsLiteralNull(e))
            return "NULL";
        if (e.type.kind == DataKind::Number)
            return E(e);
        return F("ORA_NUM") + "(" + TextOf(E(e), e.type.kind) + ")";
    }

    std::string Text(const Expr& e)
    {
        if (e.type.kind == DataKind::Date)
            return F("TO_CHAR") + "(" + E(e) + ", " + kDateFormat + ")";
        // A CHAR value as text keeps its padding, which PostgreSQL drops.
        if (m_pg && e.type.kind == DataKind::Text && e.type.col == ColType::Char && e.type.length > 0)
            return "rpad(" + E(e) + ", " + std::to_string(e.type.length) + ")";
        if (m_pg && !IsLiteralNull(e) && e.kind != ExprKind::String && e.kind != ExprKind::Bind)
            return TextOf(E(e), e.type.kind);
        return E(e);
    }

    std::string AsDate(const Expr& e)
    {
        return F("TO_DATE") + "(" + TextOf(E(e), e.type.kind) + ", " + kDateInputFormat + ")";
    }

    // A text literal compared with a CHAR column takes the column's blank
    // padding, as Oracle compares CHAR values.
    static bool PadsTo(const Expr& column, const Expr& literal)
    {
        return column.type.kind == DataKind::Text && column.type.col == ColType::Char && literal.kind == ExprKind::String &&
               literal.text.size() < static_cast<std::size_t>(column.type.length);
    }

    static std::string Padded(const Expr& literal, int length)
    {
        std::string text = literal.text;
        text.resize(static_cast<std::size_t>(length), ' ');
        return QuoteLiteral(text);
    }

    // Both sides of a comparison, converted as Oracle converts them.
    std::pair<std::string, std::string> Pair(const Expr& l, const Expr& r)
    {
        if (PadsTo(l, r))
            return {E(l), Padded(r, l.type.length)};
        if (PadsTo(r, l))
            return {Padded(l, r.type.length), E(r)};
        const DataKind a = l.type.kind;
        const DataKind b = r.type.kind;
        if (a == DataKind::Number && NeedsNumber(r))
            return {E(l), Num(r)};
        if (b == DataKind::Number && NeedsNumber(l))
            return {Num(l), E(r)};
        if (a == DataKind::Date && (b == DataKind::Text || r.kind == ExprKind::Bind))
            return {E(l), AsDate(r)};
        if (b == DataKind::Date && (a == DataKind::Text || l.kind == ExprKind::Bind))
            return {AsDate(l), E(r)};
        return {E(l), E(r)};
    }

    // The type a list of values is compared as: NUMBER when any is a
    // number, else DATE when any is a date.
    static DataKind CommonKind(const std::vector<const Expr*>& values)
    {
        DataKind kind = DataKind::Unknown;
        for (const Expr* v : values) {
            if (v->type.kind == DataKind::Number)
                return DataKind::Number;
            if (v->type.kind == DataKind::Date)
                kind = DataKind::Date;
        }
        return kind;
    }

    std::string As(const Expr& e, DataKind kind)
    {
        if (kind == DataKind::Number && NeedsNumber(e))
            return Num(e);
        if (kind == DataKind::Date && (e.type.kind == DataKind::Text || e.kind == ExprKind::Bind))
            return AsDate(e);
        return E(e);
    }

    std::string InList(const Expr& e)
    {
        const Expr& left = *e.args[0];
        const std::string op = e.negated ? " NOT IN (" : " IN (";
        if (left.kind != ExprKind::Row) {
            std::vector<const Expr*> all;
            for (const ExprPtr& a : e.args)
                all.push_back(a.get());
            const DataKind kind = CommonKind(all);
            std::string out = "(" + As(left, kind) + op;
            for (std::size_t i = 1; i < e.args.size(); ++i) {
                if (e.args[i]->kind == ExprKind::Row)
                    throw OraException(920);
                out += (i > 1 ? ", " : "") + As(*e.args[i], kind);
            }
            return out + "))";
        }
        // (a, b) IN ((x, y), (z, w)): SQLite wants a VALUES list.
        const std::size_t width = left.args.size();
        std::vector<DataKind> kinds(width);
        for (std::size_t p = 0; p < width; ++p) {
            std::vector<const Expr*> column{left.args[p].get()};
            for (std::size_t i = 1; i < e.args.size(); ++i) {
                const Expr& row = *e.args[i];
                if (row.kind != ExprKind::Row || row.args.size() != width)
                    throw OraException(920);
                column.push_back(row.args[p].get());
            }
            kinds[p] = CommonKind(column);
        }
        std::string out = "((";
        for (std::size_t p = 0; p < width; ++p)
            out += (p ? ", " : "") + As(*left.args[p], kinds[p]);
        out += ")" + op + "VALUES ";
        for (std::size_t i = 1; i < e.args.size(); ++i) {
            out += i > 1 ? ", (" : "(";
            for (std::size_t p = 0; p < width; ++p)
                out += (p ? ", " : "") + As(*e.args[i]->args[p], kinds[p]);
            out += ")";
        }
        return out + "))";
    }

    std::string InQuery(const Expr& e)
    {
        const Expr& left = *e.args[0];
        const sql::Query& q = *e.query;
        std::vector<const Expr*> lefts;
        if (left.kind == ExprKind::Row)
            for (const ExprPtr& a : left.args)
                lefts.push_back(a.get());
        else
            lefts.push_back(&left);
        std::string l;
        std::vector<std::string> outs;
        bool wrap = false;
        const std::string alias = Q(NewAlias());
        for (std::size_t p = 0; p < lefts.size(); ++p) {
            const Expr& x = *lefts[p];
            const DataKind out = q.outputTypes[p].kind;
            std::string column = alias + "." + Q(q.emitNames[p]);
            std::string lx = E(x);
            if (x.type.kind == DataKind::Number && out == DataKind::Text) {
                column = F("ORA_NUM") + "(" + column + ")";
                wrap = true;
            } else if (out == DataKind::Number && NeedsNumber(x)) {
                lx = Num(x);
            } else if (x.type.kind == DataKind::Date && out == DataKind::Text) {
                column = F("TO_DATE") + "(" + column + ", " + kDateInputFormat + ")";
                wrap = true;
            } else if (out == DataKind::Date && (x.type.kind == DataKind::Text || x.kind == ExprKind::Bind)) {
                lx = AsDate(x);
            }
            l += (p ? ", " : "") + lx;
            outs.push_back(column);
        }
        std::string sub;
        if (wrap) {
            sub = "SELECT ";
            for (std::size_t p = 0; p < outs.size(); ++p)
                sub += (p ? ", " : "") + outs[p];
            sub += " FROM (" + Query(q) + ") AS " + alias;
        } else {
            sub = Query(q);
        }
        return "((" + l + ")" + (e.negated ? " NOT IN (" : " IN (") + sub + "))";
    }

    void ConcatParts(const Expr& e, std::vector<const Expr*>& out)
    {
        if (e.kind == ExprKind::Binary && e.text == "||") {
            ConcatParts(*e.args[0], out);
            ConcatParts(*e.args[1], out);
        } else {
            out.push_back(&e);
        }
    }

    std::string Binary(const Expr& e)
    {
        const Expr& a = *e.args[0];
        const Expr& b = *e.args[1];
        if (e.text == "||") {
            std::vector<const Expr*> parts;
            ConcatParts(e, parts);
            // PostgreSQL's CONCAT skips NULLs; all NULL gives ''.
            std::string out = m_pg ? "NULLIF(CONCAT(" : "ORA_CONCAT(";
            for (std::size_t i = 0; i < parts.size(); ++i)
                out += (i ? ", " : "") + Text(*parts[i]);
            return out + (m_pg ? "), '')" : ")");
        }
        const bool da = a.type.kind == DataKind::Date;
        const bool db = b.type.kind == DataKind::Date;
        if (e.text == "+" && (da || db))
            return F("ORA_DATE_ADD") + "(" + (da ? E(a) : E(b)) + ", " + (da ? Num(b) : Num(a)) + ")";
        if (e.text == "-" && da && db)
            return F("ORA_DATE_SUB") + "(" + E(a) + ", " + E(b) + ")";
        if (e.text == "-" && da)
            return F("ORA_DATE_ADD") + "(" + E(a) + ", -(" + Num(b) + "))";
        // NUMERIC division is decimal; a zero divisor is ORA-01476 there too.
        if (e.text == "/" && m_pg)
            return "(CAST(" + Num(a) + " AS numeric) / " + Num(b) + ")";
        if (e.text == "/")
            return "ORA_DIV(" + Num(a) + ", " + Num(b) + ")";
        return "(" + Arithmetic(e) + ")";
    }

    static bool IsPlainArithmetic(const Expr& e)
    {
        if (e.kind != ExprKind::Binary || e.text == "||" || e.text == "/")
            return false;
        return e.args[0]->type.kind != DataKind::Date && e.args[1]->type.kind != DataKind::Date;
    }

    static int Precedence(const std::string& op) { return op == "*" ? 2 : 1; }

    // "a + b - c": a left-leaning chain of one precedence without nested
    // parentheses, which SQLite's parser stack could not take when long.
    std::string Arithmetic(const Expr& e)
    {
        const Expr& a = *e.args[0];
        std::string left = IsPlainArithmetic(a) && Precedence(a.text) == Precedence(e.text) ? Arithmetic(a) : Num(a);
        return left + " " + e.text + " " + Num(*e.args[1]);
    }

    // "a AND b AND c" and "a OR b OR c" likewise.
    std::string Chain(const Expr& e, const char* op)
    {
        const Expr& a = *e.args[0];
        std::string left = a.kind == e.kind ? Chain(a, op) : E(a);
        return left + op + E(*e.args[1]);
    }

    std::string Function(const Expr& e)
    {
        const std::string& name = e.text;
        const std::size_t n = e.args.size();
        if (name == "ROWIDTOCHAR")
            return E(*e.args[0]);
        if (name == "TAM2000_WKSCOUT_SORT" && e.functionTable) {
            // The area's place in the area order table.
            const TableInfo& t = *e.functionTable;
            return "(SELECT MIN(KV_AREA_ORDER.\"SEQ\") FROM " + Q(t.owner) + "." + Q(t.name) +
                   " AS KV_AREA_ORDER WHERE KV_AREA_ORDER.\"AREANAME\" = " + E(*e.args[0]) + ")";
        }
        if (name == "COUNT" && n == 1 && e.args[0]->kind == ExprKind::Star)
            return "COUNT(*)";
        if (name == "SUM" || name == "AVG")
            return name + "(" + (e.distinct ? "DISTINCT " : "") + Num(*e.args[0]) + ")";
        if (name == "COUNT" || name == "MIN" || name == "MAX")
            return name + "(" + (e.distinct ? "DISTINCT " : "") + E(*e.args[0]) + ")";
        if (name == "TO_CHAR" && n == 1 && e.args[0]->type.kind == DataKind::Date)
            return F("TO_CHAR") + "(" + E(*e.args[0]) + ", " + kDateFormat + ")";
        if ((name == "TRUNC" || name == "ROUND") && e.args[0]->type.kind == DataKind::Text)
            return F(name) + "(" + Num(*e.args[0]) + (n > 1 ? ", " + PgArg(e, 1) : std::string()) + ")";
        if (name == "NVL" && m_pg) {
            const DataKind kind = e.args[0]->type.kind == DataKind::Unknown ? e.args[1]->type.kind : e.args[0]->type.kind;
            return "COALESCE(" + Like(*e.args[0], kind) + ", " + Like(*e.args[1], kind) + ")";
        }
        if (name == "NVL")
            return "NVL(" + E(*e.args[0]) + ", " + Like(*e.args[1], e.args[0]->type.kind) + ")";
        if (name == "DECODE")
            return m_pg ? DecodeCase(e) : Decode(e);
        if (name == "NVL2" && m_pg) {
            const DataKind kind = e.args[1]->type.kind == DataKind::Unknown ? DataKind::Text : e.args[1]->type.kind;
            return "(CASE WHEN " + E(*e.args[0]) + " IS NOT NULL THEN " + Like(*e.args[1], kind) + " ELSE " +
                   Like(*e.args[2], kind) + " END)";
        }
        std::string out = F(name) + "(";
        for (std::size_t i = 0; i < n; ++i) {
            const Expr& a = *e.args[i];
            out += i ? ", " : "";
            out += TakesText(name, i) ? Text(a) : PgArg(e, i);
        }
        return out + ")";
    }

    // Argument `i` of a function that does not take text there: for
    // PostgreSQL, a number, a date or the first argument's type, as the
    // function is declared in the schema "kvora".
    std::string PgArg(const Expr& f, std::size_t i)
    {
        const Expr& a = *f.args[i];
        if (!m_pg)
            return E(a);
        const std::string& name = f.text;
        const DataKind first = f.args[0]->type.kind;
        if (name == "GREATEST" || name == "LEAST") {
            const DataKind kind = first == DataKind::Unknown ? DataKind::Text : first;
            // Typed, so that the server's polymorphic function takes literals.
            const char* type = kind == DataKind::Number ? "numeric" : kind == DataKind::Date ? "timestamp" : "text";
            return "CAST(" + Like(a, kind) + " AS " + type + ")";
        }
        const bool datePlace = ((name == "ADD_MONTHS" || name == "LAST_DAY") && i == 0) || name == "MONTHS_BETWEEN";
        if (datePlace)
            return a.type.kind == DataKind::Date ? E(a) : AsDate(a);
        if (name == "TO_CHAR" || name == "TO_DATE") {
            if (i == 1 || (name == "TO_DATE" && a.type.kind != DataKind::Date))
                return Text(a);
            return a.type.kind == DataKind::Unknown ? Text(a) : E(a);
        }
        if ((name == "TRUNC" || name == "ROUND") && i == 1)
            return first == DataKind::Date ? Text(a) : Num(a);
        if ((name == "TRUNC" || name == "ROUND") && i == 0 && first == DataKind::Date)
            return E(a);
        // A bare NULL would fit the number and the date forms alike.
        if ((name == "TRUNC" || name == "ROUND") && i == 0 && IsLiteralNull(a))
            return "CAST(NULL AS numeric)";
        return NeedsNumber(a) ? Num(a) : E(a);
    }

    // DECODE as a CASE, as the file back end's DECODE works: NULL matches
    // NULL; values compared as the first search value's type, each search
    // value converted only when it is reached and the value is not NULL;
    // results of the first result's type, every conversion of a result
    // made for every row (an ARRAY that is never NULL evaluates them).
    std::string DecodeCase(const Expr& e)
    {
        const std::size_t n = e.args.size();
        const DataKind searchKind = e.args[1]->type.kind;
        const DataKind resultKind = e.args[2]->type.kind == DataKind::Unknown ? DataKind::Text : e.args[2]->type.kind;
        DataKind compareKind = searchKind == DataKind::Unknown ? e.args[0]->type.kind : searchKind;
        if (compareKind == DataKind::Unknown)
            compareKind = DataKind::Text;
        const std::string value = Inconsistent(*e.args[0], compareKind).value_or(Like(*e.args[0], compareKind));
        std::string checks;
        std::string out = "(CASE";
        std::size_t i = 1;
        for (; i + 1 < n; i += 2) {
            const Expr& search = *e.args[i];
            out += " WHEN ";
            if (IsLiteralNull(search))
                out += value + " IS NULL";
            else
                out += "CASE WHEN " + value + " IS NULL THEN " + E(search) + " IS NULL ELSE " + value + " = " +
                       SearchAs(search, compareKind) + " END";
            out += " THEN " + DecodeResult(*e.args[i + 1], resultKind, checks);
        }
        if (i < n)
            out += " ELSE " + DecodeResult(*e.args[i], resultKind, checks);
        out += " END)";
        return checks.empty() ? out : "(CASE WHEN ARRAY[" + checks + "] IS NULL THEN NULL ELSE " + out + " END)";
    }

    // A search value of DECODE as `kind`; a constant is read as a number
    // only when it is reached (the server would read it while planning).
    std::string SearchAs(const Expr& search, DataKind kind)
    {
        if (auto wrong = Inconsistent(search, kind))
            return *wrong;
        if (kind == DataKind::Number && NeedsNumber(search) &&
            (search.kind == ExprKind::String || search.kind == ExprKind::Bind))
            return "kvora.ora_num_at_run(" + TextOf(E(search), search.type.kind) + ")";
        return Like(search, kind);
    }

    // A date where DECODE wants a number or a number where it wants a date:
    // ORA-00932 when it is reached.
    static std::optional<std::string> Inconsistent(const Expr& e, DataKind kind)
    {
        if (kind == DataKind::Number && e.type.kind == DataKind::Date)
            return "CAST(kvora.inconsistent_types('NUMBER', 'DATE') AS numeric)";
        if (kind == DataKind::Date && e.type.kind == DataKind::Number)
            return "CAST(kvora.inconsistent_types('DATE', 'NUMBER') AS timestamp)";
        return std::nullopt;
    }

    // A result of DECODE as `kind`; a conversion that may fail joins
    // `checks`.
    std::string DecodeResult(const Expr& r, DataKind kind, std::string& checks)
    {
        if (auto wrong = Inconsistent(r, kind))
            return *wrong;
        const std::string converted = Like(r, kind);
        const bool mayFail = !IsLiteralNull(r) && ((kind == DataKind::Number && NeedsNumber(r)) ||
                                                   (kind == DataKind::Date && (r.type.kind == DataKind::Text ||
                                                                               r.kind == ExprKind::Bind)));
        if (mayFail)
            checks += (checks.empty() ? "" : ", ") + converted;
        return converted;
    }

    static bool TakesText(const std::string& name, std::size_t i)
    {
        static const char* const kFirst[] = {"ASCII", "INITCAP", "LENGTH", "LESORT", "LOWER", "SUBSTR", "UPPER"};
        for (const char* f : kFirst)
            if (name == f)
                return i == 0;
        if (name == "INSTR" || name == "LTRIM" || name == "RTRIM" || name == "CONCAT" || name == "TO_NUMBER")
            return i <= 1;
        if (name == "LPAD" || name == "RPAD")
            return i == 0 || i == 2;
        return name == "REPLACE" || name == "TRANSLATE";
    }

    // `e` converted to `kind` the way NVL and DECODE convert their values.
    std::string Like(const Expr& e, DataKind kind)
    {
        if (IsLiteralNull(e))
            return "NULL";
        switch (kind) {
        case DataKind::Number:
            return NeedsNumber(e) ? Num(e) : E(e);
        case DataKind::Text:
            if (e.type.kind == DataKind::Date)
                return Text(e);
            if (e.type.kind == DataKind::Number)
                return F("ORA_TEXT") + "(" + E(e) + ")";
            return m_pg ? Text(e) : E(e);
        case DataKind::Date:
            return (e.type.kind == DataKind::Text || e.kind == ExprKind::Bind) ? AsDate(e) : E(e);
        default:
            return E(e);
        }
    }

    std::string Decode(const Expr& e)
    {
        const std::size_t n = e.args.size();
        const DataKind searchKind = e.args[1]->type.kind;
        const DataKind resultKind = e.args[2]->type.kind == DataKind::Unknown ? DataKind::Text : e.args[2]->type.kind;
        const Expr& value = *e.args[0];
        std::string out = "DECODE(";
        out += searchKind == DataKind::Text && value.type.kind == DataKind::Date ? Text(value) : E(value);
        for (std::size_t i = 1; i < n; ++i) {
            const bool isResult = (i % 2 == 0) || i == n - 1;
            const Expr& a = *e.args[i];
            out += ", ";
            if (isResult)
                out += Like(a, resultKind);
            else if (value.type.kind == DataKind::Date && searchKind != DataKind::Text)
                out += Like(a, DataKind::Date);
            else
                out += E(a);
        }
        return out + ")";
    }

    std::string E(const Expr& e)
    {
        switch (e.kind) {
        case ExprKind::Number: return e.text;
        case ExprKind::String: return QuoteLiteral(e.text);
        case ExprKind::Null: return "NULL";
        case ExprKind::Bind:
            return m_pg ? "$" + std::to_string(e.bindIndex) + "::text" : "?" + std::to_string(e.bindIndex);
        case ExprKind::Column:
            return Q(e.source->emitAlias) + "." + Q(e.source->emitColumns[static_cast<std::size_t>(e.column)]);
        case ExprKind::Star: return "*";
        case ExprKind::Function: return Function(e);
        case ExprKind::Unary:
            return e.text == "-" ? "(-" + Num(*e.args[0]) + ")" : Num(*e.args[0]);
        case ExprKind::Binary: return Binary(e);
        case ExprKind::Compare: {
            auto [l, r] = Pair(*e.args[0], *e.args[1]);
            return "(" + l + " " + e.text + " " + r + ")";
        }
        case ExprKind::And: return "(" + Chain(e, " AND ") + ")";
        case ExprKind::Or: return "(" + Chain(e, " OR ") + ")";
        case ExprKind::Not: return "(NOT " + E(*e.args[0]) + ")";
        case ExprKind::IsNull: return "(" + E(*e.args[0]) + (e.negated ? " IS NOT NULL)" : " IS NULL)");
        case ExprKind::Like: {
            if (m_pg) {
                // Without ESCAPE PostgreSQL would take '\\' as the escape.
                std::string out = "(" + Text(*e.args[0]) + (e.negated ? " NOT LIKE " : " LIKE ") + Text(*e.args[1]);
                out += " ESCAPE " + (e.args.size() > 2 ? F("ORA_ESCAPE") + "(" + Text(*e.args[2]) + ")" : "''");
                return out + ")";
            }
            std::string out = e.negated ? "(NOT ORA_LIKE(" : "(ORA_LIKE(";
            for (std::size_t i = 0; i < e.args.size(); ++i)
                out += (i ? ", " : "") + Text(*e.args[i]);
            return out + "))";
        }
        case ExprKind::Between: {
            std::vector<const Expr*> all{e.args[0].get(), e.args[1].get(), e.args[2].get()};
            const DataKind kind = CommonKind(all);
            return "(" + As(*e.args[0], kind) + (e.negated ? " NOT BETWEEN " : " BETWEEN ") + As(*e.args[1], kind) +
                   " AND " + As(*e.args[2], kind) + ")";
        }
        case ExprKind::InList: return InList(e);
        case ExprKind::InQuery: return InQuery(e);
        case ExprKind::Exists: return "(EXISTS (" + Query(*e.query) + "))";
        case ExprKind::Subquery: return "(" + Query(*e.query) + ")";
        case ExprKind::Row: {
            std::string out = "(";
            for (std::size_t i = 0; i < e.args.size(); ++i)
                out += (i ? ", " : "") + E(*e.args[i]);
            return out + ")";
        }
        case ExprKind::RowNum: throw OraException(3001);
        case ExprKind::SysDate: return m_pg ? "kvora.sysdate()" : "SYSDATE()";
        case ExprKind::SeqValue:
            if (m_pg)
                return std::string(e.text == "NEXTVAL" ? "nextval(" : "currval(") +
                       QuoteLiteral(Q(e.sequenceOwner) + "." + Q(e.sequenceName)) + ")";
            return (e.text == "NEXTVAL" ? "ORA_NEXTVAL(" : "ORA_CURRVAL(") + QuoteLiteral(e.sequenceOwner) + ", " +
                   QuoteLiteral(e.sequenceName) + ")";
        case ExprKind::RowId:
            if (m_pg)
                return "kvora.ora_rowid(" + std::to_string(e.source->table->objectId) + ", " + Q(e.source->emitAlias) +
                       ".ctid)";
            return "ORA_ROWID(" + std::to_string(e.source->table->objectId) + ", " + Q(e.source->emitAlias) + ".rowid)";
        case ExprKind::True: return m_pg ? "TRUE" : "1";
        }
        return "NULL";
    }

    int m_aliasCounter = 0;
    std::vector<StoreRule>* m_stores = nullptr;
    bool m_pg = false;
};

} // namespace

std::string EmitStatement(const Statement& stmt, std::vector<StoreRule>* stores, Dialect dialect)
{
    if (stores)
        stores->assign(static_cast<std::size_t>(stmt.bindCount), StoreRule());
    return Emitter(stores, dialect).Statement(stmt);
}

std::string EmitQuery(const Query& query, Dialect dialect)
{
    return Emitter(nullptr, dialect).Query(query);
}

} // namespace kvora::sql
