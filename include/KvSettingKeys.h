// The settings-key vocabulary: the keys of the settings stores, the fixed
// values stored under some of them, the names of posts, user sets and
// reports, and a few file names and markers.  Every library names its
// settings through these constants, so that a property sheet, a selection
// dialog, a layer and the default builders agree on one key.  The layer
// titles live in the common library's name vocabulary, and the keys of the
// map bounds block in the settings manager.
//
// Identifiers: "KVS_" followed by the text in upper case, every run of
// characters other than letters and digits turned into one "_".  A text
// that occurs again gets "_DUP2", "_DUP3" in header order: the repeats are
// distinct constants with equal texts.  Special names: "$" KVS_DOLLAR, the
// empty text KVS_EMPTY, "##BLANK##" KVS_BLANK, "###-EXT" KVS_NUM_DASH_EXT,
// "###EXT" KVS_NUM_EXT, "EXT-###" KVS_EXT_DASH_NUM, "EXT###" KVS_EXT_NUM.
//
// The first part (439 constants, up to KVS_BLANK) holds the general keys and
// names; a source file that needs only those defines KVS_GENERAL_KEYS_ONLY
// before including this header.  The second part (730 constants) holds the
// keys of the layer dialogs and default builders, grouped by layer.
#pragma once

#include <string>


// A one-character constant
inline const std::string KVS_DOLLAR = "$";

// Map area and block selection: the selected areas and block extensions (with
// "O" and "N" variants), the area option and the block-extension options
inline const std::string KVS_AREA_LIST = "AREA_LIST";
inline const std::string KVS_BEXT_LIST = "BEXT_LIST";
inline const std::string KVS_OAREA_LIST = "OAREA_LIST";
inline const std::string KVS_OBEXT_LIST = "OBEXT_LIST";
inline const std::string KVS_NAREA_LIST = "NAREA_LIST";
inline const std::string KVS_NBEXT_LIST = "NBEXT_LIST";
inline const std::string KVS_AREA_OPTION = "AREA_OPTION";
inline const std::string KVS_AREA_BLOCK_EXT = "AREA_BLOCK_EXT";
inline const std::string KVS_ABE_WE_BOTT_ONLY = "ABE_WE_BOTT_ONLY";

// Program-wide display and behaviour options: background colour and
// brightness indices, memory management, pick style, full-map display mode,
// the logging configuration ("LOG_CONFIG_PARAMS") and automatic refresh
inline const std::string KVS_BACKGRD_COLOR = "BACKGRD_COLOR";
inline const std::string KVS_BACKGRD_BRIGHTNESS_INDEX = "BACKGRD_BRIGHTNESS_INDEX";
inline const std::string KVS_POLYGONFILL_BRIGHTNESS_INDEX = "POLYGONFILL_BRIGHTNESS_INDEX";
inline const std::string KVS_MEMORY_MANAGEMENT = "MEMORY_MANAGEMENT";
inline const std::string KVS_UNIX_STYLE_PICK = "UNIX_STYLE_PICK";
inline const std::string KVS_FULL_MAP_DISP_MODE = "FULL_MAP_DISP_MODE";
inline const std::string KVS_LOG_CONFIG_PARAMS = "LOG_CONFIG_PARAMS";
inline const std::string KVS_AUTO_REFRESH = "AUTO_REFRESH";

// Two dataset names
inline const std::string KVS_GULF_MEXICO = "GULF_MEXICO";
inline const std::string KVS_UQI = "UQI";

// Keys that every layer store uses: the layer switch ("ON_OFF", a boolean
// that says whether the layer is shown), check state, colours ("COLOR" and
// every key containing COLOR hold colour numbers, converted in old-format
// settings files), the datasets and the report format, the dataset
// ("DATASET"), the list of post (label) sets ("POST_LIST", a string vector)
// and their descriptions, the list of user sets, the six run-time flags that
// never enter a settings file, the refresh level, the user-set changed mark,
// select-all, and the list of item ids
inline const std::string KVS_ON_OFF = "ON_OFF";
inline const std::string KVS_CHECK_UNCHECK = "CHECK_UNCHECK";
inline const std::string KVS_COLOR = "COLOR";
inline const std::string KVS_COLOR_TEXT = "COLOR_TEXT";
inline const std::string KVS_LAYER_COLOR = "LAYER_COLOR";
inline const std::string KVS_DATASETS = "DATASETS";
inline const std::string KVS_RPT_FORMAT = "RPT_FORMAT";
inline const std::string KVS_DATASET = "DATASET";
inline const std::string KVS_POST_LIST = "POST_LIST";
inline const std::string KVS_POST_DESC = "POST_DESC";
inline const std::string KVS_USET_LIST = "USET_LIST";
inline const std::string KVS_POST_REQUERY = "POST_REQUERY";
inline const std::string KVS_POST_REBUILD = "POST_REBUILD";
inline const std::string KVS_POST_MODIFY = "POST_MODIFY";
inline const std::string KVS_USET_REQUERY = "USET_REQUERY";
inline const std::string KVS_USET_REBUILD = "USET_REBUILD";
inline const std::string KVS_USET_MODIFY = "USET_MODIFY";
inline const std::string KVS_REFRESH_LEVEL = "REFRESH_LEVEL";
inline const std::string KVS_USET_CHANGED = "USET_CHANGED";
inline const std::string KVS_SELECT_ALL = "SELECT_ALL";
inline const std::string KVS_ITEMID_LIST = "ITEMID_LIST";

// Font size and text placement words
inline const std::string KVS_FONT_SIZE = "FONT_SIZE";
inline const std::string KVS_ABOVE = "ABOVE";
inline const std::string KVS_ON = "ON";
inline const std::string KVS_BELOW = "BELOW";
inline const std::string KVS_LEFT = "LEFT";
inline const std::string KVS_CENTER = "CENTER";
inline const std::string KVS_RIGHT = "RIGHT";
inline const std::string KVS_TOP = "TOP";
inline const std::string KVS_BOTTOM = "BOTTOM";
inline const std::string KVS_TEXT_ON = "TEXT_ON";

// Production and field attributes used by qualifier sets and postings; among
// them "USED_FIELDS" (the string vector of the fields a group uses),
// "CONTROL_TYPE" (the kind of control that wrote a qualifier) and "LAYER_ID"
inline const std::string KVS_TYPE = "TYPE";
inline const std::string KVS_OIL_PROD = "OIL_PROD";
inline const std::string KVS_GAS_PROD = "GAS_PROD";
inline const std::string KVS_WATER_PROD = "WATER_PROD";
inline const std::string KVS_BOE = "BOE";
inline const std::string KVS_GE = "GE";
inline const std::string KVS_AREA_NAME = "AREA_NAME";
inline const std::string KVS_BLK_EXT = "BLK_EXT";
inline const std::string KVS_SELECT = "SELECT";
inline const std::string KVS_REVISION_DATE = "REVISION_DATE";
inline const std::string KVS_PROD_DATE = "PROD_DATE";
inline const std::string KVS_LINE_WIDTH = "LINE_WIDTH";
inline const std::string KVS_LINE_TYPE = "LINE_TYPE";
inline const std::string KVS_WATER_DEPTH = "WATER_DEPTH";
inline const std::string KVS_DATE_FORMAT = "DATE_FORMAT";
inline const std::string KVS_MINIMUM = "MINIMUM";
inline const std::string KVS_MAXIMUM = "MAXIMUM";
inline const std::string KVS_COLUMN_NAME = "COLUMN_NAME";
inline const std::string KVS_TABLE_NAME = "TABLE_NAME";
inline const std::string KVS_USED_FIELDS = "USED_FIELDS";
inline const std::string KVS_LAYER_ID = "LAYER_ID";
inline const std::string KVS_FIELD_NAME = "FIELD_NAME";
inline const std::string KVS_PROS_NAME = "PROS_NAME";
inline const std::string KVS_OPERATOR = "OPERATOR";
inline const std::string KVS_PARTNER = "PARTNER";
inline const std::string KVS_CONTROL_TYPE = "CONTROL_TYPE";
inline const std::string KVS_HYDROCARBON_TYPE = "HYDROCARBON_TYPE";
inline const std::string KVS_OIL_CUM_PROD = "OIL_CUM_PROD";
inline const std::string KVS_GAS_CUM_PROD = "GAS_CUM_PROD";
inline const std::string KVS_WATER_CUM_PROD = "WATER_CUM_PROD";
inline const std::string KVS_OIL_DAILY_PROD = "OIL_DAILY_PROD";
inline const std::string KVS_GAS_DAILY_PROD = "GAS_DAILY_PROD";
inline const std::string KVS_WATER_DAILY_PROD = "WATER_DAILY_PROD";
inline const std::string KVS_ORIG_OIL_IN_PLACE = "ORIG_OIL_IN_PLACE";
inline const std::string KVS_REM_OIL_IN_PLACE = "REM_OIL_IN_PLACE";
inline const std::string KVS_ORIG_GAS_IN_PLACE = "ORIG_GAS_IN_PLACE";
inline const std::string KVS_REM_GAS_IN_PLACE = "REM_GAS_IN_PLACE";
inline const std::string KVS_REM_BOE_RATIO = "REM_BOE_RATIO";
inline const std::string KVS_GEOAGE = "GEOAGE";
inline const std::string KVS_DRIVE_MECH = "DRIVE_MECH";
inline const std::string KVS_DEP_MODE = "DEP_MODE";
inline const std::string KVS_AVG_DEPTH = "AVG_DEPTH";
inline const std::string KVS_PROD_AREA = "PROD_AREA";
inline const std::string KVS_INIT_TEMP = "INIT_TEMP";
inline const std::string KVS_INIT_PRESS = "INIT_PRESS";
inline const std::string KVS_WATER_SAT = "WATER_SAT";
inline const std::string KVS_GAS_SAT = "GAS_SAT";
inline const std::string KVS_OIL_SAT = "OIL_SAT";
inline const std::string KVS_API_GRAVITY = "API_GRAVITY";
inline const std::string KVS_PAY = "PAY";
inline const std::string KVS_PERMEABILITY = "PERMEABILITY";
inline const std::string KVS_POROSITY = "POROSITY";
inline const std::string KVS_GSPGR = "GSPGR";
inline const std::string KVS_DISC_YEAR = "DISC_YEAR";
inline const std::string KVS_GAS_OIL_RATIO = "GAS-OIL_RATIO";
inline const std::string KVS_OIL_RECOVERY_EFF = "OIL_RECOVERY_EFF";
inline const std::string KVS_GAS_RECOVERY_EFF = "GAS_RECOVERY_EFF";

// Placement positions on the map and on its border
inline const std::string KVS_CENTER_DUP2 = "CENTER";
inline const std::string KVS_TOP_CENTER = "TOP_CENTER";
inline const std::string KVS_TOP_RIGHT = "TOP_RIGHT";
inline const std::string KVS_TOP_LEFT = "TOP_LEFT";
inline const std::string KVS_BOTTOM_CENTER = "BOTTOM_CENTER";
inline const std::string KVS_BOTTOM_RIGHT = "BOTTOM_RIGHT";
inline const std::string KVS_BOTTOM_LEFT = "BOTTOM_LEFT";
inline const std::string KVS_BEGINNING = "BEGINNING";
inline const std::string KVS_END = "END";
inline const std::string KVS_UPPER_RIGHT_BORDER = "UPPER_RIGHT(BORDER)";
inline const std::string KVS_UPPER_LEFT_BORDER = "UPPER_LEFT(BORDER)";
inline const std::string KVS_LOWER_RIGHT_BORDER = "LOWER_RIGHT(BORDER)";
inline const std::string KVS_LOWER_LEFT_BORDER = "LOWER_LEFT(BORDER)";
inline const std::string KVS_CENTER_MAP = "CENTER(MAP)";
inline const std::string KVS_TOP_MAP = "TOP(MAP)";
inline const std::string KVS_BOTTOM_MAP = "BOTTOM(MAP)";
inline const std::string KVS_LEFT_MAP = "LEFT(MAP)";
inline const std::string KVS_RIGHT_MAP = "RIGHT(MAP)";
inline const std::string KVS_UPPER_RIGHT_MAP = "UPPER_RIGHT(MAP)";
inline const std::string KVS_UPPER_LEFT_MAP = "UPPER_LEFT(MAP)";
inline const std::string KVS_LOWER_LEFT_MAP = "LOWER_LEFT(MAP)";
inline const std::string KVS_LOWER_RIGHT_MAP = "LOWER_RIGHT(MAP)";

// Map, query and file options: UTM zone, map projection and feet, query
// filter and list file of a qualifier set, data buffer, user culture
// descriptions, DXF colour file, export and import file types, fonts,
// land-culture classes, imported files and clipping
inline const std::string KVS_PROJ_UTM_ZONE = "PROJ_UTM_ZONE";
inline const std::string KVS_USE_ORIG_COLOR = "USE_ORIG_COLOR";
inline const std::string KVS_MAP_AUTO_DATA = "MAP_AUTO_DATA";
inline const std::string KVS_CONV_FACTOR = "CONV_FACTOR";
inline const std::string KVS_QUERY_FILTER = "QUERY_FILTER";
inline const std::string KVS_LIST_FILE = "LIST_FILE";
inline const std::string KVS_FILE_PATH = "FILE_PATH";
inline const std::string KVS_DIGITAL_TV_OPTION = "DIGITAL_TV_OPTION";
inline const std::string KVS_DATABUFF_ON = "DATABUFF_ON";
inline const std::string KVS_CLEAR_DATABUFF = "CLEAR_DATABUFF";
inline const std::string KVS_POINT_LAT = "POINT_LAT";
inline const std::string KVS_POINT_LON = "POINT_LON";
inline const std::string KVS_DOWN_FLAG = "DOWN_FLAG";
inline const std::string KVS_RPT_USE_MAP_PROJ = "RPT_USE_MAP_PROJ";
inline const std::string KVS_MAP_PROJECTION = "MAP_PROJECTION";
inline const std::string KVS_MAP_FEET = "MAP_FEET";
inline const std::string KVS_EXP_USER_CULT_DESC = "EXP_USER_CULT_DESC";
inline const std::string KVS_USER_CULT_DESC_FILE = "USER_CULT_DESC_FILE";
inline const std::string KVS_USER_DXF_COLOR = "USER_DXF_COLOR";
inline const std::string KVS_USER_DXF_COLOR_FILE = "USER_DXF_COLOR_FILE";
inline const std::string KVS_EXPORT_FILE_TYPE = "EXPORT_FILE_TYPE";
inline const std::string KVS_EXPORT_FILE_HEADER = "EXPORT_FILE_HEADER";
inline const std::string KVS_IMPORT_FILE_TYPE = "IMPORT_FILE_TYPE";
inline const std::string KVS_PLATFORM_REMOVAL_DATE = "PLATFORM_REMOVAL_DATE";
inline const std::string KVS_OPEN_NBL = "OPEN_NBL";
inline const std::string KVS_FONT_USED = "FONT_USED";
inline const std::string KVS_LANDCULTURE_POLITICAL_CLASS = "LANDCULTURE_POLITICAL_CLASS";
inline const std::string KVS_LANDCULTURE_RAILROAD_CLASS = "LANDCULTURE_RAILROAD_CLASS";
inline const std::string KVS_LANDCULTURE_WATERFEATURE = "LANDCULTURE_WATERFEATURE";
inline const std::string KVS_LANDCULTURE_UTILITY = "LANDCULTURE_UTILITY";
inline const std::string KVS_LANDCULTURE_TRANSPORTATION = "LANDCULTURE_TRANSPORTATION";
inline const std::string KVS_LANDCULTURE_MISC = "LANDCULTURE_MISC";
inline const std::string KVS_IMPORTED_FILES = "IMPORTED_FILES";
inline const std::string KVS_IMPORTED_EXT = "IMPORTED_EXT";
inline const std::string KVS_CLIP = "CLIP";

