// The boundary-line pages: one layout and one page class for the six
// layers, the dataset choice with its memory per page class, the line
// buttons and the points along the line.
#include "KvGuiBoundaryLinePgs.h"

#include "KvColorButton.h"
#include "KvDbDatasetSet.h"
#include "KvGuiLineButtons.h"
#include "KvGuiNumberField_p.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiSheetMemory.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

#include <QComboBox>

#include <cmath>

using namespace kvui;

namespace {

// The labels and frames of a page; IDC_STATIC where nobody addresses them.
struct Labels
{
    int boundaries = IDC_STATIC, boundaryLine = IDC_STATIC, width = IDC_STATIC, color = IDC_STATIC;
    int points = IDC_STATIC, displayBy = IDC_STATIC, frequency = IDC_STATIC, distance = IDC_STATIC;
    int smoothingGroup = IDC_STATIC, smoothingLabel = IDC_STATIC, dataset = IDC_STATIC;
};

DialogResource Layout(int id, const char* caption, const KvBoundaryPageLayout& s, const Labels& l)
{
    DialogResource r;
    r.id = id;
    r.caption = caption;
    r.cx = 330;
    r.cy = 230;
    r.style = 0;
    r.controls = {
        {l.boundaries, Kind::GroupBox, "Boundaries", 7, 7, 316, 44, 0},
        {l.boundaryLine, Kind::Static, "Boundary Line:", 15, 26, 55, 8, 0},
        {l.width, Kind::Static, "Width:", 74, 26, 24, 8, 0},
        {s.width, Kind::Button, "WIDTHBTN", 100, 24, 38, 12, 0},
        {s.typeLabel, Kind::Static, "Type:", 148, 26, 22, 8, 0},
        {s.type, Kind::Button, "LINEBTN", 172, 24, 38, 12, 0},
        {l.color, Kind::Static, "Color:", 220, 26, 24, 8, 0},
        {s.color, Kind::Button, "FULCLRBTN", 246, 24, 38, 12, 0},
    };
    if (s.frequencyRadio) {
        const std::vector<Control> points = {
            {l.points, Kind::GroupBox, "Frequency and Distance", 7, 58, 316, 74, 0},
            {l.displayBy, Kind::Static, "Display By ", 15, 74, 45, 8, 0},
            {s.frequencyRadio, Kind::RadioButton, "Frequency", 64, 73, 55, 10, st::Group},
            {s.distanceRadio, Kind::RadioButton, "Distance", 124, 73, 55, 10, 0},
            {l.frequency, Kind::Static, "Point Frequency", 15, 94, 110, 8, 0},
            {s.frequencyEdit, Kind::Edit, "", 130, 92, 40, 12, st::AutoHScroll},
            {s.frequencySpin, Kind::UpDown, "", 170, 92, 10, 12, 0},
            {l.distance, Kind::Static, "Distance Between Points (In.)", 15, 112, 110, 8, 0},
            {s.distanceEdit, Kind::Edit, "", 130, 110, 40, 12, st::AutoHScroll},
            {s.distanceSpin, Kind::UpDown, "", 170, 110, 10, 12, 0},
        };
        r.controls.insert(r.controls.end(), points.begin(), points.end());
    }
    if (s.smoothing) {
        r.controls.push_back({l.smoothingGroup, Kind::GroupBox, "Smoothing", 7, 138, 316, 26, st::Hidden});
        r.controls.push_back({l.smoothingLabel, Kind::Static, "Smoothing", 15, 151, 50, 8, st::Hidden});
        r.controls.push_back({s.smoothing, Kind::CheckBox, "Smoothing", 70, 150, 60, 10, st::Hidden});
    }
    r.controls.push_back({IDC_STATIC, Kind::GroupBox, "Dataset", 7, 170, 316, 40, 0});
    r.controls.push_back({l.dataset, Kind::Static, "Dataset:", 15, 188, 32, 8, 0});
    r.controls.push_back({CKvGuiBoundaryLinePg::IDC_DATASET, Kind::ComboBox, "", 50, 186, 120, 90,
                          st::DropList | st::Sort | st::VScroll});
    return r;
}

std::string Key(const std::string& post, const std::string& name)
{
    return post + "\\" + name;
}

std::optional<double> StoredNumber(const CKvSettings& settings, const std::string& key, bool integer)
{
    if (integer) {
        int value = 0;
        return settings.GetInteger(key, value) ? std::optional<double>(value) : std::nullopt;
    }
    double value = 0.0;
    return settings.GetDouble(key, value) ? std::optional<double>(value) : std::nullopt;
}

} // namespace

