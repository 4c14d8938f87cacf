// The report base: column format, record store and the fetch.
#include "KvRepDb.h"

#include "KvRepDb_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvException.h"
#include "KvLog.h"
#include "kvmessagebox.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const char* const kNoDataset = "No dataset. Can't create report.";
const char* const kTableMissing = "ORA-00942: table or view does not exist";

void CopyFormat(KvDataFmt& to, const KvDataFmt& from)
{
    to.numCols = from.numCols;
    std::memcpy(to.colType, from.colType, sizeof to.colType);
    std::memcpy(to.colClass, from.colClass, sizeof to.colClass);
    std::memcpy(to.colJust, from.colJust, sizeof to.colJust);
    std::memcpy(to.colWidth, from.colWidth, sizeof to.colWidth);
    std::memcpy(to.visibleCols, from.visibleCols, sizeof to.visibleCols);
    std::memcpy(to.sortCols, from.sortCols, sizeof to.sortCols);
    std::memcpy(to.sortAscending, from.sortAscending, sizeof to.sortAscending);
    std::memcpy(to.colOffset, from.colOffset, sizeof to.colOffset);
    std::memcpy(to.colLength, from.colLength, sizeof to.colLength);
    std::memcpy(to.windowRect, from.windowRect, sizeof to.windowRect);
    for (int i = 0; i < KvDataFmt::kMaxColumns; ++i) {
        to.colTitle[i] = from.colTitle[i];
        // the copy's titles, not the source's
        to.colTitleText[i] = from.colTitleText[i] ? to.colTitle[i].c_str() : nullptr;
    }
}


} // namespace

// ---------------------------------------------------------------------------
// KvDataFmt

KvDataFmt::KvDataFmt()
{
    std::memset(colType, 0, sizeof colType);
    std::memset(colClass, 0, sizeof colClass);
    std::memset(colJust, 0, sizeof colJust);
    std::memset(colWidth, 0, sizeof colWidth);
    std::fill(std::begin(visibleCols), std::end(visibleCols), static_cast<short>(-1));
    std::fill(std::begin(sortCols), std::end(sortCols), static_cast<short>(-1));
    std::fill(std::begin(sortAscending), std::end(sortAscending), static_cast<unsigned char>(1));
    std::memset(colOffset, 0, sizeof colOffset);
    std::memset(colLength, 0, sizeof colLength);
    std::memset(windowRect, 0, sizeof windowRect);
    std::fill(std::begin(colTitleText), std::end(colTitleText), nullptr);
}

KvDataFmt::KvDataFmt(const KvDataFmt& other)
{
    CopyFormat(*this, other);
}

KvDataFmt& KvDataFmt::operator=(const KvDataFmt& other)
{
    if (this != &other)
        CopyFormat(*this, other);
    return *this;
}

// ---------------------------------------------------------------------------
// Construction, parameters

CKvRepDb::CKvRepDb()
    : m_pOwnDb(new CKvDbAbsDataMgr(KV_CONNECT_ORACLE))
{
}

CKvRepDb::~CKvRepDb()
{
    if (m_pOwnDb) {
        if (m_bOwnDbConnected)
            m_pOwnDb->Disconnect();
        delete m_pOwnDb;
    }
}

void CKvRepDb::SetParameters(const char* key, const char* /*windowName*/, const char* /*user*/,
                             const char* /*password*/, const char* /*database*/, const char* dataset,
                             const char* clause, bool option)
{
    m_strKey = key ? key : "";
    m_strDataset = dataset ? dataset : "";
    m_strClause = clause ? clause : "";
    m_bOption = option;
    m_bFormatBuilt = 0;
}

bool CKvRepDb::SetDbPtr(CKvDbAbsDataMgr* db)
{
    m_pDb = db;
    return true;
}

void CKvRepDb::SetUseDirAsBottHoleLoc(int use)
{
    m_nUseDirAsBottHoleLoc = use;
}

// ---------------------------------------------------------------------------
// Slots with the base's behaviour

void CKvRepDb::V_SetIntThresholdVal(int value)
{
    m_nThreshold = value;
}

int CKvRepDb::V_GetIntThresholdVal()
{
    return m_nThreshold;
}

void CKvRepDb::V_GetSetting(void*) {}

bool CKvRepDb::V_BuildReport()
{
    return false;
}

bool CKvRepDb::V_Configure()
{
    return false;
}

bool CKvRepDb::V_IsConfigurable()
{
    return false;
}

const char* CKvRepDb::GetItemID(std::string, void*)
{
    return "N/A";
}

bool CKvRepDb::V_SetColFormat(KvDataFmt*)
{
    return false;
}

