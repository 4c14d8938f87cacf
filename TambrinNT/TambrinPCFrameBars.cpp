// The frame's bars: the status bar with its panes, the area/block bar of
// dialog 303, the five tool bars with their labels, and the bar layout and
// window placement kept in the profile.
#include "TambrinPCFrame.h"

#include "KvToolBar.h"
#include "TambrinPCIds.h"
#include "TambrinPCProfile.h"
#include "TambrinPCStrings.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QStyle>
#include <QTimer>

#include <cstdio>
#include <map>
#include <sstream>

using namespace tambrin;
using namespace kvui;

namespace {

const int ID_SEPARATOR = 0;
const int ID_INDICATOR_CAPS = 0xE001;
const int ID_INDICATOR_NUM = 0xE002;
const int ID_INDICATOR_SCRL = 0xE003;

struct BarButton
{
    unsigned id;
    const char* label;
};

const BarButton kStandard[] = {{ID_FILE_NEW, "New"},     {ID_FILE_OPEN, "Open"}, {ID_FILE_SAVE, "Save"},
                               {ID_FILE_PRINT, "Print"}, {0, ""},              {ID_EXPORT, "Export"},
                               {ID_EXPORT_MXD, "MXD"},   {0, ""},              {ID_HELP_FEEDBACK, "Feedback"},
                               {0, ""},                  {ID_LOG_IMAGES, "Log Images"}};
const BarButton kMapBar[] = {{ID_REGION_WEST_CENTRAL, "West"}, {ID_REGION_EAST, "East"},
                             {ID_REGION_GULF_MEXICO, "Gulf of Mexico"}, {0, ""},
                             {ID_REGION_ALASKA, "Alaska"},     {0, ""},
                             {ID_REGION_USA, "USA"},           {0, ""},
                             {ID_FILE_NEW_CUSTOM, "Custom"},   {0, ""},
                             {ID_XY_BOUNDED, "XY-Map"},        {ID_LL_BOUNDED, "LL-Map"},
                             {0, ""},                          {ID_MAP_REFRESH, "Refresh"}};
const BarButton kPick[] = {{ID_PICK_ONE, "Single"}, {ID_PICK_MULTIPLE, "Multiple"}, {ID_PICK_WINDOW, "Window"},
                           {ID_PICK_STOP, "Stop"},  {0, ""},                        {ID_ZOOM_IN, "Zoom In"},
                           {ID_ZOOM_PERCENT, "Zoom Area"}, {ID_ZOOM_OUT, "Zoom Out"}, {0, ""},
                           {ID_PAN, "Pan"}};
// No symbol and no Redo button: symbols come from the layers and drawing
// files, and no command reaches the editor's redo.
const BarButton kEdit[] = {{32962, "Select"}, {0, ""},         {32963, "Clear"},       {32964, "Move"},
                           {32965, "Rotate"}, {32966, "Modify"}, {32967, "Replace"},   {0, ""},
                           {32969, "Text"},   {32970, "Polyline"}, {33002, "Color Fill"}, {33003, "Well Search"},
                           {0, ""},           {33004, "Clear Custom Graphics"}, {33005, "Snap"}, {32971, "Undo"}};
const BarButton kOption[] = {{32972, ""}, {32973, ""}, {32974, ""}, {32975, ""}};

// The bitmap strip of a bar: one 16 x 16 image per button, drawn from the
// desktop's standard icons where one fits, else the button's initials.
template <size_t N>
QPixmap Strip(const BarButton (&buttons)[N])
{
    static const std::map<unsigned, QStyle::StandardPixmap> standard = {
        {ID_FILE_NEW, QStyle::SP_FileIcon},          {ID_FILE_OPEN, QStyle::SP_DialogOpenButton},
        {ID_FILE_SAVE, QStyle::SP_DialogSaveButton}, {ID_MAP_REFRESH, QStyle::SP_BrowserReload},
        {ID_PICK_STOP, QStyle::SP_BrowserStop},      {32971, QStyle::SP_ArrowBack},
    };
    int images = 0;
    for (const BarButton& b : buttons)
        images += b.id != 0;
    QPixmap strip(16 * images, 16);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    QFont font = painter.font();
    font.setPixelSize(8);
    font.setBold(true);
    painter.setFont(font);
    int x = 0;
    for (const BarButton& b : buttons) {
        if (b.id == 0)
            continue;
        auto it = standard.find(b.id);
        if (it != standard.end() && QApplication::style()) {
            painter.drawPixmap(x, 0, QApplication::style()->standardIcon(it->second).pixmap(16, 16));
        } else {
            const std::string text = CommandText(static_cast<int>(b.id));
            QString initials;
            for (const QString& word : QString::fromStdString(*b.label ? b.label : text).split(' ', Qt::SkipEmptyParts))
                if (initials.size() < 2)
                    initials += word.front().toUpper();
            painter.setPen(QColor(0, 70, 140));
            painter.drawRect(x + 1, 1, 13, 13);
            painter.drawText(QRect(x, 0, 16, 16), Qt::AlignCenter, initials);
        }
        x += 16;
    }
    return strip;
}

template <size_t N>
std::vector<unsigned> Ids(const BarButton (&buttons)[N])
{
    std::vector<unsigned> ids;
    for (const BarButton& b : buttons)
        ids.push_back(b.id);
    return ids;
}

template <size_t N>
void SetLabels(CKvToolBar* bar, const BarButton (&buttons)[N], bool show)
{
    if (!bar)
        return;
    std::vector<unsigned> ids = Ids(buttons);
    std::vector<const char*> labels;
    for (const BarButton& b : buttons)
        labels.push_back(b.label);
    bar->SetLabel(static_cast<int>(N), ids.data(), labels.data(), show ? 1 : 0);
}

template <size_t N>
CKvToolBar* MakeBar(QWidget* parent, int id, const BarButton (&buttons)[N], const char* title, bool ex)
{
    auto* bar = new CKvToolBar(parent);
    std::vector<unsigned> ids = Ids(buttons);
    const int made = ex ? bar->CreateBarEx(parent, id, Strip(buttons), ids.data(), static_cast<int>(N), title)
                        : bar->CreateBar(parent, id, Strip(buttons), ids.data(), static_cast<int>(N), title);
    if (!made) {
        delete bar;
        return nullptr;
    }
    bar->setObjectName(title);
    for (QAction* action : bar->actions())
        if (action->data().isValid())
            action->setToolTip(QString::fromStdString(CommandText(action->data().toInt())));
    return bar;
}

} // namespace

