// The spreadsheet loader on exchange files as the report windows write them
// (CR LF lines, a tab after each caption and count), read back by openpyxl:
// sheet names and order, cell types, dates, leading zeros, widths; the edge
// cases as a table; the messages of each failure.
#include "ScrviewExclBook.h"
#include "ScrviewExclFiles.h"

#include "kvfs.h"
#include "kvfs_fault.h"
#include "kvmessagebox.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

struct XlReport
{
    std::string key;
    std::string title;
    std::vector<int> types;                     // one per column
    std::vector<std::vector<std::string>> rows; // captions first
};

// The files the report window's spreadsheet export writes: a header and a
// data file per report, and the list of the reports.
class XlFolder
{
public:
    XlFolder()
    {
        static int serial = 0;
        m_root = fs::temp_directory_path() /
                 ("scrviewexcl_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
        fs::create_directories(m_root / "OutPut");
    }
    ~XlFolder()
    {
        std::error_code ec;
        fs::remove_all(m_root, ec);
    }
    std::string Arg() const { return m_root.string(); }
    fs::path Out() const { return m_root / "OutPut"; }

    void Write(const std::string& name, const std::string& bytes) const
    {
        std::ofstream(Out() / name, std::ios::binary) << bytes;
    }
    void Header(const XlReport& r) const
    {
        const int columns = static_cast<int>(r.types.size());
        const int rows = r.rows.empty() ? 0 : static_cast<int>(r.rows.size()) - 1;
        std::string text = r.title + "\r\n" + std::to_string(columns) + "\t" + std::to_string(columns ? rows : 0) +
                           "\t\r\n";
        if (columns > 0 && rows > 0) {
            std::string types, widths;
            for (int t : r.types) {
                types += std::to_string(t) + "\t";
                widths += "12\t";
            }
            text += types + "\r\n" + widths + "\r\n";
        }
        Write(r.key + ".hdr", text);
    }
    void Data(const XlReport& r) const
    {
        std::string text;
        for (std::size_t i = 0; i < r.rows.size(); ++i) {
            std::string line;
            for (std::size_t c = 0; c < r.rows[i].size(); ++c)
                line += i == 0 ? r.rows[i][c] + "\t" : (c ? "\t" : "") + r.rows[i][c];
            text += line + "\r\n";
        }
        Write(r.key + ".txt", text);
    }
    void Reports(const std::vector<XlReport>& reports) const
    {
        std::string list = std::to_string(reports.size()) + "\r\n";
        for (const XlReport& r : reports) {
            Header(r);
            if (r.rows.size() > 1 && !r.types.empty())
                Data(r);
            list += r.key + "\r\n";
        }
        Write("temfile.txt", list);
    }

private:
    fs::path m_root;
};

struct XlRun
{
    std::string path;
    std::vector<std::string> opened;
    std::vector<std::string> messages;
};

XlRun XlLoad(const std::string& arg, bool openWorks = true, const std::string& stamp = "20261219_120000")
{
    XlRun run;
    kvui::MessageCapture capture;
    run.path = scrviewexcl::Run(
        arg,
        [&](const std::string& path, std::string& error) {
            run.opened.push_back(path);
            error = "no program opens it";
            return openWorks;
        },
        stamp);
    run.messages = capture.Texts();
    // every box under the program's title, not its file's name
    for (const kvui::MessageRecord& box : capture.Messages())
        EXPECT_EQ(box.caption, "Spreadsheet Loader") << box.text;
    return run;
}

// The workbook as openpyxl reads it.
QJsonObject XlRead(const std::string& path)
{
    QProcess python;
    const QString script = QString::fromStdString(std::string(std::getenv("TAMBRIN_TEST_DATA")) + "/read_workbook.py");
    python.start("/usr/bin/python3", QStringList{script, QString::fromStdString(path)});
    if (!python.waitForFinished(120000) || python.exitCode() != 0) {
        ADD_FAILURE() << python.readAllStandardError().toStdString();
        return {};
    }
    return QJsonDocument::fromJson(python.readAllStandardOutput()).object();
}

QStringList XlSheetNames(const QJsonObject& book)
{
    QStringList names;
    for (const auto& sheet : book["sheets"].toArray())
        names << sheet.toObject()["name"].toString();
    return names;
}

QJsonObject XlSheet(const QJsonObject& book, int index)
{
    return book["sheets"].toArray().at(index).toObject();
}

// The cell at row, column (1-based) of a sheet; an empty object when none.
QJsonObject XlCell(const QJsonObject& sheet, int row, int col)
{
    for (const auto& c : sheet["cells"].toArray()) {
        const QJsonObject cell = c.toObject();
        if (cell["row"].toInt() == row && cell["col"].toInt() == col)
            return cell;
    }
    return {};
}

TEST(ScrviewExclWorkbook, SheetsCellsAndWidthsAsTheReportsGive)
{
    XlFolder folder;
    XlReport wells{"well",
                   "Wells, List Report",
                   {0, 12, 11, 5, 5, 5, 10, 4},
                   {{"Well ID", "Lease", "Spud Date", "Depth", "Note", "Count", "Interest", "Rate"},
                    {"00123", "007", "01/02/2003", "1,234.50", "abc", "42", "12%", "-0.5"},
                    {"00456", "0012", "12/31/1999", "12,345", "", "7", "12.5%", "1.5E3"}}};
    XlReport production{"lprd", "Lease Production", {0, 4}, {{"Operator", "Oil"}, {"Caf\xe9 Oil Co", "10"}}};
    folder.Reports({wells, production});
    const XlRun run = XlLoad(folder.Arg());
    EXPECT_TRUE(run.messages.empty()) << run.messages.front();
    ASSERT_FALSE(run.path.empty());
    EXPECT_EQ(fs::path(run.path).filename(), "Reports_20261219_120000.xlsx");
    EXPECT_EQ(run.opened, std::vector<std::string>{run.path});
    // the working files are gone: the workbook alone is left
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder.Out()))
        left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{fs::path(run.path).filename().string()});
    const QJsonObject book = XlRead(run.path);
    // the whole title line, comma and all
    EXPECT_EQ(XlSheetNames(book), (QStringList{"Wells, List Report", "Lease Production"}));

    const QJsonObject sheet = XlSheet(book, 0);
    struct Expect
    {
        int row, col;
        const char* type;
        QJsonValue value;
        const char* format;
    };
    const Expect cells[] = {
        {1, 1, "s", "Well ID", "General"},      // captions are text
        {1, 3, "s", "Spud Date", "General"},
        {2, 1, "s", "00123", "@"},              // kind 0: text, zeros kept
        {2, 2, "s", "007", "@"},                // kind 12: text too
        {3, 2, "s", "0012", "@"},
        {2, 3, "d", "2003-01-02", "mm/dd/yyyy"}, // kind 11: a date
        {3, 3, "d", "1999-12-31", "mm/dd/yyyy"},
        {2, 4, "n", 1234.5, "#,##0.00"},         // general: grouped number
        {3, 4, "n", 12345, "#,##0"},
        {2, 5, "s", "abc", "General"},           // general, no number: text
        {2, 6, "n", 42, "General"},
        {2, 7, "n", 0.12, "0%"},
        {3, 7, "n", 0.125, "0.00%"},
        {2, 8, "n", -0.5, "General"},
        {3, 8, "n", 1500, "General"},
    };
    for (const Expect& e : cells) {
        const QJsonObject cell = XlCell(sheet, e.row, e.col);
        SCOPED_TRACE(std::to_string(e.row) + "," + std::to_string(e.col));
        EXPECT_EQ(cell["type"].toString().toStdString(), e.type);
        EXPECT_EQ(cell["value"], e.value);
        EXPECT_EQ(cell["format"].toString().toStdString(), e.format);
    }
    EXPECT_TRUE(XlCell(sheet, 3, 5).isEmpty());
    // widths: the longest text of the column, one character to spare (the
    // writer adds the font's padding, under one character)
    const QJsonObject widths = sheet["widths"].toObject();
    const std::pair<const char*, int> longest[] = {{"A", 7}, {"C", 10}, {"D", 8}, {"G", 8}};
    for (const auto& [column, chars] : longest)
        EXPECT_EQ(static_cast<int>(widths[column].toDouble()), chars + 1) << column;

    // bytes that are no UTF-8 are Windows-1252
    EXPECT_EQ(XlCell(XlSheet(book, 1), 2, 1)["value"].toString(), QString::fromUtf8("Caf\xc3\xa9 Oil Co"));
    EXPECT_EQ(XlCell(XlSheet(book, 1), 2, 2)["value"].toDouble(), 10);
}

