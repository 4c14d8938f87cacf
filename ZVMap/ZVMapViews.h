// The panes of the 2-D map frame: the layer tree, grouped into offshore,
// onshore and sub-groups, and the map view with the edit commands.
#pragma once

#include "KvZVViews.h"

#include <string>
#include <vector>

class CZVMapDoc;
class QAction;

class CZVTreeView : public CZVTempTreeView
{
    Q_OBJECT
public:
    static CZVTreeView* CreateObject() { return new CZVTreeView(); }
    explicit CZVTreeView(QWidget* parent = nullptr);
    ~CZVTreeView() override;

    // The layers of a group, by the group item's text; empty for any other
    // text and for "Field Layers" without field data.
    static std::vector<const char*> S_GroupLayers(const std::string& group, bool fieldData);
    // The layers whose on/off state comes from the settings, in order.
    static std::vector<const char*> S_AppliedLayers(bool fieldData);

protected:
    void V_RefreshTree() override;
    void V_InsertLayers(QTreeWidgetItem* group) override;
    void V_ApplySettingsToTree() override;
};

class CZVMapView : public CZVTempView
{
    Q_OBJECT
public:
    enum { ID_ZOOM_AREA = 36507, ID_ZOOM_OUT = 36508, ID_ZOOM_PERCENT = 36509, ID_PAN = 36538,
           ID_CHECK_COORD = 36514, ID_CHECK_DIST = 36515, ID_CONVERTER = 36516, ID_NAD_CONVERT = 36517,
           ID_LOG_IMAGES = 36518, ID_MAP_SETTING = 36531, ID_EDIT_FIRST = 32961, ID_EDIT_LAST = 33005 };

    static CZVMapView* CreateObject() { return new CZVMapView(); }
    explicit CZVMapView(QWidget* parent = nullptr);
    ~CZVMapView() override;

    // The editing mode of an edit command; -1 for ids without one.
    static int S_EditMode(int id);

    CZVMapDoc* GetDocument() const;
    void OnInitialUpdate() override;
    void OnDraw() override;
    void V_RunReportForMap(E_Layer layer, const std::string& area, const std::string& block, int width,
                           int height) override;
    void OnMouseMove(unsigned flags, QPoint point) override;

    // Runs a command of the view; false when it is not one.
    bool OnCommand(int id);
    // Updates a command's action; false when it is not one of the view's.
    bool OnUpdateCommand(int id, QAction* action);
};