// ---------------------------------------------------------------------------
// Status bar

CTambrinPCStatusBar::CTambrinPCStatusBar(QWidget* parent)
    : QStatusBar(parent)
{
    setSizeGripEnabled(true);
}

CTambrinPCStatusBar::~CTambrinPCStatusBar() = default;

std::string CTambrinPCStatusBar::PaneString(int id)
{
    switch (id) {
    case ID_INDICATOR_DONE: return "Done";
    case ID_INDICATOR_TITLE: return "TAMBRIN PC";
    // The coordinate panes' first texts are their resources' own, until the
    // pointer's X= and Y= replace them (the README says so).
    case ID_INDICATOR_X: return "Status Field 2";
    case ID_INDICATOR_Y: return "Status Field 3";
    case ID_INDICATOR_CAPS: return "CAP";
    case ID_INDICATOR_NUM: return "NUM";
    case ID_INDICATOR_SCRL: return "SCRL";
    default: return std::string();
    }
}

bool CTambrinPCStatusBar::SetIndicators(const std::vector<int>& ids)
{
    m_panes.clear();
    for (int id : ids) {
        Pane pane;
        pane.id = id;
        pane.text = PaneString(id);
        pane.width = id == ID_SEPARATOR ? 0 : fontMetrics().horizontalAdvance(QString::fromStdString(pane.text)) + 8;
        m_panes.push_back(pane);
    }
    Rebuild();
    return true;
}

bool CTambrinPCStatusBar::AddPane(int id, int index)
{
    if (index < 0 || index > GetCount() || CommandToIndex(id) >= 0)
        return false;
    Pane pane;
    pane.id = id;
    pane.text = PaneString(id);
    pane.width = fontMetrics().horizontalAdvance(QString::fromStdString(pane.text)) + 8;
    m_panes.insert(m_panes.begin() + index, pane);
    Rebuild();
    return true;
}

bool CTambrinPCStatusBar::GetPaneInfoEx(int index, int& id, unsigned& style, int& width, std::string& text) const
{
    if (index < 0 || index >= GetCount())
        return false;
    const Pane& pane = m_panes[index];
    id = pane.id;
    style = pane.style;
    width = pane.width;
    text = pane.text;
    return true;
}