// Culture, pipeline and seismic survey qualifiers, and the latitude and
// longitude limits
inline const std::string KVS_AREA_NAME_DUP2 = "AREA_NAME";
inline const std::string KVS_AREA_CODE = "AREA_CODE";
inline const std::string KVS_PIPE_STATUS = "PIPE_STATUS";
inline const std::string KVS_PIPE_NPRODCODE = "PIPE_NPRODCODE";
inline const std::string KVS_SURVEY_NAME = "SURVEY_NAME";
inline const std::string KVS_CONTRACTOR = "CONTRACTOR";
inline const std::string KVS_SHOT_BY = "SHOT_BY";
inline const std::string KVS_PROC_BY = "PROC_BY";
inline const std::string KVS_SORT_FLAG_1 = "SORT_FLAG_1";
inline const std::string KVS_SORT_FLAG_2 = "SORT_FLAG_2";
inline const std::string KVS_SORT_FLAG_3 = "SORT_FLAG_3";
inline const std::string KVS_SURVEY_STATUS = "SURVEY_STATUS";
inline const std::string KVS_OWNERSHIP = "OWNERSHIP";
inline const std::string KVS_DATE_SHOT = "DATE_SHOT";
inline const std::string KVS_DATE_PROCESSED = "DATE_PROCESSED";
inline const std::string KVS_ENTRY_DATE = "ENTRY_DATE";
inline const std::string KVS_REVISION_DATE_DUP2 = "REVISION_DATE";
inline const std::string KVS_MAX_LAT = "MAX_LAT";
inline const std::string KVS_MIN_LAT = "MIN_LAT";
inline const std::string KVS_MAX_LON = "MAX_LON";
inline const std::string KVS_MIN_LON = "MIN_LON";

// Qualifiers of 2-D seismic lines
inline const std::string KVS_2D_LINENUM = "2D_LINENUM";
inline const std::string KVS_2D_LINE_PREFIX = "2D_LINE_PREFIX";
inline const std::string KVS_2D_CONTRACTOR = "2D_CONTRACTOR";
inline const std::string KVS_2D_IDENTIFIER = "2D_IDENTIFIER";
inline const std::string KVS_2D_SORT_FLAG1 = "2D_SORT_FLAG1";
inline const std::string KVS_2D_SORT_FLAG3 = "2D_SORT_FLAG3";
inline const std::string KVS_2D_LAT = "2D_LAT";
inline const std::string KVS_2D_LON = "2D_LON";
inline const std::string KVS_2D_ENTRY_DATE = "2D_ENTRY_DATE";
inline const std::string KVS_2D_POS_INC = "2D_POS_INC";
inline const std::string KVS_2D_NEG_INC = "2D_NEG_INC";
inline const std::string KVS_2D_LINE_DIRECTION = "2D_LINE_DIRECTION";
inline const std::string KVS_2D_LINE_CONTRACTOR = "2D_LINE_CONTRACTOR";
inline const std::string KVS_2D_AC_DEL_FLAG = "2D_AC_DEL_FLAG";
inline const std::string KVS_2D_PRE_POST_PLOT = "2D_PRE_POST_PLOT";
inline const std::string KVS_2D_REVISION_TYPE = "2D_REVISION_TYPE";
inline const std::string KVS_2D_SORT_FLAG2 = "2D_SORT_FLAG2";
inline const std::string KVS_2D_SOURCE_TYPE = "2D_SOURCE_TYPE";
inline const std::string KVS_2D_REV_DATE = "2D_REV_DATE";
inline const std::string KVS_2D_SHOT_DATE = "2D_SHOT_DATE";
inline const std::string KVS_2D_POS_FUDGE = "2D_POS_FUDGE";
inline const std::string KVS_2D_NEG_FUDGE = "2D_NEG_FUDGE";

// Well qualifiers and well report checks
inline const std::string KVS_WELL_ID = "WELL_ID";
inline const std::string KVS_WELL_OP = "WELL_OP";
inline const std::string KVS_OP_NAM = "OP_NAM";
inline const std::string KVS_OP_CODE = "OP_CODE";
inline const std::string KVS_WELL_OCS = "WELL_OCS";
inline const std::string KVS_WELL_SOURCE = "WELL_SOURCE";
inline const std::string KVS_WELL_TYPE = "WELL_TYPE";
inline const std::string KVS_LEASE_TYPE = "LEASE_TYPE";
inline const std::string KVS_FIELD_TYPE = "FIELD_TYPE";
inline const std::string KVS_WELL_NAME = "WELL_NAME";
inline const std::string KVS_WELL_NUM = "WELL_NUM";
inline const std::string KVS_LAT_BOUND = "LAT_BOUND";
inline const std::string KVS_LON_BOUND = "LON_BOUND";
inline const std::string KVS_MEASURED_DEPTH = "MEASURED_DEPTH";
inline const std::string KVS_TOTAL_VERT_DEPTH = "TOTAL_VERT_DEPTH";
inline const std::string KVS_SPUD_DATE = "SPUD_DATE";
inline const std::string KVS_DIZI_DATE = "DIZI_DATE";
inline const std::string KVS_PROP_TVD = "PROP_TVD";
inline const std::string KVS_MUD_WEIGHT = "MUD_WEIGHT";
inline const std::string KVS_SEARCH_STRING = "SEARCH_STRING";
inline const std::string KVS_WELL_CLASS = "WELL_CLASS";
inline const std::string KVS_RPT_STATUS = "RPT_STATUS";
inline const std::string KVS_CHECK_DIR = "CHECK_DIR";
inline const std::string KVS_CHECK_LOGS = "CHECK_LOGS";
inline const std::string KVS_CHECK_TOPS = "CHECK_TOPS";
inline const std::string KVS_CHECK_VEL = "CHECK_VEL";
inline const std::string KVS_CHECK_DIZI = "CHECK_DIZI";
inline const std::string KVS_CHECK_TEST = "CHECK_TEST";
inline const std::string KVS_CHECK_IMAGE = "CHECK_IMAGE";
inline const std::string KVS_DAY = "DAY";
inline const std::string KVS_MONTH = "MONTH";
inline const std::string KVS_YEAR = "YEAR";
inline const std::string KVS_TOTAL = "TOTAL";
inline const std::string KVS_WELL_PROSPECT = "WELL_PROSPECT";

// Lease qualifiers and lease posting: status, sale, terms, company and lessee
// matching, lessee and percentage columns, bonus and text options
inline const std::string KVS_UNIT = "UNIT";
inline const std::string KVS_LEASE_STATUS = "LEASE_STATUS";
inline const std::string KVS_SALE_NAME = "SALE_NAME";
inline const std::string KVS_LEASE_TERM = "LEASE_TERM";
inline const std::string KVS_MINERAL_COVERAGE = "MINERAL_COVERAGE";
inline const std::string KVS_PLANNING_AREA = "PLANNING_AREA";
inline const std::string KVS_COMPANY_NAME = "COMPANY_NAME";
inline const std::string KVS_LESSEE_NAME = "LESSEE_NAME";
inline const std::string KVS_ORDER_4 = "ORDER_4";
inline const std::string KVS_OCS_NUMBER = "OCS_NUMBER";
inline const std::string KVS_BONUS_PER_ACRE = "BONUS_PER_ACRE";
inline const std::string KVS_BONUS_PAID = "BONUS_PAID";
inline const std::string KVS_SALE_DATE = "SALE_DATE";
inline const std::string KVS_EFFECTIVE_DATE = "EFFECTIVE_DATE";
inline const std::string KVS_STATUS_DATE = "STATUS_DATE";
inline const std::string KVS_EXPIRATION_DATE = "EXPIRATION_DATE";
inline const std::string KVS_TERMINATION_DATE = "TERMINATION_DATE";
inline const std::string KVS_CASINGHEAD_PROD = "CASINGHEAD_PROD";
inline const std::string KVS_CONDENSATE_PROD = "CONDENSATE_PROD";
inline const std::string KVS_PRODUCTION_TERM = "PRODUCTION_TERM";
inline const std::string KVS_PRODUCTION_EXCLUDE = "PRODUCTION_EXCLUDE";
inline const std::string KVS_REGULAR_LEASE_BOUNDS = "REGULAR_LEASE_BOUNDS";
inline const std::string KVS_LEASE_BOUND_WIDTH = "LEASE_BOUND_WIDTH";
inline const std::string KVS_LEASE_BOUND_TYPE = "LEASE_BOUND_TYPE";
inline const std::string KVS_LEASE_BOUND_COLOR = "LEASE_BOUND_COLOR";
inline const std::string KVS_DETAIL_TEXT = "DETAIL_TEXT";
inline const std::string KVS_SCALE_TEXT = "SCALE_TEXT";
inline const std::string KVS_LEASE_BONUS = "LEASE_BONUS";
inline const std::string KVS_PERCENT_DECIMAL_PLACES = "PERCENT_DECIMAL_PLACES";
inline const std::string KVS_ABBREVIATE_STATUS = "ABBREVIATE_STATUS";
inline const std::string KVS_ABBREVIATE_NAME = "ABBREVIATE_NAME";
inline const std::string KVS_POST_SPECIAL_LEASES = "POST_SPECIAL_LEASES";
inline const std::string KVS_NBL_HEIGHT = "NBL_HEIGHT";
inline const std::string KVS_NBL_COLOR = "NBL_COLOR";
inline const std::string KVS_NBL_WEIGHT = "NBL_WEIGHT";
inline const std::string KVS_LEASE_COLOR_FILL = "LEASE_COLOR_FILL";
inline const std::string KVS_POST_TEXT = "POST_TEXT";
inline const std::string KVS_FEDERAL_LEASES = "FEDERAL_LEASES";
inline const std::string KVS_STATE_LEASES = "STATE_LEASES";
inline const std::string KVS_QUALIFIER_SETS = "QUALIFIER_SETS";
inline const std::string KVS_DESCRIPTION = "DESCRIPTION";
inline const std::string KVS_LEASE_PROP_BLOCK_HOR_LOC = "LEASE_PROP_BLOCK_HOR_LOC";
inline const std::string KVS_LEASE_PROP_BLOCK_VER_LOC = "LEASE_PROP_BLOCK_VER_LOC";
inline const std::string KVS_VERTICAL_JUSTIFICATION = "VERTICAL_JUSTIFICATION";
inline const std::string KVS_HORIZONTAL_JUSTIFICATION = "HORIZONTAL_JUSTIFICATION";
inline const std::string KVS_TEXT_HEIGHT = "TEXT_HEIGHT";
inline const std::string KVS_TEXT_WEIGHT = "TEXT_WEIGHT";
inline const std::string KVS_VERTICAL_OFFSET = "VERTICAL_OFFSET";
inline const std::string KVS_HORIZONTAL_OFFSET = "HORIZONTAL_OFFSET";
inline const std::string KVS_TEXT_COLOR = "TEXT_COLOR";
inline const std::string KVS_ZV_TEXT_COLOR = "ZV_TEXT_COLOR";
inline const std::string KVS_COMPANY_MATCH_OPERATOR = "COMPANY_MATCH_OPERATOR";
inline const std::string KVS_COMPANY_MATCH_LESSEE = "COMPANY_MATCH_LESSEE";
inline const std::string KVS_COMPANY_MATCH_BID = "COMPANY_MATCH_BID";
inline const std::string KVS_COMPANY_MATCH_OPERATING_RIGHTS = "COMPANY_MATCH_OPERATING_RIGHTS";
inline const std::string KVS_COMPANY_MATCH_DESIGNATED_OPERATOR = "COMPANY_MATCH_DESIGNATED_OPERATOR";
inline const std::string KVS_LESSEE_MATCH_HIGH_PERCENT = "LESSEE_MATCH_HIGH_PERCENT";
inline const std::string KVS_LESSEE_MATCH_ANY_PERCENT = "LESSEE_MATCH_ANY_PERCENT";
inline const std::string KVS_LESSEE_MATCH_OR = "LESSEE_MATCH_OR";
inline const std::string KVS_LESSEE_MATCH_AND = "LESSEE_MATCH_AND";
inline const std::string KVS_LESSEE_MATCH_SPECIFY_PERCENT = "LESSEE_MATCH_SPECIFY_PERCENT";
inline const std::string KVS_LESSEE_MATCH_MIN_PERCENT = "LESSEE_MATCH_MIN_PERCENT";
inline const std::string KVS_LESSEE_MATCH_MAX_PERCENT = "LESSEE_MATCH_MAX_PERCENT";
inline const std::string KVS_LEASE_ID = "LEASE_ID";
inline const std::string KVS_BONUS = "BONUS";
inline const std::string KVS_STATUS = "STATUS";
inline const std::string KVS_TERM_DATE = "TERM_DATE";
inline const std::string KVS_BONUS_ACRES = "BONUS/ACRES";
inline const std::string KVS_ACRES = "ACRES";
inline const std::string KVS_MINERAL = "MINERAL";
inline const std::string KVS_LESSEE_PERCENT = "LESSEE_&_PERCENT";
inline const std::string KVS_LESSEE_PERCENT1 = "LESSEE_&_PERCENT1";
inline const std::string KVS_LESSEE_PERCENT2 = "LESSEE_&_PERCENT2";
inline const std::string KVS_LESSEE_PERCENT3 = "LESSEE_&_PERCENT3";
inline const std::string KVS_LESSEE_PERCENT4 = "LESSEE_&_PERCENT4";
inline const std::string KVS_LESSEE_PERCENT5 = "LESSEE_&_PERCENT5";
inline const std::string KVS_LESSEE_PERCENT6 = "LESSEE_&_PERCENT6";
inline const std::string KVS_LESSEE_PERCENT7 = "LESSEE_&_PERCENT7";
inline const std::string KVS_LESSEE_PERCENT8 = "LESSEE_&_PERCENT8";
inline const std::string KVS_LESSEE_PERCENT9 = "LESSEE_&_PERCENT9";
inline const std::string KVS_LESSEE_PERCENT10 = "LESSEE_&_PERCENT10";
inline const std::string KVS_NUM_OF_LESSEE_PERCENT = "NUM_OF_LESSEE_&_PERCENT";
inline const std::string KVS_HORIZONTAL_OFFSET_DUP2 = "HORIZONTAL_OFFSET";
inline const std::string KVS_DESCRIPTIVE_NAME = "DESCRIPTIVE_NAME";
inline const std::string KVS_INACTIVE_LEASE_DARK_COLOR = "INACTIVE_LEASE_DARK_COLOR";

