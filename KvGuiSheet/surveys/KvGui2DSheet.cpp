// The 2D Shotpoints sheet: its qualifier, annotation and line-number pages.
#include "KvGui2DSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiPointSymbolButton.h"
#include "KvGuiSheetMemory.h"
#include "KvGuiSheetPages_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QComboBox>

#include <cmath>
#include <sstream>

using namespace kvui;
using kvsheet::Hold;

// --- the sheet ---------------------------------------------------------------------------

CKvGui2DSheet::CKvGui2DSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
{
    m_pQualifierPg = new CKvGui2DQualifierPg(info);
    AddPage(m_pQualifierPg);
    if (!kvsheet::IsGisProject(info)) {
        m_pAnnotationPg = new CKvGui2DAnnotationPg;
        AddPage(m_pAnnotationPg);
    }
    m_pLineNumPg = new CKvGui2DLineNumOptPg(info);
    AddPage(m_pLineNumPg);
}

CKvGui2DSheet::CKvGui2DSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGui2DSheet::~CKvGui2DSheet()
{
    delete m_pQualifierPg;
    delete m_pAnnotationPg;
    delete m_pLineNumPg;
}

// --- the qualifier page ------------------------------------------------------------------

namespace {

using QualPg = CKvGui2DQualifierPg;
const kvsheet::QualifierIds kQualifierIds = {
    QualPg::IDC_DATASET, QualPg::IDC_ALL,       QualPg::IDC_SELECT, QualPg::IDC_LIST,   QualPg::IDC_NEW,
    QualPg::IDC_DELETE,  QualPg::IDC_MOVE_UP,   QualPg::IDC_MOVE_DOWN, QualPg::IDC_EDIT, QualPg::IDC_IMPORT,
    QualPg::IDC_EXPORT,  QualPg::IDC_RENAME};

} // namespace

const DialogResource& CKvGui2DQualifierPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Qualifier Sets", "MS Sans Serif", 8, 330, 230, 0,
                         kvsheet::QualifierSetRows(kQualifierIds, "All Shot Points", 110)};
        d.controls.insert(d.controls.end(), {
            {IDC_TRACK_LINE, Kind::CheckBox, "Post Track Line", 15, 184, 70, 10, 0},
            {IDC_STATIC, Kind::Static, "Width:", 90, 186, 24, 8, 0},
            {IDC_WIDTH, Kind::Button, "WIDTHBTN", 114, 184, 38, 12, 0},
            {IDC_TYPE_LABEL, Kind::Static, "Type:", 160, 186, 22, 8, 0},
            {IDC_TYPE, Kind::Button, "LINEBTN", 184, 184, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 230, 186, 24, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 256, 184, 38, 12, 0},
        });
        return d;
    }();
    return r;
}

CKvGui2DQualifierPg::CKvGui2DQualifierPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_TRACK_LINE, [this] { OnTrackLine(); });
}

CKvGui2DQualifierPg::~CKvGui2DQualifierPg() = default;

bool CKvGui2DQualifierPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGui2DQualifierPg::OnInitDialog()
{
    kvsheet::BindQualifierSet(m_qualSetCtrl, *this, kQualifierIds, DSI_2D, GetSettings(), GetPost());
    m_qualSetCtrl.AddCheckBox(Item<QAbstractButton>(IDC_TRACK_LINE), KVS_POST_2D_TRACK_LINE);
    if (IsGIS()) {
        EnableItem(IDC_TRACK_LINE, false);
    } else {
        EnableItem(IDC_TRACK_LINE, true);
        for (int id : {IDC_COLOR, IDC_WIDTH, IDC_TYPE})
            m_qualSetCtrl.SetCtrlAssociation(IDC_TRACK_LINE, id);
    }
    using kvsheet::LoadValueButton;
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 5),
                                    KVS_COLOR);
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WIDTH, DLG_LINE_WIDTH, false, 0),
                                    KVS_WIDTH);
    m_qualSetCtrl.AddBoundaryButton(LoadValueButton(*this, new CKvGuiLineTypeButton, IDC_TYPE, DLG_LINE_TYPE, false, 0),
                                    KVS_TYPE);
    Connect(IDC_DATASET, Notify::SelChange, [this] { OnDatasetChange(); });
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

