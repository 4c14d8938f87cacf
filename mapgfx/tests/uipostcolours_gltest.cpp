// The colours of the Color Lease Map's posts, from the colour button the
// form offers them with to the window's pixels and the CGM as LibreOffice
// reads it: each offered colour drawn as offered, the fills and dimmed
// leases at the window's strengths, the lease numbers readable, the stroke
// font's texts as few shapes as the True Type font's, and the CGM dialog's
// Save writing what the window shows.
#include "layers_support.h"
#include "mapdemo_support.h"
#include "mapgfx_cgm.h"
#include "mapgfx_multipost.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "MapWindow_p.h"
#include "mapwin_support.h"
#include "cgm_decoder.h"
#include "cgm_libreoffice.h"

#include "KvColorButton.h"
#include "KvDispGLWidget.h"
#include "KvGuiColorPaletteDlg.h"
#include "kvmessagebox.h"
#include "kvmodalscript.h"
#include "kvtestapp.h"
#include "mapgfx_settings.h"

#include <QImage>
#include <QMouseEvent>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <numeric>
#include <set>
#include <sstream>

using mapdemo::Backend;
using namespace mapgfx;
namespace fs = std::filesystem;

namespace {

const char* const kPcQuery =
    "select l.areacode, l.lbnum, l.lbext, l.lenum, l.sdate, 'x', l.refnum, l.opn, ' ', c.areaname, l.stat, "
    "nvl(l.leflag, 0), l.plotflg, ' ' from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c "
    "where l.areacode = c.stcode and l.lenum in (";

std::string PcRead(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

QColor PcRgb(const GrpRgb& c)
{
    return QColor::fromRgbF(static_cast<float>(c.r), static_cast<float>(c.g), static_cast<float>(c.b));
}

// A colour laid over another at `alpha`, as 8-bit components.
QColor PcOver(const QColor& colour, double alpha, const QColor& under)
{
    const auto mix = [alpha](int c, int u) { return static_cast<int>(std::lround(alpha * c + (1 - alpha) * u)); };
    return QColor(mix(colour.red(), under.red()), mix(colour.green(), under.green()), mix(colour.blue(), under.blue()));
}

bool PcNear(const QColor& a, const QColor& b, int by = 3)
{
    return std::abs(a.red() - b.red()) <= by && std::abs(a.green() - b.green()) <= by &&
           std::abs(a.blue() - b.blue()) <= by;
}

std::string PcText(const QColor& c)
{
    return "rgb(" + std::to_string(c.red()) + "," + std::to_string(c.green()) + "," + std::to_string(c.blue()) + ")";
}

// On paper the window's black sea is white and its white is black ink.
QColor PcOnPaper(int colour)
{
    return colour == 7 ? QColor(0, 0, 0) : PcRgb(grpPaletteEntry(colour));
}

// LibreOffice's SVG of a CGM: the fills of its filled shapes (count by
// colour) and its texts with their colour.
struct PcSvg
{
    std::map<std::string, int> fills;
    std::multimap<std::string, std::string> texts; // text -> fill
    int shapes = 0;
};

PcSvg PcReadSvg(const std::string& svg)
{
    PcSvg out;
    const QString text = QString::fromStdString(svg);
    static const QRegularExpression fill("<path fill=\"(rgb\\([0-9,]+\\))\"");
    for (auto it = fill.globalMatch(text); it.hasNext();)
        ++out.fills[it.next().captured(1).toStdString()];
    static const QRegularExpression span("<tspan fill=\"(rgb\\([0-9,]+\\))\" stroke=\"none\"[^>]*>([^<]+)</tspan>");
    for (auto it = span.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        out.texts.insert({m.captured(2).trimmed().toStdString(), m.captured(1).toStdString()});
    }
    static const QRegularExpression shape("<g class=\"com\\.sun\\.star\\.drawing\\.\\w+Shape\">");
    for (auto it = shape.globalMatch(text); it.hasNext(); it.next())
        ++out.shapes;
    return out;
}

// The words pdftotext reads from a PDF (empty when it is not installed).
std::set<std::string> PcPdfWords(const fs::path& pdf)
{
    QProcess p;
    p.start("pdftotext", {QString::fromStdString(pdf.string()), "-"});
    if (!p.waitForFinished(60000))
        return {};
    std::set<std::string> words;
    for (const QString& w : QString::fromUtf8(p.readAllStandardOutput()).split(QRegularExpression("\\s+")))
        if (!w.isEmpty())
            words.insert(w.toStdString());
    return words;
}

// The bounding box of a polygon primitive.
struct PcBox
{
    float x0, y0, x1, y1;
};

PcBox PcBoxOf(const GrpPrimitive* p)
{
    const GrpPolyGeom* g = grpPolyOf(p);
    PcBox b{g->points[0], g->points[1], g->points[0], g->points[1]};
    for (int i = 1; i < g->count; ++i) {
        b.x0 = std::min(b.x0, g->points[2 * i]), b.x1 = std::max(b.x1, g->points[2 * i]);
        b.y0 = std::min(b.y0, g->points[2 * i + 1]), b.y1 = std::max(b.y1, g->points[2 * i + 1]);
    }
    return b;
}

// The posts' lease fills (list 51), in the order they were drawn.
std::vector<const GrpPrimitive*> PcFills()
{
    std::vector<const GrpPrimitive*> fills;
    for (const GrpPrimitive* p = grpDisplayList(51)->head; p; p = p->next)
        if (p->type == kPrimPolygon && p->fillMode == 1)
            fills.push_back(p);
    return fills;
}

// What the window shows in a box of the map: the colour most of its
// pixels have (a fill under its texts and lines), and whether a pixel is
// exactly `exact`.
struct PcSeen
{
    QColor most;
    bool exact = false;
};

PcSeen PcLook(const QImage& image, const PcBox& box, const QColor& exact, float inset)
{
    const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
    const float dx = (box.x1 - box.x0) * inset, dy = (box.y1 - box.y0) * inset;
    const QPoint a = WinPixel(box.x0 + dx, box.y1 - dy), b = WinPixel(box.x1 - dx, box.y0 + dy);
    std::map<QRgb, int> counts;
    PcSeen seen;
    for (int y = static_cast<int>(a.y() * ratio); y <= static_cast<int>(b.y() * ratio); ++y)
        for (int x = static_cast<int>(a.x() * ratio); x <= static_cast<int>(b.x() * ratio); ++x) {
            if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
                continue;
            const QRgb c = image.pixel(x, y) & 0xFFFFFF;
            ++counts[c];
            seen.exact = seen.exact || QColor(c) == exact;
        }
    int best = 0;
    for (const auto& [c, n] : counts)
        if (n > best) {
            best = n;
            seen.most = QColor(c);
        }
    return seen;
}

// A post's entry of the legend: the centre of its swatch square (fill).
QColor PcLegendSwatch(const QImage& image, int colour)
{
    const double ratio = image.width() / static_cast<double>(grpGLWidget()->width());
    for (const GrpPrimitive* p = grpDisplayList(1020)->head; p; p = p->next)
        if (p->type == kPrimPolygon && p->fillMode == 1 && p->colour == colour) {
            const PcBox b = PcBoxOf(p);
            const QPoint at = WinPixel((b.x0 + b.x1) / 2, (b.y0 + b.y1) / 2);
            return QColor(image.pixel(static_cast<int>(at.x() * ratio), static_cast<int>(at.y() * ratio)));
        }
    return QColor();
}

// The counts of a CGM's drawing elements by class 4 id.
std::map<int, int> PcElements(const fs::path& file)
{
    std::map<int, int> counts;
    bool ok = false;
    for (const cgmtest::Element& e : cgmtest::Decode(PcRead(file), &ok))
        if (e.cls == 4)
            ++counts[e.id];
    EXPECT_TRUE(ok) << file;
    return counts;
}

class UiPostColours : public mapdemo::BackendTest
{
protected:
    void SetUp() override
    {
        // the process's settings whole, for the tests after this one
        m_records = std::make_unique<GuiSettingsRecords>(GuiRecords());
        BackendTest::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        kvui::TestApplication();
        // the settings and dataset list a host has made: the window keeps
        // the posts' text colour then; the list goes with the test, as the
        // tests after it have none
        m_datasetList = fs::path(mapdemo::WorkFolder()) / "settings" / "dataset.itx";
        m_hadDatasetList = fs::exists(m_datasetList);
        if (m_hadDatasetList)
            m_datasetListText = PcRead(m_datasetList);
        GuiSetDefaultSettings();
        grpLoadDataset();
        folder = fs::temp_directory_path() / ("mapgfx_postcolours_" + std::to_string(::getpid()));
        fs::create_directories(folder);
    }
    void TearDown() override
    {
        if (m_records)
            GuiRecords() = *m_records;
        grpSetCgmSwitches(true, true);
        std::error_code ec;
        fs::remove_all(folder, ec);
        if (m_hadDatasetList)
            std::ofstream(m_datasetList, std::ios::binary) << m_datasetListText;
        else if (!m_datasetList.empty())
            fs::remove(m_datasetList, ec);
    }
    // Leases of one area (not `notIn`), one a block drawn from its block
    // outline, whose status is `statuses` (an SQL list), in block order;
    // `area` is theirs.  With `anyArea`, the first of every area.
    std::vector<std::string> Leases(const std::string& statuses, std::size_t wanted, std::string* area = nullptr,
                                    const std::string& notIn = "", bool anyArea = false)
    {
        const mapdemo::Rows rows = mapdemo::Query(
            "select l.areacode, min(l.lenum) from TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_LBI i "
            "where l.areacode = i.areacode and l.lbnum = i.lbnum and l.leflag < 4 and l.lbext is null and "
            "i.lbext is null and l.lenum is not null and l.stat in " + statuses +
            " and not exists (select 1 from TAMBRIN.GULF_MEXICO_LEH o where o.lenum = l.lenum and o.leflag >= 4) "
            "group by l.areacode, l.lbnum order by l.areacode, l.lbnum");
        std::map<std::string, std::vector<std::string>> byArea;
        for (const auto& row : rows)
            byArea[anyArea ? std::string() : row[0]].push_back(row[1]);

        for (auto& [code, numbers] : byArea)
            if (numbers.size() >= wanted && (notIn.empty() || code != notIn)) {
                numbers.resize(wanted);
                if (area)
                    *area = code;
                return numbers;
            }
        return {};
    }
    void Post(const std::string& number, int colour, int textColour, const char* title)
    {
        const std::vector<std::string> numbers = {number};
        const std::string sql = std::string(kPcQuery) + "'" + number + "') order by 1, 2, 3";
        DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN",
                            sql.c_str(), colour, textColour, title, &numbers, false);
    }
    // The map as CGM at the view, in a font, and LibreOffice's `format` of
    // it; an empty path after a failure.
    fs::path WriteAndConvert(const std::string& name, bool stroke, const std::string& format, fs::path* cgmFile)
    {
        GuiCgmSettings settings{};
        grpInitCgmSettings(settings);
        grpFitCgmScale(settings, 1);
        grpSetCgmSwitches(true, stroke);
        const fs::path file = folder / (name + ".cgm");
        std::string error;
        if (!grpWriteCgm(file.string(), settings, 1, error)) {
            ADD_FAILURE() << error;
            return {};
        }
        if (cgmFile)
            *cgmFile = file;
        const fs::path converted = cgmtest::LibreOfficeConvert(file, folder / (name + "_" + format), format, error);
        if (converted.empty())
            ADD_FAILURE() << error;
        return converted;
    }
    fs::path folder;
    std::unique_ptr<GuiSettingsRecords> m_records;
    kvui::MessageCapture m_boxes;
    fs::path m_datasetList;
    bool m_hadDatasetList = false;
    std::string m_datasetListText;
};

// The colours the Color Lease Map's buttons offer, as their popup shows
// them: palette index and the swatch's colour.
std::vector<std::pair<int, QColor>> PcOffered()
{
    CKvGuiMapColorButton button;
    button.LoadBitmaps("FULCLRBTN");
    button.SetOffered(CKvGuiMapColorButton::ReportMapColors());
    button.SetChange(3);
    button.show();
    std::vector<std::pair<int, QColor>> offered;
    kvui::ModalScript<kvui::KvDialog> script(nullptr, [&offered](kvui::KvDialog& d) {
        for (int i = 0; i < CKvGuiMapColorDlg::COLORS; ++i) {
            auto* swatch = dynamic_cast<CKvGuiMapColorButton*>(d.GetDlgItem(CKvGuiMapColorDlg::IDC_FIRST + i));
            if (!swatch || !swatch->isVisible())
                continue;
            const QImage face = swatch->grab().toImage();
            offered.push_back({swatch->GetCWTValue(), face.pixelColor(face.width() / 2, face.height() / 2)});
        }
        d.SendCommand(kvui::IDCANCEL);
    });
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(4, 4), button.mapToGlobal(QPointF(4, 4)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&button, &press);
    return offered;
}

} // namespace

