// The factory without a database: the 75 keys with their classes,
// registry names and titles; CreateDb; related reports and dataset items;
// the linking lookups that need no master record.
#include "KvRepDbFactory.h"

#include "KvLog.h"

#include <gtest/gtest.h>

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <set>
#include <sstream>
#include <typeinfo>

namespace {

// Key, class, registry name and title, in the order of the key table
// (the titles keep their blanks up to the last "|").
const char* const kKinds = R"(
lease|CKvRepDbLease|zvleaserep0|Leases|
lessee|CKvRepDbLessee|zvlesseerep0|Lessees|
lopt|CKvRepDbLopt|zvloptrep0|Operating Rights|
ldes|CKvRepDbLdes|zvldesrep0|Des. Operators|
lprd|CKvRepDbLprd|zvlprdrep0|Lease Gross Production|
lrem|CKvRepDbLrem|zvlremrep0|Remarks|
lstat|CKvRepDbLstat|zvlstatrep0|Statistics|
lcmt|CKvRepDbLcmt|zvlcmtrep0|Comments|
laimg|CKvRepDbLaimg|zvlaimgrep0|Active Lease Images|
bid|CKvRepDbBid|zvbidrep0|Bids|
field|CKvRepDbField|zvfieldrep0|Fields|
fprd|CKvRepDbFprd|zvfprdrep0|Field Reserves|
fsand|CKvRepDbFsand|zvfsandrep0|Sands|
fres|CKvRepDbFres|zvfresrep0|Reservoirs|
fplay|CKvRepDbFplay|zvfplayrep0|Plays|
fpool|CKvRepDbFpool|zvfpoolrep0|Pools|
well|CKvRepDbWell|zvwellrep0|Wells|
wdir|CKvRepDbWdir|zvwdirrep0|Directionals|
wdirimage|CKvRepDbWdirImage|zvwdirimagerep0|Directional Images|
wfileimage|CKvRepDbWfileImage|zvwfileimagerep0|Well File Images|
wcmp|CKvRepDbWcmp|zvwcmp2rep0|Well Completions|
wcmp2|CKvRepDbWcmp2|zvwcmp2rep0|Well Completions|
wprd|CKvRepDbWprd|zvwprdrep0|Well Production|
wlog|CKvRepDbWlog|zvwlogrep0|Logs|
wlogimage|CKvRepDbWlogImage|zvwlogimagerep0|Log Images|
wtop|CKvRepDbWtop|zvwtoprep0|Tops|
wvel|CKvRepDbWvel|zvwvelrep0|Velocities|
wplt|CKvRepDbWplt|zvwpltrep0|Platform|
plt_loc|CKvRepDbPltLoc|zvpltlocrep0|Platform Locations|
plt_str|CKvRepDbPltStr|zvpltstrrep0|Platform|
plt_rem|CKvRepDbPltRem|zvpltremrep0|Platform Removal|
wpct|CKvRepDbWpct|zvwpctrep0|Prod Dizi Test|
wtest|CKvRepDbWtest|zvwtestrep0|Well Test |
wbhp|CKvRepDbWbhp|zvwbhprep0|Bottom Hole Pressure|
shot2d|CKvRepDb2DShotPt|zvshot2drep0|2D Shot Points|
shot2dSub|CKvRepDb2DShotPtSub|zvshot2dsubrep0|2D Shot Points Sub|
shot3d|CKvRepDb3DShotPt|zvshot3drep0|3D Shot Points|
shot3dSub|CKvRepDb3DShotPtSub|zvshot3dsubrep0|3D Shot Points Sub|
pipe|CKvRepDbPipe|zvpiperep0|Pipelines|
wapd|CKvRepDbWapd|zvfwapdrep0|Apds|
plan|CKvRepDbPlan|zvfplanrep0|Plans|
pblocks|CKvRepDbPblocks|zvfpblocksrep0|Plan Blocks|
psubs|CKvRepDbPsubs|zvfpsubsrep0|Plan Subs|
psites|CKvRepDbPsites|zvfpsitesrep0|Plan Sites|
prospects|CKvRepDbProspects|zvfprsprep0|Prospects|
prospectblks|CKvRepDbProspectBlks|zvfprsprepblks0|Prospect Blocks|
prospectpts|CKvRepDbProspectPts|zvfprspreppts0|Prospect Points|
prospectcomm|CKvRepDbProspectComm|zvfprsprepcomm0|Prospect Comments|
cownership|CKvRepDbCownership|zvcownership0|Lease Ownership|
openblock|CKvRepDbOpenBlock|zvfopenblock0|Open Block|
cprd|CKvRepDbCprd|zvcproduction0|Lease Net Production|
scout|CKvRepDbWell|zvcscout0|Scout|
weh_hdr|CKvRepDbWehHdr|zvcwehhdr0|Header|
weh_abhloc|CKvRepDbWehAbhloc|zvcwehabhloc0|Actual Bottom Hole Loc|
weh_pbl|CKvRepDbWehPbl|zvcwehpbl0|Proposed Bottom Loc|
weh_psl|CKvRepDbWehPsl|zvcwehpsl0|Surface Loc|
weh_drlg|CKvRepDbWehDrlg|zvcwehdrlg0|Drilling Remarks|
weh_casing|CKvRepDbWehCasing|zvcwehcasing0|Casing Data|
weh_caseinfo|CKvRepDbWehCaseInfo|zvcwehcaseinfo0|Scout Casing|
weh_completion|CKvRepDbWehCompletion|zvcwehcomp0|Completion Data|
weh_compinfo|CKvRepDbWehDiziInfo|zvcwehcompinfo0|Scout Completions|
weh_cmt|CKvRepDbWehCmt|zvcwehcmt0|Comment|
pipe_val|CKvRepDbPipeVal|zvpipevalrep0|Pipeline Values|
pipe_rem|CKvRepDbPipeRem|zvpiperemrep0|Pipeline Remarks|
unit|CKvRepDbUnit|zvunitrep0|Unit|
unit_cmt|CKvRepDbUnitCmt|zvunitcmtrep0|Unit Comment|
unit_file|CKvRepDbUnitFile|zvunitfilerep0|Unit Image File Index|
unit_lease|CKvRepDbUnitLease|zvunitlerep0|Leases Associated with the Unit|
TTOPS_well_rpt|CKvRepDbTtopsWellRpt|TTOPSwellrpt0|TTOPS Well Tops Report|
TTOPS_wtops|CKvRepDbTtopsWtops|TTOPSwtops0|TTOPS Tops By Well|
TTOPS_tops_rpt|CKvRepDbTtopsTopsRpt|TTOPScorrrpt0|TTOPS Well Correlation Report|
TTOPS_w_corr|CKvRepDbTtopsWCorr|TTOPSwcorr0|TTOPS Well Correction By Tops|
TTOPS_w_corr_diff|CKvRepDbTtopsWCorrDiff|TTOPSwcorrDiff0|TTOPS Well Correction Diff By Tops|
TTOPS_td_rpt|CKvRepDbTtopsWellRpt|TTOPStdrpt0|TTOPS Time Depth Report|
TTOPS_tdchart|CKvRepDbTtopsTdChart|TTOPStdchart0|TTOPS Time depth chart|
)";