bool CTambrinPCStatusBar::SetPaneInfoEx(int index, int id, unsigned style, int width, const std::string& text)
{
    if (index < 0 || index >= GetCount())
        return false;
    m_panes[index] = Pane{id, style, width, text};
    QLabel* label = m_labels[index];
    label->setText(QString::fromStdString(text));
    if (id != ID_SEPARATOR)
        label->setFixedWidth(width);
    label->repaint();
    return true;
}

int CTambrinPCStatusBar::CommandToIndex(int id) const
{
    for (int i = 0; i < GetCount(); ++i)
        if (m_panes[i].id == id)
            return i;
    return -1;
}

std::string CTambrinPCStatusBar::GetPaneText(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].text : std::string();
}

bool CTambrinPCStatusBar::SetPaneText(int index, const std::string& text)
{
    if (index < 0 || index >= GetCount())
        return false;
    const Pane pane = m_panes[index];
    return SetPaneInfoEx(index, pane.id, pane.style, pane.width, text);
}

int CTambrinPCStatusBar::GetPaneWidth(int index) const
{
    return index >= 0 && index < GetCount() ? m_panes[index].width : 0;
}

void CTambrinPCStatusBar::Rebuild()
{
    for (QLabel* label : m_labels) {
        removeWidget(label);
        delete label;
    }
    m_labels.clear();
    for (const Pane& pane : m_panes) {
        auto* label = new QLabel(QString::fromStdString(pane.text), this);
        label->setObjectName(QString("pane%1").arg(pane.id));
        if (pane.id == ID_SEPARATOR) {
            addWidget(label, 1);
        } else {
            label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
            label->setFixedWidth(pane.width);
            addPermanentWidget(label);
        }
        m_labels.push_back(label);
    }
}

// ---------------------------------------------------------------------------
// Area/block bar

