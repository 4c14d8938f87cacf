// The culture line selection dialogs: county and state lines, survey
// abstracts, township and section, land culture.
#include "KvGuiCultureSelectsDlgs.h"

#include "KvGuiFilterComboSuperCtrl.h"
#include "KvGuiSelectComboSuperCtrl.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

#include <QComboBox>

namespace {

using namespace kvselect;

// One culture dialog: its title, culture table suffix and main column.
struct Culture
{
    const char* title;
    const char* suffix;
    const char* mainColumn;
};

const Culture kCounty = {"Detail Selection - County Line", "_SCI", "CULTNAME"};
const Culture kState = {"Detail Selection - State Line", "_SCI", "CULTNAME"};
const Culture kSurvey = {"Detail Selection - Survey and Abstract", "_SAI", "REFNUM"};
const Culture kTwnSec = {"Detail Selection - Township and Section", "_TRI", "REFNUM"};
const Culture kLand = {"Detail Selection - Land Culture", "_CUI", "REFNUM"};

const CriterionRow kCountyRow = ComboCriterion(18268, "County", 18269, 18270, 18271, 18272, "CULTNAME", "CULTNAME");
const CriterionRow kStateRow = ComboCriterion(18274, "State", 18275, 18276, 18277, 18278, "CULTNAME", "CULTNAME");
const CriterionRow kSurveyRow = ComboCriterion(18247, "Area Code", 18248, 18249, 18250, 18251, "AREACODE", "AREACODE");
const CriterionRow kTwnSecRow = ComboCriterion(18235, "Name", 18236, 18237, 18238, 18239, "ltrim(upper(TRKEY))",
                                               "ltrim(upper(TRKEY))");

// The land culture rows with their fixed class codes.
struct LandRow
{
    CriterionRow criterion;
    std::vector<const char*> codes;
};

const std::vector<LandRow>& LandRows()
{
    static const std::vector<LandRow> rows = {
        {ComboCriterion(18252, "Political Class", 18253, 18254, 18255, 18256, "LANDCULTURE_POLITICAL_CLASS", "SVCLASS"),
         {"10", "20"}},
        {ComboCriterion(18257, "Railroad Class", 18258, 18259, 18260, 18261, "LANDCULTURE_RAILROAD_CLASS", "SVCLASS"),
         {"60", "61", "62"}},
        {ComboCriterion(18262, "Water Features", 18263, 18264, 18265, 18266, "LANDCULTURE_WATERFEATURE", "SVCLASS"),
         {"30", "31", "32", "33", "34", "35", "36"}},
        {ComboCriterion(18235, "Utility Class", 18238, 1075, 18241, 18244, "LANDCULTURE_UTILITY", "SVCLASS"),
         {"70", "71", "72", "73"}},
        {ComboCriterion(18236, "Transportation", 18240, 1076, 18242, 18245, "LANDCULTURE_TRANSPORTATION", "SVCLASS"),
         {"40", "41", "42", "43"}},
        {ComboCriterion(18237, "Miscellaneous", 18239, 1077, 18243, 18246, "LANDCULTURE_MISC", "SVCLASS"),
         {"80", "90"}},
    };
    return rows;
}

kvui::DialogResource OneRowTemplate(int idd, const Culture& c, const CriterionRow& row)
{
    return SelectTemplate(idd, c.title, {row.row});
}

} // namespace

// The five derive from one culture base, which keeps their table; each
// is otherwise the plain selection dialog of its criteria.
CKvGuiCultureSelectsDlg::CKvGuiCultureSelectsDlg(CKvSettings* settings, std::string prefix,
                                                 const kvui::DialogResource& resource, QWidget* parent,
                                                 bool standAlone, E_DATASET_INDEX family, const char* title,
                                                 const char* suffix, const char* mainColumn)
    : CKvGuiSelectDlg(settings, std::move(prefix), resource, parent, standAlone, family, false)
    , m_pszTitle(title)
    , m_pszSuffix(suffix)
{
    m_strCultureTable = DatasetTable(m_strOwner, m_strDataset, m_pszSuffix);
    m_strMainTable = m_strCultureTable;
    m_strMainColumn = mainColumn;
    m_strWinTitle = title;
    setWindowTitle(title);
}

CKvGuiCultureSelectsDlg::~CKvGuiCultureSelectsDlg() = default;

void CKvGuiCultureSelectsDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    m_strCultureTable = DatasetTable(m_strOwner, m_strDataset, m_pszSuffix);
    m_strMainTable = m_strCultureTable;
}

void CKvGuiCultureSelectsDlg::InitCulture()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(m_pszTitle);
}

CKvGuiCountySelectsDlg::CKvGuiCountySelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiCultureSelectsDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_SCI_COUNTY, kCounty.title,
                              kCounty.suffix, kCounty.mainColumn)
{
}

CKvGuiCountySelectsDlg::~CKvGuiCountySelectsDlg() = default;

