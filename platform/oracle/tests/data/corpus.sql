-- Statements the system sends to the database, as it builds them, with
-- plausible values in place of the run-time parts.  One statement per
-- block; blocks end with a line holding "/".  Statements run as TAMBRIN
-- after corpus_schema.sql.

-- Dataset discovery and owners
select distinct owner, object_name from all_objects where object_name like '%#_LEH'escape '#'  and object_name not like 'WORK%' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')
/
select distinct object_name from all_objects where object_name like '%#_OPERATORS'escape '#'  and object_name not like 'WORK%' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')
/
select distinct owner, object_name from all_objects where object_name like '%_3D_HDR'  and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT') order by owner
/
select owner from all_tables where table_name = 'WORLD'
/
select owner from all_objects where object_name = 'WORLD' and object_type='TABLE'
/
select distinct substr(object_name, 1, length(object_name) - length('_LEH')) from all_objects where object_name like '%__LEH' escape '_' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')
/
select distinct substr(object_name, 1, length(object_name) - length('_WELL_HDR')) from all_objects where object_name like '%__WELL__HDR' escape '_' and object_type in ('VIEW','TABLE','SYNONYM','SNAPSHOT')
/
select to_char(created, 'MM/DD/YYYY') from all_objects where object_name = 'GULF_MEXICO_LEH' and object_type='TABLE'
/
SELECT object_name from all_objects where owner|| '.' ||object_name = upper(:c) and object_type in ('TABLE', 'VIEW', 'SYNONYM', 'SNAPSHOT')
/
 SELECT OBJECT_NAME, nvl(to_char(CREATED,'mm/dd/yyyy'),' ') FROM ALL_OBJECTS WHERE OBJECT_NAME = 'GULF_MEXICO_LBV' 
/
select owner||'.'||object_name from all_objects where object_name='GULF_MEXICO_FIELD_BLOCKS'
/
select owner,object_type from all_objects where object_name = :c 
/
select object_name,object_type from user_objects where object_name = upper(:c)
/
select index_name from user_indexes where index_name = :c
/
select index_name from user_indexes where index_name = upper(:c)
/
select table_name from user_tables where table_name = :c
/
select sequence_name from user_sequences where sequence_name = :c
/
select default_tablespace from user_users where username = (:c)
/
select default_tablespace from user_users
/
SELECT column_name, data_type FROM all_tab_columns WHERE (table_name = 'GULF_MEXICO_LEH') 
/
 select count(distinct(column_name)) from user_tab_columns  where table_name = :B1 and column_name = : c1
/
select table_name from all_tables where table_name like '%WELL_HDR' and owner='TAMBRIN'
/
select table_name from all_tables where table_name = 'GULF_MEXICO_WELL_COMMENT' and owner='TAMBRIN'
/
select table_name from all_tables  where owner ='TAMBRIN'order by table_name
/
select index_name from all_indexes  where owner ='TAMBRIN'
/
select ic.index_name, ic.column_name,ic.column_position col_pos, ix.uniqueness 	from user_indexes ix, user_ind_columns ic 	where ic.index_name = ix.index_name 	and ic.table_name = 'GULF_MEXICO_WTOP_CNTL'
/
select column_name from all_tab_columns where table_name = 'KVI_OPERATORS' and owner = 'TAMBRIN' minus select column_name from all_tab_columns where table_name = 'GULF_MEXICO_OPERATORS' and owner = 'TAMBRIN'
/
select owner, substr(table_name, 1, instr(table_name, '_HDR') - 1) from all_tab_columns where table_name like '%#_HDR' escape '#' and column_name = 'NEG_FF' intersect select owner, substr(table_name, 1, instr(table_name, '_PTS') - 1) from all_tab_columns where table_name like '%#_PTS' escape '#' and column_name = 'RESHOT' order by 1
/

-- Area and block lookups of the engine
Select baseproj from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode = '17707'
/
Select bproj from TAMBRIN.GULF_MEXICO_lbd where areacode = '17707'
/
Select bproj from TAMBRIN.GULF_MEXICO_lbd where areacode = 17707
/
select stcode from TAMBRIN.GULF_MEXICO_CONNAM2 where areaname = 'EAST CAMERON'
/
select areacode from TAMBRIN.GULF_MEXICO_LBI where lbnum||lbext = '12A'
/
select nvl(minlon,0), nvl(maxlon,0), nvl(minlat,0), nvl(maxlat,0) from TAMBRIN.GULF_MEXICO_LBD where areacode = '17707'
/
select lat, lon, nvl(ptype,' ') from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v where i.refnum = v.refnum and areacode = '17707' and lbnum = 12 and nvl(lbext,' ') = ' ' order by ptnum
/
SELECT lat,lon,nvl(ptype,' ') FROM TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v WHERE i.refnum = v.refnum AND areacode = '17707' AND lbnum = 12 AND nvl(lbext,' ')= ' ' ORDER BY PTNUM
/
select areacode from TAMBRIN.GULF_MEXICO_LBD where maxlon >= -90.1235 and minlon <= -90.1235 and maxlat >= 28.5 and minlat <= 28.5
/
select areacode from TAMBRIN.GULF_MEXICO_LBD where maxlon >= -9.01235e+01 and minlon <= 1e+06
/

-- Query builders
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (lenum = 'G1234') 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (lenum in ('G1', 'G2', 'G''3')) 
 or lenum in ('G4') 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and not (stat like 'PRIM%') 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (sdate between to_date('01/01/1990','MM/DD/YYYY') and to_date('12/31/1999','MM/DD/YYYY')) 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (edate >= to_date('1/5/1998','MM/DD/YYYY')) 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (nvl(acr,0) between 12.500000 and 5760.000000) 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (nvl(to_char(lbnum), 'x') in ('12', '7')) 
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where rownum != 0  and  (nvl(lenum, 'x') = 'G1234') 
/
SELECT refnum FROM TAMBRIN.GULF_MEXICO_LEH WHERE (areacode,lbnum||lbext) in (SELECT area,blockext FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id='PC1-SCOTT' and blockext is not null)  UNION SELECT refnum FROM TAMBRIN.GULF_MEXICO_LEH WHERE areacode in (SELECT area FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id='PC1-SCOTT' and blockext is null)
/
delete from TAMBRIN.tam2000_rpt_refnums where machine_ID = 'PC1-SCOTT' and report_id = 'LE'
/
insert into TAMBRIN.tam2000_rpt_refnums (select 'PC1-SCOTT', 'LE', '12' from dual)  union  (select 'PC1-SCOTT', 'LE', 'BAY''S' from dual)  union  (select 'PC1-SCOTT', 'LE', '14' from dual) 
/
insert into TAMBRIN.tam2000_tmp_abe (select 'PC1-SCOTT', '17707', '12A' from dual)  union  (select 'PC1-SCOTT', '17708', '' from dual) 
/
delete from TAMBRIN.tam2000_tmp_abe where machine_id = 'PC1-SCOTT'
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where lenum in ( SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE machine_id = 'PC1-SCOTT' and report_id = 'LE')
/
select refnum from TAMBRIN.GULF_MEXICO_LEH WHERE (rownum!=0 AND lbnum in (select lbnum from TAMBRIN.GULF_MEXICO_LBI where planning_area IN ('W', 'C')))
/
SELECT ocsnum, opcent, owner FROM TAMBRIN.GULF_MEXICO_LEO WHERE (ocsnum, opcent) IN (SELECT ocsnum, max(opcent) FROM TAMBRIN.GULF_MEXICO_LEO GROUP BY ocsnum) AND owner IN ('SHELL')
/
SELECT REPLACE (owner,' ETAL','') FROM TAMBRIN.GULF_MEXICO_LEO WHERE ocsnum = 'G1234' ORDER BY assignment, opcent desc
/
SELECT DISTINCT lenum FROM TAMBRIN.GULF_MEXICO_LEH leh, TAMBRIN.GULF_MEXICO_LBI lbi WHERE (lbi.areacode, lbi.lbnum||lbi.lbext) IN (SELECT area, blockext FROM TAMBRIN.tam2000_tmp_abe WHERE machine_id='PC1' and blockext is not null)
/
SELECT lbi.areacode, lbi.lbnum, nvl(lbi.lbext,' ') FROM TAMBRIN.GULF_MEXICO_LBI lbi WHERE NOT EXISTS (SELECT lenum FROM TAMBRIN.GULF_MEXICO_LEH leh WHERE leh.areacode = lbi.areacode AND leh.lbnum = lbi.lbnum AND nvl(leh.lbext,' ') = nvl(lbi.lbext,' ')) AND nvl(avg_wdepth,0) between 100 and 500
/
select lenum from TAMBRIN.GULF_MEXICO_LPRO WHERE (rownum!=0 AND proddate BETWEEN 200501 AND 200512) GROUP BY lenum HAVING AVG(OIL_PROD+CONDN_PROD+(GWG_PROD+OWG_PROD)/6) BETWEEN 10 AND 1000
/
select lenum, SUM(OIL_PROD)/COUNT(distinct TRUNC(proddate/100)) from TAMBRIN.GULF_MEXICO_LPRO WHERE rownum!=0 group by lenum
/
select lenum from TAMBRIN.GULF_MEXICO_BHI i, TAMBRIN.GULF_MEXICO_BHV v where i.refnum = v.refnum and v.owner in ('SHELL')
/
select refnum from TAMBRIN.GULF_MEXICO_BHI where refnum in (select refnum from TAMBRIN.GULF_MEXICO_BHV where owner in ('SHELL') and groupno = 1)
/
select distinct well_id from TAMBRIN.GULF_MEXICO_wdir_hdr
/
select distinct well_id from TAMBRIN.GULF_MEXICO_wtop_cntl
/
select h.refnum from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_TEST wc where rownum != 0 and h.refnum = o.refnum and h.refnum = l.refnum and wc.well_id(+) = h.well_id
/
select h.refnum from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_TEST wc where rownum != 0 and  h.refnum = o.refnum and h.refnum = l.refnum and wc.well_id(+) = h.well_id and h.well_id in (select well_id from TAMBRIN.GULF_MEXICO_WELL_DIZI)
/
select h.refnum from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.SCOUT_WEH_DRLG d where h.refnum = d.refnum and remark like '%BAY''S EDGE%'
/
select rowidtochar(prsp.rowid) from TAMBRIN.GULF_MEXICO_PLANS_HDR prsp, TAMBRIN.GULF_MEXICO_PLANS_BLOCKS pblk where prsp.plan_control_code = pblk.plan_control_code
/
select (plan_control_code || plan_control_number) from TAMBRIN.GULF_MEXICO_PLANS_HDR where rownum != 0
/
select (COM_ID_NUM) from TAMBRIN.GULF_MEXICO_PLAT_MAS where rownum != 0  and  (dizi_code in (select code from TAMBRIN.GULF_MEXICO_OPERATORS where (dizi_code = code and operator in ('SHELL'))))
/
select (NSEGNUM) from TAMBRIN.GULF_MEXICO_PLI, TAMBRIN.GULF_MEXICO_OPERATORS where (nopcode = code and operator in ('SHELL'))
/
select  unique(lenum)  from TAMBRIN.GULF_MEXICO_LEH where lbnum = 05 and opc = 2003
/
select sum(Q)/count(distinct substr(to_char(P), 1, 4)) from (select oil_prod Q, proddate P from TAMBRIN.GULF_MEXICO_LPRO)
/

