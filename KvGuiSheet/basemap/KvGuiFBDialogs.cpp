// The map frame's dialogs: offsets, legend details, the built-in title
// block, text details, the title-block template and its texts.
#include "KvGuiFBDialogs.h"

#include "KvColorButton.h"
#include "KvDispSymbols.h"
#include "KvDispText.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPageBinding_p.h"
#include "KvGuiTextDlgs_p.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"
#include "MSMask.h"
#include "NumEdit.h"
#include "kvcontrols.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>
#include <QSignalBlocker>

#include <algorithm>
#include <cstdlib>

using namespace kvui;

namespace {

// The post of a prefix: the text before its first backslash.
std::string PostOf(const std::string& prefix)
{
    return prefix.substr(0, prefix.find('\\'));
}

// A stored integer into a value button; a missing key leaves it.
void ShowButtonValue(const CKvSettings& settings, const std::string& key, CColorButton* button)
{
    int value = 0;
    if (button && settings.GetInteger(key, value)) {
        button->SetChange(value);
        button->repaint();
    }
}

// A double under `key` into the field, or `fallback` when the key holds
// no double.
void ShowStored(const CKvSettings& settings, const std::string& key, CNumEdit* edit, double fallback)
{
    double value = fallback;
    if (!settings.GetDouble(key, value))
        value = fallback;
    kvsheet::ShowNumber(edit, value);
}

// The field's number under `key`; nothing for a field without one.
void StoreField(CKvSettings& settings, const std::string& key, const CNumEdit* edit)
{
    double value = 0.0;
    if (kvsheet::FieldNumber(edit, value))
        settings.SetDouble(key, value);
}

std::string MaskText(const KvDialog& dialog, int id)
{
    const auto* mask = dialog.Item<CMSMask>(id);
    return mask ? mask->GetText().toStdString() : std::string();
}

} // namespace

// --- "Offset" -----------------------------------------------------------------------------

const DialogResource& CKvGuiOffsetDlg::Resource()
{
    static const DialogResource r{IDD,
                                  "Offset",
                                  "MS Sans Serif",
                                  8,
                                  128,
                                  124,
                                  st::ModalFrame | st::SysMenu,
                                  {
                                      {IDC_STATIC, Kind::Static, "Distance North", 10, 12, 56, 8, 0},
                                      {IDC_NORTH, Kind::Edit, "", 70, 10, 36, 12, st::AutoHScroll},
                                      {IDC_NORTH_SPIN, Kind::UpDown, "", 106, 10, 10, 12, 0},
                                      {IDC_STATIC, Kind::Static, "Distance South", 10, 32, 56, 8, 0},
                                      {IDC_SOUTH, Kind::Edit, "", 70, 30, 36, 12, st::AutoHScroll},
                                      {IDC_SOUTH_SPIN, Kind::UpDown, "", 106, 30, 10, 12, 0},
                                      {IDC_STATIC, Kind::Static, "Distance East", 10, 52, 56, 8, 0},
                                      {IDC_EAST, Kind::Edit, "", 70, 50, 36, 12, st::AutoHScroll},
                                      {IDC_EAST_SPIN, Kind::UpDown, "", 106, 50, 10, 12, 0},
                                      {IDC_STATIC, Kind::Static, "Distance West", 10, 72, 56, 8, 0},
                                      {IDC_WEST, Kind::Edit, "", 70, 70, 36, 12, st::AutoHScroll},
                                      {IDC_WEST_SPIN, Kind::UpDown, "", 106, 70, 10, 12, 0},
                                      {IDOK, Kind::Button, "OK", 10, 100, 50, 14, st::Default},
                                      {IDCANCEL, Kind::Button, "Cancel", 68, 100, 50, 14, 0},
                                  }};
    return r;
}

