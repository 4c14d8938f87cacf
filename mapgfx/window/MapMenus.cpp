// Map sizes, menu states, the map popup and picked-items menus, the
// historical-lease bar, the quick bar and the small settings commands.
#include "MapMenus_p.h"
#include "MapWindow_p.h"

#include "KvDispGLWidget.h"
#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "RptConfig.h"
#include "kvfs.h"
#include "mapgfx_settings.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSpinBox>
#include <QToolBar>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

MapMenuRunner& Runner()
{
    static MapMenuRunner runner;
    return runner;
}

MapSizeDialogRunner& SizeRunner()
{
    static MapSizeDialogRunner runner;
    return runner;
}

// Shows a popup menu of (command, text) rows at a screen point; the chosen
// command or 0.
int RunMenu(const std::vector<MapMenuRow>& rows, const QPoint& at)
{
    if (Runner())
        return Runner()(rows);
    QMenu menu(grpMainWindow());
    for (const MapMenuRow& row : rows) {
        if (row.command == 0) {
            menu.addSeparator();
            continue;
        }
        QAction* a = menu.addAction(QString::fromStdString(row.text));
        a->setData(row.command);
    }
    QAction* chosen = menu.exec(at);
    return chosen ? chosen->data().toInt() : 0;
}

// The "Define Map Size" dialog (dialog 119) on the current size.
class MapSizeDialog : public QDialog
{
public:
    MapSizeDialog(mapgfx::GuiMapSizes& sizes, QWidget* parent)
        : QDialog(parent)
        , m_sizes(sizes)
    {
        setWindowTitle("Define Map Size");
        auto* grid = new QGridLayout(this);
        x = new QLineEdit(this);
        y = new QLineEdit(this);
        x->setObjectName("edit1042");
        y->setObjectName("edit1043");
        ux = new QSpinBox(this);
        uy = new QSpinBox(this);
        ux->setObjectName("updown1045");
        uy->setObjectName("updown1046");
        for (QSpinBox* u : {ux, uy}) {
            u->setRange(1, 50);
            u->setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        }
        grid->addWidget(new QLabel("X:", this), 0, 0);
        grid->addWidget(x, 0, 1);
        grid->addWidget(ux, 0, 2);
        grid->addWidget(new QLabel("Y:", this), 1, 0);
        grid->addWidget(y, 1, 1);
        grid->addWidget(uy, 1, 2);
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        grid->addWidget(buttons, 2, 0, 1, 3);
        connect(ux, &QSpinBox::valueChanged, this, [this](int v) { x->setText(QString::number(v)); });
        connect(uy, &QSpinBox::valueChanged, this, [this](int v) { y->setText(QString::number(v)); });
        connect(x, &QLineEdit::textEdited, this, [this](const QString& t) { ux->setValue(t.toInt()); });
        connect(y, &QLineEdit::textEdited, this, [this](const QString& t) { uy->setValue(t.toInt()); });
        connect(buttons, &QDialogButtonBox::accepted, this, [this] { OnOk(); });
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        Reset();
    }

    void Reset()
    {
        const std::int32_t* v = m_sizes.value;
        const int current = std::clamp<int>(v[0], 0, 9);
        const int cx = v[2 + current], cy = v[12 + current];
        ux->setValue(cx);
        uy->setValue(cy);
        x->setText(QString::number(cx));
        y->setText(QString::number(cy));
    }

    void OnOk()
    {
        const int r = grpDefineMapSize(m_sizes, x->text().toInt(), y->text().toInt());
        if (r == 0) {
            grpWarning("Map size already defined.");
        } else if (r < 0) {
            grpWarning("Map size out of range.");
            Reset();
        } else {
            accept();
        }
    }

    QLineEdit *x, *y;
    QSpinBox *ux, *uy;
    mapgfx::GuiMapSizes& m_sizes;
};

bool RunSizeDialog()
{
    return grpDefineMapSize(mapgfx::GuiRecords().sizes, grpMainWindow()) == 1;
}

