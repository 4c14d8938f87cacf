// The layer tree: the fixed groups and layers, the on/off images, clicks on
// images, labels and buttons, the context menu, configuring and rebuilding
// a layer, and the queries of the hosts.
#include "KvTempTreeView.h"

#include "KvDbDatasetSet.h"
#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempDoc.h"
#include "kvmsgbox.h"

#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

std::string CKvTempTreeView::m_strSelectedItem;

namespace {

constexpr int kImageRole = Qt::UserRole + 1;

const char* const kOffshore = "Offshore Layers";
const char* const kOnshore = "Onshore Layers";
const char* const kGroups[] = {"Offshore Layers", "Onshore Layers", "Shot Points", "Misc Well Layers",
                               "Misc Lease Layers", "Field Layers", "External Data"};

struct Group
{
    const char* title;
    std::vector<const char*> layers;
};

const std::vector<const char*> kOffshoreLayers = {"Wells",     "Leases",       "Lease Blocks", "Pipelines",
                                                  "Prospects", "Concessions",  "Fairways",     "3 Mile Lines",
                                                  "8 G Lines", "Shorelines",   "Water Depth",  "Tick Marks",
                                                  "Final Border", "Custom"};
const std::vector<Group> kSubGroups = {
    {"Shot Points", {"2D Shotpoints", "3D Shotpoints"}},
    {"Misc Well Layers", {"APDs", "Plans", "Platforms"}},
    {"Misc Lease Layers", {"Lease Term Data", "Units", "Planning Area"}},
    {"Field Layers", {"Fields", "Field Blocks", "Sands", "Reservoirs"}},
    {"External Data", {"Shape", "DXF", "Landmark", "KV Drawing"}},
};
const std::vector<const char*> kOnshoreLayers = {"County Lines", "State Lines", "Land Culture", "Survey Abstract",
                                                 "Township Section"};

// The settings pass, in order (field layers only with field tables).
const std::vector<const char*> kApplyOrder = {
    "Wells",          "APDs",           "Plans",       "Leases",          "Lease Term Data", "Planning Area",
    "Lease Blocks",   "Shorelines",     "2D Shotpoints", "3D Shotpoints", "3 Mile Lines",    "8 G Lines",
    "Pipelines",      "Fairways",       "Concessions", "Water Depth",     "Tick Marks",      "Platforms",
    "Prospects",      "Units",          "Final Border", "State Lines",    "County Lines",    "Township Section",
    "Survey Abstract", "Land Culture"};
const std::vector<const char*> kFieldLayers = {"Fields", "Field Blocks", "Reservoirs", "Sands"};
const std::vector<const char*> kExternalOrder = {"KV Drawing", "Shape", "DXF", "Landmark"};

// The layers that can be configured from the tree.
const std::vector<const char*> kConfigurable = {
    "Leases",        "Wells",          "APDs",          "Plans",         "Fairways",       "3 Mile Lines",
    "Shorelines",    "8 G Lines",      "Lease Term Data", "Pipelines",   "Concessions",    "Platforms",
    "Prospects",     "Units",          "Tick Marks",    "Final Border",  "KV Drawing",     "Shape",
    "DXF",           "Landmark",       "Lease Blocks",  "3D Shotpoints", "2D Shotpoints",  "Water Depth",
    "Fields",        "Field Blocks",   "Reservoirs",    "Sands",         "State Lines",    "County Lines",
    "Township Section", "Survey Abstract", "Land Culture", "Planning Area"};

bool Contains(const std::vector<const char*>& list, const std::string& text)
{
    return std::any_of(list.begin(), list.end(), [&text](const char* t) { return text == t; });
}

// 13 x 13 icons: closed group, open group, layer off, layer on.
QIcon MakeIcon(int image)
{
    QPixmap pixmap(13, 13);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    switch (image) {
    case 0:
        painter.setBrush(QColor(230, 200, 90));
        painter.drawRect(1, 3, 10, 8);
        break;
    case 1:
        painter.setBrush(QColor(250, 225, 120));
        painter.drawPolygon(QPolygon({QPoint(1, 11), QPoint(3, 4), QPoint(12, 4), QPoint(10, 11)}));
        break;
    case 2:
        painter.setBrush(Qt::white);
        painter.drawRect(1, 1, 10, 10);
        break;
    default:
        painter.setBrush(QColor(0, 160, 0));
        painter.drawRect(1, 1, 10, 10);
        break;
    }
    return QIcon(pixmap);
}

} // namespace

