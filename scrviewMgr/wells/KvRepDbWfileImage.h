// CKvRepDbWfileImage ("wfileimage"): the entries of the owner's well-file
// image index for every well of the request.
#pragma once

#include "KvRepDbWellBase.h"

#include <cstddef>

struct KvRepWfileImageRecord
{
    char fileId[31];
    char fileType[51];
    int fileSize;
    char path[31];
    char wellId[21];
    char leaseNumber[11];
    char wellNumber[11];
    char wellSuffix[11];
    char areaAbbr[3];
    char areaCode[11];
    int blockNumber;
    char extension[4];
    char runDate[11];
    char releaseDate[11];
};
static_assert(sizeof(KvRepWfileImageRecord) == 220 && offsetof(KvRepWfileImageRecord, fileSize) == 84 &&
                  offsetof(KvRepWfileImageRecord, blockNumber) == 188 &&
                  offsetof(KvRepWfileImageRecord, releaseDate) == 207,
              "the well-file image record keeps its layout");

class CKvRepDbWfileImage : public CKvRepDbWellBase
{
public:
    CKvRepDbWfileImage();
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_GetDetailData(std::string wellId, std::string dataset) override;
    std::string GetFileIndexSql(std::string dataset, std::string wellId);
};
