// Permits to drill: the in-active rule by the received date (against days
// whose day of the year and weekday are known), month names, the texts of
// the post fields and the settings they write, and the symbols and stacked
// texts on the map.
#include "dbitem_env.h"

#include "KvDbAPDItem.h"
#include "KvUtilLLdrv.h"

#include <memory>

using itemtest::Drawn;
using itemtest::TestMap;

namespace {

// tm_year, tm_yday (0 = 1 January) and tm_wday (0 = Sunday) of a day.
std::tm Day(int year, int dayOfYear, int weekday)
{
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_yday = dayOfYear - 1;
    t.tm_wday = weekday;
    return t;
}

// A permit at a grid point of zone 3 (feet).
std::unique_ptr<CKvDbAPDItem> Permit(double x = 2000000, double y = 0)
{
    auto apd = std::make_unique<CKvDbAPDItem>();
    apd->SetItemID("APD1");
    apd->SetWellID("177074001200");
    apd->SetCompanyCode("100");
    apd->SetReceivedDate("05-JAN-98");
    apd->SetApprovedDate("09-JAN-98");
    apd->SetWellNameSuffix("ST");
    apd->SetWellName("A001");
    apd->SetBottArea("EI");
    apd->SetBottBlock("101");
    double lat = 0, lon = 0;
    CKvUtilLLdrv::XYdrv(x, y, &lat, &lon, 3, 0, 1, 100.0f, 0.0f, 0.0f);
    apd->AddPoint(lat, lon, true);
    return apd;
}

} // namespace

