// CKvDxfCreationAdapter: what dxflib's reader reports of a DXF file,
// turned into display primitives of the DXF item.  Only entities of the
// ENTITIES section and of block definitions are drawn; block definitions
// become symbols (a block named "KV_SYMBOL_n" is the system's own symbol n
// and is not read).
//
// What dxflib does not hand over in its callbacks is taken from the group
// codes it passes on (processCodeValuePair): the section being read, the
// visibility of a TEXT (group 60) and the constant width of a polyline
// (group 43).  dxflib reports the group code 0 that begins an entity
// before the callbacks of the one it ends, so those values are kept per
// entity and handed on at each group code 0.  Angles that dxflib gives in
// radians (TEXT, MTEXT, hatch arc edges) are turned into degrees.
#pragma once

#include "KvDispPoint.h"
#include "KvLayerInfo.h"

#include <dl_creationadapter.h>

#include <list>
#include <map>
#include <string>
#include <vector>

class CKvDbExternalDxfItem;
class CKvDisplayItem;
class CKvDispText;

class CKvDxfCreationAdapter : public DL_CreationAdapter
{
public:
    CKvDxfCreationAdapter();
    ~CKvDxfCreationAdapter() override;

    // Keeps the item (not owned) and reads "CLIP_ALL" of its build.
    void SetItem(CKvDbExternalDxfItem* item);
    // The file being read: the key of its blocks' symbol numbers.
    void SetFileName(const std::string& file) { m_strFile = file; }

    void processCodeValuePair(unsigned int groupCode, const std::string& groupValue) override;
    void addLayer(const DL_LayerData& data) override;
    void addBlock(const DL_BlockData& data) override;
    void endBlock() override;
    void addLine(const DL_LineData& data) override;
    void addArc(const DL_ArcData& data) override;
    void addCircle(const DL_CircleData& data) override;
    void addPolyline(const DL_PolylineData& data) override;
    void addVertex(const DL_VertexData& data) override;
    void addInsert(const DL_InsertData& data) override;
    void addMText(const DL_MTextData& data) override;
    void addMTextChunk(const std::string& text) override;
    void addText(const DL_TextData& data) override;
    void addHatch(const DL_HatchData& data) override;
    void addHatchLoop(const DL_HatchLoopData& data) override;
    void addHatchEdge(const DL_HatchEdgeData& data) override;
    void endEntity() override;

    // The program colour of the current entity.
    int GetCurrentColor();
    // The symbol number of a block reference; -1 when none.
    int GetSymbolNumber(const std::string& name);
    // The points of the arc between two polyline vertices, 5 degrees apart.
    static void AddBulgeArc(std::vector<CKvDispPoint>& points, const CKvDispPoint& start, const CKvDispPoint& end,
                            double bulge);

private:
    // The values of one entity taken from its group codes.
    struct EntityCodes
    {
        std::string section; // section the entity is in
        int visibility = 0;  // group 60
        double width = 0.0;  // group 43
    };

    // True while the entity reported belongs to the ENTITIES section or a
    // block definition.
    bool Drawing() const;
    // A point of the entity, relative to the block's base inside a block.
    CKvDispPoint Point(double x, double y, double z) const;
    // Into the block being defined, or onto the map.
    void Place(CKvDisplayItem* item, KVCulture culture);
    // Frees the block being collected.
    void DropBlock();
    // A text of the current colour.
    CKvDispText* NewText(const std::string& label, double height, double degrees);
    void FlushPolyline();
    void FlushHatchLoop();

    CKvDbExternalDxfItem* m_pItem = nullptr;
    std::string m_strFile;
    std::vector<CKvDispPoint> m_vecVertices; // polyline vertices or hatch loop points
    std::vector<double> m_vecBulges;
    bool m_bFirstHatchLoop = false;
    bool m_bInPolyline = false;
    double m_dPolylineWidth = 0.0;
    int m_nPolylineFlags = 0;
    bool m_bInHatch = false;
    int m_nLoopEdges = 0;
    int m_nLineEdges = 0;
    bool m_bInBlock = false;
    CKvDispPoint m_ptBlockBase{0.0, 0.0, 0.0, true};
    std::list<CKvDisplayItem*>* m_pBlockItems = nullptr; // null: the block is not collected
    std::string m_strBlockName;
    std::map<std::string, int> m_mapBlockSymbols;
    std::string m_strText;
    bool m_bLongTextWarned = false;
    bool m_bClipAll = false;
    std::map<std::string, int> m_mapLayerColors;

    EntityCodes m_reading;  // the entity whose group codes are being read
    EntityCodes m_entity;   // the entity whose callbacks run
    bool m_bSectionName = false; // the next group 2 names a section
};
