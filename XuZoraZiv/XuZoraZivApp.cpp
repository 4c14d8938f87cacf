// The corner library of the outside editor: one connection object kept by
// the application, a debug log restarted by every call.
#include "XuZoraZiv_p.h"

#include "KvBlockCorners.h"
#include "KvDbAbsDataMgr.h"
#include "KvDbEngine.h"
#include "KvDbInfo.h"
#include "KvMisc.h"
#include "KvEditorKey.h"
#include "KvUtRegistry.h"
#include "XuZoraZiv.h"
#include "kvfs.h"
#include "kvmsgbox.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <exception>

namespace xuzoraziv {

namespace {

constexpr const char* kLogName = "ZoraZiv\\XuZoraZiv.log";
constexpr const char* kFirstLine = "DEBUG XuZoraZiv-externZoraZiv 12345";

std::string Printf(const char* format, double a, double b, char c)
{
    char line[128];
    std::snprintf(line, sizeof line, format, a, b, c);
    return line;
}

std::string ResultLine(int type, int ne, int se, int sw, int nw)
{
    char line[128];
    std::snprintf(line, sizeof line, "blktype=%d, ne=%d, se=%d, sw=%d, nw=%d", type, ne, se, sw, nw);
    return line;
}

} // namespace

App& App::Instance()
{
    static App app;
    return app;
}

void App::Log(const std::string& text, bool fresh)
{
    CKvMisc::WriteLogMsg(kLogName, text, fresh ? 1 : 0);
}

std::string App::LogPath()
{
    return CKvUtRegistry::S_GetUserWorkPath(kLogName);
}

void App::InitApplication()
{
    m_pDb = nullptr;
}

bool App::InitInstance()
{
    InitDbEngineDll();
    KvUseEditorKey();
    const std::string folder = CKvUtRegistry::S_GetUserWorkPath("ZoraZiv");
    if (!folder.empty()) {
        const std::string native = kvfs::NativePath(folder);
        // the log is then not written: said, and the start-up goes on
        if (!kvfs::IsFolder(native) && kvfs::MakeFolder(native) != 0)
            std::fprintf(stderr, "%s\n", kvfs::FolderNotMade(native, std::error_code(errno, std::generic_category())).c_str());
    }
    Log(kFirstLine, true);
    // The database engine is linked in: its loading always succeeds.
    Log("Open KvDbEngine.dll successfully");
    return true;
}

void App::ExitInstance()
{
    if (!m_pDb)
        return;
    try {
        m_pDb->FreeData();
        m_pDb->Set11gDB(false);
        m_pDb->Disconnect();
    } catch (const std::exception&) {
    }
    m_pDb.reset();
}

bool App::KV_Connect(const std::string& user, const std::string& password, const std::string& service)
{
    Log("Begin CXuZoraZivApp::KV_Connect");
    try {
        if (!m_pDb)
            m_pDb = std::make_unique<CKvDbAbsDataMgr>(1);
        if (m_pDb->IsConnected())
            m_pDb->Disconnect();
        std::string lower = password;
        std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
        CKvDbInfo info(user, lower, service);
        m_pDb->SetDbInfo(info);
        m_pDb->Connect();
        Log(m_pDb->IsConnected() ? "Connect DB successfully" : "Unable to connect DB");
    } catch (const CKvException& e) {
        Log(e.GetErrorMessage(false, false));
        Log("user " + user + ", service " + service);
        m_strLastError = e.GetErrorMessage(false, false);
    }
    Log("End CXuZoraZivApp::KV_Connect");
    return m_pDb && m_pDb->IsConnected();
}

bool App::rd_lbval_new(const kvcorners::BlockArgs& args, const std::string& user, const std::string& password,
                       const std::string& service, std::vector<kvcorners::Vertex>& vertices)
{
    Log("In function rd_lbval_new");
    const std::string vertexSql = kvcorners::VertexSql(args, false);
    if (args.ext.empty())
        Log(vertexSql);
    m_strLastError.clear();
    if (!KV_Connect(user, password, service)) {
        Log("attempting connection as ");
        Log(user);
        Log(service);
        if (!KV_Connect(user, password, service)) {
            // A second failure is shown; the caller gets type -1 instead of an
            // empty block's 0 (a failed logon must be told apart from it).
            KvShowMessage(m_strLastError.empty() ? "Unable to connect DB" : m_strLastError.c_str(), "XuZoraZiv",
                          KV_MB_OK);
            return false;
        }
    }
    try {
        Log(vertexSql);
        Log(" QUERY... ");
        const int rows = m_pDb->Select(vertexSql);
        Log(" DONE QUERY... ");
        for (int r = 0; r < rows; ++r) {
            kvcorners::Vertex v;
            v.lon = std::strtod(m_pDb->GetItem(r, 0), nullptr);
            v.lat = std::strtod(m_pDb->GetItem(r, 1), nullptr);
            const char* type = m_pDb->GetItem(r, 2);
            v.type = type[0] ? type[0] : ' ';
            vertices.push_back(v);
            Log(Printf("%f,%f, %c", v.lon, v.lat, v.type));
        }
        m_pDb->FreeData();
        const std::string zoneSql = kvcorners::ZoneSql(args, false);
        Log(zoneSql);
        int zone = 0;
        if (m_pDb->Select(zoneSql) > 0)
            zone = static_cast<int>(std::strtol(m_pDb->GetItem(0, 0), nullptr, 10));
        m_pDb->FreeData();
        kvcorners::ToGrid(vertices, zone);
        for (const kvcorners::Vertex& v : vertices)
            Log(Printf("%f,%f, %c", v.x, v.y, v.type));
    } catch (const CKvException& e) {
        KvShowMessage(e.GetErrorMessage(false, false).c_str(), "XuZoraZiv", KV_MB_OK);
        if (m_pDb->IsConnected())
            m_pDb->Disconnect();
    }
    Log("OUT function rd_lbval_new");
    return true;
}

void App::Loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se, int* sw,
                  int* nw, const char* user, const char* password, const char* service)
{
    Log(kFirstLine, true);
    Log(LogPath());
    Log("before calling rd_lbval_new");
    Log(ResultLine(type ? *type : 0, ne ? *ne : 0, se ? *se : 0, sw ? *sw : 0, nw ? *nw : 0));
    Log("calling rd_lbval_new");
    const kvcorners::BlockArgs args = kvcorners::ReadBlockArgs(area, block, ext);
    std::vector<kvcorners::Vertex> vertices;
    const bool read = rd_lbval_new(args, user ? user : "", password ? password : "", service ? service : "", vertices);
    Log("return from rd_lbval_new");
    float xmax = -1e9f, xmin = 1e9f, ymax = -1e9f, ymin = 1e9f;
    for (const kvcorners::Vertex& v : vertices) {
        Log(Printf("%f,%f, %c", v.x, v.y, v.type));
        xmax = std::max(xmax, v.x);
        xmin = std::min(xmin, v.x);
        ymax = std::max(ymax, v.y);
        ymin = std::min(ymin, v.y);
    }
    char line[200];
    std::snprintf(line, sizeof line, "pt_x_max=%f, pt_x_min=%f, pt_y_max=%f, pt_y_min=%f", xmax, xmin, ymax, ymin);
    Log(line);
    Log("calling getblktyp");
    kvcorners::Result r = kvcorners::Classify(vertices);
    if (!read)
        r = {-1, 0, 0, 0, 0};
    kvcorners::Store(r, type, ne, se, sw, nw);
    Log(ResultLine(r.type, r.ne, r.se, r.sw, r.nw));
    if (m_pDb) {
        m_pDb->FreeData();
        if (m_pDb->IsConnected())
            m_pDb->Disconnect();
    }
}

} // namespace xuzoraziv

extern "C" void loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se, int* sw,
                        int* nw, const char* user, const char* password, const char* service)
{
    try {
        xuzoraziv::App::Instance().Loccalc(area, block, ext, type, ne, se, sw, nw, user, password, service);
    } catch (const std::exception& e) {
        // Nothing may reach the outside program: the failure is shown and the
        // block reads as not classified.
        KvShowMessage(e.what(), "XuZoraZiv", KV_MB_OK);
        kvcorners::Store({-1, 0, 0, 0, 0}, type, ne, se, sw, nw);
    }
}