// --- the family ---------------------------------------------------------------------------

CKvGuiBoundaryLinePg::CKvGuiBoundaryLinePg(const DialogResource& resource, const KvBoundaryPageLayout& layout,
                                           CKvProjectInfo* info)
    : CKvGuiPropertyPage(resource)
    , m_layout(layout)
    , m_pProjInfo(info)
{
    if (HasPoints()) {
        OnCommand(m_layout.frequencyRadio, [this] { OnDisplayByFrequency(); });
        OnCommand(m_layout.distanceRadio, [this] { OnDisplayByDistance(); });
    }
}

CKvGuiBoundaryLinePg::~CKvGuiBoundaryLinePg() = default;

bool CKvGuiBoundaryLinePg::IsGIS() const
{
    return m_pProjInfo && m_pProjInfo->GetIsGIS();
}

bool CKvGuiBoundaryLinePg::OnInitDialog()
{
    m_pWidth = kvsheet::AttachValueButton(new CKvGuiLineWidthButton, m_layout.width, DLG_LINE_WIDTH, this);
    m_pType = kvsheet::AttachValueButton(new CKvGuiLineTypeButton, m_layout.type, DLG_LINE_TYPE, this);
    m_pColor = kvsheet::AttachValueButton(new CKvGuiBasicColorButton, m_layout.color, DLG_BASIC_COLOR, this);
    if (m_layout.smoothing) {
        CheckDlgButton(m_layout.smoothing, true);
        EnableItem(m_layout.smoothing, true);
    }
    if (HasPoints()) {
        CheckDlgButton(m_layout.frequencyRadio, !m_layout.distanceFirst);
        CheckDlgButton(m_layout.distanceRadio, m_layout.distanceFirst);
        const auto number = [this](CNumEdit*& edit, int editId, CNumSpinCtrl*& spin, int spinId, double low,
                                   double high, double step) {
            edit = new CNumEdit;
            Place(editId, edit);
            edit->SetRange(low, high);
            edit->SetDelta(step);
            spin = new CNumSpinCtrl;
            Place(spinId, spin);
            spin->SetBuddy(edit);
            spin->SetRange(low, high);
            spin->SetDelta(step);
        };
        number(m_pFrequency, m_layout.frequencyEdit, m_pFrequencySpin, m_layout.frequencySpin, 1.0, 100.0, 1.0);
        number(m_pDistance, m_layout.distanceEdit, m_pDistanceSpin, m_layout.distanceSpin, 0.01, 1.0, 0.01);
        EnableItem(m_layout.frequencyRadio, true);
        EnableItem(m_layout.distanceRadio, true);
        EnableFrequency(IsDlgButtonChecked(m_layout.frequencyRadio));
    }
    if (auto* combo = Item<QComboBox>(IDC_DATASET)) {
        const std::vector<std::string> datasets = CKvDbDatasetSet::GetDataListVec(m_layout.family);
        for (const std::string& name : datasets)
            combo->addItem(QString::fromStdString(name));
        combo->setCurrentIndex(-1);
    }
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiBoundaryLinePg::EnableFrequency(bool frequency)
{
    EnableItem(m_layout.frequencyEdit, frequency);
    EnableItem(m_layout.frequencySpin, frequency);
    EnableItem(m_layout.distanceEdit, !frequency);
    EnableItem(m_layout.distanceSpin, !frequency);
}

void CKvGuiBoundaryLinePg::OnDisplayByFrequency()
{
    EnableFrequency(true);
}

void CKvGuiBoundaryLinePg::OnDisplayByDistance()
{
    EnableFrequency(false);
}

std::string CKvGuiBoundaryLinePg::DatasetKey(const CKvSettings& settings, const std::string& post) const
{
    std::vector<std::string> sets;
    settings.GetVecString(Key(post, KVS_USET_LIST), sets);
    return post + "\\" + (sets.empty() ? std::string() : sets.front()) + "\\" + KVS_DATASET;
}

void CKvGuiBoundaryLinePg::SelectDataset(const std::string& name)
{
    auto* combo = Item<QComboBox>(IDC_DATASET);
    if (!combo)
        return;
    // whole names, letter case aside
    const int index = name.empty() ? -1 : combo->findText(QString::fromStdString(name), Qt::MatchFixedString);
    combo->setCurrentIndex(index >= 0 ? index : (combo->count() > 0 ? 0 : -1));
}

void CKvGuiBoundaryLinePg::RefreshDataset(CKvSettings& settings, const std::string& post)
{
    const std::string key = DatasetKey(settings, post);
    const std::string global = CKvDbDatasetSet::S_GetGlobalDataset();
    kvsheet::BoundaryDatasetMemory& memory = kvsheet::Memory().boundaryDatasets[m_layout.layer];
    bool keep = false;
    if (settings.GetBoolean(KVS_SET_DEFAULT_TEMPLATE_DS, keep)) {
        memory.useStored = keep;
    } else if (memory.lastDataset != global) {
        memory.useStored = false;
        memory.lastDataset = global;
    } else {
        memory.useStored = true;
    }
    if (!global.empty() && !memory.useStored) {
        SelectDataset(global);
        settings.SetString(key, global);
        return;
    }
    std::string stored;
    if (settings.GetString(key, stored))
        SelectDataset(stored);
    else
        SelectDataset(KVS_GULF_MEXICO);
}

void CKvGuiBoundaryLinePg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    RefreshDataset(*settings, post);

    int width = 0, type = 0, color = 0;
    settings->GetInteger(Key(post, KVS_LINE_WIDTH), width);
    m_pWidth->SetChange(width);
    m_pWidth->setEnabled(true);
    // A GIS project cannot change the type, but the button holds the stored
    // one, so that a save keeps it (not 0).
    settings->GetInteger(Key(post, KVS_LINE_TYPE), type);
    m_pType->SetChange(type);
    m_pType->setEnabled(!IsGIS());
    EnableItem(m_layout.typeLabel, !IsGIS());
    settings->GetInteger(Key(post, KVS_COLOR), color);
    m_pColor->SetChange(color);
    m_pColor->setEnabled(true);
    if (!HasPoints())
        return;

    if (m_layout.smoothing) {
        bool smoothing = false;
        settings->GetBoolean(Key(post, KVS_SMOOTHING), smoothing);
        CheckDlgButton(m_layout.smoothing, smoothing);
    }
    bool on = false;
    if (settings->GetBoolean(Key(post, KVS_DISPLAY_BY_FREQUENCY), on)) {
        CheckDlgButton(m_layout.frequencyRadio, on);
        EnableFrequency(on);
    } else {
        CheckDlgButton(m_layout.frequencyRadio, false);
        if (m_layout.missingSwitches)
            EnableFrequency(false);
    }
    if (settings->GetBoolean(Key(post, KVS_DISPLAY_BY_DISTANCE), on)) {
        CheckDlgButton(m_layout.distanceRadio, on);
        EnableFrequency(!on);
    } else {
        CheckDlgButton(m_layout.distanceRadio, false);
        if (m_layout.missingSwitches)
            EnableFrequency(true);
    }
    EnableItem(m_layout.frequencyRadio, true);
    EnableItem(m_layout.distanceRadio, true);

    // The spin key is offered second and wins when in range.  A field that
    // takes neither is emptied (not left showing another post's number):
    // it then writes nothing.
    kvsheet::LoadNumberField(m_pFrequency, {StoredNumber(*settings, Key(post, KVS_POINT_FREQUENCY_NUMEDIT), true),
                                            StoredNumber(*settings, Key(post, KVS_POINT_FREQUENCY_SPINCTRL), true)});
    kvsheet::LoadNumberField(m_pDistance,
                             {StoredNumber(*settings, Key(post, KVS_POINT_BETWEEN_DISTANCE_NUMEDIT), false),
                              StoredNumber(*settings, Key(post, KVS_POINT_BETWEEN_DISTANCE_SPINCTRL), false)});
}

