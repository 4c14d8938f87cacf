// The quick bar of the quick map (dialog 189): area, area code and block,
// the quick choice and "Go", the detail reports, and the outside programs.
#include "mapgfx_quickbar.h"
#include "mapgfx_reports.h"
#include "mapgfx_ui.h"
#include "mapgfx_data.h"
#include "mapgfx_window.h"
#include "MapWindow_p.h"

#include "KvProgramStarter.h"
#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "kvcontrols.h"
#include "kvdialog.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QComboBox>
#include <QEvent>
#include <QLineEdit>
#include <QTabBar>

#include <cstdlib>
#include <cstring>

using namespace kvui;

namespace mapgfx {

namespace {

const DialogResource& Resource()
{
    static const DialogResource r{
        qb::Dialog, "", "Arial", 8, 494, 22, 0,
        {
            {qb::Area, Kind::ComboBox, "", 2, 4, 110, 120, st::DropList | st::Sort | st::VScroll},
            {qb::Code, Kind::ComboBox, "", 116, 4, 30, 120, st::DropDown | st::VScroll | st::UpperCase},
            {qb::Block, Kind::ComboBox, "", 150, 4, 45, 120, st::DropDown | st::VScroll},
            {qb::Tab, Kind::Custom, "", 200, 2, 120, 16, 0},
            {qb::Details, Kind::ComboBox, "", 322, 4, 50, 80, st::DropList | st::Hidden},
            {qb::Go, Kind::Button, "Go", 375, 3, 20, 14, st::Disabled},
            {qb::Exit, Kind::Button, "Exit", 398, 3, 20, 14, 0},
            {qb::DetailSelections, Kind::Button, "Detail Selections", 422, 3, 70, 14, 0},
        }};
    return r;
}

const int kDetailTypes[] = {21, 22, 8, 23, 24, 31};

// Starts an outside program; the logon's password, when one goes along,
// in the child's environment instead of its command line.
bool Start(const std::vector<std::string>& argv, bool withPassword)
{
    if (withPassword)
        ::setenv("TAMBRIN_PASSWORD", grpGetPassword(), 1);
    const bool started = tambrin::StartProgram(argv, std::string());
    if (withPassword)
        ::unsetenv("TAMBRIN_PASSWORD");
    if (!started)
        KvShowMessage(("File " + argv[0] + " or path is not found").c_str(), nullptr, KV_MB_OK);
    return started;
}

class QuickBar : public KvDialog
{
public:
    explicit QuickBar(QWidget* owner)
        : KvDialog(Resource(), owner)
    {
        setWindowFlags(Qt::Widget);
        m_tabs = new QTabBar;
        Place(qb::Tab, m_tabs);
        OnCommand(qb::Go, [this] { OnGo(); });
        OnCommand(qb::Exit, [] {
            if (QWidget* w = grpMainWindow())
                w->close();
        });
        OnCommand(qb::DetailSelections, [] {
            // User and service as arguments; the password goes in the environment.
            Start({"ZVFIELD.exe", " ", grpGetUser(), grpGetDatabase()}, true);
        });
        Connect(qb::Area, Notify::SelChange, [this] { OnArea(); });
        Connect(qb::Code, Notify::SelChange, [this] { OnCode(); });
        Connect(qb::Code, Notify::Changed, [this] { OnCodeTyped(); });
        Connect(qb::Block, Notify::Changed, [this] { OnBlockTyped(); });
        Connect(qb::Block, Notify::SelChange, [this] { OnBlockChoice(); });
        connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) {
            SetQuickChoice(index);
            ShowItem(qb::Details, index == 3);
        });
    }

    bool GoEnabled() const
    {
        return Item<QComboBox>(qb::Block)->currentIndex() >= 0 && GetDlgItem(qb::Go)->isEnabled();
    }