// The track-line rule, then the GIS project's fixed track line and no type.
void CKvGui2DQualifierPg::ApplyGisRule()
{
    const bool gis = IsGIS();
    EnableItem(IDC_TRACK_LINE, !gis);
    const bool active = IsDlgButtonChecked(IDC_ALL) ||
                        (IsDlgButtonChecked(IDC_SELECT) && kvsheet::CurSel(m_qualSetCtrl.GetList()) >= 0);
    if (active) {
        const bool track = IsDlgButtonChecked(IDC_TRACK_LINE);
        for (int id : {IDC_COLOR, IDC_WIDTH, IDC_TYPE})
            EnableItem(id, track);
    } else {
        for (int id : {IDC_TRACK_LINE, IDC_COLOR, IDC_WIDTH, IDC_TYPE})
            EnableItem(id, false);
    }
    if (gis) {
        EnableItem(IDC_TYPE, false);
        EnableItem(IDC_TYPE_LABEL, false);
        CheckDlgButton(IDC_TRACK_LINE, true);
        EnableItem(IDC_TRACK_LINE, false);
    }
    m_qualSetCtrl.UpDateSettings(GetSettings(), GetPost());
}

void CKvGui2DQualifierPg::OnDatasetChange()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || m_bBusy || !settings)
        return;
    const std::string post = GetPost();
    const std::string set = "USET#" + std::to_string(m_qualSetCtrl.GetNewUSet(settings, post));
    settings->SetString(post + "\\" + set + "\\" + KVS_DATASET, GetDlgItemText(IDC_DATASET));
}

void CKvGui2DQualifierPg::OnTrackLine()
{
    if (m_bBound && !m_bBusy)
        ApplyGisRule();
}

bool CKvGui2DQualifierPg::PreDispatch(int id, int code)
{
    if (!m_bBound || m_bBusy || (code != nc::Clicked && code != nc::SelChange))
        return false;
    CKvSettings* settings = GetSettings();
    const std::string post = GetPost();
    if (kvsheet::IsSetCommand(kQualifierIds, id)) {
        if (kvsheet::RunSetCommand(m_qualSetCtrl, *this, id, code, kQualifierIds, settings, post, L_2D_SHOTPOINTS)) {
            const kvsheet::BusyScope busy(m_bBusy);
            ApplyGisRule();
        }
    } else if (id == IDC_WIDTH || id == IDC_TYPE || id == IDC_COLOR) {
        m_qualSetCtrl.UpDateSettings(settings, post);
    }
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGui2DQualifierPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    const kvsheet::BusyScope busy(m_bBusy);
    m_qualSetCtrl.SetDatasetFlag(kvsheet::Memory().shotpoint2DDatasetFlag);
    std::string lastDataset = "GULF_MEXICO";
    m_qualSetCtrl.RefreshData(settings, post, lastDataset);
    if (IsDlgButtonChecked(IDC_ALL)) {
        const std::string key = post + "\\" + KVS_USET_0 + "\\" + KVS_POST_2D_TRACK_LINE;
        bool track = true;
        if (settings->GetBoolean(key, track))
            CheckDlgButton(IDC_TRACK_LINE, track);
        else {
            CheckDlgButton(IDC_TRACK_LINE, true);
            settings->SetBoolean(key, true);
        }
    }
    m_qualSetCtrl.UpDateButton(settings, post);
    ApplyGisRule();
}

void CKvGui2DQualifierPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    m_qualSetCtrl.SaveData(settings, GetPost());
    kvsheet::Memory().shotpoint2DDatasetFlag = m_qualSetCtrl.GetDatasetFlag();
}

// --- the annotation page -----------------------------------------------------------------

namespace {

using AnnPg = CKvGui2DAnnotationPg;

const std::vector<kvsheet::Binding>& AnnotationRows()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_POST_BY_DIST, AnnPg::IDC_BY_DISTANCE, Hold::Check},
        {KVS_POST_BY_INC, AnnPg::IDC_BY_INCREMENT, Hold::Check},
        {KVS_POST_DB_PTS, AnnPg::IDC_DB_POINTS, Hold::Check},
        {KVS_POST_SYMBOL_ON_OFF, AnnPg::IDC_POST_SYMBOL, Hold::Check},
        {KVS_2D_SAME_SYMBOL_COLOR, AnnPg::IDC_SYMBOL_SAME_COLOR, Hold::Check},
        {KVS_2D_SYMBOL_COLOR, AnnPg::IDC_SYMBOL_COLOR, Hold::ValueButton, 5},
        {KVS_2D_SYMBOL_WEIGHT, AnnPg::IDC_SYMBOL_WEIGHT, Hold::ValueButton, 0},
        {KVS_2D_SYMBOL_TYPE, AnnPg::IDC_SYMBOL_TYPE, Hold::PointSymbol, 3},
        {KVS_2D_SYMBOL_SIZE, AnnPg::IDC_SYMBOL_SIZE_SPIN, Hold::SpinDoubleKept, 0.02},
        {KVS_2D_PT_DISTANCE, AnnPg::IDC_DISTANCE_SPIN, Hold::SpinDoubleKept, 0.05},
        {KVS_2D_PT_INCREMENT, AnnPg::IDC_INCREMENT_SPIN, Hold::SpinIntKept, 10},
        {KVS_2D_OFFSET, AnnPg::IDC_OFFSET_SPIN, Hold::SpinIntKept, 0},
        {KVS_POST_ANNOTATION_ON_OFF, AnnPg::IDC_POST_ANNOTATION, Hold::Check},
        {KVS_ANNOTATE_FIRST_AND_LAST_PTS, AnnPg::IDC_FIRST_AND_LAST, Hold::Check},
        {KVS_2D_SAME_TEXT_COLOR, AnnPg::IDC_TEXT_SAME_COLOR, Hold::Check},
        {KVS_2D_TEXT_COLOR, AnnPg::IDC_TEXT_COLOR, Hold::ValueButton, 5},
        {KVS_2D_TEXT_WEIGHT, AnnPg::IDC_TEXT_WEIGHT, Hold::ValueButton, 0},
        {KVS_2D_TEXT_HEIGHT, AnnPg::IDC_TEXT_HEIGHT_SPIN, Hold::SpinDoubleKept, 0.06},
        {KVS_2D_TEXT_DISTANCE, AnnPg::IDC_TEXT_DISTANCE_SPIN, Hold::SpinDoubleKept, 2.0},
        {KVS_2D_TEXT_INCREMENT, AnnPg::IDC_TEXT_INCREMENT_SPIN, Hold::SpinIntKept, 40},
        {KVS_2D_TEXT_LOCATION, AnnPg::IDC_LOCATION, Hold::ListEntry, 0, "RIGHT"},
    };
    return rows;
}