void SendReload() { grpSendWindowMessage(WM_USER + 5, 0, 0); }

} // namespace

int grpDefineMapSize(mapgfx::GuiMapSizes& sizes, QWidget* parent)
{
    if (SizeRunner())
        return SizeRunner()() ? 1 : 2;
    MapSizeDialog dialog(sizes, parent);
    return dialog.exec() == QDialog::Accepted ? 1 : 2;
}

void grpUpdateMapSizeMenu()
{
    if (CMapWindow* w = grpWindow())
        w->RebuildMapSizeMenu(false);
}

void grpCheckCurrentMapSize()
{
    if (CMapWindow* w = grpWindow())
        w->RebuildMapSizeMenu(true);
}

void grpUpdateMenuStates() { grpUpdateMenuStatus(); }

void grpSetMenuRunner(MapMenuRunner runner) { Runner() = std::move(runner); }
void grpSetMapSizeDialogRunner(MapSizeDialogRunner runner) { SizeRunner() = std::move(runner); }

int grpDefineMapSize(mapgfx::GuiMapSizes& sizes, int x, int y)
{
    std::int32_t* v = sizes.value;
    if (x == y && (x == 3 || x == 5 || x == 9))
        return 0;
    if (x < 1 || x > 50 || y < 1 || y > 50)
        return -1;
    if (v[1] < 4)
        v[1] = std::min(v[1] + 1, 4);
    const int last = std::clamp<int>(v[1] - 1, 0, 3);
    v[2 + last] = x;
    v[12 + last] = y;
    v[0] = last;
    return 1;
}

void grpMapSizeCommand()
{
    const int oldX = mapgfx::GuiGetMapSizeX(), oldY = mapgfx::GuiGetMapSizeY();
    if (!RunSizeDialog())
        return;
    grpUpdateMapSizeMenu();
    if (mapgfx::GuiGetMapSizeX() != oldX || mapgfx::GuiGetMapSizeY() != oldY) {
        mapgfx::GuiRecords().sizes.value[22] = 1;
        SendReload();
    }
}

bool grpMapSizeDefault(int id)
{
    std::int32_t* v = mapgfx::GuiRecords().sizes.value;
    const int index = id - 10000;
    if (index < 0 || index >= std::clamp<int>(v[1], 0, 4))
        return false;
    const int oldX = mapgfx::GuiGetMapSizeX(), oldY = mapgfx::GuiGetMapSizeY();
    v[0] = index;
    if (CMapWindow* w = grpWindow())
        w->CheckCommand(id, true);
    if (mapgfx::GuiGetMapSizeX() != oldX || mapgfx::GuiGetMapSizeY() != oldY) {
        v[22] = 1;
        SendReload();
    }
    return true;
}

void grpUpdateMenuEnabling()
{
    CMapWindow* w = grpWindow();
    if (!w)
        return;
    const bool data = grpIsDataMap();
    w->EnableCommand(40070, data && mapgfx::GuiGetLayerOn(11) > 0);
    w->EnableCommand(40071, data && mapgfx::GuiGetLayerOn(16) > 0);
    w->EnableCommand(40072, data && mapgfx::GuiGetLayerOn(21) > 0);
    for (int id : {40103, 40104, 40105, 40106, 40107, 40108, 40109, 40110, 40124, 40142, 40143, 40144, 40145, 40146})
        w->EnableCommand(id, data);
}

void grpMapPopupMenu(int x, int y)
{
    const std::vector<MapMenuRow> rows = {
        {9008, "Update Map"},
        {0, ""},
        {9003, "Lease List Report(s) for the map"},
        {9002, "Well  List Report(s) for the map"},
        {9009, "Platform List Report for the map"},
        {9004, "Pipeline List Report for the map"},
        {9005, "2D Shotpoint List Report for the map"},
        {9006, "3D Shotpoint List Report for the map"},
    };
    if (const int id = RunMenu(rows, QPoint(x, y)))
        grpOnCommand(id);
}