TEST(ScrviewExclWorkbook, EdgeCasesAsATable)
{
    std::vector<std::string> cols110;
    std::vector<std::string> vals110;
    std::vector<int> types110(110, 5);
    types110[104] = 11;
    for (int c = 0; c < 110; ++c) {
        cols110.push_back("C" + std::to_string(c + 1));
        vals110.push_back(c == 104 ? "07/04/2026" : "0" + std::to_string(c));
    }
    struct Case
    {
        const char* name;
        std::vector<XlReport> reports;
        const char* suffix; // added to the argument
        QStringList sheets;
        std::vector<std::string> messages;
        // a cell to check on the first sheet: row, column, type, value
        int row, col;
        const char* type;
        QJsonValue value;
        const char* header = nullptr; // written over the first report's
    };
    const std::vector<Case> cases = {
        {"argument ending in a slash",
         {{"a", "Alpha", {0}, {{"X"}, {"1"}}}}, "/", {"Alpha"}, {}, 2, 1, "s", "1"},
        {"a count of 0 still gives a workbook", {}, "", {"Sheet1"}, {}, 0, 0, "", {}},
        {"R = 0, no data file: a named, empty sheet", {{"a", "Empty Report", {}, {}}}, "", {"Empty Report"}, {},
         0, 0, "", {}},
        {"R = 0, a data file: the caption row alone", {{"a", "Empty Report", {}, {}}}, "", {"Empty Report"}, {},
         1, 1, "s", "X"},
        {"C = 0: first column text, others general",
         {{"a", "No Kinds", {}, {{"A", "B"}, {"007", "007"}}}}, "", {"No Kinds"}, {}, 2, 2, "n", 7,
         "No Kinds\r\n0\t1\t\r\n"},
        {"C = 0: the first column stays text",
         {{"a", "No Kinds", {}, {{"A", "B"}, {"007", "007"}}}}, "", {"No Kinds"}, {}, 2, 1, "s", "007",
         "No Kinds\r\n0\t1\t\r\n"},
        {"codes 0, 11, 5: text, date, general",
         {{"a", "Kinds", {0, 11, 5}, {{"A", "B", "C"}, {"5", "5/6/2007", "5"}}}}, "", {"Kinds"}, {}, 2, 2, "d",
         "2007-05-06"},
        {"four reports, four sheets in order",
         {{"a", "One", {0}, {{"X"}, {"1"}}}, {"b", "Two", {0}, {{"X"}, {"2"}}}, {"c", "Three", {0}, {{"X"}, {"3"}}},
          {"d", "Four", {0}, {{"X"}, {"4"}}}},
         "", {"One", "Two", "Three", "Four"}, {}, 2, 1, "s", "1"},
        {"the same title twice (any case): the default name",
         {{"a", "Same", {0}, {{"X"}, {"1"}}}, {"b", "SAME", {0}, {{"X"}, {"2"}}}}, "", {"Same", "Sheet2"},
         {"Error when creating worksheet. --Worksheet name is already in use."}, 2, 1, "s", "1"},
        {"a title longer than a sheet name",
         {{"a", "A Title Of More Than Thirty-One Characters", {0}, {{"X"}, {"1"}}}}, "", {"Sheet1"},
         {"Error when creating worksheet. --Worksheet name exceeds Excel's limit of 31 characters."}, 2, 1, "s",
         "1"},
        {"110 columns: every kind counts", {{"a", "Wide", types110, {cols110, vals110}}}, "", {"Wide"}, {}, 2, 105,
         "d", "2026-07-04"},
        {"110 columns: general past 100", {{"a", "Wide", types110, {cols110, vals110}}}, "", {"Wide"}, {}, 2, 110,
         "n", 109},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XlFolder folder;
        folder.Reports(c.reports);
        const bool captions = std::string(c.name).rfind("R = 0, a data file", 0) == 0;
        if (captions)
            folder.Write("a.txt", "X\t\r\nnot loaded\r\n");
        if (c.header) {
            folder.Write("a.hdr", c.header);
            folder.Data(c.reports.front());
        }
        const XlRun run = XlLoad(folder.Arg() + c.suffix);
        ASSERT_FALSE(run.path.empty());
        EXPECT_EQ(run.messages, c.messages);
        EXPECT_EQ(run.opened.size(), 1u);
        const QJsonObject book = XlRead(run.path);
        EXPECT_EQ(XlSheetNames(book), c.sheets);
        if (c.row == 0) {
            EXPECT_TRUE(XlSheet(book, 0)["cells"].toArray().isEmpty());
            continue;
        }
        const QJsonObject cell = XlCell(XlSheet(book, 0), c.row, c.col);
        EXPECT_EQ(cell["type"].toString().toStdString(), c.type);
        EXPECT_EQ(cell["value"], c.value);
        if (captions) {
            EXPECT_TRUE(XlCell(XlSheet(book, 0), 2, 1).isEmpty()) << "a report without rows loads its captions only";
        }
    }
}

