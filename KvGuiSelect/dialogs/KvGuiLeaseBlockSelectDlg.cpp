// The lease block selection dialog.
#include "KvGuiLeaseBlockSelectDlg.h"

#include "KvGuiSelectABESuperCtrl.h"
#include "KvGuiSelectNumSuperCtrl.h"

namespace {

const char* const TITLE = "Detail Selection - Lease Block";

} // namespace

const kvui::DialogResource& CKvGuiLeaseBlockSelectDlg::Resource()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD, TITLE,
        {kvselect::AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_AREA, IDC_BLOCK, IDC_ABE_LIST, IDC_ABE_SELECT,
                                IDC_ABE_REJECT),
         kvselect::RangeRow(IDC_DEPTH_LABEL, "Water Depth", IDC_DEPTH_MIN, IDC_DEPTH_MIN_SPIN, IDC_DEPTH_MAX,
                            IDC_DEPTH_MAX_SPIN, IDC_DEPTH_SELECT, IDC_DEPTH_REJECT)});
    return r;
}

CKvGuiLeaseBlockSelectDlg::CKvGuiLeaseBlockSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                     bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_LBI, false)
{
    // without a DATASET key the data set stays empty: no fallback
    m_strBlockTable = m_strOwner + "." + m_strDataset + "_LBI";
    m_strMainTable = m_strBlockTable;
    m_strMainColumn = "REFNUM";
    m_strWinTitle = TITLE;
}

CKvGuiLeaseBlockSelectDlg::~CKvGuiLeaseBlockSelectDlg() = default;

bool CKvGuiLeaseBlockSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(TITLE);
    auto* abe = new CKvGuiSelectABESuperCtrl(this, IDC_ABE_LABEL, IDC_AREA, IDC_BLOCK, IDC_ABE_LIST, IDC_ABE_SELECT,
                                             IDC_ABE_REJECT, m_strDataset, "AREA_BLOCK_EXT", m_strOwner);
    abe->SetOwnerString(m_strOwner);
    AddSuperCtrl(abe);
    AddSuperCtrl(new CKvGuiSelectNumSuperCtrl(this, IDC_DEPTH_LABEL, IDC_DEPTH_MIN, IDC_DEPTH_MIN_SPIN, IDC_DEPTH_MAX,
                                              IDC_DEPTH_MAX_SPIN, IDC_DEPTH_SELECT, IDC_DEPTH_REJECT, 0, 1000000000,
                                              100, "AVG_WDEPTH", m_strBlockTable, "WATER_DEPTH"));
    Initialize();
    return true;
}

void CKvGuiLeaseBlockSelectDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strBlockTable = m_strOwner + "." + m_strDataset + "_LBI";
    m_strMainTable = m_strBlockTable;
}