TEST(APDItem, InactiveByTheReceivedDate)
{
    // Wednesday 15 March 2006 is day 74 (W = 4): the window reaches back to
    // day 74 - 4 - 5 = 65, Monday 6 March.
    const std::tm wednesday = Day(2006, 74, 3);
    const struct
    {
        const char* received;
        bool inactive;
    } cases[] = {
        {"15-MAR-06", false}, {"06-MAR-06", false}, {"05-MAR-06", true}, {"16-MAR-06", true},
        {"01-JAN-07", false}, {"31-DEC-04", true},  {"31-DEC-05", true},  {"05-Mar-06", true},
        {"31-FEB-06", true},  {"00-MAR-06", true},  {"05-MAR-", true},    {"05-MAR", true},
        {"", true},           {"NO", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CKvDbAPDItem::S_IsReceivedInActive(c.received, wednesday), c.inactive) << c.received;
    // Monday 3 January 2005 (W = 2): the previous year counts 365 days.
    const std::tm monday = Day(2005, 3, 1);
    EXPECT_FALSE(CKvDbAPDItem::S_IsReceivedInActive("31-DEC-04", monday)); // 3 - 366 + 365 = 2 <= 7
    EXPECT_FALSE(CKvDbAPDItem::S_IsReceivedInActive("27-DEC-04", monday)); // 6
    EXPECT_TRUE(CKvDbAPDItem::S_IsReceivedInActive("24-DEC-04", monday));  // 9
    // Two-digit years: 38 is 2038, 39 is 1939.
    EXPECT_FALSE(CKvDbAPDItem::S_IsReceivedInActive("01-JAN-38", Day(2006, 74, 3)));
    EXPECT_TRUE(CKvDbAPDItem::S_IsReceivedInActive("01-JAN-39", Day(2006, 74, 3)));
}

TEST(APDItem, MonthNames)
{
    const char* names[] = {"JAN", "FEB", "MAR", "APR", "MAY", "JUN", "JUL", "AUG", "SEP", "OCT", "NOV", "DEC"};
    const char* numbers[] = {"01", "02", "03", "04", "05", "06", "07", "08", "09", "10", "11", "12"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(CKvDbAPDItem::MonthConvert(names[i]), numbers[i]);
    for (const char* other : {"Jan", "jan", "JANUARY", "", "XYZ"})
        EXPECT_EQ(CKvDbAPDItem::MonthConvert(other), "") << other;
}

TEST(APDItem, TextsOfThePostFields)
{
    TestMap m;
    std::unique_ptr<CKvDbAPDItem> apd = Permit();
    apd->SetDataPara(&m.para);
    EXPECT_EQ(apd->GetLocationText(&m.para, "APD_WELL_NUM"), "A001");
    EXPECT_EQ(apd->GetLocationText(&m.para, "APD_RECEIVED_DATE"), "05-JAN-98");
    EXPECT_EQ(apd->GetLocationText(&m.para, "APD_APPROVED_DATE"), "09-JAN-98");
    EXPECT_EQ(apd->GetLocationText(&m.para, "APD_WELLNAME_SUFFIX"), "ST");
    EXPECT_EQ(apd->GetLocationText(&m.para, "apd_well_num"), "");
    EXPECT_EQ(apd->GetCulture("APD_WELLNAME_SUFFIX"), C_CULT_APD_WELLNAME_SUFFIX);
    EXPECT_EQ(apd->GetCulture("OTHER"), C_CULT_ALPHA_TEXT);

    m.settings.SetBoolean(m.Key("APD_WELL_NUM\\ABE_PREFIX"), true);
    const struct
    {
        const char *area, *block, *ext, *text;
    } cases[] = {{"AA", "101", "", "AA101#A001"}, {" ", "101", "A", "101A#A001"}, {"", "", "", "#A001"}};
    for (const auto& c : cases) {
        apd->SetBottArea(c.area);
        apd->SetBottBlock(c.block);
        apd->SetBottExt(c.ext);
        EXPECT_EQ(apd->GetLocationText(&m.para, "APD_WELL_NUM"), c.text);
    }
}

TEST(APDItem, OperatorNamesAndTheSettingsTheyWrite)
{
    {
        TestMap m; // a fresh store: abbreviated, not standard
        std::unique_ptr<CKvDbAPDItem> apd = Permit();
        apd->SetDataPara(&m.para);
        EXPECT_EQ(apd->GetLocationText(&m.para, "APD_COMPANY_NAME"), "SHELL");
        bool value = false;
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("APD_COMPANY_NAME\\ABBREVIATE_OP"), value));
        EXPECT_TRUE(value);
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("APD_COMPANY_NAME\\STANDARD_OPABBR"), value));
        EXPECT_FALSE(value);
    }
    {
        TestMap m; // older keys move
        m.settings.SetBoolean(m.Key("APD_COMPANY_NAME\\APD_ABBREVIATE_OP"), true);
        m.settings.SetBoolean(m.Key("APD_STANDARD_OPABBR"), true);
        std::unique_ptr<CKvDbAPDItem> apd = Permit();
        apd->SetDataPara(&m.para);
        EXPECT_EQ(apd->GetLocationText(&m.para, "APD_COMPANY_NAME"), "SHELL OFF");
        bool value = false;
        EXPECT_FALSE(m.settings.GetBoolean(m.Key("APD_COMPANY_NAME\\APD_ABBREVIATE_OP"), value));
        EXPECT_FALSE(m.settings.GetBoolean(m.Key("APD_STANDARD_OPABBR"), value));
        EXPECT_TRUE(m.settings.GetBoolean(m.Key("APD_COMPANY_NAME\\STANDARD_OPABBR"), value));
        EXPECT_TRUE(value);
    }
    {
        TestMap m; // not abbreviated: the full name
        m.settings.SetBoolean(m.Key("APD_COMPANY_NAME\\ABBREVIATE_OP"), false);
        CKvDbAPDItem::m_bStandardOpAbbr = false;
        std::unique_ptr<CKvDbAPDItem> apd = Permit();
        apd->SetDataPara(&m.para);
        EXPECT_EQ(apd->GetLocationText(&m.para, "APD_COMPANY_NAME"), "SHELL OFFSHORE INC");
    }
}

