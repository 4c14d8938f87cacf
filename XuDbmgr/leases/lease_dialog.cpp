// The table dialogue shared by the lease, sale and land loaders: names,
// existence, the access-mode dialogue, tablespaces, grants, the SQL-error
// path and the host arrays of the batch copies.
#include "lease_dialog_p.h"

#include "XuCommon.h"
#include "ora_ident.h"

#include <algorithm>
#include <cstring>

namespace xudbmgr::lease {

namespace {

using detail::Msg;

constexpr std::size_t kMaxIdentifier = 30;
constexpr std::size_t kTablespaceWidth = 30;

} // namespace

bool OpenTables(xucommon::DatasetTables& tables, const std::string& dataset, const std::vector<std::string>& suffixes,
                bool readOnly, std::vector<xucommon::DatasetTables::Plan::Shared> shared)
{
    std::vector<std::string> names;
    for (const std::string& s : suffixes)
        names.push_back(dataset + s);
    xucommon::DatasetTables::Plan plan = detail::LoadPlan(dataset, xucommon::TableSchema::User, names);
    plan.readOnly = readOnly;
    plan.shared = std::move(shared);
    return detail::OpenDataset(tables, plan) == detail::Opened::Yes;
}

std::string Qualified(const std::string& owner, const std::string& dataset, std::string_view suffix)
{
    return detail::Upper(owner + "." + dataset + std::string(suffix));
}

std::string QualifiedIndex(const std::string& owner, const std::string& dataset, std::string_view suffix)
{
    const std::string name = detail::Upper(dataset + std::string(suffix));
    return detail::Upper(owner) + "." + name.substr(0, std::min(name.size(), kMaxIdentifier));
}

std::string AskDatasetName(std::string_view prompt, std::string_view defaultName, std::string_view emptyMessage,
                           bool blankAfterMessage)
{
    detail::DatasetPrompt p;
    p.prompt = std::string(prompt);
    p.defaultName = std::string(defaultName);
    p.emptyMessage = std::string(emptyMessage);
    p.blankAfterMessage = blankAfterMessage;
    p.writeBack = false;
    return detail::AskDataset(p);
}

bool TableExists(const xucommon::DatasetTables& tables, const std::string& name, bool& exists)
{
    const int found = tables.Exists(name);
    if (found < 0)
        return false;
    exists = found != 0;
    return true;
}

bool SequenceExists(const std::string& name, bool& exists)
{
    detail::TextVar<30> key, found;
    key.Set(name);
    detail::Sql().SelectInto("select sequence_name from user_sequences where sequence_name = :c", {key.Var()},
                             {found.Var()});
    if (detail::SqlFailed())
        return false;
    exists = !detail::SqlNoRow();
    return true;
}

bool MakeHeaderSequence(xucommon::DatasetTables& tables, const std::string& header)
{
    const std::string sequence = header + "_seq";
    const std::size_t dot = header.find('.');
    bool stale = false;
    if (!SequenceExists(detail::Upper(header.substr(dot == std::string::npos ? 0 : dot + 1) + "_SEQ"), stale))
        return false;
    if (stale) {
        tables.Make("drop sequence " + sequence, sequence, xucommon::DatasetTables::MadeKind::Drop);
        if (detail::SqlFailed())
            return false;
    }
    tables.Make("create sequence " + sequence + " start with 1", sequence, xucommon::DatasetTables::MadeKind::Sequence);
    return !detail::SqlFailed() &&
           tables.GrantMade(detail::Upper(sequence), xucommon::DatasetTables::MadeKind::Sequence) == 0;
}

Creation AskCreation(xucommon::DatasetTables& dataset)
{
    Creation c;
    c.dataset = &dataset;
    xucommon::AskTableAccess(dataset.access, xucommon::AccessDialogue::Leases);
    const std::string& owner = dataset.Owner();
    xforc::Char<kTablespaceWidth> deflt, tables, indexes;
    const int width = static_cast<int>(kTablespaceWidth);
    const int ulen = static_cast<int>(owner.size());
    const int mode = 0;
    int status = 0;
    get_tbsp(owner.c_str(), &ulen, &mode, deflt.Data(), &width, tables.Data(), &width, indexes.Data(), &width,
             &status);
    if (status < 0) {
        Msg(" *** Error in get_tbsp ***", 1);
        FailStop();
    }
    c.tables = tables.Trimmed();
    c.indexes = indexes.Trimmed();
    return c;
}

bool Grant(const Creation& c, const std::string& table)
{
    return c.dataset && c.dataset->GrantMade(table) == 0;
}

void FailStop(bool stopLine)
{
    SetLoadFailed();
    xforc::CloseAll();
    if (stopLine)
        Msg("[Stop]");
    throw xforc::StopRequest(1);
}

void RolledBackLine()
{
    Msg(" *** The load was rolled back: nothing of it was committed ***");
}

void SqlErrorPath()
{
    Msg(" ");
    detail::OracleMessageLine();
    const int answer = detail::AskWord("Continue ? ", 1);
    detail::Sql().Rollback();
    RolledBackLine();
    SetLoadFailed();
    if (answer == 0)
        FailStop();
}

int FailedOperation()
{
    SqlErrorPath();
    return 1;
}

void CommittedErrorPath(const std::string& what)
{
    Msg(" ");
    detail::OracleMessageLine();
    Msg(" *** The rows of this load were committed; " + what + " ***");
    SetLoadFailed();
    if (detail::AskWord("Continue ? ", 1) == 0)
        FailStop();
}

int Units::Take()
{
    int unit = 0, status = 0;
    const int group = 0;
    getlun(&unit, &group, &status);
    if (status != 0)
        return 0;
    m_taken.push_back(unit);
    return unit;
}

void Units::ReleaseAll()
{
    for (int& unit : m_taken)
        freelun(&unit);
    m_taken.clear();
}

// ---------------------------------------------------------------- host arrays

int HostColumns::AddText(int width)
{
    const std::size_t size = static_cast<std::size_t>(width) + 1;
    Column c{kvora::esql::HostType::Text, size, std::vector<char>(size * m_rows, '\0'),
             std::vector<short>(m_rows, 0)};
    m_columns.push_back(std::move(c));
    return static_cast<int>(m_columns.size()) - 1;
}

int HostColumns::AddInt32()
{
    m_columns.push_back({kvora::esql::HostType::Int32, sizeof(int), std::vector<char>(sizeof(int) * m_rows, 0),
                         std::vector<short>(m_rows, 0)});
    return static_cast<int>(m_columns.size()) - 1;
}

int HostColumns::AddInt16()
{
    m_columns.push_back({kvora::esql::HostType::Int16, sizeof(short), std::vector<char>(sizeof(short) * m_rows, 0),
                         std::vector<short>(m_rows, 0)});
    return static_cast<int>(m_columns.size()) - 1;
}

int HostColumns::AddDouble()
{
    m_columns.push_back({kvora::esql::HostType::Double, sizeof(double),
                         std::vector<char>(sizeof(double) * m_rows, 0), std::vector<short>(m_rows, 0)});
    return static_cast<int>(m_columns.size()) - 1;
}

kvora::esql::HostVars HostColumns::Vars()
{
    kvora::esql::HostVars vars;
    for (Column& c : m_columns)
        vars.push_back({c.type, false, c.data.data(), c.size, c.indicator.data()});
    return vars;
}

char* HostColumns::Element(int column, int row)
{
    Column& c = m_columns[static_cast<std::size_t>(column)];
    return c.data.data() + c.size * static_cast<std::size_t>(row);
}

const char* HostColumns::Element(int column, int row) const
{
    const Column& c = m_columns[static_cast<std::size_t>(column)];
    return c.data.data() + c.size * static_cast<std::size_t>(row);
}

std::string HostColumns::Text(int column, int row) const
{
    const Column& c = m_columns[static_cast<std::size_t>(column)];
    if (c.indicator[static_cast<std::size_t>(row)] < 0)
        return {};
    const char* e = Element(column, row);
    return detail::Text(std::string_view(e, strnlen(e, c.size - 1)));
}

void HostColumns::SetText(int column, int row, std::string_view text)
{
    Column& c = m_columns[static_cast<std::size_t>(column)];
    char* e = Element(column, row);
    const std::size_t n = std::min(text.size(), c.size - 1);
    std::memcpy(e, text.data(), n);
    e[n] = '\0';
    c.indicator[static_cast<std::size_t>(row)] = 0;
}

void HostColumns::TrimText(int column, int row)
{
    SetText(column, row, Text(column, row));
}

int& HostColumns::Int32(int column, int row)
{
    return *reinterpret_cast<int*>(Element(column, row));
}

short& HostColumns::Int16(int column, int row)
{
    return *reinterpret_cast<short*>(Element(column, row));
}

double& HostColumns::Double(int column, int row)
{
    return *reinterpret_cast<double*>(Element(column, row));
}

bool FirstRow(const std::string& cursor, const std::string& text, const kvora::esql::HostVars& in,
              const kvora::esql::HostVars& out, bool& found)
{
    kvora::esql::Context& ctx = detail::Sql();
    const std::string statement = cursor + "_S";
    ctx.Prepare(statement, text);
    if (!detail::SqlFailed())
        ctx.DeclareCursor(cursor, statement);
    if (!detail::SqlFailed())
        ctx.Open(cursor, in);
    if (detail::SqlFailed())
        return false;
    ctx.Fetch(cursor, out);
    if (detail::SqlFailed())
        return false;
    found = !detail::SqlNoRow();
    ctx.Close(cursor);
    return !detail::SqlFailed();
}

bool FetchAll(const std::string& cursor, HostColumns& rows, int batch, const std::function<void(int row)>& take,
              const std::function<void()>& batchDone)
{
    const kvora::esql::HostVars out = rows.Vars();
    long before = 0;
    for (;;) {
        detail::Sql().Fetch(cursor, out, std::min(batch, rows.Rows()));
        if (detail::SqlFailed())
            return false;
        const bool end = detail::SqlNoRow();
        const long total = detail::Sql().sqlca().sqlerrd[2];
        const int fetched = static_cast<int>(total - before);
        before = total;
        for (int row = 0; row < fetched; ++row)
            take(row);
        if (batchDone && fetched > 0)
            batchDone();
        if (end)
            return true;
    }
}

} // namespace xudbmgr::lease