// A post in each colour the buttons offer, its leases' texts in the same
// colour: in the window the lease is filled with the colour at three
// quarters over the black sea, its lease number drawn in the colour itself,
// and its legend swatch shows the lease's fill; LibreOffice reads the CGM
// of the view with the lease and the swatch filled at three quarters over
// the white paper and the lease number in the colour (white being black
// ink on paper), and every lease number of the view as a word of its PDF.
TEST_P(UiPostColours, EachOfferedColourIsDrawnAsOffered)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    const std::vector<std::pair<int, QColor>> offered = PcOffered();
    ASSERT_EQ(offered.size(), 7u);
    const std::vector<std::string> leases =
        Leases("('PRIMARY TERM', 'PRODUCING', 'OPERATIONS', 'UNIT', 'SUSPENS OF PROD')", offered.size(), nullptr, "",
               true);
    ASSERT_EQ(leases.size(), offered.size()) << "the demo database has no seven active leases";
    struct Seen
    {
        PcSeen lease;
        QColor swatch;
    };
    std::vector<Seen> seen(offered.size());
    fs::path svg, pdf, strokeSvg, trueTypeCgm, strokeCgm;
    bool zoomed = false;
    WinWhenPosted([&] {
        for (std::size_t i = 1; i < offered.size(); ++i)
            Post(leases[i], offered[i].first, offered[i].first, "Colour");
        const std::vector<const GrpPrimitive*> fills = PcFills();
        ASSERT_EQ(fills.size(), offered.size());
        // The view around the leases, wide enough that the window draws no
        // lease-block layer (a fifth of the world), 4:3.
        PcBox all = PcBoxOf(fills[0]);
        for (const GrpPrimitive* f : fills) {
            const PcBox b = PcBoxOf(f);
            all = {std::min(all.x0, b.x0), std::min(all.y0, b.y0), std::max(all.x1, b.x1), std::max(all.y1, b.y1)};
        }
        const MapExtent world = grpLevelExtent(0);
        const float width = std::max({(all.x1 - all.x0) * 1.3f, (all.y1 - all.y0) * 1.3f * 4 / 3,
                                      (world.xmax - world.xmin) / 5});
        const float cx = (all.x0 + all.x1) / 2, cy = (all.y0 + all.y1) / 2;
        MapWindowState& s = grpState();
        s.levels[1] = {cx - width / 2, cy - width * 3 / 8, cx + width / 2, cy + width * 3 / 8};
        s.level = 1;
        grpSetView();
        grpWindowHooks().zoomExtras();
        grpRefresh();
        zoomed = grpDisplayList(110)->head == nullptr;
        const QImage image = grpGLWidget()->grabFramebuffer();
        for (std::size_t i = 0; i < offered.size(); ++i) {
            seen[i].lease = PcLook(image, PcBoxOf(fills[i]), offered[i].second, 0.1f);
            seen[i].swatch = PcLegendSwatch(image, offered[i].first);
        }
        svg = WriteAndConvert("truetype", false, "svg", &trueTypeCgm);
        std::string error;
        pdf = cgmtest::LibreOfficeConvert(trueTypeCgm, folder / "truetype_pdf", "pdf", error);
        EXPECT_FALSE(pdf.empty()) << error;
        strokeSvg = WriteAndConvert("stroke", true, "svg", &strokeCgm);
        grpMainWindow()->close();
    });
    Post(leases[0], offered[0].first, offered[0].first, "Colour");
    EXPECT_TRUE(zoomed) << "the view shows the lease-block layer";
    const QColor sea(0, 0, 0), paper(255, 255, 255);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const auto& [colour, face] = offered[i];
        SCOPED_TRACE("colour " + std::to_string(colour) + " " + PcText(face));
        EXPECT_EQ(face, PcRgb(grpPaletteEntry(colour))) << "the swatch shows the window's colour";
        const QColor fill = PcOver(face, 0.75, sea);
        EXPECT_TRUE(PcNear(seen[i].lease.most, fill)) << PcText(seen[i].lease.most) << " not " << PcText(fill);
        EXPECT_TRUE(seen[i].lease.exact) << "no pixel of the lease's texts in " << PcText(face);
        EXPECT_TRUE(PcNear(seen[i].swatch, fill)) << "legend " << PcText(seen[i].swatch);
    }

    ASSERT_FALSE(svg.empty());
    const PcSvg read = PcReadSvg(PcRead(svg));
    const std::set<std::string> words = pdf.empty() ? std::set<std::string>() : PcPdfWords(pdf);
    for (std::size_t i = 0; i < offered.size(); ++i) {
        const int colour = offered[i].first;
        SCOPED_TRACE("colour " + std::to_string(colour));
        const std::string fill = PcText(PcOver(PcOnPaper(colour), 0.75, paper));
        EXPECT_GE(read.fills.count(fill) ? read.fills.at(fill) : 0, 2) << fill << ": the lease and its swatch";
        const auto [first, last] = read.texts.equal_range(leases[i]);
        ASSERT_NE(first, last) << leases[i] << " is no text of the CGM";
        for (auto it = first; it != last; ++it)
            EXPECT_EQ(it->second, PcText(PcOnPaper(colour))) << leases[i];
        if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
            EXPECT_TRUE(words.count(leases[i])) << leases[i] << " is no word of LibreOffice's PDF";
        }
    }

    // The stroke font: each text in one shape, as the True Type font's.
    ASSERT_FALSE(strokeSvg.empty());
    std::map<int, int> trueType = PcElements(trueTypeCgm), stroke = PcElements(strokeCgm);
    EXPECT_GT(stroke[8], 0) << "the texts' strokes";
    EXPECT_EQ(stroke[4], 0) << "no TEXT";
    EXPECT_LE(stroke[1] + stroke[8], trueType[1] + trueType[4]) << "an element for each text at most";
    const PcSvg strokes = PcReadSvg(PcRead(strokeSvg));
    EXPECT_LE(strokes.shapes, read.shapes + static_cast<int>(read.texts.size()))
        << "LibreOffice makes a shape of each stroke text at most";
    for (const std::string& t : m_boxes.Texts())
        if (t.rfind("Do you want to go back", 0) != 0)
            ADD_FAILURE() << t;
}

