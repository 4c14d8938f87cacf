// Command and resource ids of the map program, as its menus, tool bars,
// status bar and dialogs use them.
#pragma once

namespace tambrin {

// Framework commands.
inline constexpr int ID_FILE_NEW = 57600;
inline constexpr int ID_FILE_OPEN = 57601;
inline constexpr int ID_FILE_SAVE = 57603;
inline constexpr int ID_FILE_SAVE_AS = 57604;
inline constexpr int ID_FILE_PRINT_SETUP = 57606;
inline constexpr int ID_FILE_PRINT = 57607;
inline constexpr int ID_FILE_MRU_FIRST = 57616;
inline constexpr int ID_FILE_MRU_LAST = 57631;
inline constexpr int ID_APP_ABOUT = 57664;
inline constexpr int ID_APP_EXIT = 57665;

// Region templates and picks.
inline constexpr int ID_REGION_WEST_CENTRAL = 32776;
inline constexpr int ID_REGION_EAST = 32777;
inline constexpr int ID_REGION_GULF_MEXICO = 33013;
inline constexpr int ID_REGION_USA = 33011;
inline constexpr int ID_REGION_ALASKA = 33017;
inline constexpr int ID_FILE_NEW_CUSTOM = 32804;
inline constexpr int ID_PICK_ONE = 32808;
inline constexpr int ID_PICK_MULTIPLE = 32809;
inline constexpr int ID_PICK_WINDOW = 32810;
inline constexpr int ID_PICK_STOP = 32811;

// Map menu.
inline constexpr int ID_SETTINGS_CONNECTION = 32800;
inline constexpr int ID_XY_BOUNDED = 32818;
inline constexpr int ID_LL_BOUNDED = 32819;
inline constexpr int ID_MAP_REFRESH = 32824;
inline constexpr int ID_MAP_REBUILD = 32915;
inline constexpr int ID_MAP_PROPERTIES = 32912;
inline constexpr int ID_MAP_SCALE = 32941;
inline constexpr int ID_LAYER_ON = 32918;
inline constexpr int ID_LAYER_OFF = 32919;
inline constexpr int ID_LAYER_CONFIG = 32920;
inline constexpr int ID_LAYER_REBUILD = 32923;
inline constexpr int ID_AUTO_ADD_DATA = 32943;

// File menu.
inline constexpr int ID_SAVE_MAP = 33025;
inline constexpr int ID_SAVE_CGM = 33026;
inline constexpr int ID_DELETE_MAPS = 32947;
inline constexpr int ID_CGM_COLOR_CHART = 32960;
inline constexpr int ID_IMPORT = 32929;
inline constexpr int ID_EXPORT = 32838;
inline constexpr int ID_EXPORT_MXD = 33023;

// Settings menu.
inline constexpr int ID_SETTINGS_SAVE_DEFAULTS = 32831;
inline constexpr int ID_SETTINGS_LOAD_DEFAULTS = 32832;
inline constexpr int ID_SETTINGS_RESET = 32833;
inline constexpr int ID_LOAD_SETTINGS = 32950;
inline constexpr int ID_SAVE_SETTINGS = 32949;
inline constexpr int ID_LOG_OPTIONS = 32834;
inline constexpr int ID_CLEAR_LOG = 32835;
inline constexpr int ID_SERVER = 33007;
inline constexpr int ID_CHANGE_WORK_FOLDER = 32940;
inline constexpr int ID_AUTO_REFRESH = 32836;
inline constexpr int ID_DATA_BUFFER_ON = 32954;
inline constexpr int ID_CLEAR_DATA_BUFFER = 32955;
inline constexpr int ID_UNIX_STYLE_PICK = 32956;
inline constexpr int ID_MEMORY_MANAGEMENT = 32957;
inline constexpr int ID_OPENGL_OPTION = 33029;

// Tools and help.
inline constexpr int ID_DB_MANAGER = 33006;
inline constexpr int ID_IMPORT_2D = 33018;
inline constexpr int ID_DB_LOADER = 33024;
inline constexpr int ID_CORNER_CALL = 33027;
inline constexpr int ID_HELP_CONTENTS = 32942;
inline constexpr int ID_HELP_RELEASE_NOTES = 33016;
inline constexpr int ID_HELP_FEEDBACK = 32925;
inline constexpr int ID_HELP_DOWNLOAD = 32927;

// Map view.
inline constexpr int ID_MAP_SETTINGS = 32911;
inline constexpr int ID_CHECK_COORD = 32839;
inline constexpr int ID_CHECK_DIST = 32840;
inline constexpr int ID_LATLON_CONVERTER = 32886;
inline constexpr int ID_NAD_CONVERTER = 32898;
inline constexpr int ID_ZOOM_OUT = 32783;
inline constexpr int ID_ZOOM_IN = 32781;
inline constexpr int ID_ZOOM_PERCENT = 32936;
inline constexpr int ID_LOG_IMAGES = 32944;
inline constexpr int ID_PAN = 32976;
inline constexpr int ID_CUSTOM_FIRST = 32961;
inline constexpr int ID_CUSTOM_LAST = 33005;

// Tool bars and bars of the frame.
inline constexpr int ID_VIEW_STANDARD = 32899;
inline constexpr int ID_VIEW_MAP = 32900;
inline constexpr int ID_VIEW_PICK = 32901;
inline constexpr int ID_VIEW_EDIT = 32902;
inline constexpr int ID_VIEW_ABE = 32903;
inline constexpr int ID_VIEW_LABELS = 32904;
inline constexpr int ID_VIEW_OPTION = 32905;

// Window messages (WM_USER + n).
inline constexpr int WM_ABE_RUN = 0x0400 + 15;     // 1039
inline constexpr int WM_AREA_BLOCK = 0x0400 + 16;  // 1040
inline constexpr int WM_MAP_STATE = 0x0400 + 17;   // 1041
inline constexpr int WM_EVENT_MODE = 0x0400 + 20;  // 1044

// Timers and update hints.
inline constexpr int TIMER_VERSION_CHECK = 1112;
inline constexpr int VERSION_CHECK_DELAY_MS = 7000;
inline constexpr int HINT_REDRAW = 111;

// Status-bar panes.
inline constexpr int ID_INDICATOR_DONE = 103;
inline constexpr int ID_INDICATOR_TITLE = 128;
inline constexpr int ID_INDICATOR_X = 131;
inline constexpr int ID_INDICATOR_Y = 132;

} // namespace tambrin
