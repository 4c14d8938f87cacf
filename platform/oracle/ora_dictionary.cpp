// Dictionary views over the side catalog (see ora_dictionary.h).
//
// ALL_* views show every schema (the file database has no privileges to
// hide anything), USER_* views the login user's objects.  Names are kept in
// upper case in the catalog, as Oracle's dictionary shows them.
#include "ora_dictionary.h"

#include "ora_ident.h"
#include "ora_sqlite_p.h"

#include <map>

namespace kvora {

namespace {

struct ViewColumn
{
    const char* name;
    ColType type;
    int length;
};

struct ViewDef
{
    const char* name;
    std::vector<ViewColumn> columns;
    const char* body; // SELECT over main._ora_*; %USER% is the quoted login user
};

constexpr int kNameLength = 30;

const std::vector<ViewDef>& ViewDefs()
{
    static const std::vector<ViewDef> defs = {
        {"DUAL", {{"DUMMY", ColType::Varchar2, 1}}, "SELECT 'X' AS DUMMY"},
        {"ALL_OBJECTS",
         {{"OWNER", ColType::Varchar2, kNameLength},
          {"OBJECT_NAME", ColType::Varchar2, kNameLength},
          {"OBJECT_TYPE", ColType::Varchar2, 19},
          {"CREATED", ColType::Date, 7}},
         "SELECT owner AS OWNER, object_name AS OBJECT_NAME, object_type AS OBJECT_TYPE, created AS CREATED"
         " FROM main._ora_objects"},
        {"ALL_TABLES",
         {{"OWNER", ColType::Varchar2, kNameLength}, {"TABLE_NAME", ColType::Varchar2, kNameLength}},
         "SELECT owner AS OWNER, object_name AS TABLE_NAME FROM main._ora_objects WHERE object_type = 'TABLE'"},
        {"ALL_TAB_COLUMNS",
         {{"OWNER", ColType::Varchar2, kNameLength},
          {"TABLE_NAME", ColType::Varchar2, kNameLength},
          {"COLUMN_NAME", ColType::Varchar2, kNameLength},
          {"DATA_TYPE", ColType::Varchar2, 106}},
         "SELECT owner AS OWNER, table_name AS TABLE_NAME, column_name AS COLUMN_NAME, data_type AS DATA_TYPE"
         " FROM main._ora_columns"},
        {"ALL_INDEXES",
         {{"OWNER", ColType::Varchar2, kNameLength}, {"INDEX_NAME", ColType::Varchar2, kNameLength}},
         "SELECT owner AS OWNER, index_name AS INDEX_NAME FROM main._ora_indexes"},
        {"ALL_USERS",
         {{"USERNAME", ColType::Varchar2, kNameLength}},
         "SELECT username AS USERNAME FROM main._ora_users"},
        {"USER_OBJECTS",
         {{"OBJECT_NAME", ColType::Varchar2, kNameLength}, {"OBJECT_TYPE", ColType::Varchar2, 19}},
         "SELECT object_name AS OBJECT_NAME, object_type AS OBJECT_TYPE FROM main._ora_objects"
         " WHERE owner = %USER%"},
        {"USER_TABLES",
         {{"TABLE_NAME", ColType::Varchar2, kNameLength}},
         "SELECT object_name AS TABLE_NAME FROM main._ora_objects WHERE owner = %USER% AND object_type = 'TABLE'"},
        {"USER_TAB_COLUMNS",
         {{"TABLE_NAME", ColType::Varchar2, kNameLength},
          {"COLUMN_NAME", ColType::Varchar2, kNameLength},
          {"DATA_TYPE", ColType::Varchar2, 106}},
         "SELECT table_name AS TABLE_NAME, column_name AS COLUMN_NAME, data_type AS DATA_TYPE"
         " FROM main._ora_columns WHERE owner = %USER%"},
        {"USER_INDEXES",
         {{"INDEX_NAME", ColType::Varchar2, kNameLength},
          {"UNIQUENESS", ColType::Varchar2, 9},
          {"TABLE_NAME", ColType::Varchar2, kNameLength}},
         "SELECT index_name AS INDEX_NAME, uniqueness AS UNIQUENESS, table_name AS TABLE_NAME"
         " FROM main._ora_indexes WHERE owner = %USER%"},
        {"USER_IND_COLUMNS",
         {{"INDEX_NAME", ColType::Varchar2, kNameLength},
          {"COLUMN_NAME", ColType::Varchar2, 4000},
          {"COLUMN_POSITION", ColType::Number, 22},
          {"TABLE_NAME", ColType::Varchar2, kNameLength}},
         "SELECT index_name AS INDEX_NAME, column_name AS COLUMN_NAME, column_position AS COLUMN_POSITION,"
         " table_name AS TABLE_NAME FROM main._ora_ind_columns WHERE index_owner = %USER%"},
        {"USER_USERS",
         {{"USERNAME", ColType::Varchar2, kNameLength}, {"DEFAULT_TABLESPACE", ColType::Varchar2, kNameLength}},
         "SELECT username AS USERNAME, default_tablespace AS DEFAULT_TABLESPACE FROM main._ora_users"
         " WHERE username = %USER%"},
        {"USER_SEQUENCES",
         {{"SEQUENCE_NAME", ColType::Varchar2, kNameLength}},
         "SELECT sequence_name AS SEQUENCE_NAME FROM main._ora_sequences WHERE owner = %USER%"},
    };
    return defs;
}

std::shared_ptr<const TableInfo> MakeInfo(const ViewDef& def)
{
    auto info = std::make_shared<TableInfo>();
    info->name = def.name;
    info->kind = ObjectKind::Dictionary;
    for (const ViewColumn& c : def.columns) {
        ColumnInfo col;
        col.name = c.name;
        col.type = c.type;
        col.length = c.length;
        info->columns.push_back(std::move(col));
    }
    return info;
}

} // namespace

std::shared_ptr<const TableInfo> DictionaryView(std::string_view upperName)
{
    static const std::map<std::string, std::shared_ptr<const TableInfo>, std::less<>> views = [] {
        std::map<std::string, std::shared_ptr<const TableInfo>, std::less<>> m;
        for (const ViewDef& def : ViewDefs())
            m.emplace(def.name, MakeInfo(def));
        return m;
    }();
    auto it = views.find(upperName);
    return it == views.end() ? nullptr : it->second;
}

bool CreateDictionaryViews(sqlite3* db, const std::string& loginUser, std::string* error)
{
    const std::string user = QuoteLiteral(loginUser);
    std::string sql;
    for (const ViewDef& def : ViewDefs()) {
        std::string body = def.body;
        for (std::size_t p; (p = body.find("%USER%")) != std::string::npos;)
            body.replace(p, 6, user);
        sql += "CREATE TEMP VIEW IF NOT EXISTS ";
        sql += QuoteSqlIdentifier(def.name);
        sql += " AS ";
        sql += body;
        sql += ";";
    }
    return ExecSql(db, sql.c_str(), error);
}

} // namespace kvora
