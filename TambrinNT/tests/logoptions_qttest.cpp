// The log options dialog: the options string read and written field by
// field (checked against C printf), the control rules, and the log files
// of the output folder viewed or moved to the trash after a question.
#include "TambrinPCLogOptionsDlg.h"

#include "KvLog.h"
#include "KvLogFile.h"
#include "KvTempDoc.h"
#include "NumEdit.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QListWidget>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

using Dlg = CTambrinPCLogOptionsDlg;

class LogOptions : public ::testing::Test
{
protected:
    LogOptions()
    {
        kvui::TestApplication();
        ::setenv("XDG_DATA_HOME", (install.root / "share").c_str(), 1);
        output = install.UserWork() / "output";
    }
    ~LogOptions() override
    {
        CKvTempDoc::S_SetShellOpen(nullptr);
        CKvLog::AttachLogFile(nullptr);
    }
    // Runs the dialog; `act` works on it while it is shown.
    int Run(Dlg& dlg, std::function<void(Dlg&)> act)
    {
        QTimer::singleShot(0, [&dlg, act] { act(dlg); });
        return dlg.DoModal();
    }
    static QListWidget* Files(Dlg& d) { return d.Item<QListWidget>(Dlg::IDC_FILES); }
    static void Select(Dlg& d, std::vector<int> rows)
    {
        Files(d)->clearSelection();
        if (!rows.empty())
            Files(d)->setCurrentRow(rows.back(), QItemSelectionModel::NoUpdate);
        for (int r : rows)
            Files(d)->item(r)->setSelected(true);
    }
    static bool Enabled(Dlg& d, int id) { return d.GetDlgItem(id)->isEnabled(); }

    kvtest::TempInstall install;
    kvui::MessageCapture boxes;
    kvtest::fs::path output;
};

} // namespace

TEST_F(LogOptions, DefaultsComeBackFieldByField)
{
    char reference[128];
    std::snprintf(reference, sizeof reference, "%d %d %.2f %.2f %d %s", 1001, 1, 500.0, 90.0, 1, "APPEND");
    EXPECT_EQ(Dlg::FormatOptions(1001, true, 500, 90, true, "APPEND"), reference);

    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    Dlg dlg;
    bool system = false, help = false, sql = true, debug = true, append = false;
    std::string lines, percent;
    Run(dlg, [&](Dlg& d) {
        system = d.IsDlgButtonChecked(Dlg::IDC_SYSTEM);
        help = d.IsDlgButtonChecked(Dlg::IDC_HELP);
        sql = d.IsDlgButtonChecked(Dlg::IDC_SQL);
        debug = d.IsDlgButtonChecked(Dlg::IDC_DEBUG);
        append = d.IsDlgButtonChecked(Dlg::IDC_APPEND);
        lines = d.GetDlgItemText(Dlg::IDC_MAX_LINES);
        percent = d.GetDlgItemText(Dlg::IDC_BUFFER_PERCENT);
        d.SendCommand(kvui::IDOK);
    });
    EXPECT_TRUE(system);
    EXPECT_TRUE(help);
    EXPECT_FALSE(sql);
    EXPECT_FALSE(debug);
    EXPECT_TRUE(append);
    EXPECT_EQ(lines, "500");
    EXPECT_EQ(percent, "90");
    EXPECT_EQ(dlg.GetOptions(), reference);
    std::string saved;
    ASSERT_TRUE(CKvLog::GetConfigParams(saved));
    EXPECT_EQ(saved, reference);
}

TEST_F(LogOptions, LevelDigitsAndModeReadAsWritten)
{
    struct Case
    {
        const char* options;
        bool system, sql, debug, help, append;
        const char* written; // after OK without a change
    };
    const Case cases[] = {
        {"1111 1 500 90 1 append", true, true, true, true, true, "1111 1 500.00 90.00 1 APPEND"},
        {"2 0 1000 50 0 REPLACE", true, false, false, false, false, "1 0 1000.00 50.00 0 REPLACE"},
        {"220 1 500 90 1 APPEND", false, false, false, false, true, "0 1 500.00 90.00 1 APPEND"},
    };
    for (const Case& c : cases) {
        CKvLog::SetConfigParams(c.options);
        Dlg dlg;
        Run(dlg, [&](Dlg& d) {
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_SYSTEM), c.system) << c.options;
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_SQL), c.sql) << c.options;
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_DEBUG), c.debug) << c.options;
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_HELP), c.help) << c.options;
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_APPEND), c.append) << c.options;
            EXPECT_EQ(d.IsDlgButtonChecked(Dlg::IDC_REPLACE), !c.append) << c.options;
            d.SendCommand(kvui::IDOK);
        });
        EXPECT_EQ(dlg.GetOptions(), c.written);
    }
}