CKvGuiOffsetDlg::CKvGuiOffsetDlg(CKvSettings* settings, std::string prefix, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(settings)
    , m_strPrefix(std::move(prefix))
{
}

CKvGuiOffsetDlg::~CKvGuiOffsetDlg() = default;

namespace {
struct Side
{
    int edit;
    int spin;
    const std::string& key;
};
const Side kSides[] = {{CKvGuiOffsetDlg::IDC_NORTH, CKvGuiOffsetDlg::IDC_NORTH_SPIN, KVS_OFFSET_NORTH},
                       {CKvGuiOffsetDlg::IDC_SOUTH, CKvGuiOffsetDlg::IDC_SOUTH_SPIN, KVS_OFFSET_SOUTH},
                       {CKvGuiOffsetDlg::IDC_EAST, CKvGuiOffsetDlg::IDC_EAST_SPIN, KVS_OFFSET_EAST},
                       {CKvGuiOffsetDlg::IDC_WEST, CKvGuiOffsetDlg::IDC_WEST_SPIN, KVS_OFFSET_WEST}};
} // namespace

bool CKvGuiOffsetDlg::OnInitDialog()
{
    for (int i = 0; i < 4; ++i)
        kvsheet::MakeNumber(*this, kSides[i].edit, kSides[i].spin, -10.0, 10.0, 0.1, &m_pEdits[i]);
    for (int i = 0; m_pSettings && i < 4; ++i) {
        double value = 0.0;
        if (m_pSettings->GetDouble(m_strPrefix + "\\" + kSides[i].key, value))
            kvsheet::ShowNumber(m_pEdits[i], value);
    }
    return true;
}

void CKvGuiOffsetDlg::OnOK()
{
    // An empty field, or one that refused its stored value, writes nothing
    // instead of the range minimum.
    for (int i = 0; m_pSettings && i < 4; ++i)
        StoreField(*m_pSettings, m_strPrefix + "\\" + kSides[i].key, m_pEdits[i]);
    EndDialog(IDOK);
}

// --- "Legends" ------------------------------------------------------------------------------

using Legend = CKvGuiFBLegendDlg;

const DialogResource& CKvGuiFBLegendDlg::Resource()
{
    static const DialogResource r{
        IDD, "Legends", "MS Sans Serif", 8, 292, 268, st::ModalFrame | st::SysMenu,
        {
            {IDC_SELECT_ALL, Kind::CheckBox, "Select All", 10, 8, 80, 10, st::ThreeState},
            {IDC_ENTRIES, Kind::ListBox, "", 10, 22, 130, 210, st::Border | st::VScroll},
            {IDC_EDIT_ENTRY, Kind::Button, "Edit..", 10, 240, 50, 14, 0},
            {IDC_STATIC, Kind::GroupBox, "Legends and Texts", 150, 8, 134, 90, 0},
            {IDC_STATIC, Kind::Static, "Constrain by", 158, 24, 50, 8, 0},
            {IDC_CONSTRAIN_SIZE, Kind::ComboBox, "", 212, 22, 40, 100, st::DropDown | st::VScroll},
            {IDC_COLUMNS, Kind::RadioButton, "Columns", 158, 40, 50, 10, st::Group},
            {IDC_ROWS, Kind::RadioButton, "Rows", 212, 40, 50, 10, 0},
            {IDC_STATIC, Kind::Static, "Column Alignment", 158, 56, 70, 8, 0},
            {IDC_ALIGN_LEFT, Kind::RadioButton, "Left", 158, 68, 50, 10, st::Group},
            {IDC_ALIGN_RIGHT, Kind::RadioButton, "Right", 212, 68, 50, 10, 0},
            {IDC_DISPLAY_COUNT, Kind::CheckBox, "Display Count", 158, 84, 80, 10, 0},
            {IDC_SHOW_BOUND, Kind::CheckBox, "Display Boundary", 150, 106, 100, 10, 0},
            {IDC_BOUND_GROUP, Kind::GroupBox, "Boundary Box", 150, 118, 134, 52, 0},
            {IDC_BOUND_COLOR_LABEL, Kind::Static, "Boundary Color", 158, 134, 64, 8, 0},
            {IDC_BOUND_COLOR, Kind::Button, "CLRBTN", 230, 132, 38, 12, 0},
            {IDC_BOUND_WIDTH_LABEL, Kind::Static, "Boundary Width", 158, 152, 64, 8, 0},
            {IDC_BOUND_WIDTH, Kind::Button, "LINEBTN", 230, 150, 38, 12, 0},
            {IDC_SHOW_COLORFILL, Kind::CheckBox, "Display Color Fill Box", 150, 178, 100, 10, 0},
            {IDC_FILL_GROUP, Kind::GroupBox, "Color Fill Box", 150, 190, 134, 34, 0},
            {IDC_FILL_COLOR_LABEL, Kind::Static, "Color Fill Box Color", 158, 206, 70, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "CLRBTN", 230, 204, 38, 12, 0},
            {IDOK, Kind::Button, "Close", 234, 246, 50, 14, st::Default},
        }};
    return r;
}

CKvGuiFBLegendDlg::CKvGuiFBLegendDlg(std::string prefix, CKvSettings* settings, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_strPrefix(std::move(prefix))
    , m_pSettings(settings)
{
    OnCommand(IDC_EDIT_ENTRY, [this] { OnEditEntry(); });
}

CKvGuiFBLegendDlg::~CKvGuiFBLegendDlg() = default;

std::string CKvGuiFBLegendDlg::Key(const std::string& name) const
{
    return m_strPrefix + "\\" + name;
}

bool CKvGuiFBLegendDlg::OnInitDialog()
{
    if (!m_pSettings)
        return true;
    const CKvSettings& s = *m_pSettings;
    bool flag = false;
    if (s.GetBoolean(Key(KVS_ALIGN_LEFT), flag)) {
        CheckDlgButton(IDC_ALIGN_LEFT, flag);
        CheckDlgButton(IDC_ALIGN_RIGHT, !flag);
    }
    if (s.GetBoolean(Key(KVS_CONSTRAIN_ROW), flag)) {
        CheckDlgButton(IDC_ROWS, flag);
        CheckDlgButton(IDC_COLUMNS, !flag);
    }
    if (s.GetBoolean(Key(KVS_SHOW_BOUND), flag))
        CheckDlgButton(IDC_SHOW_BOUND, flag);
    m_pBoundColor = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_BOUND_COLOR, DLG_BASIC_COLOR);
    m_pBoundWidth = kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_BOUND_WIDTH, DLG_LINE_WIDTH);
    ShowButtonValue(s, Key(KVS_TD_LINE_COLOR), m_pBoundColor);
    ShowButtonValue(s, Key(KVS_TD_LINE_WIDTH), m_pBoundWidth);
    if (s.GetBoolean(Key(KVS_SHOW_COLORFILL), flag))
        CheckDlgButton(IDC_SHOW_COLORFILL, flag);
    m_pFillColor = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_FILL_COLOR, DLG_BASIC_COLOR);
    ShowButtonValue(s, Key(KVS_TD_FILL_COLOR), m_pFillColor);
    if (m_strPrefix.find(KVS_WELL_LEGEND) == std::string::npos) {
        if (s.GetBoolean(Key(KVS_DISPLAY_COUNT), flag))
            CheckDlgButton(IDC_DISPLAY_COUNT, flag);
    } else {
        EnableItem(IDC_DISPLAY_COUNT, false);
    }
    if (auto* combo = Item<QComboBox>(IDC_CONSTRAIN_SIZE)) {
        for (int i = 1; i <= 10; ++i)
            AddString(combo, QString::number(i));
        std::string size;
        s.GetString(Key(KVS_CONSTRAIN_SIZE), size);
        combo->setEditText(QString::fromStdString(size));
    }
    m_binder.SetSettings(m_pSettings);
    m_binder.SetPrefix(m_strPrefix);
    m_binder.InitializeControls(this, IDC_SELECT_ALL, Item<QListWidget>(IDC_ENTRIES));
    m_binder.RefreshData();
    UpdateBoxControls();
    m_bReady = true;
    return true;
}