void grpPickedItemsMenu(int x, int y, int count)
{
    if (count == 1) {
        grpReportPickedItem(0);
        return;
    }
    std::vector<MapMenuRow> rows;
    for (int i = 0; i < count; ++i) {
        const MapPickRow* row = grpPickRow(i);
        if (row)
            rows.push_back({9021 + i, std::string(row->label) + " (" + row->kind + ")"});
    }
    QPoint at(x + 5, y + 5);
    if (CKvGLWidget* gl = grpGLWidget())
        at = gl->mapToGlobal(QPoint(x, y)) + QPoint(5, 5);
    if (const int id = RunMenu(rows, at))
        grpOnCommand(id);
}

void grpReportPickedItem(int index)
{
    const MapPickRow* row = grpPickRow(index);
    const MapWindowHooks& hooks = grpWindowHooks();
    if (!row)
        return;
    switch (row->reportKind) {
    case 2:
    case 5:
    case 6:
    case 7:
        if (hooks.runItemReport)
            hooks.runItemReport(row->label, row->reportKind, row->key);
        break;
    case 32: {
        const std::string label = row->label;
        const std::size_t first = label.find('#'), last = label.rfind('#');
        if (first == std::string::npos || last == first) {
            if (hooks.runItemReport)
                hooks.runItemReport(row->label, row->reportKind, 0);
            break;
        }
        char code[21];
        std::snprintf(code, sizeof code, "%s", label.substr(0, first).c_str());
        const std::string block = label.substr(first + 1, last - first - 1) + label.substr(last + 1);
        if (hooks.runBlockReport)
            hooks.runBlockReport(grpAreaNameOrNA(code), block.c_str(), 3);
        break;
    }
    default:
        if (hooks.runItemReport)
            hooks.runItemReport(row->label, row->reportKind, 0);
        break;
    }
}

void grpSaveSettingsAsDefault()
{
    if (grpWindowMode() == kMapModeBlock)
        return;
    if (GuiSaveSettingsToFile(0))
        grpInfo("Settings saved. These settings will be the default settings next time \nyou start the program.");
}

void grpAbout() { OpenAboutDialog(GetTableCreatedDate()); }

void grpCheckCoordinateCommand()
{
    MapWindowState& s = grpState();
    s.tool = 3;
    s.coordCheck = 1;
    OpenCoordDialog(&s.coordCheck, grpGetMapZone());
}

void grpCheckDistanceCommand()
{
    MapWindowState& s = grpState();
    s.tool = 4;
    s.rubber = 1;
    s.distanceCheck = 1;
    OpenDistanceDialog(&s.distanceState, &s.distanceCheck, grpGetMapZone());
}

// ---------------------------------------------------------------------------
// Quick bar and historical-lease bar

void grpCreateQuickBar()
{
    CMapWindow* w = grpWindow();
    if (!w || !grpWindowHooks().createQuickBar)
        return;
    SetDBOwner(grpGetOwner());
    SetLoginDb(grpGetUser(), grpGetPassword(), grpGetDatabase());
    w->SetQuickBar(grpWindowHooks().createQuickBar(w));
}

int grpSetupQuickBarControls(const MapQuickBarControls& c)
{
    auto* areaName = qobject_cast<QComboBox*>(c.areaName);
    auto* areaCode = qobject_cast<QComboBox*>(c.areaCode);
    GetConnamData(areaName, areaCode);
    PopulateBlock(c.block, areaName ? areaName->currentText().toStdString().c_str() : "");
    PopulateQuickChoice(c.choice);
    if (areaCode && areaCode->lineEdit())
        areaCode->lineEdit()->setMaxLength(2);
    SetGoWnd(c.go);
    if (c.go)
        c.go->setEnabled(false);
    if (auto* kinds = qobject_cast<QComboBox*>(c.kinds)) {
        kinds->clear();
        kinds->addItems({"All", "APDs", "Platforms", "Plans", "Prospects", "Completions"});
        kinds->setCurrentIndex(0);
        kinds->hide();
    }
    // The icons ship in the application folder.
    static int instance = 0;
    const std::string folder = grpAppFolder();
    const int run = SetIconFile(&instance, kvfs::JoinPath(folder, "kv_Run.ico").c_str(), c.go, 1);
    const int exit = SetIconFile(&instance, kvfs::JoinPath(folder, "kv_Exit.ico").c_str(), c.exit, 1);
    return run && exit ? 1 : 0;
}

