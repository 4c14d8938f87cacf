// The colour palette popup with its 256-colour view, the text style popup
// and the 16-colour popup.
#include "KvGuiColorPaletteDlg.h"

#include "KvColor.h"
#include "KvColorButton.h"
#include "KvPopupPlace_p.h"
#include "KvStatic.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>

using namespace kvui;
using kvgui::MoveWindowTo;
using kvgui::WindowRect;

namespace {

std::string CurrentMessage(int color, bool found)
{
    const std::string number = std::to_string(color + 1);
    return found ? "CURRENT COLOR INDEX IS    " + number + " " : "CURRENT COLOR   " + number + "   IS NOT ON THIS LIST";
}

// Window size `size` (frame included).
void SetWindowSize(QWidget* window, const QSize& size)
{
    const QSize frame = window->frameGeometry().size() - window->size();
    window->setFixedSize(size - frame);
}

} // namespace

const DialogResource& CKvGuiColorPaletteDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Color Fill Palette", "Times New Roman", 8, 304, 124, st::SysMenu, {}};
        const int xs[] = {0, 38, 76, 114, 152, 190, 228, 265};
        const int ys[] = {19, 40, 61, 82, 103};
        for (int k = 0; k < PALETTE_COLORS; ++k)
            d.controls.push_back({IDC_FIRST_COLOR + k, Kind::Button, "FULCLRBTN", xs[k % 8], ys[k / 8], 38, 12, 0});
        for (int k = 0; k < PALETTE_COLORS; ++k)
            d.controls.push_back(
                {IDC_FIRST_NUMBER + k, Kind::Static, "???", xs[k % 8] + 12, ys[k / 8] + 12, 13, 8, st::Center});
        d.controls.push_back({IDC_MORE, Kind::Button, "More...", 227, 3, 50, 14, 0});
        d.controls.push_back({IDC_MESSAGE, Kind::Static, "", 25, 3, 192, 12, 0});
        d.controls.push_back({IDC_TEST, Kind::Button, "test", 0, 0, 19, 8, st::Hidden});
        return d;
    }();
    return r;
}

CKvGuiColorPaletteDlg::CKvGuiColorPaletteDlg(const QRect& anchor, QWidget* parent, bool openInMoreView)
    : KvDialog(Resource(), parent)
    , m_anchor(anchor)
    , m_bOpenInMore(openInMoreView)
{
    OnCommand(IDC_MORE, [this] { OnMore(); });
    for (int k = 0; k < PALETTE_COLORS; ++k)
        OnCommand(IDC_FIRST_COLOR + k, [this, k] {
            m_nSelectedColor = m_nCurrentColor = CKvColor::Get256CrossIndexRGB(k);
            EndDialog(IDC_FIRST_COLOR + k);
        });
}

CKvGuiColorPaletteDlg::~CKvGuiColorPaletteDlg() = default;

CKvColorButton* CKvGuiColorPaletteDlg::MoreButton(int i) const
{
    return i >= 0 && i < static_cast<int>(m_moreButtons.size()) ? m_moreButtons[i] : nullptr;
}

CKvStatic* CKvGuiColorPaletteDlg::MoreNumber(int i) const
{
    return i >= 0 && i < static_cast<int>(m_moreNumbers.size()) ? m_moreNumbers[i] : nullptr;
}

int CKvGuiColorPaletteDlg::CaptionHeight() const
{
    return GetDlgItem(IDC_TEST)->mapToGlobal(QPoint(0, 0)).y() - WindowRect(this).top();
}

bool CKvGuiColorPaletteDlg::OnInitDialog()
{
    bool found = false;
    for (int k = 0; k < PALETTE_COLORS; ++k) {
        auto* button = new CKvGuiFullColorButton;
        button->AutoLoad(IDC_FIRST_COLOR + k, this);
        button->SetDlgType(DLG_FULL_COLOR);
        button->SetEventType(EVT_BUTTON);
        const int value = CKvColor::Get256CrossIndexRGB(k);
        button->SetChange(value);
        SetDlgItemText(IDC_FIRST_NUMBER + k, std::to_string(value + 1));
        if (value == m_nCurrentColor) {
            button->setFocus();
            found = true;
        }
        m_buttons.push_back(button);
    }
    SetDlgItemText(IDC_MESSAGE, CurrentMessage(m_nCurrentColor, found));

    MoveWindowTo(this, m_anchor.topLeft());
    const QRect r = WindowRect(this);
    const int screenWidth = kvgui::ScreenRect(this).width();
    QWidget* owner = parentWidget() ? parentWidget()->window() : QApplication::activeWindow();
    const QRect ownerRect = owner && owner != this ? WindowRect(owner) : kvgui::ScreenRect(this);
    int x = r.left();
    if (r.left() + r.width() > screenWidth)
        x -= r.left() + r.width() - screenWidth;
    int y = m_anchor.top() + m_anchor.height();
    if (r.top() + r.height() > ownerRect.top() + ownerRect.height())
        y = m_anchor.top() - r.height();
    MoveWindowTo(this, QPoint(x, y));

    if (!CreateMoreView())
        return false;
    if (m_bOpenInMore) {
        ShowMoreView();
        return false;
    }
    CenterNumbers();
    return false;
}

