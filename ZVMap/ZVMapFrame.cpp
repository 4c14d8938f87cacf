// The 2-D map frame: creation of the toolbars, the number boxes, the bar and
// the panes; the commands of the menus; Run, the express build and the bar
// set by the host; the splitter's layout and activation.
#include "ZVMapFrame.h"

#include "ZVMapBar.h"
#include "ZVMapDoc.h"
#include "ZVMapViews.h"

#include "KvMapBounds.h"
#include "KvTempView.h"
#include "KvToolBar.h"
#include "kvmsgbox.h"

#include <QAction>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QSplitter>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <cstdlib>

namespace {

struct ZVMapMenuEntry
{
    const char* popup; // "&View|&Toolbar" for a sub-menu
    int id;            // 0: separator
    const char* text;
};

const ZVMapMenuEntry kZVMapMenu[] = {
    {"&File", 57604, "Save &As..."},     {"&File", 0, ""},
    {"&File", 57607, "&Print..."},       {"&File", 57609, "Print Pre&view"},
    {"&File", 57606, "P&rint Setup..."}, {"&File", 0, ""},
    {"&File", 36519, "&Export..."},      {"&File", 0, ""},
    {"&File", 57665, "E&xit"},
    {"&Edit", 32961, "&Clear"},          {"&Edit", 0, ""},
    {"&Edit", 32963, "&Erase"},          {"&Edit", 32964, "&Move"},
    {"&Edit", 32965, "&Rotate"},         {"&Edit", 32966, "Modi&fy"},
    {"&Edit", 32967, "Re&place"},        {"&Edit", 0, ""},
    {"&Edit", 32969, "&Text"},           {"&Edit", 32968, "&Line"},
    {"&Edit", 32970, "&Polyline"},       {"&Edit", 33002, "Color Fill"},
    {"&Edit", 33003, "Well Search"},     {"&Edit", 0, ""},
    {"&Edit", 32971, "&Unerase"},        {"&Edit", 33004, "Clear &All"},
    // "&Snap" carries the snap command of the edit toolbar, not Polyline's.
    {"&Edit", 33005, "&Snap"},
    {"&View", 36205, "&Workspace"},      {"&View", 36208, "Set Workspace To Default "},
    {"&View", 0, ""},                    {"&View", 36520, "&ABE Bar"},
    {"&View", 0, ""},                    {"&View", 36507, "Zoom &In"},
    {"&View", 36508, "Zoom &Out"},       {"&View", 0, ""},
    {"&View|&Toolbar", 36533, "&Edit Bar"},
    {"&View", 59393, "&Status Bar"},     {"&View", 0, ""},
    {"&View", 36525, "Start with &Map"}, {"&View", 36526, "Start with E&xpress"},
    {"&Settings", 36522, "Save Settings as &Defaults"}, {"&Settings", 36523, "&Reset Settings"},
    {"&Settings", 0, ""},                {"&Settings", 36530, "&Connection..."},
    {"&Settings", 0, ""},                {"&Settings", 36528, "&Dataset..."},
    {"&Settings", 0, ""},                {"&Settings", 36527, "Se&rver..."},
    {"&Settings", 0, ""},                {"&Settings", 32956, "&Unix Style Pick"},
    {"&Settings", 0, ""},                {"&Settings", 36539, "&Full Map Display Mode"},
    {"&Map", 36531, "Map &Settings.."},  {"&Map", 36540, "Map &Properties"},
    {"&Tools", 36514, "Check Coordinate..."}, {"&Tools", 36515, "Check Distance..."},
    {"&Tools", 0, ""},                   {"&Tools", 36516, "LatLon/XY Converter..."},
    {"&Tools", 36517, "Nad27/Nad83 Converter.."}, {"&Tools", 0, ""},
    {"&Tools", 36518, "Log Images..."},  {"&Tools", 0, ""},
    {"&Tools", 36211, "Create User Table..."},
    {"&Window", 36206, "&Quick Selections"}, {"&Window", 36203, "&Detail Selections"},
    {"&Window", 36200, "&Map"},          {"&Window", 36201, "&3D Map"},
    {"&Window", 36202, "&GOM Reports"},  {"&Window", 36204, "&Color Lease Map"},
    {"&Help", 36207, "Contents"},        {"&Help", 0, ""},
    {"&Help", 57664, "&About TAMBRIN Report..."}, {"&Help", 36210, "&Release Notes"},
    {"&Help", 0, ""},                    {"&Help", 36209, "Download Latest"},
};

// Prompts of the string table: status text, a line feed, tool tip.
const std::pair<int, const char*> kZVMapPrompts[] = {
    {36505, "Display Western and Central Gulf Template\nWestern and Central Gulf"},
    {36506, "Display Eastern Gulf of Mexico Template\nEastern Gulf"},
    {36535, "Display Gulf of Mexico Template\nGulf of Mexico"},
    {36536, "Display United States Lower 48 States Template\nUnited States"},
    {36507, "Zoom in an screen area\nZoom Area"},
    {36508, "UnZoom\nZoom Out"},
    {36509, "Zoom In Percentage\nZoom In Percent"},
    {36538, "Pan\nPan"},
    {36510, "Pick One\nPick One"},
    {36511, "Pick Multiple\nPick Multiple"},
    {36512, "Pick By Window\nPick By Window"},
    {36513, "Stop Picking\nStop Picking"},
    {36519, "Export map files to other format\nExport"},
    {36520, "Show or hide the ABE bar\nToggle ABE bar"},
    {36533, "Show or hide the Edit toolbar\nToggle Edit ToolBar"},
    {33005, "Snap\nSnap Nearest LB"},
    {32971, "Undo\nUndo"},
    {32961, "Clear Selection\nClear Selection"},
    {32967, "Search and Replace Text\nSearch and Replace Text"},
    {33004, "Clear all user-drawn objects\nClear All"},
};

// Toolbar 15526; 0 is a separator.  A separator goes in at position 8 and
// the boxes at 12 to 15.
const int kZVMapToolbar[] = {36505, 36506, 36535, 0, 36536, 0, 36507, 36509, 36508, 36538, 0, 36519, 0, 57665};
const unsigned kZVMapEditButtons[] = {32961, 0,     32963, 32964, 32965, 32966, 32967, 0,
                                      32969, 32970, 33002, 33003, 0,     33004, 33005, 32971};

const char* const kZVMapBoxEntries[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "20", "30", "40", "50"};

// Our pictures of the edit toolbar's twelve buttons.
QPixmap ZVMapEditStrip()
{
    const char* const marks[] = {"C", "E", "M", "R", "F", "P", "T", "L", "#", "W", "X", "S"};
    const int count = static_cast<int>(std::size(marks));
    QPixmap strip(16 * count, 16);
    strip.fill(Qt::transparent);
    QPainter painter(&strip);
    QFont font = painter.font();
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    for (int i = 0; i < count; ++i) {
        painter.setPen(Qt::darkBlue);
        painter.drawRect(16 * i + 1, 1, 13, 13);
        painter.drawText(QRect(16 * i, 0, 16, 16), Qt::AlignCenter, marks[i]);
    }
    return strip;
}

const QFont& ZVMapLabelFont()
{
    static const QFont font("MS Sans Serif", 10);
    return font;
}

} // namespace