// The number edits of the page: edit, spin, range and step.
struct NumberRow
{
    int edit, spin;
    double low, high, step;
};
const NumberRow kAnnotationNumbers[] = {
    {AnnPg::IDC_INCREMENT, AnnPg::IDC_INCREMENT_SPIN, 0, 1000, 1},
    {AnnPg::IDC_OFFSET, AnnPg::IDC_OFFSET_SPIN, 0, 100, 1},
    {AnnPg::IDC_DISTANCE, AnnPg::IDC_DISTANCE_SPIN, 0, 10, 0.01},
    {AnnPg::IDC_SYMBOL_SIZE, AnnPg::IDC_SYMBOL_SIZE_SPIN, 0, 1, 0.01},
    {AnnPg::IDC_TEXT_DISTANCE, AnnPg::IDC_TEXT_DISTANCE_SPIN, 0, 10, 0.01},
    {AnnPg::IDC_TEXT_INCREMENT, AnnPg::IDC_TEXT_INCREMENT_SPIN, 0, 1000, 1},
    {AnnPg::IDC_TEXT_HEIGHT, AnnPg::IDC_TEXT_HEIGHT_SPIN, 0, 1, 0.01},
};

double SpinPos(const KvDialog& page, int id)
{
    auto* spin = page.Item<CNumSpinCtrl>(id);
    return spin ? spin->GetPos() : 0.0;
}

void SetSpinPos(KvDialog& page, int id, double value)
{
    if (auto* spin = page.Item<CNumSpinCtrl>(id))
        spin->SetPos(value);
}

} // namespace

