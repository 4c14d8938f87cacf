-- Views of the product schema ${OWNER} over the global dataset ${DS}.

-- Each offshore well with its surface and bottom area, block and extension;
-- LOC is "SW" for state waters (areas outside the OCS area-code ranges 177,
-- 427 and 608) and "OCS" otherwise.
create view ${OWNER}.API_AREA (WELL_ID, SURF_AREA, SURF_BLK, SURF_BEXT, BOTT_AREA, BOTT_BLK, BOTT_BEXT, LOC) as
  select h.well_id, o.surf_area, o.surf_block, o.surf_bext, o.bott_area, o.bott_block, o.bott_bext,
         decode(substr(o.surf_area,1,3), '177', 'OCS', '427', 'OCS', '608', 'OCS', 'SW')
    from ${OWNER}.${DS}_WELL_HDR h, ${OWNER}.${DS}_WELL_OFFSHORE o
   where h.refnum = o.refnum;
grant select on ${OWNER}.API_AREA to PUBLIC;
