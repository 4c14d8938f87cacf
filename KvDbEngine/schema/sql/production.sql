-- Well production of dataset ${DS}: one header per well and completion
-- interval, the monthly rows of each header (PROD_DATE as the number
-- yyyymm), and the completions of the wells (FIRST_PROD_DATE and
-- LAST_PROD_DATE as yyyymm numbers); and the monthly production of each
-- lease (PRODDATE as the number yyyymm; GWG gas-well gas, OWG casinghead
-- gas); the tests of the completions and the bottom-hole pressure surveys.

create table ${OWNER}.${DS}_WPRO_HDR (
  REFNUM        NUMBER NOT NULL,
  LEASE         VARCHAR2(10),
  WELL_ID       VARCHAR2(20),
  AREACODE      VARCHAR2(6),
  AREA_ABBR     VARCHAR2(2),
  BLOCK_EXT     VARCHAR2(3),
  BLOCK_NUM     NUMBER,
  FIELD_NAME    VARCHAR2(8),
  OPERATOR_CODE NUMBER
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
create index ${OWNER}.${DS}_WPRO_HDR_IDX on ${OWNER}.${DS}_WPRO_HDR (WELL_ID)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WPRO_HDR to PUBLIC;

create table ${OWNER}.${DS}_WPRO_DAT (
  REFNUM     NUMBER NOT NULL,
  DIZI_NAME  VARCHAR2(6),
  PROD_DATE  NUMBER(6),
  DAYS_PROD  NUMBER,
  PROD_CODE  VARCHAR2(3),
  MON_OPROD  NUMBER,
  MON_GPROD  NUMBER,
  MON_WPROD  NUMBER,
  WELL_STAT  VARCHAR2(3),
  INJECT_VOL NUMBER,
  INTERVALCD VARCHAR2(3)
) TABLESPACE PROD_DATA STORAGE (INITIAL 500K NEXT 500K PCTINCREASE 10);
create index ${OWNER}.${DS}_WPRO_DAT_IDX on ${OWNER}.${DS}_WPRO_DAT (REFNUM,DIZI_NAME,INTERVALCD)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WPRO_DAT to PUBLIC;

create table ${OWNER}.${DS}_WELL_DIZI (
  WELL_ID               VARCHAR2(20),
  COMPANY_NAME          VARCHAR2(30),
  MAILING_ADDRESS_1     VARCHAR2(25),
  MAILING_ADDRESS_2     VARCHAR2(25),
  MAILING_ADDRESS_3     VARCHAR2(25),
  SURF_NS_DISTANCE      NUMBER,
  SURF_NS_CODE          VARCHAR2(1),
  SURF_EW_DISTANCE      NUMBER,
  SURF_EW_CODE          VARCHAR2(1),
  SURF_AREA             VARCHAR2(5),
  SURF_BEXT             VARCHAR2(1),
  SURF_BLOCK            NUMBER,
  SURF_BLOCK_SUFFIX     VARCHAR2(1),
  BOTT_NS_DISTANCE      NUMBER,
  BOTT_NS_CODE          VARCHAR2(1),
  BOTT_EW_DISTANCE      NUMBER,
  BOTT_EW_CODE          VARCHAR2(1),
  BOTT_AREA             VARCHAR2(5),
  BOTT_BEXT             VARCHAR2(1),
  BOTT_BLOCK            NUMBER,
  BOTT_BLOCK_SUFFIX     VARCHAR2(1),
  BOTT_LEASE_NUMBER     VARCHAR2(10),
  DIZI_TOP_NS_DISTANCE  NUMBER,
  DIZI_TOP_NS_CODE      VARCHAR2(1),
  DIZI_TOP_EW_DISTANCE  NUMBER,
  DIZI_TOP_EW_CODE      VARCHAR2(1),
  DIZI_TOP_AREA         VARCHAR2(5),
  DIZI_TOP_BEXT         VARCHAR2(1),
  DIZI_TOP_BLOCK        NUMBER,
  DIZI_TOP_BLOCK_SUFFIX VARCHAR2(1),
  DIZI_NAME             VARCHAR2(6),
  UNIT_NUM              VARCHAR2(10),
  BOTT_FIELD_CODE       VARCHAR2(8),
  WELL_TYPE             VARCHAR2(1),
  STATUS_CODE           VARCHAR2(4),
  PROD_INT_CODE         VARCHAR2(16),
  SPUD_DATE             DATE,
  TD_DATE               DATE,
  DIZI_DATE             DATE,
  KB_ELEVATION          NUMBER,
  WATER_DEPTH           NUMBER,
  MDEPTH                NUMBER,
  TVD                   NUMBER,
  SQUEEZE_FLAG          VARCHAR2(1),
  MER_RES_NAME          VARCHAR2(12),
  TOP_MD                NUMBER,
  TOP_TVD               NUMBER,
  TOP_OF_PERF           NUMBER,
  BOT_OF_PERF           NUMBER,
  PROD_METHOD_CODE      VARCHAR2(2),
  WELL_TEST_DATE        DATE,
  WELL_TEST_TIME        NUMBER,
  CHOKE_SIZE            NUMBER,
  OIL_VOLUME            NUMBER,
  GAS_VOLUME            NUMBER,
  GAS_OIL_RATIO         NUMBER,
  FLOW_TUBING_PRESSURE  NUMBER,
  CASING_PRESSURE       NUMBER,
  OIL_24HR_RATE         NUMBER,
  GAS_24HR_RATE         NUMBER,
  WATER_24HR_RATE       NUMBER,
  API_GRAVITY           NUMBER,
  DISPOSITION_CODE      VARCHAR2(4),
  FIRST_PROD_DATE       NUMBER(6),
  LAST_PROD_DATE        NUMBER(6),
  DAYS_PROD             NUMBER,
  TOTAL_OIL_PROD        NUMBER,
  TOTAL_GAS_PROD        NUMBER,
  TOTAL_WATER_PROD      NUMBER,
  WAT_VOLUME            NUMBER,
  NEXT_DIZI_DATE        DATE
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 10);
create index ${OWNER}.${DS}_WELL_DIZI_IDX on ${OWNER}.${DS}_WELL_DIZI (WELL_ID,DIZI_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WELL_DIZI to PUBLIC;

create table ${OWNER}.${DS}_LPRO (
  LENUM      VARCHAR2(10) NOT NULL,
  PRODDATE   NUMBER(6) NOT NULL,
  OIL_PROD   NUMBER,
  CONDN_PROD NUMBER,
  GWG_PROD   NUMBER,
  OWG_PROD   NUMBER,
  WTR_PROD   NUMBER
) TABLESPACE PROD_DATA STORAGE (INITIAL 500K NEXT 500K PCTINCREASE 10);
create index ${OWNER}.${DS}_LPRO_IDX on ${OWNER}.${DS}_LPRO (LENUM,PRODDATE)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_LPRO to PUBLIC;

-- Production tests of the completions (WELL_ID, DIZI_NAME and PROD_INT_CODE
-- name the completion); rates are per 24 hours.
create table ${OWNER}.${DS}_WELL_TEST (
  FIELD_NAME_CODE      VARCHAR2(8),
  OPERATOR_CODE        NUMBER,
  WELL_ID              VARCHAR2(20),
  PROD_INT_CODE        VARCHAR2(3),
  LEASE_NUMBER         VARCHAR2(10),
  DIZI_NAME            VARCHAR2(6),
  START_DATE           DATE,
  TEST_TYPE_CODE       VARCHAR2(3),
  PROD_METHOD_CODE     VARCHAR2(2),
  TEST_TIME            NUMBER,
  OIL_TEST_VOLUME      NUMBER,
  GAS_TEST_VOLUME      NUMBER,
  WATER_TEST_VOLUME    NUMBER,
  BSW_PERCENTAGE       NUMBER,
  CHOKE_SIZE           NUMBER,
  CASING_PRESSURE      NUMBER,
  TUBING_PRESSURE      NUMBER,
  SHUTIN_PRESSURE      NUMBER,
  API_GRAVITY          NUMBER,
  GAS_SPECIFIC_GRAVITY NUMBER,
  PROD_DISPOSAL_CODE   VARCHAR2(4),
  OIL_24HR_RATE        NUMBER,
  GAS_24HR_RATE        NUMBER,
  WATER_24HR_RATE      NUMBER,
  GAS_OIL_RATIO        NUMBER,
  TEST_PROD_CODE       VARCHAR2(1)
) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 10);
create index ${OWNER}.${DS}_WELL_TEST_IDX on ${OWNER}.${DS}_WELL_TEST (WELL_ID,DIZI_NAME)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WELL_TEST to PUBLIC;

-- Bottom-hole pressure surveys of the completions: pressures in psi, the
-- temperature in degrees Fahrenheit, the test time in hours.
create table ${OWNER}.${DS}_WELL_BHP (
  WELL_ID        VARCHAR2(20),
  FIELD_NAME     VARCHAR2(10),
  LEASE_NUMBER   VARCHAR2(10),
  DIZI_NAME      VARCHAR2(60),
  RESERVOIR_NAME VARCHAR2(30),
  TEST_DATE      DATE,
  TEST_TIME      NUMBER,
  TEST_TEMP      NUMBER,
  SHUT_IN_PRES   NUMBER,
  TEST_MD        NUMBER,
  TEST_TVD       NUMBER,
  BH_PRES        NUMBER,
  REMARKS        VARCHAR2(255)
) TABLESPACE PROD_DATA STORAGE (INITIAL 50K NEXT 50K PCTINCREASE 10);
create index ${OWNER}.${DS}_WELL_BHP_IDX on ${OWNER}.${DS}_WELL_BHP (WELL_ID)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WELL_BHP to PUBLIC;
