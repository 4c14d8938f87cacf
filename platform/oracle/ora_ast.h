// Syntax tree of the Oracle SQL subset.  The parser (ora_parser.cpp) builds
// it, the analyzer (ora_analyze.cpp) resolves names and types in place and
// rewrites Oracle-only forms, and the emitter (ora_emit.cpp) writes SQLite.
#pragma once

#include "ora_catalog.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kvora::sql {

// Type of an expression as far as Oracle's conversion rules need it.
enum class DataKind { Unknown, Number, Text, Date, Rowid, Raw };

struct ExprType
{
    DataKind kind = DataKind::Unknown;
    ColType col = ColType::Varchar2; // what describe reports
    int length = 0;                  // VARCHAR2/CHAR length, 0 = unknown
    int precision = -1;
    int scale = -1;
    bool nullable = true;
};

struct Query;
struct FromItem;

enum class ExprKind {
    Number,    // text: the literal
    String,    // text: the value (never empty: '' parses as Null)
    Null,
    Bind,      // text: the name; bindIndex: position of this occurrence
    Column,    // parts: 1-3 name parts; outerJoin for (+)
    Star,      // COUNT(*) argument
    Function,  // text: upper-case name; args; distinct for aggregates
    Unary,     // text: "-" or "+"
    Binary,    // text: "+", "-", "*", "/", "||"
    Compare,   // text: "=", "<>", "<", ">", "<=", ">="
    And,
    Or,
    Not,
    IsNull,    // negated: IS NOT NULL
    Like,      // args: value, pattern[, escape]; negated
    Between,   // args: value, low, high; negated
    InList,    // args[0]: value; args[1..]: list; negated
    InQuery,   // args[0]: value; query; negated
    Exists,    // query
    Subquery,  // scalar subquery
    Row,       // (a, b, ...)
    RowNum,
    SysDate,
    SeqValue,  // parts: [owner,] sequence; text: "NEXTVAL" or "CURRVAL"
    RowId,     // parts: [qualifier parts]
    True       // an always-true condition left by rewriting
};

struct Expr
{
    ExprKind kind = ExprKind::Null;
    std::string text;
    std::vector<std::string> parts;
    std::vector<std::unique_ptr<Expr>> args;
    std::unique_ptr<Query> query;
    bool negated = false;
    bool outerJoin = false;
    bool distinct = false;
    std::size_t pos = 0; // source span, for names of select items
    std::size_t end = 0;

    // Filled by the analyzer.
    ExprType type;
    FromItem* source = nullptr; // resolved column: its FROM item
    int column = -1;            // ... and the column's index there
    int bindIndex = 0;
    int selectItem = -1;        // ORDER BY naming a select-list alias
    std::string sequenceOwner;  // resolved sequence
    std::string sequenceName;
    std::shared_ptr<const TableInfo> functionTable; // the table a schema function reads
};

using ExprPtr = std::unique_ptr<Expr>;

struct SelectItem
{
    ExprPtr expr;
    std::string alias;          // as written (upper case), may be empty
    std::string name;           // output name: the alias or the expression text
    // "*" or "t.*" before expansion
    bool star = false;
    std::vector<std::string> starQualifier;
};

struct FromItem
{
    std::vector<std::string> nameParts; // [owner,] name
    std::string alias;
    std::unique_ptr<Query> subquery;    // derived table, or an expanded view
    std::size_t pos = 0;

    // Filled by the analyzer.
    std::shared_ptr<const TableInfo> table; // table or dictionary view
    std::vector<ColumnInfo> columns;     // Oracle names and types
    std::vector<std::string> emitColumns; // names to write in SQLite
    std::string emitAlias;
    bool outer = false;                 // joined by (+) to earlier items
    std::vector<ExprPtr> joinConditions;
    std::vector<FromItem*> dependsOn;
    long long limit = -1;               // ROWNUM limit applied inside (wrapped)
    ExprPtr wrappedWhere;               // the conditions applied inside
};

