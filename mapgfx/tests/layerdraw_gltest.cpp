// Layer drawings read back by pixels: a pipeline in the oil colour of the
// product classes, a posted well's symbol in its dataset's colour.
#include "layers_support.h"
#include "mapgfx_draw.h"
#include "mapgfx_layers.h"
#include "mapgfx_settings.h"

#include "KvDispGLDevice.h"
#include "gdrv.h"
#include "kvmessagebox.h"
#include "kvtestapp.h"

#include <QColor>
#include <QImage>
#include <QSurfaceFormat>

#include <GL/gl.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int kLayerDrawSize = 100;

class LayerDrawGL : public ::testing::Test
{
protected:
    void SetUp() override
    {
        kvui::TestApplication();
        m_device.SetSize(kLayerDrawSize, kLayerDrawSize);
        ASSERT_TRUE(m_device.ChoosePixelFormat(CKvGLDevice::BitmapFormat()));
        ASSERT_TRUE(m_device.SetPixelFormat(CKvGLDevice::BitmapFormat()));
        m_context = m_device.CreateRenderContext();
        ASSERT_NE(m_context, nullptr) << m_device.GetLastError();
        ASSERT_TRUE(m_device.MakeCurrent(m_context));
        m_savedLayers = mapgfx::GuiRecords().layers;
        m_savedSizes = mapgfx::GuiRecords().sizes;
        mapgfx::GuiRecords().sizes.value[23] = 0; // black background
        mapgfx::GuiRecords().sizes.value[24] = 0;
        grpInitPalette();
        grpClearAllDisplayLists();
        for (int n = 0; n < kMapListCount; ++n)
            grpSetListOn(n, 0);
        grpResetDrawRecord();
        grpSetMapZone(3);
        // A view 2000 ft across around 28.5 N 90.5 W.
        lldrv(28.5, -90.5, &m_cx, &m_cy, 3);
        glViewport(0, 0, kLayerDrawSize, kLayerDrawSize);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glOrtho(m_cx - 1000, m_cx + 1000, m_cy - 1000, m_cy + 1000, -1, 1);
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
    }
    void TearDown() override
    {
        mapgfx::GuiRecords().layers = m_savedLayers;
        mapgfx::GuiRecords().sizes = m_savedSizes;
        grpClearAllDisplayLists();
        if (m_context)
            m_device.DeleteRenderContext(m_context);
    }

    static void SetInt(int offset, std::int32_t v) { std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &v, 4); }
    static void SetShort(int offset, std::int16_t v) { std::memcpy(mapgfx::GuiRecords().layers.bytes + offset, &v, 2); }

    QImage Draw()
    {
        grpDrawMap();
        glFinish();
        return m_device.GrabImage();
    }
    // Pixels of `colour` in the image.
    static int Count(const QImage& image, QColor colour)
    {
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += QColor(image.pixel(x, y)) == colour;
        return n;
    }
    static QColor At(const QImage& image, int x, int y) { return QColor(image.pixel(x, image.height() - 1 - y)); }

    CKvGLOffscreenDevice m_device;
    QOpenGLContext* m_context = nullptr;
    double m_cx = 0, m_cy = 0;
    mapgfx::GuiLayerSettings m_savedLayers;
    mapgfx::GuiMapSizes m_savedSizes;
    kvui::MessageCapture m_boxes;
};

TEST_F(LayerDrawGL, PipelineDrawsInItsProductColour)
{
    grpSetListOn(151, 1);
    SetShort(112, 5);  // the layer colour: red
    SetInt(136, 1);    // colours by product type
    SetShort(140, 6);  // oil: green
    SetShort(142, 4);  // gas: blue
    // A segment across the view, east-west through its centre.
    PipelineRecord r{};
    std::strcpy(r.segnum, "77");
    std::strcpy(r.status, "ACT");
    PipelineVertex v[2] = {{28.5, -90.51, 0, &v[1]}, {28.5, -90.49, 0, nullptr}};
    const MapBounds bounds = {28.0, 29.0, -91.0, -90.0};
    grpSetMapBounds(bounds);
    struct Case
    {
        const char* product;
        QColor colour;
    };
    for (const Case& c : {Case{"OIL", QColor(0, 255, 0)}, Case{"GAS", QColor(0, 0, 255)}}) {
        grpClearDisplayList(151);
        std::strcpy(r.prodCode, c.product);
        grpDrawPipeline(&r, v);
        grpDrawRecord().code = 20;
        grpAddDrawRecord();
        const QImage image = Draw();
        // The line crosses the middle column; the vertex circles sit outside the view.
        int inColumn = 0;
        for (int y = 40; y < 60; ++y)
            inColumn += At(image, 50, y) == c.colour;
        EXPECT_GE(inColumn, 1) << c.product;
        EXPECT_EQ(Count(image, QColor(255, 0, 0)), 0) << c.product;
    }
    // Colours by type off: the layer colour.
    SetInt(136, 0);
    grpClearDisplayList(151);
    grpDrawPipeline(&r, v);
    grpDrawRecord().code = 20;
    grpAddDrawRecord();
    EXPECT_GT(Count(Draw(), QColor(255, 0, 0)), 0);
}

TEST_F(LayerDrawGL, WellSymbolInTheDatasetColour)
{
    const char* source = std::getenv("TAMBRIN_SOURCE_DIR");
    ASSERT_NE(source, nullptr);
    ASSERT_GT(grpReadWellSymbolFile((std::string(source) + "/home/template/welsym.tab").c_str()), 0);
    ASSERT_GT(grpReadSymbolMapFile((std::string(source) + "/home/template/symmap.tab").c_str()), 0);
    grpSetListOn(220, 1);
    layertest::SelectDatasets(11, {{"TAMBRIN", "GULF_MEXICO", 3}}); // yellow
    grpRefreshWellDatasets();
    WellList list{};
    WellRecord* w = grpNewWell(&list);
    std::strcpy(w->wellId, "177090000100");
    std::strcpy(w->wellType, "OIL");
    w->surfLat = w->bottLat = 28.5;
    w->surfLong = w->bottLong = -90.5;
    w->symbol = grpWellSymbolForType(w->wellType);
    w->isActive = 1;
    ASSERT_EQ(w->symbol, 32);
    grpPostWells(&list);
    // Symbol 32 is a filled circle of radius 120 at scale 1; at 0.6, 72 ft:
    // 3.6 pixels of this view.
    const QImage image = Draw();
    EXPECT_EQ(At(image, 50, 50), QColor(255, 255, 0));
    EXPECT_EQ(At(image, 50, 56), QColor(0, 0, 0));
    EXPECT_STREQ(grpGetPickLabel(1), "177090000100");
    grpFreeWells(&list);
    grpFreeWellSymbols();
    grpClearSymbolMap();
    layertest::ClearDatasets();
    grpRefreshWellDatasets();
}

} // namespace
