// CKvDispTemplateFile: the display context (kind 8) that writes the drawn
// map as a map template (".jie"), the record layout the template reader
// reads (CKvDispTemplateReader): a header record whose view port covers
// the map bound, then per item a circle (2), a polygon (7 and its vertices
// 8), a polyline (13 and its vertices 14) or a text (18 and its string 22),
// and the end record 20; every line at most 255 characters with its CR LF.
// Symbols and groups are written as their members, arcs as the base's
// outline.  Map colours become the nearest of the template's seven colour
// codes.  Items wholly outside the map bound are left out.
//
// The file is written when the drawing ends, through a temporary.
#pragma once

#include "KvDisplayContext.h"

#include <string>

class CKvDispTemplateFile : public CKvDisplayContext
{
public:
    explicit CKvDispTemplateFile(std::string path);
    ~CKvDispTemplateFile() override;

    void SetMapBound(const CKvDispPoint& lowerLeft, const CKvDispPoint& upperRight);

    void V_Open() override;
    void V_Close() override;
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;

    // False when the file could not be written; Error() says why.
    bool Succeeded() const { return m_bWritten && m_strError.empty(); }
    const std::string& Error() const { return m_strError; }

    // The template colour code nearest a map colour.
    static int ConvertColorNewToOld(int colour);

private:
    bool Inside(double minX, double minY, double maxX, double maxY) const;
    void Grow(double minX, double minY, double maxX, double maxY);
    void Line(const std::string& text);
    std::string Header() const;

    std::string m_strPath;
    std::string m_strBody;
    std::string m_strError;
    CKvDispPoint m_ptLowerLeft;
    CKvDispPoint m_ptUpperRight;
    bool m_bBound = false;
    bool m_bWritten = false;
    double m_dMinX = 0.0, m_dMinY = 0.0, m_dMaxX = 0.0, m_dMaxY = 0.0; // extent of what was written
    bool m_bAny = false;
};
