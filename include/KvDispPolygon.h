// CKvDispPolygon: a closed outline (display kind 3), a polyline that also
// carries a depth range and two flags for the 3-D view: the special flag
// (a surface shaded by depth between the minimum and maximum depth) and the
// different-z flag (vertices at different depths, a vertical wall).
#pragma once

#include "KvDispPolyLine.h"

class CKvDispPolygon : public CKvDispPolyLine
{
public:
    CKvDispPolygon() = default;
    explicit CKvDispPolygon(const std::vector<CKvDispPoint>& vertices);
    // A fresh, empty polygon: nothing is taken from the argument.
    CKvDispPolygon(const CKvDispPolygon& other);
    // Everything: base attributes, vertices, flags and depth range.
    CKvDispPolygon& operator=(const CKvDispPolygon& other);
    ~CKvDispPolygon() override;

    bool Clip(CKvDispMapClipper* const clipper) override;
    // The context's DrawPolygon, with no visibility test or colour change.
    void Draw(CKvDisplayContext* const context) override;
    // The base's exclusive-or redraw.
    void Erase(CKvDisplayContext* const context) override;
    KVDispType GetDispType() const override { return KV_DISP_POLYGON; }

    bool GetSpecialPolygonFlag() const { return m_bSpecial; }
    void SetSpecialPolygonFlag(bool special) { m_bSpecial = special; }
    double GetMinDepth() const { return m_dMinDepth; }
    void SetMinDepth(double depth) { m_dMinDepth = depth; }
    double GetMaxDepth() const { return m_dMaxDepth; }
    void SetMaxDepth(double depth) { m_dMaxDepth = depth; }
    bool GetDifferentZPolygonFlag() const { return m_bDifferentZ; }
    void SetDifferentZPolygonFlag(bool differentZ) { m_bDifferentZ = differentZ; }

protected:
    void V_ReadFromFile(CKvDispFileParam& param) override;
    void V_WriteToFile(CKvDispFileParam& param) override;
    bool V_DispHib(CKvDispFileParam& param) override;
    bool V_DispWake(CKvDispFileParam& param) override;

private:
    bool m_bSpecial = false;
    double m_dMinDepth = 0.0;
    double m_dMaxDepth = 0.0;
    bool m_bDifferentZ = false;
};
