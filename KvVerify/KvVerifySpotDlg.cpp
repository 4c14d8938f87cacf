// The visible "Spot Location" dialog: the block, the spot and the offsets
// in its controls, Load Boundaries, Verify, Accept and Cancel.
#include "KvVerifyDlg.h"

#include "KvDispSymbols.h"

#include <QLineEdit>
#include <QRadioButton>

#include <cstdlib>

using namespace kvui;

namespace {

struct CodeRadio
{
    int id;
    bool ns;
    std::string kvblock::OffsetAxis::*field;
    const char* code;
};

using A = kvblock::OffsetAxis;
const CodeRadio kCodeRadios[] = {
    {10020, true, &A::direction, "FNL"}, {10021, true, &A::direction, "FSL"}, {10022, false, &A::direction, "FEL"},
    {10023, false, &A::direction, "FWL"}, {10037, true, &A::side, "FNO"},     {10038, true, &A::side, "FSO"},
    {10039, false, &A::side, "FEO"},     {10040, false, &A::side, "FWO"},     {10024, true, &A::reference, "MAY"},
    {10025, true, &A::reference, "MIY"}, {10026, true, &A::reference, "PNS"}, {34009, true, &A::reference, "LNS"},
    {10027, false, &A::reference, "MAX"}, {10028, false, &A::reference, "MIX"}, {10029, false, &A::reference, "PEW"},
    {34010, false, &A::reference, "LEW"}, {34011, true, &A::line, "FLN"},     {34012, true, &A::line, "FLS"},
    {34013, false, &A::line, "FLE"},     {34014, false, &A::line, "FLW"},
};

int Int(const std::string& text)
{
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::string Number(double v)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.2f", v);
    return text;
}

// One axis group of the dialog at x: distance, direction or side, the four
// references, the line group and the point group.
void AxisGroup(std::vector<Control>& c, int x, bool ns)
{
    const std::uint64_t g = st::Group;
    c.push_back({IDC_STATIC, Kind::GroupBox, ns ? "NORTH / SOUTH" : "EAST / WEST", x, 60, 138, 104});
    c.push_back({IDC_STATIC, Kind::Static, "Distance", x + 5, 74, 32, 8});
    c.push_back({ns ? 10013 : 10014, Kind::Edit, "", x + 40, 72, 45, 12, st::Right | st::Number | st::Border});
    c.push_back({IDC_STATIC, Kind::Static, "Feet", x + 90, 74, 20, 8});
    c.push_back({IDC_STATIC, Kind::Static, "Direction", x + 5, 92, 32, 8});
    c.push_back({ns ? 10020 : 10022, Kind::RadioButton, ns ? "FNL" : "FEL", x + 40, 91, 40, 10, g});
    c.push_back({ns ? 10021 : 10023, Kind::RadioButton, ns ? "FSL" : "FWL", x + 85, 91, 40, 10});
    c.push_back({ns ? 10037 : 10039, Kind::RadioButton, ns ? "North of" : "East of", x + 40, 91, 44, 10, g});
    c.push_back({ns ? 10038 : 10040, Kind::RadioButton, ns ? "South of" : "West of", x + 85, 91, 44, 10});
    c.push_back({IDC_STATIC, Kind::Static, "From", x + 5, 110, 20, 8});
    c.push_back({ns ? 10024 : 10027, Kind::RadioButton, ns ? "Max Y" : "Max X", x + 25, 109, 28, 10, g});
    c.push_back({ns ? 10025 : 10028, Kind::RadioButton, ns ? "Min Y" : "Min X", x + 53, 109, 28, 10});
    c.push_back({ns ? 10026 : 10029, Kind::RadioButton, "Point", x + 81, 109, 28, 10});
    c.push_back({ns ? 34009 : 34010, Kind::RadioButton, "Line", x + 109, 109, 26, 10});
    c.push_back({ns ? 34019 : 34020, Kind::Static, "Line", x + 5, 130, 20, 8});
    c.push_back({ns ? 34011 : 34013, Kind::RadioButton, ns ? "North" : "East", x + 25, 129, 30, 10, g});
    c.push_back({ns ? 34012 : 34014, Kind::RadioButton, ns ? "South" : "West", x + 55, 129, 30, 10});
    c.push_back({ns ? 10041 : 10042, Kind::Static, "Point", x + 5, 148, 20, 8});
    c.push_back({ns ? 10045 : 10046, Kind::Edit, "", x + 30, 146, 30, 12, st::Right | st::Number | st::Border});
}

} // namespace

