// The data of a report tab: report object, records, format, registry key.
#include "KvRepData.h"

#include "KvRepThread.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "kvmsgbox.h"
#include "kvregistry.h"

#include <atomic>
#include <mutex>
#include <set>

namespace {

const char* const kRegistry = "Registry";
// What the registry says of a key that is not there.
// The longest value text GetRegistryValue reads (its buffer held 512 bytes).
constexpr std::size_t kValueBuffer = 512;

std::string FactoryName(const std::string& key, bool title)
{
    CKvRepDbFactory::KvRepReg reg;
    if (!CKvRepDbFactory::GetRegInfo(key, reg))
        return "";
    return title ? reg.strTitle : reg.strRegName;
}

} // namespace

// A registry that cannot be written is said once in the process: every tab
// of every report window lays its columns out in it, and would say it again.
void ShowRegistryError(const char* caption, const std::string& error)
{
    static std::mutex mutex;
    static std::set<std::string> said;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (!said.insert(error).second)
            return;
    }
    KvShowMessage(error.c_str(), caption, KV_MB_OK | KV_MB_ICONWARNING);
}

// ---------------------------------------------------------------------------
// Construction

CKvRepData::CKvRepData(KvReportInfo request, CKvRepThread* thread)
    : m_info(std::move(request))
    , m_pThread(thread)
{
    // The caller's title and settings name stay as given: the factory's
    // CreateDb writes its own into the request, so it gets a copy.
    m_strSettingsName = m_info.strRegName.empty() ? FactoryName(m_info.strKey, false) : m_info.strRegName;
    if (m_info.strTitle.empty())
        m_info.strTitle = FactoryName(m_info.strKey, true);
    KvReportInfo forFactory = m_info;
    m_pRepDb = CKvRepDbFactory::CreateDb(forFactory, DataMgr());
    if (!m_pRepDb) {
        // Without a report object the tab stays empty instead of failing later.
        KvShowMessage(("No report of the kind \"" + m_info.strKey + "\" in this version: its tab stays empty.").c_str(),
                      "", KV_MB_OK | KV_MB_ICONWARNING);
    } else {
        m_pRepDb->V_GetSetting(reinterpret_cast<void*>(m_info.nSettings));
        m_pRepDb->SetUseDirAsBottHoleLoc(0);
        m_pRepDb->SetSink(thread ? thread->GetSink() : nullptr);
        m_nColumns = m_pRepDb->GetDataFormat()->numCols;
    }
    CreateRegistryKeys();
}

CKvRepData::~CKvRepData()
{
    FreeRecords();
    delete m_pRepDb;
    if (m_pOwnDb && m_pOwnDb->IsConnected())
        m_pOwnDb->Disconnect();
}

void CKvRepData::CreateRegistryKeys()
{
    m_strBaseKey = "Software\\Korvane";
    m_strAppKey = m_strBaseKey + "\\LRep5";
    m_strReportKey = m_strAppKey + "\\" + m_strSettingsName;
    for (const std::string* key : {&m_strBaseKey, &m_strAppKey, &m_strReportKey}) {
        std::string error;
        if (!kvreg::KeyExists(kvreg::Root::CurrentUser, *key) &&
            !kvreg::CreateKey(kvreg::Root::CurrentUser, *key, &error)) {
            m_strKeyError = error;
            ShowRegistryError(kRegistry, error);
            return;
        }
    }
}

// ---------------------------------------------------------------------------
// Records and columns

void CKvRepData::FreeRecords()
{
    if (m_pRecords || m_nRecords != 0) {
        CKvRepDb::FreeRecords(m_pRecords, m_nRecords);
        if (m_pRepDb)
            m_pRepDb->Clear();
    }
    m_pRecords = nullptr;
    m_nRecords = 0;
    ++m_nGeneration;
}

void CKvRepData::TakeRecords(void** records, int count)
{
    m_pRecords = records;
    m_nRecords = records ? count : 0;
    ++m_nGeneration;
}

std::string CKvRepData::GetColumnTitle(int column) const
{
    return m_pRepDb ? m_pRepDb->GetDataFormat()->colTitle[column] : std::string();
}

std::vector<std::string> CKvRepData::GetColumnTitles() const
{
    std::vector<std::string> titles;
    for (int c = 0; c < m_nColumns; ++c)
        titles.push_back(GetColumnTitle(c));
    return titles;
}

char CKvRepData::GetColumnType(int column) const
{
    return m_pRepDb ? static_cast<char>(m_pRepDb->GetDataFormat()->colType[column]) : 0;
}

int CKvRepData::GetColumnOffset(int column) const
{
    return m_pRepDb ? m_pRepDb->GetDataFormat()->colOffset[column] : 0;
}

int CKvRepData::GetColumnSize(int column) const
{
    return m_pRepDb ? m_pRepDb->GetDataFormat()->colLength[column] : 0;
}

int CKvRepData::GetColumnWidth(int column) const
{
    return m_pRepDb ? static_cast<unsigned short>(m_pRepDb->GetDataFormat()->colWidth[column]) : 0;
}

int CKvRepData::GetColumnJustify(int column) const
{
    return m_pRepDb ? static_cast<signed char>(m_pRepDb->GetDataFormat()->colJust[column]) : 0;
}

