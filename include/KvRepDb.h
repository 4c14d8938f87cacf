// CKvRepDb: the base of every screen-report kind.  One object stands for one
// report tab: it builds one SELECT over its dataset, turns every result row
// into a fixed-layout record (a plain block allocated with std::malloc, laid
// out by the kind) and describes the records' columns in a KvDataFmt, which
// the report windows read to fill their grid.
//
// A kind overrides V_SetColFormat (its columns), V_SetSqlStr (its statement,
// ending with BuildSqlStr) and V_OraSelect (rows to records), and where it
// has options V_Configure, V_BuildReport and the registry slots.
//
// Threads: the report window runs OraGetData on a worker thread of its own
// (scrview's CKvRepWorker); what the user is to see during the fetch (progress
// texts, messages) goes to the CKvRepSink the window gives, never to a
// widget.  An object is used by one thread at a time.
#pragma once

#include "kvregistry.h"

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

// Column value types, as the report windows show a cell (a number equal to
// -1 is "no value" and shows empty).
enum E_KV_REP_COLTYPE : unsigned char {
    KV_COL_TEXT = 0,     // char array
    KV_COL_YESNO = 2,    // one byte: "YES" / "NO"
    KV_COL_FLOAT = 3,    // float
    KV_COL_DOUBLE = 4,   // double
    KV_COL_DOUBLE0 = 5,  // double, no decimals
    KV_COL_DOUBLE2 = 6,  // double, two decimals
    KV_COL_DOUBLE6 = 7,  // double, six decimals
    KV_COL_INT = 8,      // int
    KV_COL_INT2 = 9,     // int
    KV_COL_PERCENT = 10, // double, the percent style's type
    KV_COL_DATE = 11,    // char array holding "mm/dd/yyyy"
    KV_COL_TEXT2 = 12    // char array, shown as KV_COL_TEXT
};

// The column format of a report: at most 100 columns (a kind defines at most
// 99); column i is element i of each array.
struct KvDataFmt
{
    static constexpr int kMaxColumns = 100;
    static constexpr int kMaxSort = 9;

    KvDataFmt();
    // Copies member by member; the title pointers then point at the copy's
    // own titles.
    KvDataFmt(const KvDataFmt& other);
    KvDataFmt& operator=(const KvDataFmt& other);

    int numCols = 0;
    unsigned char colType[kMaxColumns];       // E_KV_REP_COLTYPE
    unsigned char colClass[kMaxColumns];      // as a rule 0 text, 1 number, 2 date; carried, not read
    unsigned char colJust[kMaxColumns];       // 0 left, 1 right
    short colWidth[kMaxColumns];              // initial grid width
    short visibleCols[kMaxColumns];           // visible columns in display order, ended by -1
    short sortCols[kMaxSort];                 // default sort columns, ended by -1
    unsigned char sortAscending[kMaxSort];    // 1 ascending, 0 descending
    int colOffset[kMaxColumns];               // byte position of the value in the record
    int colLength[kMaxColumns];               // bytes of the value (text: its array with the zero)
    int windowRect[4];                        // left, top, right, bottom of the report window
    std::string colTitle[kMaxColumns];
    const char* colTitleText[kMaxColumns];    // colTitle[i].c_str() of the defined columns
};

// The report exception: one message, thrown by value.
class CKvRepException
{
public:
    explicit CKvRepException(std::string message)
        : m_strMessage(std::move(message))
    {
    }
    const std::string& GetMessage() const { return m_strMessage; }

private:
    std::string m_strMessage;
};

// Where a report shows what the user is to see.  The report window gives one
// (its loading window); the calls come from the thread that runs the report,
// usually a worker thread, so an implementation hands them to its own thread.
class CKvRepSink
{
public:
    virtual ~CKvRepSink() = default;
    // A fetch (OraGetData) begins and ends: the loading window shows and goes.
    virtual void FetchBegin() {}
    virtual void FetchEnd() {}
    // The fetch's latest progress text; each replaces the one before.
    virtual void Progress(const std::string& text) = 0;
    // A message box's text; returns once the user has seen it.
    virtual void Message(const std::string& text) = 0;
};