void CKvGuiFBLegendDlg::UpdateBoxControls()
{
    const bool bound = IsDlgButtonChecked(IDC_SHOW_BOUND);
    for (int id : {IDC_BOUND_GROUP, IDC_BOUND_COLOR_LABEL, IDC_BOUND_COLOR, IDC_BOUND_WIDTH_LABEL, IDC_BOUND_WIDTH})
        EnableItem(id, bound);
    const bool fill = IsDlgButtonChecked(IDC_SHOW_COLORFILL);
    for (int id : {IDC_FILL_GROUP, IDC_FILL_COLOR_LABEL, IDC_FILL_COLOR})
        EnableItem(id, fill);
}

bool CKvGuiFBLegendDlg::PreDispatch(int id, int code)
{
    if (m_bReady) {
        m_binder.V_ProcessCmdMsg(id, code);
        if ((id == IDC_SHOW_BOUND || id == IDC_SHOW_COLORFILL) && code == nc::Clicked)
            UpdateBoxControls();
    }
    return KvDialog::PreDispatch(id, code);
}

void CKvGuiFBLegendDlg::OnEditEntry()
{
    auto* list = Item<QListWidget>(IDC_ENTRIES);
    const int row = kvsheet::CurSel(list);
    if (!m_pSettings || row < 0)
        return;
    QListWidgetItem* item = list->item(row);
    CKvGuiEditTextDlg edit(item->text().toStdString(), this);
    if (edit.DoModal() != IDOK)
        return;
    // The rows are the members that have a caption, as the binder lists
    // them: the row's own member takes the caption, not the member at the
    // row's index.
    std::vector<std::string> members, rows;
    m_pSettings->GetVecString(Key(KVS_SUB_DIR_VEC), members);
    for (const std::string& member : members) {
        std::string caption;
        if (m_pSettings->GetString(Key(member + "\\" + KVS_CLBITEM_DESC), caption))
            rows.push_back(member);
    }
    if (row >= static_cast<int>(rows.size()))
        return;
    {
        const QSignalBlocker quiet(list);
        item->setText(QString::fromStdString(edit.GetEditText()));
    }
    // Written on "Close" only, as every other change of the dialog.
    auto it = std::find_if(m_captions.begin(), m_captions.end(),
                           [&rows, row](const auto& caption) { return caption.first == rows[row]; });
    if (it == m_captions.end())
        m_captions.emplace_back(rows[row], edit.GetEditText());
    else
        it->second = edit.GetEditText();
}

void CKvGuiFBLegendDlg::OnOK()
{
    if (m_pSettings) {
        CKvSettings& s = *m_pSettings;
        s.SetBoolean(Key(KVS_ALIGN_LEFT), IsDlgButtonChecked(IDC_ALIGN_LEFT));
        s.SetBoolean(Key(KVS_CONSTRAIN_ROW), IsDlgButtonChecked(IDC_ROWS));
        s.SetBoolean(Key(KVS_SHOW_BOUND), IsDlgButtonChecked(IDC_SHOW_BOUND));
        s.SetInteger(Key(KVS_TD_LINE_COLOR), m_pBoundColor->GetCWTValue());
        s.SetInteger(Key(KVS_TD_LINE_WIDTH), m_pBoundWidth->GetLineWidth());
        s.SetBoolean(Key(KVS_SHOW_COLORFILL), IsDlgButtonChecked(IDC_SHOW_COLORFILL));
        s.SetInteger(Key(KVS_TD_FILL_COLOR), m_pFillColor->GetCWTValue());
        s.SetString(Key(KVS_CONSTRAIN_SIZE), GetDlgItemText(IDC_CONSTRAIN_SIZE));
        s.SetBoolean(Key(KVS_DISPLAY_COUNT), IsDlgButtonChecked(IDC_DISPLAY_COUNT));
        m_binder.SelectAllState();
        for (const auto& [member, caption] : m_captions)
            s.SetString(Key(member + "\\" + KVS_CLBITEM_DESC), caption);
    }
    m_captions.clear();
    EndDialog(IDOK);
}

// --- "Title Block" ----------------------------------------------------------------------------

using Title = CKvGuiFBTitleBlockDlg;

const std::vector<Title::Number>& CKvGuiFBTitleBlockDlg::S_Numbers()
{
    // row by row, height before offset; then the frame width and the
    // offset below line 6
    static const std::vector<Number> numbers = {
        {23750, 23765, KVS_MAP_TITLE_TS, 0.3},     {23757, 1343, KVS_MAP_TITLE_FS, 0.3},
        {23769, 23766, KVS_TEXT_STRING1_TS, 0.2},  {23758, 1344, KVS_TEXT_STRING1_FS, 0.2},
        {23752, 23767, KVS_TEXT_STRING2_TS, 0.2},  {23759, 1345, KVS_TEXT_STRING2_FS, 0.2},
        {23753, 1339, KVS_COMPANY_NAME_TS, 0.15},  {23760, 1346, KVS_COMPANY_NAME_FS, 0.15},
        {23754, 1340, KVS_ADDRESS_TS, 0.15},       {23761, 1347, KVS_ADDRESS_FS, 0.15},
        {23768, 1351, KVS_CITY_TS, 0.15},          {23770, 1352, KVS_CITY_FS, 0.15},
        {23755, 1341, KVS_PHONE_TS, 0.15},         {23762, 1348, KVS_PHONE_FS, 0.15},
        {IDC_DATE_HEIGHT, 1342, KVS_BOTTOM_TS, 0.1}, {23763, 1349, KVS_BOTTOM_FS, 0.025},
        {IDC_FRAME_WIDTH, 1350, KVS_TB_FS, 6.0},   {IDC_BELOW_LINE6, 1353, KVS_BL6_OFFSET, 0.15}};
    return numbers;
}

