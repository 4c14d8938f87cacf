// The shape sheet after the shape-file item has read real files: point,
// line and polygon files of eleven fields made by ogr2ogr (Debian
// gdal-bin); the sheet shows the pages of the file's type, its field lists
// hold the fields ogrinfo reads, and "Add All ->>" refuses eleven texts.
#include "KvGuiExternalSheets.h"

#include "KvDataPara.h"
#include "KvDbExternalShpItem.h"
#include "KvDispMap.h"
#include "KvDispMapClipper.h"
#include "KvMapBounds.h"
#include "KvSettingKeys.h"
#include "KvSettings.h"
#include "kvinstall_env.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QListWidget>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs a program with its arguments, its output into `out`; its status.
int RunProgram(std::vector<std::string> args, const fs::path& out)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    std::vector<char*> argv;
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = -1;
    if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
        waitpid(pid, &status, 0);
    posix_spawn_file_actions_destroy(&actions);
    return status;
}

class ShapeFiles : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        folder = fs::temp_directory_path() / ("kvshapes_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // A file of one feature of `wkt` and the fields F01 ... F11, by ogr2ogr.
    std::string Make(const std::string& name, const std::string& wkt)
    {
        const fs::path csv = folder / (name + ".csv");
        std::ofstream out(csv);
        out << "WKT";
        for (int i = 1; i <= 11; ++i)
            out << ",F" << (i < 10 ? "0" : "") << i;
        out << "\n\"" << wkt << "\"";
        for (int i = 1; i <= 11; ++i)
            out << ",v" << i;
        out << "\n";
        out.close();
        const fs::path shp = folder / (name + ".shp");
        EXPECT_EQ(RunProgram({"ogr2ogr", "-f", "ESRI Shapefile", shp.string(), csv.string(), "-oo",
                              "GEOM_POSSIBLE_NAMES=WKT", "-oo", "KEEP_GEOM_COLUMNS=NO"},
                             folder / "ogr2ogr.txt"),
                  0)
            << "ogr2ogr (Debian gdal-bin) did not run";
        return shp.string();
    }
    // The field names ogrinfo reads, in file order.
    std::vector<std::string> OgrFields(const std::string& shp)
    {
        const fs::path out = folder / "ogrinfo.txt";
        EXPECT_EQ(RunProgram({"ogrinfo", "-so", "-al", shp}, out), 0);
        std::ifstream in(out);
        std::vector<std::string> fields;
        const std::regex field(R"(^(\w+): (String|Integer|Real|Integer64) .*$)");
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_match(line, m, field))
                fields.push_back(m[1]);
        return fields;
    }
    // The item reads the file into the settings as it builds.
    void Build(CKvSettings& settings, const std::string& shp)
    {
        CKvDispMap map{nullptr};
        map.SetUseWaitCursor(false);
        CKvMapBounds bounds;
        bounds.SetFeet(true);
        bounds.SetScale(24000);
        bounds.SetPrimeProj(3);
        CKvDataPara para;
        para.SetDispMap(&map);
        para.SetMapBounds(&bounds);
        para.SetSettings(&settings);
        para.SetPost(1);
        para.SetUSet(0);
        para.SetStrPost("Post#1");
        para.SetStrUSet("USET#0");
        auto* clipper = new CKvDispMapClipper;
        std::vector<CKvDispPoint> box = {{-1e9, -1e9, 0, true}, {-1e9, 1e9, 0, true}, {1e9, 1e9, 0, true},
                                         {1e9, -1e9, 0, true}, {-1e9, -1e9, 0, true}};
        clipper->CreateClipperByPassinBound(box);
        map.SetScissors(clipper);
        settings.SetString("Post#1\\USET#0\\" + KVS_IMPORTED_FILES, shp);
        CKvDbExternalShpItem item;
        item.SetItemID("EXTSHPDATA");
        item.BuildItem(&para);
    }

    kvtest::TempInstall install; // the map's culture files go below the work folder
    fs::path folder;
    kvui::MessageCapture boxes;
};

TEST_F(ShapeFiles, TheSheetShowsThePagesAndFieldsOfTheFileTheItemRead)
{
    using Shp = CKvGuiExternalShpSheet;
    struct Case
    {
        const char* name;
        const char* wkt;
        int type;
        std::vector<std::string> tabs;
        int listId; // the field list of the type's page
    };
    const Case cases[] = {
        {"points", "POINT (-91.5 28.5)", 1, {"Shape File", "Shape Point"}, CKvGuiExternalShpPointPg::IDC_FIELD1_LIST},
        {"lines", "LINESTRING (-91.5 28.5,-91.4 28.6)", 2, {"Shape File", "Shape Polyline"},
         CKvGuiExternalShpPolylinePg::IDC_FIELD2_LIST},
        {"polygons", "POLYGON ((-91.5 28.5,-91.4 28.5,-91.4 28.6,-91.5 28.5))", 3,
         {"Shape File", "Shape Polygon", "Text Locations:"}, CKvGuiExternalShpPolygonTexLocPg::IDC_AVAILABLE},
    };
    for (const Case& c : cases) {
        const std::string shp = Make(c.name, c.wkt);
        const std::vector<std::string> fields = OgrFields(shp);
        ASSERT_EQ(fields.size(), 11u) << c.name;
        CKvSettings settings;
        Build(settings, shp);
        int type = 0;
        EXPECT_TRUE(settings.GetInteger("Post#1\\" + KVS_ES_TYPE, type)) << c.name;
        EXPECT_EQ(type, c.type) << c.name;

        Shp sheet;
        sheet.SetSettings(&settings);
        sheet.SetPost("Post#1");
        sheet.RefreshData();
        std::vector<std::string> tabs;
        for (int i = 0; i < sheet.GetPageCount(); ++i)
            tabs.push_back(sheet.GetPage(i)->windowTitle().toStdString());
        EXPECT_EQ(tabs, c.tabs) << c.name;
        EXPECT_EQ(sheet.GetPage(0)->GetDlgItemText(CKvGuiExternalShpFilePg::IDC_FILE), shp);

        kvui::KvDialog* page = sheet.GetPage(sheet.GetPageCount() - 1);
        std::vector<std::string> listed;
        if (auto* combo = page->Item<QComboBox>(c.listId)) {
            for (int i = 0; i < combo->count(); ++i)
                listed.push_back(combo->itemText(i).toStdString());
        } else if (auto* list = page->Item<QListWidget>(c.listId)) {
            for (int i = 0; i < list->count(); ++i)
                listed.push_back(list->item(i)->text().toStdString());
            // the available side is sorted; the field names sort as ogrinfo lists them
            boxes.Clear();
            page->Item<QAbstractButton>(CKvGuiExternalShpPolygonTexLocPg::IDC_ADD_ALL)->click();
            EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"The number of chosen items can not exceed ten."});
            EXPECT_EQ(page->Item<QListWidget>(CKvGuiExternalShpPolygonTexLocPg::IDC_CHOSEN)->count(), 0);
        }
        EXPECT_EQ(listed, fields) << c.name;
    }
}

} // namespace
