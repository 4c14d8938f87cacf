// Defaults of the Final Border layer (the map frame): border lines, text
// blocks, title-block texts, legends and the rebuild list.
#include "../KvSettingsDefaults_p.h"
#include "defaults_expect.h"

#include <QProcess>
#include <algorithm>
#include <cstdio>

using namespace kvdefaults;

namespace {

class FrameDefaults : public DefaultsTest
{
};

std::vector<Item> BorderLine(const char* caption, double north, double south, double side, double all, int width)
{
    return {Str("CLBITEM_DESC", caption), Bool("CLB_ITEM_CHECK_STATUS", true), Dbl("OFFSET_NORTH", north),
            Dbl("OFFSET_SOUTH", south),  Dbl("OFFSET_EAST", side),           Dbl("OFFSET_WEST", side),
            Bool("OFFSET_EQ", true),     Dbl("OFFSET_ALL", all),             Str("TEXT_AREA_POS", "BOTTOM(MAP)"),
            Dbl("TEXT_AREA", 5.0),       Int("LINECOLOR", 8),                Int("LINEWIDTH", width),
            Int("LINETYPE", 0)};
}

std::vector<Item> TextBlock(const char* caption, const char* from, double x, double y, double scale, int lineWidth,
                            int fill)
{
    return {Str("CLBITEM_DESC", caption),
            Bool("CLB_ITEM_CHECK_STATUS", true),
            Int("TD_TEXT_COLOR", 8),
            Int("TD_TEXT_WIDTH", 0),
            Dbl("TEXT_HEIGHT", 0.1),
            Str("HORIZONTAL_JUST", "CENTER"),
            Str("VERTICAL_JUST", "ON"),
            Str("OFFSET_FROM", from),
            Dbl("XOFFSET", x),
            Dbl("YOFFSET", y),
            Dbl("SCALE_FACTOR", scale),
            Int("TD_LINE_COLOR", 8),
            Int("TD_LINE_WIDTH", lineWidth),
            Int("TD_LINE_TYPE", 0),
            Int("TD_FILL_COLOR", fill)};
}

// The title block's texts but the map title, company, phone and date.
const std::vector<Item> kTitleTexts = {
    Dbl("MAP_TITLE_TS", 0.3),      Dbl("MAP_TITLE_FS", 0.3),      Str("TEXT_STRING1", ""),
    Dbl("TEXT_STRING1_TS", 0.2),   Dbl("TEXT_STRING1_FS", 0.2),   Str("TEXT_STRING2", ""),
    Dbl("TEXT_STRING2_TS", 0.2),   Dbl("TEXT_STRING2_FS", 0.2),   Dbl("COMPANY_NAME_TS", 0.15),
    Dbl("COMPANY_NAME_FS", 0.15),  Str("ADDRESS", ""),            Dbl("ADDRESS_TS", 0.15),
    Dbl("ADDRESS_FS", 0.15),       Str("CITY", ""),               Dbl("CITY_TS", 0.15),
    Dbl("CITY_FS", 0.15),          Dbl("PHONE_TS", 0.15),         Dbl("PHONE_FS", 0.15),
    Str("AREA", "GULF MEXICO"),    Str("STATE_NATION", "U.S.A."), Str("MAP_NUMBER", "001"),
    Dbl("BOTTOM_TS", 0.1),         Dbl("BOTTOM_FS", 0.025),       Dbl("TB_FS", 6.0),
    Dbl("BL6_OFFSET", 0.15),
};

const Strings kLegendMembers = {"WELL_LEGEND",        "LEASE_LEGEND", "PIPE_LEGEND",
                                "PROSPECT_LEGEND",    "FIELDS_LEGEND", "FIELD_BLOCK_LEGEND",
                                "SAND_LEGEND",        "RESERVOIR_LEGEND", "PLATFORM_LEGEND"};
const Strings kLegendCaptions = {"Well Legend",        "Lease Legend", "Pipe Legend",
                                 "Prospect Legend",    "Fields Legend", "Field Block Legend",
                                 "Sand Legend",        "Reservoir Legend", "Platform Legend"};

std::vector<Item> LegendBlock(const std::string& caption, double x, double height)
{
    return {Str("CLBITEM_DESC", caption),   Bool("CLB_ITEM_CHECK_STATUS", false), Str("OFFSET_FROM", "BOTTOM(MAP)"),
            Dbl("XOFFSET", x),              Dbl("YOFFSET", -1.5),                  Dbl("LEGEND_TEXT_HT", height),
            Int("TD_TEXT_COLOR", 8),        Int("TD_TEXT_WIDTH", 0),               Bool("ALIGN_LEFT", true),
            Str("CONSTRAIN_SIZE", "10"),    Bool("CONSTRAIN_ROW", true),           Bool("SHOW_BOUND", false),
            Int("TD_LINE_COLOR", 8),        Int("TD_LINE_WIDTH", 0),               Bool("SHOW_COLORFILL", false),
            Int("TD_FILL_COLOR", 8),        Bool("DISPLAY_COUNT", true)};
}

// The rebuild list, row by row of its table.
Strings RebuildList()
{
    Strings list{"TITLE_BLOCK_TEMPLATE"};
    auto add = [&list](const std::string& path, const Strings& parts) {
        for (const std::string& part : parts)
            list.push_back(path + "\\" + part);
    };
    add("BORDER_DETAIL\\TRIM_LINE", {"CLB_ITEM_CHECK_STATUS", "OFFSET_NORTH", "OFFSET_SOUTH", "OFFSET_EAST",
                                     "OFFSET_WEST", "LINECOLOR", "LINEWIDTH", "LINETYPE", "OFFSET_EQ", "OFFSET_ALL"});
    add("BORDER_DETAIL\\BORDER_LINE",
        {"CLB_ITEM_CHECK_STATUS", "OFFSET_NORTH", "OFFSET_SOUTH", "OFFSET_EAST", "OFFSET_WEST", "TEXT_AREA_POS",
         "LINECOLOR", "LINEWIDTH", "LINETYPE", "OFFSET_EQ", "OFFSET_ALL", "TEXT_AREA"});
    const Strings ten = {"CLB_ITEM_CHECK_STATUS", "TD_TEXT_COLOR", "TD_TEXT_WIDTH", "TEXT_HEIGHT", "HORIZONTAL_JUST",
                         "VERTICAL_JUST",         "OFFSET_FROM",   "XOFFSET",       "YOFFSET",     "SCALE_FACTOR"};
    Strings fourteen = ten;
    fourteen.insert(fourteen.end(), {"TD_LINE_COLOR", "TD_LINE_WIDTH", "TD_LINE_TYPE", "TD_FILL_COLOR"});
    Strings fifteen = fourteen;
    fifteen.push_back("GAP_TO_TAIL");
    add("PROJ_TEXT_DETAIL", ten);
    add("SCALE_TEXT_DETAIL", fourteen);
    add("NORTH_ARROW_DETAIL", fifteen);
    Strings title = fifteen;
    title.insert(title.end(), {"TD_USE_ORIGINAL_COLOR", "MAP_TITLE"});
    for (int i = 1; i <= 15; ++i) {
        char number[12];
        std::snprintf(number, sizeof number, "%02d", i);
        title.push_back(std::string("TB_TEXT") + number);
        title.push_back(std::string("TEXT") + number + "_TS");
    }
    title.insert(title.end(), {"MAP_TITLE_TS", "MAP_TITLE_FS", "TEXT_STRING1", "TEXT_STRING1_FS", "TEXT_STRING1_TS",
                               "TEXT_STRING2", "TEXT_STRING2_FS", "TEXT_STRING2_TS", "COMPANY_NAME",
                               "COMPANY_NAME_FS", "COMPANY_NAME_TS", "ADDRESS", "ADDRESS_TS", "ADDRESS_FS", "CITY",
                               "CITY_FS", "CITY_TS", "PHONE", "PHONE_FS", "PHONE_TS", "DATE", "AREA", "STATE_NATION",
                               "MAP_NUMBER", "BOTTOM_FS", "BOTTOM_TS", "TB_FS", "BL6_OFFSET"});
    add("TITLE_BLOCK_DETAIL", title);
    list.push_back("GRAPH_FILE_DETAIL\\SUB_DIR_VEC");
    list.push_back("LEGEND_DETAIL\\SUB_DIR_VEC");
    for (size_t i = 0; i + 1 < kLegendMembers.size(); ++i)
        list.push_back("LEGEND_DETAIL\\" + kLegendMembers[i] + "\\DISPLAY_COUNT");
    list.push_back("TITLE_BLOCK_TEMPLATE\\SUB_DIR_VEC");
    return list;
}

// The frame under one post, map title, company and phone aside.
void ExpectFrame(const CKvSettings& s, const std::string& post, const Strings& posts)
{
    ExpectItems(s, post, {Int("LAYER_COLOR", 8), List("USET_LIST", {"USET#0"})});
    EXPECT_TRUE(Has(s, "", List(post, posts)));
    ExpectItems(s, post + "\\BORDER_DETAIL", {List("SUB_DIR_VEC", {"TRIM_LINE", "BORDER_LINE"})});
    ExpectItems(s, post + "\\BORDER_DETAIL\\TRIM_LINE", BorderLine("Trim Line", 0.1, 0.1, 0.1, 0.1, 0));
    ExpectItems(s, post + "\\BORDER_DETAIL\\BORDER_LINE", BorderLine("Border Line", 0.5, 5.0, 0.5, 0.5, 5));
    EXPECT_TRUE(Has(s, post,
                    List("SUB_DIR_VEC",
                         {"PROJ_TEXT_DETAIL", "SCALE_TEXT_DETAIL", "NORTH_ARROW_DETAIL", "TITLE_BLOCK_DETAIL"})));
    ExpectItems(s, post + "\\PROJ_TEXT_DETAIL",
                TextBlock("Projection Text", "LOWER_LEFT(BORDER)", 3.0, 3.0, 1.0, 0, 8));
    ExpectItems(s, post + "\\SCALE_TEXT_DETAIL", TextBlock("Scale Text", "BOTTOM(MAP)", 0.0, -2.5, 1.0, 0, 0));
    ExpectItems(s, post + "\\NORTH_ARROW_DETAIL", TextBlock("North Arrow", "BOTTOM(MAP)", 0.0, -1.8, 0.7, 0, 0));
    ExpectItems(s, post + "\\TITLE_BLOCK_DETAIL",
                TextBlock("Title Block", "LOWER_RIGHT(BORDER)", 0.0, 0.0, 1.0, 1, 8));
    for (const char* block : {"SCALE_TEXT_DETAIL", "NORTH_ARROW_DETAIL", "TITLE_BLOCK_DETAIL"})
        EXPECT_TRUE(Has(s, post + "\\" + block, Dbl("GAP_TO_TAIL", 1.0)));
    EXPECT_FALSE(Exists(s, post + "\\PROJ_TEXT_DETAIL\\GAP_TO_TAIL"));
    for (const char* block : {"PROJ_TEXT_DETAIL", "SCALE_TEXT_DETAIL", "NORTH_ARROW_DETAIL", "TITLE_BLOCK_DETAIL"})
        EXPECT_FALSE(Exists(s, post + "\\" + block + "\\TD_USE_ORIGINAL_COLOR")) << block;
    ExpectItems(s, post + "\\TITLE_BLOCK_DETAIL", kTitleTexts);
    EXPECT_TRUE(Has(s, post + "\\LEGEND_DETAIL", List("SUB_DIR_VEC", kLegendMembers)));
    for (size_t i = 0; i < kLegendMembers.size(); ++i) {
        const bool lease = kLegendMembers[i] == "LEASE_LEGEND";
        ExpectItems(s, post + "\\LEGEND_DETAIL\\" + kLegendMembers[i],
                    LegendBlock(kLegendCaptions[i], lease ? 3.0 : -7.0, lease ? 0.1 : 0.05));
    }
    EXPECT_FALSE(Exists(s, post + "\\GRAPH_FILE_DETAIL\\SUB_DIR_VEC"));
    EXPECT_FALSE(Exists(s, post + "\\TITLE_BLOCK_DETAIL\\TB_TEXT01"));
    EXPECT_FALSE(Exists(s, post + "\\TITLE_BLOCK_DETAIL\\TEXT15_TS"));
}

// Today's date as the date program prints it: month-day-year, no zeros.
std::string DateProgramToday()
{
    QProcess date;
    date.start("date", {"+%-m-%-d-%Y"});
    std::string text = date.waitForFinished(30000) ? date.readAllStandardOutput().toStdString() : std::string();
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    return text;
}

std::string TitleText(const CKvSettings& s, const std::string& key)
{
    std::string text = "(none)";
    s.GetString("Post#1\\TITLE_BLOCK_DETAIL\\" + key, text);
    return text;
}

} // namespace

