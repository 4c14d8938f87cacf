// Semantic pass over a parsed statement: resolves table, view, synonym,
// column and sequence names against the side catalog (the login schema
// first, then public synonyms, then the dictionary views), computes Oracle
// types, and rewrites the Oracle-only forms into ones the emitter can write
// for SQLite: (+) joins into LEFT JOINs, ROWNUM conditions into LIMITs or
// TRUE, SELECT * into column lists.
#pragma once

#include "ora_ast.h"

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace kvora::sql {

struct Scope;

// A sequence a statement reads: its NEXTVAL or its CURRVAL.
struct SequenceUse
{
    std::string owner, name;
    bool next = false;
};

// One answer of the catalog that an analysis relied on.  The analysis of
// a text depends on nothing else of the service, so while each of its
// questions gets the same answer its translation holds.
struct CatalogFact
{
    enum class Kind { ObjectType, Table, Synonym, Sequence };
    Kind kind = Kind::ObjectType;
    std::string owner, name;
    std::optional<std::string> type;                            // ObjectType
    std::shared_ptr<const TableInfo> table;                     // Table
    std::optional<std::pair<std::string, std::string>> synonym; // Synonym
    std::optional<SequenceInfo> sequence;                       // Sequence
};

// Whether `catalog` answers each question of `facts`, asked in their order,
// as it was answered.  Throws what the catalog throws.
bool FactsHold(Catalog& catalog, const std::vector<CatalogFact>& facts);

class Analyzer
{
public:
    Analyzer(Catalog& catalog, std::string loginUser, std::string_view sql);

    // Queries and DML.  Throws OraException.
    void Analyze(Statement& stmt);
    // A query on its own (views); `schema` resolves unqualified names.
    void AnalyzeTopQuery(Query& query, const std::string& schema);

    // Table, view or dictionary view named by [owner.]name; ORA-00942.
    std::shared_ptr<const TableInfo> ResolveTable(const std::vector<std::string>& parts);
    // Owner and name of a sequence; ORA-02289.
    std::pair<std::string, std::string> ResolveSequence(const std::vector<std::string>& parts);

    const std::string& LoginUser() const { return m_loginUser; }
    // The sequences of the statement analyzed, each use once, in the order
    // they were met.
    const std::vector<SequenceUse>& Sequences() const { return m_sequences; }
    // The catalog's answers the analysis used, in the order asked.
    const std::vector<CatalogFact>& Facts() const { return m_facts; }

private:
    std::shared_ptr<const TableInfo> Follow(const std::string& owner, const std::string& name, int depth);
    // The catalog's answers, each kept as a fact.
    CatalogFact& NewFact(CatalogFact::Kind kind, const std::string& owner, const std::string& name);
    std::optional<std::string> ObjectType(const std::string& owner, const std::string& name);
    std::shared_ptr<const TableInfo> Table(const std::string& owner, const std::string& name);
    std::optional<std::pair<std::string, std::string>> Synonym(const std::string& owner, const std::string& name);
    bool SequenceExists(const std::string& owner, const std::string& name);

    void AnalyzeQuery(Query& q, Scope* parent);
    void AnalyzeBlock(Select& b, Scope* parent, Query& q);
    void AnalyzeOrderBy(Query& q, Scope* blockScope, Select* block);
    void ResolveFromItem(FromItem& item);
    void ExpandStars(Select& b, Scope& scope);
    void ExtractRownumLimit(Select& b);
    void RewriteOuterJoins(Select& b, Scope& scope);
    void WrapLimitedBlock(Select& b, Query& q);
    void SetOutputs(Query& q, Select& b);
    void SetCompoundOutputs(Query& q);

    void AnalyzeExpr(ExprPtr& e, Scope* scope);
    void ResolveColumn(Expr& e, Scope* scope);
    void ResolveRowId(Expr& e, Scope* scope);
    void AnalyzeFunction(Expr& e);
    void AnalyzeOperand(ExprPtr& e, Scope* scope);
    void AnalyzeSubquery(Expr& e, Scope* scope);
    void AnalyzeDml(Statement& s);

    std::string UniqueAlias(const std::string& base);
    std::string ItemName(const Expr& e) const;
    const std::string& Schema() const { return m_schemas.back(); }

    Catalog& m_catalog;
    std::string m_loginUser;
    std::vector<std::string> m_schemas;
    std::vector<std::string_view> m_sources;
    std::set<std::string> m_aliases;
    std::vector<SequenceUse> m_sequences;
    std::vector<CatalogFact> m_facts;
    int m_viewDepth = 0;
};

// ExprType of a catalog column.
ExprType TypeOfColumn(const ColumnInfo& c);
// Describe information of an expression type.
ColumnInfo ColumnOfType(const std::string& name, const ExprType& t);
// True for COUNT, SUM, AVG, MIN, MAX.
bool IsAggregateName(std::string_view upperName);

} // namespace kvora::sql
