// Test support of the report builders (see reportbuilder_support.h).
#include "reportbuilder_support.h"

#include "KvDbDatasetSet.h"
#include "KvDbInfo.h"
#include "KvGenericReportBuilder.h"
#include "KvSettings.h"
#include "KvSettingsManager.h"
#include "kvmessagebox.h"
#include "ora_ident.h"

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace rbtest {

namespace {

// Runs Python with the script and arguments; its standard output, and
// whether it ended with 0.
bool RunPython(const std::string& script, const QStringList& arguments, std::string& out, std::string& err)
{
    QProcess python;
    QStringList all{"-c", QString::fromStdString(script)};
    all += arguments;
    python.start(QString::fromStdString(Python()), all);
    if (!python.waitForStarted(20000)) {
        err = "python3 does not start";
        return false;
    }
    python.closeWriteChannel();
    python.waitForFinished(60000);
    out = python.readAllStandardOutput().toStdString();
    err = python.readAllStandardError().toStdString();
    return python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0;
}

// Lines of text, without their ends.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// %XX-escaped text back (the Python side writes its results so).
std::string Unescape(const std::string& text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

const char* const kSplitScript = R"PY(
import sys, urllib.parse
u = urllib.parse.urlsplit(sys.argv[1])
q = lambda s: urllib.parse.quote(s, safe='')
print(q(u.scheme)); print(q(u.netloc)); print(q(u.path))
for k, v in urllib.parse.parse_qsl(u.query, keep_blank_values=True):
    print(q(k) + ' ' + q(v))
)PY";

const char* const kParseScript = R"PY(
import sys, sqlglot
try:
    trees = sqlglot.parse(sys.argv[1], read='oracle')
    if not trees or any(t is None for t in trees):
        print('nothing parsed'); sys.exit(1)
except Exception as e:
    print(str(e)); sys.exit(1)
)PY";

const char* const kServerScript = R"PY(
import sys, http.server
log = open(sys.argv[1], 'a', buffering=1)
body = b'<html><head><title>Fixture report</title></head><body><p>Fixture report</p></body></html>'
class Handler(http.server.BaseHTTPRequestHandler):
    def do_GET(self):
        log.write(self.path + '\n'); log.flush()
        self.send_response(200)
        self.send_header('Content-Type', 'text/html')
        self.send_header('Content-Length', str(len(body)))
        self.end_headers()
        self.wfile.write(body)
    def log_message(self, *args):
        pass
server = http.server.ThreadingHTTPServer(('127.0.0.1', 0), Handler)
print(server.server_address[1], flush=True)
server.serve_forever()
)PY";

// As a browser sends it: blanks and bytes outside ASCII escaped, the rest
// as written.
const char* const kFetchScript = R"PY(
import sys, urllib.parse, urllib.request
url = urllib.parse.quote(sys.argv[1], safe="!#$%&'()*+,/:;=?@[]~")
sys.stdout.write(urllib.request.urlopen(url, timeout=20).read().decode('utf-8', 'replace'))
)PY";

} // namespace

std::string Python()
{
    static const std::string python = [] {
        return access("/usr/bin/python3", X_OK) == 0 ? std::string("/usr/bin/python3") : std::string("python3");
    }();
    return python;
}

// --- ReportDb --------------------------------------------------------------

ReportDb::ReportDb()
    : ReportDb(300, 400)
{
}

ReportDb::ReportDb(int wells, int blocks)
    : m_nWells(wells)
    , m_nBlocks(blocks)
{
}

ReportDb::~ReportDb() = default;

void ReportDb::SetUp()
{
    GuiDb::SetUp();
    if (IsSkipped() || HasFatalFailure())
        return;
    demodb::Options options;
    const char* binary = std::getenv("TAMBRIN_BINARY_DIR");
    options.home = binary ? binary : "";
    options.oracleHome = (m_home / "oracle").string();
    options.tambrinPassword = demodb::kDefaultTambrinPassword;
    options.ownerPassword = demodb::kDefaultOwnerPassword;
    options.sizes.wells = m_nWells;
    options.sizes.blocks = m_nBlocks;
    demodb::BuildReport report;
    std::string error;
    ASSERT_TRUE(demodb::BuildDemoDatabase(options, report, error)) << error;
    CKvDbInfo info("TAMBRIN", demodb::kDefaultTambrinPassword, "DEMO");
    info.Set11gDB(false);
    CKvDbDatasetSet::Clear();
    UseService("DEMO", demodb::kDefaultTambrinPassword);

    m_capture = std::make_unique<kvui::MessageCapture>();
    manager = std::make_unique<CKvSettingsManager>();
    CKvGenericReportBuilder::S_SetSettingsMgr(manager.get());
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::NO_SERVER_NAME);
    kvrpt::SetRecorder(&recorder);
}

void ReportDb::TearDown()
{
    kvrpt::SetRecorder(nullptr);
    CKvGenericReportBuilder::S_SetSettingsMgr(nullptr);
    CKvGenericReportBuilder::S_SetServerName(CKvGenericReportBuilder::SERVER_NOT_INITIALIZED);
    manager.reset();
    m_capture.reset();
    GuiDb::TearDown();
}