CZVMapFrame::CZVMapFrame(QWidget* parent)
    : CZVModuleFrame(parent)
    , m_pDoc(std::make_unique<CZVMapDoc>())
{
    setObjectName("CZVMapFrame");
    m_pDoc->OnNewDocument();
    m_pDoc->SetFrame(this);
    setWindowTitle(QString::fromStdString(m_pDoc->GetTitle()));
    if (!OnCreate() || !OnCreateClient())
        return;
    m_bCreated = true;
    m_pTree->OnInitialUpdate();
    m_pView->OnInitialUpdate();
    m_pIdle = new QTimer(this);
    m_pIdle->setInterval(200);
    connect(m_pIdle, &QTimer::timeout, this, [this] { UpdateCommandUI(); });
    m_pIdle->start();
    UpdateCommandUI();
}

CZVMapFrame::~CZVMapFrame()
{
    if (m_pIdle)
        m_pIdle->stop();
    // The views go before their document.
    delete m_pSplitter;
    m_pSplitter = nullptr;
}

QAction* CZVMapFrame::MakeAction(int id, const char* text)
{
    if (QAction* existing = FindAction(id)) {
        if (text && *text && existing->text().isEmpty())
            existing->setText(QString::fromUtf8(text));
        return existing;
    }
    auto* action = new QAction(QString::fromUtf8(text ? text : ""), this);
    action->setData(id);
    for (const auto& [command, prompt] : kZVMapPrompts)
        if (command == id) {
            const QString tip = QString::fromUtf8(prompt);
            action->setStatusTip(tip.section('\n', 0, 0));
            action->setToolTip(tip.section('\n', 1));
        }
    connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
    m_mapActions[id] = action;
    return action;
}

