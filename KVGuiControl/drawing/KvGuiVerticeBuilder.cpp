// The vertices builder: a vertex list typed as grid X/Y or as latitude and
// longitude, its entry forms, conversions, keyboard and focus flow, and its
// text files.
#include "KvGuiVerticeBuilder.h"

#include "KvFileChoice_p.h"
#include "KvFocusOut_p.h"
#include "KvMisc.h"
#include "KvNumberText_p.h"
#include "KvUtilLLdrv.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cctype>
#include <cmath>

using namespace kvui;

namespace {

using Dlg = CKvGuiVerticeBuilder;

const int kLatLonEdits[] = {Dlg::IDC_LAT_DEG, Dlg::IDC_LAT_MIN, Dlg::IDC_LAT_SEC,
                            Dlg::IDC_LON_DEG, Dlg::IDC_LON_MIN, Dlg::IDC_LON_SEC};
const int kLatLonLabels[] = {Dlg::IDC_LAT_LABEL, Dlg::IDC_LON_LABEL, Dlg::IDC_DEGREE_LABEL, Dlg::IDC_MINUTE_LABEL,
                             Dlg::IDC_SECOND_LABEL, Dlg::IDC_FORMAT_LABEL, Dlg::IDC_DEGDEG, Dlg::IDC_DMS};
const int kMinutesSeconds[] = {Dlg::IDC_LAT_MIN, Dlg::IDC_LAT_SEC, Dlg::IDC_LON_MIN, Dlg::IDC_LON_SEC};
const char* const kFilter = "Text File (*.txt);;All Files (*)";

std::string Fixed(double value, int decimals)
{
    return kvgui::FormatFixed(value, decimals);
}

// Commas, semicolons and tabs become blanks when the text has any of them
// after its first character.
std::string NormaliseSeparators(std::string text)
{
    if (text.size() > 1 && text.find_first_of(",;\t", 1) != std::string::npos)
        std::replace_if(text.begin(), text.end(), [](char c) { return c == ',' || c == ';' || c == '\t'; }, ' ');
    return text;
}

std::vector<std::string> Words(std::string_view text)
{
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        const size_t start = at;
        while (at < text.size() && !std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        if (at > start)
            words.emplace_back(text.substr(start, at - start));
    }
    return words;
}

// The whole word as one number.
bool WordNumber(const std::string& word, double& value)
{
    size_t pos = 0;
    char c = 0;
    return kvgui::ScanNumber(word, pos, value) && !kvgui::ScanChar(word, pos, c) && std::isfinite(value);
}

// One coordinate from word `at` on: one decimal number when the first word
// holds a ".", else degrees, minutes (whole) and seconds, read in single
// precision; the sign rides on the degrees ("-0" included).
bool ReadCoordinate(const std::vector<std::string>& words, size_t& at, double& value)
{
    if (at >= words.size())
        return false;
    if (words[at].find('.') != std::string::npos) {
        if (!WordNumber(words[at], value))
            return false;
        ++at;
        return true;
    }
    double d = 0, m = 0, s = 0;
    if (at + 2 >= words.size() || !WordNumber(words[at], d) || !WordNumber(words[at + 1], m) ||
        !WordNumber(words[at + 2], s))
        return false;
    at += 3;
    const float minutes = static_cast<float>(m);
    if (!(std::fabs(minutes) < 1e6f))
        return false;
    CKvUtilLLdrv::GetDegDeg(value, static_cast<double>(static_cast<float>(d)), static_cast<int>(minutes),
                            static_cast<double>(static_cast<float>(s)));
    return true;
}

// Latitude then longitude of an entry text (separators already blanks).
bool ReadLatLon(const std::string& text, double& latitude, double& longitude)
{
    const std::vector<std::string> words = Words(text);
    size_t at = 0;
    return ReadCoordinate(words, at, latitude) && ReadCoordinate(words, at, longitude);
}

bool ReadTwo(const std::string& text, double& a, double& b)
{
    const std::vector<std::string> words = Words(text);
    return words.size() >= 2 && WordNumber(words[0], a) && WordNumber(words[1], b);
}

// Whole degrees as written in the degree-minute-second forms: "-0" for a
// negative value above -1, so that its sign survives.
std::string DegreesWord(double degrees, bool negative)
{
    const int whole = static_cast<int>(degrees);
    return whole == 0 && negative ? "-0" : std::to_string(whole);
}

// "%d %d %.<n>f" of a decimal value split into degrees, minutes and
// seconds (seconds rounded to two decimals, carried).
std::string DmsOfValue(double value, int decimals)
{
    int d = 0, m = 0;
    double s = 0.0;
    CKvUtilLLdrv::GetDegMinSec(value, d, m, s);
    return DegreesWord(d, value < 0.0) + " " + std::to_string(m) + " " + Fixed(s, decimals);
}

void LatLonToXY(double latitude, double longitude, double& x, double& y, int projection, bool feet)
{
    CKvUtilLLdrv::LLdrv(latitude, longitude, &x, &y, projection, feet ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
}

bool Contains(const std::string& text, char c)
{
    return text.find(c) != std::string::npos;
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

} // namespace

const DialogResource& CKvGuiVerticeBuilder::Resource()
{
    static const DialogResource r{
        IDD, "Vertices Builder", "MS Sans Serif", 8, 330, 206, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::GroupBox, "Mode to Edit, Load File, or Save File", 7, 4, 170, 24, 0},
            {IDC_XY_MODE, Kind::RadioButton, "X-Y ", 14, 14, 40, 10, st::Group},
            {IDC_LL_MODE, Kind::RadioButton, "Lat / Lon", 70, 14, 50, 10, 0},
            {IDC_FORMAT_LABEL, Kind::Static, "Format for Lat / Lon value", 7, 34, 90, 8, 0},
            {IDC_DEGDEG, Kind::RadioButton, "Deg.Deg", 100, 33, 38, 10, st::Group},
            {IDC_DMS, Kind::RadioButton, "DMS", 140, 33, 30, 10, 0},
            {IDC_X_LABEL, Kind::Static, "X", 10, 54, 12, 8, 0},
            {IDC_X, Kind::Edit, "", 24, 52, 80, 12, st::AutoHScroll | st::Border | st::Group},
            {IDC_Y_LABEL, Kind::Static, "Y", 10, 70, 12, 8, 0},
            {IDC_Y, Kind::Edit, "", 24, 68, 80, 12, st::AutoHScroll | st::Border},
            {IDC_DEGREE_LABEL, Kind::Static, "Degree", 28, 46, 40, 8, 0},
            {IDC_MINUTE_LABEL, Kind::Static, "Minute", 78, 46, 40, 8, 0},
            {IDC_SECOND_LABEL, Kind::Static, "Second", 128, 46, 40, 8, 0},
            {IDC_LAT_LABEL, Kind::Static, "Lat", 7, 58, 18, 8, 0},
            {IDC_LAT_DEG, Kind::Edit, "", 28, 56, 46, 12, st::AutoHScroll | st::Border},
            {IDC_LAT_MIN, Kind::Edit, "", 78, 56, 46, 12, st::AutoHScroll | st::Border},
            {IDC_LAT_SEC, Kind::Edit, "", 128, 56, 46, 12, st::AutoHScroll | st::Border},
            {IDC_LON_LABEL, Kind::Static, "Lon", 7, 74, 18, 8, 0},
            {IDC_LON_DEG, Kind::Edit, "", 28, 72, 46, 12, st::AutoHScroll | st::Border},
            {IDC_LON_MIN, Kind::Edit, "", 78, 72, 46, 12, st::AutoHScroll | st::Border},
            {IDC_LON_SEC, Kind::Edit, "", 128, 72, 46, 12, st::AutoHScroll | st::Border},
            {IDC_ADD, Kind::Button, "Add", 7, 94, 50, 14, st::Disabled},
            {IDC_INSERT, Kind::Button, "Insert", 63, 94, 50, 14, st::Disabled},
            {IDC_EDIT, Kind::Button, "Edit", 119, 94, 50, 14, st::Disabled},
            {IDC_DELETE, Kind::Button, "Delete", 7, 112, 50, 14, st::Disabled},
            {IDC_MOVE_UP, Kind::Button, "Move Up", 63, 112, 50, 14, st::Disabled},
            {IDC_MOVE_DOWN, Kind::Button, "Move Down", 119, 112, 50, 14, st::Disabled},
            {IDC_LOAD, Kind::Button, "Load File...", 7, 140, 78, 14, 0},
            {IDC_SAVE, Kind::Button, "Save File...", 91, 140, 78, 14, st::Disabled},
            {IDC_STATIC, Kind::GroupBox, "Vertice", 184, 4, 139, 170, 0},
            {IDC_LIST, Kind::ListBox, "", 190, 16, 127, 152, st::Border | st::VScroll},
            {IDC_ACCEPT, Kind::Button, "Accept", 210, 184, 50, 14, st::Disabled},
            {IDCANCEL, Kind::Button, "Exit", 270, 184, 50, 14, 0},
            {IDOK, Kind::Button, "OK", 0, 0, 1, 1, st::Default | st::Hidden},
        }};
    return r;
}

