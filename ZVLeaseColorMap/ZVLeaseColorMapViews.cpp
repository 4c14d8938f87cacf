// The lease colour map's layer tree, map view and log pane.
#include "ZVLeaseColorMapViews.h"

#include "KvDispMap.h"
#include "KvDispUtil.h"
#include "KvLayerMgr.h"
#include "KvMapFileSet.h"
#include "KvUtilGeo.h"
#include "ZVLeaseColorMapDoc.h"
#include "ZVLeaseColorMapFrame.h"

#include <QApplication>
#include <QTreeWidget>

#include <cstring>

namespace {

struct LeaseColorGroup
{
    const char* group;
    std::vector<const char*> layers;
};

const std::vector<LeaseColorGroup>& LeaseColorGroups()
{
    static const std::vector<LeaseColorGroup> groups = {
        {"Offshore Layers",
         {"Leases", "Lease Blocks", "Concessions", "Fairways", "3 Mile Lines", "Shorelines", "Final Border"}},
        {"Onshore Layers", {"County Lines", "State Lines", "Land Culture", "Survey Abstract", "Township Section"}},
        {"Shot Points", {"2D Shotpoints", "3D Shotpoints"}},
        {"Misc Well Layers", {"APDs", "Plans", "Platforms"}},
        {"Misc Lease Layers", {"Lease Term Data", "Units", "Planning Area"}},
        {"Field Layers", {"Fields", "Field Blocks", "Sands", "Reservoirs"}},
    };
    return groups;
}

// The layers the settings switch on and off in the tree, in this order.
const char* const kLeaseColorApplyOrder[] = {"Leases",     "Lease Blocks", "Shorelines",  "3 Mile Lines",
                                             "Fairways",   "Concessions",  "Final Border"};

CZVLeaseColorMapFrame* LeaseColorFrameOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CZVLeaseColorMapFrame*>(w))
            return frame;
    return nullptr;
}

} // namespace

// --- layer tree --------------------------------------------------------------

CZVLeaseColorMapTreeView::CZVLeaseColorMapTreeView(QWidget* parent)
    : CZVTempTreeView(parent)
{
}

CZVLeaseColorMapTreeView::~CZVLeaseColorMapTreeView() = default;

std::vector<const char*> CZVLeaseColorMapTreeView::S_GroupLayers(const std::string& group, bool fieldTables)
{
    for (const LeaseColorGroup& row : LeaseColorGroups())
        if (group == row.group) {
            if (group == "Field Layers" && !fieldTables)
                return {};
            return row.layers;
        }
    return {};
}

void CZVLeaseColorMapTreeView::V_RefreshTree()
{
    GetTreeCtrl()->clear();
    m_mapItemColor.clear();
    m_hItem = nullptr;
    QTreeWidgetItem* root = AddNewItem("Offshore Layers", nullptr, nullptr, TREE_GROUP_OPEN);
    V_InsertLayers(root);
}

void CZVLeaseColorMapTreeView::V_InsertLayers(QTreeWidgetItem* group)
{
    if (!group)
        return;
    QTreeWidgetItem* after = nullptr;
    for (const char* layer : S_GroupLayers(GetItemText(group), m_bFieldTables)) {
        after = AddNewItem(layer, group, after, TREE_LAYER_OFF);
        SetInitColor(after, TREE_LAYER_ON);
    }
}

void CZVLeaseColorMapTreeView::V_ApplySettingsToTree()
{
    for (const char* title : kLeaseColorApplyOrder)
        ApplySettingsToLayer(FindLayerHTREEITEM(title));
}

// --- map view ----------------------------------------------------------------

CZVLeaseColorMapView::CZVLeaseColorMapView(QWidget* parent)
    : CZVTempView(parent)
{
}

CZVLeaseColorMapView::~CZVLeaseColorMapView() = default;

CZVLeaseColorMapDoc* CZVLeaseColorMapView::GetDocument() const
{
    return dynamic_cast<CZVLeaseColorMapDoc*>(CView::GetDocument());
}

void CZVLeaseColorMapView::OnInitialUpdate()
{
    CZVLeaseColorMapDoc* doc = GetDocument();
    if (!doc)
        return;
    SetMap(doc->GetDispMap());
    doc->InitializeSettings_First();
    CKvDispView::OnInitialUpdate();
    doc->InitializeSettings_Second();
    ShowGOMLeaseColorMap();
}

void CZVLeaseColorMapView::OnDraw()
{
    CKvTempView::OnDraw();
}

void CZVLeaseColorMapView::ShowGOMLeaseColorMap()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // the file checked whole first, as the map program does: a damaged one
    // is said and nothing of it drawn
    const bool whole = CKvMapFileSet::S_CheckToOpen(CZVLeaseColorMapDoc::S_MapFile());
    if (CKvDispMap* map = GetMap())
        map->Clear(true);
    if (whole)
        LoadMapFromFile(CZVLeaseColorMapDoc::S_MapFile());
    m_nZoomIndex = 0;
    if (CZVLeaseColorMapFrame* frame = LeaseColorFrameOf(this))
        frame->SetActiveView(this, true);
    QApplication::restoreOverrideCursor();
}

void CZVLeaseColorMapView::OnMouseMove(unsigned flags, QPoint point)
{
    if (CZVLeaseColorMapFrame* frame = LeaseColorFrameOf(this))
        frame->SetActiveView(this, true);
    CKvTempView::OnMouseMove(flags, point);
}

bool CZVLeaseColorMapView::FitMapIntoView()
{
    CKvDispMap* map = GetMap();
    if (!GetGLWindow() || !map)
        return false;
    const CRect client = GetClientRect();
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    CZVLeaseColorMapDoc* doc = GetDocument();
    if (doc && doc->GetLayerManager() && doc->GetLayerManager()->GetActiveMap())
        CKvUtilGeo().AddViewport(lowerLeft, upperRight, 0.1);
    const double oldScale = m_dScale;
    CKvDispPoint fittedLowerLeft, fittedUpperRight;
    m_dScale = CKvDispUtil::S_FitMapIntoView(client, lowerLeft, upperRight, fittedLowerLeft, fittedUpperRight);
    if (m_nZoomIndex == 0) {
        map->SetViewPort(fittedLowerLeft, fittedUpperRight);
        m_ptMapMin = fittedLowerLeft;
        m_ptMapMax = fittedUpperRight;
        ResetScrollTotalRange();
        UpdateScrollBar();
        return true;
    }
    m_dqZoomHistory.push_front(KvZoomHistoryEntry{fittedLowerLeft, m_dScale});
    m_dScale = oldScale;
    return true;
}

// --- log pane ----------------------------------------------------------------

CZVLeaseColorMapLogView::CZVLeaseColorMapLogView(QWidget* parent)
    : CView(parent)
{
}

CZVLeaseColorMapLogView::~CZVLeaseColorMapLogView() = default;
