// The CGM export of the lease-map window: dialog 133 and the writer of the
// visible display lists, in inches on paper at the chosen scale.
#include "mapgfx_cgm.h"
#include "mapgfx_multipost.h"
#include "mapgfx_ui.h"
#include "mapgfx_data.h"
#include "mapgfx_draw.h"
#include "mapgfx_window.h"
#include "MapWindowState_p.h"
#include "GuiSettings_p.h"

#include "KvCgmGenerator.h"
#include "KvClipWindow.h"
#include "KvUtRegistry.h"
#include "RapidBar.h"
#include "kvdialog.h"
#include "kvfs.h"

#include <QComboBox>
#include <QSignalBlocker>
#include <QFileDialog>
#include <QLineEdit>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <limits>
#include <mutex>
#include <sstream>
#include <thread>
#include <utility>
#include <vector>

using namespace kvui;

namespace mapgfx {

namespace {

bool g_darkInGray = true;
bool g_strokeFont = true;

// Readers paint the page with the colour table's entry 0 (LibreOffice
// does): it is white paper here, and what the map writes in colour 0 (its
// black, and its white, which is black on paper) goes in black ink at an
// entry of its own past the greys of "Display Dark Colors in Gray".
constexpr int kPaperIndex = 0;
constexpr int kGreyIndex = 128;
constexpr int kBlackInk = CKvCgmGenerator::TABLE_COLOURS - 1;

int Ink(int index)
{
    if (index == kPaperIndex)
        return kBlackInk;
    return index >= kBlackInk ? kGreyIndex : index;
}

// The palette's colours at the strengths the window draws them with, laid
// over the paper as the window lays them over its background: a
// translucent fill at three quarters, dimmed at three eighths, and a dimmed
// line or text at half; each strength at an entry of its own, in the
// table's rooms the palette and the greys leave free.
struct Strength
{
    int first; // the entry of colour 0 (black ink)
    double alpha;
};
constexpr Strength kFill{kMapPaletteSize, 0.75};
constexpr Strength kDimFill{2 * kMapPaletteSize, 0.375};
constexpr Strength kDim{kGreyIndex + kMapPaletteSize, 0.5};
static_assert(kDimFill.first + kMapPaletteSize <= kGreyIndex, "the fills lie below the greys");
static_assert(kDim.first + kMapPaletteSize <= kBlackInk, "the dimmed colours lie below the black ink");

// The entry an ink index is drawn with at the primitive's strength; the
// greys of dashed items stay grey.
int Shaded(int ink, const GrpPrimitive* p, bool dim)
{
    const bool translucent = p->fillMode == 1 && (p->type == kPrimPolygon || p->type == kPrimCircle ||
                                                  p->type == kPrimArc);
    const bool opaque = p->fillMode > 1 && p->type != kPrimPolyline && p->type != kPrimText;
    if (opaque || (!translucent && !dim))
        return ink;
    const int colour = ink == kBlackInk ? 0 : ink;
    if (colour >= kMapPaletteSize)
        return ink;
    return (translucent ? (dim ? kDimFill : kFill) : kDim).first + colour;
}

// What one write puts every primitive on paper with, the same for each of
// its parts.
struct WriterSetup
{
    const GuiCgmSettings* s = nullptr;
    CgmPaper paper;
    MapExtent view{};
    // The whole view, and the part of it the map's lists show: a zoomed
    // report map's legend bands draw over the map above and below it.
    MapExtent whole{}, shown{};
    GrpTemplateTransform transform{};
    double cosine = 1, sine = 0; // of the transform's angle
    bool reportMap = false;
};

struct Writer : WriterSetup
{
    CKvCgmGenerator gen;
    float symbolX = 0, symbolY = 0, symbolScale = 1;
    bool listFlag = false;
    // Scratch of the lines being written, kept from primitive to primitive.
    std::vector<double> xs, ys;
    std::vector<T_KV_CGM_STROKE_POINT> strokes;
    std::vector<float> run;
    // The lines of a stroke text, gathered for one line set while it is
    // written (else null: each line is a polyline).
    std::vector<T_KV_CGM_STROKE_POINT>* lineSet = nullptr;
    std::vector<T_KV_CGM_STROKE_POINT> textLines;

