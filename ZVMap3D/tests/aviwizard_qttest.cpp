// The AVI recording wizard: the lists and the values they stand for, the
// file choices and their refusals, the missing wave, and the store written
// on Finish only.
#include "ZV3DAVISheet.h"

#include "KvSettings.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QComboBox>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <fstream>

namespace {

class AviWizard : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        boxes = std::make_unique<kvui::MessageCapture>();
        folder = dir.path().toStdString() + "/";
        store.SetString(ZV3DAviKey("AVI_FILE_PATH"), folder);
        store.SetString(ZV3DAviKey("AVI_FILE_NAME"), "EI20.avi");
        store.SetString(ZV3DAviKey("WAVE_FILE_PATH"), folder);
        store.SetString(ZV3DAviKey("WAVE_FILE_NAME"), "moon1");
        sheet = std::make_unique<CZV3DAVISheet>("Create AVI File", nullptr, 0);
        sheet->SetStore(&store);
        sheet->Start();
    }
    void TearDown() override
    {
        CZV3DAVIPage2::S_SetFileChooser(nullptr);
        sheet.reset();
        boxes.reset();
    }
    QComboBox* Combo(int id) { return sheet->GetPage1()->Item<QComboBox>(id); }
    int Stored(const char* item) { return ZV3DAviInt(&store, item, -1); }
    std::string StoredText(const char* item) { return ZV3DAviString(&store, item, "?"); }

    QTemporaryDir dir;
    std::string folder;
    CKvSettings store;
    std::unique_ptr<kvui::MessageCapture> boxes;
    std::unique_ptr<CZV3DAVISheet> sheet;
};

TEST_F(AviWizard, StoredValuesSelectTheirEntriesAndNextStoresTheEntrysValue)
{
    struct Case { int angle, interval, frame; const char* angleText; const char* intervalText; const char* frameText;
                  int storedAngle, storedInterval, storedFrame; };
    const Case cases[] = {
        {360, 10, 1000, "360 Degree", "10 Degree", "1 Second", 360, 10, 1000},
        {15, 30, 200, "15 Degree", "30 Degree", "0.2 Second", 15, 30, 200},
        {45, 1, 10000, "45 Degree", "1 Degree", "10 Seconds", 45, 1, 10000},
        // Values not in a list: the last angle, "10 Degree", the first frame time.
        {100, 3, 300, "360 Degree", "10 Degree", "0.2 Second", 360, 10, 200},
    };
    for (const Case& c : cases) {
        store.SetInteger(ZV3DAviKey("AVI_ROTATE_ANGLE"), c.angle);
        store.SetInteger(ZV3DAviKey("AVI_ROTATE_INTERVAL"), c.interval);
        store.SetInteger(ZV3DAviKey("AVI_FRAME_TIME"), c.frame);
        CZV3DAVISheet wizard("Create AVI File", nullptr, 0);
        wizard.SetStore(&store);
        wizard.Start();
        auto combo = [&wizard](int id) { return wizard.GetPage1()->Item<QComboBox>(id)->currentText().toStdString(); };
        EXPECT_EQ(combo(CZV3DAVIPage1::IDC_ANGLE), c.angleText) << c.angle;
        EXPECT_EQ(combo(CZV3DAVIPage1::IDC_INTERVAL), c.intervalText) << c.interval;
        EXPECT_EQ(combo(CZV3DAVIPage1::IDC_FRAME_TIME), c.frameText) << c.frame;
        EXPECT_EQ(wizard.GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_NEXT));
        ASSERT_TRUE(wizard.Next());
        ASSERT_TRUE(wizard.Next());
        EXPECT_EQ(wizard.GetWizardButtons(), unsigned(CKvWizardSheet::PSWIZB_BACK | CKvWizardSheet::PSWIZB_NEXT |
                                                      CKvWizardSheet::PSWIZB_FINISH));
        // on the last page Finish is offered, not a Next that does nothing
        for (QPushButton* button : wizard.findChildren<QPushButton*>()) {
            if (button->text() == "&Next >" || button->text() == "Finish") {
                EXPECT_EQ(button->isEnabled(), button->text() == "Finish") << button->text().toStdString();
            }
        }
        wizard.Finish();
        EXPECT_EQ(wizard.GetResult(), CKvWizardSheet::ID_WIZFINISH);
        EXPECT_EQ(Stored("AVI_ROTATE_ANGLE"), c.storedAngle) << c.angle;
        EXPECT_EQ(Stored("AVI_ROTATE_INTERVAL"), c.storedInterval) << c.interval;
        EXPECT_EQ(Stored("AVI_FRAME_TIME"), c.storedFrame) << c.frame;
        EXPECT_EQ(Stored("AVI_ROTATE_DIRECT"), 1);
    }
}

// Enter takes the button that goes on: Next, and on the last page Finish
// (not Cancel), which has the focus once the page shows.
TEST_F(AviWizard, TheDefaultButtonGoesOn)
{
    const auto button = [this](const char* text) {
        for (QPushButton* b : sheet->findChildren<QPushButton*>())
            if (b->text() == text)
                return b;
        return static_cast<QPushButton*>(nullptr);
    };
    sheet->show();
    button("Cancel")->setFocus();
    for (int page = 0; page < 3; ++page) {
        const char* forward = page < 2 ? "&Next >" : "Finish";
        for (const char* text : {"< &Back", "&Next >", "Finish", "Cancel"}) {
            EXPECT_EQ(button(text)->isDefault(), std::string(text) == forward) << page << " " << text;
        }
        if (page < 2) {
            ASSERT_TRUE(sheet->Next());
        }
    }
    EXPECT_EQ(sheet->focusWidget(), button("Finish"));
    sheet->hide();
}

