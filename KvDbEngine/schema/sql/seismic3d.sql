-- 3-D seismic surveys of dataset ${DS}: one header per survey with its
-- grid (origin, line spacings and ranges) and box, and its outline.
-- Latitudes and longitudes are arc-seconds (west negative).

create table ${OWNER}.${DS}_3D_HDR (
  REFNUM          NUMBER NOT NULL,
  SURV_NAME       VARCHAR2(40),
  CONT            VARCHAR2(4),
  SHOT_BY         VARCHAR2(4),
  SHOT_DATE       DATE,
  PROC_BY         VARCHAR2(4),
  PROC_DATE       DATE,
  OWNERSHIP       VARCHAR2(4),
  SORT_FLAG1      VARCHAR2(20),
  SORT_FLAG2      VARCHAR2(20),
  SORT_FLAG3      VARCHAR2(20),
  ENTRY_DATE      DATE,
  REV_DATE        DATE,
  IN_LINE_PREFIX  VARCHAR2(20),
  X_LINE_PREFIX   VARCHAR2(20),
  IN_LINE_SUFFIX  VARCHAR2(8),
  X_LINE_SUFFIX   VARCHAR2(8),
  LAT_ORIG        NUMBER,
  LONG_ORIG       NUMBER,
  IN_LINE_AT_ORIG NUMBER,
  X_LINE_AT_ORIG  NUMBER,
  IN_LINE_DIST    NUMBER,
  X_LINE_DIST     NUMBER,
  START_IN_LINE   NUMBER,
  START_X_LINE    NUMBER,
  END_IN_LINE     NUMBER,
  END_X_LINE      NUMBER,
  IN_LINE_INC     NUMBER,
  X_LINE_INC      NUMBER,
  ZONE_SHOT       NUMBER,
  IN_LINE_DIR     NUMBER,
  MAX_LONG        NUMBER,
  MAX_LAT         NUMBER,
  MIN_LONG        NUMBER,
  MIN_LAT         NUMBER,
  STATUS          NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_3D_HDR_IDX on ${OWNER}.${DS}_3D_HDR (REFNUM,MAX_LONG,MIN_LONG,MAX_LAT,MIN_LAT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_3D_HDR to PUBLIC;

create table ${OWNER}.${DS}_3D_BND (
  REFNUM  NUMBER NOT NULL,
  PT_NUM  NUMBER,
  LAT     NUMBER,
  LON     NUMBER,
  IN_LINE NUMBER,
  X_LINE  NUMBER
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_3D_BND_IDX on ${OWNER}.${DS}_3D_BND (REFNUM)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_3D_BND to PUBLIC;
