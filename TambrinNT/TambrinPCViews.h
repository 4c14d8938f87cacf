// The three views of the map program's frame: the layer tree on the left,
// the map above the log on the right.  The map view adds its command table,
// the X= and Y= status panes, the one-shot timer of the latest-version
// check and Corner Call; the log view does not become the frame's active
// view when clicked; the tree view is the template library's.
#pragma once

#include "KvLogView.h"
#include "KvTempTreeView.h"
#include "KvTempView.h"

class CTambrinPCDoc;
class QAction;

class CTambrinPCMapView : public CKvTempView
{
    Q_OBJECT
public:
    explicit CTambrinPCMapView(QWidget* parent = nullptr);
    ~CTambrinPCMapView() override;

    CTambrinPCDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnMouseMove(unsigned flags, QPoint point) override;

    // The view's commands; false for a command it has none for.
    bool OnCmdMsg(int id);
    bool OnUpdateCmdUI(int id, QAction* action);
    // The editor mode of a custom drawing command; -1 for none.
    static int EditorMode(int id);

    // The version check the timer runs (once).
    void RunVersionCheck();
    bool IsVersionTimerRunning() const { return m_nVersionTimer != 0; }

protected:
    bool event(QEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    int m_nVersionTimer = 0;
};

class CTambrinPCLogView : public CKvLogView
{
public:
    explicit CTambrinPCLogView(QWidget* parent = nullptr);
    ~CTambrinPCLogView() override;
};

class CTambrinPCTreeView : public CKvTempTreeView
{
    Q_OBJECT
public:
    explicit CTambrinPCTreeView(QWidget* parent = nullptr);
    ~CTambrinPCTreeView() override;
};
