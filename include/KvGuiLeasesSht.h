// The property sheets of the lease layers.
//
// CKvGuiLeasesSht (Leases, layer 13): "Qualifier Sets", "Text Locations",
// "Boundary Options", "Text Options" and "Report Format"; a GIS project
// shows only the first three (the other two are made all the same, and a
// save does not reach them).  CKvGuiOnshoreLeaseSht (Onshore Leases, 22) and
// CKvGuiOwnershipSht (Ownership, 23): the lease qualifier page alone, as the
// leases have it.  The project description may be null: not a GIS project.
// Each sheet deletes the pages it made, shown or not; a sheet made with a
// caption has no page.
#pragma once

#include "KvGuiPropertySheet.h"

class CKvGuiLeasesBoundaryPg;
class CKvGuiLeasesQualifierPg;
class CKvGuiLeasesTextLocPg;
class CKvGuiLeasesTextOptPg;
class CKvGuiWellRptFormatPage;

class CKvGuiLeasesSht : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiLeasesSht(CKvProjectInfo* info);
    CKvGuiLeasesSht(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiLeasesSht() override;

    CKvGuiLeasesQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }
    CKvGuiLeasesTextLocPg* GetTextLocPage() const { return m_pTextLocPg; }
    CKvGuiLeasesBoundaryPg* GetBoundaryPage() const { return m_pBoundaryPg; }
    CKvGuiLeasesTextOptPg* GetTextOptPage() const { return m_pTextOptPg; }
    CKvGuiWellRptFormatPage* GetRptFormatPage() const { return m_pRptFormatPg; }

private:
    CKvGuiLeasesTextOptPg* m_pTextOptPg = nullptr; // owned, all five
    CKvGuiLeasesTextLocPg* m_pTextLocPg = nullptr;
    CKvGuiLeasesBoundaryPg* m_pBoundaryPg = nullptr;
    CKvGuiLeasesQualifierPg* m_pQualifierPg = nullptr;
    CKvGuiWellRptFormatPage* m_pRptFormatPg = nullptr;
};

class CKvGuiOnshoreLeaseSht : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiOnshoreLeaseSht(CKvProjectInfo* info);
    CKvGuiOnshoreLeaseSht(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiOnshoreLeaseSht() override;

    CKvGuiLeasesQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }

private:
    CKvGuiLeasesQualifierPg* m_pQualifierPg = nullptr; // owned
};

class CKvGuiOwnershipSht : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiOwnershipSht(CKvProjectInfo* info);
    CKvGuiOwnershipSht(const std::string& caption, QWidget* parent, int selectPage);
    ~CKvGuiOwnershipSht() override;

    CKvGuiLeasesQualifierPg* GetQualifierPage() const { return m_pQualifierPg; }

private:
    CKvGuiLeasesQualifierPg* m_pQualifierPg = nullptr; // owned
};
