// What a load needs besides its rights on the dataset's tables, checked
// with them before it asks anything: the right to make keys that point at
// the tables there, and its rights on the shared tables it writes.  The
// loads whose tables are open, checked again after a statement the server
// refused for want of a right.  The drop guard: a drop question, and the
// drops of the tables its Yes covers.
#include "welltables_p.h"
#include "xucommon_p.h"

#include "XuCommon.h"
#include "kvesql.h"
#include "ora_catalog.h"
#include "ora_session.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace xucommon::detail;
using kvora::Catalog;

namespace {

// The server's codes of a statement refused for want of a right: a
// privilege missing, or no privilege at all on the table.
constexpr long kInsufficientPrivileges = -1031;
constexpr long kNoSuchTable = -942;

// The tables open for writing, each with the number of its opening.
struct OpenTables
{
    const xucommon::DatasetTables* tables;
    std::size_t serial;
};

std::vector<OpenTables>& InUse()
{
    static auto* tables = new std::vector<OpenTables>;
    return *tables;
}

std::size_t g_openings = 0;

} // namespace

namespace xucommon::detail {

std::string List(const std::vector<std::string>& items, const char* last)
{
    std::string out;
    for (std::size_t i = 0; i < items.size(); ++i)
        out += (i == 0 ? "" : i + 1 == items.size() ? last : ", ") + items[i];
    return out;
}

void AddOnce(std::vector<std::string>& to, const std::string& item)
{
    if (std::find(to.begin(), to.end(), item) == to.end())
        to.push_back(item);
}

void TablesInUse(const DatasetTables* tables, bool inUse)
{
    auto& all = InUse();
    const auto at = std::find_if(all.begin(), all.end(), [&](const OpenTables& o) { return o.tables == tables; });
    if (inUse && at == all.end())
        all.push_back({tables, g_openings++});
    else if (!inUse && at != all.end())
        all.erase(at);
}

std::string KeyMaster(const std::string& dataset, const std::string& table)
{
    for (const FamilyDef& family : WellTableFamilies())
        for (const TableDef& t : family.tables)
            if (t.foreignKey && Upper(dataset + t.suffix) == Upper(table))
                return Upper(dataset + family.tables.front().suffix);
    return {};
}

void RowsWithoutTheirMaster(kvora::esql::Context& ctx, const std::string& owner, const std::string& dataset,
                            const std::vector<std::string>& toMake, const std::vector<std::string>& existing,
                            std::vector<std::string>& missing)
{
    for (const std::string& master : toMake) {
        std::vector<std::string> holding;
        for (const std::string& table : existing) {
            if (KeyMaster(dataset, table) != master)
                continue;
            int rows = 0;
            ctx.SelectInto("select count(*) from " + Upper(owner + "." + table), {},
                           {kvora::esql::HostVar::Int32(&rows)});
            if (ctx.sqlca().sqlcode < 0) {
                missing.push_back("the rows of " + Upper(owner + "." + table) +
                                  " could not be counted: " + ctx.ErrorMessage());
                return;
            }
            if (rows > 0)
                holding.push_back(Upper(owner + "." + table));
        }
        if (!holding.empty())
            missing.push_back(Upper(owner + "." + master) + " is missing while " + List(holding, " and ") +
                              (holding.size() > 1 ? " hold" : " holds") +
                              " rows that its REFNUM numbers: made anew, it would number new rows as those; drop "
                              "or empty " + (holding.size() > 1 ? "them" : "it") + " as well, or load another dataset");
    }
}

} // namespace xucommon::detail