TEST_F(LogOptions, ChecksEnableTheirControls)
{
    CKvLog::SetConfigParams("1001 1 500 90 1 APPEND");
    Dlg dlg;
    Run(dlg, [&](Dlg& d) {
        EXPECT_TRUE(Enabled(d, Dlg::IDC_MAX_LINES));
        d.CheckDlgButton(Dlg::IDC_LOG_VIEW, false);
        d.SendCommand(Dlg::IDC_LOG_VIEW);
        for (int id : {Dlg::IDC_MAX_LINES, Dlg::IDC_LINES_SPIN, Dlg::IDC_BUFFER_PERCENT, Dlg::IDC_PERCENT_SPIN})
            EXPECT_FALSE(Enabled(d, id)) << id;
        d.CheckDlgButton(Dlg::IDC_LOG_FILE, false);
        d.SendCommand(Dlg::IDC_LOG_FILE);
        for (int id : {Dlg::IDC_FILES, Dlg::IDC_APPEND, Dlg::IDC_REPLACE, Dlg::IDC_VIEW, Dlg::IDC_DELETE})
            EXPECT_FALSE(Enabled(d, id)) << id;
        d.SendCommand(kvui::IDCANCEL);
    });
    EXPECT_EQ(dlg.GetOptions(), "1001 1 500 90 1 APPEND");
}

TEST_F(LogOptions, LogFilesAreViewedOrMovedToTheTrashAfterAQuestion)
{
    CKvLogFile current; // names this month's file
    const std::string now = CKvLogFile::GetDefaultFileName();
    for (const char* name : {"KV201001.log", "KV201002.log", "KV201003.log", "notes.txt"})
        kvtest::WriteAll(output / name, "x");
    kvtest::WriteAll(output / now, "x");
    std::vector<std::string> opened;
    CKvTempDoc::S_SetShellOpen([&](const std::string& target) {
        opened.push_back(target);
        return true;
    });
    Dlg dlg;
    EXPECT_EQ(dlg.GetOutputFolder(), output.string() + "/");
    std::vector<std::string> listed;
    Run(dlg, [&](Dlg& d) {
        for (int i = 0; i < Files(d)->count(); ++i)
            listed.push_back(Files(d)->item(i)->text().toStdString());
        EXPECT_FALSE(Enabled(d, Dlg::IDC_VIEW));
        Select(d, {0});
        EXPECT_TRUE(Enabled(d, Dlg::IDC_VIEW));
        d.SendCommand(Dlg::IDC_VIEW);
        // two adjacent entries: asked once each; the first kept, the second goes
        Select(d, {1, 2});
        EXPECT_FALSE(Enabled(d, Dlg::IDC_VIEW));
        boxes.Answer(KV_IDNO);
        boxes.Answer(KV_IDYES);
        d.SendCommand(Dlg::IDC_DELETE);
        // this month's file is refused
        Select(d, {Files(d)->row(Files(d)->findItems(QString::fromStdString(now), Qt::MatchExactly).front())});
        d.SendCommand(Dlg::IDC_DELETE);
        d.SendCommand(kvui::IDCANCEL);
    });
    std::vector<std::string> expected = {"KV201001.log", "KV201002.log", "KV201003.log", now};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], output.string() + "/KV201001.log");
    EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{"Are you sure you want to delete KV201002.log?",
                                                       "Are you sure you want to delete KV201003.log?",
                                                       "delete current log file is prohibited"}));
    EXPECT_TRUE(kvtest::fs::exists(output / "KV201002.log"));
    EXPECT_FALSE(kvtest::fs::exists(output / "KV201003.log"));
    EXPECT_TRUE(kvtest::fs::exists(install.root / "share" / "Trash" / "files" / "KV201003.log"));
    EXPECT_TRUE(kvtest::fs::exists(output / now));
}
