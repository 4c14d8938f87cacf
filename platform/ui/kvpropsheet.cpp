// Property sheet and page: tabs of resource-table dialogs with OK and Cancel.
#include "kvpropsheet.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace kvui {

KvPropertyPage::KvPropertyPage(const DialogResource& resource)
    : KvDialog(resource, nullptr)
{
    // a page is a plain child widget of its sheet, not a window of its own
    setWindowFlags(Qt::Widget);
}

KvPropertyPage::~KvPropertyPage() = default;

void KvPropertyPage::OnOK()
{
    if (m_pSheet)
        m_pSheet->PressOK();
}

void KvPropertyPage::OnCancel()
{
    if (m_pSheet)
        m_pSheet->PressCancel();
}

void KvPropertyPage::showEvent(QShowEvent* event)
{
    KvDialog::showEvent(event);
    m_bInitialised = true;
}

void KvPropertyPage::Initialise()
{
    if (m_bInitialised)
        return;
    // the dialog initialises itself on its first show event; the geometry is
    // the stack's to keep
    const QRect place = geometry();
    QShowEvent event;
    QCoreApplication::sendEvent(this, &event);
    setGeometry(place);
}

KvPropertySheet::KvPropertySheet(const std::string& caption, QWidget* parent, int firstPage)
    : QDialog(parent)
    , m_nFirstPage(firstPage)
{
    setWindowTitle(QString::fromStdString(caption));
    auto* layout = new QVBoxLayout(this);
    // a tab bar over a stack, so that a page is asked before it is left
    m_pTabs = new QTabBar(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pTabs);
    layout->addWidget(m_pStack);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    m_pButtons = buttons;
    buttons->button(QDialogButtonBox::Ok)->setObjectName("IDOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("IDCANCEL");
    layout->addWidget(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { PressOK(); });
    connect(buttons, &QDialogButtonBox::rejected, this, [this] { PressCancel(); });
    connect(m_pTabs, &QTabBar::currentChanged, this, [this](int index) { OnTabChanged(index); });
}

KvPropertySheet::~KvPropertySheet() = default;

void KvPropertySheet::AddPage(KvPropertyPage* page)
{
    if (!page)
        return;
    page->m_pSheet = this;
    m_bSwitching = true;
    m_pStack->addWidget(page);
    int index = m_pTabs->addTab(page->windowTitle());
    m_pages.push_back(page);
    if (index == 0 || index == m_nFirstPage) {
        m_pTabs->setCurrentIndex(index);
        m_pStack->setCurrentIndex(index);
    }
    m_bSwitching = false;
}

KvPropertyPage* KvPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[index] : nullptr;
}

int KvPropertySheet::GetPageIndex(const KvPropertyPage* page) const
{
    for (size_t i = 0; i < m_pages.size(); ++i)
        if (m_pages[i] == page)
            return static_cast<int>(i);
    return -1;
}

void KvPropertySheet::RemovePage(KvPropertyPage* page)
{
    RemovePage(GetPageIndex(page));
}

void KvPropertySheet::RemovePage(int index)
{
    KvPropertyPage* page = GetPage(index);
    if (!page)
        return;
    const bool wasCurrent = index == GetActiveIndex();
    m_bSwitching = true;
    m_pages.erase(m_pages.begin() + index);
    m_pTabs->removeTab(index);
    m_pStack->removeWidget(page);
    m_bSwitching = false;
    page->hide();
    page->setParent(nullptr);
    page->m_pSheet = nullptr;
    const int current = GetActiveIndex();
    if (current >= 0)
        m_pStack->setCurrentIndex(current);
    if (m_bShown) {
        m_nCurrent = current;
        if (wasCurrent)
            if (KvPropertyPage* shown = GetPage(current))
                shown->OnSetActive();
    }
}

KvPropertyPage* KvPropertySheet::GetActivePage() const
{
    return GetPage(GetActiveIndex());
}

int KvPropertySheet::GetActiveIndex() const
{
    return m_pTabs->currentIndex();
}

bool KvPropertySheet::SetActivePage(int index)
{
    if (!GetPage(index))
        return false;
    m_pTabs->setCurrentIndex(index);
    return m_pTabs->currentIndex() == index;
}

void KvPropertySheet::SetTitle(const std::string& caption)
{
    setWindowTitle(QString::fromStdString(caption));
}

std::string KvPropertySheet::GetTitle() const
{
    return windowTitle().toStdString();
}

void KvPropertySheet::SetPageTitle(int index, const std::string& title)
{
    if (index >= 0 && index < m_pTabs->count())
        m_pTabs->setTabText(index, QString::fromStdString(title));
}

std::string KvPropertySheet::GetPageTitle(int index) const
{
    return index >= 0 && index < m_pTabs->count() ? m_pTabs->tabText(index).toStdString() : std::string();
}

void KvPropertySheet::SetEmbedded(bool embedded)
{
    if (embedded == m_bEmbedded)
        return;
    m_bEmbedded = embedded;
    setWindowFlags(embedded ? Qt::Widget : Qt::Dialog);
    m_pButtons->setVisible(!embedded);
    // the host sizes an embedded sheet to the place it gives it
    layout()->setSizeConstraint(embedded ? QLayout::SetDefaultConstraint : QLayout::SetFixedSize);
}

void KvPropertySheet::InitialisePages()
{
    // by index: a page's initialisation may add pages to the sheet
    for (size_t i = 0; i < m_pages.size(); ++i)
        m_pages[i]->Initialise();
}

int KvPropertySheet::DoModal()
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return -1;
    return exec();
}

QDialog* KvPropertySheet::Host() const
{
    return m_bEmbedded && parentWidget() ? qobject_cast<QDialog*>(window()) : nullptr;
}

void KvPropertySheet::EnableOK(bool enable)
{
    static_cast<QDialogButtonBox*>(m_pButtons)->button(QDialogButtonBox::Ok)->setEnabled(enable);
}

bool KvPropertySheet::IsOKEnabled() const
{
    return static_cast<QDialogButtonBox*>(m_pButtons)->button(QDialogButtonBox::Ok)->isEnabled();
}

void KvPropertySheet::PressOK()
{
    if (!IsOKEnabled())
        return;
    KvPropertyPage* page = GetActivePage();
    if (page && !page->OnKillActive())
        return;
    if (m_bEmbedded) {
        if (QDialog* host = Host())
            host->accept();
        return;
    }
    EndDialog(IDOK);
}

void KvPropertySheet::PressCancel()
{
    if (m_bEmbedded) {
        if (QDialog* host = Host())
            host->reject();
        return;
    }
    EndDialog(IDCANCEL);
}

void KvPropertySheet::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (m_bShown)
        return;
    // the current page was shown (and initialised) with the sheet
    m_bShown = true;
    m_nCurrent = GetActiveIndex();
    if (KvPropertyPage* page = GetActivePage())
        page->OnSetActive();
}

void KvPropertySheet::OnTabChanged(int index)
{
    if (m_bSwitching)
        return;
    if (!m_bShown) {
        m_pStack->setCurrentIndex(index);
        return;
    }
    KvPropertyPage* old = GetPage(m_nCurrent);
    if (old && old != GetPage(index) && !old->OnKillActive()) {
        m_bSwitching = true;
        m_pTabs->setCurrentIndex(m_nCurrent);
        m_bSwitching = false;
        return;
    }
    m_nCurrent = index;
    m_pStack->setCurrentIndex(index);
    if (KvPropertyPage* page = GetPage(index))
        page->OnSetActive();
}

} // namespace kvui
