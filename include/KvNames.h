// The shared name vocabulary: 201 texts the libraries of the suite name
// things by, in a fixed order (the trailing number).  The path separator,
// layer display names and two-letter codes (the layer catalogue returns
// them), the keys of the culture-list bounds, lease statuses, pipeline
// status and product codes, the texts of the area/block pickers and the
// identifiers of the suite's applications.  The list marker and the picker
// texts are QString, the others std::string; one shared copy of each.
#pragma once

#include <QString>

#include <string>

// List marker.
inline const QString KV_LIST_MARKER = "<LIST>"; // 1

// Path separator: one backslash.
inline const std::string KV_PATH_SEP = "\\"; // 2

// Column names of the area table: area name, state code, area abbreviation.
inline const std::string AREA_COL_AREANAME = "areaname"; // 3
inline const std::string AREA_COL_STCODE = "stcode"; // 4
inline const std::string AREA_COL_AREA_ABBR = "area_abbr"; // 5

// Dataset words.
inline const std::string DATASET_WORD_SCOUT = "SCOUT"; // 6
inline const std::string DATASET_WORD_SCOUTCHECK = "SCOUTCHECK"; // 7
inline const std::string DATASET_WORD_OOSA = "OOSA"; // 8

// Texts of the area/block pickers; the leading blank of the three bracketed texts belongs to them.
inline const QString PICK_LOADING = "Loading..."; // 9
inline const QString PICK_AREA_CODE = " -AREA CODE-"; // 10
inline const QString PICK_AREA_NAME = " -AREA NAME-"; // 11
inline const QString PICK_MMS_CODE = " -MMS CODE-"; // 12
inline const QString PICK_AREANAME_BLOCK = "Areaname/Block"; // 13
inline const QString PICK_AREACODE_BLOCK = "Areacode/Block"; // 14
inline const QString PICK_MMSCODE_BLOCK = "MMS code/Block"; // 15

// Layer display names.
inline const std::string LAYER_NAME_WELLS = "Wells"; // 16
inline const std::string LAYER_NAME_WELL_HEADER = "Well Header"; // 17
inline const std::string LAYER_NAME_WELL_PRODUCTION = "Well Production"; // 18
inline const std::string LAYER_NAME_WELL_TOPS = "Well Tops"; // 19
inline const std::string LAYER_NAME_WELL_DIRECTIONALS = "Well Directionals"; // 20
inline const std::string LAYER_NAME_WELL_VELOCITIES = "Well Velocities"; // 21
inline const std::string LAYER_NAME_WELL_LOGS = "Well Logs"; // 22
inline const std::string LAYER_NAME_WELL_COMPLETIONS = "Well Completions"; // 23
inline const std::string LAYER_NAME_WELL_BOTTOM_HOLE_PRESSURE = "Well Bottom Hole Pressure"; // 24
inline const std::string LAYER_NAME_LEASES = "Leases"; // 25
inline const std::string LAYER_NAME_PLANNING_AREA = "Planning Area"; // 26
inline const std::string LAYER_NAME_FAIRWAYS = "Fairways"; // 27
inline const std::string LAYER_NAME_SHORELINES = "Shorelines"; // 28
inline const std::string LAYER_NAME_2D_SHOTPOINTS = "2D Shotpoints"; // 29
inline const std::string LAYER_NAME_3D_SHOTPOINTS = "3D Shotpoints"; // 30
inline const std::string LAYER_NAME_3_MILE_LINES = "3 Mile Lines"; // 31
inline const std::string LAYER_NAME_LEASE_TERM_DATA = "Lease Term Data"; // 32
inline const std::string LAYER_NAME_8_G_LINES = "8 G Lines"; // 33
inline const std::string LAYER_NAME_PIPELINES = "Pipelines"; // 34
inline const std::string LAYER_NAME_CONCESSIONS = "Concessions"; // 35
inline const std::string LAYER_NAME_WATER_DEPTH = "Water Depth"; // 36
inline const std::string LAYER_NAME_LEASE_BLOCKS = "Lease Blocks"; // 37
inline const std::string LAYER_NAME_TICK_MARKS = "Tick Marks"; // 38
inline const std::string LAYER_NAME_DATASETS = "Datasets"; // 39
inline const std::string LAYER_NAME_PLATFORMS = "Platforms"; // 40
inline const std::string LAYER_NAME_FINAL_BORDER = "Final Border"; // 41
inline const std::string LAYER_NAME_FIELDS = "Fields"; // 42
inline const std::string LAYER_NAME_FIELD_BLOCKS = "Field Blocks"; // 43
inline const std::string LAYER_NAME_RESERVOIRS = "Reservoirs"; // 44
inline const std::string LAYER_NAME_SANDS = "Sands"; // 45
inline const std::string LAYER_NAME_PLAYS = "Plays"; // 46
inline const std::string LAYER_NAME_POOLS = "Pools"; // 47
inline const std::string LAYER_NAME_APDS = "APDs"; // 48
inline const std::string LAYER_NAME_PLANS = "Plans"; // 49
inline const std::string LAYER_NAME_PROSPECTS = "Prospects"; // 50
inline const std::string LAYER_NAME_UNITS = "Units"; // 51
inline const std::string LAYER_NAME_TEMPLATE = "Template"; // 52
inline const std::string LAYER_NAME_SCOUT = "Scout"; // 53
inline const std::string LAYER_NAME_BIDS = "Bids"; // 54
inline const std::string LAYER_NAME_CUSTOM = "Custom"; // 55
inline const std::string LAYER_NAME_KV_DRAWING = "KV Drawing"; // 56
inline const std::string LAYER_NAME_SHAPE = "Shape"; // 57
inline const std::string LAYER_NAME_DXF = "DXF"; // 58
inline const std::string LAYER_NAME_LANDMARK = "Landmark"; // 59
inline const std::string LAYER_NAME_COUNTY_LINES = "County Lines"; // 60
inline const std::string LAYER_NAME_STATE_LINES = "State Lines"; // 61
inline const std::string LAYER_NAME_TOWNSHIP_SECTION = "Township Section"; // 62
inline const std::string LAYER_NAME_SURVEY_ABSTRACT = "Survey Abstract"; // 63
inline const std::string LAYER_NAME_LAND_CULTURE = "Land Culture"; // 64
inline const std::string LAYER_NAME_ONSHORE_LEASES = "Onshore Leases"; // 65
inline const std::string LAYER_NAME_OWNERSHIP = "Ownership"; // 66