struct Kind
{
    std::string key, className, regName, title;
};

std::vector<Kind> Kinds()
{
    std::vector<Kind> kinds;
    std::istringstream in(kKinds);
    for (std::string line; std::getline(in, line);) {
        if (line.empty())
            continue;
        Kind k;
        std::istringstream fields(line);
        std::getline(fields, k.key, '|');
        std::getline(fields, k.className, '|');
        std::getline(fields, k.regName, '|');
        std::getline(fields, k.title, '|');
        kinds.push_back(k);
    }
    return kinds;
}

std::string ClassName(const CKvRepDb& report)
{
    int status = 0;
    char* name = abi::__cxa_demangle(typeid(report).name(), nullptr, nullptr, &status);
    std::string text = status == 0 && name ? name : typeid(report).name();
    std::free(name);
    return text;
}

TEST(ReportFactory, KnowsTheSeventyFiveKindsWithTheirClassesNamesAndTitles)
{
    const std::vector<Kind> kinds = Kinds();
    ASSERT_EQ(kinds.size(), 75u);
    std::vector<std::string> keys;
    for (const Kind& k : kinds)
        keys.push_back(k.key);
    EXPECT_EQ(CKvRepDbFactory::Keys(), keys);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.key);
        EXPECT_EQ(CKvRepDbFactory::ClassOfKey(k.key), k.className);
        CKvRepDbFactory::KvRepReg reg;
        ASSERT_TRUE(CKvRepDbFactory::GetRegInfo(k.key, reg));
        EXPECT_EQ(reg.strRegName, k.regName);
        EXPECT_EQ(reg.strTitle, k.title);
        // CreateDb stamps name and title whatever the caller put there.
        KvReportInfo request;
        request.strKey = k.key;
        request.strRegName = "caller's";
        request.strTitle = "caller's";
        request.strDatasets = "TAMBRIN.GULF_MEXICO";
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
        EXPECT_EQ(request.strRegName, k.regName);
        EXPECT_EQ(request.strTitle, k.title);
        // every class of the table is in the library
        EXPECT_TRUE(CKvRepDbFactory::HasClass(k.className));
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(ClassName(*report), k.className);
        EXPECT_EQ(report->GetKey(), k.key);
        EXPECT_EQ(report->GetDatasetStr(), "TAMBRIN.GULF_MEXICO");
    }
    // shared registry names and titles
    CKvRepDbFactory::KvRepReg wcmp, wcmp2;
    CKvRepDbFactory::GetRegInfo("wcmp", wcmp);
    CKvRepDbFactory::GetRegInfo("wcmp2", wcmp2);
    EXPECT_EQ(wcmp.strRegName, "zvwcmp2rep0");
    EXPECT_EQ(wcmp.strRegName, wcmp2.strRegName);
    EXPECT_EQ(CKvRepDbFactory::ClassOfKey("scout"), CKvRepDbFactory::ClassOfKey("well"));
    EXPECT_EQ(CKvRepDbFactory::ClassOfKey("TTOPS_td_rpt"), CKvRepDbFactory::ClassOfKey("TTOPS_well_rpt"));
}