// Multiple-data selections
inline const std::string KVS_MUL_DATATYPE = "MUL_DATATYPE";
inline const std::string KVS_MUL_WELL = "MUL_WELL";
inline const std::string KVS_MUL_WELLDIR = "MUL_WELLDIR";
inline const std::string KVS_MUL_WELLLOG = "MUL_WELLLOG";
inline const std::string KVS_MUL_WELLTOP = "MUL_WELLTOP";
inline const std::string KVS_MUL_WELLVEL = "MUL_WELLVEL";
inline const std::string KVS_MUL_WELLCOMP = "MUL_WELLCOMP";
inline const std::string KVS_MUL_WELLPROD = "MUL_WELLPROD";
inline const std::string KVS_MUL_WELLTEST = "MUL_WELLTEST";
inline const std::string KVS_MUL_LOGIMAGE = "MUL_LOGIMAGE";
inline const std::string KVS_MUL_WELLBHP = "MUL_WELLBHP";

// Bid qualifiers
inline const std::string KVS_BLOCK_NUMBER = "BLOCK_NUMBER";
inline const std::string KVS_EXTENSION = "EXTENSION";
inline const std::string KVS_AREA_CODE_DUP2 = "AREA_CODE";
inline const std::string KVS_REFNUM = "REFNUM";
inline const std::string KVS_SALE_NAME_DUP2 = "SALE_NAME";
inline const std::string KVS_SALE_DATE_DUP2 = "SALE_DATE";
inline const std::string KVS_BIDDER = "BIDDER";
inline const std::string KVS_GROUP = "GROUP";
inline const std::string KVS_BID_PERCENT = "BID_PERCENT";
inline const std::string KVS_TOTAL_BID = "TOTAL_BID";
inline const std::string KVS_BID_PER_ACRE = "BID_PER_ACRE";
inline const std::string KVS_LEASE = "LEASE";

// Field, sand, pool, play and reservoir qualifiers
inline const std::string KVS_STAT_OF_FIELD = "STAT_OF_FIELD";
inline const std::string KVS_TRAP_TYPE = "TRAP_TYPE";
inline const std::string KVS_DATE_OF_INIT_PROD = "DATE_OF_INIT_PROD";
inline const std::string KVS_DATE_OF_FINAL_PROD = "DATE_OF_FINAL_PROD";
inline const std::string KVS_FROM_FIELD = "FROM_FIELD";
inline const std::string KVS_FIELD_COLOR = "FIELD_COLOR";
inline const std::string KVS_FIELD_LINEWIDTH = "FIELD_LINEWIDTH";
inline const std::string KVS_FIELD_TEXTHT = "FIELD_TEXTHT";
inline const std::string KVS_FIELD_POSTTEXT = "FIELD_POSTTEXT";
inline const std::string KVS_FIELD_SCALETEXT = "FIELD_SCALETEXT";
inline const std::string KVS_FIELD_TEXTOPTION = "FIELD_TEXTOPTION";
inline const std::string KVS_SAND_NAME = "SAND_NAME";
inline const std::string KVS_FROM_SAND = "FROM_SAND";
inline const std::string KVS_POOL_NAME = "POOL_NAME";
inline const std::string KVS_PLAY_NAME = "PLAY_NAME";
inline const std::string KVS_OIL_REMAINING = "OIL_REMAINING";
inline const std::string KVS_GAS_REMAINING = "GAS_REMAINING";
inline const std::string KVS_AREA_EXTENT = "AREA_EXTENT";
inline const std::string KVS_CONDENSATE_YIELD = "CONDENSATE_YIELD";
inline const std::string KVS_FROM_POOL = "FROM_POOL";
inline const std::string KVS_FROM_PLAY = "FROM_PLAY";
inline const std::string KVS_RES_NAME = "RES_NAME";
inline const std::string KVS_MAX_PERMEABILITY = "MAX_PERMEABILITY";
inline const std::string KVS_MIN_PERMEABILITY = "MIN_PERMEABILITY";
inline const std::string KVS_MAX_POROSITY = "MAX_POROSITY";
inline const std::string KVS_MIN_POROSITY = "MIN_POROSITY";
inline const std::string KVS_NET_OIL_PAY_THICK = "NET_OIL_PAY_THICK";
inline const std::string KVS_GROSS_OIL_PAY_THICK = "GROSS_OIL_PAY_THICK";
inline const std::string KVS_NET_GAS_PAY_THICK = "NET_GAS_PAY_THICK";
inline const std::string KVS_GROSS_GAS_PAY_THICK = "GROSS_GAS_PAY_THICK";
inline const std::string KVS_INIT_GOR = "INIT_GOR";
inline const std::string KVS_PROD_GOR = "PROD_GOR";
inline const std::string KVS_FROM_RES = "FROM_RES";

// Names of posts and user sets and their defaults: the name stems "USET#" and
// "Post#" to which a number is added, the default post and map names, the
// first post and user set, an empty text, and a composed key of a user set
// inside a post
inline const std::string KVS_USET = "USET#";
inline const std::string KVS_POST = "Post#";
inline const std::string KVS_DEFAULT = "Default";
inline const std::string KVS_MAP1 = "Map1";
inline const std::string KVS_POST_1 = "Post#1";
inline const std::string KVS_USET_1 = "USET#1";
inline const std::string KVS_EMPTY = "";
inline const std::string KVS_USET_0 = "USET#0";
inline const std::string KVS_USET_0_DUP2 = "USET#0";
inline const std::string KVS_DEF_DLG = "DEF_DLG";
inline const std::string KVS_MUL_LESSEE = "MUL_LESSEE";
inline const std::string KVS_MUL_LEASEOPT = "MUL_LEASEOPT";
inline const std::string KVS_MUL_LEASEPRO = "MUL_LEASEPRO";
inline const std::string KVS_POST_1_USET_1 = "Post#1\\USET#1";

// Report names
inline const std::string KVS_LIST_REPORT = "List Report";
inline const std::string KVS_DEFAULT_REPORT = "Default Report";
inline const std::string KVS_PDF_REPORT = "PDF Report";
inline const std::string KVS_HTML_REPORT = "HTML Report";
inline const std::string KVS_WELL_HEADER_REPORT = "Well Header Report";
inline const std::string KVS_LEH_INFO_REPORT = "Leh Info Report";
inline const std::string KVS_LEH_HISTORIC_REPORT = "Leh Historic Report";
inline const std::string KVS_LEASE_OWNERSHIP_REPORT = "Lease Ownership Report";
inline const std::string KVS_NET_PRODUCTION_REPORT = "Net Production Report";
inline const std::string KVS_GROSS_PRODUCTION_REPORT = "Gross Production Report";
inline const std::string KVS_LEASE_PRODUCTION_REPORT = "Lease Production Report";
inline const std::string KVS_LEASE_PRODUCTION_GRAPH_REPORT = "Lease Production Graph Report";
inline const std::string KVS_LEASE_HEADER_REPORT = "Lease Header Report";
inline const std::string KVS_OPEN_BLOCK_REPORT = "Open Block Report";
inline const std::string KVS_COLOR_FILL_LEASE_MAP = "Color Fill Lease Map";
inline const std::string KVS_FULL_LEASE_REPORT = "Full Lease Report";
inline const std::string KVS_DRILLING_REPORT = "Drilling Report";
inline const std::string KVS_SCOUT_TICKET = "Scout Ticket";
inline const std::string KVS_HIGH_BIDDER = "High Bidder";
inline const std::string KVS_LOST_BIDS = "Lost Bids";
inline const std::string KVS_SALE_SUMMARY = "Sale Summary";
inline const std::string KVS_TOP_BIDDERS = "Top Bidders";
inline const std::string KVS_LESSEE_REPORT = "Lessee Report";
inline const std::string KVS_OPERATING_RIGHT_REPORT = "Operating Right Report";
inline const std::string KVS_DESIGNATED_OPERATOR_REPORT = "Designated Operator Report";
inline const std::string KVS_LEASE_STATISTICS = "Lease Statistics";
inline const std::string KVS_LEASE_REMARKS = "Lease Remarks";
inline const std::string KVS_LESSEE_SUMMARY_REPORT = "Lessee Summary Report";
inline const std::string KVS_OP_RIGHT_SUMMARY_REPORT = "Op Right Summary Report";
inline const std::string KVS_DES_OPERATOR_SUMMARY_REPORT = "Des Operator Summary Report";
inline const std::string KVS_LEASE_STAT_SUMMARY_REPORT = "Lease Stat Summary Report";
inline const std::string KVS_LEASE_REMARK_SUMMARY_REPORT = "Lease Remark Summary Report";
inline const std::string KVS_LEASE_PROD_SUMMARY_REPORT = "Lease Prod Summary Report";
inline const std::string KVS_LEASE_PROD_GRAPH_SUMMARY_REPORT = "Lease Prod Graph Summary Report";

// Report server name, the log-image and server settings files, and the switch
// of all report layers
inline const std::string KVS_SERVER_NAME = "SERVER_NAME";
inline const std::string KVS_LOGIMAGE_TSF = "logimage.tsf";
inline const std::string KVS_SERVER_TSF = "server.tsf";
inline const std::string KVS_ALL_REPORT_LAYER_ON_OFF = "All Report Layer On_Off";

// Depth interval keys of 3-D maps
inline const std::string KVS_XY_Z_INTERVAL = "XY_Z_INTERVAL";
inline const std::string KVS_LAYER_DEPTH = "LAYER_DEPTH";
inline const std::string KVS_USET_DEPTH = "USET_DEPTH";

// The empty-value marker of the settings text file and the merge argument of
// the reader
inline const std::string KVS_BLANK = "##BLANK##";

#ifndef KVS_GENERAL_KEYS_ONLY

// Second part: selection-dialog defaults, qualifier-set names, symbol and
// text posting options, and lease posting options
inline const std::string KVS_SET_DEFAULT_TEMPLATE_DS = "SET_DEFAULT_TEMPLATE_DS";
inline const std::string KVS_WIDTH = "WIDTH";
inline const std::string KVS_ALL_QUALIFIERS = "ALL_QUALIFIERS";
inline const std::string KVS_SELECT_QUALIFIER = "SELECT_QUALIFIER";
inline const std::string KVS_TEMP_USET_LIST = "TEMP_USET_LIST";
inline const std::string KVS_QUAL_NAME = "QUAL_NAME";
inline const std::string KVS_POST_SYMBOL = "POST_SYMBOL";
inline const std::string KVS_SYMBOL_INCREMENT = "SYMBOL_INCREMENT";
inline const std::string KVS_FIELDS_POST_PROD_DATA = "FIELDS_POST_PROD_DATA";
inline const std::string KVS_VERTICAL_OFFSET_DIRECTION = "VERTICAL_OFFSET_DIRECTION";
inline const std::string KVS_APPLY_CUSTOM_OFFSET = "APPLY_CUSTOM_OFFSET";
inline const std::string KVS_PREVIEW_SCALE = "PREVIEW_SCALE";
inline const std::string KVS_USE_MAPSCALE_FOR_PREVIEW = "USE_MAPSCALE_FOR_PREVIEW";
inline const std::string KVS_LEASE_SELECT_USER_OPTABLE = "LEASE_SELECT_USER_OPTABLE";
inline const std::string KVS_LEASE_USER_OPERATOR_TABLE = "LEASE_USER_OPERATOR_TABLE";
inline const std::string KVS_LEASE_OP_ABBR_SELECT = "LEASE_OP_ABBR_SELECT";
inline const std::string KVS_APPLY_TO_ALL = "APPLY_TO_ALL";
inline const std::string KVS_LEASE_CHECKFIT = "LEASE_CHECKFIT";
inline const std::string KVS_POST_TEXT_CENTER = "POST_TEXT_CENTER";

// Plan posting and symbol-text options
inline const std::string KVS_LEASEBLOCKS_CHECKFIT = "LEASEBLOCKS_CHECKFIT";
inline const std::string KVS_PLANS_SELECT_USER_OPTABLE = "PLANS_SELECT_USER_OPTABLE";
inline const std::string KVS_PLANS_USER_OPERATOR_TABLE = "PLANS_USER_OPERATOR_TABLE";
inline const std::string KVS_SYMTXT_CHOSEN_TEXTS = "SYMTXT_CHOSEN_TEXTS";
inline const std::string KVS_SYMTXT_CHOSEN_TEXTS_OLD = "SYMTXT_CHOSEN_TEXTS_OLD";
inline const std::string KVS_SYMTXT_OFFSET = "SYMTXT_OFFSET";
inline const std::string KVS_SYMTXT_HEIGHT = "SYMTXT_HEIGHT";
inline const std::string KVS_SYMTXT_WEIGHT = "SYMTXT_WEIGHT";
inline const std::string KVS_SYMTXT_COLOR = "SYMTXT_COLOR";
inline const std::string KVS_SYMTXT_HORIZ_JUST = "SYMTXT_HORIZ_JUST";
inline const std::string KVS_POST_SYMBOL_TEXT = "POST_SYMBOL_TEXT";
inline const std::string KVS_SYMBOL_TEXT_INCREMENT = "SYMBOL_TEXT_INCREMENT";
inline const std::string KVS_PLOT_TEXT = "PLOT_TEXT";

