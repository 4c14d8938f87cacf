// CKvLogView: the window sink of CKvLog, a list of log lines (oldest first,
// a line of several lines a row each) filling the widget.  When a line takes it past its maximum, the oldest
// lines are dropped by the clear percentage; the user can select lines,
// copy them to the clipboard and clear the list from the context menu.
#pragma once

#include <QElapsedTimer>
#include <QWidget>

#include <string>

class QListWidget;
class QMenu;

class CKvLogView : public QWidget
{
public:
    enum {
        ID_LOG_LIST = 2104,  // the list
        IDR_LOG_MENU = 2004, // the context menu
        ID_LOG_COPY = 32775,
        ID_LOG_CLEAR = 32776
    };

    explicit CKvLogView(QWidget* parent = nullptr);
    ~CKvLogView() override;

    // Adds a line; from another thread it is queued to the view's thread.
    void Output(std::string line);
    // Removes every line.
    void Clear();
    void SetBufferViewSize(float lines) { m_fMaxLines = lines; }
    void SetBufferClearSize(float percent) { m_fClearPercent = percent; }

    // Attaches the view to CKvLog (done at the first showing if not before).
    virtual void OnInitialUpdate();

    // The context menu: "&Copy" (grayed without a selection), "C&lear".
    QMenu* CreateContextMenu();
    QListWidget* ListBox() const { return m_pList; }
    int GetHorizontalExtent() const { return m_nHorzExtent; }
    float GetCharWidth() const { return m_fCharWidth; }

    // Clipboard text of the selected lines, or of all lines: each line and CR LF.
    std::string GetTextData() const;
    std::string GetTextDataAll() const;

    void OnLogCopy();  // command 32775
    void OnEditCopy(); // the same without the empty-selection message
    void OnEditCut();
    void OnEditClear();

protected:
    void SetBackpointer(CKvLogView** owner) { m_ppOwner = owner; }
    void AddString(const char* text);
    void OnLogClear();

    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void HoldRepaints();
    void AdjustVScrollBar();
    void AdjustHScrollBar(int index);
    void CopySelection();

    QListWidget* m_pList = nullptr;
    CKvLogView** m_ppOwner = nullptr;
    float m_fCharWidth = 0;
    int m_nHorzExtent = 0;
    float m_fMaxLines = 100;
    float m_fClearPercent = 50;
    bool m_bClearAll = true;
    bool m_bAttached = false;
    bool m_bInNotice = false; // the overflow notice being written starts no trim
    bool m_bQuiet = false;    // changes made by the view itself send no notification
    bool m_bScrollDue = false; // a scroll to the last line waits for the event loop
    bool m_bRepaintHeld = false; // the list's repaints wait for the end of the interval
    QElapsedTimer m_repainted;   // since the list was last let repaint
    static constexpr qint64 kRepaintIntervalMs = 500;
};
