// The option switches of the Settings and Map menus: their questions and
// explanations, their check marks, and their values kept in the global
// settings (per database user where the key says so) across a restart.
#include "tambrin_testenv.h"

#include "KvDispMap.h"
#include "KvLayerMgr.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "TambrinPCViews.h"

#include <QAction>

using namespace tambrintest;
using namespace tambrin;

namespace {

class Options : public TambrinApp
{
protected:
    bool Checked(int id)
    {
        Frame()->UpdateCommandUI();
        return Frame()->Action(id)->isChecked();
    }
    bool Enabled(int id)
    {
        Frame()->UpdateCommandUI();
        return Frame()->Action(id)->isEnabled();
    }
    // A value of the global settings file as the next start reads it.
    bool Stored(const std::string& key, bool fallback)
    {
        CKvSettings file;
        file.SetFilename(Doc()->GetSettingsManager()->GetPathName() + "Globals.tsf");
        bool value = fallback;
        if (file.ReadSettings(false))
            file.GetBoolean(key, value);
        return value;
    }
    void Restart()
    {
        Frame()->close();
        m_app.reset();
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    }
};

} // namespace

TEST_F(Options, PerUserSwitchesAskExplainAndPersist)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_TRUE(Checked(ID_AUTO_ADD_DATA));
    EXPECT_TRUE(Checked(ID_DATA_BUFFER_ON));
    EXPECT_TRUE(Enabled(ID_CLEAR_DATA_BUFFER));
    EXPECT_TRUE(Checked(ID_AUTO_REFRESH));

    // Automatically Add Data: off explains, on is silent
    Frame()->OnCommand(ID_AUTO_ADD_DATA);
    ASSERT_EQ(m_boxes->Count(), 1u);
    EXPECT_EQ(m_boxes->Texts()[0].rfind("If this option is turned off, the data will not be automatically added", 0), 0u);
    EXPECT_FALSE(Checked(ID_AUTO_ADD_DATA));
    Frame()->OnCommand(ID_AUTO_ADD_DATA);
    EXPECT_EQ(m_boxes->Count(), 1u);
    EXPECT_TRUE(Checked(ID_AUTO_ADD_DATA));
    Frame()->OnCommand(ID_AUTO_ADD_DATA);

    // Local Data Buffer: No keeps it on
    m_boxes->Answer(KV_IDNO);
    Frame()->OnCommand(ID_DATA_BUFFER_ON);
    EXPECT_TRUE(Checked(ID_DATA_BUFFER_ON));
    EXPECT_TRUE(Enabled(ID_CLEAR_DATA_BUFFER));
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_DATA_BUFFER_ON);
    EXPECT_FALSE(Checked(ID_DATA_BUFFER_ON));
    EXPECT_FALSE(Enabled(ID_CLEAR_DATA_BUFFER));

    // Auto Refresh off with its explanation
    Frame()->OnCommand(ID_AUTO_REFRESH);
    EXPECT_FALSE(Doc()->GetLayerManager()->GetAutoRefresh());
    EXPECT_EQ(m_boxes->Texts().back(),
              "Please be advise that the layer won't be refreshed automatically until it is rebuilt. ");

    Restart();
    const std::string user = "TAMBRIN\\";
    EXPECT_FALSE(Stored(user + "MAP_AUTO_DATA", true));
    EXPECT_FALSE(Stored(user + "DATABUFF_ON", true));
    EXPECT_FALSE(Stored(user + "AUTO_REFRESH", true));
    EXPECT_FALSE(Checked(ID_AUTO_ADD_DATA));
    EXPECT_FALSE(Checked(ID_DATA_BUFFER_ON));
    EXPECT_FALSE(Checked(ID_AUTO_REFRESH));
}

TEST_F(Options, SharedSwitchesOfTheViewAndTheDisplayMap)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    CTambrinPCMapView* view = Frame()->GetMapView();
    // Unix Style Pick: turning it on asks, No leaves it off; off never asks
    m_boxes->Answer(KV_IDNO);
    Frame()->OnCommand(ID_UNIX_STYLE_PICK);
    EXPECT_FALSE(view->GetUnixStylePick());
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_UNIX_STYLE_PICK);
    EXPECT_TRUE(view->GetUnixStylePick());
    EXPECT_TRUE(Checked(ID_UNIX_STYLE_PICK));
    EXPECT_EQ(m_boxes->Count(), 2u);

    // Memory Management: off asks (No changes nothing), on never asks
    const bool memory = Doc()->GetDispMap()->GetMemManage();
    ASSERT_TRUE(memory);
    m_boxes->Answer(KV_IDNO);
    Frame()->OnCommand(ID_MEMORY_MANAGEMENT);
    EXPECT_TRUE(Doc()->GetDispMap()->GetMemManage());
    m_boxes->Answer(KV_IDYES);
    Frame()->OnCommand(ID_MEMORY_MANAGEMENT);
    EXPECT_FALSE(Doc()->GetDispMap()->GetMemManage());
    EXPECT_FALSE(Checked(ID_MEMORY_MANAGEMENT));

    Frame()->OnCommand(ID_OPENGL_OPTION);
    EXPECT_TRUE(view->GetDigitalTVOption());
    EXPECT_EQ(m_boxes->Count(), 4u);

    Restart();
    EXPECT_TRUE(Stored("UNIX_STYLE_PICK", false));
    EXPECT_FALSE(Stored("MEMORY_MANAGEMENT", true));
    EXPECT_TRUE(Stored("DIGITAL_TV_OPTION", false));
    EXPECT_TRUE(Frame()->GetMapView()->GetUnixStylePick());
    EXPECT_TRUE(Frame()->GetMapView()->GetDigitalTVOption());
    EXPECT_FALSE(Doc()->GetDispMap()->GetMemManage());
}

TEST_F(Options, DownloadLatestFollowsTheAdministratorsFile)
{
    ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
    EXPECT_TRUE(Enabled(ID_HELP_DOWNLOAD));
    CKvSettings admin;
    admin.SetBoolean("ENABLE_DOWNLOAD_MENU", false);
    fs::create_directories(Home() / "SETTINGS");
    admin.SetFilename((Home() / "SETTINGS" / "admin.tsf").string());
    ASSERT_TRUE(admin.WriteSettings());
    EXPECT_FALSE(Enabled(ID_HELP_DOWNLOAD));
    fs::remove(Home() / "SETTINGS" / "admin.tsf");
    EXPECT_TRUE(Enabled(ID_HELP_DOWNLOAD));
}
