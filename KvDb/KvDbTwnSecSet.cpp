// CKvDbTwnSecSet and CKvDbSrvAbsSet: the onshore land grid of townships
// and sections, and of surveys and abstracts.
#include "KvDbTwnSecSet.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbDatasetSet.h"
#include "KvDbSrvAbsItem.h"
#include "KvDbTwnSecItem.h"
#include "KvException.h"
#include "KvLog.h"
#include "KvQueryBuilder.h"
#include "KvSettings.h"
#include "ora_ident.h"

#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace
{

const char* const kTownshipReportId = "TS";
const char* const kSurveyReportId = "SA";

bool ReadBool(CKvSettings* settings, const std::string& key)
{
    bool value = false;
    if (settings)
        settings->GetBoolean(key, value);
    return value;
}

} // namespace

unsigned CKvDbTwnSecSet::V_QueryUSet(std::string key, int post, int uset)
{
    const bool townships = ReadBool(m_pSettings, key + "\\TWN_POST_LINE");
    const bool sections = ReadBool(m_pSettings, key + "\\SEC_POST_LINE");
    std::string dataset = "KVLA_STATE";
    if (m_pSettings)
        m_pSettings->GetString(key + "\\DATASET", dataset);
    std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_TRI, dataset);
    if (owner == "NO_OWNER")
        owner = "TAMBRIN";
    std::string index, corners, polygons;
    if (!TableName(owner, dataset, "_TRI", index) || !TableName(owner, dataset, "_TRV", corners) ||
        !TableName(owner, dataset, "_TRV2", polygons))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND nvl(maxlon,0) >= " << GetLonMin() << " AND nvl(maxlat,0) >= " << GetLatMin()
           << " AND nvl(minlon,0) <= " << GetLonMax() << " AND nvl(minlat,0) <= " << GetLatMax();
    CKvQueryBuilder builder(m_pSettings, key, GetComputerID(), kTownshipReportId, index, "refnum", owner, window.str());
    TempRows tempRows(*this, owner, kTownshipReportId);
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        const bool plain = builder.ExecuteQuery(true);
        tempRows.Arm(!plain);
        m_pDb->Select("SELECT unique trkey, refnum, regflag FROM " +
                      QuerySource(builder, plain, index, "refnum", owner, kTownshipReportId) +
                      " ORDER BY trkey, refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        int steps = 0;
        std::vector<std::string> regular;
        std::map<std::string, std::string> keys; // refnum -> township key of the regular townships
        bool irregular = false;
        for (int i = 0; i < n; ++i) {
            const std::string flag = m_pDb->GetItem(i, 2);
            if (flag == "Y" || flag == "y") {
                regular.push_back(m_pDb->GetItem(i, 1));
                keys[m_pDb->GetItem(i, 1)] = m_pDb->GetItem(i, 0);
            } else if (flag == "N" || flag == "n") {
                irregular = true;
            }
        }
        m_pDb->FreeData();

        for (const std::string& refnum : regular) {
            auto item = std::make_unique<CKvDbTwnSecItem>();
            m_pDbPoints->Select("select  REFNUM, LAT, LON, PTNUM FROM " + corners +
                                " TRV where REFNUM = " + kvora::QuoteLiteral(refnum) + " ORDER BY PTNUM");
            const int rows = m_pDbPoints->NumberOfRows();
            for (int r = 0, k = 1; r < rows; ++r) {
                int c = std::atoi(m_pDbPoints->GetItem(r, 3)) % 7;
                if (c == 0)
                    c = 7;
                const std::string corner = std::to_string(k) + "_" + std::to_string(c);
                item->SetTrKey(keys[m_pDbPoints->GetItem(r, 0)]);
                item->SetItemID(m_pDbPoints->GetItem(r, 0));
                item->SetMapLatLookup(corner, std::atof(m_pDbPoints->GetItem(r, 1)));
                item->SetMapLonLookup(corner, std::atof(m_pDbPoints->GetItem(r, 2)));
                if (c == 7)
                    ++k;
            }
            m_pDbPoints->FreeData();
            item->SetRegFlag(true);
            FileItem(post, uset, item.release());
            if (rows > 0)
                CountStep(n, step, steps);
        }

        if (irregular && (townships || sections)) {
            std::string lines;
            if (townships && !sections)
                lines = " AND SECNUM = 0";
            else if (sections && !townships)
                lines = " AND SECNUM != 0";
            // The townships of an id set are those of its rows; the
            // where-string alone would not hold them.
            const std::string chosen =
                plain ? builder.GetStrWhere()
                      : " AND TRI.REFNUM IN" + TempIdQuery(owner, kTownshipReportId) + builder.GetStrWhere();
            m_pDbPoints->Select("SELECT DISTINCT TRI.REFNUM, TRKEY, TRI.SVCLASS, AREACODE, SNO, PTNUM, LAT, LON, "
                                "PTYPE, SECNUM, SECTEXT, REGFLAG FROM " +
                                index + " TRI, " + polygons + " TRV WHERE TRI.REFNUM = TRV.REFNUM" + lines + chosen +
                                " ORDER BY TRKEY, SNO, PTNUM");
            CKvDbAbsDataMgr& db = *m_pDbPoints;
            const int rows = db.NumberOfRows();
            const auto polygonKey = [&](int r) {
                if (r >= rows)
                    return std::string();
                const std::string base = std::string(db.GetItem(r, 0)) + db.GetItem(r, 2);
                if (townships && !sections)
                    return base + db.GetItem(r, 1);
                if (sections && !townships)
                    return base + db.GetItem(r, 9);
                return base + db.GetItem(r, 1) + db.GetItem(r, 9);
            };
            int townshipCount = 0, sectionCount = 0;
            std::unique_ptr<CKvDbTwnSecItem> item;
            for (int r = 0; r < rows; ++r) {
                const std::string flag = db.GetItem(r, 11);
                if (flag != "N" && flag != "n")
                    continue;
                if (!item)
                    item = std::make_unique<CKvDbTwnSecItem>();
                const std::string svclass = db.GetItem(r, 2), secnum = db.GetItem(r, 9);
                const bool township = svclass == "10" || (svclass.empty() && secnum == "0");
                const bool section = svclass == "20" || (svclass.empty() && secnum != "0");
                if (township) {
                    item->SetItemCount(++townshipCount);
                    item->SetTownshipFlag(true);
                } else if (section) {
                    item->SetItemCount(++sectionCount);
                    item->SetTownshipFlag(false);
                }
                item->SetTrKey(db.GetItem(r, 1));
                item->SetSvClass(svclass);
                item->SetAreacode(db.GetItem(r, 3));
                item->SetSecText(db.GetItem(r, 10));
                item->AddPoint(std::atof(db.GetItem(r, 6)), std::atof(db.GetItem(r, 7)),
                               PenDown(db.GetItem(r, 8), PenRule::UI));
                item->SetRegFlag(false);
                item->SetSecNum(secnum);
                const std::string polygon = polygonKey(r);
                if (polygon != polygonKey(r + 1)) {
                    item->SetItemID(polygon);
                    FileItem(post, uset, item.release());
                    if (CheckCancelButton())
                        return QUERY_CANCELLED;
                }
                if (steps < 10)
                    CountStep(r, step, steps);
            }
            db.FreeData();
        }
        PadSteps(extra, 10, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    return QUERY_DONE;
}

unsigned CKvDbSrvAbsSet::V_QueryUSet(std::string key, int post, int uset)
{
    const std::string dataset = GetDataset(key);
    const std::string owner = CKvDbDatasetSet::GetDSOwner(DSI_SAI, dataset);
    std::string polygons, vertices;
    if (!TableName(owner, dataset, "_SAI", polygons) || !TableName(owner, dataset, "_SAV", vertices))
        return QUERY_DONE;
    std::ostringstream window;
    SetStreamPrecision(window);
    window << " AND refnum IN (SELECT distinct refnum from " << vertices << " WHERE lat BETWEEN " << GetLatMin()
           << " AND " << GetLatMax() << " AND lon BETWEEN " << GetLonMin() << " AND " << GetLonMax() << ")";
    CKvQueryBuilder builder(m_pSettings, key, GetComputerID(), kSurveyReportId, polygons, "refnum", owner,
                            window.str());
    bool plain = true;
    try {
        SetStatus("Querying...", KVLOG_DEBUG);
        plain = builder.ExecuteQuery(true);
        m_pDb->Select(std::string("SELECT unique refnum, svclass, subclass,  areacode, section, nctnam, survey, ") +
                      " sclat, sclon, scang, sctht,  ablat, ablon, abang, abtht,  sulat, sulon, suang, sutht FROM " +
                      QuerySource(builder, plain, polygons, "refnum", owner, kSurveyReportId) +
                      " ORDER BY svclass, refnum");
        int step = 1;
        bool extra = false;
        const int n = StartRows(step, extra);
        int steps = 0;
        for (int i = 0; i < n; ++i) {
            const auto cell = [&](int col) { return std::string(m_pDb->GetItem(i, col)); };
            const auto number = [&](int col) { return std::atof(m_pDb->GetItem(i, col)); };
            const auto label = [&](int col) {
                return CKvDbSrvAbsItem::TextPosition{{number(col), number(col + 1)},
                                                     {number(col + 2), number(col + 3)}};
            };
            auto item = std::make_unique<CKvDbSrvAbsItem>();
            const std::string svclass = cell(1);
            if (svclass == "10")
                item->SetSurveyFlag(true);
            else if (svclass == "20")
                item->SetSectionFlag(true);
            else if (svclass == "30")
                item->SetAbstractFlag(true);
            else if (svclass == "40")
                item->SetBlockLeagueFlag(true);
            item->SetItemID(cell(0));
            item->SetSvClass(svclass);
            item->SetSuClass(cell(2));
            item->SetAreacode(cell(3));
            item->SetSection(cell(4));
            item->SetNctNam(cell(5));
            item->SetSurvey(cell(6));
            item->SetSecTextInfo(label(7));
            item->SetAbTextInfo(label(11));
            item->SetSuTextInfo(label(15));
            const int points = ReadOutline(*item, vertices + " SAV", cell(0));
            FileItem(post, uset, item.release());
            if (points > 0)
                CountStep(i, step, steps);
        }
        PadSteps(extra, 10, steps);
    } catch (const CKvException& e) {
        ReportFailure(e.GetErrorMessage(true, true));
    }
    EndQuery(plain, owner, kSurveyReportId);
    return QUERY_DONE;
}
