// The area, block and extension criterion on the test database: the three
// area modes, the block lists with their suffixes, what OK writes, the
// block dialog behind "List...", Clear, Cancel and failed lists.
#include "KvComboBoxExx.h"
#include "KvGuiBlkExtDlg.h"
#include "KvGuiSelectABESuperCtrl.h"
#include "KvMisc.h"
#include "dialogs_support.h"
#include "kvmessagebox.h"
#include "select_support.h"
#include "kvtestprocess.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using namespace seltest;
using Strings = std::vector<std::string>;

enum {
    IDD_ABE = 33000,
    IDC_ABE_LABEL = 33001, IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST, IDC_ABE_SELECT, IDC_ABE_REJECT,
    IDC_OTHER = 33011,
};

const std::string K = P + "AREA_BLOCK_EXT\\";

const kvui::DialogResource& AbeTemplate()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_ABE, "Area Selection",
        {kvselect::AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                IDC_ABE_SELECT, IDC_ABE_REJECT),
         kvselect::SelectRow{kvui::IDC_STATIC, "Other", IDC_OTHER, kvui::st::DropDown}});
    return r;
}

void MakeAbe(ResourceDlg& d)
{
    auto* abe = new CKvGuiSelectABESuperCtrl(&d, IDC_ABE_LABEL, IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                             IDC_ABE_SELECT, IDC_ABE_REJECT, d.GetDataset(), "AREA_BLOCK_EXT",
                                             d.GetOwnerName());
    abe->SetOwnerString(d.GetOwnerName());
    d.AddSuperCtrl(abe);
}

CKvGuiSelectABESuperCtrl* Abe(ResourceDlg& d)
{
    return d.Ctrl<CKvGuiSelectABESuperCtrl>(0);
}

QComboBox* Combo(ResourceDlg& d, int id)
{
    return d.Item<QComboBox>(id);
}

Strings Sorted(Strings s)
{
    std::sort(s.begin(), s.end());
    return s;
}

class SelectAbe : public UserSetDb
{
public:
    void Reset() override
    {
        UserSetDb::Reset();
        settings.SetString(P + "DATASET", "GULF_MEXICO");
    }
    void Store(const std::string& option, const Strings& areas, const Strings& blocks)
    {
        settings.SetString(K + "AREA_OPTION", option);
        settings.SetVecString(K + "AREA_LIST", areas);
        settings.SetVecString(K + "BEXT_LIST", blocks);
        StoreOn("AREA_BLOCK_EXT");
    }
    Strings List(const std::string& key) const
    {
        Strings list;
        settings.GetVecString(K + key, list);
        return list;
    }
    // A new dialog of the criterion, shown and active, in the area mode
    // `mode` ("": the MMS-code mode it opens in), with `area` typed.
    std::unique_ptr<ResourceDlg> OpenTyping(const char* mode, const char* area)
    {
        Reset();
        auto dlg = std::make_unique<ResourceDlg>(&settings, AbeTemplate(), MakeAbe);
        dlg->show();
        dlg->activateWindow();
        if (*mode)
            Choose(*dlg, IDC_ABE_AREA, mode);
        QApplication::processEvents();
        dlgtest::Type(Combo(*dlg, IDC_ABE_AREA), area);
        return dlg;
    }
    kvui::MessageCapture boxes;
};

// What OK writes for the criterion, on and selected.
std::string Saved(const std::string& areas, const std::string& blocks, const std::string& option,
                  const std::string& extra = "")
{
    return "AREA_BLOCK_EXT\\AREA_LIST = [" + areas + "]\nAREA_BLOCK_EXT\\AREA_OPTION = \"" + option +
           "\"\nAREA_BLOCK_EXT\\BEXT_LIST = [" + blocks +
           "]\nAREA_BLOCK_EXT\\COLUMN_NAME = \"N/A\"\nAREA_BLOCK_EXT\\CONTROL_TYPE = 9\n" + extra +
           "AREA_BLOCK_EXT\\ON_OFF = true\nAREA_BLOCK_EXT\\SELECT = true\nAREA_BLOCK_EXT\\TYPE = 6\n"
           "DATASET = \"GULF_MEXICO\"\nUSED_FIELDS = [AREA_BLOCK_EXT]\n";
}

