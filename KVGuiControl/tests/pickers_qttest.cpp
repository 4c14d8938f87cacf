// The folder picker, the file browser and the load-location chooser on a
// temporary folder tree: created folders, refusals, the export question,
// listing rules, double clicks, what OK returns, and the shared choice.
#include "DirDialog.h"
#include "FilePickCtrl.h"
#include "dialogs_support.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestwait.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QListWidget>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

class Pickers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_root = fs::temp_directory_path() / ("kvpickers_" + std::to_string(::getpid()));
        fs::remove_all(m_root);
        fs::create_directories(m_root / "Data" / "Maps");
        fs::create_directories(m_root / "empty");
        fs::create_directories(m_root / ".hidden");
        fs::create_directories(m_root / "zeta");
        for (const char* file : {"READ ME.TXT", "notes.txt", "b.txt", "picture.png"})
            std::ofstream(m_root / file) << "x";
        // A home folder of the test's own, for typed "~", beside the tree.
        m_homeFolder = m_root.string() + "_home";
        fs::remove_all(m_homeFolder);
        fs::create_directories(m_homeFolder);
        if (const char* home = std::getenv("HOME"))
            m_home = home;
        ::setenv("HOME", m_homeFolder.c_str(), 1);
    }
    void TearDown() override
    {
        if (m_home.empty())
            ::unsetenv("HOME");
        else
            ::setenv("HOME", m_home.c_str(), 1);
        fs::remove_all(m_root);
        fs::remove_all(m_homeFolder);
    }
    std::string Root() const { return m_root.string() + "/"; }
    fs::path m_root;
    fs::path m_homeFolder;
    std::string m_home;
};

// Runs the folder picker; `act` works on it once it is open.
int RunDir(CDirDialog& dlg, std::function<void(CDirDialog&)> act)
{
    QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
    return dlg.DoModal();
}

// Runs the file browser with the usual caption.
int RunPick(CFilePickCtrl& dlg, std::function<void(CFilePickCtrl&)> act)
{
    QTimer::singleShot(0, &dlg, [&dlg, act] { act(dlg); });
    return dlg.DoModal("Select Source Folder");
}

using dlgtest::Texts;

} // namespace

TEST_F(Pickers, FolderPickerCreatesMissingFoldersWithTheirParents)
{
    CDirDialog dlg(Root().c_str(), nullptr, nullptr, false);
    EXPECT_EQ(dlg.windowTitle(), "Choose Folder");
    EXPECT_EQ(dlg.GetFilters(), QStringList({"Show Folders Only (.)", "All Files (*.*)"}));
    const std::string missing = (m_root / "new" / "two").string();
    const int result = RunDir(dlg, [&](CDirDialog& d) { EXPECT_TRUE(d.ValidatePath(missing)); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fs::is_directory(missing));
    EXPECT_EQ(dlg.GetPath(), missing + "/");

    CDirDialog extra(Root().c_str(), "Shapefiles|*.shp|Text|*.txt||", nullptr, true);
    EXPECT_EQ(extra.GetFilters(), QStringList({"Show Folders Only (.)", "Shapefiles (*.shp)", "Text (*.txt)"}));
    EXPECT_TRUE(extra.GetOpenExportDir());
}

TEST_F(Pickers, FolderPickerRefusesFilesAndAsksBeforeExportingOverFiles)
{
    struct Case
    {
        std::string path;
        bool exportFolder;
        int answer; // to a question, if one comes
        bool accepted;
        std::string message;
    } cases[] = {
        {(m_root / "notes.txt").string(), false, 0, false, (m_root / "notes.txt").string() + "\nThis is a file not a directory."},
        {(m_root / "Data").string(), true, KV_IDNO, false,
         (m_root / "Data").string() +
             "\nThis folder contains files already.\nYou could override your existing files. \nDo you still want to "
             "export files into this folder?"},
        {(m_root / "Data").string(), true, KV_IDYES, true, "?"},
        {(m_root / "empty").string(), true, 0, true, ""},
        {(m_root / "Data").string(), false, 0, true, ""},
    };
    for (const Case& c : cases) {
        CDirDialog dlg(Root().c_str(), nullptr, nullptr, c.exportFolder);
        kvui::MessageCapture boxes;
        if (c.answer)
            boxes.Answer(c.answer);
        bool accepted = false;
        const int result = RunDir(dlg, [&](CDirDialog& d) {
            accepted = d.ValidatePath(c.path);
            if (!accepted)
                d.reject();
        });
        EXPECT_EQ(accepted, c.accepted) << c.path;
        EXPECT_EQ(result, c.accepted ? 1 : 2);
        if (c.message.empty())
            EXPECT_EQ(boxes.Count(), 0u) << c.path;
        else if (c.message != "?")
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>({c.message}));
        else
            EXPECT_EQ(boxes.Count(), 1u);
    }
}

