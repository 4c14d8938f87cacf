// The restyle (Modify) and the matching change test (Refresh) of each layer
// type, case by case, on a probe map; and the post-level change tests the
// types add to the base.
#include "restyle_env.h"

#include "KvApdLayer.h"

namespace layertest
{
namespace
{

using Names = std::vector<std::string>;

class PermitRestyle : public RestyleTest
{
protected:
    void SetUp() override
    {
        RestyleTest::SetUp();
        Attach(m_permits, L_APDS,
               {C_CULT_APD_CONAME, C_CULT_APD_WELLNUM, C_CULT_APD_RECV_DATE, C_CULT_APD_APPR_DATE,
                C_CULT_APD_WELLNAME_SUFFIX, C_CULT_APD_SYMBOL, C_CULT_APD_SYMBOL_BORDER});
    }
    CKvApdLayer m_permits;
};

TEST_F(PermitRestyle, EachSettingGoesToItsCulture)
{
    const std::string u = "Post#2\\USET#1\\", p = "Post#2\\";
    const RestyleCase cases[] = {
        {"nothing changed", {{u + "COLOR", 3}}, {}, {}, false},
        {"symbol colour", {{u + "COLOR", 3}}, {{u + "COLOR", 9}}, {{C_CULT_APD_SYMBOL, Colour(9)}}, true},
        {"a chosen text's colour",
         {{p + "CHOSEN_LIST_ITEMS", Names{"APD_WELL_NUM", "APD_COMPANY_NAME"}}, {p + "APD_COMPANY_NAME\\TEXT_COLOR", 1}},
         {{p + "APD_COMPANY_NAME\\TEXT_COLOR", 7}},
         {{C_CULT_APD_CONAME, Colour(7)}},
         true},
        {"a chosen text's weight",
         {{p + "CHOSEN_LIST_ITEMS", Names{"APD_WELL_NUM"}}},
         {{p + "APD_WELL_NUM\\TEXT_WEIGHT", 3}},
         {{C_CULT_APD_WELLNUM, Width(3)}},
         true},
        {"a misspelt name draws on the symbols",
         {{p + "CHOSEN_LIST_ITEMS", Names{"APD_COMPANY_NAM"}}},
         {{p + "APD_COMPANY_NAM\\TEXT_COLOR", 4}},
         {{C_CULT_APD_SYMBOL, Colour(4)}},
         true},
        {"a name no longer chosen",
         {{p + "CHOSEN_LIST_ITEMS", Names{"APD_WELL_NUM"}}},
         {{p + "APD_COMPANY_NAME\\TEXT_COLOR", 5}},
         {},
         false},
        {"border", {}, {{p + "APD_SYMBOL_BORDER_COLOR", 6}, {p + "APD_SYMBOL_BORDER_WIDTH", 2}},
         {{C_CULT_APD_SYMBOL_BORDER, {6, 2, 1, true}}}, true},
        // A value that is not an integer takes the colour last read (or 8).
        {"unreadable colours", {}, {{u + "COLOR", true}, {p + "APD_SYMBOL_BORDER_COLOR", true}},
         {{C_CULT_APD_SYMBOL, Colour(8)}, {C_CULT_APD_SYMBOL_BORDER, Colour(8)}}, true},
        {"a colour carried", {}, {{u + "COLOR", 11}, {p + "APD_SYMBOL_BORDER_COLOR", true}},
         {{C_CULT_APD_SYMBOL, Colour(11)}, {C_CULT_APD_SYMBOL_BORDER, Colour(11)}}, true},
    };
    for (const RestyleCase& c : cases)
        Run(c);
    Missing("APD Layer does not exist.  No need to refresh!");
}

TEST_F(PermitRestyle, PostTestsLookAtTheChosenTexts)
{
    Set("Post#1\\CHOSEN_LIST_ITEMS", Names{"APD_WELL_NUM"});
    Set("Post#1\\APD_WELL_NUM\\TEXT_HEIGHT", 1);
    Set("Post#1\\APD_WELL_NUM\\TEXT_COLOR", 1);
    m_settings.ResetChanged();
    Set("Post#1\\APD_WELL_NUM\\TEXT_HEIGHT", 2);
    EXPECT_TRUE(m_permits.IsPostRebuildChanged("Post#1"));
    EXPECT_FALSE(m_permits.IsPostModifyChanged("Post#1"));
    m_settings.ResetChanged();
    Set("Post#1\\APD_WELL_NUM\\TEXT_COLOR", 2);
    EXPECT_FALSE(m_permits.IsPostRebuildChanged("Post#1"));
    EXPECT_TRUE(m_permits.IsPostModifyChanged("Post#1"));

    // Off: no data set.
    Set("ON_OFF", false);
    EXPECT_EQ(m_permits.CreateDataSet(&m_progress, &m_bounds), nullptr);
    m_settings.Delete("ON_OFF");
    EXPECT_EQ(m_permits.CreateDataSet(&m_progress, &m_bounds), nullptr);
}

} // namespace
} // namespace layertest
