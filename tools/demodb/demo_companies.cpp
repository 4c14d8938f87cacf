#include "demo_companies.h"

namespace demodb {

const std::vector<Company>& Companies()
{
    static const std::vector<Company> companies = {
        {78, "Pelican Bay Exploration Company", "PELICAN BAY EXPL", "PELICAN BAY", "PELICAN"},
        {117, "Gulfstar Offshore L.L.C.", "GULFSTAR OFFSHORE", "GULFSTAR", "GULFSTAR"},
        {239, "Calcasieu Energy Partners L.P.", "CALCASIEU ENERGY", "CALCASIEU", "CALCASIEU"},
        {286, "Breton Petroleum Corporation", "BRETON PETROLEUM", "BRETON PET", "BRETON"},
        {347, "Sabine Shelf Oil & Gas Inc.", "SABINE SHELF O&G", "SABINE SHELF", "SABINE"},
        {425, "Timbalier Resources Company", "TIMBALIER RESOURCES", "TIMBALIER RES", "TIMBALIER"},
        {531, "Atchafalaya Production Co.", "ATCHAFALAYA PROD", "ATCHAFALAYA", "ATCHAFALAYA"},
        {689, "Redfish Operating L.P.", "REDFISH OPERATING", "REDFISH OPER", "REDFISH"},
        {746, "Magnolia Deepwater Inc.", "MAGNOLIA DEEPWATER", "MAGNOLIA DW", "MAGNOLIA"},
        {812, "Chandeleur Energy Company", "CHANDELEUR ENERGY", "CHANDELEUR", "CHANDELEUR"},
        {960, "Barataria Oil Corporation", "BARATARIA OIL", "BARATARIA", "BARATARIA"},
        {1025, "Lafitte Exploration L.L.C.", "LAFITTE EXPLORATION", "LAFITTE EXPL", "LAFITTE"},
        {1163, "Vermilion Bay Petroleum Inc.", "VERMILION BAY PET", "VERMILION BAY", "VERM BAY"},
        {1284, "Terrebonne Gas Company", "TERREBONNE GAS", "TERREBONNE GAS", "TERREBONNE"},
        {1352, "Bayou Teche Energy Inc.", "BAYOU TECHE ENERGY", "BAYOU TECHE", "BAYOU TECHE"},
        {1477, "Matagorda Offshore Corporation", "MATAGORDA OFFSHORE", "MATAGORDA OFF", "MATAGORDA"},
        {1530, "Galveston Bay Resources Inc.", "GALVESTON BAY RES", "GALVESTON BAY", "GALV BAY"},
        {1618, "Brazos Shelf Production Co.", "BRAZOS SHELF PROD", "BRAZOS SHELF", "BRAZOS"},
        {1791, "Padre Island Energy L.P.", "PADRE ISLAND ENERGY", "PADRE ISLAND", "PADRE"},
        {1846, "High Island Gas Company", "HIGH ISLAND GAS", "HIGH ISLAND GAS", "HI GAS"},
        {2009, "Grand Isle Petroleum Corporation", "GRAND ISLE PETROLEUM", "GRAND ISLE PET", "GRAND ISLE"},
        {2115, "Main Pass Operating Company", "MAIN PASS OPERATING", "MAIN PASS OPER", "MAIN PASS"},
        {2219, "Sigsbee Deepwater L.L.C.", "SIGSBEE DEEPWATER", "SIGSBEE DW", "SIGSBEE"},
        {2330, "Green Knoll Energy Inc.", "GREEN KNOLL ENERGY", "GREEN KNOLL", "GREEN KNOLL"},
        {2458, "Canyon Ridge Petroleum Company", "CANYON RIDGE PET", "CANYON RIDGE", "CANYON RIDGE"},
        {2567, "Ewing Offshore Company", "EWING OFFSHORE", "EWING OFFSHORE", "EWING"},
        {2603, "Garden Shoal Resources Inc.", "GARDEN SHOAL RES", "GARDEN SHOAL", "GARDEN SHOAL"},
        {2714, "Mustang Reef Exploration Co.", "MUSTANG REEF EXPL", "MUSTANG REEF", "MUSTANG REEF"},
        {2856, "Delta Crescent Oil Company", "DELTA CRESCENT OIL", "DELTA CRESCENT", "DELTA CRES"},
        {2941, "Marsh Island Energy Inc.", "MARSH ISLAND ENERGY", "MARSH ISLAND", "MARSH IS"},
        {3078, "Cypress Point Oil & Gas Co.", "CYPRESS POINT O&G", "CYPRESS POINT", "CYPRESS PT"},
        {3122, "Coastal Plain Energy Corporation", "COASTAL PLAIN ENERGY", "COASTAL PLAIN", "COASTAL PL"},
        {3290, "Tidewater Basin Resources L.L.C.", "TIDEWATER BASIN RES", "TIDEWATER BASIN", "TIDEWATER"},
        {3357, "Southern Shelf Exploration Inc.", "SOUTHERN SHELF EXPL", "SOUTHERN SHELF", "SO SHELF"},
        {3481, "Blue Water Production Company", "BLUE WATER PROD", "BLUE WATER", "BLUE WATER"},
        {3520, "Seabreeze Energy L.L.C.", "SEABREEZE ENERGY", "SEABREEZE", "SEABREEZE"},
        {3674, "Pelagic Oil Corporation", "PELAGIC OIL", "PELAGIC OIL", "PELAGIC"},
        {3719, "Crescent City Petroleum Inc.", "CRESCENT CITY PET", "CRESCENT CITY", "CRESCENT CY"},
    };
    return companies;
}

const std::vector<Rig>& Rigs()
{
    static const std::vector<Rig> rigs = {
        {"SEACREST DRLG", "SEACREST 12"},   {"SEACREST DRLG", "SEACREST 31"},   {"GULFMARK RIGS", "GULFMARK 7"},
        {"GULFMARK RIGS", "GULFMARK 22"},   {"DELTA DRILLING", "DELTA QUEEN"},  {"DELTA DRILLING", "DELTA STAR"},
        {"BLUE MARLIN DRL", "MARLIN II"},   {"BLUE MARLIN DRL", "MARLIN V"},    {"OCEAN REACH", "OCEAN REACH 4"},
        {"OCEAN REACH", "OCEAN REACH 9"},   {"PLATFORM RIG", "PLATFORM RIG"},   {"HARBOR DRILLING", "HARBOR 104"},
    };
    return rigs;
}

} // namespace demodb
