// The map program's exports of the demo map (Eugene Island, area 17709,
// every block, on the demo database as shipped), walked through the
// program's commands and read back by other programs: File > Save CGM read
// by LibreOffice; File > Export... to a typed folder read by ogrinfo
// (shapefiles, and the DXF's lease blocks against the database); File >
// Save As and its label offsets.
#include "tambrin_testenv.h"

#include "DirDialog.h"
#include "KvDbAbsDataMgr.h"
#include "KvDispMap.h"
#include "KvExportPropSheet.h"
#include "KvGuiQuickOffBldDlg.h"
#include "KvGuiSizingDlg.h"
#include "TambrinPCDoc.h"
#include "TambrinPCFileDlg.h"
#include "TambrinPCFrame.h"
#include "TambrinPCIds.h"
#include "cgm_decoder.h"
#include "cgm_libreoffice.h"
#include "pdf_poppler.h"
#include "kvfs.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QProcess>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>

#include <array>
#include <map>
#include <set>
#include <sstream>

using namespace tambrintest;
using namespace tambrin;

namespace {

// What a program prints, or an empty text when it cannot run.
std::string Output(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().toStdString();
}

// The features ogrinfo counts in a shapefile, -1 when it cannot read it.
int OgrFeatures(const fs::path& shp)
{
    const std::string said =
        Output("ogrinfo", {"-ro", "-so", "-al", QString::fromStdString(shp.string())});
    const size_t at = said.find("Feature Count: ");
    return at == std::string::npos ? -1 : std::stoi(said.substr(at + 15));
}

// HOME pointed elsewhere while the object lives.
class HomeFolder
{
public:
    explicit HomeFolder(const fs::path& home)
    {
        if (const char* old = std::getenv("HOME"))
            m_old = old;
        fs::create_directories(home);
        ::setenv("HOME", home.c_str(), 1);
    }
    ~HomeFolder()
    {
        if (m_old.empty())
            ::unsetenv("HOME");
        else
            ::setenv("HOME", m_old.c_str(), 1);
    }
    HomeFolder(const HomeFolder&) = delete;
    HomeFolder& operator=(const HomeFolder&) = delete;

private:
    std::string m_old;
};

class DemoExports : public TambrinApp
{
protected:
    // The demo database as the program ships it (every block).
    static void SetUpTestSuite() { SetUpInstallation(2000, 0); }

    void TearDown() override
    {
        CTambrinPCFileDlg::S_SetScript(nullptr);
        TambrinApp::TearDown();
    }

    // Eugene Island as a user builds it: Map > Region > Gulf of Mexico, area
    // 17709 and block ALL on the area/block bar (the typed code turns the
    // area list to area codes, so that ALL is the blocks of that one area,
    // not of Eugene Island and its south addition), Run, OK in the builder.
    void BuildEugeneIsland()
    {
        ASSERT_EQ(StartApp(), CTambrinPCApp::Start::Ready);
        Frame()->OnCommand(ID_REGION_GULF_MEXICO);
        CKvAreaComboBox* areas = Frame()->GetABEBar()->GetAreaCombo();
        areas->SetMode(CKvAreaComboBox::MODE_AREA_CODE);
        areas->V_InitializeCombo();
        Frame()->GetABEBar()->SetArea("17709");
        Frame()->GetABEBar()->SetBlkExt("ALL");
        ASSERT_EQ(Frame()->GetABEBar()->GetAreacode(false), "17709");
        OnModal<CKvGuiQuickOffBldDlg>([](CKvGuiQuickOffBldDlg& dlg) { dlg.SendCommand(kvui::IDOK); });
        Frame()->OnABERun();
        ASSERT_GT(DrawnItems(Doc()->GetDispMap(), L_LEASE_BLOCKS), 0) << "no lease blocks drawn";
    }

