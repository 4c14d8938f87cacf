// The tick marks' sheet: X/Y ticks, latitude/longitude ticks and the tick
// boundary line.
#include "KvGuiTickMarksSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvProjectInfo.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"

#include <QComboBox>

#include <cstdint>
#include <span>
#include <vector>

using namespace kvui;

namespace {

std::string TickKey(const std::string& name)
{
    return std::string(KV_TICK_POST) + "\\" + name;
}

// An annotation row: its box, lists, colour button, keys and box label.
struct Row
{
    int on, location, direction, color;
    const std::string& onKey;
    const std::string& locationKey;
    const std::string& directionKey;
    const std::string& colorKey;
    const char* locationFallback;
    const char* directionFallback;
    const char* label;
};

void FillList(KvDialog& page, int id, std::initializer_list<const char*> entries)
{
    auto* combo = page.Item<QComboBox>(id);
    if (!combo)
        return;
    combo->clear();
    for (const char* entry : entries)
        AddString(combo, entry);
    page.EnableItem(id, true);
}

// A stored text selects the entry the list's own search finds; a text
// that begins none leaves the list as it is.
void ShowListText(KvDialog& page, int id, const std::string& text)
{
    if (auto* combo = page.Item<QComboBox>(id))
        SelectString(combo, -1, QString::fromStdString(text));
}

void ShowColor(KvDialog& page, int id, int value)
{
    if (auto* button = page.Item<CColorButton>(id)) {
        button->SetChange(value);
        button->repaint();
    }
}

int ColorOf(const KvDialog& page, int id)
{
    const auto* button = page.Item<CColorButton>(id);
    return button ? button->GetCWTValue() : 0;
}

double FieldValue(const CNumEdit* edit)
{
    return edit ? edit->GetValue() : 0.0;
}

// A number item, or the fallback, into the field.
void ShowDouble(const CKvSettings& settings, const std::string& key, CNumEdit* edit, double fallback)
{
    double value = fallback;
    if (!settings.GetDouble(key, value))
        value = fallback;
    kvsheet::ShowNumber(edit, value);
}

int IntOr(const CKvSettings& settings, const std::string& key, int fallback)
{
    int value = fallback;
    return settings.GetInteger(key, value) ? value : fallback;
}

std::string TextOr(const CKvSettings& settings, const std::string& key, const char* fallback)
{
    std::string value;
    return settings.GetString(key, value) ? value : std::string(fallback);
}

// Shows one annotation row; a missing switch leaves the row as it is.
void ShowRow(KvDialog& page, const CKvSettings& settings, const Row& row)
{
    bool on = false;
    if (!settings.GetBoolean(TickKey(row.onKey), on))
        return;
    page.CheckDlgButton(row.on, on);
    ShowListText(page, row.location, TextOr(settings, TickKey(row.locationKey), row.locationFallback));
    ShowListText(page, row.direction, TextOr(settings, TickKey(row.directionKey), row.directionFallback));
    ShowColor(page, row.color, IntOr(settings, TickKey(row.colorKey), 8));
    if (!on)
        for (int id : {row.location, row.direction, row.color})
            page.EnableItem(id, false);
}

void SaveRow(const KvDialog& page, CKvSettings& settings, const Row& row)
{
    settings.SetBoolean(TickKey(row.onKey), page.IsDlgButtonChecked(row.on));
    settings.SetString(TickKey(row.locationKey), page.GetDlgItemText(row.location));
    settings.SetString(TickKey(row.directionKey), page.GetDlgItemText(row.direction));
    settings.SetInteger(TickKey(row.colorKey), ColorOf(page, row.color));
}

// The row under "Edge Ticks": its box follows the edge box, its other
// controls its own box as well.
void RowRule(KvDialog& page, const Row& row, bool edge)
{
    page.EnableItem(row.on, edge);
    const bool on = edge && page.IsDlgButtonChecked(row.on);
    for (int id : {row.location, row.direction, row.color})
        page.EnableItem(id, on);
}

// The controls both tick pages have below their increments: the sizes, the
// text weight and offset, the edge box, one line per annotation row and the
// centre box.
template <class Page>
void AddTickControls(std::vector<Control>& controls, std::span<const Row> rows)
{
    controls.insert(controls.end(),
                    {
                        {IDC_STATIC, Kind::Static, "Tick Size (In.)", 8, 44, 66, 8, 0},
                        {Page::IDC_TICK_SIZE, Kind::Edit, "", 78, 42, 36, 12, st::AutoHScroll},
                        {Page::IDC_TICK_SIZE_SPIN, Kind::UpDown, "", 114, 42, 10, 12, 0},
                        {IDC_STATIC, Kind::Static, "Text Size (In.)", 8, 62, 66, 8, 0},
                        {Page::IDC_TEXT_SIZE, Kind::Edit, "", 78, 60, 36, 12, st::AutoHScroll},
                        {Page::IDC_TEXT_SIZE_SPIN, Kind::UpDown, "", 114, 60, 10, 12, 0},
                        {IDC_STATIC, Kind::Static, "Weight:", 132, 62, 30, 8, 0},
                        {Page::IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 164, 60, 38, 12, 0},
                        {IDC_STATIC, Kind::Static, "Offset (In.)", 212, 62, 44, 8, 0},
                        {Page::IDC_TEXT_OFFSET, Kind::Edit, "", 258, 60, 36, 12, st::AutoHScroll},
                        {Page::IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 294, 60, 10, 12, 0},
                        {Page::IDC_EDGE_TICKS, Kind::CheckBox, "Edge Ticks", 8, 82, 100, 10, 0},
                        {Page::IDC_EDGE_COLOR, Kind::Button, "CLRBTN", 280, 80, 38, 12, 0},
                        {IDC_STATIC, Kind::Static, "Location", 130, 96, 60, 8, 0},
                        {IDC_STATIC, Kind::Static, "Direction", 200, 96, 60, 8, 0},
                    });
    int y = 108;
    for (const Row& row : rows) {
        const std::uint64_t list = st::DropDown | st::Sort | st::VScroll;
        controls.insert(controls.end(), {
                                            {row.on, Kind::CheckBox, row.label, 16, y + 2, 110, 10, 0},
                                            {row.location, Kind::ComboBox, "", 130, y, 64, 80, list},
                                            {row.direction, Kind::ComboBox, "", 200, y, 72, 80, list},
                                            {row.color, Kind::Button, "CLRBTN", 280, y, 38, 12, 0},
                                        });
        y += 18;
    }
    controls.insert(controls.end(), {
                                        {Page::IDC_CENTER_TICKS, Kind::CheckBox, "Center Ticks", 8, y + 6, 100, 10, 0},
                                        {Page::IDC_CENTER_COLOR, Kind::Button, "CLRBTN", 280, y + 4, 38, 12, 0},
                                    });
}

// The edge box rules its colour and rows, the centre box its colour.
template <class Page>
void TickRule(Page& page, std::span<const Row> rows)
{
    const bool edge = page.IsDlgButtonChecked(Page::IDC_EDGE_TICKS);
    page.EnableItem(Page::IDC_EDGE_COLOR, edge);
    for (const Row& row : rows)
        RowRule(page, row, edge);
    page.EnableItem(Page::IDC_CENTER_COLOR, page.IsDlgButtonChecked(Page::IDC_CENTER_TICKS));
}

} // namespace

