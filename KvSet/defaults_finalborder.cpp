// Default settings of the Final Border layer (2), the map frame, written by
// the settings manager when it rebuilds the layer (reset) or adds a post to
// a store: the trim and border lines, the projection text, scale text,
// north arrow and title block, the title block's texts, the legends of nine
// layers, and the rebuild list.
//
// The frame's elements form check-list groups: a group's string list
// SUB_DIR_VEC names its members in display order, and each member holds its
// caption CLBITEM_DESC and its switch CLB_ITEM_CHECK_STATUS.
#include "KvSettingsManager.h"
#include "KvSettingsDefaults_p.h"

#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "KvUtRegistry.h"

#include <ctime>

namespace {

// Registry values of the installation (under its work key) that hold the
// issuing organisation's name and telephone number for the title block.
const char* const kCompanyNameValue = "COMPANY_NAME";
const char* const kCompanyPhoneValue = "COMPANY_PHONE";

// An installation value; empty when the registry has none.
std::string InstallationText(const char* valueName)
{
    std::string text = CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetWorkPath(), valueName, false);
    return text == CKvUtRegistry::NO_VALUE ? std::string() : text;
}

std::string Today()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return KvSetTitleDate(local);
}

void WriteMember(const CKvDefaultsPath& member, const char* caption, bool checked)
{
    member.Str(KVS_CLBITEM_DESC, caption);
    member.Bool(KVS_CLB_ITEM_CHECK_STATUS, checked);
}

// One border line; the trim and border lines differ in their offsets and
// line width.
void WriteBorderLine(const CKvDefaultsPath& line, const char* caption, double north, double south, double side,
                     int width)
{
    WriteMember(line, caption, true);
    line.Dbl(KVS_OFFSET_NORTH, north);
    line.Dbl(KVS_OFFSET_SOUTH, south);
    line.Dbl(KVS_OFFSET_EAST, side);
    line.Dbl(KVS_OFFSET_WEST, side);
    line.Bool(KVS_OFFSET_EQ, true);
    line.Dbl(KVS_OFFSET_ALL, north);
    line.Str(KVS_TEXT_AREA_POS, KVS_BOTTOM_MAP);
    line.Dbl(KVS_TEXT_AREA, 5.0);
    line.Int(KVS_LINECOLOR, 8);
    line.Int(KVS_LINEWIDTH, width);
    line.Int(KVS_LINETYPE, 0);
}

void WriteBorderLines(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath group = post.Under(KVS_BORDER_DETAIL);
    group.List(KVS_SUB_DIR_VEC, {KVS_TRIM_LINE, KVS_BORDER_LINE});
    WriteBorderLine(group.Under(KVS_TRIM_LINE), "Trim Line", 0.1, 0.1, 0.1, 0);
    WriteBorderLine(group.Under(KVS_BORDER_LINE), "Border Line", 0.5, 5.0, 0.5, 5);
}

// One of the four text blocks of the post.
struct TextBlock
{
    const std::string& member;
    const char* caption;
    const std::string& offsetFrom;
    double xoffset;
    double yoffset;
    double scaleFactor;
    int lineWidth;
    int fillColor;
    bool gapToTail; // GAP_TO_TAIL 1.0 is written
};

void WriteTextBlock(const CKvDefaultsPath& post, const TextBlock& block)
{
    const CKvDefaultsPath member = post.Under(block.member);
    WriteMember(member, block.caption, true);
    member.Int(KVS_TD_TEXT_COLOR, 8);
    member.Int(KVS_TD_TEXT_WIDTH, 0);
    member.Dbl(KVS_TEXT_HEIGHT, 0.1);
    member.Str(KVS_HORIZONTAL_JUST, KVS_CENTER);
    member.Str(KVS_VERTICAL_JUST, KVS_ON);
    member.Str(KVS_OFFSET_FROM, block.offsetFrom);
    member.Dbl(KVS_XOFFSET, block.xoffset);
    member.Dbl(KVS_YOFFSET, block.yoffset);
    member.Dbl(KVS_SCALE_FACTOR, block.scaleFactor);
    member.Int(KVS_TD_LINE_COLOR, 8);
    member.Int(KVS_TD_LINE_WIDTH, block.lineWidth);
    member.Int(KVS_TD_LINE_TYPE, 0);
    member.Int(KVS_TD_FILL_COLOR, block.fillColor);
    if (block.gapToTail)
        member.Dbl(KVS_GAP_TO_TAIL, 1.0);
}

