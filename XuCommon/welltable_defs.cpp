// Columns, keys and storage of the 28 dataset well tables, family by
// family, in creation order.
#include "welltables_p.h"

namespace xucommon::detail {

namespace {

constexpr const char* kWellStorage = "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)";
constexpr const char* kWellLocStorage = "STORAGE (INITIAL 500K NEXT 500K PCTINCREASE 0)";
constexpr const char* kOtherStorage = "STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10)";
constexpr const char* kWellKeyIndex = "STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)";

constexpr bool NN = true;

FamilyDef WellFamily()
{
    return {"well", true, true, kWellKeyIndex, {
        {"_well_hdr", {
            {"refnum", "NUMBER", NN}, {"well_id", "VARCHAR(20)", NN}, {"well_type", "VARCHAR(8)", false},
            {"well_number", "VARCHAR(10)", false}, {"operator_code", "NUMBER", false}, {"mdepth", "NUMBER", false},
            {"tvd", "NUMBER", false}, {"depth_unit", "VARCHAR(1)", false}, {"status_date", "DATE", false},
            {"dizi_date", "DATE", false}, {"spud_date", "DATE", false}, {"entry_date", "DATE", false},
            {"revision_date", "DATE", false}, {"location_ref", "VARCHAR(2)", false}, {"rigoper", "VARCHAR(15)", false},
            {"source", "VARCHAR(10)", false}, {"last_rev_by", "VARCHAR(10)", false}, {"wellname", "VARCHAR(30)", false},
            {"rigname", "VARCHAR(15)", false}, {"field_name", "VARCHAR(30)", false}, {"field_type", "VARCHAR(1)", false},
        }, "refnum", "well_id", false, kWellStorage},
        {"_well_loc", {
            {"refnum", "NUMBER", NN}, {"priority", "NUMBER", NN}, {"surf_lat", "NUMBER", false},
            {"surf_long", "NUMBER", false}, {"bott_lat", "NUMBER", false}, {"bott_long", "NUMBER", false},
            {"location_type", "VARCHAR(3)", NN}, {"source", "VARCHAR(10)", false},
        }, nullptr, "refnum, priority", true, kWellLocStorage},
        {"_well_offshore", {
            {"refnum", "NUMBER", NN}, {"surf_area", "VARCHAR(6)", false}, {"surf_block", "NUMBER", false},
            {"surf_bext", "VARCHAR(3)", false}, {"surf_ns_offset", "NUMBER", false}, {"surf_ns_text", "VARCHAR(4)", false},
            {"surf_ew_offset", "NUMBER", false}, {"surf_ew_text", "VARCHAR(4)", false}, {"bott_area", "VARCHAR(6)", false},
            {"bott_block", "NUMBER", false}, {"bott_bext", "VARCHAR(3)", false}, {"bott_ns_offset", "NUMBER", false},
            {"bott_ns_text", "VARCHAR(4)", false}, {"bott_ew_offset", "NUMBER", false},
            {"bott_ew_text", "VARCHAR(4)", false}, {"lease_number", "VARCHAR(10)", false},
            {"lease_type", "VARCHAR(1)", false}, {"depth_unit", "VARCHAR(1)", false}, {"water_depth", "NUMBER", false},
            {"drilling_elevation", "NUMBER", false}, {"elevation_datum", "VARCHAR(2)", false},
            {"elevation_unit", "VARCHAR(1)", false},
        }, nullptr, "refnum", true, kWellStorage},
        {"_well_comm", {
            {"REFNUM", "NUMBER", NN}, {"COMM", "VARCHAR(80)", false},
        }, nullptr, nullptr, true, kWellStorage},
        {"_well_onshore", {
            {"refnum", "NUMBER", NN}, {"meridian_code", "VARCHAR2(3)", false}, {"meridian_name", "VARCHAR2(35)", false},
            {"surf_twn_ns", "VARCHAR2(1)", false}, {"surf_twn_num", "NUMBER", false}, {"surf_rge_ew", "VARCHAR2(1)", false},
            {"surf_rge_num", "NUMBER", false}, {"surf_section", "NUMBER", false},
            {"surf_section_ext", "VARCHAR2(2)", false}, {"surf_spot", "VARCHAR2(20)", false},
            {"surf_ns_dir", "VARCHAR2(4)", false}, {"surf_ns_offset", "NUMBER", false},
            {"surf_ew_dir", "VARCHAR2(4)", false}, {"surf_ew_offset", "NUMBER", false},
            {"bott_twn_ns", "VARCHAR2(1)", false}, {"bott_twn_num", "NUMBER", false}, {"bott_rge_ew", "VARCHAR2(1)", false},
            {"bott_rge_num", "NUMBER", false}, {"bott_section", "NUMBER", false},
            {"bott_section_ext", "VARCHAR2(2)", false}, {"bott_spot", "VARCHAR2(20)", false},
            {"bott_ns_dir", "VARCHAR2(4)", false}, {"bott_ns_offset", "NUMBER", false},
            {"bott_ew_dir", "VARCHAR2(4)", false}, {"bott_ew_offset", "NUMBER", false},
        }, nullptr, "refnum", true, kWellStorage},
        {"_well_onstexas", {
            {"refnum", "NUMBER", false}, {"rail_dist", "VARCHAR2(2)", false}, {"surveyname", "VARCHAR2(35)", false},
            {"blk_leag_flag", "VARCHAR2(1)", false}, {"sect_lab_flag", "VARCHAR2(1)", false},
            {"surf_block", "VARCHAR2(7)", false}, {"surf_section", "VARCHAR2(7)", false},
            {"surf_abstract", "NUMBER", false}, {"surf_lot", "VARCHAR2(4)", false}, {"surf_twn_ns", "VARCHAR2(1)", false},
            {"surf_twn_num", "NUMBER", false}, {"surf_ns_dir", "VARCHAR2(4)", false}, {"surf_ns_offset", "NUMBER", false},
            {"surf_ew_dir", "VARCHAR2(4)", false}, {"surf_ew_offset", "NUMBER", false},
            {"bott_block", "VARCHAR2(7)", false}, {"bott_section", "VARCHAR2(7)", false},
            {"bott_abstract", "NUMBER", false}, {"bott_lot", "VARCHAR2(4)", false}, {"bott_twn_ns", "VARCHAR2(1)", false},
            {"bott_twn_num", "NUMBER", false}, {"bott_ns_dir", "VARCHAR2(4)", false}, {"bott_ns_offset", "NUMBER", false},
            {"bott_ew_dir", "VARCHAR2(4)", false}, {"bott_ew_offset", "NUMBER", false},
        }, nullptr, "refnum", true, kWellStorage},
    }};
}

FamilyDef DirectionalFamily()
{
    return {"directional survey", false, true, nullptr, {
        {"_WDIR_HDR", {
            {"REFNUM", "NUMBER", false}, {"WELL_ID", "VARCHAR2(20)", false}, {"ENTRY_DATE", "DATE", false},
            {"REV_DATE", "DATE", false}, {"LAST_REV_BY", "VARCHAR2(10)", false},
        }, "REFNUM", nullptr, false, kOtherStorage},
        {"_WDIR_SRUN", {
            {"REFNUM", "NUMBER", false}, {"TOP_DEPTH", "NUMBER(5,0)", false}, {"BASE_DEPTH", "NUMBER(5,0)", false},
            {"SURV_DATE", "DATE", false}, {"CORR_ANG_FLAG", "VARCHAR2(1)", false}, {"CORR_ANG", "NUMBER(8,5)", false},
            {"DECLIN_FLAG", "VARCHAR2(1)", false}, {"SURV_N_REF", "VARCHAR2(1)", false},
            {"SURV_EQIP_TYPE", "VARCHAR2(3)", false}, {"CALC_METHOD", "VARCHAR2(2)", false},
            {"SURV_VALUES", "VARCHAR2(1)", false}, {"REPORT_VER", "VARCHAR2(4)", false},
            {"SURV_CONT", "VARCHAR2(5)", false}, {"WRONG_PROJ", "VARCHAR2(1)", false},
            {"INCORRECT_REF", "VARCHAR2(1)", false}, {"INCORRECT_ZONE", "VARCHAR2(4)", false},
            {"RUN_KB", "NUMBER(5,0)", false}, {"ADJ_DEP_TO_KB", "VARCHAR2(1)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_WDIR_SSUM", {
            {"REFNUM", "NUMBER", false}, {"TOP_DEPTH", "NUMBER(5,0)", false}, {"BASE_DEPTH", "NUMBER(5,0)", false},
            {"N_REF_FLAG", "VARCHAR2(1)", false}, {"SURV_N_REF", "VARCHAR2(1)", false},
            {"CORR_ANG_FLAG", "VARCHAR2(1)", false}, {"CORR_ANG", "NUMBER(8,5)", false},
            {"CORR_ANG_DIR", "VARCHAR2(1)", false}, {"UNCERTAINTY", "VARCHAR2(1)", false},
            {"UNCERT_DIST", "NUMBER(6,2)", false}, {"QC_CODE", "VARCHAR2(3)", false}, {"OPER_CODE", "NUMBER", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_WDIR_TIES", {
            {"REFNUM", "NUMBER", false}, {"TIE_TYPE", "VARCHAR2(4)", false}, {"MDEPTH", "NUMBER(5,0)", false},
            {"TVD", "NUMBER(8,2)", false}, {"NS_OFFSET", "NUMBER(8,2)", false}, {"NS_DIR", "VARCHAR2(1)", false},
            {"EW_OFFSET", "NUMBER(8,2)", false}, {"EW_DIR", "VARCHAR2(1)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_WDIR_SURV", {
            {"REFNUM", "NUMBER", false}, {"MDEPTH", "NUMBER(5,0)", false}, {"TVD", "NUMBER(8,2)", false},
            {"INC_ANG", "NUMBER(6,2)", false}, {"AZIMUTH", "NUMBER(6,2)", false}, {"XOFFSET", "NUMBER(8,2)", false},
            {"YOFFSET", "NUMBER(8,2)", false}, {"CORR_AZI", "NUMBER(6,2)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_WDIR_COMM", {
            {"REFNUM", "NUMBER", false}, {"COMM", "VARCHAR(1024)", false},
        }, nullptr, nullptr, true, kOtherStorage},
    }};
}

FamilyDef TopsFamily()
{
    return {"formation tops", false, false, nullptr, {
        {"_wtop_cntl", {
            {"refnum", "NUMBER", false}, {"well_id", "VARCHAR2(20)", false}, {"file_id", "VARCHAR2(9)", false},
            {"entry_date", "DATE", false}, {"revision_date", "DATE", false}, {"last_rev_by", "VARCHAR2(10)", false},
            {"depth_unit", "VARCHAR2(1)", false}, {"act", "VARCHAR2(1)", false},
        }, "refnum", "well_id", false, kOtherStorage},
        {"_wtop_data", {
            {"refnum", "NUMBER", false}, {"name", "VARCHAR2(75)", false}, {"code", "NUMBER", false},
            {"type", "VARCHAR2(5)", false}, {"ecozone", "VARCHAR2(6)", false}, {"top_mdepth", "NUMBER", false},
            {"top_tvd", "NUMBER", false}, {"top_time", "NUMBER", false}, {"base_mdepth", "NUMBER", false},
            {"base_tvd", "NUMBER", false}, {"base_time", "NUMBER", false}, {"netsand", "NUMBER", false},
            {"fault_throw", "NUMBER", false}, {"corr_factor", "NUMBER", false}, {"dip_direction", "NUMBER", false},
            {"dip_angle", "NUMBER", false}, {"pick_quality", "VARCHAR2(5)", false}, {"top_source", "VARCHAR2(10)", false},
            {"company_source", "VARCHAR2(20)", false}, {"geologist", "VARCHAR2(10)", false},
            {"comm", "VARCHAR2(100)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_wtop_pay", {
            {"refnum", "NUMBER", false}, {"name", "VARCHAR2(75)", false}, {"pay_status", "VARCHAR2(4)", false},
            {"gas_mdepth", "NUMBER", false}, {"gas_contact", "VARCHAR2(4)", false}, {"md_netgas", "NUMBER", false},
            {"upperoil_mdepth", "NUMBER", false}, {"upperoil_contact", "VARCHAR2(4)", false},
            {"md_netoil", "NUMBER", false}, {"loweroil_mdepth", "NUMBER", false},
            {"loweroil_contact", "VARCHAR2(4)", false}, {"water_mdepth", "NUMBER", false},
            {"water_contact", "VARCHAR2(4)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_wtop_calcval", {
            {"refnum", "NUMBER", false}, {"name", "VARCHAR2(75)", false}, {"top_ssdepth", "NUMBER", false},
            {"ns_offset", "NUMBER", false}, {"ew_offset", "NUMBER", false}, {"vert_section", "NUMBER", false},
            {"base_ssdepth", "NUMBER", false}, {"true_vert_sand", "NUMBER", false}, {"true_bed_thick", "NUMBER", false},
            {"percent_sand", "NUMBER", false}, {"gas_ssdepth", "NUMBER", false}, {"true_vert_gas", "NUMBER", false},
            {"ss_upperoil", "NUMBER", false}, {"true_vert_oil", "NUMBER", false}, {"ss_loweroil", "NUMBER", false},
            {"ss_water", "NUMBER", false},
        }, nullptr, nullptr, true, kOtherStorage},
    }};
}

FamilyDef HistoryFamily()
{
    return {"well history", false, false, nullptr, {
        {"_weh_hdr", {
            {"refnum", "NUMBER", false}, {"well_id", "VARCHAR2(20)", false}, {"seqnum", "NUMBER", false},
            {"wellkey", "VARCHAR2(50)", false}, {"field_desc", "VARCHAR2(25)", false},
            {"permit_num", "VARCHAR2(10)", false}, {"td_date", "DATE", false}, {"susp_date", "DATE", false},
            {"prop_tvd", "NUMBER", false}, {"atd_oh", "NUMBER", false}, {"atd_st1", "NUMBER", false},
            {"atd_st2", "NUMBER", false}, {"atd_st3", "NUMBER", false}, {"atd_st4", "NUMBER", false},
            {"atd_st5", "NUMBER", false}, {"atd_st6", "NUMBER", false}, {"plgbk_td", "NUMBER", false},
            {"prop_md", "NUMBER", false}, {"deepest_md", "NUMBER", false}, {"pres_atd", "NUMBER", false},
            {"horizontal", "VARCHAR2(1)", false}, {"subsalt", "VARCHAR2(1)", false},
            {"exploratry", "VARCHAR2(1)", false}, {"plug", "VARCHAR2(1)", false},
        }, "refnum", "well_id", false, kOtherStorage},
        {"_weh_spbhloc", {
            {"refnum", "NUMBER", false}, {"rec_seq", "NUMBER", false}, {"loc_type", "VARCHAR2(2)", false},
            {"ns_offset", "NUMBER", false}, {"ns_dir", "VARCHAR2(1)", false}, {"ew_offset", "NUMBER", false},
            {"ew_dir", "VARCHAR2(1)", false}, {"area_code", "VARCHAR2(5)", false}, {"blk_num", "NUMBER", false},
            {"blk_ext", "VARCHAR2(3)", false}, {"remark", "VARCHAR2(126)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_weh_abhloc", {
            {"refnum", "NUMBER", false}, {"rec_seq", "NUMBER", false}, {"abhl_md", "NUMBER", false},
            {"abhl_tvd", "NUMBER", false}, {"ns_offset", "NUMBER", false}, {"ns_dir", "VARCHAR2(1)", false},
            {"ew_offset", "NUMBER", false}, {"ew_dir", "VARCHAR2(1)", false}, {"remark", "VARCHAR2(122)", false},
            {"hole_id", "VARCHAR2(4)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_weh_cascomp", {
            {"refnum", "NUMBER", false}, {"rec_seq", "NUMBER", false}, {"data_type", "VARCHAR2(2)", false},
            {"remark", "VARCHAR2(126)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_weh_drlg", {
            {"refnum", "NUMBER", false}, {"rec_seq", "NUMBER", false}, {"scout_date", "DATE", false},
            {"activity", "VARCHAR2(10)", false}, {"presdep", "NUMBER", false}, {"hole_ind", "VARCHAR2(4)", false},
            {"mud_wt", "NUMBER", false}, {"remark", "VARCHAR2(120)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_weh_maint", {
            {"refnum", "NUMBER", false}, {"qtr_date", "DATE", false}, {"maint_date", "DATE", false},
            {"old_sort_key", "VARCHAR2(39)", false}, {"reactiv_date", "DATE", false},
            {"sort_key", "VARCHAR2(39)", false}, {"prospect_code", "NUMBER", false},
            {"prospect_name", "VARCHAR2(20)", false},
        }, nullptr, nullptr, true, kOtherStorage},
    }};
}

FamilyDef LogFamily()
{
    return {"logs", false, false, nullptr, {
        {"_wlog_cntl", {
            {"refnum", "NUMBER", false}, {"well_id", "VARCHAR2(20)", false}, {"depth_start", "NUMBER", false},
            {"depth_end", "NUMBER", false}, {"depth_step", "NUMBER", false}, {"numpoints", "NUMBER", false},
            {"null_val", "NUMBER", false}, {"las_filename", "VARCHAR2(100)", false},
        }, "refnum", "well_id", false, kOtherStorage},
        {"_wlog_info", {
            {"refnum", "NUMBER", false}, {"rec_flag", "VARCHAR2(1)", false}, {"block_num", "NUMBER", false},
            {"block_rec_num", "NUMBER", false}, {"mnemonic", "VARCHAR2(4)", false}, {"unit", "VARCHAR2(4)", false},
            {"mnem_val", "VARCHAR2(50)", false}, {"mnem_desc", "VARCHAR2(50)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_wlog_curve", {
            {"refnum", "NUMBER", false}, {"curve_name", "VARCHAR2(4)", false}, {"curve_unit", "VARCHAR2(4)", false},
            {"curve_api_code", "VARCHAR2(12)", false}, {"curve_number", "NUMBER", false},
            {"curve_depth_st", "NUMBER", false}, {"curve_depth_end", "NUMBER", false},
            {"curve_npoints", "NUMBER", false}, {"curve_desc", "VARCHAR2(50)", false},
        }, nullptr, nullptr, true, kOtherStorage},
        {"_wlog_comm", {
            {"refnum", "NUMBER", false}, {"comm", "VARCHAR2(80)", false},
        }, nullptr, nullptr, true, kOtherStorage},
    }};
}

FamilyDef VelocityFamily()
{
    return {"velocity survey", false, false, nullptr, {
        {"_wvel_cntl", {
            {"refnum", "NUMBER", false}, {"well_id", "VARCHAR2(20)", false}, {"act", "VARCHAR2(1)", false},
            {"file_id", "VARCHAR2(9)", false}, {"datum", "NUMBER", false}, {"ref_vel", "NUMBER", false},
            {"two_way", "NUMBER", false}, {"contractor", "VARCHAR2(31)", false}, {"contractor_code", "NUMBER", false},
            {"surv_year", "NUMBER", false}, {"surv_type", "VARCHAR2(6)", false}, {"vel_type", "VARCHAR2(6)", false},
            {"depth_type", "VARCHAR2(3)", false}, {"max_time", "NUMBER", false}, {"max_depth", "NUMBER", false},
            {"water_depth", "NUMBER", false}, {"depth_unit", "VARCHAR2(1)", false}, {"entry_date", "DATE", false},
            {"revision_date", "DATE", false}, {"last_rev_by", "VARCHAR2(10)", false},
        }, "refnum", "well_id", false, kOtherStorage},
        {"_wvel_data", {
            {"refnum", "NUMBER", false}, {"ptnum", "NUMBER", false}, {"time", "NUMBER", false},
            {"depth", "NUMBER", false}, {"vel_val", "NUMBER", false},
        }, nullptr, nullptr, true, kOtherStorage},
    }};
}

} // namespace

const std::vector<FamilyDef>& WellTableFamilies()
{
    static const std::vector<FamilyDef> families = {WellFamily(),    DirectionalFamily(), TopsFamily(),
                                                    HistoryFamily(), LogFamily(),         VelocityFamily()};
    return families;
}

} // namespace xucommon::detail
