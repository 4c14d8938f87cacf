// What the map program, the layer data sets and the well loader make, as
// hashes: one line "<sha256> <output>" per output, so that the lists of two
// trees can be compared line for line (scripts/result-hashes.sh).  Made from
// the demo database and the loaders' sample files:
//   map    the Gulf of Mexico region map built twice as the benchmark builds
//          it: the SQL the second build ran, the saved map's files, every
//          file of the work folder (the layers' spill files, the display
//          lists' swap files), the vertices and the picture of a redraw, the
//          print (PDF) and the CGM with the questions they asked, the
//          shapefile export, and the picture of the saved map opened again;
//   sets   the data sets of 30 layer kinds: their statements and spill files;
//   wells  the 100,000-well Halvik file and every Halvik sample file loaded
//          into a new dataset (each file also twice in a row, the second
//          copy updating the first): every row of every table the loads
//          made, with its types, the console and the files the loader wrote.
// A path under the temporary folders, the user's home or a clock time in a
// text is replaced by a fixed word before the hash; with RESULTS_KEEP set to a
// folder, each output is also written there as hashed.  Run with a display:
//   xvfb-run -a build/bench/bench_results map|sets|wells
#include "region_map.h" // first: the demo model's names clash with Qt's macros

#include "KvGuiPrintControl.h"
#include "KvGuiSizingDlg.h"
#include "TambrinPCIds.h"
#include "gl_reference.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "layer_sets.h"
#include "sql_capture.h"
#include "well_load.h"
#include "wizard_scripts.h"

#include <QAbstractButton>
#include <QPageSize>
#include <QPrinter>

#include <nettle/sha2.h>

#include <GL/gl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// The words put in place of what differs from run to run.
struct Normal
{
    std::vector<std::pair<std::string, std::string>> paths; // (path, word), longest first

    void Add(const fs::path& path, const std::string& word)
    {
        if (path.empty())
            return;
        paths.emplace_back(path.string(), word);
        std::sort(paths.begin(), paths.end(),
                  [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    }

    std::string Apply(std::string bytes) const
    {
        for (const auto& [path, word] : paths)
            for (std::size_t at = bytes.find(path); at != std::string::npos; at = bytes.find(path, at + word.size()))
                bytes.replace(at, path.size(), word);
        // the name of a temporary folder made by mkdtemp, wherever it stands
        static const std::regex temporary(R"((tambrinbench|resulthashes|kvdbbench|xudbmgr-bench-)[A-Za-z0-9]{6})");
        bytes = std::regex_replace(bytes, temporary, "$1XXXXXX");
        // a swap folder of the display lists, named by the process
        static const std::regex swap(R"(svm-\d+-[A-Za-z0-9]{6})");
        bytes = std::regex_replace(bytes, swap, "svm-XXXXXX");
        // clock times and dates of the run
        static const std::regex clock(R"(\b\d{1,2}:\d{1,2}:\d{1,2}(\.\d+)?\b)");
        static const std::regex pdfDate(R"(\(D:\d{14}[^)]*\))");
        static const std::regex date(R"(\b\d{1,2}[-/]\d{1,2}[-/]\d{4}\b|\b\d{4}-\d\d-\d\d\b)");
        bytes = std::regex_replace(bytes, clock, "<time>");
        bytes = std::regex_replace(bytes, pdfDate, "(<date>)");
        return std::regex_replace(bytes, date, "<date>");
    }
};

Normal g_normal;
// Where each output is kept as hashed (RESULTS_KEEP), to see what differs.
fs::path g_keep;

std::string Hex(const unsigned char* digest, std::size_t size)
{
    static const char* const digits = "0123456789abcdef";
    std::string text;
    for (std::size_t i = 0; i < size; ++i) {
        text += digits[digest[i] >> 4];
        text += digits[digest[i] & 15];
    }
    return text;
}

void Print(const std::string& name, const std::string& bytes)
{
    const std::string normal = g_normal.Apply(bytes);
    sha256_ctx ctx;
    sha256_init(&ctx);
    sha256_update(&ctx, normal.size(), reinterpret_cast<const uint8_t*>(normal.data()));
    unsigned char digest[SHA256_DIGEST_SIZE];
    sha256_digest(&ctx, sizeof digest, digest);
    std::printf("%s %zu %s\n", Hex(digest, sizeof digest).c_str(), normal.size(), name.c_str());
    std::fflush(stdout);
    if (!g_keep.empty()) {
        const fs::path kept = g_keep / name;
        fs::create_directories(kept.parent_path());
        std::ofstream(kept, std::ios::binary) << normal;
    }
}

std::string ReadFile(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Every file under `folder`, by its path there (names normalized too).
void PrintFolder(const std::string& tag, const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file())
            files.push_back(it->path());
    std::vector<std::pair<std::string, fs::path>> named;
    for (const fs::path& file : files)
        named.emplace_back(g_normal.Apply(fs::relative(file, folder).string()), file);
    std::sort(named.begin(), named.end());
    for (const auto& [name, file] : named)
        Print(tag + "/" + name, ReadFile(file));
}

std::string Lines(const std::vector<std::string>& lines)
{
    std::string all;
    for (const std::string& line : lines)
        all += line + "\n";
    return all;
}

template <class T> std::string Bytes(const std::vector<T>& values)
{
    return std::string(reinterpret_cast<const char*>(values.data()), values.size() * sizeof(T));
}

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "results: %s\n", message.c_str());
    std::exit(2);
}