const DialogResource& CKvGui2DAnnotationPg::Resource()
{
    static const DialogResource r{
        IDD, "Annotation Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Posting Selections", 7, 4, 316, 26, 0},
            {IDC_BY_DISTANCE, Kind::RadioButton, "Post By Distance", 15, 15, 80, 10, st::Group},
            {IDC_BY_INCREMENT, Kind::RadioButton, "Post By Increment", 110, 15, 80, 10, 0},
            {IDC_DB_POINTS, Kind::RadioButton, "Post Database Points", 205, 15, 90, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Shot Point Symbol", 7, 34, 154, 190, 0},
            {IDC_POST_SYMBOL, Kind::CheckBox, "Post Symbol", 15, 46, 70, 10, 0},
            {IDC_STATIC, Kind::Static, "Increment", 15, 64, 50, 8, 0},
            {IDC_INCREMENT, Kind::Edit, "", 90, 62, 40, 12, st::AutoHScroll},
            {IDC_INCREMENT_SPIN, Kind::UpDown, "", 130, 62, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Offset", 15, 82, 50, 8, 0},
            {IDC_OFFSET, Kind::Edit, "", 90, 80, 40, 12, st::AutoHScroll},
            {IDC_OFFSET_SPIN, Kind::UpDown, "", 130, 80, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Distance (In.)", 15, 100, 60, 8, 0},
            {IDC_DISTANCE, Kind::Edit, "", 90, 98, 40, 12, st::AutoHScroll},
            {IDC_DISTANCE_SPIN, Kind::UpDown, "", 130, 98, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight", 15, 118, 50, 8, 0},
            {IDC_SYMBOL_WEIGHT, Kind::Button, "WIDTHBTN", 90, 116, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Type:", 15, 138, 50, 8, 0},
            {IDC_SYMBOL_TYPE, Kind::Button, "", 90, 134, 23, 18, 0},
            {IDC_STATIC, Kind::Static, "Size (In.)", 15, 160, 50, 8, 0},
            {IDC_SYMBOL_SIZE, Kind::Edit, "", 90, 158, 40, 12, st::AutoHScroll},
            {IDC_SYMBOL_SIZE_SPIN, Kind::UpDown, "", 130, 158, 10, 12, 0},
            {IDC_SYMBOL_SAME_COLOR, Kind::CheckBox, "Use the same Color as Lines", 15, 178, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Color", 15, 196, 50, 8, 0},
            {IDC_SYMBOL_COLOR, Kind::Button, "FULCLRBTN", 90, 194, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Annotation", 169, 34, 154, 190, 0},
            {IDC_POST_ANNOTATION, Kind::CheckBox, "Post Annotation", 177, 46, 80, 10, 0},
            {IDC_FIRST_AND_LAST, Kind::CheckBox, "Annotate First And Last Points Only", 177, 60, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Distance (In.)", 177, 78, 60, 8, 0},
            {IDC_TEXT_DISTANCE, Kind::Edit, "", 252, 76, 40, 12, st::AutoHScroll},
            {IDC_TEXT_DISTANCE_SPIN, Kind::UpDown, "", 292, 76, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Increment", 177, 96, 60, 8, 0},
            {IDC_TEXT_INCREMENT, Kind::Edit, "", 252, 94, 40, 12, st::AutoHScroll},
            {IDC_TEXT_INCREMENT_SPIN, Kind::UpDown, "", 292, 94, 10, 12, 0},
            {IDC_TEXT_SAME_COLOR, Kind::CheckBox, "Use the same Color as Lines", 177, 114, 140, 10, 0},
            {IDC_STATIC, Kind::Static, "Text Color", 177, 132, 60, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 252, 130, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight", 177, 150, 60, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 252, 148, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Height (In.)", 177, 168, 60, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 252, 166, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 292, 166, 10, 12, 0},
            {IDC_LOCATION_LABEL, Kind::Static, "Location", 177, 186, 60, 8, st::Hidden},
            {IDC_LOCATION, Kind::ComboBox, "", 252, 184, 60, 60, st::DropDown | st::Sort | st::VScroll | st::Hidden},
        }};
    return r;
}

CKvGui2DAnnotationPg::CKvGui2DAnnotationPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_BY_DISTANCE, [this] { OnDistance(); });
    OnCommand(IDC_BY_INCREMENT, [this] { OnIncrement(); });
    OnCommand(IDC_DB_POINTS, [this] { OnDatabasePoints(); });
    OnCommand(IDC_POST_SYMBOL, [this] { OnPostSymbol(); });
    OnCommand(IDC_SYMBOL_SAME_COLOR, [this] { OnSymbolSameColor(); });
    OnCommand(IDC_POST_ANNOTATION, [this] { OnPostAnnotation(); });
    OnCommand(IDC_FIRST_AND_LAST, [this] { OnFirstAndLast(); });
    OnCommand(IDC_TEXT_SAME_COLOR, [this] { OnTextSameColor(); });
}

CKvGui2DAnnotationPg::~CKvGui2DAnnotationPg() = default;

bool CKvGui2DAnnotationPg::OnInitDialog()
{
    for (const NumberRow& n : kAnnotationNumbers)
        kvsheet::PlaceNumber(*this, n.edit, n.spin, n.low, n.high, n.step);
    using kvsheet::LoadValueButton;
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_SYMBOL_COLOR, DLG_BASIC_COLOR, true, 5);
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, true, 5);
    LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_SYMBOL_WEIGHT, DLG_LINE_WIDTH, true, 0);
    LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, true, 0);
    auto* symbol = new CKvGuiPointSymbolButton;
    symbol->m_nPopup = 1;
    if (symbol->AutoLoad(IDC_SYMBOL_TYPE, this))
        symbol->SetChange(13024);
    else
        delete symbol;
    kvsheet::FillCombo(Item<QComboBox>(IDC_LOCATION), {"RIGHT", "LEFT"});
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGui2DAnnotationPg::EnableAll(std::initializer_list<int> ids, bool enable)
{
    for (int id : ids)
        EnableItem(id, enable);
}

void CKvGui2DAnnotationPg::OnPostSymbol()
{
    const bool on = IsDlgButtonChecked(IDC_POST_SYMBOL);
    EnableAll({IDC_SYMBOL_SAME_COLOR, IDC_SYMBOL_COLOR, IDC_SYMBOL_TYPE, IDC_SYMBOL_WEIGHT, IDC_SYMBOL_SIZE,
               IDC_SYMBOL_SIZE_SPIN, IDC_DISTANCE, IDC_DISTANCE_SPIN, IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET,
               IDC_OFFSET_SPIN},
              on);
    if (!on)
        return;
    OnSymbolSameColor();
    OnDistance();
    OnIncrement();
    OnDatabasePoints();
}

void CKvGui2DAnnotationPg::OnPostAnnotation()
{
    const bool on = IsDlgButtonChecked(IDC_POST_ANNOTATION);
    EnableAll({IDC_FIRST_AND_LAST, IDC_TEXT_SAME_COLOR, IDC_TEXT_COLOR, IDC_TEXT_WEIGHT, IDC_TEXT_HEIGHT,
               IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_DISTANCE, IDC_TEXT_DISTANCE_SPIN, IDC_TEXT_INCREMENT,
               IDC_TEXT_INCREMENT_SPIN, IDC_LOCATION},
              on);
    if (!on)
        return;
    OnFirstAndLast();
    OnTextSameColor();
    OnDistance();
    OnIncrement();
    OnDatabasePoints();
}

void CKvGui2DAnnotationPg::OnDistance()
{
    if (!IsDlgButtonChecked(IDC_BY_DISTANCE))
        return;
    if (IsDlgButtonChecked(IDC_POST_SYMBOL)) {
        EnableAll({IDC_DISTANCE, IDC_DISTANCE_SPIN}, true);
        EnableAll({IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET, IDC_OFFSET_SPIN}, false);
    }
    if (IsDlgButtonChecked(IDC_POST_ANNOTATION) && !IsDlgButtonChecked(IDC_FIRST_AND_LAST)) {
        EnableAll({IDC_TEXT_DISTANCE, IDC_TEXT_DISTANCE_SPIN}, true);
        EnableAll({IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN}, false);
    }
}

void CKvGui2DAnnotationPg::OnIncrement()
{
    if (!IsDlgButtonChecked(IDC_BY_INCREMENT))
        return;
    if (IsDlgButtonChecked(IDC_POST_SYMBOL)) {
        EnableAll({IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET, IDC_OFFSET_SPIN}, true);
        EnableAll({IDC_DISTANCE, IDC_DISTANCE_SPIN}, false);
    }
    if (IsDlgButtonChecked(IDC_POST_ANNOTATION) && !IsDlgButtonChecked(IDC_FIRST_AND_LAST)) {
        EnableAll({IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN}, true);
        EnableAll({IDC_TEXT_DISTANCE, IDC_TEXT_DISTANCE_SPIN}, false);
    }
}

void CKvGui2DAnnotationPg::OnDatabasePoints()
{
    if (!IsDlgButtonChecked(IDC_DB_POINTS))
        return;
    EnableAll({IDC_DISTANCE, IDC_DISTANCE_SPIN, IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET, IDC_OFFSET_SPIN,
               IDC_TEXT_DISTANCE, IDC_TEXT_DISTANCE_SPIN, IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN},
              false);
}

void CKvGui2DAnnotationPg::OnFirstAndLast()
{
    const bool only = IsDlgButtonChecked(IDC_FIRST_AND_LAST);
    EnableAll({IDC_TEXT_DISTANCE, IDC_TEXT_DISTANCE_SPIN, IDC_TEXT_INCREMENT, IDC_TEXT_INCREMENT_SPIN, IDC_LOCATION},
              !only);
    if (only)
        return;
    OnDistance();
    OnIncrement();
    OnDatabasePoints();
}

void CKvGui2DAnnotationPg::OnSymbolSameColor()
{
    EnableItem(IDC_SYMBOL_COLOR, !IsDlgButtonChecked(IDC_SYMBOL_SAME_COLOR));
}

void CKvGui2DAnnotationPg::OnTextSameColor()
{
    EnableItem(IDC_TEXT_COLOR, !IsDlgButtonChecked(IDC_TEXT_SAME_COLOR));
}

std::optional<double> CKvGui2DAnnotationPg::S_NextTextDistance(double text, double symbol)
{
    // In hundredths of an inch, the spins' step: a remainder in double
    // precision is rarely 0 for decimal multiples (2.0 of 0.05 is not).
    const long long d = std::llround(text * 100.0);
    const long long s = std::llround(symbol * 100.0);
    if (s <= 0)
        return std::nullopt;
    const long long r = d % s;
    if (r == 0)
        return std::nullopt;
    const long long next = static_cast<double>(r) >= static_cast<double>(s) * 0.5 ? d + (s - r) : d - r;
    return static_cast<double>(next) / 100.0;
}

std::optional<int> CKvGui2DAnnotationPg::S_NextTextIncrement(int text, int symbol)
{
    if (symbol == 0)
        return std::nullopt;
    const int r = text % symbol;
    if (r < 1)
        return std::nullopt;
    const int half = static_cast<int>(symbol * 0.5);
    return r < half ? text - r : text + (symbol - r);
}

void CKvGui2DAnnotationPg::CheckMultiple()
{
    if (IsDlgButtonChecked(IDC_BY_DISTANCE)) {
        const auto next = S_NextTextDistance(SpinPos(*this, IDC_TEXT_DISTANCE_SPIN), SpinPos(*this, IDC_DISTANCE_SPIN));
        if (!next)
            return;
        std::ostringstream text;
        text << "Invalid! The Text Distance has to be a multiple of the Symbol Distance!\n"
             << "The next valid value is:  " << *next << "\n"
             << "Would you like to set the distance to the next valid value?";
        if (ShowMessage(text.str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES)
            SetSpinPos(*this, IDC_TEXT_DISTANCE_SPIN, *next);
    } else if (IsDlgButtonChecked(IDC_BY_INCREMENT)) {
        const auto next = S_NextTextIncrement(static_cast<int>(SpinPos(*this, IDC_TEXT_INCREMENT_SPIN)),
                                              static_cast<int>(SpinPos(*this, IDC_INCREMENT_SPIN)));
        if (!next)
            return;
        std::ostringstream text;
        text << "Invalid! The Text Increment has to be a multiple of the Symbol Increment!\n"
             << "The next valid value is:  " << *next << "\n"
             << "Would you like to set the increment to the next valid value?";
        if (ShowMessage(text.str(), "", KV_MB_YESNO | KV_MB_ICONQUESTION) == KV_IDYES)
            SetSpinPos(*this, IDC_TEXT_INCREMENT_SPIN, *next);
    }
}

void CKvGui2DAnnotationPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::RefreshBindings(*this, *settings, GetPost(), AnnotationRows());
    OnPostSymbol();
    OnPostAnnotation();
    OnFirstAndLast();
}

void CKvGui2DAnnotationPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    CheckMultiple();
    kvsheet::SaveBindings(*this, *settings, GetPost(), AnnotationRows());
}

// --- the line-number page ----------------------------------------------------------------

namespace {

using LnPg = CKvGui2DLineNumOptPg;

const std::vector<kvsheet::Binding>& LineNumberRows()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_2D_PLOT_LINENUM, LnPg::IDC_PLOT_LINE_NUMBERS, Hold::Check},
        {KVS_2D_PLOT_LN_AT_BEG, LnPg::IDC_AT_BEGINNING, Hold::Check},
        {KVS_2D_PLOT_LN_AT_END, LnPg::IDC_AT_END, Hold::Check},
        {KVS_2D_FORCE_LN_INSIDE, LnPg::IDC_FORCE_INSIDE, Hold::Check},
        {KVS_2D_ADD_LN_PREFIX, LnPg::IDC_ADD_PREFIX, Hold::Check},
        {KVS_2D_LN_SAME_TEXT_COLOR, LnPg::IDC_TEXT_SAME_COLOR, Hold::Check},
        {KVS_2D_LN_SAME_SYM_COLOR, LnPg::IDC_SYMBOL_SAME_COLOR, Hold::Check},
        {KVS_2D_LN_TEXT_COLOR, LnPg::IDC_TEXT_COLOR, Hold::ValueButton, 5},
        {KVS_2D_LN_SYM_COLOR, LnPg::IDC_SYMBOL_COLOR, Hold::ValueButton, 5},
        {KVS_2D_LN_SYM_TYPE, LnPg::IDC_SYMBOL_TYPE, Hold::NumberSymbol, 1},
        {KVS_2D_PLOT_LN_BEGEND_DIST, LnPg::IDC_BOTH_SPIN, Hold::SpinDoubleKept, 5.0},
        {KVS_2D_FORCE_INSIDE_OFFSET, LnPg::IDC_INSIDE_SPIN, Hold::SpinDoubleKept, 2.0},
        {KVS_2D_LN_TEXT_HEIGHT, LnPg::IDC_TEXT_HEIGHT_SPIN, Hold::SpinDoubleKept, 0.08},
        {KVS_2D_LN_PREFIX_OPT, LnPg::IDC_PREFIX, Hold::ListEntry, 0, "PRE#"},
        {KVS_2D_IGNORE_RESHOOT, LnPg::IDC_IGNORE_RESHOOT, Hold::Check},
    };
    return rows;
}

