// Defaults of the Leases, Bids and Lease Blocks layers.
#include "defaults_expect.h"

using namespace kvdefaults;

namespace {

class LeaseDefaults : public DefaultsTest
{
};

const std::vector<Item> kLeasePost = {
    Int("LAYER_COLOR", 6),
    Bool("APPLY_CUSTOM_OFFSET", true),
    List("USET_LIST", {"USET#0"}),
    Str("RPT_FORMAT", "List Report"),
    Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false),
    Int("USET#0\\COLOR", 5),
    Int("USET#0\\TYPE", 0),
    Bool("USET#0\\LEASE_COLOR_FILL", false),
    Bool("USET#0\\POST_TEXT", true),
    Bool("USET#0\\COLOR_BAND", false),
    Dbl("USET#0\\COLOR_BAND_WIDTH", 0.1),
    Str("USET#0\\DATASET", "GULF_MEXICO"),
    List("CHOSEN_LIST_ITEMS", {"LEASE_ID", "OPERATOR", "EXPIRATION_DATE", "STATUS"}),
    // Post items, second part.
    Dbl("HORIZONTAL_OFFSET", 0.1),
    Bool("APPLY_TO_ALL", false),
    Bool("REGULAR_LEASE_BOUNDS", false),
    Int("LEASE_BOUND_WIDTH", 2),
    Int("LEASE_BOUND_TYPE", 0),
    Int("LEASE_BOUND_COLOR", 1),
    Bool("DETAIL_TEXT", false),
    Bool("SCALE_TEXT", true),
    Bool("LEASE_CHECKFIT", false),
    Bool("ROTATE_STATE_LEASES_TEXT", true),
    Int("LEASE_BONUS", 1),
    Bool("LEASES_BONUS_SUFFIX", true),
    Int("PERCENT_DECIMAL_PLACES", 2),
    Bool("POST_SPECIAL_LEASES", true),
    Dbl("NBL_HEIGHT", 0.1),
    Int("NBL_COLOR", 3),
    Int("NBL_WEIGHT", 0),
    Bool("FEDERAL_LEASES", true),
    Bool("STATE_LEASES", true),
    Str("LEASE_PROP_BLOCK_HOR_LOC", "CENTER"),
    Bool("LEASES_STANDARD_OPABBR", true),
    Bool("LEASES_SHORT_OPABBR", false),
    // The posting block.
    Str("LEASE_ID\\LEASE_PROP_BLOCK_HOR_LOC", "CENTER"),
    Str("LEASE_ID\\LEASE_PROP_BLOCK_VER_LOC", "TOP"),
    Bool("LEASE_ID\\LEASES_STANDARD_OPABBR", true),
    Bool("LEASE_ID\\LEASES_SHORT_OPABBR", false),
    Str("LEASE_ID\\LEASE_OP_ABBR_SELECT", "Standard"),
    Bool("INACTIVE_LEASE_DARK_COLOR", false),
};

const std::vector<Item> kLeaseLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER", "CHOSEN_LIST_ITEMS", "STATE_LEASES", "FEDERAL_LEASES"}),
    List("POST_REBUILD",
         {"LEASE_SELECT_USER_OPTABLE", "LEASE_USER_OPERATOR_TABLE", "APPLY_CUSTOM_OFFSET", "OPERATOR\\ABBREVIATE_OP",
          "OPERATOR\\STANDARD_OPABBR", "OPERATOR\\ABBREVIATE_NAME", "LEASES_BONUS_SUFFIX", "LEASES_STANDARD_OPABBR",
          "LEASES_SHORT_OPABBR", "STANDARD_OPABBR", "INACTIVE_LEASE_DARK_COLOR", "HORIZONTAL_OFFSET", "DETAIL_TEXT",
          "LEASE_BONUS", "LEASE_PROP_BLOCK_HOR_LOC", "LEASE_PROP_BLOCK_VER_LOC", "NBL_COLOR", "NBL_HEIGHT",
          "NBL_WEIGHT", "POST_SPECIAL_LEASES", "PERCENT_DECIMAL_PLACES", "REGULAR_LEASE_BOUNDS", "SCALE_TEXT",
          "LEASE_CHECKFIT", "NUM_OF_LESSEE_&_PERCENT", "ROTATE_STATE_LEASES_TEXT"}),
    List("POST_MODIFY", {"LEASE_BOUND_COLOR", "LEASE_BOUND_TYPE", "LEASE_BOUND_WIDTH"}),
    List("USET_REQUERY", {"USED_FIELDS", "DATASET", "PRODUCTION_TERM", "PRODUCTION_EXCLUDE", "CONV_FACTOR"}),
    List("USET_REBUILD", {"LEASE_COLOR_FILL", "POST_TEXT", "COLOR_BAND", "COLOR_BAND_WIDTH"}),
    List("USET_MODIFY", {"COLOR"}),
};

