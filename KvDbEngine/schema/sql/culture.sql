-- Offshore culture lines of dataset ${DS}: shoreline, state-boundary
-- (three-mile) line, 8(g) line, shipping fairways, lease-term lines and
-- planning areas.  Each kind is an index table (one row per line with its
-- box) and a vertex table (PTYPE "u" starts a run, "d" continues it).  The
-- water-depth grid closes the family.

-- Shoreline: BPROJ/BUNIT as in _LBD; SCRIPT names the line.
create table ${OWNER}.${DS}_SHI (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number,
  bproj  number,
  bunit  varchar2(2),
  script varchar2(80)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_SHI_IDX on ${OWNER}.${DS}_SHI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_SHI to PUBLIC;

create table ${OWNER}.${DS}_SHV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_SHV_IDX on ${OWNER}.${DS}_SHV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_SHV to PUBLIC;

create table ${OWNER}.${DS}_MII (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_MII_IDX on ${OWNER}.${DS}_MII (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_MII to PUBLIC;

create table ${OWNER}.${DS}_MIV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_MIV_IDX on ${OWNER}.${DS}_MIV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_MIV to PUBLIC;

create table ${OWNER}.${DS}_8GI (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_8GI_IDX on ${OWNER}.${DS}_8GI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_8GI to PUBLIC;

create table ${OWNER}.${DS}_8GV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_8GV_IDX on ${OWNER}.${DS}_8GV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_8GV to PUBLIC;

create table ${OWNER}.${DS}_FWI (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_FWI_IDX on ${OWNER}.${DS}_FWI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_FWI to PUBLIC;

create table ${OWNER}.${DS}_FWV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_FWV_IDX on ${OWNER}.${DS}_FWV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_FWV to PUBLIC;

create table ${OWNER}.${DS}_PAI (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PAI_IDX on ${OWNER}.${DS}_PAI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PAI to PUBLIC;

create table ${OWNER}.${DS}_PAV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_PAV_IDX on ${OWNER}.${DS}_PAV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_PAV to PUBLIC;

-- Lease-term lines: the water depths at which the primary term of a lease
-- changes.
create table ${OWNER}.${DS}_LTI (
  refnum number,
  maxlon number,
  minlon number,
  maxlat number,
  minlat number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_LTI_IDX on ${OWNER}.${DS}_LTI (refnum,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_LTI to PUBLIC;

create table ${OWNER}.${DS}_LTV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_LTV_IDX on ${OWNER}.${DS}_LTV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_LTV to PUBLIC;

-- Water depth on a regular grid: LAT and LON in arc-seconds (west
-- negative), DEPTH in metres.
create table ${OWNER}.${DS}_WDV (
  lat   number,
  lon   number,
  depth number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_WDV_IDX on ${OWNER}.${DS}_WDV (lat,lon)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_WDV to PUBLIC;