void WriteTextBlocks(const CKvDefaultsPath& post)
{
    post.List(KVS_SUB_DIR_VEC,
              {KVS_PROJ_TEXT_DETAIL, KVS_SCALE_TEXT_DETAIL, KVS_NORTH_ARROW_DETAIL, KVS_TITLE_BLOCK_DETAIL});
    const TextBlock blocks[] = {
        {KVS_PROJ_TEXT_DETAIL, "Projection Text", KVS_LOWER_LEFT_BORDER, 3.0, 3.0, 1.0, 0, 8, false},
        {KVS_SCALE_TEXT_DETAIL, "Scale Text", KVS_BOTTOM_MAP, 0.0, -2.5, 1.0, 0, 0, true},
        {KVS_NORTH_ARROW_DETAIL, "North Arrow", KVS_BOTTOM_MAP, 0.0, -1.8, 0.7, 0, 0, true},
        // the title block's lower-right corner is the border's: its bottom row
        // sits on the border line
        {KVS_TITLE_BLOCK_DETAIL, "Title Block", KVS_LOWER_RIGHT_BORDER, 0.0, 0.0, 1.0, 1, 8, true},
    };
    for (const TextBlock& block : blocks)
        WriteTextBlock(post, block);
}

// The texts of the title block with their heights and offsets.
void WriteTitleBlockTexts(const CKvDefaultsPath& post, const std::string& mapName)
{
    const CKvDefaultsPath block = post.Under(KVS_TITLE_BLOCK_DETAIL);
    const struct
    {
        const std::string& text;
        std::string value;
        const std::string& height;
        const std::string& offset;
        double size;
    } lines[] = {
        {KVS_MAP_TITLE, mapName, KVS_MAP_TITLE_TS, KVS_MAP_TITLE_FS, 0.3},
        {KVS_TEXT_STRING1, std::string(), KVS_TEXT_STRING1_TS, KVS_TEXT_STRING1_FS, 0.2},
        {KVS_TEXT_STRING2, std::string(), KVS_TEXT_STRING2_TS, KVS_TEXT_STRING2_FS, 0.2},
        {KVS_COMPANY_NAME, InstallationText(kCompanyNameValue), KVS_COMPANY_NAME_TS, KVS_COMPANY_NAME_FS, 0.15},
        {KVS_ADDRESS, std::string(), KVS_ADDRESS_TS, KVS_ADDRESS_FS, 0.15},
        {KVS_CITY, std::string(), KVS_CITY_TS, KVS_CITY_FS, 0.15},
        {KVS_PHONE, InstallationText(kCompanyPhoneValue), KVS_PHONE_TS, KVS_PHONE_FS, 0.15},
    };
    for (const auto& line : lines) {
        block.Str(line.text, line.value);
        block.Dbl(line.height, line.size);
        block.Dbl(line.offset, line.size);
    }
    // The bottom row shares one height and offset.
    block.Str(KVS_DATE, Today());
    block.Str(KVS_AREA, "GULF MEXICO");
    block.Str(KVS_STATE_NATION, "U.S.A.");
    block.Str(KVS_MAP_NUMBER, "001");
    block.Dbl(KVS_BOTTOM_TS, 0.1);
    block.Dbl(KVS_BOTTOM_FS, 0.025);
    block.Dbl(KVS_TB_FS, 6.0);
    block.Dbl(KVS_BL6_OFFSET, 0.15);
}

struct Legend
{
    const std::string& member;
    const char* caption;
};

const Legend kLegends[] = {
    {KVS_WELL_LEGEND, "Well Legend"},
    {KVS_LEASE_LEGEND, "Lease Legend"},
    {KVS_PIPE_LEGEND, "Pipe Legend"},
    {KVS_PROSPECT_LEGEND, "Prospect Legend"},
    {KVS_FIELDS_LEGEND, "Fields Legend"},
    {KVS_FIELD_BLOCK_LEGEND, "Field Block Legend"},
    {KVS_SAND_LEGEND, "Sand Legend"},
    {KVS_RESERVOIR_LEGEND, "Reservoir Legend"},
    {KVS_PLATFORM_LEGEND, "Platform Legend"},
};