namespace {
struct TitleText
{
    int id;
    const std::string& key;
    const char* label;
};
const TitleText kTitleTexts[] = {
    {Title::IDC_MAP_TITLE, KVS_MAP_TITLE, "Map Title"}, {Title::IDC_LINE1, KVS_TEXT_STRING1, "Line 1"},
    {Title::IDC_LINE2, KVS_TEXT_STRING2, "Line 2"},     {Title::IDC_LINE3, KVS_COMPANY_NAME, "Line 3"},
    {Title::IDC_LINE4, KVS_ADDRESS, "Line 4"},          {Title::IDC_LINE5, KVS_CITY, "Line 5"},
    {Title::IDC_LINE6, KVS_PHONE, "Line 6"},            {Title::IDC_DATE, KVS_DATE, "Date"},
    {Title::IDC_AREA, KVS_AREA, "Area"},                {Title::IDC_STATE_NATION, KVS_STATE_NATION, "State/Nation"},
    {Title::IDC_MAP_NUMBER, KVS_MAP_NUMBER, "Map No."}};
} // namespace

const DialogResource& CKvGuiFBTitleBlockDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Title Block", "MS Sans Serif", 8, 360, 236, st::ModalFrame | st::SysMenu, {}};
        d.controls.push_back({IDC_STATIC, Kind::Static, "Height (In.)", 200, 6, 50, 8, 0});
        d.controls.push_back({IDC_STATIC, Kind::Static, "Offset (In.)", 258, 6, 50, 8, 0});
        for (int i = 0; i < 11; ++i) {
            const int y = 18 + i * 16;
            d.controls.push_back({IDC_STATIC, Kind::Static, kTitleTexts[i].label, 8, y + 2, 50, 8, 0});
            d.controls.push_back({kTitleTexts[i].id, Kind::Custom, "", 60, y, 130, 12, 0});
            if (i < 8) {
                const Number& height = S_Numbers()[2 * i];
                const Number& offset = S_Numbers()[2 * i + 1];
                d.controls.push_back({height.edit, Kind::Edit, "", 200, y, 36, 12, st::AutoHScroll});
                d.controls.push_back({height.spin, Kind::UpDown, "", 236, y, 10, 12, 0});
                d.controls.push_back({offset.edit, Kind::Edit, "", 258, y, 36, 12, st::AutoHScroll});
                d.controls.push_back({offset.spin, Kind::UpDown, "", 294, y, 10, 12, 0});
            }
        }
        d.controls.push_back({IDC_STATIC, Kind::GroupBox, "Offset", 252, 148, 100, 30, 0});
        d.controls.push_back({IDC_STATIC, Kind::Static, "Below Line6", 258, 162, 44, 8, 0});
        d.controls.push_back({IDC_BELOW_LINE6, Kind::Edit, "", 304, 160, 36, 12, st::AutoHScroll});
        d.controls.push_back({1353, Kind::UpDown, "", 340, 160, 10, 12, 0});
        d.controls.push_back({IDC_STATIC, Kind::GroupBox, "Title Block", 252, 180, 100, 30, 0});
        d.controls.push_back({IDC_STATIC, Kind::Static, "Frame Width (In.)", 258, 194, 44, 8, 0});
        d.controls.push_back({IDC_FRAME_WIDTH, Kind::Edit, "", 304, 192, 36, 12, st::AutoHScroll});
        d.controls.push_back({1350, Kind::UpDown, "", 340, 192, 10, 12, 0});
        d.controls.push_back({IDOK, Kind::Button, "OK", 8, 216, 50, 14, st::Default});
        d.controls.push_back({IDCANCEL, Kind::Button, "Cancel", 64, 216, 50, 14, 0});
        d.controls.push_back({IDC_SIZE_OPTION, Kind::Button, "Size Option >>", 120, 216, 70, 14, 0});
        return d;
    }();
    return r;
}