    // Window units to paper inches.
    void Paper(float wx, float wy, double& px, double& py) const
    {
        const GrpPointF m =
            grpWorldToData(symbolScale * wx + symbolX, symbolScale * wy + symbolY, transform, cosine, sine);
        const double scale = s->value[0] > 0 ? s->value[0] : 1000;
        px = std::clamp(m.x / scale - paper.ox, 0.0, paper.width);
        py = std::clamp(m.y / scale - paper.oy, 0.0, paper.height);
        if (s->value[7] == 1) {
            const double x = px;
            px = paper.height - py;
            py = x;
        }
    }
    double Length(float length) const
    {
        const double scale = s->value[0] > 0 ? s->value[0] : 1000;
        return symbolScale * length / (transform.xscale != 0 ? transform.xscale : 1) / scale;
    }
    bool Inside(float wx, float wy) const
    {
        const float x = symbolScale * wx + symbolX, y = symbolScale * wy + symbolY;
        return x >= view.xmin && x <= view.xmax && y >= view.ymin && y <= view.ymax;
    }

    // A polyline of `count` (x, y) pairs clipped to the view, one polyline
    // per inside run (one line of the line set while one is gathered).
    void ClippedPolyline(const float* pts, int count)
    {
        const ClipWindow w{static_cast<int>(view.xmin), static_cast<int>(view.ymax), static_cast<int>(view.xmax),
                           static_cast<int>(view.ymin)};
        xs.clear();
        ys.clear();
        auto flush = [&] {
            if (xs.size() >= 2 && lineSet) {
                for (std::size_t k = 0; k < xs.size(); ++k)
                    lineSet->push_back({xs[k], ys[k], k + 1 < xs.size() ? 1 : 0});
            } else if (xs.size() >= 2) {
                gen.CgmPolyline(static_cast<int>(xs.size()), xs.data(), ys.data());
            }
            xs.clear();
            ys.clear();
        };
        auto add = [&](int x, int y) {
            double px = 0, py = 0;
            Paper(static_cast<float>(x), static_cast<float>(y), px, py);
            if (!xs.empty() && xs.back() == px && ys.back() == py)
                return;
            xs.push_back(px);
            ys.push_back(py);
        };
        for (int i = 1; i < count; ++i) {
            const float x1 = symbolScale * pts[2 * i - 2] + symbolX, y1 = symbolScale * pts[2 * i - 1] + symbolY;
            const float x2 = symbolScale * pts[2 * i] + symbolX, y2 = symbolScale * pts[2 * i + 1] + symbolY;
            const ClipSegment seg{static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                                  static_cast<int>(y2)};
            ClipSegment out{};
            const float saveScale = symbolScale, saveX = symbolX, saveY = symbolY;
            symbolScale = 1;
            symbolX = symbolY = 0;
            if (ClipLineToWindow(seg, w, out)) {
                if (xs.empty() || out.x1 != seg.x1 || out.y1 != seg.y1)
                    flush(), add(out.x1, out.y1);
                add(out.x2, out.y2);
                if (out.x2 != seg.x2 || out.y2 != seg.y2)
                    flush();
            } else {
                flush();
            }
            symbolScale = saveScale;
            symbolX = saveX;
            symbolY = saveY;
        }
        flush();
    }

    // `colour`, `dashed` and `dim` are the primitive's, or those of the
    // symbol instance it is drawn for.
    void Primitive(const GrpPrimitive* p, int list, int colour, bool dashed, bool dim)
    {
        // The palette entry the window draws the colour with.
        int c = colour % kMapPaletteSize;
        if (list == 1019 && p->type != kPrimText && (p->fillMode == 0 || p->fillMode == 2) && c == 0)
            c = 7;
        else if (c == 7)
            c = 0;
        int b = s->value[6] == 1 ? c : 0;
        if (g_darkInGray && dashed)
            b += 128;
        if (listFlag && s->value[6] == 1 && (p->type == kPrimPolyline || p->type == kPrimText) && c == 3)
            b = 4;
        b = Shaded(Ink(b), p, dim);
        switch (p->type) {
        case kPrimPolyline: {
            const GrpPolyGeom* g = grpPolyOf(p);
            gen.CgmSetLineWidth(p->lineWidth);
            gen.CgmSetLineType(g->dashed == 1 ? 2 : 1);
            gen.CgmSetLineColour(b);
            ClippedPolyline(g->points, g->count);
            break;
        }
        case kPrimCircle:
        case kPrimArc: {
            const float cx = p->type == kPrimCircle ? grpCircleOf(p)->x : grpArcOf(p)->x;
            const float cy = p->type == kPrimCircle ? grpCircleOf(p)->y : grpArcOf(p)->y;
            const float r = p->type == kPrimCircle ? grpCircleOf(p)->radius : grpArcOf(p)->radius;
            if (!Inside(cx, cy))
                break;
            Fill(p, b);
            double px = 0, py = 0;
            Paper(cx, cy, px, py);
            if (p->type == kPrimCircle) {
                gen.CgmCircle(px, py, Length(r));
            } else {
                const GrpArcGeom* a = grpArcOf(p);
                double sx = 0, sy = 0, ex = 0, ey = 0;
                Paper(cx + r * std::cos(a->start), cy + r * std::sin(a->start), sx, sy);
                Paper(cx + r * std::cos(a->end), cy + r * std::sin(a->end), ex, ey);
                gen.CgmArcCentreClose(px, py, sx - px, sy - py, ex - px, ey - py, Length(r), 0);
            }
            break;
        }
        case kPrimPolygon: {
            const GrpPolyGeom* g = grpPolyOf(p);
            Fill(p, b);
            gen.CgmSetLineColour(b);
            std::vector<double> xs(g->count), ys(g->count);
            for (int i = 0; i < g->count; ++i)
                Paper(g->points[2 * i], g->points[2 * i + 1], xs[i], ys[i]);
            if (g->count >= 2)
                gen.CgmPolygon(g->count, xs.data(), ys.data());
            break;
        }
        case kPrimText: Text(p, b); break;
        case kPrimSymbol: {
            const GrpSymbolGeom* g = grpSymbolOf(p);
            gen.CgmSetLineWidth(p->lineWidth);
            gen.CgmSetLineColour(b);
            const float sx = symbolX, sy = symbolY, ss = symbolScale;
            symbolX = g->x;
            symbolY = g->y;
            symbolScale = g->scale;
            for (const GrpPrimitive* q = grpWellSymbol(g->number); q; q = q->next)
                Primitive(q, list, colour, dashed, dim);
            symbolX = sx;
            symbolY = sy;
            symbolScale = ss;
            break;
        }
        default: break;
        }
    }

