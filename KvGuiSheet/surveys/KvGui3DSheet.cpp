// The 3D Shotpoints sheet: its qualifier, in-line, cross-line, point and
// survey text pages.
#include "KvGui3DSheet.h"

#include "KvColorButton.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiPointSymbolButton.h"
#include "KvGuiSheetPages_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "NumEdit.h"

using namespace kvui;
using kvsheet::Hold;

// --- the sheet ---------------------------------------------------------------------------

CKvGui3DSheet::CKvGui3DSheet(CKvProjectInfo* info)
    : CKvGuiPropertySheet(info)
{
    m_pQualifierPg = new CKvGui3DQualifierPg(info);
    AddPage(m_pQualifierPg);
    if (!kvsheet::IsGisProject(info)) {
        m_pInLinePg = new CKvGui3DLineOptPg;
        AddPage(m_pInLinePg);
        m_pCrossLinePg = new CKvGui3DXLineOptPg;
        AddPage(m_pCrossLinePg);
        m_pPointPg = new CKvGui3DPointOptPg;
        AddPage(m_pPointPg);
    }
    m_pSurveyTextPg = new CKvGui3DSurveyTextOpt(info);
    AddPage(m_pSurveyTextPg);
}

CKvGui3DSheet::CKvGui3DSheet(const std::string& caption, QWidget* parent, int selectPage)
    : CKvGuiPropertySheet(caption, parent, selectPage)
{
}

CKvGui3DSheet::~CKvGui3DSheet()
{
    delete m_pQualifierPg;
    delete m_pInLinePg;
    delete m_pCrossLinePg;
    delete m_pPointPg;
    delete m_pSurveyTextPg;
}

// --- the qualifier page ------------------------------------------------------------------

CKvGui3DQualifierPg::CKvGui3DQualifierPg(CKvProjectInfo* info)
    : CKvGuiQualifierPg(info)
{
    SetLayer(L_3D_SHOTPOINTS);
    SetDatasetCtrl(DSI_3D_HDR, IDC_DATASET);
}

CKvGuiSelectDlg* CKvGui3DQualifierPg::V_CreateSelectsDlg(CKvSettings* settings, std::string prefix)
{
    return kvsheet::CreateLayerSelectsDlg(L_3D_SHOTPOINTS, settings, prefix, this);
}

// --- the in-line and cross-line pages ----------------------------------------------------