void CKvGuiBoundaryLinePg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const std::string post = GetPost();
    settings->SetString(DatasetKey(*settings, post), GetDlgItemText(IDC_DATASET));
    kvsheet::Memory().boundaryDatasets[m_layout.layer].useStored = true;
    settings->SetInteger(Key(post, KVS_LINE_WIDTH), m_pWidth->GetCWTValue());
    settings->SetInteger(Key(post, KVS_LINE_TYPE), m_pType->GetCWTValue());
    settings->SetInteger(Key(post, KVS_COLOR), m_pColor->GetCWTValue());
    if (!HasPoints())
        return;
    if (m_layout.smoothing)
        settings->SetBoolean(Key(post, KVS_SMOOTHING), IsDlgButtonChecked(m_layout.smoothing));
    settings->SetBoolean(Key(post, KVS_DISPLAY_BY_FREQUENCY), IsDlgButtonChecked(m_layout.frequencyRadio));
    settings->SetBoolean(Key(post, KVS_DISPLAY_BY_DISTANCE), IsDlgButtonChecked(m_layout.distanceRadio));
    // An empty field, or one without a stored value, writes nothing (not
    // the lower end of its range).
    if (const std::optional<double> frequency = kvsheet::NumberFieldValue(m_pFrequency)) {
        const int value = static_cast<int>(std::trunc(*frequency));
        settings->SetInteger(Key(post, KVS_POINT_FREQUENCY_NUMEDIT), value);
        settings->SetInteger(Key(post, KVS_POINT_FREQUENCY_SPINCTRL), value);
    }
    if (const std::optional<double> distance = kvsheet::NumberFieldValue(m_pDistance)) {
        settings->SetDouble(Key(post, KVS_POINT_BETWEEN_DISTANCE_NUMEDIT), *distance);
        settings->SetDouble(Key(post, KVS_POINT_BETWEEN_DISTANCE_SPINCTRL), *distance);
    }
}