    // File > Save CGM to `file`, the sizing dialog answered by `choose`
    // then OK.
    void SaveCgm(const fs::path& file, std::function<void(CKvGuiSizingDlg&)> choose)
    {
        int filter = 0;
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            filter = dlg.GetFilterIndex();
            dlg.SetResult({file.string()}, dlg.GetFilterIndex());
            return kvui::IDOK;
        });
        OnModal<CKvGuiSizingDlg>([choose](CKvGuiSizingDlg& dlg) {
            choose(dlg);
            dlg.SendCommand(kvui::IDOK);
        });
        Frame()->OnCommand(ID_SAVE_CGM);
        EXPECT_EQ(filter, 2) << "Save CGM starts with the CGM filter";
    }

    // File > Export... as the user walks it: the file type, "..." and in the
    // folder picker `typed`, Enter, Open; then Next up to the last page and
    // Export.  The folder the page then shows is returned in `shown`.
    void ExportTo(const std::string& type, const QString& typed, std::string& shown)
    {
        bool picked = false;
        QTimer sheetWatch;
        sheetWatch.setInterval(5);
        QObject::connect(&sheetWatch, &QTimer::timeout, [&] {
            auto* sheet = dynamic_cast<CKvExportPropSheet*>(QApplication::activeModalWidget());
            if (!sheet || !sheet->isVisible())
                return;
            sheetWatch.stop();
            auto* page = static_cast<CKvExportPage1*>(sheet->GetActivePage());
            auto* types = page->Item<QComboBox>(CKvExportPage1::IDC_TYPE);
            types->setCurrentIndex(types->findText(QString::fromStdString(type)));
            emit types->activated(types->currentIndex());
            QTimer::singleShot(0, [&] {
                auto* picker = dynamic_cast<CDirDialog*>(QApplication::activeModalWidget());
                if (!picker)
                    return;
                auto* edit = picker->findChild<QLineEdit*>("fileNameEdit");
                edit->setFocus();
                edit->setText(typed);
                QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
                QCoreApplication::sendEvent(edit, &enter);
                for (QPushButton* button : picker->findChildren<QPushButton*>())
                    if (button->isVisibleTo(picker) && button->text().remove('&') == "Open") {
                        picked = true;
                        button->click();
                        break;
                    }
                if (picker->isVisible())
                    picker->reject();
            });
            page->Item<QPushButton>(CKvExportPage1::IDC_BROWSE)->click();
            shown = page->GetDlgItemText(CKvExportPage1::IDC_FOLDER);
            for (int i = 0; i < 6 && sheet->GetActiveId() != CKvExportFinish::IDD; ++i)
                sheet->Next();
            sheet->Finish();
        });
        sheetWatch.start();
        Frame()->OnCommand(ID_EXPORT);
        EXPECT_TRUE(picked) << "the folder picker was not answered";
    }

    // The block numbers of Eugene Island in the database.
    static std::set<std::string> EugeneIslandBlocks()
    {
        CKvDbAbsDataMgr db;
        db.Connect();
        db.Select("select to_char(lbnum) from TAMBRIN.GULF_MEXICO_LBI where areacode = '17709' and lbext is null");
        std::set<std::string> blocks;
        for (int row = 0; row < db.NumberOfRows(); ++row)
            blocks.insert(db.GetItem(row, 0));
        db.Disconnect();
        return blocks;
    }
};

// The texts the file holds as TEXT elements.
std::set<std::string> CgmTexts(const fs::path& file)
{
    std::string bytes;
    kvfs::ReadFile(file.string(), bytes);
    std::set<std::string> texts;
    for (const cgmtest::Element& e : cgmtest::Decode(bytes))
        if (e.cls == 4 && e.id == 4 && e.params.size() > 10)
            texts.insert(e.Str(10));
    return texts;
}

// Pixels of the picture that differ from its corner.
int Ink(const QImage& picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const QRgb paper = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            ink += image.pixel(x, y) != paper ? 1 : 0;
    return ink;
}

} // namespace