TEST(ReportFactory, UnknownKeysGiveNothingAndEmptyNames)
{
    for (const char* key : {"", "LEASE", "Lease", "lease ", "no such"}) {
        SCOPED_TRACE(key);
        KvReportInfo request;
        request.strKey = key;
        request.strRegName = "x";
        request.strTitle = "y";
        EXPECT_EQ(CKvRepDbFactory::CreateDb(request, nullptr), nullptr);
        EXPECT_EQ(request.strRegName, "");
        EXPECT_EQ(request.strTitle, "");
        EXPECT_EQ(CKvRepDbFactory::ClassOfKey(key), "");
    }
    CKvRepDbFactory::KvRepReg reg;
    EXPECT_FALSE(CKvRepDbFactory::GetRegInfo("no such", reg));
    EXPECT_EQ(CKvRepDbFactory::Keys().size(), 75u);
}

TEST(ReportFactory, PicksDatasetItemsModuloTheirNumber)
{
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("", 3), "");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("A.X,B.Y", 4), "A.X,B.Y");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("A;B", 0), "A");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("A;B", 3), "B");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("A;B;", 2), "");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString("A;B;", 3), "A");
    EXPECT_EQ(CKvRepDbFactory::GetDatasetString(";;", 1), "");
}

std::vector<std::string> KeysOf(const std::vector<KvReportInfo>& list)
{
    std::vector<std::string> keys;
    for (const KvReportInfo& r : list)
        keys.push_back(r.strKey);
    return keys;
}

