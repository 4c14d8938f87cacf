// The placeholder sheet and its page.
#include "KvGuiDefPropSheet.h"

using namespace kvui;

const DialogResource& CKvGuiDefaultPage::Resource()
{
    static const DialogResource r{
        IDD, "Layer Under Construction", "MS Sans Serif", 8, 252, 170, 0,
        {{IDC_STATIC, Kind::Static, "Watch this Space, more interesting Developments are coming", 20, 70, 212, 20,
          st::Center}}};
    return r;
}

CKvGuiDefaultPage::CKvGuiDefaultPage()
    : KvPropertyPage(Resource())
{
}

CKvGuiDefaultPage::~CKvGuiDefaultPage() = default;

CKvGuiDefPropSheet::CKvGuiDefPropSheet()
    : CKvGuiPropertySheet(nullptr)
    , m_pDefaultPage(new CKvGuiDefaultPage)
{
    KvPropertySheet::AddPage(m_pDefaultPage);
}

CKvGuiDefPropSheet::CKvGuiDefPropSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiDefPropSheet::~CKvGuiDefPropSheet()
{
    delete m_pDefaultPage;
}
