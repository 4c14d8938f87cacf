// The map program on the demo database (built once at its default size in
// a temporary folder, removed with the object), started in its main window at 1280 x 900 with the
// standard Gulf of Mexico region map: every area of the region picked on
// the Gulf of Mexico template, its layers on.  Build() builds it as the
// user does (the picks confirmed in the map builder, every layer on queried,
// its items made, drawn and filed, the map fitted and shown in the map
// view, the view's paint finished); Redraw() redraws the built map in the
// view; Open() opens a saved map with File > Open.  The program defines TAMBRIN_HOME_DIR (the product home the
// builder and the geodesy read).
#pragma once

#include "demo_bench_database.h"

#include "KvDbAbsDataMgr.h"
#include "KvDispGL.h"
#include "KvDispGLWidget.h"
#include "KvDispMap.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvLayerMgr.h"
#include "KvMisc.h"
#include "KvSettings.h"
#include "KvSettingKeys.h"
#include "KvSettingsManager.h"
#include "TambrinPCApp.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"
#include "kvregistry.h"

#include <QApplication>
#include <QTimer>

#include <GL/gl.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace regionmap {

constexpr KVCulture kAllCultures = static_cast<KVCulture>(900);

[[noreturn]] inline void Fail(const std::string& message)
{
    std::fprintf(stderr, "map program benchmark: %s\n", message.c_str());
    std::abort();
}

class Program
{
public:
    // `tag`: of the temporary folder.
    explicit Program(const char* tag) : m_db(tag, TAMBRIN_HOME_DIR)
    {
        namespace fs = std::filesystem;
        fs::create_directories(Work());
        // both product keys, so that the first start makes no work folder in the home
        for (const char* const key : {"SOFTWARE\\KORVANE\\TAMBRIN", "SOFTWARE\\KORVANE\\TAMBRIN REPORT"}) {
            kvreg::SetValue(key, "HOME_DIR", TAMBRIN_HOME_DIR);
            kvreg::SetValue(key, "WORK_DIR", Work().string());
        }
        CTambrinPCApp::SetRegistryPaths();
        CKvMisc::SetConnectString("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvMisc::SaveConnectStringToFile(false);

        m_app = std::make_unique<CTambrinPCApp>(std::vector<std::string>{"/s"});
        if (m_app->InitInstance() != CTambrinPCApp::Start::Ready)
            Fail("the map program did not start");
        CTambrinPC3SplitterFrame* frame = m_app->GetMainFrame();
        frame->showNormal();
        frame->resize(1280, 900);
        QApplication::processEvents();
        SetUpRegionMap();
        Build(); // the first build of the program, not measured
    }

    ~Program() { Close(); }

    // Closes the program (the folder stays until the object goes).
    void Close()
    {
        if (!m_app)
            return;
        m_app->GetDocument()->MapChanged(false);
        m_app->GetMainFrame()->close();
        m_app.reset();
    }

    // The whole build as the user waits for it: every area of the region
    // picked, OK in the map builder, the build, and the map view's paint.
    void Build()
    {
        CTambrinPCDoc* doc = Doc();
        for (const std::string& area : m_areas)
            doc->AddTemplate(area + "#ALL");
        QTimer::singleShot(0, [] {
            if (auto* builder = dynamic_cast<CKvGuiQuickOffBldDlg*>(QApplication::activeModalWidget()))
                builder->SendCommand(kvui::IDOK);
        });
        if (!doc->InspectMult())
            Fail("the region map was not built");
        QApplication::processEvents();
        GL().Start();
        glFinish();
    }

    // The map file the last build saved.
    std::string SavedMap() const
    {
        CKvSettingsManager* settings = Doc()->GetSettingsManager();
        const std::string path =
            settings->GetPathName() + CKvSettingsManager::SavedMapName(settings->GetMapName()) + ".map";
        if (!std::filesystem::exists(path))
            Fail("the build saved no map file " + path);
        return path;
    }

    // The region template shown, as before a build or an open.
    void ShowTemplate() { m_app->GetMainFrame()->OnCommand(tambrin::ID_REGION_GULF_MEXICO); }

    // File > Open of the saved map `path` as the user opens it: the dialog
    // answered, the map read and drawn, and the map view's paint.
    void Open(const std::string& path)
    {
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dialog) {
            dialog.SetResult({path}, 1);
            return kvui::IDOK;
        });
        m_app->GetMainFrame()->OnCommand(tambrin::ID_FILE_OPEN);
        CTambrinPCFileDlg::S_SetScript(nullptr);
        if (Doc()->GetState() != CKvDispDoc::STATE_MAP_BUILT)
            Fail("the saved map " + path + " did not open");
        QApplication::processEvents();
        GL().Start();
        glFinish();
    }

    // The built map redrawn in the view, every layer and culture.
    void Redraw()
    {
        GL().Start();
        Map().Redraw(L_ALL_LAYERS, 99, 99, kAllCultures);
        glFinish();
    }

    // Items drawn per layer (those that draw any), by the layer.
    std::map<E_Layer, int> ItemsPerLayer() const
    {
        CKvDispMap& map = Map();
        std::map<E_Layer, int> items;
        for (int id : map.GetLayerList()) {
            const auto layer = static_cast<E_Layer>(id);
            int count = 0;
            std::vector<int> posts;
            map.GetPostList(layer, posts);
            for (int post : posts)
                for (int uset : map.GetUSetList(layer, post))
                    for (int culture : map.GetCultureList(layer, post, uset))
                        count += map.GetCultureCount(layer, post, uset, static_cast<KVCulture>(culture));
            if (count)
                items[layer] = count;
        }
        return items;
    }

    CTambrinPCApp& App() const { return *m_app; }
    CTambrinPCDoc* Doc() const { return m_app->GetDocument(); }
    CKvDispMap& Map() const { return *Doc()->GetDispMap(); }
    CKvDispGL& GL() const { return *m_app->GetMainFrame()->GetMapView()->GetGLContext(); }
    CTambrinPCMapView* View() const { return m_app->GetMainFrame()->GetMapView(); }
    int Width() const { return View()->GetGLWindow()->width(); }
    int Height() const { return View()->GetGLWindow()->height(); }
    // The program's work folder.
    std::filesystem::path Work() const { return m_db.root / "work"; }

private:
    // The Gulf of Mexico template with its layers on; the areas of the
    // region, each picked with all its blocks by Build.
    void SetUpRegionMap()
    {
        m_app->GetMainFrame()->OnCommand(tambrin::ID_REGION_GULF_MEXICO);
        CKvSettingsManager* settings = Doc()->GetSettingsManager();
        // On as the template's tree has them (the layers the build queries):
        // the saved map keeps these, and a map opened from it builds the same.
        CKvLayerMgr* layers = Doc()->GetLayerManager();
        for (E_Layer layer = settings->GetFirstLayer(); layer != 100; layer = settings->GetNextLayer())
            if (CKvSettings* store = settings->GetLayerSettings(layer); store && layer != L_CUSTOM)
                store->SetBoolean(KVS_ON_OFF, layers->GetLayerOn(layer));
        CKvDbAbsDataMgr db;
        db.Connect();
        const int areas = db.Select("select distinct areacode from TAMBRIN.GULF_MEXICO_LBI order by areacode");
        for (int r = 0; r < areas; ++r)
            m_areas.emplace_back(db.GetItem(r, 0));
        db.Disconnect();
    }

    benchdb::DemoDatabase m_db;
    std::unique_ptr<CTambrinPCApp> m_app;
    std::vector<std::string> m_areas;
};

} // namespace regionmap
