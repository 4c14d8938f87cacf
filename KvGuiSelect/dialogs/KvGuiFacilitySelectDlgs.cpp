// The pipeline and platform selection dialogs.
#include "KvGuiPipeSelectDialog.h"
#include "KvGuiPlatformSelectsDlg.h"

#include "KvDbDatasetSet.h"
#include "KvGuiSelectABETableSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

#include <QComboBox>

namespace {

using namespace kvselect;

const char* const kPipeTitle = "Detail Selection - Pipelines";
const char* const kPlatformTitle = "Detail Selection - Platforms";

using Pipe = CKvGuiPipeSelectDialog;
using Platform = CKvGuiPlatformSelectsDlg;

// The pipeline operator row, between the rows of kPipeBefore and kPipeAfter.
const CriterionRow kPipeOperator =
    ComboCriterion(2223, "Pipe Operator", Pipe::IDC_OPERATOR, 2225, 2226, 2227, "ID_NOPCODE", "OPERATOR");

const std::vector<CriterionRow>& PipeBefore()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(2207, "Pipe Seg Number", Pipe::IDC_SEGMENT, 2210, 2208, 2209, "ID_NSEGNUM", "to_char(NSEGNUM)"),
        ComboCriterion(2212, "Pipe Size Code", Pipe::IDC_SIZE, 2215, 2217, 2221, "ID_NPIPESIZE", "NPIPESIZE"),
        NumCriterion(2211, "Pipe Length (Ft.)", Pipe::IDC_LENGTH_MIN, 2253, Pipe::IDC_LENGTH_MAX, 2254, 2218, 2222,
                     "ID_NPIPELENGTH", "NPIPELENGTH", 0, 1000000, 100),
    };
    return rows;
}

const std::vector<CriterionRow>& PipeAfter()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(2228, "Product Codes", Pipe::IDC_PRODUCT, Pipe::IDC_PRODUCT_LIST, 2231, 2232,
                       "PIPE_NPRODCODE", "NPRODCODE", 0, CtrlKind::Status),
        ComboCriterion(2233, "Pipe Status", Pipe::IDC_STATUS, Pipe::IDC_STATUS_LIST, Pipe::IDC_STATUS_SELECT,
                       Pipe::IDC_STATUS_REJECT, "PIPE_STATUS", "NSTATUS", 0, CtrlKind::Status),
        DateCriterion(2219, "Revised Date", Pipe::IDC_REVISED_FROM, Pipe::IDC_REVISED_TO, 2239, 2240, "ID_NREVDATE",
                      "NREVDATE"),
        DateCriterion(2243, "Approval Date", Pipe::IDC_APPROVAL_FROM, 2245, 2241, 2242, "ID_NAPPRDATE", "NAPPRDATE"),
        DateCriterion(2248, "Hydrostatic Date", Pipe::IDC_HYDRO_FROM, 2250, 2246, 2247, "ID_NHSTESTDATE",
                      "NHSTESTDATE"),
    };
    return rows;
}

// The platform rows after the area and block, up to the company, and after it.
const std::vector<CriterionRow>& PlatformBefore()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(2197, "Complex ID Number", Platform::IDC_COMPLEX, 1073, 2163, 2164, "ID_COM_ID_NUM",
                       "to_char(MAS.COM_ID_NUM)"),
        ComboCriterion(2200, "Lease Number", Platform::IDC_LEASE, 1076, 2173, 2172, "OCSNUM", "OCSNUM"),
        ComboCriterion(2198, "Drilling Flag", Platform::IDC_DRILL, 1075, 2166, 2167, "ID_DRILL_FLAG", "DRILL_FLAG"),
    };
    return rows;
}

const CriterionRow kPlatformCompany =
    ComboCriterion(2199, "Company Name", Platform::IDC_COMPANY, 1074, 2170, 2169, "ID_CODE", "OPERATOR");

const std::vector<CriterionRow>& PlatformAfter()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(2201, "Production Flag", Platform::IDC_PROD, 1077, 2176, 2175, "ID_PROD_PFG", "PROD_FG"),
        ComboCriterion(2202, "Oil Production Flag", Platform::IDC_OIL, 1078, 2179, 2178, "ID_OIL_PFG", "OIL_PFG"),
        ComboCriterion(2205, "Abandon Flag", Platform::IDC_ABANDON, 1079, 2184, 2183, "ID_ABANDON_FL", "ABANDON_FL"),
        NumCriterion(2203, "Water Depth", Platform::IDC_DEPTH_MIN, 2190, Platform::IDC_DEPTH_MAX, 2191, 2185, 2187,
                     "ID_WATERDEPTH", "WATERDEPTH", 0, 10000, 500),
        NumCriterion(2204, "Distance To Shore", Platform::IDC_SHORE_MIN, 2194, Platform::IDC_SHORE_MAX, 2195, 2188,
                     2189, "ID_DIST_2_SH", "DIST_2_SH", 0, 100000, 100),
    };
    return rows;
}

const CriterionRow kPlatformRemoved =
    ComboCriterion(Platform::IDC_REMOVED_LABEL, "Removed ", Platform::IDC_REMOVED, Platform::IDC_REMOVED_LIST,
                   Platform::IDC_REMOVED_SELECT, Platform::IDC_REMOVED_REJECT, "PLATFORM_REMOVAL_DATE",
                   "REMOVAL_DATE");

std::vector<CriterionRow> Joined(std::initializer_list<std::vector<CriterionRow>> parts)
{
    std::vector<CriterionRow> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

} // namespace

// ---------------------------------------------------------------------------
// Pipelines