TEST_F(SelectAbe, OpensInMmsModeListingOnlyTheAreas)
{
    ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "MMS code/Block");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), "");
    Strings expected = {" -AREA CODE-", " -AREA NAME-"};
    for (const auto& row : Rows("select distinct area_abbr from GULF_MEXICO_CONNAM2 where area_abbr is not null "
                                "order by area_abbr"))
        expected.push_back(row.at(0));
    EXPECT_EQ(Entries(Combo(dlg, IDC_ABE_AREA)), expected);
    EXPECT_EQ(Abe(dlg)->GetAreaOption(), "area_abbr");
    // the area list is the only list opening runs
    EXPECT_EQ(Runs("select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct "
                   "area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr is not null"),
              1);
    EXPECT_EQ(Runs("order by to_number(lbnum)"), 0);
    EXPECT_TRUE(dlg.GetDlgItem(IDC_ABE_LIST)->isEnabled());
    EXPECT_TRUE(boxes.Texts().empty());
    ExpectLaidOut(dlg);
}

TEST_F(SelectAbe, ModeEntriesSwitchTheMode)
{
    ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
    dlg.show();
    Choose(dlg, IDC_ABE_AREA, " -AREA NAME-");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "Areaname/Block");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), "");
    EXPECT_EQ(Abe(dlg)->GetAreaOption(), "areaname");
    EXPECT_EQ(Entries(Combo(dlg, IDC_ABE_AREA)),
              (Strings{" -AREA CODE-", " -MMS CODE-", "EUGENE ISLAND", "EUGENE ISLAND STATE LEASE",
                       "EUGENE ISLAND STATE SOUND", "O'BRIEN AREA", "SOUTH MARSH ISLAND", "VERMILION BAY"}));
    EXPECT_EQ(Combo(dlg, IDC_ABE_BLOCK)->count(), 0);

    Choose(dlg, IDC_ABE_AREA, " -AREA CODE-");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "Areacode/Block");
    EXPECT_EQ(Abe(dlg)->GetAreaOption(), "stcode");
    EXPECT_EQ(Entries(Combo(dlg, IDC_ABE_AREA)),
              (Strings{" -AREA NAME-", " -MMS CODE-", "17707", "17708", "42201", "42601", "42701", "60701"}));
    // each switch ran its list once
    EXPECT_EQ(Runs("select distinct areaname from"), 1);
    EXPECT_EQ(Runs("select distinct stcode from"), 1);
}

// The blocks an area lists, by mode: with the suffix of its area code, in
// block number order.
struct BlockCase
{
    const char* mode;
    const char* area;
    Strings blocks;
    bool ordered; // blocks of equal number may come in either order
};

TEST_F(SelectAbe, ChoosingAnAreaListsItsBlocks)
{
    const std::vector<BlockCase> cases = {
        {" -AREA CODE-", "42701", {"12-L", "100-L"}, true},
        {" -AREA CODE-", "42601", {"100-S"}, true},
        {" -AREA CODE-", "42201", {"100-BAY"}, true},
        {" -AREA CODE-", "17707", {"100", "100A", "101"}, false},
        {" -AREA NAME-", "O'BRIEN AREA", {"7"}, true},
        {" -AREA NAME-", "SOUTH MARSH ISLAND", {"200"}, true},
        {" -MMS CODE-", "EI", {"12-L", "100", "100A", "100-S", "100-L", "100-BAY", "101"}, false},
    };
    for (const BlockCase& c : cases) {
        SCOPED_TRACE(c.area);
        Reset();
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        if (c.mode != std::string(" -MMS CODE-"))
            Choose(dlg, IDC_ABE_AREA, c.mode);
        Choose(dlg, IDC_ABE_AREA, c.area);
        const Strings blocks = Entries(Combo(dlg, IDC_ABE_BLOCK));
        if (c.ordered)
            EXPECT_EQ(blocks, c.blocks);
        else
            EXPECT_EQ(Sorted(blocks), Sorted(c.blocks));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), c.area);
        EXPECT_TRUE(Abe(dlg)->IsOn());
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_ABE_SELECT));
        EXPECT_TRUE(boxes.Texts().empty()) << boxes.Texts().front();
    }
    // a choice lists its blocks once, though Qt reports it as an edit too
    EXPECT_EQ(Runs("where areacode = 'EI'"), 0);
    EXPECT_EQ(Runs("where area_abbr = 'EI')"), 1);
}