TEST_F(DemoExports, SaveCgmWritesAFileLibreOfficeDraws)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    BuildEugeneIsland();
    if (HasFatalFailure())
        return;
    const std::set<std::string> blocks = EugeneIslandBlocks();
    ASSERT_GT(blocks.size(), 50u);

    // The sizing dialog as it opens: the map's scale, TrueType texts, colour.
    const fs::path trueType = Work() / "EUGENE_ISLAND.cgm";
    SaveCgm(trueType, [](CKvGuiSizingDlg&) {});
    ASSERT_TRUE(fs::exists(trueType));
    // the one box a save may show names the labels with no room clear of
    // the others, the grid's crosses and the heavy lines (no block number
    // is among them, below)
    for (const std::string& box : m_boxes->Texts())
        if (box.find(" no room on the CGM's page, in texts of") == std::string::npos)
            ADD_FAILURE() << box;
    std::string error;
    const fs::path pdf = cgmtest::LibreOfficeConvert(trueType, Work() / "lo", "pdf", error);
    ASSERT_FALSE(pdf.empty()) << error;
    // Every block's number is a level text on the map, and on LibreOffice's
    // page (which holds the whole upright picture), no word on another.
    const std::set<std::string> texts = CgmTexts(trueType);
    const pdftest::Words page = pdftest::ReadWords(pdf);
    std::set<std::string> drawn;
    for (const pdftest::Word& w : page.words)
        drawn.insert(w.text);
    for (const std::string& block : blocks) {
        EXPECT_TRUE(texts.count(block)) << "block " << block << " has no label in the CGM";
        EXPECT_TRUE(drawn.count(block)) << "block " << block << " is not on LibreOffice's page";
    }
    for (const auto& [a, b] : pdftest::OnTopOfEachOther(page.words))
        ADD_FAILURE() << a.text << " and " << b.text << " on top of each other at " << a.X() << ", " << a.Y();

    // The same map with the stroke font: no texts, and a picture with ink.
    const fs::path stroke = Work() / "EI_STROKE.cgm";
    SaveCgm(stroke, [](CKvGuiSizingDlg& dlg) { dlg.Item<QRadioButton>(CKvGuiSizingDlg::IDC_STROKE)->click(); });
    ASSERT_TRUE(fs::exists(stroke));
    EXPECT_TRUE(CgmTexts(stroke).empty());
    const fs::path png = cgmtest::LibreOfficeConvert(stroke, Work() / "lo", "png", error);
    ASSERT_FALSE(png.empty()) << error;
    const QImage picture(QString::fromStdString(png.string()));
    ASSERT_FALSE(picture.isNull());
    EXPECT_GT(Ink(picture), picture.width() * picture.height() / 100) << "LibreOffice drew next to nothing";
}

TEST_F(DemoExports, TheExportWizardWritesShapefilesIntoTheTypedFolder)
{
    BuildEugeneIsland();
    if (HasFatalFailure())
        return;
    // The folder typed as a Linux user types it, under the home folder.
    const fs::path home = Work() / "home";
    HomeFolder homeFolder(home);
    std::string shown;
    ExportTo("ESRI Shapefile", "~/typed shapes", shown);
    const fs::path typed = home / "typed shapes";
    EXPECT_EQ(shown, typed.string() + "/");
    ASSERT_FALSE(m_boxes->Texts().empty());
    // the message names the folder typed and some of the sets written
    const std::string said = m_boxes->Texts().back();
    EXPECT_EQ(said.rfind("Files exported successfully.\nThe files are in " + typed.string(), 0), 0u) << said;
    EXPECT_NE(said.find(".shp"), std::string::npos) << said;
    ASSERT_TRUE(fs::is_directory(typed));
    EXPECT_FALSE(fs::exists(UserWork() / "ESRI Shapefiles" / "leaseBlock.shp")) << "written to the default folder";
    EXPECT_FALSE(fs::exists(UserWork() / "ESRI Shapefiles" / "~")) << "the tilde taken as a folder name";
    // GDAL reads the lease blocks: every block of the area is one.
    const int blocks = OgrFeatures(typed / "leaseBlock.shp");
    EXPECT_GE(blocks, static_cast<int>(EugeneIslandBlocks().size()));
    int sets = 0;
    for (const auto& entry : fs::directory_iterator(typed))
        if (entry.path().extension() == ".shp") {
            ++sets;
            EXPECT_GE(OgrFeatures(entry.path()), 0) << entry.path();
        }
    EXPECT_GT(sets, 10);
}

