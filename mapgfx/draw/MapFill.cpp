// Tessellated polygon fill and the label points of polygons.
#include "mapgfx_draw.h"

#include "KvUtilGeo.h"
#include "kvmsgbox.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

namespace {

struct TessVertex
{
    GLdouble xyz[3];
};

std::list<TessVertex> g_combined; // vertices made by the combine step

void TessMessage(const char* text)
{
    KvShowMessage(text, "polygon", KV_MB_OK | KV_MB_ICONWARNING);
}

void GLAPIENTRY TessBegin(GLenum type)
{
    glBegin(type);
}

void GLAPIENTRY TessVertexCb(void* data)
{
    const auto* v = static_cast<const GLdouble*>(data);
    glVertex2d(v[0], v[1]);
}

void GLAPIENTRY TessEnd()
{
    glEnd();
}

void GLAPIENTRY TessCombine(GLdouble coords[3], void* /*data*/[4], GLfloat /*weight*/[4], void** out)
{
    g_combined.push_back(TessVertex{{coords[0], coords[1], coords[2]}});
    *out = g_combined.back().xyz;
}

void GLAPIENTRY TessError(GLenum error)
{
    TessMessage(reinterpret_cast<const char*>(gluErrorString(error)));
}

} // namespace

int DrawTessPolygon(const GrpTessPoint* points, int count, int mode)
{
    g_combined.clear();
    GLUtesselator* tess = gluNewTess();
    if (!tess) {
        TessMessage("Create Tessalate Polygon failed");
        return 0;
    }
    const int n = std::max(count - 1, 0);
    std::vector<TessVertex> vertices(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        vertices[static_cast<std::size_t>(i)] = TessVertex{{points[i].x, points[i].y, 0.0}};

    if (mode == 1) {
        glEnable(GL_COLOR_LOGIC_OP);
        glLogicOp(GL_XOR);
    } else {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    using Callback = void(GLAPIENTRY*)();
    gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<Callback>(&TessBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<Callback>(&TessVertexCb));
    gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<Callback>(&TessEnd));
    gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<Callback>(&TessCombine));
    gluTessCallback(tess, GLU_TESS_ERROR, reinterpret_cast<Callback>(&TessError));

    gluTessBeginPolygon(tess, nullptr);
    gluTessBeginContour(tess);
    for (auto& v : vertices)
        gluTessVertex(tess, v.xyz, v.xyz);
    gluTessEndContour(tess);
    gluTessEndPolygon(tess);
    gluDeleteTess(tess);

    if (mode == 1) {
        glFlush();
        glDisable(GL_COLOR_LOGIC_OP);
    } else {
        glDisable(GL_BLEND);
    }
    g_combined.clear();
    return 1;
}

GrpPointF grpPolygonCenter(const double* x, const double* y, int n)
{
    double cx = 0.0, cy = 0.0;
    FindPolygonCenterPoint(x, y, n, &cx, &cy);
    return {static_cast<float>(cx), static_cast<float>(cy)};
}

GrpPointF grpLabelPoint(const double* x, const double* y, int n)
{
    if (n <= 0)
        return {0.0f, 0.0f};
    double xmin = x[0], xmax = x[0], ymin = y[0], ymax = y[0];
    int best = 0;
    for (int i = 0; i < n; ++i) {
        xmin = std::min(xmin, x[i]);
        xmax = std::max(xmax, x[i]);
        ymin = std::min(ymin, y[i]);
        ymax = std::max(ymax, y[i]);
        if (x[i] + y[i] > x[best] + y[best])
            best = i;
    }
    const double centreX = (xmin + xmax) / 2.0, centreY = (ymin + ymax) / 2.0;
    if (x[best] >= centreX)
        return {static_cast<float>(x[best]), static_cast<float>(y[best])};
    return {static_cast<float>(centreX), static_cast<float>(centreY)};
}

double grpExtentRange(const double* values, int n)
{
    if (n <= 0)
        return 0.0;
    const auto [lo, hi] = std::minmax_element(values, values + n);
    return *hi - *lo;
}

bool grpNearEarlierPoint(const double* x, const double* y, int k)
{
    for (int i = 0; i < k; ++i)
        if (std::fabs(x[k] - x[i]) < 50.0 && std::fabs(y[k] - y[i]) < 50.0)
            return true;
    return false;
}
