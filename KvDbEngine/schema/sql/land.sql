-- Land data of dataset ${DS}: culture (_CUI items, _CUV points), survey and
-- abstract outlines (_SAI, _SAV), the township/range and section grid
-- (_TRI items, _TRV corner points, _TRV2 outline points) and county and
-- state lines (_SCI items, _SCV points).  Items carry their
-- box; points PTYPE "u" starts a line (pen up), "d" continues it.  Rows are
-- inserted by position, so the column order is binding.

-- SVCLASS and SUBCLASS give the culture class; CULTNAME and DB_* the label.
create table ${OWNER}.${DS}_CUI (
  refnum      number,
  maxlon      number,
  minlon      number,
  maxlat      number,
  minlat      number,
  svclass     varchar2(2),
  areacode    varchar2(6),
  cultname    varchar2(40),
  subclass    varchar2(2),
  rr_district varchar2(4),
  db_lat      number,
  db_lon      number,
  db_angle    number,
  db_tht      number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_CUI_IDX on ${OWNER}.${DS}_CUI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_CUI to PUBLIC;

create table ${OWNER}.${DS}_CUV (
  refnum  number,
  ptnum   number,
  ptype   varchar2(1),
  lat     number,
  lon     number,
  svclass varchar2(2)
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_CUV_IDX on ${OWNER}.${DS}_CUV (refnum,svclass)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_CUV to PUBLIC;

-- SC*, AB* and SU*: position, angle and height of the section, abstract and
-- survey-name labels.
create table ${OWNER}.${DS}_SAI (
  refnum      number,
  maxlon      number,
  minlon      number,
  maxlat      number,
  minlat      number,
  svclass     varchar2(2),
  subclass    varchar2(2),
  areacode    varchar2(8),
  section     varchar2(16),
  nctnam      varchar2(20),
  survey      varchar2(40),
  rr_district varchar2(4),
  sclat       number,
  sclon       number,
  ablat       number,
  ablon       number,
  sulat       number,
  sulon       number,
  scang       number,
  abang       number,
  suang       number,
  sctht       number,
  abtht       number,
  sutht       number
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 10);
create index ${OWNER}.${DS}_SAI_IDX on ${OWNER}.${DS}_SAI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10);
grant select on ${OWNER}.${DS}_SAI to PUBLIC;

create table ${OWNER}.${DS}_SAV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 10);
create index ${OWNER}.${DS}_SAV_IDX on ${OWNER}.${DS}_SAV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_SAV to PUBLIC;

-- TRKEY is the township/range key (12N5W); SVCLASS "10" township, "20"
-- section.
create table ${OWNER}.${DS}_TRI (
  refnum   number,
  maxlon   number,
  minlon   number,
  maxlat   number,
  minlat   number,
  trkey    varchar2(12),
  svclass  varchar2(2),
  areacode varchar2(6),
  regflag  varchar2(1),
  editflag varchar2(1)
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_TRI_IDX on ${OWNER}.${DS}_TRI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10);
grant select on ${OWNER}.${DS}_TRI to PUBLIC;

create table ${OWNER}.${DS}_TRV (
  refnum  number,
  sno     number,
  ptnum   number,
  lat     number,
  lon     number,
  svclass varchar2(2)
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_TRV to PUBLIC;

-- SNO numbers the outlines of one load; SECNUM and SECTEXT the section.
create table ${OWNER}.${DS}_TRV2 (
  refnum  number,
  sno     number,
  ptnum   number,
  ptype   varchar2(1),
  lat     number,
  lon     number,
  svclass varchar2(2),
  secnum  number,
  sectext varchar2(3)
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_TRV2_IDX on ${OWNER}.${DS}_TRV2 (refnum,sno,svclass,secnum,sectext)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_TRV2 to PUBLIC;

-- SUBCLASS "30" county (parish) line, "10" state line; CULTNAME and DB_*
-- the label.
create table ${OWNER}.${DS}_SCI (
  refnum      number,
  maxlon      number,
  minlon      number,
  maxlat      number,
  minlat      number,
  svclass     varchar2(2),
  subclass    varchar2(2),
  cultname    varchar2(40),
  areacode    varchar2(6),
  rr_district varchar2(4),
  db_lat      number,
  db_lon      number,
  db_angle    number,
  db_tht      number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_SCI_IDX on ${OWNER}.${DS}_SCI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_SCI to PUBLIC;

create table ${OWNER}.${DS}_SCV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_SCV_IDX on ${OWNER}.${DS}_SCV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_SCV to PUBLIC;