QAction* CZVMapFrame::FindAction(int id) const
{
    const auto it = m_mapActions.find(id);
    return it == m_mapActions.end() ? nullptr : it->second;
}

void CZVMapFrame::BuildMenus()
{
    BuildMenuBar(
        kZVMapMenu, [this](const ZVMapMenuEntry& entry) { return MakeAction(entry.id, entry.text); },
        [this] { UpdateCommandUI(); });
}

bool CZVMapFrame::OnCreate()
{
    BuildMenus();

    m_pToolBar = new QToolBar("Toolbar", this);
    m_pToolBar->setObjectName(QString::number(IDR_ZVMAP));
    m_pToolBar->setIconSize(QSize(20, 20));
    for (int id : kZVMapToolbar) {
        if (id == 0) {
            m_pToolBar->addSeparator();
            continue;
        }
        QAction* action = MakeAction(id, nullptr);
        // A button without a menu text and without a picture says its tip
        // (the templates, Zoom In Percent, Pan), instead of showing blank.
        if (action->text().isEmpty())
            action->setIconText(action->toolTip());
        m_pToolBar->addAction(action);
    }
    // The separator at position 8, then the labelled boxes at 12 to 15.
    const QList<QAction*> items = m_pToolBar->actions();
    m_pToolBar->insertSeparator(items.value(8));
    m_pWidthLabel = new QLabel("Width", m_pToolBar);
    m_pHeightLabel = new QLabel("Height", m_pToolBar);
    m_pWidthBox = new QComboBox(m_pToolBar);
    m_pHeightBox = new QComboBox(m_pToolBar);
    m_pWidthBox->setObjectName(QString::number(ID_WIDTH_COMBO));
    m_pHeightBox->setObjectName(QString::number(ID_HEIGHT_COMBO));
    for (QLabel* label : {m_pWidthLabel, m_pHeightLabel}) {
        label->setFont(ZVMapLabelFont());
        label->setFixedSize(45, 18);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setAutoFillBackground(false);
    }
    for (QComboBox* box : {m_pWidthBox, m_pHeightBox}) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        box->setFont(ZVMapLabelFont());
        box->setFixedWidth(55);
        for (const char* entry : kZVMapBoxEntries)
            box->addItem(entry);
        box->setCurrentIndex(2);
        box->installEventFilter(this);
        box->lineEdit()->installEventFilter(this);
    }
    const QList<QAction*> after = m_pToolBar->actions();
    QAction* before = after.value(12);
    m_pToolBar->insertWidget(before, m_pWidthLabel);
    m_pToolBar->insertWidget(before, m_pWidthBox);
    m_pToolBar->insertWidget(before, m_pHeightLabel);
    m_pToolBar->insertWidget(before, m_pHeightBox);
    connect(m_pWidthBox->lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString& text) { m_pHeightBox->setEditText(text); });
    connect(m_pWidthBox, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { m_pHeightBox->setCurrentIndex(index); });
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    CreateStatusBar();

    m_pBar = new CKvABESkinBar(this);
    if (!m_pBar->CreateSkin(this))
        return false;
    m_pBar->setWindowTitle("Area/Block");
    m_pBar->setObjectName(QString::number(CKvABESkinBar::IDD));
    m_pBar->setAllowedAreas(Qt::AllToolBarAreas);
    addToolBarBreak(Qt::TopToolBarArea);
    addToolBar(Qt::TopToolBarArea, m_pBar);
    m_pBar->SetMapFrame(this);
    m_pBar->GetAreaCombo()->setFocus();

    if (InitEditToolBar() != 0)
        return false;
    return true;
}