TEST(ScrviewExclWorkbook, FailuresSayWhatAndKeepWhatLoaded)
{
    // no argument
    {
        const XlRun run = XlLoad("  ");
        EXPECT_EQ(run.messages, std::vector<std::string>{"Command Line Argument not found."});
        EXPECT_TRUE(run.path.empty());
        EXPECT_TRUE(run.opened.empty());
    }
    // no list file: an empty workbook all the same
    {
        XlFolder folder;
        const XlRun run = XlLoad(folder.Arg());
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0], "Error reading " + (folder.Out() / "temfile.txt").string() +
                                       ". --No such file or directory");
        EXPECT_EQ(run.opened.size(), 1u);
    }
    // a list shorter than its count, a missing header, a missing data file
    {
        XlFolder folder;
        folder.Reports({{"a", "First", {0}, {{"X"}, {"1"}}}, {"c", "Third", {0}, {{"X"}, {"3"}}}});
        fs::remove(folder.Out() / "c.txt");
        folder.Write("temfile.txt", "4\r\na\r\nb\r\nc\r\n");
        const XlRun run = XlLoad(folder.Arg());
        const std::vector<std::string> expected = {
            "Error reading " + (folder.Out() / "b.hdr").string() + ". --No such file or directory",
            "Error reading TEXT;" + (folder.Out() / "c.txt").string() + ". --No such file or directory",
            "Error reading " + (folder.Out() / "temfile.txt").string() + ". --Input past end of file"};
        EXPECT_EQ(run.messages, expected);
        ASSERT_FALSE(run.path.empty());
        const QJsonObject book = XlRead(run.path);
        EXPECT_EQ(XlSheetNames(book), (QStringList{"First", "Third"}));
        EXPECT_EQ(XlCell(XlSheet(book, 0), 2, 1)["value"].toString(), "1");
    }
    // a header whose count is no number
    {
        XlFolder folder;
        folder.Write("temfile.txt", "1\r\na\r\n");
        folder.Write("a.hdr", "Title\r\nmany\t1\t\r\n");
        const XlRun run = XlLoad(folder.Arg());
        EXPECT_EQ(run.messages, std::vector<std::string>{"Error reading " + (folder.Out() / "a.hdr").string() +
                                                         ". --Type mismatch"});
    }
    // the workbook cannot be written: nothing to open
    {
        XlFolder folder;
        fs::remove_all(folder.Out());
        folder.Write("", "");
        std::ofstream(fs::path(folder.Arg()) / "Output") << "a file, not a folder";
        const XlRun run = XlLoad(folder.Arg());
        ASSERT_EQ(run.messages.size(), 1u);
        EXPECT_EQ(run.messages[0].rfind("Error in loading Excel. --", 0), 0u) << run.messages[0];
        EXPECT_TRUE(run.path.empty());
        EXPECT_TRUE(run.opened.empty());
    }
    // the workbook is written but nothing opens it: the user is told where it
    // is, as news, not as an error; a second run of the same second gets a
    // workbook of its own, and no temporary stays
    {
        XlFolder folder;
        folder.Reports({{"a", "First", {0}, {{"X"}, {"1"}}}});
        const XlRun first = XlLoad(folder.Arg(), false);
        EXPECT_TRUE(fs::exists(first.path));
        EXPECT_EQ(fs::path(first.path).parent_path(), folder.Out());
        EXPECT_EQ(first.messages, std::vector<std::string>{"The workbook was written: " + first.path +
                                                           "\nno program opens it"});
        EXPECT_EQ(XlSheetNames(XlRead(first.path)), QStringList{"First"});
        const XlRun second = XlLoad(folder.Arg());
        EXPECT_EQ(fs::path(second.path).filename(), "Reports_20261219_120000_2.xlsx");
        EXPECT_TRUE(fs::exists(first.path));
        int files = 0;
        for (const auto& entry : fs::directory_iterator(folder.Out()))
            files += entry.path().extension() == ".xlsx" ? 1 : 0;
        EXPECT_EQ(files, 2);
        for (const auto& entry : fs::directory_iterator(folder.Out()))
            EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
    }
}

