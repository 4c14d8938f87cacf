-- Areas and lease blocks of dataset ${DS}: area names and projections, the
-- latitude/longitude box of each area, the block index and block outlines.

create table ${OWNER}.${DS}_CONNAM2 (
  STCODE    VARCHAR2(6),
  AREANAME  VARCHAR2(33),
  AREA_ABBR VARCHAR2(2),
  BASEPROJ  NUMBER
) tablespace PROD_DATA storage (initial 10k next 10k pctincrease 10);
create index ${OWNER}.${DS}_CONNAM2_IDX on ${OWNER}.${DS}_CONNAM2 (STCODE)
  tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10);
grant select on ${OWNER}.${DS}_CONNAM2 to PUBLIC;

-- BPROJ is the zone code of the area's block grid, BUNIT its unit ("fe"
-- feet, "me" metres).
create table ${OWNER}.${DS}_LBD (
  AREACODE VARCHAR2(6),
  maxlon   number,
  minlon   number,
  maxlat   number,
  minlat   number,
  bproj    number,
  bunit    varchar2(2)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_LBD_IDX on ${OWNER}.${DS}_LBD (areacode,maxlon,minlon,maxlat,minlat)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_LBD to PUBLIC;

-- One row per block; REFNUM keys its outline.  LBEXT is null for a block
-- without extension.
create table ${OWNER}.${DS}_LBI (
  areacode      varchar2(6),
  lbnum         number,
  lbext         varchar2(3),
  pltpri        varchar2(1),
  refnum        number,
  avg_wdepth    number,
  min_wdepth    number,
  max_wdepth    number,
  planning_area varchar2(1)
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_LBI_IDX on ${OWNER}.${DS}_LBI (areacode,lbnum,lbext)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_LBI_IDX2 on ${OWNER}.${DS}_LBI (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_LBI to PUBLIC;

-- Outline vertices; PTYPE "u" starts a run (pen up), "d" continues it.
create table ${OWNER}.${DS}_LBV (
  refnum number,
  ptnum  number,
  ptype  varchar2(1),
  lat    number,
  lon    number
) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_LBV_IDX on ${OWNER}.${DS}_LBV (refnum)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
create index ${OWNER}.${DS}_LBV_IDX2 on ${OWNER}.${DS}_LBV (lat,lon)
  tablespace PROD_INDEXES storage (initial 1m next 1m pctincrease 10);
grant select on ${OWNER}.${DS}_LBV to PUBLIC;
