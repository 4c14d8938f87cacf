// The county-line and state-line sheets: the move of the old line keys,
// the options page shared by both layers with its two rules and the GIS
// restriction, and the two qualifier pages.
#include "KvGuiCountyStateSheets.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiNumberField_p.h"
#include "KvGuiPageBinding_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

using namespace kvui;

namespace {

// The texts that differ between the two options pages.
struct OptionTexts
{
    const char* postName;
    const char* heightLabel;
    int heightLabelId, colorLabelId;
};

DialogResource OptionsLayout(int id, const KvLineNameLayout& s, const OptionTexts& t)
{
    DialogResource r;
    r.id = id;
    r.caption = "Line and Text Options";
    r.cx = 330;
    r.cy = 230;
    r.style = 0;
    r.controls = {
        {IDC_STATIC, Kind::GroupBox, "Line Options", 7, 7, 316, 44, 0},
        {s.byDistance, Kind::CheckBox, "Post Points By Distance", 15, 24, 110, 10, 0},
        {s.distanceLabel, Kind::Static, "Distance Value (In.)", 135, 25, 78, 8, 0},
        {s.distanceEdit, Kind::Edit, "", 215, 23, 40, 12, st::AutoHScroll},
        {s.distanceSpin, Kind::UpDown, "", 255, 23, 10, 12, 0},
        {IDC_STATIC, Kind::GroupBox, "Text Options", 7, 58, 316, 76, 0},
        {s.postName, Kind::CheckBox, t.postName, 15, 74, 100, 10, 0},
        {s.checkFit, Kind::CheckBox, "Check Fit", 130, 74, 60, 10, 0},
        {s.centerAll, Kind::CheckBox, "Center All Text", 205, 74, 80, 10, 0},
        {t.colorLabelId, Kind::Static, "Color:", 15, 100, 24, 8, 0},
        {s.color, Kind::Button, "FULCLRBTN", 42, 98, 38, 12, 0},
        {s.weightLabel, Kind::Static, "Weight:", 95, 100, 30, 8, 0},
        {s.weight, Kind::Button, "WIDTHBTN", 128, 98, 38, 12, 0},
        {t.heightLabelId, Kind::Static, t.heightLabel, 180, 100, 50, 8, 0},
        {s.heightEdit, Kind::Edit, "", 232, 98, 40, 12, st::AutoHScroll},
        {s.heightSpin, Kind::UpDown, "", 272, 98, 10, 12, 0},
    };
    return r;
}

std::optional<double> StoredOr(const CKvSettings& settings, const std::string& key, double fallback)
{
    double value = fallback;
    settings.GetDouble(key, value);
    return value;
}

} // namespace

namespace kvsheet {

void MoveOldLineKeys(CKvSettings& settings, const std::string& post, const std::string& prefix)
{
    const std::string set = post + "\\USET#0\\";
    bool plot = false;
    if (settings.GetBoolean(post + "\\" + prefix + "POST_LINE", plot)) {
        settings.SetBoolean(set + KVS_PLOT_BOUNDARY, plot);
        settings.Delete(post + "\\" + prefix + "POST_LINE");
    }
    const std::pair<const char*, const std::string*> integers[] = {
        {"LINE_COLOR", &KVS_COLOR}, {"LINE_TYPE", &KVS_TYPE}, {"LINE_WIDTH", &KVS_WIDTH}};
    for (const auto& [old, current] : integers) {
        int value = 0;
        const std::string key = post + "\\" + prefix + old;
        if (settings.GetInteger(key, value)) {
            settings.SetInteger(set + *current, value);
            settings.Delete(key);
        }
    }
}

} // namespace kvsheet

// --- the options pages ------------------------------------------------------------------

CKvGuiLineNameOptPg::CKvGuiLineNameOptPg(const DialogResource& resource, const KvLineNameLayout& layout,
                                         CKvProjectInfo* info)
    : CKvGuiPropertyPage(resource)
    , m_layout(layout)
    , m_pProjInfo(info)
{
    OnCommand(m_layout.byDistance, [this] { OnPostByDistance(); });
    OnCommand(m_layout.postName, [this] { OnPostName(); });
}

