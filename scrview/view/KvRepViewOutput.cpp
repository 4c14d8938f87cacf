// What leaves a report grid: tab-delimited text (Save As and the spreadsheet
// loader's files), the printout, the Express Excel workbook, and the cells
// and images of the selected row.
#include "KvRepView.h"

#include "KvRepCells.h"

#include "KvRepData.h"
#include "KvRepDialogs.h"
#include "KvRepFrame.h"
#include "KvUtRegistry.h"
#include "kvclipboard.h"
#include "kvdialog.h"
#include "kvfs.h"
#include "kvmessagebox.h"

#include <QFileDialog>
#include <QGuiApplication>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTableView>
#include <QUrl>

#include <xlsxwriter.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <unistd.h>

namespace {

const char* const kLargeExport =
    "You have selected more than %d rows.\nIt is quicker to create a text file or use the 'Express Excel' "
    "button\nto export large amount of data.\nClick File||Save As to create a text file.\nSelect OK to continue, "
    "Cancel to cancel the process.";
constexpr int kLargeRows = 1000000;
// Rows a worksheet holds below its caption row.
constexpr int kSheetRows = 1048575;

CKvRepView::PrintRunner& ThePrintRunner()
{
    static CKvRepView::PrintRunner runner;
    return runner;
}

std::string Trim(std::string text)
{
    while (!text.empty() && text.back() == ' ')
        text.pop_back();
    const std::size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string Upper(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string NoLineFeeds(std::string text)
{
    std::replace(text.begin(), text.end(), '\n', ' ');
    return text;
}

// The number a text field holds behind blanks, as the database keeps codes
// right-aligned in text columns (" 2941"): written to a workbook as that
// number.  A field without a leading blank (a lease number "00180", an
// identifier) stays text, as do leading zeros and more than 15 digits.
bool PaddedNumber(const std::string& text, double& value)
{
    if (text.empty() || text.front() != ' ')
        return false;
    const std::string body = Trim(text);
    std::size_t i = !body.empty() && body.front() == '-' ? 1 : 0;
    const std::size_t start = i;
    int digits = 0;
    while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
        ++i;
        ++digits;
    }
    const bool whole = digits > 0;
    if (whole && body[start] == '0' && digits > 1)
        return false;
    if (i < body.size() && body[i] == '.') {
        ++i;
        while (i < body.size() && std::isdigit(static_cast<unsigned char>(body[i]))) {
            ++i;
            ++digits;
        }
    }
    if (!whole || i != body.size() || digits > 15)
        return false;
    value = std::strtod(body.c_str(), nullptr);
    return true;
}

// A report's caption as a worksheet's name: the characters no sheet name
// takes become blanks, cut to the 31 a name holds.
std::string SheetName(const std::string& caption)
{
    QString name = QString::fromStdString(Trim(caption));
    for (QChar& c : name)
        if (QStringLiteral("[]:*?/\\").contains(c))
            c = ' ';
    return name.left(31).trimmed().toStdString();
}

bool AskLargeExport()
{
    char text[600];
    std::snprintf(text, sizeof text, kLargeExport, kLargeRows);
    return KvShowMessage(text, "", KV_MB_OKCANCEL) == KV_IDOK;
}

// "" without a work folder
std::string WorkFolder()
{
    return CKvUtRegistry::S_GetUserWorkFolder();
}

// A file written through a temporary, in pieces of about a megabyte.
class OutFile
{
public:
    explicit OutFile(const std::string& path)
        : m_file(path)
        , m_path(path)
    {
    }
    bool IsOpen() const { return m_file.IsOpen(); }
    bool Add(const std::string& text)
    {
        m_buffer += text;
        if (m_buffer.size() < (1u << 20))
            return true;
        const bool ok = m_file.Write(m_buffer);
        m_buffer.clear();
        return ok;
    }
    bool Commit()
    {
        if (!m_file.Write(m_buffer))
            return false;
        m_buffer.clear();
        return m_file.Commit();
    }
    const std::string& Error() const { return m_file.Error(); }

private:
    kvfs::AtomicFile m_file;
    std::string m_path;
    std::string m_buffer;
};

// With the system's cause, when there is one (a full or read-only folder).
void CannotOpen(const std::string& path, const std::string& cause)
{
    kvui::ShowMessage("File " + path + " could not be opened" + (cause.empty() ? "" : ": " + cause));
}

// The file that was being written, and why it could not be (the file
// layer's error, which may name the file already).
void CannotWrite(const std::string& path, const std::string& cause)
{
    if (cause.find(path) != std::string::npos)
        kvui::ShowMessage(cause);
    else
        kvui::ShowMessage("File " + path + " could not be written" + (cause.empty() ? "" : ": " + cause));
}

} // namespace

// ---------------------------------------------------------------------------
// Text files

bool CKvRepView::WriteTextFile(const std::string& name, const std::string& path, bool allRows, bool headerMode,
                               const std::string& separator, int* rowCount)
{
    // Line ends: the spreadsheet loader's files end their lines with CR LF.
    const std::string end = headerMode ? "\r\n" : "\n";
    const std::vector<int> rows = RowsToWrite(allRows);
    const int count = static_cast<int>(rows.size());
    if (rowCount)
        *rowCount = count;
    if (headerMode ? count >= kLargeRows : count > kLargeRows) {
        if (!AskLargeExport())
            return false;
    }
    if (count == 0 && !headerMode)
        kvui::ShowMessage("Nothing Selected.");
    const int c = GetShownColumnCount();
    // The chosen file is written itself, through a temporary beside it.
    OutFile first(path);
    if (!first.IsOpen()) {
        CannotOpen(path, first.Error());
        return false;
    }
    bool ok = true;
    if (headerMode) {
        ok = ok && first.Add(name + end);
        ok = ok && first.Add(std::to_string(c) + separator + std::to_string(c == 0 ? 0 : count) + separator + end);
    }
    const std::string captions = c > 0 ? CaptionLine(separator) + separator : std::string();
    const bool body = c > 0 && count > 0;
    if (body && headerMode) {
        std::string types, widths;
        CKvRepData* data = GetTab();
        for (int g = 0; g < c; ++g) {
            types += std::to_string(static_cast<int>(data->GetColumnType(GridToReportColumn(g)))) + separator;
            widths += std::to_string(kvrepcell::WidthInCharacters(Grid()->columnWidth(g), GridPointSize())) + separator;
        }
        ok = ok && first.Add(types + end) && first.Add(widths + end);
    }
    auto rowLines = [&](OutFile& out) {
        bool good = out.Add(captions + end);
        for (int r : rows) {
            std::string line = RowLine(r, separator);
            if (!headerMode)
                line += separator;
            good = good && out.Add(line + end);
        }
        return good;
    };
    if (!headerMode && body)
        ok = ok && rowLines(first);
    if (!ok || !first.Commit()) {
        CannotWrite(path, first.Error());
        return false;
    }
    // A report without rows gets its data file too, with the caption line
    // alone: its worksheet keeps the header row.
    if (!headerMode || c == 0)
        return true;
    std::string text = path;
    if (const std::size_t dot = text.rfind('.'); dot != std::string::npos && text.find('/', dot) == std::string::npos)
        text.resize(dot);
    text += ".txt";
    OutFile second(text);
    if (!second.IsOpen()) {
        CannotOpen(text, second.Error());
        return false;
    }
    if (!rowLines(second) || !second.Commit()) {
        CannotWrite(text, second.Error());
        return false;
    }
    return true;
}

std::string CKvRepView::CaptionLine(const std::string& separator) const
{
    std::string line;
    for (int g = 0; g < GetShownColumnCount(); ++g)
        line += (g ? separator : std::string()) + NoLineFeeds(GetColumnCaption(g));
    return line;
}

std::string CKvRepView::RowLine(int gridRow, const std::string& separator) const
{
    std::string line;
    for (int g = 0; g < GetShownColumnCount(); ++g)
        line += (g ? separator : std::string()) + CellText(gridRow, g);
    return line;
}

// Copy puts the rows on the clipboard as the grid's own copy does, where
// the command is otherwise without action.
bool CKvRepView::CopyToClipboard()
{
    const std::vector<int> rows = RowsToWrite(false);
    if (rows.empty() || GetShownColumnCount() == 0)
        return false;
    std::string text = CaptionLine("\t") + "\n";
    for (int r : rows)
        text += RowLine(r, "\t") + "\n";
    if (!kvui::SetClipboardText(text)) {
        kvui::ShowMessage("The rows could not be put on the clipboard.");
        return false;
    }
    return true;
}

std::string CKvRepView::S_WorkSubfolder(const std::string& name)
{
    const std::string work = WorkFolder();
    if (work.empty()) {
        kvui::ShowMessage(CKvUtRegistry::S_WorkFolderNotSet());
        return std::string();
    }
    const std::string folder = kvfs::NativePath(kvfs::JoinPath(work, name));
    std::error_code error;
    if (kvfs::MakeFolders(folder, error))
        return folder;
    kvui::ShowMessage(kvfs::FolderNotMade(folder, error) + ".");
    return std::string();
}

bool CKvRepView::WriteExportFiles(int* rows, bool allRows)
{
    if (rows)
        *rows = 0;
    const std::string folder = S_WorkSubfolder("OutPut");
    if (folder.empty())
        return false;
    CKvRepData* data = GetTab();
    if (!data)
        return false;
    // the selection when rows are selected and not all are asked for
    const bool all = allRows || GetSelectedRowCount() == 0;
    return WriteTextFile(data->GetCaption(), folder + "/" + data->GetFileName() + ".hdr", all, true, "\t", rows);
}

void CKvRepView::SaveAs()
{
    const std::string work = WorkFolder();
    const std::string folder = work.empty() ? std::string() : kvfs::NativePath(kvfs::JoinPath(work, "report"));
    QFileDialog dialog(this, "Save text file", QString::fromStdString(folder), "Text files (*.txt)");
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // "txt" as the filter gives it, not "TXT": names are not folded here
    dialog.setDefaultSuffix("txt");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    const std::string path = dialog.selectedFiles().front().toStdString();
    const int choice = AskRowScope();
    if (choice < 0)
        return;
    int rows = 0;
    // The current folder is left as it is: nothing here reads relative paths.
    WriteTextFile("savefile", path, choice == 0, false, "\t", &rows);
}

// ---------------------------------------------------------------------------
// Printing

void CKvRepView::SetPrintRunner(PrintRunner runner)
{
    ThePrintRunner() = std::move(runner);
}

std::string CKvRepView::PrintHeader() const
{
    CKvRepData* data = GetTab();
    std::string header = m_strTitle;
    if (m_strTitle == "TTOPS Time depth chart" && data)
        header += "-" + data->GetSubtitle();
    return header;
}

bool CKvRepView::PrintTo(QPrinter& printer, bool allRows)
{
    const std::vector<int> rows = RowsToWrite(allRows);
    if (GetRowCount() == 0 || rows.empty())
        return false;
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
    QFont font = Grid()->font();
    const QFontMetrics metrics(font, &printer);
    const int c = GetShownColumnCount();
    // Columns as wide as on the screen, at the printer's resolution; when
    // they are wider than the page the whole page is drawn smaller, so no
    // cell loses its text.
    const double toPrinter = printer.resolution() / static_cast<double>(std::max(1, Grid()->logicalDpiX()));
    // A blank's width of margin on either side of every column, so that
    // neighbouring cells stay apart whatever their alignment.
    const int pad = std::max(1, metrics.horizontalAdvance(QLatin1Char(' ')));
    std::vector<int> widths(static_cast<std::size_t>(c));
    double total = 0;
    for (int g = 0; g < c; ++g) {
        const int needed = std::max(metrics.horizontalAdvance(QString::fromStdString(GetColumnCaption(g))),
                                    static_cast<int>(std::max(1, Grid()->columnWidth(g)) * toPrinter));
        widths[static_cast<std::size_t>(g)] = needed + 2 * pad;
        total += widths[static_cast<std::size_t>(g)];
    }
    const double scale = total > page.width() ? page.width() / total : 1.0;
    painter.scale(scale, scale);
    painter.setFont(font);
    const QRect area(0, 0, static_cast<int>(page.width() / scale), static_cast<int>(page.height() / scale));
    const int line = metrics.lineSpacing();
    const int headerLines = GetHeaderLines();
    const int top = line * 2;
    const int bottom = area.height() - line * 2;
    int page_number = 1;
    std::size_t next = 0;
    while (next < rows.size()) {
        if (page_number > 1)
            printer.newPage();
        painter.drawText(QRect(0, 0, area.width(), line), Qt::AlignLeft | Qt::AlignVCenter,
                         QString::fromStdString(PrintHeader()));
        // "\tPage: \p": the page number in the middle of the footer
        painter.drawText(QRect(0, bottom + line / 2, area.width(), line), Qt::AlignHCenter | Qt::AlignVCenter,
                         QString("Page: %1").arg(page_number));
        int x = 0, y = top;
        for (int g = 0; g < c; ++g) {
            painter.drawText(QRect(x + pad, y, widths[static_cast<std::size_t>(g)] - 2 * pad, line * headerLines),
                             Qt::AlignLeft | Qt::AlignBottom, QString::fromStdString(GetColumnCaption(g)));
            x += widths[static_cast<std::size_t>(g)];
        }
        y += line * headerLines;
        painter.drawLine(0, y, area.width(), y);
        while (next < rows.size() && y + line <= bottom) {
            x = 0;
            for (int g = 0; g < c; ++g) {
                const int report = GridToReportColumn(g);
                const int align = report >= 0 && report < static_cast<int>(m_vecColAlign.size())
                                      ? m_vecColAlign[static_cast<std::size_t>(report)]
                                      : 0;
                const QRect cell(x + pad, y, widths[static_cast<std::size_t>(g)] - 2 * pad, line);
                painter.drawText(cell, (align == 1 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter,
                                 metrics.elidedText(QString::fromStdString(CellText(rows[next], g)), Qt::ElideRight,
                                                    cell.width()));
                x += widths[static_cast<std::size_t>(g)];
            }
            y += line;
            ++next;
        }
        ++page_number;
    }
    painter.end();
    return true;
}

bool CKvRepView::PrintGrid(bool preview, bool allRows)
{
    if (GetRowCount() == 0)
        return false;
    if (!allRows && !m_bSelectAll && GetSelectedRowCount() == 0) {
        kvui::ShowMessage("Nothing Selected.");
        return false;
    }
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPrinter& printer = *m_pPrinter;
    if (ThePrintRunner()) {
        if (!ThePrintRunner()(printer, preview))
            return false;
        return PrintTo(printer, allRows);
    }
    if (preview) {
        QPrintPreviewDialog dialog(&printer, this);
        connect(&dialog, &QPrintPreviewDialog::paintRequested, this,
                [this, allRows](QPrinter* target) { PrintTo(*target, allRows); });
        dialog.exec();
        return true;
    }
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    return PrintTo(printer, allRows);
}

void CKvRepView::PrintCommand(bool preview)
{
    const int choice = AskRowScope();
    if (choice >= 0)
        PrintGrid(preview, choice == 0);
}

void CKvRepView::PageSetup()
{
    if (!m_pPrinter)
        m_pPrinter = std::make_unique<QPrinter>(QPrinter::HighResolution);
    QPageSetupDialog dialog(m_pPrinter.get(), this);
    dialog.exec();
}

// ---------------------------------------------------------------------------
// Express Excel

bool CKvRepView::WriteWorkbook(const std::string& path, bool allRows, int* rowCount, const std::string& shown)
{
    // the file the messages name: the one the user gets
    const std::string& said = shown.empty() ? path : shown;
    const std::vector<int> rows = RowsToWrite(allRows);
    if (rowCount)
        *rowCount = static_cast<int>(rows.size());
    if (static_cast<int>(rows.size()) > kSheetRows) {
        kvui::ShowMessage("The report has more rows than a worksheet holds (" + std::to_string(kSheetRows) +
                          "): save it as a text file.");
        return false;
    }
    CKvRepData* data = GetTab();
    if (!data)
        return false;
    const std::string folder = std::filesystem::path(path).parent_path().string();
    const std::string temp = path + ".tmp" + std::to_string(::getpid());
    // Constant memory: each row goes to the file as it is written.
    lxw_workbook_options options = {};
    options.constant_memory = LXW_TRUE;
    std::string tmpdir = folder.empty() ? std::string(".") : folder;
    options.tmpdir = tmpdir.data();
    lxw_workbook* book = workbook_new_opt(temp.c_str(), &options);
    if (!book) {
        CannotOpen(said, std::strerror(errno));
        return false;
    }
    // the sheet is named after the grid written
    const std::string sheetName = SheetName(data->GetCaption());
    const bool named = !sheetName.empty() && workbook_validate_sheet_name(book, sheetName.c_str()) == LXW_NO_ERROR;
    lxw_worksheet* sheet = workbook_add_worksheet(book, named ? sheetName.c_str() : nullptr);
    lxw_format* bold = workbook_add_format(book);
    format_set_bold(bold);
    lxw_format* date = workbook_add_format(book);
    format_set_num_format(date, "mm/dd/yyyy");
    auto numberFormat = [&](const char* text) {
        lxw_format* f = workbook_add_format(book);
        format_set_num_format(f, text);
        return f;
    };
    lxw_format* codes[8] = {nullptr,
                            numberFormat("#,##0.00"),
                            numberFormat("General\"%\""),
                            numberFormat("0.0000"),
                            numberFormat("0.00"),
                            numberFormat("0"),
                            nullptr,
                            nullptr};
    lxw_format* twoDecimals = codes[4];
    const int c = GetShownColumnCount();
    for (int g = 0; g < c; ++g) {
        worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(g), NoLineFeeds(GetColumnCaption(g)).c_str(), bold);
        worksheet_set_column(sheet, static_cast<lxw_col_t>(g), static_cast<lxw_col_t>(g),
                             std::max(4, kvrepcell::WidthInCharacters(Grid()->columnWidth(g), GridPointSize())),
                             nullptr);
    }
    lxw_error error = LXW_NO_ERROR;
    for (std::size_t i = 0; i < rows.size() && error == LXW_NO_ERROR; ++i) {
        const void* record = RecordOfRow(rows[i]);
        const lxw_row_t row = static_cast<lxw_row_t>(i + 1);
        for (int g = 0; g < c && error == LXW_NO_ERROR; ++g) {
            const int column = GridToReportColumn(g);
            const int type = data->GetColumnType(column);
            const kvrepcell::Cell cell = kvrepcell::MakeCell(
                static_cast<const char*>(record) + data->GetColumnOffset(column), type, data->GetColumnSize(column));
            const int code = GetColumnFormat(g);
            const lxw_col_t col = static_cast<lxw_col_t>(g);
            switch (cell.kind) {
            case kvrepcell::Cell::Number:
            case kvrepcell::Cell::Float:
                error = worksheet_write_number(sheet, row, col, cell.number, code >= 1 && code <= 5 ? codes[code] : nullptr);
                break;
            case kvrepcell::Cell::Date: {
                lxw_datetime when = {cell.year, static_cast<uint8_t>(cell.month), static_cast<uint8_t>(cell.day), 0, 0, 0};
                error = worksheet_write_datetime(sheet, row, col, &when, date);
                break;
            }
            case kvrepcell::Cell::Text: {
                double padded = 0;
                if (type == KV_COL_DOUBLE2)
                    error = worksheet_write_number(sheet, row, col, cell.number,
                                                   code >= 1 && code <= 5 ? codes[code] : twoDecimals);
                else if (PaddedNumber(cell.text, padded))
                    error = worksheet_write_number(sheet, row, col, padded, code >= 1 && code <= 5 ? codes[code] : nullptr);
                else if (!cell.text.empty())
                    error = worksheet_write_string(sheet, row, col, cell.text.c_str(), nullptr);
                break;
            }
            default:
                break;
            }
        }
    }
    // the system's cause of a write the workbook library failed (its own
    // code says only that a file operation failed)
    errno = 0;
    if (error == LXW_NO_ERROR)
        error = workbook_close(book);
    else
        workbook_close(book);
    const int cause = errno;
    if (error != LXW_NO_ERROR) {
        kvfs::Remove(temp);
        CannotWrite(said, cause != 0 ? std::strerror(cause) : lxw_strerror(error));
        return false;
    }
    if (kvfs::Rename(temp, path) != 0) {
        const std::string why = std::strerror(errno);
        kvfs::Remove(temp);
        CannotWrite(said, why);
        return false;
    }
    return true;
}

bool CKvRepView::ExpressExcel(bool allRows)
{
    const std::string folder = S_WorkSubfolder("report");
    if (folder.empty())
        return false;
    const std::string temp = folder + "/listrep.xlsx.tmp" + std::to_string(::getpid());
    int rows = 0;
    if (!WriteWorkbook(temp, allRows, &rows, folder + "/listrep.xlsx"))
        return false;
    // Unlike a workbook replaced at every run, each run's workbook stays:
    // listrep.xlsx, then listrep_2.xlsx and on, and the name is said.
    int failed = 0;
    const std::string path = kvfs::MoveToFreeName(temp, folder + "/listrep", ".xlsx", failed);
    if (path.empty()) {
        kvfs::Remove(temp);
        CannotWrite(folder + "/listrep.xlsx", std::strerror(failed));
        return false;
    }
    const CKvRepData* data = GetTab();
    SetStatusText("The " + Trim(data ? data->GetCaption() : m_strTitle) + " grid was written to " + path);
    // The workbook opens in the desktop's program for it; the current folder stays.
    if (!Open(QUrl::fromLocalFile(QString::fromStdString(path))))
        kvui::ShowMessage("The workbook was written: " + path +
                              "\nNo program on this desktop opens workbooks: open it with a spreadsheet program.",
                          "", KV_MB_OK | KV_MB_ICONINFORMATION);
    return true;
}

// ---------------------------------------------------------------------------
// Cells by title, images

int CKvRepView::FindColumnByTitle(const std::string& title) const
{
    const std::string wanted = Upper(title);
    for (int c = 0; c < static_cast<int>(m_vecTitles.size()); ++c) {
        std::string t = m_vecTitles[static_cast<std::size_t>(c)];
        while (!t.empty() && t.back() == ' ')
            t.pop_back();
        if (Upper(t) == wanted)
            return c;
    }
    return -1;
}

std::string CKvRepView::FindCellText(const std::string& title, int gridRow) const
{
    const int c = FindColumnByTitle(title);
    const void* record = RecordOfRow(gridRow);
    const CKvRepData* data = GetTab();
    if (c < 0 || !record || !data)
        return "";
    const char* field = static_cast<const char*>(record) + data->GetColumnOffset(c);
    return std::string(field, strnlen(field, static_cast<std::size_t>(std::max(0, data->GetColumnSize(c)))));
}

int CKvRepView::FindCellInt(const std::string& title, int gridRow) const
{
    const int c = FindColumnByTitle(title);
    const void* record = RecordOfRow(gridRow);
    const CKvRepData* data = GetTab();
    if (c < 0 || !record || !data)
        return 0;
    int value = 0;
    std::memcpy(&value, static_cast<const char*>(record) + data->GetColumnOffset(c), sizeof value);
    return value;
}

bool CKvRepView::GetSelectedCellText(const std::string& title, std::string& text) const
{
    if (GetRowCount() == 0 || GetSelectedRowCount() != 1)
        return false;
    text = FindCellText(title, GetSelectedRows().front());
    return true;
}

bool CKvRepView::GetSelectedCellInt(const std::string& title, int& value) const
{
    if (GetRowCount() == 0 || GetSelectedRowCount() != 1)
        return false;
    value = FindCellInt(title, GetSelectedRows().front());
    return true;
}

bool CKvRepView::IsImageReport(const std::string& title)
{
    return title == "Log Images" || title == "Directional Images" || title == "Well File Images" ||
           title == "Active Lease Images" || title == "Unit Image File Index";
}

std::string CKvRepView::ImageAddress(const std::string& server, const std::string& title, const std::string& path,
                                     const std::string& fileId)
{
    // A part of the address taken from a row stays one name below the
    // kind's folder: no "..", no absolute path, query or other host.
    auto plain = [](const std::string& part, bool slashes) {
        if (part.empty() || part.find_first_of(slashes ? "?#:" : "?#:/\\") != std::string::npos)
            return false;
        std::string segment;
        for (char ch : part + "/") {
            if (ch == '/' || ch == '\\') {
                if (segment == "." || segment == "..")
                    return false;
                segment.clear();
            } else {
                segment += ch;
            }
        }
        return part.front() != '/' && part.front() != '\\';
    };
    const std::string id = Trim(fileId);
    std::string folder = Trim(path);
    std::replace(folder.begin(), folder.end(), '\\', '/');
    std::string kind;
    if (title == "Directional Images" || title == "Well File Images") {
        if (!plain(folder, true))
            return "";
        kind = "LeaseImages/" + folder + "//";
    } else if (title == "Unit Image File Index") {
        kind = "UnitImages/units/pidatafiles/8/";
    } else if (title == "Active Lease Images") {
        kind = "LeaseImages/Active Leases/PIDataFiles/11/";
    } else {
        return "";
    }
    if (!plain(id, false) || server.empty())
        return "";
    std::string base = server;
    if (base.back() != '/')
        base += '/';
    const QByteArray encoded = QUrl::toPercentEncoding(QString::fromStdString(kind + id), "/");
    return base + encoded.toStdString();
}

void CKvRepView::OpenImageOfSelectedRow(const std::string& title)
{
    if (GetRowCount() == 0) {
        kvui::ShowMessage("No image record.");
        return;
    }
    const int selected = GetSelectedRowCount();
    if (selected == 0) {
        kvui::ShowMessage("Nothing selected. Please select one record");
        return;
    }
    if (selected > 1) {
        kvui::ShowMessage("More than one record selected. Please select one image record");
        return;
    }
    if (!IsImageReport(title) || title == "Log Images")
        return;
    std::string fileId, path;
    GetSelectedCellText("File ID", fileId);
    if (title == "Directional Images" || title == "Well File Images")
        GetSelectedCellText("Path", path);
    const std::string server =
        CKvUtRegistry::GetRegistry(CKvUtRegistry::S_GetHomePath(), "IMAGE_SERVER", false);
    if (server.empty() || server == CKvUtRegistry::NO_VALUE) {
        kvui::ShowMessage("No image server is set (registry value IMAGE_SERVER of " + CKvUtRegistry::S_GetHomePath() +
                          ").");
        return;
    }
    const std::string address = ImageAddress(server, title, path, fileId);
    if (address.empty()) {
        kvui::ShowMessage("The image of this record is not in the image folder of its kind: " + Trim(path) + " " +
                          Trim(fileId));
        return;
    }
    if (!Open(QUrl(QString::fromStdString(address), QUrl::StrictMode)))
        kvui::ShowMessage("Can't open " + address);
}

bool CKvRepView::IsImageRowDownloaded(int gridRow) const
{
    if (!m_pFrame)
        return false;
    auto strip = [](std::string text, bool all) {
        if (all)
            text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return all ? text : Trim(text);
    };
    KvLogImageRow row;
    row.logId = FindCellText("Log ID", gridRow);
    std::string block;
    if (m_strTitle == "Log Images")
        block = FindCellText("Block Number", gridRow);
    else if (m_strTitle == "Well File Images")
        block = std::to_string(FindCellInt("Block Number", gridRow));
    else if (m_strTitle == "Directional Images")
        block = FindCellText("Block", gridRow);
    row.areaBlock = strip(FindCellText("Area Abbr", gridRow), false) + strip(block, true);
    row.well = "well#" + strip(FindCellText("Well Number", gridRow), true) + "(" +
               strip(FindCellText("Well ID", gridRow), false) + ")";
    row.fileId = FindCellText("File ID", gridRow);
    row.title = m_strTitle;
    row.leaseNumber = FindCellText("Lease Number", gridRow);
    row.unitNumber = FindCellText("Unit Number", gridRow);
    return m_pFrame->IsImageDownloaded(row);
}
