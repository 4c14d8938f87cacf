// CKvDispShp: the display context (kind 8) that writes the drawn map as
// shapefiles with dBase tables, three per display layer drawn: texts as
// points ("<name>_<code>_Text"), lines as arcs ("_Line") and polygons,
// circles among them, as polygons ("_Poly"), where <name> is the settings
// manager's export file name and <code> the layer's two-letter code.  Each
// display item is one record; symbols and groups are written as their
// members.  The tables hold the items' drawing attributes:
//   texts    LABEL, HEIGHT, ANGLE, COLOR, HJUST, VJUST, CULTURE, ID
//   lines    COLOR, WIDTH, LTYPE, CULTURE, ID
//   polygons COLOR, FILL, WIDTH, CULTURE, ID
// in code page 1252 (the degree mark of the drawn map as the degree sign).
//
// The files of a layer are written when a drawing of the map ends
// (V_Close), each through a temporary renamed into place, with the map's
// projection file when one is set; a layer without items of a kind gets no
// file of that kind.
#pragma once

#include "KvDisplayContext.h"

#include <map>
#include <string>
#include <vector>

class CKvDispShp : public CKvDisplayContext
{
public:
    CKvDispShp();
    ~CKvDispShp() override;

    // The folder of the files (the current folder when empty).
    void SetExportFolder(const std::string& folder) { m_strFolder = folder; }
    // The base name of the files; the settings manager's export file name
    // when not set.
    void SetFileName(const std::string& name) { m_strName = name; }
    // The projection file written beside every shapefile (its name and
    // ".prj"): the map's projected system, in whose units the shapes are;
    // empty: none.
    void SetProjection(const std::string& wkt) { m_strProjection = wkt; }

    void V_Open() override;
    void V_Close() override;
    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;

    // False once a file could not be written; Error() names it.
    bool Succeeded() const { return m_strError.empty(); }
    const std::string& Error() const { return m_strError; }
    // The files written so far, full paths of the ".shp" files.
    const std::vector<std::string>& Written() const { return m_vecWritten; }

    struct Record
    {
        std::vector<std::vector<std::pair<double, double>>> parts;
        std::string label;
        double height = 0.0, angle = 0.0;
        int colour = 0, width = 0, type = 0, culture = 0;
        bool fill = false;
        char hJust = 'l', vJust = 'a';
        std::string id;
    };

private:
    struct LayerRecords
    {
        std::vector<Record> texts, lines, polygons;
    };
    Record Attributes(const CKvDisplayItem& item) const;
    std::vector<std::pair<double, double>> Points(const std::vector<CKvDispPoint>& vertices);
    bool WriteLayer(E_Layer layer, const LayerRecords& records);
    std::string BaseName();

    std::string m_strFolder;
    std::string m_strName;
    std::string m_strProjection;
    std::string m_strError;
    std::vector<std::string> m_vecWritten;
    std::map<int, LayerRecords> m_mapLayers;
    bool m_bArc = false;
};