CKvGuiFBTitleBlockDlg::CKvGuiFBTitleBlockDlg(CKvSettings* settings, std::string prefix, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(settings)
    , m_strPrefix(std::move(prefix))
{
    OnCommand(IDC_SIZE_OPTION, [this] { OnButtonTbSizeoption(); });
}

CKvGuiFBTitleBlockDlg::~CKvGuiFBTitleBlockDlg() = default;

std::string CKvGuiFBTitleBlockDlg::Key(const std::string& name) const
{
    return m_strPrefix + "\\" + name;
}

bool CKvGuiFBTitleBlockDlg::OnInitDialog()
{
    for (const TitleText& text : kTitleTexts)
        Place(text.id, new CMSMask);
    for (const Number& number : S_Numbers()) {
        CNumEdit* edit = nullptr;
        kvsheet::MakeNumber(*this, number.edit, number.spin, 0.0, 10.0, 0.05, &edit);
        m_edits.push_back(edit);
    }
    if (m_pSettings) {
        for (const TitleText& text : kTitleTexts) {
            std::string value;
            if (m_pSettings->GetString(Key(text.key), value))
                Item<CMSMask>(text.id)->setText(QString::fromStdString(value));
        }
        for (size_t i = 0; i < S_Numbers().size(); ++i)
            ShowStored(*m_pSettings, Key(S_Numbers()[i].key), m_edits[i], S_Numbers()[i].fallback);
    }
    // The narrow window ends midway between the texts and the sizes.
    const QWidget* mapNumber = GetDlgItem(IDC_MAP_NUMBER);
    const QWidget* dateHeight = GetDlgItem(IDC_DATE_HEIGHT);
    const QRect frame = frameGeometry();
    const int numberRight = mapNumber->mapToGlobal(QPoint(mapNumber->width(), 0)).x();
    const int heightLeft = dateHeight->mapToGlobal(QPoint(0, 0)).x();
    m_nFullWidth = frame.width();
    m_nNarrowWidth = (numberRight + heightLeft) / 2 - frame.left();
    setFixedWidth(m_nNarrowWidth - (frame.width() - width()));
    SetDlgItemText(IDC_SIZE_OPTION, "Size Option >>");
    return true;
}

void CKvGuiFBTitleBlockDlg::OnButtonTbSizeoption()
{
    const int border = frameGeometry().width() - width();
    if (GetDlgItemText(IDC_SIZE_OPTION) == "Size Option >>") {
        setFixedWidth(m_nFullWidth - border);
        SetDlgItemText(IDC_SIZE_OPTION, "<< Size Option");
    } else {
        setFixedWidth(m_nNarrowWidth - border);
        SetDlgItemText(IDC_SIZE_OPTION, "Size Option >>");
    }
}

void CKvGuiFBTitleBlockDlg::OnOK()
{
    if (m_pSettings) {
        for (const TitleText& text : kTitleTexts)
            m_pSettings->SetString(Key(text.key), MaskText(*this, text.id));
        for (size_t i = 0; i < S_Numbers().size(); ++i)
            StoreField(*m_pSettings, Key(S_Numbers()[i].key), m_edits[i]);
    }
    EndDialog(IDOK);
}

// --- "Text Details" ---------------------------------------------------------------------------

using Detail = CKvGuiFBTextDetailDlg;

const DialogResource& CKvGuiFBTextDetailDlg::Resource()
{
    static const DialogResource r{
        IDD, "Text Details", "MS Sans Serif", 8, 220, 196, st::ModalFrame | st::SysMenu,
        {
            {IDC_HORIZONTAL_LABEL, Kind::Static, "Text H Justification", 10, 12, 80, 8, 0},
            {IDC_HORIZONTAL_JUST, Kind::ComboBox, "", 110, 10, 90, 80, st::DropDown | st::Sort | st::VScroll},
            {IDC_VERTICAL_LABEL, Kind::Static, "Text V Justification", 10, 30, 80, 8, 0},
            {IDC_VERTICAL_JUST, Kind::ComboBox, "", 110, 28, 90, 80, st::DropDown | st::Sort | st::VScroll},
            {IDC_LINE_COLOR_LABEL, Kind::Static, "Line Color", 10, 50, 80, 8, 0},
            {IDC_LINE_COLOR, Kind::Button, "CLRBTN", 110, 48, 38, 12, 0},
            {IDC_LINE_TYPE_LABEL, Kind::Static, "Line Type", 10, 68, 80, 8, 0},
            {IDC_LINE_TYPE, Kind::Button, "LINEBTN", 110, 66, 38, 12, 0},
            {IDC_LINE_WEIGHT_LABEL, Kind::Static, "Line Weight", 10, 86, 80, 8, 0},
            {IDC_LINE_WEIGHT, Kind::Button, "WIDTHBTN", 110, 84, 38, 12, 0},
            {IDC_FILL_COLOR_LABEL, Kind::Static, "Fill Color", 10, 104, 80, 8, 0},
            {IDC_FILL_COLOR, Kind::Button, "CLRBTN", 110, 102, 38, 12, 0},
            {IDC_GAP_TO_TAIL_LABEL, Kind::Static, "Gap to Tail", 10, 122, 80, 8, 0},
            {IDC_GAP_TO_TAIL, Kind::Edit, "", 110, 120, 40, 12, st::AutoHScroll},
            {IDC_GAP_TO_TAIL_SPIN, Kind::UpDown, "", 150, 120, 10, 12, 0},
            {IDC_SCALE_FACTOR_LABEL, Kind::Static, "Scale Factor", 10, 140, 80, 8, 0},
            {IDC_SCALE_FACTOR, Kind::Edit, "", 110, 138, 40, 12, st::AutoHScroll},
            {IDC_SCALE_FACTOR_SPIN, Kind::UpDown, "", 150, 138, 10, 12, 0},
            {IDC_USE_ORIGINAL_COLOR, Kind::CheckBox, "Use Original Color", 10, 158, 100, 10, 0},
            {IDOK, Kind::Button, "OK", 50, 176, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 120, 176, 50, 14, 0},
        }};
    return r;
}

CKvGuiFBTextDetailDlg::CKvGuiFBTextDetailDlg(CKvSettings* settings, std::string prefix, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(settings)
    , m_strPrefix(std::move(prefix))
{
}

CKvGuiFBTextDetailDlg::~CKvGuiFBTextDetailDlg() = default;

std::string CKvGuiFBTextDetailDlg::Key(const std::string& name) const
{
    return m_strPrefix + "\\" + name;
}

CKvGuiFBTextDetailDlg::TextItem CKvGuiFBTextDetailDlg::S_ItemOf(const std::string& prefix)
{
    // a word counts only after the prefix's first character
    const auto found = [&prefix](const std::string& word) {
        const size_t at = prefix.find(word);
        return at != std::string::npos && at > 0;
    };
    if (found(KVS_PROJ_TEXT_DETAIL))
        return TextItem::Projection;
    if (found(KVS_SCALE_TEXT_DETAIL))
        return TextItem::Scale;
    if (found(KVS_NORTH_ARROW_DETAIL))
        return TextItem::NorthArrow;
    return TextItem::TitleBlock;
}

bool CKvGuiFBTextDetailDlg::OnInitDialog()
{
    // the controls first: the item's enabling below applies to them
    kvsheet::MakeNumber(*this, IDC_SCALE_FACTOR, IDC_SCALE_FACTOR_SPIN, -10.0, 10.0, 0.1, &m_pScaleFactor);
    kvsheet::MakeNumber(*this, IDC_GAP_TO_TAIL, IDC_GAP_TO_TAIL_SPIN, 0.0, 10.0, 0.1, &m_pGapToTail);
    m_pLineColor = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_LINE_COLOR, DLG_BASIC_COLOR);
    m_pFillColor = kvsheet::PlaceButton<CKvGuiBasicColorButton>(*this, IDC_FILL_COLOR, DLG_BASIC_COLOR);
    m_pLineWeight = kvsheet::PlaceButton<CKvGuiLineWidthButton>(*this, IDC_LINE_WEIGHT, DLG_LINE_WIDTH);
    m_pLineType = kvsheet::PlaceButton<CKvGuiLineTypeButton>(*this, IDC_LINE_TYPE, DLG_LINE_TYPE);
    const TextItem item = S_ItemOf(m_strPrefix);
    const int justification[] = {IDC_HORIZONTAL_JUST, IDC_VERTICAL_JUST, IDC_HORIZONTAL_LABEL, IDC_VERTICAL_LABEL};
    const int lineAndFill[] = {IDC_LINE_COLOR_LABEL, IDC_LINE_TYPE_LABEL, IDC_LINE_WEIGHT_LABEL, IDC_FILL_COLOR_LABEL,
                               IDC_LINE_COLOR,       IDC_LINE_TYPE,       IDC_LINE_WEIGHT,       IDC_FILL_COLOR};
    const int gap[] = {IDC_GAP_TO_TAIL, IDC_GAP_TO_TAIL_SPIN, IDC_GAP_TO_TAIL_LABEL};
    const bool northArrow = item == TextItem::NorthArrow;
    for (int id : justification)
        EnableItem(id, !northArrow);
    for (int id : lineAndFill)
        EnableItem(id, item != TextItem::Projection);
    for (int id : {IDC_SCALE_FACTOR, IDC_SCALE_FACTOR_SPIN, IDC_SCALE_FACTOR_LABEL})
        EnableItem(id, northArrow || item == TextItem::TitleBlock);
    for (int id : gap)
        EnableItem(id, northArrow);
    EnableItem(IDC_USE_ORIGINAL_COLOR, item == TextItem::TitleBlock);
    std::string name;
    if (item == TextItem::TitleBlock && m_pSettings &&
        m_pSettings->GetString(PostOf(m_strPrefix) + "\\" + KVS_TITLE_BLOCK_TEMPLATE, name)) {
        const bool builtIn = name == KV_TEMPLATE_NAME;
        for (int id : justification)
            EnableItem(id, builtIn);
        EnableItem(IDC_LINE_TYPE, builtIn);
        EnableItem(IDC_LINE_WEIGHT, builtIn);
    }

    auto* horizontal = Item<QComboBox>(IDC_HORIZONTAL_JUST);
    auto* vertical = Item<QComboBox>(IDC_VERTICAL_JUST);
    for (const char* text : {"LEFT", "CENTER", "RIGHT"})
        AddString(horizontal, text);
    for (const char* text : {"ABOVE", "ON", "BELOW"})
        AddString(vertical, text);
    horizontal->setEditText(QString());
    vertical->setEditText(QString());
    if (!m_pSettings)
        return true;
    const CKvSettings& s = *m_pSettings;
    double number = 0.0;
    if (s.GetDouble(Key(KVS_SCALE_FACTOR), number))
        kvsheet::ShowNumber(m_pScaleFactor, number);
    if (s.GetDouble(Key(KVS_GAP_TO_TAIL), number))
        kvsheet::ShowNumber(m_pGapToTail, number);
    std::string text;
    if (s.GetString(Key(KVS_HORIZONTAL_JUST), text))
        horizontal->setEditText(QString::fromStdString(text));
    if (s.GetString(Key(KVS_VERTICAL_JUST), text))
        vertical->setEditText(QString::fromStdString(text));
    ShowButtonValue(s, Key(KVS_TD_LINE_COLOR), m_pLineColor);
    ShowButtonValue(s, Key(KVS_TD_FILL_COLOR), m_pFillColor);
    ShowButtonValue(s, Key(KVS_TD_LINE_WIDTH), m_pLineWeight);
    ShowButtonValue(s, Key(KVS_TD_LINE_TYPE), m_pLineType);
    bool original = false;
    s.GetBoolean(Key(KVS_TD_USE_ORIGINAL_COLOR), original);
    CheckDlgButton(IDC_USE_ORIGINAL_COLOR, original);
    return true;
}

void CKvGuiFBTextDetailDlg::OnOK()
{
    if (m_pSettings) {
        CKvSettings& s = *m_pSettings;
        // an empty number field keeps the stored value, not the range minimum
        StoreField(s, Key(KVS_SCALE_FACTOR), m_pScaleFactor);
        StoreField(s, Key(KVS_GAP_TO_TAIL), m_pGapToTail);
        s.SetString(Key(KVS_HORIZONTAL_JUST), GetDlgItemText(IDC_HORIZONTAL_JUST));
        s.SetString(Key(KVS_VERTICAL_JUST), GetDlgItemText(IDC_VERTICAL_JUST));
        s.SetInteger(Key(KVS_TD_FILL_COLOR), m_pFillColor->GetCWTValue());
        s.SetInteger(Key(KVS_TD_LINE_COLOR), m_pLineColor->GetCWTValue());
        s.SetInteger(Key(KVS_TD_LINE_WIDTH), m_pLineWeight->GetLineWidth());
        s.SetInteger(Key(KVS_TD_LINE_TYPE), m_pLineType->GetLineType());
        s.SetBoolean(Key(KVS_TD_USE_ORIGINAL_COLOR), IsDlgButtonChecked(IDC_USE_ORIGINAL_COLOR));
    }
    EndDialog(IDOK);
}

// --- "Title Block Template" --------------------------------------------------------------------

const DialogResource& CKvGuiFBTemplateDlg::Resource()
{
    static const DialogResource r{IDD,
                                  "Title Block Template",
                                  "MS Sans Serif",
                                  8,
                                  200,
                                  150,
                                  st::ModalFrame | st::SysMenu,
                                  {
                                      {IDC_LIST, Kind::ListBox, "", 8, 8, 120, 134, st::Border | st::Sort | st::VScroll},
                                      {IDC_MANAGE_LIST, Kind::Button, "Manage List...", 138, 8, 56, 14, 0},
                                      {IDOK, Kind::Button, "OK", 138, 108, 56, 14, st::Default},
                                      {IDCANCEL, Kind::Button, "Cancel", 138, 128, 56, 14, 0},
                                  }};
    return r;
}

CKvGuiFBTemplateDlg::CKvGuiFBTemplateDlg(CKvSettings* settings, std::string post, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(settings)
    , m_strPost(std::move(post))
{
    OnCommand(IDC_MANAGE_LIST, [this] { OnButtonManageList(); });
}

CKvGuiFBTemplateDlg::~CKvGuiFBTemplateDlg() = default;

std::string CKvGuiFBTemplateDlg::Key(const std::string& name) const
{
    return m_strPost + "\\" + KVS_TITLE_BLOCK_TEMPLATE + (name.empty() ? "" : "\\" + name);
}

void CKvGuiFBTemplateDlg::FillTemplateList()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    list->clear();
    AddString(list, KV_TEMPLATE_NAME);
    if (!m_pSettings)
        return;
    std::vector<std::string> numbers;
    m_pSettings->GetVecString(Key(KVS_SUB_DIR_VEC), numbers);
    for (int n = FIRST_TEMPLATE; n <= LAST_TEMPLATE; ++n) {
        const bool registered = std::any_of(numbers.begin(), numbers.end(),
                                            [n](const std::string& entry) { return std::atoi(entry.c_str()) == n; });
        std::string description;
        if (registered) {
            if (m_pSettings->GetString(Key(std::to_string(n) + "\\" + KVS_CLBITEM_DESC), description) &&
                !description.empty())
                AddString(list, QString::fromStdString(description));
            continue;
        }
        if (!CKvDispSymbols::S_GetSymDesc(n, description))
            continue;
        numbers.push_back(std::to_string(n));
        m_pSettings->SetVecString(Key(KVS_SUB_DIR_VEC), numbers);
        m_pSettings->SetString(Key(std::to_string(n) + "\\" + KVS_CLBITEM_DESC), description);
        if (!description.empty())
            AddString(list, QString::fromStdString(description));
    }
}

void CKvGuiFBTemplateDlg::SelectName(const std::string& name)
{
    auto* list = Item<QListWidget>(IDC_LIST);
    const int found = FindString(list, 0, QString::fromStdString(name));
    kvsheet::SetCurSel(list, found);
}

bool CKvGuiFBTemplateDlg::OnInitDialog()
{
    FillTemplateList();
    std::string name = KV_TEMPLATE_NAME;
    if (m_pSettings && !m_pSettings->GetString(Key(std::string()), name)) {
        name = KV_TEMPLATE_NAME;
        m_pSettings->SetString(Key(std::string()), name);
    }
    SelectName(name);
    return true;
}

void CKvGuiFBTemplateDlg::OnOK()
{
    auto* list = Item<QListWidget>(IDC_LIST);
    int row = kvsheet::CurSel(list);
    if (row < 0)
        row = 0;
    if (m_pSettings && list->item(row))
        m_pSettings->SetString(Key(std::string()), list->item(row)->text().toStdString());
    EndDialog(IDOK);
}

void CKvGuiFBTemplateDlg::OnButtonManageList()
{
    // Without a work folder the file would go to a folder at the root:
    // say so and open nothing.
    const std::string work = CKvUtRegistry::S_GetUserWorkFolder();
    if (work.empty()) {
        ShowMessage(CKvUtRegistry::S_WorkFolderNotSet(), "",
                    KV_MB_OK | KV_MB_ICONWARNING);
        return;
    }
    {
        CKvGuiGraFileManagerDlg manager(Key(std::string()), m_pSettings, FIRST_TEMPLATE, LAST_TEMPLATE,
                                        work + "\\Template\\UserTitle.tab", nullptr);
        manager.DoModal();
    }
    FillTemplateList();
    // The stored choice stays selected rather than leaving OK to take the
    // first entry.
    std::string name = KV_TEMPLATE_NAME;
    if (m_pSettings)
        m_pSettings->GetString(Key(std::string()), name);
    SelectName(name);
}

// --- "Title Block Template Properties" --------------------------------------------------------

const std::vector<CKvGuiFBTemplatePropDlg::Row>& CKvGuiFBTemplatePropDlg::S_Rows()
{
    static const std::vector<Row> rows = {
        {23928, 23882, 23926, 23927, KVS_TB_TEXT01, KVS_TEXT01_TS},
        {23929, 23883, 23888, 23898, KVS_TB_TEXT02, KVS_TEXT02_TS},
        {23930, 23884, 23890, 23900, KVS_TB_TEXT03, KVS_TEXT03_TS},
        {23931, 23885, 23892, 23902, KVS_TB_TEXT04, KVS_TEXT04_TS},
        {23932, 23886, 23894, 23904, KVS_TB_TEXT05, KVS_TEXT05_TS},
        {23933, 23887, 23896, 23906, KVS_TB_TEXT06, KVS_TEXT06_TS},
        {23934, 23889, 23751, 23766, KVS_TB_TEXT07, KVS_TEXT07_TS},
        {23935, 23891, 23901, 23909, KVS_TB_TEXT08, KVS_TEXT08_TS},
        {23936, 23893, 23903, 23910, KVS_TB_TEXT09, KVS_TEXT09_TS},
        {23937, 23899, 23905, 23911, KVS_TB_TEXT10, KVS_TEXT10_TS},
        {23938, 23895, 23907, 23912, KVS_TB_TEXT11, KVS_TEXT11_TS},
        {23939, 23897, 23908, 23913, KVS_TB_TEXT12, KVS_TEXT12_TS},
        {23940, 23916, 23917, 23920, KVS_TB_TEXT13, KVS_TEXT13_TS},
        {23941, 23914, 23918, 23921, KVS_TB_TEXT14, KVS_TEXT14_TS},
        {23942, 23915, 23919, 23922, KVS_TB_TEXT15, KVS_TEXT15_TS}};
    return rows;
}

const DialogResource& CKvGuiFBTemplatePropDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Title Block Template Properties", "MS Sans Serif", 8, 260, 300,
                         st::ModalFrame | st::SysMenu, {}};
        d.controls.push_back({IDC_STATIC, Kind::Static, "Height (In.)", 196, 6, 50, 8, 0});
        for (int i = 0; i < ROWS; ++i) {
            const Row& row = S_Rows()[i];
            const int y = 18 + i * 16;
            d.controls.push_back({row.label, Kind::Static, "Text", 8, y + 2, 60, 8, 0});
            d.controls.push_back({row.text, Kind::Custom, "", 72, y, 116, 12, 0});
            d.controls.push_back({row.height, Kind::Edit, "", 196, y, 36, 12, st::AutoHScroll});
            d.controls.push_back({row.spin, Kind::UpDown, "", 232, y, 10, 12, 0});
        }
        d.controls.push_back({IDC_STATIC, Kind::Static, "* Text Height, use 0 as the default", 8, 262, 160, 8, 0});
        d.controls.push_back({IDOK, Kind::Button, "OK", 136, 278, 50, 14, st::Default});
        d.controls.push_back({IDCANCEL, Kind::Button, "Cancel", 196, 278, 50, 14, 0});
        return d;
    }();
    return r;
}

