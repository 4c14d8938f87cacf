// Text of the OpenGL context: stroke glyphs from their lists with the
// justification offsets turning with the text, characters without glyphs,
// stroke text inside symbol lists, TrueType outline glyphs (faces mapped to
// the shipped free fonts, styles by line width, label edits) and the font
// index's life; and the face mapping file.
#include "KvDispGLFontMap_p.h"
#include "KvDispText.h"
#include "KvGLOutlineFont.h"
#include "gl_testenv.h"

#include <GL/gl.h>

using gltest::GLCanvas;
using gltest::IsBackground;
using gltest::P;

namespace {

std::unique_ptr<CKvDispText> Text(const std::string& label, double x, double y, float height, char horz = 'l',
                                  char vert = 'a')
{
    auto text = std::make_unique<CKvDispText>();
    text->SetLabel(label);
    text->SetPoint(P(x, y));
    text->SetVertHeight(height);
    text->SetHorzJustify(horz);
    text->SetVertJustify(vert);
    text->SetColor(7, 0);
    return text;
}

// Pixels drawn in the image.
int LitCount(const QImage& image)
{
    int lit = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            lit += !IsBackground(gltest::PixelAt(image, x, y));
    return lit;
}

QImage Drawn(GLCanvas<>& canvas, const std::unique_ptr<CKvDispText>& text)
{
    canvas.Frame();
    canvas.Gl().DrawDispItem(text.get());
    return canvas.Image();
}

} // namespace

// ---------------------------------------------------------------------
// Stroke font.
// ---------------------------------------------------------------------

// The digit 1 is a stem at x = 2 from y = 2 to 8 on a 6-unit cell: with
// height 3 (half a map unit a font unit, 5 pixels) a centred "11" at pixel
// (50.5, 50.5) puts the stems 15 pixels either side of the anchor.
TEST(DispGLStrokeText, CentredLabelStartsFiveUnitsBeforeTheAnchor)
{
    GLCanvas<> canvas(100, 100, 0.1);
    ASSERT_TRUE(canvas.Ok());
    const QImage image = Drawn(canvas, Text("11", 5.05, 5.05, 3.0f, 'c', 'a'));
    EXPECT_FALSE(IsBackground(gltest::PixelAt(image, 35, 65)));
    EXPECT_FALSE(IsBackground(gltest::PixelAt(image, 65, 65)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 50, 65)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 35, 45))) << "'a' puts the baseline on the anchor";
}

TEST(DispGLStrokeText, JustificationTurnsWithTheText)
{
    GLCanvas<> canvas(100, 100, 0.1);
    ASSERT_TRUE(canvas.Ok());
    auto text = Text("11", 5.05, 5.05, 3.0f, 'c', 'a');
    text->SetDegree(90.0);
    const QImage image = Drawn(canvas, text);
    // the stems lie across, 15 pixels below and above the anchor
    EXPECT_FALSE(IsBackground(gltest::PixelAt(image, 35, 35)));
    EXPECT_FALSE(IsBackground(gltest::PixelAt(image, 35, 65)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 35, 50)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(image, 65, 35)));
}

TEST(DispGLStrokeText, CharactersWithoutGlyphsNeitherDrawNorAdvance)
{
    GLCanvas<> canvas(100, 100, 0.1);
    ASSERT_TRUE(canvas.Ok());
    const QImage plain = Drawn(canvas, Text("11", 1.0, 2.0, 3.0f));
    for (const std::string& label : {std::string("1\r1"), std::string("1\x7F") + "1", std::string("1\xC8") + "1"})
        EXPECT_EQ(Drawn(canvas, Text(label, 1.0, 2.0, 3.0f)), plain) << static_cast<int>(label[1] & 0xFF);
    EXPECT_NE(Drawn(canvas, Text("1 1", 1.0, 2.0, 3.0f)), plain) << "a blank advances";
}

TEST(DispGLStrokeText, TextInsideASymbolListTakesTheSymbolsColour)
{
    auto* members = new KvDispItemList;
    CKvDispText* digit = Text("1", -0.5, 0.0, 24.0f, 'l', 'a').release();
    digit->SetColor(2, 0);
    members->push_back(digit);
    CKvDispSymbols::S_AddExternalSymbols(members, 27);
    {
        GLCanvas<> canvas;
        ASSERT_TRUE(canvas.Ok());
        CKvDispSymbols red(P(30, 40), 27);
        red.SetColor(5, 0);
        red.SetUseOrigColor(true);
        CKvDispSymbols green(P(70, 40), 27);
        green.SetColor(6, 0);
        green.SetUseOrigColor(true);
        canvas.Frame();
        canvas.Gl().DrawDispItem(&red);
        canvas.Gl().DrawDispItem(&green);
        // stems at x = 2 of the glyph, 4 units a font unit: 7 pixels right of the centre
        EXPECT_EQ(canvas.Pixel(37, 55), QColor(255, 0, 0));
        EXPECT_EQ(canvas.Pixel(77, 55), QColor(0, 255, 0));
    }
    CKvDispSymbols::S_DeleteSymbol(27);
}

// ---------------------------------------------------------------------
// Outline fonts.
// ---------------------------------------------------------------------

TEST(DispGLTrueType, FaceIsMappedToTheShippedFreeFont)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    CKvGLOutlineFont font;
    font.SetDC(&canvas.Device());
    ASSERT_TRUE(font.CreateFonts("Times"));
    // Liberation Serif keeps the advances of the Times faces: H 722, i 278
    // thousandths of an em
    EXPECT_NEAR(font.GetAdvance(CKvGLOutlineFont::STYLE_NORMAL, 'H'), 0.722, 0.002);
    EXPECT_NEAR(font.GetAdvance(CKvGLOutlineFont::STYLE_NORMAL, 'i'), 0.278, 0.002);
    EXPECT_NEAR(font.GetAdvance(CKvGLOutlineFont::STYLE_BOLD, 'H'), 0.778, 0.002);
    for (int style = 100; style <= 103; ++style)
        EXPECT_TRUE(glIsList(font.GetListBase(style) + 'H')) << style;
}