TEST_F(SelectAbe, TypingAnAreaMovesOnToItsBlocks)
{
    ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
    dlg.show();
    dlg.activateWindow();
    Choose(dlg, IDC_ABE_AREA, " -AREA NAME-");
    QApplication::processEvents();
    // typed key by key, the type-ahead completes the name as it goes
    dlgtest::Type(Combo(dlg, IDC_ABE_AREA), "VERMILION BAY");
    QApplication::processEvents();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), "VERMILION BAY");
    EXPECT_EQ(Entries(Combo(dlg, IDC_ABE_BLOCK)), Strings{"100-BAY"});
    EXPECT_TRUE(Combo(dlg, IDC_ABE_BLOCK)->hasFocus());
    Choose(dlg, IDC_ABE_BLOCK, "100-BAY");
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), Saved("VERMILION BAY", "100-BAY", "areaname"));
}

// An area typed as another mode names it: the mode turns to that naming,
// as in the block dialog's area combo, on leaving the area combo or at OK.
struct NamingCase
{
    const char* name;
    const char* mode; // the mode chosen first ("" leaves the MMS-code mode)
    const char* typed;
    const char* block; // typed in the block combo before OK ("": none)
    bool leave;        // the focus leaves the area combo before OK
    const char* label;
    const char* area; // the area combo afterwards
    Strings blocks;   // the block combo's list afterwards, in any order
    std::string saved;
};

TEST_F(SelectAbe, AnAreaTypedAsAnotherModeNamesItTurnsTheMode)
{
    const std::vector<NamingCase> cases = {
        {"a code in the MMS-code mode", "", "17707", "", true, "Areacode/Block", "17707", {"100", "100A", "101"},
         Saved("17707", "", "stcode")},
        {"a code with a block, OK at once", "", "17707", "101", false, "Areacode/Block", "17707",
         {"100", "100A", "101"}, Saved("17707", "101", "stcode")},
        {"an MMS code in the area-code mode", " -AREA CODE-", "sm", "", true, "MMS code/Block", "SM", {"200"},
         Saved("SM", "", "area_abbr")},
        {"a name in the MMS-code mode", "", "vermilion bay", "", true, "Areaname/Block", "VERMILION BAY",
         {"100-BAY"}, Saved("VERMILION BAY", "", "areaname")},
        {"no area of any mode keeps the mode and the text", "", "XX9", "", true, "MMS code/Block", "XX9", {},
         Saved("XX9", "", "area_abbr")},
        {"a name with blanks inside doubled", "", "vermilion   bay", "", true, "Areaname/Block", "VERMILION BAY",
         {"100-BAY"}, Saved("VERMILION BAY", "", "areaname")},
    };
    for (const NamingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = OpenTyping(c.mode, c.typed);
        ResourceDlg& dlg = *opened;
        QApplication::processEvents();
        if (c.leave) {
            Combo(dlg, IDC_OTHER)->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), c.label);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), c.area);
            EXPECT_EQ(Sorted(Entries(Combo(dlg, IDC_ABE_BLOCK))), Sorted(c.blocks));
        }
        if (*c.block)
            Combo(dlg, IDC_ABE_BLOCK)->setEditText(c.block);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.saved);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// An area with its block typed again in another naming of the same area