const DialogResource& CTambrinPCABEBar::Resource()
{
    static const DialogResource r{
        IDD, "", "MS Sans Serif", 8, 540, 19, 0,
        {
            {IDC_STATIC, Kind::Static, "Area", 5, 5, 18, 8, 0},
            {IDC_AREA, Kind::ComboBox, "", 24, 3, 127, 76, st::DropDown | st::Sort | st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Blk/Ext", 157, 5, 24, 8, 0},
            {IDC_BLOCK, Kind::ComboBox, "", 186, 3, 51, 75, st::DropDown | st::AutoHScroll},
            {IDC_STATIC, Kind::Static, "Layer", 243, 5, 18, 8, 0},
            {IDC_LAYER, Kind::ComboBox, "", 264, 3, 68, 84, st::DropList},
            {IDC_MAP, Kind::RadioButton, "Map", 338, 5, 29, 10, st::Group},
            {IDC_REPORT, Kind::RadioButton, "Block Report", 370, 5, 56, 10, 0},
            {IDC_MAP_REPORT, Kind::RadioButton, "Map Report", 428, 5, 52, 10, 0},
            {IDC_RUN, Kind::Button, "Run", 484, 3, 15, 12, st::Default},
        }};
    return r;
}

CTambrinPCABEBar::CTambrinPCABEBar(QWidget* parent)
    : CKvABEBar(parent)
{
}

CTambrinPCABEBar::~CTambrinPCABEBar() = default;

int CTambrinPCABEBar::CreateBar(QWidget* parent)
{
    if (!Create(parent, Resource()))
        return 0;
    // this bar's rules run after the base bar's on every change
    auto later = [this] { QTimer::singleShot(0, this, [this] { UpdateStateRules(m_nState); }); };
    for (int id : {IDC_AREA, IDC_BLOCK})
        connect(GetControls()->Item<QComboBox>(id), &QComboBox::editTextChanged, this, later);
    for (int id : {int(IDC_MAP), int(IDC_REPORT), int(IDC_MAP_REPORT)})
        connect(GetControls()->Item<QAbstractButton>(id), &QAbstractButton::clicked, this, later);
    later();
    return 1;
}

int CTambrinPCABEBar::GetMode() const
{
    KvDialog* c = GetControls();
    if (!c || c->IsDlgButtonChecked(IDC_MAP))
        return 0;
    if (c->IsDlgButtonChecked(IDC_REPORT))
        return 1;
    return c->IsDlgButtonChecked(IDC_MAP_REPORT) ? 2 : 0;
}

void CTambrinPCABEBar::UpdateStateRules(int state)
{
    m_nState = state;
    KvDialog* c = GetControls();
    if (!c)
        return;
    const bool built = state == 5;
    if (built) {
        c->EnableItem(IDC_MAP_REPORT, true);
        // a built map with no area typed (one opened from a file) offers the report of its own items
        if (c->GetDlgItemText(IDC_AREA).empty())
            c->CheckDlgButton(IDC_MAP_REPORT, true);
        if (c->IsDlgButtonChecked(IDC_MAP_REPORT)) {
            c->CheckDlgButton(IDC_MAP, false);
            c->CheckDlgButton(IDC_REPORT, false);
        }
    } else {
        c->EnableItem(IDC_MAP_REPORT, false);
        if (c->IsDlgButtonChecked(IDC_MAP)) {
            c->CheckDlgButton(IDC_REPORT, false);
            c->CheckDlgButton(IDC_MAP_REPORT, false);
        } else if (c->IsDlgButtonChecked(IDC_REPORT)) {
            c->CheckDlgButton(IDC_MAP, false);
            c->CheckDlgButton(IDC_MAP_REPORT, false);
        } else {
            // "Map Report" left checked from a built map would run, greyed,
            // on Enter: "Map" is checked instead of nothing changing.
            c->CheckDlgButton(IDC_MAP, true);
            c->CheckDlgButton(IDC_MAP_REPORT, false);
        }
    }
    const bool both = !c->GetDlgItemText(IDC_AREA).empty() && !c->GetDlgItemText(IDC_BLOCK).empty();
    const bool run = built || both;
    c->EnableItem(IDC_RUN, run);
    const bool report = c->IsDlgButtonChecked(IDC_REPORT) || c->IsDlgButtonChecked(IDC_MAP_REPORT);
    c->EnableItem(IDC_LAYER, report && run);
}

// ---------------------------------------------------------------------------
// Frame: tool bars, bar state, placement

CKvToolBar* CTambrinPC3SplitterFrame::GetToolBar(int barId) const
{
    switch (barId) {
    case ID_VIEW_STANDARD: return m_pStandardBar;
    case ID_VIEW_MAP: return m_pMapBar;
    case ID_VIEW_PICK: return m_pPickBar;
    case ID_VIEW_EDIT: return m_pEditBar;
    case ID_VIEW_OPTION: return m_pOptionBar;
    default: return nullptr;
    }
}

void CTambrinPC3SplitterFrame::CreateToolBars()
{
    // a bar that cannot be made is left out
    m_pStandardBar = MakeBar(this, ID_VIEW_STANDARD, kStandard, "Standard", false);
    m_pMapBar = MakeBar(this, ID_VIEW_MAP, kMapBar, "Map", false);
    m_pPickBar = MakeBar(this, ID_VIEW_PICK, kPick, "Pick", false);
    m_pEditBar = MakeBar(this, ID_VIEW_EDIT, kEdit, "Edit", true);
    m_pOptionBar = MakeBar(this, ID_VIEW_OPTION, kOption, "Option", false);
    for (CKvToolBar* bar : {m_pStandardBar, m_pMapBar, m_pPickBar, m_pEditBar, m_pOptionBar})
        if (bar)
            connect(bar, &CKvToolBar::Command, this, [this](int id) { OnCommand(id); });
}

bool CTambrinPC3SplitterFrame::CreateABEBarAndStatus()
{
    m_pABEBar = new CTambrinPCABEBar(this);
    if (!m_pABEBar->CreateBar(this))
        return false;
    m_pStatusBar = new CTambrinPCStatusBar(this);
    if (!m_pStatusBar->SetIndicators(
            {ID_SEPARATOR, ID_INDICATOR_DONE, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL}))
        return false;
    setStatusBar(m_pStatusBar);
    m_pABEBar->setWindowTitle("Area/Block");
    m_pABEBar->setObjectName("Area/Block");
    m_pABEBar->setAllowedAreas(Qt::AllToolBarAreas);
    return true;
}

void CTambrinPC3SplitterFrame::DockBars()
{
    // the tool bars in one row, the area/block bar below them
    for (CKvToolBar* bar : {m_pStandardBar, m_pMapBar, m_pPickBar, m_pEditBar, m_pOptionBar})
        if (bar)
            addToolBar(Qt::TopToolBarArea, bar);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pABEBar);
}

void CTambrinPC3SplitterFrame::ApplyBar(int record, QToolBar* bar)
{
    if (bar)
        bar->setVisible(m_barRecord[record] != 0);
}

