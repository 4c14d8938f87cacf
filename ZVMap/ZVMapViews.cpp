// The 2-D map frame's layer tree and map view.
#include "ZVMapViews.h"

#include "ZVMapDoc.h"
#include "ZVMapFrame.h"

#include "KvDispMap.h"

#include <QAction>
#include <QTreeWidget>

namespace {

struct ZVMapGroup
{
    const char* group;
    std::vector<const char*> layers;
};

const std::vector<ZVMapGroup>& ZVMapGroups()
{
    static const std::vector<ZVMapGroup> groups = {
        {"Offshore Layers",
         {"Wells", "Leases", "Lease Blocks", "Pipelines", "Prospects", "Concessions", "Fairways", "3 Mile Lines",
          "8 G Lines", "Shorelines", "Water Depth", "Tick Marks", "Custom"}},
        {"Shot Points", {"2D Shotpoints", "3D Shotpoints"}},
        {"Misc Well Layers", {"APDs", "Plans", "Platforms"}},
        {"Misc Lease Layers", {"Lease Term Data", "Units", "Planning Area"}},
        {"Field Layers", {"Fields", "Field Blocks", "Sands", "Reservoirs"}},
        {"Onshore Layers", {"County Lines", "State Lines", "Land Culture", "Survey Abstract", "Township Section"}},
    };
    return groups;
}

const char* const kZVMapSubGroups[] = {"Shot Points", "Misc Well Layers", "Misc Lease Layers", "Field Layers"};

const char* const kZVMapApplied[] = {"Wells",        "APDs",          "Plans",         "Leases",
                                     "Lease Blocks", "Shorelines",    "2D Shotpoints", "3D Shotpoints",
                                     "3 Mile Lines", "8 G Lines",     "Pipelines",     "Fairways",
                                     "Concessions",  "Water Depth",   "Tick Marks",    "Platforms",
                                     "State Lines",  "County Lines",  "Township Section", "Survey Abstract",
                                     "Land Culture", "Custom"};
const char* const kZVMapAppliedFields[] = {"Field Blocks", "Fields", "Reservoirs", "Sands"};

// Edit commands and the editor's modes.
const std::pair<int, int> kZVMapEditModes[] = {
    {32961, 6},  {32963, 10}, {32964, 13}, {32965, 14}, {32966, 11}, {32967, 12}, {32968, 19},
    {32969, 20}, {32970, 24}, {32971, 7},  {33002, 25}, {33003, 28}, {33004, 29}, {33005, 30},
};

CZVMapFrame* ZVMapFrameOf(QWidget* widget)
{
    for (QWidget* w = widget; w; w = w->parentWidget())
        if (auto* frame = qobject_cast<CZVMapFrame*>(w))
            return frame;
    return nullptr;
}

} // namespace

// --- layer tree --------------------------------------------------------------

CZVTreeView::CZVTreeView(QWidget* parent) : CZVTempTreeView(parent) {}

CZVTreeView::~CZVTreeView() = default;

std::vector<const char*> CZVTreeView::S_GroupLayers(const std::string& group, bool fieldData)
{
    for (const ZVMapGroup& row : ZVMapGroups())
        if (group == row.group) {
            if (group == "Field Layers" && !fieldData)
                return {};
            return row.layers;
        }
    return {};
}

std::vector<const char*> CZVTreeView::S_AppliedLayers(bool fieldData)
{
    std::vector<const char*> layers(std::begin(kZVMapApplied), std::end(kZVMapApplied));
    if (fieldData)
        layers.insert(layers.end(), std::begin(kZVMapAppliedFields), std::end(kZVMapAppliedFields));
    return layers;
}

void CZVTreeView::V_RefreshTree()
{
    GetTreeCtrl()->clear();
    m_mapItemColor.clear();
    m_hItem = nullptr;
    QTreeWidgetItem* offshore = AddNewItem("Offshore Layers", nullptr, nullptr, TREE_GROUP_OPEN);
    V_InsertLayers(offshore);
    for (const char* group : kZVMapSubGroups) {
        QTreeWidgetItem* last = offshore->childCount() ? offshore->child(offshore->childCount() - 1) : nullptr;
        V_InsertLayers(AddNewItem(group, offshore, last, TREE_GROUP_CLOSED));
    }
    QTreeWidget* tree = GetTreeCtrl();
    QTreeWidgetItem* lastRoot = tree->topLevelItemCount() ? tree->topLevelItem(tree->topLevelItemCount() - 1) : nullptr;
    V_InsertLayers(AddNewItem("Onshore Layers", nullptr, lastRoot, TREE_GROUP_CLOSED));
}

