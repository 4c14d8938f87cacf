// The file pickers of the loader program, on the console and as dialogs
// (Qt's off-screen platform), and its log lines.
#include "XuCommon.h"
#include "test_folders.h"
#include "XuDbmgr.h"
#include "filepick_p.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <dlfcn.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using xudbmgr::detail::PickerMode;
using xudbmgr::detail::SetPickerMode;

class FilePickers : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_dir = tambrintest::MakeTempFolder("xu-pick-");
        m_previous = fs::current_path();
        fs::current_path(m_dir);
    }
    void TearDown() override
    {
        xucommon::SetConsoleStreams(nullptr, nullptr);
        SetPickerMode(PickerMode::Auto);
        fs::current_path(m_previous);
        fs::remove_all(m_dir);
    }

    // Runs `pick` with the console answers; its console output in `out`.
    template <class F>
    bool OnConsole(const std::string& answers, F pick, std::string& out)
    {
        SetPickerMode(PickerMode::Console);
        std::string input = answers;
        std::FILE* in = fmemopen(input.data(), input.size(), "r");
        std::FILE* console = std::tmpfile();
        xucommon::SetConsoleStreams(in, console);
        const bool ok = pick();
        xucommon::SetConsoleStreams(nullptr, nullptr);
        std::rewind(console);
        out.clear();
        for (int c; (c = std::fgetc(console)) != EOF;)
            out.push_back(static_cast<char>(c));
        std::fclose(console);
        std::fclose(in);
        return ok;
    }

    fs::path m_dir, m_previous;
    char m_path[500] = {};
};

std::string ReadBytes(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

TEST_F(FilePickers, SaveOnTheConsole)
{
    std::string out;
    EXPECT_FALSE(OnConsole("xx\n", [this] { return get_savefile(m_path); }, out));
    EXPECT_STREQ(m_path, "123456.FIXF");
    EXPECT_NE(out.find(" Enter file name (xx = cancel) : [ 123456.FIXF ] "), std::string::npos);

    EXPECT_TRUE(OnConsole("out\n", [this] { return get_savefile(m_path); }, out));
    EXPECT_EQ(fs::path(m_path), m_dir / "out.FIXF");

    EXPECT_TRUE(OnConsole("\n", [this] { return get_savefile(m_path); }, out));
    EXPECT_EQ(fs::path(m_path), m_dir / "123456.FIXF");

    // An existing file is kept unless the operator says so.
    std::ofstream(m_dir / "kept.txt") << "x";
    EXPECT_TRUE(OnConsole("kept.txt\nn\nother\n", [this] { return get_savefile(m_path); }, out));
    EXPECT_NE(out.find(" kept.txt exists.  Overwrite it ?"), std::string::npos);
    EXPECT_EQ(fs::path(m_path), m_dir / "other.FIXF");
}

TEST_F(FilePickers, OpenOnTheConsoleWantsAnExistingFile)
{
    std::ofstream(m_dir / "wells.dat") << "1";
    std::string out;
    EXPECT_TRUE(OnConsole("missing.dat\nwells.dat\n", [this] { return get_openfile_nofilter(m_path); }, out));
    EXPECT_NE(out.find(" ** Error : File not found **"), std::string::npos);
    EXPECT_EQ(fs::path(m_path), m_dir / "wells.dat");
    EXPECT_FALSE(OnConsole("XX\n", [this] { return get_openfile(m_path, "Text\0*.txt\0\0"); }, out));
    EXPECT_STREQ(m_path, "  ");
}

// Answers the next file dialog that shows: types a file name into it and
// accepts, or cancels for an empty name.  A dialog left unanswered for five
// seconds is cancelled, so a failure cannot hang the test.
void AnswerDialog(const QString& name)
{
    auto* timer = new QTimer;
    auto ticks = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, [timer, name, ticks] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        const bool late = ++*ticks > 500;
        if (!late && (!dialog || !dialog->isVisible() || dialog->property("xu_answered").toBool()))
            return;
        timer->stop();
        timer->deleteLater();
        if (!dialog)
            return;
        dialog->setProperty("xu_answered", true);
        auto* edit = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (name.isEmpty() || !edit || late) {
            dialog->reject();
            return;
        }
        edit->setText(name);
        static_cast<QDialog*>(dialog)->accept();
    });
    timer->start(10);
}

TEST_F(FilePickers, SaveAndOpenDialogs)
{
    static int argc = 1;
    static char name[] = "filepick";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
    SetPickerMode(PickerMode::Dialog);

    AnswerDialog(QString());
    EXPECT_FALSE(get_savefile(m_path));
    EXPECT_STREQ(m_path, "123456.FIXF");

    AnswerDialog("out");
    ASSERT_TRUE(get_savefile(m_path));
    EXPECT_EQ(fs::path(m_path), m_dir / "out.FIXF");

    std::ofstream(m_dir / "wells.txt") << "1";
    AnswerDialog("wells.txt");
    ASSERT_TRUE(get_openfile(m_path, "Text files\0*.txt;*.dat\0All\0*.*\0\0"));
    EXPECT_EQ(fs::path(m_path), m_dir / "wells.txt");
}

// The loader program's own SetPath: the geodesy and common libraries
// export one of the same name.
void SetLoaderHome(const std::string& path)
{
    void* lib = dlopen("libXuDbmgrLib.so", RTLD_LAZY | RTLD_NOLOAD);
    ASSERT_NE(lib, nullptr);
    const auto setPath = reinterpret_cast<unsigned (*)(const char*)>(dlsym(lib, "SetPath"));
    ASSERT_NE(setPath, nullptr);
    setPath(path.c_str());
    dlclose(lib);
}

TEST_F(FilePickers, LogLinesStartAfreshOrAppend)
{
    SetLoaderHome(m_dir.string());
    append_logline("loader.log", "first", 0);
    append_logline("loader.log", "second", 0);
    EXPECT_EQ(ReadBytes(m_dir / "loader.log"), "first\r\nsecond\r\n");
    append_logline("loader.log", "again", 1);
    EXPECT_EQ(ReadBytes(m_dir / "loader.log"), "again\r\n");

    // Without the home folder the line is lost and standard error says why.
    SetLoaderHome((m_dir / "gone").string());
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* err = std::tmpfile();
    dup2(fileno(err), 2);
    append_logline("loader.log", "lost", 0);
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::rewind(err);
    char buf[200] = {};
    std::fread(buf, 1, sizeof buf - 1, err);
    std::fclose(err);
    EXPECT_EQ(std::string(buf).rfind("Error opening file ", 0), 0u) << buf;
    EXPECT_FALSE(fs::exists(m_dir / "gone"));
}

} // namespace