void CTambrinPC3SplitterFrame::ApplyLabels()
{
    const bool show = m_barRecord[BAR_LABELS] != 0;
    SetLabels(m_pEditBar, kEdit, show);
    SetLabels(m_pMapBar, kMapBar, show);
    SetLabels(m_pPickBar, kPick, show);
    SetLabels(m_pStandardBar, kStandard, show);
}

void CTambrinPC3SplitterFrame::RestoreBarState()
{
    m_barRecord.assign(BAR_COUNT, 0);
    // the word "/s", not the two characters anywhere: a map's path here has
    // them in every folder whose name starts with an s
    std::istringstream words(m_strCommandLine);
    bool plain = false;
    for (std::string word; words >> word;)
        plain = plain || word == "/s";
    int firstRun = 1;
    if (!plain) {
        const std::string state = GetProfileString("ToolBar", "State", "");
        if (!state.empty())
            restoreState(QByteArray::fromBase64(QByteArray::fromStdString(state)));
        firstRun = GetProfileInt("ToolBar-Summary", "First-Run", 1);
    }
    if (plain || firstRun != 0) {
        m_barRecord.assign(BAR_COUNT, 1);
        m_barRecord[BAR_LABELS] = 0;
    } else {
        const std::pair<int, CKvToolBar*> bars[] = {{BAR_STANDARD, m_pStandardBar}, {BAR_MAP, m_pMapBar},
                                                    {BAR_PICK, m_pPickBar},         {BAR_EDIT, m_pEditBar},
                                                    {BAR_OPTION, m_pOptionBar}};
        for (const auto& [record, bar] : bars)
            if (bar)
                bar->LoadSettings("ToolBar", &m_barRecord[record]);
        m_barRecord[BAR_ABE] = GetProfileInt("ToolBar-Summary", "ABE-Visible", 1);
        m_barRecord[BAR_LABELS] = GetProfileInt("ToolBar-Summary", "Show-Label", 1);
    }
    ApplyBar(BAR_STANDARD, m_pStandardBar);
    ApplyBar(BAR_MAP, m_pMapBar);
    ApplyBar(BAR_PICK, m_pPickBar);
    ApplyBar(BAR_EDIT, m_pEditBar);
    ApplyBar(BAR_ABE, m_pABEBar);
    m_barRecord[BAR_OPTION] = 0;
    ApplyBar(BAR_OPTION, m_pOptionBar);
    ApplyLabels();
}

void CTambrinPC3SplitterFrame::SaveBarState()
{
    WriteProfileString("ToolBar", "State", saveState().toBase64().toStdString());
    for (CKvToolBar* bar : {m_pStandardBar, m_pMapBar, m_pPickBar, m_pEditBar, m_pOptionBar})
        if (bar)
            bar->SaveSettings("ToolBar");
    if (m_barRecord.size() == BAR_COUNT) {
        WriteProfileInt("ToolBar-Summary", "ABE-Visible", m_barRecord[BAR_ABE]);
        WriteProfileInt("ToolBar-Summary", "Show-Label", m_barRecord[BAR_LABELS]);
    }
    WriteProfileInt("ToolBar-Summary", "First-Run", 0);
    m_barRecord.clear();
}

void CTambrinPC3SplitterFrame::LoadWindowPlacement()
{
    const std::string text = GetProfileString("Settings", "WindowPos", "");
    unsigned flags = 0, show = 0;
    int minX, minY, maxX, maxY, left, top, right, bottom;
    if (text.empty() || std::sscanf(text.c_str(), "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", &flags, &show, &minX, &minY, &maxX,
                                    &maxY, &left, &top, &right, &bottom) != 10)
        return;
    if (right > left && bottom > top)
        setGeometry(left, top, right - left, bottom - top);
}

void CTambrinPC3SplitterFrame::SaveWindowPlacement()
{
    const QRect normal = isMaximized() || isMinimized() ? normalGeometry() : geometry();
    const unsigned flags = isMaximized() ? 2 : 0;
    const unsigned show = isMaximized() ? 3 : (isMinimized() ? 2 : 1); // the window's show command
    char text[160];
    std::snprintf(text, sizeof text, "%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", flags, show, -1, -1, -1, -1, normal.left(),
                  normal.top(), normal.left() + normal.width(), normal.top() + normal.height());
    WriteProfileString("Settings", "WindowPos", text);
}
