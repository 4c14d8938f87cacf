// The line type, line width and line-number symbol buttons, and the type
// and width popups.
#include "KvGuiLineButtons.h"

#include "KvBitmaps_p.h"
#include "KvGuiColorPaletteDlg.h"
#include "KvGuiSymbolDlgs.h"
#include "KvPopupPlace_p.h"
#include "kvmessagebox.h"

#include <QMouseEvent>
#include <QPainter>

using namespace kvui;

const CKvGuiLineTypeButton::Pattern& CKvGuiLineTypeButton::GetPattern(int type)
{
    static const Pattern patterns[TYPE_COUNT] = {
        {0.0, 1.0, 0.0, 0.0}, {0.5, 0.5, 0.0, 0.0}, {0.1, 0.1, 0.0, 0.0}, {0.1, 0.5, 0.1, 0.0}, {0.1, 0.5, 0.1, 0.1}};
    // types outside the table draw solid
    return patterns[type >= 0 && type < TYPE_COUNT ? type : 0];
}

CKvGuiLineTypeButton::CKvGuiLineTypeButton(QWidget* parent)
    : CColorButton(parent)
{
    SetDefaultFace("LINEBTN");
    SetChange(0);
}

CKvGuiLineTypeButton::~CKvGuiLineTypeButton() = default;

void CKvGuiLineTypeButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    const Pattern& p = GetPattern(GetCWTValue());
    auto pixels = [](double units) { return static_cast<int>(units * 20); };
    const int gap = pixels(p.gap), first = pixels(p.first), second = pixels(p.second), third = pixels(p.third);
    const int middle = (item.top() + item.top() + item.height()) / 2;
    const int stop = item.left() + item.width() - 3;
    auto dash = [&](int from, int length) { painter.fillRect(from, middle - 2, length, 4, Qt::black); };
    int x = item.left() + 3;
    if (x >= stop)
        return;
    do {
        dash(x, first);
        x += first;
        if (second > 0) {
            dash(x + gap, second);
            x += gap + second;
        }
        x += gap;
        if (third > 0) {
            dash(x, third);
            x += third + gap;
        }
    } while (x < stop);
}

void CKvGuiLineTypeButton::OnLButtonDown()
{
    CKvGuiLineTypeDlg popup(ScreenRect(), nullptr);
    popup.SetCurrent(GetCWTValue());
    if (popup.DoModal() == IDCANCEL)
        return;
    SetChange(popup.GetChosen());
    NotifyParent();
}

const char* CKvGuiLineWidthButton::StyleName(int style)
{
    static const char* const names[] = {"Normal", "Bold", "Italic", "Bold Italic"};
    return style >= 0 && style < 4 ? names[style] : "";
}

CKvGuiLineWidthButton::CKvGuiLineWidthButton(QWidget* parent)
    : CColorButton(parent)
{
    SetDefaultFace("WIDTHBTN");
    SetChange(0);
}

CKvGuiLineWidthButton::~CKvGuiLineWidthButton() = default;

void CKvGuiLineWidthButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    const int value = GetCWTValue();
    const int middle = (item.top() + item.top() + item.height()) / 2;
    const int top = value % 2 == 0 ? middle - (value + 2) / 2 : middle - (value + 1) / 2;
    const int bottom = value % 2 == 0 ? middle + value / 2 : middle + (value + 1) / 2;
    if (GetDlgType() == DLG_LINE_WIDTH) {
        painter.fillRect(QRect(QPoint(item.left() + 3, top), QPoint(item.left() + item.width() - 4, bottom - 1)),
                         Qt::black);
        return;
    }
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    painter.drawText(item.left() + 3, top + metrics.ascent(), StyleName(value));
}

void CKvGuiLineWidthButton::OnLButtonDown()
{
    int chosen = -1;
    if (GetDlgType() == DLG_LINE_WIDTH) {
        CKvGuiLineWidthDlg popup(ScreenRect(), nullptr);
        popup.SetCurrent(GetCWTValue());
        if (popup.DoModal() == IDCANCEL)
            return;
        chosen = popup.GetChosen();
    } else if (GetDlgType() == DLG_TEXT_STYLE) {
        CKvGuiTextStyleDlg popup(ScreenRect(), nullptr);
        popup.SetCurrentStyle(GetCWTValue());
        if (popup.DoModal() == IDCANCEL)
            return;
        chosen = popup.GetSelectedStyle();
    } else {
        return;
    }
    SetChange(chosen);
    NotifyParent();
}

CKvGuiLineNumSymbolButton::CKvGuiLineNumSymbolButton(QWidget* parent)
    : CBitmapButton(parent)
{
    SetDefaultFace("LNSYMBOL");
}

CKvGuiLineNumSymbolButton::~CKvGuiLineNumSymbolButton() = default;

void CKvGuiLineNumSymbolButton::SetChange(int symbol)
{
    m_nSymbol = symbol;
    update();
}

void CKvGuiLineNumSymbolButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    const QPixmap symbol = kvgui::ResourceBitmap(m_nSymbol);
    // a number without a picture shows the bare face
    if (!symbol.isNull())
        painter.drawPixmap(QRect(item.left() + 2, item.top() + 2, 34, 22), symbol, QRect(0, 0, 34, 22));
}

void CKvGuiLineNumSymbolButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_nPopup || event->button() != Qt::LeftButton) {
        CBitmapButton::mousePressEvent(event);
        return;
    }
    event->accept();
    CKvGui3DLineNumSymbolDlg popup(ScreenRect(), nullptr);
    popup.SetButtonID(static_cast<unsigned>(m_nSymbol));
    if (popup.DoModal() == IDCANCEL)
        return;
    SetChange(static_cast<int>(popup.GetReturnValue()));
    NotifyParent();
}

CKvGuiLinePickDlg::CKvGuiLinePickDlg(const DialogResource& resource, const QRect& anchor, QWidget* parent)
    : KvDialog(resource, parent)
    , m_anchor(anchor)
{
}

CKvGuiLinePickDlg::~CKvGuiLinePickDlg() = default;

void CKvGuiLinePickDlg::AttachChoices(int count, E_DIALOG_TYPE type)
{
    for (int i = 0; i < count; ++i) {
        CColorButton* button = type == DLG_LINE_TYPE ? static_cast<CColorButton*>(new CKvGuiLineTypeButton)
                                                     : new CKvGuiLineWidthButton;
        button->AutoLoad(IDC_FIRST + i, this);
        button->SetDlgType(type);
        button->SetEventType(EVT_BUTTON);
        button->SetChange(i);
        if (i == m_nCurrent)
            button->setFocus();
        m_choices.push_back(button);
        // the clicked choice is the one that holds the focus
        OnCommand(IDC_FIRST + i, [this, i] {
            m_nChosen = i;
            EndDialog(IDC_FIRST + i);
        });
    }
}

const DialogResource& CKvGuiLineTypeDlg::Resource()
{
    static const DialogResource r = [] {
        static const char* const labels[] = {"1", "2", "3", "4", "5"};
        DialogResource d{IDD, "Line Types", "MS Sans Serif", 8, 53, 70, st::SysMenu, {}};
        for (int i = 0; i < CKvGuiLineTypeButton::TYPE_COUNT; ++i) {
            d.controls.push_back({IDC_FIRST + i, Kind::Button, "LINEBTN", 3, 3 + 13 * i, 38, 12, 0});
            d.controls.push_back({IDC_STATIC, Kind::Static, labels[i], 44, 5 + 13 * i, 8, 8, 0});
        }
        return d;
    }();
    return r;
}

CKvGuiLineTypeDlg::CKvGuiLineTypeDlg(const QRect& anchor, QWidget* parent)
    : CKvGuiLinePickDlg(Resource(), anchor, parent)
{
}

bool CKvGuiLineTypeDlg::OnInitDialog()
{
    AttachChoices(CKvGuiLineTypeButton::TYPE_COUNT, DLG_LINE_TYPE);
    kvgui::PlaceBelow(this, m_anchor);
    return false;
}

const DialogResource& CKvGuiLineWidthDlg::Resource()
{
    static const DialogResource r = [] {
        static const char* const labels[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        DialogResource d{IDD, "Line Widths", "MS Sans Serif", 8, 54, 134, st::SysMenu, {}};
        for (int i = 0; i < CKvGuiLineWidthButton::WIDTH_COUNT; ++i) {
            d.controls.push_back({IDC_FIRST + i, Kind::Button, "WIDTHBTN", 3, 2 + 13 * i, 38, 12, 0});
            d.controls.push_back({IDC_STATIC, Kind::Static, labels[i], 44, 4 + 13 * i, 9, 8, 0});
        }
        return d;
    }();
    return r;
}

CKvGuiLineWidthDlg::CKvGuiLineWidthDlg(const QRect& anchor, QWidget* parent)
    : CKvGuiLinePickDlg(Resource(), anchor, parent)
{
}

bool CKvGuiLineWidthDlg::OnInitDialog()
{
    AttachChoices(CKvGuiLineWidthButton::WIDTH_COUNT, DLG_LINE_WIDTH);
    kvgui::MoveWindowTo(this, m_anchor.topLeft());
    const QRect r = kvgui::WindowRect(this);
    const QRect screen = kvgui::ScreenRect(this);
    int x = r.left(), y = 0;
    if (r.top() + r.height() <= screen.height()) {
        if (r.left() + r.width() > screen.width())
            x -= r.left() + r.width() - screen.width();
        y = m_anchor.top() + m_anchor.height();
    } else {
        x = m_anchor.left() + m_anchor.width();
        y = screen.height() - r.height();
    }
    if (x <= 0 || y <= 0) {
        ShowMessage("LineWidth Dialog: Invalid Coordinates to move window!");
        return false;
    }
    kvgui::MoveWindowTo(this, QPoint(x, y));
    return false;
}
