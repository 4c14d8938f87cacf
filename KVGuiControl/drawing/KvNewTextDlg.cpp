// The text-attribute dialog of the map editor.
#include "KvNewTextDlg.h"

#include "KvAttributePickers_p.h"

#include "kvcontrols.h"

#include <QComboBox>
#include <QEventLoop>
#include <QDoubleSpinBox>

using namespace kvui;

namespace {

// Selects the entry that reads `word`; a word of no entry is shown as typed.
void SelectWord(QComboBox* combo, const std::string& word)
{
    const QString text = QString::fromStdString(word);
    const int index = FindStringExact(combo, -1, text);
    combo->setCurrentIndex(index);
    if (index < 0)
        combo->setEditText(text);
}

} // namespace

const DialogResource& CKvNewTextDlg::Resource()
{
    constexpr std::uint64_t combo = st::DropDown | st::Sort;
    static const DialogResource r{
        IDD, "Text Property", "MS Sans Serif", 8, 230, 130, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "Text", 10, 12, 40, 10, 0},
            {IDC_TEXT, Kind::Edit, "", 60, 10, 160, 13, st::AutoHScroll | st::Border},
            {IDC_STATIC, Kind::Static, "Height (In.)", 10, 32, 48, 10, 0},
            {IDC_HEIGHT, Kind::Custom, "", 60, 30, 50, 13, 0},
            {IDC_STATIC, Kind::Static, "Angle", 120, 32, 40, 10, 0},
            {IDC_ANGLE, Kind::Custom, "", 165, 30, 55, 13, 0},
            {IDC_STATIC, Kind::Static, "Weight", 10, 52, 48, 10, 0},
            {IDC_WEIGHT, Kind::Custom, "WIDTHBTN", 60, 50, 50, 14, 0},
            {IDC_STATIC, Kind::Static, "Color", 120, 52, 40, 10, 0},
            {IDC_COLOR, Kind::Custom, "FULCLRBTN", 165, 50, 55, 14, 0},
            {IDC_STATIC, Kind::Static, "Vertical", 10, 74, 48, 10, 0},
            {IDC_VERT_JUST, Kind::ComboBox, "", 60, 72, 50, 60, combo},
            {IDC_STATIC, Kind::Static, "Horizontal", 120, 74, 42, 10, 0},
            {IDC_HORZ_JUST, Kind::ComboBox, "", 165, 72, 55, 60, combo},
            {IDOK, Kind::Button, "OK", 50, 104, 50, 14, st::Default},
            {IDCANCEL, Kind::Button, "Cancel", 130, 104, 50, 14, 0},
        }};
    return r;
}

CKvNewTextDlg::CKvNewTextDlg(QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_pHeight(new QDoubleSpinBox)
    , m_pAngle(new QDoubleSpinBox)
    , m_pColorButton(new kvgui::ColorPicker)
    , m_pWeightButton(new kvgui::NumberPicker(WEIGHT_COUNT))
{
    m_pHeight->setRange(0.0, 1.0);
    m_pHeight->setSingleStep(0.05);
    m_pHeight->setDecimals(2);
    m_pAngle->setRange(-360.0, 360.0);
    m_pAngle->setSingleStep(1.0);
    m_pAngle->setDecimals(1);
    Place(IDC_HEIGHT, m_pHeight);
    Place(IDC_ANGLE, m_pAngle);
    Place(IDC_COLOR, m_pColorButton);
    Place(IDC_WEIGHT, m_pWeightButton);
}

CKvNewTextDlg::~CKvNewTextDlg() = default;

bool CKvNewTextDlg::OnInitDialog()
{
    for (const char* word : {"ABOVE", "ON", "BELOW"})
        AddString(Item<QComboBox>(IDC_VERT_JUST), word);
    for (const char* word : {"LEFT", "CENTER", "RIGHT"})
        AddString(Item<QComboBox>(IDC_HORZ_JUST), word);
    return true;
}

void CKvNewTextDlg::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event); // lists filled on the first show
    LoadControls();
}

void CKvNewTextDlg::LoadControls()
{
    SetDlgItemText(IDC_TEXT, m_strContent);
    m_pHeight->setValue(m_fHeight);
    m_pAngle->setValue(m_dAngle);
    m_pColorButton->SetColor(m_eColor);
    m_pWeightButton->SetValue(m_ucWeight);
    SelectWord(Item<QComboBox>(IDC_VERT_JUST), m_strVertJust);
    SelectWord(Item<QComboBox>(IDC_HORZ_JUST), m_strHorzJust);
}

void CKvNewTextDlg::SetColor(KVColor color)
{
    if (m_bModeless)
        m_pColorButton->SetColor(color);
    m_eColor = color;
}

void CKvNewTextDlg::SetAngle(double degrees)
{
    if (m_bModeless)
        m_pAngle->setValue(degrees);
    m_dAngle = degrees;
}

void CKvNewTextDlg::SetHeight(float inches)
{
    if (m_bModeless)
        m_pHeight->setValue(inches);
    m_fHeight = inches;
}

void CKvNewTextDlg::SetWeight(unsigned char weight)
{
    if (m_bModeless)
        m_pWeightButton->SetValue(weight);
    m_ucWeight = weight;
}

void CKvNewTextDlg::Create(QWidget* parent)
{
    if (parent)
        setParent(parent, windowFlags());
    setModal(false);
}

void CKvNewTextDlg::SetMoveTo(QPoint topLeft)
{
    if (!m_bModeless)
        return;
    move(topLeft);
    show();
}

void CKvNewTextDlg::SetUpdate()
{
    if (m_bModeless)
        SetDlgItemText(IDC_TEXT, m_strContent);
}

void CKvNewTextDlg::Wait()
{
    if (!m_bModeless || !m_bWaitMode || !isVisible() || m_pWaitLoop)
        return;
    QEventLoop loop;
    m_pWaitLoop = &loop;
    loop.exec();
    m_pWaitLoop = nullptr;
}

void CKvNewTextDlg::EndWait()
{
    // Only the loop of Wait ends, never the application's.
    if (m_bModeless && m_bWaitMode && m_pWaitLoop)
        m_pWaitLoop->quit();
}

void CKvNewTextDlg::OnOK()
{
    EndWait();
    m_bWaitMode = false;
    m_bOk = true;
    m_eColor = m_pColorButton->GetColor();
    m_ucWeight = static_cast<unsigned char>(m_pWeightButton->GetValue());
    m_fHeight = static_cast<float>(m_pHeight->value());
    m_dAngle = m_pAngle->value();
    m_strVertJust = GetDlgItemText(IDC_VERT_JUST);
    m_strHorzJust = GetDlgItemText(IDC_HORZ_JUST);
    m_strContent = GetDlgItemText(IDC_TEXT);
    EndDialog(IDOK);
}

void CKvNewTextDlg::OnCancel()
{
    EndWait();
    m_bOk = false;
    EndDialog(IDCANCEL);
}

void CKvNewTextDlg::SetDone()
{
    if (isVisible() && !isModal())
        hide();
}
