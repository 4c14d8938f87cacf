// The dataset page of the ZV settings sheet: what it shows of the layers'
// user sets, what a choice writes back, the multi-dataset dialog, and that
// nothing but a user's choice changes the stored datasets.
#include "ZVGuiSettingsSheet.h"
#include "ZVGuiSheetDatasetPg.h"

#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmessagebox.h"
#include "zvsheet_db.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QListWidget>
#include <QTimer>

#include <algorithm>

using namespace kvui;

namespace {

using V = std::vector<std::string>;

enum { LEASE = 44000, PROSPECT = 44031, HEADER = 44001, HEADER_SET = 44002, DIR = 44004, DIR_SET = 44006 };

class DatasetPage : public zvtest::SheetDb
{
protected:
    void SetUp() override
    {
        SheetDb::SetUp();
        for (E_Layer layer : {L_LEASES, L_WELLS, L_PROSPECTS})
            manager.LoadLayer(layer, "");
        UserSets(L_LEASES, "Post#1\\", {"GULF_MEXICO"});
        UserSets(L_WELLS, "Post#1\\", {"GULF_MEXICO"});
        UserSets(L_WELLS, "Post#1\\MUL_WELLDIR\\", {"GULF_MEXICO", "TEST"});
    }

    void UserSets(E_Layer layer, const std::string& prefix, const V& datasets)
    {
        CKvSettings* s = manager.GetLayerSettings(layer);
        s->SetVecString(prefix + "USET_LIST", {});
        CKvSettingsManager::PopulateLayerSettingsByNewDataset(prefix, datasets, s);
        // a mark that a rebuild of the user sets would lose
        s->SetInteger(prefix + "USET#1\\COLOR", 42);
    }
    V Datasets(E_Layer layer, const std::string& prefix)
    {
        CKvSettings* s = manager.GetLayerSettings(layer);
        V names, out;
        s->GetVecString(prefix + "USET_LIST", names);
        for (const std::string& n : names) {
            std::string d;
            s->GetString(prefix + n + "\\DATASET", d);
            out.push_back(d);
        }
        return out;
    }
    int Mark(E_Layer layer, const std::string& prefix)
    {
        int colour = 0;
        manager.GetLayerSettings(layer)->GetInteger(prefix + "USET#1\\COLOR", colour);
        return colour;
    }
    std::unique_ptr<CZVGuiSettingsSheet> Sheet(bool datasets = true, bool formats = false, unsigned first = 0)
    {
        auto sheet = std::make_unique<CZVGuiSettingsSheet>("Datasets", nullptr, first, datasets, formats);
        sheet->SetSettingsManager(&manager);
        return sheet;
    }
    static QComboBox* Combo(CZVGuiSettingsSheet& sheet, int id)
    {
        return sheet.GetDatasetPage()->Item<QComboBox>(id);
    }
    static void Choose(QComboBox* combo, const char* text)
    {
        int i = combo->findText(text);
        ASSERT_GE(i, 0) << text;
        combo->setCurrentIndex(i);
        emit combo->activated(i);
    }
    static V Items(QComboBox* combo)
    {
        V out;
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(combo->itemText(i).toStdString());
        return out;
    }
    // The items sorted: the catalog's statement that lists them has no order.
    static V SortedItems(QComboBox* combo)
    {
        V out = Items(combo);
        std::sort(out.begin(), out.end());
        return out;
    }

    CKvSettingsManager manager;
};

} // namespace