// --- "Map Boundary Options" ---------------------------------------------------------------

using Bnd = CKvGuiTickMarksBndPg;

const DialogResource& CKvGuiTickMarksBndPg::Resource()
{
    static const DialogResource r{IDD,
                                  "Map Boundary Options",
                                  "MS Sans Serif",
                                  8,
                                  316,
                                  230,
                                  0,
                                  {
                                      {IDC_BOUNDS_ON, Kind::CheckBox, "Display Tick Mark Boundary", 14, 14, 140, 10, 0},
                                      {IDC_STATIC, Kind::GroupBox, "", 14, 30, 160, 76, 0},
                                      {IDC_LINE_COLOR_LABEL, Kind::Static, "Line Color", 24, 46, 60, 8, 0},
                                      {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 100, 44, 38, 12, 0},
                                      {IDC_LINE_TYPE_LABEL, Kind::Static, "Line Type", 24, 66, 60, 8, 0},
                                      {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 100, 64, 38, 12, 0},
                                      {IDC_LINE_WEIGHT_LABEL, Kind::Static, "Line Weight", 24, 86, 60, 8, 0},
                                      {IDC_LINE_WEIGHT, Kind::Button, "LINEBTN", 100, 84, 38, 12, 0},
                                  }};
    return r;
}

CKvGuiTickMarksBndPg::CKvGuiTickMarksBndPg()
    : CKvGuiTickMarksBndPg(nullptr)
{
}