struct Select
{
    bool distinct = false;
    std::vector<SelectItem> items;
    std::vector<std::unique_ptr<FromItem>> from;
    ExprPtr where;
    std::vector<ExprPtr> groupBy;
    ExprPtr having;
    long long limit = -1; // from a limiting ROWNUM condition
};

struct OrderItem
{
    ExprPtr expr;
    bool descending = false;
    int nulls = 0; // 0 Oracle default, 1 NULLS FIRST, 2 NULLS LAST
};

struct Query
{
    std::unique_ptr<Select> block;    // a single query block ...
    std::string setOp;                // ... or left setOp right
    std::unique_ptr<Query> left;
    std::unique_ptr<Query> right;
    std::vector<OrderItem> orderBy;

    // Filled by the analyzer: the output columns, their types, the unique
    // names they carry in the SQLite text, and for an ORDER BY over a
    // compound the pseudo table of the outputs it refers to.
    std::vector<ColumnInfo> outputs;
    std::vector<ExprType> outputTypes;
    std::vector<std::string> emitNames;
    std::unique_ptr<FromItem> orderSource;
};

enum class StmtKind {
    Select,
    Insert,
    Update,
    Delete,
    CreateTable,
    CreateIndex,
    CreateSequence,
    CreateView,
    CreateSynonym,
    DropTable,
    DropSequence,
    DropView,
    DropSynonym,
    Grant,
    Revoke,
    Commit,
    Rollback
};

struct ColumnDef
{
    std::string name;
    ColumnInfo info;
    std::size_t pos = 0;
};

struct ConstraintDef
{
    std::string name;                 // empty: system-named
    char type = 'P';                  // 'P' primary key, 'U' unique, 'R' foreign key, 'C' not null
    std::vector<std::string> columns;
    std::vector<std::string> refTable; // [owner,] table
    std::vector<std::string> refColumns;
    bool cascade = false;
    std::string indexTablespace; // USING INDEX TABLESPACE of a key ("": none named)
};

struct Statement
{
    StmtKind kind = StmtKind::Select;
    std::unique_ptr<Query> query;

    // INSERT / UPDATE / DELETE target; CREATE/DROP object name.
    std::vector<std::string> target; // [owner,] name
    std::string targetAlias;
    std::vector<std::string> insertColumns;
    std::vector<ExprPtr> values;
    std::vector<std::pair<std::string, ExprPtr>> sets;
    ExprPtr where;

    // CREATE TABLE
    std::vector<ColumnDef> columns;
    std::vector<ConstraintDef> constraints;
    // CREATE TABLE / INDEX: the TABLESPACE named ("": none)
    std::string tablespace;
    // CREATE INDEX
    bool unique = false;
    std::vector<std::string> indexTable;
    std::vector<std::string> indexColumns;
    // CREATE SEQUENCE
    std::optional<long long> startWith;
    long long incrementBy = 1;
    std::optional<long long> minValue;
    std::optional<long long> maxValue;
    bool cycle = false;
    // CREATE VIEW
    bool orReplace = false;
    std::vector<std::string> viewColumns;
    std::string viewText;
    // CREATE / DROP SYNONYM
    bool isPublic = false;
    std::vector<std::string> synonymTarget;
    // GRANT / REVOKE: privileges (upper case, "ALL" for ALL PRIVILEGES),
    // grantees ("PUBLIC" or user names)
    std::string grantText;
    std::vector<std::string> privileges;
    std::vector<std::string> grantees;
    bool grantOption = false;

    int bindCount = 0;
    std::vector<std::string> bindNames; // by position of appearance

    // Filled by the analyzer for INSERT, UPDATE and DELETE.
    std::unique_ptr<FromItem> targetItem;
    std::vector<int> insertColumnIndexes;
    std::vector<int> setColumnIndexes;
};

} // namespace kvora::sql
