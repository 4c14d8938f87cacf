// The 3-D context: its controls, depth testing, the depth-shaded surface
// patch, the light marker's colours and texts kept facing the viewer.
#include "KvDispGL3D.h"
#include "KvDispPolygon.h"
#include "KvDispText.h"
#include "gl_testenv.h"

#include <GL/gl.h>

using gltest::GLCanvas;
using gltest::IsBackground;
using gltest::P;

namespace {

CKvDispPolygon* Square(double x0, double y0, double x1, double y1, double z, KVColor colour)
{
    auto* polygon = new CKvDispPolygon({P(x0, y0, z), P(x1, y0, z), P(x1, y1, z), P(x0, y1, z), P(x0, y0, z)});
    polygon->SetFill(true);
    polygon->SetFillStyle(FILL_STYLE_OPAQUE);
    polygon->SetColor(colour, 0);
    return polygon;
}

} // namespace

TEST(DispGL3D, ControlsStepAndReport)
{
    CKvDispGL3D gl;
    for (int index = 0; index <= 6; ++index)
        EXPECT_EQ(gl.GetGL3DCubePara(static_cast<GL3DCUBE>(index)), 0.0) << index;
    EXPECT_TRUE(gl.GetDynRotTextFlag());
    EXPECT_FALSE(gl.GetLightFlag());
    for (int i = 0; i < 3; ++i)
        gl.SetRotX(true);
    gl.SetX(false);
    gl.SetY(true);
    gl.SetY(true);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_ROT_X), 3.0);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_TRANS_X), -1000.0);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_TRANS_Y), 2000.0);
    EXPECT_EQ(gl.GetGL3DCubePara(static_cast<GL3DCUBE>(6)), 0.0);
    gl.SetRotTransVals(-70, 0, 30, 1, 2, 3, 0, 4000, 0);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_ROT_X), -70.0);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_ROT_Z), 30.0);
    EXPECT_EQ(gl.GetGL3DCubePara(GL3D_TRANS_Z), 3.0);
    EXPECT_EQ(gl.GetType(), CKvDisplayContext::CTX_OPENGL);
}

TEST(DispGL3D, NearerItemsHideFartherOnes)
{
    GLCanvas<CKvDispGL3D> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Frame();
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    std::unique_ptr<CKvDispPolygon> nearer(Square(20, 20, 60, 60, 50, 5));
    std::unique_ptr<CKvDispPolygon> farther(Square(40, 40, 80, 80, -50, 6));
    canvas.Gl().DrawDispItem(nearer.get());
    canvas.Gl().DrawDispItem(farther.get()); // drawn later, yet behind
    EXPECT_EQ(canvas.Pixel(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(canvas.Pixel(70, 70), QColor(0, 255, 0));
}

TEST(DispGL3D, SurfacePatchIsShadedByDepth)
{
    GLCanvas<CKvDispGL3D> canvas;
    ASSERT_TRUE(canvas.Ok());
    // depth 0 on the left, 100 on the right (z is minus the depth)
    CKvDispPolygon surface({P(0, 0, 0), P(100, 0, -100), P(100, 100, -100), P(0, 100, 0)});
    surface.SetSpecialPolygonFlag(true);
    surface.SetMinDepth(0);
    surface.SetMaxDepth(100);
    surface.SetColor(7, 0);
    canvas.Frame();
    canvas.Gl().DrawDispItem(&surface);
    // white at alpha 0.8 over black: 204 at depth 0, 0.15 of it at depth 100
    const QImage image = canvas.Image();
    EXPECT_NEAR(gltest::PixelAt(image, 0, 50).red(), 204, 3);
    EXPECT_NEAR(gltest::PixelAt(image, 50, 50).red(), 204 * (1 - 0.85 * 0.505), 4);
    EXPECT_NEAR(gltest::PixelAt(image, 99, 50).red(), 204 * 0.15, 3);

    surface.SetMaxDepth(0); // no depth range: full colour everywhere
    canvas.Frame();
    canvas.Gl().DrawDispItem(&surface);
    EXPECT_NEAR(canvas.Pixel(99, 50).red(), 204, 3);
}

TEST(DispGL3D, TurnAboutTheCentre)
{
    GLCanvas<CKvDispGL3D> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetGL3DCenter(50, 50, 0);
    for (int i = 0; i < 90; ++i)
        canvas.Gl().SetRotZ(true);
    std::unique_ptr<CKvDispPolygon> east(Square(80, 45, 95, 55, 0, 5));
    canvas.Frame();
    canvas.Gl().DrawDispItem(east.get());
    EXPECT_EQ(canvas.Pixel(50, 87), QColor(255, 0, 0)) << "east of the centre turns north";
    EXPECT_TRUE(IsBackground(canvas.Pixel(87, 50)));
}

TEST(DispGL3D, LightBallIsRedOnYellowBackgroundsElseYellow)
{
    struct Case
    {
        KVColor background;
        QColor ball;
    };
    for (const Case& c : {Case{0, QColor(255, 255, 0)}, Case{3, QColor(255, 0, 0)}, Case{128, QColor(255, 0, 0)}}) {
        // a view of 2000 units: the ball (radius 300) is 30 pixels round
        GLCanvas<CKvDispGL3D> canvas(100, 100, 20.0);
        ASSERT_TRUE(canvas.Ok());
        canvas.Gl().SetGL3DCenter(1000, 1000, 0);
        canvas.Gl().SetLightFlag(true);
        canvas.Gl().SetBKColor(c.background);
        canvas.Frame();
        // below the light the ball shows (the cone points up)
        EXPECT_EQ(canvas.Pixel(50, 50 - 8), c.ball) << "background " << c.background;
        EXPECT_TRUE(glIsEnabled(GL_LIGHTING));
        EXPECT_TRUE(glIsEnabled(GL_LIGHT0));
    }
}

TEST(DispGL3D, TextsFaceTheViewerUnlessAskedNot)
{
    // with the view turned by 90 degrees a facing label still reads across
    auto drawn = [](bool facing) {
        GLCanvas<CKvDispGL3D> canvas(100, 100, 0.1);
        EXPECT_TRUE(canvas.Ok());
        canvas.Gl().SetGL3DCenter(5.05, 5.05, 0);
        for (int i = 0; i < 90; ++i)
            canvas.Gl().SetRotZ(true);
        canvas.Gl().SetDynRotTextFlag(facing);
        CKvDispText text;
        text.SetLabel("11");
        text.SetPoint(P(5.05, 5.05));
        text.SetVertHeight(3.0f);
        text.SetHorzJustify('c');
        text.SetVertJustify('a');
        text.SetColor(7, 0);
        canvas.Frame();
        canvas.Gl().DrawDispItem(&text);
        return canvas.Image();
    };
    const QImage facing = drawn(true);
    EXPECT_FALSE(IsBackground(gltest::PixelAt(facing, 35, 65)));
    EXPECT_FALSE(IsBackground(gltest::PixelAt(facing, 65, 65)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(facing, 35, 35)));
    const QImage turned = drawn(false);
    EXPECT_FALSE(IsBackground(gltest::PixelAt(turned, 35, 35))) << "the label turns with the model";
}
