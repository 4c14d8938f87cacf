// The resizable dialog, property page, property sheet, form view and tab
// control.
#include "ResizeWnd.h"

#include "kvmessagebox.h"

#include <QApplication>
#include <QLayout>
#include <QResizeEvent>
#include <QTabBar>

namespace {

// The dialog layer makes every resource dialog fixed-size; these windows
// grow and shrink, within the limits their engine sets.
void ReleaseFixedSize(QWidget* w, CResize& engine)
{
    const QSize size = w->size();
    engine.SetLayoutSize(size);
    w->setMinimumSize(0, 0);
    w->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    w->resize(size);
}

} // namespace

// --- dialog -----------------------------------------------------------------

CResizeDialog::CResizeDialog(const kvui::DialogResource& resource, QWidget* parent, unsigned flags)
    : KvDialog(resource, parent)
    , m_resize(this, flags)
    , m_szResource(size())
{
    ReleaseFixedSize(this, m_resize);
}

CResizeDialog::~CResizeDialog() = default;

void CResizeDialog::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    m_resize.Size();
}

bool CResizeDialog::OnInitDialog()
{
    KvDialog::OnInitDialog();
    m_resize.Init();
    return true;
}

void CResizeDialog::resizeEvent(QResizeEvent* event)
{
    KvDialog::resizeEvent(event);
    m_resize.Size();
}

// --- property page ----------------------------------------------------------

CResizePropertyPage::CResizePropertyPage(const kvui::DialogResource& resource, unsigned flags)
    : KvPropertyPage(resource)
    , m_resize(this, flags | CResize::RESIZE_NO_GRIP)
    , m_szResource(size())
{
    ReleaseFixedSize(this, m_resize);
}

CResizePropertyPage::~CResizePropertyPage() = default;

void CResizePropertyPage::showEvent(QShowEvent* event)
{
    KvPropertyPage::showEvent(event);
    m_resize.Size();
}

bool CResizePropertyPage::OnInitDialog()
{
    KvPropertyPage::OnInitDialog();
    m_resize.Init();
    return true;
}

void CResizePropertyPage::resizeEvent(QResizeEvent* event)
{
    KvPropertyPage::resizeEvent(event);
    m_resize.Size();
}

// --- property sheet ---------------------------------------------------------

CResizePropertySheet::CResizePropertySheet(const std::string& caption, QWidget* parent, int firstPage,
                                           unsigned flags)
    : KvPropertySheet(caption, parent, firstPage)
    , m_resize(this, flags)
{
}

CResizePropertySheet::CResizePropertySheet(QWidget* parent, unsigned flags)
    : CResizePropertySheet(QApplication::applicationName().toStdString(), parent, 0, flags)
{
}

CResizePropertySheet::~CResizePropertySheet() = default;

bool CResizePropertySheet::OnInitDialog()
{
    // The sizing frame and the Restore, Size, Minimize and Maximize commands
    // of the system menu are the window manager's: the sheet asks for them.
    setWindowFlags(windowFlags() | Qt::WindowMinMaxButtonsHint);
    // The sheet's layout keeps OK and Cancel at the bottom-right corner and
    // grows the tab row and every page with the sheet, as anchoring them
    // with (1, 1, 1, 1) and (0, 0, 1, 1) does; the engine holds the limits
    // and the grip.
    if (layout())
        layout()->setSizeConstraint(QLayout::SetDefaultConstraint);
    m_resize.Init();
    return true;
}

void CResizePropertySheet::showEvent(QShowEvent* event)
{
    KvPropertySheet::showEvent(event);
    if (m_bInitDone)
        return;
    m_bInitDone = true;
    const bool visible = isVisible();
    OnInitDialog();
    // new window flags hide the window: show it again
    if (visible && !isVisible())
        show();
}

void CResizePropertySheet::resizeEvent(QResizeEvent* event)
{
    KvPropertySheet::resizeEvent(event);
    m_resize.Size();
}

// --- form view --------------------------------------------------------------

CResizeFormView::CResizeFormView(const kvui::DialogResource& resource, QWidget* parent, unsigned flags)
    : KvDialog(resource, parent)
    , m_resize(this, flags | CResize::RESIZE_NO_GRIP)
{
    m_szForm = size();
    setWindowFlags(Qt::Widget);
    ReleaseFixedSize(this, m_resize);
}

CResizeFormView::~CResizeFormView() = default;

void CResizeFormView::OnInitialUpdate()
{
    // A form fits its frame: the frame grows or shrinks by what the form
    // lacks.  There are no scroll bars to remove.
    QWidget* frame = window();
    if (frame && frame != this) {
        const QSize missing = m_szForm - size();
        frame->resize(frame->size() + missing);
        if (size() != m_szForm)
            resize(m_szForm);
    }
    m_resize.Init();
    m_resize.Size();
}

