// The skinned area/block/extension bar: its template, the Map and Report
// buttons, the list-report menu and the painted background.
#include "ZVMapBar.h"

#include "ZVMapDoc.h"
#include "ZVMapFrame.h"

#include "KvWindowMessage.h"
#include "kvmsgbox.h"

#include <QComboBox>
#include <QMenu>
#include <QPainter>
#include <QPaintEvent>
#include <QPushButton>

namespace {

using kvui::DialogResource;
namespace st = kvui::st;
using Kind = kvui::Kind;

const char* const kSkinSeparator = "Seperator";

CKvABESkinBar::MenuTracker& SkinMenuTracker()
{
    static CKvABESkinBar::MenuTracker tracker;
    return tracker;
}

} // namespace

CKvABESkinBar::CKvABESkinBar(QWidget* parent)
    : CZVABEBar(parent)
    , m_vecListReports{"Wells",  "APDs",      "Plans",  "Pipelines", "Platforms",     kSkinSeparator,
                       "Leases", "Prospects", "Fields", kSkinSeparator, "2D Shotpoints", "3D Shotpoints"}
    , m_fontLarge("MS Sans Serif", 16)
    , m_fontSmall("MS Sans Serif", 8)
{
    SetIncludeAll(false);
}

CKvABESkinBar::~CKvABESkinBar() = default;

const DialogResource& CKvABESkinBar::ResourceSkin()
{
    static const DialogResource r{
        IDD, "", "MS Sans Serif", 8, 372, 18, 0,
        {
            {kvui::IDC_STATIC, Kind::Static, "Area", 2, 2, 18, 12, 0},
            {kvui::IDC_STATIC, Kind::Static, "Blk/Ext", 154, 2, 24, 12, 0},
            {IDC_AREA, Kind::ComboBox, "", 21, 2, 127, 76, st::DropDown | st::Sort | st::AutoHScroll},
            {IDC_BLOCK, Kind::ComboBox, "", 183, 2, 51, 75, st::DropDown | st::AutoHScroll},
            {IDC_LAYER, Kind::ComboBox, "", 325, 3, 37, 84, st::DropList | st::Hidden},
            {kvui::IDC_STATIC, Kind::Static, "Layer", 339, 1, 18, 8, st::Hidden},
            {IDC_MAP, Kind::RadioButton, "Map", 331, 2, 29, 13, st::Group | st::Hidden},
            {IDC_REPORT, Kind::RadioButton, "Report", 329, 4, 37, 11, st::Hidden},
            {IDC_RUN, Kind::Button, "Run", 336, 3, 15, 12, st::Default | st::Hidden},
            {IDC_MAP_BUTTON, Kind::Button, "Map", 241, 2, 36, 12, 0},
            {IDC_REPORT_BUTTON, Kind::Button, "Report", 286, 2, 36, 12, 0},
        }};
    return r;
}

int CKvABESkinBar::CreateSkin(QWidget* parent)
{
    if (!Create(parent, ResourceSkin()))
        return 0;
    kvui::KvDialog* controls = GetControls();
    controls->OnCommand(IDC_MAP_BUTTON, [this] { OnABEMap(); });
    controls->OnCommand(IDC_REPORT_BUTTON, [this] { OnABEReport(); });
    for (int id : {IDC_AREA, IDC_BLOCK})
        controls->Connect(id, kvui::Notify::Changed, [this] { UpdateButtons(); });
    // Labels and buttons draw over the bar's background.
    controls->setAutoFillBackground(false);
    UpdateButtons();
    return 1;
}

void CKvABESkinBar::SetABEFont(bool large)
{
    const QFont& font = large ? m_fontLarge : m_fontSmall;
    setFont(font);
    GetAreaCombo()->setFont(font);
    update();
    GetAreaCombo()->update();
}

E_Layer CKvABESkinBar::GetLayer()
{
    return m_bReportChosen ? CKvABEBar::GetLayer() : static_cast<E_Layer>(0);
}

bool CKvABESkinBar::IsMapButtonEnabled() const
{
    auto* self = const_cast<CKvABESkinBar*>(this);
    const std::string block = self->GetBlkCombo()->currentText().toStdString();
    const std::string area = self->GetAreaCombo()->currentText().toStdString();
    return !block.empty() && block.compare(0, 3, "ALL") != 0 && !area.empty();
}

bool CKvABESkinBar::IsReportButtonEnabled() const
{
    return m_pMapFrame && m_pMapFrame->GetDocument() &&
           m_pMapFrame->GetDocument()->GetState() == CKvDispDoc::STATE_MAP_BUILT;
}

void CKvABESkinBar::UpdateButtons()
{
    if (kvui::KvDialog* controls = GetControls()) {
        controls->EnableItem(IDC_MAP_BUTTON, IsMapButtonEnabled());
        controls->EnableItem(IDC_REPORT_BUTTON, IsReportButtonEnabled());
    }
}

void CKvABESkinBar::OnABEMap()
{
    SetRadioState(false);
    KvSendMessage(KvMainWindowOf(this), WM_ZV_MAP_RUN, 0, 0);
}

bool CKvABESkinBar::CreateListReportMenu(QMenu& menu)
{
    for (size_t i = 0; i < m_vecListReports.size(); ++i) {
        if (m_vecListReports[i] == kSkinSeparator) {
            menu.addSeparator();
            continue;
        }
        QAction* action = menu.addAction(QString::fromStdString(m_vecListReports[i]));
        action->setData(static_cast<int>(ID_LIST_REPORT_FIRST + i));
    }
    return true;
}

void CKvABESkinBar::S_SetMenuTracker(MenuTracker tracker)
{
    SkinMenuTracker() = std::move(tracker);
}

void CKvABESkinBar::OnABEReport()
{
    SetRadioState(true);
    QMenu menu(this);
    if (!CreateListReportMenu(menu)) {
        KvShowMessage("Create menu failed!", "", KV_MB_OK);
        return;
    }
    QWidget* button = GetControls() ? GetControls()->Item<QPushButton>(IDC_REPORT_BUTTON) : nullptr;
    const QPoint at = button ? button->mapToGlobal(QPoint(0, button->height())) : mapToGlobal(QPoint());
    QAction* chosen = SkinMenuTracker() ? SkinMenuTracker()(menu, at) : menu.exec(at);
    if (chosen && chosen->data().isValid())
        OnCmdMsg(chosen->data().toInt());
}

bool CKvABESkinBar::OnCmdMsg(int id)
{
    if (id < ID_LIST_REPORT_FIRST || id > ID_LIST_REPORT_LAST)
        return false;
    const size_t index = static_cast<size_t>(id - ID_LIST_REPORT_FIRST);
    if (index >= m_vecListReports.size() || m_vecListReports[index] == kSkinSeparator)
        return false;
    const std::string& title = m_vecListReports[index];
    // The base reads the layer from its (hidden) layer list.
    if (kvui::KvDialog* controls = GetControls())
        if (auto* layers = controls->Item<QComboBox>(IDC_LAYER))
            layers->setCurrentText(QString::fromStdString(title));
    SetLayerFromTitle(title);
    m_bReportChosen = true;
    KvSendMessage(KvMainWindowOf(this), WM_ZV_MAP_RUN, 0, 0);
    return true;
}

void CKvABESkinBar::paintEvent(QPaintEvent* event)
{
    // The skin is the palette: the frame's window colour under the bar.
    QPainter painter(this);
    painter.fillRect(event->rect(), palette().color(QPalette::Window));
    CZVABEBar::paintEvent(event);
}
