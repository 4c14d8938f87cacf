// CKvQueryBuilder: turns the qualifier settings of one user set of a layer
// into a database filter.  A data set, a layer or a ZV module creates one
// builder per user set, calls ExecuteQuery once and then either appends
// GetStrWhere to its own SELECT over GetStrTable, or selects the rows whose
// ids the builder wrote to <owner>.tam2000_rpt_refnums under its machine id
// and report id.
//
// The base holds the two-pass dispatch over the user set's fields by control
// type, the criteria where-string, the id-set algebra with its polarity, the
// temporary id and area tables, the column-type cache and the two ZV
// interface files.  Criteria kinds: lists (KvQueryBuilderList.cpp), areas,
// blocks and extensions (KvQueryBuilderArea.cpp), numeric and date ranges
// (KvQueryBuilderRange.cpp).  One builder class per layer kind derives from
// this class and overrides the build operations it needs.
//
// Values from settings, list files and the machine id reach the SQL only as
// quoted literals; dataset, owner and column names only after a name check.
// A name that fails the check, or a value that cannot be written, is
// reported in a message box and the criterion then counts as one whose
// statement the database rejected.  Database errors of the builder's own
// statements are shown in a message box and never reach the caller.
//
// Use from one thread; every database exchange opens its own connection.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

class CKvSettings;
class CKvDbAbsDataMgr;
namespace kvdate {
struct Date;
}

class CKvQueryBuilder
{
public:
    using IdSet = std::set<std::string>;        // ids in byte order
    using IdSetPtr = std::unique_ptr<IdSet>;

    CKvQueryBuilder(CKvSettings* settings, std::string key, std::string machineId, std::string reportId,
                    std::string table, std::string idColumn, std::string owner, std::string extraWhere);
    CKvQueryBuilder(const CKvQueryBuilder&) = delete;
    CKvQueryBuilder& operator=(const CKvQueryBuilder&) = delete;

    // Criteria, join and extra clause, in this order.
    virtual std::string GetStrWhere();
    virtual ~CKvQueryBuilder();

    // Builds every criterion.  True: use GetStrTable and GetStrWhere; false:
    // the matching ids are in the temporary id table.
    bool ExecuteQuery(bool plainAllowed);
    std::string GetStrTable() const;
    void AppendWhereClause(const std::string& clause);
    void SetSpecialQryRun(bool run);
    void SetUseJointableFlag(bool use);
    // Writes <work>\settings\ZVField.ini; its path in `path`.
    bool CreateZVFieldInterfaceFile(std::string& path);
    // True when `value` is the settings path of `field` in this user set.
    bool IsSpecialstrMoniker(const std::string& value, const std::string& field) const;
    // True once a statement of the builder failed or a criterion could not
    // be written (each was reported): its result is not to be used.
    bool HadQueryError() const { return m_bQueryError; }

protected:
    // --- build operations, reached by ExecuteQuery ---------------------------
    virtual void V_BuildCheckboxQuery(const std::string& fieldKey);
    virtual void V_BuildSpecialQuery();
    virtual void V_BuildListQuery(const std::string& fieldKey);
    virtual void V_DoAreaQuery(const std::string& fieldKey);
    virtual void V_BuildDateQuery(const std::string& fieldKey);
    virtual void V_BuildBoundsQuery(const std::string& fieldKey);
    virtual std::string V_StartFilterString(bool include);
    virtual std::string V_EndFilterString();
    virtual void V_ReplaceNULL(std::string type, std::string& column, std::string nullValue);
    virtual IdSetPtr V_EndAreaQuery(std::string sql, std::string fieldKey);
    virtual std::string V_BuildAreaQery(std::string abeTable, std::string fieldKey, std::string idColumn,
                                        std::string table, std::string areaColumn, std::string blockColumn,
                                        std::string extColumn);
    virtual void V_DoListQuery(const std::string& fieldKey);
    virtual void V_ConverDoubleToString(double value, std::string& out, std::string column);

    // --- id sets and the temporary id table (KvQueryBuilderIds.cpp) --------
    // Runs one id query; the values of its first column added to `into`
    // (a new set when null).
    IdSetPtr RunQuery(const std::string& sql, IdSetPtr into = nullptr);
    // Merges a criterion's ids into the running set: keep (positive) or drop.
    void MergeSets(IdSetPtr ids, bool positive);
    static void SetIntersect(const IdSet& a, const IdSet& b, IdSet& out);
    static void SetUnion(const IdSet& a, const IdSet& b, IdSet& out);
    static void SetMinus(const IdSet& a, const IdSet& b, IdSet& out);
    // Replaces this caller's rows of the temporary id table by the ids.
    void InsertTempTable(const IdSet& ids);
    // Caches the column types of the table in the settings.
    void GetTblColumnTypes();

