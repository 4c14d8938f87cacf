// CKvLeasesQueryBuilder: the lessee match (largest share, any lessee, every
// listed lessee, or a percent range per lessee) and the company match in up
// to five roles: operator, lessee, bidder, holder of operating rights and
// designated operator.  Both yield lease numbers.
#include "KvLeasesQueryBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvQuerySql_p.h"

#include <algorithm>

using namespace kvquery;

namespace {

bool IsWildcard(const std::string& name)
{
    return name.find('*') != std::string::npos;
}

std::string Pattern(std::string name)
{
    std::replace(name.begin(), name.end(), '*', '%');
    return Quote(name);
}

} // namespace

std::string CKvLeasesQueryBuilder::BasicQuery(const std::string& column, const std::string& table,
                                              const std::string& matchColumn)
{
    return "SELECT " + column + " FROM " + table + " WHERE " + matchColumn + " IN ";
}

std::string CKvLeasesQueryBuilder::ComplexQuery(const std::string& column, const std::string& table,
                                                const std::string& matchColumn, const std::string& innerColumn,
                                                const std::string& innerMatchColumn, const std::string& innerTable)
{
    return "SELECT " + column + " FROM " + table + " WHERE " + matchColumn + " IN " + " (SELECT " + innerColumn +
           " FROM " + innerTable + " WHERE " + innerMatchColumn + " IN ";
}

void CKvLeasesQueryBuilder::BuildLesseeMatchQuery(const std::string& fieldPath)
{
    SetSpecialQryRun(true);
    const std::vector<std::string> lessees = ReadList(fieldPath);
    const bool include = ReadBool(fieldPath + "\\SELECT", false);
    if (!CheckTable(m_strLeoTable)) {
        RejectCriterion(include);
        return;
    }
    IdSetPtr ids;
    if (ReadBool(fieldPath + "\\LESSEE_MATCH_HIGH_PERCENT", false)) {
        // every owner whose share is the lease's largest (ties included)
        ids = DoLongListQuerySubSpecial("SELECT ocsnum, opcent, owner FROM " + m_strLeoTable +
                                            " WHERE (ocsnum, opcent) IN " + "(SELECT ocsnum, max(opcent) FROM " +
                                            m_strLeoTable + " GROUP BY ocsnum) AND owner IN",
                                        lessees, include, false);
    } else if (!ReadBool(fieldPath + "\\LESSEE_MATCH_ANY_PERCENT", false)) {
        ids = std::make_unique<IdSet>();
    } else {
        const bool andMode = ReadBool(fieldPath + "\\LESSEE_MATCH_AND", false);
        if (HasKey(fieldPath + "\\LESSEE_MATCH_SPECIFY_PERCENT"))
            ids = SpecPercentQuery(fieldPath, lessees, andMode);
        else if (andMode)
            ids = LesseesInEveryLease(lessees);
        else
            ids = DoLongListQuerySubSpecial("SELECT ocsnum FROM " + m_strLeoTable + " WHERE owner IN ", lessees,
                                            include, false);
    }
    MergeSets(std::move(ids), include);
    m_pDbLeases->FreeData();
}

// The leases in which every listed lessee holds an interest.
CKvQueryBuilder::IdSetPtr CKvLeasesQueryBuilder::LesseesInEveryLease(const std::vector<std::string>& lessees)
{
    IdSetPtr running;
    for (const std::string& name : lessees) {
        const std::string sql = IsWildcard(name)
                                    ? "SELECT ocsnum FROM " + m_strLeoTable + " WHERE owner LIKE " + Pattern(name) + " "
                                    : "SELECT ocsnum FROM " + m_strLeoTable + " WHERE owner IN (" + Quote(name) + ")";
        IdSet own;
        SelectOnLeases(sql, own);
        if (!running) {
            running = std::make_unique<IdSet>(std::move(own));
            continue;
        }
        auto both = std::make_unique<IdSet>();
        SetIntersect(*running, own, *both);
        running = std::move(both);
    }
    return running ? std::move(running) : std::make_unique<IdSet>();
}