CKvTempTreeView::CKvTempTreeView(QWidget* parent)
    : CView(parent)
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_pTreeCtrl = new QTreeWidget(this);
    m_pTreeCtrl->setHeaderHidden(true);
    m_pTreeCtrl->setIconSize(QSize(13, 13));
    layout->addWidget(m_pTreeCtrl);
    m_pTreeCtrl->viewport()->installEventFilter(this);
}

CKvTempTreeView::~CKvTempTreeView() = default;

CKvTempDoc* CKvTempTreeView::GetTempDocument() const
{
    return dynamic_cast<CKvTempDoc*>(GetDocument());
}

int CKvTempTreeView::GetItemImage(const QTreeWidgetItem* item)
{
    return item ? item->data(0, kImageRole).toInt() : -1;
}

void CKvTempTreeView::SetItemImage(QTreeWidgetItem* item, int image)
{
    if (!item)
        return;
    item->setData(0, kImageRole, image);
    item->setIcon(0, MakeIcon(image));
}

std::string CKvTempTreeView::GetItemText(const QTreeWidgetItem* item)
{
    return item ? item->text(0).toStdString() : std::string();
}

bool CKvTempTreeView::IsGroupTitle(const std::string& text)
{
    return std::any_of(std::begin(kGroups), std::end(kGroups), [&text](const char* g) { return text == g; });
}

QTreeWidgetItem* CKvTempTreeView::GetFirstVisibleItem() const
{
    QTreeWidgetItem* item = m_pTreeCtrl->itemAt(QPoint(1, 1));
    return item ? item : m_pTreeCtrl->topLevelItem(0);
}

void CKvTempTreeView::BuildInitialTree()
{
    if (CKvTempDoc* doc = GetTempDocument()) {
        doc->GetLayerManager()->QueryDatasets();
        doc->InitRefresh();
    }
    CheckFieldTable();
    V_BuildImageList();
    m_pTreeCtrl->setRootIsDecorated(true);
    V_RefreshTree();
}

void CKvTempTreeView::CheckFieldTable()
{
    m_bFieldTables = !CKvDbDatasetSet::GetDataListVec(DSI_FIELD_HDR).empty();
}

void CKvTempTreeView::V_BuildImageList()
{
    // The four images are painted when an item takes them.
}

QTreeWidgetItem* CKvTempTreeView::AddNewItem(const std::string& text, QTreeWidgetItem* parent, QTreeWidgetItem* after,
                                             E_KVTREE_COLOR image)
{
    QTreeWidgetItem* item = nullptr;
    if (parent) {
        const int index = after ? parent->indexOfChild(after) + 1 : 0;
        item = new QTreeWidgetItem();
        parent->insertChild(index, item);
    } else {
        const int index = after ? m_pTreeCtrl->indexOfTopLevelItem(after) + 1 : 0;
        item = new QTreeWidgetItem();
        m_pTreeCtrl->insertTopLevelItem(index, item);
    }
    item->setText(0, QString::fromStdString(text));
    SetItemImage(item, image);
    return item;
}

void CKvTempTreeView::SetInitColor(QTreeWidgetItem* item, int image)
{
    m_mapItemColor[item] = image;
}

void CKvTempTreeView::V_InsertLayers(QTreeWidgetItem* group)
{
    const std::string title = GetItemText(group);
    std::vector<const char*> layers;
    if (title == kOffshore)
        layers = kOffshoreLayers;
    else if (title == kOnshore)
        layers = kOnshoreLayers;
    for (const Group& g : kSubGroups)
        if (title == g.title)
            layers = g.layers;
    if (title == "Field Layers" && !m_bFieldTables)
        return;
    QTreeWidgetItem* last = nullptr;
    for (const char* layer : layers) {
        last = AddNewItem(layer, group, last, TREE_LAYER_OFF);
        SetInitColor(last, TREE_LAYER_ON);
    }
}