const std::vector<kvsheet::Binding>& CustomOffsetRow()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_APPLY_CUSTOM_OFFSET, LnPg::IDC_APPLY_CUSTOM_OFFSET, Hold::Check, 1},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGui2DLineNumOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Line Number Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Line Number Options", 7, 4, 316, 170, 0},
            {IDC_PLOT_LINE_NUMBERS, Kind::CheckBox, "Plot Line Numbers", 15, 16, 90, 10, 0},
            {IDC_AT_BEGINNING, Kind::CheckBox, "Add Number To Beginning", 25, 30, 110, 10, 0},
            {IDC_AT_END, Kind::CheckBox, "Add Numbers To End", 25, 44, 110, 10, 0},
            {IDC_BOTH_LABEL, Kind::Static, "Plot Both If The Line Is Longer Than (In.)", 25, 60, 150, 8, 0},
            {IDC_BOTH, Kind::Edit, "", 180, 58, 40, 12, st::AutoHScroll},
            {IDC_BOTH_SPIN, Kind::UpDown, "", 220, 58, 10, 12, 0},
            {IDC_FORCE_INSIDE, Kind::CheckBox, "Force Numbers Inside", 25, 76, 100, 10, 0},
            {IDC_INSIDE_LABEL, Kind::Static, "Inside Offset (In.)", 130, 78, 70, 8, 0},
            {IDC_INSIDE, Kind::Edit, "", 200, 76, 40, 12, st::AutoHScroll},
            {IDC_INSIDE_SPIN, Kind::UpDown, "", 240, 76, 10, 12, 0},
            {IDC_ADD_PREFIX, Kind::CheckBox, "Add Line Prefix", 25, 94, 80, 10, 0},
            {IDC_PREFIX_LABEL, Kind::Static, "Prefix Options", 130, 96, 60, 8, 0},
            {IDC_PREFIX, Kind::ComboBox, "", 200, 94, 60, 60, st::DropDown | st::Sort | st::VScroll},
            {IDC_TEXT_HEIGHT_LABEL, Kind::Static, "Line Number Text Height (In.)", 25, 114, 110, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 140, 112, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 180, 112, 10, 12, 0},
            {IDC_TEXT_SAME_COLOR, Kind::CheckBox, "Use the same Color as Lines", 25, 130, 120, 10, 0},
            {IDC_TEXT_COLOR_LABEL, Kind::Static, "Text Color:", 160, 132, 40, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 205, 130, 38, 12, 0},
            {IDC_SYMBOL_TYPE_LABEL, Kind::Static, "Symbol Type:", 25, 152, 50, 8, 0},
            {IDC_SYMBOL_TYPE, Kind::Button, "", 80, 148, 23, 18, 0},
            {IDC_SYMBOL_SAME_COLOR, Kind::CheckBox, "Use the same Color as Lines", 110, 152, 110, 10, 0},
            {IDC_SYMBOL_COLOR, Kind::Button, "FULCLRBTN", 225, 150, 38, 12, 0},
            {IDC_MISC_GROUP, Kind::GroupBox, "Miscellaneous", 7, 180, 316, 44, 0},
            {IDC_IGNORE_RESHOOT, Kind::CheckBox, "Ignore Reshoot Points", 15, 192, 100, 10, 0},
            {IDC_APPLY_CUSTOM_OFFSET, Kind::CheckBox, "Apply Saved Custom Offset", 15, 206, 120, 10, 0},
        }};
    return r;
}

