// The shape sheet's geometry pages: point, polyline, polygon and the
// polygon's text locations.
#include "KvGuiExternalSheets.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiPointSymbolButton.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QListWidget>

#include <cstdlib>

using namespace kvui;

namespace {

std::string PostKeyOf(const CKvGuiPropertyPage& page, const std::string& name)
{
    return page.GetPost() + "\\" + name;
}

int IntOr(const CKvGuiPropertyPage& page, const std::string& name, int missing)
{
    int value = missing;
    page.GetSettings()->GetInteger(PostKeyOf(page, name), value);
    return value;
}

double DoubleOr(const CKvGuiPropertyPage& page, const std::string& name, double missing)
{
    double value = missing;
    page.GetSettings()->GetDouble(PostKeyOf(page, name), value);
    return value;
}

bool BoolOr(const CKvGuiPropertyPage& page, const std::string& name, bool missing)
{
    bool value = missing;
    page.GetSettings()->GetBoolean(PostKeyOf(page, name), value);
    return value;
}

void ShowButton(CKvGuiPropertyPage& page, int id, int value)
{
    if (auto* button = page.Item<CColorButton>(id)) {
        button->SetChange(value);
        button->repaint();
    }
}

int ButtonValue(const CKvGuiPropertyPage& page, int id)
{
    const auto* button = page.Item<CColorButton>(id);
    return button ? button->GetCWTValue() : 0;
}

// The stored number into the field; a field given none keeps its text.
void ShowStoredNumber(CKvGuiPropertyPage& page, int id, const std::string& name, double missing)
{
    kvsheet::ShowNumber(page.Item<CNumEdit>(id), DoubleOr(page, name, missing));
}

// The field's number under `name`; an empty field or one that refused the
// stored value writes nothing.
void StoreNumber(CKvGuiPropertyPage& page, int id, const std::string& name)
{
    double value = 0.0;
    if (kvsheet::FieldNumber(page.Item<CNumEdit>(id), value))
        page.GetSettings()->SetDouble(PostKeyOf(page, name), value);
}

// The attribute-text half the point and polyline pages share.
struct TextFields
{
    int field1, list1, field2, list2;
};

void RefreshTextFields(CKvGuiPropertyPage& page, const TextFields& ids)
{
    page.CheckDlgButton(ids.field1, IntOr(page, KVS_ES_TEXT, 0) != 0);
    page.CheckDlgButton(ids.field2, IntOr(page, KVS_ES_TEXT2, 0) != 0);
    std::vector<std::string> fields;
    page.GetSettings()->GetVecString(PostKeyOf(page, KVS_ES_TEXT_FIELDS), fields);
    const std::pair<int, const std::string*> lists[] = {{ids.list1, &KVS_ES_TEXT_INDEX}, {ids.list2, &KVS_ES_TEXT_INDEX2}};
    for (const auto& [id, key] : lists) {
        auto* combo = page.Item<QComboBox>(id);
        if (!combo)
            continue;
        combo->clear();
        for (const std::string& field : fields)
            combo->addItem(QString::fromStdString(field));
        const int row = IntOr(page, *key, 0);
        combo->setCurrentIndex(row >= 0 && row < combo->count() ? row : -1);
    }
}

void SaveTextFields(CKvGuiPropertyPage& page, const TextFields& ids)
{
    CKvSettings& s = *page.GetSettings();
    s.SetInteger(PostKeyOf(page, KVS_ES_TEXT), page.IsDlgButtonChecked(ids.field1) ? 1 : 0);
    s.SetInteger(PostKeyOf(page, KVS_ES_TEXT2), page.IsDlgButtonChecked(ids.field2) ? 1 : 0);
    const auto row = [&page](int id) {
        const auto* combo = page.Item<QComboBox>(id);
        return combo ? combo->currentIndex() : -1;
    };
    s.SetInteger(PostKeyOf(page, KVS_ES_TEXT_INDEX), row(ids.list1));
    s.SetInteger(PostKeyOf(page, KVS_ES_TEXT_INDEX2), row(ids.list2));
}

} // namespace

// --- "Shape Polyline" -------------------------------------------------------------------