CKvGuiLineNameOptPg::~CKvGuiLineNameOptPg() = default;

bool CKvGuiLineNameOptPg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

std::string CKvGuiLineNameOptPg::Key(const std::string& post, const char* word) const
{
    return post + "\\" + m_layout.prefix + word;
}

bool CKvGuiLineNameOptPg::OnInitDialog()
{
    for (int id : {m_layout.postName, m_layout.byDistance, m_layout.checkFit, m_layout.centerAll})
        EnableItem(id, true);
    m_pColor = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, m_layout.color, DLG_BASIC_COLOR, this);
    m_pColor->SetChange(8);
    m_pWeight = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, m_layout.weight, DLG_LINE_WIDTH, this);
    m_pWeight->SetEventType(EVT_POPUP);
    m_pWeight->SetChange(m_layout.initialWeight);
    const auto number = [this](CNumEdit*& edit, int editId, CNumSpinCtrl*& spin, int spinId) {
        edit = new CNumEdit;
        Place(editId, edit);
        edit->SetRange(0.0, 1.0);
        edit->SetDelta(0.01);
        spin = new CNumSpinCtrl;
        Place(spinId, spin);
        spin->SetBuddy(edit);
        spin->SetRange(0.0, 1.0);
        spin->SetDelta(0.01);
    };
    number(m_pHeight, m_layout.heightEdit, m_pHeightSpin, m_layout.heightSpin);
    number(m_pDistance, m_layout.distanceEdit, m_pDistanceSpin, m_layout.distanceSpin);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiLineNameOptPg::ApplyDistanceRule()
{
    const bool on = IsDlgButtonChecked(m_layout.byDistance);
    EnableItem(m_layout.distanceEdit, on);
    EnableItem(m_layout.distanceSpin, on);
}

void CKvGuiLineNameOptPg::ApplyNameRule()
{
    const bool on = IsDlgButtonChecked(m_layout.postName);
    for (int id : {m_layout.color, m_layout.weight, m_layout.heightEdit, m_layout.heightSpin, m_layout.checkFit,
                   m_layout.centerAll})
        EnableItem(id, on);
}

void CKvGuiLineNameOptPg::ApplyGisRestriction()
{
    if (!IsGIS())
        return;
    for (int id : {m_layout.checkFit, m_layout.byDistance, m_layout.distanceSpin, m_layout.distanceEdit,
                   m_layout.distanceLabel, m_layout.weightLabel, m_layout.weight})
        EnableItem(id, false);
}

void CKvGuiLineNameOptPg::OnPostByDistance()
{
    ApplyDistanceRule();
    // The restriction after every rule, not only after a refresh: a click
    // would otherwise give a GIS project its distance back.
    ApplyGisRestriction();
}

void CKvGuiLineNameOptPg::OnPostName()
{
    ApplyNameRule();
    ApplyGisRestriction();
}

void CKvGuiLineNameOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    if (m_layout.movesOldKeys)
        kvsheet::MoveOldLineKeys(*settings, post, m_layout.prefix);

    const struct
    {
        int id;
        const char* word;
        bool fallback;
    } checks[] = {{m_layout.postName, "POST_NAME", true},
                  {m_layout.byDistance, "POST_BY_DIST", false},
                  {m_layout.checkFit, "CHECKFIT", false},
                  {m_layout.centerAll, "CENTER_ALL_TEXT", true}};
    for (const auto& c : checks) {
        bool on = c.fallback;
        settings->GetBoolean(Key(post, c.word), on);
        CheckDlgButton(c.id, on);
    }
    int color = 8, weight = 0;
    settings->GetInteger(Key(post, "TEXT_COLOR"), color);
    settings->GetInteger(Key(post, "TEXT_WEIGHT"), weight);
    m_pColor->SetChange(color);
    m_pWeight->SetChange(weight);
    // A stored number outside 0 to 1 leaves its field empty: it then
    // writes nothing.
    kvsheet::LoadNumberField(m_pHeight, {StoredOr(*settings, Key(post, "TEXT_HEIGHT"), 0.1)});
    kvsheet::LoadNumberField(m_pDistance, {StoredOr(*settings, Key(post, "DIST"), 0.03)});

    ApplyDistanceRule();
    ApplyNameRule();
    ApplyGisRestriction();
}

void CKvGuiLineNameOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetBoolean(Key(post, "POST_NAME"), IsDlgButtonChecked(m_layout.postName));
    settings->SetBoolean(Key(post, "POST_BY_DIST"), IsDlgButtonChecked(m_layout.byDistance));
    settings->SetBoolean(Key(post, "CHECKFIT"), IsDlgButtonChecked(m_layout.checkFit));
    settings->SetBoolean(Key(post, "CENTER_ALL_TEXT"), IsDlgButtonChecked(m_layout.centerAll));
    settings->SetInteger(Key(post, "TEXT_COLOR"), m_pColor->GetCWTValue());
    settings->SetInteger(Key(post, "TEXT_WEIGHT"), m_pWeight->GetCWTValue());
    // An empty field, or one that refused the stored number, writes nothing
    // (not 0, the lower end of its range).
    if (const std::optional<double> height = kvsheet::NumberFieldValue(m_pHeight))
        settings->SetDouble(Key(post, "TEXT_HEIGHT"), *height);
    if (const std::optional<double> distance = kvsheet::NumberFieldValue(m_pDistance))
        settings->SetDouble(Key(post, "DIST"), *distance);
}

const KvLineNameLayout& CKvGuiCLOpt::PageLayout()
{
    static const KvLineNameLayout s{"CL_",    IDC_POST_NAME, IDC_POST_BY_DIST, IDC_CHECKFIT,    IDC_CENTER_ALL,
                                    IDC_COLOR, IDC_WEIGHT,   IDC_WEIGHT_LABEL, 1,               IDC_HEIGHT,
                                    IDC_HEIGHT_SPIN, IDC_DIST, IDC_DIST_SPIN,  IDC_DIST_LABEL,  false};
    return s;
}

const DialogResource& CKvGuiCLOpt::Resource()
{
    static const DialogResource r =
        OptionsLayout(IDD, PageLayout(), {"Post County Name", "Height: (In.)", IDC_STATIC, IDC_STATIC});
    return r;
}

CKvGuiCLOpt::CKvGuiCLOpt(CKvProjectInfo* info)
    : CKvGuiLineNameOptPg(Resource(), PageLayout(), info)
{
}

const KvLineNameLayout& CKvGuiSLOpt::PageLayout()
{
    static const KvLineNameLayout s{"SL_",    IDC_POST_NAME, IDC_POST_BY_DIST, IDC_CHECKFIT,    IDC_CENTER_ALL,
                                    IDC_COLOR, IDC_WEIGHT,   IDC_WEIGHT_LABEL, 0,               IDC_HEIGHT,
                                    IDC_HEIGHT_SPIN, IDC_DIST, IDC_DIST_SPIN,  IDC_DIST_LABEL,  true};
    return s;
}

const DialogResource& CKvGuiSLOpt::Resource()
{
    static const DialogResource r = [] {
        DialogResource d = OptionsLayout(IDD, PageLayout(), {"Post State Name", "Height (In.) :", 23573, 23571});
        // the line style and dataset of an earlier form, never shown
        const std::vector<Control> hidden = {
            {IDC_POST_LINES, Kind::CheckBox, "Post State Lines", 15, 150, 80, 10, st::Hidden},
            {23562, Kind::Static, "Width:", 100, 151, 24, 8, st::Hidden},
            {23563, Kind::Button, "WIDTHBTN", 126, 149, 38, 12, st::Hidden},
            {23564, Kind::Static, "Type:", 170, 151, 22, 8, st::Hidden},
            {23565, Kind::Button, "LINEBTN", 194, 149, 38, 12, st::Hidden},
            {23566, Kind::Static, "Color:", 238, 151, 24, 8, st::Hidden},
            {23567, Kind::Button, "FULCLRBTN", 264, 149, 38, 12, st::Hidden},
            {23188, Kind::Static, "Dataset:", 15, 172, 32, 8, st::Hidden},
            {23189, Kind::ComboBox, "", 50, 170, 120, 90, st::DropList | st::Sort | st::Hidden},
        };
        d.controls.insert(d.controls.end(), hidden.begin(), hidden.end());
        return d;
    }();
    return r;
}