CKvGuiVerticeBuilder::CKvGuiVerticeBuilder(QWidget* parent)
    : KvDialog(Resource(), parent)
{
    OnCommand(IDC_ADD, [this] { OnButtonAddPt(); });
    OnCommand(IDC_INSERT, [this] { OnButtonInsertPt(); });
    OnCommand(IDC_DELETE, [this] { OnButtonDeletePt(); });
    OnCommand(IDC_MOVE_UP, [this] { OnButtonMove(-1); });
    OnCommand(IDC_MOVE_DOWN, [this] { OnButtonMove(1); });
    OnCommand(IDC_EDIT, [this] { OnButtonEditPt(); });
    OnCommand(IDC_ACCEPT, [this] { OnButtonAccept(); });
    OnCommand(IDC_LOAD, [this] { OnButtonLoadFile(); });
    OnCommand(IDC_SAVE, [this] { OnButtonSaveFile(); });
    OnCommand(IDC_CLOSE_POLY, [this] { OnButtonClosePolyPt(); });
    OnCommand(IDC_XY_MODE, [this] { OnRadioXyMode(); });
    OnCommand(IDC_LL_MODE, [this] { OnRadioLatlonMode(); });
    OnCommand(IDC_DEGDEG, [this] { OnRadioDegdeg(); });
    OnCommand(IDC_DMS, [this] { OnRadioDms(); });
    Connect(IDC_LIST, Notify::SelChange, [this] { OnSelchangeLISTXYPos(); });
    for (int id : {IDC_X, IDC_Y})
        Connect(id, Notify::Changed, [this] {
            EnableItem(IDC_ADD, true);
            EnableItem(IDC_INSERT, true);
        });
    for (int id : kLatLonEdits)
        Connect(id, Notify::Changed, [this] { OnEditing(); });
    new kvgui::FocusOut(GetDlgItem(IDC_LAT_DEG), [this] { OnKillfocusEditLatDegree(); });
    new kvgui::FocusOut(GetDlgItem(IDC_LAT_SEC), [this] { OnKillfocusEditLatSecond(); });
    new kvgui::FocusOut(GetDlgItem(IDC_LON_DEG), [this] { OnKillfocusEditLonDegree(); });
    for (int id : {IDC_X, IDC_Y, IDC_LAT_MIN, IDC_LON_MIN, IDC_LON_SEC})
        new kvgui::FocusOut(GetDlgItem(id), [this] { OnKillfocus(); });
}