// The four posted fields: captions and text settings.
void ExpectLeaseFields(const CKvSettings& s, const std::string& post, int textColor)
{
    const std::pair<const char*, const char*> fields[] = {{"LEASE_ID", "Lease ID"},
                                                          {"OPERATOR", "Operator"},
                                                          {"EXPIRATION_DATE", "Expiration Date"},
                                                          {"STATUS", "Status"}};
    for (const auto& [moniker, caption] : fields)
        ExpectItems(s, post + "\\" + moniker,
                    {Str("DESCRIPTIVE_NAME", caption), Int("TEXT_COLOR", textColor),
                     Str("HORIZONTAL_JUSTIFICATION", "CENTER"), Dbl("TEXT_HEIGHT", 0.2), Int("TEXT_WEIGHT", 0),
                     Str("VERTICAL_JUSTIFICATION", "ON"), Dbl("VERTICAL_OFFSET", 0.1), Dbl("HORIZONTAL_OFFSET", 0.1),
                     Bool("ABBREVIATE_NAME", true)});
}

void ExpectLeaseSubLayers(const CKvSettings& s, const std::string& post)
{
    const std::pair<const char*, int> groups[] = {{"MUL_LESSEE", 3}, {"MUL_LEASEOPT", 5}, {"MUL_LEASEPRO", 5}};
    for (const auto& [group, color] : groups)
        ExpectItems(s, post + "\\" + group,
                    {Int("USET#1\\COLOR", color), Str("USET#1\\DATASET", "GULF_MEXICO"), Int("USET#1\\LINE_WIDTH", 0),
                     Bool("USET#1\\SELECT_ALL", true), Bool("USET#1\\USET_CHANGED", false),
                     List("USET_LIST", {"USET#1"})});
}

const std::vector<Item> kBlockLists = {
    List("POST_REQUERY", {"ALL_QUALIFIERS", "SELECT_QUALIFIER"}),
    List("POST_REBUILD",
         {"APPLY_CUSTOM_OFFSET",
          "LEASEBLOCKS_CHECKFIT",
          "TEXT_CHECK_FIT",
          "NO_ANNOTATION",
          "TEXT_PLACEMENT",
          "TEXT_HEIGHT",
          "TOP_RIGHT\\VERTICAL_JUSTIFICATION",
          "TOP_RIGHT\\HORIZONTAL_JUST",
          "TOP_LEFT\\VERTICAL_JUSTIFICATION",
          "TOP_LEFT\\HORIZONTAL_JUST",
          "CENTER\\VERTICAL_JUSTIFICATION",
          "CENTER\\HORIZONTAL_JUST",
          "TOP_RIGHT\\VERTICAL_OFFSET",
          "TOP_RIGHT\\HORIZONTAL_OFFSET",
          "TOP_LEFT\\VERTICAL_OFFSET",
          "TOP_LEFT\\HORIZONTAL_OFFSET",
          "CENTER\\VERTICAL_OFFSET",
          "CENTER\\HORIZONTAL_OFFSET",
          "ROTATE_STATE_LEASES_TEXT",
          "EXT_POSTING",
          "ALL_BLOCKS",
          "FREQUENCY",
          "MULTIPLE_OF",
          "FREQUENCY_INC",
          "MULTIPLE_INC",
          "MULTIPLE_OFFSET"}),
    List("POST_MODIFY", {"TEXT_COLOR", "TEXT_WIDTH", "TEXT_TYPE"}),
    List("USET_REQUERY", {"DATASET"}),
    List("USET_REBUILD", {"PLOT_BOUNDARY", "LEASE_COLOR_FILL", "COLOR_BAND", "COLOR_BAND_WIDTH"}),
    List("USET_MODIFY", {"COLOR_FILL_BAND", "COLOR", "WIDTH", "TYPE"}),
};

