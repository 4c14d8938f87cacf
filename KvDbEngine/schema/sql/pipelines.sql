-- Pipelines of dataset ${DS}: one row per segment with its box, origin and
-- destination, and the segment's vertices.  NORIGACOD/NDESTACOD are area
-- abbreviations, NORIGSCOD/NDESTSCOD area codes.

create table ${OWNER}.${DS}_PLI (
  nsegnum     number,
  nmaxlong    number,
  nminlong    number,
  nmaxlat     number,
  nminlat     number,
  nbaseunit   varchar2(2),
  nrightway   varchar2(10),
  nopcode     number,
  napprcode   varchar2(1),
  nauthcode   varchar2(1),
  npipesize   varchar2(6),
  nprodcode   varchar2(4),
  norigidnam  varchar2(20),
  norigacod   varchar2(2),
  norigblock  number,
  norigext    varchar2(3),
  noriglease  varchar2(10),
  norigseg    varchar2(8),
  ndestidnam  varchar2(20),
  ndestacod   varchar2(2),
  ndestblock  number,
  ndestext    varchar2(3),
  ndestlease  varchar2(10),
  ndestseg    varchar2(8),
  npipelength number,
  napprdate   date,
  nhstestdate date,
  ncathcode   varchar2(1),
  nburied     varchar2(1),
  ndircode    varchar2(2),
  ndesigcode  varchar2(4),
  ncathlife   number,
  nwdepthmin  number,
  nwdepthmax  number,
  noperpress  number,
  nmaxpress   number,
  ndepartcode varchar2(4),
  nstatus     varchar2(4),
  nrevdate    date,
  nsource     varchar2(3),
  noperator   varchar2(25),
  ntord       varchar2(1),
  norigscod   varchar2(5),
  ndestscod varchar2(5)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLI_IDX on ${OWNER}.${DS}_PLI (nsegnum,NMAXLONG,NMINLONG,NMAXLAT,NMINLAT)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLI to PUBLIC;

-- REFNUM is the segment number; VTYPE "u" starts a run, "d" continues it.
create table ${OWNER}.${DS}_PLV (
  refnum     number,
  vtype      varchar2(1),
  vcurveflag varchar2(1),
  ptnum      number,
  vlong      number,
  vlat       number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_PLV_IDX on ${OWNER}.${DS}_PLV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_PLV to PUBLIC;

-- Points of the pipeline remarks, in the layout of the vertices: REFNUM
-- is the segment number.
create table ${OWNER}.${DS}_PLR (
  refnum     number,
  vtype      varchar2(1),
  vcurveflag varchar2(1),
  ptnum      number,
  vlong      number,
  vlat       number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLR_IDX on ${OWNER}.${DS}_PLR (refnum)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLR to PUBLIC;