// An active and an inactive lease of one post, on the whole Gulf: the CGM
// that the dialog's Save writes is what the window shows at its view (no
// lease-block layer, which the view leaves out), and LibreOffice reads the
// leases and the halves of their legend swatch filled at the window's
// strengths, three quarters and three eighths, over the paper.
TEST_P(UiPostColours, TheCgmHoldsTheWindowsIntensitiesAndLayers)
{
    if (!cgmtest::HaveLibreOffice())
        GTEST_SKIP() << "LibreOffice (libreoffice-draw) is not installed";
    std::string activeArea, inactiveArea;
    const std::vector<std::string> active = Leases("('PRIMARY TERM', 'PRODUCING')", 1, &activeArea);
    const std::vector<std::string> inactive = Leases("('TERMINATED', 'EXPIRED')", 1, &inactiveArea, activeArea);
    ASSERT_FALSE(active.empty() || inactive.empty());
    const int magenta = 2;
    bool blocksBefore = true, blocksAfter = true, same = false;
    int fills = 0;
    fs::path shown;
    WinWhenPosted([&] {
        fills = static_cast<int>(PcFills().size());
        blocksBefore = grpDisplayList(110)->head != nullptr;
        // Save in the dialog, the file named by the user (fixed name).
        GuiRecords().cgm.value[3] = 1;
        grpSetCgmSwitches(true, false);
        kvui::ModalScript<kvui::KvDialog> script(nullptr, [](kvui::KvDialog& d) {
            d.SendCommand(cgm::Save);
            d.SendCommand(kvui::IDOK);
        });
        grpShowCgmDialog(grpMainWindow());
        EXPECT_EQ(script.Runs(), 1);
        blocksAfter = grpDisplayList(110)->head != nullptr;
        // the same as the shown lists written at the dialog's settings
        std::string error;
        shown = folder / "shown.cgm";
        EXPECT_TRUE(grpWriteCgm(shown.string(), GuiRecords().cgm, GuiRecords().cgm.value[2], error)) << error;
        fs::path file;
        // in the CGM folder of the user's work folder
        std::error_code none;
        for (const auto& entry : fs::recursive_directory_iterator(mapdemo::WorkFolder(), none))
            if (entry.path().extension() == ".cgm" && entry.path().parent_path().filename() == "CGM")
                file = entry.path();
        bool ok = false;
        const auto a = cgmtest::Decode(PcRead(file), &ok), b = cgmtest::Decode(PcRead(shown), &ok);
        same = a.size() > 1 && b.size() > 1 && PcRead(file).substr(a[1].offset) == PcRead(shown).substr(b[1].offset);
        grpMainWindow()->close();
    });
    const std::vector<std::string> numbers = {active[0], inactive[0]};
    const std::string sql = std::string(kPcQuery) + "'" + active[0] + "','" + inactive[0] + "') order by 1, 2, 3";
    DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN", sql.c_str(),
                        magenta, 4, "Both", &numbers, false);
    EXPECT_EQ(fills, 2);
    EXPECT_FALSE(blocksBefore) << "the whole Gulf's view draws no lease blocks";
    EXPECT_FALSE(blocksAfter) << "Save left the lease blocks in the window";
    EXPECT_TRUE(same) << "the saved CGM is not the window's lists";
    const std::vector<std::string> boxes = m_boxes.Texts();
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "CGM file saved successfully."), 1);

    std::string error;
    const fs::path svg = cgmtest::LibreOfficeConvert(shown, folder / "svg", "svg", error);
    ASSERT_FALSE(svg.empty()) << error;
    const PcSvg read = PcReadSvg(PcRead(svg));
    const QColor colour = PcRgb(grpPaletteEntry(magenta)), paper(255, 255, 255);
    for (const double alpha : {0.75, 0.375}) {
        const std::string fill = PcText(PcOver(colour, alpha, paper));
        EXPECT_GE(read.fills.count(fill) ? read.fills.at(fill) : 0, 2) << fill << ": the lease and its half swatch";
    }
    EXPECT_EQ(read.fills.count(PcText(colour)), 0u) << "nothing at full strength";
}