namespace {

// The keys of one line direction.
struct LineKeys
{
    const std::string &pointIncrement, &pointOffset, &trackLine, &color, &width, &type, &lineNumbers,
        &numberIncrement, &numberOffset, &textHeight, &textColor, &textWidth, &symbol, &symbolColor, &atBeginning,
        &atEnd;
};

const LineKeys kInLineKeys = {KVS_3D_INLINE_POINT_INCREMENT, KVS_3D_INLINE_POINT_OFFSET, KVS_3D_INLINE_CHECK_TRACKLINE,
                              KVS_3D_INLINE_COLOR,           KVS_3D_INLINE_WIDTH,        KVS_3D_INLINE_TYPE,
                              KVS_3D_INLINE_CHECK_LINENUM,   KVS_3D_INLINENUM_INC,       KVS_3D_INLINENUM_OFFSET,
                              KVS_3D_INLINE_TEXT_HEIGHT,     KVS_3D_INLINE_TEXT_COLOR,   KVS_3D_INLINE_TEXT_WIDTH,
                              KVS_3D_INLINE_SYMBOL,          KVS_3D_INLINE_SYMBOL_COLOR, KVS_3D_INLINE_ADD_NUM_TO_BEG,
                              KVS_3D_INLINE_ADD_NUM_TO_END};
const LineKeys kCrossLineKeys = {KVS_3D_XLINE_POINT_INCREMENT, KVS_3D_XLINE_POINT_OFFSET, KVS_3D_XLINE_CHECK_TRACKLINE,
                                 KVS_3D_XLINE_COLOR,           KVS_3D_XLINE_WIDTH,        KVS_3D_XLINE_TYPE,
                                 KVS_3D_XLINE_CHECK_LINENUM,   KVS_3D_XLINENUM_INC,       KVS_3D_XLINENUM_OFFSET,
                                 KVS_3D_XLINE_TEXT_HEIGHT,     KVS_3D_XLINE_TEXT_COLOR,   KVS_3D_XLINE_TEXT_WIDTH,
                                 KVS_3D_XLINE_SYMBOL,          KVS_3D_XLINE_SYMBOL_COLOR, KVS_3D_XLINE_ADD_NUM_TO_BEG,
                                 KVS_3D_XLINE_ADD_NUM_TO_END};

std::vector<kvsheet::Binding> LineRows(const CKvGui3DLinePage::Ids& ids, bool crossLine)
{
    const LineKeys& k = crossLine ? kCrossLineKeys : kInLineKeys;
    return {
        {k.pointIncrement, ids.pointIncrementSpin, Hold::SpinInt, 10},
        {k.pointOffset, ids.pointOffsetSpin, Hold::SpinInt, 0},
        {k.trackLine, ids.trackLine, Hold::Check},
        {k.color, ids.color, Hold::ValueButton, 8},
        {k.width, ids.width, Hold::ValueButton, 1},
        {k.type, ids.type, Hold::ValueButton, 1},
        {k.lineNumbers, ids.lineNumbers, Hold::Check, crossLine ? 1.0 : 0.0},
        {k.numberIncrement, ids.numberIncrementSpin, Hold::SpinInt, 10},
        {k.numberOffset, ids.numberOffsetSpin, Hold::SpinInt, 0},
        {k.textHeight, ids.textHeightSpin, Hold::SpinDouble, 0.08},
        {k.textColor, ids.textColor, Hold::ValueButton, 8},
        {k.textWidth, ids.textWidth, Hold::ValueButton, 1},
        {k.symbol, ids.symbol, Hold::NumberSymbol, 1},
        {k.symbolColor, ids.symbolColor, Hold::ValueButton, 5},
        {k.atBeginning, ids.atBeginning, Hold::Check, 1},
        {k.atEnd, ids.atEnd, Hold::Check, 0},
    };
}

using In = CKvGui3DLineOptPg;
using X = CKvGui3DXLineOptPg;

const CKvGui3DLinePage::Ids kInLineIds = {
    In::IDC_POINT_INCREMENT,  In::IDC_POINT_INCREMENT_SPIN,  In::IDC_POINT_OFFSET,  In::IDC_POINT_OFFSET_SPIN,
    In::IDC_TRACK_LINE,       In::IDC_WIDTH,                 In::IDC_TYPE,          In::IDC_COLOR,
    In::IDC_LINE_NUMBERS,     In::IDC_TEXT_WIDTH,            In::IDC_TEXT_COLOR,    In::IDC_NUMBER_INCREMENT,
    In::IDC_NUMBER_INCREMENT_SPIN, In::IDC_NUMBER_OFFSET,    In::IDC_NUMBER_OFFSET_SPIN, In::IDC_TEXT_HEIGHT,
    In::IDC_TEXT_HEIGHT_SPIN, In::IDC_SYMBOL,                In::IDC_SYMBOL_COLOR,  In::IDC_AT_BEGINNING,
    In::IDC_AT_END};
const CKvGui3DLinePage::Ids kCrossLineIds = {
    X::IDC_POINT_INCREMENT,  X::IDC_POINT_INCREMENT_SPIN,  X::IDC_POINT_OFFSET,  X::IDC_POINT_OFFSET_SPIN,
    X::IDC_TRACK_LINE,       X::IDC_WIDTH,                 X::IDC_TYPE,          X::IDC_COLOR,
    X::IDC_LINE_NUMBERS,     X::IDC_TEXT_WIDTH,            X::IDC_TEXT_COLOR,    X::IDC_NUMBER_INCREMENT,
    X::IDC_NUMBER_INCREMENT_SPIN, X::IDC_NUMBER_OFFSET,    X::IDC_NUMBER_OFFSET_SPIN, X::IDC_TEXT_HEIGHT,
    X::IDC_TEXT_HEIGHT_SPIN, X::IDC_SYMBOL,                X::IDC_SYMBOL_COLOR,  X::IDC_AT_BEGINNING,
    X::IDC_AT_END};
// The labels: point increment and offset, width, type, colour, text width,
// text colour, number increment and offset, text height, symbol, symbol colour.
const int kInLineLabels[12] = {23211, 23213, 23226, 23227, 23229, 23217, 23219, 23220, 23215, 23222, 23239, 23237};
const int kCrossLineLabels[12] = {23234, 23241, 23245, 23247, 23249, 23252, 23254, 23256, 23259, 23262, 23265, 23267};

} // namespace