void CKvTempTreeView::V_RefreshTree()
{
    m_pTreeCtrl->clear();
    m_mapItemColor.clear();
    m_hItem = nullptr;
    QTreeWidgetItem* offshore = AddNewItem(kOffshore, nullptr, nullptr, TREE_GROUP_OPEN);
    V_InsertLayers(offshore);
    for (const Group& g : kSubGroups) {
        QTreeWidgetItem* group = AddNewItem(g.title, offshore, offshore->child(offshore->childCount() - 1),
                                            TREE_GROUP_CLOSED);
        V_InsertLayers(group);
    }
    QTreeWidgetItem* onshore = AddNewItem(kOnshore, nullptr, offshore, TREE_GROUP_CLOSED);
    V_InsertLayers(onshore);
}

void CKvTempTreeView::OnInitialUpdate()
{
    CView::OnInitialUpdate();
    if (m_pTreeCtrl->topLevelItemCount() == 0)
        BuildInitialTree();
    QTreeWidgetItem* root = m_pTreeCtrl->topLevelItem(0);
    V_ApplySettingsToTree();
    if (root) {
        m_pTreeCtrl->setCurrentItem(root);
        root->setExpanded(true);
    }
}

QTreeWidgetItem* CKvTempTreeView::FindLayerHTREEITEM(const std::string& title) const
{
    for (QTreeWidgetItemIterator it(m_pTreeCtrl); *it; ++it)
        if (m_mapItemColor.count(*it) && GetItemText(*it) == title)
            return *it;
    return nullptr;
}

void CKvTempTreeView::ApplySettingsToLayer(QTreeWidgetItem* item)
{
    CKvTempDoc* doc = GetTempDocument();
    if (!item || !doc)
        return;
    CKvSettings* settings = doc->GetSettingsMgr()->GetLayerSettings(CKvLayerInfo::GetLayerEnum(GetItemText(item)));
    bool on = false;
    if (!settings || !settings->GetBoolean(KVS_ON_OFF, on))
        return;
    QTreeWidgetItem* previous = m_hItem;
    m_hItem = item;
    if (on)
        OnTestingOn();
    else
        OnTestingOff();
    m_hItem = previous;
}

void CKvTempTreeView::V_ApplySettingsToTree()
{
    std::vector<const char*> order = kApplyOrder;
    if (m_bFieldTables)
        order.insert(order.end(), kFieldLayers.begin(), kFieldLayers.end());
    order.insert(order.end(), kExternalOrder.begin(), kExternalOrder.end());
    order.push_back("Custom");
    for (const char* title : order)
        ApplySettingsToLayer(FindLayerHTREEITEM(title));
}

void CKvTempTreeView::OnTestingOn()
{
    CKvTempDoc* doc = GetTempDocument();
    if (!m_hItem || !doc)
        return;
    const std::string title = GetItemText(m_hItem);
    const int image = GetItemImage(m_hItem);
    if (image == TREE_LAYER_OFF) {
        SetItemImage(m_hItem, TREE_LAYER_ON);
        const E_Layer layer = CKvLayerInfo::GetLayerEnum(title);
        const bool fit = doc->GetLayerManager()->SetLayerOn(layer, true);
        doc->GetLayerManager()->Refresh(layer, true, false);
        const int state = doc->GetState();
        if (state != CKvDispDoc::STATE_REGION_TEMPLATE && state != CKvDispDoc::STATE_AREA_TEMPLATES)
            doc->MapChanged(true);
        if (fit) {
            V_Fit3DCubeIntoView();
            if (CKvDispView* view = doc->V_GetMapView())
                view->FitMapIntoView();
        }
    } else if (image == TREE_GROUP_CLOSED) {
        SetItemImage(m_hItem, TREE_GROUP_OPEN);
    }
    if (title.find("Custom") != std::string::npos)
        doc->SetCustomLayerOnOff(true);
}

void CKvTempTreeView::OnTestingOff()
{
    CKvTempDoc* doc = GetTempDocument();
    if (!m_hItem || !doc)
        return;
    const std::string title = GetItemText(m_hItem);
    if (GetItemImage(m_hItem) > TREE_LAYER_OFF) {
        SetItemImage(m_hItem, TREE_LAYER_OFF);
        const bool fit = doc->GetLayerManager()->SetLayerOn(CKvLayerInfo::GetLayerEnum(title), false);
        if (fit) {
            V_Fit3DCubeIntoView();
            if (CKvDispView* view = doc->V_GetMapView())
                view->FitMapIntoView();
        }
        doc->GetDispMap()->Redraw(L_ALL_LAYERS, CKvDispMap::DISP_SELECT_ALL, CKvDispMap::DISP_SELECT_ALL,
                                  static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES));
        doc->UpdateAllViews(nullptr, 0);
        const int state = doc->GetState();
        if (state != CKvDispDoc::STATE_REGION_TEMPLATE && state != CKvDispDoc::STATE_AREA_TEMPLATES)
            doc->MapChanged(true);
    }
    if (title.find("Custom") != std::string::npos)
        doc->SetCustomLayerOnOff(false);
}

