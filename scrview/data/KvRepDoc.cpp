// The document of a report window.
#include "KvRepDoc.h"

#include "KvRepThread.h"
#include "KvRepView.h"

#include <algorithm>

CKvRepDoc::CKvRepDoc(CKvRepThread* thread)
    : m_pThread(thread)
{
}

CKvRepDoc::~CKvRepDoc() = default;

int CKvRepDoc::LoadReport()
{
    m_strPathName = "\\kvi\\report";
    m_pDataSet = std::make_unique<CKvRepDataSet>(m_pThread ? m_pThread->GetRequest() : KvReportInfo(), m_pThread);
    m_nActiveReport = m_pDataSet->GetCount() < 2 ? -1 : 1;
    m_bDetailsFilled = false;
    return m_pDataSet->GetCount();
}

int CKvRepDoc::GetReportCount() const
{
    return m_pDataSet ? m_pDataSet->GetCount() : 0;
}

CKvRepData* CKvRepDoc::GetReport(int n) const
{
    if (!m_pDataSet || n < 0 || n >= m_pDataSet->GetCount())
        return nullptr;
    return m_pDataSet->GetAt(n);
}

void CKvRepDoc::AddView(CKvRepView* view)
{
    m_views.push_back(view);
}

void CKvRepDoc::RemoveView(CKvRepView* view)
{
    m_views.erase(std::remove(m_views.begin(), m_views.end(), view), m_views.end());
}

CKvRepView* CKvRepDoc::GetView(int n) const
{
    return n >= 0 && n < static_cast<int>(m_views.size()) ? m_views[static_cast<std::size_t>(n)] : nullptr;
}

void CKvRepDoc::InitViews()
{
    for (int n = 0; n < GetReportCount() && n < GetViewCount(); ++n)
        GetView(n)->InitializeTab(n, n == 0);
}

int CKvRepDoc::SetActiveReport(int n)
{
    if (n < GetReportCount())
        m_nActiveReport = n;
    return GetReportCount();
}

int CKvRepDoc::GetActiveReport()
{
    if (m_nActiveReport >= GetReportCount())
        m_nActiveReport = GetReportCount() < 2 ? -1 : 1;
    return m_nActiveReport;
}

std::string CKvRepDoc::GetMasterReportKey() const
{
    const CKvRepData* master = GetReport(0);
    return master ? master->GetReportKey() : std::string();
}

std::string CKvRepDoc::GetActiveReportKey()
{
    const CKvRepData* active = GetReport(GetActiveReport());
    return active ? active->GetReportKey() : std::string();
}

std::string CKvRepDoc::GetLinkKeyColumn()
{
    return CKvRepDbFactory::GetKeyColumn(GetMasterReportKey(), GetActiveReportKey());
}

bool CKvRepDoc::GetLinkQueryPath(std::string& path, std::string& sql)
{
    return CKvRepDbFactory::GetQueryPath(GetMasterReportKey(), GetActiveReportKey(), path, sql);
}

std::string CKvRepDoc::GetLinkKeyValue(void* record)
{
    return CKvRepDbFactory::GetKeyValue(GetMasterReportKey(), GetActiveReportKey(), record, GetKeySeparator());
}

std::string CKvRepDoc::GetLinkKeyValueForTab(void* record, int tab) const
{
    const CKvRepData* data = GetReport(tab);
    return CKvRepDbFactory::GetKeyValue(GetMasterReportKey(), data ? data->GetReportKey() : std::string(), record,
                                        GetKeySeparator());
}