-- Layer reads
SELECT unique areacode, lbnum, nvl(lbext,' '), refnum FROM TAMBRIN.GULF_MEXICO_LBI where rownum != 0 and refnum in (select refnum from TAMBRIN.GULF_MEXICO_LBV where lat between 27 and 29)
/
SELECT areacode, lbnum, nvl(lbext,' '), refnum FROM TAMBRIN.GULF_MEXICO_LBI lbi where rownum != 0 and (areacode, lbnum, nvl(lbext,' ')) IN (SELECT areacode, lbnum, nvl(lbext,' ') FROM TAMBRIN.GULF_MEXICO_LEH where rownum != 0)
/
SELECT refnum,lat,lon, ptype, ptnum FROM TAMBRIN.GULF_MEXICO_LBV lbv where lbv.refnum in (select refnum from TAMBRIN.GULF_MEXICO_LBI) order by refnum, ptnum
/
SELECT UNIQUE cultname, cultname||db_lat, db_lat, db_lon, db_angle, db_tht, areacode FROM TAMBRIN.GULF_MEXICO_CUI where rownum != 0 AND nvl(maxlon,0) >= -91.000278 AND nvl(minlon,0) <= -89.999722 AND nvl(maxlat,0)  >= 27.999722 AND nvl(minlat,0)  <= 29.000278
/
select refnum from TAMBRIN.GULF_MEXICO_CUI where cultname||db_lat IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE machine_id = 'PC1' and report_id = 'CL')
/
SELECT unique trkey, refnum, regflag FROM TAMBRIN.GULF_MEXICO_CUI where rownum != 0
/
SELECT unique refnum, svclass, subclass, areacode, cultname FROM TAMBRIN.GULF_MEXICO_CUI WHERE rownum != 0 ORDER BY svclass, refnum
/
SELECT scv.refnum, lat, lon, ptype FROM TAMBRIN.GULF_MEXICO_CUI sci, TAMBRIN.GULF_MEXICO_CUV scv WHERE sci.refnum = scv.refnum order by scv.refnum, ptnum
/
SELECT l.refnum,surf_lat,surf_long,bott_lat,bott_long,h.well_id, h.mDepth, h.tvd, nvl(to_char(h.spud_date,'mm/dd/yyyy'),' '), nvl(h.operator_code,-1) FROM TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o WHERE h.refnum = l.refnum and h.refnum = o.refnum  and rownum != 0 and l.priority = 1
/
select surv.refnum, xoffset, yoffset, mdepth, tvd, inc_ang, nvl(corr_azi,-1), azimuth from TAMBRIN.GULF_MEXICO_wdir_surv surv where surv.refnum in (select hdr.refnum from TAMBRIN.GULF_MEXICO_wdir_hdr hdr where well_id = '177074000000') order by surv.refnum, mdepth
/
select name, type, ecozone, top_mdepth, top_tvd, top_time, base_mdepth, base_tvd, base_time from TAMBRIN.GULF_MEXICO_WTOP_CNTL c, TAMBRIN.GULF_MEXICO_WTOP_DATA d where well_id = '177074000000' and c.refnum = d.refnum order by top_mdepth
/
select cn.refnum, curve_name, curve_number, curve_depth_st from TAMBRIN.GULF_MEXICO_WLOG_CNTL cn, TAMBRIN.GULF_MEXICO_WLOG_CURVE cu where well_id = '177074000000' and cn.refnum = cu.refnum order by cn.refnum
/
select SCOUT_DATE, MUD_WT, REMARK from TAMBRIN.SCOUT_WEH_HDR h, TAMBRIN.SCOUT_WEH_DRLG d where well_id = '177074000000' and h.refnum = d.refnum and mud_wt is not null order by rec_seq desc
/
select DEEPEST_MD from TAMBRIN.SCOUT_WEH_HDR where well_id = '177074000000'
/
select areacode from TAMBRIN.GULF_MEXICO_PLAT_MAS where rownum < 5
/
select mas.com_id_num, str.struc_name, to_char(removal_date) from TAMBRIN.GULF_MEXICO_PLAT_MAS mas, TAMBRIN.GULF_MEXICO_PLAT_STR str where rownum != 0 and mas.com_id_num = str.com_id_num and removal_date is not null ORDER BY com_id_num, str.struc_name
/
SELECT well_id, company_code, to_char(apd_received_date), to_char(apd_approved_date) FROM TAMBRIN.GULF_MEXICO_APD2_WELL_APD where rownum != 0
/
select res_name||'~'||field_name from TAMBRIN.GULF_MEXICO_RES_HDR where rownum !=0  AND (res_name||'~'||field_name) in (select res_name||'~'||field_name from TAMBRIN.GULF_MEXICO_RES_HDR)
/
SELECT hdr.field_name, (sum(nvl(TOTAL_OIL_PROD, 0)) + sum(nvl(TOTAL_GAS_PROD, 0))/6) FROM TAMBRIN.GULF_MEXICO_FIELD_HDR hdr where rownum != 0 group by hdr.field_name
/
SELECT (PLAN_CONTROL_CODE || PLAN_CONTROL_NUMBER), nvl(to_char(phdr.PLAN_CONTROL_NUMBER), ' ') FROM TAMBRIN.GULF_MEXICO_PLANS_HDR phdr where (rownum != 0) and phdr.PLAN_CONTROL_CODE in ('N','S') AND phdr.plan_control_number IN (10,12,15)
/
select pblocks.bott_area_code, pblocks.bott_block, nvl(pblocks.bott_block_ext, ' ') from TAMBRIN.GULF_MEXICO_PLANS_BLOCKS pblocks WHERE (PLAN_CONTROL_CODE||PLAN_CONTROL_NUMBER) IN (select refnum from TAMBRIN.tam2000_rpt_refnums) AND pblocks.bott_area_code IN (10,12,15)
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where refnum = '14'
/
select v.lat from TAMBRIN.GULF_MEXICO_LBV v where v.REFNUM = '1'
/