DialogResource CKvGui3DLinePage::Template(int idd, const char* caption, const Ids& i, const int labels[12])
{
    return DialogResource{
        idd, caption, "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Point", 7, 4, 316, 34, 0},
            {labels[0], Kind::Static, "Point Increment", 15, 18, 60, 8, 0},
            {i.pointIncrement, Kind::Edit, "", 80, 16, 40, 12, st::AutoHScroll},
            {i.pointIncrementSpin, Kind::UpDown, "", 120, 16, 10, 12, 0},
            {labels[1], Kind::Static, "Point Offset", 170, 18, 50, 8, 0},
            {i.pointOffset, Kind::Edit, "", 225, 16, 40, 12, st::AutoHScroll},
            {i.pointOffsetSpin, Kind::UpDown, "", 265, 16, 10, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Track Line", 7, 42, 316, 34, 0},
            {i.trackLine, Kind::CheckBox, "Track Line", 15, 56, 60, 10, 0},
            {labels[2], Kind::Static, "Width:", 85, 58, 24, 8, 0},
            {i.width, Kind::Button, "WIDTHBTN", 110, 56, 38, 12, 0},
            {labels[3], Kind::Static, "Type:", 160, 58, 22, 8, 0},
            {i.type, Kind::Button, "LINEBTN", 184, 56, 38, 12, 0},
            {labels[4], Kind::Static, "Color:", 234, 58, 24, 8, 0},
            {i.color, Kind::Button, "FULCLRBTN", 260, 56, 38, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Line Numbers and Symbols", 7, 80, 316, 144, 0},
            {i.lineNumbers, Kind::CheckBox, "Add Line Numbers", 15, 94, 80, 10, 0},
            {labels[5], Kind::Static, "Text Width:", 15, 112, 45, 8, 0},
            {i.textWidth, Kind::Button, "WIDTHBTN", 65, 110, 38, 12, 0},
            {labels[6], Kind::Static, "Text Color:", 120, 112, 45, 8, 0},
            {i.textColor, Kind::Button, "FULCLRBTN", 170, 110, 38, 12, 0},
            {labels[7], Kind::Static, "Increment", 15, 132, 45, 8, 0},
            {i.numberIncrement, Kind::Edit, "", 65, 130, 40, 12, st::AutoHScroll},
            {i.numberIncrementSpin, Kind::UpDown, "", 105, 130, 10, 12, 0},
            {labels[8], Kind::Static, "Offset", 120, 132, 45, 8, 0},
            {i.numberOffset, Kind::Edit, "", 170, 130, 40, 12, st::AutoHScroll},
            {i.numberOffsetSpin, Kind::UpDown, "", 210, 130, 10, 12, 0},
            {labels[9], Kind::Static, "Text Height (In.)", 15, 152, 60, 8, 0},
            {i.textHeight, Kind::Edit, "", 80, 150, 40, 12, st::AutoHScroll},
            {i.textHeightSpin, Kind::UpDown, "", 120, 150, 10, 12, 0},
            {labels[10], Kind::Static, "Symbol Type:", 15, 174, 50, 8, 0},
            {i.symbol, Kind::Button, "", 70, 170, 23, 18, 0},
            {labels[11], Kind::Static, "Symbol Color:", 120, 174, 50, 8, 0},
            {i.symbolColor, Kind::Button, "FULCLRBTN", 175, 172, 38, 12, 0},
            {i.atBeginning, Kind::CheckBox, "Add Numbers To Beginning", 15, 196, 110, 10, 0},
            {i.atEnd, Kind::CheckBox, "Add Numbers To End", 140, 196, 100, 10, 0},
        }};
}

