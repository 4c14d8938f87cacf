// The block and extension selection dialog and the area dialog on the test
// database: searching, listing blocks, adding, removing, clearing and
// inserting rows, what OK and Cancel hand back, block list files through
// the dialog's commands, the list file option, neighbour blocks, and the
// lease-map pick.
#include "KvDbDatasetSet.h"
#include "KvGuiBlkExtDlg.h"
#include "KvGuiDynBlkExtDlg.h"
#include "KvImportConfigDlg.h"
#include "KvListCtrlEx.h"
#include "KvMisc.h"
#include "KvNeighborBlocks.h"
#include "dialogs_support.h"
#include "guictl_db.h"
#include "kvmessagebox.h"
#include "kvschema.h"
#include "kvesql.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using dlgtest::Chosen;
using dlgtest::NextFile;
using dlgtest::Texts;
using Dlg = CKvGuiBlkExtDlg;

QListWidget* List(kvui::KvDialog& d, int id)
{
    return d.Item<QListWidget>(id);
}

std::vector<BlkExtPair> Shown(kvui::KvDialog& d)
{
    auto* list = qobject_cast<CListCtrlEx*>(d.GetDlgItem(Dlg::IDC_SELECTED));
    std::vector<BlkExtPair> rows;
    for (int i = 0; list && i < list->GetItemCount(); ++i)
        rows.emplace_back(list->GetItemText(i, 0), list->GetItemText(i, 1));
    return rows;
}

std::vector<BlkExtPair> Pairs(const BlkExtSelection& s)
{
    std::vector<BlkExtPair> out;
    for (std::size_t i = 0; i < s.first.size(); ++i)
        out.emplace_back(s.first[i], s.second[i]);
    return out;
}

void Search(kvui::KvDialog& d, int mode, const std::string& text)
{
    d.CheckDlgButton(Dlg::IDC_CONTAIN, mode == Dlg::IDC_CONTAIN);
    d.CheckDlgButton(Dlg::IDC_START_WITH, mode == Dlg::IDC_START_WITH);
    d.CheckDlgButton(Dlg::IDC_END_WITH, mode == Dlg::IDC_END_WITH);
    d.SetDlgItemText(Dlg::IDC_FIND, text);
    dlgtest::Click(d, Dlg::IDC_SEARCH);
}

// Double-clicks the available area `area`.
void ListBlocks(kvui::KvDialog& d, const QString& area)
{
    QListWidget* avail = List(d, Dlg::IDC_AVAIL_LIST);
    const auto found = avail->findItems(area, Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1) << area.toStdString();
    avail->setCurrentItem(found.front(), QItemSelectionModel::ClearAndSelect);
    emit avail->itemDoubleClicked(found.front());
}

void Select(QListWidget* list, const QStringList& texts)
{
    list->clearSelection();
    for (int i = 0; i < list->count(); ++i)
        if (texts.contains(list->item(i)->text()))
            list->item(i)->setSelected(true);
}

void SelectRows(kvui::KvDialog& d, const std::vector<int>& rows)
{
    auto* list = qobject_cast<CListCtrlEx*>(d.GetDlgItem(Dlg::IDC_SELECTED));
    list->clearSelection();
    for (int row : rows)
        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
    emit list->itemClicked(list->topLevelItem(rows.back()), 0); // as the user's click
}

std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class BlkExtDlg : public guitest::GuiDb
{
protected:
    void SetUp() override
    {
        GuiDb::SetUp();
        kvui::TestApplication();
        CKvDbDatasetSet::Clear();
        CreateOwnerTables();
        CreateLeaseBlocks();
        CKvMisc::S_SetImportFilePath("");
    }

    // Prepares `dlg` as the layer dialogs do.
    void Prepare(Dlg& dlg, const std::string& column, BlkExtSelection& selection)
    {
        dlg.SetSqlStatement("unused");
        dlg.SetFieldString(column);
        dlg.SetTableName("TAMBRIN.GULF_MEXICO_CONNAM2");
        dlg.SetType(selection, "");
    }

    kvui::MessageCapture boxes;
};

} // namespace