// Two-letter layer codes.
inline const std::string LAYER_CODE_WE = "WE"; // 67
inline const std::string LAYER_CODE_WT = "WT"; // 68
inline const std::string LAYER_CODE_WD = "WD"; // 69
inline const std::string LAYER_CODE_WV = "WV"; // 70
inline const std::string LAYER_CODE_WL = "WL"; // 71
inline const std::string LAYER_CODE_WO = "WO"; // 72
inline const std::string LAYER_CODE_WC = "WC"; // 73
inline const std::string LAYER_CODE_WS = "WS"; // 74
inline const std::string LAYER_CODE_WB = "WB"; // 75
inline const std::string LAYER_CODE_LE = "LE"; // 76
inline const std::string LAYER_CODE_PA = "PA"; // 77
inline const std::string LAYER_CODE_L2 = "L2"; // 78
inline const std::string LAYER_CODE_LS = "LS"; // 79
inline const std::string LAYER_CODE_LR = "LR"; // 80
inline const std::string LAYER_CODE_LP = "LP"; // 81
inline const std::string LAYER_CODE_BI = "BI"; // 82
inline const std::string LAYER_CODE_AR = "AR"; // 83
inline const std::string LAYER_CODE_SL = "SL"; // 84
inline const std::string LAYER_CODE_2D = "2D"; // 85
inline const std::string LAYER_CODE_3D = "3D"; // 86
inline const std::string LAYER_CODE_3M = "3M"; // 87
inline const std::string LAYER_CODE_8G = "8G"; // 88
inline const std::string LAYER_CODE_LT = "LT"; // 89
inline const std::string LAYER_CODE_PP = "PP"; // 90
inline const std::string LAYER_CODE_CN = "CN"; // 91
inline const std::string LAYER_CODE_HD = "HD"; // 92
inline const std::string LAYER_CODE_LB = "LB"; // 93
inline const std::string LAYER_CODE_TM = "TM"; // 94
inline const std::string LAYER_CODE_PF = "PF"; // 95
inline const std::string LAYER_CODE_BD = "BD"; // 96
inline const std::string LAYER_CODE_FF = "FF"; // 97
inline const std::string LAYER_CODE_FB = "FB"; // 98
inline const std::string LAYER_CODE_FR = "FR"; // 99
inline const std::string LAYER_CODE_FS = "FS"; // 100
inline const std::string LAYER_CODE_FP = "FP"; // 101
inline const std::string LAYER_CODE_FO = "FO"; // 102
inline const std::string LAYER_CODE_WA = "WA"; // 103
inline const std::string LAYER_CODE_WP = "WP"; // 104
inline const std::string LAYER_CODE_WR = "WR"; // 105
inline const std::string LAYER_CODE_TP = "TP"; // 106
inline const std::string LAYER_CODE_SC = "SC"; // 107
inline const std::string LAYER_CODE_XT = "XT"; // 108
inline const std::string LAYER_CODE_XS = "XS"; // 109
inline const std::string LAYER_CODE_XD = "XD"; // 110
inline const std::string LAYER_CODE_XL = "XL"; // 111
inline const std::string LAYER_CODE_CU = "CU"; // 112
inline const std::string LAYER_CODE_ST = "ST"; // 113
inline const std::string LAYER_CODE_CL = "CL"; // 114
inline const std::string LAYER_CODE_TT = "TT"; // 115
inline const std::string LAYER_CODE_TC = "TC"; // 116
inline const std::string LAYER_CODE_TD = "TD"; // 117
inline const std::string LAYER_CODE_UN = "UN"; // 118
inline const std::string LAYER_CODE_TS = "TS"; // 119
inline const std::string LAYER_CODE_SA = "SA"; // 120
inline const std::string LAYER_CODE_LC = "LC"; // 121
inline const std::string LAYER_CODE_OL = "OL"; // 122
inline const std::string LAYER_CODE_OW = "OW"; // 123

