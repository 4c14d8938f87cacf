// The seismic report kinds, with their records (the byte layouts the report
// windows and the linking read):
//   "shot2d" CKvRepDb2DShotPt, "shot2dSub" CKvRepDb2DShotPtSub
//       2-D lines of every dataset of the list, their shot points
//   "shot3d" CKvRepDb3DShotPt, "shot3dSub" CKvRepDb3DShotPtSub
//       3-D surveys of every dataset of the list, their outline points with
//       grid X and Y in feet and meters in the survey's zone
#pragma once

#include "KvRepDbTable.h"
#include "KvRepDbWellBase.h"

#include <string>
#include <vector>

struct KvRep2DLineRecord
{
    char lineNumber[17];
    int version;
    char linePrefix[13];
    double maximumLatitude;
    double minimumLatitude;
    double maximumLongitude;
    double minimumLongitude;
    int firstShotPoint;
    int lastShotPoint;
    int positiveIncrement;
    int positiveFudgeFactor;
    int negativeIncrement;
    int negativeFudgeFactor;
    int numberOfPoints;
    double lineDirection;
    char prePostPlotFlag[2];
    char contractor[5];
    char identifier[7];
    char sortField1[21];
    char sortField2[21];
    char sortField3[21];
    int yearShot;
    int monthShot;
    char dateAdded[11];
    char dateLastRevised[11];
    char typeOfLastRevision[2];
    char activeDeleteFlag[2];
    char dataSource[5];
    char digitizingDate[11];
    char digitizerStation[6];
    char digitizerName[11];
    char tapeFormat[6];
    char comment[73];
    int refnum;
    char dataset[20];
};

struct KvRep2DPointRecord
{
    int refnum;
    int pointNumber;
    char reshotFlag[2];
    char activeFlag[2];
    double latitude;
    double longitude;
    double waterDepth;
};

struct KvRep3DSurveyRecord
{
    char surveyName[41];
    char contractor[5];
    char shotBy[5];
    char shotDate[11];
    char processedBy[5];
    char dateProcessed[11];
    char ownership[5];
    char sortFlag1[21];
    char sortFlag2[21];
    char sortFlag3[21];
    char entryDate[11];
    char revisionDate[11];
    char inLinePrefix[21];
    char crossLinePrefix[21];
    char inLineSuffix[9];
    char crossLineSuffix[9];
    double latitudeOfOrigin;
    double longitudeOfOrigin;
    int inLineAtOrigin;
    int crossLineAtOrigin;
    double inLineDistance;
    double crossLineDistance;
    int startInLine;
    int startCrossLine;
    int endInLine;
    int endCrossLine;
    int inLineIncrement;
    int crossLineIncrement;
    int zoneShot;
    double inLineDirection;
    double maximumLongitude;
    double maximumLatitude;
    double minimumLongitude;
    double minimumLatitude;
    char status[2];
    int refnum;
    char dataset[20];
};

struct KvRep3DPointRecord
{
    int refnum;
    int pointNumber;
    double latitude;
    double longitude;
    double xInFeet;
    double yInFeet;
    double xInMeters;
    double yInMeters;
    int inLineNumber;
    int crossLineNumber;
    int zoneShot;
};

// A line or survey kind over every dataset of its list: the rows of each
// name their dataset (without its owner, cut to 19 characters).
// What the line and survey kinds share: their table, read from one table
// of each dataset, the dataset's name into each record.
class CKvRepDbSeismicList : public CKvRepDbMultiDs
{
public:
    struct Layout
    {
        const std::vector<kvrep::TableColumn>& (*table)();
        const char* tableSuffix; // after the dataset name: the table read
        const char* progress;    // "Getting ... Data[%d]"
        // The run-time error shown for a dataset name of more than 19
        // characters: its kind and line.
        const char* errorKind;
        int errorLine;
        int datasetOffset, datasetSize; // the record's dataset field
    };

    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelectDs(std::string sql, int datasetIndex) override;

protected:
    CKvRepDbSeismicList(const Layout& layout, int recordSize);

private:
    const Layout& m_layout;
};

class CKvRepDb2DShotPt : public CKvRepDbSeismicList
{
public:
    CKvRepDb2DShotPt();
};

class CKvRepDb2DShotPtSub : public CKvRepDbTable
{
public:
    CKvRepDb2DShotPtSub();
    bool V_SetColFormat(KvDataFmt* format) override;
};

class CKvRepDb3DShotPt : public CKvRepDbSeismicList
{
public:
    CKvRepDb3DShotPt();
};

// The points' clause compares the boundary table's REFNUM (the word
// "REFNUM" of the clause, as a whole word, is the boundary table's) and
// joins the survey header; X and Y come from latitude and longitude in the
// survey's zone, -1 without a zone or without both coordinates.
class CKvRepDb3DShotPtSub : public CKvRepDbTable
{
public:
    CKvRepDb3DShotPtSub();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;

    // The clause as the statement uses it.
    static std::string RewriteClause(const std::string& clause);

protected:
    void FinishRecord(void* record, int row) override;
};
