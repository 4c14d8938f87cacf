// CKvDispGL3D: the OpenGL display context of the 3-D map view.  Everything
// of CKvDispGL (display lists, symbol and glyph lists, colours, fills) with
// a depth-tested view turned about a centre by three angles and shifted by
// a translation, primitives that take their depth from the items' z values,
// depth-shaded surface patches, an optional spot light marked by a cone and
// a ball, and texts that can be kept facing the viewer.
#pragma once

#include "KvDispGL.h"

// The index of GetGL3DCubePara.
enum GL3DCUBE : int
{
    GL3D_ROT_X = 0,
    GL3D_ROT_Y = 1,
    GL3D_ROT_Z = 2,
    GL3D_TRANS_X = 3,
    GL3D_TRANS_Y = 4,
    GL3D_TRANS_Z = 5
};

class CKvDispGL3D : public CKvDispGL
{
public:
    static constexpr double ROTATION_STEP = 1.0;      // degrees
    static constexpr double TRANSLATION_STEP = 1000.0; // map units
    static constexpr double LIGHT_STEP = 200.0;       // map units
    static constexpr double DEPTH_RANGE = 100000.0;   // near -, far +
    // Colour factor at the greatest depth of a shaded surface: 1 - 0.85.
    static constexpr double DEPTH_SHADE = 0.85;
    static constexpr float SURFACE_ALPHA = 0.8f;

    CKvDispGL3D();
    ~CKvDispGL3D() override;

    // Depth-tested view: viewport, clear of colour and depth, orthographic
    // projection, the light, then the turn about the shifted centre and the
    // translation.
    void SetView(CKvDispPoint& lowerLeft, CKvDispPoint& upperRight) override;

    // One step up (true) or down (false).
    void SetRotX(bool up);
    void SetRotY(bool up);
    void SetRotZ(bool up);
    void SetX(bool up);
    void SetY(bool up);
    void SetZ(bool up);
    void SetLightX(bool up);
    void SetLightY(bool up);
    void SetLightZ(bool up);
    void SetRotTransVals(double rx, double ry, double rz, double tx, double ty, double tz, double lx, double ly,
                         double lz);
    void SetGL3DCenter(double x, double y, double z);
    // The light position and the turning centre: x 0, y 1, z 2; 0 for any
    // other axis.
    double GetLightPos(int axis) const { return axis >= 0 && axis < 3 ? m_dLight[axis] : 0.0; }
    double GetGL3DCenter(int axis) const { return axis >= 0 && axis < 3 ? m_dCenter[axis] : 0.0; }
    // The rotation or translation of the index; 0 for any other index.
    double GetGL3DCubePara(GL3DCUBE index) const;
    void SetLightFlag(bool on) { m_bLight = on; }
    bool GetLightFlag() const { return m_bLight; }
    void SetDynRotTextFlag(bool on) { m_bFacingText = on; }
    bool GetDynRotTextFlag() const { return m_bFacingText; }

protected:
    // Items keep their depth: shared runs are compiled into lists.
    bool V_RecordsShared() const override { return false; }
    void V_GLArc(CKvDispArc& arc) override;
    void V_GLCircle(CKvDispCircle& circle) override;
    void V_GLPolygon(CKvDispPolygon& polygon) override;
    void V_GLText(CKvDispText& text) override;
    void V_GLVertice(CKvDispPoint& point) override;

private:
    void Lighting();
    void LightMarker(float x, float y, float z);
    void SpecialPolygon(CKvDispPolygon& polygon);
    void DifferentZPolygon(CKvDispPolygon& polygon);
    // The vertex-count checks of filled polygons; false when none.
    bool CheckFilledVertices(const CKvDispPolygon& polygon) const;

    double m_dRot[3] = {0.0, 0.0, 0.0};
    double m_dTrans[3] = {0.0, 0.0, 0.0};
    double m_dLight[3] = {0.0, 0.0, 0.0};
    double m_dCenter[3] = {0.0, 0.0, 0.0};
    bool m_bLight = false;
    bool m_bFacingText = true;
};
