// CKvDispGL3D: the depth-tested view with its turn, shift and light, the
// primitives placed at their items' depths, depth-shaded surface patches,
// flat polygons across depths, and texts turned back to face the viewer.
// The light's marker is a cone and a ball from freeglut (GLU quadrics where
// freeglut cannot reach the display).
#include "KvDispGL3D.h"

#include "KvDispArc.h"
#include "KvDispCircle.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "KvLog.h"

#include <QGuiApplication>

#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glu.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr double kConeBase = 350.0;
constexpr double kConeHeight = 600.0;
constexpr double kBallRadius = 300.0;
constexpr int kMarkerSlices = 15;
constexpr float kMarkerLift = 5.0f;
constexpr float kSpotCutOff = 35.0f;
constexpr float kShininess = 20.0f;

// freeglut's shapes need glutInit, which opens the X display; where there
// is none they come from GLU.
bool GlutReady()
{
    static const bool ready = [] {
        const char* display = std::getenv("DISPLAY");
        if (!display || !*display || QGuiApplication::platformName() == QLatin1String("wayland"))
            return false;
        static int argc = 1;
        static char name[] = "tambrin";
        static char* argv[] = {name, nullptr};
        glutInit(&argc, argv);
        return true;
    }();
    return ready;
}

void SolidCone(double base, double height)
{
    if (GlutReady()) {
        glutSolidCone(base, height, kMarkerSlices, kMarkerSlices);
        return;
    }
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluCylinder(quadric, base, 0.0, height, kMarkerSlices, kMarkerSlices);
    gluQuadricOrientation(quadric, GLU_INSIDE);
    gluDisk(quadric, 0.0, base, kMarkerSlices, 1);
    gluDeleteQuadric(quadric);
}

void SolidSphere(double radius)
{
    if (GlutReady()) {
        glutSolidSphere(radius, kMarkerSlices, kMarkerSlices);
        return;
    }
    GLUquadric* quadric = gluNewQuadric();
    if (!quadric)
        return;
    gluSphere(quadric, radius, kMarkerSlices, kMarkerSlices);
    gluDeleteQuadric(quadric);
}

double Step(bool up, double size)
{
    return up ? size : -size;
}

} // namespace

CKvDispGL3D::CKvDispGL3D() = default;

CKvDispGL3D::~CKvDispGL3D() = default;

// ---------------------------------------------------------------------------
// Controls

void CKvDispGL3D::SetRotX(bool up) { m_dRot[0] += Step(up, ROTATION_STEP); }
void CKvDispGL3D::SetRotY(bool up) { m_dRot[1] += Step(up, ROTATION_STEP); }
void CKvDispGL3D::SetRotZ(bool up) { m_dRot[2] += Step(up, ROTATION_STEP); }
void CKvDispGL3D::SetX(bool up) { m_dTrans[0] += Step(up, TRANSLATION_STEP); }
void CKvDispGL3D::SetY(bool up) { m_dTrans[1] += Step(up, TRANSLATION_STEP); }
void CKvDispGL3D::SetZ(bool up) { m_dTrans[2] += Step(up, TRANSLATION_STEP); }
void CKvDispGL3D::SetLightX(bool up) { m_dLight[0] += Step(up, LIGHT_STEP); }
void CKvDispGL3D::SetLightY(bool up) { m_dLight[1] += Step(up, LIGHT_STEP); }
void CKvDispGL3D::SetLightZ(bool up) { m_dLight[2] += Step(up, LIGHT_STEP); }

void CKvDispGL3D::SetRotTransVals(double rx, double ry, double rz, double tx, double ty, double tz, double lx,
                                  double ly, double lz)
{
    m_dRot[0] = rx;
    m_dRot[1] = ry;
    m_dRot[2] = rz;
    m_dTrans[0] = tx;
    m_dTrans[1] = ty;
    m_dTrans[2] = tz;
    m_dLight[0] = lx;
    m_dLight[1] = ly;
    m_dLight[2] = lz;
}

void CKvDispGL3D::SetGL3DCenter(double x, double y, double z)
{
    m_dCenter[0] = x;
    m_dCenter[1] = y;
    m_dCenter[2] = z;
}

double CKvDispGL3D::GetGL3DCubePara(GL3DCUBE index) const
{
    switch (index) {
    case GL3D_ROT_X: return m_dRot[0];
    case GL3D_ROT_Y: return m_dRot[1];
    case GL3D_ROT_Z: return m_dRot[2];
    case GL3D_TRANS_X: return m_dTrans[0];
    case GL3D_TRANS_Y: return m_dTrans[1];
    case GL3D_TRANS_Z: return m_dTrans[2];
    }
    return 0.0;
}

