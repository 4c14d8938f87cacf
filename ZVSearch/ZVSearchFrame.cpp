// The search frame: pages, boxes, menus and the workspace bar.
#include "ZVSearchFrame.h"

#include "KvDbDatasetSet.h"
#include "KvGenericReportBuilder.h"
#include "KvGuiSelectDlg.h"
#include "ZVGuiSettingsSheet.h"
#include "ZVModule.h"
#include "ZVSearchBars.h"
#include "ZVSearchDoc.h"
#include "ZVSearchView.h"
#include "kvdialog.h"

#include <QAction>
#include <QComboBox>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>

#include <algorithm>

const std::vector<E_Layer>& CZVSearchFrame::SearchPages()
{
    static const std::vector<E_Layer> pages = {L_FIELDS,   L_SANDS, L_RESERVOIRS, L_PLAYS,   L_POOLS,
                                               L_PIPELINES, L_WELLS, L_APDS,      L_PLANS,   L_PLATFORMS,
                                               L_SCOUT,    L_LEASES, L_BIDS,      L_PROSPECTS};
    return pages;
}

CZVSearchFrame::CZVSearchFrame(IZVHost* host, std::unique_ptr<CZVSearchDoc> document, std::vector<E_Layer> pages,
                               int leaseMapMode, QWidget* parent)
    : CZVModuleFrame(parent)
    , m_pHost(host)
    , m_pDocument(std::move(document))
    , m_vPages(pages.empty() ? SearchPages() : std::move(pages))
    , m_nLeaseMapMode(leaseMapMode)
{
    m_pDocument->SetFrame(this);
    m_pToolBar = new CZVSearchToolBar(this);
    m_pToolBar->Create([this](int id) { OnCommand(id); });
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    connect(m_pToolBar->DatasetBox(), qOverload<int>(&QComboBox::activated), this, [this] { OnSelChangeDataset(); });
    connect(m_pToolBar->FormatBox(), qOverload<int>(&QComboBox::activated), this,
            [this] { OnSelChangeReportFormat(); });
    if (m_nLeaseMapMode == 0) {
        m_pWorkspace = new CZVSearchWorkspaceBar(this);
        addDockWidget(Qt::LeftDockWidgetArea, m_pWorkspace);
        m_pWorkspace->SetFrame(this);
    }
    m_pStack = new QStackedWidget(this);
    setCentralWidget(m_pStack);
    const int first = m_vPages.size() > 1 ? CZVSearchDoc::S_GetMatch() : 0;
    for (std::size_t i = 0; i < m_vPages.size(); ++i) {
        CZVSearchView* view = m_nLeaseMapMode == 1 ? new CZVLeaseMapView(m_pDocument.get(), m_pStack)
                                                   : new CZVSearchView(m_pDocument.get(), m_pStack);
        m_pStack->addWidget(view);
        m_vViews.push_back(view);
    }
    BuildMenus();
    // the views in page order make the dialogs in page order
    for (CZVSearchView* view : m_vViews)
        view->OnInitialUpdate();
    m_nCurrent = first;
    m_pStack->setCurrentIndex(first);
    GetFieldView()->OnActivateView();
    // the caption is the document's title, the shown page's dialog's
    setWindowTitle(QString::fromStdString(m_pDocument->GetTitle()));
}

CZVSearchFrame::~CZVSearchFrame()
{
    // the views go before the document they use
    for (CZVSearchView* view : m_vViews)
        delete view;
    m_vViews.clear();
}

E_Layer CZVSearchFrame::GetLayerID(int index) const
{
    if (index < 0 || index >= PageCount())
        return static_cast<E_Layer>(-1);
    return m_vPages[index];
}

int CZVSearchFrame::GetIndexFromLayer(E_Layer layer) const
{
    const auto it = std::find(m_vPages.begin(), m_vPages.end(), layer);
    return it == m_vPages.end() ? 0 : static_cast<int>(it - m_vPages.begin());
}

int CZVSearchFrame::GetIndexFromTitle(const std::string& title) const
{
    for (int i = 0; i < PageCount(); ++i)
        if (CKvLayerInfo::GetLayerTitle(m_vPages[i]) == title)
            return i;
    return 0;
}

CZVSearchView* CZVSearchFrame::GetView(int index) const
{
    return index >= 0 && index < static_cast<int>(m_vViews.size()) ? m_vViews[index] : nullptr;
}

CZVSearchView* CZVSearchFrame::GetFieldView() const
{
    return GetView(m_nCurrent);
}

void CZVSearchFrame::SwitchToView(unsigned index)
{
    CZVSearchView* view = GetView(static_cast<int>(index));
    if (!view || static_cast<int>(index) == m_nCurrent)
        return;
    m_nCurrent = static_cast<int>(index);
    m_pStack->setCurrentWidget(view);
    view->OnActivateView();
    UpdateComboAndDlg();
    if (view->GetSelectDlg())
        m_pDocument->SetTitle(view->GetSelectDlg()->GetWinTitle());
    setWindowTitle(QString::fromStdString(m_pDocument->GetTitle()));
}