const kvui::DialogResource& CKvGuiPipeSelectDialog::Resource()
{
    static const kvui::DialogResource r = [] {
        return SelectTemplate(IDD, kPipeTitle,
                              TemplateRows(Joined({PipeBefore(), {kPipeOperator}, PipeAfter()}), IDC_DATE_FORMAT));
    }();
    return r;
}

CKvGuiPipeSelectDialog::CKvGuiPipeSelectDialog(CKvSettings* settings, std::string prefix, QWidget* parent,
                                               bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_PLI, false)
{
    m_strPipeTable = DatasetTable(m_strOwner, m_strDataset, "_PLI");
    m_strMainTable = m_strPipeTable;
    m_strMainColumn = "NSEGNUM";
    m_strWinTitle = kPipeTitle;
    setWindowTitle(kPipeTitle);
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { ApplyDateFormats(*this); });
}

CKvGuiPipeSelectDialog::~CKvGuiPipeSelectDialog() = default;

void CKvGuiPipeSelectDialog::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strPipeTable = DatasetTable(m_strOwner, m_strDataset, "_PLI");
    m_strMainTable = m_strPipeTable;
}

bool CKvGuiPipeSelectDialog::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kPipeTitle);
    const std::string& p = m_strPipeTable;
    for (const CriterionRow& row : PipeBefore())
        AddSuperCtrl(MakeCriterionCtrl(this, row, p, IDC_DATE_FORMAT));
    const CriterionRow& o = kPipeOperator;
    AddSuperCtrl(new CKvGuiSelectOperatorComboSuperCtrl(
        this, o.row.label, o.row.value, o.row.listButton, o.row.selectRadio, o.row.rejectRadio, o.column,
        "CODE", DatasetTable(m_strOwner, m_strDataset, "_OPERATORS"),
        p.empty() ? std::string() : " (select NOPCODE from " + p + ") ", o.key));
    for (const CriterionRow& row : PipeAfter())
        AddSuperCtrl(MakeCriterionCtrl(this, row, p, IDC_DATE_FORMAT));
    Initialize();
    return true;
}

// ---------------------------------------------------------------------------
// Platforms

const kvui::DialogResource& CKvGuiPlatformSelectsDlg::Resource()
{
    static const kvui::DialogResource r = [] {
        std::vector<SelectRow> rows = {AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_AREA, IDC_BLOCK, IDC_ABE_LIST,
                                                    IDC_ABE_SELECT, IDC_ABE_REJECT)};
        for (const CriterionRow& c : Joined({PlatformBefore(), {kPlatformCompany}, PlatformAfter(),
                                             {kPlatformRemoved}}))
            rows.push_back(c.row);
        return WithStyle(SelectTemplate(IDD, kPlatformTitle, rows), IDC_REMOVED_LIST, kvui::st::Disabled);
    }();
    return r;
}

CKvGuiPlatformSelectsDlg::CKvGuiPlatformSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                   bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_PLAT_MAS, false)
{
    // the user set's data set, else GULF_MEXICO, which is not written
    if (m_strDataset.empty()) {
        m_strDataset = "GULF_MEXICO";
        m_strOwner = CKvDbDatasetSet::GetDSOwner(DSI_PLAT_MAS, m_strDataset);
    }
    BuildTables();
    m_strMainColumn = "MAS.COM_ID_NUM";
    m_strWinTitle = kPlatformTitle;
    setWindowTitle(kPlatformTitle);
}

CKvGuiPlatformSelectsDlg::~CKvGuiPlatformSelectsDlg() = default;

void CKvGuiPlatformSelectsDlg::BuildTables()
{
    m_strPlatformTable = DatasetTable(m_strOwner, m_strDataset, "_PLAT_MAS MAS");
    m_strMainTable = m_strPlatformTable;
}

void CKvGuiPlatformSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    BuildTables();
}

bool CKvGuiPlatformSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(kPlatformTitle);
    const std::string& m = m_strPlatformTable;
    AddSuperCtrl(new CKvGuiSelectABETableSuperCtrl(this, IDC_ABE_LABEL, IDC_AREA, IDC_BLOCK, IDC_ABE_LIST,
                                                   IDC_ABE_SELECT, IDC_ABE_REJECT, m_strDataset, "AREA_NAME",
                                                   m_strOwner, m_strDataset + "_PLAT_MAS", "AREACODE",
                                                   "BLOCK_NUM||BLOCK_EXT", "", "", true));
    for (const CriterionRow& row : PlatformBefore())
        AddSuperCtrl(MakeCriterionCtrl(this, row, m, 0));
    const CriterionRow& c = kPlatformCompany;
    AddSuperCtrl(new CKvGuiSelectOperatorComboSuperCtrl(
        this, c.row.label, c.row.value, c.row.listButton, c.row.selectRadio, c.row.rejectRadio, c.column,
        "CODE", DatasetTable(m_strOwner, m_strDataset, "_OPERATORS"),
        m.empty() ? std::string() : " (select DIZI_CODE from " + m + ") ", c.key));
    for (const CriterionRow& row : PlatformAfter())
        AddSuperCtrl(MakeCriterionCtrl(this, row, m, 0));
    // the removal state offers "Y" and "N" and runs no list query
    CKvGuiSelectSuperCtrl* removed =
        MakeCriterionCtrl(this, kPlatformRemoved, DatasetTable(m_strOwner, m_strDataset, "_PLAT_STR STR"), 0);
    removed->SetStartQuery(false);
    AddFixedEntries(Item<QComboBox>(IDC_REMOVED), {"Y", "N"});
    AddSuperCtrl(removed);
    Initialize();
    return true;
}
