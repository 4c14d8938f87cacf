// The sheets of the onshore culture layers, each its qualifier page first
// and its "Text Locations" page second, both with the project description
// (null allowed: not a GIS project):
//   CKvGuiLandCultureSheet  21 Land Culture      CKvGuiLandCultureQualPg, CKvGuiLandCultureTextLocPg
//   CKvGuiSrvAbsSheet       20 Survey Abstract   CKvGuiSrvAbsQualPg,      CKvGuiSrvAbsTextLocPg
//   CKvGuiTwnSecSheet       19 Township Section  CKvGuiTwnSecQualPg,      CKvGuiTwnSecTextLocPg
// A sheet deletes both pages; made with a caption it has none.
#pragma once

#include "KvGuiOnshoreQualPgs.h"
#include "KvGuiOnshoreTextLocPgs.h"
#include "KvGuiPropertySheet.h"

template <class QualPage, class TextPage> class CKvGuiOnshoreSheet : public CKvGuiPropertySheet
{
public:
    explicit CKvGuiOnshoreSheet(CKvProjectInfo* info = nullptr)
        : CKvGuiPropertySheet(nullptr)
        , m_pQualifierPg(new QualPage(info))
        , m_pTextLocPg(new TextPage(info))
    {
        AddPage(m_pQualifierPg);
        AddPage(m_pTextLocPg);
    }
    CKvGuiOnshoreSheet(const std::string& caption, QWidget* parent, int selectPage)
        : CKvGuiPropertySheet(caption, parent, selectPage)
    {
    }
    ~CKvGuiOnshoreSheet() override
    {
        delete m_pQualifierPg;
        delete m_pTextLocPg;
    }

    QualPage* GetQualifierPage() const { return m_pQualifierPg; }
    TextPage* GetTextLocPage() const { return m_pTextLocPg; }

private:
    QualPage* m_pQualifierPg = nullptr; // owned
    TextPage* m_pTextLocPg = nullptr;   // owned
};

using CKvGuiLandCultureSheet = CKvGuiOnshoreSheet<CKvGuiLandCultureQualPg, CKvGuiLandCultureTextLocPg>;
using CKvGuiSrvAbsSheet = CKvGuiOnshoreSheet<CKvGuiSrvAbsQualPg, CKvGuiSrvAbsTextLocPg>;
using CKvGuiTwnSecSheet = CKvGuiOnshoreSheet<CKvGuiTwnSecQualPg, CKvGuiTwnSecTextLocPg>;