// keeps the block (17709 and 25 typed again as EUGENE ISLAND or EI ran the
// whole area); another area, or one without that block, empties it.
TEST_F(SelectAbe, TheBlockStaysWhenTheAreaIsNamedAgain)
{
    struct Case
    {
        const char* name;
        const char* mode; // the mode entry of the first area ("": the MMS-code mode it opens in)
        const char* area;
        const char* block;
        const char* retyped;
        bool leave;
        const char* label;
        const char* kept; // the block combo afterwards
        std::string saved;
    };
    const std::vector<Case> cases = {
        {"its name", " -AREA CODE-", "17707", "101", "EUGENE ISLAND", true, "Areaname/Block", "101",
         Saved("EUGENE ISLAND", "101", "areaname")},
        {"its MMS code", " -AREA CODE-", "17707", "101", "ei", true, "MMS code/Block", "101",
         Saved("EI", "101", "area_abbr")},
        {"its name, OK at once", " -AREA CODE-", "17707", "101", "EUGENE ISLAND", false, "", "",
         Saved("EUGENE ISLAND", "101", "areaname")},
        {"its code again", " -AREA CODE-", "17707", "101", "17707", true, "Areacode/Block", "101",
         Saved("17707", "101", "stcode")},
        {"its name with the blanks inside doubled", " -AREA CODE-", "17707", "101", "EUGENE  ISLAND", true,
         "Areaname/Block", "101", Saved("EUGENE ISLAND", "101", "areaname")},
        {"one of the areas of an MMS code", "", "EI", "101", "17707", true, "Areacode/Block", "101",
         Saved("17707", "101", "stcode")},
        {"another area", " -AREA CODE-", "17707", "101", "17708", true, "Areacode/Block", "",
         Saved("17708", "", "stcode")},
        {"an area of the same MMS code without the block", "", "EI", "12-L", "17707", true,
         "Areacode/Block", "", Saved("17707", "", "stcode")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto opened = OpenTyping(c.mode, c.area);
        ResourceDlg& dlg = *opened;
        Choose(dlg, IDC_ABE_BLOCK, c.block);
        QApplication::processEvents();
        Combo(dlg, IDC_ABE_AREA)->lineEdit()->selectAll();
        dlgtest::Type(Combo(dlg, IDC_ABE_AREA), c.retyped);
        QApplication::processEvents();
        if (c.leave) {
            Combo(dlg, IDC_OTHER)->setFocus();
            QApplication::processEvents();
            EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), c.label);
            EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_BLOCK), c.kept);
        }
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.saved);
        EXPECT_TRUE(boxes.Texts().empty());
    }
}