const int* CKvRepData::GetWindowRect() const
{
    static const int s_none[4] = {0, 0, 0, 0};
    return m_pRepDb ? m_pRepDb->GetDataFormat()->windowRect : s_none;
}

// ---------------------------------------------------------------------------
// Registry values of the tab

std::string CKvRepData::GetRegistryValue(const std::string& name) const
{
    if (!kvreg::KeyExists(kvreg::Root::CurrentUser, m_strReportKey)) {
        // the key and the file it is missing from, and why it could not be made
        ShowRegistryError(kRegistry, "The report's key " + m_strReportKey + " is not in the registry file " +
                                         kvreg::File(kvreg::Root::CurrentUser) +
                                         (m_strKeyError.empty() ? std::string(".") : ": " + m_strKeyError));
        return "";
    }
    std::string value;
    if (!kvreg::GetValue(kvreg::Root::CurrentUser, m_strReportKey, name, value) || value.size() >= kValueBuffer)
        return "";
    return value;
}

void CKvRepData::SetRegistryValue(const std::string& name, const std::string& value)
{
    std::string error;
    if (!kvreg::SetValue(kvreg::Root::CurrentUser, m_strReportKey, name, value, &error))
        ShowRegistryError(kRegistry, error);
}

void CKvRepData::ShowStatus(const std::string& text) const
{
    if (m_pThread)
        m_pThread->ShowStatus(text);
}

// ---------------------------------------------------------------------------
// The kind's operations

CKvDbAbsDataMgr* CKvRepData::DataMgr() const
{
    if (m_pThread)
        return m_pThread->GetDataMgr();
    if (!m_pOwnDb)
        const_cast<CKvRepData*>(this)->m_pOwnDb = std::make_unique<CKvDbAbsDataMgr>(KV_CONNECT_ORACLE);
    return m_pOwnDb.get();
}

void CKvRepData::RunOnWorker(const std::function<void()>& job) const
{
    if (m_pThread)
        m_pThread->RunOnWorker(job);
    else
        job();
}

bool CKvRepData::Configure()
{
    return m_pRepDb && m_pRepDb->V_Configure();
}

bool CKvRepData::IsConfigurable()
{
    return m_pRepDb && m_pRepDb->V_IsConfigurable();
}

std::string CKvRepData::GetConTable()
{
    return m_pRepDb ? m_pRepDb->V_GetConTable() : std::string();
}

std::string CKvRepData::GetOpTable()
{
    return m_pRepDb ? m_pRepDb->V_GetOpTable() : std::string();
}

bool CKvRepData::Refetch()
{
    FreeRecords();
    if (!m_pRepDb)
        return false;
    void** records = nullptr;
    int count = 0;
    RunOnWorker([&] {
        records = m_pRepDb->OraGetData();
        count = m_pRepDb->GetNumItems();
    });
    TakeRecords(records, count);
    return m_nRecords > 0;
}

bool CKvRepData::WasCancelled() const
{
    return m_pRepDb && m_pRepDb->WasCancelled();
}

bool CKvRepData::BuildReport()
{
    if (!m_pRepDb)
        return false;
    const bool built = m_pRepDb->V_BuildReport();
    m_nRecords = m_pRepDb->GetNumItems();
    m_pRecords = m_pRepDb->CreateDataPointer();
    if (!m_pRecords)
        m_nRecords = 0;
    return built;
}

// ---------------------------------------------------------------------------
// CKvRepDataSet

CKvRepDataSet::CKvRepDataSet(KvReportInfo request, CKvRepThread* thread)
    : CKvRepData(request, thread)
{
    m_reports.push_back(this);
    if (CKvRepDb* db = GetRepDb()) {
        db->SetDatasetString(CKvRepDbFactory::GetDatasetString(request.strDatasets, 0));
        db->SetFullDatasetString(request.strDatasets);
        db->SetUseDirAsBottHoleLoc(1);
    }
    Request().strDatasets = CKvRepDbFactory::GetDatasetString(request.strDatasets, 0);
    for (const KvReportInfo& related : CKvRepDbFactory::CreateReportList(request)) {
        auto* data = new CKvRepData(related, thread);
        data->SetMaster(this);
        m_reports.push_back(data);
    }
}

CKvRepDataSet::~CKvRepDataSet()
{
    for (std::size_t i = 1; i < m_reports.size(); ++i)
        delete m_reports[i];
    m_reports.clear();
}

bool CKvRepDataSet::FindDatasetOfReport(const std::string& reportKey, std::string& dataset) const
{
    for (const CKvRepData* report : m_reports) {
        if (report->GetReportKey() != reportKey)
            continue;
        if (report->GetRepDb())
            dataset = report->GetRepDb()->GetDatasetStr();
        return true;
    }
    return false;
}

// ---------------------------------------------------------------------------
// The key separator of compound master keys

namespace {

std::mutex g_separatorMutex;
std::string g_separator = "~";

} // namespace

void SetKeySeparator(const std::string& separator)
{
    std::lock_guard<std::mutex> lock(g_separatorMutex);
    g_separator = separator;
}

std::string GetKeySeparator()
{
    std::lock_guard<std::mutex> lock(g_separatorMutex);
    return g_separator;
}