using Line = CKvGuiExternalShpPolylinePg;

const DialogResource& CKvGuiExternalShpPolylinePg::Resource()
{
    static const DialogResource r{
        IDD, "Shape Polyline", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Polyline Properties", 8, 6, 314, 36, 0},
            {IDC_STATIC, Kind::Static, "Width:", 16, 22, 28, 8, 0},
            {IDC_LINE_WIDTH, Kind::Button, "WIDTHBTN", 46, 20, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Type:", 100, 22, 24, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 126, 20, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 180, 22, 24, 8, 0},
            {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 206, 20, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Properties", 8, 48, 314, 150, 0},
            {IDC_FIELD1, Kind::CheckBox, "Field1:", 16, 64, 44, 10, 0},
            {IDC_FIELD1_LIST, Kind::ComboBox, "", 62, 62, 110, 100, st::DropList | st::VScroll},
            {IDC_FIELD2, Kind::CheckBox, "Field2:", 16, 82, 44, 10, 0},
            {IDC_FIELD2_LIST, Kind::ComboBox, "", 62, 80, 110, 100, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Height (In.):", 16, 102, 50, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 70, 100, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 110, 100, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 130, 102, 24, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 156, 100, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 204, 102, 30, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 236, 100, 38, 12, 0},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text", 16, 120, 60, 10, 0},
            {IDC_STATIC, Kind::Static, "Placement:", 16, 140, 44, 8, 0},
            {IDC_PLACEMENT, Kind::ComboBox, "", 62, 138, 80, 60, st::DropList | st::VScroll},
            {IDC_MULTIPLE, Kind::CheckBox, "Plot Multiple Text", 16, 158, 90, 10, 0},
            {IDC_STATIC, Kind::Static, "Distance Between Text (In.):", 16, 176, 100, 8, 0},
            {IDC_DISTANCE, Kind::Edit, "", 120, 174, 40, 12, st::AutoHScroll},
            {IDC_DISTANCE_SPIN, Kind::UpDown, "", 160, 174, 10, 12, 0},
        }};
    return r;
}

CKvGuiExternalShpPolylinePg::CKvGuiExternalShpPolylinePg()
    : CKvGuiPropertyPage(Resource())
{
    for (int id : {IDC_FIELD1, IDC_FIELD2, IDC_MULTIPLE})
        OnCommand(id, [this] { OnTextFieldCheck(); });
}

CKvGuiExternalShpPolylinePg::~CKvGuiExternalShpPolylinePg() = default;

bool CKvGuiExternalShpPolylinePg::OnInitDialog()
{
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_LINE_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_LINE_WIDTH, DLG_LINE_WIDTH, 0);
    kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_LINE_TYPE, DLG_LINE_TYPE, 0);
    kvsheet::MakeNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 2.0, 0.01)->SetPos(0.2);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_TEXT_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 0);
    kvsheet::MakeNumber(*this, IDC_DISTANCE, IDC_DISTANCE_SPIN, 1.0, 100.0, 1.0);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiExternalShpPolylinePg::V_RefreshData()
{
    if (!m_bReady || !GetSettings())
        return;
    ShowButton(*this, IDC_LINE_WIDTH, IntOr(*this, KVS_ES_POLYLINE_WIDTH, 0));
    ShowButton(*this, IDC_LINE_TYPE, IntOr(*this, KVS_ES_POLYLINE_TYPE, 0));
    ShowButton(*this, IDC_LINE_COLOR, IntOr(*this, KVS_ES_POLYLINE_COLOR, 8));
    RefreshTextFields(*this, {IDC_FIELD1, IDC_FIELD1_LIST, IDC_FIELD2, IDC_FIELD2_LIST});
    ShowStoredNumber(*this, IDC_TEXT_HEIGHT, KVS_ES_TEXT_HEIGHT, 0.2);
    ShowButton(*this, IDC_TEXT_COLOR, IntOr(*this, KVS_ES_TEXT_COLOR, 8));
    ShowButton(*this, IDC_TEXT_WEIGHT, IntOr(*this, KVS_ES_TEXT_WEIGHT, 0));
    CheckDlgButton(IDC_SCALE_TEXT, BoolOr(*this, KVS_SCALE_TEXT, false));
    if (auto* placement = Item<QComboBox>(IDC_PLACEMENT)) {
        placement->clear();
        for (const char* entry : {"CENTER", "BEGINNING", "END"})
            placement->addItem(entry);
        std::string stored = "CENTER";
        GetSettings()->GetString(PostKeyOf(*this, KVS_ES_TEXT_PLACEMENT), stored);
        const int row = placement->findText(QString::fromStdString(stored), Qt::MatchExactly);
        placement->setCurrentIndex(row >= 0 ? row : 0);
    }
    CheckDlgButton(IDC_MULTIPLE, BoolOr(*this, KVS_ES_TEXT_MULTIPLE, false));
    ShowStoredNumber(*this, IDC_DISTANCE, KVS_ES_TEXT_DISTANCE, 5.0);
    OnTextFieldCheck();
}