CKvGuiTickMarksBndPg::CKvGuiTickMarksBndPg(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pInfo(info)
{
}

CKvGuiTickMarksBndPg::~CKvGuiTickMarksBndPg() = default;

bool CKvGuiTickMarksBndPg::OnInitDialog()
{
    m_pWidth = kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_LINE_WEIGHT, DLG_LINE_WIDTH);
    m_pType = kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_LINE_TYPE, DLG_LINE_TYPE);
    m_pColor = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_LINE_COLOR, DLG_BASIC_COLOR);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiTickMarksBndPg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    if (!settings || !m_pColor)
        return;
    bool on = true;
    settings->GetBoolean(TickKey(KVS_TM_BNDS_ON), on);
    CheckDlgButton(IDC_BOUNDS_ON, on);
    int value = 0;
    if (settings->GetInteger(TickKey(KVS_TM_BNDS_COLOR), value))
        m_pColor->SetChange(value);
    if (settings->GetInteger(TickKey(KVS_TM_BNDS_WT), value))
        m_pWidth->SetLineWidth(value);
    if (settings->GetInteger(TickKey(KVS_TM_BOUNDS_TYPE), value))
        m_pType->SetLineType(value);
    UpdateControlStates();
}

void CKvGuiTickMarksBndPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !m_pColor)
        return;
    settings->SetBoolean(TickKey(KVS_TM_BNDS_ON), IsDlgButtonChecked(IDC_BOUNDS_ON));
    settings->SetInteger(TickKey(KVS_TM_BNDS_COLOR), m_pColor->GetCWTValue());
    settings->SetInteger(TickKey(KVS_TM_BNDS_WT), m_pWidth->GetLineWidth());
    settings->SetInteger(TickKey(KVS_TM_BOUNDS_TYPE), m_pType->GetLineType());
}

void CKvGuiTickMarksBndPg::UpdateControlStates()
{
    const bool on = IsDlgButtonChecked(IDC_BOUNDS_ON);
    EnableItem(IDC_LINE_COLOR, on);
    EnableItem(IDC_LINE_WEIGHT, on);
    const bool gis = m_pInfo && m_pInfo->GetIsGIS();
    EnableItem(IDC_LINE_TYPE, on && !gis);
    if (gis)
        EnableItem(IDC_LINE_TYPE_LABEL, false);
}