TEST_F(BlkExtDlg, SearchModesQuoteTheFindText)
{
    struct Case
    {
        const char* column;
        int mode;
        const char* text;
        QStringList found;
    } cases[] = {
        {"areaname", Dlg::IDC_CONTAIN, "'bri", {"O'BRIEN AREA"}},
        {"areaname", Dlg::IDC_START_WITH, "o'b", {"O'BRIEN AREA"}},
        {"areaname", Dlg::IDC_END_WITH, "N AREA", {"O'BRIEN AREA"}},
        {"areaname", Dlg::IDC_END_WITH, "O'B", {}},
        {"areaname", Dlg::IDC_CONTAIN, "eugene", {"EUGENE ISLAND", "EUGENE ISLAND STATE LEASE", "EUGENE ISLAND STATE SOUND"}},
        {"areaname", Dlg::IDC_START_WITH, "ISLAND", {}},
        {"stcode", Dlg::IDC_START_WITH, "42", {"42201", "42601", "42701"}},
        {"area_abbr", Dlg::IDC_CONTAIN, "", {"EI", "SM"}},
    };
    for (const Case& c : cases) {
        BlkExtSelection selection;
        Dlg dlg;
        Prepare(dlg, c.column, selection);
        boxes.Clear();
        QStringList found, chosen;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            Search(d, c.mode, c.text);
            found = Texts(List(d, Dlg::IDC_AVAIL_LIST));
            chosen = Chosen(List(d, Dlg::IDC_AVAIL_LIST));
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(found, c.found) << c.text;
        EXPECT_EQ(chosen, c.found) << "every area found is selected: " << c.text;
        EXPECT_EQ(boxes.Texts(), c.found.isEmpty() ? std::vector<std::string>{"No Matches found!"}
                                                   : std::vector<std::string>{})
            << c.text;
    }
}

TEST_F(BlkExtDlg, BlockListingCarriesTheListSuffix)
{
    struct Case
    {
        const char* column;
        const char* area;
        QStringList blocks;
    } cases[] = {
        {"areaname", "EUGENE ISLAND STATE LEASE", {"12-L", "100-L"}},
        {"areaname", "EUGENE ISLAND STATE SOUND", {"100-S"}},
        {"areaname", "VERMILION BAY", {"100-BAY"}},
        {"areaname", "O'BRIEN AREA", {"7"}},
        {"stcode", "42701", {"12-L", "100-L"}},
        {"area_abbr", "SM", {"200"}},
    };
    for (const Case& c : cases) {
        BlkExtSelection selection;
        Dlg dlg;
        Prepare(dlg, c.column, selection);
        QStringList blocks, chosen;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            Search(d, Dlg::IDC_CONTAIN, "");
            ListBlocks(d, c.area);
            blocks = Texts(List(d, Dlg::IDC_BLKEXT_LIST));
            chosen = Chosen(List(d, Dlg::IDC_BLKEXT_LIST));
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(blocks, c.blocks) << c.area;
        EXPECT_EQ(chosen, c.blocks) << c.area;
    }
    // the -L listing against the block index counted directly
    BlkExtSelection selection;
    Dlg dlg;
    Prepare(dlg, "area_abbr", selection);
    int listed = 0, suffixed = 0;
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        Search(d, Dlg::IDC_CONTAIN, "EI");
        ListBlocks(d, "EI");
        for (const QString& b : Texts(List(d, Dlg::IDC_BLKEXT_LIST))) {
            ++listed;
            suffixed += b.endsWith("-L");
        }
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(std::to_string(suffixed),
              Rows("select count(*) from GULF_MEXICO_LBI i, GULF_MEXICO_CONNAM2 c where c.stcode = i.areacode and "
                   "c.area_abbr = 'EI' and substr(i.areacode, 1, 3) = '427'")[0][0]);
    EXPECT_EQ(std::to_string(listed),
              Rows("select count(*) from GULF_MEXICO_LBI i, GULF_MEXICO_CONNAM2 c where c.stcode = i.areacode and "
                   "c.area_abbr = 'EI'")[0][0]);
}