CKvVerifySpotDlg::CKvVerifySpotDlg(QWidget* parent) : CKvVerifyDlg(Resource(), parent)
{
    ConnectOffsetRadios();
    OnCommand(10001, [this] {
        ReadControls();
        EndDialog(IDOK);
    });
    OnCommand(10052, [this] {
        ReadControls();
        int type = m_nBlockType;
        VerifySpot(true, type);
        ShowOffsetControls(type);
        WriteControls();
    });
    OnCommand(10053, [this] {
        ReadControls();
        int type = m_nBlockType;
        VerifySpot(false, type);
        WriteControls();
    });
    OnCommand(10003, [this] {
        CKvDispSymbols::S_ClearSymbolsMap();
        EndDialog(IDCANCEL);
    });
    OnCommand(34016, [this] { OffScreenSaveBitmap(); });
}

CKvVerifySpotDlg::~CKvVerifySpotDlg() = default;

DialogResource CKvVerifySpotDlg::Resource()
{
    DialogResource r;
    r.id = IDD;
    r.caption = "Spot Location";
    r.cx = 361;
    r.cy = 381;
    std::vector<Control>& c = r.controls;
    c = {
        {10001, Kind::Button, "Accept", 7, 7, 60, 14},
        {10052, Kind::Button, "Load  Boundaries", 7, 25, 60, 14},
        {10053, Kind::Button, "Verify", 7, 43, 60, 14, st::Default},
        {10003, Kind::Button, "Cancel", 7, 61, 60, 14},
        {34016, Kind::Button, "Save BMP", 7, 79, 60, 14, st::Hidden},
        {IDC_STATIC, Kind::GroupBox, "LOCATION", 75, 5, 280, 52},
        {IDC_STATIC, Kind::Static, "Areacode", 80, 20, 32, 8},
        {10008, Kind::Edit, "", 114, 18, 40, 12, st::Border},
        {IDC_STATIC, Kind::Static, "Block", 160, 20, 22, 8},
        {10009, Kind::Edit, "", 184, 18, 35, 12, st::Right | st::Number | st::Border},
        {IDC_STATIC, Kind::Static, "Ext.", 226, 20, 16, 8},
        {10010, Kind::Edit, "", 244, 18, 25, 12, st::Border},
        {IDC_STATIC, Kind::Static, " X =", 80, 38, 16, 8},
        {10031, Kind::Edit, "", 98, 36, 70, 12, st::Right | st::Border},
        {IDC_STATIC, Kind::Static, "Y =", 174, 38, 14, 8},
        {10033, Kind::Edit, "", 190, 36, 70, 12, st::Right | st::Border},
        {IDC_STATIC, Kind::Static, "Zone :", 266, 38, 22, 8},
        {10035, Kind::Edit, "", 290, 36, 40, 12, st::Right | st::Number | st::Border},
    };
    AxisGroup(c, 75, true);
    AxisGroup(c, 217, false);
    c.push_back({34022, Kind::Custom, "", 120, 172, 200, 200, st::Border});
    return r;
}

void CKvVerifySpotDlg::ReadControls()
{
    m_strArea = GetDlgItemText(10008);
    m_nBlock = Int(GetDlgItemText(10009));
    m_strExt = GetDlgItemText(10010);
    m_ns.distance = Int(GetDlgItemText(10013));
    m_ew.distance = Int(GetDlgItemText(10014));
    m_ns.point = Int(GetDlgItemText(10045));
    m_ew.point = Int(GetDlgItemText(10046));
    m_dSpotX = std::strtod(GetDlgItemText(10031).c_str(), nullptr);
    m_dSpotY = std::strtod(GetDlgItemText(10033).c_str(), nullptr);
    m_nZone = Int(GetDlgItemText(10035));
}

void CKvVerifySpotDlg::WriteControls()
{
    SetDlgItemText(10008, m_strArea);
    SetDlgItemText(10009, std::to_string(m_nBlock));
    SetDlgItemText(10010, m_strExt);
    SetDlgItemText(10013, std::to_string(m_ns.distance));
    SetDlgItemText(10014, std::to_string(m_ew.distance));
    SetDlgItemText(10045, std::to_string(m_ns.point));
    SetDlgItemText(10046, std::to_string(m_ew.point));
    SetDlgItemText(10031, Number(m_dSpotX));
    SetDlgItemText(10033, Number(m_dSpotY));
    SetDlgItemText(10035, std::to_string(m_nZone));
    for (const CodeRadio& r : kCodeRadios)
        CheckDlgButton(r.id, (r.ns ? m_ns : m_ew).*r.field == r.code);
}

bool CKvVerifySpotDlg::OnInitDialog()
{
    CKvVerifyDlg::OnInitDialog();
    if (QWidget* verify = GetDlgItem(10053))
        verify->setFocus();
    int type = m_nBlockType;
    VerifySpot(true, type);
    ShowOffsetControls(type);
    WriteControls();
    update();
    return false;
}
