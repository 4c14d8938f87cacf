// The 2-D and 3-D seismic survey selection dialogs.
#include "KvGui2DSelectsDlg.h"
#include "KvGui3DSelectsDlg.h"

#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

namespace {

using namespace kvselect;

const char* const k2DTitle = "Qualifier Selection - 2D Shotpoints";
const char* const k3DTitle = "Qualifier Selection - 3D Shotpoints";
const char* const k3DOwner = "TAMBRIN";

const std::vector<CriterionRow>& Rows2D()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(23398, "Line Number", 23399, 18104, 18102, 18103, "2D_LINENUM", "LINE_NUMBER"),
        ComboCriterion(23400, "Line Prefix", 23401, 1073, 18100, 18101, "2D_LINE_PREFIX", "PREFIX"),
        ComboCriterion(23402, "Contractor", 23403, 1074, 18098, 18099, "2D_CONTRACTOR", "CONTRACTOR"),
        ComboCriterion(18134, "Identifier", 23404, 1075, 18094, 18095, "2D_IDENTIFIER", "IDENTIFIER"),
        ComboCriterion(23405, "Sort Flag #1", 23406, 1076, 18096, 18097, "2D_SORT_FLAG1", "SORT_FIELD1"),
        ComboCriterion(23421, "Sort Flag #2", 23422, 1085, 18111, 18112, "2D_SORT_FLAG2", "SORT_FIELD2"),
        ComboCriterion(23408, "Sort Flag #3", 23407, 1078, 18109, 18110, "2D_SORT_FLAG3", "SORT_FIELD3"),
        LatLongCriterion(23214, "Longitude", 23216, 23222, 23217, 23223, 23219, 18088, 18089, "2D_LON", "MAXLONG",
                         false),
        LatLongCriterion(23213, "Latitude", 23215, 23221, 1015, 23220, 23218, 18086, 18087, "2D_LAT", "MAXLAT",
                         true),
        NumCriterion(18127, "Line Direction", 18128, 18129, 18130, 18131, 18132, 18133, "2D_LINE_DIRECTION",
                     "DIRECTION", 0, 360, 1),
        DateCriterion(23225, "Entry Date", 1203, 1207, 18092, 18093, "2D_ENTRY_DATE", "ENTRY_DATE"),
        ComboCriterion(23412, "Pos. Increment", 23409, 1080, 18105, 18106, "2D_POS_INC", "POS_INC"),
        ComboCriterion(23410, "Neg. Increment", 23411, 1081, 18107, 18108, "2D_NEG_INC", "NEG_INC"),
        ComboCriterion(23416, "Ac/Del Flag", 23415, 1082, 18119, 18120, "2D_AC_DEL_FLAG", "ACTFLAG"),
        ComboCriterion(23417, "Pre/Post Plot", 23418, 1083, 18117, 18118, "2D_PRE_POST_PLOT", "PRE_POS"),
        ComboCriterion(23419, "Revision Type", 23420, 1084, 18115, 18116, "2D_REVISION_TYPE", "REVISION_TYPE"),
        ComboCriterion(23424, "Source Type", 23423, 1086, 18113, 18114, "2D_SOURCE_TYPE", "SOURCE"),
        DateCriterion(23212, "Revision Date", 1201, 1205, 18084, 18085, "2D_REV_DATE", "REVISION_DATE"),
        DateCriterion(23224, "Shot Date", 1202, 1206, 18090, 18091, "2D_SHOT_DATE", "DIG_DATE"),
        ComboCriterion(23425, "Pos. Fudge Factor", 23426, 1087, 18125, 18126, "2D_POS_FUDGE", "POS_FF"),
        ComboCriterion(23427, "Neg. Fudge Factor", 23428, 1088, 18121, 18122, "2D_NEG_FUDGE", "NEG_FF"),
    };
    return rows;
}

