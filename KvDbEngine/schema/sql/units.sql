-- Concessions and units of dataset ${DS}.  A concession is an area with its
-- outline; a unit joins leases under one operation and has an outline of
-- its own (UOI/UOV), a header and the list of its leases.

create table ${OWNER}.${DS}_COI (
  AREACODE VARCHAR2(6),
  SCRIPT   VARCHAR2(40),
  MAXLON   NUMBER,
  MINLON   NUMBER,
  MAXLAT   NUMBER,
  MINLAT   NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_COI_IDX on ${OWNER}.${DS}_COI (AREACODE,MAXLON,MINLON,MAXLAT,MINLAT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_COI to PUBLIC;

create table ${OWNER}.${DS}_COV (
  AREACODE VARCHAR2(6),
  PTNUM    NUMBER,
  PTYPE    VARCHAR2(1),
  LAT      NUMBER,
  LON      NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_COV_IDX on ${OWNER}.${DS}_COV (AREACODE)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_COV to PUBLIC;

create table ${OWNER}.${DS}_UNIT_HDR (
  REFNUM          NUMBER NOT NULL,
  UNIT_NUMBER     VARCHAR2(10),
  UNIT_NAME       VARCHAR2(14),
  ENTRY_DATE      DATE,
  REVISION_DATE   DATE,
  LAST_REVISED_BY VARCHAR2(10)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_UNIT_HDR_IDX on ${OWNER}.${DS}_UNIT_HDR (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_UNIT_HDR to PUBLIC;

create table ${OWNER}.${DS}_UNIT_LEASE (
  REFNUM       NUMBER NOT NULL,
  LEASE_NUMBER VARCHAR2(10),
  COMM         VARCHAR2(80)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_UNIT_LEASE_IDX on ${OWNER}.${DS}_UNIT_LEASE (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_UNIT_LEASE to PUBLIC;

-- Unit outlines: one index row per unit (REFNUM of the header) and its
-- vertices.
create table ${OWNER}.${DS}_UOI (
  REFNUM           NUMBER NOT NULL,
  UNIT_NUMBER      VARCHAR2(10),
  UNIT_NAME        VARCHAR2(14),
  UNIT_ALOC_SUFFIX VARCHAR2(3)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_UOI_IDX on ${OWNER}.${DS}_UOI (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_UOI to PUBLIC;

create table ${OWNER}.${DS}_UOV (
  REFNUM NUMBER,
  PTNUM  NUMBER,
  PTYPE  VARCHAR2(1),
  LAT    NUMBER,
  LON    NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_UOV_IDX on ${OWNER}.${DS}_UOV (REFNUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_UOV to PUBLIC;

-- Comments of a unit.
create table ${OWNER}.${DS}_UNIT_COMM (
  REFNUM NUMBER NOT NULL,
  COMM   VARCHAR2(20)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_UNIT_COMM_IDX on ${OWNER}.${DS}_UNIT_COMM (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_UNIT_COMM to PUBLIC;

-- Documents filed for a unit (image files of FILE_ID on the image server).
create table ${OWNER}.${DS}_UNIT_FILES (
  REFNUM         NUMBER NOT NULL,
  FILE_ID        VARCHAR2(10),
  NUM_PAGES      NUMBER,
  FILE_SIZE      NUMBER,
  RESERVOIR_NAME VARCHAR2(20),
  IMPORTED_DATE  DATE,
  COMM           VARCHAR2(80)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_UNIT_FILES_IDX on ${OWNER}.${DS}_UNIT_FILES (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_UNIT_FILES to PUBLIC;