TEST_F(BlkExtDlg, AddRemoveClearAndInsert)
{
    BlkExtSelection selection = {{"EUGENE ISLAND"}, {""}};
    Dlg dlg;
    Prepare(dlg, "areaname", selection);
    QStringList offered, afterSome, afterAll;
    std::vector<BlkExtPair> afterAdd, afterRemove, afterInsert;
    std::vector<std::string> insertBoxes;
    bool clearEnabled = true, removeEnabled = true;
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        Search(d, Dlg::IDC_START_WITH, "EUGENE");
        offered = Texts(List(d, Dlg::IDC_AVAIL_LIST));
        ListBlocks(d, "EUGENE ISLAND STATE LEASE");
        Select(List(d, Dlg::IDC_BLKEXT_LIST), {"100-L"});
        dlgtest::Click(d, Dlg::IDC_ADD);
        afterSome = Texts(List(d, Dlg::IDC_AVAIL_LIST));
        ListBlocks(d, "EUGENE ISLAND STATE LEASE");
        EXPECT_EQ(Texts(List(d, Dlg::IDC_BLKEXT_LIST)), QStringList({"12-L"})) << "a held block is not offered";
        dlgtest::Click(d, Dlg::IDC_ADD);
        afterAll = Texts(List(d, Dlg::IDC_AVAIL_LIST));
        Select(List(d, Dlg::IDC_AVAIL_LIST), {"EUGENE ISLAND STATE SOUND"});
        dlgtest::Click(d, Dlg::IDC_ADD);
        afterAdd = Shown(d);

        SelectRows(d, {1, 3});
        dlgtest::Click(d, Dlg::IDC_REMOVE);
        afterRemove = Shown(d);

        d.CheckDlgButton(Dlg::IDC_RADIO_SEARCH, false);
        d.CheckDlgButton(Dlg::IDC_RADIO_INSERT, true);
        d.SendCommand(Dlg::IDC_RADIO_INSERT);
        EXPECT_EQ(d.GetDlgItemText(Dlg::IDC_SEARCH), "Insert...");
        EXPECT_FALSE(d.GetDlgItem(Dlg::IDC_CONTAIN)->isEnabled());
        for (const char* text : {"sm'x", "", "SM'X", "EUGENE ISLAND"})
            Search(d, Dlg::IDC_CONTAIN, text);
        afterInsert = Shown(d);
        insertBoxes = boxes.Texts();

        dlgtest::Click(d, Dlg::IDC_CLEAR);
        clearEnabled = d.GetDlgItem(Dlg::IDC_CLEAR)->isEnabled();
        removeEnabled = d.GetDlgItem(Dlg::IDC_REMOVE)->isEnabled();
        Search(d, Dlg::IDC_CONTAIN, "X");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(offered, QStringList({"EUGENE ISLAND STATE LEASE", "EUGENE ISLAND STATE SOUND"}))
        << "an area held whole is not offered";
    EXPECT_EQ(afterSome, offered) << "some blocks added: the area stays";
    EXPECT_EQ(afterAll, QStringList({"EUGENE ISLAND STATE SOUND"})) << "every block added: the area goes";
    const std::vector<BlkExtPair> added = {{"EUGENE ISLAND", ""},
                                           {"EUGENE ISLAND STATE LEASE", "100-L"},
                                           {"EUGENE ISLAND STATE LEASE", "12-L"},
                                           {"EUGENE ISLAND STATE SOUND", ""}};
    EXPECT_EQ(afterAdd, added);
    EXPECT_EQ(afterRemove, std::vector<BlkExtPair>({added[0], added[2]}));
    EXPECT_EQ(afterInsert, std::vector<BlkExtPair>({added[0], added[2], {"SM'X", ""}}));
    EXPECT_EQ(insertBoxes, std::vector<std::string>({"Error! The string is blank!!", "The string has already been added!!",
                                                     "The string has already been added!!"}));
    EXPECT_FALSE(clearEnabled);
    EXPECT_FALSE(removeEnabled);
    EXPECT_EQ(Pairs(selection), std::vector<BlkExtPair>({{"X", ""}})) << "the inserted row after Clear";
}

