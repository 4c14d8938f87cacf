// The well item: its starting values, the sub-item map and its ownership
// (copies own no sub-items), the map X/Y points, the derived names, the
// in-active types, and the bottom-hole offset turned to true north (a well
// drilled due north stays due north).
#include "dbitem_env.h"

#include "KvDbDirectionalItem.h"
#include "KvDbWVelocityItem.h"
#include "KvDbWellItem.h"
#include "KvUtilLLdrv.h"

#include <cmath>

using itemtest::TestMap;

namespace {

// A sub-item that says when it is deleted.
class Watched : public CKvDbWVelocityItem
{
public:
    explicit Watched(int* deleted) : m_deleted(deleted) {}
    ~Watched() override { ++*m_deleted; }

private:
    int* m_deleted;
};

CKvDbWellItem NamedWell(const std::string& block, const std::string& ext, const std::string& number)
{
    CKvDbWellItem well;
    well.SetSurfAreacode("17707");
    well.SetSurfBlock(block);
    well.SetSurfBext(ext);
    well.SetWellNum(number);
    well.SetOpCode("400");
    return well;
}

} // namespace

TEST(CKvDbWellItem, StartsEmptyOnTheWellLayer)
{
    CKvDbWellItem well;
    EXPECT_EQ(well.GetLayerID(), L_WELLS);
    EXPECT_EQ(well.GetWellID(), "");
    EXPECT_EQ(well.GetLastDR(), "");
    EXPECT_EQ(well.GetMD(), 0.0);
    EXPECT_EQ(well.GetDeepestMD(), 0);
    EXPECT_FALSE(well.IsWellDisplayed());
    EXPECT_EQ(well.GetSubItem(L_WELL_VELOCITIES), nullptr);
    EXPECT_EQ(well.GetBottPointXY().GetX(), 0.0);
}

TEST(CKvDbWellItem, OwnsItsSubItemsButItsCopiesOwnNone)
{
    int deleted = 0;
    {
        CKvDbWellItem well;
        TestMap m;
        well.SetDataPara(&m.para);
        well.AddSubItem(new Watched(&deleted), L_WELL_VELOCITIES);
        well.AddSubItem(new Watched(&deleted), L_WELL_VELOCITIES); // replaces and deletes the first
        EXPECT_EQ(deleted, 1);
        CKvDbWellSubItem* sub = well.GetSubItem(L_WELL_VELOCITIES);
        ASSERT_NE(sub, nullptr);
        EXPECT_EQ(sub->GetDataPara(), &m.para);
        EXPECT_EQ(well.GetSubItem(L_WELL_TOPS), nullptr);
        {
            CKvDbWellItem copy(well);
            EXPECT_EQ(copy.GetSubItem(L_WELL_VELOCITIES), nullptr);
            CKvDbWellItem assigned;
            assigned = well;
            EXPECT_EQ(assigned.GetSubItem(L_WELL_VELOCITIES), nullptr);
        }
        EXPECT_EQ(deleted, 1); // the copies deleted nothing of the well's
        EXPECT_EQ(well.GetSubItem(L_WELL_VELOCITIES), sub);
    }
    EXPECT_EQ(deleted, 2);
}

TEST(CKvDbWellItem, PopulateDataConvertsTheWellAndItsSubItems)
{
    TestMap m; // zone 3, feet
    CKvDbWellItem well;
    well.SetDataPara(&m.para);
    well.SetSurfPtLL(CKvDispPoint(28.5, -91.5, 0, true));
    CKvDispPoint bottom(28.75, -91.3, -9000, false);
    well.SetBottPtLL(bottom);
    well.SetBottPointXY(CKvDispPoint(0, 0, 7, false));
    auto* dir = new CKvDbDirectionalItem(CKvDispPoint(28.5, -91.5, 0, true), bottom);
    well.AddSubItem(dir, L_WELL_DIRECTIONALS);
    well.PopulateData(3);
    // PROJ: cs2cs EPSG:4267 EPSG:26782
    EXPECT_NEAR(well.GetSurfPointXY().GetX(), 1946450.260459, 0.03);
    EXPECT_NEAR(well.GetSurfPointXY().GetY(), -60574.489822, 0.03);
    EXPECT_NEAR(well.GetBottPointXY().GetX(), 2010683.503550, 0.03);
    EXPECT_NEAR(well.GetBottPointXY().GetY(), 30307.283031, 0.03);
    EXPECT_EQ(well.GetBottPointXY().GetZ(), 7.0); // kept
    EXPECT_NEAR(dir->GetBottomPointXY().GetX(), 2010683.503550, 0.03);
    EXPECT_EQ(dir->GetBottomPointXY().GetZ(), 0.0);
    EXPECT_NEAR(dir->GetSurfacePointXY().GetY(), -60574.489822, 0.03);
}

TEST(CKvDbWellItem, SidetrackAndBypassCodes)
{
    const struct
    {
        const char* name;
        bool verified;
        const char* bypass;
        const char* suffix;
    } cases[] = {
        {"ST00BP00", true, "", "ST00BP00"}, {"ST01BP01", true, "BP", "ST01BP01"}, {"ST01BP02", true, "BP2", "ST01BP02"},
        {"ST00XX00", false, "", ""},        {"S", false, "", ""},             {"", false, "", ""},
        {"ST00BP", true, "BP", "ST00BP"},   {"ST00BP07XYZ", true, "BP7", "ST00BP07"},
    };
    for (const auto& c : cases) {
        CKvDbWellItem well;
        well.SetWellName(c.name);
        well.SetWellNum("A001");
        EXPECT_EQ(well.VerifyWellName(c.name), c.verified) << c.name;
        EXPECT_EQ(well.GetBPfromWellName(), c.bypass) << c.name;
        EXPECT_EQ(well.GetWellSuffix(), c.suffix) << c.name;
        EXPECT_EQ(well.GetAltWellNum(), std::string("A001") + c.bypass) << c.name;
    }
}