void CKvTempTreeView::ExternSelectOn(QTreeWidgetItem* item)
{
    m_hItem = item;
    m_strSelectedItem = GetItemText(item);
    if (item)
        m_pTreeCtrl->setCurrentItem(item);
}

void CKvTempTreeView::OnPress(QTreeWidgetItem* item, unsigned hitFlags)
{
    m_nHitFlags = hitFlags;
    ExternSelectOn(item);
    UpdateWhenLButtonDown();
}

void CKvTempTreeView::OnLButtonDown(QTreeWidgetItem* item, unsigned hitFlags)
{
    OnPress(item, hitFlags);
}

void CKvTempTreeView::UpdateWhenLButtonDown()
{
    if (!m_hItem)
        return;
    m_strSelectedItem = GetItemText(m_hItem);
    const int image = GetItemImage(m_hItem);
    if (m_nHitFlags & HIT_ON_ICON) {
        if (image == TREE_LAYER_OFF)
            OnTestingOn();
        else if (image > TREE_LAYER_OFF)
            OnTestingOff();
    }
    if (IsGroupTitle(m_strSelectedItem) && (m_nHitFlags & HIT_ON_BUTTON))
        SetItemImage(m_hItem, image == TREE_GROUP_CLOSED ? TREE_GROUP_OPEN : TREE_GROUP_CLOSED);
}

void CKvTempTreeView::OnDblclk()
{
    if (!m_hItem)
        return;
    if (m_nHitFlags & HIT_ON_LABEL)
        OnTestingConfig();
    if (IsGroupTitle(GetItemText(m_hItem)) && (m_nHitFlags & (HIT_ON_ICON | HIT_ON_LABEL | HIT_ON_BUTTON))) {
        const int image = GetItemImage(m_hItem);
        SetItemImage(m_hItem, image == TREE_GROUP_CLOSED ? TREE_GROUP_OPEN : TREE_GROUP_CLOSED);
    }
}

int CKvTempTreeView::TrackMenu(QMenu& menu, QPoint global)
{
    const QAction* chosen = menu.exec(global);
    return chosen ? chosen->data().toInt() : 0;
}

void CKvTempTreeView::OnRclick(QTreeWidgetItem* item)
{
    if (!item)
        return;
    m_hItem = item;
    m_strSelectedItem = GetItemText(item);
    m_pTreeCtrl->setCurrentItem(item);
    m_ptMenu = m_pTreeCtrl->viewport()->mapToGlobal(m_pTreeCtrl->visualItemRect(item).bottomRight());
    m_vMenuEnabled.clear();
    if (IsGroupTitle(m_strSelectedItem))
        return;
    CKvTempDoc* doc = GetTempDocument();
    const int state = doc ? doc->GetState() : 0;
    const bool templates = state == CKvDispDoc::STATE_REGION_TEMPLATE || state == CKvDispDoc::STATE_AREA_TEMPLATES;
    const int image = GetItemImage(item);
    if (image == TREE_LAYER_OFF)
        m_vMenuEnabled = {ID_TESTING_ON, ID_TESTING_CONFIG, ID_TESTING_SAVE, ID_TESTING_LOAD};
    else if (image > TREE_LAYER_OFF) {
        m_vMenuEnabled = {ID_TESTING_OFF, ID_TESTING_CONFIG, ID_TESTING_SAVE, ID_TESTING_LOAD};
        if (!templates)
            m_vMenuEnabled.push_back(ID_TESTING_REBUILD);
    }
    QMenu menu(this);
    QMenu* testing = menu.addMenu("TESTING");
    const struct { int id; const char* text; } commands[] = {
        {ID_TESTING_ON, "On"},         {ID_TESTING_OFF, "Off"},   {ID_TESTING_CONFIG, "Configure..."},
        {ID_TESTING_SAVE, "Save..."},  {ID_TESTING_LOAD, "Load..."}, {ID_TESTING_REBUILD, "Rebuild..."}};
    for (const auto& c : commands) {
        QAction* action = testing->addAction(c.text);
        action->setData(c.id);
        // Save... and Load... have no command in this program: greyed, as a
        // menu command without a handler is, rather than doing nothing.
        const bool handled = c.id != ID_TESTING_SAVE && c.id != ID_TESTING_LOAD;
        action->setEnabled(handled &&
                           std::find(m_vMenuEnabled.begin(), m_vMenuEnabled.end(), c.id) != m_vMenuEnabled.end());
    }
    switch (TrackMenu(*testing, m_ptMenu)) {
    case ID_TESTING_ON: OnTestingOn(); break;
    case ID_TESTING_OFF: OnTestingOff(); break;
    case ID_TESTING_CONFIG: OnTestingConfig(); break;
    case ID_TESTING_REBUILD: OnTestingRebuild(); break;
    default: break; // Save... and Load... are a derived tree's
    }
}