CKvGuiVerticeBuilder::~CKvGuiVerticeBuilder() = default;

void CKvGuiVerticeBuilder::SetVertices(std::vector<std::string> vertices)
{
    if (vertices.empty())
        return;
    m_vecVertices.clear();
    for (const std::string& text : vertices) {
        double x = 0.0, y = 0.0;
        if (ReadTwo(NormaliseSeparators(text), x, y))
            m_vecVertices.push_back(Fixed(x, 6) + " , " + Fixed(y, 6));
    }
}

void CKvGuiVerticeBuilder::GetVertices(std::vector<std::string>& vertices) const
{
    vertices.insert(vertices.end(), m_vecVertices.begin(), m_vecVertices.end());
}

// ---------------------------------------------------------------------------
// Conversions

void CKvGuiVerticeBuilder::ConvertXYtoLatLon(double x, double y, double& latitude, double& longitude) const
{
    CKvUtilLLdrv::XYdrv(x, y, &latitude, &longitude, m_nProjection, m_bImperialUnit ? 0 : 1, 1, 100.0f, 0.0f, 0.0f);
}

void CKvGuiVerticeBuilder::ConvertLatLontoXY(double latitude, double longitude, double& x, double& y) const
{
    LatLonToXY(latitude, longitude, x, y, m_nProjection, m_bImperialUnit);
}

bool CKvGuiVerticeBuilder::DecodePts(std::string& text, std::string& out, bool xy)
{
    std::string message;
    if (S_DecodePts(text, out, xy, m_nProjection, m_bImperialUnit, message))
        return true;
    ShowMessage(message);
    return false;
}

bool CKvGuiVerticeBuilder::S_DecodePts(std::string& text, std::string& out, bool xy, int projection, bool feet,
                                       std::string& message)
{
    text = NormaliseSeparators(text);
    double x = 0.0, y = 0.0;
    if (xy) {
        if (!ReadTwo(text, x, y)) {
            // A text without two numbers is no vertex: it gives none.
            message = "Invalid vertex \"" + text + "\"";
            return false;
        }
    } else {
        double latitude = 0.0, longitude = 0.0;
        if (!ReadLatLon(text, latitude, longitude)) {
            message = "Invalid vertex \"" + text + "\"";
            return false;
        }
        if (!(latitude >= -90.0 && latitude <= 90.0)) {
            message = "Lat " + Fixed(latitude, 6) + " is out of range [-90.00..+90.00]";
            return false;
        }
        if (!(longitude >= -180.0 && longitude <= 180.0)) {
            message = "Long " + Fixed(longitude, 6) + " is out of range [-180.00..+180.00]";
            return false;
        }
        LatLonToXY(latitude, longitude, x, y, projection, feet);
    }
    out = Fixed(x, 6) + " , " + Fixed(y, 6);
    return true;
}

