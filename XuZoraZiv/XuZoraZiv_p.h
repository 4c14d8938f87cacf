// The application object of the corner library.
#pragma once

#include "KvBlockCorners.h"

#include <memory>
#include <string>
#include <vector>

class CKvDbAbsDataMgr;

namespace xuzoraziv {

class App
{
public:
    static App& Instance();

    void InitApplication();
    bool InitInstance();
    void ExitInstance();

    // Logs on (a fresh connection each time); whether it is up.
    bool KV_Connect(const std::string& user, const std::string& password, const std::string& service);
    // The block's vertices with their grid positions; false when no
    // connection could be made.
    bool rd_lbval_new(const kvcorners::BlockArgs& args, const std::string& user, const std::string& password,
                      const std::string& service, std::vector<kvcorners::Vertex>& vertices);
    void Loccalc(const char* area, const char* block, const char* ext, int* type, int* ne, int* se, int* sw, int* nw,
                 const char* user, const char* password, const char* service);

    static void Log(const std::string& text, bool fresh = false);
    static std::string LogPath();

private:
    std::unique_ptr<CKvDbAbsDataMgr> m_pDb;
    std::string m_strLastError; // of the last failed connect
};

} // namespace xuzoraziv