CKvGuiFBTemplatePropDlg::CKvGuiFBTemplatePropDlg(CKvSettings* settings, std::string prefix, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pSettings(settings)
    , m_strPrefix(std::move(prefix))
{
}

CKvGuiFBTemplatePropDlg::~CKvGuiFBTemplatePropDlg() = default;

std::string CKvGuiFBTemplatePropDlg::Key(const std::string& name) const
{
    return m_strPrefix + "\\" + name;
}

std::string CKvGuiFBTemplatePropDlg::Post() const
{
    return PostOf(m_strPrefix);
}

void CKvGuiFBTemplatePropDlg::StripLabelSuffix(std::string& label)
{
    const size_t open = label.find('(');
    if (open != std::string::npos)
        label.erase(open);
}

int CKvGuiFBTemplatePropDlg::TemplateNumber() const
{
    if (!m_pSettings)
        return 0;
    const std::string base = Post() + "\\" + KVS_TITLE_BLOCK_TEMPLATE;
    std::string name;
    if (!m_pSettings->GetString(base, name))
        return 0;
    std::vector<std::string> numbers;
    m_pSettings->GetVecString(base + "\\" + KVS_SUB_DIR_VEC, numbers);
    for (const std::string& number : numbers) {
        std::string description;
        if (m_pSettings->GetString(base + "\\" + number + "\\" + KVS_CLBITEM_DESC, description) &&
            description == name)
            return std::atoi(number.c_str());
    }
    return 0;
}

bool CKvGuiFBTemplatePropDlg::OnInitDialog()
{
    for (const Row& row : S_Rows()) {
        Place(row.text, new CMSMask);
        CNumEdit* edit = nullptr;
        kvsheet::MakeNumber(*this, row.height, row.spin, 0.0, 10.0, 0.01, &edit);
        m_heights.push_back(edit);
        for (int id : {row.height, row.spin, row.text, row.label})
            ShowItem(id, false);
        std::string text;
        if (!m_pSettings || !m_pSettings->GetString(Key(row.textKey), text) || text.empty() || text == " ")
            continue;
        Item<CMSMask>(row.text)->setText(QString::fromStdString(text));
        double height = 0.0;
        if (m_pSettings->GetDouble(Key(row.heightKey), height))
            kvsheet::ShowNumber(edit, height);
    }
    const KvDispItemList* placeholders = CKvDispSymbols::S_GetVtxpItemList(TemplateNumber());
    if (!placeholders)
        return true;
    size_t r = 0;
    for (const CKvDisplayItem* item : *placeholders) {
        if (r >= S_Rows().size())
            break;
        const auto* text = dynamic_cast<const CKvDispText*>(item);
        std::string label = text ? text->GetLabel() : std::string();
        StripLabelSuffix(label);
        const Row& row = S_Rows()[r++];
        SetDlgItemText(row.label, label);
        for (int id : {row.label, row.text, row.height, row.spin})
            ShowItem(id, true);
    }
    return true;
}

void CKvGuiFBTemplatePropDlg::OnOK()
{
    if (m_pSettings) {
        for (size_t i = 0; i < S_Rows().size(); ++i) {
            const Row& row = S_Rows()[i];
            m_pSettings->SetString(Key(row.textKey), MaskText(*this, row.text));
            // "use 0 as the default": an empty height stores 0
            double height = 0.0;
            if (!kvsheet::FieldNumber(m_heights[i], height))
                height = 0.0;
            m_pSettings->SetDouble(Key(row.heightKey), height);
        }
    }
    EndDialog(IDOK);
}
