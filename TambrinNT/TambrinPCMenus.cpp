// The frame's menus and the texts of its commands (menu items, and the tool
// tips of the tool-bar buttons).
#include "TambrinPCFrame.h"

#include "TambrinPCIds.h"
#include "TambrinPCStrings.h"

#include <QMenu>
#include <QMenuBar>

#include <algorithm>
#include <functional>
#include <map>

using namespace tambrin;

namespace {

struct MenuItem
{
    int id; // 0: separator; -1: a sub-menu of the items that follow, up to -2
    const char* text;
};

const MenuItem kFile[] = {
    {ID_FILE_NEW, "&New"},
    {ID_FILE_OPEN, "&Open..."},
    {ID_SAVE_MAP, "&Save Map"},
    {ID_FILE_SAVE_AS, "Save &As..."},
    {ID_SAVE_CGM, "Save &CGM"},
    {ID_DELETE_MAPS, "Delete Maps..."},
    {0, ""},
    {ID_IMPORT, "Import..."},
    {ID_EXPORT, "Export..."},
    {ID_EXPORT_MXD, "Export to MXD..."},
    {0, ""},
    {ID_CGM_COLOR_CHART, "CGM Color Chart..."},
    {0, ""},
    {ID_FILE_PRINT, "&Print..."},
    {ID_FILE_PRINT_SETUP, "P&rint Setup..."},
};

const MenuItem kMap[] = {
    {-1, "Region"},
    {ID_REGION_WEST_CENTRAL, "Western and Central Gulf"},
    {ID_REGION_EAST, "Eastern Gulf"},
    {ID_REGION_GULF_MEXICO, "Gulf of Mexico"},
    {ID_REGION_USA, "United States"},
    {-2, ""},
    {ID_FILE_NEW_CUSTOM, "&Custom..."},
    {0, ""},
    {ID_PICK_ONE, "Pick &One"},
    {ID_PICK_MULTIPLE, "Pick &Multiple"},
    {ID_PICK_WINDOW, "Pick by &Window"},
    {ID_PICK_STOP, "&Stop Picking"},
    {0, ""},
    {ID_XY_BOUNDED, "&XY Bounded"},
    {ID_LL_BOUNDED, "&LL Bounded"},
    {0, ""},
    {ID_MAP_REBUILD, "Rebuild..."},
    {ID_MAP_PROPERTIES, "Map Properties..."},
    {ID_MAP_SCALE, "Map Scale..."},
    {ID_MAP_SETTINGS, "Map Settings..."},
    {-1, "Layer..."},
    {ID_LAYER_ON, "On"},
    {ID_LAYER_OFF, "Off"},
    {ID_LAYER_CONFIG, "Configuration..."},
    {ID_LAYER_REBUILD, "Rebuild..."},
    {-2, ""},
    {ID_AUTO_ADD_DATA, "Automatically Add Data"},
    {0, ""},
    {ID_ZOOM_IN, "Zoom In"},
    {ID_ZOOM_PERCENT, "Zoom Area"},
    {ID_ZOOM_OUT, "Zoom Out"},
    {ID_PAN, "Pan"},
};

const MenuItem kSettings[] = {
    {ID_SETTINGS_SAVE_DEFAULTS, "&Save Settings as Defaults"},
    {ID_SETTINGS_LOAD_DEFAULTS, "Load User &Defaults"},
    {ID_SETTINGS_RESET, "&Reset Settings"},
    {0, ""},
    {ID_LOAD_SETTINGS, "Load Settings..."},
    {ID_SAVE_SETTINGS, "Save Settings..."},
    {0, ""},
    {ID_SETTINGS_CONNECTION, "&Connection..."},
    {ID_SERVER, "Se&rver..."},
    {ID_CHANGE_WORK_FOLDER, "Change Working Folder..."},
    {0, ""},
    {ID_LOG_OPTIONS, "Log Options..."},
    {ID_CLEAR_LOG, "Clear Log View"},
    {0, ""},
    {ID_AUTO_REFRESH, "&Auto Refresh"},
    {-1, "Local Data Buffer"},
    {ID_DATA_BUFFER_ON, "On"},
    {ID_CLEAR_DATA_BUFFER, "Clear Data Buffer"},
    {-2, ""},
    {ID_UNIX_STYLE_PICK, "&Unix Style Pick"},
    {ID_MEMORY_MANAGEMENT, "&Memory Management"},
    {ID_OPENGL_OPTION, "OpenGL Option"},
};

const MenuItem kTools[] = {
    {ID_CHECK_COORD, "Check Coordinate..."},
    {ID_CHECK_DIST, "Check Distance..."},
    {ID_LATLON_CONVERTER, "LatLon/XY Converter..."},
    {ID_NAD_CONVERTER, "Nad27/Nad83 Converter.."},
    {ID_LOG_IMAGES, "Log Images..."},
    {ID_CORNER_CALL, "Corner Call ..."},
    {0, ""},
    {ID_DB_MANAGER, "DB Manager..."},
    {ID_DB_LOADER, "DB Loader"},
    {ID_IMPORT_2D, "Import 2D"},
};

const MenuItem kView[] = {
    {ID_VIEW_STANDARD, "Standard"},
    {ID_VIEW_MAP, "Map"},
    {ID_VIEW_PICK, "Pick"},
    {ID_VIEW_EDIT, "Edit"},
    {ID_VIEW_OPTION, "Option"},
    {ID_VIEW_ABE, "ABE"},
    {ID_VIEW_LABELS, "Show Labels"},
};

const MenuItem kHelp[] = {
    {ID_HELP_CONTENTS, "&Contents"},
    {ID_HELP_RELEASE_NOTES, "&Release Notes"},
    {ID_HELP_FEEDBACK, "Send Feedback"},
    {ID_HELP_DOWNLOAD, "Download Latest"},
    {0, ""},
    {ID_APP_ABOUT, "&About TAMBRIN PC..."},
};

template <size_t N>
void Fill(QMenu* menu, const MenuItem (&items)[N], const std::function<void(QMenu*, int, const char*)>& add)
{
    QMenu* target = menu;
    for (const MenuItem& item : items) {
        if (item.id == -1)
            target = menu->addMenu(item.text);
        else if (item.id == -2)
            target = menu;
        else if (item.id == 0)
            target->addSeparator();
        else
            add(target, item.id, item.text);
    }
}

} // namespace

