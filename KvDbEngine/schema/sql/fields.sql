-- Oil and gas fields of dataset ${DS}: field headers, the blocks and leases
-- of each field, the field outlines (BOUNDRY_TYPE "O") and block boundaries
-- ("B"), and the reservoirs and sands of the fields with their outlines.  Column names are spelled as the
-- readers spell them (CLASIFICATION, INITIAL_PREASURE).

create table ${OWNER}.${DS}_FIELD_HDR (
  FIELD_NAME             VARCHAR2(30) NOT NULL,
  FIELD_CODE             NUMBER,
  STATUS                 VARCHAR2(15),
  CLASIFICATION          VARCHAR2(30),
  HYDROCARBON_TYPE       VARCHAR2(1),
  FIELD_STRUCTURE        VARCHAR2(25),
  DISCOVERY_DATE         DATE,
  LAST_RES_DISC_DATE     DATE,
  DISCOVERY_WELL_ID      VARCHAR2(20),
  PRIMARY_TRAP_TYPE      VARCHAR2(50),
  SECONDARY_TRAP_TYPE    VARCHAR2(50),
  PROVED_STATUS          VARCHAR2(1),
  WATER_DEPTH            NUMBER,
  PROVED_REC_OIL         NUMBER,
  PROVED_REC_GAS         NUMBER,
  PROVED_REM_OIL         NUMBER,
  PROVED_REM_GAS         NUMBER,
  UNPROVED_REC_OIL       NUMBER,
  UNPROVED_REC_GAS       NUMBER,
  DISCOVERED_OIL         NUMBER,
  DISCOVERED_GAS         NUMBER,
  FIRST_PROD_DATE        DATE,
  LAST_PROD_DATE         DATE,
  TOTAL_OIL_PROD         NUMBER,
  TOTAL_GAS_PROD         NUMBER,
  TOTAL_WATER_PROD       NUMBER,
  AVG_DAILY_OIL_PROD     NUMBER,
  AVG_DAILY_GAS_PROD     NUMBER,
  AVG_DAILY_WATER_PROD   NUMBER,
  SSDEPTH                NUMBER,
  TOTAL_AVG_NET_THK      NUMBER,
  TOTAL_AREA             NUMBER,
  TOTAL_VOLUME           NUMBER,
  OIL_AVG_NET_THK        NUMBER,
  OIL_TOTAL_AREA         NUMBER,
  OIL_TOTAL_VOLUME       NUMBER,
  GAS_AVG_NET_THK        NUMBER,
  GAS_TOTAL_AREA         NUMBER,
  GAS_TOTAL_VOLUME       NUMBER,
  DOMINANT_RES_DRIVE     VARCHAR2(20),
  DOMINANT_RES_TYPE      VARCHAR2(25),
  AVG_POROSITY           NUMBER,
  WATER_SATURATION       NUMBER,
  INITIAL_TEMPERATURE    NUMBER,
  INITIAL_PREASURE       NUMBER,
  SAND_PRES_GRADIENT     NUMBER,
  SAND_TEMP_GRADIENT     NUMBER,
  INITIAL_SOLUTION_GOR   NUMBER,
  YIELD                  NUMBER,
  PROPORTION_OIL         NUMBER,
  GAS_OIL_RATIO          NUMBER,
  GAS_SPECIFIC_GRAVITY   NUMBER,
  OIL_API_GRAVITY        NUMBER,
  INIT_OIL_FORM_VOL_FACT NUMBER,
  INIT_GAS_FORM_VOL_FACT NUMBER,
  REC_OIL_ACRE_FEET      NUMBER,
  REC_GAS_ACRE_FEET      NUMBER,
  OIL_IN_PLACE           NUMBER,
  GAS_IN_PLACE           NUMBER,
  OIL_RECOVERY_FACTOR    NUMBER,
  OIL_RES_REC_OIL        NUMBER,
  OIL_RES_REC_GAS        NUMBER,
  PROD_GOR_OIL           NUMBER,
  GAS_RECOVERY_FACTOR    NUMBER,
  GAS_RES_REC_OIL        NUMBER,
  GAS_RES_REC_GAS        NUMBER,
  PROD_GOR_GAS           NUMBER,
  NUM_NONASSOC_GAS_RES   NUMBER,
  NUM_UNDERSAT_OIL_RES   NUMBER,
  NUM_SATURATED_OIL_RES  NUMBER,
  NUM_RESERVOIRS         NUMBER,
  NUM_SANDS              NUMBER,
  FIELD_ALIAS            VARCHAR2(30),
  FIELD_NICKNAME         VARCHAR2(30)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_FIELD_HDR_IDX on ${OWNER}.${DS}_FIELD_HDR (FIELD_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_FIELD_HDR to PUBLIC;

create table ${OWNER}.${DS}_FIELD_BLOCKS (
  FIELD_NAME   VARCHAR2(30),
  LEASE_NUMBER VARCHAR2(10),
  AREACODE     VARCHAR2(6),
  BLOCK        NUMBER,
  BLOCK_EXT    VARCHAR2(3)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_FIELD_BLOCKS_IDX on ${OWNER}.${DS}_FIELD_BLOCKS (FIELD_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_FIELD_BLOCKS to PUBLIC;

-- Field outlines: BOUNDRY_TYPE "O" outline, "B" legal boundary.
create table ${OWNER}.${DS}_FIELD_BND_HDR (
  REFNUM       NUMBER NOT NULL,
  FIELD_NAME   VARCHAR2(30),
  BOUNDRY_TYPE VARCHAR2(1),
  MAXLAT       NUMBER,
  MINLAT       NUMBER,
  MAXLONG      NUMBER,
  MINLONG      NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_FIELD_BND_HDR_IDX on ${OWNER}.${DS}_FIELD_BND_HDR (FIELD_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_FIELD_BND_HDR to PUBLIC;

create table ${OWNER}.${DS}_FIELD_BND_PTS (
  REFNUM NUMBER,
  PTNUM  NUMBER,
  PTYPE  VARCHAR2(1),
  LAT    NUMBER,
  LON    NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_FIELD_BND_PTS_IDX on ${OWNER}.${DS}_FIELD_BND_PTS (REFNUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_FIELD_BND_PTS to PUBLIC;

-- Reservoirs of the fields: one header per reservoir (a reservoir is known
-- by its name together with its field's), its boundary records and their
-- points, laid out as the field boundaries.
create table ${OWNER}.${DS}_RES_HDR (
  RES_NAME               VARCHAR2(20),
  RES_CODE               NUMBER,
  PLAY_NAME              VARCHAR2(15),
  FIELD_NAME             VARCHAR2(30),
  SAND_NAME              VARCHAR2(30),
  DISCOVERY_YEAR         NUMBER,
  WATER_DEPTH            NUMBER,
  RES_DEPTH              NUMBER,
  GEOLOGICAL_AGE         VARCHAR2(20),
  HYDROCARBON_TYPE       VARCHAR2(1),
  TRAP_TYPE              VARCHAR2(25),
  DEPOSITIONAL_MODE      VARCHAR2(20),
  DRIVE_MECH             VARCHAR2(20),
  MIN_PERMEABILITY       NUMBER,
  MAX_PERMEABILITY       NUMBER,
  MIN_POROSITY           NUMBER,
  MAX_POROSITY           NUMBER,
  EFFECTIVE_POROSITY     NUMBER,
  GAS_OIL_CONTACT        NUMBER,
  WATER_OIL_CONTACT      NUMBER,
  GAS_WATER_CONTACT      NUMBER,
  AREA                   NUMBER,
  GAS_OIL_CONTACT_AREA   NUMBER,
  OIL_ACRE_FEET_VOLUMN   NUMBER,
  GAS_ACRE_FEET_VOLUMN   NUMBER,
  GROSS_OIL_PAY          NUMBER,
  NET_OIL_PAY            NUMBER,
  GROSS_GAS_PAY          NUMBER,
  NET_GAS_PAY            NUMBER,
  WATER_SATURATION       NUMBER,
  GAS_SATURATION         NUMBER,
  OIL_SATURATION         NUMBER,
  OIL_RECOVERY_FACTOR    NUMBER,
  GAS_RECOVERY_FACTOR    NUMBER,
  EXPECTED_OIL_RECOVERY  NUMBER,
  EXPECTED_GAS_RECOVERY  NUMBER,
  OIL_PRODUCTION_RATIO   NUMBER,
  GAS_PROUDCTION_RATIO   NUMBER,
  API_GRAVITY            NUMBER,
  GAS_SPECIFIC_GRAVITY   NUMBER,
  INITIAL_GOR            NUMBER,
  PRODUCING_GOR          NUMBER,
  PRODUCING_GOR_DATE     DATE,
  WATER_OIL_RATIO        NUMBER,
  WATER_OIL_RATIO_DATE   DATE,
  INITIAL_OIL_VIS        NUMBER,
  PRESENT_OIL_VIS        NUMBER,
  INITIAL_TEMPERATURE    NUMBER,
  PRESENT_TEMPERATURE    NUMBER,
  INITIAL_PRESSURE       NUMBER,
  INITIAL_PRESSURE_DATE  DATE,
  PRESENT_PRESSURE       NUMBER,
  PRESENT_PRESSURE_DATE  DATE,
  BUBBLE_POINT_PRESSURE  NUMBER,
  DEW_POINT_PRESSURE     NUMBER,
  RES_DATUM_DEPTH        NUMBER,
  TOTAL_OIL_PROD         NUMBER,
  TOTAL_GAS_PROD         NUMBER,
  TOTAL_WATER_PROD       NUMBER,
  AVG_DAILY_OIL_PROD     NUMBER,
  AVG_DAILY_GAS_PROD     NUMBER,
  AVG_DAILY_WATER_PROD   NUMBER,
  ORIG_OIL_RESERVES      NUMBER,
  ORIG_GAS_RESERVES      NUMBER,
  REM_OIL_RESERVES       NUMBER,
  REM_GAS_RESERVES       NUMBER,
  BOI_FACTOR             NUMBER,
  BGI_FACTOR             NUMBER,
  HORZ_PERMEABILITY_RATE NUMBER,
  VERT_PERMEABILITY_RATE NUMBER,
  AVG_WELL_DEPTH         NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_RES_HDR_IDX on ${OWNER}.${DS}_RES_HDR (RES_NAME,FIELD_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_RES_HDR to PUBLIC;

create table ${OWNER}.${DS}_RES_BND_HDR (
  REFNUM     NUMBER NOT NULL,
  RES_NAME   VARCHAR2(20),
  FIELD_NAME VARCHAR2(30),
  MAXLAT     NUMBER,
  MINLAT     NUMBER,
  MAXLONG    NUMBER,
  MINLONG    NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_RES_BND_HDR_IDX on ${OWNER}.${DS}_RES_BND_HDR (RES_NAME,FIELD_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_RES_BND_HDR to PUBLIC;

create table ${OWNER}.${DS}_RES_BND_PTS (
  REFNUM NUMBER,
  PTNUM  NUMBER,
  PTYPE  VARCHAR2(1),
  LAT    NUMBER,
  LON    NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_RES_BND_PTS_IDX on ${OWNER}.${DS}_RES_BND_PTS (REFNUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_RES_BND_PTS to PUBLIC;

-- Sands of the fields, laid out as the reservoirs.
create table ${OWNER}.${DS}_SANDS_HDR (
  SAND_NAME              VARCHAR2(30),
  PLAY_NAME              VARCHAR2(15),
  POOL_NAME              VARCHAR2(15),
  FIELD_NAME             VARCHAR2(30),
  SAND                   VARCHAR2(10),
  DISCOVERY_DATE         DATE,
  LAST_RES_DISC_DATE     DATE,
  DISCOVERY_WELL_ID      VARCHAR2(20),
  GEOLOGICAL_AGE         VARCHAR2(20),
  HYDROCARBON_TYPE       VARCHAR2(1),
  PROVED_STATUS          VARCHAR2(1),
  WATER_DEPTH            NUMBER,
  PROVED_REC_OIL         NUMBER,
  PROVED_REC_GAS         NUMBER,
  PROVED_REM_OIL         NUMBER,
  PROVED_REM_GAS         NUMBER,
  UNPROVED_REC_OIL       NUMBER,
  UNPROVED_REC_GAS       NUMBER,
  DISCOVERED_OIL         NUMBER,
  DISCOVERED_GAS         NUMBER,
  FIRST_PROD_DATE        DATE,
  LAST_PROD_DATE         DATE,
  TOTAL_OIL_PROD         NUMBER,
  TOTAL_GAS_PROD         NUMBER,
  TOTAL_WATER_PROD       NUMBER,
  AVG_DAILY_OIL_PROD     NUMBER,
  AVG_DAILY_GAS_PROD     NUMBER,
  AVG_DAILY_WATER_PROD   NUMBER,
  SSDEPTH                NUMBER,
  TOTAL_AVG_NET_THK      NUMBER,
  TOTAL_AREA             NUMBER,
  TOTAL_VOLUME           NUMBER,
  OIL_AVG_NET_THK        NUMBER,
  OIL_TOTAL_AREA         NUMBER,
  OIL_TOTAL_VOLUME       NUMBER,
  GAS_AVG_NET_THK        NUMBER,
  GAS_TOTAL_AREA         NUMBER,
  GAS_TOTAL_VOLUME       NUMBER,
  DOMINANT_RES_DRIVE     VARCHAR2(20),
  DOMINANT_RES_TYPE      VARCHAR2(25),
  AVG_POROSITY           NUMBER,
  WATER_SATURATION       NUMBER,
  AVG_PERMEABILITY       NUMBER,
  INITIAL_TEMPERATURE    NUMBER,
  INITIAL_PREASURE       NUMBER,
  SAND_PRES_GRADIENT     NUMBER,
  SAND_TEMP_GRADIENT     NUMBER,
  INITIAL_SOLUTION_GOR   NUMBER,
  YIELD                  NUMBER,
  PROPORTION_OIL         NUMBER,
  GAS_OIL_RATIO          NUMBER,
  GAS_SPECIFIC_GRAVITY   NUMBER,
  OIL_API_GRAVITY        NUMBER,
  INIT_OIL_FORM_VOL_FACT NUMBER,
  INIT_GAS_FORM_VOL_FACT NUMBER,
  REC_OIL_ACRE_FEET      NUMBER,
  REC_GAS_ACRE_FEET      NUMBER,
  OIL_IN_PLACE           NUMBER,
  GAS_IN_PLACE           NUMBER,
  OIL_RECOVERY_FACTOR    NUMBER,
  OIL_RES_REC_OIL        NUMBER,
  OIL_RES_REC_GAS        NUMBER,
  PROD_GOR_OIL           NUMBER,
  GAS_RECOVERY_FACTOR    NUMBER,
  GAS_RES_REC_OIL        NUMBER,
  GAS_RES_REC_GAS        NUMBER,
  PROD_GOR_GAS           NUMBER,
  NUM_NONASSOC_GAS_RES   NUMBER,
  NUM_UNDERSAT_OIL_RES   NUMBER,
  NUM_SATURATED_OIL_RES  NUMBER,
  NUM_RESERVOIRS         NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_SANDS_HDR_IDX on ${OWNER}.${DS}_SANDS_HDR (SAND_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_SANDS_HDR to PUBLIC;

create table ${OWNER}.${DS}_SANDS_BND_HDR (
  REFNUM     NUMBER NOT NULL,
  SAND_NAME  VARCHAR2(30),
  FIELD_NAME VARCHAR2(30),
  MAXLAT     NUMBER,
  MINLAT     NUMBER,
  MAXLONG    NUMBER,
  MINLONG    NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_SANDS_BND_HDR_IDX on ${OWNER}.${DS}_SANDS_BND_HDR (SAND_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_SANDS_BND_HDR to PUBLIC;

create table ${OWNER}.${DS}_SANDS_BND_PTS (
  REFNUM NUMBER,
  PTNUM  NUMBER,
  PTYPE  VARCHAR2(1),
  LAT    NUMBER,
  LON    NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_SANDS_BND_PTS_IDX on ${OWNER}.${DS}_SANDS_BND_PTS (REFNUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_SANDS_BND_PTS to PUBLIC;