// Every lease-block item but the three project-dependent colours.
const std::vector<Item> kBlockPost = {
    Int("LAYER_COLOR", 8),
    Bool("APPLY_CUSTOM_OFFSET", true),
    List("USET_LIST", {"USET#0"}),
    Bool("ALL_QUALIFIERS", true),
    Bool("SELECT_QUALIFIER", false),
    Bool("USET#0\\PLOT_BOUNDARY", true),
    Bool("USET#0\\LEASE_COLOR_FILL", false),
    Bool("USET#0\\COLOR_BAND", false),
    Dbl("USET#0\\COLOR_BAND_WIDTH", 0.1),
    Int("USET#0\\TYPE", 0),
    Int("USET#0\\WIDTH", 0),
    Int("USET#0\\FONT_SIZE", 800),
    Str("USET#0\\DATASET", "GULF_MEXICO"),
    Bool("ROTATE_STATE_LEASES_TEXT", true),
    Bool("TEXT_CHECK_FIT", true),
    Bool("LEASEBLOCKS_CHECKFIT", false),
    Bool("NO_ANNOTATION", false),
    Int("TEXT_WIDTH", 0),
    Int("TEXT_TYPE", 0),
    Dbl("TEXT_HEIGHT", 0.25),
    Str("TEXT_PLACEMENT", "TOP_RIGHT"),
    Str("EXT_POSTING", "###EXT"),
    Bool("ALL_BLOCKS", true),
    Bool("FREQUENCY", false),
    Bool("MULTIPLE_OF", false),
    Int("FREQUENCY_INC", 1),
    Int("MULTIPLE_INC", 1),
    Int("MULTIPLE_OFFSET", 1),
    Str("TOP_RIGHT\\VERTICAL_JUSTIFICATION", "BELOW"),
    Str("TOP_RIGHT\\HORIZONTAL_JUST", "RIGHT"),
    Dbl("TOP_RIGHT\\HORIZONTAL_OFFSET", -0.15),
    Dbl("TOP_RIGHT\\VERTICAL_OFFSET", -0.1),
};

} // namespace