// For a selection that found nothing, the pair the tables do not hold is
// named: an area that is none of the row's naming, a block the area lacks.
TEST_F(SelectAbe, AnUnknownAreaOrBlockIsNamed)
{
    struct Case
    {
        const char* option;
        const char* area;
        const char* block;
        const char* said;
    };
    const Case cases[] = {
        {"stcode", "17707", "9999", "The area \"17707\" has no block \"9999\"."},
        {"area_abbr", "XX9", "", "There is no area \"XX9\" among the MMS codes."},
        {"areaname", "EUGENE ISLANDS", "101", "There is no area \"EUGENE ISLANDS\" among the area names."},
        {"stcode", "17707", "101", ""},
        {"areaname", "VERMILION BAY", "100-BAY", ""},
        {"area_abbr", "EI", "ALL", ""},
        {"areaname", "EUGENE  ISLAND", "100A", ""},
    };
    for (const Case& c : cases) {
        Reset();
        Store(c.option, {c.area}, {c.block});
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        EXPECT_EQ(Abe(dlg)->UnknownAreaOrBlock(), c.said) << c.area << " / " << c.block;
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_TRUE(boxes.Texts().empty());
}

struct OkCase
{
    const char* name;
    std::function<void(SelectAbe&)> before;
    std::function<void(ResourceDlg&)> act;
    std::string after;
};

TEST_F(SelectAbe, OkWritesThePairs)
{
    const std::vector<OkCase> cases = {
        {"an area and a block", [](SelectAbe&) {},
         [](ResourceDlg& d) {
             Choose(d, IDC_ABE_AREA, "SM");
             Choose(d, IDC_ABE_BLOCK, "200");
             d.Item<QRadioButton>(IDC_ABE_REJECT)->click();
         },
         [] {
             std::string s = Saved("SM", "200", "area_abbr");
             return s.replace(s.find("SELECT = true"), 13, "SELECT = false");
         }()},
        {"both combos empty: nothing", [](SelectAbe&) {}, [](ResourceDlg&) {},
         "DATASET = \"GULF_MEXICO\"\nUSED_FIELDS = []\n"},
        {"stored lists under <LIST> are written unchanged",
         [](SelectAbe& t) { t.Store("stcode", {"17707", "17708", "42701"}, {"100A", "", "12-L"}); },
         [](ResourceDlg& d) {
             EXPECT_EQ(d.GetDlgItemText(IDC_ABE_AREA), "<LIST>");
             EXPECT_EQ(d.GetDlgItemText(IDC_ABE_BLOCK), "<LIST>");
             EXPECT_EQ(d.GetDlgItemText(IDC_ABE_LABEL), "Areacode/Block");
         },
         Saved("17707, 17708, 42701", "100A, , 12-L", "stcode")},
        {"a stored pair shows in the combos", [](SelectAbe& t) { t.Store("areaname", {"EUGENE ISLAND"}, {"101"}); },
         [](ResourceDlg& d) {
             EXPECT_EQ(d.GetDlgItemText(IDC_ABE_AREA), "EUGENE ISLAND");
             EXPECT_EQ(d.GetDlgItemText(IDC_ABE_BLOCK), "101");
         },
         Saved("EUGENE ISLAND", "101", "areaname")},
        {"a list file shows <LIST> for one pair",
         [](SelectAbe& t) {
             t.Store("area_abbr", {"EI"}, {""});
             t.settings.SetBoolean(K + "LIST_FILE\\ON_OFF", true);
         },
         [](ResourceDlg& d) { EXPECT_EQ(d.GetDlgItemText(IDC_ABE_AREA), "<LIST>"); },
         Saved("EI", "", "area_abbr", "AREA_BLOCK_EXT\\LIST_FILE\\ON_OFF = true\n")},
        {"stored lists of unequal length pair a missing block as the whole area",
         [](SelectAbe& t) { t.Store("stcode", {"17707", "17708"}, {"100"}); }, [](ResourceDlg&) {},
         Saved("17707, 17708", "100, ", "stcode")},
    };
    for (const OkCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        c.before(*this);
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        c.act(dlg);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(UserSet(), c.after);
    }
}

TEST_F(SelectAbe, AnAreaAloneIsTheWholeArea)
{
    ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
    dlg.show();
    Choose(dlg, IDC_ABE_AREA, "SM");
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(List("AREA_LIST"), Strings{"SM"});
    EXPECT_EQ(List("BEXT_LIST"), Strings{""});
}

// The block dialog: rows inserted by hand, then OK or Cancel.
struct ListCase
{
    const char* name;
    Strings inserted;
    int button;
    std::string area, block; // the combos afterwards
    bool blockEnabled;
    bool on;
    Strings saved; // AREA_LIST after OK
};

TEST_F(SelectAbe, BlockDialogHandsBackItsPairs)
{
    const std::vector<ListCase> cases = {
        {"one pair", {"VERMILION BAY"}, kvui::IDOK, "VERMILION BAY", "", true, true, {"VERMILION BAY"}},
        {"three pairs", {"EI", "SM", "O'BRIEN"}, kvui::IDOK, "<LIST>", "<LIST>", false, true, {"EI", "SM", "O'BRIEN"}},
        {"none", {}, kvui::IDOK, "", "", true, false, {}},
        {"cancelled", {"SM"}, kvui::IDCANCEL, "EI", "", true, true, {"EI"}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.name);
        Reset();
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        Choose(dlg, IDC_ABE_AREA, "EI");
        std::vector<BlkExtPair> offered;
        dlgtest::OnNextModal(
            [&](kvui::KvDialog& blk) {
                using B = CKvGuiBlkExtDlg;
                auto* rows = qobject_cast<QTreeWidget*>(blk.GetDlgItem(B::IDC_SELECTED));
                for (int i = 0; rows && i < rows->topLevelItemCount(); ++i)
                    offered.emplace_back(rows->topLevelItem(i)->text(0).toStdString(),
                                         rows->topLevelItem(i)->text(1).toStdString());
                dlgtest::Click(blk, B::IDC_CLEAR);
                blk.CheckDlgButton(B::IDC_RADIO_SEARCH, false);
                blk.CheckDlgButton(B::IDC_RADIO_INSERT, true);
                blk.SendCommand(B::IDC_RADIO_INSERT);
                for (const std::string& area : c.inserted) {
                    blk.SetDlgItemText(B::IDC_FIND, area);
                    dlgtest::Click(blk, B::IDC_SEARCH);
                }
                blk.SendCommand(c.button);
            },
            &dlg);
        dlgtest::Click(dlg, IDC_ABE_LIST);
        // the dialog starts from the combos' pair
        EXPECT_EQ(offered, (std::vector<BlkExtPair>{{"EI", ""}}));
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), c.area);
        EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_BLOCK), c.block);
        EXPECT_EQ(dlg.GetDlgItem(IDC_ABE_BLOCK)->isEnabled(), c.blockEnabled);
        EXPECT_EQ(Abe(dlg)->IsOn(), c.on);
        bool listFile = true;
        const bool written = dlg.GetSettingsPtr()->GetBoolean(K + "LIST_FILE\\ON_OFF", listFile);
        EXPECT_EQ(written, c.button == kvui::IDOK);
        EXPECT_FALSE(listFile && written);
        dlg.SendCommand(kvui::IDOK);
        EXPECT_EQ(List("AREA_LIST"), c.saved);
    }
    // each OK of the block dialog replaced this machine's neighbour rows
    EXPECT_EQ(Runs("tam2000_tmp_abe2 where machine_ID"), 3);
}