// One fetched field of a record: its place and size, what it holds ('t'
// text, 'i' int truncated towards zero, 'd' double, 'f' float) and the
// result column that fills it (KV_REP_CELL).
struct KvRepField
{
    int offset;
    int size;
    char kind;
    int cell;
};

// The registry key a report opened (a handle on Windows).
struct KvRepRegKey
{
    kvreg::Root root = kvreg::Root::CurrentUser;
    std::string path;
    bool open = false;
};

class CKvRepDb
{
public:
    CKvRepDb();
    CKvRepDb(const CKvRepDb&) = delete;
    CKvRepDb& operator=(const CKvRepDb&) = delete;

    // --- the kinds' virtual operations, in the order of the report windows'
    // table of them ---------------------------------------------------------
    virtual void V_SetIntThresholdVal(int value);
    virtual int V_GetIntThresholdVal();
    // Kinds that depend on map settings read them from the CKvSettings the
    // pointer designates; the base does nothing.
    virtual void V_GetSetting(void* settings);
    // Rebuilds the rows handed out from the records of the last fetch (after
    // the options changed); false in the base.
    virtual bool V_BuildReport();
    // Open root\key (created when missing) into m_hKey; "failed to open
    // RegKey" and false when that fails.  Kinds with options then read or
    // write them.
    virtual bool V_GetRegistryItems(kvreg::Root root, std::string key);
    virtual bool V_SetRegistryItems(kvreg::Root root, std::string key);
    virtual bool V_Configure();
    virtual bool V_IsConfigurable();
    // The area and operator tables used so far, each after a line feed.
    virtual std::string V_GetConTable();
    virtual std::string V_GetOpTable();
    // Frees nothing of the records (they belong to whoever took them) and
    // never touches the caller's data manager.
    virtual ~CKvRepDb();
    virtual const char* GetItemID(std::string name, void* record);
    // Builds the column format once.
    virtual void SetColFormat();
    // The statement-and-select step of a fetch.
    virtual bool V_OraGetData();
    virtual bool V_SetColFormat(KvDataFmt* format);
    virtual bool V_SetSqlStr(std::string dataset, std::string owner);
    virtual bool V_OraSelect(std::string sql);
    virtual void SetSqlStmt(std::string dataset);
    virtual int OraDoQuery(int datasetIndex, std::string dataset);

    // --- what the factory and the report windows call ----------------------
    // Keeps key, dataset, clause and option; window name, user, password and
    // database are not kept.  The format is rebuilt at its next use.
    void SetParameters(const char* key, const char* windowName, const char* user, const char* password,
                       const char* database, const char* dataset, const char* clause, bool option);
    // The caller's data manager, not owned.
    bool SetDbPtr(CKvDbAbsDataMgr* db);
    KvDataFmt* GetDataFormat();
    // A fetch: a new array of the records (std::malloc'ed, in result order),
    // or null when there are none; GetNumItems entries.  The caller owns
    // array and records (FreeRecords).  Failures are shown through the sink
    // (or a message box) and the records read before them returned.
    void** OraGetData();
    // The same with `clause` as the extra clause from now on.
    void** OraGetData(std::string clause);
    int GetNumItems() const;
    // A new array of the record pointers, or null when there are none.
    void** CreateDataPointer();
    void AddRecord(void* record);
    // Forgets the record pointers without freeing the records.
    void Clear();
    void SetUseDirAsBottHoleLoc(int use);