TEST(ReportFactory, ListsTheRelatedReportsWithTheirDatasetItems)
{
    KvReportInfo lease;
    lease.strKey = "lease";
    lease.strDatasets = "T.FIRST;T.SECOND";
    lease.strClause = "LENUM = 'G01001'";
    lease.strUser = "TAMBRIN";
    lease.nShowAll = 1;
    const std::vector<KvReportInfo> tabs = CKvRepDbFactory::CreateReportList(lease);
    ASSERT_EQ(KeysOf(tabs), (std::vector<std::string>{"lessee", "lopt", "ldes", "lprd", "cprd", "laimg", "lrem",
                                                      "lstat", "bid", "well", "unit", "prospects", "lcmt"}));
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        SCOPED_TRACE(tabs[i].strKey);
        EXPECT_EQ(tabs[i].strDatasets, i % 2 == 0 ? "T.SECOND" : "T.FIRST");
        EXPECT_EQ(tabs[i].strWindowName, tabs[i].strKey + "0");
        CKvRepDbFactory::KvRepReg reg;
        CKvRepDbFactory::GetRegInfo(tabs[i].strKey, reg);
        EXPECT_EQ(tabs[i].strRegName, reg.strRegName);
        EXPECT_EQ(tabs[i].strTitle, reg.strTitle);
        // the rest as in the request
        EXPECT_EQ(tabs[i].strClause, lease.strClause);
        EXPECT_EQ(tabs[i].strUser, "TAMBRIN");
        EXPECT_EQ(tabs[i].nShowAll, 1);
    }

    KvReportInfo well;
    well.strKey = "well";
    well.strDatasets = "T.WELLS";
    const std::vector<KvReportInfo> wellTabs = CKvRepDbFactory::CreateReportList(well);
    ASSERT_EQ(wellTabs.size(), 17u);
    EXPECT_EQ(wellTabs[0].strKey, "wdir");
    EXPECT_EQ(wellTabs[0].strDatasets, "T.WELLS;T.WELLS");
    EXPECT_EQ(wellTabs[11].strKey, "lease");
    EXPECT_EQ(wellTabs[11].strDatasets, "T.WELLS");
    EXPECT_EQ(wellTabs[15].strKey, "weh_cmt");
    EXPECT_EQ(wellTabs[15].strDatasets, "T.WELLS;T.WELLS");

    KvReportInfo field;
    field.strKey = "field";
    const std::vector<KvReportInfo> fieldTabs = CKvRepDbFactory::CreateReportList(field);
    ASSERT_EQ(fieldTabs.size(), 10u);
    EXPECT_EQ(fieldTabs[0].strKey, "fprd");
    EXPECT_EQ(fieldTabs[0].strRegName, "zvfprdrep0");
    EXPECT_EQ(fieldTabs[0].strTitle, "Field Reserves");

    struct Case
    {
        const char* key;
        const char* datasets;
        std::size_t count;
    };
    for (const Case& c : {Case{"scout", "TAMBRIN.scoutcheck;TAMBRIN.X", 8}, Case{"scout", "TAMBRIN.scoutcheck", 26},
                          Case{"scout", "TAMBRIN.SCOUT;X", 26}, Case{"scout", "SCOUTCHECK;X", 8},
                          Case{"pipe", "", 1}, Case{"pipe_val", "", 0}, Case{"wcmp", "", 0},
                          Case{"no such", "", 0}, Case{"unit", "", 3}, Case{"TTOPS_tops_rpt", "", 2}}) {
        KvReportInfo request;
        request.strKey = c.key;
        request.strDatasets = c.datasets;
        EXPECT_EQ(CKvRepDbFactory::CreateReportList(request).size(), c.count) << c.key << " " << c.datasets;
    }
    KvReportInfo scout;
    scout.strKey = "scout";
    scout.strDatasets = "TAMBRIN.SCOUT";
    const std::vector<KvReportInfo> scoutTabs = CKvRepDbFactory::CreateReportList(scout);
    EXPECT_EQ(scoutTabs[5].strKey, "weh_caseinfo");
    EXPECT_EQ(scoutTabs[6].strKey, "weh_casing");
    scout.strDatasets = "TAMBRIN.SCOUTCHECK;TAMBRIN.X";
    EXPECT_EQ(KeysOf(CKvRepDbFactory::CreateReportList(scout)),
              (std::vector<std::string>{"weh_hdr", "weh_abhloc", "weh_pbl", "weh_psl", "weh_drlg", "weh_casing",
                                        "weh_completion", "weh_cmt"}));
}