// A file system that can neither link nor rename without replacing (vfat,
// many network and FUSE mounts): the workbook is copied into a new name.
TEST(ScrviewExclWorkbook, PublishedWhereNoReplaceRenameIsRefused)
{
    kvfs::SetNoReplaceRename([](const char*, const char*) {
        errno = EINVAL;
        return -1;
    });
    XlFolder folder;
    const XlReport report{"a", "First", {0}, {{"X"}, {"1"}}};
    folder.Reports({report});
    const XlRun first = XlLoad(folder.Arg());
    folder.Reports({report}); // a second export writes its files again
    const XlRun second = XlLoad(folder.Arg());
    kvfs::SetNoReplaceRename(nullptr);
    EXPECT_TRUE(first.messages.empty()) << first.messages.front();
    EXPECT_TRUE(second.messages.empty()) << second.messages.front();
    EXPECT_EQ(fs::path(first.path).filename(), "Reports_20261219_120000.xlsx");
    EXPECT_EQ(fs::path(second.path).filename(), "Reports_20261219_120000_2.xlsx");
    EXPECT_EQ(XlSheetNames(XlRead(first.path)), QStringList{"First"});
    EXPECT_EQ(XlSheetNames(XlRead(second.path)), QStringList{"First"});
    for (const auto& entry : fs::directory_iterator(folder.Out()))
        EXPECT_EQ(entry.path().string().find(".tmp"), std::string::npos) << entry.path();
}

