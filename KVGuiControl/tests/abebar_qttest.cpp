// The area/block/extension bar in a main window on the test database: its
// state after Create, the first fill of the area list, the command update
// of its controls, and the run message read back by the main window.
#include "KvABEBar.h"
#include "KvDbDatasetSet.h"
#include "KvWindowMessage.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMainWindow>

#include <gtest/gtest.h>

#include <functional>

namespace {

// The host: records each run message with what the bar shows then.
class Frame : public QMainWindow
{
public:
    bool event(QEvent* e) override
    {
        if (e->type() == CKvWindowMessage::EventType()) {
            auto* m = static_cast<CKvWindowMessage*>(e);
            runs.push_back({m->Message(), static_cast<int>(m->WParam()), static_cast<int>(m->LParam()),
                            bar->IsMapSelected(), bar->GetAreaMode(), bar->GetArea(), bar->GetAreacode(true),
                            bar->GetBlk(true)});
            return true;
        }
        return QMainWindow::event(e);
    }
    struct Run
    {
        int message, wParam, lParam;
        bool map;
        int mode;
        std::string area, code, block;
    };
    std::vector<Run> runs;
    CKvABEBar* bar = nullptr;
};

class AbeBar : public guitest::GuiDb
{
protected:
    explicit AbeBar(bool onServer = false) : GuiDb(onServer) {}
    void SetUp() override
    {
        GuiDb::SetUp();
        if (IsSkipped())
            return;
        kvui::TestApplication();
        CreateLeaseBlocks();
        frame.bar = new CKvABEBar;
        ASSERT_EQ(frame.bar->Create(&frame, 0, 0, CKvABEBar::IDD), 1);
        frame.addToolBar(Qt::TopToolBarArea, frame.bar);
        bar = frame.bar;
        controls = bar->GetControls();
    }
    bool Enabled(int id) { return controls->GetDlgItem(id)->isEnabled(); }
    void Update()
    {
        QCoreApplication::processEvents();
        bar->UpdateCommandUI();
    }
    void ChooseLayer(const QString& title)
    {
        auto* layers = controls->Item<QComboBox>(CKvABEBar::IDC_LAYER);
        layers->setCurrentIndex(layers->findText(title));
        emit layers->activated(layers->currentIndex());
    }

    Frame frame;
    CKvABEBar* bar = nullptr;
    kvui::KvDialog* controls = nullptr;
};

} // namespace

TEST_F(AbeBar, StartsWithMapCheckedWellsChosenAndNoAreaList)
{
    EXPECT_TRUE(bar->IsMapSelected());
    EXPECT_FALSE(controls->IsDlgButtonChecked(CKvABEBar::IDC_REPORT));
    EXPECT_EQ(controls->GetDlgItemText(CKvABEBar::IDC_LAYER), "Wells");
    EXPECT_EQ(controls->Item<QComboBox>(CKvABEBar::IDC_LAYER)->count(), 10);
    EXPECT_EQ(bar->GetAreaCombo()->count(), 0) << "read on first use only";
    Update();
    EXPECT_FALSE(Enabled(CKvABEBar::IDC_RUN)) << "no area and block yet";

    frame.show();
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    EXPECT_TRUE(bar->GetAreaCombo()->hasFocus());
    EXPECT_EQ(bar->GetAreaCombo()->count(), 4) << "focused: switch entries, EI and SM";
}

TEST_F(AbeBar, TypingAnAreaFillsTheListAndItsBlocks)
{
    dlgtest::Type(bar->GetAreaCombo(), "S");
    EXPECT_EQ(bar->GetArea(), "SM") << "completed from the list read on the first key";
    bar->GetAreaCombo()->lineEdit()->setCursorPosition(2);
    bar->GetAreaCombo()->V_SelChanged(true);
    EXPECT_EQ(bar->GetBlkCombo()->count(), 2) << "ALL and 200";
}

