// The editor on a freshly built demo database: well search by API number
// and by area, block and well number (the typed text bound, never pasted
// into the statement), colour fill of a lease block from its outline
// vertices, and snapping to the nearest corner of the demo blocks.  The
// expectations come from the builder's own model of the blocks and from
// statements the test runs itself.
// The builder's headers come before Qt's, whose "slots" keyword they use
// as a name.
#include "demo_areas.h"
#include "demo_database.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvGuiClearCustomObjDlg.h"
#include "KvGuiWellSearch.h"
#include "KvUtilLLdrv.h"
#include "edit_testenv.h"
#include "kvmessagebox.h"

#include <QComboBox>
#include <QRadioButton>

#include <cmath>
#include <set>

using edittest::DialogScript;
using edittest::EditView;

namespace {

namespace fs = std::filesystem;

constexpr int kBlocks = 400;
constexpr int kLouisianaSouth = 3; // zone of the first blocks the demo fills

typedef std::vector<std::vector<std::string>> Rows;

class DemoEdit : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        const auto& install = gltest::GLEnvironment::Install();
        demodb::Options options;
        options.home = std::getenv("TAMBRIN_BINARY_DIR");
        options.oracleHome = (install.home / "oracle").string();
        options.tambrinPassword = demodb::kDefaultTambrinPassword;
        options.ownerPassword = demodb::kDefaultOwnerPassword;
        options.sizes.wells = 200;
        options.sizes.blocks = kBlocks;
        demodb::BuildReport report;
        s_built = demodb::BuildDemoDatabase(options, report, s_error);
    }

    void SetUp() override
    {
        ASSERT_TRUE(s_built) << "the demo database was not built: " << s_error;
        CKvDbInfo("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
        CKvDbDatasetSet::Clear();
    }

    // Rows of a statement the test trusts (its own literals).
    static Rows Query(const std::string& sql)
    {
        Rows rows;
        CKvDbAbsDataMgr mgr;
        mgr.Connect();
        const int n = mgr.Select(sql);
        for (int r = 0; r < n; ++r) {
            std::vector<std::string> row;
            for (int c = 0; c < mgr.NumberOfCols(); ++c)
                row.push_back(mgr.GetItem(r, c));
            rows.push_back(std::move(row));
        }
        mgr.Disconnect();
        return rows;
    }

    // A well symbol (a filled circle) and its number label on the Wells
    // layer, both keyed by the well id; returns the symbol's pick id.
    static unsigned AddWell(EditView& view, const std::string& id, int x, int y)
    {
        auto* symbol = new CKvDispCircle(edittest::MapOf(x, y), 3.0);
        symbol->SetFill(true);
        const unsigned pickId = view.Add(symbol, L_WELLS, C_CULT_WELL_BOTTOM, id);
        auto* label = new CKvDispText;
        label->SetLabel(id);
        label->SetPoint(edittest::MapOf(x, y + 8));
        label->SetVertHeight(4.0f);
        view.Add(label, L_WELLS, 222, id);
        return pickId;
    }

    // The ids of the selected well symbols.
    static std::set<std::string> SelectedWells(EditView& view)
    {
        std::set<std::string> ids;
        for (const CKvDisplayItem* item : view.editor->GetPickedItemList())
            if (item->GetCultureID() == C_CULT_WELL_BOTTOM)
                ids.insert(item->GetID());
        return ids;
    }

    // Runs the Well Search command with the dialog filled by `fill`.
    static void SearchWells(EditView& view, std::function<void(kvui::KvDialog&)> fill)
    {
        DialogScript script([fill](kvui::KvDialog& d) {
            fill(d);
            DialogScript::Press(d, kvui::IDOK);
        });
        view.Command(EM_WELL_SEARCH);
        EXPECT_EQ(script.Runs(), 1);
    }

    static bool s_built;
    static std::string s_error;
};

bool DemoEdit::s_built = false;
std::string DemoEdit::s_error;

std::set<std::string> Column(const Rows& rows, size_t column)
{
    std::set<std::string> values;
    for (const auto& row : rows)
        values.insert(row[column]);
    return values;
}

} // namespace

