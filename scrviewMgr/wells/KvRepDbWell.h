// CKvRepDbWell: the well and scout report ("well", "scout"), one row per
// well of the main datasets with operator, depths, dates, names, surface and
// bottom-hole locations (area, block, offsets, latitude and longitude, grid
// X and Y), lease, water depth and elevation.  The bottom hole may come from
// the last station of the well's directional survey.
#pragma once

#include "KvRepDbWellBase.h"

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>

// The record of one well: 1200 bytes, the offsets are the column format's.
struct KvRepWellRecord
{
    char bottAreaName[34];
    char surfAreaName[34];
    char bottMmsCode[3];
    char surfMmsCode[3];
    char operatorFull[60];
    char operatorStd[60];
    char operatorShort[60];
    char wellId[21];
    char wellType[9];
    char wellNumber[11];
    int operatorCode;
    int mdepth;
    int tvd;
    char depthUnit[2];
    char statusDate[11];
    char completionDate[11];
    char spudDate[11];
    char entryDate[11];
    char revisionDate[11];
    char locationRef[3];
    char rigOperator[16];
    char source[11];
    char lastRevBy[11];
    char wellName[31];
    char rigName[16];
    char fieldName[31];
    char fieldType[2];
    int priority;
    double surfLat;
    double surfLong;
    double surfX;
    double surfY;
    double bottLat;
    double bottLong;
    double bottX;
    double bottY;
    char locationType[4];
    char dataset[20];
    char surfArea[7];
    int surfBlock;
    char surfBext[4];
    int surfNsOffset;
    char surfNsText[8];
    int surfEwOffset;
    char surfEwText[8];
    char bottArea[7];
    int bottBlock;
    char bottBext[4];
    int bottNsOffset;
    char bottNsText[8];
    int bottEwOffset;
    char bottEwText[8];
    char leaseNumber[11];
    char leaseType[2];
    int waterDepth;
    int drillingElevation;
    char elevationDatum[3];
    char elevationUnit[2];
    char unused[207];
    char descFull[100];
    char descStd[100];
    char descShort[100];
};
static_assert(sizeof(KvRepWellRecord) == 1200, "the well record keeps its layout");
static_assert(offsetof(KvRepWellRecord, operatorCode) == 296 && offsetof(KvRepWellRecord, priority) == 488 &&
                  offsetof(KvRepWellRecord, surfLat) == 496 && offsetof(KvRepWellRecord, surfBlock) == 592 &&
                  offsetof(KvRepWellRecord, bottBlock) == 632 && offsetof(KvRepWellRecord, waterDepth) == 680 &&
                  offsetof(KvRepWellRecord, descFull) == 900,
              "the well record keeps its offsets");

class CKvRepDbWell : public CKvRepDbWellDsList
{
public:
    CKvRepDbWell();
    ~CKvRepDbWell() override;

    void V_GetSetting(void* settings) override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelectDs(std::string sql, int datasetIndex) override;

    // The record of one result row, added; false when it is not kept.
    virtual bool V_AddWellRecord(int row, int datasetIndex, const std::string& dataset);
    // The three pieces of the well statement of one dataset.
    virtual void V_GetSqlParts(std::string& select, std::string& from, std::string& where, const std::string& dataset,
                               const std::string& owner);
    // The datasets that hold the directional surveys of the bottom holes.
    virtual std::string V_GetDirDatasets();

    // The clause with every "H." and "O." that stands as a word outside
    // quotes written as "WELLHDR." and "WELLOFF.".
    static std::string RewriteAliases(const std::string& clause);

protected:
    struct AreaRow
    {
        std::string code, abbreviation, name;
    };

    int LoadAreaTable(std::string owner);
    void FillRecord(KvRepWellRecord& record, int row, int& column);
    void SetSurfaceAreaNames(KvRepWellRecord& record);
    bool CheckDataset(KvRepWellRecord& record, const std::string& dataset, int datasetIndex);
    void SetLocations(KvRepWellRecord& record, const std::string& dataset);
    void SetBottomFromSurvey(KvRepWellRecord& record, double& bottomLatitude, double& bottomLongitude,
                             int projection);
    bool GetSurveyBottom(KvRepWellRecord& record, std::string dataset, double& bottomLatitude,
                         double& bottomLongitude, int projection);
    CKvDbAbsDataMgr* SurveyDb();

    // The last station of a well's survey: of its highest survey reference
    // number, the deepest station, or one without a depth (such sort last).
    struct SurveyEnd
    {
        double refnum = 0;
        bool noDepth = false;
        double xOffset = -1, yOffset = -1;
    };
    // The last stations of every well of a directional dataset, read by one
    // statement on the dataset's first use in a fetch.
    const std::unordered_map<std::string, SurveyEnd>& SurveyEnds(const std::string& dataset);

    std::map<int, AreaRow> m_mapAreas;
    std::map<std::string, std::unordered_map<std::string, SurveyEnd>> m_surveyEnds; // by dataset, for one fetch
    CKvDbAbsDataMgr* m_pSurveyDataMgr = nullptr; // owned
    bool m_bSurveyConnected = false;
};