// Nine legends, all switched off; the lease legend stands elsewhere and has
// larger text.
void WriteLegends(const CKvDefaultsPath& post)
{
    const CKvDefaultsPath group = post.Under(KVS_LEGEND_DETAIL);
    KvStringList members;
    for (const Legend& legend : kLegends)
        members.push_back(legend.member);
    group.List(KVS_SUB_DIR_VEC, members);
    for (size_t i = 0; i < members.size(); ++i) {
        const bool lease = members[i] == KVS_LEASE_LEGEND;
        const CKvDefaultsPath legend = group.Under(members[i]);
        WriteMember(legend, kLegends[i].caption, false);
        // all but the lease legend start at one place: a second legend
        // switched on lies over the first until it is moved
        legend.Str(KVS_OFFSET_FROM, KVS_BOTTOM_MAP);
        legend.Dbl(KVS_XOFFSET, lease ? 3.0 : -7.0);
        legend.Dbl(KVS_YOFFSET, -1.5);
        legend.Dbl(KVS_LEGEND_TEXT_HT, lease ? 0.1 : 0.05);
        legend.Int(KVS_TD_TEXT_COLOR, 8);
        legend.Int(KVS_TD_TEXT_WIDTH, 0);
        legend.Bool(KVS_ALIGN_LEFT, true);
        legend.Str(KVS_CONSTRAIN_SIZE, "10");
        legend.Bool(KVS_CONSTRAIN_ROW, true);
        legend.Bool(KVS_SHOW_BOUND, false);
        legend.Int(KVS_TD_LINE_COLOR, 8);
        legend.Int(KVS_TD_LINE_WIDTH, 0);
        legend.Bool(KVS_SHOW_COLORFILL, false);
        legend.Int(KVS_TD_FILL_COLOR, 8);
        legend.Bool(KVS_DISPLAY_COUNT, true);
    }
}

void Append(KvStringList& list, const std::string& path, std::initializer_list<const std::string*> parts)
{
    for (const std::string* part : parts)
        list.push_back(path.empty() ? *part : KvSetJoin(path, *part));
}