CKvGuiStateSelectsDlg::CKvGuiStateSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiCultureSelectsDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_SCI_STATE, kState.title,
                              kState.suffix, kState.mainColumn)
{
}

CKvGuiStateSelectsDlg::~CKvGuiStateSelectsDlg() = default;

CKvGuiSurveyAbstractSelectsDlg::CKvGuiSurveyAbstractSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiCultureSelectsDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_SAI, kSurvey.title,
                              kSurvey.suffix, kSurvey.mainColumn)
{
}

CKvGuiSurveyAbstractSelectsDlg::~CKvGuiSurveyAbstractSelectsDlg() = default;

CKvGuiTwnSecSelectsDlg::CKvGuiTwnSecSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiCultureSelectsDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_TRI, kTwnSec.title,
                              kTwnSec.suffix, kTwnSec.mainColumn)
{
}

CKvGuiTwnSecSelectsDlg::~CKvGuiTwnSecSelectsDlg() = default;

CKvGuiLandCultureSelectsDlg::CKvGuiLandCultureSelectsDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiCultureSelectsDlg(settings, std::move(prefix), Resource(), parent, standAlone, DSI_CUI, kLand.title,
                              kLand.suffix, kLand.mainColumn)
{
}

CKvGuiLandCultureSelectsDlg::~CKvGuiLandCultureSelectsDlg() = default;


const kvui::DialogResource& CKvGuiCountySelectsDlg::Resource()
{
    static const kvui::DialogResource r = OneRowTemplate(IDD, kCounty, kCountyRow);
    return r;
}

bool CKvGuiCountySelectsDlg::OnInitDialog()
{
    InitCulture();
    const CriterionRow& r = kCountyRow;
    AddSuperCtrl(new CKvGuiFilterComboSuperCtrl(this, r.row.label, r.row.value, r.row.listButton, r.row.selectRadio,
                                                r.row.rejectRadio, r.column,
                                                DatasetTable(m_strOwner, m_strDataset, "_SCI"), r.key,
                                                " AND (subclass = '30') "));
    Initialize();
    return true;
}

const kvui::DialogResource& CKvGuiStateSelectsDlg::Resource()
{
    static const kvui::DialogResource r = OneRowTemplate(IDD, kState, kStateRow);
    return r;
}

bool CKvGuiStateSelectsDlg::OnInitDialog()
{
    InitCulture();
    const CriterionRow& r = kStateRow;
    AddSuperCtrl(new CKvGuiFilterComboSuperCtrl(this, r.row.label, r.row.value, r.row.listButton, r.row.selectRadio,
                                                r.row.rejectRadio, r.column,
                                                DatasetTable(m_strOwner, m_strDataset, "_SCI"), r.key,
                                                " AND (subclass = '10') "));
    Initialize();
    return true;
}

const kvui::DialogResource& CKvGuiSurveyAbstractSelectsDlg::Resource()
{
    static const kvui::DialogResource r = OneRowTemplate(IDD, kSurvey, kSurveyRow);
    return r;
}

bool CKvGuiSurveyAbstractSelectsDlg::OnInitDialog()
{
    InitCulture();
    AddSuperCtrl(MakeCriterionCtrl(this, kSurveyRow, m_strMainTable, 0));
    Initialize();
    return true;
}

const kvui::DialogResource& CKvGuiTwnSecSelectsDlg::Resource()
{
    static const kvui::DialogResource r = OneRowTemplate(IDD, kTwnSec, kTwnSecRow);
    return r;
}

bool CKvGuiTwnSecSelectsDlg::OnInitDialog()
{
    InitCulture();
    AddSuperCtrl(MakeCriterionCtrl(this, kTwnSecRow, DatasetTable(m_strOwner, m_strDataset, "_TRI"), 0));
    Initialize();
    return true;
}

const kvui::DialogResource& CKvGuiLandCultureSelectsDlg::Resource()
{
    static const kvui::DialogResource r = [] {
        std::vector<SelectRow> rows;
        for (const LandRow& l : LandRows())
            rows.push_back(l.criterion.row);
        kvui::DialogResource t = SelectTemplate(IDD, kLand.title, rows);
        for (const LandRow& l : LandRows()) {
            t = WithStyle(std::move(t), l.criterion.row.selectRadio, kvui::st::Hidden);
            t = WithStyle(std::move(t), l.criterion.row.rejectRadio, kvui::st::Hidden);
        }
        return t;
    }();
    return r;
}

bool CKvGuiLandCultureSelectsDlg::OnInitDialog()
{
    InitCulture();
    const std::string table = DatasetTable(m_strOwner, m_strDataset, "_CUI CUI");
    for (const LandRow& l : LandRows()) {
        CKvGuiSelectSuperCtrl* row = MakeCriterionCtrl(this, l.criterion, table, 0);
        // fixed codes: no list query, no "Loading..."
        row->SetStartQuery(false);
        AddFixedEntries(Item<QComboBox>(l.criterion.row.value), l.codes);
        AddSuperCtrl(row);
    }
    Initialize();
    return true;
}