TEST(CKvDbWellItem, NewWellNamesFitTheOperatorIntoEighteenCharacters)
{
    TestMap m;
    const struct
    {
        const char *block, *ext, *number, *name;
    } cases[] = {
        {"123", "", "A01", "EI123_WALTER_OIL_A01"},                              // 8 used: 10 of the operator
        {"1234567890", "ABCDE", "ABC", "EI1234567890ABCDE_WALTER_OIL_G_ABC"},   // 20 used: all of it
        {"1234567890", "ABC", "ABC", "EI1234567890ABC__ABC"},                   // 18 used: none
    };
    for (const auto& c : cases) {
        CKvDbWellItem well = NamedWell(c.block, c.ext, c.number);
        well.SetDataPara(&m.para);
        CKvDbWellItem::m_bStandardOpAbbr = true; // switched off for these names
        EXPECT_EQ(well.GetNewWellName(), c.name);
        EXPECT_TRUE(CKvDbWellItem::m_bStandardOpAbbr);
    }
    CKvDbWellItem well = NamedWell("123", "", "A01");
    well.SetDataPara(&m.para);
    well.SetWellName("ST00BP01");
    EXPECT_EQ(well.GetNewWellName2(), "EI123_WALTER_OIL_A01BP");
    well.SetOCSNum("G01234");
    CKvDbWellItem::m_bStandardOpAbbr = true; // the map name, cut to 9
    EXPECT_EQ(well.GetNewWellName_OCS(), "G01234_WALTER_O&_A01");
    CKvDbWellItem::m_bStandardOpAbbr = false;
    EXPECT_EQ(well.GetNewWellName_OCS(), "G01234_WALTER_OI_A01");
    well.SetBottAreacode("17707");
    well.SetBottBlock("12");
    well.SetBottBext("A");
    well.SetWellName("");
    EXPECT_EQ(well.GetAltWellName(), "EI   12A A01 WALTER");
    EXPECT_EQ(well.GetOpName(false), "WALTER OIL AND GAS CORP");
}

TEST(CKvDbWellItem, InactiveWellTypes)
{
    for (const char* type : {"P&A", "PA", "D&A", "J&A", "ABDN", "PAOS", "PAGS", "PAOW", "AOW", "PAGW", "AGW", "PAOGW",
                             "PAOGS", "LH", "OLHX"})
        EXPECT_TRUE(CKvDbWellItem::S_IsInactiveWell(type)) << type;
    for (const char* type : {"p&a", "", "OIL", "GAS", "lh", "P&A "})
        EXPECT_FALSE(CKvDbWellItem::S_IsInactiveWell(type)) << type;
}

TEST(CKvDbWellItem, BottomOffsetTurnsByTheConvergenceOfPROJ)
{
    // A bottom hole 1000 units grid north of the surface lies at the
    // convergence east of true north (proj -V at the bottom hole), in every
    // zone of the demo database.
    for (const itemtest::ProjPoint& p : itemtest::ProjPoints()) {
        TestMap m;
        m.bounds.SetFeet(p.units == 0);
        CKvDbWellItem well;
        well.SetDataPara(&m.para);
        well.SetSurfPtLL(CKvDispPoint(p.lat, p.lon, 0, true));
        well.SetBottPtLL(CKvDispPoint(p.lat, p.lon, 0, true));
        well.PopulateData(p.zone);
        EXPECT_NEAR(well.GetBottPointXY().GetX(), p.x, p.units == 0 ? 0.03 : 0.01) << p.line;
        EXPECT_NEAR(well.GetBottPointXY().GetY(), p.y, p.units == 0 ? 0.03 : 0.01) << p.line;
        CKvDispPoint surface = well.GetBottPointXY();
        surface.SetY(surface.GetY() - 1000.0);
        well.SetSurfPointXY(surface);
        double dx = 0, dy = 0;
        well.GetBottOffXYinTrueNorth(dx, dy, p.zone);
        const double c = p.convergence * M_PI / 180.0;
        EXPECT_NEAR(dx, 1000.0 * std::sin(c), 2e-4) << p.line; // 1e-5 degree
        EXPECT_NEAR(dy, 1000.0 * std::cos(c), 2e-4) << p.line;
    }
}

TEST(CKvDbWellItem, BottomOffsetInTrueNorth)
{
    // East of the zone's central meridian grid north leans away from true
    // north: a bottom hole due true north of the surface has a grid offset
    // east or west, and none once turned to true north.
    TestMap m;
    CKvDbWellItem well;
    well.SetDataPara(&m.para);
    well.SetSurfPtLL(CKvDispPoint(28.70, -90.4, 0, true));
    well.SetBottPtLL(CKvDispPoint(28.71, -90.4, 0, true));
    well.PopulateData(3);
    const double gx = well.GetBottPointXY().GetX() - well.GetSurfPointXY().GetX();
    const double gy = well.GetBottPointXY().GetY() - well.GetSurfPointXY().GetY();
    double dx = 0, dy = 0;
    well.GetBottOffXYinTrueNorth(dx, dy, 3);
    EXPECT_GT(std::fabs(gx), 10.0); // feet
    EXPECT_NEAR(dx, 0.0, 0.05);
    EXPECT_NEAR(dy, std::hypot(gx, gy), 0.01);

    // A straight hole has no offset, whatever the convergence.
    well.SetBottPtLL(well.GetSurfPointLL());
    well.PopulateData(3);
    well.GetBottOffXYinTrueNorth(dx, dy, 3);
    EXPECT_EQ(dx, 0.0);
    EXPECT_EQ(dy, 0.0);
}