TEST_F(DemoEdit, WellSearchByApiNumberSelectsTheWellAndItsLabels)
{
    const Rows wells = Query("select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR order by well_id");
    ASSERT_GE(wells.size(), 3u);
    EditView view;
    std::vector<unsigned> symbols;
    for (int i = 0; i < 3; ++i)
        symbols.push_back(AddWell(view, wells[i][0], 40 + 50 * i, 100));
    view.Refresh();
    view.editor->SetScale(1.0);

    QStringList offered;
    SearchWells(view, [&](kvui::KvDialog& d) {
        d.CheckDlgButton(CKvGuiWellSearch::IDC_RADIO_API, true);
        auto* combo = d.Item<QComboBox>(CKvGuiWellSearch::IDC_API_NUMBER);
        for (int i = 0; i < combo->count(); ++i)
            offered << combo->itemText(i);
        combo->setCurrentIndex(1);
    });
    EXPECT_EQ(offered, QStringList({QString::fromStdString(wells[0][0]), QString::fromStdString(wells[1][0]),
                                    QString::fromStdString(wells[2][0])}));
    EXPECT_EQ(SelectedWells(view), std::set<std::string>{wells[1][0]});
    EXPECT_EQ(view.editor->GetItemsCount(), 2) << "the symbol and its number label";
    EXPECT_TRUE(view.editor->GetWellSearchShown());
    EXPECT_EQ(view.editor->GetCurMode(), EM_WELL_SEARCH);
    EXPECT_FALSE(view.editor->V_OnItemClick(QPoint(40, 100))) << "a click in the search results selects nothing";

    view.Command(EM_WELL_SEARCH); // pressed again: the results end
    EXPECT_EQ(view.editor->GetCurMode(), EM_IDLE);
    EXPECT_EQ(view.editor->GetItemsCount(), 0);
    EXPECT_FALSE(view.editor->GetWellSearchShown());
}

TEST_F(DemoEdit, WellSearchByAreaBlockAndWellFindsWhatTheTablesHold)
{
    const Rows blocks = Query("select surf_area, surf_block, count(*) from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE "
                              "group by surf_area, surf_block having count(*) > 1 order by surf_area, surf_block");
    ASSERT_FALSE(blocks.empty()) << "a block with several wells";
    const std::string area = blocks[0][0], block = blocks[0][1];
    const Rows inBlock = Query("select hdr.well_id, hdr.well_number from TAMBRIN.GULF_MEXICO_WELL_HDR hdr, "
                               "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where hdr.refnum = o.refnum and o.surf_area = '" +
                               area + "' and o.surf_block = " + block);
    ASSERT_GE(inBlock.size(), 2u);
    ASSERT_FALSE(inBlock[0][1].empty()) << "a well number to search for";
    const Rows others = Query("select hdr.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR hdr, "
                              "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where hdr.refnum = o.refnum and o.surf_area <> '" +
                              area + "'");
    ASSERT_GE(others.size(), 2u);

    EditView view;
    int x = 20;
    for (const auto& row : inBlock)
        AddWell(view, row[0], x += 15, 60);
    for (size_t i = 0; i < 2; ++i)
        AddWell(view, others[i][0], x += 15, 60);
    view.Refresh();

    struct Case
    {
        std::string what, area, block, well;
        std::set<std::string> expected;
    } cases[] = {
        {"area and block", area, block, "_", Column(inBlock, 0)},
        {"one well of the block", area, block, inBlock[0][1], {}},
        {"a typed quote stays a value", area, block, "1' or '1'='1", {}},
        {"area only", area, "", "_", {}},
    };
    // the well number picks the wells of the block that carry it
    for (const auto& row : inBlock)
        if (row[1] == inBlock[0][1])
            cases[1].expected.insert(row[0]);
    // every well of the area on the map
    for (const auto& row : Query("select hdr.well_id from TAMBRIN.GULF_MEXICO_WELL_HDR hdr, "
                                 "TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where hdr.refnum = o.refnum and o.surf_area = '" +
                                 area + "'"))
        if (Column(inBlock, 0).count(row[0]))
            cases[3].expected.insert(row[0]);

    for (const Case& c : cases) {
        SearchWells(view, [&](kvui::KvDialog& d) {
            d.Item<QRadioButton>(CKvGuiWellSearch::IDC_RADIO_ABE)->click();
            d.SetDlgItemText(CKvGuiWellSearch::IDC_AREA, c.area);
            d.SetDlgItemText(CKvGuiWellSearch::IDC_BLOCK, c.block);
            d.SetDlgItemText(CKvGuiWellSearch::IDC_WELL_NUMBER, c.well);
        });
        EXPECT_EQ(SelectedWells(view), c.expected) << c.what;
        EXPECT_TRUE(view.editor->GetWellSearchShown()) << c.what;
        view.Command(EM_WELL_SEARCH); // ends the results
    }
}