CKvQueryBuilder::IdSetPtr CKvLeasesQueryBuilder::SpecPercentQuery(const std::string& fieldPath,
                                                                  const std::vector<std::string>& lessees,
                                                                  bool andMode)
{
    SetSpecialQryRun(true);
    int lower = 0, upper = 100; // the range in force
    IdSetPtr running;
    for (std::size_t i = 0; i < lessees.size(); ++i) {
        const std::string name = lessees[i];
        lower = ReadInt(fieldPath + "\\" + std::to_string(i) + "\\MINIMUM", lower);
        upper = ReadInt(fieldPath + "\\" + std::to_string(i) + "\\MAXIMUM", upper);
        const std::string owner = IsWildcard(name) ? "owner LIKE (" + Pattern(name) + ") "
                                                   : "owner IN (" + Quote(name) + ") ";
        const std::string sql = "SELECT ocsnum FROM " + m_strLeoTable + " WHERE (" + owner + "AND (opcent BETWEEN " +
                                std::to_string(lower) + " AND " + std::to_string(upper) + " ) )";
        IdSet own;
        SelectOnLeases(sql, own);
        if (!running) {
            running = std::make_unique<IdSet>(std::move(own));
            continue;
        }
        auto merged = std::make_unique<IdSet>();
        if (andMode)
            SetIntersect(*running, own, *merged);
        else
            SetUnion(*running, own, *merged);
        running = std::move(merged);
    }
    return running ? std::move(running) : std::make_unique<IdSet>();
}

void CKvLeasesQueryBuilder::BuildCompanyMatchQuery(const std::string& fieldPath)
{
    const bool include = ReadBool(fieldPath + "\\SELECT", false);
    const std::vector<std::string> companies = ReadList(fieldPath);
    struct Role
    {
        const char* flag;
        std::string prefix;
        bool closeTwice;
        std::vector<std::string> tables;
    };
    const Role roles[] = {
        {"COMPANY_MATCH_OPERATOR", BasicQuery("lenum", m_strLehTable, "REPLACE (opn,' ETAL','')"), false,
         {m_strLehTable}},
        {"COMPANY_MATCH_LESSEE", BasicQuery("ocsnum", m_strLeoTable, "owner"), false, {m_strLeoTable}},
        {"COMPANY_MATCH_BID", ComplexQuery("lenum", m_strBhiTable, "refnum", "refnum", "owner", m_strBhvTable), true,
         {m_strBhiTable, m_strBhvTable}},
        {"COMPANY_MATCH_OPERATING_RIGHTS",
         ComplexQuery("ocsnum", m_strOpLevelTable, "refnum", "refnum", "operator", m_strOpRightTable), true,
         {m_strOpLevelTable, m_strOpRightTable}},
        {"COMPANY_MATCH_DESIGNATED_OPERATOR",
         ComplexQuery("ocsnum", m_strOpLevelTable, "refnum", "refnum", "desoper", m_strOpDesTable), true,
         {m_strOpLevelTable, m_strOpDesTable}},
    };
    auto result = std::make_unique<IdSet>();
    for (const Role& role : roles) {
        if (!ReadBool(fieldPath + "\\" + role.flag, false))
            continue;
        if (!std::all_of(role.tables.begin(), role.tables.end(), [this](const std::string& t) { return CheckTable(t); })) {
            RejectCriterion(include);
            return;
        }
        IdSetPtr ids = DoLongListQuerySubSpecial(role.prefix, companies, include, role.closeTwice);
        auto both = std::make_unique<IdSet>();
        SetUnion(*result, *ids, *both);
        result = std::move(both);
    }
    MergeSets(std::move(result), include);
    m_pDbLeases->FreeData();
}
