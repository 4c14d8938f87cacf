// The builders' base: the report-server name read once from the home
// folder's, else the user's "server.tsf"; the selected format in the layer
// settings; the well sub-layers reading the Wells store; copies.
#include "KvGenericReportBuilder.h"

#include "KvNavKey.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvinstall_env.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

class Builder : public CKvGenericReportBuilder
{
public:
    explicit Builder(E_Layer layer)
        : CKvGenericReportBuilder(layer)
    {
    }
    bool V_RunReport(std::string) override { return true; }
};

// A settings file as the settings store writes it.
std::string SettingsFile(const std::string& key, const std::string& value)
{
    CKvSettings s;
    s.SetString(key, value);
    std::ostringstream out;
    s.WriteSettingsFile(out, false);
    return out.str();
}

std::string ServerFile(const std::string& name)
{
    return SettingsFile("SERVER_NAME", name);
}

class ServerName : public ::testing::Test
{
protected:
    void SetUp() override { CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED); }
    void TearDown() override { CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED); }
    kvtest::TempInstall install;
};

} // namespace

TEST_F(ServerName, HomeFileWinsThenUserFileThenTheNotice)
{
    struct Case
    {
        const char* home; // content of the home folder's file, null: none
        const char* user;
        const char* expected;
    };
    const std::string both = ServerFile("reports.home:8890");
    const std::string user = ServerFile("reports.user");
    const std::string other = SettingsFile("OTHER", "x");
    const Case cases[] = {
        {both.c_str(), user.c_str(), "reports.home:8890"},
        {nullptr, user.c_str(), "reports.user"},
        {other.c_str(), user.c_str(), "Currently no server name set"},
        {nullptr, nullptr, "Currently no server name set"},
    };
    for (const Case& c : cases) {
        kvtest::fs::remove_all(install.home / "SETTINGS");
        kvtest::fs::remove_all(install.UserWork() / "SETTINGS");
        if (c.home)
            kvtest::WriteAll(install.home / "SETTINGS" / "server.tsf", c.home);
        if (c.user)
            kvtest::WriteAll(install.UserWork() / "SETTINGS" / "server.tsf", c.user);
        CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
        EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), c.expected);
    }
    // once settled, the files are not read again
    kvtest::WriteAll(install.home / "SETTINGS" / "server.tsf", both);
    EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "Currently no server name set");
    CKvGenericReportBuilder::S_SetServerName("set.by.hand");
    EXPECT_EQ(CKvGenericReportBuilder::S_GetServerName(), "set.by.hand");
}

TEST(GenericBuilder, SelectedFormatLivesInTheLayerSettings)
{
    kvtest::TempInstall install;
    CKvSettingsManager manager;
    manager.LoadLayer(L_WELLS, "");
    CKvGenericReportBuilder::S_SetSettingsMgr(&manager);

    Builder completions(L_WELL_COMPLETIONS);
    ASSERT_NE(completions.GetSettings(), nullptr);
    EXPECT_EQ(completions.GetSettings(), manager.GetLayerSettings(L_WELLS));
    completions.GetSettings()->Delete("Post#1\\RPT_FORMAT");
    EXPECT_EQ(completions.V_GetSelectedFormat(), "");
    completions.V_SetSelectedFormat("PDF Report");
    EXPECT_EQ(Builder(L_WELLS).V_GetSelectedFormat(), "PDF Report");

    Builder leases(L_LEASES);
    EXPECT_EQ(leases.GetSettings(), nullptr);
    EXPECT_EQ(leases.V_GetSelectedFormat(), "");

    CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
    EXPECT_EQ(completions.GetSettings(), nullptr);
}

TEST(GenericBuilder, CopiesAreIndependent)
{
    Builder a(L_LEASES);
    EXPECT_TRUE(a.GetConfString().empty());
    EXPECT_TRUE(a.GetFormatVector().empty());
    a.SetConfString("11111111M");
    a.SetFormats({"List Report", "PDF Report"});
    Builder b(a);
    b.SetConfString("0");
    EXPECT_EQ(b.GetLayer(), L_LEASES);
    EXPECT_EQ(a.GetConfString(), "11111111M");
    EXPECT_EQ(b.GetFormatVector(), a.GetFormatVector());
    std::vector<CKvNavKey> keys;
    EXPECT_EQ(a.V_RunReportForList(keys, " "), "");
    EXPECT_TRUE(a.V_RunReportForArea(std::vector<std::string>{}, std::vector<std::string>{}));
}