    // The quick commands 9012-9019.
    void QuickCommand(int id)
    {
        const int i = id - 9012;
        if (i >= 0 && i <= 2) {
            const int types[] = {12, 11, 14};
            rptReportForBlock(m_area.c_str(), m_block.c_str(), types[i]);
        } else if (i >= 3 && i <= 6) {
            const char* args[] = {" leases", " ", " plans", " ppps"};
            Start({"ZVField.exe", args[i - 3]}, false);
        } else if (i == 7) {
            Start({"Tollmere.exe", " "}, false);
        }
    }

protected:
    bool OnInitDialog() override
    {
        MapQuickBarControls controls;
        controls.areaName = GetDlgItem(qb::Area);
        controls.areaCode = GetDlgItem(qb::Code);
        controls.block = GetDlgItem(qb::Block);
        controls.choice = m_tabs;
        controls.go = GetDlgItem(qb::Go);
        controls.exit = GetDlgItem(qb::Exit);
        controls.kinds = GetDlgItem(qb::Details);
        grpSetupQuickBarControls(controls);
        // Tool tips of the bar's controls (Qt shows them on mouse rest).
        const std::pair<int, const char*> tips[] = {
            {qb::Area, "Area Name"}, {qb::Code, "MMS code"}, {qb::Block, "Block number"}, {qb::Go, "Go"},
            {qb::Exit, "Exit"}};
        for (const auto& [id, tip] : tips)
            if (QWidget* w = GetDlgItem(id))
                w->setToolTip(tip);
        GetQuickSettings();
        m_tabs->setCurrentIndex(std::max(GetQuickChoice(), 0));
        ShowItem(qb::Details, GetQuickChoice() == 3);
        return true;
    }

    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType()) {
            auto* m = static_cast<CKvWindowMessage*>(e);
            if (m->Message() == 0x004E /* WM_NOTIFY */) {
                OnNotify(static_cast<int>(m->WParam()));
                return true;
            }
        }
        return KvDialog::event(e);
    }

    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnNotify(int code)
    {
        if (code == 997) {
            SaveQuickSettings();
        } else if (code == 998) {
            Item<QComboBox>(qb::Area)->clear();
            Item<QComboBox>(qb::Block)->clear();
            EmptyBuffer();
            EnableItem(qb::Go, true);
        } else if (code == 999) {
            adjustSize();
        }
    }

    void DropBlocks()
    {
        auto* block = Item<QComboBox>(qb::Block);
        block->setFocus();
        m_dropped = true;
        EnableItem(qb::Go, false);
    }

    void OnArea()
    {
        m_area = ComboText(*this, qb::Area);
        if (!UpdateMMSField(m_area.c_str())) {
            EnableItem(qb::Go, false);
            return;
        }
        PopulateBlock(Item<QComboBox>(qb::Block), m_area.c_str());
        DropBlocks();
    }

    void OnCode()
    {
        const std::string code = ComboText(*this, qb::Code);
        UpdateAreanameField(code.c_str());
        m_area = ComboText(*this, qb::Area);
        ListAllBlockByMMScode(code.c_str());
        DropBlocks();
    }

    void OnCodeTyped()
    {
        EnableItem(qb::Go, false);
        auto* combo = Item<QComboBox>(qb::Code);
        const QString typed = combo->currentText();
        if (typed.size() <= 1)
            return;
        const int at = FindStringExact(combo, -1, typed);
        if (at < 0)
            return;
        combo->setCurrentIndex(at);
        OnCode();
    }

    void OnBlockTyped()
    {
        if (!m_dropped)
            return;
        auto* combo = Item<QComboBox>(qb::Block);
        const QString typed = combo->currentText().left(2);
        combo->setCurrentIndex(-1);
        combo->setEditText(typed);
        m_dropped = false;
    }

    void OnBlockChoice()
    {
        EnableItem(qb::Go, false);
        auto* combo = Item<QComboBox>(qb::Block);
        if (combo->currentIndex() < 0) {
            const int at = FindStringExact(combo, -1, combo->currentText().left(6));
            if (at < 0)
                return;
            combo->setCurrentIndex(at);
        }
        m_block = combo->currentText().toStdString();
        UpdateAreanameFieldByBlockIdx(combo->currentIndex());
        SetBlock(m_block.c_str());
        EnableItem(qb::Go, combo->currentIndex() >= 0);
    }

    void OnGo()
    {
        if (Item<QComboBox>(qb::Area)->currentIndex() < 0)
            return;
        if (Item<QComboBox>(qb::Block)->currentIndex() < 0) {
            OnBlockChoice();
            if (Item<QComboBox>(qb::Block)->currentIndex() < 0)
                return;
        }
        const char* blockText = GethWndBlock();
        char number[32] = "", ext[32] = "";
        GetBlkAndExt(blockText ? blockText : "", number, ext);
        const std::string block = blockText ? blockText : "";
        switch (GetQuickChoice()) {
        case 0:
            if (grpIsDataMap()) {
                const QPoint at = GetDlgItem(qb::Go)->mapToGlobal(QPoint(0, 0));
                grpMapPopupMenu(at.x(), at.y());
            } else {
                const char* code = GethWndAreacode();
                grpShowQuickArea(code ? code : "", block.c_str());
            }
            break;
        case 1:
            if (GuiGetReportFormat(16) == 4) {
                const std::string datasets = "LEH:" + std::string(GuiGetDatasetStr(16, 0)) + ";LEO:" +
                                             GuiGetDatasetStr(17, 0) + ";LPRO:" + GuiGetDatasetStr(19, 0) + ";LBID:" +
                                             GuiGetDatasetStr(20, 0) + ";LOPT:" + GuiGetDatasetStr(18, 0);
                const char* code = GethWndAreacode();
                const std::string condition = "and (l.AREACODE = " + kvora::QuoteLiteral(code ? code : "") +
                                              ")  and (l.LBNUM = " + kvora::QuoteLiteral(number) + ") ";
                DoCustomRpt(GethUID(), GethPWD(), GethDB(), datasets.c_str(), 2, condition.c_str());
            } else {
                rptReportForBlock(m_area.c_str(), block.c_str(), 3);
            }
            break;
        case 2: rptReportForBlock(m_area.c_str(), block.c_str(), 2); break;
        case 3: {
            const int detail = ComboIndex(*this, qb::Details);
            if (detail >= 0 && detail < 6)
                rptReportForBlock(m_area.c_str(), block.c_str(), kDetailTypes[detail]);
            break;
        }
        default: break;
        }
    }

    QTabBar* m_tabs = nullptr;
    std::string m_area, m_block;
    bool m_dropped = false;
};

QuickBar* g_bar = nullptr;

QWidget* CreateBar(QWidget* owner)
{
    g_bar = new QuickBar(owner);
    QObject::connect(g_bar, &QObject::destroyed, [] { g_bar = nullptr; });
    g_bar->show();
    return g_bar;
}

const bool g_hooked = [] {
    grpWindowHooks().createQuickBar = CreateBar;
    return true;
}();

} // namespace

int qbGoEnabled()
{
    return g_bar && g_bar->GoEnabled() ? 1 : 0;
}

void qbQuickCommand(int id)
{
    if (g_bar)
        g_bar->QuickCommand(id);
}

QWidget* qbCreate(QWidget* owner)
{
    return CreateBar(owner);
}

} // namespace mapgfx
