// Bound queries of the map editor over the embedded-SQL run time.
#include "KvDispEditQuery_p.h"

#include "KvDbEngine.h"
#include "KvDbInfo.h"
#include "KvException.h"
#include "KvLog.h"
#include "kvesql.h"
#include "ora_ident.h"

namespace kvdispedit {

namespace {

constexpr long kNoMoreRows = 1403;

[[noreturn]] void Fail(const std::string& message, const std::string& sql)
{
    CKvLog::Output(message, 102, false);
    throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__, message + "\n" + sql);
}

void Check(const kvora::esql::Context& ctx, const std::string& sql)
{
    if (ctx.sqlca().sqlcode < 0)
        Fail(ctx.ErrorMessage(), sql);
}

std::string TrimRight(const char* text)
{
    std::string value(text);
    while (!value.empty() && value.back() == ' ')
        value.pop_back();
    return value;
}

} // namespace

std::string QualifiedTable(const std::string& owner, const std::string& dataset, const std::string& suffix)
{
    if (!kvora::IsPlainIdentifier(owner) || !kvora::IsPlainIdentifier(dataset + suffix))
        throw CKvException(KV_EXC_DB_ERROR, __FILE__, __LINE__,
                           "Invalid table name: " + owner + "." + dataset + suffix);
    return owner + "." + dataset + suffix;
}

Rows SelectBound(const std::string& sql, const std::vector<BindValue>& binds, int columns)
{
    InitDbEngineDll(); // the Oracle home of the registry
    CKvLog::Output(sql, 102, false);
    kvora::esql::Context ctx;
    ctx.Connect(CKvDbInfo::GetUsername(), CKvDbInfo::GetPassword(), CKvDbInfo::GetConnectType());
    Check(ctx, sql);

    // input host variables: texts NUL-terminated, numbers as 4-byte ints
    std::vector<std::string> texts(binds.size());
    std::vector<int> numbers(binds.size());
    kvora::esql::HostVars in;
    for (size_t i = 0; i < binds.size(); ++i) {
        if (binds[i].isNumber) {
            numbers[i] = binds[i].number;
            in.push_back(kvora::esql::HostVar::Int32(&numbers[i]));
        } else {
            texts[i] = binds[i].text;
            in.push_back(kvora::esql::HostVar::Text(texts[i].data(), texts[i].size() + 1));
        }
    }
    // output host variables: one text of MAX_CELL characters a column
    std::vector<std::vector<char>> cells(static_cast<size_t>(columns), std::vector<char>(MAX_CELL + 1));
    std::vector<short> indicators(static_cast<size_t>(columns));
    kvora::esql::HostVars out;
    for (int c = 0; c < columns; ++c)
        out.push_back(kvora::esql::HostVar::Text(cells[c].data(), MAX_CELL + 1, &indicators[c]));

    Rows rows;
    try {
        ctx.Prepare("S", sql);
        Check(ctx, sql);
        ctx.DeclareCursor("C", "S");
        Check(ctx, sql);
        ctx.Open("C", in);
        Check(ctx, sql);
        for (;;) {
            ctx.Fetch("C", out);
            if (ctx.sqlca().sqlcode == kNoMoreRows)
                break;
            Check(ctx, sql);
            std::vector<std::string> row;
            for (int c = 0; c < columns; ++c)
                row.push_back(indicators[c] == -1 ? std::string() : TrimRight(cells[c].data()));
            rows.push_back(std::move(row));
        }
        ctx.Close("C");
    } catch (...) {
        ctx.Rollback(true);
        throw;
    }
    ctx.Rollback(true); // read only: nothing to keep
    return rows;
}

} // namespace kvdispedit