// Pipeline qualifiers and posting options
inline const std::string KVS_PIPE_SELECT_USER_OPTABLE = "PIPE_SELECT_USER_OPTABLE";
inline const std::string KVS_PIPE_USER_OPERATOR_TABLE = "PIPE_USER_OPERATOR_TABLE";
inline const std::string KVS_TEXT_OFFSET = "TEXT_OFFSET";
inline const std::string KVS_REFNUM_NUMBER = "REFNUM_NUMBER";
inline const std::string KVS_SEGMENT_NUMBER = "SEGMENT_NUMBER";
inline const std::string KVS_OPERATOR_DUP2 = "OPERATOR";
inline const std::string KVS_PROD_CODE = "PROD_CODE";
inline const std::string KVS_LENGTH = "LENGTH";
inline const std::string KVS_SIZE = "SIZE";
inline const std::string KVS_STATUS_DUP2 = "STATUS";
inline const std::string KVS_CHOSEN_LIST_ITEMS = "CHOSEN_LIST_ITEMS";
inline const std::string KVS_CHOSEN_LIST_ITEMS_OLD = "CHOSEN_LIST_ITEMS_OLD";
inline const std::string KVS_TEXT_CHECK_FIT = "TEXT_CHECK_FIT";
inline const std::string KVS_PIPE_ABBREVIATION = "PIPE_ABBREVIATION";
inline const std::string KVS_SYMBOL_HEIGHT = "SYMBOL_HEIGHT";
inline const std::string KVS_SYMBOL_WEIGHT = "SYMBOL_WEIGHT";
inline const std::string KVS_SYMBOL_COLOR = "SYMBOL_COLOR";
inline const std::string KVS_POST_INACTIVE_DARK = "POST_INACTIVE_DARK";
inline const std::string KVS_COMBINE_TEXT = "COMBINE_TEXT";
inline const std::string KVS_SMOOTHING = "SMOOTHING";
inline const std::string KVS_DISPLAY_BY_FREQUENCY = "DISPLAY_BY_FREQUENCY";
inline const std::string KVS_DISPLAY_BY_DISTANCE = "DISPLAY_BY_DISTANCE";
inline const std::string KVS_POINT_FREQUENCY_NUMEDIT = "POINT_FREQUENCY_NUMEDIT";
inline const std::string KVS_POINT_FREQUENCY_SPINCTRL = "POINT_FREQUENCY_SPINCTRL";
inline const std::string KVS_POINT_BETWEEN_DISTANCE_NUMEDIT = "POINT_BETWEEN_DISTANCE_NUMEDIT";
inline const std::string KVS_POINT_BETWEEN_DISTANCE_SPINCTRL = "POINT_BETWEEN_DISTANCE_SPINCTRL";

// Platform qualifiers and posting options
inline const std::string KVS_PLATFORM_SELECT_USER_OPTABLE = "PLATFORM_SELECT_USER_OPTABLE";
inline const std::string KVS_PLATFORM_USER_OPERATOR_TABLE = "PLATFORM_USER_OPERATOR_TABLE";
inline const std::string KVS_COMPLEX_ID = "COMPLEX_ID";
inline const std::string KVS_ABANDONED_FLAG = "ABANDONED_FLAG";
inline const std::string KVS_DIST2SHORE = "DIST2SHORE";
inline const std::string KVS_DRILL_FLAG = "DRILL_FLAG";
inline const std::string KVS_PF_COMPANY = "PF_COMPANY";
inline const std::string KVS_HELIPORT_FLAG = "HELIPORT_FLAG";
inline const std::string KVS_PROD_FLAG = "PROD_FLAG";
inline const std::string KVS_OIL_PROD_FLAG = "OIL_PROD_FLAG";
inline const std::string KVS_STRUC_NAME = "STRUC_NAME";
inline const std::string KVS_PF_POST_ALL_TEXT = "PF_POST_ALL_TEXT";
inline const std::string KVS_PF_SYMBOL_SIZE = "PF_SYMBOL_SIZE";
inline const std::string KVS_PF_ABANDONED_DARK = "PF_ABANDONED_DARK";
inline const std::string KVS_PF_REMOVED_NOFILL = "PF_REMOVED_NOFILL";
inline const std::string KVS_PF_ABBREVIATE_OP = "PF_ABBREVIATE_OP";
inline const std::string KVS_PF_REMOVAL_DATE = "PF_REMOVAL_DATE";

// Qualifiers and posting options of permits to drill (APDs)
inline const std::string KVS_APD_SELECT_USER_OPTABLE = "APD_SELECT_USER_OPTABLE";
inline const std::string KVS_APD_USER_OPERATOR_TABLE = "APD_USER_OPERATOR_TABLE";
inline const std::string KVS_APD_COMPANY_NAME = "APD_COMPANY_NAME";
inline const std::string KVS_APD_WELL_NUM = "APD_WELL_NUM";
inline const std::string KVS_APD_RECEIVED_DATE = "APD_RECEIVED_DATE";
inline const std::string KVS_APD_APPROVED_DATE = "APD_APPROVED_DATE";
inline const std::string KVS_APD_WELLNAME_SUFFIX = "APD_WELLNAME_SUFFIX";
inline const std::string KVS_APD_ABBREVIATE_OP = "APD_ABBREVIATE_OP";
inline const std::string KVS_APD_STANDARD_OPABBR = "APD_STANDARD_OPABBR";
inline const std::string KVS_APD_SYMBOL_SIZE = "APD_SYMBOL_SIZE";
inline const std::string KVS_APD_INACTIVE_DARK = "APD_INACTIVE_DARK";
inline const std::string KVS_APD_ABE_PREFIX = "APD_ABE_PREFIX";
inline const std::string KVS_APD_DISPLAY_SYMBOL_BORDER = "APD_DISPLAY_SYMBOL_BORDER";
inline const std::string KVS_APD_SYMBOL_BORDER_COLOR = "APD_SYMBOL_BORDER_COLOR";
inline const std::string KVS_APD_SYMBOL_BORDER_WIDTH = "APD_SYMBOL_BORDER_WIDTH";
inline const std::string KVS_ABBREVIATE_OP = "ABBREVIATE_OP";
inline const std::string KVS_STANDARD_OPABBR = "STANDARD_OPABBR";
inline const std::string KVS_ABE_PREFIX = "ABE_PREFIX";

// Plan qualifiers and posting options
inline const std::string KVS_PLAN_ABBREVIATE_OP = "PLAN_ABBREVIATE_OP";
inline const std::string KVS_PLAN_STANDARD_OPABBR = "PLAN_STANDARD_OPABBR";
inline const std::string KVS_PLAN_SYMBOL_SIZE = "PLAN_SYMBOL_SIZE";
inline const std::string KVS_PLAN_INACTIVE_DARK = "PLAN_INACTIVE_DARK";
inline const std::string KVS_PLAN_ABE_PREFIX = "PLAN_ABE_PREFIX";
inline const std::string KVS_PLAN_DISPLAY_SYMBOL_BORDER = "PLAN_DISPLAY_SYMBOL_BORDER";
inline const std::string KVS_PLAN_SYMBOL_BORDER_COLOR = "PLAN_SYMBOL_BORDER_COLOR";
inline const std::string KVS_PLAN_SYMBOL_BORDER_WIDTH = "PLAN_SYMBOL_BORDER_WIDTH";
inline const std::string KVS_PLAN_CTRL_CODE_NUM = "PLAN_CTRL_CODE_NUM";
inline const std::string KVS_PLAN_CTRL_CODE = "PLAN_CTRL_CODE";
inline const std::string KVS_PLAN_TYPE_CODE = "PLAN_TYPE_CODE";
inline const std::string KVS_PLAN_OPERATOR = "PLAN_OPERATOR";
inline const std::string KVS_PLAN_RECEIVED_DATE = "PLAN_RECEIVED_DATE";
inline const std::string KVS_PLAN_CTRL_NUMBER = "PLAN_CTRL_NUMBER";
inline const std::string KVS_PLAN_SITE_NAME = "PLAN_SITE_NAME";
inline const std::string KVS_PLAN_SITE_TYPE = "PLAN_SITE_TYPE";
inline const std::string KVS_PLAN_SITE_CANCEL_DATE = "PLAN_SITE_CANCEL_DATE";
inline const std::string KVS_PLAN_SURF_LEASE = "PLAN_SURF_LEASE";
inline const std::string KVS_PLAN_BOTT_LEASE = "PLAN_BOTT_LEASE";
inline const std::string KVS_PLAN_SYM_TYPE_CODE = "PLAN_SYM_TYPE_CODE";
inline const std::string KVS_PLAN_SYM_OPEARTOR = "PLAN_SYM_OPEARTOR";
inline const std::string KVS_PLAN_POSTBLOCKTEXT = "PLAN_POSTBLOCKTEXT";
inline const std::string KVS_PLAN_POSTSITETEXT = "PLAN_POSTSITETEXT";
inline const std::string KVS_PLAN_HOR_LOC = "PLAN_HOR_LOC";
inline const std::string KVS_PLAN_VER_LOC = "PLAN_VER_LOC";
inline const std::string KVS_PLAN_HOR_OFFSET = "PLAN_HOR_OFFSET";

