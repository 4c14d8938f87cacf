// CKvRepData: the data behind one tab of a screen-report window.  It makes
// the report object of the tab's request (CKvRepDbFactory), owns the records
// the report fetched, reads out the column format, keeps the tab's registry
// key (Software\Korvane\LRep5\<settings name>, below HKEY_CURRENT_USER) with
// the window values and the column layout, and requeries the tab for the
// selected master rows through the temporary id table.
//
// CKvRepDataSet: the master tab's data, which also makes and owns the data
// of the related tabs (one per related report kind, in tab order).
//
// Everything here is used on the application's thread; what touches the
// database (Refetch, QueryByMasterIds) runs on the window's worker
// (CKvRepThread::RunOnWorker).
#pragma once

#include "KvRepDbFactory.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;
class CKvRepThread;

// A stored column layout that is missing or does not fit the report.
struct Registry_Corrupt
{
};

// Shows the text of a registry failure in a warning box captioned `caption`.
void ShowRegistryError(const char* caption, const std::string& error);

class CKvRepData
{
public:
    // `thread`: the window the tab belongs to (its connection, worker and
    // status bar); null for a holder without a window, whose work then runs
    // on the calling thread with a connection of its own.
    CKvRepData(KvReportInfo request, CKvRepThread* thread);
    virtual ~CKvRepData();
    CKvRepData(const CKvRepData&) = delete;
    CKvRepData& operator=(const CKvRepData&) = delete;

    // --- records and columns ---------------------------------------------
    void FreeRecords();
    int GetNumRecords() const { return m_nRecords; }
    void** GetRecords() const { return m_pRecords; }
    void* GetRecord(int i) const { return m_pRecords[i]; }
    // Moves whenever the records are freed or replaced: a view that took
    // pointers to them holds them only while it is the same.
    unsigned GetRecordsGeneration() const { return m_nGeneration; }
    // 0 when the tab has no report object.
    int GetNumColumns() const { return m_nColumns; }
    std::string GetColumnTitle(int column) const;
    std::vector<std::string> GetColumnTitles() const;
    char GetColumnType(int column) const;
    int GetColumnOffset(int column) const;
    int GetColumnSize(int column) const;
    int GetColumnWidth(int column) const;
    int GetColumnJustify(int column) const;

    // --- the request -------------------------------------------------------
    const KvReportInfo& GetRequest() const { return m_info; }
    std::string GetReportKey() const { return m_info.strKey; }
    // The options text: the caption of the window and of the tab ("Wells -
    // List Report"); the title the views show.
    std::string GetCaption() const { return m_info.strTitle; }
    std::string GetTitle() const { return m_info.strTitle; }
    // The settings name that names the registry key ("zvwellrep0").
    std::string GetSettingsName() const { return m_strSettingsName; }
    // The base name of the spreadsheet loader's files: the report-kind key.
    std::string GetFileName() const { return m_info.strKey; }
    std::string GetSubtitle() const { return m_info.strTdLabel; }
    std::string GetWindowName() const { return m_info.strWindowName; }
    int GetParentWnd() const { return m_info.nParentWnd; }
    // The column format's default window rectangle (left, top, right,
    // bottom); zeros without a report object.
    const int* GetWindowRect() const;
    CKvRepDb* GetRepDb() const { return m_pRepDb; }
    CKvRepThread* GetThread() const { return m_pThread; }
    // The master's data for a related tab (its link is the master's kind to
    // this one); null for the master.
    CKvRepData* GetMaster() const { return m_pMaster; }
    void SetMaster(CKvRepData* master) { m_pMaster = master; }

    // --- registry ----------------------------------------------------------
    std::string GetRegistryKey() const { return m_strReportKey; }
    std::string GetColumnsKey() const { return m_strReportKey + "\\Columns"; }
    // Text values under the tab's key; "" when missing.
    std::string GetRegistryValue(const std::string& name) const;
    void SetRegistryValue(const std::string& name, const std::string& value);
    void ShowStatus(const std::string& text) const;

