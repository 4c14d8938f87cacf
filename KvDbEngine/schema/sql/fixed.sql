-- Fixed tables of the product schema ${OWNER}: the marker table, code
-- tables, the shared operator table, program versions and the per-workstation
-- work tables of the map program and the reports.
--
-- A statement ends with a semicolon at the end of a line.  "--@empty" before a
-- CREATE TABLE marks a table that data loads leave empty (marker and
-- per-workstation work tables).

-- The owner of this table is the owner of the data tables.
--@empty
create table ${OWNER}.WORLD (
  NAME VARCHAR2(30)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.WORLD to PUBLIC;

-- The survey datasets of the 2-D and 3-D shot-point kinds, one row each.
create table ${OWNER}.SHOTPOINT_DIR_2D (
  DB_NAME VARCHAR2(30)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.SHOTPOINT_DIR_2D to PUBLIC;

create table ${OWNER}.SHOTPOINT_DIR_3D (
  DB_NAME VARCHAR2(30)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.SHOTPOINT_DIR_3D to PUBLIC;

create table ${OWNER}.GULF_MEXICO_ZONE_CODE (
  ZONE_CODE        NUMBER NOT NULL,
  DESCRIPTION      VARCHAR2(80),
  CATEGORY         VARCHAR2(30),
  STATE_PLANE_CODE NUMBER,
  CONSTRAINT pk_GULF_MEXICO_ZONE_CODE PRIMARY KEY (ZONE_CODE)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.GULF_MEXICO_ZONE_CODE to PUBLIC;

-- Area name, area code, state/county code and block range of the pipeline areas.
create table ${OWNER}.PIPEAREA (
  AREACODE VARCHAR2(33),
  ACODE    VARCHAR2(5),
  SCCODE   VARCHAR2(5),
  MINBLOCK NUMBER,
  MAXBLOCK NUMBER
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.PIPEAREA to PUBLIC;

create table ${OWNER}.UQI_AREA_ABBR (
  STCODE VARCHAR2(6),
  ABBR   VARCHAR2(4)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.UQI_AREA_ABBR to PUBLIC;

-- The shared operator table: the layout of the dataset operator tables.
create table ${OWNER}.KVI_OPERATORS (
  CODE          NUMBER NOT NULL,
  OPERATOR      VARCHAR(60),
  DB_NAME       VARCHAR(25),
  MAP_NAME      VARCHAR(16),
  SHORT_NAME    VARCHAR(12),
  OWNED_BY_CODE NUMBER,
  ENTRY_DATE    DATE,
  REVISION_DATE DATE,
  SOURCE        VARCHAR(3),
  LAST_REV_BY   VARCHAR(10),
  CONSTRAINT pk_KVI_OPERATORS PRIMARY KEY (CODE)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0),
  CONSTRAINT uk_KVI_OPERATORS UNIQUE (OPERATOR)
    USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
) tablespace PROD_DATA storage (initial 100K next 100K pctincrease 0);
grant select on ${OWNER}.KVI_OPERATORS to PUBLIC;

-- Latest versions of the programs; APP_NAME is blank-padded.
create table ${OWNER}.KVI_APPLICATIONS (
  APP_NAME    VARCHAR2(20) NOT NULL,
  APP_VERSION VARCHAR2(10)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select on ${OWNER}.KVI_APPLICATIONS to PUBLIC;

-- The default and the user's order of the area names.
create table ${OWNER}.TAM2000_AREA_ORDER (
  AREANAME VARCHAR2(33),
  SEQ      NUMBER,
  DEFSEQ   NUMBER
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 10);
grant select, insert, update, delete on ${OWNER}.TAM2000_AREA_ORDER to PUBLIC;

-- Ids selected per workstation and report.
--@empty
create table ${OWNER}.TAM2000_RPT_REFNUMS (
  MACHINE_ID VARCHAR2(128),
  REPORT_ID  VARCHAR2(10),
  REFNUM     VARCHAR2(200)
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.TAM2000_RPT_REFNUMS_IDX on ${OWNER}.TAM2000_RPT_REFNUMS (MACHINE_ID,REPORT_ID)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select, insert, delete on ${OWNER}.TAM2000_RPT_REFNUMS to PUBLIC;

-- Areas and blocks selected per workstation; a null BLOCKEXT is the whole area.
--@empty
create table ${OWNER}.TAM2000_TMP_ABE (
  MACHINE_ID VARCHAR2(128),
  AREA       VARCHAR2(6),
  BLOCKEXT   VARCHAR2(20)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
create index ${OWNER}.TAM2000_TMP_ABE_IDX on ${OWNER}.TAM2000_TMP_ABE (MACHINE_ID)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TAM2000_TMP_ABE to PUBLIC;

-- Neighbour blocks per workstation; areas are area names, codes or MMS
-- codes as AREA_TYPE says (N, C or M).
--@empty
create table ${OWNER}.TAM2000_TMP_ABE2 (
  MACHINE_ID VARCHAR2(128),
  O_AREA     VARCHAR2(33),
  O_BEXT     VARCHAR2(20),
  N_AREA     VARCHAR2(33),
  N_BEXT     VARCHAR2(20),
  AREA_TYPE  VARCHAR2(1)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TAM2000_TMP_ABE2 to PUBLIC;

-- A stored where-clause per workstation.
--@empty
create table ${OWNER}.ZV9I_WHERE (
  MACHINE_ID   VARCHAR2(128),
  WHERE_CLAUSE VARCHAR2(4000)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.ZV9I_WHERE to PUBLIC;

-- Outline exchange with the outside editor.
--@empty
create table ${OWNER}.TEMP_LEHLEL (
  REFNUM NUMBER,
  SEQ    NUMBER,
  LAT    NUMBER(11,6),
  LON    NUMBER(11,6)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TEMP_LEHLEL to PUBLIC;

--@empty
create table ${OWNER}.TEMP_PROSPECT (
  REFNUM NUMBER,
  SEQ    NUMBER,
  LAT    NUMBER(11,6),
  LON    NUMBER(11,6)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TEMP_PROSPECT to PUBLIC;

-- The parse errors of a scout record's casing and completion remarks, one
-- row per refnum, kept until its remarks parse without error.
--@empty
create table ${OWNER}.TEMP_CASING (
  REFNUM   NUMBER,
  ERR_MESG VARCHAR2(1024)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TEMP_CASING to PUBLIC;

--@empty
create table ${OWNER}.TEMP_COMPLETION (
  REFNUM   NUMBER,
  ERR_MESG VARCHAR2(1024)
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 0);
grant select, insert, delete on ${OWNER}.TEMP_COMPLETION to PUBLIC;

-- The image indexes of the owner's documents on the image server: lease
-- documents, well files, directional-survey images and log images.
create table ${OWNER}.MMS_ACT_LEASE_INDEX (
  FILE_ID              VARCHAR2(10),
  NUM_PAGES            NUMBER,
  FILE_SIZE            NUMBER,
  LEASE_NUMBER         VARCHAR2(10),
  AREA_ABBR            VARCHAR2(2),
  BLOCK                VARCHAR2(5),
  AREACODE             VARCHAR2(6),
  BLOCK_NUMBER         NUMBER,
  BLOCK_EXT            VARCHAR2(7),
  LEASE_EFF_DATE       DATE,
  LEASE_EXP_DATE       DATE,
  BAR_CODE_ID          VARCHAR2(10),
  DOCUMENT_TYPE        VARCHAR2(40),
  APPROVAL_DATE        DATE,
  MERGER_CON_APPR_DATE DATE,
  IMPORTED_DATE        DATE
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.MMS_ACT_LEASE_INDEX_IDX on ${OWNER}.MMS_ACT_LEASE_INDEX (LEASE_NUMBER)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.MMS_ACT_LEASE_INDEX to PUBLIC;

create table ${OWNER}.MMS_WELL_FILE_INDEX (
  FILE_ID      VARCHAR2(30),
  FILE_TYPE    VARCHAR2(50),
  FILE_SIZE    NUMBER,
  PATH         VARCHAR2(30),
  WELL_ID      VARCHAR2(20),
  LEASE_NUMBER VARCHAR2(10),
  WELL_NUMBER  VARCHAR2(10),
  WELL_SUFFIX  VARCHAR2(10),
  AREA_ABBR    VARCHAR2(2),
  AREACODE     VARCHAR2(10),
  BLOCK_NUMBER NUMBER,
  BLOCK_EXT    VARCHAR2(3),
  RUN_DATE     DATE,
  RELEASE_DATE DATE
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.MMS_WELL_FILE_INDEX_IDX on ${OWNER}.MMS_WELL_FILE_INDEX (WELL_ID)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.MMS_WELL_FILE_INDEX to PUBLIC;

create table ${OWNER}.KVI_DIR_IMAGE_INDEX (
  WELL_ID       VARCHAR2(20),
  FILE_ID       VARCHAR2(20),
  FILE_SIZE     NUMBER,
  NUM_PAGES     NUMBER,
  LEASE_NUMBER  VARCHAR2(10),
  AREA_ABBR     VARCHAR2(2),
  AREACODE      VARCHAR2(5),
  BLOCK         VARCHAR2(5),
  BLOCK_NUMBER  NUMBER,
  BLOCK_EXT     VARCHAR2(3),
  WELL_NUMBER   VARCHAR2(5),
  RECEIVED_DATE DATE,
  IMPORT_DATE   DATE,
  SERIAL_NUM    NUMBER,
  PATH          VARCHAR2(40),
  SOURCE        VARCHAR2(10)
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.KVI_DIR_IMAGE_INDEX_IDX on ${OWNER}.KVI_DIR_IMAGE_INDEX (WELL_ID)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.KVI_DIR_IMAGE_INDEX to PUBLIC;

-- BLI and TLI are the bottom and top of the logged interval (feet); the
-- block number is text.
create table ${OWNER}.MMS_LOG_INDEX (
  LOG_ID       VARCHAR2(40),
  LOG_TYPE     VARCHAR2(256),
  WELL_ID      VARCHAR2(20),
  LEASE_NUMBER VARCHAR2(10),
  WELL_NUMBER  VARCHAR2(20),
  WELL_SUFIX   VARCHAR2(20),
  BLOCK_NUMBER VARCHAR2(10),
  AREA_ABBR    VARCHAR2(2),
  BLI          NUMBER,
  TLI          NUMBER,
  RUN_DATE     DATE,
  FILE_SIZE    NUMBER,
  LOG_PKG_VOL  VARCHAR2(20),
  SOURCE       VARCHAR2(20),
  BARCODE_ID   VARCHAR2(20),
  QC_CHK_FLG   VARCHAR2(20),
  COMMENTS     VARCHAR2(256),
  RELEASABLE   VARCHAR2(20),
  RELEASE_DATE DATE
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 0);
create index ${OWNER}.MMS_LOG_INDEX_IDX on ${OWNER}.MMS_LOG_INDEX (WELL_ID)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 0);
grant select on ${OWNER}.MMS_LOG_INDEX to PUBLIC;