// --- the region map ------------------------------------------------------

void PressOk(kvui::KvDialog& dialog)
{
    dialog.Item<QAbstractButton>(kvui::IDOK)->click();
}

// A modal dialog of `resource` answered OK once it shows.
class AnswerOk
{
public:
    explicit AnswerOk(int resource)
        : m_script([resource](kvui::KvDialog& d) { return d.ResourceId() == resource; }, PressOk)
    {
    }

private:
    kvui::ModalScript<kvui::KvDialog> m_script;
};

void RegionMap()
{
    kvui::MessageCapture boxes; // each box takes its default answer, and is listed
    regionmap::Program map("resulthashes");
    g_normal.Add(map.Work().parent_path(), "<root>");
    const std::vector<std::string> statements = sqlcapture::Capture("resulthashes", [&] { map.Build(); });
    Print("map/sql", Lines(statements));
    Print("map/boxes-of-the-builds", Lines(boxes.Texts()));
    boxes.Clear();
    const fs::path saved = map.SavedMap();
    PrintFolder("map/saved", saved.parent_path());
    PrintFolder("map/work-after-build", map.Work());

    glreference::Vertices vertices;
    vertices.Capture(map.GL(), [&] { map.Map().Redraw(L_ALL_LAYERS, 99, 99, regionmap::kAllCultures); });
    Print("map/redraw-lines", Bytes(vertices.lines));
    Print("map/redraw-triangles", Bytes(vertices.triangles));
    const auto pixels = [&] {
        std::vector<unsigned char> rgba(static_cast<std::size_t>(map.Width()) * map.Height() * 4);
        map.GL().Start();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, map.Width(), map.Height(), GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        return Bytes(rgba);
    };
    map.Redraw();
    Print("map/redraw-picture", pixels());

    CKvDispView* view = map.View();
    QPrinter printer(QPrinter::HighResolution);
    const fs::path pdf = map.Work() / "results-print.pdf";
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
    printer.setPageSize(QPageSize(QPageSize::Letter));
    view->SetPrinter(&printer);
    {
        AnswerOk answer(CKvGuiPrintControl::IDD);
        view->OnFilePrint(true);
    }
    view->SetPrinter(nullptr);
    Print("map/boxes-of-the-print", Lines(boxes.Texts()));
    boxes.Clear();
    {
        AnswerOk answer(CKvGuiSizingDlg::IDD);
        const fs::path cgm = map.Work() / "results-map.cgm";
        view->BuildCGM(CKvDispDoc::STATE_MAP_BUILT, cgm.string(), cgm.filename().string());
    }
    Print("map/boxes-of-the-cgm", Lines(boxes.Texts()));
    boxes.Clear();
    {
        temptest::ExportScript script("ESRI Shapefile");
        map.Doc()->OnCmdMsg(tambrin::ID_EXPORT);
    }
    Print("map/boxes-of-the-export", Lines(boxes.Texts()));
    boxes.Clear();
    PrintFolder("map/work-after-outputs", map.Work());

    map.ShowTemplate();
    map.Open(saved.string());
    Print("map/opened-picture", pixels());
    Print("map/boxes-of-the-open", Lines(boxes.Texts()));
}

// --- the layer data sets ---------------------------------------------------

void LayerSets()
{
    kvui::MessageCapture boxes;
    layersets::Map sets;
    g_normal.Add(sets.Work().parent_path(), "<root>");
    Print("sets/sql", Lines(sets.StatementTexts()));
    std::string counts;
    for (const auto& [layer, count] : sets.ItemsPerLayer())
        counts += layer + " " + std::to_string(count) + "\n";
    Print("sets/items", counts);
    sets.CloseFiles();
    PrintFolder("sets/work", sets.Work());
    Print("sets/boxes", Lines(boxes.Texts()));
}

// --- the well loads --------------------------------------------------------

std::string ColumnText(sqlite3_stmt* q, int column)
{
    const unsigned char* text = sqlite3_column_text(q, column);
    return text ? std::string(reinterpret_cast<const char*>(text), static_cast<std::size_t>(sqlite3_column_bytes(q, column)))
                : std::string();
}

