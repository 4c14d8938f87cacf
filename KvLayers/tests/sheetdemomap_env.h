// A map of the demo database with one layer built, for the end-to-end
// tests of the layers' own sheets in the layer manager's property dialog.
#pragma once

// first: the demo model has members that Qt names as macros
#include "demomap_env.h"

#include "layers_env.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvDispOrder.h"
#include "KvLayerMgr.h"
#include "KvLayerPostDlg.h"
#include "KvSettingsManager.h"
#include "kvtestapp.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <string>
#include <vector>

namespace layertest
{

class SheetDemoMapTest : public LayerTest
{
protected:
    // The demo service of the size (DemoService) opened, and the map over
    // the box at 1:500000.
    void OpenDemoMap(int wells, int blocks, double latMin, double latMax, double lonMin, double lonMax)
    {
        std::string error;
        const std::string service = DemoService(wells, blocks, error);
        ASSERT_FALSE(service.empty()) << "the demo database was not built: " << error;
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, service);
        CKvDbDatasetSet::Clear();
        m_bounds.SetLatMin(latMin);
        m_bounds.SetLatMax(latMax);
        m_bounds.SetLonMin(lonMin);
        m_bounds.SetLonMax(lonMax);
        m_bounds.SetScale(500000);
        m_map.map.GetScissors()->CreateLLBounds(m_bounds);
    }

    // A test's set-up on the small demo service (20 wells, 100 blocks),
    // with the map over the box.
    void OpenSmallDemoMap(double latMin, double latMax, double lonMin, double lonMax)
    {
        kvui::TestApplication();
        LayerTest::SetUp();
        OpenDemoMap(20, 100, latMin, latMax, lonMin, lonMax);
    }

    // The layer on, built, and the map live.
    void Build(E_Layer layer)
    {
        m_settingsMgr.GetLayerSettings(layer)->SetBoolean("ON_OFF", true);
        m_mgr.SetSettingsManager(&m_settingsMgr);
        m_mgr.SetMap(&m_map.map);
        m_mgr.SetBounds(&m_bounds);
        m_mgr.GetQueryOrder()->AddLayer(layer);
        m_mgr.SetLayerOn(layer, true);
        ASSERT_FALSE(m_mgr.ExecuteQuery(L_ALL_LAYERS, true, false, false));
        m_mgr.SetActiveMap(true);
    }

    // What a draw of the layer gives, of one kind, in one culture (-1: any).
    std::vector<T_KV_RECORDED> Draw(E_Layer layer, const char* kind, int culture = -1)
    {
        m_map.Forget();
        m_map.map.Draw(layer, 99, 99, static_cast<KVCulture>(CKvDispMap::DISP_ALL_CULTURES), false);
        return m_map.Drawn(layer, kind, -1, -1, culture);
    }

    // Runs `act` on the first visible modal Dialog that `poll` meets, and
    // counts it in `runs`.
    template <class Dialog> static void WhenModal(QTimer& poll, int& runs, const std::function<void(Dialog&)>& act)
    {
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&poll, &runs, act] {
            auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            ++runs;
            act(*dialog);
        });
        poll.start();
    }

    // The layer's property dialog with its sheet of type Sheet: `act` on it,
    // then OK.  The number of dialogs met.
    template <class Sheet> int Configure(E_Layer layer, const std::function<void(Sheet&)>& act)
    {
        int runs = 0;
        QTimer poll;
        WhenModal<CKvLayerPostDlg>(poll, runs, [&act](CKvLayerPostDlg& dialog) {
            if (auto* sheet = dialog.findChild<Sheet*>())
                act(*sheet);
            else
                ADD_FAILURE() << "not the layer's sheet";
            dialog.SendCommand(CKvLayerPostDlg::IDC_OK);
        });
        m_mgr.ShowLayerDlg(layer, nullptr);
        return runs;
    }

    CKvSettingsManager m_settingsMgr{true};
    RecordingMap m_map{&m_bounds};
    CKvLayerMgr m_mgr;
};

} // namespace layertest