bool CKvGuiTickMarksBndPg::PreDispatch(int id, int code)
{
    if (id == IDC_BOUNDS_ON && code == nc::Clicked)
        UpdateControlStates();
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

// --- "Lat/Long Tick Mark Options" ---------------------------------------------------------

using LL = CKvGuiTickMarksLLPg;

namespace {

const Row kLLRows[] = {
    {LL::IDC_LAT_ON, LL::IDC_LAT_LOCATION, LL::IDC_LAT_DIRECTION, LL::IDC_LAT_COLOR, KVS_LL_ANNOTATE_LAT,
     KVS_LL_ANNOTATE_LAT_LOCATION, KVS_LL_ANNOTATE_LAT_DIRECTION, KVS_LL_ANNOTATE_LAT_COLOR, "EAST", "VERTICAL",
     "Annotate Latitude Edges"},
    {LL::IDC_LAT_CORNER_ON, LL::IDC_LAT_CORNER, LL::IDC_LAT_CORNER_DIRECTION, LL::IDC_LAT_CORNER_COLOR,
     KVS_LL_ANNOTATE_LAT_CORNER_ON, KVS_LL_ANNOTATE_LAT_CORNER, KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON,
     KVS_LL_ANNOTATE_LAT_CORNER_COLOR, "BOTH", "VERTICAL", "Annotate Latitude Corners"},
    {LL::IDC_LON_ON, LL::IDC_LON_LOCATION, LL::IDC_LON_DIRECTION, LL::IDC_LON_COLOR, KVS_LL_ANNOTATE_LON,
     KVS_LL_ANNOTATE_LON_LOCATION, KVS_LL_ANNOTATE_LON_DIRECTION, KVS_LL_ANNOTATE_LON_COLOR, "SOUTH", "HORIZONTAL",
     "Annotate Longitude Edges"},
    {LL::IDC_LON_CORNER_ON, LL::IDC_LON_CORNER, LL::IDC_LON_CORNER_DIRECTION, LL::IDC_LON_CORNER_COLOR,
     KVS_LL_ANNOTATE_LON_CORNER_ON, KVS_LL_ANNOTATE_LON_CORNER, KVS_LL_ANNOTATE_LON_CORNER_DIRECTION,
     KVS_LL_ANNOTATE_LON_CORNER_COLOR, "BOTH", "HORIZONTAL", "Annotate Longitude Corners"}};

// One increment: the decimal-degree item under the key, else the parts.
void ShowIncrement(const CKvSettings& settings, const std::string& key, CKvGuiDMSCtrl& group)
{
    double decimal = 0.0;
    int degrees = 0, minutes = 0;
    double seconds = 0.0;
    if (settings.GetDouble(key, decimal)) {
        group.SetDMS(decimal);
    } else if (settings.GetInteger(key + "\\" + KVS_DEGREES, degrees)) {
        settings.GetInteger(key + "\\" + KVS_MINUTES, minutes);
        settings.GetDouble(key + "\\" + KVS_SECONDS, seconds);
        group.SetDMS(degrees, minutes, seconds);
    } else {
        group.SetDMS(0, 5, 0.0);
    }
}

void SaveIncrement(CKvSettings& settings, const std::string& key, const CKvGuiDMSCtrl& group)
{
    int degrees = 0, minutes = 0;
    double seconds = 0.0;
    group.GetDMS(degrees, minutes, seconds);
    settings.SetInteger(key + "\\" + KVS_DEGREES, degrees);
    settings.SetInteger(key + "\\" + KVS_MINUTES, minutes);
    settings.SetDouble(key + "\\" + KVS_SECONDS, seconds);
    // A legacy decimal-degree item would go on hiding the parts from the
    // page while the map draws the parts: the parts replace it.
    settings.Delete(key);
}

} // namespace

const DialogResource& CKvGuiTickMarksLLPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Lat/Long Tick Mark Options", "MS Sans Serif", 8, 330, 230, 0,
                         {
                             {IDC_STATIC, Kind::Static, "Lat Tick Increment", 8, 10, 66, 8, 0},
                             {IDC_LAT_DEG, Kind::Edit, "", 78, 8, 28, 12, st::AutoHScroll},
                             {IDC_LAT_DEG_SPIN, Kind::UpDown, "", 106, 8, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Degrees", 118, 10, 30, 8, 0},
                             {IDC_LAT_MIN, Kind::Edit, "", 150, 8, 28, 12, st::AutoHScroll},
                             {IDC_LAT_MIN_SPIN, Kind::UpDown, "", 178, 8, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Minutes", 190, 10, 30, 8, 0},
                             {IDC_LAT_SEC, Kind::Edit, "", 222, 8, 36, 12, st::AutoHScroll},
                             {IDC_LAT_SEC_SPIN, Kind::UpDown, "", 258, 8, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Seconds", 270, 10, 30, 8, 0},
                             {IDC_STATIC, Kind::Static, "Lon Tick Increment", 8, 26, 66, 8, 0},
                             {IDC_LON_DEG, Kind::Edit, "", 78, 24, 28, 12, st::AutoHScroll},
                             {IDC_LON_DEG_SPIN, Kind::UpDown, "", 106, 24, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Degrees", 118, 26, 30, 8, 0},
                             {IDC_LON_MIN, Kind::Edit, "", 150, 24, 28, 12, st::AutoHScroll},
                             {IDC_LON_MIN_SPIN, Kind::UpDown, "", 178, 24, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Minutes", 190, 26, 30, 8, 0},
                             {IDC_LON_SEC, Kind::Edit, "", 222, 24, 36, 12, st::AutoHScroll},
                             {IDC_LON_SEC_SPIN, Kind::UpDown, "", 258, 24, 10, 12, 0},
                             {IDC_STATIC, Kind::Static, "Seconds", 270, 26, 30, 8, 0},
                         }};
        AddTickControls<LL>(d.controls, kLLRows);
        return d;
    }();
    return r;
}

CKvGuiTickMarksLLPg::CKvGuiTickMarksLLPg()
    : CKvGuiPropertyPage(Resource())
{
}

CKvGuiTickMarksLLPg::~CKvGuiTickMarksLLPg() = default;

std::string CKvGuiTickMarksLLPg::Key(const std::string& name) const
{
    return TickKey(name);
}

bool CKvGuiTickMarksLLPg::OnInitDialog()
{
    m_lat.Initialize(this, IDC_LAT_DEG, IDC_LAT_DEG_SPIN, IDC_LAT_MIN, IDC_LAT_MIN_SPIN, IDC_LAT_SEC,
                     IDC_LAT_SEC_SPIN, 0.0, true);
    m_lon.Initialize(this, IDC_LON_DEG, IDC_LON_DEG_SPIN, IDC_LON_MIN, IDC_LON_MIN_SPIN, IDC_LON_SEC,
                     IDC_LON_SEC_SPIN, 0.0, true);
    kvsheet::MakeNumber(*this, IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN, 0.01, 1.0, 0.01, &m_pTextSize);
    m_pWeight = kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 3);
    kvsheet::MakeNumber(*this, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, 0.0, 1.0, 0.01, &m_pTextOffset);
    kvsheet::MakeNumber(*this, IDC_TICK_SIZE, IDC_TICK_SIZE_SPIN, 0.1, 1.0, 0.01, &m_pTickSize);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_EDGE_COLOR, DLG_BASIC_COLOR, 8);
    for (const Row& row : kLLRows) {
        const bool lat = row.onKey.find("_LAT") != std::string::npos;
        if (lat)
            FillList(*this, row.location, {"EAST", "WEST", "BOTH"});
        else
            FillList(*this, row.location, {"NORTH", "SOUTH", "BOTH"});
        FillList(*this, row.direction, {"HORIZONTAL", "VERTICAL"});
        kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, row.color, DLG_BASIC_COLOR, 8);
    }
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_CENTER_COLOR, DLG_BASIC_COLOR, 8);
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiTickMarksLLPg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    if (!settings || !m_pTickSize)
        return;
    ShowDouble(*settings, Key(KVS_LL_TEXT_SIZE), m_pTextSize, 0.2);
    m_pWeight->SetLineWidth(IntOr(*settings, Key(KVS_LL_TEXT_WEIGHT), 1));
    ShowDouble(*settings, Key(KVS_LL_TEXT_OFFSET), m_pTextOffset, 0.2);
    ShowIncrement(*settings, Key(KVS_LL_LAT_TICK_INCREMENT), m_lat);
    ShowIncrement(*settings, Key(KVS_LL_LON_TICK_INCREMENT), m_lon);
    ShowDouble(*settings, Key(KVS_LL_TICK_SIZE), m_pTickSize, 0.55);

    bool edge = true;
    if (settings->GetBoolean(Key(KVS_LL_EDGE_TICKS), edge)) {
        CheckDlgButton(IDC_EDGE_TICKS, edge);
        ShowColor(*this, IDC_EDGE_COLOR, IntOr(*settings, Key(KVS_LL_EDGE_TICK_COLOR), 8));
        for (const Row& row : kLLRows)
            ShowRow(*this, *settings, row);
    } else {
        CheckDlgButton(IDC_EDGE_TICKS, true);
        for (const Row& row : kLLRows) {
            CheckDlgButton(row.on, true);
            ShowListText(*this, row.location, row.locationFallback);
            ShowListText(*this, row.direction, row.directionFallback);
            ShowColor(*this, row.color, 8);
        }
    }
    bool center = true;
    if (settings->GetBoolean(Key(KVS_LL_CENTER_TICKS), center)) {
        CheckDlgButton(IDC_CENTER_TICKS, center);
        ShowColor(*this, IDC_CENTER_COLOR, IntOr(*settings, Key(KVS_LL_CENTER_TICK_COLOR), 8));
        if (!center)
            EnableItem(IDC_CENTER_COLOR, false);
    } else {
        CheckDlgButton(IDC_CENTER_TICKS, true);
        ShowColor(*this, IDC_CENTER_COLOR, 8);
    }
    m_bRefreshed = true;
}

void CKvGuiTickMarksLLPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !m_pTickSize)
        return;
    settings->SetDouble(Key(KVS_LL_TEXT_SIZE), FieldValue(m_pTextSize));
    settings->SetInteger(Key(KVS_LL_TEXT_WEIGHT), m_pWeight->GetLineWidth());
    settings->SetDouble(Key(KVS_LL_TEXT_OFFSET), FieldValue(m_pTextOffset));
    settings->SetBoolean(Key(KVS_USE_DEFAULTS), false);
    SaveIncrement(*settings, Key(KVS_LL_LAT_TICK_INCREMENT), m_lat);
    SaveIncrement(*settings, Key(KVS_LL_LON_TICK_INCREMENT), m_lon);
    settings->SetDouble(Key(KVS_LL_TICK_SIZE), FieldValue(m_pTickSize));
    settings->SetBoolean(Key(KVS_LL_EDGE_TICKS), IsDlgButtonChecked(IDC_EDGE_TICKS));
    settings->SetInteger(Key(KVS_LL_EDGE_TICK_COLOR), ColorOf(*this, IDC_EDGE_COLOR));
    for (const Row& row : kLLRows)
        SaveRow(*this, *settings, row);
    settings->SetBoolean(Key(KVS_LL_CENTER_TICKS), IsDlgButtonChecked(IDC_CENTER_TICKS));
    settings->SetInteger(Key(KVS_LL_CENTER_TICK_COLOR), ColorOf(*this, IDC_CENTER_COLOR));
}

void CKvGuiTickMarksLLPg::UpdateControlStates()
{
    TickRule(*this, std::span<const Row>(kLLRows));
}

bool CKvGuiTickMarksLLPg::PreDispatch(int id, int code)
{
    const bool passed = CKvGuiPropertyPage::PreDispatch(id, code);
    if (m_bRefreshed)
        UpdateControlStates();
    return passed;
}