namespace {

class HistoryBar : public QWidget
{
public:
    explicit HistoryBar(QWidget* parent)
        : QWidget(parent)
    {
        auto* row = new QHBoxLayout(this);
        row->setContentsMargins(4, 0, 4, 0);
        label = new QLabel("Historical Leases:", this);
        blocks = new QComboBox(this);
        leases = new QComboBox(this);
        blocks->setObjectName("combo1013");
        leases->setObjectName("combo1009");
        row->addWidget(label);
        row->addWidget(blocks);
        row->addWidget(leases);
        Show(false);
        connect(blocks, &QComboBox::activated, this, [this](int) { FillLeases(); });
        connect(leases, &QComboBox::activated, this, [this](int n) { ShowLease(n); });
    }

    LeaseBlockRecord* Block(int entry) const { return grpFindHistoryBlock(grpBlockList(), entry); }

    void FillLeases()
    {
        leases->clear();
        LeaseBlockRecord* block = Block(blocks->currentIndex());
        if (!block)
            return;
        leases->addItem("Current Leases");
        for (LeaseRecord* l = block->firstLease; l; l = l->nextInBlock)
            leases->addItem(QString::fromLatin1(l->leaseNumber));
        leases->setCurrentIndex(0);
    }

    void ShowLease(int n)
    {
        LeaseBlockRecord* block = Block(blocks->currentIndex());
        if (!block)
            return;
        if (n <= 0)
            grpPostBlockLeases(block);
        else
            grpPostOneBlockLease(block, n - 1);
        grpRefresh();
    }

    void Show(bool visible)
    {
        label->setVisible(visible);
        blocks->setVisible(visible);
        leases->setVisible(visible);
    }

    QLabel* label;
    QComboBox* blocks;
    QComboBox* leases;
};

QPointer<HistoryBar> g_history;

void FillHistory()
{
    if (!g_history)
        return;
    HistoryBar& bar = *g_history;
    bar.blocks->clear();
    const GrpPickedBlocks& p = grpPickedBlocks();
    char current[64];
    std::snprintf(current, sizeof current, "%s-%s%s", p.areaCode[0], p.blockNumber[0], p.extension[0]);
    int select = -1;
    for (int n = 0; LeaseBlockRecord* b = bar.Block(n); ++n) {
        char entry[64];
        std::snprintf(entry, sizeof entry, "%s-%d%c", b->areaCode, b->blockNumber, b->extension[0] ? b->extension[0] : ' ');
        // A block without extension reads "%s-%d" (no trailing blank).
        std::string text = entry;
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        bar.blocks->addItem(QString::fromStdString(text));
        if (text == current)
            select = n;
    }
    if (bar.blocks->count() == 0) {
        bar.blocks->hide();
        return;
    }
    bar.Show(true);
    bar.blocks->setCurrentIndex(std::max(0, select));
    bar.FillLeases();
}

void ShowHistory(int visible)
{
    if (g_history)
        g_history->Show(visible != 0);
}

} // namespace

void grpCreateHistoryBar()
{
    CMapWindow* w = grpWindow();
    if (!w || grpWindowMode() == kMapModeBlock)
        return;
    g_history = new HistoryBar(w->Toolbar());
    w->SetHistoryBar(g_history);
    grpSetHistoryBarHooks(FillHistory, ShowHistory);
}