// ---------------------------------------------------------------------------
// The view and the light

void CKvDispGL3D::SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight)
{
    Start();
    glLoadIdentity();
    glViewport(static_cast<GLint>(m_dViewX), static_cast<GLint>(m_dViewY), static_cast<GLsizei>(m_dViewWidth),
               static_cast<GLsizei>(m_dViewHeight));
    glEnable(GL_DEPTH_TEST);
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GLGetRGBColor(m_eBKColor, r, g, b);
    const float bright = static_cast<float>(S_Brightness(m_nBKBrightIndex));
    glClearColor(r * bright, g * bright, b * bright, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glOrtho(lowerLeft.GetX(), upperRight.GetX(), lowerLeft.GetY(), upperRight.GetY(), -DEPTH_RANGE, DEPTH_RANGE);

    if (m_bLight) {
        Lighting();
    } else {
        glDisable(GL_LIGHTING);
        glDisable(GL_NORMALIZE);
        glDisable(GL_AUTO_NORMAL);
    }
    const double px = m_dCenter[0] + m_dTrans[0];
    const double py = m_dCenter[1] + m_dTrans[1];
    const double pz = m_dCenter[2];
    glTranslated(px, py, pz);
    glRotated(m_dRot[0], 1.0, 0.0, 0.0);
    glRotated(m_dRot[1], 0.0, 1.0, 0.0);
    glRotated(m_dRot[2], 0.0, 0.0, 1.0);
    glTranslated(-px, -py, -pz);
    glTranslated(m_dTrans[0], m_dTrans[1], m_dTrans[2]);
}

void CKvDispGL3D::LightMarker(float x, float y, float z)
{
    glPushMatrix();
    glColor3ub(255, 0, 0);
    glTranslatef(x, y, z + kMarkerLift);
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
    SolidCone(kConeBase, kConeHeight);
    glPushAttrib(GL_LIGHTING_BIT);
    glDisable(GL_LIGHTING);
    if (m_eBKColor == 3 || m_eBKColor == 128)
        glColor3ub(255, 0, 0);
    else
        glColor3ub(255, 255, 0);
    SolidSphere(kBallRadius);
    glPopAttrib();
    glPopMatrix();
}

void CKvDispGL3D::Lighting()
{
    const GLfloat position[] = {static_cast<GLfloat>(m_dLight[0] + m_dCenter[0]),
                                static_cast<GLfloat>(m_dLight[1] + m_dCenter[1] - m_dCenter[2]),
                                static_cast<GLfloat>(m_dCenter[2] + m_dLight[2]), 1.0f};
    LightMarker(position[0], position[1], position[2]);

    const GLfloat white[] = {1.0f, 1.0f, 1.0f, 1.0f};
    const GLfloat down[] = {0.0f, -1.0f, 0.0f};
    glEnable(GL_LIGHTING);
    glLightfv(GL_LIGHT0, GL_AMBIENT, white);
    glLightfv(GL_LIGHT0, GL_DIFFUSE, white);
    glLightfv(GL_LIGHT0, GL_SPECULAR, white);
    glLightfv(GL_LIGHT0, GL_POSITION, position);
    glLightfv(GL_LIGHT0, GL_SPOT_DIRECTION, down);
    glLightf(GL_LIGHT0, GL_SPOT_CUTOFF, kSpotCutOff);
    glLightf(GL_LIGHT0, GL_SPOT_EXPONENT, 0.0f);
    glEnable(GL_LIGHT0);

    glEnable(GL_COLOR_MATERIAL);
    glColorMaterial(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE);
    glMaterialfv(GL_FRONT_AND_BACK, GL_SPECULAR, white);
    glMaterialf(GL_FRONT_AND_BACK, GL_SHININESS, kShininess);
}

// ---------------------------------------------------------------------------
// Primitives at depth

void CKvDispGL3D::V_GLVertice(CKvDispPoint& point)
{
    glVertex3f(static_cast<GLfloat>(point.GetX()), static_cast<GLfloat>(point.GetY()),
               static_cast<GLfloat>(point.GetZ()));
}

void CKvDispGL3D::V_GLCircle(CKvDispCircle& circle)
{
    glPushMatrix();
    glTranslated(0.0, 0.0, circle.GetCenter().GetZ());
    CKvDispGL::V_GLCircle(circle);
    glPopMatrix();
}

void CKvDispGL3D::V_GLArc(CKvDispArc& arc)
{
    glPushMatrix();
    glTranslated(0.0, 0.0, arc.GetCenter().GetZ());
    CKvDispGL::V_GLArc(arc);
    glPopMatrix();
}

bool CKvDispGL3D::CheckFilledVertices(const CKvDispPolygon& polygon) const
{
    const size_t n = polygon.GetVertices().size();
    if (n > static_cast<size_t>(LARGE_POLYGON))
        CKvLog::Output("Polygon is too large", KVLOG_DEBUG, false);
    if (n == 0) {
        CKvLog::Output("Vertice = 0 ", KVLOG_DEBUG, false);
        return false;
    }
    return true;
}

void CKvDispGL3D::V_GLPolygon(CKvDispPolygon& polygon)
{
    if (polygon.GetSpecialPolygonFlag()) {
        SpecialPolygon(polygon);
        return;
    }
    if (polygon.GetDifferentZPolygonFlag()) {
        DifferentZPolygon(polygon);
        return;
    }
    GLSetColor(polygon);
    GLSetLineWidth(polygon);
    GLSetFillColor(polygon);
    if (!polygon.GetFill()) {
        // the outline in the list already open
        V_GLPolyline(polygon);
        return;
    }
    if (!CheckFilledVertices(polygon))
        return;
    const std::vector<CKvDispPoint>& vertices = polygon.GetVertices();
    std::vector<double> points;
    points.reserve(vertices.size() * 3);
    for (const CKvDispPoint& p : vertices) {
        points.push_back(p.GetX());
        points.push_back(p.GetY());
        points.push_back(p.GetZ());
    }
    glPushMatrix();
    glTranslated(0.0, 0.0, vertices.back().GetZ());
    DrawTessPolygon(points.data(), static_cast<int>(vertices.size()), 0);
    glPopMatrix();
}

void CKvDispGL3D::SpecialPolygon(CKvDispPolygon& polygon)
{
    float r = 0.0f, g = 0.0f, b = 0.0f;
    GLGetRGBColor(DispOverrideColor(polygon.GetColor()), r, g, b);
    if (polygon.GetInActive()) {
        r *= 0.4f;
        g *= 0.4f;
        b *= 0.4f;
    }
    const double minDepth = polygon.GetMinDepth();
    const double range = polygon.GetMaxDepth() - minDepth;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_TRIANGLE_FAN);
    for (const CKvDispPoint& p : polygon.GetVertices()) {
        const double depth = -p.GetZ();
        const double t = range == 0.0 ? 0.0 : (depth - minDepth) / range;
        const float f = static_cast<float>(1.0 - DEPTH_SHADE * t);
        glColor4f(r * f, g * f, b * f, SURFACE_ALPHA);
        glVertex3f(static_cast<GLfloat>(p.GetX()), static_cast<GLfloat>(p.GetY()), static_cast<GLfloat>(p.GetZ()));
    }
    glEnd();
    glDisable(GL_BLEND);
}