// The report window's files of a run that cannot be removed are said, each
// with the cause; the others go, and the workbook is made all the same.
TEST(ScrviewExclWorkbook, ExchangeFilesThatStayAreSaid)
{
    XlFolder folder;
    folder.Reports({{"a", "First", {0}, {{"X"}, {"1"}}}, {"b", "Second", {0}, {{"Y"}, {"2"}}}});
    // the removals go a.hdr, a.txt, b.hdr, b.txt, temfile.txt
    kvfs::fault::Fail(kvfs::fault::Domain::Files, kvfs::fault::Call::Remove, 2, EACCES);
    const XlRun run = XlLoad(folder.Arg());
    const std::optional<kvfs::fault::Failure> failed = kvfs::fault::Failed();
    kvfs::fault::Off();
    ASSERT_TRUE(failed.has_value());
    EXPECT_EQ(run.messages, std::vector<std::string>{(folder.Out() / "a.txt").string() +
                                                     " could not be removed: Permission denied"});
    EXPECT_TRUE(fs::exists(folder.Out() / "a.txt"));
    for (const char* gone : {"a.hdr", "b.hdr", "b.txt", "temfile.txt"})
        EXPECT_FALSE(fs::exists(folder.Out() / gone)) << gone;
    ASSERT_FALSE(run.path.empty());
    EXPECT_EQ(XlSheetNames(XlRead(run.path)), (QStringList{"First", "Second"}));
}