CKvSettings& ReportDb::Store(E_Layer layer)
{
    if (!manager->GetLayerSettings(layer))
        manager->LoadLayer(layer, "");
    CKvSettings* store = manager->GetLayerSettings(layer);
    EXPECT_NE(store, nullptr) << "layer " << static_cast<int>(layer) << " has no store";
    return *store;
}

void ReportDb::UseDataset(E_Layer layer, const std::string& dataset, const std::string& format)
{
    CKvSettings& store = Store(layer);
    store.SetVecString("POST_LIST", {"Post#1"});
    store.SetVecString("Post#1\\USET_LIST", {"USET#1"});
    store.SetString("Post#1\\USET#1\\DATASET", dataset);
    if (!format.empty())
        store.SetString("Post#1\\RPT_FORMAT", format);
}

long ReportDb::Count(const std::string& query)
{
    const auto rows = Rows(query);
    if (rows.empty() || rows[0].empty())
        return -1;
    return std::strtol(rows[0][0].c_str(), nullptr, 10);
}

long ReportDb::CountWhere(const std::string& from, const std::string& clause)
{
    return Count("select count(*) from " + from + " where " + clause);
}

std::vector<std::string> ReportDb::StoredIds(const std::string& reportId)
{
    std::vector<std::string> ids;
    for (const auto& row : Rows("select refnum from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = " +
                                kvora::QuoteLiteral(CKvGenericReportBuilder::S_GetComputerID()) +
                                " and report_id = " + kvora::QuoteLiteral(reportId)))
        ids.push_back(row.at(0));
    std::sort(ids.begin(), ids.end());
    return ids;
}

std::vector<std::string> ReportDb::Messages() const
{
    return m_capture ? m_capture->Texts() : std::vector<std::string>();
}

// --- outside checks ----------------------------------------------------------

bool ParsesAsOracle(const std::string& sql, std::string& error)
{
    std::string out;
    const bool parsed = RunPython(kParseScript, {QString::fromStdString(sql)}, out, error);
    if (!parsed)
        error = out + error;
    return parsed;
}

std::string UrlParts::Value(const std::string& name) const
{
    for (const auto& [key, value] : query)
        if (key == name)
            return value;
    return std::string();
}

bool UrlParts::Has(const std::string& name) const
{
    return std::any_of(query.begin(), query.end(), [&name](const auto& kv) { return kv.first == name; });
}

UrlParts SplitUrl(const std::string& url)
{
    UrlParts parts;
    std::string out, err;
    EXPECT_TRUE(RunPython(kSplitScript, {QString::fromStdString(url)}, out, err)) << err;
    const std::vector<std::string> lines = Lines(out);
    if (lines.size() < 3)
        return parts;
    parts.scheme = Unescape(lines[0]);
    parts.netloc = Unescape(lines[1]);
    parts.path = Unescape(lines[2]);
    for (size_t i = 3; i < lines.size(); ++i) {
        const size_t blank = lines[i].find(' ');
        parts.query.emplace_back(Unescape(lines[i].substr(0, blank)),
                                 blank == std::string::npos ? std::string() : Unescape(lines[i].substr(blank + 1)));
    }
    return parts;
}

// --- FixtureServer -----------------------------------------------------------

const char* const FixtureServer::PAGE_TEXT = "Fixture report";

struct FixtureServer::Process
{
    QProcess process;
};

FixtureServer::FixtureServer()
    : m_process(std::make_unique<Process>())
{
    m_log = std::filesystem::temp_directory_path() /
            ("rbtest_server_" + std::to_string(::getpid()) + "_" + std::to_string(reinterpret_cast<uintptr_t>(this)) +
             ".log");
    std::filesystem::remove(m_log);
    QProcess& p = m_process->process;
    p.start(QString::fromStdString(Python()),
            {"-c", kServerScript, QString::fromStdString(m_log.string())});
    if (!p.waitForStarted(20000))
        return;
    QByteArray line;
    while (!line.contains('\n') && p.waitForReadyRead(20000))
        line += p.readAllStandardOutput();
    m_nPort = line.trimmed().toInt();
}

FixtureServer::~FixtureServer()
{
    QProcess& p = m_process->process;
    if (p.state() != QProcess::NotRunning) {
        p.kill();
        p.waitForFinished(5000);
    }
    std::error_code ec;
    std::filesystem::remove(m_log, ec);
}

std::string FixtureServer::Host() const
{
    return "127.0.0.1:" + std::to_string(m_nPort);
}

std::vector<std::string> FixtureServer::Requests() const
{
    std::ifstream in(m_log, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return Lines(ss.str());
}

std::string FixtureServer::Fetch(const std::string& url)
{
    std::string out, err;
    EXPECT_TRUE(RunPython(kFetchScript, {QString::fromStdString(url)}, out, err)) << err;
    return out;
}

} // namespace rbtest