bool CKvGuiColorPaletteDlg::CreateMoreView()
{
    const int t = CaptionHeight();
    for (int i = 0; i < ALL_COLORS; ++i) {
        const int c = i % 16, r = i / 16;
        auto* button = new CKvColorButton(Qt::white, Qt::red, this);
        button->setText(QString::number(i));
        button->setGeometry(30 * c, t + 37 * r, 25, 25);
        button->SetColorIndex(i);
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, i] {
            m_nSelectedColor = m_nCurrentColor = i;
            EndDialog(IDC_FIRST_MORE + i);
        });
        m_moreButtons.push_back(button);
        auto* number = new CKvStatic(this);
        number->setText(QString::number(i + 1));
        // under its button: the label centres its text in its own width
        number->setGeometry(30 * c, t + 37 * r + 25, 25, 25);
        number->hide();
        m_moreNumbers.push_back(number);
    }
    return true;
}

void CKvGuiColorPaletteDlg::OnMore()
{
    ShowMoreView();
}

void CKvGuiColorPaletteDlg::ShowMoreView()
{
    ShowItem(IDC_MORE, false);
    for (int k = 0; k < PALETTE_COLORS; ++k) {
        ShowItem(IDC_FIRST_COLOR + k, false);
        ShowItem(IDC_FIRST_NUMBER + k, false);
    }
    const QWidget* first = m_moreButtons.front();
    const QWidget* last = m_moreButtons.back();
    const QRect window = WindowRect(this);
    const int width = last->mapToGlobal(QPoint(last->width(), 0)).x() - first->mapToGlobal(QPoint(0, 0)).x() + 5;
    const int height = last->mapToGlobal(QPoint(0, last->height())).y() - window.top() + 25;
    const QRect screen = kvgui::ScreenRect(this);
    int x = window.left(), y = window.top();
    const int anchorRight = m_anchor.left() + m_anchor.width();
    if (y + height > screen.height() - 35) {
        y = screen.height() - 35 - height;
        x = anchorRight;
    }
    if (y > m_anchor.top())
        x = anchorRight;
    if (x + width > screen.width())
        x = m_anchor.left() - width;
    if (x < 0)
        x = 0;
    MoveWindowTo(this, QPoint(x, y));
    SetWindowSize(this, QSize(width, height));
    for (int i = 0; i < ALL_COLORS; ++i) {
        m_moreButtons[i]->show();
        m_moreNumbers[i]->show();
    }
    if (m_nCurrentColor >= 0 && m_nCurrentColor < ALL_COLORS)
        m_moreButtons[m_nCurrentColor]->setFocus();
    SetDlgItemText(IDC_MESSAGE, CurrentMessage(m_nCurrentColor, true));
    m_bMoreShown = true;
}

void CKvGuiColorPaletteDlg::CenterNumbers()
{
    const QWidget* label = GetDlgItem(IDC_FIRST_NUMBER);
    const QWidget* b0 = m_buttons.front();
    const int dx = (b0->width() - label->width()) / 2;
    for (int k = 0; k < PALETTE_COLORS; ++k) {
        const QWidget* b = m_buttons[k];
        GetDlgItem(IDC_FIRST_NUMBER + k)->move(b->x() - b0->x() + dx, b->y() + b->height());
    }
}

const DialogResource& CKvGuiTextStyleDlg::Resource()
{
    static const DialogResource r{IDD, "Style", "MS Sans Serif", 8, 38, 37, st::SysMenu,
                                  {{IDC_STYLES, Kind::ListBox, "", 0, 0, 38, 37, 0}}};
    return r;
}