namespace tambrin {

std::string CommandText(int id)
{
    static const std::map<int, const char*> custom = {
        {32961, "Object Selection"}, {32962, "Clear Selection"}, {32963, "Erase"},
        {32964, "Move"},             {32965, "Rotate"},          {32966, "Modify Property"},
        {32967, "Search and Replace Text"}, {32968, "New Line"}, {32969, "New Text"},
        {32970, "New Polyline"},     {32971, "Undo"},            {32972, "by Mouse"},
        {32973, "by Keyboard"},      {32974, "Close Polyline"},  {32975, "Fill Polygon"},
        {33002, " Color Fill"},      {33003, " Well Search"},    {33004, "Clear Custom Graphics"},
        {33005, "Snap Nearest LB"},  {ID_REGION_ALASKA, "Alaska"}, {ID_MAP_REFRESH, "Refresh"},
        {ID_FILE_SAVE, "Save"},
    };
    if (auto it = custom.find(id); it != custom.end())
        return it->second;
    auto find = [id](const MenuItem* begin, const MenuItem* end) -> std::string {
        for (const MenuItem* it = begin; it != end; ++it)
            if (it->id == id) {
                std::string text = it->text;
                text.erase(std::remove(text.begin(), text.end(), '&'), text.end());
                return text;
            }
        return std::string();
    };
    for (auto [begin, end] : {std::pair{std::begin(kFile), std::end(kFile)}, std::pair{std::begin(kMap), std::end(kMap)},
                              std::pair{std::begin(kSettings), std::end(kSettings)},
                              std::pair{std::begin(kTools), std::end(kTools)},
                              std::pair{std::begin(kView), std::end(kView)},
                              std::pair{std::begin(kHelp), std::end(kHelp)}}) {
        std::string text = find(begin, end);
        if (!text.empty())
            return text;
    }
    return std::string();
}

} // namespace tambrin

void CTambrinPC3SplitterFrame::CreateMenus()
{
    auto add = [this](QMenu* menu, int id, const char* text) { AddAction(menu, id, text); };
    QMenuBar* bar = menuBar();
    m_pFileMenu = bar->addMenu("&File");
    Fill(m_pFileMenu, kFile, add);
    m_pRecentSeparator = m_pFileMenu->addSeparator();
    m_pFileMenu->addSeparator();
    AddAction(m_pFileMenu, ID_APP_EXIT, "E&xit");
    connect(m_pFileMenu, &QMenu::aboutToShow, this, [this] { UpdateRecentFileMenu(); });
    Fill(bar->addMenu("&Map"), kMap, add);
    QMenu* settings = bar->addMenu("&Settings");
    settings->setToolTipsVisible(true); // a greyed command's tip says why
    Fill(settings, kSettings, add);
    Fill(bar->addMenu("&Tools"), kTools, add);
    Fill(bar->addMenu("&View"), kView, add);
    Fill(bar->addMenu("&Help"), kHelp, add);
    for (QMenu* menu : bar->findChildren<QMenu*>())
        connect(menu, &QMenu::aboutToShow, this, [this] { UpdateCommandUI(); });
}
