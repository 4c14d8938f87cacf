-- Applications for permit to drill of dataset ${DS}: one row per permit,
-- keyed by the well id it was given; the surface and bottom-hole areas are
-- area codes, the offsets feet from the block lines.

create table ${OWNER}.${DS}_WELL_APD (
  WELL_ID           VARCHAR2(20) NOT NULL,
  COMPANY_CODE      NUMBER,
  BOTT_AREA         VARCHAR2(5),
  BOTT_BLOCK        NUMBER,
  BOTT_BEXT         VARCHAR2(3),
  BOTT_LEASE        VARCHAR2(10),
  DISTRICT          NUMBER,
  SURF_NS_OFFSET    NUMBER,
  SURF_NS_TEXT      VARCHAR2(4),
  SURF_EW_OFFSET    NUMBER,
  SURF_EW_TEXT      VARCHAR2(4),
  SURF_AREA         VARCHAR2(5),
  SURF_BLOCK        NUMBER,
  SURF_BEXT         VARCHAR2(4),
  SURF_LEASE        VARCHAR2(10),
  SURF_LAT          NUMBER,
  SURF_LONG         NUMBER,
  APD_RECEIVED_DATE DATE,
  APD_APPROVED_DATE DATE,
  WELL_NAME         VARCHAR2(10),
  WELL_NAME_SUFFIX  VARCHAR2(4),
  WATER_DEPTH       NUMBER,
  RIG_ID_NUM        NUMBER,
  RIG_NAME          VARCHAR2(25)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_WELL_APD_IDX on ${OWNER}.${DS}_WELL_APD (WELL_ID)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_WELL_APD_IDX2 on ${OWNER}.${DS}_WELL_APD (SURF_LAT,SURF_LONG)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_WELL_APD to PUBLIC;