bool CKvRepDb::V_SetSqlStr(std::string, std::string)
{
    return false;
}

bool CKvRepDb::V_OraSelect(std::string)
{
    return false;
}

int CKvRepDb::OraDoQuery(int, std::string)
{
    return 1;
}

// ---------------------------------------------------------------------------
// Column format

void CKvRepDb::SetColFormat()
{
    if (m_bFormatBuilt == 1)
        return;
    m_bFormatBuilt = 1;
    m_fmt = KvDataFmt();
    m_fmt.sortCols[0] = 0;
    V_SetColFormat(&m_fmt);
    if (m_fmt.numCols >= KvDataFmt::kMaxColumns)
        ShowMessage(kvrep::RunTimeError(__LINE__));
}

KvDataFmt* CKvRepDb::GetDataFormat()
{
    SetColFormat();
    return &m_fmt;
}

void CKvRepDb::AddColumn(KvDataFmt* format, const char* title, int offset, int length, int type, int cls, int just,
                         int width, int visiblePlace)
{
    // The arrays hold 100 columns; a kind that defines more is reported by
    // SetColFormat and keeps its first 100.
    const int i = format->numCols;
    if (i >= KvDataFmt::kMaxColumns)
        return;
    format->colOffset[i] = offset;
    format->colLength[i] = length;
    format->colType[i] = static_cast<unsigned char>(type);
    format->colClass[i] = static_cast<unsigned char>(cls);
    format->colJust[i] = static_cast<unsigned char>(just);
    format->colTitle[i] = title ? title : "";
    format->colTitleText[i] = format->colTitle[i].c_str();
    format->colWidth[i] = static_cast<short>(width);
    if (visiblePlace > 0 && visiblePlace <= KvDataFmt::kMaxColumns)
        format->visibleCols[visiblePlace - 1] = static_cast<short>(i);
    format->numCols = i + 1;
}

// ---------------------------------------------------------------------------
// Records

int CKvRepDb::GetNumItems() const
{
    return static_cast<int>(m_vecRecords.size());
}

void** CKvRepDb::CreateDataPointer()
{
    if (m_vecRecords.empty())
        return nullptr;
    void** array = static_cast<void**>(std::malloc(m_vecRecords.size() * sizeof(void*)));
    if (!array)
        throw std::bad_alloc();
    std::copy(m_vecRecords.begin(), m_vecRecords.end(), array);
    return array;
}

void CKvRepDb::AddRecord(void* record)
{
    m_vecRecords.push_back(record);
}

void CKvRepDb::Clear()
{
    m_vecRecords.clear();
}

void* CKvRepDb::GetDataPtr(int index)
{
    if (index < 0 || static_cast<std::size_t>(index) >= m_vecRecords.size())
        throw std::out_of_range("invalid vector<T> subscript");
    return m_vecRecords[static_cast<std::size_t>(index)];
}

void CKvRepDb::FreeRecords(void** records, int count)
{
    if (!records)
        return;
    for (int i = 0; i < count; ++i)
        std::free(records[i]);
    std::free(records);
}

void* CKvRepDb::NewRecord(std::size_t size, const char* outOfMemory)
{
    void* record = std::calloc(1, size);
    if (!record)
        throw CKvRepException(outOfMemory);
    return record;
}

void CKvRepDb::CopyText(char* field, std::size_t size, const char* text)
{
    if (size == 0)
        return;
    const std::size_t n = text ? std::min(std::strlen(text), size - 1) : 0;
    if (n)
        std::memcpy(field, text, n);
    field[n] = '\0';
}

double CKvRepDb::ToDouble(const char* text)
{
    // Not strtod: the locale the user interface sets must not change how
    // the database's numbers read.
    if (!text)
        return 0.0;
    while (*text == ' ' || *text == '\t' || *text == '\n' || *text == '\r')
        ++text;
    if (*text == '+')
        ++text;
    double value = 0.0;
    const auto [end, ec] = std::from_chars(text, text + std::strlen(text), value, std::chars_format::general);
    (void)end;
    return ec == std::errc() ? value : 0.0;
}