// The string conversions keep a text they cannot read as it is: nothing is
// invented for it.  Latitudes and longitudes are read by their own form
// (decimal when the first word holds a ".", else degrees, minutes, seconds).
bool CKvGuiVerticeBuilder::ConvertStringXYtoLatLon(std::string text, std::string& out) const
{
    double x = 0.0, y = 0.0, latitude = 0.0, longitude = 0.0;
    if (!ReadTwo(NormaliseSeparators(text), x, y))
        return false;
    ConvertXYtoLatLon(x, y, latitude, longitude);
    out = m_bDegDeg ? Fixed(latitude, 6) + " , " + Fixed(longitude, 6)
                    : DmsOfValue(latitude, 6) + " , " + DmsOfValue(longitude, 6);
    return true;
}

bool CKvGuiVerticeBuilder::ConvertStringLatLontoXY(std::string text, std::string& out) const
{
    double latitude = 0.0, longitude = 0.0, x = 0.0, y = 0.0;
    if (!ReadLatLon(NormaliseSeparators(text), latitude, longitude))
        return false;
    ConvertLatLontoXY(latitude, longitude, x, y);
    out = Fixed(x, 6) + " , " + Fixed(y, 6);
    return true;
}

bool CKvGuiVerticeBuilder::ConvertStringDMStoDegDeg(std::string text, std::string& out) const
{
    double latitude = 0.0, longitude = 0.0;
    if (!ReadLatLon(NormaliseSeparators(text), latitude, longitude))
        return false;
    out = Fixed(latitude, 6) + " , " + Fixed(longitude, 6);
    return true;
}

bool CKvGuiVerticeBuilder::ConvertStringDegDegtoDMS(std::string text, std::string& out) const
{
    double latitude = 0.0, longitude = 0.0;
    if (!ReadLatLon(NormaliseSeparators(text), latitude, longitude))
        return false;
    out = DmsOfValue(latitude, 6) + " , " + DmsOfValue(longitude, 6);
    return true;
}

void CKvGuiVerticeBuilder::UpdateList(int kind)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    if (list->count() == 0)
        return;
    const int selected = std::max(SelectedRow(), 0);
    const std::vector<std::string> texts = Entries();
    {
        QSignalBlocker quiet(list);
        list->clear();
    }
    for (const std::string& text : texts) {
        std::string out = text;
        switch (kind) {
        case 1: ConvertStringXYtoLatLon(text, out); break;
        case 2: ConvertStringLatLontoXY(text, out); break;
        case 3: ConvertStringDegDegtoDMS(text, out); break;
        case 4: ConvertStringDMStoDegDeg(text, out); break;
        default: break;
        }
        if (FindEntry(out) < 0)
            list->addItem(QString::fromStdString(out));
    }
    SelectRow(std::min(selected, list->count() - 1));
    UpdateEditArea();
}

// ---------------------------------------------------------------------------
// The list and the edits

std::vector<std::string> CKvGuiVerticeBuilder::Entries() const
{
    auto* list = Item<QListWidget>(IDC_LIST);
    std::vector<std::string> texts;
    for (int i = 0; i < list->count(); ++i)
        texts.push_back(list->item(i)->text().toStdString());
    return texts;
}

int CKvGuiVerticeBuilder::FindEntry(const std::string& text) const
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const QString wanted = QString::fromStdString(text);
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->text().compare(wanted, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

int CKvGuiVerticeBuilder::SelectedRow() const
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int row = list->currentRow();
    return row >= 0 && list->item(row)->isSelected() ? row : -1;
}

// Selects a row without the selection-change notification (as a list box
// does for a change made by its program).
void CKvGuiVerticeBuilder::SelectRow(int row)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    QSignalBlocker quiet(list);
    if (row < 0 || row >= list->count()) {
        list->clearSelection();
        list->setCurrentRow(-1);
        return;
    }
    list->setCurrentRow(row);
    list->item(row)->setSelected(true);
}

void CKvGuiVerticeBuilder::FocusSelect(int id)
{
    if (auto* edit = Item<QLineEdit>(id)) {
        edit->setFocus();
        edit->selectAll();
    }
}

void CKvGuiVerticeBuilder::EnableMinutesSeconds(bool enable)
{
    for (int id : kMinutesSeconds)
        EnableItem(id, enable);
}

void CKvGuiVerticeBuilder::ShowLatLonEdits(bool show)
{
    for (int id : kLatLonEdits)
        ShowItem(id, show);
    for (int id : kLatLonLabels)
        ShowItem(id, show);
    for (int id : {IDC_X, IDC_Y, IDC_X_LABEL, IDC_Y_LABEL})
        ShowItem(id, !show);
}