CKvGui3DLinePage::CKvGui3DLinePage(const DialogResource& resource, const Ids& ids, bool crossLine)
    : CKvGuiPropertyPage(resource)
    , m_ids(ids)
    , m_bCrossLine(crossLine)
{
    OnCommand(ids.atBeginning, [this] { OnBeginningOrEnd(true); });
    OnCommand(ids.atEnd, [this] { OnBeginningOrEnd(false); });
    OnCommand(ids.lineNumbers, [this] { OnLineNumbers(); });
    OnCommand(ids.trackLine, [this] { OnTrackLine(); });
}

CKvGui3DLinePage::~CKvGui3DLinePage() = default;

bool CKvGui3DLinePage::OnInitDialog()
{
    const Ids& i = m_ids;
    kvsheet::PlaceNumber(*this, i.pointIncrement, i.pointIncrementSpin, 1, 1000, 10);
    kvsheet::PlaceNumber(*this, i.pointOffset, i.pointOffsetSpin, 0, 1000, 1);
    kvsheet::PlaceNumber(*this, i.numberIncrement, i.numberIncrementSpin, 1, 1000, 10);
    if (CNumEdit* offset = kvsheet::PlaceNumber(*this, i.numberOffset, i.numberOffsetSpin, 0, 1000, 10).edit)
        offset->SetDelta(1);
    kvsheet::PlaceNumber(*this, i.textHeight, i.textHeightSpin, 0, 1, 0.01);
    EnableItem(i.trackLine, true);
    using kvsheet::LoadValueButton;
    LoadValueButton(*this, new CKvGuiLineWidthButton, i.width, DLG_LINE_WIDTH, false, 1);
    LoadValueButton(*this, new CKvGuiLineTypeButton, i.type, DLG_LINE_TYPE, false, 0);
    LoadValueButton(*this, new CKvGuiBasicColorButton, i.color, DLG_BASIC_COLOR, true, 8);
    EnableItem(i.lineNumbers, true);
    LoadValueButton(*this, new CKvGuiLineWidthButton, i.textWidth, DLG_LINE_WIDTH, false, 1);
    LoadValueButton(*this, new CKvGuiBasicColorButton, i.textColor, DLG_BASIC_COLOR, true, 8);
    auto* symbol = new CKvGuiLineNumSymbolButton;
    symbol->m_nPopup = 1;
    if (symbol->AutoLoad(i.symbol, this))
        symbol->SetChange(13047);
    else
        delete symbol;
    LoadValueButton(*this, new CKvGuiBasicColorButton, i.symbolColor, DLG_BASIC_COLOR, true, 5);
    EnableItem(i.atBeginning, true);
    EnableItem(i.atEnd, true);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGui3DLinePage::OnTrackLine()
{
    EnableItem(m_ids.trackLine, true);
    const bool on = IsDlgButtonChecked(m_ids.trackLine);
    for (int id : {m_ids.width, m_ids.type, m_ids.color})
        EnableItem(id, on);
}

void CKvGui3DLinePage::OnLineNumbers()
{
    const Ids& i = m_ids;
    EnableItem(i.lineNumbers, true);
    const bool on = IsDlgButtonChecked(i.lineNumbers);
    for (int id : {i.textWidth, i.textColor, i.numberIncrement, i.numberIncrementSpin, i.numberOffset,
                   i.numberOffsetSpin, i.textHeight, i.textHeightSpin, i.symbol, i.symbolColor, i.atBeginning,
                   i.atEnd})
        EnableItem(id, on);
}

void CKvGui3DLinePage::OnBeginningOrEnd(bool beginningChanged)
{
    const int changed = beginningChanged ? m_ids.atBeginning : m_ids.atEnd;
    const int other = beginningChanged ? m_ids.atEnd : m_ids.atBeginning;
    EnableItem(changed, true);
    EnableItem(other, true);
    if (!IsDlgButtonChecked(changed) && !IsDlgButtonChecked(other))
        CheckDlgButton(other, true);
}

void CKvGui3DLinePage::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    const auto rows = LineRows(m_ids, m_bCrossLine);
    kvsheet::RefreshBindings(*this, *settings, GetPost(), rows);
    OnTrackLine();
    OnLineNumbers();
}

