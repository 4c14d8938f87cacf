// CKvDispDXF: the display context (kind 3) that writes the drawn map as a
// DXF file (AutoCAD 2000 layout) through dxflib's writer.
//
// Every display layer and culture drawn becomes a DXF layer, named by
// GetDXFLayers: the layer code, "_" and the culture's key, or the user's
// description of the culture from the layer-name file; names are cleaned
// like export file names.  Lines become LWPOLYLINEs (broken at pen-up
// vertices, widths from the output scale), filled polygons and circles
// solid HATCHes, outlines closed LWPOLYLINEs, circles and arcs CIRCLEs and
// ARCs, texts TEXTs with their height, rotation and justification, and
// symbols INSERTs of blocks "KV_SYMBOL_<number>" that hold the symbol's
// definition (the name the DXF reader draws as the symbol itself).
// Colours go through the DXF colour table (CKvColor::GetEXPColor), per
// entity or, when colouring by layer, per layer from its first entity.
// Texts (UTF-8, or Windows-1252 bytes) are written in the file's code page
// ANSI_1252; the characters outside it as \U+XXXX, the degree mark as %%d.
//
// The file is written through a temporary beside it when CloseFile runs.
#pragma once

#include "KvDisplayContext.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class CKvDispMap;
namespace kvfs {
class AtomicFile;
}

class CKvDispDXF : public CKvDisplayContext
{
public:
    CKvDispDXF();
    ~CKvDispDXF() override;

    void SetColorByEntity(bool byEntity) { m_bColorByEntity = byEntity; }
    void SetLowLeft(const CKvDispPoint& point) { m_ptLowLeft = point; }
    void SetUpRight(const CKvDispPoint& point) { m_ptUpRight = point; }
    void SetSmart(bool smart) { m_bSmart = smart; }
    // The outline the map's drawing is clipped to (its scissors' bounds):
    // texts and symbols placed outside it are left out, but for those of the
    // frame's own layers (final border, tick marks), which lie around it.
    // An empty outline clips nothing.
    void SetClipOutline(const std::vector<CKvDispPoint>& outline);
    // The names of the DXF layers of a map: smart, only the cultures that
    // hold items; otherwise every culture of the layers that are on.
    std::vector<std::string> GetDXFLayers(CKvDispMap* map, bool smart, bool userDesc, const std::string& userFile);
    void SetLayers(const std::vector<std::string>& names) { m_vecLayers = names; }
    // Opens the file (its temporary); false when it cannot be created.
    bool Initialize(const std::string& path, bool userDesc, const std::string& userFile);
    // Writes the whole file; false, with nothing left at the path, when a
    // write failed.
    bool CloseFile();
    const std::string& Error() const { return m_strError; }

    // The DXF layer name of a display layer and culture.
    std::string LayerName(E_Layer layer, int culture);
    // A label in the file's code page: the degree mark (tab) as %%d, the
    // control codes and the characters ANSI_1252 has not as \U+XXXX.
    static std::string EscapeText(const std::string& label);

    void DrawPolyLine(CKvDispPolyLine& polyline) override;
    void DrawPolygon(CKvDispPolygon& polygon) override;
    void DrawText(CKvDispText& text) override;
    void DrawCircle(CKvDispCircle& circle) override;
    void DrawArc(CKvDispArc& arc) override;
    void DrawSymbol(CKvDispSymbols& symbol) override;

    // An entity to be written.
    struct Entity
    {
        enum Kind { POLYLINE, HATCH, TEXT, CIRCLE, ARC, INSERT } kind = POLYLINE;
        int layer = 0;   // index of the DXF layer
        int colour = 7;  // DXF colour number, 256 by layer, 0 by block
        std::vector<std::pair<double, double>> points;
        bool closed = false;
        double width = 0.0;
        double radius = 0.0;
        double start = 0.0, end = 360.0; // arcs, degrees
        std::string text;
        double height = 0.0, angle = 0.0, scale = 1.0;
        int hJust = 0, vJust = 0;
        int symbol = 0;
    };

private:
    int LayerIndex();
    // False for a text or symbol of the map outside the clip outline.
    bool Keeps(bool inside) const;
    int EntityColour(const CKvDisplayItem& item, int layer);
    void Add(Entity entity);
    void Point(double x, double y, double& ox, double& oy);
    std::string Build() const;

    bool m_bColorByEntity = true;
    bool m_bSmart = true;
    bool m_bUserDesc = false;
    CKvDispPoint m_ptLowLeft;
    CKvDispPoint m_ptUpRight;
    std::vector<std::string> m_vecLayers;          // the LAYER table, in order
    std::vector<int> m_vecLayerColour;             // by-layer colours (0: not seen yet)
    std::map<std::pair<int, int>, int> m_mapLayer; // (layer, culture) -> index
    std::vector<Entity> m_vecEntities;
    std::map<int, std::vector<Entity>> m_mapBlocks; // symbol number -> definition
    std::vector<Entity>* m_pTarget = nullptr;       // where entities go (a block while one is collected)
    std::unique_ptr<kvfs::AtomicFile> m_pFile;
    std::string m_strError;
};