    void Fill(const GrpPrimitive* p, int b)
    {
        gen.CgmSetEdgeWidth(p->lineWidth);
        gen.CgmSetEdgeVisibility(true);
        gen.CgmSetInteriorStyle(p->fillMode != 0 ? 1 : 0);
        gen.CgmSetFillColour(b);
        gen.CgmSetEdgeColour(b);
    }

    void Text(const GrpPrimitive* p, int b)
    {
        const GrpTextGeom* t = grpTextOf(p);
        if (!t->text)
            return;
        const int n = static_cast<int>(std::strlen(t->text));
        // The report map's region texts are written at half their height,
        // about the anchor the window draws them at.
        const float height = listFlag && reportMap ? t->height / 2 : t->height;
        float dx = 0, dy = 0;
        grpTextOffsets(t->horizontal, t->vertical, n, &dx, &dy);
        const float unit = height / 6.0f;
        const float a = t->angle * static_cast<float>(M_PI) / 180.0f;
        const float c = std::cos(a), sn = std::sin(a);
        // A place on the text as the window draws it, in glyph units from
        // its origin: the capitals stand on y 2 and reach y 8, 6 units a
        // character.
        const auto at = [&](float u, float v) {
            return std::pair<float, float>{t->x + ((dx + u) * c - (dy + v) * sn) * unit,
                                           t->y + ((dx + u) * sn + (dy + v) * c) * unit};
        };
        const std::pair<float, float> box[4] = {at(0, 2), at(6.0f * n, 2), at(6.0f * n, 8), at(0, 8)};
        int inside = 0;
        float xmin = 0, xmax = 0, ymin = 0, ymax = 0;
        for (int i = 0; i < 4; ++i) {
            const float x = symbolScale * box[i].first + symbolX, y = symbolScale * box[i].second + symbolY;
            xmin = i == 0 ? x : std::min(xmin, x), xmax = i == 0 ? x : std::max(xmax, x);
            ymin = i == 0 ? y : std::min(ymin, y), ymax = i == 0 ? y : std::max(ymax, y);
            inside += Inside(box[i].first, box[i].second) ? 1 : 0;
        }
        // Nothing of a text outside the view is on the window.
        if (!(xmax > view.xmin && xmin < view.xmax && ymax > view.ymin && ymin < view.ymax))
            return;
        const double angle = t->angle + (s->value[7] == 1 ? 90 : 0);
        // A True Type text is written whole inside the view only; one the
        // view's edge cuts is stroked and cut there, as the window shows it.
        // A turned text is stroked in either font: readers refuse a TEXT
        // element at any orientation but the level one.
        if (!g_strokeFont && inside == 4 && CKvCgmGenerator::IsLevelText(angle)) {
            const std::pair<float, float> centre = at(3.0f * n, 5);
            T_KV_CGM_TEXT text;
            text.text = t->text;
            text.horz = 'c';
            text.vert = 'o';
            text.angle = angle;
            Paper(centre.first, centre.second, text.x, text.y);
            text.height = Length(height);
            text.colour = b;
            gen.CgmText(text);
            return;
        }
        // The strokes in the text's own units, from its baseline, clipped
        // to the view as the map's lines are, a line per run of drawn
        // segments (a run ends at a point no drawn segment leaves), all of
        // them one line set: written a polyline each, a text's strokes were
        // dozens of shapes to a reader, which took ages over a map's texts.
        gen.CgmStrokeText(box[0].first, box[0].second, t->angle, height,
                          std::string_view(t->text, static_cast<std::size_t>(n)), strokes);
        textLines.clear();
        lineSet = &textLines;
        run.clear();
        for (const T_KV_CGM_STROKE_POINT& point : strokes) {
            run.push_back(static_cast<float>(point.x));
            run.push_back(static_cast<float>(point.y));
            if (point.flag == 1)
                continue;
            if (run.size() >= 4)
                ClippedPolyline(run.data(), static_cast<int>(run.size() / 2));
            run.clear();
        }
        lineSet = nullptr;
        gen.CgmSetEdgeWidth(p->lineWidth);
        gen.CgmSetEdgeVisibility(true);
        gen.CgmSetEdgeColour(b);
        gen.CgmLineSet(textLines);
    }
};

// The lists of the report map's legend: the bands drawn over the map, the
// entries on them.
constexpr int kBandList = 1019, kLegendList = 1020;

// A primitive of a shown list.
struct Listed
{
    const GrpPrimitive* p;
    int list;
};

void WriteListed(Writer& w, const std::vector<Listed>& listed)
{
    for (std::size_t i = 0; i < listed.size(); ++i) {
        if (i + 1 < listed.size())
            __builtin_prefetch(listed[i + 1].p->geometry);
        const GrpPrimitive* p = listed[i].p;
        const int list = listed[i].list;
        w.view = list == kBandList || list == kLegendList ? w.whole : w.shown;
        w.listFlag = list == 1 || list == 1017;
        const bool dashed = (p->type == kPrimPolyline || p->type == kPrimPolygon) && grpPolyOf(p)->dashed;
        w.Primitive(p, list, p->colour, dashed, p->dim != 0);
    }
}

// The primitives of a part, and the most threads that make parts.
constexpr std::size_t kPartPrimitives = 256;
constexpr int kMostThreads = 4;
int g_threads = 0;

// Helper threads kept from their first use to the end of the process, so
// that a write does not start threads of its own: each runs the jobs given.
class HelperThreads
{
public:
    static HelperThreads& Get()
    {
        static HelperThreads helpers;
        return helpers;
    }
    ~HelperThreads()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stopping = true;
        }
        m_given.notify_all();
        m_threads.clear();
    }
    // Runs `job` on a helper; `count` of them are started the first time.
    // Nothing is given when this throws.
    void Give(std::function<void()> job, int count)
    {
        while (static_cast<int>(m_threads.size()) < count)
            m_threads.emplace_back([this] { Serve(); });
        {
            std::lock_guard lock(m_mutex);
            m_jobs.push_back(std::move(job));
        }
        m_given.notify_one();
    }

private:
    void Serve()
    {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(m_mutex);
                m_given.wait(lock, [this] { return m_stopping || !m_jobs.empty(); });
                if (m_jobs.empty())
                    return;
                job = std::move(m_jobs.front());
                m_jobs.pop_front();
            }
            job();
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_given;
    std::deque<std::function<void()>> m_jobs;
    bool m_stopping = false;
    std::vector<std::jthread> m_threads; // touched by the writing thread only
};