// Every row of every table of the dataset BENCH (ordered by all its columns),
// each value with its type as SQLite holds it, after the tables' and
// indexes' texts.
std::string DumpTables(const std::string& database)
{
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(database.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
        Fail("cannot open " + database);
    std::ostringstream out;
    std::vector<std::string> tables;
    sqlite3_stmt* q = nullptr;
    sqlite3_prepare_v2(db, "SELECT type, name, sql FROM sqlite_master WHERE tbl_name LIKE 'BENCH%' ORDER BY name", -1,
                       &q, nullptr);
    while (q && sqlite3_step(q) == SQLITE_ROW) {
        if (ColumnText(q, 0) == "table")
            tables.push_back(ColumnText(q, 1));
        out << ColumnText(q, 1) << ": " << ColumnText(q, 2) << "\n";
    }
    sqlite3_finalize(q);
    for (const std::string& table : tables) {
        out << "== " << table << "\n";
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"").c_str(), -1, &q, nullptr);
        const int n = q ? sqlite3_column_count(q) : 0;
        sqlite3_finalize(q);
        std::string order;
        for (int c = 1; c <= n; ++c)
            order += (c > 1 ? ", " : " ORDER BY ") + std::to_string(c);
        sqlite3_prepare_v2(db, ("SELECT * FROM \"" + table + "\"" + order).c_str(), -1, &q, nullptr);
        while (q && sqlite3_step(q) == SQLITE_ROW) {
            for (int c = 0; c < n; ++c) {
                switch (sqlite3_column_type(q, c)) {
                case SQLITE_NULL: out << "NULL"; break;
                case SQLITE_INTEGER: out << "i" << sqlite3_column_int64(q, c); break;
                case SQLITE_FLOAT: {
                    char text[40];
                    std::snprintf(text, sizeof text, "f%.17g", sqlite3_column_double(q, c));
                    out << text;
                    break;
                }
                default: out << "'" << ColumnText(q, c) << "'"; break;
                }
                out << (c + 1 < n ? "|" : "\n");
            }
        }
        sqlite3_finalize(q);
    }
    sqlite3_close_v2(db);
    return out.str();
}

void WellLoads(const std::string& samples)
{
    char pattern[] = "/tmp/resulthashesXXXXXX";
    if (!mkdtemp(pattern))
        Fail("no temporary folder");
    const fs::path folder = pattern;
    g_normal.Add(folder, "<root>");
    const fs::path cwd = fs::current_path();
    fs::current_path(folder);
    kvora::SetOracleHome(folder.string());
    std::string message;
    kvora::CreateService("BENCH", "bench", message);
    kvora::CreateUser("BENCH", "TAMBRIN", "tambrin", message);
    OraLogon("TAMBRIN", "tambrin", "BENCH");
    xudbmgr::logon.user = "TAMBRIN";
    const fs::path console = folder / "console.txt";
    setenv("XU_BENCH_LOG", console.c_str(), 1);

    std::vector<std::pair<std::string, std::string>> files; // (name, path)
    const std::string wells = (folder / "wells.dat").string();
    std::string error;
    vendorsamples::WriteLines(wells, vendorsamples::HalvikFile(vendorsamples::SyntheticWells(wellbench::kWells)),
                              error);
    files.emplace_back("synthetic-100000", wells);
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(samples))
        if (entry.path().filename().string().rfind("halvik_", 0) == 0)
            found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    for (const fs::path& sample : found) {
        files.emplace_back(sample.stem().string(), sample.string());
        // the same wells twice in one file: added, then updated
        const std::string twice = (folder / (sample.stem().string() + "_twice.dat")).string();
        const std::string text = ReadFile(sample);
        std::ofstream(twice, std::ios::binary) << text << (text.empty() || text.back() == '\n' ? "" : "\n") << text;
        files.emplace_back(sample.stem().string() + "-twice", twice);
    }
    const std::string database = (folder / "bench" / "tambrin.db").string();
    for (const auto& [name, path] : files) {
        wellbench::DropWellTables();
        std::set<fs::path> before;
        for (const auto& entry : fs::directory_iterator(folder))
            before.insert(entry.path());
        wellbench::LoadWells(path);
        kvora::esql::DefaultContext().Commit(false);
        Print("wells/" + name + "/tables", DumpTables(database));
        Print("wells/" + name + "/console", ReadFile(console));
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.is_regular_file() && !before.count(entry.path()) && entry.path() != console &&
                entry.path().string().find("tambrin.db") == std::string::npos) {
                Print("wells/" + name + "/file/" + entry.path().filename().string(), ReadFile(entry.path()));
                fs::remove(entry.path());
            }
    }
    wellbench::DropWellTables();
    kvora::esql::DefaultContext().Rollback(true);
    fs::current_path(cwd);
    std::error_code ec;
    fs::remove_all(folder, ec);
}

} // namespace

int main(int argc, char** argv)
{
    const std::string part = argc > 1 ? argv[1] : "";
    if (const char* home = std::getenv("HOME"))
        g_normal.Add(home, "<home>");
    if (const char* keep = std::getenv("RESULTS_KEEP"))
        g_keep = keep;
    if (part == "map") {
        CTambrinPCQtApp app(argc, argv);
        RegionMap();
    } else if (part == "sets") {
        LayerSets();
    } else if (part == "wells") {
        WellLoads(argc > 2 ? argv[2] : RESULTS_SAMPLES);
    } else {
        std::fprintf(stderr, "usage: %s map|sets|wells\n", argv[0]);
        return 2;
    }
    return 0;
}