CKvGuiSLOpt::CKvGuiSLOpt(CKvProjectInfo* info)
    : CKvGuiLineNameOptPg(Resource(), PageLayout(), info)
{
}

// --- the qualifier pages ----------------------------------------------------------------

namespace {

// Neither layer fills its areas nor bands them.
void HideFillAndBand(CKvGuiQualifierPg& page)
{
    for (int id : {int(CKvGuiQualifierPg::IDC_COLOR_FILL), int(CKvGuiQualifierPg::IDC_FILL_COLOR_LABEL),
                   int(CKvGuiQualifierPg::IDC_FILL_COLOR), int(CKvGuiQualifierPg::IDC_COLOR_BAND), 24207,
                   int(CKvGuiQualifierPg::IDC_BAND_WIDTH), int(CKvGuiQualifierPg::IDC_BAND_SPIN)})
        page.ShowItem(id, false);
}

} // namespace

CKvGuiCLQualifierPg::CKvGuiCLQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
}

CKvGuiCLQualifierPg::~CKvGuiCLQualifierPg() = default;

bool CKvGuiCLQualifierPg::OnInitDialog()
{
    SetLayer(L_COUNTY_LINES);
    SetDatasetCtrl(DSI_SCI_COUNTY, IDC_DATASET);
    HideFillAndBand(*this);
    if (CKvSettings* settings = GetSettings())
        kvsheet::MoveOldLineKeys(*settings, GetPost(), "CL_");
    return CKvGuiQualifierPg::OnInitDialog();
}

CKvGuiSelectDlg* CKvGuiCLQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_COUNTY_LINES, settings, prefix, this);
}

CKvGuiSLQualifierPg::CKvGuiSLQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
}

CKvGuiSLQualifierPg::~CKvGuiSLQualifierPg() = default;

bool CKvGuiSLQualifierPg::OnInitDialog()
{
    SetLayer(L_STATE_LINES);
    SetDatasetCtrl(DSI_SCI_STATE, IDC_DATASET);
    HideFillAndBand(*this);
    if (CKvSettings* settings = GetSettings())
        kvsheet::MoveOldLineKeys(*settings, GetPost(), "SL_");
    return CKvGuiQualifierPg::OnInitDialog();
}

CKvGuiSelectDlg* CKvGuiSLQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_STATE_LINES, settings, prefix, this);
}

// --- the sheets ------------------------------------------------------------------------------

CKvGuiCLSheet::CKvGuiCLSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pOptionsPg(new CKvGuiCLOpt(info))
    , m_pQualifierPg(new CKvGuiCLQualifierPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pOptionsPg);
}

CKvGuiCLSheet::CKvGuiCLSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiCLSheet::~CKvGuiCLSheet()
{
    delete m_pQualifierPg;
    delete m_pOptionsPg;
}

CKvGuiSLSheet::CKvGuiSLSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pOptionsPg(new CKvGuiSLOpt(info))
    , m_pQualifierPg(new CKvGuiSLQualifierPg(info))
{
    AddPage(m_pQualifierPg);
    AddPage(m_pOptionsPg);
}

CKvGuiSLSheet::CKvGuiSLSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGuiSLSheet::~CKvGuiSLSheet()
{
    delete m_pOptionsPg;
    delete m_pQualifierPg;
}
