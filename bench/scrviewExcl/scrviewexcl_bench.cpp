// The spreadsheet loader: a 20-column report of 100,000 rows from its
// exchange files to a workbook, against a bare constant-memory write of the
// same typed cells (held in memory, no reading or parsing); and the peak
// memory of a loader run at 10,000 and at 100,000 rows, each measured in a
// process of its own.
#include "bench_ratio.h"

#include "ScrviewExclBook.h"

#include "kvmessagebox.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kColumns = 20;
// Report column types of the columns: text, text kept as written, dates,
// and general numbers of several forms.
constexpr int kTypes[kColumns] = {0, 12, 11, 5, 6, 10, 0, 4, 8, 11, 5, 0, 6, 12, 4, 8, 10, 0, 5, 4};

std::string CellText(int row, int col)
{
    char text[64];
    switch (col % 10) {
    case 0:
        std::snprintf(text, sizeof text, "%012d", 177090000 + row);
        break;
    case 1:
        std::snprintf(text, sizeof text, "OCS-G %05d", row % 40000);
        break;
    case 2:
        std::snprintf(text, sizeof text, "%02d/%02d/%04d", row % 12 + 1, row % 28 + 1, 1950 + row % 70);
        break;
    case 3:
        std::snprintf(text, sizeof text, "%d", (row * 37) % 25000);
        break;
    case 4:
        std::snprintf(text, sizeof text, "%d,%03d.%02d", row % 900 + 1, row % 1000, row % 100);
        break;
    case 5:
        std::snprintf(text, sizeof text, "%d%%", row % 100);
        break;
    case 6:
        std::snprintf(text, sizeof text, "Operator %d Offshore LLC", row % 500);
        break;
    case 7:
        std::snprintf(text, sizeof text, "%.3f", row * 0.731);
        break;
    case 8:
        std::snprintf(text, sizeof text, "%d", row);
        break;
    default:
        std::snprintf(text, sizeof text, "%s", row % 3 ? "PRODUCING" : "SHUT-IN");
        break;
    }
    return text;
}

// The exchange files of one report of `rows` rows, once per size.
std::string ReportFolder(int rows)
{
    static std::map<int, std::string> folders;
    auto found = folders.find(rows);
    if (found != folders.end())
        return found->second;
    const fs::path root = fs::temp_directory_path() / ("bench_scrviewexcl_" + std::to_string(::getpid()) + "_" +
                                                       std::to_string(rows));
    fs::create_directories(root / "OutPut");
    std::ofstream(root / "OutPut" / "temfile.txt", std::ios::binary) << "1\r\nwell\r\n";
    std::string header = "Wells - List Report\r\n" + std::to_string(kColumns) + "\t" + std::to_string(rows) + "\t\r\n";
    std::string widths;
    for (int c = 0; c < kColumns; ++c) {
        header += std::to_string(kTypes[c]) + "\t";
        widths += "12\t";
    }
    std::ofstream(root / "OutPut" / "well.hdr", std::ios::binary) << header << "\r\n" << widths << "\r\n";
    std::ofstream data(root / "OutPut" / "well.txt", std::ios::binary);
    for (int c = 0; c < kColumns; ++c)
        data << "Column " << c + 1 << "\t";
    data << "\r\n";
    std::string line;
    for (int r = 0; r < rows; ++r) {
        line.clear();
        for (int c = 0; c < kColumns; ++c)
            line += (c ? "\t" : "") + CellText(r, c);
        data << line << "\r\n";
    }
    folders[rows] = root.string();
    return root.string();
}

void RemoveWorkbooks(const std::string& folder)
{
    for (const auto& entry : fs::directory_iterator(fs::path(folder) / "OutPut"))
        if (entry.path().extension() == ".xlsx")
            fs::remove(entry.path());
}

std::string LoadOnce(const std::string& folder)
{
    return scrviewexcl::Run(folder, [](const std::string&, std::string&) { return true; }, "bench");
}