void CKvGui3DLinePage::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::SaveBindings(*this, *settings, GetPost(), LineRows(m_ids, m_bCrossLine));
}

const DialogResource& CKvGui3DLineOptPg::Resource()
{
    static const DialogResource r = Template(IDD, "InLine Options", kInLineIds, kInLineLabels);
    return r;
}

CKvGui3DLineOptPg::CKvGui3DLineOptPg()
    : CKvGui3DLinePage(Resource(), kInLineIds, false)
{
}

const DialogResource& CKvGui3DXLineOptPg::Resource()
{
    static const DialogResource r = Template(IDD, "Cross Line Options", kCrossLineIds, kCrossLineLabels);
    return r;
}

CKvGui3DXLineOptPg::CKvGui3DXLineOptPg()
    : CKvGui3DLinePage(Resource(), kCrossLineIds, true)
{
}

// --- the point page ----------------------------------------------------------------------

namespace {

using Pt = CKvGui3DPointOptPg;

const std::vector<kvsheet::Binding>& PointRows()
{
    // With no location stored, "InLine" alone (every read falling back to
    // checked would check, and save, all three).
    static const std::vector<kvsheet::Binding> rows{
        {KVS_3D_CHECK_ADD_PT, Pt::IDC_ADD_POINTS, Hold::Check},
        {KVS_3D_PT_ALIGN_INLINE, Pt::IDC_ALIGN_INLINE, Hold::Check, 1},
        {KVS_3D_PT_ALIGN_XLINE, Pt::IDC_ALIGN_XLINE, Hold::Check},
        {KVS_3D_PT_SYMBOL, Pt::IDC_SYMBOL, Hold::PointSymbol, 3},
        {KVS_3D_PT_SYMBOL_COLOR, Pt::IDC_SYMBOL_COLOR, Hold::ValueButton, 5},
        {KVS_3D_PT_SYMBOL_RADIUS, Pt::IDC_SIZE_SPIN, Hold::SpinDouble, 0.0225},
        {KVS_3D_CHECK_ADD_PTNUM, Pt::IDC_ADD_POINT_NUMBERS, Hold::Check},
        {KVS_3D_LOC_INLINE, Pt::IDC_LOC_INLINE, Hold::Check, 1},
        {KVS_3D_LOC_XLINE, Pt::IDC_LOC_XLINE, Hold::Check},
        {KVS_3D_LOC_ABOVE, Pt::IDC_LOC_ABOVE, Hold::Check},
        {KVS_3D_PTNUM_INC, Pt::IDC_INCREMENT_SPIN, Hold::SpinInt, 100},
        {KVS_3D_PTNUM_OFFSET, Pt::IDC_OFFSET_SPIN, Hold::SpinInt, 100},
        {KVS_3D_PTNUM_TEXT_HEIGHT, Pt::IDC_TEXT_HEIGHT_SPIN, Hold::SpinDouble, 0.05},
        {KVS_3D_PTNUM_COLOR, Pt::IDC_TEXT_COLOR, Hold::ValueButton, 6},
        {KVS_3D_PTNUM_TEXT_WEIGHT, Pt::IDC_TEXT_WEIGHT, Hold::ValueButton, 1},
        {KVS_3D_PTNUM_TEXT_OFFSET, Pt::IDC_TEXT_OFFSET_SPIN, Hold::SpinDouble, 0.05},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGui3DPointOptPg::Resource()
{
    static const DialogResource r{
        IDD, "Point Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Point Options", 7, 4, 316, 74, 0},
            {IDC_ADD_POINTS, Kind::CheckBox, "Add Points", 15, 16, 60, 10, 0},
            {23298, Kind::Static, "Align", 90, 17, 24, 8, 0},
            {IDC_ALIGN_INLINE, Kind::RadioButton, "Inline Align ", 118, 16, 60, 10, st::Group},
            {IDC_ALIGN_XLINE, Kind::RadioButton, "Cross Line Align", 185, 16, 80, 10, 0},
            {23271, Kind::Static, "Point Symbol Type:", 15, 36, 70, 8, 0},
            {IDC_SYMBOL, Kind::Button, "", 90, 32, 23, 18, 0},
            {23272, Kind::Static, "Point Symbol Color:", 130, 36, 70, 8, 0},
            {IDC_SYMBOL_COLOR, Kind::Button, "FULCLRBTN", 205, 34, 38, 12, 0},
            {23275, Kind::Static, "Symbol Size (In.)", 15, 58, 70, 8, 0},
            {IDC_SIZE, Kind::Edit, "", 90, 56, 40, 12, st::AutoHScroll},
            {IDC_SIZE_SPIN, Kind::UpDown, "", 130, 56, 10, 12, 0},
            {IDC_STATIC, Kind::GroupBox, "Point Number Options", 7, 82, 316, 142, 0},
            {IDC_ADD_POINT_NUMBERS, Kind::CheckBox, "Add Point Numbers", 15, 94, 80, 10, 0},
            {23297, Kind::Static, "Location", 15, 112, 40, 8, 0},
            {IDC_LOC_INLINE, Kind::RadioButton, "InLine", 60, 111, 40, 10, st::Group},
            {IDC_LOC_XLINE, Kind::RadioButton, "Cross Line", 105, 111, 50, 10, 0},
            {IDC_LOC_ABOVE, Kind::RadioButton, "Above", 160, 111, 40, 10, 0},
            {23282, Kind::Static, "Increment", 15, 132, 45, 8, 0},
            {IDC_INCREMENT, Kind::Edit, "", 65, 130, 40, 12, st::AutoHScroll},
            {IDC_INCREMENT_SPIN, Kind::UpDown, "", 105, 130, 10, 12, 0},
            {23285, Kind::Static, "Offset", 130, 132, 30, 8, 0},
            {IDC_OFFSET, Kind::Edit, "", 165, 130, 40, 12, st::AutoHScroll},
            {IDC_OFFSET_SPIN, Kind::UpDown, "", 205, 130, 10, 12, 0},
            {23278, Kind::Static, "Text Weight:", 15, 152, 45, 8, 0},
            {IDC_TEXT_WEIGHT, Kind::Button, "WIDTHBTN", 65, 150, 38, 12, 0},
            {23280, Kind::Static, "Text Color:", 130, 152, 40, 8, 0},
            {IDC_TEXT_COLOR, Kind::Button, "FULCLRBTN", 175, 150, 38, 12, 0},
            {23288, Kind::Static, "Text Height (In.)", 15, 172, 60, 8, 0},
            {IDC_TEXT_HEIGHT, Kind::Edit, "", 80, 170, 40, 12, st::AutoHScroll},
            {IDC_TEXT_HEIGHT_SPIN, Kind::UpDown, "", 120, 170, 10, 12, 0},
            {23291, Kind::Static, "Text Offset (In.)", 15, 192, 60, 8, 0},
            {IDC_TEXT_OFFSET, Kind::Edit, "", 80, 190, 40, 12, st::AutoHScroll},
            {IDC_TEXT_OFFSET_SPIN, Kind::UpDown, "", 120, 190, 10, 12, 0},
        }};
    return r;
}

CKvGui3DPointOptPg::CKvGui3DPointOptPg()
    : CKvGuiPropertyPage(Resource())
{
    OnCommand(IDC_ADD_POINTS, [this] { OnAddPoints(); });
    OnCommand(IDC_ADD_POINT_NUMBERS, [this] { OnAddPointNumbers(); });
}

CKvGui3DPointOptPg::~CKvGui3DPointOptPg() = default;

bool CKvGui3DPointOptPg::OnInitDialog()
{
    for (int id : {IDC_ADD_POINTS, IDC_ALIGN_INLINE, IDC_ALIGN_XLINE, IDC_ADD_POINT_NUMBERS, IDC_LOC_INLINE,
                   IDC_LOC_XLINE, IDC_LOC_ABOVE})
        EnableItem(id, true);
    auto* symbol = new CKvGuiPointSymbolButton;
    symbol->m_nPopup = 1;
    if (symbol->AutoLoad(IDC_SYMBOL, this))
        symbol->SetChange(13024);
    else
        delete symbol;
    using kvsheet::LoadValueButton;
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_SYMBOL_COLOR, DLG_BASIC_COLOR, true, 5);
    // four decimals: the edit's three would turn the default 0.0225 into 0.023
    if (CNumEdit* size = kvsheet::PlaceNumber(*this, IDC_SIZE, IDC_SIZE_SPIN, 0, 1, 0.01).edit)
        size->SetPrecision(4);
    kvsheet::PlaceNumber(*this, IDC_INCREMENT, IDC_INCREMENT_SPIN, 1, 1000, 10);
    kvsheet::PlaceNumber(*this, IDC_OFFSET, IDC_OFFSET_SPIN, 0, 1000, 10);
    LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_TEXT_COLOR, DLG_BASIC_COLOR, true, 6);
    LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_TEXT_WEIGHT, DLG_LINE_WIDTH, false, 1);
    kvsheet::PlaceNumber(*this, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, 0, 1, 0.01);
    kvsheet::PlaceNumber(*this, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN, 0, 1, 0.01);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGui3DPointOptPg::OnAddPoints()
{
    const bool on = IsDlgButtonChecked(IDC_ADD_POINTS);
    for (int id : {IDC_ALIGN_INLINE, IDC_ALIGN_XLINE, IDC_SYMBOL, IDC_SYMBOL_COLOR, IDC_SIZE, IDC_SIZE_SPIN})
        EnableItem(id, on);
}