// The rebuild list: the keys whose change rebuilds a post's frame drawing.
KvStringList RebuildList()
{
    KvStringList list{KVS_TITLE_BLOCK_TEMPLATE};
    const std::string trim = KvSetJoin(KVS_BORDER_DETAIL, KVS_TRIM_LINE);
    Append(list, trim,
           {&KVS_CLB_ITEM_CHECK_STATUS, &KVS_OFFSET_NORTH, &KVS_OFFSET_SOUTH, &KVS_OFFSET_EAST, &KVS_OFFSET_WEST,
            &KVS_LINECOLOR, &KVS_LINEWIDTH, &KVS_LINETYPE, &KVS_OFFSET_EQ, &KVS_OFFSET_ALL});
    const std::string border = KvSetJoin(KVS_BORDER_DETAIL, KVS_BORDER_LINE);
    Append(list, border,
           {&KVS_CLB_ITEM_CHECK_STATUS, &KVS_OFFSET_NORTH, &KVS_OFFSET_SOUTH, &KVS_OFFSET_EAST, &KVS_OFFSET_WEST,
            &KVS_TEXT_AREA_POS, &KVS_LINECOLOR, &KVS_LINEWIDTH, &KVS_LINETYPE, &KVS_OFFSET_EQ, &KVS_OFFSET_ALL,
            &KVS_TEXT_AREA});

    // The text blocks: each names the keys of the one before and more.
    const std::initializer_list<const std::string*> text = {
        &KVS_CLB_ITEM_CHECK_STATUS, &KVS_TD_TEXT_COLOR, &KVS_TD_TEXT_WIDTH, &KVS_TEXT_HEIGHT, &KVS_HORIZONTAL_JUST,
        &KVS_VERTICAL_JUST,         &KVS_OFFSET_FROM,   &KVS_XOFFSET,       &KVS_YOFFSET,     &KVS_SCALE_FACTOR};
    const std::initializer_list<const std::string*> lines = {&KVS_TD_LINE_COLOR, &KVS_TD_LINE_WIDTH,
                                                             &KVS_TD_LINE_TYPE, &KVS_TD_FILL_COLOR};
    Append(list, KVS_PROJ_TEXT_DETAIL, text);
    Append(list, KVS_SCALE_TEXT_DETAIL, text);
    Append(list, KVS_SCALE_TEXT_DETAIL, lines);
    for (const std::string* member : {&KVS_NORTH_ARROW_DETAIL, &KVS_TITLE_BLOCK_DETAIL}) {
        Append(list, *member, text);
        Append(list, *member, lines);
        Append(list, *member, {&KVS_GAP_TO_TAIL});
    }

    const std::string& block = KVS_TITLE_BLOCK_DETAIL;
    Append(list, block, {&KVS_TD_USE_ORIGINAL_COLOR, &KVS_MAP_TITLE});
    const std::string* templateTexts[][2] = {
        {&KVS_TB_TEXT01, &KVS_TEXT01_TS}, {&KVS_TB_TEXT02, &KVS_TEXT02_TS}, {&KVS_TB_TEXT03, &KVS_TEXT03_TS},
        {&KVS_TB_TEXT04, &KVS_TEXT04_TS}, {&KVS_TB_TEXT05, &KVS_TEXT05_TS}, {&KVS_TB_TEXT06, &KVS_TEXT06_TS},
        {&KVS_TB_TEXT07, &KVS_TEXT07_TS}, {&KVS_TB_TEXT08, &KVS_TEXT08_TS}, {&KVS_TB_TEXT09, &KVS_TEXT09_TS},
        {&KVS_TB_TEXT10, &KVS_TEXT10_TS}, {&KVS_TB_TEXT11, &KVS_TEXT11_TS}, {&KVS_TB_TEXT12, &KVS_TEXT12_TS},
        {&KVS_TB_TEXT13, &KVS_TEXT13_TS}, {&KVS_TB_TEXT14, &KVS_TEXT14_TS}, {&KVS_TB_TEXT15, &KVS_TEXT15_TS},
    };
    for (const auto& pair : templateTexts)
        Append(list, block, {pair[0], pair[1]});
    Append(list, block,
           {&KVS_MAP_TITLE_TS, &KVS_MAP_TITLE_FS, &KVS_TEXT_STRING1, &KVS_TEXT_STRING1_FS, &KVS_TEXT_STRING1_TS,
            &KVS_TEXT_STRING2, &KVS_TEXT_STRING2_FS, &KVS_TEXT_STRING2_TS, &KVS_COMPANY_NAME, &KVS_COMPANY_NAME_FS,
            &KVS_COMPANY_NAME_TS, &KVS_ADDRESS, &KVS_ADDRESS_TS, &KVS_ADDRESS_FS, &KVS_CITY, &KVS_CITY_FS,
            &KVS_CITY_TS, &KVS_PHONE, &KVS_PHONE_FS, &KVS_PHONE_TS, &KVS_DATE, &KVS_AREA, &KVS_STATE_NATION,
            &KVS_MAP_NUMBER, &KVS_BOTTOM_FS, &KVS_BOTTOM_TS, &KVS_TB_FS, &KVS_BL6_OFFSET});

    Append(list, KVS_GRAPH_FILE_DETAIL, {&KVS_SUB_DIR_VEC});
    Append(list, KVS_LEGEND_DETAIL, {&KVS_SUB_DIR_VEC});
    // Every legend's count but the platform legend's.
    for (const Legend& legend : kLegends)
        if (&legend.member != &KVS_PLATFORM_LEGEND)
            list.push_back(KvSetJoin(KvSetJoin(KVS_LEGEND_DETAIL, legend.member), KVS_DISPLAY_COUNT));
    Append(list, KVS_TITLE_BLOCK_TEMPLATE, {&KVS_SUB_DIR_VEC});
    return list;
}

} // namespace

// Final Border (2): hidden; the map scale, the layer colour, the post's list
// of posts under its bare name, the border lines, text blocks, title-block
// texts and legends; the rebuild list in every mode.
void CKvSettingsManager::InitFinalBorder(bool reset, CKvSettings* given, std::string name)
{
    CKvSettings* store = nullptr;
    std::string post;
    const bool items = BeginDefaults(reset, L_FINAL_BORDER, given, name, false, store, post);
    if (!store)
        return;
    if (items) {
        const CKvDefaultsPath path(store, post);
        store->SetInteger(KVS_MAP_SCALE, 4000);
        path.Int(KVS_LAYER_COLOR, 8);
        KvStringList posts;
        store->GetVecString(KVS_POST_LIST, posts);
        store->SetVecString(post, posts);
        path.List(KVS_USET_LIST, {KVS_USET_0});
        WriteBorderLines(path);
        WriteTextBlocks(path);
        WriteTitleBlockTexts(path, GetMapName());
        WriteLegends(path);
    }
    KvChangeLists lists;
    lists.postRebuild = RebuildList();
    KvSetWriteChangeLists(store, lists);
}
