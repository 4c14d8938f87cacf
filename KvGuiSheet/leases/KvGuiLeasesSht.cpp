// The lease, onshore-lease and ownership sheets.
#include "KvGuiLeasesSht.h"

#include "KvGuiLeasesQualifierPg.h"
#include "KvGuiLeasesTextLocPg.h"
#include "KvGuiLeasesTextOptPg.h"
#include "KvGuiWellAdvancedPage.h"
#include "KvProjectInfo.h"

// --- leases ------------------------------------------------------------------------------

CKvGuiLeasesSht::CKvGuiLeasesSht(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pTextOptPg(new CKvGuiLeasesTextOptPg)
    , m_pTextLocPg(new CKvGuiLeasesTextLocPg(info))
    , m_pBoundaryPg(new CKvGuiLeasesBoundaryPg(info))
    , m_pQualifierPg(new CKvGuiLeasesQualifierPg(info))
    , m_pRptFormatPg(new CKvGuiWellRptFormatPage)
{
    AddPage(m_pQualifierPg);
    AddPage(m_pTextLocPg);
    AddPage(m_pBoundaryPg);
    // no project description: not a GIS project
    if (!info || !info->GetIsGIS()) {
        AddPage(m_pTextOptPg);
        AddPage(m_pRptFormatPg);
    }
}

CKvGuiLeasesSht::CKvGuiLeasesSht(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiLeasesSht::~CKvGuiLeasesSht()
{
    delete m_pQualifierPg;
    delete m_pTextLocPg;
    delete m_pBoundaryPg;
    delete m_pTextOptPg;
    delete m_pRptFormatPg;
}

// --- onshore leases and ownership ----------------------------------------------------------

CKvGuiOnshoreLeaseSht::CKvGuiOnshoreLeaseSht(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pQualifierPg(new CKvGuiLeasesQualifierPg(info))
{
    AddPage(m_pQualifierPg);
}

CKvGuiOnshoreLeaseSht::CKvGuiOnshoreLeaseSht(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiOnshoreLeaseSht::~CKvGuiOnshoreLeaseSht()
{
    delete m_pQualifierPg;
}

CKvGuiOwnershipSht::CKvGuiOwnershipSht(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pQualifierPg(new CKvGuiLeasesQualifierPg(info))
{
    AddPage(m_pQualifierPg);
}

CKvGuiOwnershipSht::CKvGuiOwnershipSht(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiOwnershipSht::~CKvGuiOwnershipSht()
{
    delete m_pQualifierPg;
}