namespace xucommon {

DatasetTables::~DatasetTables()
{
    TablesInUse(this, false);
}

void DatasetTables::NeededRights(Catalog& c, const std::vector<std::string>& toMake,
                                 std::vector<std::string>& missing) const
{
    const std::string& user = m_plan.user;
    // The masters there, each with the tables to make whose keys point at it.
    std::vector<std::pair<std::string, std::vector<std::string>>> masters;
    for (const std::string& name : toMake) {
        const std::string master = KeyMaster(m_plan.dataset, name);
        if (master.empty() || std::find(toMake.begin(), toMake.end(), master) != toMake.end())
            continue;
        auto at = std::find_if(masters.begin(), masters.end(), [&](const auto& m) { return m.first == master; });
        if (at == masters.end())
            at = masters.insert(masters.end(), {master, {}});
        at->second.push_back(name);
    }
    for (const auto& [master, tables] : masters) {
        const Catalog::TableAccess a = c.Access(m_owner, master);
        if (!a.exists || a.references)
            continue;
        const std::string table = Qualified(master);
        missing.push_back("no right to make keys that point at " + table + " (references), which the keys of " +
                          List(tables) + " need; the grant that is missing: GRANT REFERENCES ON " + table + " TO " +
                          user + ", which " + a.owner + " gives");
    }
    for (const Plan::Shared& t : m_plan.shared) {
        const std::string table = t.owner + "." + t.name;
        const Catalog::TableAccess a = c.Access(t.owner, t.name);
        if (!a.exists) {
            missing.push_back("the service has no table " + table + ", where the load writes " + t.use);
            continue;
        }
        std::vector<std::string> lacking;
        for (const auto& [needed, has, name] : {std::tuple{true, a.select, "select"}, {t.insert, a.insert, "insert"},
                                                {t.update, a.update, "update"}, {t.remove, a.remove, "delete"}})
            if (needed && !has)
                lacking.emplace_back(name);
        if (lacking.empty())
            continue;
        missing.push_back(user + " may not write " + table + " (" + List(lacking) + "), where the load writes " +
                          t.use + "; the grant that is missing: GRANT " + Upper(List(lacking)) + " ON " + table +
                          " TO " + user + ", which " + a.owner + " gives");
    }
}

bool DatasetTables::SayRefusedRight()
{
    kvora::Session* s = kvora::esql::DefaultContext().session();
    const long code = kvora::esql::DefaultContext().sqlca().sqlcode;
    if (!s || !s->IsServer() || (code != kInsufficientPrivileges && code != kNoSuchTable))
        return false;
    // (a copy: each check opens its own tables)
    const std::vector<OpenTables> open = InUse();
    for (const OpenTables& o : open) {
        DatasetTables again;
        again.m_recheck = true;
        if (!again.Open(o.tables->m_plan))
            return true;
    }
    return false;
}

std::size_t DatasetTables::OpenMark()
{
    return g_openings;
}

void DatasetTables::ForgetOpenedSince(std::size_t mark)
{
    auto& all = InUse();
    all.erase(std::remove_if(all.begin(), all.end(), [&](const OpenTables& o) { return o.serial >= mark; }), all.end());
}

int DatasetTables::AskDrop(const std::string& question, int defaultAnswer, const std::vector<std::string>& names)
{
    // (short names, as Drop takes them: OWNER.NAME is of the owner's schema)
    std::vector<std::string> asked;
    for (const std::string& name : names.empty() ? m_plan.tables : names)
        asked.push_back(name.substr(name.find('.') == std::string::npos ? 0 : name.find('.') + 1));
    // Whose the tables are and whether the user may drop them and make
    // them anew: another user's that the user may drop are said before the
    // question, a Yes the user may not carry out is refused after it.
    std::string refusal;
    if (kvora::Session* s = Server()) {
        std::vector<std::string> makers;
        bool drop = true, make = true;
        try {
            Catalog& c = s->catalog();
            make = c.MayCreateIn(m_owner);
            for (const std::string& name : asked) {
                const Catalog::TableAccess a = c.Access(m_owner, Upper(name));
                if (!a.exists)
                    continue;
                AddOnce(makers, a.owner);
                drop = drop && a.alter;
            }
        } catch (const kvora::OraException& e) {
            refusal = " *** The rights on the tables of " + m_plan.dataset + " could not be read: " + e.error().text +
                      "; they are kept ***";
        }
        const std::string whose = makers.empty() ? m_owner : List(makers, " and ");
        // (the user's own schema is named by the user name's first characters)
        const bool own = makers.empty() || (makers.size() == 1 && (makers.front() == User() ||
                                                                   (m_plan.schema == TableSchema::User &&
                                                                    makers.front() == m_owner)));
        if (!refusal.empty()) {
        } else if (!drop || !make) {
            refusal = " *** The tables of " + m_plan.dataset + " are " + whose + "'s: " + User() + " may not " +
                      (drop ? "make them anew in the schema of " + m_owner : std::string("drop them")) +
                      ", and they are kept ***";
        } else if (!own) {
            Line(" *** The tables of " + m_plan.dataset + " are " + whose +
                 "'s: a drop takes them from every user of the service ***");
        }
    }
    const int length = static_cast<int>(question.size());
    const int useDefault = 1;
    int answer = 0, status = 0;
    getkvan(question.c_str(), &length, &answer, &defaultAnswer, &useDefault, &status);
    if (answer != XU_ANSWER_YES)
        return answer;
    if (!refusal.empty()) {
        Line(refusal);
        return XU_ANSWER_NO;
    }
    for (const std::string& name : asked)
        AddOnce(m_dropAnswered, Upper(name));
    return XU_ANSWER_YES;
}

bool DatasetTables::Drop(const std::string& name, bool sequence)
{
    // OWNER.NAME or NAME, of the owner's schema.
    std::string table = Upper(name);
    if (const std::size_t dot = table.find('.'); dot != std::string::npos)
        table = table.substr(dot + 1);
    const std::string covered = sequence && table.size() > 4 && table.ends_with("_SEQ") ? table.substr(0, table.size() - 4)
                                                                                          : table;
    const std::string qualified = Qualified(table);
    if (std::find(m_dropAnswered.begin(), m_dropAnswered.end(), covered) == m_dropAnswered.end()) {
        Line(" *** " + qualified + " is not dropped: no answer of " + User() + " named it to be dropped ***");
        return false;
    }
    // What the dataset's tables share, kept for the tables made anew.
    if (!m_shared && !access.asked) {
        try {
            GrantsOfNewTables();
        } catch (const kvora::OraException&) {
            // the grants of the new tables say it when they are made
        }
    }
    return Run((sequence ? "drop sequence " : "drop table ") + qualified, qualified, MadeKind::Drop);
}

bool DatasetTables::SayLacking(const std::vector<std::string>& names) const
{
    std::vector<std::string> lacking;
    for (const std::string& name : names)
        if (Exists(name) == 0)
            lacking.push_back(Upper(name));
    if (lacking.empty())
        return false;
    Line(" *** The dataset " + m_plan.dataset + " lacks the tables " + List(lacking) + ": they are made with the load ***");
    return true;
}

} // namespace xucommon