// --- "XY Tick Mark Options" -------------------------------------------------------------

using XY = CKvGuiTickMarksXYPg;

namespace {

const Row kXYRows[] = {
    {XY::IDC_X_ON, XY::IDC_X_LOCATION, XY::IDC_X_DIRECTION, XY::IDC_X_COLOR, KVS_XY_ANNOTATE_X,
     KVS_XY_ANNOTATE_X_LOCATION, KVS_XY_ANNOTATE_X_DIRECTION, KVS_XY_ANNOTATE_X_COLOR, "BOTH", "HORIZONTAL",
     "Annotate X Edges"},
    {XY::IDC_Y_ON, XY::IDC_Y_LOCATION, XY::IDC_Y_DIRECTION, XY::IDC_Y_COLOR, KVS_XY_ANNOTATE_Y,
     KVS_XY_ANNOTATE_Y_LOCATION, KVS_XY_ANNOTATE_Y_DIRECTION, KVS_XY_ANNOTATE_Y_COLOR, "BOTH", "VERTICAL",
     "Annotate Y Edges"}};

const int kXYNumbers[][2] = {{XY::IDC_X_INCREMENT, XY::IDC_X_INCREMENT_SPIN},
                             {XY::IDC_Y_INCREMENT, XY::IDC_Y_INCREMENT_SPIN},
                             {XY::IDC_TICK_SIZE, XY::IDC_TICK_SIZE_SPIN},
                             {XY::IDC_TEXT_SIZE, XY::IDC_TEXT_SIZE_SPIN},
                             {XY::IDC_TEXT_OFFSET, XY::IDC_TEXT_OFFSET_SPIN}};

} // namespace

const DialogResource& CKvGuiTickMarksXYPg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "XY Tick Mark Options", "MS Sans Serif", 8, 330, 230, 0,
                         {
                             {IDC_STATIC, Kind::Static, "X-Tick Increment", 8, 10, 66, 8, 0},
                             {IDC_X_INCREMENT, Kind::Edit, "", 78, 8, 50, 12, st::AutoHScroll},
                             {IDC_X_INCREMENT_SPIN, Kind::UpDown, "", 128, 8, 10, 12, 0},
                             {IDC_X_FEET, Kind::Static, "Feet", 142, 10, 30, 8, 0},
                             {IDC_X_METERS, Kind::Static, "Meters", 142, 10, 30, 8, st::Hidden},
                             {IDC_STATIC, Kind::Static, "Y-Tick Increment", 8, 26, 66, 8, 0},
                             {IDC_Y_INCREMENT, Kind::Edit, "", 78, 24, 50, 12, st::AutoHScroll},
                             {IDC_Y_INCREMENT_SPIN, Kind::UpDown, "", 128, 24, 10, 12, 0},
                             {IDC_Y_FEET, Kind::Static, "Feet", 142, 26, 30, 8, 0},
                             {IDC_Y_METERS, Kind::Static, "Meters", 142, 26, 30, 8, st::Hidden},
                         }};
        AddTickControls<XY>(d.controls, kXYRows);
        return d;
    }();
    return r;
}

CKvGuiTickMarksXYPg::CKvGuiTickMarksXYPg()
    : CKvGuiPropertyPage(Resource())
{
}

CKvGuiTickMarksXYPg::~CKvGuiTickMarksXYPg() = default;

std::string CKvGuiTickMarksXYPg::Key(const std::string& name) const
{
    return TickKey(name);
}

bool CKvGuiTickMarksXYPg::NoGridZone() const
{
    int zone = 0;
    const CKvSettings* settings = GetSettings();
    return settings && settings->GetInteger(Key(KVS_PROJ_UTM_ZONE), zone) && zone == NO_GRID_ZONE;
}