void CKvGuiVerticeBuilder::UpdateEditArea()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    const std::string text = Item<QListWidget>(IDC_LIST)->item(row)->text().toStdString();
    if (m_bXYMode) {
        // X is the first word; Y the word after the single mark (the comma)
        // that follows it.
        const std::vector<std::string> words = Words(text);
        SetDlgItemText(IDC_X, words.empty() ? std::string() : words[0]);
        std::string y;
        if (!words.empty()) {
            size_t at = text.find(words[0]) + words[0].size();
            at = text.find_first_not_of(" \t", at);
            if (at != std::string::npos && !std::isdigit(static_cast<unsigned char>(text[at])) && text[at] != '-' &&
                text[at] != '+' && text[at] != '.')
                ++at;
            const std::vector<std::string> rest = at == std::string::npos ? std::vector<std::string>()
                                                                           : Words(std::string_view(text).substr(at));
            if (!rest.empty())
                y = rest[0];
        }
        SetDlgItemText(IDC_Y, y);
        return;
    }
    const size_t comma = text.find(',');
    const std::string halves[2] = {text.substr(0, comma),
                                   comma == std::string::npos ? std::string() : text.substr(comma + 1)};
    const int ids[2][3] = {{IDC_LAT_DEG, IDC_LAT_MIN, IDC_LAT_SEC}, {IDC_LON_DEG, IDC_LON_MIN, IDC_LON_SEC}};
    for (int h = 0; h < 2; ++h) {
        const std::vector<std::string> words = Words(halves[h]);
        const std::string degrees = words.empty() ? std::string("0.00") : words[0];
        SetDlgItemText(ids[h][0], degrees);
        const bool dms = !Contains(degrees, '.');
        SetDlgItemText(ids[h][1], dms && words.size() > 1 ? words[1] : "0");
        SetDlgItemText(ids[h][2], dms && words.size() > 2 ? words[2] : "0.00");
    }
}

void CKvGuiVerticeBuilder::ShowButtonStatus()
{
    for (int id : {IDC_ACCEPT, IDC_ADD, IDC_INSERT, IDC_MOVE_DOWN, IDC_MOVE_UP, IDC_DELETE})
        EnableItem(id, false);
    EnableMinutesSeconds(false);
    auto* list = Item<QListWidget>(IDC_LIST);
    if (list->count() > 0) {
        for (int id : {IDC_SAVE, IDC_ACCEPT, IDC_ADD, IDC_INSERT, IDC_DELETE})
            EnableItem(id, true);
        const int row = SelectedRow();
        if (row >= 0) {
            EnableItem(IDC_MOVE_DOWN, row != list->count() - 1);
            EnableItem(IDC_MOVE_UP, row != 0);
        }
        if (row >= 0 || !m_bEditInPlace) {
            if (m_bEditInPlace) {
                SetDlgItemText(IDC_EDIT, "Apply");
                for (int id : {IDC_ADD, IDC_INSERT, IDC_MOVE_DOWN, IDC_MOVE_UP, IDC_DELETE})
                    EnableItem(id, false);
            } else {
                EnableItem(IDC_EDIT, true);
                SetDlgItemText(IDC_EDIT, "Edit");
            }
        }
    }
    EnableItem(IDC_LOAD, true);
}

void CKvGuiVerticeBuilder::ClearEditFields()
{
    for (int id : {IDC_X, IDC_Y, IDC_LAT_DEG, IDC_LON_DEG, IDC_LAT_SEC, IDC_LON_SEC})
        SetDlgItemText(id, "0.00");
    SetDlgItemText(IDC_LAT_MIN, "0");
    SetDlgItemText(IDC_LON_MIN, "0");
    EnableItem(IDC_ADD, false);
    EnableItem(IDC_INSERT, false);
    EnableMinutesSeconds(false);
}

bool CKvGuiVerticeBuilder::UpdateData()
{
    const struct { int id; double* value; double low, high; } fields[] = {
        {IDC_X, &m_dX, -HUGE_VAL, HUGE_VAL},      {IDC_Y, &m_dY, -HUGE_VAL, HUGE_VAL},
        {IDC_LAT_DEG, &m_dLatDeg, -90, 90},       {IDC_LAT_MIN, &m_dLatMin, 0, 60},
        {IDC_LAT_SEC, &m_dLatSec, 0, 3600},       {IDC_LON_DEG, &m_dLonDeg, -180, 180},
        {IDC_LON_MIN, &m_dLonMin, 0, 60},         {IDC_LON_SEC, &m_dLonSec, 0, 3600},
    };
    for (const auto& f : fields) {
        double value = 0.0;
        if (!WordNumber(GetDlgItemText(f.id), value)) {
            ShowMessage("Please enter a number.");
            FocusSelect(f.id);
            return false;
        }
        if (value < f.low || value > f.high) {
            ShowMessage("Please enter a number between " + std::to_string(static_cast<int>(f.low)) + " and " +
                        std::to_string(static_cast<int>(f.high)) + ".");
            FocusSelect(f.id);
            return false;
        }
        *f.value = value;
    }
    return true;
}