TEST_F(SelectAbe, SavedCriterionReopensAndSavesTheSame)
{
    Store("areaname", {"EUGENE ISLAND", "VERMILION BAY"}, {"100A", ""});
    settings.SetBoolean(K + "SELECT", false);
    std::string saved;
    for (int round = 0; round < 2; ++round) {
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_ABE_REJECT));
        dlg.SendCommand(kvui::IDOK);
        if (round == 0)
            saved = UserSet();
    }
    EXPECT_EQ(UserSet(), saved);
    EXPECT_NE(saved.find("AREA_LIST = [EUGENE ISLAND, VERMILION BAY]"), std::string::npos) << saved;
}

TEST_F(SelectAbe, ClearRemovesAndCancelKeeps)
{
    Store("stcode", {"17707"}, {"101"});
    const std::string before = UserSet();
    {
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        Choose(dlg, IDC_ABE_AREA, " -AREA NAME-");
        Choose(dlg, IDC_ABE_AREA, "O'BRIEN AREA");
        dlg.Item<QRadioButton>(IDC_ABE_REJECT)->click();
        dlg.SendCommand(kvui::IDCANCEL);
    }
    EXPECT_EQ(UserSet(), before);
    ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
    dlg.show();
    dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_AREA), "");
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ABE_BLOCK)->isEnabled());
    EXPECT_FALSE(dlg.GetDlgItem(IDC_ABE_SELECT)->isEnabled());
    dlg.SendCommand(kvui::IDOK);
    EXPECT_EQ(UserSet(), "DATASET = \"GULF_MEXICO\"\nUSED_FIELDS = []\n");
}

TEST_F(SelectAbe, AreaCodesAndBlockNumbersOfThePairs)
{
    if (!kvtest::InOwnProcess()) // the area tables are read once per process
        return;
    const struct
    {
        const char* option;
        Strings areas, blocks;
        BlkExtSelection codes;
    } cases[] = {
        {"stcode", {"1770*", "42701"}, {"", "12-L"}, {{"42701", "17707", "17708"}, {"12", " ", " "}}},
        {"areaname", {"VERMILION BAY", "EUGENE ISLAND"}, {"100-BAY", ""}, {{"42201", "17707"}, {"100", " "}}},
        {"area_abbr", {"SM"}, {""}, {{"17708"}, {" "}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.option);
        Reset();
        Store(c.option, c.areas, c.blocks);
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        BlkExtSelection out;
        Abe(dlg)->GetAreacodeAndBlkExt(out);
        EXPECT_EQ(out, c.codes);
    }
}

TEST_F(SelectAbe, ListsThatCannotBeReadAreShown)
{
    // no data set: the owner of none, whose tables do not exist
    settings.Delete(P + "DATASET");
    {
        ResourceDlg dlg(&settings, AbeTemplate(), MakeAbe);
        dlg.show();
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes.Texts()[0].find("ORA-00942"), std::string::npos) << boxes.Texts()[0];
        EXPECT_FALSE(dlg.GetDlgItem(IDC_ABE_LIST)->isEnabled());
        EXPECT_EQ(Entries(Combo(dlg, IDC_ABE_AREA)), Strings{});
    }
    // an owner that is no plain name runs no statement
    boxes.Clear();
    const int before = Runs("from dual union");
    ResourceDlg dlg(&settings, AbeTemplate(), [](ResourceDlg& d) {
        d.AddSuperCtrl(new CKvGuiSelectABESuperCtrl(&d, IDC_ABE_LABEL, IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                                    IDC_ABE_SELECT, IDC_ABE_REJECT, "", "AREA_BLOCK_EXT",
                                                    "TAMBRIN.X--"));
    });
    dlg.show();
    EXPECT_EQ(Runs("from dual union"), before);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("cannot be used in a query"), std::string::npos) << boxes.Texts()[0];
}

} // namespace