// Zoomed in, the legend's bands are drawn over the map above and below
// it: the CGM of the view writes the leases' numbers the window shows
// between them, and none of those the top band covers, which LibreOffice
// drew below the page's map as the bands did not hide them there.
TEST_P(UiPostColours, AZoomedMapsCgmLeavesOutWhatItsLegendBandsCover)
{
    std::vector<std::string> leases;
    for (std::size_t wanted = 24; leases.empty() && wanted >= 6; wanted /= 2)
        leases = Leases("('PRIMARY TERM', 'PRODUCING', 'OPERATIONS', 'UNIT', 'SUSPENS OF PROD')", wanted);
    ASSERT_FALSE(leases.empty()) << "the demo database has no area of six active leases";
    const std::set<std::string> numbers(leases.begin(), leases.end());
    std::set<std::string> under, between, written;
    WinWhenPosted([&] {
        // the lease numbers as the window draws them
        std::vector<const GrpTextGeom*> texts;
        for (int list = 1000; list <= 1016; ++list)
            for (const GrpPrimitive* p = grpDisplayList(list)->head; p; p = p->next)
                if (p->type == kPrimText && grpTextOf(p)->text && numbers.count(grpTextOf(p)->text))
                    texts.push_back(grpTextOf(p));
        ASSERT_GT(texts.size(), 1u);
        // the view 4:3 about the numbers, the topmost in the middle of the
        // top band, the lowest a tenth of the view above its foot
        const auto [lowest, topmost] = std::minmax_element(
            texts.begin(), texts.end(), [](const GrpTextGeom* a, const GrpTextGeom* b) { return a->y < b->y; });
        double top = 0, bottom = 0;
        grpLegendBands(&top, &bottom);
        const float height = ((*topmost)->y - (*lowest)->y) / static_cast<float>(1 - top / 2 - bottom - 0.1);
        const float width = height * 4 / 3;
        const float ymax = (*topmost)->y + static_cast<float>(top / 2 * height);
        float cx = 0;
        for (const GrpTextGeom* t : texts)
            cx += t->x / static_cast<float>(texts.size());
        MapWindowState& s = grpState();
        s.levels[1] = {cx - width / 2, ymax - height, cx + width / 2, ymax};
        s.level = 1;
        grpSetView();
        grpWindowHooks().zoomExtras();
        grpRefresh();
        const float band = ymax - static_cast<float>(top * height), foot = ymax - height + static_cast<float>(bottom * height);
        for (const GrpTextGeom* t : texts) {
            if (t->x < s.levels[1].xmin + width / 20 || t->x > s.levels[1].xmax - width / 5)
                continue;
            if (t->y - t->height > band && t->y + t->height < ymax)
                under.insert(t->text);
            else if (t->y - t->height > foot && t->y + 2 * t->height < band)
                between.insert(t->text);
        }
        GuiCgmSettings settings{};
        grpInitCgmSettings(settings);
        grpFitCgmScale(settings, 1);
        grpSetCgmSwitches(true, false);
        const fs::path file = folder / "zoomed.cgm";
        std::string error;
        EXPECT_TRUE(grpWriteCgm(file.string(), settings, 1, error)) << error;
        bool ok = false;
        for (const cgmtest::Element& e : cgmtest::Decode(PcRead(file), &ok))
            if (e.cls == 4 && e.id == 4)
                written.insert(e.Str(10));
        EXPECT_TRUE(ok);
        grpMainWindow()->close();
    });
    const std::string sql = std::string(kPcQuery) + "'" +
                            std::accumulate(std::next(leases.begin()), leases.end(), leases.front(),
                                            [](const std::string& a, const std::string& b) { return a + "','" + b; }) +
                            "') order by 1, 2, 3";
    DoMultiPostLeaseMap("TAMBRIN", mapdemo::PasswordOf("TAMBRIN").c_str(), "DEMO", 99, "", "TAMBRIN", sql.c_str(), 2,
                        4, "Area", &leases, false);
    ASSERT_FALSE(under.empty()) << "no lease number under the top band";
    ASSERT_FALSE(between.empty()) << "no lease number between the bands";
    for (const std::string& n : under)
        EXPECT_EQ(written.count(n), 0u) << n << ", under the top band, is written";
    for (const std::string& n : between)
        EXPECT_EQ(written.count(n), 1u) << n << ", between the bands, is not written";
    EXPECT_EQ(written.count("TAMBRIN REPORT LEASE MAP"), 1u) << "the legend's title";
}

INSTANTIATE_TEST_SUITE_P(Demo, UiPostColours, ::testing::Values(Backend::File),
                         [](const auto& info) { return mapdemo::BackendName(info.param); });
