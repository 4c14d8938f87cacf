// CKvTempTreeView: the layer panel beside the map.  A tree of the map's
// layers grouped under "Offshore Layers" (with five sub-groups) and
// "Onshore Layers"; each layer item's image tells whether the layer is on
// (image 3) or off (2), each group's whether it is open (1) or closed (0).
// Clicking a layer's image switches the layer through the layer manager and
// refits the map; double-clicking its label opens its property sheet; the
// context menu "TESTING" offers On, Off, Configure..., Save..., Load... and
// Rebuild....  When the view starts, every layer item follows the layer's
// "ON_OFF" setting.
//
// Derived trees (the map program's, the ZV and 3-D ones) replace the layer
// insertion (V_InsertLayers) and the settings pass (V_ApplySettingsToTree).
#pragma once

#include "KvDispTypes.h"
#include "KvDocView.h"

#include <QPoint>

#include <map>
#include <string>
#include <vector>

class CKvTempDoc;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

class CKvTempTreeView : public CView
{
    Q_OBJECT
public:
    // Item images.
    enum E_KVTREE_COLOR { TREE_GROUP_CLOSED = 0, TREE_GROUP_OPEN = 1, TREE_LAYER_OFF = 2, TREE_LAYER_ON = 3 };
    // Hit-test flags of a click.
    enum { HIT_NOWHERE = 1, HIT_ON_ICON = 2, HIT_ON_LABEL = 4, HIT_ON_BUTTON = 16 };
    // Commands of the context menu.
    enum { ID_TESTING_ON = 32789, ID_TESTING_OFF = 32790, ID_TESTING_CONFIG = 32797, ID_TESTING_SAVE = 32830,
           ID_TESTING_LOAD = 32827, ID_TESTING_REBUILD = 32913 };

    explicit CKvTempTreeView(QWidget* parent = nullptr);
    ~CKvTempTreeView() override;

    CKvTempDoc* GetTempDocument() const;

    // Builds the tree (the document must be set): datasets, refresh switch,
    // field tables, images, layers.
    void BuildInitialTree();
    void OnInitialUpdate() override;

    // Hosts.
    void RefreshTree();
    void ApplySettingsToTree() { V_ApplySettingsToTree(); }
    QTreeWidgetItem* FindLayerHTREEITEM(const std::string& title) const;
    bool GetLayerState(std::string title) const;
    int GetLayerColor(std::string title) const;
    int GetNumberLayersOn() const;
    void GetOnDatasets(std::string title, std::vector<std::string>& datasets);
    void ExternSelectOn(QTreeWidgetItem* item);
    void ExternOffCommand(QTreeWidgetItem* item);

    // Commands on the current item.
    void OnTestingOn();
    void OnTestingOff();
    void OnTestingConfig();
    void OnTestingRebuild();
    // Mouse: a press with its hit flags, a double click, a right click (the
    // context menu; tests replace TrackMenu).
    void OnLButtonDown(QTreeWidgetItem* item, unsigned hitFlags);
    void OnDblclk();
    void OnRclick(QTreeWidgetItem* item);

    // Items.
    QTreeWidget* GetTreeCtrl() const { return m_pTreeCtrl; }
    QTreeWidgetItem* GetCurrentItem() const { return m_hItem; }
    void SetCurrentItem(QTreeWidgetItem* item) { m_hItem = item; }
    static int GetItemImage(const QTreeWidgetItem* item);
    void SetItemImage(QTreeWidgetItem* item, int image);
    static std::string GetItemText(const QTreeWidgetItem* item);
    QTreeWidgetItem* GetFirstVisibleItem() const;
    static bool IsGroupTitle(const std::string& text);
    static const std::string& GetSelectedItem() { return m_strSelectedItem; }
    // The enabled commands of the last context menu (for inspection).
    const std::vector<int>& GetLastMenuEnabled() const { return m_vMenuEnabled; }
    bool HasFieldTables() const { return m_bFieldTables; }

protected:
    virtual void V_BuildImageList();
    virtual void V_RefreshTree();
    virtual void V_InsertLayers(QTreeWidgetItem* group);
    virtual void V_ApplySettingsToTree();
    virtual void V_Fit3DCubeIntoView() {}
    // Shows the context menu; the command chosen, 0 for none.
    virtual int TrackMenu(QMenu& menu, QPoint global);

    QTreeWidgetItem* AddNewItem(const std::string& text, QTreeWidgetItem* parent, QTreeWidgetItem* after,
                                E_KVTREE_COLOR image);
    void SetInitColor(QTreeWidgetItem* item, int image);
    void ApplySettingsToLayer(QTreeWidgetItem* item);
    QTreeWidgetItem* FindLayerDataset(QTreeWidgetItem* item, const std::string& name) const;
    bool GetSubLayerState(QTreeWidgetItem* item, const std::string& title) const;
    void CheckFieldTable();
    void UpdateWhenLButtonDown();

    QPoint m_ptMenu;
    QTreeWidget* m_pTreeCtrl = nullptr;
    QTreeWidgetItem* m_hItem = nullptr;
    std::map<QTreeWidgetItem*, int> m_mapItemColor;
    bool m_bFieldTables = false;
    unsigned m_nHitFlags = HIT_NOWHERE;
    static std::string m_strSelectedItem;

private:
    void OnPress(QTreeWidgetItem* item, unsigned hitFlags);
    unsigned HitFlagsAt(QPoint point, QTreeWidgetItem*& item) const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    int ImageOf(QTreeWidgetItem* item) const { return GetItemImage(item); }
    std::vector<int> m_vMenuEnabled;
};