void CKvGui3DPointOptPg::OnAddPointNumbers()
{
    const bool on = IsDlgButtonChecked(IDC_ADD_POINT_NUMBERS);
    for (int id : {IDC_LOC_INLINE, IDC_LOC_XLINE, IDC_LOC_ABOVE, IDC_INCREMENT, IDC_INCREMENT_SPIN, IDC_OFFSET,
                   IDC_OFFSET_SPIN, IDC_TEXT_HEIGHT, IDC_TEXT_HEIGHT_SPIN, IDC_TEXT_OFFSET, IDC_TEXT_OFFSET_SPIN,
                   IDC_TEXT_COLOR, IDC_TEXT_WEIGHT})
        EnableItem(id, on);
}

void CKvGui3DPointOptPg::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::RefreshBindings(*this, *settings, GetPost(), PointRows());
    OnAddPoints();
    OnAddPointNumbers();
}

void CKvGui3DPointOptPg::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::SaveBindings(*this, *settings, GetPost(), PointRows());
}

// --- the survey text page ----------------------------------------------------------------

namespace {

using Survey = CKvGui3DSurveyTextOpt;

const std::vector<kvsheet::Binding>& SurveyRows()
{
    static const std::vector<kvsheet::Binding> rows{
        {KVS_POST_3D_SURVEYNAME, Survey::IDC_POST_NAME, Hold::Check, 1},
        {KVS_3D_SURVEY_TEXTHEIGHT, Survey::IDC_HEIGHT_SPIN, Hold::SpinDouble, 0.05},
        {KVS_3D_SURVEY_TEXTCOLOR, Survey::IDC_COLOR, Hold::ValueButton, 6},
        {KVS_3D_SURVEY_TEXTWEIGHT, Survey::IDC_WEIGHT, Hold::ValueButton, 1},
    };
    return rows;
}

} // namespace