void CKvTempTreeView::OnTestingConfig()
{
    CKvTempDoc* doc = GetTempDocument();
    const std::string title = m_strSelectedItem;
    if (!doc || !Contains(kConfigurable, title))
        return;
    const E_Layer layer = CKvLayerInfo::GetLayerEnum(title);
    CKvSettings* settings = doc->GetSettingsMgr()->GetLayerSettings(layer);
    std::vector<std::string> posts;
    if (!settings || !settings->GetVecString(KVS_POST_LIST, posts) || posts.empty()) {
        const struct { const char* title; const char* kind; const char* what; } empty[] = {
            {"KV Drawing", "drawing", "drawing"}, {"Shape", "shape", "shape"}, {"DXF", "dxf", "DXF"},
            {"Landmark", "landmark", "landmark"}};
        for (const auto& e : empty)
            if (title == e.title)
                KvShowMessage((std::string("Currently there are no imported ") + e.kind + " files.\n" +
                               "To import files, (has to be in the map mode) go to menu File|Import\n" + "to import " +
                               e.what + " files.")
                                  .c_str(),
                              "", KV_MB_OK);
        return;
    }
    if (!doc->GetLayerManager()->ShowLayerDlg(layer, nullptr))
        return;
    ApplySettingsToLayer(m_hItem);
    if (title == "Final Border")
        if (CKvDispView* view = doc->V_GetMapView())
            view->FitMapIntoView();
    const int state = doc->GetState();
    if (state != CKvDispDoc::STATE_REGION_TEMPLATE && state != CKvDispDoc::STATE_AREA_TEMPLATES)
        doc->MapChanged(true);
    if (title == "Wells")
        V_Fit3DCubeIntoView();
}

void CKvTempTreeView::OnTestingRebuild()
{
    CKvTempDoc* doc = GetTempDocument();
    if (!doc)
        return;
    if (KvShowMessage("Are you sure you would like to rebuild this layer?", "", KV_MB_YESNO) != KV_IDYES)
        return;
    // A rebuild that failed or was cancelled leaves the map before it, whole,
    // and the flag as it was: it is no change to save.
    CKvTempDoc::MapKeeper kept(*doc);
    doc->GetDispMap()->ResetOffsetSeqs(L_ALL_LAYERS);
    const bool failed =
        doc->GetLayerManager()->ExecuteQuery(CKvLayerInfo::GetLayerEnum(m_strSelectedItem), true, true, false);
    kept.End(!failed);
    if (!failed)
        doc->MapChanged(true);
}

void CKvTempTreeView::RefreshTree()
{
    if (CKvTempDoc* doc = GetTempDocument()) {
        doc->GetLayerManager()->QueryDatasets();
        doc->InitRefresh();
    }
    V_RefreshTree();
}

bool CKvTempTreeView::GetLayerState(std::string title) const
{
    QTreeWidgetItem* first = GetFirstVisibleItem();
    if (!first || !IsGroupTitle(GetItemText(first)))
        return false;
    for (int i = 0; i < first->childCount(); ++i) {
        QTreeWidgetItem* child = first->child(i);
        if (GetItemText(child) == title)
            return GetItemImage(child) > TREE_LAYER_OFF;
        if (child->childCount() > 0 && GetSubLayerState(child, title))
            return true;
    }
    return false;
}