std::string CZVSearchFrame::GetDatasetStr() const
{
    QComboBox* box = m_pToolBar->DatasetBox();
    return box->currentIndex() < 0 ? std::string() : box->currentText().toStdString();
}

std::string CZVSearchFrame::GetReportFormat() const
{
    QComboBox* box = m_pToolBar->FormatBox();
    return box->currentIndex() < 0 ? std::string() : box->currentText().toStdString();
}

void CZVSearchFrame::UpdateDatasetCombo()
{
    CZVSearchView* view = GetFieldView();
    if (!view)
        return;
    const E_Layer layer = view->GetLayerID();
    const std::vector<std::string>& list = CKvDbDatasetSet::GetDataListVec(CKvLayerInfo::GetDatasetIND(layer));
    const std::string current = CKvGenericReportBuilder::S_GetDataset(layer, false, 0, 0);
    QComboBox* box = m_pToolBar->DatasetBox();
    box->clear();
    int selected = list.empty() ? -1 : 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        box->addItem(QString::fromStdString(list[i]));
        if (list[i] == current)
            selected = static_cast<int>(i);
    }
    box->setCurrentIndex(selected);
    box->setEnabled(CKvGenericReportBuilder::S_GetDataset(layer, false, 0, -1).find(',') == std::string::npos);
}

void CZVSearchFrame::UpdateReportFormatCombo()
{
    CZVSearchView* view = GetFieldView();
    if (!view || !view->GetReportBuilder())
        return;
    CKvGenericReportBuilder* builder = view->GetReportBuilder();
    const std::string colourFill = "Color Fill Lease Map";
    std::vector<std::string> offered;
    for (const std::string& f : builder->GetFormatVector())
        if ((m_nLeaseMapMode == 0 && f != colourFill) || (m_nLeaseMapMode == 1 && f == colourFill))
            offered.push_back(f);
    const std::string wanted = m_nLeaseMapMode == 0   ? builder->V_GetSelectedFormat()
                               : m_nLeaseMapMode == 1 ? colourFill
                                                      : std::string();
    QComboBox* box = m_pToolBar->FormatBox();
    box->clear();
    for (const std::string& f : offered)
        box->addItem(QString::fromStdString(f));
    const int at = box->findText(QString::fromStdString(wanted));
    if (at >= 0 && !wanted.empty()) {
        box->setCurrentIndex(at);
        return;
    }
    box->setCurrentIndex(box->findText(QStringLiteral("List Report")));
    OnSelChangeReportFormat();
}

void CZVSearchFrame::UpdateComboAndDlg()
{
    UpdateDatasetCombo();
    UpdateReportFormatCombo();
    OnSelChangeDataset();
    OnSelChangeReportFormat();
}

void CZVSearchFrame::OnSelChangeReportFormat()
{
    CZVSearchView* view = GetFieldView();
    if (!view || !view->GetReportBuilder())
        return;
    const std::string format = GetReportFormat();
    view->GetReportBuilder()->V_SetSelectedFormat(format);
    if (view->GetSelectDlg())
        view->GetSelectDlg()->UpdateSelDlg(format);
}

void CZVSearchFrame::OnSelChangeDataset()
{
    CZVSearchView* view = GetFieldView();
    if (!view)
        return;
    const std::string dataset = GetDatasetStr();
    if (!dataset.empty())
        view->SetDataset(dataset);
    if (view->GetSelectDlg())
        view->GetSelectDlg()->UpdateSelDlg(GetReportFormat());
}

void CZVSearchFrame::ActivateZVSearchWorkspace(bool show)
{
    if (m_pWorkspace)
        m_pWorkspace->setVisible(show);
}

void CZVSearchFrame::OnViewSearchWorkspace()
{
    if (m_pWorkspace)
        m_pWorkspace->setVisible(!m_pWorkspace->isVisible());
}

std::intptr_t CZVSearchFrame::OnZVWeeklyScoutReport(std::uintptr_t, std::intptr_t)
{
    SwitchToView(static_cast<unsigned>(GetIndexFromLayer(L_SCOUT)));
    if (CZVSearchView* view = GetFieldView(); view && view->GetReportBuilder())
        view->GetReportBuilder()->V_SetSelectedFormat("Scout Ticket");
    CKvGenericReportBuilder::S_SetDataset(L_SCOUT, "SCOUTCHECK");
    UpdateComboAndDlg();
    if (m_pWorkspace)
        m_pWorkspace->ShowScout();
    return 0;
}

void CZVSearchFrame::OnFileSettings()
{
    CZVGuiSettingsSheet sheet("ZV Settings", nullptr, 0, true, false);
    sheet.SetSettingsManager(m_pDocument->GetSettingsMgr());
    if (sheet.DoModal() == kvui::IDOK) {
        sheet.SaveSettings();
        UpdateComboAndDlg();
    }
}