// The 102 (master, detail) pairs.
std::set<std::pair<std::string, std::string>> GoldenPairs()
{
    const char* const lists[][2] = {
        {"field", "fsand fprd fres fplay fpool lease lessee lprd well wcmp2"},
        {"fsand", "fplay fpool fres well wcmp2"},
        {"fres", "fsand fpool well wcmp2"},
        {"fplay", "fsand fpool fres"},
        {"fpool", "fplay fsand fres"},
        {"lease", "lessee lopt ldes lprd cprd lrem lstat bid well unit prospects lcmt laimg"},
        {"well", "wdir wdirimage wfileimage wcmp wprd wtest wpct wlog wlogimage wtop wvel lease lessee weh_cmt unit "
                 "prospects wbhp"},
        {"plan", "pblocks psubs psites"},
        {"scout", "weh_hdr weh_abhloc weh_pbl weh_psl weh_drlg weh_casing weh_caseinfo weh_completion weh_compinfo "
                  "weh_cmt wdir wdirimage wfileimage wcmp wprd wtest wpct wlog wlogimage wtop wvel lease lessee unit "
                  "prospects wbhp"},
        {"plt_str", "plt_loc plt_rem"},
        {"pipe", "pipe_val pipe_rem"},
        {"shot2d", "shot2dSub"},
        {"shot3d", "shot3dSub"},
        {"openblock", "lease lrem"},
        {"prospects", "prospectblks prospectpts prospectcomm"},
        {"unit", "unit_cmt unit_file unit_lease"},
        {"TTOPS_well_rpt", "TTOPS_wtops"},
        {"TTOPS_tops_rpt", "TTOPS_w_corr TTOPS_w_corr_diff"},
        {"TTOPS_td_rpt", "TTOPS_tdchart"},
    };
    std::set<std::pair<std::string, std::string>> pairs;
    for (const auto& list : lists) {
        std::istringstream in(list[1]);
        for (std::string detail; in >> detail;)
            pairs.insert({list[0], detail});
    }
    return pairs;
}

TEST(ReportLinking, HasTheHundredAndTwoPairs)
{
    const std::vector<std::pair<std::string, std::string>> pairs = CKvRepDbFactory::LinkedPairs();
    const std::set<std::pair<std::string, std::string>> golden = GoldenPairs();
    ASSERT_EQ(golden.size(), 102u);
    using Pairs = std::set<std::pair<std::string, std::string>>;
    EXPECT_EQ(Pairs(pairs.begin(), pairs.end()), golden);
    EXPECT_EQ(pairs.size(), 102u);
}

TEST(ReportLinking, GivesKeyColumnsAndSubSelects)
{
    struct Case
    {
        const char* master;
        const char* detail;
        const char* column;
    };
    for (const Case& c : {Case{"lease", "lprd", "p.LENUM"}, Case{"lprd", "lease", "N/A"},
                          Case{"openblock", "lease", "(h.areacode, h.lbnum, nvl(h.lbext,' '))"},
                          Case{"fres", "wcmp2", "(MER_RES_NAME,BOTT_FIELD_CODE)"},
                          Case{"scout", "weh_compinfo", "WELL_ID"}, Case{"well", "weh_compinfo", "N/A"},
                          Case{"plt_str", "plt_rem", "(COM_ID_NUM, STRUC_NUM)"}, Case{"unit", "unit_file", "f.REFNUM"},
                          Case{"lease", "lcmt", "cmt.ID"}})
        EXPECT_EQ(CKvRepDbFactory::GetKeyColumn(c.master, c.detail), c.column) << c.master << " " << c.detail;

    std::string head = "kept", tail = "kept";
    EXPECT_TRUE(CKvRepDbFactory::GetQueryPath("field", "fplay", head, tail));
    EXPECT_EQ(head, "select play_name from TAMBRIN.gulf_mexico_pool_hdr where field_name in (");
    EXPECT_EQ(tail, ")");
    EXPECT_TRUE(CKvRepDbFactory::GetQueryPath("fsand", "well", head, tail));
    EXPECT_EQ(head, "select WELL_ID from TAMBRIN.gulf_mexico_well_dizi where (MER_RES_NAME,BOTT_FIELD_CODE) in \n("
                    "select RES_NAME,FIELD_NAME from TAMBRIN.gulf_mexico_res_hdr where (SAND_NAME,FIELD_NAME) in \n( ");
    EXPECT_EQ(tail, "))");
    EXPECT_TRUE(CKvRepDbFactory::GetQueryPath("scout", "prospects", head, tail));
    EXPECT_EQ(head, "select refnum from TAMBRIN.gulf_mexico_prospect_blocks blk where lease_number in (");
    EXPECT_TRUE(CKvRepDbFactory::GetQueryPath("openblock", "lrem", head, tail));
    EXPECT_EQ(head, std::string("select lenum from TAMBRIN.gulf_mexico_leh a where (a.areacode, lbnum, "
                                "nvl(lbext,' ') ) in ("));
    EXPECT_FALSE(CKvRepDbFactory::GetQueryPath("field", "fsand", head, tail));
    EXPECT_EQ(head, "N/A");
    EXPECT_EQ(tail, "N/A");
    head = tail = "kept";
    EXPECT_FALSE(CKvRepDbFactory::GetQueryPath("field", "lopt", head, tail));
    EXPECT_EQ(head, "kept");
    EXPECT_EQ(tail, "kept");

    char record[64] = "whatever";
    EXPECT_EQ(CKvRepDbFactory::GetKeyValue("field", "lopt", record, "~"), "N/A");
    EXPECT_EQ(CKvRepDbFactory::ReplaceSingleQuote("O'BRIEN"), "O''BRIEN");
    EXPECT_EQ(CKvRepDbFactory::ReplaceSingleQuote("''x'"), "''''x''");
    EXPECT_EQ(CKvRepDbFactory::ReplaceSingleQuote("SHELL"), "SHELL");
}

