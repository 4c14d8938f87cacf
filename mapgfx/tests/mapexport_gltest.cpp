// The lease-map window through its export on the demo database, as the
// outside programs run it: the data maps of modes 99 and 777 with their
// display-list switches, a lease drawn and picked; the block dialog's pick
// through the window system while the dialog is modal; related areas; the
// multi-post colours and zoomed lease-block layer; the detail and layer
// updates; the map's lease list report.
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapwin_support.h"
#include "mapgfx_multipost.h"
#include "MapWindow_p.h"

#include "KvDbInfo.h"
#include "KvDispGLWidget.h"
#include "KvUtRegistry.h"
#include "KvGuiBlkExtDlg.h"
#include "KvReportRequests.h"
#include "KvWindowMessage.h"
#include "kvmessagebox.h"
#include "kvregistry.h"
#include "kvtestapp.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_settings.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <GL/gl.h>

#include <cstdint>
#include <cstring>
#include <dlfcn.h>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

using mapdemo::Backend;

using ExpMapgfx = const char* (*)(const char*, const char*, const char*, int, const char*, const char*);

const char* ExpRun(int mode)
{
    const auto run = reinterpret_cast<ExpMapgfx>(dlsym(RTLD_DEFAULT, "mapgfx"));
    EXPECT_NE(run, nullptr);
    return run ? run("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", mode, "", "TAMBRIN") : nullptr;
}

// A click delivered through the window system, as a user's is: a window
// that a modal dialog blocks does not get it.
void ExpSystemClick(QPoint at)
{
    CKvGLWidget* gl = grpGLWidget();
    ASSERT_NE(gl, nullptr);
    QWidget* top = gl->window();
    ASSERT_NE(top->windowHandle(), nullptr);
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, gl->mapTo(top, at));
    WinSpin(50);
}

void ExpSetLayerInt(int offset, std::int32_t value)
{
    std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &value, sizeof value);
}

// Leases with lease number, operator and status labels and the lease
// blocks on; `lessees` switches the lessee posting; the rest off.
void ExpLeaseLayers(bool lessees)
{
    layertest::OnlyLeaseBlocksOn();
    ExpSetLayerInt(56, 1);
    ExpSetLayerInt(60, 1);
    ExpSetLayerInt(64, 1);
    ExpSetLayerInt(68, 0);
    ExpSetLayerInt(72, 1);
    ExpSetLayerInt(84, lessees ? 1 : 0);
}

// Loads the data map of the blocks (pick one for one block, else multiple).
void ExpLoadBlocks(const std::vector<std::pair<std::string, std::string>>& blocks)
{
    GrpPickedBlocks& picked = grpPickedBlocks();
    picked.count = 0;
    for (const auto& [area, block] : blocks)
        grpAppendPick(area.c_str(), block.c_str());
    grpSendCommand(blocks.size() == 1 ? 40008 : 40009);
    grpFinishSelection();
}

// The map as drawn now, read back from the map area's buffer.
QImage ExpMapImage()
{
    CKvGLWidget* gl = grpGLWidget();
    if (!gl || !grpMakeCurrent())
        return {};
    grpApplyGLView();
    grpDrawMap();
    glFinish();
    const int w = gl->GetWidth(), h = gl->GetHeight();
    QImage image(w, h, QImage::Format_RGBA8888);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, image.bits());
    return image.mirrored();
}

QRgb ExpPaletteRgb(int index)
{
    const GrpRgb& c = grpPaletteEntry(grpResolveColourIndex(index, 1, grpBackgroundIndex()));
    return qRgb(static_cast<int>(c.r * 255 + 0.5), static_cast<int>(c.g * 255 + 0.5),
                static_cast<int>(c.b * 255 + 0.5));
}

bool ExpNear(QRgb a, QRgb b)
{
    return std::abs(qRed(a) - qRed(b)) <= 8 && std::abs(qGreen(a) - qGreen(b)) <= 8 &&
           std::abs(qBlue(a) - qBlue(b)) <= 8;
}

