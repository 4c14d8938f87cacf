// The scripted answer to a shown file dialog: the chosen path is taken
// whether or not the dialog's name box has the focus when the script runs.
#include "kvmodalscript.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

namespace {

struct FileCase {
    const char* what;
    QFileDialog::AcceptMode accept;
    QFileDialog::FileMode mode;
    const char* name;
};

void PrintTo(const FileCase& c, std::ostream* os)
{
    *os << c.what;
}

class ChooseFile : public ::testing::TestWithParam<FileCase>
{
};

TEST_P(ChooseFile, TakesThePathWhileTheNameBoxHasTheFocus)
{
    kvui::TestApplication();
    const FileCase c = GetParam();
    const QString folder = QDir::current().absoluteFilePath("choose");
    ASSERT_TRUE(QDir().mkpath(folder));
    // the dialog opens on a file of its folder, as the products' dialogs do
    for (const char* name : {"first.txt", "second.txt"}) {
        QFile file(folder + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString path = folder + "/" + c.name;

    QFileDialog dialog(nullptr, "Choose", folder, "Text files (*.txt)");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(c.accept);
    dialog.setFileMode(c.mode);
    dialog.selectFile(folder + "/first.txt");
    bool focused = false;
    kvui::ModalScript<QFileDialog> script(nullptr, [&](QFileDialog& d) {
        auto* edit = d.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(edit, nullptr);
        QApplication::setActiveWindow(&d);
        edit->setFocus();
        focused = edit->hasFocus();
        kvui::ChooseFile(d, path);
        if (d.isVisible())
            d.reject();
    });
    // a box of the dialog's (a file not found, a file to replace) is answered
    QString asked;
    kvui::ModalScript<QMessageBox> box(nullptr, [&](QMessageBox& b) {
        asked = b.text();
        b.reject();
    });
    const int result = dialog.exec();
    EXPECT_EQ(script.Runs(), 1);
    EXPECT_EQ(asked.toStdString(), "") << c.what;
    EXPECT_TRUE(focused) << "the name box had no focus: the case is not made";
    ASSERT_EQ(result, QDialog::Accepted) << c.what;
    EXPECT_EQ(dialog.selectedFiles(), QStringList{path}) << c.what;
}

INSTANTIATE_TEST_SUITE_P(Dialogs, ChooseFile,
                         ::testing::Values(FileCase{"open", QFileDialog::AcceptOpen, QFileDialog::ExistingFile,
                                                    "second.txt"},
                                           FileCase{"save as a new file", QFileDialog::AcceptSave,
                                                    QFileDialog::AnyFile, "new.txt"}),
                         [](const ::testing::TestParamInfo<FileCase>& info) {
                             return info.param.accept == QFileDialog::AcceptOpen ? "Open" : "Save";
                         });

// Every test script that names a file in a shown dialog goes through
// ChooseFile, or fills the name box itself: selectFile() alone is the fault
// above.  The tests' sources are read whole, so a script added later is in.
TEST(ChooseFileUse, ScriptsOfShownFileDialogsFillTheNameBox)
{
    namespace fs = std::filesystem;
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    std::vector<std::string> alone;
    int choosers = 0;
    for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator(); ++it) {
        const fs::path& path = it->path();
        const std::string name = path.filename().string();
        if (it->is_directory()) {
            if (name.rfind("build", 0) == 0 || name.front() == '.')
                it.disable_recursion_pending();
            continue;
        }
        const std::string ext = path.extension().string();
        if ((ext != ".cpp" && ext != ".h") || path.parent_path().string().find("/tests") == std::string::npos)
            continue;
        std::ifstream in(path, std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        if (text.find("ChooseFile(") != std::string::npos)
            ++choosers;
        if (text.find("selectFile(") != std::string::npos && text.find("fileNameEdit") == std::string::npos &&
            text.find("ChooseFile(") == std::string::npos)
            alone.push_back(fs::relative(path, source).string());
    }
    EXPECT_GE(choosers, 5) << "the tests' sources were not found under " << source;
    EXPECT_EQ(alone, std::vector<std::string>{});
}

} // namespace
