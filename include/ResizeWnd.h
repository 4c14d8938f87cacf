// Resizable windows: a dialog, a property page, a property sheet, a form
// view and a tab control that each hold one resize engine (Resize.h) and
// drive it from their own events.  An application derives its windows from
// them and, in its OnInitDialog (OnInitialUpdate for the form view), calls
// the base first and then registers its controls with m_resize.SetResize.
#pragma once

#include "Resize.h"
#include "kvdialog.h"
#include "kvpropsheet.h"

#include <QWidget>

#include <string>
#include <vector>

class QTabBar;

class CResizeDialog : public kvui::KvDialog
{
    Q_OBJECT
public:
    CResizeDialog(const kvui::DialogResource& resource, QWidget* parent = nullptr, unsigned flags = 0);
    ~CResizeDialog() override;

    CResize& Resizer() { return m_resize; }

    // The size the resource gives.
    QSize sizeHint() const override { return m_szResource; }

protected:
    bool OnInitDialog() override;
    // After the first show has initialised the dialog, the controls are
    // laid out for the size it was shown at.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CResize m_resize;

private:
    QSize m_szResource;
};

class CResizePropertyPage : public kvui::KvPropertyPage
{
    Q_OBJECT
public:
    // A page never shows a grip of its own.
    explicit CResizePropertyPage(const kvui::DialogResource& resource, unsigned flags = 0);
    ~CResizePropertyPage() override;

    CResize& Resizer() { return m_resize; }

    // The size the resource gives.
    QSize sizeHint() const override { return m_szResource; }

protected:
    bool OnInitDialog() override;
    // After the first show has initialised the dialog, the controls are
    // laid out for the size it was shown at.
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CResize m_resize;

private:
    QSize m_szResource;
};

class CResizePropertySheet : public kvui::KvPropertySheet
{
    Q_OBJECT
public:
    CResizePropertySheet(const std::string& caption, QWidget* parent = nullptr, int firstPage = 0,
                         unsigned flags = 0);
    // The caption is the application's name; the first page is shown first.
    explicit CResizePropertySheet(QWidget* parent, unsigned flags = 0);
    ~CResizePropertySheet() override;

    CResize& Resizer() { return m_resize; }

protected:
    // Runs once, when the sheet is first shown.
    virtual bool OnInitDialog();
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    CResize m_resize;

private:
    bool m_bInitDone = false;
};

// A form: the controls of a dialog resource on a child widget of a frame.
class CResizeFormView : public kvui::KvDialog
{
    Q_OBJECT
public:
    CResizeFormView(const kvui::DialogResource& resource, QWidget* parent = nullptr, unsigned flags = 0);
    ~CResizeFormView() override;

    // Called by the frame once the view is placed: the frame is resized so
    // that the form fits it exactly, then the engine starts.
    virtual void OnInitialUpdate();

    CResize& Resizer() { return m_resize; }
    QSize sizeHint() const override { return m_szForm; }

protected:
    void resizeEvent(QResizeEvent* event) override;

    CResize m_resize;

private:
    QSize m_szForm; // the form's size as its resource gives it
};

// A tab row with one page (a CResizeDialog made a child of the control) per
// tab: the page of the current tab is shown below the row, the others are
// hidden.  A tab without a page shows an empty panel.
class CResizeTabCtrl : public QWidget
{
    Q_OBJECT
public:
    CResizeTabCtrl(unsigned unused, unsigned flags, QWidget* parent = nullptr);
    explicit CResizeTabCtrl(QWidget* parent = nullptr);
    ~CResizeTabCtrl() override;

    QTabBar* TabBar() const { return m_pTabs; }
    int InsertItem(int index, const std::string& text);
    int GetItemCount() const;
    int GetCurSel() const;
    int SetCurSel(int index);

    // Makes the page a child of the control; the template id and the parent
    // are not used (the page was built from its resource).
    void AddPage(CResizeDialog* page, unsigned templateId = 0, QWidget* unused = nullptr);
    void Init();
    void SetRectangle();
    void SetSize(int type, int cx, int cy);
    void Clear();

    CResizeDialog* GetPage(int index) const;
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    int CurrentTab() const { return m_nCurrent; }
    CResize& Resizer() { return m_resize; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    // The tab that became current (a click or a key on the tab row).
    void OnTabChanged(int index);
    // Shows the current tab's page in `place` and hides every other page.
    void ShowPages(const QRect& place);
    QRect PagePlace(bool fromTabLeft) const;

    CResize m_resize;
    QTabBar* m_pTabs = nullptr;
    std::vector<CResizeDialog*> m_pages; // children of the control
    int m_nCurrent = 0;
    int m_nPageCount = 0; // the pages Init counted
    bool m_bWarned = false;
};