class MapExportGL : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        mapgfx::GuiSetDefaultSettings();
        layertest::ClearDatasets();
        layertest::SelectDatasets(16, {{"TAMBRIN", "GULF_MEXICO", 3}});
        layertest::SelectDatasets(17, {{"TAMBRIN", "GULF_MEXICO", 6}});
        // Blocks with a current, regular lease to post, and their outline.
        const mapdemo::Rows rows = mapdemo::Query(
            "select distinct l.areacode, l.lbnum from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_LBI i "
            "where l.areacode = i.areacode and l.lbnum = i.lbnum and l.lbext is null and i.lbext is null and "
            "l.plotflg = 'Y' and nvl(l.leflag, 0) < 4 and l.stat in ('PRODUCING', 'OPERATIONS', 'UNIT', "
            "'PRIMARY TERM') order by 1, 2");
        for (const auto& row : rows)
            m_leaseBlocks.push_back({row[0], row[1]});
        ASSERT_GE(m_leaseBlocks.size(), 3u);
    }
    kvui::MessageCapture m_boxes;
    std::vector<std::pair<std::string, std::string>> m_leaseBlocks;
};

struct ExpCase
{
    int mode;
    std::vector<std::pair<std::string, std::string>> blocks;
    bool lessees;
};

} // namespace

// One table over the data modes and block sets: after the load the lists
// that are on are those the switches and the lease settings give, a lease
// of the demo database is drawn in its colour at its label and a click
// there picks its lease number.
TEST_P(MapExportGL, DataMapsSwitchDrawAndPickTheirLeases)
{
    const auto& b = m_leaseBlocks;
    const ExpCase cases[] = {
        {kMapModeQuick, {b[0]}, false},
        {kMapModeReport, {b[1]}, true},
        {kMapModeReport, {b[0], b[1], b[2]}, false},
    };
    for (const ExpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.blocks.size() << " block(s)");
        struct Seen
        {
            std::vector<int> wrongLists;
            std::string lease;
            bool drawn = false;
            std::vector<std::string> picked;
        } seen;
        WinWhenShown([&] {
            ExpLeaseLayers(c.lessees);
            ExpLoadBlocks(c.blocks);
            ASSERT_EQ(grpMapStage(), c.mode) << (m_boxes.Count() ? m_boxes.Texts()[0] : "no box");
            // The switches of the lease settings (L N S O D P = 1 1 1 1 0 lessees).
            const bool P = c.lessees;
            std::vector<std::pair<int, int>> expected = {{299, 1}, {110, 1}, {111, 1}, {220, 0}, {151, 0},
                                                         {280, 0}, {1000, 1}, {1001, 1}, {1002, 1}, {1003, 1},
                                                         {1004, 0}, {1005, P}, {1010, P}, {1015, 0}};
            for (int n = 1006; n <= 1009; ++n)
                expected.push_back({n, P && n != 1009});
            for (int n = 1011; n <= 1014; ++n)
                expected.push_back({n, !P && n != 1014});
            for (const auto& [list, on] : expected)
                if (grpListOn(list) != on)
                    seen.wrongLists.push_back(list);

            // A posted lease with its number text on list 1001.
            const GrpPrimitive* text = nullptr;
            const LeaseRecord* lease = nullptr;
            for (const LeaseRecord* r = grpLeaseList()->head; r && !text; r = r->next) {
                if (!r->posted)
                    continue;
                for (const GrpPrimitive* p = grpDisplayList(1001)->head; p; p = p->next)
                    if (p->type == kPrimText && p->pickId == r->pickId && !p->dim) {
                        text = p;
                        lease = r;
                        break;
                    }
            }
            ASSERT_NE(text, nullptr) << "no lease number posted";
            seen.lease = lease->leaseNumber;
            const QImage image = ExpMapImage();
            const QPoint anchor = WinPixel(grpTextOf(text)->x, grpTextOf(text)->y);
            const QRgb colour = ExpPaletteRgb(mapgfx::GuiGetLayerColor(16, 0));
            QPoint at(-1, -1);
            for (int dy = -12; dy <= 12 && at.x() < 0; ++dy)
                for (int dx = -30; dx <= 30 && at.x() < 0; ++dx) {
                    const QPoint p = anchor + QPoint(dx, dy);
                    if (image.rect().contains(p) && ExpNear(image.pixel(p), colour))
                        at = p;
                }
            seen.drawn = at.x() >= 0;
            ASSERT_TRUE(seen.drawn) << "no pixel of the lease colour at " << seen.lease;
            // The detail pick lists what is under the click; its menu is shut.
            QTimer::singleShot(100, [] {
                if (QWidget* popup = QApplication::activePopupWidget())
                    popup->close();
            });
            grpPickDetails(at.x(), at.y());
            for (int i = 0; i < grpPickRowCount(); ++i)
                if (std::string(grpPickRow(i)->kind) == "Lease")
                    seen.picked.push_back(grpPickRow(i)->label);
        });
        ASSERT_NE(ExpRun(c.mode), nullptr);
        EXPECT_EQ(seen.wrongLists, std::vector<int>{});
        EXPECT_TRUE(seen.drawn);
        EXPECT_NE(std::find(seen.picked.begin(), seen.picked.end(), seen.lease), seen.picked.end())
            << "picked leases do not hold " << seen.lease;
    }
}

