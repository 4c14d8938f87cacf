// The area/block/extension bar: its template, the first fill of the area
// list, the command update of its controls and the run message.
#include "KvABEBar.h"

#include "KvBitmaps_p.h"
#include "KvDbUtil.h"
#include "KvWindowMessage.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <initializer_list>
#include <utility>
#include <vector>

using namespace kvui;

namespace {

// The layer list's entries, in order.
const char* const kLayerEntries[] = {"Wells",    "Leases",    "APDs",   "Platforms",     "Plans",
                                     "Pipelines", "Prospects", "Fields", "2D Shotpoints", "3D Shotpoints"};

const std::pair<const char*, E_Layer> kLayerTitles[] = {
    {"Wells", L_WELLS},           {"Leases", L_LEASES},
    {"APDs", L_APDS},             {"Platforms", L_PLATFORMS},
    {"Plans", L_PLANS},           {"Prospects", L_PROSPECTS},
    {"Well Completions", L_WELL_COMPLETIONS},
    {"Fields", L_FIELDS},         {"Pipelines", L_PIPELINES},
    {"Bids", L_BIDS},             {"2D Shotpoints", L_2D_SHOTPOINTS},
    {"3D Shotpoints", L_3D_SHOTPOINTS},
};

} // namespace

CKvABEBar::CKvABEBar(QWidget* parent)
    : QToolBar(parent)
{
}

CKvABEBar::~CKvABEBar() = default;

const DialogResource& CKvABEBar::Resource()
{
    static const DialogResource r{
        IDD, "", "MS Sans Serif", 8, 428, 19, 0,
        {
            {IDC_STATIC, Kind::Static, "Area", 5, 5, 18, 8, 0},
            {IDC_STATIC, Kind::Static, "Blk/Ext", 157, 5, 24, 8, 0},
            {IDC_AREA, Kind::ComboBox, "", 24, 3, 127, 76, st::DropDown | st::Sort | st::AutoHScroll},
            {IDC_BLOCK, Kind::ComboBox, "", 186, 3, 51, 75, st::DropDown | st::AutoHScroll},
            {IDC_LAYER, Kind::ComboBox, "", 264, 3, 68, 84, st::DropList},
            {IDC_STATIC, Kind::Static, "Layer", 243, 5, 18, 8, 0},
            {IDC_MAP, Kind::RadioButton, "Map", 338, 5, 29, 10, st::Group},
            {IDC_REPORT, Kind::RadioButton, "Report", 372, 5, 37, 10, 0},
            {IDC_RUN, Kind::Button, "Run", 410, 3, 15, 12, st::Default},
        }};
    return r;
}

int CKvABEBar::Create(QWidget* parent, unsigned, unsigned, int id)
{
    if (id != IDD)
        return 0;
    return Create(parent, Resource());
}

int CKvABEBar::Create(QWidget* parent, const DialogResource& resource)
{
    auto* controls = new KvDialog(resource, nullptr);
    for (int id : {IDC_AREA, IDC_BLOCK, IDC_LAYER}) {
        if (!controls->Item<QComboBox>(id)) {
            delete controls;
            return 0;
        }
    }
    for (int id : {IDC_MAP, IDC_REPORT, IDC_RUN}) {
        if (!controls->Item<QAbstractButton>(id)) {
            delete controls;
            return 0;
        }
    }
    if (parent)
        setParent(parent);
    controls->setParent(this, Qt::Widget);
    m_pControls = controls;
    addWidget(controls);

    m_cAreaCombo.SubclassDlgItem(IDC_AREA, controls);
    m_cBlkCombo.SubclassDlgItem(IDC_BLOCK, controls);
    m_cAreaCombo.SetBlkCombo(&m_cBlkCombo);
    // Tab goes from the area to the block, as the bar reads
    QWidget::setTabOrder(&m_cAreaCombo, &m_cBlkCombo);

    auto* layers = controls->Item<QComboBox>(IDC_LAYER);
    for (const char* entry : kLayerEntries)
        layers->addItem(entry);
    layers->setCurrentIndex(0);

    controls->CheckDlgButton(IDC_REPORT, true);
    controls->EnableItem(IDC_RUN, true);
    auto* run = controls->Item<QPushButton>(IDC_RUN);
    run->setIcon(kvgui::ResourceIcon(IDI_RUN));
    run->setText(QString());
    m_cAreaCombo.setFocus();
    SetRadioState(false);

    connect(&m_cAreaCombo, &CComboBoxExx::focusIn, this, [this] { FillIfPending(); });
    connect(&m_cAreaCombo, &CComboBoxExx::dropDown, this, [this] { FillIfPending(); });
    // a key fills the list before the combo completes from it
    m_cAreaCombo.installEventFilter(this);
    if (m_cAreaCombo.lineEdit())
        m_cAreaCombo.lineEdit()->installEventFilter(this);
    connect(m_cAreaCombo.lineEdit(), &QLineEdit::textEdited, this, [this] {
        FillIfPending();
        m_cAreaCombo.TakeTyped();
    });
    controls->installEventFilter(this);
    controls->OnCommand(IDC_RUN, [this] { OnABERun(); });
    controls->Connect(IDC_LAYER, Notify::SelChange, [this] { OnSelchangeComboLayer(); });
    for (int id : {IDC_AREA, IDC_BLOCK})
        controls->Connect(id, Notify::Changed, [this] { ScheduleUpdate(); });
    controls->OnCommand(IDC_MAP, [this] { ScheduleUpdate(); });
    controls->OnCommand(IDC_REPORT, [this] { ScheduleUpdate(); });
    ScheduleUpdate();
    return 1;
}