// Keys of the culture-list bounds.
inline const std::string CULT_LIST_ALPHA = "ALPHA"; // 124
inline const std::string CULT_LIST_ALL = "ALL"; // 125
inline const std::string CULT_LIST_OMEGA = "OMEGA"; // 126

// Lease statuses.
inline const std::string LEASE_STATUS_DIR_SUS_OF_OPER = "DIR SUS OF OPER"; // 127
inline const std::string LEASE_STATUS_EXTENDED_TERM_OP = "EXTENDED TERM-OP"; // 128
inline const std::string LEASE_STATUS_NOT_ISSUED = "NOT ISSUED"; // 129
inline const std::string LEASE_STATUS_OPERATIONS = "OPERATIONS"; // 130
inline const std::string LEASE_STATUS_PRELIMINARY = "PRELIMINARY"; // 131
inline const std::string LEASE_STATUS_PRIMARY_DSO = "PRIMARY DSO"; // 132
inline const std::string LEASE_STATUS_PRIMARY_TERM = "PRIMARY TERM"; // 133
inline const std::string LEASE_STATUS_SUSPENS_OF_OPER = "SUSPENS OF OPER"; // 134
inline const std::string LEASE_STATUS_CONSOLIDATED = "CONSOLIDATED"; // 135
inline const std::string LEASE_STATUS_EXPIRED = "EXPIRED"; // 136
inline const std::string LEASE_STATUS_FORFEITED = "FORFEITED"; // 137
inline const std::string LEASE_STATUS_REJECTED = "REJECTED"; // 138
inline const std::string LEASE_STATUS_RELINQUISHED_OR_CANCELLED = "RELINQUISHED OR CANCELLED"; // 139
inline const std::string LEASE_STATUS_TERMINATED = "TERMINATED"; // 140
inline const std::string LEASE_STATUS_ACTIVE_HBP = "ACTIVE HBP"; // 141
inline const std::string LEASE_STATUS_ACTIVE_5_YRS = "ACTIVE 5 YRS"; // 142
inline const std::string LEASE_STATUS_ACTIVE_3_YRS = "ACTIVE 3 YRS"; // 143
inline const std::string LEASE_STATUS_NBL = "NBL"; // 144
inline const std::string LEASE_STATUS_NO_INFO = "NO INFO"; // 145
inline const std::string LEASE_STATUS_DEFERRED = "DEFERRED"; // 146
inline const std::string LEASE_STATUS_SUSPENS_OF_PROD = "SUSPENS OF PROD"; // 147
inline const std::string LEASE_STATUS_UNIT = "UNIT"; // 148
inline const std::string LEASE_STATUS_PRODUCING = "PRODUCING"; // 149

