// The value button with its colour swatch, the two colour buttons that open
// the palette, and the self-coloured push button of the palette's
// 256-colour view.
#include "KvColorButton.h"

#include "KvColor.h"
#include "KvGuiColorPaletteDlg.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFocusRect>

CColorButton::CColorButton(QWidget* parent)
    : CBitmapButton(parent)
{
}

CColorButton::~CColorButton() = default;

void CColorButton::SetChange(int value)
{
    m_nValue = value;
    update();
}

QColor CColorButton::GetColorValue(int index)
{
    int red = 0, green = 0, blue = 0;
    CKvColor::GetRGBColor(index, red, green, blue);
    return QColor(red, green, blue);
}

void CColorButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    painter.fillRect(item.adjusted(3, 3, -3, -3), GetColorValue(m_nValue));
}

// The parent's focus-loss message that follows a press on Windows has no
// counterpart here: Qt moves the focus itself.
void CColorButton::mousePressEvent(QMouseEvent* event)
{
    if (m_eEventType == EVT_BUTTON || event->button() != Qt::LeftButton) {
        CBitmapButton::mousePressEvent(event);
        return;
    }
    event->accept();
    OnLButtonDown();
}

void CColorButton::OnLButtonDown()
{
}

void CColorButton::OpenPalette(E_DIALOG_TYPE kind)
{
    if (m_eDlgType != kind)
        return;
    CKvGuiColorPaletteDlg palette(ScreenRect(), nullptr, false);
    palette.SetCurrentColor(m_nValue);
    if (palette.DoModal() == kvui::IDCANCEL)
        return;
    SetChange(palette.GetSelectedColor());
    NotifyParent();
}

CKvGuiBasicColorButton::CKvGuiBasicColorButton(QWidget* parent)
    : CColorButton(parent)
{
}

CKvGuiBasicColorButton::~CKvGuiBasicColorButton() = default;

void CKvGuiBasicColorButton::SetLButtonDown()
{
    if (GetEventType() == EVT_BUTTON)
        click();
    else
        OnLButtonDown();
}

void CKvGuiBasicColorButton::OnLButtonDown()
{
    OpenPalette(DLG_BASIC_COLOR);
}

CKvGuiFullColorButton::CKvGuiFullColorButton(QWidget* parent)
    : CColorButton(parent)
{
}

CKvGuiFullColorButton::~CKvGuiFullColorButton() = default;

void CKvGuiFullColorButton::OnLButtonDown()
{
    OpenPalette(DLG_FULL_COLOR);
}

CKvGuiMapColorButton::CKvGuiMapColorButton(QWidget* parent)
    : CColorButton(parent)
{
}

CKvGuiMapColorButton::~CKvGuiMapColorButton() = default;

QColor CKvGuiMapColorButton::GetMapColor(int index)
{
    double red = 0, green = 0, blue = 0;
    CKvColor::GetBuiltInCGMColor(index, red, green, blue);
    return QColor::fromRgbF(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue));
}

const std::vector<int>& CKvGuiMapColorButton::ReportMapColors()
{
    static const std::vector<int> colours = {1, 2, 3, 4, 5, 6, 7};
    return colours;
}

void CKvGuiMapColorButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    painter.fillRect(item.adjusted(3, 3, -3, -3), GetMapColor(GetCWTValue()));
}

void CKvGuiMapColorButton::OnLButtonDown()
{
    CKvGuiMapColorDlg colours(ScreenRect(), window(), m_offered);
    if (colours.DoModal() == kvui::IDCANCEL || colours.GetSelectedColor() < 0)
        return;
    SetChange(colours.GetSelectedColor());
    NotifyParent();
}

namespace {

QColor System(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

} // namespace

CKvColorButton::CKvColorButton(QWidget* parent)
    : QPushButton(parent)
{
    SetColorToWindowsDefault();
}

CKvColorButton::CKvColorButton(const QColor& text, const QColor& face, QWidget* parent)
    : CKvColorButton(text, face, System(QPalette::Button), parent)
{
}

CKvColorButton::CKvColorButton(const QColor& text, const QColor& face, const QColor& disabled, QWidget* parent)
    : CKvColorButton(text, face, disabled, System(QPalette::Midlight), System(QPalette::Light),
                     System(QPalette::Mid), System(QPalette::Shadow), parent)
{
}

CKvColorButton::CKvColorButton(const QColor& text, const QColor& face, const QColor& disabled, const QColor& light,
                               const QColor& highlight, const QColor& shadow, const QColor& darkShadow,
                               QWidget* parent)
    : QPushButton(parent)
{
    SetColor(text, face, disabled, light, highlight, shadow, darkShadow);
}

CKvColorButton::~CKvColorButton() = default;

void CKvColorButton::SetColor(const QColor& text, const QColor& face)
{
    SetColor(text, face, m_disabled.isValid() ? m_disabled : System(QPalette::Button));
}

void CKvColorButton::SetColor(const QColor& text, const QColor& face, const QColor& disabled)
{
    SetColor(text, face, disabled, m_light, m_highlight, m_shadow, m_darkShadow);
}

void CKvColorButton::SetColor(const QColor& text, const QColor& face, const QColor& disabled, const QColor& light,
                              const QColor& highlight, const QColor& shadow, const QColor& darkShadow)
{
    m_text = text;
    m_face = face;
    m_disabled = disabled;
    m_light = light.isValid() ? light : System(QPalette::Midlight);
    m_highlight = highlight.isValid() ? highlight : System(QPalette::Light);
    m_shadow = shadow.isValid() ? shadow : System(QPalette::Mid);
    m_darkShadow = darkShadow.isValid() ? darkShadow : System(QPalette::Shadow);
    update();
}

void CKvColorButton::SetColorToWindowsDefault()
{
    SetColor(System(QPalette::ButtonText), System(QPalette::Button), System(QPalette::Button),
             System(QPalette::Midlight), System(QPalette::Light), System(QPalette::Mid), System(QPalette::Shadow));
}

void CKvColorButton::showEvent(QShowEvent* event)
{
    SetColor(Qt::white, CColorButton::GetColorValue(m_nColorIndex), QColor(1, 1, 1));
    QPushButton::showEvent(event);
}

void CKvColorButton::DrawFrame(QPainter& p, QRect r, unsigned style)
{
    auto edges = [&p](const QRect& box, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(box.topLeft(), box.topRight());
        p.drawLine(box.topLeft(), box.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(box.bottomLeft(), box.bottomRight());
        p.drawLine(box.topRight(), box.bottomRight());
    };
    if (style & 4) {
        edges(r, Qt::black, Qt::black);
        r.adjust(1, 1, -1, -1);
    }
    if (style & 2) {
        edges(r, m_highlight, m_darkShadow);
        r.adjust(1, 1, -1, -1);
        edges(r, m_light, m_shadow);
    }
    if (style & 1) {
        edges(r, m_darkShadow, m_darkShadow);
        r.adjust(1, 1, -1, -1);
        edges(r, m_shadow, m_shadow);
    }
}

void CKvColorButton::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    const QRect item = rect();
    p.fillRect(item, isEnabled() ? m_face : m_disabled);
    unsigned frame = 2;
    if (isDown())
        frame = 1;
    else if (hasFocus() || isDefault())
        frame = 6;
    DrawFrame(p, item, frame);
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = item.adjusted(4, 4, -4, -4);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &p, this);
    }
}