TEST_F(LeaseDefaults, LeasesResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_LEASES);
    ExpectItems(s, "", {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(s, "Post#1", kLeasePost);
    ExpectLeaseFields(s, "Post#1", 6);
    ExpectLeaseSubLayers(s, "Post#1");
    ExpectItems(s, "", kLeaseLists);
    // 3 top-level items, the post items, 4 fields of 9, 3 groups of 6 and
    // the six lists.
    EXPECT_EQ(s.GetSettingsCount(), static_cast<int>(3 + kLeasePost.size() + 4 * 9 + 3 * 6 + 6));
}

TEST_F(LeaseDefaults, LeasesInGisProjects)
{
    struct Case
    {
        std::optional<bool> gis;
        const char* install;
        bool shown;
        int textColor;
    } cases[] = {
        {std::nullopt, "", true, 6}, {false, "", true, 6}, {true, "OTHER", false, 0}, {true, "FULL", true, 0},
    };
    for (const Case& c : cases) {
        auto m = Manager(c.gis, c.install);
        const CKvSettings& s = *m->GetLayerSettings(L_LEASES);
        EXPECT_TRUE(Has(s, "", Bool("ON_OFF", c.shown))) << c.install;
        ExpectLeaseFields(s, "Post#1", c.textColor);
        // Bids start hidden in every case.
        EXPECT_TRUE(Has(*m->GetLayerSettings(L_BIDS), "", Bool("ON_OFF", false)));
    }
}

TEST_F(LeaseDefaults, NewLeasePostAndListsOnly)
{
    auto m = Manager();
    CKvSettings s(*m->GetLayerSettings(L_LEASES));
    s.SetInteger("MAP_SCALE", 1);
    s.SetBoolean("ON_OFF", false);
    s.Delete("POST_MODIFY");
    m->InitializePost(L_LEASES, &s, "Post#2");
    ExpectItems(s, "", {Int("MAP_SCALE", 4000), Bool("ON_OFF", false), List("POST_LIST", {"Post#1", "Post#2"})});
    ExpectItems(s, "", kLeaseLists);
    ExpectItems(s, "Post#2", kLeasePost);
    ExpectLeaseFields(s, "Post#2", 6);
    ExpectLeaseSubLayers(s, "Post#2");

    CKvSettings lists;
    m->InitializePost(L_LEASES, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
    ExpectItems(lists, "", kLeaseLists);
    EXPECT_EQ(lists.GetSettingsCount(), 6);
}

TEST_F(LeaseDefaults, BidsResetInFull)
{
    auto m = Manager(true, "FULL");
    const CKvSettings& s = *m->GetLayerSettings(L_BIDS);
    ExpectItems(s, "",
                {Bool("ON_OFF", false), List("POST_LIST", {"Post#1"}), List("Post#1\\USET_LIST", {"USET#0"}),
                 Str("Post#1\\USET#0\\DATASET", "GULF_MEXICO"), Str("Post#1\\RPT_FORMAT", "List Report")});
    EXPECT_EQ(s.GetSettingsCount(), 5);

    // No defaults for a new bid post; no lists for the reserved name.
    CKvSettings copy(s);
    m->InitializePost(L_BIDS, &copy, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(copy.GetSettingsCount(), 5);
}

TEST_F(LeaseDefaults, LeaseBlocksResetInFull)
{
    auto m = Manager();
    const CKvSettings& s = *m->GetLayerSettings(L_LEASE_BLOCKS);
    ExpectItems(s, "", {Bool("ON_OFF", true), Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1"})});
    ExpectItems(s, "Post#1", kBlockPost);
    ExpectItems(s, "Post#1", {Int("USET#0\\COLOR", 8), Int("USET#0\\COLOR_FILL_BAND", 8), Int("TEXT_COLOR", 8)});
    ExpectItems(s, "", kBlockLists);
    EXPECT_EQ(s.GetSettingsCount(), static_cast<int>(3 + kBlockPost.size() + 3 + 6));
    // Only the default placement has its keys.
    EXPECT_FALSE(Exists(s, "Post#1\\TOP_LEFT\\HORIZONTAL_JUST"));
    EXPECT_FALSE(Exists(s, "Post#1\\CENTER\\VERTICAL_OFFSET"));
}

TEST_F(LeaseDefaults, LeaseBlocksInGisProjects)
{
    struct Case
    {
        const char* install;
        bool shown;
    } cases[] = {{"OTHER", false}, {"FULL", true}};
    for (const Case& c : cases) {
        auto m = Manager(true, c.install);
        const CKvSettings& s = *m->GetLayerSettings(L_LEASE_BLOCKS);
        EXPECT_TRUE(Has(s, "", Bool("ON_OFF", c.shown))) << c.install;
        ExpectItems(s, "Post#1",
                    {Int("USET#0\\COLOR", 0), Int("USET#0\\COLOR_FILL_BAND", 0), Int("TEXT_COLOR", 0)});
    }
}

TEST_F(LeaseDefaults, NewLeaseBlockPostAndListsOnly)
{
    auto m = Manager();
    CKvSettings s;
    s.SetVecString("POST_LIST", {"Post#1"});
    m->InitializePost(L_LEASE_BLOCKS, &s, "Post#3");
    EXPECT_FALSE(Exists(s, "ON_OFF"));
    ExpectItems(s, "", {Int("MAP_SCALE", 4000), List("POST_LIST", {"Post#1", "Post#3"})});
    ExpectItems(s, "Post#3", kBlockPost);
    ExpectItems(s, "", kBlockLists);

    CKvSettings lists;
    m->InitializePost(L_LEASE_BLOCKS, &lists, CKvSettingsManager::SM_INIT_POST_VECT);
    EXPECT_EQ(lists.GetSettingsCount(), 6);
    ExpectItems(lists, "", kBlockLists);
}
