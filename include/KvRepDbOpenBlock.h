// CKvRepDbOpenBlock: the open block report ("openblock"): the leases the
// request selects that are plotted (plot flag Y), described as open blocks
// or, with the status NBL, as partly never-leased blocks, and the blocks
// never leased at all that the caller listed in the temporary id table
// (report id "L2", ids "#area#block#extension#").  With "Show All Eastern
// Gulf Blocks" off, blocks of the Eastern Gulf areas are left out.
#pragma once

#include "KvRepDb.h"
#include "KvRepDialog.h"

#include <map>
#include <string>
#include <vector>

struct KvRepOpenBlockRecord
{
    char plotFlag[2];
    char areaName[34];
    char mmsCode[3];
    char areaCode[9];
    int block;
    char blockExt[4];
    char leaseNumber[20];
    char status[26];
    char description[36];
    char terminationDate[11];
};

class CKvRepDbOpenBlock : public CKvRepDb
{
public:
    CKvRepDbOpenBlock();

    bool V_BuildReport() override;
    bool V_GetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_SetRegistryItems(kvreg::Root root, std::string key) override;
    bool V_Configure() override;
    bool V_IsConfigurable() override;
    bool V_SetColFormat(KvDataFmt* format) override;
    bool V_SetSqlStr(std::string dataset, std::string owner) override;
    bool V_OraSelect(std::string sql) override;

    bool GetIncludeEast() const { return m_bIncludeEast; }
    void SetIncludeEast(bool include) { m_bIncludeEast = include; }
    const std::string& GetIdSql() const { return m_strIdSql; }

private:
    void AddFullNblBlocks();
    void LoadAreas();

    std::vector<KvRepOpenBlockRecord> m_vecFetched;
    std::string m_strOwner;
    std::string m_strIdSql;
    std::map<std::string, std::string> m_mapAreaName;
    std::map<std::string, std::string> m_mapMmsCode;
    bool m_bIncludeEast = true;
};

// The option dialog (137, "Open Block Configuration").
class CKvOpenBlockConfigDlg : public CKvRepDialog
{
public:
    enum { IDD = 137, IDC_INCLUDE_EAST = 1029 };

    explicit CKvOpenBlockConfigDlg(bool includeEast, QWidget* parent = nullptr);
    bool GetIncludeEast() const { return m_bIncludeEast; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    bool m_bIncludeEast;
};