TEST_F(BlkExtDlg, CancelKeepsTheCallersData)
{
    const fs::path codes = m_work / "codes.txt";
    std::ofstream(codes, std::ios::binary) << "AREA CODE\tBlock\tExt.\r\n17707\t100\tA\t\r\n";
    BlkExtSelection selection;
    Dlg dlg;
    dlg.SetListFileName("list.txt");
    dlg.SetListFileFlag(true);
    for (bool ok : {false, true}) {
        Prepare(dlg, "areaname", selection);
        std::string fieldInside;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            NextFile(QString::fromStdString(codes.string()));
            dlgtest::Click(d, Dlg::IDC_IMPORT);
            fieldInside = d.GetFieldString();
            d.Item<QAbstractButton>(Dlg::IDC_LIST_FILE)->click();
            dlgtest::Click(d, ok ? kvui::IDOK : kvui::IDCANCEL);
        });
        EXPECT_EQ(fieldInside, "stcode") << "an import into an empty selection switches the column";
        if (!ok) {
            EXPECT_TRUE(selection.first.empty());
            EXPECT_EQ(dlg.GetFieldString(), "areaname");
            EXPECT_TRUE(dlg.GetListFileFlag());
            EXPECT_EQ(dlg.GetNeighborBlockPointer()->GetAreaType(), 0);
        }
    }
    EXPECT_EQ(Pairs(selection), std::vector<BlkExtPair>({{"17707", "100A"}}));
    EXPECT_EQ(dlg.GetFieldString(), "stcode");
    EXPECT_FALSE(dlg.GetListFileFlag());
    EXPECT_EQ(dlg.GetListFileName(), "list.txt");
    EXPECT_EQ(dlg.GetNeighborBlockPointer()->GetAreaType(), 1);
}

TEST_F(BlkExtDlg, NeighbourBlocksAndCancelOfTheRelation)
{
    BlkExtSelection selection = {{"EUGENE ISLAND", "EUGENE ISLAND"}, {"100", "200"}};
    Dlg dlg;
    Prepare(dlg, "areaname", selection);
    NeighborRelation before;
    before[{"A", "1"}] = {{"B", "2"}};
    dlg.GetNeighborRel() = before;
    std::vector<BlkExtPair> shown;
    NeighborRelation inside;
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        dlgtest::Click(d, Dlg::IDC_NEIGHBOR);
        shown = Shown(d);
        inside = d.GetNeighborRel();
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(shown, std::vector<BlkExtPair>({{"EUGENE ISLAND", "100"},
                                              {"EUGENE ISLAND", "200"},
                                              {"EUGENE ISLAND", "100A"},
                                              {"EUGENE ISLAND", "101"}}));
    NeighborRelation found;
    found[{"EUGENE ISLAND", "100"}] = {{"EUGENE ISLAND", "100"}, {"EUGENE ISLAND", "100A"}, {"EUGENE ISLAND", "101"}};
    EXPECT_EQ(inside, found);
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"No Matches found for area EUGENE ISLAND block 200"}));
    EXPECT_EQ(dlg.GetNeighborRel(), before);
    EXPECT_EQ(selection.second, std::vector<std::string>({"100", "200"}));

    // one row: the relation of the last run is dropped at opening
    selection = {{"EUGENE ISLAND"}, {"100"}};
    Prepare(dlg, "areaname", selection);
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) { dlgtest::Click(d, kvui::IDOK); });
    EXPECT_TRUE(dlg.GetNeighborRel().empty());
}

