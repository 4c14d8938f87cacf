// The file pickers of the loader program, on the console and as dialogs
// (Qt's off-screen platform), and its log lines.
#include "XuCommon.h"
#include "test_folders.h"
#include "XuDbmgr.h"
#include "filepick_p.h"
#include "kvfs_fault.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <functional>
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

// What a call writes on standard error.
std::string StandardErrorOf(const std::function<void()>& call)
{
    std::fflush(stderr);
    const int saved = dup(2);
    std::FILE* err = std::tmpfile();
    dup2(fileno(err), 2);
    call();
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    std::rewind(err);
    char buf[400] = {};
    std::fread(buf, 1, sizeof buf - 1, err);
    std::fclose(err);
    return buf;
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
    const std::string said = StandardErrorOf([] { append_logline("loader.log", "lost", 0); });
    EXPECT_EQ(said.rfind("Error opening file ", 0), 0u) << said;
    EXPECT_FALSE(fs::exists(m_dir / "gone"));
}

// A line the system refuses to open or to write is said on standard error
// with the cause (the write with its file too); the lines before stay.
TEST_F(FilePickers, RefusedLogLinesAreSaid)
{
    using kvfs::fault::Call;
    SetLoaderHome(m_dir.string());
    const std::string path = (m_dir / "loader.log").string();
    const struct
    {
        int mode;
        Call call;
        int error;
        std::string said;
    } cases[] = {
        {0, Call::Write, ENOSPC, "Error writing file " + path + ": No space left on device\n"},
        {1, Call::Write, EIO, "Error writing file " + path + ": Input/output error\n"},
        {0, Call::Open, EACCES, "Error opening file Permission denied\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.said);
        append_logline("loader.log", "kept", 1);
        kvfs::fault::Fail(kvfs::fault::Domain::Files, c.call, 1, c.error);
        const std::string said = StandardErrorOf([&c] { append_logline("loader.log", "refused", c.mode); });
        const bool met = kvfs::fault::Failed().has_value();
        kvfs::fault::Off();
        EXPECT_TRUE(met);
        EXPECT_EQ(said, c.said);
        // (a refused start afresh leaves the file empty: its opening cut it)
        EXPECT_EQ(ReadBytes(m_dir / "loader.log"), c.mode == 1 ? "" : "kept\r\n");
    }
}

} // namespace