void CZVMapFrame::CreateStatusBar()
{
    QStatusBar* status = statusBar();
    // "Ready" while no prompt is shown (a prompt hides it), then the
    // pointer's X= and Y= over the map.
    auto* ready = new QLabel("Ready", status);
    status->addWidget(ready, 1);
    m_pXPane = new QLabel(status);
    m_pYPane = new QLabel(status);
    for (QLabel* pane : {m_pXPane, m_pYPane}) {
        pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance("X=-0000000.00") + 8);
        status->addPermanentWidget(pane);
    }
}

void CZVMapFrame::ShowPointerPosition(const CKvDispPoint& position)
{
    if (!m_pXPane || !m_pYPane)
        return;
    const auto [x, y] = CKvTempView::S_PositionTexts(position);
    m_pXPane->setText(QString::fromStdString(x));
    m_pYPane->setText(QString::fromStdString(y));
}

int CZVMapFrame::InitEditToolBar()
{
    m_pEditBar = new CKvToolBar(this);
    if (!m_pEditBar->CreateBarEx(this, ID_EDIT_BAR, ZVMapEditStrip(), kZVMapEditButtons,
                                 static_cast<int>(std::size(kZVMapEditButtons)), "Edit"))
        return -1;
    m_pEditBar->setObjectName("Edit");
    for (QAction* action : m_pEditBar->actions())
        if (action->data().isValid())
            for (const auto& [command, prompt] : kZVMapPrompts)
                if (command == action->data().toInt())
                    action->setToolTip(QString::fromUtf8(prompt).section('\n', 1));
    connect(m_pEditBar, &CKvToolBar::Command, this, [this](int id) { RunCommand(id); });
    addToolBar(Qt::TopToolBarArea, m_pEditBar);
    return 0;
}

bool CZVMapFrame::OnCreateClient()
{
    m_pSplitter = new QSplitter(Qt::Horizontal, this);
    m_pTree = new CZVTreeView(m_pSplitter);
    m_pView = new CZVMapView(m_pSplitter);
    if (!m_pTree || !m_pView) {
        KvShowMessage("Error setting up splitter frames!", "Init Error!", KV_MB_OK | KV_MB_ICONERROR);
        return false;
    }
    m_pSplitter->addWidget(m_pTree);
    m_pSplitter->addWidget(m_pView);
    // The tree first: the map view is the document's second view.
    m_pTree->SetDocument(m_pDoc.get());
    m_pView->SetDocument(m_pDoc.get());
    setCentralWidget(m_pSplitter);
    m_pActive = m_pView;
    m_bSplitterReady = true;
    return true;
}

CKvABEBar* CZVMapFrame::GetABEDlg() const
{
    return m_pBar;
}

int CZVMapFrame::GetBlockWidth() const
{
    return m_pWidthBox ? std::atoi(m_pWidthBox->currentText().toStdString().c_str()) : 0;
}