void CResizeFormView::resizeEvent(QResizeEvent* event)
{
    KvDialog::resizeEvent(event);
    m_resize.Size();
}

// --- tab control ------------------------------------------------------------

CResizeTabCtrl::CResizeTabCtrl(unsigned, unsigned flags, QWidget* parent)
    : QWidget(parent)
    , m_resize(this, flags | CResize::RESIZE_NO_GRIP)
{
    m_pTabs = new QTabBar(this);
    m_pTabs->setDrawBase(true);
    m_pTabs->move(0, 0);
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

CResizeTabCtrl::CResizeTabCtrl(QWidget* parent)
    : CResizeTabCtrl(0, 0, parent)
{
}

CResizeTabCtrl::~CResizeTabCtrl()
{
    Clear();
}

int CResizeTabCtrl::InsertItem(int index, const std::string& text)
{
    const int at = m_pTabs->insertTab(index, QString::fromStdString(text));
    m_pTabs->resize(width(), m_pTabs->sizeHint().height());
    return at;
}

int CResizeTabCtrl::GetItemCount() const
{
    return m_pTabs->count();
}

int CResizeTabCtrl::GetCurSel() const
{
    return m_pTabs->currentIndex();
}

int CResizeTabCtrl::SetCurSel(int index)
{
    const int previous = m_pTabs->currentIndex();
    if (index < 0 || index >= m_pTabs->count())
        return -1;
    const QSignalBlocker block(m_pTabs);
    m_pTabs->setCurrentIndex(index);
    return previous;
}

void CResizeTabCtrl::AddPage(CResizeDialog* page, unsigned, QWidget*)
{
    if (!page)
        return;
    m_pages.push_back(page);
    page->setParent(this, Qt::Widget);
    page->hide();
}

CResizeDialog* CResizeTabCtrl::GetPage(int index) const
{
    return index >= 0 && index < int(m_pages.size()) ? m_pages[index] : nullptr;
}

void CResizeTabCtrl::Init()
{
    m_nCurrent = 0;
    SetCurSel(0);
    m_nPageCount = int(m_pages.size());
    m_resize.Init();
    SetRectangle();
}

QRect CResizeTabCtrl::PagePlace(bool fromTabLeft) const
{
    const QRect client = rect();
    const QRect tab = m_pTabs->tabRect(fromTabLeft ? 0 : std::max(0, m_pTabs->currentIndex()));
    const QRect row(m_pTabs->mapTo(this, tab.topLeft()), tab.size());
    // Windows rectangles: right and bottom lie one past the last pixel
    const int left = fromTabLeft ? row.left() : 0;
    const int top = row.top() + row.height() + 1;
    const int widthLeft = client.width() - left - 1;
    return QRect(left, top, std::max(0, widthLeft), std::max(0, client.height() - (row.top() + row.height()) - 2));
}

void CResizeTabCtrl::ShowPages(const QRect& place)
{
    // A tab without a page shows an empty panel (the page list is indexed
    // by tab and is not read past its end).
    CResizeDialog* current = GetPage(m_nCurrent);
    if (!current && m_nCurrent >= 0 && m_nCurrent < m_pTabs->count() && !m_bWarned) {
        m_bWarned = true;
        kvui::ShowMessage("The tab \"" + m_pTabs->tabText(m_nCurrent).toStdString() + "\" has no page.");
    }
    for (CResizeDialog* page : m_pages) {
        page->setGeometry(place);
        if (page == current) {
            page->show();
            page->raise();
        } else {
            page->hide();
        }
    }
}

void CResizeTabCtrl::SetRectangle()
{
    m_nCurrent = m_pTabs->currentIndex();
    ShowPages(PagePlace(true));
}

void CResizeTabCtrl::SetSize(int, int, int)
{
    m_resize.Size();
    m_nCurrent = m_pTabs->currentIndex();
    ShowPages(PagePlace(false));
}

void CResizeTabCtrl::OnTabChanged(int index)
{
    if (index == m_nCurrent)
        return;
    if (CResizeDialog* old = GetPage(m_nCurrent))
        old->hide();
    m_nCurrent = index;
    if (CResizeDialog* page = GetPage(index)) {
        page->show();
        page->raise();
        page->setFocus();
    } else if (index >= 0 && !m_bWarned) {
        m_bWarned = true;
        kvui::ShowMessage("The tab \"" + m_pTabs->tabText(index).toStdString() + "\" has no page.");
    }
}

void CResizeTabCtrl::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    m_pTabs->resize(width(), m_pTabs->sizeHint().height());
    m_resize.Size();
}

void CResizeTabCtrl::Clear()
{
    for (CResizeDialog* page : m_pages)
        delete page;
    m_pages.clear();
    m_nPageCount = 0;
}