// --- the six pages ----------------------------------------------------------------------

#define KV_BOUNDARY_PAGE(Class, caption, ...)                                                                      \
    const DialogResource& Class::Resource()                                                                       \
    {                                                                                                             \
        static const DialogResource r = Layout(IDD, caption, PageLayout(), Labels{__VA_ARGS__});                  \
        return r;                                                                                                 \
    }                                                                                                             \
    Class::Class(CKvProjectInfo* info)                                                                            \
        : CKvGuiBoundaryLinePg(Resource(), PageLayout(), info)                                                    \
    {                                                                                                             \
    }

const KvBoundaryPageLayout& CKvGui3MileBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_3MILE_LINES, DSI_MII, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        IDC_SMOOTHING, IDC_FREQUENCY, IDC_DISTANCE, IDC_FREQUENCY_EDIT,
                                        IDC_FREQUENCY_SPIN, IDC_DISTANCE_EDIT, IDC_DISTANCE_SPIN, false, false};
    return s;
}
KV_BOUNDARY_PAGE(CKvGui3MileBoundaryPg, "Boundary Options")

const KvBoundaryPageLayout& CKvGui8MileBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_8G_LINES, DSI_8GI, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        IDC_SMOOTHING, IDC_FREQUENCY, IDC_DISTANCE, IDC_FREQUENCY_EDIT,
                                        IDC_FREQUENCY_SPIN, IDC_DISTANCE_EDIT, IDC_DISTANCE_SPIN, false, false};
    return s;
}
KV_BOUNDARY_PAGE(CKvGui8MileBoundaryPg, "Boundary Options")

const KvBoundaryPageLayout& CKvGuiFairWayBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_FAIRWAYS, DSI_FWI, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        0, 0, 0, 0, 0, 0, 0, false, false};
    return s;
}
KV_BOUNDARY_PAGE(CKvGuiFairWayBoundaryPg, "Boundary Options")

const KvBoundaryPageLayout& CKvGuiLTIBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_LEASE_TERM, DSI_LTI, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        0, IDC_FREQUENCY, IDC_DISTANCE, IDC_FREQUENCY_EDIT, IDC_FREQUENCY_SPIN,
                                        IDC_DISTANCE_EDIT, IDC_DISTANCE_SPIN, false, false};
    return s;
}
KV_BOUNDARY_PAGE(CKvGuiLTIBoundaryPg, "Boundary  Options", 23804, 23805, 23806, 23810, 23812, 23813, 23816, 23819,
                 IDC_STATIC, IDC_STATIC, 23188)

const KvBoundaryPageLayout& CKvGuiPlanAreaBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_PLANNING_AREA, DSI_PAI, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        0, 0, 0, 0, 0, 0, 0, false, false};
    return s;
}
KV_BOUNDARY_PAGE(CKvGuiPlanAreaBoundaryPg, "Boundary Options", 1147, 24228, 24229, 24233, IDC_STATIC, IDC_STATIC,
                 IDC_STATIC, IDC_STATIC, IDC_STATIC, IDC_STATIC, 23188)

const KvBoundaryPageLayout& CKvGuiShoreBoundaryPg::PageLayout()
{
    static const KvBoundaryPageLayout s{L_SHORELINES, DSI_SHI, IDC_WIDTH, IDC_TYPE, IDC_TYPE_LABEL, IDC_COLOR,
                                        IDC_SMOOTHING, IDC_FREQUENCY, IDC_DISTANCE, IDC_FREQUENCY_EDIT,
                                        IDC_FREQUENCY_SPIN, IDC_DISTANCE_EDIT, IDC_DISTANCE_SPIN, true, true};
    return s;
}
KV_BOUNDARY_PAGE(CKvGuiShoreBoundaryPg, "Boundary Options", 1208, 1209, 1210, 1214, 1219, 1220, 1221, 1222, 1216,
                 1217, 23188)
