// The ZV sheet: its pages by layer and kind of project.
#include "ZVGuiPropertySheet.h"

#include "KvGuiConcessionSheet.h"
#include "KvGuiLeaseBlockSheet.h"
#include "KvGuiLeasesQualifierPg.h"
#include "KvProjectInfo.h"
#include "ZVGuiPages.h"

CZVGuiPropertySheet::CZVGuiPropertySheet(E_Layer layer, CKvProjectInfo* info)
    : CKvGuiPropertySheet(static_cast<CKvProjectInfo*>(nullptr))
    , m_eLayer(layer)
{
    SetPost("Post#1");
    if (info && info->GetIsZVLeaseColorMap())
        AddLeaseColorMapPages();
    else
        AddOrdinaryPages(info);
}

CZVGuiPropertySheet::~CZVGuiPropertySheet()
{
    for (CKvGuiPropertyPage* page : m_pages)
        delete page;
}

void CZVGuiPropertySheet::Add(CKvGuiPropertyPage* page)
{
    m_pages.push_back(page);
    AddPage(page);
}

void CZVGuiPropertySheet::AddOrdinaryPages(CKvProjectInfo* info)
{
    switch (m_eLayer) {
    case L_WELLS:
        Add(new CZVGuiWellDatasetPg(info));
        Add(new CZVGuiWellTextPg);
        Add(new CZVGuiDirTopsPg);
        Add(new CZVGuiRptFormatPg);
        return;
    case L_LEASES:
        Add(new CZVGuiDatasetPg);
        Add(new CZVGuiLeaseTextPg);
        Add(new CZVGuiRptFormatPg);
        return;
    case L_APDS:
        Add(new CZVGuiDatasetPg);
        Add(new CZVGuiAPDTextPg);
        return;
    case L_PIPELINES:
        Add(new CZVGuiDatasetPg);
        Add(new CZVGuiPipelineTextPg);
        return;
    case L_PLATFORMS:
        Add(new CZVGuiDatasetPg);
        Add(new CZVGuiPlatformTextPg);
        return;
    case L_TICK_MARKS:
        Add(new CZVGuiDatasetPg);
        if (info && info->GetIs3D())
            Add(new CZVGuiTickMarksZPg);
        return;
    case L_PLANS:
        Add(new CZVGuiDatasetPg);
        Add(new CZVGuiPlanTextPg);
        return;
    default:
        Add(new CZVGuiDatasetPg);
        return;
    }
}

void CZVGuiPropertySheet::AddLeaseColorMapPages()
{
    switch (m_eLayer) {
    case L_LEASE_BLOCKS:
        Add(new CKvGuiLeaseBlockQualPg(nullptr));
        return;
    case L_CONCESSIONS:
        Add(new CKvGuiConcessionQualPg(nullptr));
        return;
    case L_3MILE_LINES:
    case L_SHORELINES:
    case L_FAIRWAYS:
        Add(new CZVGuiDatasetPg);
        return;
    case L_LEASES:
        Add(new CKvGuiLeasesQualifierPg(nullptr));
        Add(new CZVGuiLeaseTextPg);
        Add(new CZVGuiRptFormatPg);
        return;
    default:
        return;
    }
}
