// The point-symbol and line-number-symbol palettes, and the point-symbol
// picker button.
#include "KvGuiSymbolDlgs.h"

#include "KvBitmaps_p.h"
#include "KvGuiLineButtons.h"
#include "KvGuiPointSymbolButton.h"
#include "KvPopupPlace_p.h"

#include <QMouseEvent>
#include <QPainter>

using namespace kvui;

namespace {

DialogResource Palette(int id, const char* caption, int firstId, int count, int columns, const char* face, int cx,
                       int cy)
{
    DialogResource d{id, caption, "MS Sans Serif", 8, 8 + columns * (cx + 2), 8 + (count + columns - 1) / columns * (cy + 2),
                     st::SysMenu, {}};
    for (int i = 0; i < count; ++i)
        d.controls.push_back({firstId + i, Kind::Button, face, 4 + (i % columns) * (cx + 2), 4 + (i / columns) * (cy + 2),
                              cx, cy, 0});
    return d;
}

} // namespace

CKvGuiSymbolPickDlg::CKvGuiSymbolPickDlg(const DialogResource& resource, const Layout& layout, const QRect& where,
                                         QWidget* parent)
    : KvDialog(resource, parent)
    , m_layout(layout)
    , m_nChosen(layout.firstSymbol)
    , m_where(where)
{
}

CKvGuiSymbolPickDlg::~CKvGuiSymbolPickDlg() = default;

bool CKvGuiSymbolPickDlg::OnInitDialog()
{
    for (int i = 0; i < m_layout.count; ++i) {
        const int id = m_layout.firstId + i;
        const unsigned symbol = m_layout.firstSymbol + static_cast<unsigned>(i);
        CBitmapButton* button = nullptr;
        if (m_layout.pointSymbols) {
            auto* b = new CKvGuiPointSymbolButton;
            b->m_nPopup = 0;
            b->SetChange(symbol);
            button = b;
        } else {
            auto* b = new CKvGuiLineNumSymbolButton;
            b->m_nPopup = 0;
            b->SetChange(static_cast<int>(symbol));
            button = b;
        }
        button->AutoLoad(id, this);
        if (symbol == m_nCurrent)
            button->setFocus();
        // the clicked button is the one that holds the focus
        OnCommand(id, [this, id, symbol] {
            m_nChosen = symbol;
            EndDialog(id);
        });
    }
    kvgui::MoveWindowTo(this, m_where.topLeft());
    return false;
}

const DialogResource& CKvGui3DPointSymbolDlg::Resource()
{
    static const DialogResource r = Palette(IDD, "Point Symbols", IDC_FIRST, 19, 5, "PTSYMBOL", 15, 11);
    return r;
}

CKvGui3DPointSymbolDlg::CKvGui3DPointSymbolDlg(const QRect& where, QWidget* parent)
    : CKvGuiSymbolPickDlg(Resource(), {IDC_FIRST, kvgui::FIRST_POINT_SYMBOL, 19, true}, where, parent)
{
}

bool CKvGui3DPointSymbolDlg::OnInitDialog()
{
    if (m_nCurrent < kvgui::FIRST_POINT_SYMBOL || m_nCurrent > kvgui::LAST_POINT_SYMBOL)
        m_nCurrent = kvgui::FIRST_POINT_SYMBOL + 1;
    return CKvGuiSymbolPickDlg::OnInitDialog();
}

const DialogResource& CKvGui3DLineNumSymbolDlg::Resource()
{
    static const DialogResource r = Palette(IDD, "Number Symbols", IDC_FIRST, 8, 4, "LNSYMBOL", 25, 16);
    return r;
}

CKvGui3DLineNumSymbolDlg::CKvGui3DLineNumSymbolDlg(const QRect& where, QWidget* parent)
    : CKvGuiSymbolPickDlg(Resource(), {IDC_FIRST, kvgui::FIRST_LINE_NUMBER_SYMBOL, 8, false}, where, parent)
{
}

CKvGuiPointSymbolButton::CKvGuiPointSymbolButton(QWidget* parent)
    : CBitmapButton(parent)
{
    SetDefaultFace("PTSYMBOL");
}

CKvGuiPointSymbolButton::~CKvGuiPointSymbolButton() = default;

void CKvGuiPointSymbolButton::SetChange(unsigned symbol)
{
    m_nSymbol = symbol;
    repaint();
}

void CKvGuiPointSymbolButton::DrawItem(QPainter& painter, const QRect& item, unsigned state)
{
    if (state & ODS_DISABLED)
        return;
    const QPixmap symbol = kvgui::ResourceBitmap(static_cast<int>(m_nSymbol));
    if (!symbol.isNull())
        painter.drawPixmap(QRect(item.left() + 1, item.top() + 1, 21, 16), symbol, QRect(0, 0, 21, 16));
}

void CKvGuiPointSymbolButton::mousePressEvent(QMouseEvent* event)
{
    if (!m_nPopup || event->button() != Qt::LeftButton) {
        CBitmapButton::mousePressEvent(event);
        return;
    }
    event->accept();
    CKvGui3DPointSymbolDlg popup(ScreenRect(), nullptr);
    popup.SetButtonID(m_nSymbol);
    if (popup.DoModal() == IDCANCEL)
        return;
    SetChange(popup.GetReturnValue());
    NotifyParent();
}