-- Lists of the selection dialogs
select ' -AREA CODE-' from dual union select ' -MMS CODE-' from dual union select distinct areaname from TAMBRIN.GULF_MEXICO_CONNAM2
/
select ' -AREA NAME-' from dual union select ' -MMS CODE-' from dual union select distinct stcode from TAMBRIN.GULF_MEXICO_CONNAM2
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr is not null
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS abe where c.stcode = abe.AREACODE
/
select ' -AREA CODE-' from dual union select ' -MMS CODE-' from dual union select distinct c.areaname from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_PLANS_SITES abe where c.stcode = abe.SURF_AREA_CODE or c.stcode = abe.BOTT_AREA_CODE
/
select distinct BLOCK_NUMBER||BLOCK_EXT||decode(substr(a.AREACODE,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), BLOCK_NUMBER from TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS a where a.AREACODE = '17707' order by 2
/
select distinct BLOCK_NUMBER||BLOCK_EXT||decode(substr(a.AREACODE,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), BLOCK_NUMBER from TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS a, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = a.AREACODE and c.area_abbr = 'EI' order by 2
/
select distinct SURF_BLOCK||SURF_BLOCK_EXT||decode(substr(a.SURF_AREA_CODE,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), SURF_BLOCK from TAMBRIN.GULF_MEXICO_PLANS_SITES a, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = a.SURF_AREA_CODE and c.areaname = 'EUGENE ISLAND' union select distinct BOTT_BLOCK||BOTT_BLOCK_EXT||decode(substr(a.BOTT_AREA_CODE,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), BOTT_BLOCK from TAMBRIN.GULF_MEXICO_PLANS_SITES a, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = a.BOTT_AREA_CODE and c.areaname = 'EUGENE ISLAND' order by 2
/
select lbnum||lbext||decode(substr(areacode,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null) from TAMBRIN.GULF_MEXICO_LBI where areacode in (select stcode from TAMBRIN.GULF_MEXICO_CONNAM2 where areaname = 'O''BRIEN AREA') order by to_number(lbnum)
/
select lbnum||lbext||decode(substr(areacode,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null) from TAMBRIN.GULF_MEXICO_LBI where areacode = '42701' order by to_number(lbnum)
/
select lbnum||lbext||decode(substr(areacode,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null) from TAMBRIN.GULF_MEXICO_LBI where areacode in (select stcode from TAMBRIN.GULF_MEXICO_CONNAM2 where area_abbr = 'EI') order by to_number(lbnum)
/
select ' -AREA NAME-' from dual union select ' -MMS CODE-' from dual union select distinct areaname from TAMBRIN.GULF_MEXICO_CONNAM2
/
select ' -AREA NAME-' from dual union select ' -MMS CODE-' from dual union (select distinct stcode from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode in (select areacode from TAMBRIN.GULF_MEXICO_LBI I, TAMBRIN.GULF_MEXICO_LBV V where i.refnum = v.refnum and lat between 27 and 29))
/
select 'ALL', -1 from dual union select distinct lbnum||lbext, lbnum from TAMBRIN.GULF_MEXICO_LBI where areacode = '17707' order by 2
/
select areaname from TAMBRIN.tam2000_area_order order by seq
/
delete from TAMBRIN.tam2000_area_order where seq = 3
/
insert into TAMBRIN.tam2000_area_order values ('EAST CAMERON', 3, 3)
/
(select distinct lenum from TAMBRIN.GULF_MEXICO_LEH where lenum like 'G1%') order by lesort(lenum) 
/
select distinct lenum from TAMBRIN.GULF_MEXICO_LEH where lenum like :c1 union select distinct ocsnum from TAMBRIN.GULF_MEXICO_LEO where ocsnum like :c2
/
(SELECT DISTINCT opn FROM TAMBRIN.GULF_MEXICO_LEH WHERE opn IS NOT NULL ) UNION (SELECT DISTINCT owner FROM TAMBRIN.GULF_MEXICO_LEO WHERE owner IS NOT NULL ) order by opn
/
((SELECT DISTINCT opn FROM TAMBRIN.GULF_MEXICO_LEH WHERE opn IS NOT NULL)  UNION (SELECT DISTINCT stat FROM TAMBRIN.GULF_MEXICO_LEH WHERE stat IS NOT NULL)) ORDER BY opn
/
select distinct lenum from TAMBRIN.GULF_MEXICO_LEH where lenum is not null order by  LESORT(lenum) 
/
select distinct DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE') from TAMBRIN.GULF_MEXICO_LEH where DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE') IS NOT NULL order by DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE')
/
select distinct lbnum||lbext from TAMBRIN.GULF_MEXICO_LBI where areacode = '17707' order by to_number(lbnum)
/
select distinct to_char(OPERATOR_CODE) from TAMBRIN.GULF_MEXICO_WELL_HDR where OPERATOR_CODE in (select code from TAMBRIN.KVI_OPERATORS)
/
select distinct ltrim(upper(TRKEY)) from TAMBRIN.GULF_MEXICO_CUI
/
select distinct to_char(MAS.COM_ID_NUM) from TAMBRIN.GULF_MEXICO_PLAT_MAS MAS
/
select DB_NAME, MAP_NAME, SHORT_NAME from TAMBRIN.KVI_OPERATORS
/
SELECT DISTINCT STAT FROM TAMBRIN.GULF_MEXICO_LEH WHERE STAT IS NOT NULL  order by STAT
/
SELECT DISTINCT AREA_ABBR FROM TAMBRIN.GULF_MEXICO_CONNAM2 WHERE AREA_ABBR IS NOT NULL  order by AREA_ABBR
/
(SELECT DISTINCT WELL_ID FROM TAMBRIN.GULF_MEXICO_WELL_HDR WHERE WELL_ID IS NOT NULL ) UNION (SELECT DISTINCT WELL_ID FROM TAMBRIN.GULF_MEXICO_WELL_HDR WHERE WELL_ID IS NOT NULL ) order by WELL_ID
/
select 'Zone: ' || to_char(-1*state_plane_code) || ': ' || description, state_plane_code from TAMBRIN.gulf_mexico_zone_code where state_plane_code is not null order by state_plane_code
/
select 'Zone: ' || to_char(zone_code) || ': ' || description,zone_code from TAMBRIN.gulf_mexico_zone_code where category = 'utm_spheroids' order by zone_code
/
select zone_code, description, category from TAMBRIN.gulf_mexico_zone_code
/
select decode(substr(areacode, 1, 3), '426', lbnum||lbext || '-S', '427', lbnum||lbext || '-L', '420', lbnum||lbext || '-BAY', '429', lbnum||lbext || '-N', lbnum||lbext) from TAMBRIN.GULF_MEXICO_LBI where areacode like '42%' order by to_number(lbnum)
/
select decode(substr(a.areacode, 1, 3), '426', lbnum||lbext || '-S', lbnum||lbext), max(lat) + (max(lat) - min(lat))/5 from TAMBRIN.GULF_MEXICO_LBI a, TAMBRIN.GULF_MEXICO_LBV v where a.refnum = v.refnum group by a.areacode, lbnum, lbext
/
select areaname, stcode, area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 order by areaname
/
delete from TAMBRIN.tam2000_tmp_abe2 where machine_ID = 'PC1'
/
insert into TAMBRIN.tam2000_tmp_abe2 (select 'PC1','17707','12','17707','13','N' from dual) union (select 'PC1','17707','12','17708','1','C' from dual) 
/

SELECT DISTINCT LENUM FROM TAMBRIN.GULF_MEXICO_LEH WHERE LENUM IS NOT NULL  order by  LESORT(LENUM) 
/
SELECT DISTINCT DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE') FROM TAMBRIN.GULF_MEXICO_LEH WHERE DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE') IS NOT NULL  order by DECODE(LPLANA, 'W', 'WESTERN GOM', 'C', 'CENTRAL GOM', 'E', 'EASTERN GOM', 'T', 'TEXAS STATE', 'L', 'LOUISIANA STATE')
/
SELECT DISTINCT SCRIPT FROM TAMBRIN.GULF_MEXICO_COI WHERE AREACODE in  (select areacode from TAMBRIN.GULF_MEXICO_COI)  ORDER BY SCRIPT
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE OPERATOR IS NOT NULL  order by OPERATOR
/
SELECT DISTINCT DB_NAME FROM TAMBRIN.KVI_OPERATORS WHERE DB_NAME IS NOT NULL  order by DB_NAME
/
select OPERATOR from TAMBRIN.GULF_MEXICO_OPERATORS where OPERATOR like 'O''B%'
/
select DB_NAME from TAMBRIN.KVI_OPERATORS where DB_NAME like 'AC%'
/
select CODE, OPERATOR from TAMBRIN.GULF_MEXICO_OPERATORS
/
select CODE, DB_NAME from TAMBRIN.KVI_OPERATORS
/
SELECT DISTINCT OWNER FROM TAMBRIN.GULF_MEXICO_LEO WHERE OWNER IS NOT NULL  order by OWNER
/
SELECT DISTINCT OPN FROM TAMBRIN.GULF_MEXICO_LEH WHERE OPN IS NOT NULL  order by OPN
/
SELECT DISTINCT CULTNAME FROM TAMBRIN.GULF_MEXICO_SCI WHERE CULTNAME IS NOT NULL  AND (subclass = '30')  order by CULTNAME
/
SELECT DISTINCT UNIT_NAME FROM TAMBRIN.GULF_MEXICO_UOI WHERE UNIT_NAME IS NOT NULL  order by UNIT_NAME
/
SELECT DISTINCT UNIT_NUMBER FROM TAMBRIN.GULF_MEXICO_UOI WHERE UNIT_NUMBER IS NOT NULL  order by UNIT_NUMBER
/
SELECT DISTINCT LEASE_NUMBER FROM TAMBRIN.GULF_MEXICO_UNIT_LEASE WHERE LEASE_NUMBER IS NOT NULL  order by LEASE_NUMBER
/
SELECT DISTINCT H.SOURCE FROM TAMBRIN.GULF_MEXICO_WELL_HDR H WHERE H.SOURCE IS NOT NULL  order by H.SOURCE
/
SELECT DISTINCT MER_RES_NAME FROM TAMBRIN.GULF_MEXICO_well_dizi WHERE MER_RES_NAME IS NOT NULL  order by MER_RES_NAME
/
(SELECT DISTINCT WELL_ID FROM TAMBRIN.GULF_MEXICO_WELL_HDR WHERE WELL_ID IS NOT NULL ) UNION (SELECT DISTINCT WELL_ID FROM TAMBRIN.SCOUT_WEH_HDR WHERE WELL_ID IS NOT NULL ) order by WELL_ID
/
((SELECT DISTINCT SURF_LEASE FROM TAMBRIN.GULF_MEXICO_WELL_APD WHERE SURF_LEASE IS NOT NULL)  UNION (SELECT DISTINCT BOTT_LEASE FROM TAMBRIN.GULF_MEXICO_WELL_APD WHERE BOTT_LEASE IS NOT NULL)) ORDER BY SURF_LEASE
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE CODE in  (select company_code from TAMBRIN.GULF_MEXICO_WELL_APD)  ORDER BY OPERATOR
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_WELL_APD abe where c.stcode = abe.SURF_AREA or c.stcode = abe.BOTT_AREA
/
select distinct SURF_BLOCK||SURF_BEXT||decode(substr(a.SURF_AREA,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), SURF_BLOCK from TAMBRIN.GULF_MEXICO_WELL_APD a, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = a.SURF_AREA and c.area_abbr = 'EI' union select distinct BOTT_BLOCK||BOTT_BEXT||decode(substr(a.BOTT_AREA,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), BOTT_BLOCK from TAMBRIN.GULF_MEXICO_WELL_APD a, TAMBRIN.GULF_MEXICO_CONNAM2 c where c.stcode = a.BOTT_AREA and c.area_abbr = 'EI' order by 2
/
SELECT DISTINCT LINE_NUMBER FROM TAMBRIN.TGSGOM_HDR WHERE LINE_NUMBER IS NOT NULL  order by LINE_NUMBER
/
SELECT DISTINCT upper(SURV_NAME) FROM TAMBRIN.VERITAS_SPEC_3D_HDR WHERE upper(SURV_NAME) IS NOT NULL  order by upper(SURV_NAME)
/
SELECT DISTINCT to_char(NSEGNUM) FROM TAMBRIN.GULF_MEXICO_PLI WHERE to_char(NSEGNUM) IS NOT NULL  order by to_char(NSEGNUM)
/
SELECT DISTINCT NSTATUS FROM TAMBRIN.GULF_MEXICO_PLI WHERE NSTATUS IS NOT NULL  order by NSTATUS
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE CODE in  (select NOPCODE from TAMBRIN.GULF_MEXICO_PLI)  ORDER BY OPERATOR
/
SELECT DISTINCT to_char(MAS.COM_ID_NUM) FROM TAMBRIN.GULF_MEXICO_PLAT_MAS MAS WHERE to_char(MAS.COM_ID_NUM) IS NOT NULL  order by to_char(MAS.COM_ID_NUM)
/
SELECT DISTINCT ABANDON_FL FROM TAMBRIN.GULF_MEXICO_PLAT_MAS MAS WHERE ABANDON_FL IS NOT NULL  order by ABANDON_FL
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE CODE in  (select DIZI_CODE from TAMBRIN.GULF_MEXICO_PLAT_MAS MAS)  ORDER BY OPERATOR
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_PLAT_MAS abe where c.stcode = abe.AREACODE
/
select distinct BLOCK_NUM||BLOCK_EXT||decode(substr(a.AREACODE,1,3),'426','-S','427','-L','420','-BAY','421','-BAY','422','-BAY','423','-BAY','424','-BAY','425','-BAY','428','-BAY','429','-BAY',null), BLOCK_NUM from TAMBRIN.GULF_MEXICO_PLAT_MAS a where a.AREACODE = '17707' order by 2
/
SELECT DISTINCT CULTNAME FROM TAMBRIN.GULF_MEXICO_SCI WHERE CULTNAME IS NOT NULL  AND (subclass = '10')  order by CULTNAME
/
SELECT DISTINCT AREACODE FROM TAMBRIN.GULF_MEXICO_SAI WHERE AREACODE IS NOT NULL  order by AREACODE
/
SELECT DISTINCT ltrim(upper(TRKEY)) FROM TAMBRIN.GULF_MEXICO_TRI WHERE ltrim(upper(TRKEY)) IS NOT NULL  order by ltrim(upper(TRKEY))
/

-- Layer selection dialogs: the lists of the lease, bid, field-base, plan and
-- prospect criteria
SELECT DISTINCT SNAM FROM TAMBRIN.GULF_MEXICO_LEH WHERE SNAM IS NOT NULL  order by SNAM
/
SELECT DISTINCT LYEARS FROM TAMBRIN.GULF_MEXICO_LEH WHERE LYEARS IS NOT NULL  order by LYEARS
/
SELECT DISTINCT MINER FROM TAMBRIN.GULF_MEXICO_LEH WHERE MINER IS NOT NULL  order by MINER
/
SELECT DISTINCT ORD4 FROM TAMBRIN.GULF_MEXICO_LEH WHERE ORD4 IS NOT NULL  order by ORD4
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_BHI abe where c.stcode = abe.AREACODE
/
SELECT DISTINCT LENUM FROM TAMBRIN.GULF_MEXICO_BHI WHERE LENUM IS NOT NULL  order by  LESORT(LENUM) 
/
SELECT DISTINCT SNAM FROM TAMBRIN.GULF_MEXICO_BHI WHERE SNAM IS NOT NULL  order by SNAM
/
SELECT DISTINCT OWNER FROM TAMBRIN.GULF_MEXICO_BHV WHERE OWNER IS NOT NULL  order by OWNER
/
SELECT DISTINCT GROUPNO FROM TAMBRIN.GULF_MEXICO_BHV WHERE GROUPNO IS NOT NULL  order by GROUPNO
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_PLANS_SITES abe where c.stcode = abe.SURF_AREA_CODE or c.stcode = abe.BOTT_AREA_CODE
/
((SELECT DISTINCT  SURF_LEASE_NUMBER  FROM TAMBRIN.GULF_MEXICO_PLANS_BLOCKS WHERE  SURF_LEASE_NUMBER  IS NOT NULL)  UNION (SELECT DISTINCT  BOTT_LEASE_NUMBER  FROM TAMBRIN.GULF_MEXICO_PLANS_BLOCKS WHERE  BOTT_LEASE_NUMBER  IS NOT NULL)) ORDER BY  SURF_LEASE_NUMBER 
/
SELECT DISTINCT to_char(OPERATOR_CODE) FROM TAMBRIN.GULF_MEXICO_PLANS_HDR WHERE to_char(OPERATOR_CODE) IS NOT NULL  order by to_char(OPERATOR_CODE)
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE CODE in  (select operator_code from TAMBRIN.GULF_MEXICO_PLANS_HDR)  ORDER BY OPERATOR
/
SELECT DISTINCT PLAN_CONTROL_CODE FROM TAMBRIN.GULF_MEXICO_PLANS_HDR WHERE PLAN_CONTROL_CODE IS NOT NULL  order by PLAN_CONTROL_CODE
/
SELECT DISTINCT to_char(PLAN_CONTROL_NUMBER) FROM TAMBRIN.GULF_MEXICO_PLANS_HDR WHERE to_char(PLAN_CONTROL_NUMBER) IS NOT NULL  order by to_char(PLAN_CONTROL_NUMBER)
/
SELECT DISTINCT PLAN_TYPE_CODE FROM TAMBRIN.GULF_MEXICO_PLANS_HDR WHERE PLAN_TYPE_CODE IS NOT NULL  order by PLAN_TYPE_CODE
/
SELECT DISTINCT PROSPECT_NAME FROM TAMBRIN.GULF_MEXICO_PROSPECT_HDR PRSP WHERE PROSPECT_NAME IS NOT NULL  order by PROSPECT_NAME
/
SELECT DISTINCT LEASE_NUMBER FROM TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK WHERE LEASE_NUMBER IS NOT NULL  order by  LESORT(LEASE_NUMBER) 
/
SELECT DISTINCT FIELD_NAME FROM TAMBRIN.GULF_MEXICO_PROSPECT_BLOCKS PBLK WHERE FIELD_NAME IS NOT NULL  order by FIELD_NAME
/
SELECT DISTINCT STATUS FROM TAMBRIN.GULF_MEXICO_PROSPECT_HDR PRSP WHERE STATUS IS NOT NULL  order by STATUS
/
SELECT DISTINCT FIELD_NAME FROM TAMBRIN.GULF_MEXICO_FIELD_HDR WHERE FIELD_NAME IS NOT NULL  order by FIELD_NAME
/
select ' -AREA NAME-' from dual union select ' -AREA CODE-' from dual union select distinct c.area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_FIELD_BLOCKS abe where c.stcode = abe.AREACODE
/
SELECT DISTINCT OPERATOR FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE CODE in  (select opc from TAMBRIN.GULF_MEXICO_leh l, TAMBRIN.GULF_MEXICO_FIELD_BLOCKS b where l.lenum = b.lease_number)  ORDER BY OPERATOR
/
SELECT DISTINCT LEASE_NUMBER FROM TAMBRIN.GULF_MEXICO_FIELD_BLOCKS WHERE LEASE_NUMBER IS NOT NULL  order by  LESORT(LEASE_NUMBER) 
/
SELECT DISTINCT STATUS FROM TAMBRIN.GULF_MEXICO_FIELD_HDR WHERE STATUS IS NOT NULL  order by STATUS
/
SELECT DISTINCT HYDROCARBON_TYPE FROM TAMBRIN.GULF_MEXICO_FIELD_HDR WHERE HYDROCARBON_TYPE IS NOT NULL  order by HYDROCARBON_TYPE
/
SELECT DISTINCT PRIMARY_TRAP_TYPE FROM TAMBRIN.GULF_MEXICO_FIELD_HDR WHERE PRIMARY_TRAP_TYPE IS NOT NULL  order by PRIMARY_TRAP_TYPE
/
SELECT DISTINCT PLAY_NAME FROM TAMBRIN.GULF_MEXICO_PLAY_HDR WHERE PLAY_NAME IS NOT NULL  order by PLAY_NAME
/
SELECT DISTINCT FIELD_NAME FROM TAMBRIN.GULF_MEXICO_POOL_HDR WHERE FIELD_NAME IS NOT NULL  order by FIELD_NAME
/
SELECT DISTINCT GEOLOGICAL_AGE FROM TAMBRIN.GULF_MEXICO_PLAY_HDR WHERE GEOLOGICAL_AGE IS NOT NULL  order by GEOLOGICAL_AGE
/
SELECT DISTINCT DEPOSITIONAL_MODE FROM TAMBRIN.GULF_MEXICO_PLAY_HDR WHERE DEPOSITIONAL_MODE IS NOT NULL  order by DEPOSITIONAL_MODE
/
SELECT DISTINCT POOL_NAME FROM TAMBRIN.GULF_MEXICO_POOL_HDR WHERE POOL_NAME IS NOT NULL  order by POOL_NAME
/
SELECT DISTINCT PLAY_NAME FROM TAMBRIN.GULF_MEXICO_POOL_HDR WHERE PLAY_NAME IS NOT NULL  order by PLAY_NAME
/
SELECT DISTINCT GEOLOGICAL_AGE FROM TAMBRIN.GULF_MEXICO_POOL_HDR WHERE GEOLOGICAL_AGE IS NOT NULL  order by GEOLOGICAL_AGE
/
SELECT DISTINCT DOMINANT_RES_DRIVE FROM TAMBRIN.GULF_MEXICO_POOL_HDR WHERE DOMINANT_RES_DRIVE IS NOT NULL  order by DOMINANT_RES_DRIVE
/
SELECT DISTINCT RES_NAME FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE RES_NAME IS NOT NULL  order by RES_NAME
/
SELECT DISTINCT GEOLOGICAL_AGE FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE GEOLOGICAL_AGE IS NOT NULL  order by GEOLOGICAL_AGE
/
SELECT DISTINCT HYDROCARBON_TYPE FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE HYDROCARBON_TYPE IS NOT NULL  order by HYDROCARBON_TYPE
/
SELECT DISTINCT FIELD_NAME FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE FIELD_NAME IS NOT NULL  order by FIELD_NAME
/
SELECT DISTINCT DRIVE_MECH FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE DRIVE_MECH IS NOT NULL  order by DRIVE_MECH
/
SELECT DISTINCT DEPOSITIONAL_MODE FROM TAMBRIN.GULF_MEXICO_RES_HDR WHERE DEPOSITIONAL_MODE IS NOT NULL  order by DEPOSITIONAL_MODE
/
SELECT DISTINCT SAND_NAME FROM TAMBRIN.GULF_MEXICO_SANDS_HDR WHERE SAND_NAME IS NOT NULL  order by SAND_NAME
/
SELECT DISTINCT GEOLOGICAL_AGE FROM TAMBRIN.GULF_MEXICO_SANDS_HDR WHERE GEOLOGICAL_AGE IS NOT NULL  order by GEOLOGICAL_AGE
/
SELECT DISTINCT FIELD_NAME FROM TAMBRIN.GULF_MEXICO_SANDS_HDR WHERE FIELD_NAME IS NOT NULL  order by FIELD_NAME
/
SELECT DISTINCT HYDROCARBON_TYPE FROM TAMBRIN.GULF_MEXICO_SANDS_HDR WHERE HYDROCARBON_TYPE IS NOT NULL  order by HYDROCARBON_TYPE
/
SELECT DISTINCT DOMINANT_RES_DRIVE FROM TAMBRIN.GULF_MEXICO_SANDS_HDR WHERE DOMINANT_RES_DRIVE IS NOT NULL  order by DOMINANT_RES_DRIVE
/

-- Screen reports
SELECT nvl(h.lenum,' '), nvl(h.areacode,' '), nvl(areaname,' '), nvl(area_abbr,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), nvl(to_char(h.edate,'mm/dd/yyyy'),' '), nvl(h.acr,-1), '#'||areacode||'#'||lbnum||'#'||nvl(lbext,' ')||'#' FROM TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 WHERE  STCODE(+)  = h.AREACODE AND h.refnum IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE machine_id = 'PC1' and report_id = 'LE') order by h.lenum
/
select distinct lease_number, field_name from TAMBRIN.gulf_mexico_field_blocks where field_name is not NULL
/
SELECT nvl(o.owner,' '), nvl(o.opcent,-1), nvl(c.areaname,' ') FROM TAMBRIN.GULF_MEXICO_LEO o, TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE  h.LENUM(+) = o.OCSNUM AND h.AREACODE=c.STCODE(+) AND  o.ocsnum = 'G1234'
/
SELECT TAMBRIN.GULF_MEXICO_BHI.lenum, nvl(areaname,' '), nvl(TAMBRIN.GULF_MEXICO_BHV.owner,' '), nvl(TAMBRIN.GULF_MEXICO_BHV.totalbid,-1) FROM TAMBRIN.GULF_MEXICO_BHI, TAMBRIN.GULF_MEXICO_BHV, TAMBRIN.GULF_MEXICO_CONNAM2 WHERE TAMBRIN.GULF_MEXICO_BHI.refnum= TAMBRIN.GULF_MEXICO_BHV.refnum AND STCODE(+)=TAMBRIN.GULF_MEXICO_BHI.AREACODE AND  TAMBRIN.GULF_MEXICO_BHI.lenum = 'G1234' ORDER BY groupno, bidorder
/
SELECT nvl(c.areaname,' '), nvl(TAMBRIN.GULF_MEXICO_LEH.lenum,' ') FROM TAMBRIN.GULF_MEXICO_LEH, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE TAMBRIN.GULF_MEXICO_LEH.areacode=STCODE(+) AND  TAMBRIN.GULF_MEXICO_LEH.lenum = 'G1234'
/
 SELECT  nvl(c.areaname,' '), nvl(h.areacode,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), nvl(l.ocsnum,' '), nvl(l.description,' '), nvl(to_char(l.exdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.appdate,'mm/dd/yyyy'),' '), nvl(to_char(l.efdate ,'mm/dd/yyyy'),' '), nvl(to_char(l.desdate,'mm/dd/yyyy'),' '), nvl(d.desoper,' '), nvl(to_char(d.descode),' ') FROM TAMBRIN.GULF_MEXICO_OPLEVEL l, TAMBRIN.GULF_MEXICO_OPDES d, TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE l.refnum = d.refnum(+)  AND l.desdate is not null AND h.LENUM = 'G1234' AND h.LENUM = l.OCSNUM AND h.areacode = c.stcode(+)
/
 SELECT  nvl(c.areaname,' '), nvl(h.areacode,' '), nvl(h.lbnum,-1), nvl(h.lbext,' '), nvl(h.lenum,' '), ' ', ' ', ' ', ' ', ' ', 'Designated Operator matches Operator of Lease. Please refer to Lease Data', ' ' FROM TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE h.LENUM = 'G1234' AND h.areacode = c.stcode(+)
/
SELECT nvl(to_char(to_date(PRODDATE,'yyyymm'),'mm/dd/yyyy'),' '), nvl(p.OIL_PROD,0), nvl(c.area_abbr,' ') FROM TAMBRIN.GULF_MEXICO_LPRO p, TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE  p.LENUM = h.LENUM AND h.AREACODE = c.STCODE(+) AND  h.lenum = 'G1234' order by proddate
/
SELECT nvl(leo.owner,' '), nvl(lpro.oil_prod,0) FROM TAMBRIN.GULF_MEXICO_LEO leo, TAMBRIN.GULF_MEXICO_LPRO lpro, TAMBRIN.GULF_MEXICO_LEH leh, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE   ( leo.ocsnum = leh.lenum and lpro.lenum = leh.lenum and leh.AREACODE = c.STCODE(+)) 
and 
 leh.lenum = 'G1234'
/
SELECT nvl(a.lenum,' '), nvl(b.areaname,' ') FROM TAMBRIN.GULF_MEXICO_LEH a, TAMBRIN.GULF_MEXICO_CONNAM2 b WHERE  (b.STCODE(+)  = a.AREACODE) AND   a.refnum IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums)
/
SELECT nvl(r.operator,' '), nvl(to_char(r.opcode),  ' '), nvl(to_char(r.opcent,'999.99'),  ' ') FROM TAMBRIN.GULF_MEXICO_OPRIGHT r, TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c, TAMBRIN.GULF_MEXICO_OPLEVEL l WHERE l.refnum = r.refnum(+) AND l.OCSNUM = h.LENUM(+) AND h.areacode = c.stcode(+) AND l.ocsnum = 'G1234'
/
select code, operator from TAMBRIN.gulf_mexico_operators
/
SELECT nvl(p.nsegnum,-1), nvl(c.areaname, ' ') FROM TAMBRIN.GULF_MEXICO_PLI p, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE ( norigscod=stcode(+) ) AND p.nsegnum IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums)
/
SELECT nvl(S.STRUC_NAME,' '), nvl(M.AREA_ABBR,' '), nvl(OPERATOR,' ') FROM TAMBRIN.GULF_MEXICO_PLAT_STR S, TAMBRIN.GULF_MEXICO_PLAT_MAS M, TAMBRIN.GULF_MEXICO_OPERATORS WHERE  M.DIZI_CODE = CODE(+) AND S.COM_ID_NUM = M.COM_ID_NUM(+) AND S.COM_ID_NUM = 4
/
SELECT nvl(op.operator,' '), nvl(c1.areaname,' '), nvl(c2.areaname,' ') FROM TAMBRIN.GULF_MEXICO_PLANS_HDR phdr, TAMBRIN.GULF_MEXICO_PLANS_BLOCKS pblk, TAMBRIN.GULF_MEXICO_OPERATORS op, TAMBRIN.GULF_MEXICO_CONNAM2 c1, TAMBRIN.GULF_MEXICO_CONNAM2 c2 WHERE  phdr.OPERATOR_CODE = op.CODE(+) AND  (pblk.BOTT_AREA_CODE = c1.STCODE(+)) AND (pblk.SURF_AREA_CODE = c2.STCODE(+)) AND  phdr.plan_control_code = pblk.plan_control_code
/
SELECT nvl(WELLHDR.WELL_ID,' '), nvl(c1.area_abbr,' '), nvl(WELLOPR.operator,' '), area_abbr||bott_block||bott_bext||'_'||replace(operator, ' ', '_')||'_'||well_number FROM TAMBRIN.GULF_MEXICO_WELL_HDR WELLHDR, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE WELLOFF, TAMBRIN.GULF_MEXICO_CONNAM2 c1, TAMBRIN.GULF_MEXICO_OPERATORS WELLOPR WHERE  WELLHDR.REFNUM  = WELLOFF.REFNUM AND 	WELLOFF.BOTT_AREA = c1.STCODE(+) AND 	OPERATOR_CODE = WELLOPR.CODE(+) AND  WELLHDR.refnum = 1
/
SELECT nvl(round(WELLOFF.SURF_NS_OFFSET),-1), nvl(WELLOFF.SURF_NS_TEXT,' '), decode(substr(WELLOFF.surf_ns_text,length(WELLOFF.surf_ns_text),1),'1','(NW)','2','(NE)','3','(SE)','4','(SW)',substr(WELLOFF.surf_ns_text,length(WELLOFF.surf_ns_text),1)), substr(surf_ns_text,1,length(surf_ns_text)-1) FROM TAMBRIN.GULF_MEXICO_WELL_OFFSHORE WELLOFF WHERE WELLOFF.refnum = 1
/
SELECT nvl(DECODE(TYPE,'F','FLT',TYPE),' '), nvl(NAME,' ') FROM TAMBRIN.GULF_MEXICO_WTOP_DATA WHERE refnum = 1
/
SELECT nvl(a.well_id,' '), nvl(b.operator,' '), nvl(c1.areaname,' '), nvl(c2.areaname,' ') FROM TAMBRIN.GULF_MEXICO_WELL_OFFSHORE a2, TAMBRIN.GULF_MEXICO_WELL_HDR a, TAMBRIN.GULF_MEXICO_OPERATORS b, TAMBRIN.GULF_MEXICO_CONNAM2 c1, TAMBRIN.GULF_MEXICO_CONNAM2 c2 WHERE a.refnum = a2.refnum and  (a.OPERATOR_CODE = b.CODE(+)) AND (a2.BOTT_AREA = c1.STCODE(+)) AND (a2.SURF_AREA = c2.STCODE(+)) AND a.refnum = 1
/
SELECT nvl(HDR.WELL_ID,' '), nvl(OPR.MAP_NAME,' ') FROM TAMBRIN.GULF_MEXICO_WELL_HDR HDR, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE OFF, TAMBRIN.GULF_MEXICO_CONNAM2 C1, KVI_OPERATORS OPR WHERE HDR.REFNUM = OFF.REFNUM AND OFF.BOTT_AREA = C1.STCODE(+) AND HDR.OPERATOR_CODE = OPR.CODE(+) AND HDR.REFNUM = 1
/
SELECT nvl(to_char(to_date(decode(PROD_DATE,-1,NULL,PROD_DATE),'yyyymm'),'mm/dd/yyyy'),' ') FROM (SELECT FIRST_PROD_DATE PROD_DATE FROM TAMBRIN.GULF_MEXICO_WELL_DIZI)
/
SELECT nvl(to_char(to_date(WCMP.FIRST_PROD_DATE ,'yyyymm'),'mm/yyyy'), ' ') FROM TAMBRIN.GULF_MEXICO_WELL_DIZI WCMP WHERE WCMP.well_id = '177074000000'
/
SELECT round(SURV.TVD,2), round(SURV.INC_ANG, 2), nvl(round(SURV.XOFFSET, 0), -1  ) FROM TAMBRIN.GULF_MEXICO_WDIR_SURV SURV, TAMBRIN.GULF_MEXICO_WDIR_HDR HDR WHERE SURV.REFNUM = HDR.REFNUM AND HDR.WELL_ID = '177074000000' ORDER BY SURV.MDEPTH
/
SELECT nvl(wtest.well_id,' '), nvl(opt.db_name,' ') FROM TAMBRIN.GULF_MEXICO_WELL_TEST wtest, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE OFF, TAMBRIN.GULF_MEXICO_WELL_HDR HDR, TAMBRIN.GULF_MEXICO_CONNAM2 C1, KVI_OPERATORS opt WHERE HDR.REFNUM = OFF.REFNUM AND OFF.BOTT_AREA = C1.STCODE(+) AND  wtest.operator_code=opt.code(+) and wtest.WELL_ID= HDR.WELL_ID
/
SELECT to_char(start_Date,'YYYY'), SUM(OIL_TEST_VOLUME) FROM TAMBRIN.GULF_MEXICO_WELL_TEST W, TAMBRIN.GULF_MEXICO_WELL_DIZI WC WHERE W.WELL_ID = WC.WELL_ID AND to_char(start_Date,'YYYY') = substr(to_char(WC.FIRST_PROD_DATE),1,4) GROUP BY to_char(start_Date,'YYYY')
/
SELECT nvl(to_char(apd_received_date,'yyyy/mm/dd'),' ') FROM TAMBRIN.GULF_MEXICO_APD2_WELL_APD
/
SELECT SUBSTR('a~^@b',1, INSTR('a~^@b','~^@',1,1)-1), SUBSTR('a~^@b',INSTR('a~^@b','~^@',1,1)+3) FROM dual WHERE rownum!=0
/
select com_id_num from TAMBRIN.GULF_MEXICO_PLAT_STR where (COM_ID_NUM, STRUC_NUM)
 in ( (SUBSTR('4~^@2',1, INSTR('4~^@2','~^@',1,1)-1)
, SUBSTR('4~^@2',INSTR('4~^@2','~^@',1,1)+3)))
/
select com_id_num from TAMBRIN.GULF_MEXICO_PLAT_STR where (COM_ID_NUM, STRUC_NUM)
 in ( select SUBSTR(refnum,1, INSTR(refnum,'~^@',1,1)-1), SUBSTR(refnum,INSTR(refnum,'~^@',1,1)+3, LENGTH(refnum)-1) from TAMBRIN.TAM2000_RPT_REFNUMS where machine_id = 'PC1' and report_id = 'ST')
/
 insert into TAMBRIN.TAM2000_RPT_REFNUMS values('PC1', 'ST', '4~^@2')
/
select les_rem from (select lenum les_rem, lenum lesnum from TAMBRIN.GULF_MEXICO_LEH) where LESNUM in (select lenum from TAMBRIN.gulf_mexico_leh a where (a.areacode, lbnum, nvl(lbext,' ') ) in ( select areacode, lbnum, nvl(lbext, ' ') from TAMBRIN.GULF_MEXICO_LBI))
/
select lease_number from TAMBRIN.gulf_mexico_field_blocks where field_name in('SHIP SHOAL')
/
select to_char(revision_date, 'MM/DD/YYYY'), user_id, comments from TAMBRIN.GULF_MEXICO_WELL_COMMENT where id = '177074000000' order by rec_seq
/
delete from TAMBRIN.GULF_MEXICO_LEASE_COMMENT where id = 'G1234'
/
insert into TAMBRIN.GULF_MEXICO_LEASE_COMMENT (select 'G1234', 1, 'first piece', 'SCOTT', to_date('05/01/2003', 'MM/DD/YYYY') from dual)  union (select 'G1234', 2, 'it''s the second', 'SCOTT', to_date('05/01/2003', 'MM/DD/YYYY') from dual) 
/
select stcode, areaname, area_abbr from tambrin.gulf_mexico_connam2
/
select nvl(AREA_ABBR, 'zzzzzz') AREA_ABBR, AREANAME, STCODE from TAMBRIN.GULF_MEXICO_CONNAM2 order by 1, 2
/
select distinct (LBNUM || LBEXT) blk, to_number(lbnum) blk2, LBNUM, nvl(lbext,' ') LBEXT, stcode, areaname from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_CONNAM2 c where (i.areacode = c.stcode) AND (c.stcode in ('17707','17708')) order by blk2
/
select distinct 			(LBNUM || LBEXT) blk, to_number(lbnum) blk2, LBNUM, nvl(lbext,' ') LBEXT, stcode, areaname 			from TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_CONNAM2 c 			where 			(i.areacode = c.stcode) AND (c.AREA_ABBR = 'EC')
/
select app_version from TAMBRIN.kvi_applications where rtrim(app_name) = 'TAMBRIN PC'
/

-- List reports and search
SELECT ' ' FROM TAMBRIN.GULF_MEXICO_LEH h, TAMBRIN.GULF_MEXICO_CONNAM2 c1, TAMBRIN.GULF_MEXICO_CONNAM2 c2 where rownum != 0  and h.areacode = c1.stcode and c1.stcode in '17707' and c2.stcode in '17707'
/
SELECT h.lenum, (select area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode in '17707' and rownum = 1), (select area_abbr from TAMBRIN.GULF_MEXICO_CONNAM2 where stcode in ('17707') and rownum = 1) FROM TAMBRIN.GULF_MEXICO_LEH h where rownum != 0  and AREACODE||LBNUM||LBEXT IN ('1770712')
/
select surf_block||surf_bext from TAMBRIN.GULF_MEXICO_WELL_OFFSHORE where  (surf_area in '17707' or bott_area in '17707') 
/
select h.lenum from TAMBRIN.GULF_MEXICO_LEH h where rownum != 0  and nvl(LENUM, ' ') = 'G1234' and areacode in '17707'
/
select refnum, MACHINE_ID from TAMBRIN.tam2000_rpt_refnums where report_id = 'L2' and MACHINE_ID='PC1'
/
delete from ZV9I_WHERE where machine_ID = 'PC1'
/
insert into ZV9I_WHERE values ('PC1',' and lenum in (''G1'')')
/
SELECT h.well_id FROM TAMBRIN.GULF_MEXICO_WELL_HDR h where rownum != 0 and h.well_id like '%' 
/

-- Lease-map window
SELECT UNIQUE(refnum) FROM TAMBRIN.GULF_MEXICO_LBV WHERE lat <= :C1            AND lat >= :C2 AND lon <= :C3 AND lon >= :C4
/
SELECT areacode, lbnum, nvl(lbext,' '),           nvl(ptype, ' '), lat, lon FROM TAMBRIN.GULF_MEXICO_LBI, TAMBRIN.GULF_MEXICO_LBV WHERE            TAMBRIN.GULF_MEXICO_LBI.refnum = TAMBRIN.GULF_MEXICO_LBV.refnum AND TAMBRIN.GULF_MEXICO_LBI.refnum = :C1 AND areacode  not in          ('60821', '60822', '60823', '60824', '60825', '60826') order by ptnum
/
SELECT refnum, upper(lenum), nvl(leflag,0), upper(plotflg), nvl(upper(opn),' '), nvl(to_char(edate,'mm/dd/yyyy'),' '),nvl(to_char(tdate,'mm/dd/yyyy'),' '),nvl(upper(stat),' '), to_char(lbnum), nvl(lbext, ' '), nvl(areacode, ' ') FROM TAMBRIN.GULF_MEXICO_LEH WHERE areacode = :c1 AND lbnum = :c2 AND nvl(lbext,' ') = :c3 ORDER BY nvl(sdate,to_date('01/01/1001','dd/mm/yyyy')) DESC, substr(lenum,1,1), lenum DESC
/
SELECT DISTINCT REFNUM, NVL(ASSIGNMENT,' ') FROM TAMBRIN.GULF_MEXICO_LEO WHERE OCSNUM = :c1
/
SELECT NVL(OWNER,' '),NVL(OPCENT,0) FROM TAMBRIN.GULF_MEXICO_LEO WHERE OCSNUM = :C1 AND NVL(ASSIGNMENT,' ') = :C2              order by OPCENT DESC
/
SELECT NVL(OWNER,' '),NVL(OPCENT,0) FROM TAMBRIN.GULF_MEXICO_LEO WHERE OCSNUM = :C1 order by OPCENT DESC
/
SELECT ptnum, lat, lon from TAMBRIN.GULF_MEXICO_LEL2               WHERE refnum = :c2 ORDER BY ptnum
/
SELECT lat,lon FROM TAMBRIN.GULF_MEXICO_LEL WHERE refnum=:c1                  order by ptnum
/
SELECT lon,lat       FROM TAMBRIN.GULF_MEXICO_LBI,TAMBRIN.GULF_MEXICO_LBV WHERE TAMBRIN.GULF_MEXICO_LBI.refnum = TAMBRIN.GULF_MEXICO_LBV.refnum       AND areacode = :c1 AND lbnum = :c2 AND nvl(lbext,' ')=:c3 order by ptnum
/
SELECT lon,lat FROM TAMBRIN.GULF_MEXICO_LBV WHERE refnum in              (select refnum from TAMBRIN.GULF_MEXICO_LBI, TAMBRIN.GULF_MEXICO_CONNAM2               where TAMBRIN.GULF_MEXICO_LBI.areacode = TAMBRIN.GULF_MEXICO_CONNAM2.stcode and areaname = 'EAST CAMERON' and lbnum = 12 and              nvl(lbext,' ') = ' ' ) order by ptnum
/
SELECT lon,lat,nvl(ptype,' ') FROM TAMBRIN.GULF_MEXICO_LBI,TAMBRIN.GULF_MEXICO_LBV WHERE TAMBRIN.GULF_MEXICO_LBI.refnum = TAMBRIN.GULF_MEXICO_LBV.refnum AND areacode = '17707' AND lbnum = 12 AND lbext = 'A' order by ptnum
/
SELECT lon,lat,nvl(ptype,' ') FROM TAMBRIN.GULF_MEXICO_LBI,TAMBRIN.GULF_MEXICO_LBV WHERE TAMBRIN.GULF_MEXICO_LBI.refnum = TAMBRIN.GULF_MEXICO_LBV.refnum AND areacode = '17707' AND lbnum = 12 AND nvl(lbext,' ') = ' ' order by ptnum
/
SELECT lat, lon, ptnum, i.refnum, nvl(upper(ptype),'U'), areacode, lbnum FROM TAMBRIN.GULF_MEXICO_LBI i, TAMBRIN.GULF_MEXICO_LBV v WHERE i.refnum = v.refnum AND i.refnum IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE machine_id = 'PC1') ORDER BY i.refnum, ptnum
/
SELECT refnum,lat,lon FROM TAMBRIN.GULF_MEXICO_LBV WHERE refnum in ( SELECT refnum from TAMBRIN.GULF_MEXICO_CUI where nvl(maxlon,0) >= :c1 AND nvl(minlon,0) <= :c2 AND nvl(maxlat,0) >= :c3 AND nvl(minlat,0) <= :c4 ) ORDER BY refnum,ptnum 
/
SELECT refnum,vtype,vcurveflag,ptnum,vlong,vlat FROM TAMBRIN.GULF_MEXICO_PLV WHERE refnum=:c1 ORDER BY ptnum
/
SELECT nvl(to_char(nsegnum),' '), nvl(to_char(npipelength),' '), nvl(noperator,' '), nvl(npipesize,' '), nvl(upper(nstatus),' '), nvl(upper(nprodcode),' '), nvl(to_char(norigblock),' '), nvl(norigext,' '), nvl(to_char(ndestblock),' '), nvl(ndestext,' '), nvl(norigscod,' '), nvl(ndestscod,' ') FROM TAMBRIN.GULF_MEXICO_PLI WHERE nvl(nmaxlong,0) >= :c1 AND nvl(nminlong,0) <= :c2 AND   nvl(nmaxlat, 0) >= :c3 AND nvl(nminlat,0) <= :c4
/
SELECT h.well_id, l.surf_long, l.surf_lat, l.bott_long, l.bott_lat, nvl(h.well_number,' '), nvl(h.mdepth,0), nvl(h.tvd,0), nvl(o.lease_number,' '), nvl(upper(h.well_type),' '), nvl(o.surf_area,0), nvl(o.surf_block,0), nvl(o.surf_bext,' '), nvl(op.operator,' ') FROM TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o, TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_OPERATORS op WHERE (h.refnum = l.refnum AND o.refnum(+) = l.refnum) AND (op.code(+) = h.operator_code) AND (l.surf_lat between :c1 and :c2) union SELECT h.well_id, l.surf_long, l.surf_lat, l.bott_long, l.bott_lat, ' ', 0, 0, ' ', ' ', '0', 0, ' ', ' ' FROM TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l WHERE h.refnum = l.refnum AND l.bott_lat between :c3 and :c4
/
SELECT mdepth, xoffset, yoffset, tvd FROM TAMBRIN.GULF_MEXICO_WDIR_SURV SURV, TAMBRIN.GULF_MEXICO_WDIR_HDR HDR WHERE SURV.REFNUM IN (select HDR.REFNUM from TAMBRIN.GULF_MEXICO_WDIR_HDR HDR where well_id = :c1) AND (SURV.REFNUM = HDR.REFNUM) ORDER BY surv.refnum,mdepth
/
select distinct areaname from TAMBRIN.gulf_mexico_connam2                            where stcode='17707'
/
select distinct areaname from gulf_mexico_connam2                            where stcode='17707'
/
select refnum from TAMBRIN.tam2000_rpt_refnums where report_id = 'L2' and MACHINE_ID='PC1'
/
SELECT lenum from TAMBRIN.GULF_MEXICO_LEH WHERE lenum in (select lenum from TAMBRIN.GULF_MEXICO_LEH h,TAMBRIN.gulf_mexico_connam2 where h.areacode=stcode  and areaname = 'EAST CAMERON')
/
SELECT nvl(ltrim(s.STRUC_NAME), ' '), nvl(to_char(s.REMOVAL_DATE,'mm/dd/yyyy'),' ') FROM TAMBRIN.GULF_MEXICO_PLAT_STR s, TAMBRIN.GULF_MEXICO_PLAT_MAS m WHERE s.com_id_num = m.com_id_num AND m.ABANDON_FL = 'N' AND m.com_id_num / 3600.0 > 1
/
select lenum from TAMBRIN.GULF_MEXICO_LEH where (AREACODE,LBNUM,NVL(LBEXT,' ')) IN (('17707','12',' '),('17708','7','A')) 
/
select com_id_num from TAMBRIN.GULF_MEXICO_PLAT_STR s where  s.COM_ID_NUM='4' and ltrim(STRUC_NAME) ='A'
/
SELECT PTNUM, lat / 3600.0, lon / 3600.0 FROM TAMBRIN.GULF_MEXICO_LEL WHERE REFNUM = 12 ORDER BY PTNUM
/
 select PTNUM,LAT,LON from TAMBRIN.GULF_MEXICO_LEL where REFNUM
 = 12 order by PTNUM
/
select  nvl(lbext,' ') from TAMBRIN.GULF_MEXICO_LBI where areacode = '17707' and lbnum = 12 AND lbext is null
/
SELECT lat,lon,depth FROM TAMBRIN.GULF_MEXICO_WDV                      WHERE lon between :c1 and :c2 and                      lat between :c3 and :c4                      ORDER BY lat, lon
/

-- Outline editor exchange
insert into TAMBRIN.temp_lehlel values(12, 1, 28.123456, -90.654321)
/
insert into TEMP_LEHLEL values(12, 2, 28.123456, -90.654321)
/
DELETE TEMP_LEHLEL where refnum = 12
/
DELETE TAMBRIN.TEMP_LEHLEL where refnum = 12
/
Select * from TEMP_LEHLEL where refnum = 12 order by seq
/
select lat, lon from TAMBRIN.GULF_MEXICO_LEL where refnum = 12 order by ptnum
/
select bproj from TAMBRIN.GULF_MEXICO_lbd where areacode = '17707'
/
select table_name from all_tables where owner = 'TAMBRIN' and table_name = 'GULF_MEXICO_LBI'
/

-- Well comments
Create table TAMBRIN.DS_WELL_COMMENT (ID VARCHAR2(20) NOT NULL ENABLE,REC_SEQ NUMBER NOT NULL ENABLE, COMMENTS VARCHAR2(80), USER_ID VARCHAR2(20), REVISION_DATE DATE, PRIMARY KEY (ID, REC_SEQ))
/
 GRANT ALTER ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 GRANT DELETE ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 GRANT INDEX ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 GRANT INSERT ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 GRANT UPDATE ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 GRANT REFERENCES ON TAMBRIN.DS_WELL_COMMENT TO PUBLIC;
/
 Commit;
/
delete from TAMBRIN.GULF_MEXICO_WELL_COMMENT where id = '177074000000'
/
insert into TAMBRIN.GULF_MEXICO_WELL_COMMENT (select '177074000000', 1, 'a comment', 'SCOTT', to_date('05/01/2003', 'MM/DD/YYYY') from dual) 
/

-- Loader library and well loader
select nvl(max(refnum),0),nvl(count(refnum),0) from TAMBRIN.GULF_MEXICO_WELL_HDR
/
select max(nvl(refnum,0)) from TAMBRIN.GULF_MEXICO_WELL_HDR
/
select nvl(max(code),0) from TAMBRIN.GULF_MEXICO_OPERATORS
/
select nvl(code,0) from TAMBRIN.GULF_MEXICO_OPERATORS where  operator like :c
/
insert into TAMBRIN.GULF_MEXICO_OPERATORS values(:c1,:c2,:c3,:c4,:c5,:c6,to_date(to_char(:c7),'yyyymmdd'),to_date(to_char(:c8),'yyyymmdd'),:c9,:c10)
/
select refnum from TAMBRIN.GULF_MEXICO_WELL_HDR where  well_id = :c
/
insert into TAMBRIN.GULF_MEXICO_WELL_HDR values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,to_date(to_char(:c9),'yyyymmdd'),to_date(to_char(:c10),'yyyymmdd'),to_date(to_char(:c11),'yyyymmdd'),to_date(to_char(:c12),'yyyymmdd'),to_date(to_char(:c13),'yyyymmdd'),:c14,:c15,:c16,:c17,:c18,:c19,:c20,:c21)
/
update TAMBRIN.GULF_MEXICO_WELL_HDR set well_id = :c1,well_type = :c2,well_number = :c3,operator_code = :c4,mdepth = :c5,tvd = :c6,depth_unit = :c7,status_date = to_date(to_char(:c8),'yyyymmdd'),dizi_date = to_date(to_char(:c9),'yyyymmdd'),spud_date = to_date(to_char(:c10),'yyyymmdd'),entry_date = to_date(to_char(:c11),'yyyymmdd'),revision_date = to_date(to_char(:c12),'yyyymmdd'),location_ref = :c13,rigoper = :c14,source = :c15,last_rev_by = :c16,wellname = :c17,rigname = :c18,field_name = :c19,field_type = :c20  where refnum = :c21
/
update TAMBRIN.GULF_MEXICO_WELL_LOC set priority = :c1,surf_lat = :c2,surf_long = :c3,bott_lat = :c4,bott_long = :c5,location_type = :c6,source = :c7  where refnum = :c8
/
insert into TAMBRIN.GULF_MEXICO_WELL_LOC values (:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)
/
insert into TAMBRIN.GULF_MEXICO_WELL_OFFSHORE values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,:c14,:c15,:c16,:c17,:c18,:c19,:c20,:c21,:c22)
/
select h.refnum,h.well_id,l.surf_long,l.surf_lat,l.bott_long,l.bott_lat,nvl(o.surf_block,0),nvl(o.surf_area,' '),nvl(o.surf_ew_offset,0),nvl(o.surf_ew_text,' '),nvl(o.surf_ns_offset,0),nvl(o.surf_ns_text,' '),nvl(o.bott_ew_offset,0),nvl(o.bott_ew_text,' '),nvl(o.bott_ns_offset,0),nvl(o.bott_ns_text,' '),nvl(o.lease_number,' '),nvl(h.well_type,' '),nvl(h.well_number,' '),nvl(h.mdepth,0),nvl(to_number(to_char(h.revision_date,'yyyymmdd')),0),nvl(to_number(to_char(h.entry_date,'yyyymmdd')),0) from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_LOC l, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where h.refnum = l.refnum and o.refnum(+)   = l.refnum and h.well_id = :c1  
/
select  h.well_id,nvl(o.surf_block,0),nvl(o.surf_area,' '),nvl(o.lease_number,' '),nvl(h.well_type,' '),nvl(h.well_number,' '),nvl(h.mdepth,0) from TAMBRIN.GULF_MEXICO_WELL_HDR h, TAMBRIN.GULF_MEXICO_WELL_OFFSHORE o where h.refnum = o.refnum and o.surf_area = :c1 and o.surf_block = :c2 and  o.lease_number = :c3 and h.well_number = :c4 
/
select count(refnum) from TAMBRIN.GULF_MEXICO_WELL_HDR where well_id like :c1 
/
select max(to_number(substr(well_id,6,5))) from TAMBRIN.GULF_MEXICO_WELL_HDR where well_id like :c1 
/
select well_id , nvl(well_type,' '),nvl(to_number(to_char(entry_date,'yyyymmdd')),0) from TAMBRIN.GULF_MEXICO_WELL_HDR where well_type != 'DRL' and well_type != 'UNK' and well_type != 'LOC'  
/
DELETE FROM TAMBRIN.SCOUT_WEH_HDR WHERE well_id  = :B1
/
DELETE  TAMBRIN.SCOUT_WEH_HDR WHERE well_id  = :B1
/
select well_id,refnum from TAMBRIN.SCOUT_WEH_HDR WHERE SEQNUM  = :B1
/
select  nvl(REC_SEQ,0),nvl(to_number(to_char(SCOUT_DATE,'yyyymmdd')),0), nvl(ACTIVITY,' '),nvl(PRESDEP,0),nvl(HOLE_IND,' '),nvl(MUD_WT,0),nvl(REMARK,' ')  from scout_weh_drlg where refnum = :c1 and REMARK like :c2 order by 1
/
insert into TAMBRIN.SCOUT_WEH_DRLG values(:c1,:c2,to_date(:c3,'yyyymmdd'),:c4,:c5,:c6,:c7,:c8)
/
SELECT refnum,ptnum,ptype,lat,lon FROM TAMBRIN.GULF_MEXICO_lbv WHERE refnum in ( select refnum from TAMBRIN.GULF_MEXICO_lbi WHERE areacode = :c1 AND  lbnum = :c2 AND  rpad(nvl(lbext,' '),3) = :c3)
/
SELECT substr(operator,1,25) FROM TAMBRIN.GULF_MEXICO_OPERATORS WHERE code = :c3 
/
select acode  from tambrin.pipearea where AREACODE like :c4 
/
select acode  from tambrin.pipearea where sccode = :c4 
/
 SELECT SCCODE FROM tambrin.pipearea WHERE SCCODE = :a1 AND  :a2 between MINBLOCK and MAXBLOCK
/
SELECT areacode,lbnum,nvl(lbext,'   ') FROM  TAMBRIN.gulf_mexico_leh WHERE lenum = :c1
/
select nvl(BASEPROJ,0) from gulf_mexico_connam2  where  stcode = :c
/
SELECT areacode,bproj FROM TAMBRIN.GULF_MEXICO_LBD WHERE maxlon >= :c1 and minlon <= :c2 and maxlat >= :c3 and minlat <= :c4
/
SELECT stcode,abbr from tambrin.uqi_area_abbr
/
(SELECT WELL_ID  FROM API_AREA WHERE WELL_ID  LIKE :c1 AND LOC != 'SW' AND SURF_BLK between :c2 and :c3)
/
SELECT WELL_ID  FROM API_AREA WHERE WELL_ID  LIKE :c1 
/
select distinct nvl(h.well_id,' '),nvl(d.dizi_name,' '),nvl(d.intervalcd,' '),nvl(c.mer_res_name,' ') from TAMBRIN.GULF_MEXICO_WELL_HDR h, (select well_id refnum, dizi_name, prod_int_code intervalcd from TAMBRIN.GULF_MEXICO_WELL_DIZI) d, TAMBRIN.GULF_MEXICO_WELL_DIZI c where h.well_id = d.refnum and h.well_id = c.well_id(+) and d.dizi_name  = nvl(c.dizi_name,d.dizi_name) and d.intervalcd = nvl(c.prod_int_code,d.intervalcd) and h.well_id = :c1 
/
select  nvl(top_of_perf,0),nvl(bot_of_perf,0) from TAMBRIN.GULF_MEXICO_WELL_DIZI where well_id = :c1
/
select nvl(ltrim(surf_area,' '),' '),nvl(to_number(to_char(dizi_date,'yyyymmdd')),0),nvl(to_number(to_char(spud_date,'yyyymmdd')),0),nvl(surf_lat,0),nvl(surf_long,0),nvl(bott_lat,0),nvl(bott_long,0),nvl(mdepth,0),nvl(tvd,0),nvl(drilling_elevation,0),nvl(ltrim(upper(well_type),' '),' ') from GULF_MEXICO_WELL_HDR h,GULF_MEXICO_WELL_LOC l,GULF_MEXICO_WELL_OFFSHORE o where l.refnum = h.refnum and o.refnum = h.refnum and h.well_id = :c1
/
select refnum,well_id , to_number(to_char(entry_date,'yyyymmdd')),to_number(to_char(rev_date,'yyyymmdd')),nvl(last_rev_by,' ')  FROM GULF_MEXICO_WDIR_HDR where well_id = :c1
/
SELECT TIE_TYPE,MDEPTH,TVD,NS_OFFSET,NS_DIR,EW_OFFSET,EW_DIR FROM GULF_MEXICO_WDIR_TIES WHERE refnum = :c1
/
select count(distinct well_id) from GULF_MEXICO_wdir_hdr
/
select count(well_id) from TAMBRIN.GULF_MEXICO_WELL_HDR
/
select distinct (source) from TAMBRIN.GULF_MEXICO_WELL_HDR order by source
/
select well_id from GULF_MEXICO_wdir_hdr where well_id = :c1 
/
DELETE FROM GULF_MEXICO_wdir_hdr WHERE well_id  = :B1
/
INSERT INTO GULF_MEXICO_wdir_hdr VALUES(:c1,:c2,trunc(sysdate),trunc(sysdate),'DBMGR')
/
INSERT INTO  GULF_MEXICO_wdir_surv values(:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8)
/
insert into GULF_MEXICO_WDIR_HDR values(:c1,:c2,to_date(to_char(:c3),'yyyymmdd'),to_date(to_char(:c4),'yyyymmdd'),:c5)
/
update TAMBRIN.GULF_MEXICO_WELL_HDR set revision_date = sysdate where refnum = :c1
/

-- Creating a dataset's tables
CREATE TABLE TAMBRIN.DS_OPERATORS (CODE NUMBER NOT NULL, OPERATOR VARCHAR(60), DB_NAME VARCHAR(25), MAP_NAME VARCHAR(16), SHORT_NAME VARCHAR(12), OWNED_BY_CODE NUMBER, ENTRY_DATE DATE, REVISION_DATE DATE, SOURCE VARCHAR(3), LAST_REV_BY VARCHAR(10), CONSTRAINT pk_DS_OPERATORS PRIMARY KEY (CODE) USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0), CONSTRAINT uk_DS_OPERATORS UNIQUE (OPERATOR) USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)) TABLESPACE PROD_DATA STORAGE (INITIAL 100K NEXT 100K PCTINCREASE 0)
/
GRANT SELECT,DELETE,UPDATE,INSERT ON TAMBRIN.DS_OPERATORS TO PUBLIC
/
create table TAMBRIN.DS_WDIR_HDR (REFNUM NUMBER, WELL_ID VARCHAR2(20), ENTRY_DATE DATE, REV_DATE DATE, LAST_REV_BY VARCHAR2(10), CONSTRAINT pk_DS_WDIR_HDR PRIMARY KEY (refnum)) TABLESPACE PROD_DATA STORAGE ( INITIAL 50k NEXT 50k PCTINCREASE 10 )
/
create table TAMBRIN.DS_WDIR_SURV (REFNUM NUMBER, MDEPTH NUMBER(5,0), TVD NUMBER(8,2), INC_ANG NUMBER(6,2), AZIMUTH NUMBER(6,2), XOFFSET NUMBER(8,2), YOFFSET NUMBER(8,2), CORR_AZI NUMBER(6,2), CONSTRAINT fk_DS_WDIR_SURV FOREIGN KEY (refnum) REFERENCES TAMBRIN.DS_WDIR_HDR (refnum) ON DELETE CASCADE) TABLESPACE PROD_DATA STORAGE ( INITIAL 50k NEXT 50k PCTINCREASE 10 )
/
create index TAMBRIN.DS_wed_idx on DS_wdir_surv(refnum,mdepth) tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10)
/
CREATE TABLE DS_WVEL_CNTL (refnum NUMBER, well_id VARCHAR2(20), entry_date DATE, CONSTRAINT pk_DS_wvel_cntl PRIMARY KEY (refnum), CONSTRAINT uk_DS_wvel_cntl UNIQUE (well_id))  STORAGE ( INITIAL 50k NEXT 50k PCTINCREASE 10 )
/
CREATE TABLE DS_WVEL_DATA (refnum NUMBER, depth NUMBER, time NUMBER, CONSTRAINT fk_DS_wvel_data FOREIGN KEY (refnum) REFERENCES TAMBRIN.DS_WVEL_CNTL (refnum) ON DELETE CASCADE)  STORAGE ( INITIAL 50k NEXT 50k PCTINCREASE 10 )
/
CREATE INDEX DS_wvel_data_idx ON DS_WVEL_DATA (refnum) TABLESPACE PROD_INDEXES STORAGE (INITIAL 10K NEXT 10K PCTINCREASE 10)
/
create table TAMBRIN.DS_LEH ( REFNUM NUMBER NOT NULL,AREACODE VARCHAR2(6) NOT NULL,LBNUM    NUMBER(4) NOT NULL,LBEXT    VARCHAR2(3),LENUM    VARCHAR2(10),SNAM     VARCHAR2(4),OPN      VARCHAR2(31),OPC      NUMBER(6),ACR      NUMBER(10,3),INITA    NUMBER(14,4),BON      NUMBER(16,2),BONA     NUMBER(12,2),STAT     VARCHAR2(25),MINER    VARCHAR2(11),SDATE    DATE,STATDAT  DATE,EFDATE   DATE,TDATE    DATE,EDATE    DATE,REVDATE  DATE,DIST     VARCHAR2(1),LEFLAG   NUMBER(2),INT      VARCHAR2(1),ORD4     VARCHAR2(1),PLOTFLG  VARCHAR2(1),LPLANA   VARCHAR2(1),LSOPAC   VARCHAR2(1),LQUALT   VARCHAR2(1),LLOWAT   NUMBER(5),LHIWAT   NUMBER(5),LMROV    NUMBER(9),LDROV    NUMBER(9),LFPRODAT DATE,LYEARS   NUMBER(2),LNUMBLK  NUMBER(2),LEASTYP  VARCHAR2(2),LAHFLAG  VARCHAR2(2),LROYALTY NUMBER(10,7),LSRCODE  VARCHAR2(4), CONSTRAINT PK_DS_LEH PRIMARY KEY (REFNUM) USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0) , CONSTRAINT UK_DS_LEH UNIQUE (LENUM) USING INDEX TABLESPACE PROD_INDEXES STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0) )  TABLESPACE PROD_DATA STORAGE ( INITIAL 1M NEXT 1M PCTINCREASE 1 )
/
create index TAMBRIN.DS_LEH_IDX on TAMBRIN.DS_LEH (areacode,lbnum,lbext) tablespace PROD_INDEXES storage (initial 100k next 100k pctincrease 10)
/
create sequence TAMBRIN.DS_LEH_seq start with 1
/
GRANT SELECT ON TAMBRIN.DS_LEH TO PUBLIC
/
create table TAMBRIN.DS_LEL (REFNUM  NUMBER,PTNUM   NUMBER(4),LAT     NUMBER(11,6),LON     NUMBER(11,6), CONSTRAINT FK_DS_LEL FOREIGN KEY (REFNUM) REFERENCES DS_LEH (REFNUM) ON DELETE CASCADE) TABLESPACE PROD_DATA
/
create table TAMBRIN.DS_LBD (areacode varchar2(6),maxlon number,minlon number,maxlat number,minlat number,bproj number(4),bunit varchar2(2))pctfree 0 tablespace PROD_DATA storage (initial 10k next 10k pctincrease 10)
/
create index DS_lbd_idx on DS_lbd (areacode,maxlon,minlon,maxlat,minlat) pctfree 0 tablespace PROD_INDEXES storage (initial 10k next 10k pctincrease 10)
/
create table DS_SCI (refnum number,  subclass varchar2(2), maxlon number, minlon number, maxlat number, minlat number)tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10)
/
create table DS_SCV (refnum number, ptnum number, ptype varchar2(1), lat  number, lon  number ) tablespace PROD_DATA storage (initial 1m next 1m pctincrease 10)
/
create index DS_sci_idx on DS_SCI(refnum,maxlon,minlon,maxlat,minlat)tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10)
/
GRANT SELECT,DELETE,UPDATE,INSERT ON DS_SCI TO PUBLIC
/
grant all privileges on DS_SCV to PUBLIC
/