TEST_F(AviWizard, CancelKeepsTheStoreAsItWasAfterNextAndChoices)
{
    store.SetInteger(ZV3DAviKey("AVI_FRAME_TIME"), 1000);
    Combo(CZV3DAVIPage1::IDC_FRAME_TIME)->setCurrentIndex(0); // "0.2 Second"
    sheet->GetPage1()->CheckDlgButton(CZV3DAVIPage1::IDC_COUNTER, true);
    sheet->GetPage1()->CheckDlgButton(CZV3DAVIPage1::IDC_CLOCKWISE, false);
    ASSERT_TRUE(sheet->Next());
    CZV3DAVIPage2::S_SetFileChooser([this](bool, const std::string&, const std::string&, const std::string&) {
        return folder + "other.AVI";
    });
    sheet->GetPage2()->OnChooseAvi();
    EXPECT_EQ(sheet->GetPage2()->GetDlgItemText(CZV3DAVIPage2::IDC_AVI_NAME), folder + "other.AVI");
    // Back shows the choice of the first Next, still unstored.
    ASSERT_TRUE(sheet->Back());
    EXPECT_EQ(Combo(CZV3DAVIPage1::IDC_FRAME_TIME)->currentText().toStdString(), "0.2 Second");
    sheet->Cancel();
    EXPECT_NE(sheet->GetResult(), CKvWizardSheet::ID_WIZFINISH);
    EXPECT_EQ(Stored("AVI_FRAME_TIME"), 1000);
    EXPECT_EQ(Stored("AVI_ROTATE_DIRECT"), -1);
    EXPECT_EQ(StoredText("AVI_FILE_NAME"), "EI20.avi");
}

TEST_F(AviWizard, FileChoicesRefuseOtherExtensionsAndMissingWaves)
{
    ASSERT_TRUE(sheet->Next());
    CZV3DAVIPage2* page = sheet->GetPage2();
    EXPECT_EQ(page->GetDlgItemText(CZV3DAVIPage2::IDC_AVI_NAME), folder + "EI20.avi");
    EXPECT_TRUE(page->IsDlgButtonChecked(CZV3DAVIPage2::IDC_COMPRESS));
    EXPECT_FALSE(page->GetDlgItem(CZV3DAVIPage2::IDC_WAVE_NAME)->isVisibleTo(page));
    std::ofstream(folder + "tone.WaV") << "RIFF";

    std::string answer;
    CZV3DAVIPage2::S_SetFileChooser(
        [&answer](bool, const std::string&, const std::string&, const std::string&) { return answer; });
    struct Case { bool avi; std::string file; const char* message; };
    const Case cases[] = {
        {true, folder + "film.mp4", "This is not an avi file. Please use avi as extension"},
        {false, folder + "tone.mp3", "This is not a wave file. Please choose aother one."},
        {false, folder + "absent.wav", "This file does not exist. Please choose aother one."},
        {false, folder + "tone.WaV", nullptr}, // mixed case is accepted
        {true, folder + "sub/Film.Avi", nullptr},
    };
    for (const Case& c : cases) {
        boxes->Clear();
        answer = c.file;
        c.avi ? page->OnChooseAvi() : page->OnChooseWave();
        if (c.message)
            EXPECT_EQ(boxes->Texts(), std::vector<std::string>{c.message}) << c.file;
        else
            EXPECT_TRUE(boxes->Texts().empty()) << c.file;
    }
    EXPECT_EQ(page->GetDlgItemText(CZV3DAVIPage2::IDC_WAVE_NAME), folder + "tone.WaV");
    EXPECT_EQ(page->GetDlgItemText(CZV3DAVIPage2::IDC_AVI_NAME), folder + "sub/Film.Avi");

    // The wave ticked with a missing file keeps page 2.
    CKvSettings other;
    other.SetString(ZV3DAviKey("WAVE_FILE_PATH"), folder);
    other.SetString(ZV3DAviKey("WAVE_FILE_NAME"), "moon1");
    CZV3DAVISheet wizard("Create AVI File", nullptr, 0);
    wizard.SetStore(&other);
    wizard.Start();
    ASSERT_TRUE(wizard.Next());
    wizard.GetPage2()->CheckDlgButton(CZV3DAVIPage2::IDC_WAVE_ON, true);
    wizard.GetPage2()->OnWaveOn();
    EXPECT_TRUE(wizard.GetPage2()->GetDlgItem(CZV3DAVIPage2::IDC_WAVE_NAME)->isVisibleTo(wizard.GetPage2()));
    boxes->Clear();
    EXPECT_FALSE(wizard.Next());
    EXPECT_EQ(boxes->Texts(), std::vector<std::string>{"The wave file does not exist. Please choose aother one."});
    EXPECT_EQ(wizard.GetActivePage(), wizard.GetPage2());

    // Finish stores the files chosen, split after the last separator.
    ASSERT_TRUE(sheet->Next());
    sheet->Finish();
    EXPECT_EQ(StoredText("AVI_FILE_PATH"), folder + "sub/");
    EXPECT_EQ(StoredText("AVI_FILE_NAME"), "Film.Avi");
    EXPECT_EQ(StoredText("WAVE_FILE_NAME"), "tone.WaV");
    EXPECT_EQ(Stored("AVI_FILE_COMPRE"), 1);
    EXPECT_EQ(Stored("WAVE_FILE_ON"), 0);
}

} // namespace