TEST_F(DemoEdit, ColourFillFilesTheBlockOutlineFromItsVertices)
{
    const Rows lbi = Query("select areacode, lbnum, nvl(lbext,' '), refnum from TAMBRIN.GULF_MEXICO_LBI "
                           "where refnum = 1");
    ASSERT_EQ(lbi.size(), 1u);
    const std::vector<demodb::Block> blocks = demodb::ChooseBlocks(demodb::AllBlocks(), kBlocks);
    ASSERT_EQ(blocks[0].refnum, 1);
    ASSERT_EQ(demodb::GulfAreas()[static_cast<size_t>(blocks[0].area)].zone, kLouisianaSouth);
    const auto corners = demodb::GridCorners(blocks[0]);

    EditView view;
    view.bounds.SetPrimeProj(kLouisianaSouth);
    auto* label = new CKvDispText;
    label->SetLabel(lbi[0][1]);
    label->SetPoint(edittest::MapOf(100, 100));
    label->SetVertHeight(8.0f);
    view.Add(label, L_LEASE_BLOCKS, C_CULT_LB_TEXT, lbi[0][0] + "#" + lbi[0][1] + "#" + lbi[0][2]);
    auto* road = new CKvDispText; // another culture: skipped by the fill
    road->SetLabel("X");
    road->SetPoint(edittest::MapOf(40, 40));
    road->SetVertHeight(8.0f);
    view.Add(road, L_CUSTOM, C_CULT_CUSTOM_TEXT);
    view.Refresh();

    DialogScript colour([](kvui::KvDialog& d) { DialogScript::Press(d, kvui::IDOK); });
    view.Command(EM_COLOR_FILL);
    ASSERT_EQ(colour.Runs(), 1);
    view.Click(100, 96);
    view.Click(40, 36);
    ASSERT_EQ(view.editor->GetItemsCount(), 2);
    view.Click(0, 0, Qt::RightButton);
    EXPECT_EQ(view.editor->GetItemsCount(), 0) << "the selection is cleared after the fill";

    auto fills = view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT);
    ASSERT_EQ(fills.size(), 1u) << "one fill for the one lease-block text";
    auto* group = static_cast<CKvDispGroup*>(fills[0].get());
    auto* outline = dynamic_cast<CKvDispPolyLine*>(group->GetGroupItem(1));
    ASSERT_NE(outline, nullptr);
    ASSERT_EQ(outline->GetSize(), 5) << "the block's five vertex rows";
    EXPECT_FALSE(outline->GetPoint(0).GetDown()) << "PTYPE u starts a run";
    EXPECT_TRUE(outline->GetPoint(1).GetDown());
    for (const CKvDispPoint& p : outline->GetVertices()) {
        double best = 1e30;
        for (const demodb::GridPoint& g : corners)
            best = std::min(best, std::hypot(p.GetX() - g.x, p.GetY() - g.y));
        EXPECT_LT(best, 0.05) << "a grid corner of the block (feet), " << p.GetX() << " " << p.GetY();
    }
    EXPECT_EQ(static_cast<CKvDispPolygon*>(group->GetGroupItem(2))->GetColor(), CKvDispCustomExt::m_eFillColor);
    EXPECT_EQ(group->GetID(), lbi[0][0] + "#" + lbi[0][1] + "#" + lbi[0][2]) << "the fill is its block's";

    // "Color-filled Lease blocks" of Clear Customized Graphics takes it off,
    // and leaves the text drawn beside it
    DialogScript clear([](kvui::KvDialog& d) {
        d.CheckDlgButton(CKvGuiClearCustomObjDlg::IDC_COLOR_FILLS, true);
        DialogScript::Press(d, kvui::IDOK);
    });
    view.Command(EM_CLEAR_CUSTOM);
    ASSERT_EQ(clear.Runs(), 1);
    EXPECT_TRUE(view.Items(L_CUSTOM, C_CULT_CUSTOM_FILLPOLYGON_TEXT).empty());
    EXPECT_EQ(view.Items(L_CUSTOM, C_CULT_CUSTOM_TEXT).size(), 1u);
}