TEST_F(BlkExtDlg, ExportAsksBeforeReplacingAndImportReadsItBack)
{
    const fs::path file = m_work / "sel.txt";
    std::ofstream(file) << "old";
    BlkExtSelection selection = {{"EUGENE ISLAND", "O'BRIEN AREA", "VERMILION BAY"}, {"100A", "7", ""}};
    Dlg dlg;
    Prepare(dlg, "areaname", selection);
    NeighborRelation relation;
    relation[{"EUGENE ISLAND", "100A"}] = {{"EUGENE ISLAND", "100"}};
    dlg.GetNeighborRel() = relation;
    std::string kept;
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        boxes.Answer(kvui::IDNO);
        NextFile(QString::fromStdString(file.string()));
        dlgtest::Click(d, Dlg::IDC_EXPORT);
        kept = ReadAll(file);
        boxes.Answer(kvui::IDYES);
        NextFile(QString::fromStdString(file.string()));
        dlgtest::Click(d, Dlg::IDC_EXPORT);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(kept, "old");
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes.Texts()[0], file.string() + " already exists.\nDo you want to replace it?");
    EXPECT_EQ(ReadAll(file), "AREA NAME\tBlock\tExt.\r\nEUGENE ISLAND\t100\tA\t\r\nO'BRIEN AREA\t7\t \t\r\n"
                             "VERMILION BAY\t \t \t\r\n\r\n***Neighborhood Relationship***\r\n"
                             "[EUGENE~ISLAND]\t100A\r\nEUGENE~ISLAND\t100\r\n");
    EXPECT_EQ(CKvMisc::S_GetImportFilePath(), m_work.string() + "/");

    // read back into a selection holding one of the rows
    BlkExtSelection other = {{"VERMILION BAY"}, {""}};
    Dlg second;
    Prepare(second, "areaname", other);
    boxes.Clear();
    dlgtest::Run<Dlg>(second, [&](Dlg& d) {
        NextFile(QString::fromStdString(file.string()));
        dlgtest::Click(d, Dlg::IDC_IMPORT);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(Pairs(other),
              std::vector<BlkExtPair>({{"VERMILION BAY", ""}, {"EUGENE ISLAND", "100A"}, {"O'BRIEN AREA", "7"}}));
    EXPECT_EQ(second.GetNeighborRel(), relation);
    EXPECT_TRUE(boxes.Texts().empty());

    // a file that cannot be written: said so, nothing left behind
    struct Writing : Dlg
    {
        using Dlg::ExportToFile;
    } third;
    Prepare(third, "areaname", other);
    bool written = true;
    const fs::path missing = m_work / "none" / "x.txt";
    dlgtest::Run<Dlg>(third, [&](Dlg& d) {
        written = third.ExportToFile(missing.string());
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_FALSE(written);
    ASSERT_FALSE(boxes.Texts().empty());
    EXPECT_EQ(boxes.Texts().back().rfind("Could not write to the file", 0), 0u) << boxes.Texts().back();
    EXPECT_FALSE(fs::exists(missing.parent_path()));
}

TEST_F(BlkExtDlg, ImportRefusesAnotherAreaKindAndAsksForAUserLayout)
{
    const fs::path codes = m_work / "codes.txt";
    std::ofstream(codes, std::ios::binary) << "AREA CODE\tBlock\tExt.\r\n17707\t100\tA\t\r\n";
    const fs::path user = m_work / "user.txt";
    std::ofstream(user, std::ios::binary) << "sm;A123\r\nei;7\r\n";
    BlkExtSelection selection = {{"EUGENE ISLAND"}, {""}};
    Dlg dlg;
    Prepare(dlg, "areaname", selection);
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        NextFile(QString::fromStdString(codes.string()));
        dlgtest::Click(d, Dlg::IDC_IMPORT);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>({"The file is wrong format"}));
    EXPECT_EQ(Pairs(selection), std::vector<BlkExtPair>({{"EUGENE ISLAND", ""}}));
    EXPECT_EQ(dlg.GetFieldString(), "areaname");

    // a file without a header: the layout dialog says MMS codes, Ext+Block
    selection = {};
    boxes.Clear();
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        dlgtest::OnNextModal(
            [](kvui::KvDialog& config) {
                config.CheckDlgButton(CKvImportConfigDlg::IDC_BLOCK_EXT, false);
                config.CheckDlgButton(CKvImportConfigDlg::IDC_EXT_BLOCK, true);
                config.CheckDlgButton(CKvImportConfigDlg::IDC_TAB, false);
                config.SendCommand(CKvImportConfigDlg::IDC_TAB);
                config.SetDlgItemText(CKvImportConfigDlg::IDC_COLUMN_DELIMITER, ";");
                dlgtest::Click(config, kvui::IDOK);
            },
            &d);
        NextFile(QString::fromStdString(user.string()));
        dlgtest::Click(d, Dlg::IDC_IMPORT);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    EXPECT_EQ(Pairs(selection), std::vector<BlkExtPair>({{"SM", "123A"}, {"EI", "7"}}));
    EXPECT_EQ(dlg.GetFieldString(), "area_abbr");

    // the layout dialog cancelled: nothing is imported, the area kind stays
    selection = {};
    Prepare(dlg, "areaname", selection);
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        // Escape: the dialog has no Cancel button
        dlgtest::OnNextModal(
            [](kvui::KvDialog& config) {
                QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(&config, &escape);
            },
            &d);
        NextFile(QString::fromStdString(user.string()));
        dlgtest::Click(d, Dlg::IDC_IMPORT);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    EXPECT_TRUE(Pairs(selection).empty());
    EXPECT_EQ(dlg.GetFieldString(), "areaname");
}

TEST_F(BlkExtDlg, ListFileMustMatchTheAreaColumn)
{
    const fs::path codes = m_work / "codes.txt";
    std::ofstream(codes, std::ios::binary) << "AREA CODE\tBlock\tExt.\r\n17707\t100\tA\t\r\n";
    const fs::path plain = m_work / "plain.txt";
    std::ofstream(plain, std::ios::binary) << "17707\t100\r\n";
    struct Case
    {
        const char* column;
        fs::path file;
        bool option;
        const char* message;
        std::string name;
    } cases[] = {
        {"stcode", codes, true, nullptr, codes.string()},
        {"areaname", codes, false, "Please use area name format as set in ABE control.", codes.string()},
        {"area_abbr", codes, false, "Please use MMS code format as set in ABE control.", codes.string()},
        {"stcode", plain, false,
         "Tambrin format required. Use import to convert and export user-defined format.", "before.txt"},
    };
    for (const Case& c : cases) {
        BlkExtSelection selection;
        Dlg dlg;
        Prepare(dlg, c.column, selection);
        dlg.SetListFileName("before.txt");
        boxes.Clear();
        bool checked = false;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            NextFile(QString::fromStdString(c.file.string()));
            d.Item<QAbstractButton>(Dlg::IDC_LIST_FILE)->click();
            checked = d.IsDlgButtonChecked(Dlg::IDC_LIST_FILE);
            dlgtest::Click(d, kvui::IDOK);
        });
        EXPECT_EQ(dlg.GetListFileFlag(), c.option) << c.column;
        EXPECT_EQ(checked, c.option) << c.column;
        EXPECT_EQ(dlg.GetListFileName(), c.name) << c.column;
        EXPECT_EQ(boxes.Texts(), c.message ? std::vector<std::string>{c.message} : std::vector<std::string>{});
    }
}