TEST_F(DatasetPage, ShowsTheFamiliesAndTheStoredChoices)
{
    auto sheet = Sheet();
    sheet->show();
    EXPECT_EQ(sheet->GetTitle(), "Datasets");
    EXPECT_EQ(SortedItems(Combo(*sheet, LEASE)), (V{"GULF_MEXICO", "NORTH"}));
    EXPECT_EQ(SortedItems(Combo(*sheet, PROSPECT)), (V{"ALPHA", "ZETA"}));
    EXPECT_EQ(Combo(*sheet, LEASE)->currentText().toStdString(), "GULF_MEXICO");
    EXPECT_TRUE(Combo(*sheet, LEASE)->isEnabled());
    // two datasets: the first shown, edited only through "Set..."
    EXPECT_EQ(Combo(*sheet, DIR)->currentText().toStdString(), "GULF_MEXICO");
    EXPECT_FALSE(Combo(*sheet, DIR)->isEnabled());
    // no user sets: no selection
    EXPECT_EQ(Combo(*sheet, PROSPECT)->currentIndex(), -1);
    EXPECT_TRUE(sheet->GetDatasetPage()->GetDlgItem(44013)->isHidden());
    EXPECT_FALSE(sheet->GetDatasetPage()->GetDlgItem(DIR_SET)->isHidden());

    // saved untouched, every layer keeps its user sets as they were
    EXPECT_TRUE(sheet->SaveSettings());
    EXPECT_EQ(Datasets(L_WELLS, "Post#1\\MUL_WELLDIR\\"), (V{"GULF_MEXICO", "TEST"}));
    EXPECT_EQ(Mark(L_WELLS, "Post#1\\MUL_WELLDIR\\"), 42);
    EXPECT_EQ(Mark(L_LEASES, "Post#1\\"), 42);
}

TEST_F(DatasetPage, AChoiceWritesTheDatasetAndOneUserSet)
{
    auto sheet = Sheet();
    sheet->show();
    Choose(Combo(*sheet, LEASE), "NORTH");
    Choose(Combo(*sheet, PROSPECT), "ZETA");
    // nothing reaches the settings before the save
    EXPECT_EQ(Datasets(L_LEASES, "Post#1\\"), V{"GULF_MEXICO"});
    sheet->SaveSettings();
    EXPECT_EQ(Datasets(L_LEASES, "Post#1\\"), V{"NORTH"});
    std::string direct;
    manager.GetLayerSettings(L_LEASES)->GetString("Post#1\\DATASET", direct);
    EXPECT_EQ(direct, "NORTH");
    EXPECT_EQ(Datasets(L_PROSPECTS, "Post#1\\"), V{"ZETA"});
}

TEST_F(DatasetPage, OnlyAUsersChoiceIsStored)
{
    // a dataset the database no longer lists stays while its row is left alone
    UserSets(L_LEASES, "Post#1\\", {"RETIRED"});
    auto sheet = Sheet();
    sheet->show();
    QComboBox* combo = Combo(*sheet, LEASE);
    EXPECT_EQ(combo->currentIndex(), -1);
    QFocusEvent in(QEvent::FocusIn), out(QEvent::FocusOut);
    QApplication::sendEvent(combo, &in);
    QApplication::sendEvent(combo, &out);
    combo->setCurrentIndex(1);
    combo->setCurrentIndex(-1);
    sheet->SaveSettings();
    EXPECT_EQ(Datasets(L_LEASES, "Post#1\\"), V{"RETIRED"});
    EXPECT_EQ(Mark(L_LEASES, "Post#1\\"), 42);
}