const DialogResource& CKvGui3DSurveyTextOpt::Resource()
{
    static const DialogResource r{
        IDD, "Survey Text Options", "MS Sans Serif", 8, 330, 230, 0,
        {
            {IDC_STATIC, Kind::GroupBox, "Survey", 7, 4, 316, 80, 0},
            {IDC_POST_NAME, Kind::CheckBox, "Post Survey Name", 15, 18, 80, 10, 0},
            {23747, Kind::Static, "Height (In.):", 15, 38, 50, 8, 0},
            {IDC_HEIGHT, Kind::Edit, "", 70, 36, 40, 12, st::AutoHScroll},
            {IDC_HEIGHT_SPIN, Kind::UpDown, "", 110, 36, 10, 12, 0},
            {IDC_WEIGHT_LABEL, Kind::Static, "Text Weight", 15, 58, 50, 8, 0},
            {IDC_WEIGHT, Kind::Button, "WIDTHBTN", 70, 56, 38, 12, 0},
            {23744, Kind::Static, "Text Color", 130, 58, 40, 8, 0},
            {IDC_COLOR, Kind::Button, "FULCLRBTN", 175, 56, 38, 12, 0},
        }};
    return r;
}

CKvGui3DSurveyTextOpt::CKvGui3DSurveyTextOpt(CKvProjectInfo* info)
    : CKvGuiPropertyPage(Resource())
    , m_pProjInfo(info)
{
    OnCommand(IDC_POST_NAME, [this] { OnPostName(); });
}