std::string CKvGuiVerticeBuilder::EntryText(bool insert) const
{
    if (m_bXYMode)
        return insert ? Fixed(m_dX, 6) + "   ,   " + Fixed(m_dY, 6) : Fixed(m_dX, 2) + "   ,   " + Fixed(m_dY, 2);
    const bool latDecimal = Contains(GetDlgItemText(IDC_LAT_DEG), '.');
    const bool lonDecimal = Contains(GetDlgItemText(IDC_LON_DEG), '.');
    const int secondDecimals = insert && !latDecimal && !lonDecimal ? 2 : 6;
    auto dms = [secondDecimals](double d, double m, double s) {
        return DegreesWord(d, std::signbit(d)) + " " + std::to_string(static_cast<int>(m)) + " " +
               Fixed(s, secondDecimals);
    };
    const std::string lat = latDecimal ? Fixed(m_dLatDeg, 6) : dms(m_dLatDeg, m_dLatMin, m_dLatSec);
    const std::string lon = lonDecimal ? Fixed(m_dLonDeg, 6) : dms(m_dLonDeg, m_dLonMin, m_dLonSec);
    return lat + (latDecimal ? " ,   " : "  ,   ") + lon;
}

// ---------------------------------------------------------------------------
// Start and modes

bool CKvGuiVerticeBuilder::OnInitDialog()
{
    ClearEditFields();
    OnRadioXyMode();
    m_bDegDeg = true;
    CheckDlgButton(IDC_XY_MODE, m_bXYMode);
    CheckDlgButton(IDC_LL_MODE, !m_bXYMode);
    CheckDlgButton(IDC_DEGDEG, true);
    CheckDlgButton(IDC_DMS, false);
    if (m_bModifyMode) {
        auto* list = Item<QListWidget>(IDC_LIST);
        for (const std::string& text : m_vecVertices)
            if (FindEntry(text) < 0)
                list->addItem(QString::fromStdString(text));
        m_bModifyMode = false;
        m_bVerticesModified = false;
    }
    ShowButtonStatus();
    return true;
}

void CKvGuiVerticeBuilder::OnRadioXyMode()
{
    ShowLatLonEdits(false);
    FocusSelect(IDC_X);
    if (!m_bXYMode) {
        m_bXYMode = true;
        UpdateList(2);
    }
}

void CKvGuiVerticeBuilder::OnRadioLatlonMode()
{
    ShowLatLonEdits(true);
    FocusSelect(IDC_LAT_DEG);
    EnableMinutesSeconds(!m_bDegDeg);
    if (m_bXYMode) {
        m_bXYMode = false;
        UpdateList(1);
    }
}

void CKvGuiVerticeBuilder::OnRadioDegdeg()
{
    if (!m_bDegDeg) {
        m_bDegDeg = true;
        UpdateList(4);
    }
    EnableItem(IDC_INSERT, false);
    EnableMinutesSeconds(false);
}

void CKvGuiVerticeBuilder::OnRadioDms()
{
    if (m_bDegDeg) {
        m_bDegDeg = false;
        UpdateList(3);
    }
    EnableMinutesSeconds(true);
}

// ---------------------------------------------------------------------------
// Editing

void CKvGuiVerticeBuilder::OnButtonAddPt()
{
    if (!UpdateData())
        return;
    const std::string text = EntryText(false);
    if (FindEntry(text) < 0) {
        auto* list = Item<QListWidget>(IDC_LIST);
        const int row = SelectedRow();
        if (m_bEditInPlace && row >= 0) {
            QSignalBlocker quiet(list);
            delete list->takeItem(row);
            list->insertItem(row, QString::fromStdString(text));
            m_bEditInPlace = false;
            SelectRow(row);
        } else {
            QSignalBlocker quiet(list);
            list->addItem(QString::fromStdString(text));
        }
        m_bVerticesModified = true;
        m_bModifyMode = true;
    }
    OnSelchangeLISTXYPos();
}

void CKvGuiVerticeBuilder::OnButtonInsertPt()
{
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage("Must highlight a row for insert");
        return;
    }
    if (UpdateData()) {
        const std::string text = EntryText(true);
        if (FindEntry(text) < 0) {
            auto* list = Item<QListWidget>(IDC_LIST);
            {
                QSignalBlocker quiet(list);
                list->insertItem(row, QString::fromStdString(text));
            }
            SelectRow(row + 1);
            EnableItem(IDC_ACCEPT, true);
            m_bVerticesModified = true;
            m_bModifyMode = true;
        }
        FocusSelect(IDC_Y);
        FocusSelect(IDC_X);
    }
    OnSelchangeLISTXYPos();
    EnableItem(IDC_ADD, false);
    EnableItem(IDC_INSERT, false);
}

void CKvGuiVerticeBuilder::OnButtonDeletePt()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int row = SelectedRow();
    if (row < 0) {
        ShowMessage("Nothing selected");
        return;
    }
    {
        QSignalBlocker quiet(list);
        delete list->takeItem(row);
    }
    SelectRow(-1);
    EnableItem(IDC_ACCEPT, true);
    m_bVerticesModified = true;
    m_bModifyMode = true;
    EnableItem(IDC_SAVE, list->count() > 0);
}

