// CKvDispPickGL: the selection pass of a pick and its culture sets.  The
// pass replays each item's display list under its pick id as the selection
// name in an 8 by 8 pixel pick region; the hit records become one picked
// record per distinct pick id, the last hit first.
#include "KvDispPickGL.h"

#include "KvDispGLExtent_p.h"
#include "KvDispMap.h"
#include "KvDisplayItem.h"

#include <QOpenGLContext>

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>

CKvDispPickGL::CultureSet CKvDispPickGL::m_statMapTemplPickCulture;
CKvDispPickGL::CultureSet CKvDispPickGL::m_statMapRepCulture;
CKvDispPickGL::CultureSet CKvDispPickGL::m_statMapEditCulture;
bool CKvDispPickGL::m_bFirstPick = true;

namespace {

// Cultures picked in map template work: the template texts and items.
constexpr int kTemplateCultures[] = {451, 452};

// Cultures picked for reports: lease-block texts, lines, pipelines, seismic,
// leases, prospects, units, wells, platforms, fields, plans and permits.  A
// lease block is picked by its number (12), not by its outline or inside.
constexpr int kReportCultures[] = {
    12,  13,  15,  16,  50,  51,  53,  54,  55,  56,  57,  58,  70,  71,  72,  73,  80,  81,  82,  83,  84,
    85,  86,  87,  88,  89,  90,  91,  137, 139, 141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152,
    154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 202, 207, 208, 220, 221, 222, 231, 232, 233, 234,
    235, 240, 241, 250, 251, 252, 253, 254, 255, 256, 257, 258, 259, 400, 402, 403, 404, 405, 406, 407, 408,
    409, 500, 501, 502, 503, 504, 505, 506, 507, 508, 509, 510, 511, 570, 571, 572, 573, 574, 575, 576, 600,
    601, 602, 603, 605, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663, 664, 665, 666};

// Cultures picked while editing: nearly all texts and labels.
constexpr int kEditCultures[] = {
    12,  18,  21,  51,  53,  54,  55,  56,  57,  58,  71,  73,  87,  88,  89,  90,  91,  101, 103, 107, 112,
    141, 142, 143, 144, 145, 146, 147, 148, 149, 150, 151, 152, 154, 155, 156, 157, 158, 159, 160, 161, 162,
    163, 164, 202, 207, 208, 220, 222, 231, 232, 233, 234, 235, 250, 251, 252, 253, 254, 255, 256, 257, 258,
    259, 352, 354, 358, 359, 360, 361, 401, 402, 403, 404, 405, 406, 407, 408, 409, 502, 505, 508, 511, 550,
    551, 552, 553, 554, 555, 556, 557, 558, 570, 571, 572, 573, 574, 575, 576, 600, 601, 602, 603, 627, 628,
    629, 632, 633, 634, 639, 642, 643, 644, 652, 653, 654, 655, 656, 657, 658, 659, 660, 661, 662, 663, 664,
    665, 666, 672, 675, 677, 679, 681, 683, 700, 701, 702, 703, 704, 705, 706, 707, 750, 751, 764, 765, 766,
    767, 768, 769, 770, 771, 772, 773, 774, 775, 776, 850, 851, 852};

template <size_t N>
void Fill(CKvDispPickGL::CultureSet& set, const int (&cultures)[N])
{
    set.clear();
    for (int culture : cultures)
        set[static_cast<KVCulture>(culture)] = true;
}

bool Contains(const CKvDispPickGL::CultureSet& set, KVCulture culture)
{
    return set.find(culture) != set.end();
}

CKvDisplayContext* MakePickContext()
{
    return new CKvDispPickGL();
}

// The display map makes its pick context through this factory.
struct PickFactoryInstaller
{
    PickFactoryInstaller() { CKvDispMap::S_SetPickContextFactory(MakePickContext); }
} g_installPickFactory;

} // namespace

CKvDispPickGL::CKvDispPickGL()
{
    m_eType = CTX_PICK;
    m_ePickMode = PICK_TEMPLATE;
    PopulateMaps();
}

CKvDispPickGL::~CKvDispPickGL()
{
    FreePickedList();
}

void CKvDispPickGL::PopulateMaps()
{
    if (!m_bFirstPick)
        return;
    m_bFirstPick = false;
    Fill(m_statMapTemplPickCulture, kTemplateCultures);
    Fill(m_statMapRepCulture, kReportCultures);
    Fill(m_statMapEditCulture, kEditCultures);
}

void CKvDispPickGL::ClearBuffer()
{
    std::fill(std::begin(m_auSelectBuffer), std::end(m_auSelectBuffer), 0u);
}

void CKvDispPickGL::FreePickedList()
{
    for (CKvDispPickedItem* record : m_vecPicked) {
        if (record->GetPickedItem()) {
            delete record->GetPickedItem();
            record->SetPickedDispItem(nullptr);
        }
        delete record;
    }
    m_vecPicked.clear();
}

bool CKvDispPickGL::S_PassesMode(EPickMode mode, E_Layer layer, KVCulture culture)
{
    switch (mode) {
    case PICK_TEMPLATE:
        return Contains(m_statMapTemplPickCulture, culture);
    case PICK_REPORT:
        return Contains(m_statMapRepCulture, culture) || layer == L_WELLS;
    case PICK_EDIT:
        if (Contains(m_statMapEditCulture, culture))
            return true;
        return layer == L_WELLS && culture != 220 && culture != 221 && culture != 241 && (culture - 240) % 100 != 0;
    case PICK_SNAP:
        return layer == L_LEASE_BLOCKS && culture == C_CULT_LB_BOUND;
    }
    return false;
}