TEST(ScrviewExclWorkbook, RowsPastTheSheetAreCounted)
{
    XlFolder folder;
    folder.Write("temfile.txt", "1\r\nbig\r\n");
    folder.Write("big.hdr", "Big\r\n1\t1048579\t\r\n5\t\r\n4\t\r\n");
    std::string data = "N\t\r\n";
    data.reserve(1048580 * 2);
    for (int i = 0; i < 1048579; ++i)
        data += "1\n";
    folder.Write("big.txt", data);
    const XlRun run = XlLoad(folder.Arg());
    EXPECT_EQ(run.messages,
              std::vector<std::string>{
                  "4 rows of Big lie past the worksheet's last row (1048576) and were not loaded."});
    EXPECT_FALSE(run.path.empty());
}

TEST(ScrviewExclWorkbook, ColumnsPastTheSheetAndLongCellsAreSaid)
{
    XlFolder folder;
    folder.Write("temfile.txt", "1\r\nwide\r\n");
    folder.Write("wide.hdr", "Wide\r\n1\t1\t\r\n0\t\r\n4\t\r\n");
    std::string wide = "A";
    for (int c = 1; c < 16384 + 3; ++c)
        wide += "\tx";
    folder.Write("wide.txt", "A\t\r\n" + std::string(40000, 'z') + "\r\n" + wide + "\r\n");
    const XlRun run = XlLoad(folder.Arg());
    EXPECT_EQ(run.messages,
              std::vector<std::string>{"3 columns of Wide lie past the worksheet's last column (16384) and were not "
                                       "loaded.\n1 cells of Wide were cut to the 32767 characters a cell holds."});
    const QJsonObject sheet = XlSheet(XlRead(run.path), 0);
    EXPECT_EQ(XlCell(sheet, 2, 1)["value"].toString().size(), 32767);
    EXPECT_EQ(XlCell(sheet, 3, 16384)["value"].toString(), "x");
    // the widest column is as wide as the spreadsheet allows
    EXPECT_EQ(static_cast<int>(sheet["widths"].toObject()["A"].toDouble()), 255);
}

// ---------------------------------------------------------------------------
// The readers alone

TEST(ScrviewExclFiles, FieldsAsSequentialInputReadsThem)
{
    using scrviewexcl::FieldReader;
    FieldReader reader(" 3 \r\n\"a, b\" , c\td \r\nlast");
    int n = 0;
    std::string text;
    ASSERT_TRUE(reader.ReadNumber(n));
    EXPECT_EQ(n, 3);
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, "a, b");
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, "c\td");
    ASSERT_TRUE(reader.ReadText(text));
    EXPECT_EQ(text, "last");
    EXPECT_FALSE(reader.ReadText(text));
    EXPECT_EQ(reader.Error(), "Input past end of file");

    const std::pair<const char*, const char*> numbers[] = {
        {"2147483647", ""}, {"-2147483648", ""}, {"2147483648", "Overflow"}, {"12a", "Type mismatch"},
        {"", "Input past end of file"}, {"99999999999999999999", "Overflow"}};
    for (const auto& [input, error] : numbers) {
        FieldReader r(input);
        int value = 0;
        EXPECT_EQ(r.ReadNumber(value), *error == 0) << input;
        EXPECT_EQ(r.Error(), error) << input;
    }

    scrviewexcl::Header header;
    std::string problem;
    ASSERT_TRUE(scrviewexcl::ParseHeader("Leases, by operator\n3\t2\t\n0\t11\t12\t\n9\t9\t9\t\n", header, problem));
    EXPECT_EQ(header.title, "Leases, by operator");
    EXPECT_EQ(header.columns, 3);
    EXPECT_EQ(header.rows, 2);
    using K = scrviewexcl::ColumnKind;
    EXPECT_EQ(header.kinds, (std::vector<K>{K::Text, K::Date, K::Text}));
    EXPECT_EQ(scrviewexcl::KindOfColumn(header, 3), K::General);
    EXPECT_FALSE(scrviewexcl::ParseHeader("T\r\n3\t2\t\r\n0\t11\t\r\n", header, problem));
    EXPECT_EQ(problem, "Input past end of file");
}