// The picker as it opens shows its initial folder; Open at once takes it.
// A typed missing folder can be opened: Open stays enabled, and makes it.
TEST_F(Pickers, OpenTakesTheInitialFolderAndMakesATypedOne)
{
    const auto openButton = [](CDirDialog& d) {
        QPushButton* open = nullptr;
        for (QPushButton* button : d.findChildren<QPushButton*>())
            if (button->isVisibleTo(&d) && button->text().remove('&') == "Open")
                open = button;
        return open;
    };
    const fs::path start = m_root / "Data" / "Maps";
    CDirDialog first((start.string() + "/").c_str(), nullptr, nullptr, false);
    QString shown;
    int result = RunDir(first, [&](CDirDialog& d) {
        if (auto* edit = d.findChild<QLineEdit*>("fileNameEdit"))
            shown = edit->text();
        if (QPushButton* open = openButton(d))
            open->click();
        if (d.isVisible()) {
            ADD_FAILURE() << "Open did not end the picker";
            d.reject();
        }
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(shown.toStdString(), start.string() + "/");
    EXPECT_EQ(first.GetPath(), start.string() + "/");
    EXPECT_FALSE(fs::exists(start / "Maps"));

    const fs::path typed = m_root / "made" / "here";
    CDirDialog second(Root().c_str(), nullptr, nullptr, false);
    bool enabled = false;
    result = RunDir(second, [&](CDirDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        if (!edit) {
            d.reject();
            return;
        }
        edit->setFocus();
        edit->setText(QString::fromStdString(typed.string()));
        QCoreApplication::processEvents();
        QPushButton* open = openButton(d);
        enabled = open && open->isEnabled();
        if (enabled)
            open->click();
        if (d.isVisible())
            d.reject();
    });
    EXPECT_TRUE(enabled) << "Open is refused for a folder it would make";
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fs::is_directory(typed));
    EXPECT_EQ(second.GetPath(), typed.string() + "/");
}

// Open takes a typed "~" as the home folder too.
TEST_F(Pickers, OpenReadsATildeAsTheHomeFolder)
{
    CDirDialog dlg(Root().c_str(), nullptr, nullptr, true);
    kvui::MessageCapture boxes;
    const int result = RunDir(dlg, [&](CDirDialog& d) { EXPECT_TRUE(d.ValidatePath("~/exports")); });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fs::is_directory(m_homeFolder / "exports"));
    EXPECT_EQ(dlg.GetPath(), (m_homeFolder / "exports").string() + "/");
    EXPECT_FALSE(fs::exists(m_root / "~"));
    EXPECT_TRUE(boxes.Texts().empty());
}