TEST_F(AbeBar, CommandUpdateFollowsTheChoices)
{
    bar->SetArea("17708");
    EXPECT_EQ(bar->GetArea(), "SM");
    bar->SetBlkExt("200");
    Update();
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_RUN));
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_MAP));
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_REPORT));
    EXPECT_FALSE(Enabled(CKvABEBar::IDC_LAYER)) << "Map is checked";

    bar->SetRadioState(true);
    Update();
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_LAYER));
    ChooseLayer("2D Shotpoints");
    Update();
    EXPECT_FALSE(Enabled(CKvABEBar::IDC_REPORT));
    EXPECT_EQ(bar->GetLayer(), L_2D_SHOTPOINTS);
    ChooseLayer("Pipelines");
    Update();
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_REPORT));

    bar->SetEnableABE(false);
    Update();
    EXPECT_FALSE(bar->GetAreaCombo()->isEnabled());
    EXPECT_EQ(bar->GetArea(), "");
    Update();
    EXPECT_FALSE(bar->GetBlkCombo()->isEnabled()) << "the empty area names no area";
    EXPECT_EQ(bar->GetBlk(false), "");
    EXPECT_FALSE(Enabled(CKvABEBar::IDC_RUN));
}

TEST_F(AbeBar, LayerTitles)
{
    const std::pair<const char*, int> cases[] = {{"Wells", 25},     {"Leases", 13},       {"APDs", 67},
                                                 {"Platforms", 66}, {"Plans", 68},        {"Pipelines", 15},
                                                 {"Prospects", 54}, {"Fields", 28},       {"2D Shotpoints", 16},
                                                 {"3D Shotpoints", 26}, {"Anything else", 0}};
    auto* layers = controls->Item<QComboBox>(CKvABEBar::IDC_LAYER);
    layers->addItem("Anything else");
    for (const auto& [title, layer] : cases) {
        layers->setCurrentIndex(layers->findText(title));
        EXPECT_EQ(bar->GetLayer(), layer) << title;
    }
}

TEST_F(AbeBar, RunSendsTheMessageToTheMainWindowWhichReadsTheChoice)
{
    bar->SetArea("42701");
    bar->GetBlkCombo()->setCurrentIndex(bar->GetBlkCombo()->findText("12-L"));
    controls->Item<QAbstractButton>(CKvABEBar::IDC_RUN)->setEnabled(true);
    controls->Item<QAbstractButton>(CKvABEBar::IDC_RUN)->click();
    ASSERT_EQ(frame.runs.size(), 1u) << "sent, not posted";
    const Frame::Run& run = frame.runs[0];
    EXPECT_EQ(run.message, 1039);
    EXPECT_EQ(run.wParam, 0);
    EXPECT_EQ(run.lParam, 0);
    EXPECT_TRUE(run.map);
    EXPECT_EQ(run.mode, 0);
    EXPECT_EQ(run.area, "EI");
    EXPECT_EQ(run.code, "'42701'") << "the area of that block";
    EXPECT_EQ(run.block, "12");
}

// Enter in either box runs as Run does once Run is offered: the message
// goes to the main window, which reads the boxes; an area they do not hold
// is named instead.
TEST_F(AbeBar, EnterRunsAsRunDoes)
{
    frame.show();
    QApplication::setActiveWindow(&frame);
    bar->SetArea("42701");
    bar->GetBlkCombo()->setCurrentIndex(bar->GetBlkCombo()->findText("12-L"));
    Update();
    ASSERT_TRUE(Enabled(CKvABEBar::IDC_RUN));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    for (QComboBox* box : {static_cast<QComboBox*>(bar->GetBlkCombo()), static_cast<QComboBox*>(bar->GetAreaCombo())}) {
        box->setFocus();
        QCoreApplication::sendEvent(box->lineEdit(), &enter);
    }
    ASSERT_EQ(frame.runs.size(), 2u);
    for (const Frame::Run& run : frame.runs) {
        EXPECT_EQ(run.message, 1039);
        EXPECT_EQ(run.area, "EI");
        EXPECT_EQ(run.block, "12");
    }

    // Run offered whatever the boxes hold (a host's rule, a built map's):
    // an area the lists do not hold is named, nothing runs
    CKvAreaComboBox* areas = bar->GetAreaCombo();
    areas->setCurrentIndex(-1);
    areas->setEditText("ZZZ");
    areas->V_SelChanged(true);
    Update();
    controls->Item<QAbstractButton>(CKvABEBar::IDC_RUN)->setEnabled(true);
    kvui::MessageCapture boxes;
    areas->setFocus();
    QCoreApplication::sendEvent(areas->lineEdit(), &enter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"There is no area \"ZZZ\": the Area box takes an area code, an "
                                                      "area name or an MMS code that its list holds."});
    EXPECT_EQ(frame.runs.size(), 2u);
}