TEST(ScrviewExclFiles, CellsByKind)
{
    using scrviewexcl::CellValue;
    using K = scrviewexcl::ColumnKind;
    struct Case
    {
        const char* text;
        K kind;
        CellValue::Kind expect;
        double number;
    };
    const Case cases[] = {
        {"007", K::Text, CellValue::Text, 0},         {"007", K::General, CellValue::Number, 7},
        {"1,234.50", K::General, CellValue::Number, 1234.5}, {"-1,234", K::General, CellValue::Number, -1234},
        {"12%", K::General, CellValue::Number, 0.12}, {" 42 ", K::General, CellValue::Number, 42},
        {"1,23", K::General, CellValue::Text, 0},     {"1234,567", K::General, CellValue::Text, 0},
        {",123", K::General, CellValue::Text, 0},     {"1e", K::General, CellValue::Text, 0},
        {"1e999", K::General, CellValue::Text, 0},    {"inf", K::General, CellValue::Text, 0},
        {"1234567890123456", K::General, CellValue::Text, 0}, // 16 digits would not survive
        {"0.000000000000001", K::General, CellValue::Number, 1e-15},
        {"01/02/2003", K::General, CellValue::Text, 0}, {"2/29/2004", K::Date, CellValue::Date, 0},
        {"2/29/2003", K::Date, CellValue::Text, 0},   {"13/01/2003", K::Date, CellValue::Text, 0},
        {"1/1/1899", K::Date, CellValue::Text, 0},    {"1/1/03", K::Date, CellValue::Text, 0},
        {"", K::General, CellValue::Empty, 0},
    };
    for (const Case& c : cases) {
        const CellValue cell = scrviewexcl::ClassifyCell(c.text, c.kind);
        EXPECT_EQ(cell.kind, c.expect) << c.text;
        if (c.expect == CellValue::Number) {
            EXPECT_DOUBLE_EQ(cell.number, c.number) << c.text;
        }
    }
}

TEST(ScrviewExclFiles, LinesSplitAndDecoded)
{
    std::vector<std::string> fields;
    scrviewexcl::SplitLine("a\t\"b\tc\"\t\"say \"\"hi\"\"\"x\t", fields);
    EXPECT_EQ(fields, (std::vector<std::string>{"a", "b\tc", "say \"hi\"x", ""}));
    scrviewexcl::SplitLine("", fields);
    EXPECT_EQ(fields, std::vector<std::string>{""});
    EXPECT_EQ(scrviewexcl::ToUtf8("\x80 \x93q\x94 \xfc"), "\xe2\x82\xac \xe2\x80\x9cq\xe2\x80\x9d \xc3\xbc");
    EXPECT_EQ(scrviewexcl::ToUtf8("d\xc3\xa9j\xc3\xa0"), "d\xc3\xa9j\xc3\xa0");
    EXPECT_FALSE(scrviewexcl::IsUtf8("\xc0\xaf"));     // overlong
    EXPECT_FALSE(scrviewexcl::IsUtf8("\xed\xa0\x80")); // surrogate
    EXPECT_EQ(scrviewexcl::Utf8Prefix("\xc3\xa9\xc3\xa9z", 2), "\xc3\xa9\xc3\xa9");
}

} // namespace