TEST_F(Pickers, EnterInTheFolderEditBrowsesAndOnlyOpenEndsThePicker)
{
    CDirDialog dlg(Root().c_str(), nullptr, nullptr, false);
    kvui::MessageCapture boxes;
    const fs::path created = m_root / "new" / "two";
    const QString notes = QString::fromStdString((m_root / "notes.txt").string());
    struct Step
    {
        QString typed;
        fs::path shown; // the folder browsed to
        QString text;   // the edit's text afterwards
        std::vector<std::string> messages;
    } steps[] = {
        // relative to the folder shown
        {"Data", m_root / "Data", QString::fromStdString((m_root / "Data").string()) + "/", {}},
        // missing: made with its parent
        {QString::fromStdString(created.string()), created, QString::fromStdString(created.string()) + "/", {}},
        {notes + "/sub", created, notes + "/sub", {"You do not have permission or\notherwise cannot create this folder."}},
        {notes, created, notes, {}}, // a file: nothing happens
        // "~" is the home folder; "~" of an unknown user a name
        {"~/browsed/here", m_homeFolder / "browsed" / "here",
         QString::fromStdString((m_homeFolder / "browsed" / "here").string()) + "/", {}},
        {"~nosuchuser_kv", m_homeFolder / "browsed" / "here" / "~nosuchuser_kv",
         QString::fromStdString((m_homeFolder / "browsed" / "here" / "~nosuchuser_kv").string()) + "/", {}},
    };
    const int result = RunDir(dlg, [&](CDirDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        // Enter is pressed in the edit, which has the focus, once the
        // folder shown is listed (the list then knows the folders typed).
        QApplication::setActiveWindow(&d);
        edit->setFocus();
        auto* list = d.findChild<QAbstractItemView*>("listView");
        if (!list) {
            ADD_FAILURE() << "no list";
            d.reject();
            return;
        }
        // Data, empty, zeta
        kvui::WaitUntil([&] { return list->model()->rowCount(list->rootIndex()) >= 3; });
        EXPECT_EQ(list->model()->rowCount(list->rootIndex()), 3);
        for (const Step& s : steps) {
            edit->setText(s.typed);
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
            QCoreApplication::sendEvent(edit, &press);
            QCoreApplication::processEvents();
            EXPECT_TRUE(d.isVisible()) << s.typed.toStdString();
            EXPECT_EQ(fs::path(d.directory().absolutePath().toStdString()), s.shown) << s.typed.toStdString();
            EXPECT_EQ(boxes.Texts(), s.messages) << s.typed.toStdString();
            EXPECT_EQ(edit->text(), s.text);
            boxes.Clear();
        }
        // Open checks the text and ends the picker with it.
        edit->setText(QString::fromStdString(created.string()) + "/");
        QPushButton* open = nullptr;
        for (QPushButton* button : d.findChildren<QPushButton*>())
            if (button->text().remove('&') == "Open")
                open = button;
        if (open) {
            open->click();
        } else {
            ADD_FAILURE() << "no Open button";
            d.reject();
        }
    });
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(fs::is_directory(created));
    EXPECT_FALSE(fs::exists(m_root / "notes.txt" / "sub"));
    EXPECT_EQ(dlg.GetPath(), created.string() + "/");
}