void CKvGuiExternalShpPolylinePg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYLINE_WIDTH), ButtonValue(*this, IDC_LINE_WIDTH));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYLINE_TYPE), ButtonValue(*this, IDC_LINE_TYPE));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYLINE_COLOR), ButtonValue(*this, IDC_LINE_COLOR));
    SaveTextFields(*this, {IDC_FIELD1, IDC_FIELD1_LIST, IDC_FIELD2, IDC_FIELD2_LIST});
    StoreNumber(*this, IDC_TEXT_HEIGHT, KVS_ES_TEXT_HEIGHT);
    settings->SetInteger(PostKeyOf(*this, KVS_ES_TEXT_COLOR), ButtonValue(*this, IDC_TEXT_COLOR));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_TEXT_WEIGHT), ButtonValue(*this, IDC_TEXT_WEIGHT));
    settings->SetBoolean(PostKeyOf(*this, KVS_SCALE_TEXT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    settings->SetString(PostKeyOf(*this, KVS_ES_TEXT_PLACEMENT), GetDlgItemText(IDC_PLACEMENT));
    settings->SetBoolean(PostKeyOf(*this, KVS_ES_TEXT_MULTIPLE), IsDlgButtonChecked(IDC_MULTIPLE));
    StoreNumber(*this, IDC_DISTANCE, KVS_ES_TEXT_DISTANCE);
}

void CKvGuiExternalShpPolylinePg::OnTextFieldCheck()
{
    const bool one = IsDlgButtonChecked(IDC_FIELD1);
    const bool two = IsDlgButtonChecked(IDC_FIELD2);
    EnableItem(IDC_FIELD1_LIST, one);
    EnableItem(IDC_FIELD2_LIST, two);
    const bool text = one || two;
    for (int id : {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_COLOR, IDC_TEXT_WEIGHT, IDC_SCALE_TEXT, IDC_MULTIPLE})
        EnableItem(id, text);
    const bool multiple = IsDlgButtonChecked(IDC_MULTIPLE);
    EnableItem(IDC_PLACEMENT, text && !multiple);
    EnableItem(IDC_DISTANCE, text && multiple);
    EnableItem(IDC_DISTANCE_SPIN, text && multiple);
}

// --- "Shape Point" ----------------------------------------------------------------------

using Point = CKvGuiExternalShpPointPg;

const DialogResource& CKvGuiExternalShpPointPg::Resource()
{
    static const DialogResource r{
        IDD, "Shape Point", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Symbol Properties", 8, 6, 314, 40, 0},
            {IDC_STATIC, Kind::Static, "Size (In.):", 16, 24, 40, 8, 0},
            {IDC_SYMBOL_SIZE, Kind::Edit, "", 58, 22, 40, 12, st::AutoHScroll},
            {IDC_SYMBOL_SIZE_SPIN, Kind::UpDown, "", 98, 22, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 120, 24, 24, 8, 0},
            {IDC_SYMBOL_COLOR, Kind::Button, "CLRBTN", 146, 22, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Type:", 200, 24, 24, 8, 0},
            {IDC_SYMBOL, Kind::Button, "", 226, 18, 23, 20, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Properties", 8, 52, 314, 80, 0},
            {IDC_FIELD1, Kind::CheckBox, "Field1:", 16, 68, 44, 10, 0},
            {IDC_FIELD1_LIST, Kind::ComboBox, "", 62, 66, 110, 100, st::DropList | st::VScroll},
            {IDC_FIELD2, Kind::CheckBox, "Field2:", 16, 86, 44, 10, 0},
            {IDC_FIELD2_LIST, Kind::ComboBox, "", 62, 84, 110, 100, st::DropList | st::VScroll},
            {IDC_STATIC, Kind::Static, "Height (In.):", 16, 108, 50, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 70, 106, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 110, 106, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 130, 108, 24, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 156, 106, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 204, 108, 30, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 236, 106, 38, 12, 0},
        }};
    return r;
}

CKvGuiExternalShpPointPg::CKvGuiExternalShpPointPg()
    : CKvGuiPropertyPage(Resource())
{
    for (int id : {IDC_FIELD1, IDC_FIELD2})
        OnCommand(id, [this] { OnTextFieldCheck(); });
}

CKvGuiExternalShpPointPg::~CKvGuiExternalShpPointPg() = default;

bool CKvGuiExternalShpPointPg::OnInitDialog()
{
    auto* symbol = new CKvGuiPointSymbolButton;
    symbol->m_nPopup = 1;
    symbol->AutoLoad(IDC_SYMBOL, this);
    symbol->SetChange(13024);
    EnableItem(IDC_SYMBOL, true);
    kvsheet::MakeNumber(*this, IDC_SYMBOL_SIZE, IDC_SYMBOL_SIZE_SPIN, 0.0, 1.0, 0.01);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_SYMBOL_COLOR, DLG_BASIC_COLOR, 5);
    kvsheet::MakeNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 2.0, 0.01)->SetPos(0.1);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_TEXT_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 0);
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiExternalShpPointPg::V_RefreshData()
{
    if (!m_bReady || !GetSettings())
        return;
    EnableItem(IDC_SYMBOL, true);
    if (auto* symbol = Item<CKvGuiPointSymbolButton>(IDC_SYMBOL)) {
        int type = 0;
        const bool stored = GetSettings()->GetInteger(PostKeyOf(*this, KVS_ES_POINT_TYPE), type);
        symbol->SetChange(stored ? FIRST_SYMBOL_ID + type : 13026);
    }
    ShowStoredNumber(*this, IDC_SYMBOL_SIZE, KVS_ES_POINT_SIZE, 0.0);
    ShowButton(*this, IDC_SYMBOL_COLOR, IntOr(*this, KVS_ES_POINT_COLOR, 8));
    RefreshTextFields(*this, {IDC_FIELD1, IDC_FIELD1_LIST, IDC_FIELD2, IDC_FIELD2_LIST});
    ShowStoredNumber(*this, IDC_TEXT_HEIGHT, KVS_ES_TEXT_HEIGHT, 0.2);
    ShowButton(*this, IDC_TEXT_COLOR, IntOr(*this, KVS_ES_TEXT_COLOR, 8));
    ShowButton(*this, IDC_TEXT_WEIGHT, IntOr(*this, KVS_ES_TEXT_WEIGHT, 0));
    OnTextFieldCheck();
}

void CKvGuiExternalShpPointPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    if (const auto* symbol = Item<CKvGuiPointSymbolButton>(IDC_SYMBOL))
        settings->SetInteger(PostKeyOf(*this, KVS_ES_POINT_TYPE),
                             static_cast<int>(symbol->GetSymbol()) - FIRST_SYMBOL_ID);
    StoreNumber(*this, IDC_SYMBOL_SIZE, KVS_ES_POINT_SIZE);
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POINT_COLOR), ButtonValue(*this, IDC_SYMBOL_COLOR));
    SaveTextFields(*this, {IDC_FIELD1, IDC_FIELD1_LIST, IDC_FIELD2, IDC_FIELD2_LIST});
    StoreNumber(*this, IDC_TEXT_HEIGHT, KVS_ES_TEXT_HEIGHT);
    settings->SetInteger(PostKeyOf(*this, KVS_ES_TEXT_COLOR), ButtonValue(*this, IDC_TEXT_COLOR));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_TEXT_WEIGHT), ButtonValue(*this, IDC_TEXT_WEIGHT));
}

void CKvGuiExternalShpPointPg::OnTextFieldCheck()
{
    const bool one = IsDlgButtonChecked(IDC_FIELD1);
    const bool two = IsDlgButtonChecked(IDC_FIELD2);
    EnableItem(IDC_FIELD1_LIST, one);
    EnableItem(IDC_FIELD2_LIST, two);
    for (int id : {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_COLOR, IDC_TEXT_WEIGHT})
        EnableItem(id, one || two);
}