bool CKvABEBar::eventFilter(QObject* watched, QEvent* event)
{
    // Only key presses matter; other events come while the combo is being
    // destroyed, when it may no longer be asked for its line edit.
    if (event->type() != QEvent::KeyPress)
        return QToolBar::eventFilter(watched, event);
    const bool area = watched == &m_cAreaCombo || (watched && watched == m_cAreaCombo.lineEdit());
    if (area) {
        FillIfPending();
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Tab) {
            // Tab takes the area typed before the focus moves on, so that
            // the block box it enables is the next stop; when taking it
            // put the focus into the block box already, the Tab is spent.
            m_cAreaCombo.V_SelChanged(true);
            UpdateCommandUI();
            if (m_cBlkCombo.hasFocus())
                return true;
        }
    }
    // Enter that reaches the bar's controls runs as Run does (the bar is no
    // dialog whose default button takes it); with Run greyed it says what
    // the boxes lack.
    if (watched == m_pControls) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        QWidget* run = m_pControls->GetDlgItem(IDC_RUN);
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && run && run->isEnabled()) {
            // What the boxes hold is taken, or said: an area typed that the
            // lists do not hold is named, whatever the radios (a built map's
            // bar may have turned to its report while the box was empty).
            const std::string why = m_cAreaCombo.GetWindowText().empty() ? std::string() : BadInputText();
            if (!why.empty())
                ShowMessage(why, "", KV_MB_OK | KV_MB_ICONWARNING);
            else
                OnABERun();
            return true;
        }
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && run && !run->isEnabled()) {
            // Enter that takes an area the list holds with the block box
            // empty says what to type there, as for an empty area box, and
            // the focus goes on to the block box.
            QWidget* focus = QApplication::focusWidget();
            const bool inArea = focus && (focus == &m_cAreaCombo || m_cAreaCombo.isAncestorOf(focus));
            if (inArea) {
                m_cAreaCombo.V_SelChanged(true);
                UpdateCommandUI();
            }
            const std::string why = BadInputText();
            if (!why.empty())
                ShowMessage(why, "", KV_MB_OK | KV_MB_ICONWARNING);
            else if (run->isEnabled())
                OnABERun(); // the area taken with the block kept beside it
            if (!why.empty() && inArea && m_cBlkCombo.isEnabled())
                m_cBlkCombo.setFocus();
            return true;
        }
    }
    return QToolBar::eventFilter(watched, event);
}

std::string CKvABEBar::BadInputText() const
{
    const auto trimmed = [](std::string text) {
        const size_t first = text.find_first_not_of(' ');
        const size_t last = text.find_last_not_of(' ');
        return first == std::string::npos ? std::string() : text.substr(first, last - first + 1);
    };
    const std::string area = trimmed(m_cAreaCombo.GetWindowText());
    const char* const takes = "an area code, an area name or an MMS code that its list holds.";
    if (area.empty())
        return std::string("Type an area in the Area box before Run: ") + takes;
    if (m_cAreaCombo.FindStringExact(-1, area) < 0)
        return "There is no area \"" + area + "\": the Area box takes " + takes;
    const std::string block = trimmed(m_cBlkCombo.GetWindowText());
    if (block.empty())
        return "Type a block in the Blk/Ext box before Run, or ALL for every block of " + area + ".";
    // a label typed whole ("25-S") or as its block number and extension
    const QString typed = QString::fromStdString(block);
    for (int i = 0; i < m_cBlkCombo.count(); ++i) {
        const QString label = m_cBlkCombo.itemText(i);
        const int dash = label.indexOf('-');
        if (label.compare(typed, Qt::CaseInsensitive) == 0 ||
            (dash > 0 && label.left(dash).compare(typed, Qt::CaseInsensitive) == 0))
            return std::string();
    }
    return area + " has no block \"" + block + "\": the Blk/Ext box takes a block of its list, or ALL.";
}