bool CKvGuiTickMarksXYPg::OnInitDialog()
{
    kvsheet::MakeNumber(*this, IDC_X_INCREMENT, IDC_X_INCREMENT_SPIN, 2000.0, 500000.0, 1000.0);
    kvsheet::MakeNumber(*this, IDC_Y_INCREMENT, IDC_Y_INCREMENT_SPIN, 2000.0, 500000.0, 1000.0);
    kvsheet::MakeNumber(*this, IDC_TICK_SIZE, IDC_TICK_SIZE_SPIN, 0.1, 1.0, 0.01);
    CheckDlgButton(IDC_EDGE_TICKS, true);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_EDGE_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_CENTER_COLOR, DLG_BASIC_COLOR, 8);
    CheckDlgButton(IDC_X_ON, true);
    FillList(*this, IDC_X_LOCATION, {"NORTH", "SOUTH", "BOTH"});
    FillList(*this, IDC_X_DIRECTION, {"HORIZONTAL", "VERTICAL"});
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_X_COLOR, DLG_BASIC_COLOR, 8);
    CheckDlgButton(IDC_Y_ON, true);
    FillList(*this, IDC_Y_LOCATION, {"EAST", "WEST", "BOTH"});
    FillList(*this, IDC_Y_DIRECTION, {"HORIZONTAL", "VERTICAL"});
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_Y_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::MakeNumber(*this, IDC_TEXT_SIZE, IDC_TEXT_SIZE_SPIN, 0.01, 1.0, 0.01);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 3);
    kvsheet::MakeNumber(*this, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, 0.0, 1.0, 0.01);
    CKvGuiPropertyPage::OnInitDialog(); // the refresh
    if (NoGridZone()) {
        for (int id : {IDC_EDGE_TICKS, IDC_Y_ON, IDC_X_ON})
            CheckDlgButton(id, false);
        EnableAllControls(false);
    } else {
        EnableAllControls(true);
    }
    // The rows the refresh disabled stay so, rather than showing enabled
    // until the first command.
    UpdateControlStates();
    return true;
}

void CKvGuiTickMarksXYPg::EnableAllControls(bool enable)
{
    for (const auto& number : kXYNumbers) {
        EnableItem(number[0], enable);
        EnableItem(number[1], enable);
    }
    for (int id : {IDC_TEXT_WEIGHT, IDC_EDGE_COLOR, IDC_X_COLOR, IDC_Y_COLOR, IDC_CENTER_COLOR, IDC_EDGE_TICKS,
                   IDC_X_ON, IDC_Y_ON, IDC_X_LOCATION, IDC_X_DIRECTION, IDC_Y_LOCATION, IDC_Y_DIRECTION})
        EnableItem(id, enable);
}

void CKvGuiTickMarksXYPg::V_RefreshData()
{
    const CKvSettings* settings = GetSettings();
    auto* xSpin = Item<CNumSpinCtrl>(IDC_X_INCREMENT_SPIN);
    auto* ySpin = Item<CNumSpinCtrl>(IDC_Y_INCREMENT_SPIN);
    if (!settings || !xSpin || !ySpin)
        return;
    ShowDouble(*settings, Key(KVS_XY_TEXT_SIZE), Item<CNumEdit>(IDC_TEXT_SIZE), 0.1);
    if (auto* weight = Item<CKvGuiLineWidthButton>(IDC_TEXT_WEIGHT))
        weight->SetLineWidth(IntOr(*settings, Key(KVS_XY_TEXT_WEIGHT), 1));
    ShowDouble(*settings, Key(KVS_XY_TEXT_OFFSET), Item<CNumEdit>(IDC_TEXT_OFFSET), 0.05);
    bool active = false;
    settings->GetBoolean(GetPost() + "\\" + KVS_ACTIVE_MAP, active);

    int x = 0, y = 0;
    if (!settings->GetInteger(Key(KVS_XY_X_TICK_INCREMENT), x)) {
        x = 10000;
        xSpin->SetDelta(10000.0);
    }
    kvsheet::ShowNumber(Item<CNumEdit>(IDC_X_INCREMENT), x);
    if (!settings->GetInteger(Key(KVS_XY_Y_TICK_INCREMENT), y)) {
        y = x;
        ySpin->SetDelta(x);
    }
    kvsheet::ShowNumber(Item<CNumEdit>(IDC_Y_INCREMENT), y);
    std::string units;
    if (active && settings->GetString(Key(KVS_UNITS), units) && (units == KVS_FEET || units == KVS_METERS)) {
        const bool feet = units == KVS_FEET;
        for (int id : {IDC_X_FEET, IDC_Y_FEET})
            ShowItem(id, feet);
        for (int id : {IDC_X_METERS, IDC_Y_METERS})
            ShowItem(id, !feet);
    }
    ShowDouble(*settings, Key(KVS_XY_TICK_SIZE), Item<CNumEdit>(IDC_TICK_SIZE), 0.25);

    bool edge = false;
    settings->GetBoolean(Key(KVS_XY_EDGE_TICKS), edge);
    CheckDlgButton(IDC_EDGE_TICKS, edge);
    ShowColor(*this, IDC_EDGE_COLOR, IntOr(*settings, Key(KVS_XY_EDGE_TICK_COLOR), 8));
    if (!edge)
        EnableItem(IDC_EDGE_COLOR, false);
    for (const Row& row : kXYRows) {
        bool on = false;
        const bool stored = settings->GetBoolean(Key(row.onKey), on);
        // X has a fallback (unchecked); a missing Y switch leaves its box
        if (stored || row.on == IDC_X_ON)
            CheckDlgButton(row.on, on);
        ShowListText(*this, row.location, TextOr(*settings, Key(row.locationKey), row.locationFallback));
        ShowListText(*this, row.direction, TextOr(*settings, Key(row.directionKey), row.directionFallback));
        ShowColor(*this, row.color, IntOr(*settings, Key(row.colorKey), 8));
        if (!IsDlgButtonChecked(row.on))
            for (int id : {row.location, row.direction, row.color})
                EnableItem(id, false);
    }
    bool center = false;
    if (settings->GetBoolean(Key(KVS_XY_CENTER_TICKS), center))
        CheckDlgButton(IDC_CENTER_TICKS, center);
    ShowColor(*this, IDC_CENTER_COLOR, IntOr(*settings, Key(KVS_XY_CENTER_TICK_COLOR), 8));
    if (!IsDlgButtonChecked(IDC_CENTER_TICKS))
        EnableItem(IDC_CENTER_COLOR, false);
    if (NoGridZone())
        CheckDlgButton(IDC_CENTER_TICKS, false);
    EnableItem(IDC_CENTER_TICKS, !NoGridZone());
    // The sheet refreshes its pages again after their initialisation: the
    // zone's switches go off at every refresh, not at the first alone.
    if (m_bRefreshed && NoGridZone()) {
        for (int id : {IDC_EDGE_TICKS, IDC_Y_ON, IDC_X_ON})
            CheckDlgButton(id, false);
        EnableAllControls(false);
    }
    m_bRefreshed = true;
}

void CKvGuiTickMarksXYPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!settings || !Item<CNumEdit>(IDC_X_INCREMENT))
        return;
    const auto number = [this](int id) { return FieldValue(Item<CNumEdit>(id)); };
    settings->SetDouble(Key(KVS_XY_TEXT_SIZE), number(IDC_TEXT_SIZE));
    settings->SetInteger(Key(KVS_XY_TEXT_WEIGHT), ColorOf(*this, IDC_TEXT_WEIGHT));
    settings->SetDouble(Key(KVS_XY_TEXT_OFFSET), number(IDC_TEXT_OFFSET));
    settings->SetBoolean(Key(KVS_USE_DEFAULTS), false);
    settings->SetInteger(Key(KVS_XY_X_TICK_INCREMENT), static_cast<int>(number(IDC_X_INCREMENT)));
    settings->SetInteger(Key(KVS_XY_Y_TICK_INCREMENT), static_cast<int>(number(IDC_Y_INCREMENT)));
    settings->SetDouble(Key(KVS_XY_TICK_SIZE), number(IDC_TICK_SIZE));
    settings->SetBoolean(Key(KVS_XY_EDGE_TICKS), IsDlgButtonChecked(IDC_EDGE_TICKS));
    settings->SetInteger(Key(KVS_XY_EDGE_TICK_COLOR), ColorOf(*this, IDC_EDGE_COLOR));
    for (const Row& row : kXYRows)
        SaveRow(*this, *settings, row);
    settings->SetBoolean(Key(KVS_XY_CENTER_TICKS), IsDlgButtonChecked(IDC_CENTER_TICKS));
    settings->SetInteger(Key(KVS_XY_CENTER_TICK_COLOR), ColorOf(*this, IDC_CENTER_COLOR));
    if (NoGridZone())
        for (const std::string* key : {&KVS_XY_EDGE_TICKS, &KVS_XY_ANNOTATE_X, &KVS_XY_ANNOTATE_Y, &KVS_XY_CENTER_TICKS})
            settings->SetBoolean(Key(*key), false);
}

void CKvGuiTickMarksXYPg::UpdateControlStates()
{
    TickRule(*this, std::span<const Row>(kXYRows));
}

bool CKvGuiTickMarksXYPg::PreDispatch(int id, int code)
{
    const bool passed = CKvGuiPropertyPage::PreDispatch(id, code);
    if (m_bRefreshed)
        UpdateControlStates();
    return passed;
}

// --- the sheet ------------------------------------------------------------------------------

CKvGuiTickMarksSheet::CKvGuiTickMarksSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(nullptr)
    , m_pXYPg(new CKvGuiTickMarksXYPg)
    , m_pLLPg(new CKvGuiTickMarksLLPg)
    , m_pBndPg(new CKvGuiTickMarksBndPg(info))
{
    AddPage(m_pXYPg);
    AddPage(m_pLLPg);
    AddPage(m_pBndPg);
}

CKvGuiTickMarksSheet::~CKvGuiTickMarksSheet()
{
    delete m_pXYPg;
    delete m_pLLPg;
    delete m_pBndPg;
}