// Final border: text sizes, title block texts and template, border lines and
// their details, offsets, text decoration, map title, company and address
// texts, legends and the map centre
inline const std::string KVS_TEXT01_TS = "TEXT01_TS";
inline const std::string KVS_TEXT02_TS = "TEXT02_TS";
inline const std::string KVS_TEXT03_TS = "TEXT03_TS";
inline const std::string KVS_TEXT04_TS = "TEXT04_TS";
inline const std::string KVS_TEXT05_TS = "TEXT05_TS";
inline const std::string KVS_TEXT06_TS = "TEXT06_TS";
inline const std::string KVS_TEXT07_TS = "TEXT07_TS";
inline const std::string KVS_TEXT08_TS = "TEXT08_TS";
inline const std::string KVS_TEXT09_TS = "TEXT09_TS";
inline const std::string KVS_TEXT10_TS = "TEXT10_TS";
inline const std::string KVS_TEXT11_TS = "TEXT11_TS";
inline const std::string KVS_TEXT12_TS = "TEXT12_TS";
inline const std::string KVS_TEXT13_TS = "TEXT13_TS";
inline const std::string KVS_TEXT14_TS = "TEXT14_TS";
inline const std::string KVS_TEXT15_TS = "TEXT15_TS";
inline const std::string KVS_TITLE_BLOCK_TEMPLATE = "TITLE_BLOCK_TEMPLATE";
inline const std::string KVS_TB_TEXT01 = "TB_TEXT01";
inline const std::string KVS_TB_TEXT02 = "TB_TEXT02";
inline const std::string KVS_TB_TEXT03 = "TB_TEXT03";
inline const std::string KVS_TB_TEXT04 = "TB_TEXT04";
inline const std::string KVS_TB_TEXT05 = "TB_TEXT05";
inline const std::string KVS_TB_TEXT06 = "TB_TEXT06";
inline const std::string KVS_TB_TEXT07 = "TB_TEXT07";
inline const std::string KVS_TB_TEXT08 = "TB_TEXT08";
inline const std::string KVS_TB_TEXT09 = "TB_TEXT09";
inline const std::string KVS_TB_TEXT10 = "TB_TEXT10";
inline const std::string KVS_TB_TEXT11 = "TB_TEXT11";
inline const std::string KVS_TB_TEXT12 = "TB_TEXT12";
inline const std::string KVS_TB_TEXT13 = "TB_TEXT13";
inline const std::string KVS_TB_TEXT14 = "TB_TEXT14";
inline const std::string KVS_TB_TEXT15 = "TB_TEXT15";
inline const std::string KVS_TB_TEMPLATE_CREATE = "TB_TEMPLATE_CREATE";
inline const std::string KVS_TB_TEMPLATE_SCALE = "TB_TEMPLATE_SCALE";
inline const std::string KVS_TB_TEMPLATE_DATE = "TB_TEMPLATE_DATE";
inline const std::string KVS_TB_TEMPLATE_REQUEST = "TB_TEMPLATE_REQUEST";
inline const std::string KVS_TB_TEMPLATE_FILENAME = "TB_TEMPLATE_FILENAME";
inline const std::string KVS_TEXT_AREA_POS = "TEXT_AREA_POS";
inline const std::string KVS_LINECOLOR = "LINECOLOR";
inline const std::string KVS_LINEWIDTH = "LINEWIDTH";
inline const std::string KVS_LINETYPE = "LINETYPE";
inline const std::string KVS_OFFSET_EQ = "OFFSET_EQ";
inline const std::string KVS_OFFSET_ALL = "OFFSET_ALL";
inline const std::string KVS_TEXT_AREA = "TEXT_AREA";
inline const std::string KVS_TRIM_LINE = "TRIM_LINE";
inline const std::string KVS_BORDER_LINE = "BORDER_LINE";
inline const std::string KVS_BORDER_DETAIL = "BORDER_DETAIL";
inline const std::string KVS_PROJ_TEXT_DETAIL = "PROJ_TEXT_DETAIL";
inline const std::string KVS_SCALE_TEXT_DETAIL = "SCALE_TEXT_DETAIL";
inline const std::string KVS_NORTH_ARROW_DETAIL = "NORTH_ARROW_DETAIL";
inline const std::string KVS_TITLE_BLOCK_DETAIL = "TITLE_BLOCK_DETAIL";
inline const std::string KVS_GRAPH_FILE_DETAIL = "GRAPH_FILE_DETAIL";
inline const std::string KVS_LEGEND_DETAIL = "LEGEND_DETAIL";
inline const std::string KVS_OFFSET_NORTH = "OFFSET_NORTH";
inline const std::string KVS_OFFSET_SOUTH = "OFFSET_SOUTH";
inline const std::string KVS_OFFSET_EAST = "OFFSET_EAST";
inline const std::string KVS_OFFSET_WEST = "OFFSET_WEST";
inline const std::string KVS_XOFFSET = "XOFFSET";
inline const std::string KVS_YOFFSET = "YOFFSET";
inline const std::string KVS_SCALE_FACTOR = "SCALE_FACTOR";
inline const std::string KVS_GAP_TO_TAIL = "GAP_TO_TAIL";
inline const std::string KVS_OFFSET_FROM = "OFFSET_FROM";
inline const std::string KVS_TD_TEXT_COLOR = "TD_TEXT_COLOR";
inline const std::string KVS_TD_LINE_COLOR = "TD_LINE_COLOR";
inline const std::string KVS_TD_FILL_COLOR = "TD_FILL_COLOR";
inline const std::string KVS_TD_TEXT_WIDTH = "TD_TEXT_WIDTH";
inline const std::string KVS_TD_LINE_WIDTH = "TD_LINE_WIDTH";
inline const std::string KVS_TD_LINE_TYPE = "TD_LINE_TYPE";
inline const std::string KVS_TD_USE_ORIGINAL_COLOR = "TD_USE_ORIGINAL_COLOR";
inline const std::string KVS_MAP_TITLE = "MAP_TITLE";
inline const std::string KVS_MAP_TITLE_TS = "MAP_TITLE_TS";
inline const std::string KVS_MAP_TITLE_FS = "MAP_TITLE_FS";
inline const std::string KVS_TEXT_STRING1 = "TEXT_STRING1";
inline const std::string KVS_TEXT_STRING1_TS = "TEXT_STRING1_TS";
inline const std::string KVS_TEXT_STRING1_FS = "TEXT_STRING1_FS";
inline const std::string KVS_TEXT_STRING2 = "TEXT_STRING2";
inline const std::string KVS_TEXT_STRING2_TS = "TEXT_STRING2_TS";
inline const std::string KVS_TEXT_STRING2_FS = "TEXT_STRING2_FS";
inline const std::string KVS_COMPANY_NAME_DUP2 = "COMPANY_NAME";
inline const std::string KVS_COMPANY_NAME_TS = "COMPANY_NAME_TS";
inline const std::string KVS_COMPANY_NAME_FS = "COMPANY_NAME_FS";
inline const std::string KVS_ADDRESS = "ADDRESS";
inline const std::string KVS_ADDRESS_TS = "ADDRESS_TS";
inline const std::string KVS_ADDRESS_FS = "ADDRESS_FS";
inline const std::string KVS_CITY = "CITY";
inline const std::string KVS_CITY_TS = "CITY_TS";
inline const std::string KVS_CITY_FS = "CITY_FS";
inline const std::string KVS_PHONE = "PHONE";
inline const std::string KVS_PHONE_TS = "PHONE_TS";
inline const std::string KVS_PHONE_FS = "PHONE_FS";
inline const std::string KVS_DATE = "DATE";
inline const std::string KVS_AREA = "AREA";
inline const std::string KVS_STATE_NATION = "STATE_NATION";
inline const std::string KVS_MAP_NUMBER = "MAP_NUMBER";
inline const std::string KVS_BOTTOM_TS = "BOTTOM_TS";
inline const std::string KVS_BOTTOM_FS = "BOTTOM_FS";
inline const std::string KVS_TB_FS = "TB_FS";
inline const std::string KVS_BL6_OFFSET = "BL6_OFFSET";
inline const std::string KVS_CLBITEM_DESC = "CLBITEM_DESC";
inline const std::string KVS_SUB_DIR_VEC = "SUB_DIR_VEC";
inline const std::string KVS_LEGEND_TEXT_HT = "LEGEND_TEXT_HT";
inline const std::string KVS_ALIGN_LEFT = "ALIGN_LEFT";
inline const std::string KVS_CONSTRAIN_ROW = "CONSTRAIN_ROW";
inline const std::string KVS_DISPLAY_COUNT = "DISPLAY_COUNT";
inline const std::string KVS_SHOW_BOUND = "SHOW_BOUND";
inline const std::string KVS_SHOW_COLORFILL = "SHOW_COLORFILL";
inline const std::string KVS_CONSTRAIN_SIZE = "CONSTRAIN_SIZE";
inline const std::string KVS_SYMBOL_NUMBER = "SYMBOL_NUMBER";
inline const std::string KVS_SYMBOL_COLOR_DUP2 = "SYMBOL_COLOR";
inline const std::string KVS_WELL_LEGEND = "WELL_LEGEND";
inline const std::string KVS_LEASE_LEGEND = "LEASE_LEGEND";
inline const std::string KVS_PIPE_LEGEND = "PIPE_LEGEND";
inline const std::string KVS_PROSPECT_LEGEND = "PROSPECT_LEGEND";
inline const std::string KVS_FIELDS_LEGEND = "FIELDS_LEGEND";
inline const std::string KVS_FIELD_BLOCK_LEGEND = "FIELD_BLOCK_LEGEND";
inline const std::string KVS_SAND_LEGEND = "SAND_LEGEND";
inline const std::string KVS_RESERVOIR_LEGEND = "RESERVOIR_LEGEND";
inline const std::string KVS_PLATFORM_LEGEND = "PLATFORM_LEGEND";
inline const std::string KVS_MAP_CENTER_X = "MAP_CENTER_X";
inline const std::string KVS_MAP_CENTER_Y = "MAP_CENTER_Y";

// Operator abbreviations of leases, pipelines, platforms and wells, and well
// depth posting
inline const std::string KVS_ROTATE_STATE_LEASES_TEXT = "ROTATE_STATE_LEASES_TEXT";
inline const std::string KVS_LEASES_STANDARD_OPABBR = "LEASES_STANDARD_OPABBR";
inline const std::string KVS_LEASES_SHORT_OPABBR = "LEASES_SHORT_OPABBR";
inline const std::string KVS_LEASES_BONUS_SUFFIX = "LEASES_BONUS_SUFFIX";
inline const std::string KVS_FB_TEMPLATE_SYMBOL = "FB_TEMPLATE_SYMBOL";
inline const std::string KVS_PIPELINE_STANDARD_OPABBR = "PIPELINE_STANDARD_OPABBR";
inline const std::string KVS_PIPELINE_SHORT_OPABBR = "PIPELINE_SHORT_OPABBR";
inline const std::string KVS_PLATFORM_STANDARD_OPABBR = "PLATFORM_STANDARD_OPABBR";
inline const std::string KVS_PLATFORM_SHORT_OPABBR = "PLATFORM_SHORT_OPABBR";
inline const std::string KVS_WELLS_STANDARD_OPABBR = "WELLS_STANDARD_OPABBR";
inline const std::string KVS_WELLS_SHORT_OPABBR = "WELLS_SHORT_OPABBR";
inline const std::string KVS_WELLS_POST_DRL_FOR_MD = "WELLS_POST_DRL_FOR_MD";
inline const std::string KVS_WELLS_POST_DRL_FOR_MD_OLD = "WELLS_POST_DRL_FOR_MD_OLD";
inline const std::string KVS_WELLS_POST_DRL_FOR_TVD = "WELLS_POST_DRL_FOR_TVD";
inline const std::string KVS_WELLS_POST_DRL_FOR_TVD_OLD = "WELLS_POST_DRL_FOR_TVD_OLD";
inline const std::string KVS_WELLS_PROPOSED_TVD = "WELLS_PROPOSED_TVD";
inline const std::string KVS_WELLS_PROPOSED_MD = "WELLS_PROPOSED_MD";
inline const std::string KVS_WELLS_POST_PROPMD_IFNO_MD = "WELLS_POST_PROPMD_IFNO_MD";
inline const std::string KVS_WELLS_POST_PROPMD_MD_OLD = "WELLS_POST_PROPMD_MD_OLD";
inline const std::string KVS_WELLS_POST_PROPTVD_IFNO_MD = "WELLS_POST_PROPTVD_IFNO_MD";
inline const std::string KVS_WELLS_POST_PROPTVD_OLD = "WELLS_POST_PROPTVD_OLD";
inline const std::string KVS_WELLS_PROSPECT_NAME = "WELLS_PROSPECT_NAME";

// Prospect posting
inline const std::string KVS_POST_TEXT_MULTLINE = "POST_TEXT_MULTLINE";
inline const std::string KVS_PROSPECT_NAME = "PROSPECT_NAME";
inline const std::string KVS_PROSPECT_DISCOVERY_DATE = "PROSPECT_DISCOVERY_DATE";
inline const std::string KVS_PROSPECT_PROD_YEAR = "PROSPECT_PROD_YEAR";
inline const std::string KVS_PROSPECT_PROJECTED_PROD_YEAR = "PROSPECT_PROJECTED_PROD_YEAR";
inline const std::string KVS_PROSPECT_PROD_TYPE = "PROSPECT_PROD_TYPE";
inline const std::string KVS_PROSPECT_ENTY_DATE = "PROSPECT_ENTY_DATE";
inline const std::string KVS_PROSPECT_REVISION_DATE = "PROSPECT_REVISION_DATE";
inline const std::string KVS_PROSPECT_LAST_REV_BY = "PROSPECT_LAST_REV_BY";
inline const std::string KVS_PROSPECT_STATUS = "PROSPECT_STATUS";
inline const std::string KVS_PROSPECT_OPERATOR = "PROSPECT_OPERATOR";
inline const std::string KVS_WELLS_RESERVOIR_NAME = "WELLS_RESERVOIR_NAME";

// Unit posting
inline const std::string KVS_UNIT_POST_TEXT = "UNIT_POST_TEXT";
inline const std::string KVS_POST_UNIT_NAME = "POST_UNIT_NAME";
inline const std::string KVS_POST_UNIT_NUMBER = "POST_UNIT_NUMBER";
inline const std::string KVS_UNIT_TEXT_COLOR = "UNIT_TEXT_COLOR";
inline const std::string KVS_UNIT_TEXT_LINEWIDTH = "UNIT_TEXT_LINEWIDTH";
inline const std::string KVS_UNIT_TEXT_HEIGHT = "UNIT_TEXT_HEIGHT";
inline const std::string KVS_UNIT_SCALE_TEXT = "UNIT_SCALE_TEXT";

// Text layout
inline const std::string KVS_TEXT_WIDTH = "TEXT_WIDTH";
inline const std::string KVS_TEXT_TYPE = "TEXT_TYPE";
inline const std::string KVS_VERTICAL_OFFSET_DUP2 = "VERTICAL_OFFSET";
inline const std::string KVS_HORIZONTAL_OFFSET_DUP3 = "HORIZONTAL_OFFSET";
inline const std::string KVS_HORIZONTAL_JUST = "HORIZONTAL_JUST";
inline const std::string KVS_VERTICAL_JUST = "VERTICAL_JUST";
inline const std::string KVS_TEXT_PLACEMENT = "TEXT_PLACEMENT";

// Lease-block posting and colour bands
inline const std::string KVS_PLOT_BOUNDARY = "PLOT_BOUNDARY";
inline const std::string KVS_COLOR_BAND = "COLOR_BAND";
inline const std::string KVS_COLOR_BAND_WIDTH = "COLOR_BAND_WIDTH";
inline const std::string KVS_NO_ANNOTATION = "NO_ANNOTATION";
inline const std::string KVS_COLOR_FILL_BAND = "COLOR_FILL_BAND";
inline const std::string KVS_EXT_POSTING = "EXT_POSTING";
inline const std::string KVS_NUM_DASH_EXT = "###-EXT";
inline const std::string KVS_NUM_EXT = "###EXT";
inline const std::string KVS_EXT_DASH_NUM = "EXT-###";
inline const std::string KVS_EXT_NUM = "EXT###";
inline const std::string KVS_ALL_BLOCKS = "ALL_BLOCKS";
inline const std::string KVS_FREQUENCY = "FREQUENCY";
inline const std::string KVS_MULTIPLE_OF = "MULTIPLE_OF";
inline const std::string KVS_FREQUENCY_INC = "FREQUENCY_INC";
inline const std::string KVS_MULTIPLE_INC = "MULTIPLE_INC";
inline const std::string KVS_MULTIPLE_OFFSET = "MULTIPLE_OFFSET";
inline const std::string KVS_FILL_COLOR = "FILL_COLOR";