TEST_F(DatasetPage, SetChoosesSeveralDatasetsInOrder)
{
    auto sheet = Sheet();
    sheet->show();
    MessageCapture messages;
    // directionals: Remove All, then ALPHA and GULF_MEXICO in that order
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CZVGuiMultiDatasetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        auto* avail = dlg->Item<QListWidget>(CZVGuiMultiDatasetDlg::IDC_AVAILABLE);
        auto* chosen = dlg->Item<QListWidget>(CZVGuiMultiDatasetDlg::IDC_CHOSEN);
        ASSERT_EQ(chosen->count(), 2);
        EXPECT_EQ(chosen->item(0)->text().toStdString(), "GULF_MEXICO");
        EXPECT_EQ(avail->item(0)->text().toStdString(), "ALPHA");
        dlg->SendCommand(CZVGuiMultiDatasetDlg::IDC_REMOVE_ALL);
        ASSERT_EQ(avail->count(), 3);
        for (const char* name : {"ALPHA", "GULF_MEXICO"}) {
            avail->clearSelection();
            avail->findItems(name, Qt::MatchExactly).front()->setSelected(true);
            dlg->SendCommand(CZVGuiMultiDatasetDlg::IDC_ADD);
        }
        dlg->SendCommand(IDOK);
    });
    sheet->GetDatasetPage()->SendCommand(DIR_SET);
    EXPECT_EQ(Combo(*sheet, DIR)->currentText().toStdString(), "ALPHA");
    EXPECT_FALSE(Combo(*sheet, DIR)->isEnabled());

    // the directionals may be left without any dataset
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CZVGuiMultiDatasetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->SendCommand(CZVGuiMultiDatasetDlg::IDC_REMOVE_ALL);
        dlg->SendCommand(IDCANCEL);
    });
    sheet->GetDatasetPage()->SendCommand(DIR_SET);
    EXPECT_EQ(Combo(*sheet, DIR)->currentText().toStdString(), "ALPHA");
    sheet->SaveSettings();
    EXPECT_EQ(Datasets(L_WELLS, "Post#1\\MUL_WELLDIR\\"), (V{"ALPHA", "GULF_MEXICO"}));
    EXPECT_EQ(messages.Count(), 0u);
}

TEST_F(DatasetPage, TheWellHeaderMustKeepADataset)
{
    auto sheet = Sheet();
    sheet->show();
    MessageCapture messages;
    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CZVGuiMultiDatasetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->SendCommand(CZVGuiMultiDatasetDlg::IDC_REMOVE_ALL);
        dlg->SendCommand(IDOK);
        EXPECT_TRUE(dlg->isVisible());
        dlg->SendCommand(IDCANCEL);
    });
    sheet->GetDatasetPage()->SendCommand(HEADER_SET);
    EXPECT_EQ(messages.Texts(), V{"Well location must have dataset!"});

    QTimer::singleShot(0, [] {
        auto* dlg = qobject_cast<CZVGuiMultiDatasetDlg*>(QApplication::activeModalWidget());
        ASSERT_NE(dlg, nullptr);
        dlg->SendCommand(CZVGuiMultiDatasetDlg::IDC_REMOVE_ALL);
        dlg->SendCommand(IDOK);
    });
    sheet->GetDatasetPage()->SendCommand(DIR_SET);
    EXPECT_EQ(Combo(*sheet, DIR)->currentIndex(), -1);
    EXPECT_TRUE(Combo(*sheet, DIR)->isEnabled());
    sheet->SaveSettings();
    EXPECT_TRUE(Datasets(L_WELLS, "Post#1\\MUL_WELLDIR\\").empty());
    EXPECT_EQ(Datasets(L_WELLS, "Post#1\\"), V{"GULF_MEXICO"});
}

TEST_F(DatasetPage, APageNeverShownWritesNothing)
{
    // both pages, the format page shown: the dataset page is never built
    auto both = Sheet(true, true, 0);
    both->show();
    EXPECT_EQ(both->GetTitle(), "Report Formats");
    EXPECT_FALSE(both->GetDatasetPage()->SaveDatasetSettings());

    auto formatsOnly = Sheet(false, true, 0);
    EXPECT_EQ(formatsOnly->GetDatasetPage(), nullptr);
    formatsOnly->show();
    UserSets(L_LEASES, "Post#1\\", {"RETIRED"});
    EXPECT_TRUE(formatsOnly->SaveSettings());
    EXPECT_EQ(Datasets(L_LEASES, "Post#1\\"), V{"RETIRED"});
    EXPECT_EQ(Mark(L_LEASES, "Post#1\\"), 42);
}
