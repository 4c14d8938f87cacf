// The report viewer's frame, toolbar and menus, and the module's entry.
#include "ZVReportsFrame.h"

#include "ZVModule.h"
#include "ZVReportsDoc.h"
#include "ZVReportsView.h"

#include <QAction>
#include <QMenuBar>
#include <QToolBar>

#include <cstring>

CZVReportsFrame::CZVReportsFrame(IZVHost* host, QWidget* parent)
    : CZVModuleFrame(parent)
    , m_pHost(host)
    , m_pDocument(std::make_unique<CZVReportsDoc>())
{
    m_pView = new CZVReportsView(m_pDocument.get(), this);
    setCentralWidget(m_pView);
    OnCreate();
    setWindowTitle(QStringLiteral("GOM Reports"));
    m_updateTimer.setInterval(250);
    connect(&m_updateTimer, &QTimer::timeout, this, &CZVReportsFrame::UpdateCommands);
    m_updateTimer.start();
}

CZVReportsFrame::~CZVReportsFrame()
{
    m_updateTimer.stop();
    delete m_pView;
    m_pView = nullptr;
}

QAction* CZVReportsFrame::AddCommand(QMenu* menu, int id, const char* text, std::function<void()> run)
{
    auto* action = menu->addAction(QString::fromUtf8(text));
    if (!run) // the host's command
        run = [this, id] { SendHostCommand(id); };
    connect(action, &QAction::triggered, this, [run] { run(); });
    m_actions.emplace(id, action);
    return action;
}

void CZVReportsFrame::OnCreate()
{
    CZVReportsView* v = m_pView;
    CZVReportsDoc* d = m_pDocument.get();
    // toolbar 15702: refresh, HTML, PDF, stop, exit
    auto* bar = addToolBar(QStringLiteral("Reports"));
    bar->setObjectName(QStringLiteral("toolbar15702"));
    bar->setIconSize(QSize(20, 20));
    bar->setMovable(true);
    struct Button
    {
        int id;
        const char* text;
        const char* tip;
        std::function<void()> run;
        bool checkable;
    };
    const Button buttons[] = {
        {CZVReportsView::ID_REFRESH, "Refresh", "Refreshes the contents of the current page", [v] { v->OnButtonPgrefresh(); }, false},
        {CZVReportsView::ID_HTML, "HTML Format", "Display the contents in HTML fromat", [v] { v->OnButtonHtml(); }, true},
        {CZVReportsView::ID_PDF, "PDF Format", "Display the contents in PDF fromat", [v] { v->OnButtonPdf(); }, true},
        {CZVReportsView::ID_STOP, "Stop", "Stop the current page from loading", [v] { v->OnZvrptViewStop(); }, false},
        {ID_APP_EXIT, "Exit", "Quit the application", [this] { if (m_pHost && m_pHost->MainWindow()) m_pHost->MainWindow()->close(); }, false},
    };
    for (const Button& b : buttons) {
        auto* action = bar->addAction(QString::fromUtf8(b.text));
        action->setStatusTip(QString::fromUtf8(b.tip));
        action->setCheckable(b.checkable);
        connect(action, &QAction::triggered, this, [run = b.run] { run(); });
        m_actions.emplace(b.id, action);
    }
    // menu 15700
    QMenuBar* menus = menuBar();
    QMenu* file = menus->addMenu(QStringLiteral("&File"));
    AddCommand(file, ID_FILE_CLOSE, "&Close", [this] { close(); });
    file->addSeparator();
    file->addAction(m_actions.at(ID_APP_EXIT));
    QMenu* view = menus->addMenu(QStringLiteral("&View"));
    // the host's workspace of the reports: without a server there is none
    for (const auto& [id, text] : {std::pair{36205, "&Workspace"}, std::pair{36208, "Set Workspace To Default "}})
        AddCommand(view, id, text, [this, v, id = id] {
            if (!v->SayIfNoServer())
                SendHostCommand(id);
        });
    view->addSeparator();
    view->addAction(m_actions.at(CZVReportsView::ID_STOP));
    QMenu* settings = menus->addMenu(QStringLiteral("&Settings"));
    AddCommand(settings, 36704, "Save Settings as &Defaults", [d] { d->OnSettingsSaveasdefault(); });
    AddCommand(settings, 36705, "&Reset Settings", [d] { d->OnSettingsReset(); });
    settings->addSeparator();
    AddCommand(settings, 36708, "&Connection...", [d] { d->OnSettingsConnection(); });
    settings->addSeparator();
    AddCommand(settings, 36706, "&Datasets...", [d] { d->OnSettingsDataset(); });
    settings->addSeparator();
    AddCommand(settings, CZVReportsView::ID_SERVER, "Se&rver...", [v] { v->OnSettingsServer(); });
    QMenu* tools = menus->addMenu(QStringLiteral("&Tools"));
    AddCommand(tools, 36211, "Create User Table...", nullptr);
    QMenu* window = menus->addMenu(QStringLiteral("&Window"));
    AddCommand(window, 36206, "&Quick Selections", nullptr);
    AddCommand(window, 36203, "&Detail Selections", nullptr);
    AddCommand(window, 36200, "&Map", nullptr);
    AddCommand(window, 36201, "&3D Map", nullptr);
    AddCommand(window, 36202, "&GOM Reports", nullptr);
    AddCommand(window, 36204, "&Color Lease Map", nullptr);
    QMenu* help = menus->addMenu(QStringLiteral("&Help"));
    AddCommand(help, 36207, "Contents", nullptr);
    help->addSeparator();
    AddCommand(help, 57664, "&About TAMBRIN Report...", nullptr);
    AddCommand(help, 36210, "&Release Notes", nullptr);
    help->addSeparator();
    AddCommand(help, 36209, "Download Latest", nullptr);
    UpdateCommands();
}

void CZVReportsFrame::UpdateCommands()
{
    if (!m_pView)
        return;
    m_actions.at(CZVReportsView::ID_PDF)->setChecked(m_pView->OnUpdateButtonPdf());
    m_actions.at(CZVReportsView::ID_HTML)->setChecked(m_pView->OnUpdateButtonHtml());
    m_actions.at(CZVReportsView::ID_STOP)->setEnabled(m_pView->OnUpdateZvrptViewStop());
}

QAction* CZVReportsFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CZVReportsFrame::SendCommand(int id)
{
    if (QAction* action = Action(id)) {
        UpdateCommands();
        if (action->isEnabled())
            action->trigger();
    }
}

// --- the module's entry ---------------------------------------------------------

namespace {

QMainWindow* MakeReportsFrame(IZVHost* host, QWidget* parent)
{
    CZVModuleFrame::S_TakeHostLogin(host);
    auto* frame = new CZVReportsFrame(host, parent);
    frame->GetView()->OnInitialUpdate();
    return frame;
}

std::intptr_t CallReports(QMainWindow* frame, const char* member, std::uintptr_t, std::intptr_t, bool* handled)
{
    auto* reports = dynamic_cast<CZVReportsFrame*>(frame);
    *handled = reports && std::strcmp(member, "RefreshHtmlView") == 0;
    if (*handled)
        reports->GetView()->RefreshHtmlView();
    return 0;
}

const ZVDocTypeInfo kReportTypes[] = {
    {"ZVReports", "GOM Reports", MakeReportsFrame, 0, nullptr, CallReports},
};
const ZVModuleInfo kReportsModule = {ZV_MODULE_VERSION, "ZVReports", kReportTypes, 1};

} // namespace

extern "C" __attribute__((visibility("default"))) const ZVModuleInfo* ZVModuleEntry(IZVHost*)
{
    return &kReportsModule;
}