// 3-D shotpoint inlines, crosslines, survey names and point posting
inline const std::string KVS_3D_INLINE_POINT_INCREMENT = "3D_INLINE_POINT_INCREMENT";
inline const std::string KVS_3D_INLINE_POINT_OFFSET = "3D_INLINE_POINT_OFFSET";
inline const std::string KVS_3D_INLINE_CHECK_TRACKLINE = "3D_INLINE_CHECK_TRACKLINE";
inline const std::string KVS_3D_INLINE_CHECK_LINENUM = "3D_INLINE_CHECK_LINENUM";
inline const std::string KVS_3D_INLINE_ADD_NUM_TO_BEG = "3D_INLINE_ADD_NUM_TO_BEG";
inline const std::string KVS_3D_INLINE_ADD_NUM_TO_END = "3D_INLINE_ADD_NUM_TO_END";
inline const std::string KVS_3D_INLINENUM_INC = "3D_INLINENUM_INC";
inline const std::string KVS_3D_INLINENUM_OFFSET = "3D_INLINENUM_OFFSET";
inline const std::string KVS_3D_INLINE_TEXT_HEIGHT = "3D_INLINE_TEXT_HEIGHT";
inline const std::string KVS_3D_INLINE_COLOR = "3D_INLINE_COLOR";
inline const std::string KVS_3D_INLINE_WIDTH = "3D_INLINE_WIDTH";
inline const std::string KVS_3D_INLINE_TYPE = "3D_INLINE_TYPE";
inline const std::string KVS_3D_INLINE_TEXT_COLOR = "3D_INLINE_TEXT_COLOR";
inline const std::string KVS_3D_INLINE_TEXT_WIDTH = "3D_INLINE_TEXT_WIDTH";
inline const std::string KVS_3D_INLINE_SYMBOL_COLOR = "3D_INLINE_SYMBOL_COLOR";
inline const std::string KVS_3D_INLINE_SYMBOL = "3D_INLINE_SYMBOL";
inline const std::string KVS_3D_XLINE_POINT_INCREMENT = "3D_XLINE_POINT_INCREMENT";
inline const std::string KVS_3D_XLINE_POINT_OFFSET = "3D_XLINE_POINT_OFFSET";
inline const std::string KVS_3D_XLINE_CHECK_TRACKLINE = "3D_XLINE_CHECK_TRACKLINE";
inline const std::string KVS_3D_XLINE_CHECK_LINENUM = "3D_XLINE_CHECK_LINENUM";
inline const std::string KVS_3D_XLINE_ADD_NUM_TO_BEG = "3D_XLINE_ADD_NUM_TO_BEG";
inline const std::string KVS_3D_XLINE_ADD_NUM_TO_END = "3D_XLINE_ADD_NUM_TO_END";
inline const std::string KVS_3D_XLINENUM_INC = "3D_XLINENUM_INC";
inline const std::string KVS_3D_XLINENUM_OFFSET = "3D_XLINENUM_OFFSET";
inline const std::string KVS_3D_XLINE_TEXT_HEIGHT = "3D_XLINE_TEXT_HEIGHT";
inline const std::string KVS_3D_XLINE_COLOR = "3D_XLINE_COLOR";
inline const std::string KVS_3D_XLINE_WIDTH = "3D_XLINE_WIDTH";
inline const std::string KVS_3D_XLINE_TYPE = "3D_XLINE_TYPE";
inline const std::string KVS_3D_XLINE_TEXT_COLOR = "3D_XLINE_TEXT_COLOR";
inline const std::string KVS_3D_XLINE_TEXT_WIDTH = "3D_XLINE_TEXT_WIDTH";
inline const std::string KVS_3D_XLINE_SYMBOL_COLOR = "3D_XLINE_SYMBOL_COLOR";
inline const std::string KVS_3D_XLINE_SYMBOL = "3D_XLINE_SYMBOL";
inline const std::string KVS_POST_3D_SURVEYNAME = "POST_3D_SURVEYNAME";
inline const std::string KVS_3D_SURVEY_TEXTHEIGHT = "3D_SURVEY_TEXTHEIGHT";
inline const std::string KVS_3D_SURVEY_TEXTCOLOR = "3D_SURVEY_TEXTCOLOR";
inline const std::string KVS_3D_SURVEY_TEXTWEIGHT = "3D_SURVEY_TEXTWEIGHT";
inline const std::string KVS_3D_CHECK_ADD_PT = "3D_CHECK_ADD_PT";
inline const std::string KVS_3D_PT_ALIGN_INLINE = "3D_PT_ALIGN_INLINE";
inline const std::string KVS_3D_PT_ALIGN_XLINE = "3D_PT_ALIGN_XLINE";
inline const std::string KVS_3D_PT_SYMBOL = "3D_PT_SYMBOL";
inline const std::string KVS_3D_PT_SYMBOL_COLOR = "3D_PT_SYMBOL_COLOR";
inline const std::string KVS_3D_PT_SYMBOL_RADIUS = "3D_PT_SYMBOL_RADIUS";
inline const std::string KVS_3D_CHECK_ADD_PTNUM = "3D_CHECK_ADD_PTNUM";
inline const std::string KVS_3D_LOC_INLINE = "3D_LOC_INLINE";
inline const std::string KVS_3D_LOC_XLINE = "3D_LOC_XLINE";
inline const std::string KVS_3D_LOC_ABOVE = "3D_LOC_ABOVE";
inline const std::string KVS_3D_PTNUM_INC = "3D_PTNUM_INC";
inline const std::string KVS_3D_PTNUM_OFFSET = "3D_PTNUM_OFFSET";
inline const std::string KVS_3D_PTNUM_TEXT_HEIGHT = "3D_PTNUM_TEXT_HEIGHT";
inline const std::string KVS_3D_PTNUM_TEXT_OFFSET = "3D_PTNUM_TEXT_OFFSET";
inline const std::string KVS_3D_PTNUM_COLOR = "3D_PTNUM_COLOR";
inline const std::string KVS_3D_PTNUM_TEXT_WEIGHT = "3D_PTNUM_TEXT_WEIGHT";

// 2-D shotpoint posting, symbols and line numbers
inline const std::string KVS_POST_BY_DIST = "POST_BY_DIST";
inline const std::string KVS_POST_BY_INC = "POST_BY_INC";
inline const std::string KVS_POST_DB_PTS = "POST_DB_PTS";
inline const std::string KVS_POST_2D_TRACK_LINE = "POST_2D_TRACK_LINE";
inline const std::string KVS_POST_SYMBOL_ON_OFF = "POST_SYMBOL_ON_OFF";
inline const std::string KVS_2D_SAME_SYMBOL_COLOR = "2D_SAME_SYMBOL_COLOR";
inline const std::string KVS_2D_SYMBOL_COLOR = "2D_SYMBOL_COLOR";
inline const std::string KVS_2D_SYMBOL_TYPE = "2D_SYMBOL_TYPE";
inline const std::string KVS_2D_SYMBOL_SIZE = "2D_SYMBOL_SIZE";
inline const std::string KVS_2D_SYMBOL_WEIGHT = "2D_SYMBOL_WEIGHT";
inline const std::string KVS_2D_PT_DISTANCE = "2D_PT_DISTANCE";
inline const std::string KVS_2D_PT_INCREMENT = "2D_PT_INCREMENT";
inline const std::string KVS_2D_OFFSET = "2D_OFFSET";
inline const std::string KVS_POST_ANNOTATION_ON_OFF = "POST_ANNOTATION_ON_OFF";
inline const std::string KVS_ANNOTATE_FIRST_AND_LAST_PTS = "ANNOTATE_FIRST_AND_LAST_PTS";
inline const std::string KVS_2D_SAME_TEXT_COLOR = "2D_SAME_TEXT_COLOR";
inline const std::string KVS_2D_TEXT_COLOR = "2D_TEXT_COLOR";
inline const std::string KVS_2D_TEXT_WEIGHT = "2D_TEXT_WEIGHT";
inline const std::string KVS_2D_TEXT_HEIGHT = "2D_TEXT_HEIGHT";
inline const std::string KVS_2D_TEXT_DISTANCE = "2D_TEXT_DISTANCE";
inline const std::string KVS_2D_TEXT_INCREMENT = "2D_TEXT_INCREMENT";
inline const std::string KVS_2D_TEXT_LOCATION = "2D_TEXT_LOCATION";
inline const std::string KVS_2D_PLOT_LINENUM = "2D_PLOT_LINENUM";
inline const std::string KVS_2D_PLOT_LN_AT_BEG = "2D_PLOT_LN_AT_BEG";
inline const std::string KVS_2D_PLOT_LN_AT_END = "2D_PLOT_LN_AT_END";
inline const std::string KVS_2D_PLOT_LN_BEGEND_DIST = "2D_PLOT_LN_BEGEND_DIST";
inline const std::string KVS_2D_FORCE_LN_INSIDE = "2D_FORCE_LN_INSIDE";
inline const std::string KVS_2D_FORCE_INSIDE_OFFSET = "2D_FORCE_INSIDE_OFFSET";
inline const std::string KVS_2D_ADD_LN_PREFIX = "2D_ADD_LN_PREFIX";
inline const std::string KVS_2D_LN_PREFIX_OPT = "2D_LN_PREFIX_OPT";
inline const std::string KVS_2D_LN_TEXT_HEIGHT = "2D_LN_TEXT_HEIGHT";
inline const std::string KVS_2D_LN_SAME_TEXT_COLOR = "2D_LN_SAME_TEXT_COLOR";
inline const std::string KVS_2D_LN_TEXT_COLOR = "2D_LN_TEXT_COLOR";
inline const std::string KVS_2D_LN_SAME_SYM_COLOR = "2D_LN_SAME_SYM_COLOR";
inline const std::string KVS_2D_LN_SYM_TYPE = "2D_LN_SYM_TYPE";
inline const std::string KVS_2D_LN_SYM_COLOR = "2D_LN_SYM_COLOR";
inline const std::string KVS_2D_IGNORE_RESHOOT = "2D_IGNORE_RESHOOT";

// Wells: inactive wells, advanced plotting, directional surveys, tops, well
// text posting and well posting fields
inline const std::string KVS_PUBMAP = "PUBMAP";
inline const std::string KVS_INACTIVE_WELL_COLOR = "INACTIVE_WELL_COLOR";
inline const std::string KVS_POST_INACTIVEWELL_DIFF_COLOR = "POST_INACTIVEWELL_DIFF_COLOR";
inline const std::string KVS_ADV_PLOT_OCS = "ADV_PLOT_OCS";
inline const std::string KVS_ADV_PLOT_OPER = "ADV_PLOT_OPER";
inline const std::string KVS_ADV_BOTTOM_LOC = "ADV_BOTTOM_LOC";
inline const std::string KVS_ADV_SURF_LOC = "ADV_SURF_LOC";
inline const std::string KVS_ADV_PLOT_NEG = "ADV_PLOT_NEG";
inline const std::string KVS_ADV_MAX_DIR = "ADV_MAX_DIR";
inline const std::string KVS_ADV_WELL_SYMBOL_SIZE = "ADV_WELL_SYMBOL_SIZE";
inline const std::string KVS_ADV_TVD_DEPTH_TYPE = "ADV_TVD_DEPTH_TYPE";
inline const std::string KVS_ADV_ALL_DIR_PTS = "ADV_ALL_DIR_PTS";
inline const std::string KVS_ADV_INACTIVE_WELLS = "ADV_INACTIVE_WELLS";
inline const std::string KVS_ADV_CLIP_WELLS = "ADV_CLIP_WELLS";
inline const std::string KVS_ADV_REPLACE_STD_SYM = "ADV_REPLACE_STD_SYM";
inline const std::string KVS_ADV_SPECIAL_SYM = "ADV_SPECIAL_SYM";
inline const std::string KVS_DIR_SHOW_DIR = "DIR_SHOW_DIR";
inline const std::string KVS_DIR_SHOW_STRAIGHT = "DIR_SHOW_STRAIGHT";
inline const std::string KVS_DIR_SURFACE_CENTER = "DIR_SURFACE_CENTER";
inline const std::string KVS_DIR_BOTTOM_CENTER = "DIR_BOTTOM_CENTER";
inline const std::string KVS_DIR_BHL_FROM = "DIR_BHL_FROM";
inline const std::string KVS_DIR_DEPTH_TYPE = "DIR_DEPTH_TYPE";
inline const std::string KVS_DIR_PLOT_NEG = "DIR_PLOT_NEG";
inline const std::string KVS_DIR_MIN_OFFSET = "DIR_MIN_OFFSET";
inline const std::string KVS_DIR_PLOT_TEXT = "DIR_PLOT_TEXT";
inline const std::string KVS_DIR_TEXT_HEIGHT = "DIR_TEXT_HEIGHT";
inline const std::string KVS_DIR_DEPTH_INTERVAL = "DIR_DEPTH_INTERVAL";
inline const std::string KVS_DIR_DIST_FROM_LOC = "DIR_DIST_FROM_LOC";
inline const std::string KVS_DIR_LINE_WIDTH = "DIR_LINE_WIDTH";
inline const std::string KVS_DIR_LINE_TYPE = "DIR_LINE_TYPE";
inline const std::string KVS_TOP_INDICATION = "TOP_INDICATION";
inline const std::string KVS_TOP_DISPLAY = "TOP_DISPLAY";
inline const std::string KVS_TOP_PLOTTOPS = "TOP_PLOTTOPS";
inline const std::string KVS_TOP_POSTFAULT = "TOP_POSTFAULT";
inline const std::string KVS_TOP_POSTECO = "TOP_POSTECO";
inline const std::string KVS_TOP_POSTPALEO = "TOP_POSTPALEO";
inline const std::string KVS_TOP_POSTGEO = "TOP_POSTGEO";
inline const std::string KVS_TOP_POSTDEPTHTOP = "TOP_POSTDEPTHTOP";
inline const std::string KVS_TOP_POSTDEPTHBASE = "TOP_POSTDEPTHBASE";
inline const std::string KVS_TOP_POSTTIME = "TOP_POSTTIME";
inline const std::string KVS_TOP_POSTNAME = "TOP_POSTNAME";
inline const std::string KVS_TOP_POSTDEPTH = "TOP_POSTDEPTH";
inline const std::string KVS_TOP_DEPTHTYPE = "TOP_DEPTHTYPE";
inline const std::string KVS_TOP_PLOTNET = "TOP_PLOTNET";
inline const std::string KVS_TOP_COMPUTEDTVD = "TOP_COMPUTEDTVD";
inline const std::string KVS_TOP_OVERRIDEDB = "TOP_OVERRIDEDB";
inline const std::string KVS_TOP_TEXTHT = "TOP_TEXTHT";
inline const std::string KVS_TOP_TEXTANNOTE = "TOP_TEXTANNOTE";
inline const std::string KVS_TEX_TEXTHT = "TEX_TEXTHT";
inline const std::string KVS_TEX_HJUST = "TEX_HJUST";
inline const std::string KVS_TEX_VJUST = "TEX_VJUST";
inline const std::string KVS_TEX_CHOSEN = "TEX_CHOSEN";
inline const std::string KVS_TEX_GRIDSIZE = "TEX_GRIDSIZE";
inline const std::string KVS_TEX_SYMBOLDISTANCE = "TEX_SYMBOLDISTANCE";
inline const std::string KVS_TEX_HOFFSET = "TEX_HOFFSET";
inline const std::string KVS_TEX_VOFFSET = "TEX_VOFFSET";
inline const std::string KVS_TEX_TEXTABBR = "TEX_TEXTABBR";
inline const std::string KVS_WELL_NUMBER = "WELL_NUMBER";
inline const std::string KVS_WELL_NAME_DUP2 = "WELL_NAME";
inline const std::string KVS_MEASURED_DEPTH_DUP2 = "MEASURED_DEPTH";
inline const std::string KVS_TRUE_VERT_DEPTH = "TRUE_VERT_DEPTH";
inline const std::string KVS_API_NUMBER = "API_NUMBER";
inline const std::string KVS_OCS_NUMBER_DUP2 = "OCS_NUMBER";
inline const std::string KVS_OPERATOR_NAME = "OPERATOR_NAME";
inline const std::string KVS_FIRST_TOP_NAME = "FIRST_TOP_NAME";
inline const std::string KVS_LETTER_V_FOR_VEL = "LETTER_'V'_FOR_VEL.";
inline const std::string KVS_LETTER_L_FOR_LOG = "LETTER_'L'_FOR_LOG";
inline const std::string KVS_LAST_MUD_WEIGHT = "LAST_MUD_WEIGHT";
inline const std::string KVS_LAST_DRILLING_RECORD = "LAST_DRILLING_RECORD";
inline const std::string KVS_WELL_SELECT_USER_OPTABLE = "WELL_SELECT_USER_OPTABLE";
inline const std::string KVS_WELL_USER_OPERATOR_TABLE = "WELL_USER_OPERATOR_TABLE";
inline const std::string KVS_WELL_MD_TVD_SUFFIX = "WELL_MD_TVD_SUFFIX";
inline const std::string KVS_WELL_DEEPEST_MD = "WELL_DEEPEST_MD";