// "Select from Map" of the modal block dialog: the window takes the
// user's clicks (through the window system) and the dialog, still up,
// lists the picked block.
TEST_P(MapExportGL, BlockDialogModalPickReturnsTheBlock)
{
    CKvDbInfo logon("TAMBRIN", mapdemo::PasswordOf("TAMBRIN"), "DEMO");
    BlkExtSelection selection;
    CKvGuiBlkExtDlg dlg;
    dlg.SetSqlStatement("unused");
    dlg.SetFieldString("areaname");
    dlg.SetTableName("TAMBRIN.GULF_MEXICO_CONNAM2");
    dlg.SetType(selection, "TAMBRIN");
    std::string block;
    bool dialogUp = false;
    QTimer::singleShot(0, [&] {
        WinWhenShown([&] {
            // The window is the modal one on top: only it takes the user's input.
            EXPECT_EQ(QApplication::activeModalWidget(), grpMainWindow());
            const QPoint at = WinFindPick(1, WinLabelId("17709"));
            ASSERT_GE(at.x(), 0);
            ExpSystemClick(at);
            ASSERT_EQ(grpMapStage(), kMapStageArea) << "the area click did not reach the window";
            block = grpGetPickLabel(1);
            const QPoint b = WinFindPick(1, 1);
            ASSERT_GE(b.x(), 0);
            ExpSystemClick(b);
        });
        dlg.Item<QAbstractButton>(CKvGuiBlkExtDlg::IDC_IMPORTMAP)->click();
        dialogUp = dlg.isVisible();
        dlg.Item<QAbstractButton>(kvui::IDOK)->click();
    });
    dlg.DoModal();
    EXPECT_TRUE(dialogUp);
    ASSERT_FALSE(block.empty());
    EXPECT_EQ(selection.first, std::vector<std::string>{"EUGENE ISLAND"});
    EXPECT_EQ(selection.second, std::vector<std::string>{block});
}

// Picking High Island on the overview adds its related state area.
TEST_P(MapExportGL, PickedAreaBringsItsRelatedArea)
{
    WinWhenShown([] {
        grpSendCommand(40009);
        const QPoint at = WinFindPick(1, WinLabelId("42708"));
        ASSERT_GE(at.x(), 0);
        WinClick(at);
    });
    const char* result = ExpRun(kMapModeBlock);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(std::string(result), "2,300,HIGH ISLAND,,,HIGH ISLAND - S.B.,,,");
}

// The map's lease list report lists the leases of the blocks the map was
// loaded for (its clause counted against a hand query).
TEST_P(MapExportGL, LeaseListOfTheMapHoldsTheLoadedBlocks)
{
    const std::vector<std::pair<std::string, std::string>> blocks = {m_leaseBlocks[0], m_leaseBlocks[1]};
    kvrpt::Recorder recorder;
    kvrpt::SetRecorder(&recorder);
    WinWhenShown([&] {
        ExpLeaseLayers(false);
        ExpLoadBlocks(blocks);
        grpSendCommand(40071);
    });
    ASSERT_NE(ExpRun(kMapModeQuick), nullptr);
    kvrpt::SetRecorder(nullptr);
    ASSERT_EQ(recorder.lists.size(), 1u);
    const std::string clause = recorder.lists[0].clause;
    const mapdemo::Rows mapped = mapdemo::Query(
        "select count(*) from (select areacode stcode, lbnum, lbext from TAMBRIN.GULF_MEXICO_LEH) where " + clause);
    const mapdemo::Rows hand = mapdemo::Query(
        "select count(*) from TAMBRIN.GULF_MEXICO_LEH where lbext is null and ((areacode = '" + blocks[0].first +
        "' and lbnum = " + blocks[0].second + ") or (areacode = '" + blocks[1].first + "' and lbnum = " +
        blocks[1].second + "))");
    ASSERT_EQ(hand.size(), 1u);
    ASSERT_EQ(mapped.size(), 1u) << clause;
    EXPECT_GT(std::stol(hand[0][0]), 0);
    EXPECT_EQ(mapped[0][0], hand[0][0]) << clause;
}