// --- "Shape Polygon" --------------------------------------------------------------------

using Polygon = CKvGuiExternalShpPolygonPg;

const DialogResource& CKvGuiExternalShpPolygonPg::Resource()
{
    static const DialogResource r{
        IDD, "Shape Polygon", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Polygon Properties", 8, 6, 314, 60, 0},
            {IDC_PLOT_BOUNDARY, Kind::CheckBox, "Plot Boundary", 16, 22, 70, 10, 0},
            {IDC_STATIC, Kind::Static, "Width:", 90, 22, 28, 8, 0},
            {IDC_BOUNDARY_WIDTH, Kind::Button, "WIDTHBTN", 120, 20, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Type:", 168, 22, 24, 8, 0},
            {IDC_BOUNDARY_TYPE, Kind::Button, "LINEBTN", 194, 20, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 240, 22, 24, 8, 0},
            {IDC_BOUNDARY_COLOR, Kind::Button, "CLRBTN", 266, 20, 38, 12, 0},
            {IDC_COLOR_FILL, Kind::CheckBox, "Color Fill", 16, 44, 70, 10, 0},
            {IDC_STATIC, Kind::Static, "Color:", 90, 44, 28, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "CLRBTN", 120, 42, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Properties", 8, 72, 314, 60, st::Hidden},
        }};
    return r;
}

CKvGuiExternalShpPolygonPg::CKvGuiExternalShpPolygonPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_PLOT_BOUNDARY, [this] { OnPlotBoundary(); });
    OnCommand(IDC_COLOR_FILL, [this] { OnColorFill(); });
}

CKvGuiExternalShpPolygonPg::~CKvGuiExternalShpPolygonPg() = default;

bool CKvGuiExternalShpPolygonPg::OnInitDialog()
{
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_BOUNDARY_COLOR, DLG_BASIC_COLOR, 8);
    kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_BOUNDARY_WIDTH, DLG_LINE_WIDTH, 0);
    kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_BOUNDARY_TYPE, DLG_LINE_TYPE, 0);
    kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_FILL_COLOR, DLG_BASIC_COLOR, 4);
    m_bReady = true;
    CKvGuiPropertyPage::OnInitDialog();
    return false;
}

void CKvGuiExternalShpPolygonPg::V_RefreshData()
{
    if (!m_bReady || !GetSettings())
        return;
    CheckDlgButton(IDC_COLOR_FILL, IntOr(*this, KVS_ES_POLYGON_COLOR_FILL, 0) != 0);
    CheckDlgButton(IDC_PLOT_BOUNDARY, IntOr(*this, KVS_ES_POLYGON_PLOT_BOUNDRY, 0) != 0);
    ShowButton(*this, IDC_BOUNDARY_COLOR, IntOr(*this, KVS_ES_POLYGON_BOUNDRY_COLOR, 8));
    ShowButton(*this, IDC_BOUNDARY_WIDTH, IntOr(*this, KVS_ES_POLYGON_BOUNDRY_WIDTH, 0));
    ShowButton(*this, IDC_BOUNDARY_TYPE, IntOr(*this, KVS_ES_POLYGON_BOUNDRY_TYPE, 0));
    ShowButton(*this, IDC_FILL_COLOR, IntOr(*this, KVS_ES_POLYGON_FILL_COLOR, 8));
    OnPlotBoundary();
    OnColorFill();
}

void CKvGuiExternalShpPolygonPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_PLOT_BOUNDRY), IsDlgButtonChecked(IDC_PLOT_BOUNDARY) ? 1 : 0);
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_BOUNDRY_WIDTH), ButtonValue(*this, IDC_BOUNDARY_WIDTH));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_BOUNDRY_TYPE), ButtonValue(*this, IDC_BOUNDARY_TYPE));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_BOUNDRY_COLOR), ButtonValue(*this, IDC_BOUNDARY_COLOR));
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_COLOR_FILL), IsDlgButtonChecked(IDC_COLOR_FILL) ? 1 : 0);
    settings->SetInteger(PostKeyOf(*this, KVS_ES_POLYGON_FILL_COLOR), ButtonValue(*this, IDC_FILL_COLOR));
}

void CKvGuiExternalShpPolygonPg::OnPlotBoundary()
{
    const bool on = IsDlgButtonChecked(IDC_PLOT_BOUNDARY);
    for (int id : {IDC_BOUNDARY_WIDTH, IDC_BOUNDARY_TYPE, IDC_BOUNDARY_COLOR})
        EnableItem(id, on);
}

void CKvGuiExternalShpPolygonPg::OnColorFill()
{
    EnableItem(IDC_FILL_COLOR, IsDlgButtonChecked(IDC_COLOR_FILL));
}

// --- "Text Locations:" ------------------------------------------------------------------

using TexLoc = CKvGuiExternalShpPolygonTexLocPg;

namespace {
const char* const kTooMany = "The number of chosen items can not exceed ten.";
}

const DialogResource& CKvGuiExternalShpPolygonTexLocPg::Resource()
{
    static const DialogResource r{
        IDD, "Text Locations:", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_AVAILABLE, Kind::ListBox, "", 8, 8, 110, 110, st::Border | st::Sort | st::ExtendedSel | st::VScroll},
            {IDC_ADD, Kind::Button, "Add ->", 124, 14, 80, 14, 0},
            {IDC_REMOVE, Kind::Button, "<- Remove", 124, 32, 80, 14, 0},
            {IDC_ADD_ALL, Kind::Button, "Add All ->>", 124, 50, 80, 14, 0},
            {IDC_REMOVE_ALL, Kind::Button, "<<- Remove All", 124, 68, 80, 14, 0},
            {IDC_CHOSEN, Kind::ListBox, "", 210, 8, 110, 110, st::Border | st::ExtendedSel | st::VScroll},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 210, 122, 52, 14, 0},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 268, 122, 52, 14, 0},
            {IDC_STATIC, Kind::Static, "Text Block Vertical Location:", 8, 126, 100, 8, 0},
            {IDC_VER_LOC, Kind::ComboBox, "", 110, 124, 70, 60, st::DropList | st::VScroll},
            {IDC_SCALE_TEXT, Kind::CheckBox, "Scale Text", 8, 142, 60, 10, 0},
            {IDC_STATIC, Kind::GroupBox, "Text Properties", 8, 156, 314, 68, 0},
            {IDC_STATIC, Kind::Static, "Text Height (In.):", 16, 172, 64, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 82, 170, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 122, 170, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Text Offset (In.):", 16, 190, 64, 8, 0},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 82, 188, 40, 12, st::AutoHScroll},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 122, 188, 10, 12, 0},
            {IDC_STATIC, Kind::Static, "Color:", 146, 172, 24, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "CLRBTN", 172, 170, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "Weight:", 146, 190, 28, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 172, 188, 38, 12, 0},
            {IDC_STATIC, Kind::Static, "String Horizontal Justification:", 16, 208, 110, 8, 0},
            {IDC_JUSTIFICATION, Kind::ComboBox, "", 128, 206, 70, 60, st::DropList | st::Sort | st::VScroll},
        }};
    return r;
}

CKvGuiExternalShpPolygonTexLocPg::CKvGuiExternalShpPolygonTexLocPg()
    : CKvGuiPropertyPage(Resource())
{
    for (int id : {IDC_TEXT_HEIGHT, IDC_TEXT_OFFSET})
        Connect(id, Notify::Changed, [this] { StoreSpinValues(); });
}

CKvGuiExternalShpPolygonTexLocPg::~CKvGuiExternalShpPolygonTexLocPg() = default;

