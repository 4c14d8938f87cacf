// Oracle types of expressions: catalog columns, describe information and
// the results of Oracle's functions.
#include "ora_analyze_p.h"

#include "ora_signatures.h"
#include "ora_status.h"

#include <algorithm>
#include <cstdlib>

namespace kvora::sql {

using namespace detail;

bool IsAggregateName(std::string_view upperName)
{
    return upperName == "COUNT" || upperName == "SUM" || upperName == "AVG" || upperName == "MIN" ||
           upperName == "MAX";
}

ExprType TypeOfColumn(const ColumnInfo& c)
{
    ExprType t;
    t.col = c.type;
    t.length = c.length;
    t.precision = c.precision;
    t.scale = c.scale;
    t.nullable = c.nullable;
    switch (c.type) {
    case ColType::Number: t.kind = DataKind::Number; break;
    case ColType::Date: t.kind = DataKind::Date; break;
    case ColType::Rowid: t.kind = DataKind::Rowid; break;
    case ColType::Raw:
    case ColType::LongRaw: t.kind = DataKind::Raw; break;
    default: t.kind = DataKind::Text; break;
    }
    return t;
}

ColumnInfo ColumnOfType(const std::string& name, const ExprType& t)
{
    ColumnInfo c;
    c.name = name;
    c.nullable = t.nullable;
    c.precision = t.precision;
    c.scale = t.scale;
    switch (t.kind) {
    case DataKind::Number:
        c.type = ColType::Number;
        c.length = 22;
        break;
    case DataKind::Date:
        c.type = ColType::Date;
        c.length = 7;
        break;
    case DataKind::Rowid:
        c.type = ColType::Rowid;
        c.length = 18;
        break;
    case DataKind::Raw:
        c.type = t.col == ColType::Raw ? ColType::Raw : ColType::LongRaw;
        c.length = t.length;
        break;
    case DataKind::Text:
        c.type = (t.col == ColType::Char || t.col == ColType::Long) ? t.col : ColType::Varchar2;
        c.length = t.length > 0 ? t.length : kUnknownLength;
        break;
    case DataKind::Unknown:
        c.type = ColType::Varchar2;
        c.length = t.length > 0 ? t.length : kUnknownLength;
        break;
    }
    return c;
}

void Analyzer::AnalyzeFunction(Expr& e)
{
    const FunctionSignature* sig = FindFunction(e.text);
    if (!sig)
        InvalidIdentifier({e.text});
    const int n = static_cast<int>(e.args.size());
    if (n < sig->minArgs || n > sig->maxArgs)
        throw OraException(909);
    if (!e.args.empty() && e.args[0]->kind == ExprKind::Star && e.text != "COUNT")
        throw OraException(936);
    if ((e.distinct) && !sig->aggregate)
        throw OraException(936);
    auto arg = [&](int i) -> const ExprType& { return e.args[static_cast<std::size_t>(i)]->type; };
    ExprType& t = e.type;
    t = ExprType();
    switch (sig->result) {
    case ResultRule::Number:
        t.kind = DataKind::Number;
        t.nullable = e.text != "COUNT";
        break;
    case ResultRule::Date:
        t.kind = DataKind::Date;
        t.col = ColType::Date;
        break;
    case ResultRule::Text:
        t.kind = DataKind::Text;
        t.length = e.text == "CHR" ? 1 : arg(0).kind == DataKind::Text ? arg(0).length : 0;
        if (e.text == "REPLACE" || e.text == "TRANSLATE" || e.text == "LESORT")
            t.length = 0;
        break;
    case ResultRule::FirstArg:
        t = arg(0);
        if (e.text == "NVL") {
            if (t.kind == DataKind::Unknown)
                t = arg(1);
            else if (t.kind == DataKind::Text && arg(1).kind == DataKind::Text)
                t.length = (t.length > 0 && arg(1).length > 0) ? std::max(t.length, arg(1).length) : 0;
            else if (t.kind == DataKind::Text && arg(1).kind == DataKind::Number)
                t.length = t.length > 0 ? std::max(t.length, 40) : 0;
            t.nullable = arg(0).nullable && arg(1).nullable;
        } else {
            t.nullable = true;
        }
        t.precision = t.scale = -1;
        break;
    case ResultRule::SecondArg:
        t = arg(1);
        t.nullable = true;
        break;
    case ResultRule::Decode: {
        // The first result decides, a NULL first result meaning text.
        const ExprType& first = arg(2);
        t = first.kind == DataKind::Unknown ? ExprType{DataKind::Text} : first;
        if (t.kind == DataKind::Text) {
            int length = 0;
            bool unknown = false;
            auto consider = [&](int i) {
                const Expr& r = *e.args[static_cast<std::size_t>(i)];
                if (r.kind == ExprKind::Null)
                    return;
                const int l = r.type.kind == DataKind::Number ? 40 : r.type.kind == DataKind::Date ? 9 : r.type.length;
                if (l <= 0)
                    unknown = true;
                else
                    length = std::max(length, l);
            };
            for (int i = 2; i < n; i += 2)
                consider(i);
            if (n % 2 == 0)
                consider(n - 1);
            t.length = unknown ? 0 : length;
            t.col = ColType::Varchar2;
        }
        t.nullable = true;
        break;
    }
    case ResultRule::DateOrNumber:
        if (arg(0).kind == DataKind::Date) {
            t.kind = DataKind::Date;
            t.col = ColType::Date;
        } else {
            t.kind = DataKind::Number;
        }
        break;
    case ResultRule::Substr:
        t.kind = DataKind::Text;
        t.length = arg(0).kind == DataKind::Text ? arg(0).length : arg(0).kind == DataKind::Number ? 40 : 0;
        if (n == 3 && e.args[2]->kind == ExprKind::Number) {
            const long long len = std::atoll(e.args[2]->text.c_str());
            if (len > 0 && (t.length == 0 || len < t.length))
                t.length = static_cast<int>(std::min<long long>(len, kUnknownLength));
        }
        break;
    case ResultRule::Pad:
        t.kind = DataKind::Text;
        t.length = e.args[1]->kind == ExprKind::Number
                       ? static_cast<int>(std::clamp<long long>(std::atoll(e.args[1]->text.c_str()), 0, kUnknownLength))
                       : 0;
        break;
    case ResultRule::Concat:
        t.kind = DataKind::Text;
        t.length = (arg(0).length > 0 && arg(1).length > 0) ? arg(0).length + arg(1).length : 0;
        break;
    case ResultRule::ToChar:
        t.kind = DataKind::Text;
        if (arg(0).kind == DataKind::Date)
            t.length = n >= 2 && e.args[1]->kind == ExprKind::String ? static_cast<int>(e.args[1]->text.size()) * 3 : 9;
        else if (arg(0).kind == DataKind::Number)
            t.length = n >= 2 && e.args[1]->kind == ExprKind::String ? static_cast<int>(e.args[1]->text.size()) + 2 : 40;
        else
            t.length = arg(0).length;
        break;
    case ResultRule::RowidText:
        t.kind = DataKind::Text;
        t.length = 18;
        break;
    }
    if (t.kind == DataKind::Number)
        t.col = ColType::Number;
    if (t.kind == DataKind::Text && t.col != ColType::Char)
        t.col = ColType::Varchar2;
}

} // namespace kvora::sql
