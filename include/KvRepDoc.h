// CKvRepDoc: the document of a database report window: the window's report
// data set (the master tab and its related tabs), the views in tab order,
// the active tab and the flag that detail tabs follow the master selection
// (a detail view that becomes active unfilled asks the frame to fill it).
// CKvRepDoc2: the document of an HTML or PDF report window; it holds no
// reports.
#pragma once

#include "KvRepData.h"

#include <memory>
#include <string>
#include <vector>

class CKvRepThread;
class CKvRepView;

class CKvRepDoc
{
public:
    explicit CKvRepDoc(CKvRepThread* thread);
    virtual ~CKvRepDoc();
    CKvRepDoc(const CKvRepDoc&) = delete;
    CKvRepDoc& operator=(const CKvRepDoc&) = delete;

    // Makes the data set from the window's request; the number of reports.
    int LoadReport();
    int GetReportCount() const;
    CKvRepData* GetReport(int n) const;
    CKvRepDataSet* GetDataSet() const { return m_pDataSet.get(); }
    CKvRepThread* GetThread() const { return m_pThread; }

    // The views, one per report in report order (the frame adds them).
    void AddView(CKvRepView* view);
    void RemoveView(CKvRepView* view);
    CKvRepView* GetView(int n) const;
    int GetViewCount() const { return static_cast<int>(m_views.size()); }
    // InitializeTab (n, n is 0) on the view of every report n.
    void InitViews();

    // The active report: -1 with one report; n is taken only below the count.
    int SetActiveReport(int n);
    int GetActiveReport();
    bool GetDetailsFilled() const { return m_bDetailsFilled; }
    void SetDetailsFilled(bool filled) { m_bDetailsFilled = filled; }

    // The names the grid views use for the same operations.
    int GetTabCount() const { return GetReportCount(); }
    CKvRepData* GetTab(int n) const { return GetReport(n); }
    void SetActiveTab(int n) { SetActiveReport(n); }
    int GetActiveTab() { return GetActiveReport(); }
    // 1: detail tabs are loaded when first shown (the details-filled flag).
    char GetLoadMode() const { return m_bDetailsFilled ? 1 : 0; }
    void SetLoadMode(char mode) { m_bDetailsFilled = mode == 1; }
    void InitializeViews() { InitViews(); }

    // The links of the first tab to the current (or a given) tab.
    std::string GetMasterReportKey() const;
    std::string GetActiveReportKey();
    std::string GetLinkKeyColumn();
    bool GetLinkQueryPath(std::string& path, std::string& sql);
    std::string GetLinkKeyValue(void* record);
    std::string GetLinkKeyValueForTab(void* record, int tab) const;

    const std::string& GetPathName() const { return m_strPathName; }
    void SetPathName(const std::string& path) { m_strPathName = path; }

private:
    CKvRepThread* m_pThread;
    int m_nActiveReport = -1;
    std::unique_ptr<CKvRepDataSet> m_pDataSet;
    bool m_bDetailsFilled = false;
    std::vector<CKvRepView*> m_views;
    std::string m_strPathName;
};

class CKvRepDoc2 : public CKvRepDoc
{
public:
    using CKvRepDoc::CKvRepDoc;
};