std::string CKvGuiExternalShpPolygonTexLocPg::PostKey(const std::string& name) const
{
    return GetPost() + "\\" + name;
}

int CKvGuiExternalShpPolygonTexLocPg::TextItemIndex(const std::string& moniker)
{
    const std::string prefix = KVS_ES_TEXT;
    if (moniker.rfind(prefix, 0) != 0 || moniker.size() == prefix.size())
        return -1;
    const std::string digits = moniker.substr(prefix.size());
    if (digits.find_first_not_of("0123456789") != std::string::npos)
        return -1;
    return std::atoi(digits.c_str()) - 1;
}

bool CKvGuiExternalShpPolygonTexLocPg::OnInitDialog()
{
    m_textLoc.InitializeControls(this, IDC_AVAILABLE, IDC_CHOSEN, IDC_ADD, IDC_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN,
                                 IDC_ADD_ALL, IDC_REMOVE_ALL, true);
    if (auto* justification = Item<QComboBox>(IDC_JUSTIFICATION)) {
        for (const char* entry : {"LEFT", "CENTER", "RIGHT"})
            AddString(justification, entry);
        m_textLoc.AddComboBox(justification, KVS_HORIZONTAL_JUSTIFICATION);
        m_textLoc.SetComboDefault(KVS_HORIZONTAL_JUSTIFICATION, "CENTER");
    }
    auto* color = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_TEXT_COLOR, DLG_BASIC_COLOR, 8);
    m_textLoc.AddCColorButton(color, KVS_TEXT_COLOR);
    m_textLoc.SetCColorDefault(KVS_TEXT_COLOR, 8);
    auto* weight = kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, 0);
    m_textLoc.AddCColorButton(weight, KVS_TEXT_WEIGHT);
    m_textLoc.SetCColorDefault(KVS_TEXT_WEIGHT, 0);
    m_pHeightSpin = kvsheet::MakeNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0.01, 1.0, 0.01);
    m_textLoc.AddUpDownCtrl(m_pHeightSpin, KVS_TEXT_HEIGHT);
    m_textLoc.SetSpinDefault(KVS_TEXT_HEIGHT, 0.2);
    m_pOffsetSpin = kvsheet::MakeNumber(*this, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, 0.0, 1.0, 0.01);
    m_textLoc.AddUpDownCtrl(m_pOffsetSpin, KVS_TEXT_OFFSET);
    m_textLoc.SetSpinDefault(KVS_TEXT_OFFSET, 0.01);
    for (int id : {IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN})
        EnableItem(id, false);
    m_textLoc.SetSettings(GetSettings());
    m_textLoc.SetPrefix(GetPost());
    if (auto* vertical = Item<QComboBox>(IDC_VER_LOC)) {
        for (const char* entry : {"TOP", "CENTER", "BOTTOM"})
            vertical->addItem(entry);
        EnableItem(IDC_VER_LOC, true);
    }
    // The chosen texts take the names of the fields at their positions now.
    if (CKvSettings* settings = GetSettings()) {
        std::vector<std::string> chosen, fields;
        settings->GetVecString(PostKey(KVS_CHOSEN_LIST_ITEMS), chosen);
        settings->GetVecString(PostKey(KVS_ES_TEXT_FIELDS), fields);
        if (chosen.size() <= fields.size())
            for (const std::string& moniker : chosen) {
                const int index = TextItemIndex(moniker);
                if (index >= 0 && index < static_cast<int>(fields.size()))
                    settings->SetString(GetPost() + "\\" + moniker + "\\" + KVS_DESCRIPTIVE_NAME, fields[index]);
            }
    }
    m_bReady = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGuiExternalShpPolygonTexLocPg::FillAvailableItems()
{
    std::vector<std::string> fields;
    if (const CKvSettings* settings = GetSettings())
        settings->GetVecString(PostKey(KVS_ES_TEXT_FIELDS), fields);
    m_textLoc.ResetAvailableList();
    for (size_t i = 0; i < fields.size(); ++i)
        m_textLoc.AddItemToAvailableList({KVS_ES_TEXT + std::to_string(i + 1), fields[i]});
}

void CKvGuiExternalShpPolygonTexLocPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    const kvsheet::BusyScope busy(m_bBusy);
    m_textLoc.SetSettings(settings);
    m_textLoc.SetPrefix(GetPost());
    FillAvailableItems();
    if (auto* vertical = Item<QComboBox>(IDC_VER_LOC)) {
        std::string stored;
        if (settings->GetString(PostKey(KVS_TEXT_VER_LOC), stored))
            SelectString(vertical, 0, QString::fromStdString(stored));
        else
            vertical->setCurrentIndex(0);
    }
    bool scale = false;
    settings->GetBoolean(PostKey(KVS_SCALE_TEXT), scale);
    CheckDlgButton(IDC_SCALE_TEXT, scale);
    m_textLoc.RefreshData();
}

void CKvGuiExternalShpPolygonTexLocPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bReady || !settings)
        return;
    settings->SetString(PostKey(KVS_TEXT_VER_LOC), GetDlgItemText(IDC_VER_LOC));
    settings->SetBoolean(PostKey(KVS_SCALE_TEXT), IsDlgButtonChecked(IDC_SCALE_TEXT));
    m_textLoc.SetPrefix(GetPost());
    m_textLoc.SaveData();
}

void CKvGuiExternalShpPolygonTexLocPg::UpdateNumberControls()
{
    if (!GetSettings() || GetPost().empty())
        return;
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    const int selected = chosen ? static_cast<int>(chosen->selectedItems().size()) : 0;
    const auto enable = [this](int edit, int spin, bool on) {
        EnableItem(edit, on);
        EnableItem(spin, on);
    };
    if (selected == 0) {
        enable(IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, false);
        enable(IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, false);
        return;
    }
    const int caret = chosen->currentRow();
    if (caret >= 0 && caret < chosen->count()) {
        enable(IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, true);
        enable(IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, true);
    }
    const bool firstAtCentre = selected == 1 && caret == 0 && GetDlgItemText(IDC_VER_LOC) == "CENTER";
    enable(IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, !firstAtCentre);
}

bool CKvGuiExternalShpPolygonTexLocPg::PreDispatch(int id, int code)
{
    const bool ours = (id >= IDC_VER_LOC && id <= IDC_MOVE_DOWN) || (id >= IDC_TEXT_HEIGHT && id <= IDC_TEXT_OFFSET_SPIN) ||
                      id == IDC_TEXT_COLOR || id == IDC_TEXT_WEIGHT;
    if (!m_bReady || m_bBusy || !ours)
        return CKvGuiPropertyPage::PreDispatch(id, code);
    CKvSettings* settings = GetSettings();
    if (settings && code == nc::Clicked) {
        std::vector<std::string> names;
        if (id == IDC_ADD_ALL) {
            settings->GetVecString(PostKey(KVS_ES_TEXT_FIELDS), names);
            if (names.size() > MAX_CHOSEN) {
                ShowMessage(kTooMany, "", KV_MB_OK);
                return false;
            }
        } else if (id == IDC_ADD) {
            // The ones chosen and the ones about to be: several selected
            // at once must not pass the limit either.
            settings->GetVecString(PostKey(KVS_CHOSEN_LIST_ITEMS), names);
            const auto* available = Item<QListWidget>(IDC_AVAILABLE);
            const size_t adding = available ? available->selectedItems().size() : 0;
            if (names.size() + std::max<size_t>(adding, 1) > MAX_CHOSEN) {
                ShowMessage(kTooMany, "", KV_MB_OK);
                return false;
            }
        }
    }
    m_textLoc.V_ProcessCmdMsg(id, code);
    UpdateNumberControls();
    return CKvGuiPropertyPage::PreDispatch(id, code);
}

void CKvGuiExternalShpPolygonTexLocPg::StoreSpinValues()
{
    if (!m_bReady || m_bBusy)
        return;
    auto* chosen = Item<QListWidget>(IDC_CHOSEN);
    if (!chosen || chosen->selectedItems().size() < 2)
        return;
    for (int row = 0; row < chosen->count(); ++row)
        if (chosen->item(row)->isSelected())
            m_textLoc.UpdateSettings(row, true);
}
