// CKvDbExternalShpItem: the "Shape" layer (92) item of one user set: the
// shapefile the user imported (user set setting "IMPORTED_FILES", the .shp
// path; the .shx and .dbf beside it, the .prj optional), read with
// shapelib.  Points become symbols, lines polylines, polygons outlines and
// fills (island rings left open), with texts from the dBase attributes:
// a polygon's texts are the block item's lines ("CHOSEN_LIST_ITEMS" of
// monikers "ES_TEXTn", dBase field n - 1) fitted in its outer ring.
// Coordinates are longitude and latitude unless the .prj names one of seven
// NAD27 projections; projected coordinates are in the .prj's linear unit.
// The build writes the dBase field names ("ES_TEXT_FIELDS") and the kind of
// the last record drawn ("ES_TYPE") into the layer's settings.
//
// Record: the vertex record of the line item (after a build, the geographic
// vertices of the last record part drawn).
//
// Sources: KvDbExternalShpItem.cpp (files, records, drawing).
#pragma once

#include "KvDbBlockItem.h"

#include <string>
#include <vector>

struct tagSHPObject; // shapelib's SHPObject

class CKvDbExternalShpItem : public CKvDbBlockItem
{
public:
    struct FieldDescription
    {
        int type;
        int width;
        int decimals;
    };

    CKvDbExternalShpItem();
    ~CKvDbExternalShpItem() override;

    void V_AddToMap(CKvDataPara* para) override;
    // Culture of polygon text line `line` (0 to 9).
    KVCulture V_GetCulture(int line) override;
    // The attribute of the current record named by "ES_TEXTn" (field n - 1).
    std::string V_GetLocationText(CKvDataPara* para, std::string moniker) override;

    // The moniker from its eighth character read as a number, less 1.
    static int GetIndexFromMoniker(const std::string& moniker);
    // Zone code of a projection name of the .prj; 0 when it is not one of
    // the seven accepted.
    static int ZoneOfProjection(const std::string& name);

    bool IsProjected() const { return m_bProjected; }
    int GetZoneCode() const { return m_nZoneCode; }
    const std::vector<FieldDescription>& GetFieldDescriptions() const { return m_vecFields; }

private:
    // The text settings of points and lines.
    struct TextOptions
    {
        bool text1 = false, text2 = false;
        int index1 = 0, index2 = 0;
        int colour = 8, weight = 0;
        double height = 0.02; // inches of paper
    };
    static TextOptions ReadTextOptions(CKvDataPara* para);

    bool ValidateShapFile(CKvDataPara* para);
    bool AddShpToMap(CKvDataPara* para, tagSHPObject* object, int record);
    bool AddShpPoint(CKvDataPara* para, std::vector<CKvDispPoint>& points, int record, bool clip);
    bool AddShpPolyline(CKvDataPara* para, std::vector<CKvDispPoint>& points, int record, bool clip);
    // The outer ring and the island rings inside it.
    bool AddShpPolygon(CKvDataPara* para, std::vector<std::vector<CKvDispPoint>>& rings, int record, bool clip);
    bool GetDbFieldName(CKvDataPara* para);
    bool ReadDbRecord(CKvDataPara* para, int field, int record, std::string& text);
    // The polygon texts of the current record fitted in the polygon.
    bool PostText(CKvDataPara* para, CKvDispPolygon* polygon);
    // The vertices from..to of the record, geographic, into the vertex list.
    void LoadVertices(tagSHPObject* object, int from, int to);

    std::string m_strShapePath;
    std::string m_strIndexPath;
    std::string m_strDbasePath;
    std::string m_strProjectionPath;
    int m_nCurrentRecord = 0;
    std::vector<FieldDescription> m_vecFields;
    void* m_hDbase = nullptr; // shapelib's DBFHandle while V_AddToMap runs
    bool m_bProjected = false;
    int m_nZoneCode = 0;
    int m_nUnits = 0; // geodesy units of projected coordinates: 0 US feet, 1 metres
};
