// The save dialog as the user sees it (Qt's own file dialog, no script):
// each filter lists the files of its own extension, also when the typed
// name completed with the dialog's default extension names a file of
// another filter.
#include "TambrinPCFileDlg.h"

#include "kvdialog.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QFileDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const char* const kSaveFilter = "TambrinPC Maps (*.map)|*.map|CGM Files (*.cgm)|*.cgm|Template File (*.jie)|*.jie|";

// The names the dialog's file list shows, once it shows `expected`.
std::set<std::string> Listed(QFileDialog& dialog, const std::string& expected)
{
    std::set<std::string> names;
    QAbstractItemView* view = dialog.findChild<QAbstractItemView*>("listView");
    if (!view)
        return names;
    const QDeadlineTimer deadline(20000);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        names.clear();
        QAbstractItemModel* model = view->model();
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < model->rowCount(root); ++row)
            names.insert(model->index(row, 0, root).data().toString().toStdString());
        if (names.count(expected))
            break;
    }
    return names;
}

class SaveDialog : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        folder = fs::temp_directory_path() / ("tambrinnt_filedlg_" + std::to_string(::getpid()));
        fs::create_directories(folder);
        for (const char* name : {"EUGENE_ISLAND.map", "EUGENE_ISLAND.mpi", "older.cgm", "plan.jie"})
            std::ofstream(folder / name) << "x";
    }
    void TearDown() override
    {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
    fs::path folder;
};

} // namespace

TEST_F(SaveDialog, EachFilterListsItsOwnFiles)
{
    struct Case
    {
        int filter;
        const char* listed;
        std::set<std::string> expected;
        const char* suffix;
    };
    const Case cases[] = {{1, "EUGENE_ISLAND.map", {"EUGENE_ISLAND.map"}, "map"},
                          {2, "older.cgm", {"older.cgm"}, "cgm"},
                          {3, "plan.jie", {"plan.jie"}, "jie"}};
    for (const Case& c : cases) {
        std::set<std::string> shown;
        QString suffix, switched;
        std::set<std::string> afterSwitch;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr) << "no file dialog";
            shown = Listed(*dialog, c.listed);
            suffix = dialog->defaultSuffix();
            // Another filter chosen in the box: its extension completes names.
            auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
            if (types) {
                const int other = c.filter % 3;
                types->setCurrentIndex(other);
                emit types->activated(other);
                emit types->textActivated(types->itemText(other));
                switched = dialog->defaultSuffix();
                afterSwitch = Listed(*dialog, cases[other].listed);
            }
            dialog->reject();
        });
        CTambrinPCFileDlg dialog(false, "map", "",
                                 CTambrinPCFileDlg::OFN_OVERWRITEPROMPT | CTambrinPCFileDlg::OFN_HIDEREADONLY |
                                     CTambrinPCFileDlg::OFN_PATHMUSTEXIST,
                                 kSaveFilter, nullptr);
        dialog.SetFilterIndex(c.filter);
        dialog.SetInitialFolder(folder.string() + "/");
        dialog.SetTitle("Save TambrinPC Map");
        dialog.SetMapName("EUGENE_ISLAND");
        EXPECT_EQ(dialog.DoModal(), kvui::IDCANCEL);
        EXPECT_EQ(shown, c.expected) << "filter " << c.filter;
        EXPECT_EQ(suffix.toStdString(), c.suffix) << "filter " << c.filter;
        EXPECT_EQ(switched.toStdString(), cases[c.filter % 3].suffix) << "filter " << c.filter;
        EXPECT_EQ(afterSwitch, cases[c.filter % 3].expected) << "filter " << c.filter;
    }
}

// A name typed with a folder separator or a character a file system
// refuses: OK says why and the dialog stays open, no folder is made; a
// plain name is then taken.
TEST_F(SaveDialog, OkRefusesNamesAFileCannotHaveAndStaysOpen)
{
    kvui::MessageCapture boxes;
    std::vector<bool> openAfter;
    std::vector<std::string> typed{"bad/na*me", "na*me", "bad\\name", "good"};
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr) << "no file dialog";
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        ASSERT_NE(edit, nullptr);
        ASSERT_NE(buttons, nullptr);
        QPushButton* save = buttons->button(QDialogButtonBox::Save);
        ASSERT_NE(save, nullptr);
        for (const std::string& name : typed) {
            edit->setText(QString::fromStdString(name));
            save->click();
            openAfter.push_back(dialog->isVisible() && dialog->result() != QDialog::Accepted);
            if (!openAfter.back())
                break;
        }
        if (dialog->isVisible())
            dialog->reject();
    });
    CTambrinPCFileDlg dialog(false, "map", "",
                             CTambrinPCFileDlg::OFN_OVERWRITEPROMPT | CTambrinPCFileDlg::OFN_HIDEREADONLY |
                                 CTambrinPCFileDlg::OFN_PATHMUSTEXIST,
                             kSaveFilter, nullptr);
    dialog.SetFilterIndex(1);
    dialog.SetInitialFolder(folder.string() + "/");
    dialog.SetTitle("Save TambrinPC Map");
    EXPECT_EQ(dialog.DoModal(), kvui::IDOK);
    EXPECT_EQ(openAfter, (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(fs::path(dialog.GetPathName()), folder / "good.map");
    const std::vector<std::string> said = boxes.Texts();
    ASSERT_EQ(said.size(), 3u);
    EXPECT_EQ(said[0], "The name \"bad/na*me\" can't be used: a file name must not contain a folder separator (/ or "
                       "\\).\nChoose its folder in the dialog.");
    EXPECT_EQ(said[1].rfind("The name \"na*me\" can't be used: a file name must not contain any of the characters", 0),
              0u)
        << said[1];
    EXPECT_EQ(said[2].rfind("The name \"bad\\name\" can't be used: a file name must not contain a folder separator", 0),
              0u)
        << said[2];
    EXPECT_FALSE(fs::exists(folder / "bad"));
}
