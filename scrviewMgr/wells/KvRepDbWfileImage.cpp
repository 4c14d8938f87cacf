// The well-file image index report.
#include "KvRepDbWfileImage.h"

#include "KvDbAbsDataMgr.h"
#include "KvRepColumns.h"
#include "KvRepDbFactory.h"
#include "ora_ident.h"

KV_REPDB_KIND(CKvRepDbWfileImage);

namespace {

#define F(member) KV_REP_FIELD(KvRepWfileImageRecord, member)
const std::vector<KvRepColumn> kColumns = {
    {"File ID", 0, "FILE_ID", "' '", KV_COL_TEXT, F(fileId), 250, 1},
    {"File Type", 1, "FILE_TYPE", "' '", KV_COL_TEXT, F(fileType), 250, 2},
    {"File Size", 2, "FILE_SIZE", "-1", KV_COL_INT, F(fileSize), 100, 3},
    {"Path", 3, "PATH", "' '", KV_COL_TEXT, F(path), 250, 4},
    {"Well ID", 4, "WELL_ID", "' '", KV_COL_TEXT, F(wellId), 100, 5},
    {"Lease Number", 5, "LEASE_NUMBER", "' '", KV_COL_TEXT, F(leaseNumber), 100, 6},
    {"Well Number", 6, "WELL_NUMBER", "' '", KV_COL_TEXT, F(wellNumber), 50, 7},
    {"Well Suffix", 7, "WELL_SUFFIX", "' '", KV_COL_TEXT, F(wellSuffix), 50, 8},
    {"Area Abbr", 8, "AREA_ABBR", "' '", KV_COL_TEXT, F(areaAbbr), 50, 9},
    {"Area Code", 9, "AREACODE", "' '", KV_COL_TEXT, F(areaCode), 50, 10},
    {"Block Number", 10, "BLOCK_NUMBER", "-1", KV_COL_INT, F(blockNumber), 50, 11},
    {"Extension", 11, "BLOCK_EXT", "' '", KV_COL_TEXT, F(extension), 50, 12},
    {"Run Date", 12, "to_char(RUN_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(runDate), 100, 0},
    {"Release Date", 13, "to_char(RELEASE_DATE,'mm/dd/yyyy')", "' '", KV_COL_DATE, F(releaseDate), 100, 0},
};
#undef F

} // namespace

CKvRepDbWfileImage::CKvRepDbWfileImage()
{
    SetRecordSize(sizeof(KvRepWfileImageRecord));
}

bool CKvRepDbWfileImage::V_SetColFormat(KvDataFmt* format)
{
    kvrepwell::DefineColumns(format, kColumns);
    kvrepwell::SetWindowAndSort(format, 140, 140, 940, 540, {0});
    return true;
}

std::string CKvRepDbWfileImage::GetFileIndexSql(std::string dataset, std::string wellId)
{
    const std::string owner = kvrepwell::OwnerOf(dataset);
    return "select " + kvrepwell::SelectItems(kColumns, ",\n") + " from \n" + owner + ".mms_well_file_index F" +
           " where \n" + " F.WELL_ID = " + kvora::QuoteLiteral(wellId);
}

bool CKvRepDbWfileImage::V_GetDetailData(std::string wellId, std::string dataset)
{
    CKvDbAbsDataMgr* db = DetailDb();
    db->Select(GetFileIndexSql(dataset, wellId));
    return kvrepwell::AddRows(*this, *db, kColumns, sizeof(KvRepWfileImageRecord)) > 0;
}