TEST_F(Pickers, FileBrowserListsFoldersThenMatchingFiles)
{
    CFilePickCtrl dlg;
    dlg.SetStartPath(Root().c_str());
    QStringList shown, withMask;
    RunPick(dlg, [&](CFilePickCtrl& d) {
        shown = Texts(d.Item<QListWidget>(CFilePickCtrl::IDC_LIST));
        EXPECT_EQ(d.windowTitle(), "Select Source Folder");
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(shown, QStringList({"[Up one directory]", "Data", "Empty", "Zeta", "B.txt", "Notes.txt", "Read Me.txt"}))
        << "no dot folders; *.txt ignoring case; capitalised names";

    EXPECT_EQ(dlg.AddFilemask("Text"), 0);
    EXPECT_EQ(dlg.AddFilemask("Pictures (*.png)"), 1);
    dlg.SetCustomFileExt(1);
    RunPick(dlg, [&](CFilePickCtrl& d) {
        withMask = Texts(d.Item<QListWidget>(CFilePickCtrl::IDC_LIST));
        EXPECT_EQ(d.Item<QComboBox>(CFilePickCtrl::IDC_TYPE)->count(), 1);
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(withMask, QStringList({"[Up one directory]", "Data", "Empty", "Zeta", "Picture.png"}));

    CFilePickCtrl none;
    none.SetCustomFileExt(1);
    none.SetStartPath(Root().c_str());
    RunPick(none, [&](CFilePickCtrl& d) {
        EXPECT_EQ(d.Item<QComboBox>(CFilePickCtrl::IDC_TYPE)->count(), 0) << "custom types only, none added";
        dlgtest::Click(d, kvui::IDCANCEL);
    });
}

TEST_F(Pickers, FileBrowserNavigatesAndReturnsPaths)
{
    CFilePickCtrl dlg;
    dlg.SetStartPath((m_root / "Data" / "Maps").string().c_str());
    std::string shownFolder;
    RunPick(dlg, [&](CFilePickCtrl& d) {
        auto* list = d.Item<QListWidget>(CFilePickCtrl::IDC_LIST);
        emit list->itemDoubleClicked(list->item(0));
        shownFolder = d.GetDlgItemText(CFilePickCtrl::IDC_FOLDER);
        emit list->itemDoubleClicked(list->item(0));
        emit list->itemDoubleClicked(list->item(list->count() - 1)); // a file: nothing
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setSelected(list->item(i)->text().endsWith(".txt"));
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(shownFolder, (m_root / "Data").string() + "/") << "up one directory";
    EXPECT_EQ(dlg.GetCurrentFolder(), Root());
    EXPECT_EQ(dlg.GetSelectedItem(), Root() + "b.txt");
    std::vector<std::string> items = {"old"};
    EXPECT_EQ(dlg.GetMultipleSelectedItem(items), 3);
    EXPECT_EQ(items, std::vector<std::string>({Root() + "b.txt", Root() + "notes.txt", Root() + "READ ME.TXT"}))
        << "the real names, in list order";
    char buffer[1024];
    dlg.GetSelectedItem(buffer);
    EXPECT_STREQ(buffer, (Root() + "b.txt").c_str());

    RunPick(dlg, [&](CFilePickCtrl& d) {
        d.Item<QListWidget>(CFilePickCtrl::IDC_LIST)->clearSelection();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(dlg.GetSelectedItem(), Root()) << "nothing selected: the current folder";

    CFilePickCtrl atRoot;
    atRoot.SetStartPath("/");
    RunPick(atRoot, [&](CFilePickCtrl& d) {
        auto* list = d.Item<QListWidget>(CFilePickCtrl::IDC_LIST);
        EXPECT_EQ(list->item(0)->text(), "[Root]");
        emit list->itemDoubleClicked(list->item(0));
        EXPECT_EQ(d.GetDlgItemText(CFilePickCtrl::IDC_FOLDER), "/");
        dlgtest::Click(d, kvui::IDCANCEL);
    });
}

TEST_F(Pickers, FoldersOnlyAndSaveModeAndCancel)
{
    CFilePickCtrl folders;
    folders.SetDirOnly(1);
    folders.SetStartPath(Root().c_str());
    EXPECT_EQ(folders.AddFilemask("Text (*.txt)"), 0) << "refused for folders only";
    RunPick(folders, [&](CFilePickCtrl& d) {
        auto* list = d.Item<QListWidget>(CFilePickCtrl::IDC_LIST);
        EXPECT_EQ(Texts(list), QStringList({"[Up one directory]", "Data", "Empty", "Zeta"}));
        EXPECT_FALSE(d.GetDlgItem(CFilePickCtrl::IDC_TYPE)->isVisible());
        list->item(1)->setSelected(true);
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(folders.GetSelectedItem(), Root() + "Data/");
    EXPECT_EQ(folders.GetCurrentFolder(), Root() + "Data/");

    CFilePickCtrl save;
    save.SetSaveFileFlag(1);
    save.SetStartPath(Root().c_str());
    RunPick(save, [&](CFilePickCtrl& d) {
        d.SetDlgItemText(CFilePickCtrl::IDC_NAME, "out.txt");
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_EQ(save.GetSelectedItem(), Root() + "out.txt");

    CFilePickCtrl cancelled;
    cancelled.SetStartPath(Root().c_str());
    RunPick(cancelled, [&](CFilePickCtrl& d) {
        auto* list = d.Item<QListWidget>(CFilePickCtrl::IDC_LIST);
        emit list->itemDoubleClicked(list->item(1));
        dlgtest::Click(d, kvui::IDCANCEL);
    });
    EXPECT_EQ(cancelled.GetCurrentFolder(), Root()) << "Cancel restores the folder it opened with";
}

TEST(CKvImportFromDlg, ChoiceIsSharedByEveryInstance)
{
    kvui::TestApplication();
    kvtest::TempInstall install;
    EXPECT_FALSE(CKvImportFromDlg::IsUserFolderSameAsSysFolder());
    // the work folder is read per user: its text ends with the user's name
    kvreg::SetValue(kvtest::TempInstall::KEY, "HOME_DIR", install.work.string() + "\\" + kvtest::LoginName());
    EXPECT_TRUE(CKvImportFromDlg::IsUserFolderSameAsSysFolder());

    EXPECT_TRUE(CKvImportFromDlg::IsUserFolder());
    CKvImportFromDlg first;
    dlgtest::Run<CKvImportFromDlg>(first, [](CKvImportFromDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(CKvImportFromDlg::IDC_USER_FOLDER));
        d.Item<QAbstractButton>(CKvImportFromDlg::IDC_SYSTEM_FOLDER)->click();
        dlgtest::Click(d, kvui::IDOK);
    });
    EXPECT_FALSE(CKvImportFromDlg::IsUserFolder());
    CKvImportFromDlg second;
    dlgtest::Run<CKvImportFromDlg>(second, [](CKvImportFromDlg& d) {
        EXPECT_TRUE(d.IsDlgButtonChecked(CKvImportFromDlg::IDC_SYSTEM_FOLDER));
        d.Item<QAbstractButton>(CKvImportFromDlg::IDC_USER_FOLDER)->click();
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_FALSE(CKvImportFromDlg::IsUserFolder()) << "closing without OK keeps the choice";
}