void CKvABEBar::FillIfPending()
{
    if (!m_bFillPending)
        return;
    m_bFillPending = false;
    m_cAreaCombo.V_InitializeCombo();
}

E_Layer CKvABEBar::GetLayer()
{
    if (m_pControls)
        SetLayerFromTitle(m_pControls->GetDlgItemText(IDC_LAYER));
    return m_eLayer;
}

void CKvABEBar::SetLayerFromTitle(const std::string& title)
{
    m_eLayer = static_cast<E_Layer>(0);
    for (const auto& [text, layer] : kLayerTitles)
        if (title == text)
            m_eLayer = layer;
}

void CKvABEBar::OnSelchangeComboLayer()
{
    SetLayerFromTitle(m_pControls->GetDlgItemText(IDC_LAYER));
    ScheduleUpdate();
}

bool CKvABEBar::IsMapSelected() const
{
    return m_pControls && m_pControls->IsDlgButtonChecked(IDC_MAP);
}

void CKvABEBar::SetArea(const std::string& areaCode)
{
    FillIfPending();
    m_cAreaCombo.SetArea(areaCode);
}

void CKvABEBar::SetBlkExt(const std::string& text)
{
    m_cBlkCombo.SetWindowText(text);
}

void CKvABEBar::ClearAreaBlock()
{
    m_cAreaCombo.setCurrentIndex(-1);
    m_cAreaCombo.SetWindowText(std::string());
    m_cBlkCombo.SetWindowText(std::string());
    ScheduleUpdate();
}

void CKvABEBar::SetRadioState(bool report)
{
    if (!m_pControls)
        return;
    m_pControls->CheckDlgButton(IDC_REPORT, report);
    m_pControls->CheckDlgButton(IDC_MAP, !report);
    ScheduleUpdate();
}

void CKvABEBar::SetEnableABE(bool enable)
{
    m_bEnableABE = enable;
    ScheduleUpdate();
}

void CKvABEBar::OnABERun()
{
    KvSendMessage(KvMainWindowOf(this), WM_ABE_RUN, 0, 0);
}

void CKvABEBar::ScheduleUpdate()
{
    if (m_bUpdateQueued)
        return;
    m_bUpdateQueued = true;
    QTimer::singleShot(0, this, [this] { UpdateCommandUI(); });
}

void CKvABEBar::UpdateCommandUI()
{
    m_bUpdateQueued = false;
    if (!m_pControls)
        return;
    const bool both = !m_cBlkCombo.GetWindowText().empty() && !m_cAreaCombo.GetWindowText().empty();
    m_pControls->EnableItem(IDC_RUN, both);
    m_pControls->EnableItem(IDC_MAP, both);
    m_pControls->EnableItem(IDC_REPORT, both && m_eLayer != L_2D_SHOTPOINTS);
    m_pControls->EnableItem(IDC_LAYER, !IsMapSelected() && both);
    m_cBlkCombo.setEnabled(m_cAreaCombo.EnableBlkCombo());
    m_cAreaCombo.setEnabled(m_bEnableABE);
    if (!m_bEnableABE) {
        m_cAreaCombo.SetWindowText(std::string());
        m_cBlkCombo.SetWindowText(std::string());
    }
}

CZVABEBar::CZVABEBar(QWidget* parent)
    : CKvABEBar(parent)
{
}

CZVABEBar::~CZVABEBar() = default;

void CZVABEBar::ReadAreaBlock(std::string& areaCode, std::string& block, std::string& ext) const
{
    const std::string area = GetArea();
    const std::string blockText = GetBlk(true);
    if (!area.empty() && GetAreaMode() == 0 && (blockText == "ALL" || blockText.empty())) {
        const std::vector<std::string> codes = CKvDbUtil::S_GetAreacodesFromMMS(area);
        if (!codes.empty())
            areaCode = codes.front();
    } else {
        areaCode = GetAreacode(false);
    }
    CKvDbUtil::S_ParseBlockExt(block, ext, blockText);
}

void CZVABEBar::S_SplitAreaBlock(const std::string& text, std::string& area, std::string& block)
{
    const size_t hash = text.find('#');
    area = hash == std::string::npos ? std::string() : text.substr(0, hash);
    block = hash == std::string::npos ? text : text.substr(hash + 1);
}

void CZVABEBar::SetAreaBlock(const std::string& area, const std::string& block)
{
    SetArea(area);
    SetBlkExt(CKvDbUtil::S_GetBlkWithSuffixFromAreacodeBlk(area, block));
}