    // --- the kind's operations ---------------------------------------------
    virtual bool Configure();
    virtual bool IsConfigurable();
    virtual std::string GetConTable();
    virtual std::string GetOpTable();
    // The report's query again (on the worker); true when rows came back.
    virtual bool Refetch();
    // The user cancelled the last fetch.
    bool WasCancelled() const;
    // The report builds its rows itself from its last fetch (after Configure
    // and FreeRecords).
    virtual bool BuildReport();

    // --- column layout (registry values of the Columns key) -----------------
    // Throws Registry_Corrupt when the layout is missing or does not fit.
    void LoadColumns(std::vector<int>& visible, std::vector<int>& hidden, std::vector<int>& widths,
                     std::vector<int>& justify, std::vector<int>& sortFlags);
    // One rewrite of the registry per layout; errors are shown, never thrown.
    void SaveColumns(const std::vector<int>& visible, const std::vector<int>& widths, const std::vector<int>& justify,
                     const std::vector<int>& sortFlags);
    void SaveDefaultColumns();

    // --- detail requery ------------------------------------------------------
    // Requeries this tab for the master rows' ids (each with its single
    // quotes doubled, as the master view hands them); true when rows came
    // back.  No ids: the tab is emptied and nothing is queried.  Several ids
    // go through the temporary id table: written, queried and removed in one
    // transaction on the window's connection.
    bool QueryByMasterIds(const std::vector<std::string>& ids);
    // The extra clause of that requery (the id table's rows under `machine`
    // and `report` for several ids).
    std::string BuildLinkClause(const std::vector<std::string>& ids, const std::string& machine,
                                const std::string& report) const;
    // The SQL expressions that split a compound id (n separators) into its
    // parts: from the id table's refnum column, or from one id literal.
    static std::string BuildKeySplit(int separators, bool fromIdTable, const std::string& id);
    // The id table's report id of this tab's window.
    std::string GetIdTableReportId() const;
    // A report id no other window of the process has ("kk" and a number).
    static std::string NewIdTableReportId();

protected:
    KvReportInfo& Request() { return m_info; }
    // Runs on the window's worker (or here without a window).
    void RunOnWorker(const std::function<void()>& job) const;
    CKvDbAbsDataMgr* DataMgr() const;
    void TakeRecords(void** records, int count);

private:
    void CreateRegistryKeys();

    void** m_pRecords = nullptr;
    int m_nRecords = 0;
    unsigned m_nGeneration = 0;
    int m_nColumns = 0;
    std::string m_strSettingsName;
    std::string m_strBaseKey;
    std::string m_strAppKey;
    std::string m_strReportKey;
    std::string m_strKeyError; // why CreateRegistryKeys could not make a key, "" when it made them
    CKvRepDb* m_pRepDb = nullptr;
    KvReportInfo m_info;
    CKvRepThread* m_pThread;
    CKvRepData* m_pMaster = nullptr;
    // the connection and report id of a holder without a window
    std::unique_ptr<CKvDbAbsDataMgr> m_pOwnDb;
    std::string m_strOwnReportId;
};

class CKvRepDataSet : public CKvRepData
{
public:
    CKvRepDataSet(KvReportInfo request, CKvRepThread* thread);
    ~CKvRepDataSet() override;

    int GetCount() const { return static_cast<int>(m_reports.size()); }
    CKvRepData* GetAt(int n) const { return m_reports[static_cast<std::size_t>(n)]; }
    // The dataset string of the first report of that kind; false, dataset
    // unchanged, when there is none.
    bool FindDatasetOfReport(const std::string& reportKey, std::string& dataset) const;

private:
    std::vector<CKvRepData*> m_reports; // [0] is this object; the others are owned
};

// --- the links of a window's tabs (the master tab to the current tab) -------
// The text that joins the values of a compound master key; process-wide,
// "~" at first, "~^@" once a master view collected keys.
void SetKeySeparator(const std::string& separator);
std::string GetKeySeparator();