// Water depth contours
inline const std::string KVS_ACTIVE_MAP = "ACTIVE_MAP";
inline const std::string KVS_WD_PLOT_TEXT = "WD_PLOT_TEXT";
inline const std::string KVS_WD_TEXT_WEIGHT = "WD_TEXT_WEIGHT";
inline const std::string KVS_WD_TEXT_COLOR = "WD_TEXT_COLOR";
inline const std::string KVS_WD_TEXT_HEIGHT = "WD_TEXT_HEIGHT";
inline const std::string KVS_WD_PLOT_MULT_TEXT = "WD_PLOT_MULT_TEXT";
inline const std::string KVS_WD_DIST_BETWEEN_TEXT = "WD_DIST_BETWEEN_TEXT";
inline const std::string KVS_WD_LINEWIDTH = "WD_LINEWIDTH";
inline const std::string KVS_WD_LINECOLOR = "WD_LINECOLOR";
inline const std::string KVS_WD_POLYGONCOLOR = "WD_POLYGONCOLOR";
inline const std::string KVS_WD_LINETYPE = "WD_LINETYPE";
inline const std::string KVS_WD_PLOT_HEAVYLINES = "WD_PLOT_HEAVYLINES";
inline const std::string KVS_WD_HEAVY_LINE_INTERVAL = "WD_HEAVY_LINE_INTERVAL";
inline const std::string KVS_WD_HEAVY_LINEWIDTH = "WD_HEAVY_LINEWIDTH";
inline const std::string KVS_WD_RANGE_LIST = "WD_RANGE_LIST";
inline const std::string KVS_WD_DEPTH_BY_INTERVAL = "WD_DEPTH_BY_INTERVAL";
inline const std::string KVS_WD_DEPTH_BY_INCREMENT = "WD_DEPTH_BY_INCREMENT";
inline const std::string KVS_WD_RANGE_MIN = "WD_RANGE_MIN";
inline const std::string KVS_WD_RANGE_MAX = "WD_RANGE_MAX";
inline const std::string KVS_WD_FEET = "WD_FEET";
inline const std::string KVS_WD_METER = "WD_METER";
inline const std::string KVS_WD_CONTOUR_INTERVAL = "WD_CONTOUR_INTERVAL";
inline const std::string KVS_WD_ANNOTATE_INTERVAL = "WD_ANNOTATE_INTERVAL";
inline const std::string KVS_WD_FEET_SUFFIX = "WD_FEET_SUFFIX";
inline const std::string KVS_WD_METER_SUFFIX = "WD_METER_SUFFIX";

// County and state lines
inline const std::string KVS_CL_POST_LINE = "CL_POST_LINE";
inline const std::string KVS_CL_POST_NAME = "CL_POST_NAME";
inline const std::string KVS_CL_POST_BY_DIST = "CL_POST_BY_DIST";
inline const std::string KVS_CL_CHECKFIT = "CL_CHECKFIT";
inline const std::string KVS_CL_CENTER_ALL_TEXT = "CL_CENTER_ALL_TEXT";
inline const std::string KVS_CL_LINE_COLOR = "CL_LINE_COLOR";
inline const std::string KVS_CL_LINE_TYPE = "CL_LINE_TYPE";
inline const std::string KVS_CL_LINE_WIDTH = "CL_LINE_WIDTH";
inline const std::string KVS_CL_TEXT_COLOR = "CL_TEXT_COLOR";
inline const std::string KVS_CL_TEXT_WEIGHT = "CL_TEXT_WEIGHT";
inline const std::string KVS_CL_TEXT_HEIGHT = "CL_TEXT_HEIGHT";
inline const std::string KVS_CL_DIST = "CL_DIST";
inline const std::string KVS_SL_POST_LINE = "SL_POST_LINE";
inline const std::string KVS_SL_POST_NAME = "SL_POST_NAME";
inline const std::string KVS_SL_POST_BY_DIST = "SL_POST_BY_DIST";
inline const std::string KVS_SL_CHECKFIT = "SL_CHECKFIT";
inline const std::string KVS_SL_CENTER_ALL_TEXT = "SL_CENTER_ALL_TEXT";
inline const std::string KVS_SL_LINE_COLOR = "SL_LINE_COLOR";
inline const std::string KVS_SL_LINE_TYPE = "SL_LINE_TYPE";
inline const std::string KVS_SL_LINE_WIDTH = "SL_LINE_WIDTH";
inline const std::string KVS_SL_TEXT_COLOR = "SL_TEXT_COLOR";
inline const std::string KVS_SL_TEXT_WEIGHT = "SL_TEXT_WEIGHT";
inline const std::string KVS_SL_TEXT_HEIGHT = "SL_TEXT_HEIGHT";
inline const std::string KVS_SL_DIST = "SL_DIST";

// Township and section lines
inline const std::string KVS_TWN_POST_LINE = "TWN_POST_LINE";
inline const std::string KVS_TWN_POST_BY_DIST = "TWN_POST_BY_DIST";
inline const std::string KVS_TWN_LINE_COLOR = "TWN_LINE_COLOR";
inline const std::string KVS_TWN_LINE_TYPE = "TWN_LINE_TYPE";
inline const std::string KVS_TWN_LINE_WIDTH = "TWN_LINE_WIDTH";
inline const std::string KVS_TOWNSHIP_AREANAME = "TOWNSHIP_AREANAME";
inline const std::string KVS_SEC_POST_LINE = "SEC_POST_LINE";
inline const std::string KVS_SEC_LINE_COLOR = "SEC_LINE_COLOR";
inline const std::string KVS_SEC_LINE_TYPE = "SEC_LINE_TYPE";
inline const std::string KVS_SEC_LINE_WIDTH = "SEC_LINE_WIDTH";
inline const std::string KVS_SECTION_AREANAME = "SECTION_AREANAME";
inline const std::string KVS_TEXT_HORIZONTAL_OFFSET = "TEXT_HORIZONTAL_OFFSET";
inline const std::string KVS_TEXT_VERTICAL_OFFSET = "TEXT_VERTICAL_OFFSET";
inline const std::string KVS_TEXT_FREQUENCY = "TEXT_FREQUENCY";
inline const std::string KVS_CENTER_TEXT = "CENTER_TEXT";

// Survey, abstract and league lines
inline const std::string KVS_SURVEY_POST_LINE = "SURVEY_POST_LINE";
inline const std::string KVS_SURVEY_LINE_COLOR = "SURVEY_LINE_COLOR";
inline const std::string KVS_SURVEY_LINE_TYPE = "SURVEY_LINE_TYPE";
inline const std::string KVS_SURVEY_LINE_WIDTH = "SURVEY_LINE_WIDTH";
inline const std::string KVS_SURVEY_BLOCK_NUMBER = "SURVEY_BLOCK_NUMBER";
inline const std::string KVS_SURVEY_ABSTRACT_NUMBER = "SURVEY_ABSTRACT_NUMBER";
inline const std::string KVS_SRV_SECTION_POST_LINE = "SRV_SECTION_POST_LINE";
inline const std::string KVS_SRV_SECTION_LINE_COLOR = "SRV_SECTION_LINE_COLOR";
inline const std::string KVS_SRV_SECTION_LINE_TYPE = "SRV_SECTION_LINE_TYPE";
inline const std::string KVS_SRV_SECTION_LINE_WIDTH = "SRV_SECTION_LINE_WIDTH";
inline const std::string KVS_SRV_SECTION_SURVEY_NAME = "SRV_SECTION_SURVEY_NAME";
inline const std::string KVS_SRV_SECTION_SECTION_NUMBER = "SRV_SECTION_SECTION_NUMBER";
inline const std::string KVS_SRV_SECTION_NUMBER = "SRV_SECTION_NUMBER";
inline const std::string KVS_ABSTRACT_POST_LINE = "ABSTRACT_POST_LINE";
inline const std::string KVS_ABSTRACT_LINE_COLOR = "ABSTRACT_LINE_COLOR";
inline const std::string KVS_ABSTRACT_LINE_TYPE = "ABSTRACT_LINE_TYPE";
inline const std::string KVS_ABSTRACT_LINE_WIDTH = "ABSTRACT_LINE_WIDTH";
inline const std::string KVS_ABSTRACT_SURVEY_NAME = "ABSTRACT_SURVEY_NAME";
inline const std::string KVS_ABSTRACT_SECTION_NUMBER = "ABSTRACT_SECTION_NUMBER";
inline const std::string KVS_ABSTRACT_NUMBER = "ABSTRACT_NUMBER";
inline const std::string KVS_LEAGUE_POST_LINE = "LEAGUE_POST_LINE";
inline const std::string KVS_LEAGUE_LINE_COLOR = "LEAGUE_LINE_COLOR";
inline const std::string KVS_LEAGUE_LINE_TYPE = "LEAGUE_LINE_TYPE";
inline const std::string KVS_LEAGUE_LINE_WIDTH = "LEAGUE_LINE_WIDTH";
inline const std::string KVS_LEAGUE_SURVEY_NAME = "LEAGUE_SURVEY_NAME";
inline const std::string KVS_LEAGUE_SECTION_NUMBER = "LEAGUE_SECTION_NUMBER";
inline const std::string KVS_LEAGUE_ABSTRACT_NUMBER = "LEAGUE_ABSTRACT_NUMBER";

// Land culture classes
inline const std::string KVS_LC_POLITICAL_POST_LINE = "LC_POLITICAL_POST_LINE";
inline const std::string KVS_LC_POLITICAL_LINE_COLOR = "LC_POLITICAL_LINE_COLOR";
inline const std::string KVS_LC_POLITICAL_LINE_TYPE = "LC_POLITICAL_LINE_TYPE";
inline const std::string KVS_LC_POLITICAL_LINE_WIDTH = "LC_POLITICAL_LINE_WIDTH";
inline const std::string KVS_LC_POLITICAL_SURVEY_NAME = "LC_POLITICAL_SURVEY_NAME";
inline const std::string KVS_LC_POLITICAL_COLORFILL_CHECK = "LC_POLITICAL_COLORFILL_CHECK";
inline const std::string KVS_LC_POLITICAL_COLORFILL = "LC_POLITICAL_COLORFILL";
inline const std::string KVS_LC_RAILROAD_POST_LINE = "LC_RAILROAD_POST_LINE";
inline const std::string KVS_LC_RAILROAD_LINE_COLOR = "LC_RAILROAD_LINE_COLOR";
inline const std::string KVS_LC_RAILROAD_LINE_TYPE = "LC_RAILROAD_LINE_TYPE";
inline const std::string KVS_LC_RAILROAD_LINE_WIDTH = "LC_RAILROAD_LINE_WIDTH";
inline const std::string KVS_LC_RAILROAD_SURVEY_NAME = "LC_RAILROAD_SURVEY_NAME";
inline const std::string KVS_LC_TRANSPORT_POST_LINE = "LC_TRANSPORT_POST_LINE";
inline const std::string KVS_LC_TRANSPORT_LINE_COLOR = "LC_TRANSPORT_LINE_COLOR";
inline const std::string KVS_LC_TRANSPORT_LINE_TYPE = "LC_TRANSPORT_LINE_TYPE";
inline const std::string KVS_LC_TRANSPORT_LINE_WIDTH = "LC_TRANSPORT_LINE_WIDTH";
inline const std::string KVS_LC_TRANSPORT_SURVEY_NAME = "LC_TRANSPORT_SURVEY_NAME";
inline const std::string KVS_LC_WATER_POST_LINE = "LC_WATER_POST_LINE";
inline const std::string KVS_LC_WATER_LINE_COLOR = "LC_WATER_LINE_COLOR";
inline const std::string KVS_LC_WATER_LINE_TYPE = "LC_WATER_LINE_TYPE";
inline const std::string KVS_LC_WATER_LINE_WIDTH = "LC_WATER_LINE_WIDTH";
inline const std::string KVS_LC_WATER_SURVEY_NAME = "LC_WATER_SURVEY_NAME";
inline const std::string KVS_LC_UTILITY_POST_LINE = "LC_UTILITY_POST_LINE";
inline const std::string KVS_LC_UTILITY_LINE_COLOR = "LC_UTILITY_LINE_COLOR";
inline const std::string KVS_LC_UTILITY_LINE_TYPE = "LC_UTILITY_LINE_TYPE";
inline const std::string KVS_LC_UTILITY_LINE_WIDTH = "LC_UTILITY_LINE_WIDTH";
inline const std::string KVS_LC_UTILITY_SURVEY_NAME = "LC_UTILITY_SURVEY_NAME";
inline const std::string KVS_LC_MISC_POST_LINE = "LC_MISC_POST_LINE";
inline const std::string KVS_LC_MISC_LINE_COLOR = "LC_MISC_LINE_COLOR";
inline const std::string KVS_LC_MISC_LINE_TYPE = "LC_MISC_LINE_TYPE";
inline const std::string KVS_LC_MISC_LINE_WIDTH = "LC_MISC_LINE_WIDTH";
inline const std::string KVS_LC_MISC_SURVEY_NAME = "LC_MISC_SURVEY_NAME";
inline const std::string KVS_LC_MISC_COLORFILL_CHECK = "LC_MISC_COLORFILL_CHECK";
inline const std::string KVS_LC_MISC_COLORFILL = "LC_MISC_COLORFILL";