// Each box that keeps the bar from running is named with what it holds and
// what it takes; Enter while Run is greyed says it instead of nothing.
TEST_F(AbeBar, BadInputIsNamedByItsBoxAndEnterWithRunGreyedSaysIt)
{
    const struct
    {
        const char* area;
        const char* block;
        const char* said;
    } cases[] = {
        {"", "", "Type an area in the Area box before Run: an area code, an area name or an MMS code that its list holds."},
        {"99999", "ALL", "There is no area \"99999\": the Area box takes an area code, an area name or an MMS code that its list holds."},
        {"SM", "", "Type a block in the Blk/Ext box before Run, or ALL for every block of SM."},
        {"SM", "ABC", "SM has no block \"ABC\": the Blk/Ext box takes a block of its list, or ALL."},
        {"SM", "100", "SM has no block \"100\": the Blk/Ext box takes a block of its list, or ALL."},
        {"SM", "200", ""},
        {"SM", "ALL", ""},
        {"EI", "12", ""},   // the label 12-L by its block number
        {"EI", "12-L", ""},
        {"EI", "100A", ""},
    };
    CKvDbDatasetSet::S_SetGlobalDataset("GULF_MEXICO"); // the dataset of the test's tables
    bar->SetArea("17708");                               // the area list read
    CKvAreaComboBox* areas = bar->GetAreaCombo();
    for (const auto& c : cases) {
        areas->setCurrentIndex(areas->findText(c.area)); // as typed: the entry, or none
        areas->setEditText(c.area);
        areas->V_SelChanged(true); // the blocks of the area typed
        bar->SetBlkExt(c.block);
        EXPECT_EQ(bar->BadInputText(), c.said) << c.area << " / " << c.block;
    }

    frame.show();
    QApplication::setActiveWindow(&frame);
    areas->setCurrentIndex(-1);
    areas->setEditText("99999");
    areas->V_SelChanged(true);
    bar->SetBlkExt("");
    Update();
    ASSERT_FALSE(Enabled(CKvABEBar::IDC_RUN));
    kvui::MessageCapture boxes;
    bar->GetAreaCombo()->setFocus();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(bar->GetAreaCombo()->lineEdit(), &enter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"There is no area \"99999\": the Area box takes an area "
                                                      "code, an area name or an MMS code that its list holds."});
    EXPECT_TRUE(frame.runs.empty());

    // Enter that takes an area the list holds with the block box empty
    // says what to type there, as for an empty area box, and the block box
    // is next
    boxes.Clear();
    areas->setCurrentIndex(areas->findText("SM"));
    areas->V_SelChanged(true);
    bar->SetBlkExt("");
    Update();
    areas->setFocus();
    QCoreApplication::sendEvent(areas->lineEdit(), &enter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Type a block in the Blk/Ext box before Run, or ALL for every "
                                                      "block of SM."});
    EXPECT_TRUE(bar->GetBlkCombo()->hasFocus() || bar->GetBlkCombo()->lineEdit()->hasFocus());
    EXPECT_TRUE(frame.runs.empty());
    // in the block box too
    boxes.Clear();
    bar->GetBlkCombo()->setFocus();
    QCoreApplication::sendEvent(bar->GetBlkCombo()->lineEdit(), &enter);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Type a block in the Blk/Ext box before Run, or ALL for every "
                                                      "block of SM."});
    EXPECT_TRUE(frame.runs.empty());
}

TEST(CKvABEBar, CreateRefusesOtherTemplates)
{
    kvui::TestApplication();
    CKvABEBar bar;
    EXPECT_EQ(bar.Create(nullptr, 0, 0, 12345), 0);
    kvui::DialogResource lacking = CKvABEBar::Resource();
    lacking.controls.pop_back(); // no Run button
    EXPECT_EQ(bar.Create(nullptr, lacking), 0);
    EXPECT_EQ(bar.GetControls(), nullptr);
}