CKvGui2DLineNumOptPg::CKvGui2DLineNumOptPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_PLOT_LINE_NUMBERS, [this] { OnPlotLineNumbers(); });
    OnCommand(IDC_AT_BEGINNING, [this] { OnBeginningOrEnd(true); });
    OnCommand(IDC_AT_END, [this] { OnBeginningOrEnd(false); });
    OnCommand(IDC_FORCE_INSIDE, [this] {
        const bool on = IsDlgButtonChecked(IDC_FORCE_INSIDE);
        EnableItem(IDC_INSIDE, on);
        EnableItem(IDC_INSIDE_SPIN, on);
    });
    OnCommand(IDC_ADD_PREFIX, [this] { EnableItem(IDC_PREFIX, IsDlgButtonChecked(IDC_ADD_PREFIX)); });
    OnCommand(IDC_TEXT_SAME_COLOR, [this] { EnableItem(IDC_TEXT_COLOR, !IsDlgButtonChecked(IDC_TEXT_SAME_COLOR)); });
    OnCommand(IDC_SYMBOL_SAME_COLOR,
              [this] { EnableItem(IDC_SYMBOL_COLOR, !IsDlgButtonChecked(IDC_SYMBOL_SAME_COLOR)); });
}

CKvGui2DLineNumOptPg::~CKvGui2DLineNumOptPg() = default;