TEST_F(BlkExtDlg, LeaseMapPickAndItsAbsence)
{
    BlkExtSelection selection = {{"17707"}, {"100"}};
    struct Picking : Dlg
    {
        using Dlg::AddPickedBlocks;
    } dlg;
    Prepare(dlg, "stcode", selection);
    std::vector<BlkExtPair> afterMissing, afterPick;
    // A lease-map library that cannot be loaded is reported.
    Dlg::S_SetLeaseMapLibrary("/nonexistent/libmapgfx.so");
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        dlgtest::Click(d, Dlg::IDC_IMPORTMAP);
        afterMissing = Shown(d);
        dlg.AddPickedBlocks("3,0,EUGENE ISLAND,100,,EUGENE ISLAND,100,A,SOUTH MARSH ISLAND,200,,");
        dlg.AddPickedBlocks(nullptr);
        afterPick = Shown(d);
        dlgtest::Click(d, kvui::IDOK);
    });
    Dlg::S_SetLeaseMapLibrary("");
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0].rfind("The lease-map window could not be loaded:\n", 0), 0u) << boxes.Texts()[0];
    EXPECT_NE(boxes.Texts()[0].find("/nonexistent/libmapgfx.so"), std::string::npos) << boxes.Texts()[0];
    EXPECT_EQ(afterMissing, std::vector<BlkExtPair>({{"17707", "100"}}));
    EXPECT_EQ(afterPick, std::vector<BlkExtPair>({{"17707", "100"}, {"17707", "100A"}, {"17708", "200"}}))
        << "picked areas are named in the dialog's area column";
}

TEST_F(BlkExtDlg, UnusableNamesRunNoStatement)
{
    for (const char* table : {"GULF_MEXICO_CONNAM2 c, DUAL", "TAMBRIN.GULF_MEXICO_CONNAM2"}) {
        BlkExtSelection selection;
        Dlg dlg;
        Prepare(dlg, std::string(table).find(',') == std::string::npos ? "areaname||stcode" : "areaname", selection);
        dlg.SetTableName(table);
        boxes.Clear();
        QStringList found;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            Search(d, Dlg::IDC_CONTAIN, "");
            found = Texts(List(d, Dlg::IDC_AVAIL_LIST));
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_TRUE(found.isEmpty()) << table;
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>({"The table or column names of the area search cannot be used in a query."}));
    }
}

