-- Exploration and development plans of dataset ${DS}: a plan is known by
-- its control code and number (N-1234); its blocks with their surface and
-- bottom-hole leases, and its proposed well sites.

create table ${OWNER}.${DS}_PLANS_HDR (
  PLAN_CONTROL_CODE   VARCHAR2(1) NOT NULL,
  PLAN_CONTROL_NUMBER NUMBER NOT NULL,
  OPERATOR_CODE       NUMBER,
  PLAN_TYPE_CODE      VARCHAR2(4),
  RECEIVED_DATE       DATE,
  PLAN_COORDINATOR    VARCHAR2(2),
  DUE_DATE            DATE,
  ENTRY_DATE          DATE,
  REVISION_DATE       DATE,
  LAST_REVISED_BY     VARCHAR2(10),
  REMARK              VARCHAR2(255)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLANS_HDR_IDX on ${OWNER}.${DS}_PLANS_HDR (PLAN_CONTROL_CODE,PLAN_CONTROL_NUMBER)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLANS_HDR to PUBLIC;

create table ${OWNER}.${DS}_PLANS_BLOCKS (
  PLAN_CONTROL_CODE   VARCHAR2(1) NOT NULL,
  PLAN_CONTROL_NUMBER NUMBER NOT NULL,
  BOTT_LEASE_NUMBER   VARCHAR2(10),
  BOTT_AREA_CODE      VARCHAR2(6),
  BOTT_BLOCK          NUMBER,
  BOTT_BLOCK_EXT      VARCHAR2(3),
  SURF_LEASE_NUMBER   VARCHAR2(10),
  SURF_AREA_CODE      VARCHAR2(6),
  SURF_BLOCK          NUMBER,
  SURF_BLOCK_EXT      VARCHAR2(3)
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLANS_BLOCKS_IDX on ${OWNER}.${DS}_PLANS_BLOCKS (BOTT_AREA_CODE)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLANS_BLOCKS to PUBLIC;

create table ${OWNER}.${DS}_PLANS_SITES (
  PLAN_CONTROL_CODE   VARCHAR2(1) NOT NULL,
  PLAN_CONTROL_NUMBER NUMBER NOT NULL,
  PLAN_SITE_TYPE      VARCHAR2(10),
  PLAN_SITE_NAME      VARCHAR2(10),
  SURF_NS_OFFSET      NUMBER,
  SURF_NS_CODE        VARCHAR2(4),
  SURF_EW_OFFSET      NUMBER,
  SURF_EW_CODE        VARCHAR2(4),
  SURF_AREA_CODE      VARCHAR2(6),
  SURF_BLOCK          NUMBER,
  SURF_BLOCK_EXT      VARCHAR2(3),
  SURF_PROT_NUMBER    VARCHAR2(7),
  SURF_LEASE_NUMBER   VARCHAR2(10),
  SURF_LAT            NUMBER,
  SURF_LONG           NUMBER,
  BOTT_AREA_CODE      VARCHAR2(6),
  BOTT_BLOCK          NUMBER,
  BOTT_BLOCK_EXT      VARCHAR2(3),
  WATER_DEPTH         NUMBER,
  SITE_CANCEL_DATE    DATE
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLANS_SITES_IDX on ${OWNER}.${DS}_PLANS_SITES (PLAN_CONTROL_CODE,PLAN_CONTROL_NUMBER)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLANS_SITES to PUBLIC;

-- Submissions of a plan and the regulator's decision on each.
create table ${OWNER}.${DS}_PLANS_SUBS (
  PLAN_CONTROL_CODE     VARCHAR2(1),
  PLAN_CONTROL_NUMBER   NUMBER,
  SUBMISSION_TYPE       VARCHAR2(1),
  SUBMISSION_DATE       DATE,
  DEEMED_SUBMITTED_DATE DATE,
  NEPA_DET_TYPE         VARCHAR2(4),
  FINAL_ACTION_CODE     VARCHAR2(1),
  FINAL_ACTION_DATE     DATE
) tablespace PROD_DATA storage (initial 50k next 50k pctincrease 10);
create index ${OWNER}.${DS}_PLANS_SUBS_IDX on ${OWNER}.${DS}_PLANS_SUBS (PLAN_CONTROL_CODE,PLAN_CONTROL_NUMBER)
  tablespace PROD_INDEXES storage (initial 50k next 50k pctincrease 10);
grant select on ${OWNER}.${DS}_PLANS_SUBS to PUBLIC;
