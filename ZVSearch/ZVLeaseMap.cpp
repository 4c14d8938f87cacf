// The colour-fill lease map's document, frame and Run.
#include "ZVLeaseMap.h"

#include "KvGuiSelectDlg.h"
#include "KvProjectInfo.h"
#include "KvQueryBuilder.h"
#include "ZVSearchView.h"
#include "kvwaitcursor.h"

CZVLeaseMapDoc::CZVLeaseMapDoc()
{
    if (CKvProjectInfo* info = GetProjInfo()) {
        info->SetIsZV(true);
        info->SetProjFolder("Color Lease Map");
    }
    ZVReadGlobalSettings(true);
}

CZVLeaseMapDoc::~CZVLeaseMapDoc() = default;

CZVLeaseMapFrame::CZVLeaseMapFrame(IZVHost* host, QWidget* parent)
    : CZVSearchFrame(host, std::make_unique<CZVLeaseMapDoc>(), {L_LEASES}, 1, parent)
{
    // its own caption: the search workspace's Leases page has the same page
    setWindowTitle("Color Lease Map");
}

CZVLeaseMapFrame::~CZVLeaseMapFrame() = default;

CZVLeaseMapView::~CZVLeaseMapView() = default;

void CZVLeaseMapView::OnButtonRun()
{
    m_bLastReported = false;
    if (!m_pDialog || !m_pDocument)
        return;
    m_pDialog->V_SaveData();
    std::string clause;
    long selected = -1;
    if (!RunQuery(true, clause, &selected))
        return;
    m_strLastClause = clause;
    // Departs from posting whatever was selected: a selection of nothing
    // opened an empty lease map that said "No Leases Found." of no block.
    if (SaidNothingSelected(selected))
        return;
    m_bLastReported = true;
    RunLeaseMap(clause);
}