TEST(ReportLinking, EveryLinkFindsItsKeyFieldsInTheMastersFormat)
{
    // a master record of zeros: each field of a link gives a value, none "N/A"
    for (const auto& [master, detail] : CKvRepDbFactory::LinkedPairs()) {
        SCOPED_TRACE(master + " " + detail);
        KvReportInfo request;
        request.strKey = master;
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
        ASSERT_NE(report, nullptr);
        std::vector<char> record(static_cast<std::size_t>(report->GetRecordSize()), 0);
        EXPECT_NE(CKvRepDbFactory::GetKeyValue(master, detail, record.data(), "~"), "N/A");
    }
}

} // namespace

namespace {

// The bytes a value of the type takes; 0 for the texts (any length).
int TypeSize(int type)
{
    switch (type) {
    case KV_COL_YESNO:
        return 1;
    case KV_COL_FLOAT:
    case KV_COL_INT:
    case KV_COL_INT2:
        return 4;
    case KV_COL_DOUBLE:
    case KV_COL_DOUBLE0:
    case KV_COL_DOUBLE2:
    case KV_COL_DOUBLE6:
    case KV_COL_PERCENT:
        return 8;
    default:
        return 0;
    }
}

TEST(ReportFormats, EveryKindsColumnsLieInsideItsRecordWithoutOverlap)
{
    int checked = 0;
    for (const std::string& key : CKvRepDbFactory::Keys()) {
        KvReportInfo request;
        request.strKey = key;
        std::unique_ptr<CKvRepDb> report(CKvRepDbFactory::CreateDb(request, nullptr));
        if (!report)
            continue;
        SCOPED_TRACE(key);
        ++checked;
        const KvDataFmt& f = *report->GetDataFormat();
        const int size = report->GetRecordSize();
        ASSERT_GT(size, 0);
        EXPECT_GT(f.numCols, 0);
        EXPECT_LT(f.numCols, 100);
        std::vector<std::pair<int, int>> spans;
        for (int c = 0; c < f.numCols; ++c) {
            SCOPED_TRACE(f.colTitle[c]);
            EXPECT_FALSE(f.colTitle[c].empty());
            EXPECT_EQ(f.colTitleText[c], f.colTitle[c].c_str());
            EXPECT_GE(f.colOffset[c], 0);
            EXPECT_LE(f.colOffset[c] + f.colLength[c], size);
            const int typeSize = TypeSize(f.colType[c]);
            // the prospects' status column reads the one character of its field
            const bool oneCharacter = key == "prospects" && f.colTitle[c].rfind("Status", 0) == 0;
            if (typeSize)
                EXPECT_EQ(f.colLength[c], typeSize);
            else if (oneCharacter)
                EXPECT_EQ(f.colLength[c], 1);
            else
                EXPECT_GE(f.colLength[c], 2) << "a text holds a character and its zero";
            spans.emplace_back(f.colOffset[c], f.colOffset[c] + f.colLength[c]);
        }
        // two columns over one field are the same field; others do not meet
        std::sort(spans.begin(), spans.end());
        spans.erase(std::unique(spans.begin(), spans.end()), spans.end());
        for (std::size_t i = 1; i < spans.size(); ++i)
            EXPECT_LE(spans[i - 1].second, spans[i].first) << spans[i - 1].first << " and " << spans[i].first;
        std::set<int> visible;
        for (int i = 0; i < 100 && f.visibleCols[i] >= 0; ++i) {
            EXPECT_LT(f.visibleCols[i], f.numCols);
            EXPECT_TRUE(visible.insert(f.visibleCols[i]).second);
        }
    }
    EXPECT_GT(checked, 0);
}

} // namespace