int CZVMapFrame::GetBlockHeight() const
{
    return m_pHeightBox ? std::atoi(m_pHeightBox->currentText().toStdString().c_str()) : 0;
}

void CZVMapFrame::SetComboWidthHeight(int width, int height)
{
    if (m_pWidthBox)
        m_pWidthBox->setEditText(QString::number(width));
    if (m_pHeightBox)
        m_pHeightBox->setEditText(QString::number(height));
}

void CZVMapFrame::EnableWidthHeightCombo(bool enable)
{
    for (QComboBox* box : {m_pWidthBox, m_pHeightBox})
        if (box)
            box->setEnabled(enable);
}

bool CZVMapFrame::CheckBlockBox(QComboBox* box)
{
    if (!box || m_bChecking)
        return true;
    const int value = std::atoi(box->currentText().toStdString().c_str());
    if (value >= 1 && value <= 50)
        return true;
    m_bChecking = true;
    KvShowMessage(box == m_pWidthBox ? "The width is out of range (1 - 50)." : "The height is out of range (1 - 50).",
                  "", KV_MB_OK);
    box->setFocus(Qt::OtherFocusReason);
    m_bChecking = false;
    return false;
}

bool CZVMapFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        for (QComboBox* box : {m_pWidthBox, m_pHeightBox})
            if (box && (watched == box || watched == box->lineEdit()) && !box->hasFocus()) {
                // After the focus has settled, as the kill-focus notification.
                QTimer::singleShot(0, this, [this, box] {
                    if (!box->hasFocus())
                        CheckBlockBox(box);
                });
            }
    }
    return CZVModuleFrame::eventFilter(watched, event);
}

std::pair<int, int> CZVMapFrame::S_ColumnWidths(int width)
{
    return {std::max(50, static_cast<int>(width * 0.15)), std::max(50, static_cast<int>(width * 0.85))};
}

void CZVMapFrame::LayoutSplitter()
{
    if (!m_bSplitterReady || isMinimized())
        return;
    const auto [tree, map] = S_ColumnWidths(width());
    m_pSplitter->setSizes({tree, map});
}

void CZVMapFrame::resizeEvent(QResizeEvent* event)
{
    CZVModuleFrame::resizeEvent(event);
    LayoutSplitter();
}

void CZVMapFrame::showEvent(QShowEvent* event)
{
    CZVModuleFrame::showEvent(event);
    if (m_bShown)
        return;
    m_bShown = true;
    ActivateFrame(-1);
}

void CZVMapFrame::ActivateFrame(int showCommand)
{
    if (showCommand == -1) {
        if (auto* window = qobject_cast<QMdiSubWindow*>(parentWidget())) {
            if (!window->isMaximized())
                window->showMaximized();
        }
    }
    if (!m_bCreated)
        return;
    if (CKvDispView* view = m_pDoc->V_GetMapView())
        view->FitMapIntoView();
    m_pDoc->UpdateAllViews(nullptr, CKvTempDoc::HINT_REGION_TEMPLATE);
    m_pView->setFocus(Qt::OtherFocusReason);
}

void CZVMapFrame::OnMDIActivate() {}

void CZVMapFrame::contextMenuEvent(QContextMenuEvent* event)
{
    // The frame shows no context menu.
    event->accept();
}

void CZVMapFrame::SetActiveView(CView* view, bool notify)
{
    if (!view)
        return;
    m_pActive = view;
    if (notify && !view->hasFocus())
        view->setFocus(Qt::MouseFocusReason);
}

void CZVMapFrame::OnUpdateUsaTemplate()
{
    const bool offshore = m_pDoc->GetDispMap() && m_pDoc->GetMapBoundPtr()->GetTemplateType() != 0;
    if (m_pBar && m_pBar->GetEnableABE() != offshore)
        m_pBar->SetEnableABE(offshore);
    EnableWidthHeightCombo(offshore);
}

