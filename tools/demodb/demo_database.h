// Building the demo database: a new service of the Oracle stand-in with the
// product schema TAMBRIN holding the Gulf of Mexico data set GULF_MEXICO and
// the seismic data sets TGSGOM (2-D) and VERITAS_SPEC (3-D), and a dataset
// owner holding a small well data set TEST and the scout data set SCOUT.
//
// The service is built in a staging folder inside the Oracle home and moved
// into place only when it is complete, so a failed build leaves the Oracle
// home as it was.  An existing service or folder of the same name is never
// touched.  On a server the service is a new database, dropped again when
// the build fails, and named in the services file only when complete.
#pragma once

#include "demo_model.h"
#include "demo_write.h"

#include <string>
#include <string_view>
#include <vector>

namespace demodb {

struct Options
{
    std::string home;            // product home folder: template/con_dos.asc for the geodesy
    std::string oracleHome;      // default: <home>/oracle
    std::string service = "DEMO";
    std::string tambrinPassword; // password of TAMBRIN
    std::string ownerUser = "GOMDATA";
    std::string ownerPassword;   // password of the dataset owner
    std::string ownerDataset = "TEST";
    // A second name of the service, so that the loader's default host
    // string reaches it; given only when the Oracle home has no service of
    // that name yet.  Empty: none.
    std::string hostAlias = "PRODUCTION";
    // On a PostgreSQL server instead of a folder: a database of this name,
    // which must not exist yet (empty: a folder); host and port as libpq
    // takes them (empty: its defaults).  The administrator connects with
    // libpq's own settings.
    std::string serverDatabase;
    std::string serverHost;
    std::string serverPort;
    Sizes sizes;
};

// Documented defaults of the demo passwords (settings, see the program's
// help): used when no other password is given.
inline constexpr const char* kDefaultTambrinPassword = "tambrin";
inline constexpr const char* kDefaultOwnerPassword = "gomdata";

struct BuildReport
{
    TableCounts tables;          // OWNER.TABLE and its rows, in writing order
    std::string serviceFolder;
    double seconds = 0;
};

bool BuildDemoDatabase(const Options& options, BuildReport& report, std::string& error);

// The wells the dataset owner's TEST data set takes: every twentieth well,
// the onshore wells and the first surveyed well.
std::vector<int> OwnerDatasetWells(const DemoData& d);

// The datasets of a demo database and the table families each holds (the
// names of the schema scripts); every dataset family is in at least one.
struct DemoDataset
{
    std::string owner;
    std::string dataset;
    std::vector<std::string_view> families;
};
std::vector<DemoDataset> DemoDatasets(const Options& options);

} // namespace demodb
