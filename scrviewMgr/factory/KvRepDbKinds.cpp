// The table of report kinds.
#include "KvRepDbKinds_p.h"

#include <cstring>

namespace kvrep {

const KindEntry kKinds[] = {
    {"lease", "CKvRepDbLease", "zvleaserep0", "Leases"},
    {"lessee", "CKvRepDbLessee", "zvlesseerep0", "Lessees"},
    {"lopt", "CKvRepDbLopt", "zvloptrep0", "Operating Rights"},
    {"ldes", "CKvRepDbLdes", "zvldesrep0", "Des. Operators"},
    {"lprd", "CKvRepDbLprd", "zvlprdrep0", "Lease Gross Production"},
    {"lrem", "CKvRepDbLrem", "zvlremrep0", "Remarks"},
    {"lstat", "CKvRepDbLstat", "zvlstatrep0", "Statistics"},
    {"lcmt", "CKvRepDbLcmt", "zvlcmtrep0", "Comments"},
    {"laimg", "CKvRepDbLaimg", "zvlaimgrep0", "Active Lease Images"},
    {"bid", "CKvRepDbBid", "zvbidrep0", "Bids"},
    {"field", "CKvRepDbField", "zvfieldrep0", "Fields"},
    {"fprd", "CKvRepDbFprd", "zvfprdrep0", "Field Reserves"},
    {"fsand", "CKvRepDbFsand", "zvfsandrep0", "Sands"},
    {"fres", "CKvRepDbFres", "zvfresrep0", "Reservoirs"},
    {"fplay", "CKvRepDbFplay", "zvfplayrep0", "Plays"},
    {"fpool", "CKvRepDbFpool", "zvfpoolrep0", "Pools"},
    {"well", "CKvRepDbWell", "zvwellrep0", "Wells"},
    {"wdir", "CKvRepDbWdir", "zvwdirrep0", "Directionals"},
    {"wdirimage", "CKvRepDbWdirImage", "zvwdirimagerep0", "Directional Images"},
    {"wfileimage", "CKvRepDbWfileImage", "zvwfileimagerep0", "Well File Images"},
    {"wcmp", "CKvRepDbWcmp", "zvwcmp2rep0", "Well Completions"},
    {"wcmp2", "CKvRepDbWcmp2", "zvwcmp2rep0", "Well Completions"},
    {"wprd", "CKvRepDbWprd", "zvwprdrep0", "Well Production"},
    {"wlog", "CKvRepDbWlog", "zvwlogrep0", "Logs"},
    {"wlogimage", "CKvRepDbWlogImage", "zvwlogimagerep0", "Log Images"},
    {"wtop", "CKvRepDbWtop", "zvwtoprep0", "Tops"},
    {"wvel", "CKvRepDbWvel", "zvwvelrep0", "Velocities"},
    {"wplt", "CKvRepDbWplt", "zvwpltrep0", "Platform"},
    {"plt_loc", "CKvRepDbPltLoc", "zvpltlocrep0", "Platform Locations"},
    {"plt_str", "CKvRepDbPltStr", "zvpltstrrep0", "Platform"},
    {"plt_rem", "CKvRepDbPltRem", "zvpltremrep0", "Platform Removal"},
    {"wpct", "CKvRepDbWpct", "zvwpctrep0", "Prod Dizi Test"},
    {"wtest", "CKvRepDbWtest", "zvwtestrep0", "Well Test "},
    {"wbhp", "CKvRepDbWbhp", "zvwbhprep0", "Bottom Hole Pressure"},
    {"shot2d", "CKvRepDb2DShotPt", "zvshot2drep0", "2D Shot Points"},
    {"shot2dSub", "CKvRepDb2DShotPtSub", "zvshot2dsubrep0", "2D Shot Points Sub"},
    {"shot3d", "CKvRepDb3DShotPt", "zvshot3drep0", "3D Shot Points"},
    {"shot3dSub", "CKvRepDb3DShotPtSub", "zvshot3dsubrep0", "3D Shot Points Sub"},
    {"pipe", "CKvRepDbPipe", "zvpiperep0", "Pipelines"},
    {"wapd", "CKvRepDbWapd", "zvfwapdrep0", "Apds"},
    {"plan", "CKvRepDbPlan", "zvfplanrep0", "Plans"},
    {"pblocks", "CKvRepDbPblocks", "zvfpblocksrep0", "Plan Blocks"},
    {"psubs", "CKvRepDbPsubs", "zvfpsubsrep0", "Plan Subs"},
    {"psites", "CKvRepDbPsites", "zvfpsitesrep0", "Plan Sites"},
    {"prospects", "CKvRepDbProspects", "zvfprsprep0", "Prospects"},
    {"prospectblks", "CKvRepDbProspectBlks", "zvfprsprepblks0", "Prospect Blocks"},
    {"prospectpts", "CKvRepDbProspectPts", "zvfprspreppts0", "Prospect Points"},
    {"prospectcomm", "CKvRepDbProspectComm", "zvfprsprepcomm0", "Prospect Comments"},
    {"cownership", "CKvRepDbCownership", "zvcownership0", "Lease Ownership"},
    {"openblock", "CKvRepDbOpenBlock", "zvfopenblock0", "Open Block"},
    {"cprd", "CKvRepDbCprd", "zvcproduction0", "Lease Net Production"},
    {"scout", "CKvRepDbWell", "zvcscout0", "Scout"},
    {"weh_hdr", "CKvRepDbWehHdr", "zvcwehhdr0", "Header"},
    {"weh_abhloc", "CKvRepDbWehAbhloc", "zvcwehabhloc0", "Actual Bottom Hole Loc"},
    {"weh_pbl", "CKvRepDbWehPbl", "zvcwehpbl0", "Proposed Bottom Loc"},
    {"weh_psl", "CKvRepDbWehPsl", "zvcwehpsl0", "Surface Loc"},
    {"weh_drlg", "CKvRepDbWehDrlg", "zvcwehdrlg0", "Drilling Remarks"},
    {"weh_casing", "CKvRepDbWehCasing", "zvcwehcasing0", "Casing Data"},
    {"weh_caseinfo", "CKvRepDbWehCaseInfo", "zvcwehcaseinfo0", "Scout Casing"},
    {"weh_completion", "CKvRepDbWehCompletion", "zvcwehcomp0", "Completion Data"},
    {"weh_compinfo", "CKvRepDbWehDiziInfo", "zvcwehcompinfo0", "Scout Completions"},
    {"weh_cmt", "CKvRepDbWehCmt", "zvcwehcmt0", "Comment"},
    {"pipe_val", "CKvRepDbPipeVal", "zvpipevalrep0", "Pipeline Values"},
    {"pipe_rem", "CKvRepDbPipeRem", "zvpiperemrep0", "Pipeline Remarks"},
    {"unit", "CKvRepDbUnit", "zvunitrep0", "Unit"},
    {"unit_cmt", "CKvRepDbUnitCmt", "zvunitcmtrep0", "Unit Comment"},
    {"unit_file", "CKvRepDbUnitFile", "zvunitfilerep0", "Unit Image File Index"},
    {"unit_lease", "CKvRepDbUnitLease", "zvunitlerep0", "Leases Associated with the Unit"},
    {"TTOPS_well_rpt", "CKvRepDbTtopsWellRpt", "TTOPSwellrpt0", "TTOPS Well Tops Report"},
    {"TTOPS_wtops", "CKvRepDbTtopsWtops", "TTOPSwtops0", "TTOPS Tops By Well"},
    {"TTOPS_tops_rpt", "CKvRepDbTtopsTopsRpt", "TTOPScorrrpt0", "TTOPS Well Correlation Report"},
    {"TTOPS_w_corr", "CKvRepDbTtopsWCorr", "TTOPSwcorr0", "TTOPS Well Correction By Tops"},
    {"TTOPS_w_corr_diff", "CKvRepDbTtopsWCorrDiff", "TTOPSwcorrDiff0", "TTOPS Well Correction Diff By Tops"},
    {"TTOPS_td_rpt", "CKvRepDbTtopsWellRpt", "TTOPStdrpt0", "TTOPS Time Depth Report"},
    {"TTOPS_tdchart", "CKvRepDbTtopsTdChart", "TTOPStdchart0", "TTOPS Time depth chart"},
};

const std::size_t kKindCount = sizeof kKinds / sizeof kKinds[0];

const KindEntry* FindKind(const char* key)
{
    for (std::size_t i = 0; i < kKindCount; ++i)
        if (std::strcmp(kKinds[i].key, key) == 0)
            return &kKinds[i];
    return nullptr;
}

} // namespace kvrep