// A map loaded for no picked block has no lease list: it says so.
TEST_P(MapExportGL, LeaseListOfAMapWithoutBlocksRunsNothing)
{
    kvrpt::Recorder recorder;
    kvrpt::SetRecorder(&recorder);
    WinWhenShown([&] {
        grpMapBlocks().count = 0;
        grpSendCommand(40071);
    });
    ASSERT_NE(ExpRun(kMapModeQuick), nullptr);
    kvrpt::SetRecorder(nullptr);
    EXPECT_TRUE(recorder.lists.empty());
    ASSERT_GE(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes.Texts().back(), "The map was not loaded for picked lease blocks: there is no lease list for it.");
}

// Detail update: a newly selected pipeline dataset is loaded and drawn.
TEST_P(MapExportGL, DetailUpdateLoadsTheNewPipelineDataset)
{
    int before = -1, after = -1;
    WinWhenShown([&] {
        ExpLeaseLayers(false);
        ExpSetLayerInt(108, 1);
        // A pipeline dataset without pipelines first.
        layertest::SelectDatasets(21, {{"TAMBRIN", "NO_SUCH_PIPES", 4}});
        ExpLoadBlocks({m_leaseBlocks[0]});
        auto count = [] {
            int n = 0;
            for (const GrpPrimitive* p = grpDisplayList(151)->head; p; p = p->next)
                ++n;
            return n;
        };
        before = count();
        layertest::SelectDatasets(21, {{"TAMBRIN", "GULF_MEXICO", 4}});
        mapgfx::GuiRecords().datasets[mapgfx::GuiKindIndex(21)].selectionChanged = 1;
        grpSendWindowMessage(WM_USER + 7, 0, 0);
        after = count();
    });
    ASSERT_NE(ExpRun(kMapModeQuick), nullptr);
    EXPECT_EQ(before, 0);
    EXPECT_GT(after, 0);
}

// Layer update of the wells alone: the well items take the dataset colour,
// the log, tops and velocity markers keep theirs.
TEST_P(MapExportGL, WellsLayerUpdateKeepsTheMarkerColours)
{
    std::vector<int> colours;
    WinWhenShown([&] {
        layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 5}});
        GrpDrawRecord& r = grpDrawRecord();
        grpSetPickLabelKey(7, "WELL-7", 0);
        for (int list : {220, 228, 229, 230}) {
            grpClearDisplayList(list);
            r.list = list;
            r.pickId = 7;
            r.colour = static_cast<short>(list == 220 ? 1 : list - 220);
            r.code = 2;
            r.size = 10;
            r.x1 = r.y1 = 0;
            grpAddDrawRecord();
        }
        mapgfx::GuiClearRedraw();
        ExpSetLayerInt(40, 1); // wells redraw
        grpSendWindowMessage(WM_USER + 3, 0, 0);
        for (int list : {220, 228, 229, 230})
            colours.push_back(grpDisplayList(list)->head ? grpDisplayList(list)->head->colour : -1);
    });
    ASSERT_NE(ExpRun(kMapModeQuick), nullptr);
    EXPECT_EQ(colours, (std::vector<int>{5, 8, 9, 10}));
}

// The quick map without a work folder: what the window says of it is said
// while it opens; its close saves nothing and says nothing more.
TEST_P(MapExportGL, WithoutAWorkFolderTheQuickMapsCloseSaysNothing)
{
    const std::string key = CKvUtRegistry::S_GetWorkPath(), name = CKvUtRegistry::S_GetWorkKey();
    std::string kept;
    ASSERT_TRUE(kvreg::GetValue(key, name, kept));
    kvreg::SetValue(key, name, "");
    std::vector<std::string> shown;
    WinWhenShown([&] { shown = m_boxes.Texts(); });
    ExpRun(kMapModeQuick);
    kvreg::SetValue(key, name, kept);
    EXPECT_EQ(m_boxes.Texts(), shown);
    for (const std::string& text : shown)
        EXPECT_EQ(text, CKvUtRegistry::S_WorkFolderNotSet());
}

INSTANTIATE_TEST_SUITE_P(Demo, MapExportGL, ::testing::Values(Backend::File),
                         [](const testing::TestParamInfo<Backend>& info) { return mapdemo::BackendName(info.param); });