void CZVSearchFrame::OnMDIActivate()
{
    // the datasets and formats shown are this workspace's
    if (m_pDocument)
        m_pDocument->UseForReports();
    ActivateZVSearchWorkspace(true);
    UpdateComboAndDlg();
}

void CZVSearchFrame::OnMDIDeactivate()
{
    ActivateZVSearchWorkspace(false);
}

void CZVSearchFrame::showEvent(QShowEvent* event)
{
    CZVModuleFrame::showEvent(event);
    if (!m_bFirstActivation) {
        m_bFirstActivation = true;
        UpdateComboAndDlg();
    }
}

void CZVSearchFrame::OnCommand(int id)
{
    CZVSearchView* view = GetFieldView();
    CZVSearchDoc* d = m_pDocument.get();
    switch (id) {
    case ID_WORKSPACE: OnViewSearchWorkspace(); break;
    case ID_SETTINGS: OnFileSettings(); break;
    case CZVSearchView::IDC_CLEAR: if (view) view->OnButtonClear(); break;
    case CZVSearchView::IDC_RUN: if (view) view->OnButtonRun(); break;
    case CZVSearchView::IDC_CONF: if (view && GetReportFormat() == "Full Lease Report") view->OnButtonConf(); break;
    case CZVSearchView::IDC_ORDER_BY: if (view) view->OnViewZvOrderby(); break;
    case 36809: d->OnSettingsSaveasdefault(); break;
    case 36810: d->OnSettingsReset(); break;
    case 36811: d->OnSettingsDataset(); break;
    case 36812: d->OnSettingsServer(); break;
    case 36813: d->OnSettingsConnection(); break;
    case ID_EXIT: if (m_pHost && m_pHost->MainWindow()) m_pHost->MainWindow()->close(); break;
    case 57602: close(); break;
    // the bars' commands, which the framework answered: the frame's own bars
    case 59392: m_pToolBar->setVisible(m_pToolBar->isHidden()); break;
    case 59393: statusBar()->setVisible(statusBar()->isHidden()); break;
    default: SendHostCommand(id); break;
    }
}

void CZVSearchFrame::SendCommand(int id)
{
    if (QAction* a = MenuAction(id); a && !a->isEnabled())
        return;
    OnCommand(id);
}

QAction* CZVSearchFrame::MenuAction(int id) const
{
    const auto it = m_menuActions.find(id);
    return it == m_menuActions.end() ? nullptr : it->second;
}

void CZVSearchFrame::BuildMenus()
{
    struct Item
    {
        int id; // 0: a separator
        const char* text;
        bool ours;
    };
    const std::vector<std::pair<const char*, std::vector<Item>>> menus = {
        {"&File", {{57602, "&Close", true}, {0, "", false}, {ID_EXIT, "E&xit", true}}},
        {"&Edit", {{CZVSearchView::IDC_CLEAR, "&Clear", true}}},
        {"&View",
         {{36205, "&Workspace", false},
          {36208, "Set Workspace To Default ", false},
          {ID_WORKSPACE, "Z&V Search Workspace", m_nLeaseMapMode == 0},
          {0, "", false},
          {59392, "&Toolbar", true},
          {59393, "&Status Bar", true},
          {CZVSearchView::IDC_ORDER_BY, "&Order By", true}}},
        {"&Settings",
         {{36809, "Save Settings as &Defaults", true},
          {36810, "&Reset Settings", true},
          {0, "", false},
          {36813, "&Connection...", true},
          {0, "", false},
          {36811, "&Datasets...", true},
          {0, "", false},
          {36812, "Se&rver...", true}}},
        {"&Report", {{CZVSearchView::IDC_RUN, "&Run...", true}}},
        {"&Tools", {{36211, "Create User Table...", false}}},
        {"&Window",
         {{36206, "&Quick Selections", false},
          {36203, "&Detail Selections", false},
          {36200, "&Map", false},
          {36201, "&3D Map", false},
          {36202, "&GOM Reports", false},
          {36204, "&Color Lease Map", false}}},
        {"&Help",
         {{36207, "Contents", false},
          {0, "", false},
          {57664, "&About TAMBRIN Report...", false},
          {36210, "&Release Notes", false},
          {0, "", false},
          {36209, "Download Latest", false}}},
    };
    for (const auto& [title, items] : menus) {
        QMenu* menu = menuBar()->addMenu(QString::fromUtf8(title));
        for (const Item& item : items) {
            if (!item.id) {
                menu->addSeparator();
                continue;
            }
            // the lease-map menu has no release notes
            if (item.id == 36210 && m_nLeaseMapMode == 1)
                continue;
            QAction* a = menu->addAction(QString::fromUtf8(item.text));
            a->setEnabled(item.ours || IsHostCommand(item.id));
            connect(a, &QAction::triggered, this, [this, id = item.id] { OnCommand(id); });
            m_menuActions[item.id] = a;
        }
    }
}