// The lease blocks of the DXF, read by GDAL, against the map and the
// database: the layer LB_LB_BOUNDS holds a ring for every block outline the
// map draws, and those lying on the map's bound are the blocks the database
// has there (their corners projected by PROJ's cs2cs to the map's Louisiana
// South feet, NAD27).
TEST_F(DemoExports, TheDxfHoldsEveryLeaseBlockOfTheMap)
{
    BuildEugeneIsland();
    if (HasFatalFailure())
        return;
    CKvDispMap* map = Doc()->GetDispMap();
    const int drawn = map->GetCultureCount(L_LEASE_BLOCKS, 1, 0, C_CULT_LB_BOUND);
    ASSERT_GT(drawn, 0);
    const fs::path home = Work() / "home";
    HomeFolder homeFolder(home);
    std::string shown;
    ExportTo("DXF File", "~/dxf", shown);
    ASSERT_FALSE(m_boxes->Texts().empty());
    const std::string said = m_boxes->Texts().back();
    fs::path dxf;
    for (const auto& entry : fs::directory_iterator(home / "dxf"))
        if (entry.path().extension() == ".dxf")
            dxf = entry.path();
    ASSERT_FALSE(dxf.empty()) << "no DXF file in the typed folder";
    EXPECT_EQ(said, "Export to DXF file successfully\nThe file is " + dxf.string() + ".") << "the file named";
    CKvDispPoint lowerLeft, upperRight;
    map->GetMapBound(lowerLeft, upperRight);
    const auto ogrCount = [&](const std::string& where, const std::string& layer = "LB_LB_BOUNDS") {
        const std::string said = Output("ogrinfo", {"-ro", "-dialect", "SQLite", "-sql",
                                                    QString::fromStdString("SELECT COUNT(*) AS n FROM entities WHERE "
                                                                           "Layer = '" + layer + "'" + where),
                                                    QString::fromStdString(dxf.string())});
        const size_t at = said.find("n (Integer) = ");
        return at == std::string::npos ? -1 : std::stoi(said.substr(at + 14));
    };
    EXPECT_EQ(ogrCount(""), drawn) << "every drawn block outline is a ring of the DXF";
    // Every lease number the map drew, also one beyond the frame.
    EXPECT_EQ(ogrCount("", "LE_NUM_TEXT"), map->GetCultureCount(L_LEASES, 1, 0, C_CULT_LEASE_NUM_TEXT));
    char box[200];
    std::snprintf(box, sizeof box, " AND MbrIntersects(GEOMETRY, BuildMbr(%.3f, %.3f, %.3f, %.3f))",
                  lowerLeft.GetX() + 1, lowerLeft.GetY() + 1, upperRight.GetX() - 1, upperRight.GetY() - 1);
    const int onTheMap = ogrCount(box);

    // The database's blocks whose outline reaches into the map's bound.
    CKvDbAbsDataMgr db;
    db.Connect();
    db.Select("select v.refnum, v.lat, v.lon from TAMBRIN.GULF_MEXICO_LBV v where v.lat between 27 and 30.5 and "
              "v.lon between -93 and -89.5");
    std::string corners;
    std::vector<std::string> refnums;
    for (int row = 0; row < db.NumberOfRows(); ++row) {
        refnums.push_back(db.GetItem(row, 0));
        corners += std::string(db.GetItem(row, 1)) + " " + db.GetItem(row, 2) + "\n";
    }
    db.Disconnect();
    ASSERT_FALSE(refnums.empty());
    QProcess cs2cs;
    cs2cs.start("cs2cs", {"-f", "%.3f", "EPSG:4267", "EPSG:26782"});
    ASSERT_TRUE(cs2cs.waitForStarted()) << "cs2cs (Debian proj-bin) is not installed";
    cs2cs.write(corners.data(), static_cast<qint64>(corners.size()));
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished(120000));
    std::istringstream projected(cs2cs.readAllStandardOutput().toStdString());
    std::map<std::string, std::array<double, 4>> boxes;
    for (const std::string& refnum : refnums) {
        double x = 0, y = 0, z = 0;
        ASSERT_TRUE(projected >> x >> y >> z);
        auto [it, added] = boxes.try_emplace(refnum, std::array<double, 4>{x, y, x, y});
        auto& b = it->second;
        b = {std::min(b[0], x), std::min(b[1], y), std::max(b[2], x), std::max(b[3], y)};
    }
    // Blocks with area on the map, and those that only touch its bound.
    const auto reaching = [&](double margin) {
        int count = 0;
        for (const auto& [refnum, b] : boxes)
            count += b[2] > lowerLeft.GetX() - margin && b[0] < upperRight.GetX() + margin &&
                             b[3] > lowerLeft.GetY() - margin && b[1] < upperRight.GetY() + margin
                         ? 1
                         : 0;
        return count;
    };
    const int inDatabase = reaching(0.0);
    EXPECT_GT(inDatabase, 60);
    EXPECT_EQ(onTheMap, inDatabase) << "blocks on the map in the DXF and in the database";
    EXPECT_EQ(ogrCount(""), inDatabase) << "the DXF holds the blocks on the map, no others";

    // The shapefile export of the same map writes the lease-block layer's
    // rows, which take in blocks just beyond the bound: those are the ones
    // the drawing (and so the DXF) has no part of.
    ExportTo("ESRI Shapefile", "~/shp", shown);
    const std::string listed =
        Output("ogrinfo", {"-ro", "-al", "-geom=NO", QString::fromStdString((home / "shp" / "leaseBlock.shp").string())});
    db.Connect();
    int rows = 0, outside = 0;
    for (size_t at = listed.find("  ID (String) = "); at != std::string::npos;
         at = listed.find("  ID (String) = ", at + 1)) {
        const size_t start = at + 16, end = listed.find('\n', start);
        const std::string id = listed.substr(start, end - start); // area#block#extension
        const size_t first = id.find('#'), second = id.find('#', first + 1);
        const std::string area = id.substr(0, first), block = id.substr(first + 1, second - first - 1);
        db.Select("select refnum from TAMBRIN.GULF_MEXICO_LBI where areacode = '" + area + "' and to_char(lbnum) = '" +
                  block + "' and lbext is null");
        ASSERT_EQ(db.NumberOfRows(), 1) << id;
        const auto found = boxes.find(db.GetItem(0, 0));
        ASSERT_NE(found, boxes.end()) << id;
        const auto& b = found->second;
        ++rows;
        if (!(b[2] > lowerLeft.GetX() && b[0] < upperRight.GetX() && b[3] > lowerLeft.GetY() && b[1] < upperRight.GetY()))
            ++outside;
    }
    db.Disconnect();
    EXPECT_EQ(rows - outside, inDatabase) << "the shapefile's blocks on the map";
}