TEST_F(FrameDefaults, ResetWritesTheWholeFrame)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_FINAL_BORDER);
    ExpectItems(s, "", {Bool("ON_OFF", false), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectFrame(s, "Post#1", {"Post#1"});
    // The map was populated under the name "Default"; no company settings.
    EXPECT_EQ(TitleText(s, "MAP_TITLE"), "Default");
    EXPECT_EQ(TitleText(s, "COMPANY_NAME"), "");
    EXPECT_EQ(TitleText(s, "PHONE"), "");
    EXPECT_EQ(ListOf(s, "POST_REBUILD"), RebuildList());
    // 278 items of the writer, the visibility, the post list and the
    // rebuild list; no other change list.
    EXPECT_EQ(s.GetSettingsCount(), 278 + 3);
    for (const char* key : {"POST_REQUERY", "POST_MODIFY", "USET_REQUERY", "USET_REBUILD", "USET_MODIFY"})
        EXPECT_FALSE(Exists(s, key)) << key;
}

TEST_F(FrameDefaults, RebuildListOfTheParts)
{
    const Strings list = RebuildList();
    ASSERT_EQ(list.size(), 148u);
    EXPECT_EQ(list.front(), "TITLE_BLOCK_TEMPLATE");
    EXPECT_EQ(list.back(), "TITLE_BLOCK_TEMPLATE\\SUB_DIR_VEC");

    auto m = Manager();
    const Strings written = *ListOf(*m->GetLayerSettings(L_FINAL_BORDER), "POST_REBUILD");
    auto listed = [&written](const std::string& key) {
        return std::find(written.begin(), written.end(), key) != written.end();
    };
    EXPECT_TRUE(listed("LEGEND_DETAIL\\LEASE_LEGEND\\DISPLAY_COUNT"));
    EXPECT_FALSE(listed("LEGEND_DETAIL\\PLATFORM_LEGEND\\DISPLAY_COUNT"));
    EXPECT_TRUE(listed("TITLE_BLOCK_DETAIL\\TB_TEXT15"));
    EXPECT_TRUE(listed("TITLE_BLOCK_DETAIL\\TD_USE_ORIGINAL_COLOR"));
    EXPECT_FALSE(listed("BORDER_DETAIL\\TRIM_LINE\\TEXT_AREA"));
    EXPECT_FALSE(listed("PROJ_TEXT_DETAIL\\TD_LINE_COLOR"));
}

TEST_F(FrameDefaults, TitleTakesTheMapNameAndTodaysDate)
{
    auto m = Manager();
    const std::string before = DateProgramToday();
    m->SetMapName("Shelf West");
    m->ResetDefaults(L_FINAL_BORDER);
    const std::string after = DateProgramToday();
    const CKvSettings& s = *m->GetLayerSettings(L_FINAL_BORDER);
    EXPECT_EQ(TitleText(s, "MAP_TITLE"), "Shelf West");
    const std::string date = TitleText(s, "DATE");
    ASSERT_FALSE(before.empty());
    EXPECT_TRUE(date == before || date == after) << date << " / " << before;

    m->SetMapName("");
    m->ResetDefaults(L_FINAL_BORDER);
    EXPECT_EQ(TitleText(s, "MAP_TITLE"), "");
}

TEST_F(FrameDefaults, DateTextHasNoLeadingZeros)
{
    struct Case
    {
        int year, month, day;
        const char* text;
    } cases[] = {{2014, 3, 7, "3-7-2014"}, {2015, 1, 9, "1-9-2015"}, {2015, 12, 25, "12-25-2015"},
                 {2000, 10, 1, "10-1-2000"}};
    for (const Case& c : cases) {
        std::tm date{};
        date.tm_year = c.year - 1900;
        date.tm_mon = c.month - 1;
        date.tm_mday = c.day;
        EXPECT_EQ(KvSetTitleDate(date), c.text);
    }
}

TEST_F(FrameDefaults, CompanyNameAndPhoneComeFromTheInstallation)
{
    auto m = Manager();
    ASSERT_EQ(KvRegSetValue(kInstallKey, "COMPANY_NAME", "Korvane Mapping Services"), 1);
    ASSERT_EQ(KvRegSetValue(kInstallKey, "COMPANY_PHONE", "(504) 555-0100"), 1);
    m->ResetDefaults(L_FINAL_BORDER);
    const CKvSettings& s = *m->GetLayerSettings(L_FINAL_BORDER);
    EXPECT_EQ(TitleText(s, "COMPANY_NAME"), "Korvane Mapping Services");
    EXPECT_EQ(TitleText(s, "PHONE"), "(504) 555-0100");
}

TEST_F(FrameDefaults, NewPostCarriesThePostListAndKeepsEarlierPosts)
{
    auto m = Manager();
    CKvSettings s(*m->GetLayerSettings(L_FINAL_BORDER));
    s.SetInteger("MAP_SCALE", 48000);
    s.SetBoolean("ON_OFF", true);
    s.SetBoolean("Post#1\\LEGEND_DETAIL\\WELL_LEGEND\\CLB_ITEM_CHECK_STATUS", true);
    const std::string post1 = DumpGroup(s, "Post#1\\");
    m->InitializePost(L_FINAL_BORDER, &s, "Post#2");
    ExpectItems(s, "", {Int("MAP_SCALE", 4000), Bool("ON_OFF", true), List("POST_LIST", {"Post#1", "Post#2"})});
    ExpectFrame(s, "Post#2", {"Post#1", "Post#2"});
    EXPECT_EQ(DumpGroup(s, "Post#1\\"), post1);
    EXPECT_TRUE(Has(s, "", List("Post#1", {"Post#1"})));
}

TEST_F(FrameDefaults, ReservedNameWritesOnlyTheRebuildList)
{
    auto m = Manager();
    CKvSettings s(*m->GetLayerSettings(L_FINAL_BORDER));
    s.SetInteger("MAP_SCALE", 48000);
    s.Delete("POST_REBUILD");
    const std::string before = Dump(s);
    m->InitializePost(L_FINAL_BORDER, &s, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(Dump(s), before);
    EXPECT_EQ(ListOf(s, "POST_REBUILD"), RebuildList());

    CKvSettings empty;
    m->InitializePost(L_FINAL_BORDER, &empty, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(empty.GetSettingsCount(), 1);
}

TEST_F(FrameDefaults, GisProjectsGetTheSameFrame)
{
    auto plain = Manager();
    const std::string frame = Dump(*plain->GetLayerSettings(L_FINAL_BORDER));
    auto gis = Manager(true, "OTHER");
    EXPECT_EQ(Dump(*gis->GetLayerSettings(L_FINAL_BORDER)), frame);
}