// The parts of a map: filled and joined in order by the calling thread,
// made by helper threads as they come free.
class PartQueue
{
public:
    struct Part
    {
        std::vector<Listed> listed;
        Writer w;
        std::exception_ptr failed;
        bool done = false;
    };

    // A part of `file` for the primitives `listed`.
    static std::unique_ptr<Part> Make(const Writer& file, std::vector<Listed> listed)
    {
        auto part = std::make_unique<Part>();
        part->listed = std::move(listed);
        static_cast<WriterSetup&>(part->w) = file;
        part->w.gen.CgmBeginPart(file.gen);
        return part;
    }
    void Offer(Part* part)
    {
        {
            std::lock_guard lock(m_mutex);
            m_waiting.push_back(part);
        }
        m_offered.notify_one();
    }
    // No more parts come; returns when no helper is left making one.
    void Close()
    {
        std::unique_lock lock(m_mutex);
        m_closed = true;
        m_offered.notify_all();
        m_done.wait(lock, [this] { return m_helping == 0; });
    }
    // A helper is given Help: it makes parts till the queue is closed and
    // empty.
    void Joined()
    {
        std::lock_guard lock(m_mutex);
        ++m_helping;
    }
    void Help()
    {
        for (;;) {
            Part* part = nullptr;
            {
                std::unique_lock lock(m_mutex);
                m_offered.wait(lock, [this] { return m_closed || m_taken < m_waiting.size(); });
                if (m_taken == m_waiting.size()) {
                    --m_helping;
                    m_done.notify_all();
                    return;
                }
                part = m_waiting[m_taken++];
            }
            try {
                WriteListed(part->w, part->listed);
            } catch (...) {
                part->failed = std::current_exception();
            }
            {
                std::lock_guard lock(m_mutex);
                part->done = true;
            }
            m_done.notify_all();
        }
    }
    void WaitFor(const Part& part)
    {
        std::unique_lock lock(m_mutex);
        m_done.wait(lock, [&] { return part.done; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_offered, m_done;
    std::vector<Part*> m_waiting; // offered, the first m_taken of them taken
    std::size_t m_taken = 0;
    int m_helping = 0;
    bool m_closed = false;
};

// The primitives of the shown lists written after what `file` holds.  On a
// large map the calling thread cuts them in parts while it walks the lists,
// helper threads make the parts, and the calling thread joins them to the
// file in order.
void WriteShownLists(Writer& file)
{
    int helpers = g_threads;
    if (helpers <= 0) {
        const int cores = static_cast<int>(std::thread::hardware_concurrency());
        helpers = std::min(cores - 1, kMostThreads);
    }
    std::vector<std::unique_ptr<PartQueue::Part>> parts;
    PartQueue queue;
    std::vector<Listed> listed;
    listed.reserve(kPartPrimitives);
    // No helper is left in the queue when this returns or throws.
    struct Closer
    {
        PartQueue& queue;
        ~Closer() { queue.Close(); }
    } closer{queue};
    const auto offer = [&] {
        if (parts.empty())
            for (int t = 0; t < helpers; ++t) {
                HelperThreads::Get().Give([&queue] { queue.Help(); }, helpers);
                queue.Joined();
            }
        parts.push_back(PartQueue::Make(file, std::exchange(listed, {})));
        queue.Offer(parts.back().get());
        listed.reserve(kPartPrimitives);
    };
    for (int n = 0; n < kMapListCount; ++n) {
        const GrpDisplayList* list = grpDisplayList(n);
        if (!list || list->on != 1)
            continue;
        for (const GrpPrimitive* p = list->head; p; p = p->next) {
            if (const GrpPrimitive* next = p->next)
                __builtin_prefetch(next->next);
            listed.push_back({p, n});
            if (helpers > 1 && listed.size() == kPartPrimitives)
                offer();
        }
    }
    if (parts.empty()) {
        // A small map, or one thread: written here as it is listed.
        WriteListed(file, listed);
        return;
    }
    if (!listed.empty())
        offer();
    std::exception_ptr failed;
    for (const auto& part : parts) {
        queue.WaitFor(*part);
        if (part->failed && !failed)
            failed = part->failed;
        if (!failed)
            file.gen.CgmAppendPart(part->w.gen);
    }
    if (failed)
        std::rethrow_exception(failed);
}

} // namespace

void grpSetCgmThreads(int threads)
{
    g_threads = threads;
}

void grpInitCgmSettings(GuiCgmSettings& settings)
{
    const std::int32_t defaults[8] = {1000, 36, 1, 0, 1, 1, 1, 0};
    std::copy(defaults, defaults + 8, settings.value);
}

void grpSetCgmSwitches(bool darkInGray, bool strokeFont)
{
    g_darkInGray = darkInGray;
    g_strokeFont = strokeFont;
}

CgmPaper grpCgmExtent(const GuiCgmSettings& settings, int zoomFlag)
{
    const MapExtent e = grpLevelExtent(zoomFlag == 1 ? grpZoomLevel() : 0);
    const GrpTemplateTransform& t = grpDrawRecord().transform;
    const double scale = settings.value[0] > 0 ? settings.value[0] : 1000;
    const GrpPointF ll = grpWorldToData(e.xmin, e.ymin, t), ur = grpWorldToData(e.xmax, e.ymax, t);
    CgmPaper p;
    p.ox = ll.x / scale;
    p.oy = ll.y / scale;
    p.width = std::max(0.0, ur.x / scale - p.ox);
    p.height = std::max(0.0, ur.y / scale - p.oy);
    return p;
}

namespace {

// The map's width across the paper: its width north up, its height turned
// (portrait).
double Across(const CgmPaper& p, bool portrait)
{
    return portrait ? p.height : p.width;
}

} // namespace

void grpFitCgmScale(GuiCgmSettings& settings, int zoomFlag)
{
    // The paper width holds the map's width as the dialog shows it (the
    // side across the paper), the roll its length: north up (Landscape) at
    // the first of the five scales, or else the first whole thousand feet
    // an inch, at which the map is no wider than the paper.  The fit
    // opened the whole Gulf at 47.6 in on 36 in paper, the height across.
    settings.value[7] = 0;
    for (int scale : kCgmScales) {
        settings.value[0] = scale;
        if (grpCgmFitsPaper(settings, zoomFlag))
            return;
    }
    const int paper = settings.value[1];
    if (paper <= 0)
        return;
    settings.value[0] = 1;
    const double feet = Across(grpCgmExtent(settings, zoomFlag), false);
    // the first whole thousand at which the map is narrower than the paper
    const double scale = (std::floor(feet / paper / 1000.0) + 1.0) * 1000.0;
    settings.value[0] = scale > std::numeric_limits<std::int32_t>::max() ? kCgmScales[4]
                                                                          : static_cast<std::int32_t>(scale);
}

bool grpCgmFitsPaper(const GuiCgmSettings& settings, int zoomFlag)
{
    // The width the dialog shows against the paper width, not the height.
    return settings.value[1] > Across(grpCgmExtent(settings, zoomFlag), settings.value[7] == 1);
}

std::string grpCgmDefaultName(const std::string& areaName, const std::string& block)
{
    if (areaName.empty())
        return "map.cgm";
    std::istringstream in(areaName);
    std::string first, second;
    in >> first >> second;
    std::string name = first;
    if (first == "NORTH" || first == "SOUTH" || first == "EAST" || first == "WEST")
        name = first.substr(0, 1) + second;
    return name.substr(0, 4) + block + ".cgm";
}

std::string grpChooseCgmFile(QWidget* owner, const GuiCgmSettings& settings)
{
    // No "C:\KVI" stand-in, which named a folder in the current one: without
    // a work folder there is no CGM folder.
    char work[4096] = "";
    if (GrpGetRegistryKey("SOFTWARE\\KVI", "WORK_DIR", work, sizeof work) != 0) {
        WarningBox(CKvUtRegistry::S_WorkFolderNotSet());
        return std::string();
    }
    const std::string folder = work;
    const std::string cgmFolder = kvfs::NativePath(folder + "\\CGM");
    std::error_code ec;
    if (!kvfs::MakeFolders(cgmFolder, ec)) {
        WarningBox(kvfs::FolderNotMade(cgmFolder, ec));
        return std::string();
    }
    std::string path;
    if (settings.value[3] == 1) {
        // The fixed name goes in the CGM folder too, not the current one.
        const std::string user = GuiUserName();
        if (!GuiUserNameUsable(user)) {
            WarningBox("Invalid user name, the CGM file can't be named.");
            return std::string();
        }
        path = cgmFolder + "/" + user + ".cgm";
    } else {
        const GrpPickedBlocks& picked = grpPickedBlocks();
        std::string name = "map.cgm";
        if (picked.count > 0) {
            char code[21];
            std::snprintf(code, sizeof code, "%s", picked.areaCode[0]);
            const char* area = grpAreaNameOrNA(code);
            name = grpCgmDefaultName(area ? area : "", picked.blockNumber[0]);
        }
        const QFileDialog::Options options =
            settings.value[5] == 1 ? QFileDialog::Options() : QFileDialog::DontConfirmOverwrite;
        // The folder stays as it was: no change of the current folder.
        path = QFileDialog::getSaveFileName(owner, QString(), QString::fromStdString(cgmFolder + "/" + name),
                                            "CGM Files (*.cgm)", nullptr, options)
                   .toStdString();
        if (path.empty())
            return std::string();
        if (std::filesystem::path(path).extension().empty())
            path += ".cgm";
    }
    return path;
}

bool grpWriteCgm(const std::string& path, const GuiCgmSettings& settings, int zoomFlag, std::string& error)
{
    auto w = std::make_unique<Writer>();
    w->s = &settings;
    w->paper = grpCgmExtent(settings, zoomFlag);
    const int level = zoomFlag == 1 ? grpZoomLevel() : 0;
    w->view = w->whole = w->shown = grpLevelExtent(level);
    w->transform = grpDrawRecord().transform;
    w->cosine = std::cos(w->transform.angle);
    w->sine = std::sin(w->transform.angle);
    w->reportMap = grpEntryKind() == kMapEntryLeaseBlk;
    if (w->reportMap && level > 0) {
        // the map's lists as the window shows them, between the bands
        // (what lies under a band is not on the window)
        double top = 0, bottom = 0;
        grpLegendBands(&top, &bottom);
        const float height = w->whole.ymax - w->whole.ymin;
        w->shown.ymax -= static_cast<float>(top * height);
        w->shown.ymin += static_cast<float>(bottom * height);
    }
    float red[CKvCgmGenerator::TABLE_COLOURS], green[CKvCgmGenerator::TABLE_COLOURS],
        blue[CKvCgmGenerator::TABLE_COLOURS];
    const auto inkOf = [](int colour) { return colour == 0 ? GrpRgb{0, 0, 0} : grpPaletteEntry(colour); };
    for (int i = 0; i < CKvCgmGenerator::TABLE_COLOURS; ++i) {
        GrpRgb c = i == kPaperIndex ? GrpRgb{1, 1, 1}
                   : i == kBlackInk ? GrpRgb{0, 0, 0}
                   : i < kMapPaletteSize ? grpPaletteEntry(i)
                                         : GrpRgb{0.5, 0.5, 0.5};
        for (const Strength& strength : {kFill, kDimFill, kDim})
            if (i >= strength.first && i < strength.first + kMapPaletteSize) {
                const GrpRgb ink = inkOf(i - strength.first);
                const double a = strength.alpha;
                c = {a * ink.r + (1 - a), a * ink.g + (1 - a), a * ink.b + (1 - a)};
            }
        red[i] = static_cast<float>(c.r);
        green[i] = static_cast<float>(c.g);
        blue[i] = static_cast<float>(c.b);
    }
    const bool portrait = settings.value[7] == 1;
    const double pw = portrait ? w->paper.height : w->paper.width, ph = portrait ? w->paper.width : w->paper.height;
    if (!w->gen.CgmBeginFile(pw, ph, path, "tambrin_CGM", red, green, blue, CKvCgmGenerator::TABLE_COLOURS)) {
        error = w->gen.Error();
        return false;
    }
    w->gen.CgmSetLineWidth(4);
    w->gen.CgmSetLineColour(Ink(0));
    const double bx[5] = {0.01, pw - 0.01, pw - 0.01, 0.01, 0.01}, by[5] = {0.01, 0.01, ph - 0.01, ph - 0.01, 0.01};
    w->gen.CgmPolyline(5, bx, by);
    WriteShownLists(*w);
    if (!w->gen.CgmEndFile()) {
        error = w->gen.Error();
        return false;
    }
    return true;
}

namespace {

const DialogResource& CgmResource()
{
    static const DialogResource r{
        cgm::Dialog, "CGM", "MS Sans Serif", 8, 220, 150, st::ModalFrame | st::SysMenu,
        {
            {IDC_STATIC, Kind::Static, "1 inch =", 10, 12, 30, 8, 0},
            {cgm::Scale, Kind::ComboBox, "", 45, 10, 60, 80, st::DropDown | st::VScroll},
            {IDC_STATIC, Kind::Static, "feet", 110, 12, 20, 8, 0},
            {cgm::Colour, Kind::RadioButton, "Color", 10, 32, 50, 10, st::Group},
            {cgm::BlackWhite, Kind::RadioButton, "Black /White", 65, 32, 60, 10, 0},
            {cgm::Landscape, Kind::RadioButton, "Landscape", 10, 46, 50, 10, st::Group},
            {cgm::Portrait, Kind::RadioButton, "Portrait", 65, 46, 50, 10, 0},
            {cgm::Stroke, Kind::RadioButton, "Stroke Font", 10, 60, 50, 10, st::Group},
            {cgm::TrueType, Kind::RadioButton, "True Type Font", 65, 60, 60, 10, 0},
            {cgm::DarkGray, Kind::CheckBox, "Display Dark Colors in Gray", 10, 74, 120, 10, 0},
            {IDC_STATIC, Kind::Static, "Paper width", 10, 90, 45, 8, 0},
            {cgm::PaperWidth, Kind::Edit, "", 60, 88, 30, 12, st::Number},
            {IDC_STATIC, Kind::Static, "Width (in)", 10, 106, 45, 8, 0},
            {cgm::Width, Kind::Static, "", 60, 106, 40, 8, 0},
            {IDC_STATIC, Kind::Static, "Height (in)", 110, 106, 45, 8, 0},
            {cgm::Height, Kind::Static, "", 160, 106, 40, 8, 0},
            {1104, Kind::CheckBox, "File Overwrite Warning", 10, 120, 100, 10, st::Hidden | st::Disabled},
            {cgm::Save, Kind::Button, "&Save", 110, 128, 50, 14, 0},
            {IDOK, Kind::Button, "&Close", 165, 128, 50, 14, 0},
        }};
    return r;
}

class CgmDialog : public KvDialog
{
public:
    CgmDialog(GuiCgmSettings& settings, QWidget* parent)
        : KvDialog(CgmResource(), parent)
        , m_s(settings)
    {
        Connect(cgm::Scale, Notify::SelChange, [this] { ReadScale(); });
        Connect(cgm::Scale, Notify::Changed, [this] { ReadScale(); });
        for (int id : {cgm::Landscape, cgm::Portrait})
            OnCommand(id, [this] {
                m_s.value[7] = IsDlgButtonChecked(cgm::Portrait) ? 1 : 0;
                Sizes();
            });
        for (int id : {cgm::Colour, cgm::BlackWhite})
            OnCommand(id, [this] { m_s.value[6] = IsDlgButtonChecked(cgm::Colour) ? 1 : 0; });
        for (int id : {cgm::Stroke, cgm::TrueType})
            OnCommand(id, [this] { g_strokeFont = IsDlgButtonChecked(cgm::Stroke); });
        OnCommand(cgm::DarkGray, [this] { g_darkInGray = IsDlgButtonChecked(cgm::DarkGray); });
        Connect(cgm::PaperWidth, Notify::Changed,
                [this] { m_s.value[1] = std::atoi(GetDlgItemText(cgm::PaperWidth).c_str()); });
        OnCommand(cgm::Save, [this] { OnSave(); });
    }

protected:
    bool OnInitDialog() override
    {
        grpFitCgmScale(m_s, m_s.value[2]);
        auto* scale = Item<QComboBox>(cgm::Scale);
        {
            // Filling the box is no choice of the user's: the fitted scale stays.
            const QSignalBlocker quiet(scale);
            // with the fitted scale where it is none of the five
            for (int offered : kCgmScales)
                scale->addItem(QString::number(offered));
            if (scale->findText(QString::number(m_s.value[0])) < 0)
                scale->addItem(QString::number(m_s.value[0]));
            scale->setCurrentIndex(scale->findText(QString::number(m_s.value[0])));
            scale->setEditText(QString::number(m_s.value[0]));
        }
        SetDlgItemText(cgm::PaperWidth, std::to_string(m_s.value[1]));
        CheckDlgButton(m_s.value[6] == 1 ? cgm::Colour : cgm::BlackWhite, true);
        CheckDlgButton(m_s.value[7] == 1 ? cgm::Portrait : cgm::Landscape, true);
        CheckDlgButton(g_strokeFont ? cgm::Stroke : cgm::TrueType, true);
        CheckDlgButton(cgm::DarkGray, g_darkInGray);
        Sizes();
        return true;
    }

private:
    void ReadScale()
    {
        const std::string text = ComboText(*this, cgm::Scale);
        const std::string typed = text.empty() ? Item<QComboBox>(cgm::Scale)->currentText().left(20).toStdString() : text;
        m_s.value[0] = std::atoi(typed.c_str());
        Sizes();
    }

    void Sizes()
    {
        const CgmPaper p = grpCgmExtent(m_s, m_s.value[2]);
        const bool portrait = m_s.value[7] == 1;
        char text[32];
        std::snprintf(text, sizeof text, "%.1f", portrait ? p.height : p.width);
        SetDlgItemText(cgm::Width, text);
        std::snprintf(text, sizeof text, "%.1f", portrait ? p.width : p.height);
        SetDlgItemText(cgm::Height, text);
    }

    void OnSave()
    {
        if (!grpCgmFitsPaper(m_s, m_s.value[2]) &&
            !QuestionBox(this, "Map won't fit on one strip of plotter paper.\nDo you still want to save this file?"))
            return;
        const std::string path = grpChooseCgmFile(this, m_s);
        if (path.empty())
            return;
        // What the window shows: the lease blocks only where it draws them
        // (the blocks of every area were forced in, which the view left out).
        std::string error;
        const bool written = grpWriteCgm(path, m_s, m_s.value[2], error);
        // A failed write is reported, not called a success.
        if (!written)
            WarningBox("Couldn't write file \"" + path + "\" : " + error + ".\nUnable to complete operation.");
        else
            InfoBox(this, "CGM file saved successfully.");
    }

    GuiCgmSettings& m_s;
};

} // namespace

int grpShowCgmDialog(QWidget* parent)
{
    GuiCgmSettings copy = GuiRecords().cgm;
    CgmDialog dlg(copy, parent);
    const int result = dlg.DoModal();
    if (result == IDOK)
        GuiRecords().cgm = copy;
    return result;
}

namespace {

const bool g_cgmHooked = [] {
    grpWindowHooks().openCgmDialog = [] { grpShowCgmDialog(grpMainWindow()); };
    return true;
}();

} // namespace

} // namespace mapgfx