bool CKvGui2DLineNumOptPg::IsGIS() const
{
    return kvsheet::IsGisProject(m_pProjInfo);
}

bool CKvGui2DLineNumOptPg::OnInitDialog()
{
    kvsheet::PlaceNumber(*this, IDC_BOTH, IDC_BOTH_SPIN, 0, 10, 1);
    kvsheet::PlaceNumber(*this, IDC_INSIDE, IDC_INSIDE_SPIN, 0, 10, 1);
    kvsheet::PlaceNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0, 1, 0.01);
    using kvsheet::LoadValueButton;
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, true, 5);
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_SYMBOL_COLOR, DLG_BASIC_COLOR, true, 5);
    auto* symbol = new CKvGuiLineNumSymbolButton;
    symbol->m_nPopup = 1;
    if (symbol->AutoLoad(IDC_SYMBOL_TYPE, this))
        symbol->SetChange(13047);
    else
        delete symbol;
    kvsheet::FillCombo(Item<QComboBox>(IDC_PREFIX), {"PRE#", "PRE-#", "#PRE", "#-PRE"});
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGui2DLineNumOptPg::OnPlotLineNumbers()
{
    const bool on = IsDlgButtonChecked(IDC_PLOT_LINE_NUMBERS);
    for (int id : {IDC_AT_BEGINNING, IDC_AT_END, IDC_FORCE_INSIDE, IDC_ADD_PREFIX, IDC_TEXT_SAME_COLOR,
                   IDC_SYMBOL_SAME_COLOR, IDC_TEXT_COLOR, IDC_SYMBOL_COLOR, IDC_SYMBOL_TYPE, IDC_BOTH, IDC_BOTH_SPIN,
                   IDC_INSIDE, IDC_INSIDE_SPIN, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_PREFIX,
                   IDC_TEXT_HEIGHT_LABEL, IDC_TEXT_COLOR_LABEL})
        EnableItem(id, on);
    if (on) {
        EnableItem(IDC_PREFIX, IsDlgButtonChecked(IDC_ADD_PREFIX));
        const bool inside = IsDlgButtonChecked(IDC_FORCE_INSIDE);
        EnableItem(IDC_INSIDE, inside);
        EnableItem(IDC_INSIDE_SPIN, inside);
        EnableItem(IDC_SYMBOL_COLOR, !IsDlgButtonChecked(IDC_SYMBOL_SAME_COLOR));
        EnableItem(IDC_TEXT_COLOR, !IsDlgButtonChecked(IDC_TEXT_SAME_COLOR));
        OnBeginningOrEnd(true);
        OnBeginningOrEnd(false);
    }
    ApplyGisRule();
}