TEST_F(BlkExtDlg, AreaDialogTakesWholeAreasOnly)
{
    BlkExtSelection selection;
    CKvGuiAreaDlg dlg;
    Prepare(dlg, "areaname", selection);
    EXPECT_EQ(dlg.windowTitle(), "Area Selection Dialog");
    EXPECT_EQ(dlg.GetDlgItem(Dlg::IDC_LIST_FILE), nullptr);
    EXPECT_EQ(dlg.GetDlgItem(Dlg::IDC_LIST_FILE_BUTTON), nullptr);
    dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
        for (int id : {int(Dlg::IDC_BLKEXT_LIST), int(Dlg::IDC_BLKEXT_LABEL), int(Dlg::IDC_IMPORTMAP),
                       int(Dlg::IDC_IMPORT), int(Dlg::IDC_EXPORT), int(Dlg::IDC_NEIGHBOR)})
            EXPECT_FALSE(d.GetDlgItem(id)->isVisible()) << id;
        auto* list = qobject_cast<CListCtrlEx*>(d.GetDlgItem(Dlg::IDC_SELECTED));
        EXPECT_EQ(list->columnWidth(0), 320);
        EXPECT_EQ(list->columnWidth(1), 0);
        Search(d, Dlg::IDC_START_WITH, "SOUTH");
        ListBlocks(d, "SOUTH MARSH ISLAND");
        EXPECT_EQ(List(d, Dlg::IDC_BLKEXT_LIST)->count(), 0);
        Select(List(d, Dlg::IDC_AVAIL_LIST), {"SOUTH MARSH ISLAND"});
        dlgtest::Click(d, Dlg::IDC_ADD);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(Pairs(selection), std::vector<BlkExtPair>({{"SOUTH MARSH ISLAND", ""}}));
    Dlg blocks;
    EXPECT_EQ(blocks.windowTitle(), "Area Block/Extension Selection Dialog");
}

namespace {

// The bid and permit tables of GULF_MEXICO with a few rows.
class DynBlkExtDlg : public BlkExtDlg
{
protected:
    void SetUp() override
    {
        BlkExtDlg::SetUp();
        {
            kvora::esql::Context ctx;
            ctx.Connect("TAMBRIN", "tambrin", "TEST");
            kvschema::Outcome outcome;
            std::string error;
            ASSERT_TRUE(kvschema::CreateDataset(ctx, "TAMBRIN", "GULF_MEXICO", {"bids", "permits"}, outcome, error))
                << error;
            ctx.Commit(true);
        }
        const std::string bid = "insert into GULF_MEXICO_BHI (refnum, lenum, areacode, lbnum, lbext) values ";
        const std::string apd = "insert into GULF_MEXICO_WELL_APD (well_id, surf_area, surf_block, surf_bext, "
                                "bott_area, bott_block, bott_bext) values ";
        Sql({bid + "(1, 'G1', '17707', 100, null)", bid + "(2, 'G2', '17707', 100, null)",
             bid + "(3, 'G3', '42701', 100, null)", bid + "(4, 'G4', '42701', 12, null)",
             bid + "(5, 'G5', '60701', 7, null)",
             apd + "('W1', '17707', 100, 'A', '17707', 100, 'A')", apd + "('W2', '17707', 101, null, '42701', 12, null)",
             apd + "('W3', '42601', 100, null, '42601', 100, null)"});
    }

    static std::unique_ptr<CKvGuiDynBlkExtDlg> Bids()
    {
        return std::make_unique<CKvGuiDynBlkExtDlg>("TAMBRIN.GULF_MEXICO_BHI", "AREACODE", "LBNUM||LBEXT", "", "",
                                                    true);
    }
    static std::unique_ptr<CKvGuiDynBlkExtDlg> Permits()
    {
        return std::make_unique<CKvGuiDynBlkExtDlg>("TAMBRIN.GULF_MEXICO_WELL_APD", "SURF_AREA",
                                                    "SURF_BLOCK||SURF_BEXT", "BOTT_AREA", "BOTT_BLOCK||BOTT_BEXT",
                                                    false);
    }
};

QStringList Sorted(QStringList list)
{
    list.sort();
    return list;
}

} // namespace