void BM_LoadReport(benchmark::State& state)
{
    const std::string folder = ReportFolder(static_cast<int>(state.range(0)));
    kvui::MessageCapture capture;
    for (auto _ : state) {
        const std::string book = LoadOnce(folder);
        if (book.empty() || capture.Count() != 0)
            state.SkipWithError("the loader failed");
        state.PauseTiming();
        RemoveWorkbooks(folder);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_LoadReport)->Arg(100000)->Unit(benchmark::kMillisecond);

// The same cells, typed beforehand.
struct BareCell
{
    enum Kind { Text, Number, Date } kind;
    std::string text;
    double number = 0;
    lxw_datetime date = {};
    int format = 0; // 0 none, 1 text, 2 date, 3 grouped decimals, 4 percent
};

std::vector<BareCell> TypedRow(int row)
{
    std::vector<BareCell> cells;
    for (int c = 0; c < kColumns; ++c) {
        const std::string text = CellText(row, c);
        BareCell cell{BareCell::Text, text};
        const int type = kTypes[c];
        if (type == 0 || type == 12) {
            cell.format = 1;
        } else if (type == 11) {
            int m = 0, d = 0, y = 0;
            std::sscanf(text.c_str(), "%d/%d/%d", &m, &d, &y);
            cell.kind = BareCell::Date;
            cell.date = {y, static_cast<uint8_t>(m), static_cast<uint8_t>(d), 0, 0, 0};
            cell.format = 2;
        } else if (c % 10 == 4) {
            std::string plain = text;
            plain.erase(std::remove(plain.begin(), plain.end(), ','), plain.end());
            cell.kind = BareCell::Number;
            cell.number = std::strtod(plain.c_str(), nullptr);
            cell.format = 3;
        } else if (c % 10 == 5) {
            cell.kind = BareCell::Number;
            cell.number = std::strtod(text.c_str(), nullptr) / 100;
            cell.format = 4;
        } else {
            char* end = nullptr;
            const double value = std::strtod(text.c_str(), &end);
            if (end && *end == 0) {
                cell.kind = BareCell::Number;
                cell.number = value;
            }
        }
        cells.push_back(std::move(cell));
    }
    return cells;
}

void BM_BareWrite(benchmark::State& state)
{
    const int rows = static_cast<int>(state.range(0));
    std::vector<std::vector<BareCell>> table;
    table.reserve(static_cast<std::size_t>(rows));
    for (int r = 0; r < rows; ++r)
        table.push_back(TypedRow(r));
    const std::string folder = ReportFolder(rows) + "/OutPut";
    const std::string path = folder + "/bare.xlsx";
    for (auto _ : state) {
        lxw_workbook_options options = {};
        options.constant_memory = LXW_TRUE;
        std::string tmpdir = folder;
        options.tmpdir = tmpdir.data();
        lxw_workbook* book = workbook_new_opt(path.c_str(), &options);
        lxw_format* formats[5] = {nullptr};
        const char* codes[5] = {nullptr, "@", "mm/dd/yyyy", "#,##0.00", "0%"};
        for (int f = 1; f < 5; ++f) {
            formats[f] = workbook_add_format(book);
            format_set_num_format(formats[f], codes[f]);
        }
        lxw_worksheet* sheet = workbook_add_worksheet(book, "Wells - List Report");
        for (int c = 0; c < kColumns; ++c)
            worksheet_write_string(sheet, 0, static_cast<lxw_col_t>(c), ("Column " + std::to_string(c + 1)).c_str(),
                                   nullptr);
        for (int r = 0; r < rows; ++r) {
            const std::vector<BareCell>& row = table[static_cast<std::size_t>(r)];
            for (int c = 0; c < kColumns; ++c) {
                const BareCell& cell = row[static_cast<std::size_t>(c)];
                const lxw_row_t at = static_cast<lxw_row_t>(r + 1);
                const lxw_col_t col = static_cast<lxw_col_t>(c);
                if (cell.kind == BareCell::Number)
                    worksheet_write_number(sheet, at, col, cell.number, formats[cell.format]);
                else if (cell.kind == BareCell::Date)
                    worksheet_write_datetime(sheet, at, col, const_cast<lxw_datetime*>(&cell.date), formats[2]);
                else
                    worksheet_write_string(sheet, at, col, cell.text.c_str(), formats[cell.format]);
            }
        }
        for (int c = 0; c < kColumns; ++c)
            worksheet_set_column(sheet, static_cast<lxw_col_t>(c), static_cast<lxw_col_t>(c), 14, nullptr);
        if (workbook_close(book) != LXW_NO_ERROR)
            state.SkipWithError("the bare write failed");
        state.PauseTiming();
        fs::remove(path);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BareWrite)->Arg(100000)->Unit(benchmark::kMillisecond);

// Peak resident memory of a loader run in a fresh process of this program
// (its own VmHWM, which an exec starts afresh: the parent's pages do not count).
void BM_PeakMemory(benchmark::State& state)
{
    const std::string folder = ReportFolder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        int out[2];
        if (::pipe(out) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::dup2(out[1], 1);
            ::close(out[0]);
            ::close(out[1]);
            const char* argv[] = {"/proc/self/exe", "--load-once", folder.c_str(), nullptr};
            ::execv(argv[0], const_cast<char* const*>(argv));
            ::_exit(127);
        }
        ::close(out[1]);
        std::string text;
        char buffer[256];
        for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;)
            text.append(buffer, static_cast<std::size_t>(n));
        ::close(out[0]);
        int status = -1;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
            state.SkipWithError("the loader process failed");
        state.counters["peak_kb"] = std::atof(text.c_str());
    }
    RemoveWorkbooks(folder);
}
BENCHMARK(BM_PeakMemory)->Arg(10000)->Arg(100000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--load-once") == 0) {
        if (LoadOnce(argv[2]).empty())
            return 1;
        // the process's peak resident set, in kB
        std::ifstream status("/proc/self/status");
        for (std::string line; std::getline(status, line);)
            if (line.rfind("VmHWM:", 0) == 0)
                std::printf("%s\n", line.substr(6).c_str());
        return 0;
    }
    benchratio::Reporter reporter;
    benchratio::Run(argc, argv, reporter, {"--benchmark_repetitions=3"});
    reporter.PrintRatio("loader / bare libxlsxwriter write, 100,000 rows", "BM_LoadReport/100000",
                        "BM_BareWrite/100000", "goal at most 1.5");
    double small = 0, large = 0, low = 0, high = 0;
    if (reporter.CounterRange("BM_PeakMemory/10000", "peak_kb", small, low, high) &&
        reporter.CounterRange("BM_PeakMemory/100000", "peak_kb", large, low, high) && small > 0)
        std::printf("peak memory 100,000 rows / 10,000 rows = %.2f (goal at most 1.2); %.0f kB and %.0f kB\n",
                    large / small, large, small);
    for (int rows : {10000, 100000})
        fs::remove_all(ReportFolder(rows));
    return 0;
}