// Tick marks: bounds, units, scale, directions, X/Y and latitude/longitude
// ticks and annotation
inline const std::string KVS_TM_BNDS_ON = "TM_BNDS_ON";
inline const std::string KVS_TM_BNDS_COLOR = "TM_BNDS_COLOR";
inline const std::string KVS_TM_BNDS_WT = "TM_BNDS_WT";
inline const std::string KVS_TM_BOUNDS_TYPE = "TM_BOUNDS_TYPE";
inline const std::string KVS_ACTIVE_MAP_DUP2 = "ACTIVE_MAP";
inline const std::string KVS_UNITS = "UNITS";
inline const std::string KVS_FEET = "FEET";
inline const std::string KVS_METERS = "METERS";
inline const std::string KVS_MAP_SCALE = "MAP_SCALE";
inline const std::string KVS_BOTH = "BOTH";
inline const std::string KVS_HORIZONTAL = "HORIZONTAL";
inline const std::string KVS_VERTICAL = "VERTICAL";
inline const std::string KVS_NORTH = "NORTH";
inline const std::string KVS_EAST = "EAST";
inline const std::string KVS_SOUTH = "SOUTH";
inline const std::string KVS_WEST = "WEST";
inline const std::string KVS_DEGREES = "DEGREES";
inline const std::string KVS_MINUTES = "MINUTES";
inline const std::string KVS_SECONDS = "SECONDS";
inline const std::string KVS_USE_DEFAULTS = "USE_DEFAULTS";
inline const std::string KVS_XY_EDGE_TICKS = "XY_EDGE_TICKS";
inline const std::string KVS_XY_CENTER_TICKS = "XY_CENTER_TICKS";
inline const std::string KVS_XY_X_TICK_INCREMENT = "XY_X_TICK_INCREMENT";
inline const std::string KVS_XY_Y_TICK_INCREMENT = "XY_Y_TICK_INCREMENT";
inline const std::string KVS_XY_EDGE_TICK_COLOR = "XY_EDGE_TICK_COLOR";
inline const std::string KVS_XY_CENTER_TICK_COLOR = "XY_CENTER_TICK_COLOR";
inline const std::string KVS_XY_ANNOTATE_X = "XY_ANNOTATE_X";
inline const std::string KVS_XY_ANNOTATE_Y = "XY_ANNOTATE_Y";
inline const std::string KVS_XY_ANNOTATE_X_COLOR = "XY_ANNOTATE_X_COLOR";
inline const std::string KVS_XY_ANNOTATE_Y_COLOR = "XY_ANNOTATE_Y_COLOR";
inline const std::string KVS_XY_ANNOTATE_X_DIRECTION = "XY_ANNOTATE_X_DIRECTION";
inline const std::string KVS_XY_ANNOTATE_Y_DIRECTION = "XY_ANNOTATE_Y_DIRECTION";
inline const std::string KVS_XY_ANNOTATE_X_LOCATION = "XY_ANNOTATE_X_LOCATION";
inline const std::string KVS_XY_ANNOTATE_Y_LOCATION = "XY_ANNOTATE_Y_LOCATION";
inline const std::string KVS_XY_TICK_SIZE = "XY_TICK_SIZE";
inline const std::string KVS_XY_ANNOTATE_X_CORNER_ON = "XY_ANNOTATE_X_CORNER_ON";
inline const std::string KVS_XY_ANNOTATE_Y_CORNER_ON = "XY_ANNOTATE_Y_CORNER_ON";
inline const std::string KVS_XY_ANNOTATE_X_CORNER_LOCATION = "XY_ANNOTATE_X_CORNER_LOCATION";
inline const std::string KVS_XY_ANNOTATE_Y_CORNER_LOCATION = "XY_ANNOTATE_Y_CORNER_LOCATION";
inline const std::string KVS_XY_ANNOTATE_X_CORNER_COLOR = "XY_ANNOTATE_X_CORNER_COLOR";
inline const std::string KVS_XY_ANNOTATE_Y_CORNER_COLOR = "XY_ANNOTATE_Y_CORNER_COLOR";
inline const std::string KVS_XY_ANNOTATE_X_CORNER_DIRECTION = "XY_ANNOTATE_X_CORNER_DIRECTION";
inline const std::string KVS_XY_ANNOTATE_Y_CORNER_DIRECTION = "XY_ANNOTATE_Y_CORNER_DIRECTION";
inline const std::string KVS_XY_TEXT_SIZE = "XY_TEXT_SIZE";
inline const std::string KVS_XY_TEXT_WEIGHT = "XY_TEXT_WEIGHT";
inline const std::string KVS_XY_TEXT_OFFSET = "XY_TEXT_OFFSET";
inline const std::string KVS_LL_EDGE_TICKS = "LL_EDGE_TICKS";
inline const std::string KVS_LL_CENTER_TICKS = "LL_CENTER_TICKS";
inline const std::string KVS_LL_LAT_TICK_INCREMENT = "LL_LAT_TICK_INCREMENT";
inline const std::string KVS_LL_LON_TICK_INCREMENT = "LL_LON_TICK_INCREMENT";
inline const std::string KVS_LL_EDGE_TICK_COLOR = "LL_EDGE_TICK_COLOR";
inline const std::string KVS_LL_CENTER_TICK_COLOR = "LL_CENTER_TICK_COLOR";
inline const std::string KVS_LL_ANNOTATE_LON = "LL_ANNOTATE_LON";
inline const std::string KVS_LL_ANNOTATE_LAT = "LL_ANNOTATE_LAT";
inline const std::string KVS_LL_ANNOTATE_LON_COLOR = "LL_ANNOTATE_LON_COLOR";
inline const std::string KVS_LL_ANNOTATE_LAT_COLOR = "LL_ANNOTATE_LAT_COLOR";
inline const std::string KVS_LL_ANNOTATE_LON_DIRECTION = "LL_ANNOTATE_LON_DIRECTION";
inline const std::string KVS_LL_ANNOTATE_LAT_DIRECTION = "LL_ANNOTATE_LAT_DIRECTION";
inline const std::string KVS_LL_ANNOTATE_LON_LOCATION = "LL_ANNOTATE_LON_LOCATION";
inline const std::string KVS_LL_ANNOTATE_LAT_LOCATION = "LL_ANNOTATE_LAT_LOCATION";
inline const std::string KVS_LL_TICK_SIZE = "LL_TICK_SIZE";
inline const std::string KVS_LL_ANNOTATE_LON_EDGE = "LL_ANNOTATE_LON_EDGE";
inline const std::string KVS_LL_ANNOTATE_LAT_EDGE = "LL_ANNOTATE_LAT_EDGE";
inline const std::string KVS_LL_ANNOTATE_LON_CORNER_ON = "LL_ANNOTATE_LON_CORNER_ON";
inline const std::string KVS_LL_ANNOTATE_LAT_CORNER_ON = "LL_ANNOTATE_LAT_CORNER_ON";
inline const std::string KVS_LL_ANNOTATE_LON_CORNER = "LL_ANNOTATE_LON_CORNER";
inline const std::string KVS_LL_ANNOTATE_LAT_CORNER = "LL_ANNOTATE_LAT_CORNER";
inline const std::string KVS_LL_ANNOTATE_LON_CORNER_COLOR = "LL_ANNOTATE_LON_CORNER_COLOR";
inline const std::string KVS_LL_ANNOTATE_LAT_CORNER_COLOR = "LL_ANNOTATE_LAT_CORNER_COLOR";
inline const std::string KVS_LL_ANNOTATE_LON_CORNER_DIRECTION = "LL_ANNOTATE_LON_CORNER_DIRECTION";
inline const std::string KVS_LL_ANNOTATE_LAT_CORNER_DIRECITON = "LL_ANNOTATE_LAT_CORNER_DIRECITON";
inline const std::string KVS_LL_TEXT_SIZE = "LL_TEXT_SIZE";
inline const std::string KVS_LL_TEXT_WEIGHT = "LL_TEXT_WEIGHT";
inline const std::string KVS_LL_TEXT_OFFSET = "LL_TEXT_OFFSET";

// Frame, walls and depth text of 3-D maps
inline const std::string KVS_XY_Z_HORIZONTAL_FRAME_ON = "XY_Z_HORIZONTAL_FRAME_ON";
inline const std::string KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_ON = "XY_Z_HORIZONTAL_FILLED_POLYGON_ON";
inline const std::string KVS_XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR = "XY_Z_HORIZONTAL_FILLED_POLYGON_COLOR";
inline const std::string KVS_XY_Z_HORIZONTAL_DEPTH_TEXT_ON = "XY_Z_HORIZONTAL_DEPTH_TEXT_ON";
inline const std::string KVS_XY_Z_VERTICAL_WEST_WALL_ON = "XY_Z_VERTICAL_WEST_WALL_ON";
inline const std::string KVS_XY_Z_VERTICAL_EAST_WALL_ON = "XY_Z_VERTICAL_EAST_WALL_ON";
inline const std::string KVS_XY_Z_VERTICAL_SOUTH_WALL_ON = "XY_Z_VERTICAL_SOUTH_WALL_ON";
inline const std::string KVS_XY_Z_VERTICAL_NORTH_WALL_ON = "XY_Z_VERTICAL_NORTH_WALL_ON";
inline const std::string KVS_XY_Z_VERTICAL_WEST_WALL_COLOR = "XY_Z_VERTICAL_WEST_WALL_COLOR";
inline const std::string KVS_XY_Z_VERTICAL_EAST_WALL_COLOR = "XY_Z_VERTICAL_EAST_WALL_COLOR";
inline const std::string KVS_XY_Z_VERTICAL_SOUTH_WALL_COLOR = "XY_Z_VERTICAL_SOUTH_WALL_COLOR";
inline const std::string KVS_XY_Z_VERTICAL_NORTH_WALL_COLOR = "XY_Z_VERTICAL_NORTH_WALL_COLOR";

// Custom drawing, external shape files ("ES_") and external Landmark files
// ("ELM_")
inline const std::string KVS_CLB_ITEM_CHECK_STATUS = "CLB_ITEM_CHECK_STATUS";
inline const std::string KVS_ES_TYPE = "ES_TYPE";
inline const std::string KVS_CLIP_ALL = "CLIP_ALL";
inline const std::string KVS_ES_POLYGON_PLOT_BOUNDRY = "ES_POLYGON_PLOT_BOUNDRY";
inline const std::string KVS_ES_POLYGON_BOUNDRY_TYPE = "ES_POLYGON_BOUNDRY_TYPE";
inline const std::string KVS_ES_POLYGON_BOUNDRY_WIDTH = "ES_POLYGON_BOUNDRY_WIDTH";
inline const std::string KVS_ES_POLYGON_BOUNDRY_COLOR = "ES_POLYGON_BOUNDRY_COLOR";
inline const std::string KVS_ES_POLYGON_COLOR_FILL = "ES_POLYGON_COLOR_FILL";
inline const std::string KVS_ES_POLYGON_FILL_COLOR = "ES_POLYGON_FILL_COLOR";
inline const std::string KVS_ES_POLYLINE_TYPE = "ES_POLYLINE_TYPE";
inline const std::string KVS_ES_POLYLINE_WIDTH = "ES_POLYLINE_WIDTH";
inline const std::string KVS_ES_POLYLINE_COLOR = "ES_POLYLINE_COLOR";
inline const std::string KVS_ES_POINT_COLOR = "ES_POINT_COLOR";
inline const std::string KVS_ES_POINT_SIZE = "ES_POINT_SIZE";
inline const std::string KVS_ES_POINT_TYPE = "ES_POINT_TYPE";
inline const std::string KVS_ES_TEXT = "ES_TEXT";
inline const std::string KVS_ES_TEXT2 = "ES_TEXT2";
inline const std::string KVS_ES_TEXT_INDEX = "ES_TEXT_INDEX";
inline const std::string KVS_ES_TEXT_INDEX2 = "ES_TEXT_INDEX2";
inline const std::string KVS_ES_TEXT_FIELDS = "ES_TEXT_FIELDS";
inline const std::string KVS_ES_TEXT_HEIGHT = "ES_TEXT_HEIGHT";
inline const std::string KVS_ES_TEXT_COLOR = "ES_TEXT_COLOR";
inline const std::string KVS_ES_TEXT_WEIGHT = "ES_TEXT_WEIGHT";
inline const std::string KVS_ES_TEXT_PLACEMENT = "ES_TEXT_PLACEMENT";
inline const std::string KVS_ES_TEXT_MULTIPLE = "ES_TEXT_MULTIPLE";
inline const std::string KVS_ES_TEXT_DISTANCE = "ES_TEXT_DISTANCE";
inline const std::string KVS_TEXT_HOR_LOC = "TEXT_HOR_LOC";
inline const std::string KVS_TEXT_HOR_OFFSET = "TEXT_HOR_OFFSET";
inline const std::string KVS_TEXT_VER_LOC = "TEXT_VER_LOC";
inline const std::string KVS_ES_TEXT1 = "ES_TEXT1";
inline const std::string KVS_ES_TEXT2_DUP2 = "ES_TEXT2";
inline const std::string KVS_ES_TEXT3 = "ES_TEXT3";
inline const std::string KVS_ES_TEXT4 = "ES_TEXT4";
inline const std::string KVS_ES_TEXT5 = "ES_TEXT5";
inline const std::string KVS_ES_TEXT6 = "ES_TEXT6";
inline const std::string KVS_ES_TEXT7 = "ES_TEXT7";
inline const std::string KVS_ES_TEXT8 = "ES_TEXT8";
inline const std::string KVS_ES_TEXT9 = "ES_TEXT9";
inline const std::string KVS_ES_TEXT10 = "ES_TEXT10";
inline const std::string KVS_ELM_PLOT_BOUNDRY_CHECK = "ELM_PLOT_BOUNDRY_CHECK";
inline const std::string KVS_ELM_BOUNDRY_TYPE = "ELM_BOUNDRY_TYPE";
inline const std::string KVS_ELM_BOUNDRY_WIDTH = "ELM_BOUNDRY_WIDTH";
inline const std::string KVS_ELM_BOUNDRY_COLOR = "ELM_BOUNDRY_COLOR";
inline const std::string KVS_ELM_COLOR_FILL_CHECK = "ELM_COLOR_FILL_CHECK";
inline const std::string KVS_ELM_FILL_COLOR = "ELM_FILL_COLOR";
inline const std::string KVS_ELM_TEXT_SIZE = "ELM_TEXT_SIZE";
inline const std::string KVS_ELM_TEXT_WIDTH = "ELM_TEXT_WIDTH";
inline const std::string KVS_ELM_TEXT_COLOR = "ELM_TEXT_COLOR";
inline const std::string KVS_ELM_VEC_FILES = "ELM_VEC_FILES";
inline const std::string KVS_ELM_CLIP_CHECK = "ELM_CLIP_CHECK";
inline const std::string KVS_ELM_MERGE_CHECK = "ELM_MERGE_CHECK";
inline const std::string KVS_CUSTOM_TEXT_SIZE = "CUSTOM_TEXT_SIZE";
inline const std::string KVS_CUSTOM_TEXT_WIDTH = "CUSTOM_TEXT_WIDTH";
inline const std::string KVS_CUSTOM_TEXT_COLOR = "CUSTOM_TEXT_COLOR";

#endif // KVS_GENERAL_KEYS_ONLY
