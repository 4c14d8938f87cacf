-- Scout well histories of dataset ${DS} (the scout datasets SCOUT and
-- SCOUTCHECK): one header per well with its proposed and deepest depths,
-- spotted and actual bottom-hole locations, casing and completion remarks,
-- the dated drilling reports (REC_SEQ numbers them, the latest highest),
-- the maintenance record with the prospect, and the casing strings and
-- completions parsed from the remarks.  Rows are inserted by position,
-- so the column order is binding.

create table ${OWNER}.${DS}_weh_hdr (
  refnum     NUMBER,
  well_id    VARCHAR2(20),
  seqnum     NUMBER,
  wellkey    VARCHAR2(50),
  field_desc VARCHAR2(25),
  permit_num VARCHAR2(10),
  td_date    DATE,
  susp_date  DATE,
  prop_tvd   NUMBER,
  atd_oh     NUMBER,
  atd_st1    NUMBER,
  atd_st2    NUMBER,
  atd_st3    NUMBER,
  atd_st4    NUMBER,
  atd_st5    NUMBER,
  atd_st6    NUMBER,
  plgbk_td   NUMBER,
  prop_md    NUMBER,
  deepest_md NUMBER,
  pres_atd   NUMBER,
  horizontal VARCHAR2(1),
  subsalt    VARCHAR2(1),
  exploratry VARCHAR2(1),
  plug       VARCHAR2(1),
  CONSTRAINT pk_${DS}_weh_hdr PRIMARY KEY (refnum),
  CONSTRAINT uk_${DS}_weh_hdr UNIQUE (well_id)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_hdr to PUBLIC;

-- LOC_TYPE "02" proposed surface location, "04" proposed bottom hole (the
-- numbers of the history cards they come from).
create table ${OWNER}.${DS}_weh_spbhloc (
  refnum    NUMBER,
  rec_seq   NUMBER,
  loc_type  VARCHAR2(2),
  ns_offset NUMBER,
  ns_dir    VARCHAR2(1),
  ew_offset NUMBER,
  ew_dir    VARCHAR2(1),
  area_code VARCHAR2(5),
  blk_num   NUMBER,
  blk_ext   VARCHAR2(3),
  remark    VARCHAR2(126),
  CONSTRAINT fk_${DS}_weh_spbhloc FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_weh_hdr (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_spbhloc to PUBLIC;

create table ${OWNER}.${DS}_weh_abhloc (
  refnum    NUMBER,
  rec_seq   NUMBER,
  abhl_md   NUMBER,
  abhl_tvd  NUMBER,
  ns_offset NUMBER,
  ns_dir    VARCHAR2(1),
  ew_offset NUMBER,
  ew_dir    VARCHAR2(1),
  remark    VARCHAR2(122),
  hole_id   VARCHAR2(4),
  CONSTRAINT fk_${DS}_weh_abhloc FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_weh_hdr (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_abhloc to PUBLIC;

-- DATA_TYPE "06" casing remark, "07" completion remark (the card numbers).
create table ${OWNER}.${DS}_weh_cascomp (
  refnum    NUMBER,
  rec_seq   NUMBER,
  data_type VARCHAR2(2),
  remark    VARCHAR2(126),
  CONSTRAINT fk_${DS}_weh_cascomp FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_weh_hdr (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_cascomp to PUBLIC;

-- MUD_WT in tenths of a pound per gallon; PRESDEP the present depth.
create table ${OWNER}.${DS}_weh_drlg (
  refnum     NUMBER,
  rec_seq    NUMBER,
  scout_date DATE,
  activity   VARCHAR2(10),
  presdep    NUMBER,
  hole_ind   VARCHAR2(4),
  mud_wt     NUMBER,
  remark     VARCHAR2(120),
  CONSTRAINT fk_${DS}_weh_drlg FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_weh_hdr (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
create index ${OWNER}.${DS}_weh_drlg_idx on ${OWNER}.${DS}_weh_drlg (refnum,rec_seq)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_weh_drlg to PUBLIC;

create table ${OWNER}.${DS}_weh_maint (
  refnum        NUMBER,
  qtr_date      DATE,
  maint_date    DATE,
  old_sort_key  VARCHAR2(39),
  reactiv_date  DATE,
  sort_key      VARCHAR2(39),
  prospect_code NUMBER,
  prospect_name VARCHAR2(20),
  CONSTRAINT fk_${DS}_weh_maint FOREIGN KEY (refnum) REFERENCES ${OWNER}.${DS}_weh_hdr (refnum) ON DELETE CASCADE
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_maint to PUBLIC;

-- The casing strings of the casing remarks, one row each, as the parsing
-- library reads them; sizes in inches, depths in feet.
create table ${OWNER}.${DS}_weh_case_info (
  refnum            NUMBER,
  casing_type       VARCHAR2(20),
  size_at_top       NUMBER,
  size_at_base      NUMBER,
  depth_at_top      NUMBER,
  depth_at_base     NUMBER,
  penetration_depth NUMBER,
  sacks             NUMBER,
  comments          VARCHAR2(255)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_case_info to PUBLIC;

-- The completions of the completion remarks, one row each, as the parsing
-- library reads them; -9999 stands for a value given as N/A.
create table ${OWNER}.${DS}_weh_dizi_info (
  refnum                    NUMBER,
  status                    VARCHAR2(9),
  dizi_date                 DATE,
  dizi_name                 VARCHAR2(9),
  sand_name                 VARCHAR2(29),
  top_of_perf               NUMBER,
  base_of_perf              NUMBER,
  perf_flag                 VARCHAR2(9),
  initial_prod_gas          NUMBER,
  gas_flag                  VARCHAR2(9),
  initial_prod_oil          NUMBER,
  initial_prod_pipeline_oil NUMBER,
  initial_prod_cond         NUMBER,
  initial_prod_sediment     NUMBER,
  initial_prod_water        NUMBER,
  flowing_tubing_pressure   NUMBER,
  shut_in_tubing_pressure   NUMBER,
  casing_pressure           NUMBER,
  gas_oil_ratio             NUMBER,
  gas_condensate_ratio      NUMBER,
  gravity                   NUMBER,
  choke_size                NUMBER,
  choke_type                VARCHAR2(9),
  comments                  VARCHAR2(255)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
grant select on ${OWNER}.${DS}_weh_dizi_info to PUBLIC;