-- Loading leases, sales and shapes
insert into TAMBRIN.DS_LEH values(TAMBRIN.DS_LEH_seq.nextval,:c1,:c2,:c3,:c4,:c5,:c6,:c7,:c8,:c9,:c10,:c11,:c12,:c13,to_date(:c14,'yyyymmdd'),to_date(:c15,'yyyymmdd'),to_date(:c16,'yyyymmdd'),to_date(:c17,'yyyymmdd'),to_date(:c18,'yyyymmdd'),to_date(:c19,'yyyymmdd'),:c20,:c21,:c22,:c23,:c24,:c25,:c26,:c27,:c28,:c29,:c30,:c31,to_date(:c32,'yyyymmdd'),:c33,:c34,:c35,:c36,:c37,:c38)
/
insert into TAMBRIN.DS_LEL values(TAMBRIN.DS_LEH_seq.currval,:c1,:c2,:c3)
/
insert into DS_LEL values(:c1,:c2,:c3,:c4)
/
update DS_LEL set PTNUM=:c1,LAT=:c2, LON=:c3 where REFNUM = :c4
/
update DS_LEL set PTNUM=:c3,LAT=:c4, LON=:c4 where REFNUM = :c
/
update TAMBRIN.DS_LEH set plotflg='N' where lenum = :c
/
update TAMBRIN.DS_LEH set leflag=:c1,int=:c2 where lenum = :c3
/
update TAMBRIN.DS_LEH set ACR=:c1, INITA=:c2 ,BON=:c7, LROYALTY=:c8, LNUMBLK=:c9, LYEARS=:c10 where refnum = :c11
/
update TAMBRIN.DS_LEH set OPN=:c1 where refnum = :c11
/
update TAMBRIN.DS_LEH set opn=:c1, opc = :c4 where lenum = :c2
/
select lenum,round(nvl(acr,0)),upper(nvl(plotflg,' ')),nvl(leflag,0),lower(nvl(int,' ')) from TAMBRIN.DS_LEH where areacode = :c1 and lbnum = :c2 and nvl(lbext,'   ') = nvl(:c3,'   ') order by length(lenum), lenum
/
select nvl(lenum,' '),nvl(acr,0),nvl(leflag,0),nvl(plotflg,' '),nvl(int,' '),nvl(stat,' ') from TAMBRIN.DS_LEH where sdate = to_date(:c1,'yyyymmdd')
/
select distinct areacode,lbnum,nvl(lbext,'   ') from TAMBRIN.DS_LEH
/
select nvl(min(minlat),0),nvl(max(maxlat),0),nvl(min(minlon),0),nvl(max(maxlon),0) from TAMBRIN.DS_LBD
/
select nvl(max(refnum),0) from TAMBRIN.DS_SCI
/
insert into DS_SCV values(:c1,:c2,:c3,:c4,:c5)
/
insert into tambrin.kvi_operators values(:c1,:c2,:c3,:c4,:c5,:c6,to_date(:c7,'yyyymmdd'),to_date(:c8,'yyyymmdd'),:c9,:c10)
/
SELECT db_name FROM tambrin.kvi_operators WHERE code = :c3
/
SELECT code FROM TAMBRIN.DS_OPERATORS WHERE OPERATOR = :c3
/
DELETE FROM TAMBRIN.DS_LEH WHERE REFNUM = :B1
/
delete TAMBRIN.TEMP_CASING where REFNUM =4 
/
select refnum from TAMBRIN.TEMP_CASING where REFNUM =4 
/
INSERT INTO TAMBRIN.TEMP_CASING (REFNUM,ERR_MESG)  VALUES ( 4,'bad size ''7-5/8''' )
/
delete TAMBRIN.TEMP_COMPLETION where REFNUM =4 
/
select nvl(surf_lat,0), nvl(surf_long,0)  from TAMBRIN.GULF_MEXICO_WELL_LOC where REFNUM = 4
/
insert into TAMBRIN.DS_WVEL_CNTL values(:c1,:c2,to_date(:c3,'yyyymmdd'))
/
delete DS_WVEL_DATA where refnum = :c1 
/