// Pipeline status codes.
inline const std::string PIPE_STATUS_ACT = "ACT"; // 150
inline const std::string PIPE_STATUS_ABN = "ABN"; // 151
inline const std::string PIPE_STATUS_A_C = "A/C"; // 152
inline const std::string PIPE_STATUS_CNCL = "CNCL"; // 153
inline const std::string PIPE_STATUS_OUT = "OUT"; // 154
inline const std::string PIPE_STATUS_O_C = "O/C"; // 155
inline const std::string PIPE_STATUS_RELQ = "RELQ"; // 156
inline const std::string PIPE_STATUS_RR = "RR"; // 157
inline const std::string PIPE_STATUS_REM = "REM"; // 158
inline const std::string PIPE_STATUS_PREM = "PREM"; // 159
inline const std::string PIPE_STATUS_RA = "RA"; // 160
inline const std::string PIPE_STATUS_RC = "RC"; // 161
inline const std::string PIPE_STATUS_PROP = "PROP"; // 162
inline const std::string PIPE_STATUS_COMB = "COMB"; // 163
inline const std::string PIPE_STATUS_PABN = "PABN"; // 164

// Pipeline product codes.
inline const std::string PIPE_PRODUCT_G_O = "G/O"; // 165
inline const std::string PIPE_PRODUCT_O_W = "O/W"; // 166
inline const std::string PIPE_PRODUCT_BLKO = "BLKO"; // 167
inline const std::string PIPE_PRODUCT_BO_L = "BO/L"; // 168
inline const std::string PIPE_PRODUCT_BO_S = "BO/S"; // 169
inline const std::string PIPE_PRODUCT_COND = "COND"; // 170
inline const std::string PIPE_PRODUCT_OIL = "OIL"; // 171
inline const std::string PIPE_PRODUCT_BG_S = "BG/S"; // 172
inline const std::string PIPE_PRODUCT_BLKG = "BLKG"; // 173
inline const std::string PIPE_PRODUCT_G_C = "G/C"; // 174
inline const std::string PIPE_PRODUCT_GAS = "GAS"; // 175
inline const std::string PIPE_PRODUCT_LPRO = "LPRO"; // 176
inline const std::string PIPE_PRODUCT_ACID = "ACID"; // 177
inline const std::string PIPE_PRODUCT_AIR = "AIR"; // 178
inline const std::string PIPE_PRODUCT_CHEM = "CHEM"; // 179
inline const std::string PIPE_PRODUCT_DIES = "DIES"; // 180
inline const std::string PIPE_PRODUCT_FLG = "FLG"; // 181
inline const std::string PIPE_PRODUCT_H2O = "H2O"; // 182
inline const std::string PIPE_PRODUCT_INU = "INU"; // 183
inline const std::string PIPE_PRODUCT_LGER = "LGER"; // 184
inline const std::string PIPE_PRODUCT_LIFT = "LIFT"; // 185
inline const std::string PIPE_PRODUCT_METH = "METH"; // 186
inline const std::string PIPE_PRODUCT_NGER = "NGER"; // 187
inline const std::string PIPE_PRODUCT_SERV = "SERV"; // 188
inline const std::string PIPE_PRODUCT_SPLY = "SPLY"; // 189
inline const std::string PIPE_PRODUCT_SPRE = "SPRE"; // 190
inline const std::string PIPE_PRODUCT_SULF = "SULF"; // 191
inline const std::string PIPE_PRODUCT_TEST = "TEST"; // 192
inline const std::string PIPE_PRODUCT_TOW = "TOW"; // 193
inline const std::string PIPE_PRODUCT_UMB = "UMB"; // 194
inline const std::string PIPE_PRODUCT_BLGH = "BLGH"; // 195

// Application identifiers: map program, ZV modules, GIS host interface, TTOPS, loader, outside editor.
inline const std::string APP_ID_TPC = "TPC"; // 196
inline const std::string APP_ID_ZV = "ZV"; // 197
inline const std::string APP_ID_GIS = "GIS"; // 198
inline const std::string APP_ID_TTOPS = "TTOPS"; // 199
inline const std::string APP_ID_DBLOADER = "DBLOADER"; // 200
inline const std::string APP_ID_TEDITOR = "TEDITOR"; // 201
