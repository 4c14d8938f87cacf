-- Platforms of dataset ${DS}: complexes, their structures, structure
-- locations and removals.

-- DIZI_CODE is the operator's company code; the one-character columns are
-- Y/N flags.
create table ${OWNER}.${DS}_PLAT_MAS (
  COM_ID_NUM NUMBER NOT NULL,
  AREACODE   VARCHAR2(6),
  AREA_ABBR  VARCHAR2(2),
  BLOCK_NUM  NUMBER,
  BLOCK_EXT  VARCHAR2(1),
  DIZI_CODE  NUMBER,
  DIST_CODE  NUMBER,
  OCSNUM     VARCHAR2(7),
  FIELD_NAME VARCHAR2(8),
  LREV_DATE  DATE,
  WATERDEPTH NUMBER,
  DIST_2_SH  NUMBER,
  RIG_COUNT  NUMBER,
  CRANE_CNT  NUMBER,
  BED_COUNT  NUMBER,
  SUBDIST_CD VARCHAR2(2),
  ABANDON_FL VARCHAR2(1),
  ALOC_MFLAG VARCHAR2(1),
  ATTEND_8HR VARCHAR2(1),
  CONDN_PFG  VARCHAR2(1),
  DRILL_FLAG VARCHAR2(1),
  FIRED_VESS VARCHAR2(1),
  GAS_PFG    VARCHAR2(1),
  GAS_FLARE  VARCHAR2(1),
  MANN_24HR  VARCHAR2(1),
  MAJ_CMPLX  VARCHAR2(1),
  LACT_MTR_F VARCHAR2(1),
  INJ_CODE   VARCHAR2(1),
  HELIPORT_F VARCHAR2(1),
  WOVER_FLAG VARCHAR2(1),
  WATER_PFG  VARCHAR2(1),
  TANK_GFG   VARCHAR2(1),
  SULFUR_PFG VARCHAR2(1),
  STANK_FG   VARCHAR2(1),
  QTR_TYPE_C VARCHAR2(1),
  EQMT_PFG   VARCHAR2(1),
  PROD_FG    VARCHAR2(1),
  PSOURCE_TP VARCHAR2(1),
  PGEN_FG    VARCHAR2(1),
  OIL_PFG    VARCHAR2(1),
  GAS_SMTR_F VARCHAR2(1),
  DIZI_FG    VARCHAR2(1),
  COMGL_PFG  VARCHAR2(1),
  MPROVER_FG VARCHAR2(1),
  CONSTRAINT pk_${DS}_PLAT_MAS PRIMARY KEY (COM_ID_NUM)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLAT_MAS_IDX on ${OWNER}.${DS}_PLAT_MAS (AREACODE,BLOCK_NUM,BLOCK_EXT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLAT_MAS to PUBLIC;

create table ${OWNER}.${DS}_PLAT_STR (
  COM_ID_NUM   NUMBER NOT NULL,
  STRUC_NUM    NUMBER NOT NULL,
  STRUC_NAME   VARCHAR2(15),
  INST_DATE    DATE,
  REMOVAL_DATE DATE,
  LAST_REVDATE DATE,
  DECK_COUNT   NUMBER,
  SLANT_SLOT   NUMBER,
  SLOT_COUNT   NUMBER,
  SLOT_DRILL   NUMBER,
  UNDWTR_DIZI  NUMBER,
  MAJ_STR_FG   VARCHAR2(1),
  COMMENTS     VARCHAR2(2000)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLAT_STR_IDX on ${OWNER}.${DS}_PLAT_STR (COM_ID_NUM,STRUC_NUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLAT_STR to PUBLIC;

-- X and Y in the grid of the block's area; SURF_NS_D/SURF_EW_D distances in
-- feet from the block lines named by NS_DEP_COD (N, S) and EW_DEP_COD (E, W).
create table ${OWNER}.${DS}_PLAT_LOC (
  COM_ID_NUM NUMBER NOT NULL,
  DIST_CODE  NUMBER,
  STRUC_NUM  NUMBER NOT NULL,
  STRUC_NAME VARCHAR2(15),
  SURF_NS_D  NUMBER,
  NS_DEP_COD VARCHAR2(1),
  SURF_EW_D  NUMBER,
  EW_DEP_COD VARCHAR2(1),
  X          NUMBER,
  Y          NUMBER,
  LON        NUMBER,
  LAT        NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLAT_LOC_IDX on ${OWNER}.${DS}_PLAT_LOC (COM_ID_NUM,STRUC_NUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLAT_LOC_IDX2 on ${OWNER}.${DS}_PLAT_LOC (LON,LAT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLAT_LOC to PUBLIC;

-- Removal applications; BLOCK_NUM is text here.
create table ${OWNER}.${DS}_PLAT_REM (
  COM_ID_NUM  NUMBER NOT NULL,
  APPL_NUM    NUMBER,
  DIZI_NAME   VARCHAR2(100),
  RECV_DATE   DATE,
  APRVD_DATE  DATE,
  REM_DATE    DATE,
  CLRNCE_DATE DATE,
  OCSNUM      VARCHAR2(7),
  AREA_ABBR   VARCHAR2(2),
  BLOCK_EXT   VARCHAR2(1),
  BLOCK_NUM   VARCHAR2(5),
  STRUC_NAME  VARCHAR2(15),
  P_REM_DATE  DATE,
  P_REM_TYPE  VARCHAR2(10),
  DIST_CODE   NUMBER,
  STRUC_NUM   NUMBER,
  WATERDEPTH  NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLAT_REM_IDX on ${OWNER}.${DS}_PLAT_REM (COM_ID_NUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLAT_REM to PUBLIC;