void CKvDispPickGL::V_Open()
{
    GLint viewport[4] = {0, 0, 0, 0};
    glGetIntegerv(GL_VIEWPORT, viewport);
    ClearBuffer();
    FreePickedList();

    glSelectBuffer(PICK_BUFFER_SIZE, m_auSelectBuffer);
    glRenderMode(GL_SELECT);
    glInitNames();
    glPushName(0);

    PrepareCulling(viewport);
    m_nLastLayer = -1;
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    gluPickMatrix(m_nPickX, viewport[3] - m_nPickY, PICK_REGION, PICK_REGION, viewport);
    glMatrixMode(GL_MODELVIEW);
    CKvDispGL::V_Open();
}

void CKvDispPickGL::PrepareCulling(const int viewport[4])
{
    m_pExtents = nullptr;
    GLdouble projection[16], modelView[16];
    glGetDoublev(GL_PROJECTION_MATRIX, projection);
    glGetDoublev(GL_MODELVIEW_MATRIX, modelView);
    // the view's matrix: clip = projection x model-view x (x, y, 0, 1)
    double m[16];
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r) {
            m[c * 4 + r] = 0.0;
            for (int k = 0; k < 4; ++k)
                m[c * 4 + r] += projection[k * 4 + r] * modelView[c * 4 + k];
        }
    // only a view that scales and shifts x and y on their own is culled
    const bool plain = m[1] == 0.0 && m[4] == 0.0 && m[8] == 0.0 && m[9] == 0.0 && m[3] == 0.0 && m[7] == 0.0 &&
                       m[11] == 0.0 && m[15] == 1.0 && m[0] != 0.0 && m[5] != 0.0 && viewport[2] > 0 &&
                       viewport[3] > 0;
    if (!plain)
        return;
    // window pixel to map unit, per axis
    auto toMap = [&](double pixel, int axis) {
        const double ndc = (pixel - viewport[axis]) * 2.0 / viewport[axis + 2] - 1.0;
        return (ndc - m[12 + axis]) / m[axis * 5];
    };
    const double cx = m_nPickX;
    const double cy = viewport[3] - m_nPickY;
    const double half = PICK_REGION / 2.0;
    const double x0 = toMap(cx - half, 0), x1 = toMap(cx + half, 0);
    const double y0 = toMap(cy - half, 1), y1 = toMap(cy + half, 1);
    m_dRegion[0] = std::min(x0, x1);
    m_dRegion[2] = std::max(x0, x1);
    m_dRegion[1] = std::min(y0, y1);
    m_dRegion[3] = std::max(y0, y1);
    m_dUnitsX = std::fabs(x1 - x0) / PICK_REGION;
    m_dUnitsY = std::fabs(y1 - y0) / PICK_REGION;
    m_pExtents = CKvGLExtentTable::S_Of(QOpenGLContext::currentContext(), false);
}

bool CKvDispPickGL::CanReach(const T_KV_GL_EXTENT* box) const
{
    if (!m_pExtents || !box)
        return true;
    const double mx = box->m_nPixels * m_dUnitsX;
    const double my = box->m_nPixels * m_dUnitsY;
    return box->m_dMinX - mx <= m_dRegion[2] && box->m_dMaxX + mx >= m_dRegion[0] &&
           box->m_dMinY - my <= m_dRegion[3] && box->m_dMaxY + my >= m_dRegion[1];
}

bool CKvDispPickGL::Passes()
{
    if (m_eLayer != m_nLastLayer || m_eCulture != m_nLastCulture) {
        m_nLastLayer = m_eLayer;
        m_nLastCulture = m_eCulture;
        m_bLastPasses = S_PassesMode(m_ePickMode, m_eLayer, m_eCulture);
    }
    return m_bLastPasses;
}

bool CKvDispPickGL::V_Redraw(unsigned list)
{
    if (!Passes())
        return false;
    // a list that cannot reach the pick region could give no hit
    if (!CanReach(m_pExtents ? m_pExtents->Find(list) : nullptr))
        return true;
    glLoadName(list);
    CKvDispGL::V_Redraw(list);
    return true;
}

bool CKvDispPickGL::V_RedrawShared(const T_KV_GL_BATCH& batch, CKvGLArrayPass& pass)
{
    if (!Passes())
        return false;
    if (!CanReach(batch.bounded ? &batch.extent : nullptr))
        return true;
    if (batch.Recorded())
        batch.geometry->Select(pass, batch.members);
    else
        CKvDispGL::V_RedrawShared(batch, pass); // the list names each of its items itself
    return true;
}

void CKvDispPickGL::V_Close()
{
    glRenderMode(GL_RENDER);

    int records = 0;
    while (records < MAX_HITS && m_auSelectBuffer[records * 4] != 0)
        ++records;
    for (int i = records - 1; i >= 0; --i) {
        const unsigned name = m_auSelectBuffer[i * 4 + 3];
        const bool known = std::any_of(m_vecPicked.begin(), m_vecPicked.end(),
                                       [name](const CKvDispPickedItem* r) { return r->GetPickID() == name; });
        if (known)
            continue;
        auto* record = new CKvDispPickedItem();
        record->SetPickID(name);
        m_vecPicked.push_back(record);
    }

    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glFlush();
    glMatrixMode(GL_MODELVIEW);
    glRenderMode(GL_RENDER);
    CKvDispGL::V_Close();
}
