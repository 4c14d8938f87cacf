-- Views of the product schema ${OWNER} over the global dataset ${DS}: well
-- areas and formation tops.

-- Each offshore well with its surface and bottom area, block and extension;
-- LOC is "SW" for state waters (areas outside the OCS area-code ranges 177,
-- 427 and 608) and "OCS" otherwise.
create view ${OWNER}.API_AREA (WELL_ID, SURF_AREA, SURF_BLK, SURF_BEXT, BOTT_AREA, BOTT_BLK, BOTT_BEXT, LOC) as
  select h.well_id, o.surf_area, o.surf_block, o.surf_bext, o.bott_area, o.bott_block, o.bott_bext,
         decode(substr(o.surf_area,1,3), '177', 'OCS', '427', 'OCS', '608', 'OCS', 'SW')
    from ${OWNER}.${DS}_WELL_HDR h, ${OWNER}.${DS}_WELL_OFFSHORE o
   where h.refnum = o.refnum;
grant select on ${OWNER}.API_AREA to PUBLIC;

-- The formation tops of every well with their depths: measured (MSD), true
-- vertical (TVD), subsea (SS, negative below sea level), the two-way time
-- in milliseconds, the offsets from the surface location (DX east, DY
-- north), the thickness to the base of the top (ISOPACH) and the pay
-- status of a producing top.
create view ${OWNER}.TOPS_DETAILS_VIEW (APINUM, TOP_NAME, TOPOWNER, PTYPE, MSD, THROW, TVD, SS, TIME_2WAY, DX, DY,
                                        ISOPACH, PAY, COMMENTS) as
  select c.well_id, d.name, d.company_source, d.type, d.top_mdepth, d.fault_throw, d.top_tvd,
         0 - v.top_ssdepth, d.top_time, v.ew_offset, v.ns_offset, d.base_tvd - d.top_tvd, p.pay_status, d.comm
    from ${OWNER}.${DS}_WTOP_CNTL c, ${OWNER}.${DS}_WTOP_DATA d, ${OWNER}.${DS}_WTOP_CALCVAL v,
         ${OWNER}.${DS}_WTOP_PAY p
   where c.refnum = d.refnum and v.refnum(+) = d.refnum and v.name(+) = d.name
     and p.refnum(+) = d.refnum and p.name(+) = d.name;
grant select on ${OWNER}.TOPS_DETAILS_VIEW to PUBLIC;