CKvGui3DSurveyTextOpt::~CKvGui3DSurveyTextOpt() = default;

bool CKvGui3DSurveyTextOpt::OnInitDialog()
{
    EnableItem(IDC_POST_NAME, true);
    kvsheet::LoadValueButton(*this, new CKvGuiBasicColorButton, IDC_COLOR, DLG_BASIC_COLOR, true, 6);
    kvsheet::LoadValueButton(*this, new CKvGuiLineWidthButton, IDC_WEIGHT, DLG_LINE_WIDTH, false, 1);
    kvsheet::PlaceNumber(*this, IDC_HEIGHT, IDC_HEIGHT_SPIN, 0, 1, 0.01);
    m_bBound = true;
    return CKvGuiPropertyPage::OnInitDialog();
}

void CKvGui3DSurveyTextOpt::OnPostName()
{
    const bool on = IsDlgButtonChecked(IDC_POST_NAME);
    for (int id : {IDC_COLOR, IDC_HEIGHT, IDC_HEIGHT_SPIN, IDC_WEIGHT})
        EnableItem(id, on);
    // the rule alone would give a GIS project its weight back
    if (kvsheet::IsGisProject(m_pProjInfo)) {
        EnableItem(IDC_WEIGHT_LABEL, false);
        EnableItem(IDC_WEIGHT, false);
    }
}

void CKvGui3DSurveyTextOpt::V_RefreshData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::RefreshBindings(*this, *settings, GetPost(), SurveyRows());
    OnPostName();
}

void CKvGui3DSurveyTextOpt::V_SaveData()
{
    CKvSettings* settings = GetSettings();
    if (!m_bBound || !settings)
        return;
    kvsheet::SaveBindings(*this, *settings, GetPost(), SurveyRows());
}