void CKvGuiVerticeBuilder::OnButtonMove(int step)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int row = SelectedRow();
    const int other = row + step;
    if (row < 0 || list->count() < 2 || other < 0 || other >= list->count())
        return;
    {
        QSignalBlocker quiet(list);
        QListWidgetItem* item = list->takeItem(row);
        list->insertItem(other, item);
    }
    SelectRow(other);
    OnSelchangeLISTXYPos();
    EnableItem(IDC_ACCEPT, true);
    m_bVerticesModified = true;
    m_bModifyMode = true;
}

void CKvGuiVerticeBuilder::OnButtonEditPt()
{
    if (SelectedRow() < 0)
        return;
    if (m_bEditInPlace)
        OnButtonAddPt();
    else
        FocusSelect(m_bXYMode ? IDC_X : IDC_LAT_DEG);
    m_bEditInPlace = !m_bEditInPlace;
    ShowButtonStatus();
}

void CKvGuiVerticeBuilder::OnButtonClosePolyPt()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    if (list->count() == 0)
        return;
    QSignalBlocker quiet(list);
    list->addItem(list->item(0)->text());
    EnableItem(IDC_ACCEPT, true);
}

void CKvGuiVerticeBuilder::OnSelchangeLISTXYPos()
{
    m_bModifyMode = false;
    m_bEditInPlace = false;
    ShowButtonStatus();
    UpdateEditArea();
}

void CKvGuiVerticeBuilder::OnEditing()
{
    if (m_bEditingStarted)
        return;
    m_bEditingStarted = true;
    EnableItem(IDC_ADD, true);
    EnableItem(IDC_INSERT, true);
}

void CKvGuiVerticeBuilder::OnButtonAccept()
{
    // An entry that gives no vertex keeps the dialog open on it: nothing is
    // handed back for it, and the entries before it are not taken alone.
    const std::vector<std::string> texts = Entries();
    std::vector<std::string> accepted;
    for (size_t i = 0; i < texts.size(); ++i) {
        std::string text = Upper(texts[i]);
        if (m_bXYMode) {
            accepted.push_back(text);
            continue;
        }
        std::string out;
        if (!DecodePts(text, out, false)) {
            SelectRow(static_cast<int>(i));
            OnSelchangeLISTXYPos();
            return;
        }
        accepted.push_back(out);
    }
    if (!UpdateData())
        return;
    m_vecVertices = accepted;
    EndDialog(IDOK);
}

// ---------------------------------------------------------------------------
// Keyboard and focus

void CKvGuiVerticeBuilder::OnOK()
{
    // Enter moves through the edits and adds; it never closes the dialog.
    if (!UpdateData())
        return;
    const QWidget* focus = focusWidget();
    auto is = [this, focus](int id) { return focus && focus == GetDlgItem(id); };
    if (m_bXYMode) {
        if (is(IDC_X)) {
            FocusSelect(IDC_Y);
            EnableItem(IDC_ADD, true);
        } else if (is(IDC_Y)) {
            OnButtonAddPt();
        }
        return;
    }
    if (is(IDC_LAT_DEG)) {
        OnKillfocusEditLatDegree();
    } else if (is(IDC_LAT_MIN)) {
        FocusSelect(IDC_LAT_SEC);
        EnableItem(IDC_ADD, true);
    } else if (is(IDC_LAT_SEC)) {
        FocusSelect(IDC_LON_DEG);
        EnableItem(IDC_ADD, true);
    } else if (is(IDC_LON_DEG)) {
        OnKillfocusEditLonDegree();
    } else if (is(IDC_LON_MIN)) {
        FocusSelect(IDC_LON_SEC);
        EnableItem(IDC_ADD, true);
    } else if (is(IDC_LON_SEC)) {
        OnButtonAddPt();
    }
}

bool CKvGuiVerticeBuilder::OnKillfocus()
{
    const bool valid = UpdateData();
    const QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : focusWidget();
    bool inEdits = false;
    for (int id : {IDC_X, IDC_Y, IDC_LAT_DEG, IDC_LAT_MIN, IDC_LAT_SEC, IDC_LON_DEG, IDC_LON_MIN, IDC_LON_SEC})
        inEdits = inEdits || (focus && focus == GetDlgItem(id));
    if (!inEdits)
        return false;
    EnableItem(IDCANCEL, valid);
    return valid;
}