namespace {

// The same on the PostgreSQL test server.
class AbeBarOnServer : public AbeBar
{
protected:
    AbeBarOnServer() : AbeBar(true) {}
};

// Types each form of an area into the area box, then "all" into the block
// box, and runs.
void TypeAreasAndRun(Frame& frame, CKvABEBar* bar, kvui::KvDialog* controls, const std::function<void()>& update)
{
    frame.show();
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    QLineEdit* area = bar->GetAreaCombo()->lineEdit();
    QLineEdit* block = bar->GetBlkCombo()->lineEdit();
    EXPECT_EQ(bar->GetAreaMode(), CKvAreaComboBox::MODE_MMS_CODE);
    struct Case
    {
        const char* typed;
        int mode;         // the list's mode afterwards
        const char* text; // the area shown
        int blocks;       // entries of the block list, "ALL" with them; -1: not usable
    } cases[] = {
        {"17707", CKvAreaComboBox::MODE_AREA_CODE, "17707", 4},
        {"south marsh island", CKvAreaComboBox::MODE_AREA_NAME, "SOUTH MARSH ISLAND", 2},
        {"42701", CKvAreaComboBox::MODE_AREA_CODE, "42701", 3},
        {"ei", CKvAreaComboBox::MODE_MMS_CODE, "EI", 8},
        {"17799", CKvAreaComboBox::MODE_MMS_CODE, "17799", -1}, // no area: nothing changes
        {"17707", CKvAreaComboBox::MODE_AREA_CODE, "17707", 4},
    };
    for (const Case& c : cases) {
        area->setFocus();
        area->clear();
        dlgtest::Type(area, c.typed);
        update();
        EXPECT_EQ(bar->GetAreaMode(), c.mode) << c.typed;
        EXPECT_EQ(bar->GetArea(), c.text) << c.typed;
        EXPECT_EQ(bar->GetBlkCombo()->isEnabled(), c.blocks >= 0) << c.typed;
        if (c.blocks >= 0) {
            EXPECT_EQ(bar->GetBlkCombo()->count(), c.blocks) << c.typed;
        }
    }
    // "ALL" typed, not picked, is taken.
    block->setFocus();
    dlgtest::Type(block, "all");
    update();
    EXPECT_EQ(bar->GetBlk(false), "ALL");
    ASSERT_TRUE(controls->GetDlgItem(CKvABEBar::IDC_RUN)->isEnabled());
    controls->Item<QAbstractButton>(CKvABEBar::IDC_RUN)->click();
    ASSERT_EQ(frame.runs.size(), 1u);
    EXPECT_EQ(frame.runs[0].mode, CKvAreaComboBox::MODE_AREA_CODE);
    EXPECT_EQ(frame.runs[0].code, "'17707'");
    EXPECT_EQ(frame.runs[0].block, "ALL");
}

} // namespace

TEST_F(AbeBar, AnAreaTypedInAnyOfItsFormsIsTakenAndRunsWithAllBlocks)
{
    TypeAreasAndRun(frame, bar, controls, [this] { Update(); });
}

TEST_F(AbeBarOnServer, AnAreaTypedInAnyOfItsFormsIsTakenAndRunsWithAllBlocks)
{
    TypeAreasAndRun(frame, bar, controls, [this] { Update(); });
}

// The ZV bars' reading: the area and block shown from "area#block", then
// read back as the code, block and extension the build uses; an area typed
// by its MMS code with all blocks is the first of its areas by code.
TEST_F(AbeBar, TheZVBarsAreaAndBlockAreReadAsTheBuildTakesThem)
{
    auto* zv = new CZVABEBar;
    ASSERT_EQ(zv->Create(&frame, 0, 0, CKvABEBar::IDD), 1);
    frame.addToolBar(Qt::TopToolBarArea, zv);
    // (No extension reads as the blank the tables hold.)
    struct Case { const char* text; const char* code; const char* block; const char* ext; };
    const Case cases[] = {
        {"17707#101", "17707", "101", " "},
        {"17707#100A", "17707", "100", "A"},
        {"42701#12", "42701", "12", " "},
    };
    for (const Case& c : cases) {
        std::string area, block;
        CZVABEBar::S_SplitAreaBlock(c.text, area, block);
        zv->SetAreaBlock(area, block);
        std::string code = "before", number, ext;
        zv->ReadAreaBlock(code, number, ext);
        EXPECT_EQ(code, c.code) << c.text;
        EXPECT_EQ(number, c.block) << c.text;
        EXPECT_EQ(ext, c.ext) << c.text;
    }
    std::string area, block;
    CZVABEBar::S_SplitAreaBlock("101", area, block);
    EXPECT_EQ(area, "");
    EXPECT_EQ(block, "101");

    frame.show();
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    QLineEdit* areaEdit = zv->GetAreaCombo()->lineEdit();
    areaEdit->setFocus();
    areaEdit->clear();
    dlgtest::Type(areaEdit, "ei");
    zv->GetBlkCombo()->lineEdit()->setFocus();
    zv->GetBlkCombo()->lineEdit()->clear();
    dlgtest::Type(zv->GetBlkCombo()->lineEdit(), "all");
    Update();
    ASSERT_EQ(zv->GetAreaMode(), CKvAreaComboBox::MODE_MMS_CODE);
    std::string code = "before", number, ext;
    zv->ReadAreaBlock(code, number, ext);
    EXPECT_EQ(code, "17707"); // before 42201, 42601 and 42701
    EXPECT_EQ(number, "");
    EXPECT_EQ(ext, "ALL");
    // A code no area has: the code read before stays.
    areaEdit->setFocus();
    areaEdit->clear();
    dlgtest::Type(areaEdit, "17799");
    Update();
    code = "before";
    zv->ReadAreaBlock(code, number, ext);
    EXPECT_EQ(code, "before");
}

