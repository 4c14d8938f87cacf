// Property sheets: a modal dialog with one tab per page and OK and Cancel
// below.  A page is a resource-table dialog (KvDialog) shown inside the
// sheet; as on Windows, a page is initialised (OnInitDialog) only when it is
// first shown, and OnSetActive runs each time it becomes the current page.
// Enter and Escape inside a page act on the sheet.
//
// A sheet can also be embedded in another dialog (SetEmbedded): it is then
// a plain child widget without OK and Cancel, and Enter and Escape act on
// the dialog that holds it.
#pragma once

#include "kvdialog.h"

#include <string>
#include <vector>

class QStackedWidget;
class QTabBar;

namespace kvui {

class KvPropertySheet;

class KvPropertyPage : public KvDialog
{
    Q_OBJECT
public:
    explicit KvPropertyPage(const DialogResource& resource);
    ~KvPropertyPage() override;

    // The sheet that holds the page; null before AddPage.
    KvPropertySheet* GetParentSheet() const { return m_pSheet; }

    // The page became the current one (after its initialisation).
    virtual bool OnSetActive() { return true; }
    // The page is left (another tab, or OK); false keeps it current.
    virtual bool OnKillActive() { return true; }

    // OnInitDialog has run (the page was shown or initialised by its sheet).
    bool IsInitialised() const { return m_bInitialised; }

protected:
    void OnOK() override;
    void OnCancel() override;
    void showEvent(QShowEvent* event) override;

private:
    friend class KvPropertySheet;
    // Runs OnInitDialog through the show event, without showing the page.
    void Initialise();

    KvPropertySheet* m_pSheet = nullptr; // not owned
    bool m_bInitialised = false;
};

class KvPropertySheet : public QDialog
{
    Q_OBJECT
public:
    // `firstPage`: index of the page shown first (clamped to the pages added).
    explicit KvPropertySheet(const std::string& caption, QWidget* parent = nullptr, int firstPage = 0);
    ~KvPropertySheet() override;

    // The tab shows the page's caption; the sheet becomes its parent widget.
    void AddPage(KvPropertyPage* page);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    KvPropertyPage* GetPage(int index) const;
    // The page's index, -1 for a page the sheet does not hold.
    int GetPageIndex(const KvPropertyPage* page) const;
    // Takes the page (or the page at `index`) out of the sheet; the caller
    // keeps the object, which no longer belongs to any sheet.  Nothing for a
    // page the sheet does not hold.
    void RemovePage(KvPropertyPage* page);
    void RemovePage(int index);
    KvPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    // Leaves the current page (OnKillActive) and shows another; false when
    // the index is out of range or the current page refuses.
    bool SetActivePage(int index);

    void SetTitle(const std::string& caption);
    std::string GetTitle() const;
    // The text of a page's tab (its caption until changed); "" and nothing
    // done for an index out of range.
    void SetPageTitle(int index, const std::string& title);
    std::string GetPageTitle(int index) const;

    // Embedded: a child widget of the dialog it is placed in, no buttons;
    // hides the sheet (the host shows it where it placed it).
    void SetEmbedded(bool embedded);
    bool IsEmbedded() const { return m_bEmbedded; }

    // Runs every page's OnInitDialog that has not run yet, as showing the
    // page would, without showing it.
    void InitialisePages();

    // Runs the sheet modally: IDOK or IDCANCEL; -1 without a QApplication.
    int DoModal();
    // Through the virtual done: a sheet may act on its own ending.
    void EndDialog(int result) { done(result); }
    // The OK button; a disabled OK refuses PressOK too (Enter in a page).
    void EnableOK(bool enable);
    bool IsOKEnabled() const;
    // The sheet's OK (refused while the current page's OnKillActive is
    // false) and Cancel, as the buttons do; an embedded sheet passes them to
    // the dialog that holds it.
    void PressOK();
    void PressCancel();

protected:
    void showEvent(QShowEvent* event) override;
    void accept() override { PressOK(); }
    void reject() override { PressCancel(); }

private:
    void OnTabChanged(int index);
    // The dialog an embedded sheet sits in; null when not embedded.
    QDialog* Host() const;

    QTabBar* m_pTabs = nullptr;
    QStackedWidget* m_pStack = nullptr;
    QWidget* m_pButtons = nullptr;
    std::vector<KvPropertyPage*> m_pages; // children of the stack
    int m_nFirstPage = 0;
    int m_nCurrent = -1;
    bool m_bShown = false;
    bool m_bSwitching = false;
    bool m_bEmbedded = false;
};

} // namespace kvui