bool CKvTempTreeView::GetSubLayerState(QTreeWidgetItem* item, const std::string& title) const
{
    for (int i = 0; i < item->childCount(); ++i)
        if (GetItemText(item->child(i)) == title)
            return GetItemImage(item->child(i)) >= TREE_LAYER_ON;
    return false;
}

int CKvTempTreeView::GetLayerColor(std::string title) const
{
    QTreeWidgetItem* first = GetFirstVisibleItem();
    if (!first || !IsGroupTitle(GetItemText(first)))
        return 0;
    for (int i = 0; i < first->childCount(); ++i)
        if (GetItemText(first->child(i)) == title)
            return GetItemImage(first->child(i));
    return 0;
}

int CKvTempTreeView::GetNumberLayersOn() const
{
    QTreeWidgetItem* first = GetFirstVisibleItem();
    if (!first || !IsGroupTitle(GetItemText(first)))
        return 0;
    int count = 0;
    for (int i = 0; i < first->childCount(); ++i)
        count += GetItemImage(first->child(i)) > TREE_LAYER_OFF;
    return count;
}

QTreeWidgetItem* CKvTempTreeView::FindLayerDataset(QTreeWidgetItem* item, const std::string& name) const
{
    if (!item || item->childCount() == 0)
        return nullptr;
    QTreeWidgetItem* first = item->child(0);
    for (int i = 0; i < first->childCount(); ++i)
        if (GetItemText(first->child(i)) == name)
            return first->child(i);
    return nullptr;
}

void CKvTempTreeView::GetOnDatasets(std::string title, std::vector<std::string>& datasets)
{
    QTreeWidgetItem* dataset = FindLayerDataset(FindLayerHTREEITEM(title), "GULF_MEXICO");
    if (!dataset)
        return;
    if (GetItemImage(dataset) <= TREE_LAYER_OFF) {
        ExternSelectOn(dataset);
        OnTestingOn();
        datasets.push_back("GULF_MEXICO");
        return;
    }
    QTreeWidgetItem* parent = dataset->parent();
    for (int i = parent->indexOfChild(dataset); i < parent->childCount(); ++i) {
        if (GetItemImage(parent->child(i)) <= TREE_LAYER_OFF)
            break;
        datasets.push_back(GetItemText(parent->child(i)));
    }
}

void CKvTempTreeView::ExternOffCommand(QTreeWidgetItem* item)
{
    if (!item)
        return;
    QTreeWidgetItem* previous = m_hItem;
    if (GetItemImage(item) > TREE_LAYER_OFF)
        SetItemImage(item, TREE_LAYER_OFF);
    if (item->parent() && GetItemText(item->parent()) == "Datasets" && previous)
        ExternSelectOn(previous);
}

unsigned CKvTempTreeView::HitFlagsAt(QPoint point, QTreeWidgetItem*& item) const
{
    item = m_pTreeCtrl->itemAt(point);
    if (!item)
        return HIT_NOWHERE;
    const QRect rect = m_pTreeCtrl->visualItemRect(item);
    if (point.x() < rect.left())
        return HIT_ON_BUTTON;
    if (point.x() < rect.left() + m_pTreeCtrl->iconSize().width() + 4)
        return HIT_ON_ICON;
    return HIT_ON_LABEL;
}

bool CKvTempTreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_pTreeCtrl->viewport())
        return CView::eventFilter(watched, event);
    if (event->type() != QEvent::MouseButtonPress && event->type() != QEvent::MouseButtonDblClick)
        return false;
    const auto* mouse = static_cast<QMouseEvent*>(event);
    QTreeWidgetItem* item = nullptr;
    const unsigned flags = HitFlagsAt(mouse->position().toPoint(), item);
    if (mouse->button() == Qt::RightButton && event->type() == QEvent::MouseButtonPress) {
        OnRclick(item);
        return true;
    }
    if (mouse->button() != Qt::LeftButton)
        return false;
    if (event->type() == QEvent::MouseButtonDblClick) {
        m_nHitFlags = flags;
        OnDblclk();
        return true;
    }
    OnPress(item, flags);
    return false;
}