void CKvGui2DLineNumOptPg::OnBeginningOrEnd(bool beginningChanged)
{
    const int changed = beginningChanged ? IDC_AT_BEGINNING : IDC_AT_END;
    const int other = beginningChanged ? IDC_AT_END : IDC_AT_BEGINNING;
    if (IsGIS()) {
        if (IsDlgButtonChecked(changed))
            CheckDlgButton(other, false);
    } else if (!IsDlgButtonChecked(changed) && !IsDlgButtonChecked(other)) {
        CheckDlgButton(other, true);
    }
    const bool beginning = IsDlgButtonChecked(IDC_AT_BEGINNING);
    const bool end = IsDlgButtonChecked(IDC_AT_END);
    if (beginning || end) {
        EnableItem(IDC_BOTH, beginning && end);
        EnableItem(IDC_BOTH_SPIN, beginning && end);
    }
    ApplyGisRule();
}

void CKvGui2DLineNumOptPg::ApplyGisRule()
{
    if (!IsGIS())
        return;
    for (int id : {IDC_FORCE_INSIDE, IDC_ADD_PREFIX, IDC_SYMBOL_SAME_COLOR, IDC_SYMBOL_COLOR, IDC_SYMBOL_TYPE,
                   IDC_BOTH_LABEL, IDC_BOTH, IDC_BOTH_SPIN, IDC_INSIDE, IDC_INSIDE_SPIN, IDC_PREFIX,
                   IDC_IGNORE_RESHOOT, IDC_APPLY_CUSTOM_OFFSET, IDC_SYMBOL_TYPE_LABEL, IDC_INSIDE_LABEL,
                   IDC_PREFIX_LABEL, IDC_MISC_GROUP})
        EnableItem(id, false);
}

void CKvGui2DLineNumOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::RefreshBindings(*this, *settings, post, LineNumberRows());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET)) {
        kvsheet::RefreshBindings(*this, *settings, post, CustomOffsetRow());
    }
    OnPlotLineNumbers();
}

void CKvGui2DLineNumOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    kvsheet::SaveBindings(*this, *settings, post, LineNumberRows());
    if (GetDlgItem(IDC_APPLY_CUSTOM_OFFSET))
        kvsheet::SaveBindings(*this, *settings, post, CustomOffsetRow());
}