int CKvRepDb::ToInt(const char* text)
{
    const double value = std::trunc(ToDouble(text));
    if (!(value == value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

void CKvRepDb::FillFields(void* record, const std::vector<KvRepField>& fields, const CKvDbAbsDataMgr& db, int row)
{
    char* const bytes = static_cast<char*>(record);
    for (const KvRepField& f : fields) {
        const char* cell = db.GetItem(row, f.cell);
        switch (f.kind) {
        case 'i': {
            const int value = ToInt(cell);
            std::memcpy(bytes + f.offset, &value, sizeof value);
            break;
        }
        case 'd': {
            const double value = ToDouble(cell);
            std::memcpy(bytes + f.offset, &value, sizeof value);
            break;
        }
        case 'f': {
            const float value = static_cast<float>(ToDouble(cell));
            std::memcpy(bytes + f.offset, &value, sizeof value);
            break;
        }
        default:
            CopyText(bytes + f.offset, static_cast<std::size_t>(f.size), cell);
        }
    }
}

int CKvRepDb::AddRecords(const CKvDbAbsDataMgr& db, std::size_t size, const std::vector<KvRepField>& fields,
                         const char* progress, const char* outOfMemory,
                         const std::function<void(void* record, int row)>& after)
{
    const int rows = db.NumberOfRows();
    for (int i = 0; i < rows; ++i) {
        void* record = NewRecord(size, outOfMemory);
        try {
            FillFields(record, fields, db, i);
            if (after)
                after(record, i);
        } catch (...) {
            std::free(record);
            throw;
        }
        AddRecord(record);
        if (progress)
            UpDateProgressDialog(Format(progress, i));
    }
    return rows;
}

std::string CKvRepDb::Format(const char* pattern, int number)
{
    char text[200];
    std::snprintf(text, sizeof text, pattern, number);
    return text;
}

// ---------------------------------------------------------------------------
// What the user sees

bool CKvRepDb::UpDateProgressDialog(const std::string& text)
{
    if (m_bFetching && m_pSink)
        m_pSink->Progress(text);
    return true;
}

void CKvRepDb::ShowMessage(const std::string& text)
{
    CKvLog::Output("Report " + m_strKey + ": " + text, KVLOG_SYSTEM);
    if (m_pSink)
        m_pSink->Message(text);
    else
        KvShowMessage(text.c_str(), "", KV_MB_OK);
}

// ---------------------------------------------------------------------------
// The fetch

void** CKvRepDb::OraGetData(std::string clause)
{
    m_strClause = std::move(clause);
    return OraGetData();
}

void** CKvRepDb::OraGetData()
{
    m_vecRecords.clear();
    m_bFetching = true;
    m_bWithoutDataset = false;
    m_bCancelled = false;
    if (m_pSink)
        m_pSink->FetchBegin();
    try {
        if (!m_pDb)
            throw CKvRepException("No database connection. Can't create report.");
        if (!m_pDb->IsConnected()) {
            UpDateProgressDialog("Connecting to Database...");
            m_pDb->Connect();
        }
        UpDateProgressDialog("Querying Data...");
        V_OraGetData();
    } catch (const CKvRepException& e) {
        if (e.GetMessage() == kNoDataset) {
            m_bWithoutDataset = true;
            CKvLog::Output("Report " + m_strKey + ": no usable dataset in \"" + m_strDataset + "\", nothing queried",
                           KVLOG_SYSTEM);
        } else {
            ShowMessage(e.GetMessage());
        }
    } catch (const CKvException& e) {
        m_bCancelled = e.IsCancel();
        if (m_bCancelled)
            CKvLog::Output(kvui::CancelledLine("Report " + m_strKey + ": " + e.GetErrorMessage(false, false)),
                           KVLOG_SYSTEM);
        else if (e.GetErrorMessage(false, false).find(kTableMissing) != std::string::npos)
            CKvLog::Output("Report " + m_strKey + ": a table of dataset \"" + m_strDataset +
                               "\" does not exist, the report stays empty",
                           KVLOG_SYSTEM);
        else
            ShowMessage(e.GetErrorMessage(true, true));
    } catch (const std::bad_alloc&) {
        ShowMessage("Memeroy error! Close some applications, try again.");
    }
    m_bFetching = false;
    if (m_pSink)
        m_pSink->FetchEnd();
    return CreateDataPointer();
}

bool CKvRepDb::V_OraGetData()
{
    if (!IsDatasetUsable(m_strDataset))
        throw CKvRepException(kNoDataset);
    SetSqlStmt(m_strDataset);
    // the rows are freed when the select throws as well
    struct FreeOnExit
    {
        CKvDbAbsDataMgr* db;
        ~FreeOnExit()
        {
            if (db)
                db->FreeData();
        }
    } freeing{m_pDb};
    if (!V_OraSelect(m_strSql))
        OraDoQuery(0, m_strDataset);
    return true;
}

void CKvRepDb::SetSqlStmt(std::string dataset)
{
    const std::string owner = GetOwnerFromDataset(dataset);
    V_SetSqlStr(dataset, owner);
}