void CKvDispGL3D::DifferentZPolygon(CKvDispPolygon& polygon)
{
    GLSetColor(polygon);
    GLSetLineWidth(polygon);
    GLSetFillColor(polygon);
    if (!polygon.GetFill()) {
        V_GLPolyline(polygon);
        return;
    }
    if (!CheckFilledVertices(polygon))
        return;
    const bool blended = polygon.GetFillStyle() == FILL_STYLE_BLENDED;
    if (blended) {
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glBegin(GL_POLYGON);
    for (const CKvDispPoint& p : polygon.GetVertices())
        glVertex3f(static_cast<GLfloat>(p.GetX()), static_cast<GLfloat>(p.GetY()), static_cast<GLfloat>(p.GetZ()));
    glEnd();
    if (blended)
        glDisable(GL_BLEND);
}

void CKvDispGL3D::V_GLText(CKvDispText& text)
{
    const CKvDispPoint anchor = text.GetPoint();
    glPushMatrix();
    if (m_bFacingText) {
        glTranslated(anchor.GetX(), anchor.GetY(), anchor.GetZ());
        glRotated(-m_dRot[2], 0.0, 0.0, 1.0);
        glRotated(-m_dRot[1], 0.0, 1.0, 0.0);
        glRotated(-m_dRot[0], 1.0, 0.0, 0.0);
        glRotated(-text.GetDegree(), 0.0, 0.0, 1.0);
        glTranslated(-anchor.GetX(), -anchor.GetY(), -anchor.GetZ());
    }
    glTranslated(0.0, 0.0, anchor.GetZ());
    CKvDispGL::V_GLText(text);
    glPopMatrix();
}
