-- Prospects of dataset ${DS}: one header per prospect, the blocks it lies
-- in and, where it was mapped, its outline (PTYPE "u" starts a run).

create table ${OWNER}.${DS}_PROSPECT_HDR (
  REFNUM              NUMBER NOT NULL,
  PROSPECT_NAME       VARCHAR2(30),
  DISCOVERY_DATE      DATE,
  STATUS              VARCHAR2(1),
  PRODUCTION_YEAR     NUMBER,
  PROJECTED_PROD_YEAR NUMBER,
  PRODUCTION_TYPE     VARCHAR2(10),
  ENTRY_DATE          DATE,
  REVISION_DATE       DATE,
  LAST_REV_BY         VARCHAR2(10),
  OPERATOR            VARCHAR2(25)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PROSPECT_HDR_IDX on ${OWNER}.${DS}_PROSPECT_HDR (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PROSPECT_HDR to PUBLIC;

create table ${OWNER}.${DS}_PROSPECT_BLOCKS (
  REFNUM        NUMBER NOT NULL,
  AREACODE      VARCHAR2(6),
  BLOCK_NUMBER  NUMBER,
  BLOCK_EXT     VARCHAR2(3),
  LEASE_NUMBER  VARCHAR2(10),
  OPERATOR_CODE NUMBER,
  FIELD_NAME    VARCHAR2(30),
  WATER_DEPTH   NUMBER,
  SOURCE        VARCHAR2(15)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PROSPECT_BLOCKS_IDX on ${OWNER}.${DS}_PROSPECT_BLOCKS (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PROSPECT_BLOCKS to PUBLIC;

create table ${OWNER}.${DS}_PROSPECT_BND_PTS (
  REFNUM NUMBER,
  PTNUM  NUMBER,
  PTYPE  VARCHAR2(1),
  LAT    NUMBER,
  LON    NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_PROSPECT_BND_PTS_IDX on ${OWNER}.${DS}_PROSPECT_BND_PTS (REFNUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_PROSPECT_BND_PTS to PUBLIC;

-- Dated comments of a prospect, numbered by REC_SEQ.
create table ${OWNER}.${DS}_PROSPECT_COMM (
  REFNUM    NUMBER NOT NULL,
  COMM      VARCHAR2(80),
  REC_SEQ   NUMBER,
  COMM_DATE DATE
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PROSPECT_COMM_IDX on ${OWNER}.${DS}_PROSPECT_COMM (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PROSPECT_COMM to PUBLIC;