    // Where progress and messages go; null: progress is dropped, messages
    // go to the suite's message box.  Not owned.
    void SetSink(CKvRepSink* sink) { m_pSink = sink; }
    CKvRepSink* GetSink() const { return m_pSink; }
    // Frees what OraGetData or CreateDataPointer handed out.
    static void FreeRecords(void** records, int count);
    // Bytes of one record of the kind (0 for the base).
    int GetRecordSize() const { return m_nRecordSize; }
    const std::string& GetKey() const { return m_strKey; }
    const std::string& GetClause() const { return m_strClause; }
    const std::string& GetSql() const { return m_strSql; }
    bool GetOption() const { return m_bOption; }

    // --- dataset strings ---------------------------------------------------
    bool SetDatasetString(std::string datasets);
    std::string GetDatasetStr() const;
    void SetFullDatasetString(std::string datasets);
    std::string GetFullDatasetString() const { return m_strFullDataset; }
    // Item n (from 0) of a comma-separated list; the last item for n beyond it.
    std::string GetDataset(int n, std::string list);
    // Commas plus one.
    int GetDatasetNo(std::string list);
    // The part after the first ".", or the whole name.
    std::string GetDatasetWithoutOwner(std::string dataset);
    std::string GetFileNameAssociate() const;
    void SetFileNameAssociate(std::string name);
    // Whether a dataset string can name tables: not empty, not one blank,
    // without "NO_DATASET", and only letters, digits, "_", "$", "#", ".",
    // "," and blanks, each item an owner-qualified plain name.  Every item a
    // kind builds a statement from is checked with it.
    static bool IsDatasetUsable(const std::string& datasets);
    // The last fetch queried nothing for want of a usable dataset.
    bool WasWithoutDataset() const { return m_bWithoutDataset; }
    // The user cancelled the last fetch (Cancel of its wait's Progress
    // window): no error, said as cancelled in the log alone.
    bool WasCancelled() const { return m_bCancelled; }

    // --- wildcards, projections, machine id ----------------------------------
    // "*" to "%" in place; false (unchanged) when there is none.
    bool IsWildCardStr(std::string& text);
    // The values of `column` in `table` like `pattern`, appended to values;
    // the number of rows.  Column and table must be plain names (the table
    // owner-qualified or not): otherwise nothing is run, the refusal is
    // logged and 0 returned.
    int GetWildCardVecStr(std::string column, std::string table, std::string pattern,
                          std::vector<std::string>& values);
    // The projection (zone) code of an area code, -1 when unknown; looked up
    // once per area code and report, on the report's own connection.
    int GetProjByAreacode(std::string areaCode, std::string dataset);
    // This session's machine id in the temporary id tables: the one the map
    // layers write their ids under (computer, "-", user, ":", process).
    static std::string Db_GetComputerID();

protected:
    // The progress text of the running fetch.
    bool UpDateProgressDialog(const std::string& text);
    // A message box's text: to the sink, else the message box; logged too.
    void ShowMessage(const std::string& text);
    // " select\n " + select + " from\n " + from + " \nwhere\n " + where + "\n" + clause.
    void BuildSqlStr(std::string select, std::string from, std::string where);
    // The part before the first "." when it is not in first place, else "TAMBRIN".
    std::string GetOwnerFromDataset(std::string dataset);
    // Trailing blanks off in place, never the first character.
    void RmEndBlank(char* text);
    // Blanks appended up to width characters (room for width + 1 bytes).
    void PadTrailingBlanks(char* text, int width);
    void GetConnamTable(std::string dataset, std::string owner, std::string& table, bool record);
    void GetOperatorTable(std::string dataset, std::string owner, std::string& table, bool record);

    // Registry values under an opened key: text and 32-bit numbers.  A
    // failed write shows "CKvRepDb::WriteRegistry FAILED".  A missing value
    // (a text: or longer than 15 characters) is written with the value
    // passed in as its default and the read gives false (true when that
    // write fails too).
    bool WriteRegistry(const KvRepRegKey& key, const char* name, const char* value);
    bool WriteRegistry(const KvRepRegKey& key, const char* name, int value);
    bool ReadRegistry(const KvRepRegKey& key, const char* name, int& value);
    bool ReadRegistry(const KvRepRegKey& key, const char* name, std::string& value);