// File > Save As with the map filter writes the drawing and the settings;
// the label offsets file comes only once a label has been moved.
TEST_F(DemoExports, SaveAsWritesLabelOffsetsOnceALabelIsMoved)
{
    BuildEugeneIsland();
    if (HasFatalFailure())
        return;
    const fs::path folder = Work() / "saved";
    fs::create_directories(folder);
    const auto saveAs = [&](const std::string& name) {
        CTambrinPCFileDlg::S_SetScript([&](CTambrinPCFileDlg& dlg) {
            dlg.SetResult({(folder / name).string()}, 1);
            return kvui::IDOK;
        });
        Frame()->OnCommand(ID_FILE_SAVE_AS);
    };
    saveAs("ei.map");
    EXPECT_TRUE(fs::exists(folder / "ei.map"));
    EXPECT_TRUE(fs::exists(folder / "ei.mpi"));
    EXPECT_FALSE(fs::exists(folder / "ei.off")) << "no label has been moved";

    // A block number moved by 500 feet, as the map editor's Move records it.
    Doc()->GetDispMap()->SetOffsetPoint("L3e12#17709#20", CKvDispPoint(500.0, 0.0, 0.0, true));
    saveAs("moved.map");
    std::string offsets;
    ASSERT_TRUE(kvfs::ReadFile((folder / "moved.off").string(), offsets));
    EXPECT_EQ(offsets.rfind("CULTURE NAME", 0), 0u);
    EXPECT_NE(offsets.find("L3e12#17709#20"), std::string::npos) << offsets;
}
