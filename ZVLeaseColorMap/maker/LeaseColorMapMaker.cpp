// Builds the Gulf of Mexico lease colour map with a template document, its
// layer tree and map view in a window of its own, and saves it.
#include "LeaseColorMapMaker.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvDispView.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerInfo.h"
#include "KvLayerMgr.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "KvTempDoc.h"
#include "KvTempTreeView.h"
#include "KvTempView.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <memory>

namespace leasecolormap {

namespace {

const char* const kLeaseColorProjectionText = "115 UTM";

class MakerDoc : public CKvTempDoc
{
public:
    CKvDispView* V_GetMapView() override { return dynamic_cast<CKvDispView*>(GetView(1)); }
    CKvTempTreeView* V_GetTreeView() override { return dynamic_cast<CKvTempTreeView*>(GetView(0)); }
    using CKvTempDoc::OnGulfMexicoTemplate;
};

bool WaitUntil(const std::function<bool()>& done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 20000)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

} // namespace

const std::vector<const char*>& OffshoreLayers()
{
    static const std::vector<const char*> layers = {"Leases",       "Lease Blocks", "Concessions", "Fairways",
                                                    "3 Mile Lines", "Shorelines",   "Final Border"};
    return layers;
}

bool MakeMap(const std::string& folder, std::string& error)
{
    kvui::MessageCapture boxes; // a box would wait for a user nobody is
    MakerDoc doc;
    if (!doc.OnNewDocument()) {
        error = "the template document could not be made";
        return false;
    }
    QWidget window;
    auto* tree = new CKvTempTreeView(&window);
    auto* view = new CKvTempView(&window);
    tree->SetDocument(&doc);
    view->SetDocument(&doc);
    view->SetMap(doc.GetDispMap());
    tree->setGeometry(0, 0, 200, 768);
    view->setGeometry(200, 0, 1024, 768);
    window.resize(1224, 768);
    window.show();
    if (!WaitUntil([view] { return view->IsGLCreated(); })) {
        error = "no OpenGL window";
        return false;
    }
    tree->OnInitialUpdate();
    view->OnInitialUpdate();
    doc.OnGulfMexicoTemplate();

    CKvSettingsManager* settings = doc.GetSettingsMgr();
    std::vector<E_Layer> wanted;
    for (const char* title : OffshoreLayers())
        wanted.push_back(CKvLayerInfo::GetLayerEnum(title));
    for (E_Layer layer = settings->GetFirstLayer(); layer != 100; layer = settings->GetNextLayer())
        if (CKvSettings* store = settings->GetLayerSettings(layer))
            store->SetBoolean(KVS_ON_OFF, std::find(wanted.begin(), wanted.end(), layer) != wanted.end());
    tree->ApplySettingsToTree();

    CKvDbAbsDataMgr db;
    if (!db.Connect()) {
        error = "no database connection";
        return false;
    }
    const int areas = db.Select("select distinct areacode from TAMBRIN.GULF_MEXICO_LBI order by areacode");
    for (int r = 0; r < areas; ++r)
        doc.AddTemplate(std::string(db.GetItem(r, 0)) + "#ALL");
    db.Disconnect();
    if (areas <= 0) {
        error = "the database holds no lease blocks";
        return false;
    }
    QTimer::singleShot(0, [] {
        if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget())) {
            // the module shows the map in its own projection, chosen as the
            // user chooses it
            if (auto* projections = builder->Item<QComboBox>(CKvGuiQuickOffBldDlg::IDC_PROJECTION)) {
                const int index = projections->findText(kLeaseColorProjectionText);
                if (index >= 0) {
                    projections->setCurrentIndex(index);
                    emit projections->activated(index);
                }
            }
            builder->SendCommand(kvui::IDOK);
        }
    });
    if (!doc.InspectMult()) {
        error = "the map was not built";
        for (const std::string& text : boxes.Texts())
            error += ": " + text;
        return false;
    }
    QApplication::processEvents();
    int blocks = 0;
    {
        CKvDispMap* map = doc.GetDispMap();
        std::vector<int> posts;
        map->GetPostList(L_LEASE_BLOCKS, posts);
        for (int post : posts)
            for (int uset : map->GetUSetList(L_LEASE_BLOCKS, post))
                for (int culture : map->GetCultureList(L_LEASE_BLOCKS, post, uset))
                    blocks += map->GetCultureCount(L_LEASE_BLOCKS, post, uset, static_cast<KVCulture>(culture));
    }
    if (blocks == 0) {
        error = "the built map holds no lease blocks";
        for (const std::string& text : boxes.Texts())
            error += ": " + text;
        return false;
    }

    std::string target = folder;
    if (!target.empty() && target.back() != '\\' && target.back() != '/')
        target += "\\";
    const std::string name = "Gulf_Of_Mexico";
    if (!settings->SaveMapAs(target, name, true, false)) {
        error = "the map settings could not be written to " + kvfs::NativePath(target + name + ".mpi");
        return false;
    }
    if (!view->SaveMapToFile(target + name + ".map", false)) {
        error = "the map could not be written to " + kvfs::NativePath(target + name + ".map");
        return false;
    }
    doc.MapChanged(false);
    return true;
}

} // namespace leasecolormap