TEST(APDItem, SymbolsAndStackedTexts)
{
    TestMap m; // 1:24000
    m.settings.SetDouble(m.Key("APD_SYMBOL_SIZE"), 0.1);
    m.settings.SetInteger(m.USetKey("COLOR"), 4);
    m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"APD_WELL_NUM", "NO_SUCH_FIELD", "APD_RECEIVED_DATE"});
    for (const char* field : {"APD_WELL_NUM", "APD_RECEIVED_DATE"}) {
        m.settings.SetDouble(m.Key(std::string(field) + "\\TEXT_HEIGHT"), 0.05);
        m.settings.SetDouble(m.Key(std::string(field) + "\\TEXT_OFFSET"), 0.01);
        m.settings.SetInteger(m.Key(std::string(field) + "\\TEXT_COLOR"), 7);
        m.settings.SetInteger(m.Key(std::string(field) + "\\TEXT_WEIGHT"), 2);
    }
    itemtest::TempStream posted;
    m.para.SetFilePostedItems(posted.get());
    std::unique_ptr<CKvDbAPDItem> apd = Permit();
    apd->BuildItem(&m.para);

    const std::vector<Drawn> symbol = m.Of(C_CULT_APD_SYMBOL, "symbol", L_APDS);
    ASSERT_EQ(symbol.size(), 1u);
    EXPECT_EQ(symbol[0].record.symbol, 511);
    EXPECT_EQ(symbol[0].record.id, "177074001200");
    EXPECT_EQ(symbol[0].record.colour, 4);
    EXPECT_NEAR(symbol[0].record.height, 2400 * 0.005, 1e-9);
    EXPECT_NEAR(symbol[0].record.points[0].GetX(), 2000000, 1e-4);
    const std::vector<Drawn> border = m.Of(C_CULT_APD_SYMBOL_BORDER, "symbol", L_APDS);
    ASSERT_EQ(border.size(), 1u);
    EXPECT_EQ(border[0].record.symbol, 510);
    EXPECT_EQ(border[0].record.colour, 0);
    // The border keys are written back.
    bool shown = false;
    int colour = -1;
    EXPECT_TRUE(m.settings.GetBoolean(m.Key("APD_DISPLAY_SYMBOL_BORDER"), shown));
    EXPECT_TRUE(shown);
    EXPECT_TRUE(m.settings.GetInteger(m.Key("APD_SYMBOL_BORDER_WIDTH"), colour));

    // Half a symbol below the point, each text below its offset and the
    // text above it (1200 + 240; then 240 + 1200 + 240 lower).
    const std::vector<Drawn> number = m.Of(C_CULT_APD_WELLNUM, "text", L_APDS);
    const std::vector<Drawn> received = m.Of(C_CULT_APD_RECV_DATE, "text", L_APDS);
    ASSERT_EQ(number.size(), 1u);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(number[0].record.label, "A001");
    EXPECT_NEAR(number[0].record.points[0].GetY(), -1200 - 240, 1e-4);
    EXPECT_NEAR(received[0].record.points[0].GetY(), -1200 - 240 - 1200 - 240, 1e-4);
    EXPECT_EQ(received[0].record.horzJust, 'c');
    EXPECT_EQ(received[0].record.vertJust, 'b');
    EXPECT_EQ(received[0].record.colour, 7);
    EXPECT_EQ(received[0].record.width, 2);
    EXPECT_EQ(itemtest::Str("177074001200"), posted.Bytes());
}

TEST(APDItem, InactivePermitsAreMarkedOnlyWhenAsked)
{
    for (bool dark : {false, true}) {
        TestMap m;
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"APD_WELL_NUM"});
        m.settings.SetBoolean(m.Key("APD_INACTIVE_DARK"), dark);
        std::unique_ptr<CKvDbAPDItem> apd = Permit(); // received in 1998
        apd->BuildItem(&m.para);
        for (int culture : {C_CULT_APD_SYMBOL, C_CULT_APD_SYMBOL_BORDER, C_CULT_APD_WELLNUM})
            for (const Drawn& d : m.Of(culture, "", L_APDS))
                EXPECT_EQ(d.record.inActive, dark) << culture;
    }
}

TEST(APDItem, ClippedOrManyPointedPermitsPostNothingElse)
{
    {
        TestMap m;
        m.SetClipBox(0, 0, 10, 10);
        m.settings.SetVecString(m.Key("CHOSEN_LIST_ITEMS"), {"APD_WELL_NUM"});
        itemtest::TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        Permit()->BuildItem(&m.para);
        for (const Drawn& d : m.Draw(L_APDS))
            EXPECT_EQ(d.record.culture, C_CULT_ALPHA_TEXT);
        EXPECT_TRUE(posted.Bytes().empty());
    }
    {
        TestMap m;
        std::unique_ptr<CKvDbAPDItem> apd = Permit();
        apd->AddPoint(28.6, -91.4, true);
        itemtest::LogMark log;
        apd->BuildItem(&m.para);
        EXPECT_EQ(log.Count("Error! 1 APD returns more than 1 point at 177074001200"), 1u);
        for (const Drawn& d : m.Draw(L_APDS))
            EXPECT_EQ(d.record.culture, C_CULT_ALPHA_TEXT);
    }
    {
        TestMap m; // an empty list: the symbols alone, the id still posted
        itemtest::TempStream posted;
        m.para.SetFilePostedItems(posted.get());
        Permit()->BuildItem(&m.para);
        EXPECT_EQ(m.Of(C_CULT_APD_SYMBOL, "symbol", L_APDS).size(), 1u);
        EXPECT_TRUE(m.Of(C_CULT_APD_WELLNUM, "", L_APDS).empty());
        EXPECT_EQ(posted.Bytes(), itemtest::Str("177074001200"));
    }
}