const std::vector<CriterionRow>& Rows3D()
{
    static const std::vector<CriterionRow> rows = {
        ComboCriterion(23196, "Survey Name", 23187, 1072, 18060, 18061, "SURVEY_NAME", "upper(SURV_NAME)"),
        ComboCriterion(23197, "Contractor", 23188, 18050, 18062, 18063, "CONTRACTOR", "CONT"),
        ComboCriterion(23198, "Shot By", 23189, 1110, 18064, 18065, "SHOT_BY", "SHOT_BY"),
        ComboCriterion(23199, "Processed By", 23190, 18051, 18066, 18067, "PROC_BY", "PROC_BY"),
        ComboCriterion(23200, "Sort Flag #1", 23191, 18056, 18070, 18071, "SORT_FLAG_1", "SORT_FLAG1"),
        ComboCriterion(23201, "Sort Flag #2", 23192, 18057, 18072, 18073, "SORT_FLAG_2", "SORT_FLAG2"),
        ComboCriterion(23202, "Sort Flag #3", 23193, 18058, 18074, 18075, "SORT_FLAG_3", "SORT_FLAG3"),
        ComboCriterion(23203, "Survey Status", 23194, 18059, 18076, 18077, "SURVEY_STATUS", "STATUS"),
        ComboCriterion(23204, "Ownership", 23195, 18052, 18068, 18069, "OWNERSHIP", "OWNERSHIP"),
        DateCriterion(23209, "Date Shot", 18091, 1202, 18078, 18079, "DATE_SHOT", "SHOT_DATE"),
        DateCriterion(23210, "Date Processed", 1199, 1203, 18080, 18081, "DATE_PROCESSED", "PROC_DATE"),
        DateCriterion(23211, "Entry Date", 1200, 1204, 18082, 18083, "ENTRY_DATE", "ENTRY_DATE"),
        DateCriterion(23212, "Revision Date", 1201, 1205, 18084, 18085, "REVISION_DATE", "REV_DATE"),
        LatLongCriterion(23214, "Longitude", 23216, 23222, 23217, 23223, 23219, 18088, 18089, "POINT_LON",
                         "MAX_LONG", false),
        LatLongCriterion(23213, "Latitude", 23215, 23221, 1015, 23220, 23218, 18086, 18087, "POINT_LAT", "MAX_LAT",
                         true),
    };
    return rows;
}

kvui::DialogResource SeismicTemplate(int idd, const char* title, const std::vector<CriterionRow>& criteria,
                                     int formatCombo)
{
    return SelectTemplate(idd, title, TemplateRows(criteria, formatCombo));
}

} // namespace

// ---------------------------------------------------------------------------
// 2-D

const kvui::DialogResource& CKvGui2DSelectsDlg::Resource()
{
    static const kvui::DialogResource r = SeismicTemplate(IDD, k2DTitle, Rows2D(), IDC_DATE_FORMAT);
    return r;
}

CKvGui2DSelectsDlg::CKvGui2DSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_2D, false)
{
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_HDR");
    m_strMainColumn = "REFNUM";
    m_strWinTitle = k2DTitle;
    setWindowTitle(k2DTitle);
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { ApplyDateFormats(*this); });
}

CKvGui2DSelectsDlg::~CKvGui2DSelectsDlg() = default;

void CKvGui2DSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_HDR");
}

bool CKvGui2DSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(k2DTitle);
    for (const CriterionRow& row : Rows2D())
        AddSuperCtrl(MakeCriterionCtrl(this, row, m_strMainTable, IDC_DATE_FORMAT));
    Initialize();
    return true;
}

// ---------------------------------------------------------------------------
// 3-D

const kvui::DialogResource& CKvGui3DSelectsDlg::Resource()
{
    static const kvui::DialogResource r = SeismicTemplate(IDD, k3DTitle, Rows3D(), IDC_DATE_FORMAT);
    return r;
}

CKvGui3DSelectsDlg::CKvGui3DSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_3D_HDR, false)
{
    m_strOwner = k3DOwner;
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_3D_HDR");
    m_strMainColumn = "REFNUM";
    m_strWinTitle = k3DTitle;
    setWindowTitle(k3DTitle);
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { ApplyDateFormats(*this); });
}

CKvGui3DSelectsDlg::~CKvGui3DSelectsDlg() = default;

void CKvGui3DSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strOwner = k3DOwner;
    m_strMainTable = DatasetTable(m_strOwner, m_strDataset, "_3D_HDR");
}

bool CKvGui3DSelectsDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(k3DTitle);
    for (const CriterionRow& row : Rows3D())
        AddSuperCtrl(MakeCriterionCtrl(this, row, m_strMainTable, IDC_DATE_FORMAT));
    Initialize();
    return true;
}