TEST_F(DemoEdit, SnappingTakesTheNearestCornerOfTheBlocks)
{
    // the outlines of the first blocks, as the map shows them
    std::vector<std::vector<CKvDispPoint>> outlines;
    double minX = 1e30, minY = 1e30, maxX = -1e30, maxY = -1e30;
    for (int refnum = 1; refnum <= 6; ++refnum) {
        std::vector<CKvDispPoint> outline;
        for (const auto& row : Query("select LAT, LON from TAMBRIN.GULF_MEXICO_LBV where REFNUM = " +
                                     std::to_string(refnum) + " order by PTNUM")) {
            double x = 0, y = 0;
            CKvUtilLLdrv::LLdrv(std::stod(row[0]), std::stod(row[1]), &x, &y, kLouisianaSouth, 0, 1, 100, 0, 0);
            outline.emplace_back(x, y, 0.0, true);
            minX = std::min(minX, x), minY = std::min(minY, y), maxX = std::max(maxX, x), maxY = std::max(maxY, y);
        }
        outlines.push_back(outline);
    }
    const double side = std::max(maxX - minX, maxY - minY) * 1.1;
    EditView view;
    view.bounds.SetPrimeProj(kLouisianaSouth);
    view.map.SetViewPort(gltest::P(minX - side * 0.05, minY - side * 0.05),
                         gltest::P(minX + side * 0.95, minY + side * 0.95));
    for (const auto& outline : outlines)
        view.Add(new CKvDispPolyLine(outline), L_LEASE_BLOCKS, C_CULT_LB_BOUND);
    view.Refresh();
    view.editor->SetScale(side / edittest::kSize);

    DialogScript accept([](kvui::KvDialog& d) { DialogScript::Press(d, kvui::IDOK); });
    view.Command(EM_NEW_POLYLINE);
    view.Command(EM_SNAP);
    ASSERT_TRUE(view.editor->GetSnapOn());

    // a mouse position a few pixels inside the first block, near a corner
    const CKvDispPoint corner = outlines[0][2];
    auto pixelOf = [&](const CKvDispPoint& p) {
        return QPoint(static_cast<int>((p.GetX() - (minX - side * 0.05)) / side * edittest::kSize),
                      static_cast<int>(edittest::kSize - (p.GetY() - (minY - side * 0.05)) / side * edittest::kSize));
    };
    const QPoint mouse = pixelOf(corner) + QPoint(-2, -2);
    view.Move(mouse.x(), mouse.y());
    ASSERT_TRUE(view.editor->GetSnapPointSet()) << "mouse " << mouse.x() << "," << mouse.y() << " side " << side;

    const CKvDispPoint at = view.editor->ConvertXYtoMap(mouse);
    const CKvDispPoint* nearest = nullptr;
    double best = 1e30;
    for (const auto& outline : outlines)
        for (const CKvDispPoint& p : outline) {
            const double d = std::hypot(p.GetX() - at.GetX(), p.GetY() - at.GetY());
            if (d <= best)
                best = d, nearest = &p;
        }
    ASSERT_NE(nearest, nullptr);
    EXPECT_DOUBLE_EQ(view.editor->GetSnapPoint().GetX(), nearest->GetX());
    EXPECT_DOUBLE_EQ(view.editor->GetSnapPoint().GetY(), nearest->GetY());

    // the next vertex is the snap point, not the mouse position
    view.Click(mouse.x(), mouse.y());
    ASSERT_EQ(view.editor->GetVertexBuffer().size(), 1u);
    EXPECT_DOUBLE_EQ(view.editor->GetVertexBuffer()[0].GetX(), nearest->GetX());
    EXPECT_FALSE(view.editor->GetSnapPointSet());
}
