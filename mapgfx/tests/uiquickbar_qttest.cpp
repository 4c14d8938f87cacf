// The quick bar on the demo database: the area code typed, the area and
// block choices and "Go", and the outside programs it starts.
#include "mapdemo_support.h"
#include "mapgfx_quickbar.h"
#include "mapgfx_data.h"
#include "GuiSettings_p.h"

#include "KvProgramStarter.h"
#include "KvReportRequests.h"
#include "KvWindowMessage.h"
#include "RapidBar.h"
#include "kvdialog.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

using namespace mapgfx;
using mapdemo::Backend;

namespace {

class UiQuickBar : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        GuiSetDefaultSettings();
        GuiResetDatasetSelection();
        SetDBOwner("TAMBRIN");
        SetLoginDb(grpGetUser(), grpGetPassword(), grpGetDatabase());
        kvrpt::SetRecorder(&recorder);
        owner = std::make_unique<QWidget>();
        owner->show();
        bar = static_cast<kvui::KvDialog*>(qbCreate(owner.get()));
    }
    void TearDown() override
    {
        kvrpt::SetRecorder(nullptr);
        tambrin::SetProgramStarter(nullptr);
        owner.reset();
    }
    QComboBox* Combo(int id) { return bar->Item<QComboBox>(id); }
    void Choose(int id, int index)
    {
        Combo(id)->setCurrentIndex(index);
        emit Combo(id)->activated(index);
    }
    void Type(int id, const QString& text)
    {
        Combo(id)->setEditText(text);
        emit Combo(id)->lineEdit()->textEdited(text);
    }
    bool GoOn() { return bar->GetDlgItem(qb::Go)->isEnabled(); }

    kvrpt::Recorder recorder;
    kvui::MessageCapture boxes;
    std::unique_ptr<QWidget> owner;
    kvui::KvDialog* bar = nullptr;
};

} // namespace

TEST_P(UiQuickBar, AreaCodeTypedThenBlockChosen)
{
    const mapdemo::Rows codes = mapdemo::Query(
        "select c.area_abbr, c.areaname from TAMBRIN.GULF_MEXICO_CONNAM2 c where c.area_abbr is not null and "
        "exists (select 1 from TAMBRIN.GULF_MEXICO_LBI i where i.areacode = c.stcode) order by c.areaname");
    ASSERT_FALSE(codes.empty());
    EXPECT_EQ(bar->GetDlgItem(qb::Code)->toolTip(), "MMS code");
    EXPECT_EQ(bar->GetDlgItem(qb::Exit)->toolTip(), "Exit");
    ASSERT_GT(Combo(qb::Code)->count(), 0) << (boxes.Count() ? boxes.Texts()[0] : std::string("no message"));
    const std::string code = codes[0][0], area = codes[0][1];

    Type(qb::Code, QString::fromStdString(code.substr(0, 1)));
    EXPECT_FALSE(GoOn());
    EXPECT_EQ(Combo(qb::Block)->count(), 0) << "one character looks nothing up";
    Type(qb::Code, QString::fromStdString(code));
    EXPECT_EQ(Combo(qb::Area)->currentText().toStdString().rfind(area, 0), 0u) << area;
    ASSERT_GT(Combo(qb::Block)->count(), 0) << "the code's blocks";
    EXPECT_FALSE(GoOn()) << "no block chosen yet";
    EXPECT_EQ(qbGoEnabled(), 0);

    Choose(qb::Block, 0);
    EXPECT_TRUE(GoOn());
    EXPECT_EQ(qbGoEnabled(), 1);

    // The well tab reports the block in the well format (a list report by
    // default).
    bar->findChild<QTabBar*>()->setCurrentIndex(2);
    bar->SendCommand(qb::Go);
    ASSERT_EQ(recorder.lists.size(), 1u);
    EXPECT_NE(recorder.lists[0].clause.find("AREANAME="), std::string::npos) << recorder.lists[0].clause;

    // Details without a detail report: nothing.
    recorder.Clear();
    bar->findChild<QTabBar*>()->setCurrentIndex(3);
    EXPECT_TRUE(Combo(qb::Details)->isVisibleTo(bar));
    Combo(qb::Details)->setCurrentIndex(-1);
    bar->SendCommand(qb::Go);
    EXPECT_TRUE(recorder.lists.empty());
    EXPECT_TRUE(recorder.formatted.empty());

    // Notification 998 empties the lists and enables "Go".
    KvSendMessage(bar, 0x004E, 998, 0);
    EXPECT_EQ(Combo(qb::Area)->count(), 0);
    EXPECT_TRUE(GoOn());
}

// Every control of the bar is shown in its own place: "Detail Selections"
// beside "Exit", within the bar, clear of the others.
TEST_P(UiQuickBar, DetailSelectionsIsShownBesideExit)
{
    bar->adjustSize();
    QWidget* button = bar->GetDlgItem(qb::DetailSelections);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->isEnabled());
    const QRect place = button->geometry();
    EXPECT_GT(place.width(), button->fontMetrics().horizontalAdvance("Detail Selections"));
    EXPECT_TRUE(bar->rect().contains(place)) << "inside the bar";
    EXPECT_GT(place.left(), bar->GetDlgItem(qb::Exit)->geometry().right());
    for (int id : {qb::Area, qb::Code, qb::Block, qb::Tab, qb::Details, qb::Go, qb::Exit})
        EXPECT_FALSE(bar->GetDlgItem(id)->geometry().intersects(place)) << id;
}

TEST_P(UiQuickBar, OutsideProgramsStartWithArgumentLists)
{
    std::vector<std::vector<std::string>> started;
    std::string passwordSeen;
    bool succeed = true;
    tambrin::SetProgramStarter([&](const std::vector<std::string>& argv, const std::string&) {
        started.push_back(argv);
        const char* pw = std::getenv("TAMBRIN_PASSWORD");
        passwordSeen = pw ? pw : "";
        return succeed;
    });
    bar->SendCommand(qb::DetailSelections);
    qbQuickCommand(9015);
    qbQuickCommand(9019);
    ASSERT_EQ(started.size(), 3u);
    EXPECT_EQ(started[0], (std::vector<std::string>{"ZVFIELD.exe", " ", "TAMBRIN", "DEMO"}));
    EXPECT_EQ(passwordSeen.empty(), true) << "the last start had no password";
    EXPECT_EQ(started[1], (std::vector<std::string>{"ZVField.exe", " leases"}));
    EXPECT_EQ(started[2], (std::vector<std::string>{"Tollmere.exe", " "}));
    for (const auto& argv : started)
        for (const std::string& arg : argv)
            EXPECT_EQ(arg.find(mapdemo::PasswordOf("TAMBRIN")), std::string::npos) << "no password on a command line";
    EXPECT_EQ(std::getenv("TAMBRIN_PASSWORD"), nullptr) << "not left behind";

    succeed = false;
    boxes.Clear(); // the bar's icons are not installed here
    qbQuickCommand(9016);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"File ZVField.exe or path is not found"});
}

INSTANTIATE_TEST_SUITE_P(Backends, UiQuickBar, ::testing::Values(Backend::File),
                         [](const auto& info) { return std::string(mapdemo::BackendName(info.param)); });
