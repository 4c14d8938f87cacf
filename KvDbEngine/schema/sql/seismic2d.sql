-- 2-D seismic lines of dataset ${DS}: one header per line (its box, shot
-- point numbering and survey) and its shot points.  ACTFLAG "A" marks the
-- active rows; RESHOT "Y" a shot point shot again.  The dataset kind is
-- recognised by the columns NEG_FF of the header and RESHOT of the points.

create table ${OWNER}.${DS}_HDR (
  REFNUM        NUMBER NOT NULL,
  LINE_NUMBER   VARCHAR2(16),
  VERSION       NUMBER,
  PREFIX        VARCHAR2(12),
  MAXLAT        NUMBER,
  MINLAT        NUMBER,
  MAXLONG       NUMBER,
  MINLONG       NUMBER,
  FIRST_SP      NUMBER,
  LAST_SP       NUMBER,
  POS_INC       NUMBER,
  POS_FF        NUMBER,
  NEG_INC       NUMBER,
  NEG_FF        NUMBER,
  NUM_PTS       NUMBER,
  DIRECTION     NUMBER,
  PRE_POS       VARCHAR2(1),
  CONTRACTOR    VARCHAR2(4),
  IDENTIFIER    VARCHAR2(6),
  SORT_FIELD1   VARCHAR2(20),
  SORT_FIELD2   VARCHAR2(20),
  SORT_FIELD3   VARCHAR2(20),
  YEAR_SHOT     NUMBER,
  MONTH_SHOT    NUMBER,
  ENTRY_DATE    DATE,
  REVISION_DATE DATE,
  REVISION_TYPE VARCHAR2(1),
  ACTFLAG       VARCHAR2(1),
  SOURCE        VARCHAR2(4),
  DIG_DATE      DATE,
  DIG_STATION   VARCHAR2(5),
  DIG_NAME      VARCHAR2(10),
  TAPE_FORMAT   VARCHAR2(5),
  COMNT_SCRIPT  VARCHAR2(72)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_HDR_IDX on ${OWNER}.${DS}_HDR (REFNUM,MAXLONG,MINLONG,MAXLAT,MINLAT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_HDR to PUBLIC;

create table ${OWNER}.${DS}_PTS (
  REFNUM      NUMBER NOT NULL,
  POINT_NUM   NUMBER,
  ACTFLAG     VARCHAR2(1),
  RESHOT      VARCHAR2(1),
  LAT         NUMBER,
  LON         NUMBER,
  WATER_DEPTH NUMBER
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_PTS_IDX on ${OWNER}.${DS}_PTS (REFNUM,POINT_NUM)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_PTS to PUBLIC;