-- Dropping a dataset's tables
drop sequence TAMBRIN.DS_LEH_seq
/
 drop table DS_SCV
/
 drop table DS_SCI
/
drop table DS_LEL
/
drop table TAMBRIN.DS_LEH
/
drop table DS_LBD
/
drop table DS_WVEL_DATA
/
drop table DS_WVEL_CNTL
/
drop table TAMBRIN.DS_WDIR_SURV
/
drop table TAMBRIN.DS_WDIR_HDR
/
drop table DS_OPERATORS
/
drop table TAMBRIN.DS_WELL_COMMENT
/
commit
/

-- Map forms, field lists and the well manager
SELECT DISTINCT c.stcode, lbnum, lbext, lenum, sdate, baseproj, refnum, opn, NVL(TO_CHAR(edate,'MM/DD/YYYY'),' '), areaname, stat, NVL(leflag, '0') ,NVL(UPPER(plotflg),'N'), NVL(to_char(tdate, 'MM/DD/YYYY'), ' ') FROM TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE l.areacode = c.stcode AND lenum  in (select lenum FROM TAMBRIN.GULF_MEXICO_LEH l where rownum != 0  and  (opn in ('SHELL'))) ORDER BY stcode, lbnum, lbext, sdate desc
/
SELECT DISTINCT c.stcode, lbnum, lbext, lenum, sdate, baseproj, refnum, opn, NVL(TO_CHAR(edate,'MM/DD/YYYY'),' '), areaname, stat, NVL(leflag, '0') ,NVL(UPPER(plotflg),'N'), NVL(to_char(tdate, 'MM/DD/YYYY'), ' ') FROM TAMBRIN.GULF_MEXICO_LEH l, TAMBRIN.GULF_MEXICO_CONNAM2 c WHERE l.areacode = c.stcode AND lenum  IN (SELECT refnum FROM TAMBRIN.tam2000_rpt_refnums WHERE MACHINE_ID = 'PC1-O''BRIEN' AND REPORT_ID = 'LE') ORDER BY stcode, lbnum, lbext, sdate desc
/
SELECT FIELD_NAME, ((PROVED_REM_OIL + PROVED_REM_GAS/6)/DECODE((DISCOVERED_OIL + DISCOVERED_GAS/6), 0, NULL, (DISCOVERED_OIL + DISCOVERED_GAS/6))) FROM TAMBRIN.GULF_MEXICO_FIELD_HDR WHERE rownum != 0
/
select distinct FIELD_NAME from TAMBRIN.GULF_MEXICO_FIELD_HDR where FIELD_NAME is not null and field_name in (select field_name from TAMBRIN.GULF_MEXICO_FIELD_BLOCKS where (areacode, block||block_ext) in (select area, blockext from TAMBRIN.tam2000_tmp_abe where machine_id = 'PC1'))
/
select refnum from TAMBRIN.GULF_MEXICO_LEH where lenum in (select lenum from TAMBRIN.GULF_MEXICO_LPRO group by lenum having avg(OIL_PROD+CONDN_PROD+(GWG_PROD+OWG_PROD)/6) between 100 and 200)
/
select distinct to_char(NSEGNUM) from TAMBRIN.GULF_MEXICO_PLI where NSEGNUM is not null
/
SELECT hdr.FIELD_NAME, sum(nvl(TOTAL_OIL_PROD,0)) FROM TAMBRIN.GULF_MEXICO_FIELD_HDR hdr, TAMBRIN.GULF_MEXICO_FIELD_BLOCKS b where hdr.field_name = b.field_name and nvl(water_depth,0) between 100.000000 and 500.000000 group by hdr.FIELD_NAME
/
select well_id, plgbk_td from TAMBRIN.SCOUT_WEH_HDR where well_id = '177074000000'
/
select table_name from all_tables where table_name = 'DS_WELL_HDR'
/
create table tambrin.DS_well_hdr (refnum NUMBER NOT NULL, well_id VARCHAR(20) NOT NULL, well_type VARCHAR(8), CONSTRAINT pk_DS_well_hdr PRIMARY KEY (refnum) USING INDEX STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0), CONSTRAINT uk_DS_well_hdr UNIQUE (well_id) USING INDEX STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)) STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)
/
create table tambrin.DS_well_loc (refnum NUMBER NOT NULL, priority NUMBER NOT NULL, surf_lat NUMBER, surf_long NUMBER, location_type VARCHAR(3) NOT NULL, CONSTRAINT fk_DS_well_loc FOREIGN KEY (refnum) REFERENCES tambrin.DS_well_hdr (refnum) ON DELETE CASCADE, CONSTRAINT uk_DS_well_loc UNIQUE (refnum,priority) USING INDEX STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)) STORAGE (INITIAL 500k NEXT 500k PCTINCREASE 0)
/
create index tambrin.DS_well_loc_idx1 on tambrin.DS_well_loc (surf_lat,surf_long) STORAGE (INITIAL 100k NEXT 100k PCTINCREASE 0)
/
GRANT SELECT ON tambrin.DS_well_hdr TO PUBLIC
/
create table DS_wdir_hdr (refnum number not null, well_id varchar2(20) not null, entry_date date, rev_date date, last_rev_by varchar2(10), constraint uk_refnum_DS_wdir_hdr UNIQUE (refnum))
/
grant all privileges on DS_wdir_hdr to PUBLIC
/
insert into DS_wdir_hdr values (:c1, :c2, sysdate, sysdate, 'KVClient')
/
delete tambrin.DS_well_hdr where refnum = :c1
/
select nvl(surf_lat,0), nvl(surf_long,0)  from tambrin.DS_well_loc where REFNUM = 4
/
drop table DS_wdir_hdr
/
drop table tambrin.DS_well_loc
/
drop table tambrin.DS_well_hdr
/

-- Texts handed to outside report programs (not run by the database layer)
select well_id from TAMBRIN.GULF_MEXICO_WELL_HDR where GULF_MEXICO_WELL_HDR.revision_date>=trunc(sysdate-7,'ww')**1 
/
select areaname from TAMBRIN.GULF_MEXICO_CONNAM2 ORDER BY TAMBRIN.tam2000_wkscout_sort(TAMBRIN.GULF_MEXICO_CONNAM2.AREANAME)
/
