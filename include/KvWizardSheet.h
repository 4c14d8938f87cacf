// A property sheet in wizard mode: pages built from dialog resources shown
// one at a time, with Back, Next, Finish (which may be renamed) and Cancel.
// A page's OnWizardNext and OnWizardBack answer the resource id of the page
// to show, 0 for the neighbouring page, or -1 to stay.  DoModal returns
// ID_WIZFINISH (12325) after Finish, IDCANCEL otherwise.
#pragma once

#include "kvdialog.h"

#include <QDialog>

#include <vector>

class QPushButton;
class QStackedWidget;
class CKvWizardSheet;

class CKvWizardPage : public kvui::KvDialog
{
public:
    explicit CKvWizardPage(const kvui::DialogResource& resource, QWidget* parent = nullptr);
    virtual bool OnSetActive() { return true; }
    virtual int OnWizardNext() { return 0; }
    virtual int OnWizardBack() { return 0; }
    virtual bool OnWizardFinish() { return true; }
    CKvWizardSheet* GetSheet() const { return m_pSheet; }

private:
    friend class CKvWizardSheet;
    CKvWizardSheet* m_pSheet = nullptr;
    bool m_bInitialised = false; // the sheet has had its OnInitDialog run
};

class CKvWizardSheet : public QDialog
{
public:
    static constexpr int ID_WIZFINISH = 12325;
    enum { PSWIZB_BACK = 1, PSWIZB_NEXT = 2, PSWIZB_FINISH = 4 };

    // `firstPage`: the index of the page shown first (the first page added
    // when there is no page of that index).
    explicit CKvWizardSheet(const char* caption, QWidget* parent = nullptr, int firstPage = 0);
    ~CKvWizardSheet() override;

    // The sheet owns the pages (they become its children).
    void AddPage(CKvWizardPage* page);
    int GetPageCount() const { return static_cast<int>(m_vPages.size()); }
    CKvWizardPage* GetPage(int index) const;
    CKvWizardPage* GetActivePage() const;
    int GetActiveId() const;

    void SetWizardButtons(unsigned flags);
    unsigned GetWizardButtons() const { return m_nButtons; }
    void SetFinishText(const char* text);

    // Shows the first page without running the sheet modally (DoModal does
    // it first); the buttons then act as the user's clicks.
    void Start();
    int DoModal();
    bool Next();
    bool Back();
    void Finish();
    void Cancel();
    int GetResult() const { return m_nResult; }

protected:
    virtual bool OnInitDialog() { return true; }

private:
    bool Activate(int index);
    int IndexOf(int resourceId) const;

    std::vector<CKvWizardPage*> m_vPages;
    QStackedWidget* m_pStack = nullptr;
    QPushButton* m_pBack = nullptr;
    QPushButton* m_pNext = nullptr;
    QPushButton* m_pFinish = nullptr;
    QPushButton* m_pCancel = nullptr;
    unsigned m_nButtons = PSWIZB_NEXT;
    int m_nActive = -1;
    int m_nFirstPage = 0;
    int m_nResult = kvui::IDCANCEL;
    bool m_bStarted = false;
};
