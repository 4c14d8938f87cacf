// Wizard-mode property sheets: the page stack, the buttons and the routing
// of Next, Back and Finish through the active page.
#include "KvWizardSheet.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShowEvent>
#include <QStackedWidget>
#include <QVBoxLayout>

CKvWizardPage::CKvWizardPage(const kvui::DialogResource& resource, QWidget* parent)
    : KvDialog(resource, parent)
{
    setWindowFlags(Qt::Widget);
}

CKvWizardSheet::CKvWizardSheet(const char* caption, QWidget* parent, int firstPage)
    : QDialog(parent)
    , m_nFirstPage(firstPage)
{
    setWindowTitle(QString::fromUtf8(caption));
    auto* layout = new QVBoxLayout(this);
    m_pStack = new QStackedWidget(this);
    layout->addWidget(m_pStack);
    auto* buttons = new QHBoxLayout();
    buttons->addStretch();
    m_pBack = new QPushButton("< &Back", this);
    m_pNext = new QPushButton("&Next >", this);
    m_pFinish = new QPushButton("Finish", this);
    m_pCancel = new QPushButton("Cancel", this);
    for (QPushButton* b : {m_pBack, m_pNext, m_pFinish, m_pCancel})
        buttons->addWidget(b);
    layout->addLayout(buttons);
    connect(m_pBack, &QPushButton::clicked, this, [this] { Back(); });
    connect(m_pNext, &QPushButton::clicked, this, [this] { Next(); });
    connect(m_pFinish, &QPushButton::clicked, this, [this] { Finish(); });
    connect(m_pCancel, &QPushButton::clicked, this, [this] { Cancel(); });
}

CKvWizardSheet::~CKvWizardSheet() = default;

void CKvWizardSheet::AddPage(CKvWizardPage* page)
{
    page->m_pSheet = this;
    m_vPages.push_back(page);
    m_pStack->addWidget(page);
}

CKvWizardPage* CKvWizardSheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_vPages[static_cast<size_t>(index)] : nullptr;
}

CKvWizardPage* CKvWizardSheet::GetActivePage() const
{
    return GetPage(m_nActive);
}

int CKvWizardSheet::GetActiveId() const
{
    const CKvWizardPage* page = GetActivePage();
    return page ? page->ResourceId() : 0;
}

int CKvWizardSheet::IndexOf(int resourceId) const
{
    for (int i = 0; i < GetPageCount(); ++i)
        if (m_vPages[static_cast<size_t>(i)]->ResourceId() == resourceId)
            return i;
    return -1;
}

void CKvWizardSheet::SetWizardButtons(unsigned flags)
{
    m_nButtons = flags;
    m_pBack->setEnabled(flags & PSWIZB_BACK);
    // Finish takes Next's place, as a wizard's last page has no page after it.
    m_pNext->setEnabled((flags & PSWIZB_NEXT) && !(flags & PSWIZB_FINISH));
    m_pFinish->setEnabled(flags & PSWIZB_FINISH);
    // Enter takes the button that goes on (Finish on the last page, Next
    // before it), and the focus on a button goes to it as the page changes:
    // left on a button greyed now, Enter would take the next one, Cancel.
    QPushButton* forward = m_pFinish->isEnabled() ? m_pFinish : m_pNext->isEnabled() ? m_pNext : nullptr;
    const QWidget* focus = focusWidget();
    const bool onButton = !focus || focus == m_pBack || focus == m_pNext || focus == m_pFinish || focus == m_pCancel;
    for (QPushButton* b : {m_pBack, m_pNext, m_pFinish, m_pCancel})
        b->setDefault(b == forward);
    if (forward && onButton)
        forward->setFocus();
}

void CKvWizardSheet::SetFinishText(const char* text)
{
    m_pFinish->setText(QString::fromUtf8(text));
}

bool CKvWizardSheet::Activate(int index)
{
    CKvWizardPage* page = GetPage(index);
    if (!page)
        return false;
    m_nActive = index;
    m_pStack->setCurrentWidget(page);
    page->show();
    // A page is initialised before it is first activated, also while the
    // sheet itself is not shown yet (its OnInitDialog runs once).
    if (!page->m_bInitialised) {
        page->m_bInitialised = true;
        QShowEvent first;
        QCoreApplication::sendEvent(page, &first);
    }
    page->OnSetActive();
    return true;
}

void CKvWizardSheet::Start()
{
    if (m_bStarted)
        return;
    m_bStarted = true;
    OnInitDialog();
    if (!Activate(m_nFirstPage))
        Activate(0);
}

int CKvWizardSheet::DoModal()
{
    Start();
    exec();
    return m_nResult;
}

bool CKvWizardSheet::Next()
{
    CKvWizardPage* page = GetActivePage();
    if (!page)
        return false;
    const int target = page->OnWizardNext();
    if (target < 0)
        return false;
    return Activate(target == 0 ? m_nActive + 1 : IndexOf(target));
}

bool CKvWizardSheet::Back()
{
    CKvWizardPage* page = GetActivePage();
    if (!page)
        return false;
    const int target = page->OnWizardBack();
    if (target < 0)
        return false;
    return Activate(target == 0 ? m_nActive - 1 : IndexOf(target));
}

void CKvWizardSheet::Finish()
{
    CKvWizardPage* page = GetActivePage();
    if (page && !page->OnWizardFinish())
        return;
    m_nResult = ID_WIZFINISH;
    done(ID_WIZFINISH);
}

void CKvWizardSheet::Cancel()
{
    m_nResult = kvui::IDCANCEL;
    done(kvui::IDCANCEL);
}