void CZVMapFrame::UpdateCommandUI()
{
    if (!m_bCreated)
        return;
    OnUpdateUsaTemplate();
    if (m_pBar)
        m_pBar->UpdateButtons();
    auto update = [this](int id, QAction* action) {
        bool enabled = true, checked = false;
        if (m_pDoc->OnUpdateCommand(id, enabled, checked)) {
            action->setEnabled(enabled);
            action->setCheckable(checked || action->isCheckable());
            action->setChecked(checked);
            return;
        }
        if (m_pView->OnUpdateCommand(id, action))
            return;
        if (id == ID_VIEW_ABE || id == ID_EDIT_BAR) {
            QToolBar* bar = id == ID_VIEW_ABE ? static_cast<QToolBar*>(m_pBar) : m_pEditBar;
            action->setCheckable(true);
            action->setChecked(bar && !bar->isHidden());
        } else if (id == ID_VIEW_STATUS_BAR) {
            action->setCheckable(true);
            action->setChecked(statusBar()->isVisible());
        }
    };
    for (auto& [id, action] : m_mapActions)
        update(id, action);
    if (m_pEditBar)
        for (QAction* action : m_pEditBar->actions())
            if (action->data().isValid())
                update(action->data().toInt(), action);
}

bool CZVMapFrame::RunCommand(int id)
{
    if (!m_bCreated)
        return false;
    bool handled = true;
    if (m_pDoc->OnCommand(id) || m_pView->OnCommand(id)) {
    } else {
        switch (id) {
        case ID_VIEW_ABE:
            m_pBar->setVisible(m_pBar->isHidden());
            break;
        case ID_VIEW_MAP_VIEW:
            break;
        case ID_EDIT_BAR:
            m_pEditBar->setVisible(m_pEditBar->isHidden());
            break;
        case ID_VIEW_STATUS_BAR:
            statusBar()->setVisible(!statusBar()->isVisible());
            break;
        case ID_PRINT_SETUP:
            m_pView->OnFilePrintSetupCommand();
            break;
        case ID_APP_EXIT:
            if (QWidget* main = GetParentFrame())
                main->close();
            break;
        default:
            handled = SendHostCommand(id);
            break;
        }
    }
    UpdateCommandUI();
    return handled;
}

// --- the host's entry members ----------------------------------------------------

std::intptr_t CZVMapFrame::OnZVMapButtonRun(std::uintptr_t, std::intptr_t)
{
    if (!m_bCreated)
        return 0;
    // A value the boxes refuse is refused on Run too, not only on leaving them.
    if (!CheckBlockBox(m_pWidthBox) || !CheckBlockBox(m_pHeightBox))
        return 0;
    if (m_pBar->IsMapSelected()) {
        m_pDoc->InspectMult();
    } else {
        m_pView->V_RunReportForMap(m_pBar->GetLayer(), m_pBar->GetAreacode(true), m_pBar->GetBlk(true),
                                   GetBlockWidth(), GetBlockHeight());
    }
    UpdateCommandUI();
    return 0;
}

std::intptr_t CZVMapFrame::OnZVMainBuildMap(std::uintptr_t, std::intptr_t)
{
    if (!m_bCreated)
        return 0;
    m_pWidthBox->setCurrentIndex(0);
    m_pHeightBox->setCurrentIndex(0);
    m_pDoc->SetBuildExpressMap(true);
    m_pDoc->SetTemplateType(TEMPLATE_OFFSHORE);
    m_pDoc->InspectMult();
    UpdateCommandUI();
    return 0;
}

void CZVMapFrame::OnSetAreaCombo(std::uintptr_t, std::intptr_t lParam)
{
    const auto* given = reinterpret_cast<const std::string*>(lParam);
    if (!given || !m_pBar)
        return;
    std::string area, block;
    CZVABEBar::S_SplitAreaBlock(*given, area, block);
    m_pBar->SetAreaBlock(area, block);
}