void CZVTreeView::V_InsertLayers(QTreeWidgetItem* group)
{
    if (!group)
        return;
    QTreeWidgetItem* after = nullptr;
    for (const char* layer : S_GroupLayers(GetItemText(group), m_bFieldTables)) {
        after = AddNewItem(layer, group, after, TREE_LAYER_OFF);
        SetInitColor(after, TREE_LAYER_ON);
    }
}

void CZVTreeView::V_ApplySettingsToTree()
{
    for (const char* title : S_AppliedLayers(m_bFieldTables))
        ApplySettingsToLayer(FindLayerHTREEITEM(title));
}

// --- map view ----------------------------------------------------------------

CZVMapView::CZVMapView(QWidget* parent) : CZVTempView(parent) {}

CZVMapView::~CZVMapView() = default;

int CZVMapView::S_EditMode(int id)
{
    for (const auto& [command, mode] : kZVMapEditModes)
        if (command == id)
            return mode;
    return -1;
}

CZVMapDoc* CZVMapView::GetDocument() const
{
    return dynamic_cast<CZVMapDoc*>(CView::GetDocument());
}

void CZVMapView::OnInitialUpdate()
{
    if (CZVMapDoc* doc = GetDocument())
        SetMap(doc->GetDispMap());
    CKvTempView::OnInitialUpdate();
}

void CZVMapView::OnDraw()
{
    CKvTempView::OnDraw();
}

void CZVMapView::V_RunReportForMap(E_Layer layer, const std::string& area, const std::string& block, int width,
                                   int height)
{
    CKvDispView::V_RunReportForMap(layer, area, block, width, height);
}

void CZVMapView::OnMouseMove(unsigned flags, QPoint point)
{
    CKvTempView::OnMouseMove(flags, point);
    if (CZVMapFrame* frame = ZVMapFrameOf(this)) {
        frame->SetActiveView(this, true);
        frame->ShowPointerPosition(GetMapPosition(point));
    }
}

bool CZVMapView::OnCommand(int id)
{
    switch (id) {
    case ID_ZOOM_AREA:
        OnZoominButton();
        return true;
    case ID_ZOOM_OUT:
        OnUnzoomButton();
        return true;
    case ID_ZOOM_PERCENT:
        OnZoomPercentButton();
        return true;
    case ID_PAN:
        OnCustomPan();
        return true;
    case ID_CHECK_COORD:
        OnToolCheckCoord();
        return true;
    case ID_CHECK_DIST:
        OnToolCheckDist();
        return true;
    case ID_CONVERTER:
        OnToolConverter();
        return true;
    case ID_NAD_CONVERT:
        OnToolNadConvert();
        return true;
    case ID_LOG_IMAGES:
        OnToolLogimages();
        return true;
    case ID_MAP_SETTING:
        OnMapProperty();
        return true;
    default:
        break;
    }
    if (id < ID_EDIT_FIRST || id > ID_EDIT_LAST)
        return false;
    // Ids of the range without a mode do nothing.
    const int mode = S_EditMode(id);
    if (mode >= 0)
        V_OnCustomButtonClick(mode);
    return true;
}

bool CZVMapView::OnUpdateCommand(int id, QAction* action)
{
    switch (id) {
    case ID_ZOOM_AREA:
        OnUpdateZoomin(action);
        return true;
    case ID_ZOOM_OUT:
        OnUpdateUnzoom(action);
        return true;
    case ID_ZOOM_PERCENT:
        OnUpdateZoomPercent(action);
        return true;
    case ID_PAN:
        OnUpdateCustomPan(action);
        return true;
    case ID_LOG_IMAGES:
        OnUpdateToolLogImages(action);
        return true;
    default:
        break;
    }
    const int mode = S_EditMode(id);
    if (mode < 0)
        return false;
    V_OnCustomCommandUI(action, mode);
    return true;
}