void CKvGuiVerticeBuilder::OnKillfocusEditLatDegree()
{
    if (!OnKillfocus())
        return;
    EnableMinutesSeconds(false);
    const std::string latitude = GetDlgItemText(IDC_LAT_DEG);
    auto keepTexts = [this](const std::string& lat, const std::string& lon, int row) {
        SelectRow(row);
        SetDlgItemText(IDC_LAT_DEG, lat);
        SetDlgItemText(IDC_LON_DEG, lon);
    };
    if (Contains(latitude, '.')) {
        OnKillfocusEditLatSecond();
        if (!m_bDegDeg) {
            const std::string longitude = GetDlgItemText(IDC_LON_DEG);
            const int row = SelectedRow();
            OnRadioDegdeg();
            keepTexts(latitude, longitude, row);
        }
        CheckDlgButton(IDC_DEGDEG, true);
        CheckDlgButton(IDC_DMS, false);
    } else if (m_bDegDeg) {
        const std::string longitude = GetDlgItemText(IDC_LON_DEG);
        const int row = SelectedRow();
        OnRadioDms();
        keepTexts(latitude + ".00", longitude, row);
        OnKillfocusEditLatSecond();
    } else {
        EnableItem(IDC_LAT_MIN, true);
        EnableItem(IDC_LAT_SEC, true);
        FocusSelect(IDC_LAT_MIN);
    }
    EnableItem(IDC_ADD, true);
}

void CKvGuiVerticeBuilder::OnKillfocusEditLatSecond()
{
    OnKillfocus();
    FocusSelect(IDC_LON_DEG);
}

void CKvGuiVerticeBuilder::OnKillfocusEditLonDegree()
{
    if (!OnKillfocus())
        return;
    EnableMinutesSeconds(false);
    const std::string longitude = GetDlgItemText(IDC_LON_DEG);
    if (Contains(longitude, '.')) {
        OnButtonAddPt();
    } else if (m_bDegDeg) {
        SetDlgItemText(IDC_LON_DEG, longitude + ".00");
        OnButtonAddPt();
    } else {
        EnableItem(IDC_LON_MIN, true);
        EnableItem(IDC_LON_SEC, true);
        FocusSelect(IDC_LON_MIN);
    }
    EnableItem(IDC_ADD, true);
}

// ---------------------------------------------------------------------------
// Files

std::vector<std::string> CKvGuiVerticeBuilder::ReadLines(std::string_view bytes)
{
    // Lines end at a line feed, a carriage return or the pair, so that files
    // from any system read line by line.
    std::vector<std::string> lines;
    std::string line;
    auto finish = [&lines, &line] {
        if (!line.empty())
            lines.push_back(line);
        line.clear();
    };
    for (size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(bytes[i]);
        if (c == '\r') {
            finish();
            if (i + 1 < bytes.size() && bytes[i + 1] == '\n')
                ++i;
        } else if (c == '\n') {
            finish();
        } else if (c == '\t' || c == '\v') {
            line += " , ";
        } else if (c >= 0x20 && c != 0x7f) {
            line += static_cast<char>(c);
        }
    }
    finish();
    return lines;
}

void CKvGuiVerticeBuilder::OnButtonLoadFile()
{
    QString file;
    if (!kvgui::ChooseFile(this, "Select Source Folder", kvgui::ImportFolder(), kFilter, false, std::string(), file))
        return;
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
    std::string bytes;
    // A file that cannot be read is reported; the list stays as it was.
    if (!kvfs::ReadFile(file.toStdString(), bytes)) {
        ShowMessage("Can't open the file " + file.toStdString());
        return;
    }
    auto* list = Item<QListWidget>(IDC_LIST);
    {
        QSignalBlocker quiet(list);
        list->clear();
        for (const std::string& line : ReadLines(bytes)) {
            if (FindEntry(line) >= 0)
                continue;
            list->addItem(QString::fromStdString(line));
            EnableItem(IDC_ACCEPT, true);
            m_bVerticesModified = true;
            m_bModifyMode = true;
        }
    }
    EnableItem(IDC_SAVE, list->count() > 0);
    if (!m_bXYMode && list->count() > 0)
        OverWriteFormat();
}

void CKvGuiVerticeBuilder::OverWriteFormat()
{
    SelectRow(0);
    const std::string text = Item<QListWidget>(IDC_LIST)->item(0)->text().toStdString();
    const std::vector<std::string> words = Words(text.substr(0, text.find(',')));
    m_bDegDeg = !words.empty() && Contains(words[0], '.');
    CheckDlgButton(IDC_DMS, !m_bDegDeg);
    CheckDlgButton(IDC_DEGDEG, m_bDegDeg);
    UpdateEditArea();
}

void CKvGuiVerticeBuilder::OnButtonSaveFile()
{
    QString file;
    if (!kvgui::ChooseFile(this, "Custom File", kvgui::ImportFolder(), kFilter, true, std::string(), file))
        return;
    CKvMisc::S_SetImportFilePath(kvgui::FolderOf(file));
    std::string path = file.toStdString();
    if (Upper(path).find(".TXT") == std::string::npos)
        path += ".txt";
    std::string text;
    for (const std::string& entry : Entries())
        text += entry + "\r\n";
    // Written through a temporary beside the file; a failure is reported
    // and leaves an existing file as it was.
    std::string error;
    if (!kvfs::WriteFileAtomic(path, text, &error))
        ShowMessage("Can't write to the file " + path + (error.empty() ? std::string() : "\n" + error));
}