CKvGuiTextStyleDlg::CKvGuiTextStyleDlg(const QRect& anchor, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_anchor(anchor)
{
}

CKvGuiTextStyleDlg::~CKvGuiTextStyleDlg() = default;

bool CKvGuiTextStyleDlg::OnInitDialog()
{
    auto* list = Item<QListWidget>(IDC_STYLES);
    {
        const QSignalBlocker quiet(list);
        for (const char* name : {"Normal", "Bold", "Italic", "Bold Italic"})
            list->addItem(name);
        list->setCurrentRow(m_nCurrentStyle);
    }
    kvgui::PlaceBelow(this, m_anchor);
    Connect(IDC_STYLES, Notify::SelChange, [this, list] {
        m_nSelectedStyle = m_nCurrentStyle = list->currentRow();
        EndDialog(IDOK);
    });
    return true;
}

const DialogResource& CKvGuiMapColorDlg::Resource()
{
    static const DialogResource r = [] {
        // cells of the colour buttons' bitmap size, as the 16-colour popup's
        DialogResource d{IDD, "", "MS Sans Serif", 8, 152, 24, st::ModalFrame, {}};
        for (int i = 0; i < COLORS; ++i)
            d.controls.push_back({IDC_FIRST + i, Kind::Button, "CLRBTN", 38 * (i % 4), 12 * (i / 4), 38, 12, 0});
        return d;
    }();
    return r;
}

CKvGuiMapColorDlg::CKvGuiMapColorDlg(const QRect& anchor, QWidget* parent, std::vector<int> colours)
    : KvDialog(Resource(), parent)
    , m_anchor(anchor)
    , m_colours(std::move(colours))
{
    setWindowFlag(Qt::FramelessWindowHint);
    if (m_colours.size() > COLORS)
        m_colours.resize(COLORS);
}

CKvGuiMapColorDlg::~CKvGuiMapColorDlg() = default;

QPoint CKvGuiMapColorDlg::TopLeft(const QRect& anchor, const QSize& popup, const QRect& screen)
{
    const int below = anchor.top() + anchor.height() + 2;
    if (below + popup.height() > screen.top() + screen.height())
        return QPoint(anchor.left(), anchor.top() - 2 - popup.height());
    return QPoint(anchor.left(), below);
}

bool CKvGuiMapColorDlg::OnInitDialog()
{
    for (int i = 0; i < COLORS; ++i) {
        if (i >= static_cast<int>(m_colours.size())) {
            ShowItem(IDC_FIRST + i, false);
            continue;
        }
        auto* button = new CKvGuiMapColorButton;
        button->AutoLoad(IDC_FIRST + i, this);
        button->SetEventType(EVT_BUTTON);
        button->SetChange(m_colours[static_cast<std::size_t>(i)]);
        OnCommand(IDC_FIRST + i, [this, i] {
            m_nSelected = m_colours[static_cast<std::size_t>(i)];
            EndDialog(IDC_FIRST + i);
        });
    }
    MoveWindowTo(this, TopLeft(m_anchor, WindowRect(this).size(), kvgui::ScreenRect(this)));
    return true;
}

const DialogResource& CClrDlg::Resource()
{
    static const DialogResource r = [] {
        DialogResource d{IDD, "Colors", "MS Sans Serif", 8, 304, 24, st::SysMenu, {}};
        for (int i = 0; i < COLORS; ++i)
            d.controls.push_back({IDC_FIRST + i, Kind::Button, "CLRBTN", 38 * (i % 8), 12 * (i / 8), 38, 12, 0});
        return d;
    }();
    return r;
}

CClrDlg::CClrDlg(const QRect& where, QWidget* parent)
    : KvDialog(Resource(), parent)
    , m_where(where)
{
}

CClrDlg::~CClrDlg() = default;

bool CClrDlg::OnInitDialog()
{
    for (int i = 0; i < COLORS; ++i) {
        auto* button = new CColorButton;
        button->AutoLoad(IDC_FIRST + i, this);
        button->SetDlgType(DLG_BASIC_COLOR);
        button->SetEventType(EVT_BUTTON);
        button->SetChange(i);
        m_buttons.push_back(button);
        // the clicked button is the one that holds the focus
        OnCommand(IDC_FIRST + i, [this, i] {
            m_nReturn = i;
            EndDialog(IDC_FIRST + i);
        });
    }
    MoveWindowTo(this, m_where.topLeft());
    return true;
}
