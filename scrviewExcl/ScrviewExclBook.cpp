// The workbook side of the loader: worksheets named by the report titles,
// the caption row and the cells by column kind, written with constant
// memory; column widths from the longest text of each column.
#include "ScrviewExclBook.h"

#include "ScrviewExclFiles.h"

#include "kvfs.h"
#include "kvmessagebox.h"

#include <QDateTime>
#include <QString>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>
#include <vector>

namespace scrviewexcl {

namespace {

// A box of the program, under its title.
void Say(const std::string& text, unsigned type = KV_MB_OK)
{
    kvui::ShowMessage(text, kTitle, type);
}

constexpr std::size_t kCellChars = 32767; // characters a cell holds
constexpr double kMaxWidth = 255;

std::string Trim(const std::string& text)
{
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return "";
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Removes a file: "" when it is gone (or was not there, its folder neither),
// else a line "\n<file> could not be removed: <cause>".
std::string RemovalRefused(const std::string& file)
{
    if (kvfs::Remove(file) == 0 || errno == ENOENT || errno == ENOTDIR)
        return std::string();
    const int cause = errno;
    return "\n" + file + " could not be removed: " + std::strerror(cause);
}

std::string SystemError(int error)
{
    return std::strerror(error);
}

class Workbook
{
public:
    ~Workbook()
    {
        if (m_book)
            workbook_close(m_book);
    }

    bool Create(const std::string& temp, const std::string& folder, std::string& error)
    {
        // the folder must take the file before the reports are read
        FILE* probe = kvfs::OpenFile(temp, "wb");
        if (!probe) {
            error = SystemError(errno);
            return false;
        }
        std::fclose(probe);
        m_tmpdir = folder;
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        options.tmpdir = m_tmpdir.data();
        m_book = workbook_new_opt(temp.c_str(), &options);
        if (!m_book) {
            error = "the workbook could not be made";
            return false;
        }
        m_date = Format("mm/dd/yyyy");
        m_text = Format("@");
        m_grouped = Format("#,##0");
        m_groupedDecimals = Format("#,##0.00");
        m_percent = Format("0%");
        m_percentDecimals = Format("0.00%");
        return true;
    }

    lxw_error Close()
    {
        lxw_workbook* book = m_book;
        m_book = nullptr;
        return workbook_close(book);
    }

    // The worksheet of a report, named by its title; a title the workbook
    // does not take leaves the sheet its default name.
    lxw_worksheet* NewSheet(const std::string& title)
    {
        std::string name = title;
        const char* problem = nullptr;
        lxw_error check = LXW_NO_ERROR;
        if (title.empty())
            problem = "Worksheet name is empty.";
        else if (Taken(title))
            check = LXW_ERROR_SHEETNAME_ALREADY_USED;
        else
            check = workbook_validate_sheet_name(m_book, title.c_str());
        if (check != LXW_NO_ERROR)
            problem = lxw_strerror(check);
        if (problem) {
            Say(std::string("Error when creating worksheet. --") + problem);
            name = DefaultName();
        }
        lxw_worksheet* sheet = workbook_add_worksheet(m_book, name.c_str());
        if (sheet)
            m_names.push_back(QString::fromStdString(name));
        return sheet;
    }

    lxw_format* Date() const { return m_date; }
    lxw_format* Text() const { return m_text; }
    lxw_format* NumberFormat(CellValue::Style style) const
    {
        switch (style) {
        case CellValue::Grouped:
            return m_grouped;
        case CellValue::GroupedDecimals:
            return m_groupedDecimals;
        case CellValue::Percent:
            return m_percent;
        case CellValue::PercentDecimals:
            return m_percentDecimals;
        default:
            return nullptr;
        }
    }

private:
    lxw_format* Format(const char* code)
    {
        lxw_format* format = workbook_add_format(m_book);
        format_set_num_format(format, code);
        return format;
    }

    // Sheet names compare without case, as the spreadsheet programs do.
    bool Taken(const std::string& name) const
    {
        const QString wanted = QString::fromStdString(name);
        return std::any_of(m_names.begin(), m_names.end(),
                           [&](const QString& n) { return n.compare(wanted, Qt::CaseInsensitive) == 0; });
    }

    std::string DefaultName() const
    {
        for (std::size_t k = m_names.size() + 1;; ++k) {
            const std::string name = "Sheet" + std::to_string(k);
            if (!Taken(name))
                return name;
        }
    }

    lxw_workbook* m_book = nullptr;
    std::string m_tmpdir;
    std::vector<QString> m_names;
    lxw_format* m_date = nullptr;
    lxw_format* m_text = nullptr;
    lxw_format* m_grouped = nullptr;
    lxw_format* m_groupedDecimals = nullptr;
    lxw_format* m_percent = nullptr;
    lxw_format* m_percentDecimals = nullptr;
};

// The rows of one data file into its worksheet.
class Import
{
public:
    Import(Workbook& book, lxw_worksheet* sheet, const Header& header, const std::string& title)
        : m_book(book)
        , m_sheet(sheet)
        , m_header(header)
        , m_title(title)
    {
    }

    // False with `error` when the file cannot be read or a cell not written.
    // `captionOnly`: its first line alone, the caption row.
    bool Load(const std::string& path, std::string& error, bool captionOnly = false)
    {
        LineReader reader(kvfs::OpenFile(path, "rb"));
        if (!reader.IsOpen()) {
            error = SystemError(errno);
            return false;
        }
        std::string line;
        std::vector<std::string> fields;
        std::size_t row = 0;
        while (reader.Next(line)) {
            if (row >= LXW_ROW_MAX) {
                // rows past the sheet's last are counted and said, not dropped unsaid
                ++m_rowsPast;
                continue;
            }
            // a line that is no UTF-8 is read as Windows-1252, the report windows' old code page
            SplitLine(IsUtf8(line) ? std::string_view(line) : std::string_view(m_converted = ToUtf8(line)),
                      fields);
            const lxw_error written = WriteRow(static_cast<lxw_row_t>(row), fields);
            if (written != LXW_NO_ERROR) {
                error = lxw_strerror(written);
                return false;
            }
            ++row;
            if (captionOnly)
                break;
        }
        if (reader.Failed()) {
            error = SystemError(errno);
            return false;
        }
        SetWidths();
        Report();
        return true;
    }

private:
    lxw_error WriteRow(lxw_row_t row, const std::vector<std::string>& fields)
    {
        const std::size_t count = std::min<std::size_t>(fields.size(), LXW_COL_MAX);
        m_columnsPast = std::max(m_columnsPast, fields.size() - count);
        if (m_widths.size() < count)
            m_widths.resize(count, 0);
        for (std::size_t c = 0; c < count; ++c) {
            const std::string& field = fields[c];
            if (field.empty())
                continue;
            const lxw_col_t col = static_cast<lxw_col_t>(c);
            // the caption row is text whatever the column's kind
            const ColumnKind kind = row == 0 ? ColumnKind::Text : KindOfColumn(m_header, c);
            const CellValue cell = ClassifyCell(field, kind);
            std::size_t shown = 0;
            lxw_error error = LXW_NO_ERROR;
            switch (cell.kind) {
            case CellValue::Number:
                error = worksheet_write_number(m_sheet, row, col, cell.number, m_book.NumberFormat(cell.style));
                shown = Trim(field).size();
                break;
            case CellValue::Date: {
                lxw_datetime when = {cell.year, static_cast<uint8_t>(cell.month), static_cast<uint8_t>(cell.day),
                                     0, 0, 0};
                error = worksheet_write_datetime(m_sheet, row, col, &when, m_book.Date());
                shown = 10;
                break;
            }
            default: {
                std::string_view text = field;
                shown = Utf8Length(text);
                if (shown > kCellChars) {
                    // a cell holds 32,767 characters: the rest is cut, and said
                    text = Utf8Prefix(text, kCellChars);
                    shown = kCellChars;
                    ++m_cut;
                }
                m_cell.assign(text);
                error = worksheet_write_string(m_sheet, row, col, m_cell.c_str(),
                                               row > 0 && kind == ColumnKind::Text ? m_book.Text() : nullptr);
                break;
            }
            }
            if (error != LXW_NO_ERROR)
                return error;
            m_widths[c] = std::max(m_widths[c], shown);
        }
        return LXW_NO_ERROR;
    }

    void SetWidths()
    {
        for (std::size_t c = 0; c < m_widths.size(); ++c) {
            if (m_widths[c] == 0)
                continue;
            const double width = std::min(kMaxWidth, static_cast<double>(m_widths[c] + 1));
            worksheet_set_column(m_sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), width, nullptr);
        }
    }

    void Report() const
    {
        std::string text;
        if (m_rowsPast > 0)
            text += std::to_string(m_rowsPast) + " rows of " + m_title +
                    " lie past the worksheet's last row (" + std::to_string(LXW_ROW_MAX) + ") and were not loaded.";
        if (m_columnsPast > 0)
            text += (text.empty() ? "" : "\n") + std::to_string(m_columnsPast) + " columns of " + m_title +
                    " lie past the worksheet's last column (" + std::to_string(LXW_COL_MAX) +
                    ") and were not loaded.";
        if (m_cut > 0)
            text += (text.empty() ? "" : "\n") + std::to_string(m_cut) + " cells of " + m_title +
                    " were cut to the " + std::to_string(kCellChars) + " characters a cell holds.";
        if (!text.empty())
            Say(text);
    }

    Workbook& m_book;
    lxw_worksheet* m_sheet;
    const Header& m_header;
    const std::string& m_title;
    std::vector<std::size_t> m_widths;
    std::string m_converted;
    std::string m_cell;
    std::size_t m_rowsPast = 0;
    std::size_t m_columnsPast = 0;
    std::size_t m_cut = 0;
};

void LoadReport(Workbook& book, const std::string& out, const std::string& name)
{
    const std::string path = out + "/" + name + ".hdr";
    std::string bytes;
    Header header;
    std::string error;
    if (!kvfs::ReadFile(path, bytes)) {
        Say("Error reading " + path + ". --" + SystemError(errno));
        return;
    }
    if (!ParseHeader(bytes, header, error)) {
        Say("Error reading " + path + ". --" + error);
        return;
    }
    const std::string title = ToUtf8(header.title);
    lxw_worksheet* sheet = book.NewSheet(title);
    const std::string data = out + "/" + name + ".txt";
    // A report without rows still shows its captions when its data file
    // gives them (one of an older window has none: the sheet stays empty).
    if (header.rows == 0 && (!sheet || kvfs::AccessOf(data, F_OK) != 0))
        return;
    const std::string connection = "TEXT;" + data;
    if (!sheet) {
        Say("Error reading " + connection + ". --the worksheet could not be added");
        return;
    }
    Import import(book, sheet, header, title);
    if (!import.Load(data, error, header.rows == 0))
        Say("Error reading " + connection + ". --" + error);
}

// The reports of the run's list, in its order; an error said when the list
// cannot be read or ends short.
struct ReportList
{
    std::vector<std::string> names;
    std::string error;
};

ReportList ReadReportList(const std::string& out)
{
    const std::string path = out + "/temfile.txt";
    ReportList list;
    std::string bytes;
    if (!kvfs::ReadFile(path, bytes)) {
        list.error = "Error reading " + path + ". --" + SystemError(errno);
        return list;
    }
    std::string error;
    if (!ParseList(bytes, list.names, error))
        list.error = "Error reading " + path + ". --" + error;
    return list;
}

void LoadReports(Workbook& book, const std::string& out, const ReportList& list)
{
    for (const std::string& name : list.names)
        LoadReport(book, out, name);
    // the reports before a short list's end are loaded all the same
    if (!list.error.empty())
        Say(list.error);
}

// The files the report window wrote for this run (the list, and each
// listed report's header and data) are its working files: gone once the
// workbook is made, or could not be.  A listed name that is no plain file
// name removes nothing.  The list is read once, for the load: a second
// read that failed would leave the files without a word.
// A file that cannot be removed is said, with the cause.
void RemoveExchangeFiles(const std::string& out, const ReportList& list)
{
    std::string left;
    for (const std::string& name : list.names) {
        if (name.empty() || name.find_first_of("/\\") != std::string::npos || name == "." || name == "..")
            continue;
        left += RemovalRefused(out + "/" + name + ".hdr");
        left += RemovalRefused(out + "/" + name + ".txt");
    }
    left += RemovalRefused(out + "/temfile.txt");
    if (!left.empty())
        Say(left.substr(1));
}

// The workbook's place: a name no earlier run took, moved in without
// replacing anything.
std::string Publish(const std::string& temp, const std::string& out, const std::string& stamp, std::string& error)
{
    int failed = 0;
    const std::string path = kvfs::MoveToFreeName(temp, out + "/Reports_" + stamp, ".xlsx", failed);
    if (path.empty())
        error = SystemError(failed);
    return path;
}

} // namespace

std::string OutputFolder(const std::string& argument)
{
    return kvfs::NativePath(kvfs::JoinPath(argument, "Output"));
}

std::string Run(const std::string& argument, const Opener& open, const std::string& stamp)
{
    const std::string arg = Trim(argument);
    if (arg.empty()) {
        Say("Command Line Argument not found.");
        return "";
    }
    const std::string out = OutputFolder(arg);
    // a folder that cannot be made is said by the reading of the list and
    // the making of the workbook, each with its cause
    std::error_code ec;
    kvfs::MakeFolders(out, ec);
    const std::string name =
        stamp.empty() ? QDateTime::currentDateTime().toString("yyyyMMdd_HHmmss").toStdString() : stamp;
    const std::string workbook = out + "/Reports_" + name + ".xlsx";
    const std::string temp = workbook + ".tmp" + std::to_string(::getpid());
    std::string error;
    const ReportList list = ReadReportList(out);
    // a workbook that cannot be made is said with its file and the cause
    const auto cannot = [&](const std::string& cause) {
        Say("Error in loading Excel. --" + workbook + ": " + cause + RemovalRefused(temp));
        return std::string();
    };
    {
        Workbook book;
        if (!book.Create(temp, out, error)) {
            RemoveExchangeFiles(out, list);
            return cannot(error);
        }
        LoadReports(book, out, list);
        const lxw_error closed = book.Close();
        RemoveExchangeFiles(out, list);
        if (closed != LXW_NO_ERROR)
            return cannot(lxw_strerror(closed));
    }
    const std::string path = Publish(temp, out, name, error);
    if (path.empty())
        return cannot(error);
    // The workbook is written before it is opened, so a desktop without a
    // program for it is told where the workbook is, not an error.
    if (!open(path, error))
        Say("The workbook was written: " + path + "\n" + error, KV_MB_OK | KV_MB_ICONINFORMATION);
    return path;
}

} // namespace scrviewexcl