TEST_F(DynBlkExtDlg, AreasAndBlocksComeFromTheDataTable)
{
    struct Case
    {
        bool permits;
        const char* column;
        int mode;
        const char* find;
        QStringList areas;
        const char* area;
        QStringList blocks; // in listing order
    } cases[] = {
        {false, "stcode", Dlg::IDC_START_WITH, "42", {"42701"}, "42701", {"12-L", "100-L"}},
        {false, "areaname", Dlg::IDC_CONTAIN, "", {"EUGENE ISLAND", "EUGENE ISLAND STATE LEASE", "O'BRIEN AREA"},
         "EUGENE ISLAND", {"100", "100"}},
        {false, "areaname", Dlg::IDC_CONTAIN, "'b", {"O'BRIEN AREA"}, "O'BRIEN AREA", {"7"}},
        {true, "areaname", Dlg::IDC_START_WITH, "EUGENE",
         {"EUGENE ISLAND", "EUGENE ISLAND STATE LEASE", "EUGENE ISLAND STATE SOUND"}, "EUGENE ISLAND", {"100A", "101"}},
        {true, "stcode", Dlg::IDC_END_WITH, "01", {"42601", "42701"}, "42701", {"12-L"}},
        {true, "area_abbr", Dlg::IDC_CONTAIN, "E", {"EI"}, "EI", {"12-L", "100A", "100-S", "101"}},
    };
    for (const Case& c : cases) {
        auto dlg = c.permits ? Permits() : Bids();
        BlkExtSelection selection;
        Prepare(*dlg, c.column, selection);
        boxes.Clear();
        QStringList areas, blocks;
        dlgtest::Run<Dlg>(*dlg, [&](Dlg& d) {
            Search(d, c.mode, c.find);
            areas = Texts(List(d, Dlg::IDC_AVAIL_LIST));
            ListBlocks(d, c.area);
            blocks = Texts(List(d, Dlg::IDC_BLKEXT_LIST));
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_EQ(areas, c.areas) << c.column << " " << c.find;
        // rows of equal block numbers come in any order
        EXPECT_EQ(Sorted(blocks), Sorted(c.blocks)) << c.area;
        if (std::string(c.column) == "stcode") {
            EXPECT_EQ(blocks, c.blocks) << "ordered by the block number";
        }
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    }
}

TEST_F(DynBlkExtDlg, NamesAreCheckedBeforeTheyGoIntoAStatement)
{
    EXPECT_EQ(CKvGuiDynBlkExtDlg::SortColumn("LBNUM||LBEXT"), "LBNUM");
    EXPECT_EQ(CKvGuiDynBlkExtDlg::SortColumn("SURF_BLOCK"), "SURF_BLOCK");
    EXPECT_EQ(CKvGuiDynBlkExtDlg::SortColumn("||LBEXT"), "||LBEXT");
    struct Case
    {
        const char* table;
        const char* code;
        const char* block;
    } cases[] = {
        {"GULF_MEXICO_BHI b, DUAL", "AREACODE", "LBNUM||LBEXT"},
        {"TAMBRIN.GULF_MEXICO_BHI", "AREACODE) or (1=1", "LBNUM||LBEXT"},
        {"TAMBRIN.GULF_MEXICO_BHI", "AREACODE", "LBNUM||LBEXT from DUAL --"},
        {"TAMBRIN.GULF_MEXICO_BHI", "AREACODE", "||LBEXT"},
    };
    for (const Case& c : cases) {
        CKvGuiDynBlkExtDlg dlg(c.table, c.code, c.block, "", "", true);
        BlkExtSelection selection;
        Prepare(dlg, "stcode", selection);
        boxes.Clear();
        QStringList areas;
        dlgtest::Run<Dlg>(dlg, [&](Dlg& d) {
            Search(d, Dlg::IDC_CONTAIN, "");
            areas = Texts(List(d, Dlg::IDC_AVAIL_LIST));
            dlgtest::Click(d, kvui::IDCANCEL);
        });
        EXPECT_TRUE(areas.isEmpty()) << c.table << " " << c.code << " " << c.block;
        EXPECT_EQ(boxes.Texts(),
                  std::vector<std::string>({"The table or column names of the area search cannot be used in a query."}));
    }
}