namespace {

// The bar on the screen, its window active, the area box focused.
void ShowFocused(Frame& frame, CKvABEBar* bar)
{
    frame.show();
    // windows of earlier tests of the program may still be up
    for (QWidget* other : QApplication::topLevelWidgets())
        if (other != &frame && other->isVisible())
            other->hide();
    frame.activateWindow();
    QApplication::setActiveWindow(&frame);
    QCoreApplication::processEvents();
    bar->GetAreaCombo()->setFocus();
    QCoreApplication::processEvents();
    ASSERT_TRUE(frame.isActiveWindow());
}

// A key as the user presses it: to the widget that has the focus.
void Press(int key)
{
    QWidget* target = QApplication::focusWidget();
    ASSERT_NE(target, nullptr);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QCoreApplication::sendEvent(QApplication::focusWidget(), &release);
    QCoreApplication::processEvents();
}

bool Focused(QComboBox* combo)
{
    return combo->hasFocus() || (combo->lineEdit() && combo->lineEdit()->hasFocus());
}

} // namespace

TEST_F(AbeBar, TabTakesTheTypedAreaAndStopsInTheBlockBox)
{
    ShowFocused(frame, bar);
    dlgtest::Type(bar->GetAreaCombo(), "17708");
    QCoreApplication::processEvents();
    EXPECT_TRUE(Focused(bar->GetAreaCombo())) << "the typing stays in the area box";
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Focused(bar->GetBlkCombo())) << "Tab goes to the block box";
    EXPECT_TRUE(bar->GetBlkCombo()->isEnabled());
    EXPECT_EQ(bar->GetAreacode(false), "17708");
    EXPECT_EQ(bar->GetBlkCombo()->count(), 2) << "ALL and 200, the area's blocks";

    // back into the area box and out again with the area unchanged: the
    // block typed stays
    dlgtest::Type(bar->GetBlkCombo(), "200");
    bar->GetAreaCombo()->setFocus();
    QCoreApplication::processEvents();
    Press(Qt::Key_Tab);
    EXPECT_TRUE(Focused(bar->GetBlkCombo()));
    EXPECT_EQ(bar->GetBlk(false), "200");
    Update();
    EXPECT_TRUE(Enabled(CKvABEBar::IDC_RUN));
}

// The area's list, open on the desktop, takes the focus from the area box;
// the area unchanged, its blocks and the block typed stay.
TEST_F(AbeBar, LeavingTheAreaBoxUnchangedKeepsTheBlock)
{
    ShowFocused(frame, bar);
    bar->SetArea("17708");
    bar->SetBlkExt("200");
    QCoreApplication::processEvents();
    for (Qt::FocusReason reason : {Qt::PopupFocusReason, Qt::ActiveWindowFocusReason, Qt::MouseFocusReason}) {
        QFocusEvent out(QEvent::FocusOut, reason);
        QCoreApplication::sendEvent(bar->GetAreaCombo(), &out);
        EXPECT_EQ(bar->GetArea(), "SM");
        EXPECT_EQ(bar->GetBlk(false), "200") << reason;
        EXPECT_EQ(bar->GetBlkCombo()->count(), 2);
    }
    // another area typed keeps it, to be taken or named as one the area
    // lacks; one set by the program (a block picked) empties it
    CKvAreaComboBox* areas = bar->GetAreaCombo();
    areas->setCurrentIndex(-1);
    areas->lineEdit()->setText("EI");
    areas->TakeTyped();
    EXPECT_EQ(bar->GetBlk(false), "200");
    EXPECT_EQ(bar->BadInputText(), "EI has no block \"200\": the Blk/Ext box takes a block of its list, or ALL.");
    bar->SetArea("17708");
    bar->SetBlkExt("200");
    bar->SetArea("17707");
    EXPECT_EQ(bar->GetBlk(false), "");
    EXPECT_EQ(bar->GetBlkCombo()->count(), 8) << "ALL and the seven blocks of the four areas of EI";
}