namespace {

enum { IDC_BOTTOM_ONLY = 33021 };

const kvui::DialogResource& WellTemplate()
{
    static const kvui::DialogResource r = kvselect::SelectTemplate(
        IDD_ABE + 1, "Well Area Selection",
        {kvselect::AreaBlockRow(IDC_ABE_LABEL, "Area/Block", IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                IDC_ABE_SELECT, IDC_ABE_REJECT),
         kvselect::CheckRow(kvui::IDC_STATIC, "Only display Well Bottom hole in chosen area/block ",
                            IDC_BOTTOM_ONLY)});
    return r;
}

void MakeWellAbe(ResourceDlg& d)
{
    auto* abe = new CKvGuiSelectABEwellSuperCtrl(&d, IDC_ABE_LABEL, IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                                 IDC_ABE_SELECT, IDC_ABE_REJECT, IDC_BOTTOM_ONLY, d.GetDataset(),
                                                 "AREA_BLOCK_EXT", d.GetOwnerName());
    abe->SetOwnerString(d.GetOwnerName());
    d.AddSuperCtrl(abe);
}

TEST_F(SelectAbe, WellFormKeepsTheBottomHoleOption)
{
    {
        ResourceDlg dlg(&settings, WellTemplate(), MakeWellAbe);
        dlg.show();
        ExpectLaidOut(dlg);
        EXPECT_FALSE(dlg.IsDlgButtonChecked(IDC_BOTTOM_ONLY));
        // the box follows the criterion as it stood before each notification
        dlg.OnCmdMsg(IDC_ABE_BLOCK, kvui::nc::KillFocus);
        EXPECT_FALSE(dlg.GetDlgItem(IDC_BOTTOM_ONLY)->isEnabled());
        Choose(dlg, IDC_ABE_AREA, "EI");
        Choose(dlg, IDC_ABE_BLOCK, "101");
        EXPECT_TRUE(dlg.GetDlgItem(IDC_BOTTOM_ONLY)->isEnabled());
        dlg.Item<QAbstractButton>(IDC_BOTTOM_ONLY)->click();
        dlg.SendCommand(kvui::IDOK);
    }
    EXPECT_EQ(UserSet(), "AREA_BLOCK_EXT\\ABE_WE_BOTT_ONLY = true\n" + Saved("EI", "101", "area_abbr"));
    {
        ResourceDlg dlg(&settings, WellTemplate(), MakeWellAbe);
        dlg.show();
        EXPECT_TRUE(dlg.IsDlgButtonChecked(IDC_BOTTOM_ONLY));
        dlg.SendCommand(CKvGuiSelectDlg::IDC_CLEAR);
        dlg.SendCommand(kvui::IDOK);
    }
    // off: the option goes with the criterion
    EXPECT_EQ(UserSet(), "DATASET = \"GULF_MEXICO\"\nUSED_FIELDS = []\n");
    ResourceDlg dlg(&settings, WellTemplate(), MakeWellAbe);
    dlg.show();
    EXPECT_FALSE(dlg.IsDlgButtonChecked(IDC_BOTTOM_ONLY));
    dlg.SendCommand(kvui::IDCANCEL);
}

TEST_F(SelectAbe, AreaFormChoosesAreasOnly)
{
    ResourceDlg dlg(&settings, AbeTemplate(), [](ResourceDlg& d) {
        auto* area = new CKvGuiSelectAreaSuperCtrl(&d, IDC_ABE_LABEL, IDC_ABE_AREA, IDC_ABE_BLOCK, IDC_ABE_LIST,
                                                   IDC_ABE_SELECT, IDC_ABE_REJECT, d.GetDataset(), "p_areacode",
                                                   d.GetOwnerName());
        area->SetOwnerString(d.GetOwnerName());
        d.AddSuperCtrl(area);
    });
    dlg.show();
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "MMS code");
    Choose(dlg, IDC_ABE_AREA, " -AREA CODE-");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "Areacode");
    Choose(dlg, IDC_ABE_AREA, " -AREA NAME-");
    EXPECT_EQ(dlg.GetDlgItemText(IDC_ABE_LABEL), "Areaname");
    int shown = 0;
    dlgtest::OnNextModal(
        [&](kvui::KvDialog& areas) {
            shown = areas.ResourceId();
            areas.SendCommand(kvui::IDCANCEL);
        },
        &dlg);
    dlgtest::Click(dlg, IDC_ABE_LIST);
    EXPECT_EQ(shown, CKvGuiAreaDlg::IDD);
}

} // namespace