TEST(DispGLTrueType, OutlineGlyphsFillAndAdvance)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetFontIndex(1);
    ASSERT_EQ(CKvDispGL::S_GetFontIndex(), 1);
    // height h makes an em of h x 12 x dpi / 72 x 0.1 map units
    const int dpi = canvas.Device().GetLogPixelsY();
    const double em = 40.0 / (12.0 * dpi / 72.0 * 0.1);
    const QImage one = Drawn(canvas, Text("H", 10.0, 20.0, static_cast<float>(em)));
    const QImage two = Drawn(canvas, Text("HH", 10.0, 20.0, static_cast<float>(em)));
    EXPECT_GT(LitCount(one), 200) << "a filled capital of 40 pixels an em";
    EXPECT_NEAR(LitCount(two), 2 * LitCount(one), LitCount(one) / 10);
    // the second H starts 0.722 em (29 pixels) after the first; its stem
    // lies 0.1 em (4 pixels) in
    EXPECT_FALSE(IsBackground(gltest::PixelAt(one, 10 + 5, 30)));
    EXPECT_TRUE(IsBackground(gltest::PixelAt(one, 10 + 29 + 5, 30)));
    EXPECT_FALSE(IsBackground(gltest::PixelAt(two, 10 + 29 + 5, 30)));
}

TEST(DispGLTrueType, TabBecomesTheDegreeSignUnlessLeading)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetFontIndex(5);
    const QImage degree = Drawn(canvas, Text("12\xB0" "5", 5.0, 20.0, 6.0f));
    EXPECT_EQ(Drawn(canvas, Text("12\t5", 5.0, 20.0, 6.0f)), degree);
    EXPECT_NE(Drawn(canvas, Text("12 5", 5.0, 20.0, 6.0f)), degree);
    EXPECT_EQ(Drawn(canvas, Text("12\n5", 5.0, 20.0, 6.0f)), Drawn(canvas, Text("125", 5.0, 20.0, 6.0f)))
        << "the first line feed goes";
    EXPECT_NE(Drawn(canvas, Text("\t5", 5.0, 20.0, 6.0f)), Drawn(canvas, Text("\xB0" "5", 5.0, 20.0, 6.0f)));
}

TEST(DispGLTrueType, LineWidthChoosesTheStyle)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetFontIndex(2);
    auto styled = [&canvas](unsigned char width) {
        auto text = Text("Wall", 5.0, 30.0, 12.0f);
        text->SetLineWidth(width, 0);
        return Drawn(canvas, text);
    };
    const QImage normal = styled(0);
    EXPECT_EQ(styled(4), normal);
    EXPECT_NE(styled(2), normal);
    EXPECT_NE(styled(1), normal);
    EXPECT_NE(styled(1), styled(3));
}

TEST(DispGLTrueType, FontIndexLivesUntilTheNextContext)
{
    GLCanvas<> canvas;
    ASSERT_TRUE(canvas.Ok());
    canvas.Gl().SetFontIndex(3);
    canvas.Gl().SetFontIndex(0);
    EXPECT_EQ(CKvDispGL::S_GetFontIndex(), 3) << "index 0 leaves the outline font in use";
    CKvDispGL another;
    EXPECT_EQ(CKvDispGL::S_GetFontIndex(), 0);
}

TEST(DispGLTrueType, WithoutACurrentWindowTheFontIsRefused)
{
    kvui::MessageCapture boxes;
    CKvDispGL gl; // never created: no device is current
    gl.SetFontIndex(4);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Texts()[0], "SetFontIndex-wglGetCurrentDC() return NULL");
}

// ---------------------------------------------------------------------
// The face mapping file.
// ---------------------------------------------------------------------

TEST(DispGLFontMap, ParsesFacesFlagsAndComments)
{
    const auto faces = CKvDispFontMap::S_Parse("# comment\n"
                                               "Times = Liberation Serif\n"
                                               "  arial black =DejaVu Sans, bold # heavy\n"
                                               "Italic = Liberation Serif, italic, bold\n"
                                               "no equals sign\n"
                                               " = Nameless\n"
                                               "Odd = Family, wide\n"
                                               "Empty =\n");
    ASSERT_EQ(faces.size(), 3u);
    EXPECT_EQ(faces.at("times").m_strFamily, "Liberation Serif");
    EXPECT_FALSE(faces.at("times").m_bBold);
    EXPECT_EQ(faces.at("arial black").m_strFamily, "DejaVu Sans");
    EXPECT_TRUE(faces.at("arial black").m_bBold);
    EXPECT_TRUE(faces.at("italic").m_bItalic);
    EXPECT_TRUE(faces.at("italic").m_bBold);
}

TEST(DispGLFontMap, ShippedMappingNamesEveryFaceOfTheMap)
{
    CKvDispFontMap::S_Reset();
    CKvDispGL gl;
    for (int index = 1; index <= 9; ++index) {
        const std::string face = gl.GetFontName(index);
        const T_KV_FONT_FACE drawn = CKvDispFontMap::S_Resolve(face);
        EXPECT_NE(drawn.m_strFamily, face) << face << " is mapped";
    }
    EXPECT_EQ(CKvDispFontMap::S_Resolve("TIMES NEW ROMAN").m_strFamily, "Liberation Serif");
    EXPECT_EQ(CKvDispFontMap::S_Resolve("Unmapped Face").m_strFamily, "Unmapped Face");
}
