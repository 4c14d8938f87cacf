// The directional survey reports: "wdir" the survey stations of the wells
// of a request with drift direction and quadrant, optionally in the map's
// projection and in metres; "wdirimage" the owner's directional-survey image
// index.
#pragma once

#include "KvRepDbWellBase.h"

struct KvRepWdirRecord
{
    char wellNumber[15];
    int mdepth;
    double tvd;
    double incAng;
    double azimuth;
    double xOffset;
    double yOffset;
    double wellAzimuth;
    double driftDirection;
    char driftQuad[4];
    char dataset[20];
    double surfLat;
    double surfLong;
};

struct KvRepWdirImageRecord
{
    char wellId[21];
    char fileId[21];
    int fileSize;
    int numPages;
    char leaseNumber[11];
    char areaAbbr[3];
    char areaCode[6];
    char block[6];
    int blockNumber;
    char blockExt[4];
    char wellNumber[6];
    char receivedDate[11];
    char importDate[11];
    int serialNum;
    char path[41];
    char source[11];
};

class CKvRepDbWdir : public CKvRepDbWellBase
{
public:
    CKvRepDbWdir();
    void V_GetSetting(void* settings) override;
    bool V_SetColFormat(KvDataFmt* format) override;
    void V_SetDatasetLists(std::string datasetString) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
    // The offsets (feet) of a station from the projection of the well's
    // area into the map's, with the station's position; false when either
    // projection or the surface position is missing.
    bool ConvertOffsets(double& x, double& y, double& stationLat, double& stationLon, double surfaceLat,
                        double surfaceLon, std::string wellId, std::string dataset);
    // A grid azimuth (degrees) of the area's projection in the map's.
    void ConvertAzimuth(double& azimuth, double stationLat, double stationLon, std::string wellId, std::string dataset);

    bool m_bMetric = false;
};

class CKvRepDbWdirImage : public CKvRepDbWellBase
{
public:
    CKvRepDbWdirImage();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetDetailSql(std::string dataset, std::string wellId);
};
