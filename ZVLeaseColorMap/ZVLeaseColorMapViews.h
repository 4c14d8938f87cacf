// The panes of the lease colour map: the layer tree, the map view and the
// log pane, which draws nothing.
#pragma once

#include "KvZVViews.h"

class CZVLeaseColorMapDoc;

class CZVLeaseColorMapTreeView : public CZVTempTreeView
{
    Q_OBJECT
public:
    static CZVLeaseColorMapTreeView* CreateObject() { return new CZVLeaseColorMapTreeView(); }
    explicit CZVLeaseColorMapTreeView(QWidget* parent = nullptr);
    ~CZVLeaseColorMapTreeView() override;

    // The groups and their layers, by the group item's text; empty for any
    // other text (and for "Field Layers" without field tables).
    static std::vector<const char*> S_GroupLayers(const std::string& group, bool fieldTables);

protected:
    void V_RefreshTree() override;
    void V_InsertLayers(QTreeWidgetItem* group) override;
    void V_ApplySettingsToTree() override;
};

class CZVLeaseColorMapView : public CZVTempView
{
    Q_OBJECT
public:
    static CZVLeaseColorMapView* CreateObject() { return new CZVLeaseColorMapView(); }
    explicit CZVLeaseColorMapView(QWidget* parent = nullptr);
    ~CZVLeaseColorMapView() override;

    CZVLeaseColorMapDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnDraw() override;
    // The map file loaded again into a cleared display map.
    void ShowGOMLeaseColorMap();

    void OnMouseMove(unsigned flags, QPoint point) override;

    // The states of the zoom and pan commands: the base's.
    void OnUpdateZoominButton(QAction* ui) { OnUpdateZoomin(ui); }
    void OnUpdateZoominpercentButton(QAction* ui) { OnUpdateZoomPercent(ui); }
    void OnUpdateUnzoomButton(QAction* ui) { OnUpdateUnzoom(ui); }
    void OnUpdatePanButton(QAction* ui) { OnUpdateCustomPan(ui); }

protected:
    // The view's own fit: a zoomed view keeps its zoom and gets one more,
    // oldest, step back.
    bool FitMapIntoView();
};

class CZVLeaseColorMapLogView : public CView
{
    Q_OBJECT
public:
    static CZVLeaseColorMapLogView* CreateObject() { return new CZVLeaseColorMapLogView(); }
    explicit CZVLeaseColorMapLogView(QWidget* parent = nullptr);
    ~CZVLeaseColorMapLogView() override;
};