    // --- helpers of the kinds -------------------------------------------------
    void SetRecordSize(int bytes) { m_nRecordSize = bytes; }
    // A zeroed record of `size` bytes; throws CKvRepException(outOfMemory)
    // when it cannot be allocated.
    static void* NewRecord(std::size_t size, const char* outOfMemory);
    // Copies text into a field of `size` bytes, cut to size - 1 and ended.
    static void CopyText(char* field, std::size_t size, const char* text);
    template <std::size_t N> static void SetText(char (&field)[N], const char* text) { CopyText(field, N, text); }
    // A cell as a number: the standard text-to-double conversion; the int
    // form truncated towards zero (and held inside the int range).
    static double ToDouble(const char* text);
    static int ToInt(const char* text);
    // Appends a column at numCols: offset and length in the record, type,
    // class, justification, title and width; `visiblePlace` 1, 2 ... puts it
    // at that place of visibleCols (0: hidden).
    static void AddColumn(KvDataFmt* format, const char* title, int offset, int length, int type, int cls,
                          int just, int width, int visiblePlace = 0);
    // "Getting ... Data[%d]"-style progress texts.
    static std::string Format(const char* pattern, int number);
    // Fills the fields of a record from row `row` of the data manager's result.
    static void FillFields(void* record, const std::vector<KvRepField>& fields, const CKvDbAbsDataMgr& db,
                           int row);
    // One new record of `size` bytes per row of the data manager's result,
    // filled by `fields`, then by `after` (when given), added, and the
    // progress text formatted with the row shown (none when null); the rows.
    // Allocation failure throws CKvRepException(outOfMemory).
    int AddRecords(const CKvDbAbsDataMgr& db, std::size_t size, const std::vector<KvRepField>& fields,
                   const char* progress, const char* outOfMemory,
                   const std::function<void(void* record, int row)>& after = {});

    std::vector<void*> m_vecRecords;
    KvDataFmt m_fmt;
    int m_bFormatBuilt = 0;
    // On Windows the fetch made its loading dialog here; the window's sink
    // takes its place, since the fetch runs off the window's thread.
    CKvRepSink* m_pSink = nullptr;
    std::string m_strDataset;
    std::string m_strKey;
    std::string m_strSql;
    std::string m_strClause;
    CKvDbAbsDataMgr* m_pDb = nullptr;
    KvRepRegKey m_hKey;
    std::map<std::string, int> m_mapAreaProj;
    std::string m_strConTables;
    std::string m_strOpTables;
    std::string m_strFileNameAssociate;
    int m_nThreshold = 0;
    bool m_bOption = false;
    bool m_bUseMapProj = false;
    int m_nMapProjection = -1;
    int m_nMapUnits = 0;
    int m_nUseDirAsBottHoleLoc = 1;
    std::string m_strFullDataset;
    bool m_bOwnDbConnected = false;
    CKvDbAbsDataMgr* m_pOwnDb = nullptr; // owned: lookups while m_pDb's result is read

private:
    void* GetDataPtr(int index);
    int m_nRecordSize = 0;
    bool m_bFetching = false;
    bool m_bWithoutDataset = false;
    bool m_bCancelled = false;
};

// A KvRepField of a record's member filled from result column `cell`.
#define KV_REP_CELL(Record, member, kind, cell)                                                                    \
    KvRepField{static_cast<int>(offsetof(Record, member)), static_cast<int>(sizeof(Record::member)), kind, cell}

// offsetof and sizeof of a record field, for AddColumn.
#define KV_REP_FIELD(Record, member)                                                                               \
    static_cast<int>(offsetof(Record, member)), static_cast<int>(sizeof(Record::member))
