-- Bid history of dataset ${DS}: one information row per tract offered in a
-- lease sale and one value row per bidder of every bid, linked by REFNUM.
-- Both are inserted by position, so the column order is binding.  GROUPNO 1
-- holds the high bid, higher groups the lost bids.

create table ${OWNER}.${DS}_BHI (
  refnum   number not null,
  lenum    varchar2(10) not null,
  areacode varchar2(6) not null,
  lbnum    number not null,
  lbext    varchar2(3),
  snam     varchar2(4),
  sdate    date,
  leacres  number,
  acacres  number
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_BHI_IDX on ${OWNER}.${DS}_BHI (lenum)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_BHI_IDX2 on ${OWNER}.${DS}_BHI (areacode,lbnum,lbext)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_BHI_IDX3 on ${OWNER}.${DS}_BHI (refnum)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_BHI to PUBLIC;

create table ${OWNER}.${DS}_BHV (
  refnum     number,
  groupno    number(2),
  bidorder   number(2),
  owner      varchar2(31),
  percent    number,
  totalbid   number,
  bidperacre number,
  code       number
) tablespace PROD_DATA storage (initial 100k next 100k pctincrease 10);
create index ${OWNER}.${DS}_BHV_IDX on ${OWNER}.${DS}_BHV (refnum,groupno,bidorder)
  tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10);
grant select on ${OWNER}.${DS}_BHV to PUBLIC;