    // --- list criteria (KvQueryBuilderList.cpp) -----------------------------
    void BuildShortListQuery(const std::string& fieldKey);
    void DoLongListQuery(const std::string& fieldKey);
    void DoLongListQuerySub(const std::string& prefix, const std::vector<std::string>& values, bool include,
                            bool closeTwice);
    IdSetPtr DoLongListQuerySubSpecial(const std::string& prefix, const std::vector<std::string>& values,
                                       bool include, bool closeTwice);
    IdSetPtr DoSelQuery(std::string list, std::string prefix, bool closeTwice, IdSetPtr into);
    IdSetPtr WildCardListQuery(const std::string& prefix, bool closeTwice, const std::string& value,
                               IdSetPtr into);
    // Appends the values of the field's list file, when switched on.
    void LoadListFile(std::vector<std::string>& values, const std::string& fieldKey);

    // --- area criteria (KvQueryBuilderArea.cpp) -----------------------------
    IdSetPtr AreaQuery(const std::string& fieldKey, const std::string& idColumn, const std::string& table,
                       const std::string& areaColumn, const std::string& blockColumn, const std::string& extColumn);
    bool LoadListFileABE(const std::string& fieldKey, const std::string& option, std::vector<std::string>& areas,
                         std::vector<std::string>& blocks);
    // Writes areas (with their blocks when `blocks` is given) to the area
    // table; `clear` first deletes this machine's rows.
    void InsertABEToTempTable(const std::string& abeTable, const std::vector<std::string>& areas,
                              const std::vector<std::string>* blocks, bool clear);

    // --- range criteria (KvQueryBuilderRange.cpp) ---------------------------
    // The ids of sqlPrefix + the field's range clause; null when the field
    // sets no limit (no criterion).
    IdSetPtr BuildBoundsSet(const std::string& sqlPrefix, const std::string& fieldKey, const std::string& column,
                            bool useGivenColumn);
    // The layout of a date criterion's bounds: <criterion>\DATE_FORMAT, else
    // the user set's DATE_FORMAT, else "MM/dd/yyyy" (see KvDateText.h).
    std::string DateFormatOf(const std::string& criterionKey) const;
    // The bound <criterion>\<name> (MINIMUM, MAXIMUM) read in that layout:
    // false when the bound is missing or empty; an invalid date when its
    // text is no date in the layout.
    bool ReadDateBound(const std::string& criterionKey, const std::string& name, kvdate::Date& date) const;

    // --- helpers for the builders ------------------------------------------
    std::string Key(const std::string& name) const { return m_strKey + "\\" + name; }
    bool ReadBool(const std::string& key, bool fallback) const;
    int ReadInt(const std::string& key, int fallback) const;
    double ReadDouble(const std::string& key, double fallback) const;
    std::string ReadString(const std::string& key, const std::string& fallback = std::string()) const;
    std::vector<std::string> ReadList(const std::string& key) const;
    bool HasKey(const std::string& key) const;

    // owner + "." + dataset + suffix when that is a plain table name; else a
    // message and false.
    bool TableOf(const std::string& owner, const std::string& dataset, const std::string& suffix,
                 std::string& table) const;
    bool DatasetTable(const std::string& suffix, std::string& table) const
    {
        return TableOf(m_strOwner, m_strDataset, suffix, table);
    }
    // True for a plain (owner-qualified) table name; else a message.
    bool CheckTable(const std::string& table) const;
    // True for a usable column expression; else a message.
    bool CheckColumn(const std::string& column) const;
    // A criterion that cannot be written counts as one whose statement
    // failed: an empty id set merged with its sense.
    void RejectCriterion(bool include);
    void ShowMessage(const std::string& text) const;
    std::string AbeTable() const { return m_strOwner + ".tam2000_tmp_abe"; }
    std::string RefnumTable() const { return m_strOwner + ".tam2000_rpt_refnums"; }
    // Runs a query on `db`, adding column 0 of every row to `into`; throws
    // CKvException.  Closes unbalanced parentheses first.
    void SelectIds(CKvDbAbsDataMgr& db, const std::string& sql, IdSet& into);

    bool m_bQueryRun = false;        // an id query ran (or SetSpecialQryRun)
    IdSetPtr m_pIdSet;               // the running id set, null until the first
    bool m_bIdSetPositive = true;    // true: ids to keep; false: ids to drop
    std::string m_strJoin;           // join condition of joined table expressions
    std::string m_strTable;          // table expression of the caller's FROM
    std::string m_strDataset;        // <key>\DATASET
    std::string m_strReportId;       // report id of the temporary id rows
    std::string m_strExtraWhere;     // caller's extra clause (map window)
    bool m_bUseJoinTable = false;    // date criteria qualify their column "H."
    std::string m_strOwner;          // schema of the temporary tables
    std::string m_strKey;            // user-set key, "Post#1\USET#1"
    CKvSettings* m_pSettings;        // not owned
    std::string m_strMachineId;      // key of this caller's temporary rows
    std::string m_strIdColumn;       // id expression of the id queries
    std::string m_strCriteria;       // the criteria where-string
    mutable bool m_bQueryError = false; // a reported failure (ShowMessage)

private:
    void Dispatch(int controlType, const std::string& fieldKey);
    void WriteZVFieldSql();
    // The column wrapped so that NULL compares as a blank, by its cached type.
    std::string PrepareListColumn(std::string column);
    bool CallerTextUsable() const;
};
