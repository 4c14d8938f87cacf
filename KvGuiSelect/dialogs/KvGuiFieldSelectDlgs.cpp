// The field-base selection dialogs: fields, plays, pools, reservoirs and
// sands.
#include "KvGuiFieldSelectDlg.h"

#include "KvGuiSelectABETableSuperCtrl.h"
#include "KvGuiSelectDateSuperCtrl.h"
#include "KvGuiSelectOperatorSuperCtrls.h"
#include "KvGuiSelectCriteria_p.h"
#include "KvGuiSelect_p.h"

using namespace kvselect;

namespace {

constexpr double kVolume = 10000000000.0; // production and reserve ranges
constexpr double kDaily = 1000000.0;      // daily production ranges

// A number row of the field-base tables: (label, text, minimum edit (spin),
// maximum edit (spin), Select, Reject, key, column, maximum, step); every
// range starts at 0 but the reservoir's discovery year.
CriterionRow Num(int label, const char* text, int min, int minSpin, int max, int maxSpin, int select, int reject,
                 const char* key, const char* column, double high, double step, int table = 0)
{
    return NumCriterion(label, text, min, minSpin, max, maxSpin, select, reject, key, column, 0, high, step, table);
}

// A range several tables offer: (text, key, column, maximum, step).
struct Measure
{
    const char* text;
    const char* key;
    const char* column;
    double high;
    double step;
};

constexpr Measure kTotalOil{"Total Oil Prod", "OIL_CUM_PROD", "TOTAL_OIL_PROD", kVolume, 5000};
constexpr Measure kTotalGas{"Total Gas Prod ", "GAS_CUM_PROD", "TOTAL_GAS_PROD", kVolume, 5000};
constexpr Measure kTotalWater{"Total Water Prod ", "WATER_CUM_PROD", "TOTAL_WATER_PROD", kVolume, 1000};
constexpr Measure kDailyOil{"Oil Daily Prod.", "OIL_DAILY_PROD", "AVG_DAILY_OIL_PROD", kDaily, 1000};
constexpr Measure kDailyGas{"Gas Daily Prod.", "GAS_DAILY_PROD", "AVG_DAILY_GAS_PROD", kDaily, 1000};
constexpr Measure kDailyWater{"Water Daily Prod.", "WATER_DAILY_PROD", "AVG_DAILY_WATER_PROD", kDaily, 500};
constexpr Measure kWaterDepth{"Water Depth", "WATER_DEPTH", "WATER_DEPTH", 10000, 500};
constexpr Measure kDiscoveredOil{"Discovered Oil", "ORIG_OIL_IN_PLACE", "DISCOVERED_OIL", kVolume, 5000};
constexpr Measure kDiscoveredGas{"Discovered Gas", "ORIG_GAS_IN_PLACE", "DISCOVERED_GAS", kVolume, 5000};
constexpr Measure kRemainingOil{"Remaining Oil", "REM_OIL_IN_PLACE", "PROVED_REM_OIL", kVolume, 5000};
constexpr Measure kRemainingGas{"Remaining Gas", "REM_GAS_IN_PLACE", "PROVED_REM_GAS", kVolume, 5000};
constexpr Measure kInitialTemperature{"Initial Temperature", "INIT_TEMP", "INITIAL_TEMPERATURE", 1000, 10};
constexpr Measure kInitialPressure{"Initial Pressure", "INIT_PRESS", "INITIAL_PREASURE", 100000, 1000};
constexpr Measure kWaterSaturation{"Water Saturation", "WATER_SAT", "WATER_SATURATION", 1, 0.01};
constexpr Measure kAvgPorosity{"Avg Porosity", "POROSITY", "AVG_POROSITY", 1, 0.01};
constexpr Measure kTotalArea{"Total Area", "PROD_AREA", "TOTAL_AREA", 10000000, 10000};
constexpr Measure kOilApiGravity{"Oil API Gravity", "API_GRAVITY", "OIL_API_GRAVITY", 100, 1};
constexpr Measure kGasSpgr{"Gas SPGR", "GSPGR", "GAS_SPECIFIC_GRAVITY", 100, 1};
constexpr Measure kGasOilRatio{"Gas-Oil Ratio", "GAS-OIL_RATIO", "GAS_OIL_RATIO", 100000000, 1000000};
constexpr Measure kCondensateYield{"Condensate Yield", "CONDENSATE_YIELD", "YIELD", 10000, 100};
constexpr Measure kOilRecovery{"Oil Rec. Factor", "OIL_RECOVERY_EFF", "OIL_RECOVERY_FACTOR", 1, 0.01};
constexpr Measure kGasRecovery{"Gas Rec. Factor", "GAS_RECOVERY_EFF", "GAS_RECOVERY_FACTOR", 1, 0.01};

CriterionRow Num(int label, const Measure& m, int min, int minSpin, int max, int maxSpin, int select, int reject)
{
    return Num(label, m.text, min, minSpin, max, maxSpin, select, reject, m.key, m.column, m.high, m.step);
}

CriterionRow Combo(int label, const char* text, int combo, int list, int select, int reject, const char* key,
                   const char* column, int table = 0)
{
    return ComboCriterion(label, text, combo, list, select, reject, key, column, table);
}

// The field dialog's tables: main table, field blocks, operators.
enum { kFieldMain = 0, kFieldBlocks = 1, kOperators = 2 };

const std::vector<CriterionRow>& FieldCriteria()
{
    static const std::vector<CriterionRow> table = [] {
        CriterionRow ratio = Num(1984, "Remaining BOE/ \nDiscovered BOE", 1907, 1911, 1908, 1912, 1909, 1910,
                                 "REM_BOE_RATIO", "", 1, 0.05);
        ratio.column = CKvGuiFieldSelectDlg::BoeRatioExpression().c_str();
        return std::vector<CriterionRow>{
            Combo(1144, "Field Name", 1462, 1162, 1163, 1164, "FIELD_NAME", "FIELD_NAME"),
            CustomCriterion(AreaBlockRow(1139, "Areaname/Block", 1140, 1141, 1072, 1142, 1143), "AREA_NAME"),
            CustomCriterion(Combo(1145, "Operator", 1165, 1166, 1167, 1168, "", "").row, "OPERATOR"),
            CustomCriterion(Combo(1146, "Partner", 1169, 1170, 1171, 1172, "", "").row, "PARTNER"),
            ComboCriterion(1147, "Lease", 1204, 1174, 1175, 1176, "LEASE", "LEASE_NUMBER", kFieldBlocks,
                           CtrlKind::Lease),
            Combo(1148, "Status of Field", 1177, 1178, 1179, 1180, "STAT_OF_FIELD", "STATUS"),
            Combo(1151, "Hydrocarbon Type", 1193, 1194, 1195, 1196, "HYDROCARBON_TYPE", "HYDROCARBON_TYPE"),
            Combo(1152, "Primary Trap Type", 1197, 1198, 1199, 1200, "TRAP_TYPE", "PRIMARY_TRAP_TYPE"),
            Num(1149, kWaterDepth, 1181, 1183, 1182, 1184, 1185, 1186),
            DateCriterion(1153, "Date of Initial Prod.", 1202, 1203, 1205, 1206, "DATE_OF_INIT_PROD",
                          "FIRST_PROD_DATE"),
            DateCriterion(1154, "Date of Final Prod.", 1207, 1208, 1210, 1211, "DATE_OF_FINAL_PROD",
                          "LAST_PROD_DATE"),
            DateCriterion(1150, "Discovery Date", 18043, 18044, 1191, 1192, "DISC_YEAR", "DISCOVERY_DATE"),
            Num(1155, kTotalOil, 1212, 1214, 1213, 1215, 1216, 1217),
            Num(1156, kTotalGas, 1218, 1220, 1219, 1221, 1222, 1223),
            Num(1161, kTotalWater, 1248, 1250, 1249, 1251, 1252, 1253),
            Num(1981, kDailyOil, 1893, 1897, 1895, 1899, 1889, 1890),
            Num(1982, kDailyGas, 1894, 1898, 1896, 1900, 1891, 1892),
            Num(1983, "Water Daily Prod.", 1901, 1905, 1902, 1906, 1903, 1904, "WATER_DAILY_PROD",
                "AVG_DAILY_WATER_PROD", kDaily, 500),
            Num(1157, kDiscoveredOil, 1224, 1226, 1225, 1227, 1228, 1229),
            Num(1158, kRemainingOil, 1230, 1232, 1231, 1233, 1234, 1235),
            Num(1159, kDiscoveredGas, 1236, 1238, 1237, 1239, 1240, 1241),
            Num(1160, kRemainingGas, 1242, 1244, 1243, 1245, 1246, 1247),
            ratio,
        };
    }();
    return table;
}

// The play dialog's tables: plays, pools.
const std::vector<CriterionRow>& PlayCriteria()
{
    static const std::vector<CriterionRow> table = {
        Combo(1464, "Play Name", 1489, 1072, 1577, 1578, "PLAY_NAME", "PLAY_NAME"),
        Combo(1465, "Field Name", 1490, 1073, 1579, 1580, "FIELD_NAME", "FIELD_NAME", 1),
        Combo(1468, "Geological Age", 1491, 1074, 1581, 1582, "GEOAGE", "GEOLOGICAL_AGE"),
        Combo(1469, "Depositional Mode", 1492, 1075, 1583, 1584, "DEP_MODE", "DEPOSITIONAL_MODE"),
        Num(1483, kTotalOil, 1520, 1563, 1504, 1547, 1615, 1616),
        Num(1484, kTotalGas, 1519, 1564, 1505, 1568, 1617, 1618),
        Num(1627, kTotalWater, 1628, 1630, 1629, 1631, 1632, 1633),
        Num(1962, kDailyOil, 1945, 1953, 1949, 1957, 1961, 1963),
        Num(1965, kDailyGas, 1946, 1954, 1950, 1958, 1964, 1966),
        Num(1967, kDailyWater, 1947, 1955, 1951, 1959, 1968, 1969),
    };
    return table;
}

const std::vector<CriterionRow>& PoolCriteria()
{
    static const std::vector<CriterionRow> table = {
        Combo(18049, "Pool Name", 18045, 18046, 18047, 18048, "POOL_NAME", "POOL_NAME"),
        Combo(1653, "Play Name", 1627, 1072, 1744, 1745, "PLAY_NAME", "PLAY_NAME"),
        Combo(1654, "Field Name", 1628, 1073, 1746, 1747, "FIELD_NAME", "FIELD_NAME"),
        Combo(1721, "Geological Age", 1629, 1074, 1748, 1749, "GEOAGE", "GEOLOGICAL_AGE"),
        Combo(1726, "Res Drive Mech", 1632, 1077, 1754, 1755, "DRIVE_MECH", "DOMINANT_RES_DRIVE"),
        Num(1659, kWaterDepth, 1633, 1637, 1648, 1692, 1756, 1757),
        Num(1694, "Avg Pool Depth", 1635, 1679, 1650, 1682, 1758, 1759, "AVG_DEPTH", "SSDEPTH", 100000, 100),
        Num(1725, kAvgPorosity, 1639, 1681, 1638, 1686, 1762, 1763),
        Num(1728, kTotalArea, 1645, 1685, 1641, 1688, 1766, 1767),
        Num(1729, kInitialTemperature, 1646, 1691, 1642, 1689, 1768, 1769),
        Num(1730, kInitialPressure, 1647, 1693, 1643, 1690, 1770, 1771),
        Num(1731, kWaterSaturation, 1655, 1695, 1649, 1699, 1772, 1773),
        Num(1732, kOilApiGravity, 1656, 1696, 1652, 1705, 1774, 1775),
        Num(1733, kGasSpgr, 1657, 1697, 1651, 1704, 1776, 1777),
        Num(1734, kGasOilRatio, 1658, 1698, 1660, 1703, 1778, 1779),
        Num(1735, kCondensateYield, 1661, 1709, 1662, 1701, 1780, 1781),
        Num(1736, kOilRecovery, 1665, 1708, 1663, 1700, 1782, 1783),
        Num(1737, kGasRecovery, 1666, 1707, 1664, 1702, 1784, 1785),
        Num(1738, kTotalOil, 1671, 1720, 1667, 1710, 1786, 1787),
        Num(1739, kTotalGas, 1672, 1719, 1668, 1711, 1788, 1789),
        Num(1798, kTotalWater, 1799, 1802, 1800, 1801, 1803, 1804),
        Num(1976, kDailyOil, 1967, 1971, 1969, 1973, 1975, 1977),
        Num(1978, kDailyGas, 1968, 1972, 1970, 1974, 1979, 1980),
        Num(1983, kDailyWater, 1981, 1984, 1982, 1985, 1986, 1987),
        Num(1740, kDiscoveredOil, 1673, 1718, 1669, 1712, 1790, 1791),
        Num(1741, kDiscoveredGas, 1676, 1717, 1670, 1713, 1792, 1793),
        Num(1742, "Remaining Oil", 1677, 1714, 1674, 1706, 1794, 1795, "OIL_REMAINING", "PROVED_REM_OIL", kVolume, 5000),
        Num(1743, "Remaining Gas", 1678, 1716, 1675, 1715, 1796, 1797, "GAS_REMAINING", "PROVED_REM_GAS", kVolume, 5000),
    };
    return table;
}

const std::vector<CriterionRow>& ReservoirCriteria()
{
    static const std::vector<CriterionRow> table = [] {
        CriterionRow year = NumCriterion(1276, "Discovery Year", 1335, 1389, 1343, 1381, 1848, 1849, "DISC_YEAR",
                                         "DISCOVERY_YEAR", 1950, 2050, 1);
        return std::vector<CriterionRow>{
            Combo(1269, "Reservoir Name", 1331, 1322, 1323, 1324, "RES_NAME", "RES_NAME"),
            Combo(1270, "Geological Age", 1807, 1325, 1816, 1817, "GEOAGE", "GEOLOGICAL_AGE"),
            Combo(1271, "Hydrocarbon Type", 1804, 1326, 1818, 1819, "HYDROCARBON_TYPE", "HYDROCARBON_TYPE"),
            Combo(1273, "Field Name", 1805, 1327, 1820, 1821, "FIELD_NAME", "FIELD_NAME"),
            Combo(1279, "Drive Mechanism", 1806, 1328, 1822, 1823, "DRIVE_MECH", "DRIVE_MECH"),
            Combo(2036, "Depositional Mode", 2037, 1072, 2038, 2039, "DEP_MODE", "DEPOSITIONAL_MODE"),
            Num(1275, kWaterDepth, 1334, 1388, 1342, 1380, 1824, 1825),
            Num(1272, "Average Depth", 1332, 1378, 1333, 1379, 1826, 1827, "AVG_DEPTH", "RES_DEPTH", 100000, 100),
            year,
            Num(1280, "Orig Oil Res ", 1340, 1394, 1348, 1386, 1836, 1837, "ORIG_OIL_IN_PLACE", "ORIG_OIL_RESERVES",
                kVolume, 5000),
            Num(1281, "Orig Gas Res ", 1425, 1436, 1429, 1439, 1838, 1839, "ORIG_GAS_IN_PLACE", "ORIG_GAS_RESERVES",
                kVolume, 5000),
            Num(1800, "Oil Remaining", 1427, 1437, 1424, 1440, 1840, 1841, "REM_OIL_IN_PLACE", "REM_OIL_RESERVES",
                kVolume, 5000),
            Num(1282, "Gas Remaining", 1428, 1438, 1426, 1441, 1842, 1843, "REM_GAS_IN_PLACE", "REM_GAS_RESERVES",
                kVolume, 5000),
            Num(1284, "Permeability", 1444, 1446, 1445, 1447, 1850, 1851, "MAX_PERMEABILITY", "MAX_PERMEABILITY", 10000,
                100),
            Num(1290, "Porosity", 1448, 1450, 1449, 1451, 1852, 1853, "MAX_POROSITY", "MAX_POROSITY", 1, 0.01),
            Num(1277, kTotalOil, 1336, 1390, 1344, 1382, 1828, 1829),
            Num(1278, kTotalGas, 1345, 1383, 1337, 1391, 1830, 1831),
            Num(1283, kTotalWater, 1346, 1384, 1338, 1392, 1844, 1845),
            Num(1798, kDailyOil, 1431, 1434, 1430, 1435, 1832, 1833),
            Num(1799, kDailyGas, 1339, 1393, 1347, 1385, 1834, 1835),
            Num(1801, "Water Daily Prod.", 1341, 1395, 1349, 1387, 1846, 1847, "WATER_DAILY_PROD",
                "AVG_DAILY_WATER_PROD", kDaily, 500),
            Num(1286, "Net Oil Pay", 1354, 1408, 1366, 1397, 1854, 1855, "NET_OIL_PAY_THICK", "NET_OIL_PAY", 10000, 100),
            Num(1285, "Gross Oil Pay", 1355, 1409, 1367, 1398, 1856, 1857, "GROSS_OIL_PAY_THICK", "GROSS_OIL_PAY", 10000,
                100),
            Num(1287, "Net Gas Pay", 1356, 1410, 1368, 1399, 1858, 1859, "NET_GAS_PAY_THICK", "NET_GAS_PAY", 10000, 100),
            Num(1288, "Gross Gas Pay", 1357, 1411, 1369, 1400, 1860, 1861, "GROSS_GAS_PAY_THICK", "GROSS_GAS_PAY", 10000,
                100),
            Num(1289, kWaterSaturation, 1358, 1412, 1370, 1401, 1864, 1865),
            Num(1808, "Gas Saturation", 1359, 1413, 1371, 1402, 1862, 1863, "GAS_SAT", "GAS_SATURATION", 1, 0.01),
            Num(1809, "Oil Saturation", 1360, 1414, 1372, 1403, 1866, 1867, "OIL_SAT", "OIL_SATURATION", 1, 0.01),
            Num(1810, "API Gravity", 1361, 1415, 1373, 1416, 1868, 1869, "API_GRAVITY", "API_GRAVITY", 100, 1),
            Num(1812, "Initial GOR", 1363, 1423, 1375, 1420, 1872, 1873, "INIT_GOR", "INITIAL_GOR", 100000000, 1000000),
            Num(1813, "Producing GOR", 1364, 1422, 1376, 1419, 1874, 1875, "PROD_GOR", "PRODUCING_GOR", 100000000,
                1000000),
            Num(1814, kInitialTemperature, 1365, 1421, 1377, 1418, 1876, 1877),
            Num(1815, "Initial Pressure", 1433, 1443, 1432, 1442, 1878, 1879, "INIT_PRESS", "INITIAL_PRESSURE", 100000,
                1000),
        };
    }();
    return table;
}

// In the order added: "Gas-Oil Ratio", created after "Oil API Gravity",
// comes eighth in every pass over the criteria.
const std::vector<CriterionRow>& SandCriteria()
{
    static const std::vector<CriterionRow> table = {
        Combo(1297, "Sand Name", 1463, 1333, 1334, 1335, "SAND_NAME", "SAND_NAME"),
        Combo(1298, "Geological Age", 1455, 1456, 1340, 1341, "GEOAGE", "GEOLOGICAL_AGE"),
        Combo(1300, "Field Name", 1342, 1110, 1343, 1344, "FIELD_NAME", "FIELD_NAME"),
        Combo(1303, "Hydrocarbon Type", 1351, 1352, 1353, 1354, "HYDROCARBON_TYPE", "HYDROCARBON_TYPE"),
        Combo(1313, "Res Drive Mech", 1355, 1356, 1357, 1358, "DRIVE_MECH", "DOMINANT_RES_DRIVE"),
        Num(1302, kWaterDepth, 1345, 1347, 1346, 1348, 1349, 1350),
        Num(1911, kCondensateYield, 1905, 1912, 1907, 1913, 1909, 1910),
        Num(1916, kGasOilRatio, 1906, 1914, 1908, 1915, 1917, 1918),
        Num(1304, "Avg Sand Depth", 1389, 1422, 1394, 1423, 1425, 1426, "AVG_DEPTH", "SSDEPTH", 100000, 100),
        Num(1311, "Avg Permeability", 1390, 1413, 1391, 1424, 1427, 1428, "PERMEABILITY", "AVG_PERMEABILITY", 10000,
            100),
        Num(1312, kAvgPorosity, 1392, 1414, 1393, 1415, 1429, 1430),
        Num(1320, kGasSpgr, 1378, 1411, 1388, 1412, 1453, 1454),
        Num(1305, kTotalOil, 1365, 1416, 1368, 1418, 1431, 1432),
        Num(1306, kTotalGas, 1366, 1417, 1367, 1419, 1433, 1434),
        Num(1321, kTotalWater, 1461, 1464, 1462, 1465, 1466, 1467),
        Num(1307, kDiscoveredOil, 1370, 1420, 1375, 1421, 1435, 1436),
        Num(1308, kRemainingOil, 1371, 1395, 1372, 1396, 1437, 1438),
        Num(1309, kDiscoveredGas, 1373, 1397, 1376, 1400, 1439, 1440),
        Num(1310, kRemainingGas, 1369, 1398, 1377, 1402, 1441, 1442),
        Num(1315, kTotalArea, 1383, 1399, 1374, 1401, 1443, 1444),
        Num(1316, kInitialTemperature, 1382, 1404, 1384, 1403, 1445, 1446),
        Num(1317, kInitialPressure, 1381, 1406, 1385, 1405, 1447, 1448),
        Num(1318, kWaterSaturation, 1380, 1408, 1386, 1407, 1449, 1450),
        Num(1319, kOilApiGravity, 1379, 1410, 1387, 1409, 1451, 1452),
        Num(1932, kOilRecovery, 1901, 1923, 1903, 1927, 1931, 1933),
        Num(1934, kGasRecovery, 1902, 1924, 1904, 1928, 1935, 1936),
        Num(1937, kDailyOil, 1919, 1925, 1921, 1929, 1938, 1939),
        Num(1940, kDailyGas, 1920, 1926, 1922, 1930, 1941, 1942),
        Num(1945, kDailyWater, 1943, 1946, 1944, 1947, 1948, 1949),
    };
    return table;
}

// The templates of the long tables lay their rows out in two columns.
kvui::DialogResource FieldBaseTemplate(int idd, const char* text, const std::vector<CriterionRow>& table,
                                       int dateFormat = 0)
{
    return SelectTemplate(idd, text, TemplateRows(table, dateFormat), {}, table.size() > 16 ? 2 : 1);
}

// The play and pool templates keep OK, Cancel and Clear hidden.
kvui::DialogResource WithButtonsHidden(kvui::DialogResource r)
{
    for (int id : {int(kvui::IDOK), int(kvui::IDCANCEL), int(CKvGuiSelectDlg::IDC_CLEAR)})
        r = WithStyle(std::move(r), id, kvui::st::Hidden);
    return r;
}

} // namespace

// ---------------------------------------------------------------------------
// The shared part

CKvGuiFieldBaseSelectDlg::CKvGuiFieldBaseSelectDlg(CKvSettings* settings, std::string prefix,
                                                   const kvui::DialogResource& resource, QWidget* parent,
                                                   bool standAlone, std::vector<std::string> suffixes,
                                                   const char* mainColumn, const char* title, const char* windowText)
    : CKvGuiSelectDlg(settings, std::move(prefix), resource, parent, standAlone, DSI_FIELD_HDR, false)
    , m_pWindowText(windowText)
    , m_vecSuffixes(std::move(suffixes))
{
    BuildTables();
    m_strMainColumn = mainColumn;
    m_strWinTitle = title;
    setWindowTitle(windowText);
}

CKvGuiFieldBaseSelectDlg::~CKvGuiFieldBaseSelectDlg() = default;

void CKvGuiFieldBaseSelectDlg::BuildTables()
{
    m_vecTables.clear();
    for (const std::string& suffix : m_vecSuffixes)
        m_vecTables.push_back(DatasetTable(m_strOwner, m_strDataset, suffix));
    m_strMainTable = m_vecTables.empty() ? std::string() : m_vecTables.front();
}

void CKvGuiFieldBaseSelectDlg::V_SetDataset(const std::string& dataset)
{
    CKvGuiSelectDlg::V_SetDataset(dataset);
    BuildTables();
}

bool CKvGuiFieldBaseSelectDlg::OnInitDialog()
{
    CKvGuiSelectDlg::OnInitDialog();
    setWindowTitle(m_pWindowText);
    AddCriteria();
    Initialize();
    return true;
}

// ---------------------------------------------------------------------------
// Fields

const std::string& CKvGuiFieldSelectDlg::BoeRatioExpression()
{
    // barrels of oil equivalent: oil plus gas divided by this; NULL where
    // nothing was discovered
    static const std::string divisor = "6";
    static const std::string expression = "((PROVED_REM_OIL + PROVED_REM_GAS/" + divisor +
                                          ")/DECODE((DISCOVERED_OIL + DISCOVERED_GAS/" + divisor +
                                          "), 0, NULL, (DISCOVERED_OIL + DISCOVERED_GAS/" + divisor + ")))";
    return expression;
}

const kvui::DialogResource& CKvGuiFieldSelectDlg::Resource()
{
    static const kvui::DialogResource r =
        FieldBaseTemplate(IDD, "Field Selection Dialog", FieldCriteria(), IDC_DATE_FORMAT);
    return r;
}

CKvGuiFieldSelectDlg::CKvGuiFieldSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                           bool standAlone)
    : CKvGuiFieldBaseSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone,
                               {"_FIELD_HDR", "_FIELD_BLOCKS", "_OPERATORS"}, "FIELD_NAME", "Fields - ZizuzUrev",
                               "Field Selection Dialog")
{
}

CKvGuiFieldSelectDlg::~CKvGuiFieldSelectDlg() = default;

void CKvGuiFieldSelectDlg::AddCriteria()
{
    const std::string& o = m_strOwner;
    const std::string& d = m_strDataset;
    const std::vector<std::string>& tables = GetTables();
    // the operator codes of the leases that hold a block of a field
    const std::string leases = DatasetTable(o, d, "_leh");
    const std::string restriction = " (select opc from " + leases + " l, " + tables[kFieldBlocks] +
                                    " b where l.lenum = b.lease_number) ";
    for (const CriterionRow& c : FieldCriteria()) {
        const SelectRow& r = c.row;
        const std::string key = c.key;
        CKvGuiSelectSuperCtrl* ctrl = nullptr;
        if (key == "AREA_NAME")
            ctrl = new CKvGuiSelectABETableSuperCtrl(this, r.label, r.value, r.second, r.listButton, r.selectRadio,
                                                     r.rejectRadio, d, key, o, d + "_FIELD_BLOCKS", "AREACODE",
                                                     "BLOCK||BLOCK_EXT", "", "", true);
        else if (key == "OPERATOR" || key == "PARTNER")
            ctrl = new CKvGuiSelectOperatorComboSuperCtrl(this, r.label, r.value, r.listButton, r.selectRadio,
                                                          r.rejectRadio, "OPERATOR", "CODE", tables[kOperators],
                                                          restriction, key);
        else
            ctrl = MakeCriterionCtrl(this, c, tables[static_cast<std::size_t>(c.table)], IDC_DATE_FORMAT);
        if (auto* date = dynamic_cast<CKvGuiSelectDateSuperCtrl*>(ctrl))
            (key == "DATE_OF_INIT_PROD" ? m_pInitialProdDate : key == "DATE_OF_FINAL_PROD" ? m_pFinalProdDate
                                                                                          : m_pDiscoveryDate) = date;
        AddSuperCtrl(ctrl);
    }
    Connect(IDC_DATE_FORMAT, kvui::Notify::SelChange, [this] { OnComboSelchangeDateFormat(); });
}

void CKvGuiFieldSelectDlg::OnComboSelchangeDateFormat()
{
    for (CKvGuiSelectDateSuperCtrl* date : {m_pInitialProdDate, m_pFinalProdDate, m_pDiscoveryDate})
        if (date)
            date->ApplyDateFormat();
}

// ---------------------------------------------------------------------------
// Plays, pools, reservoirs, sands: every criterion on the dialog's tables

namespace {

void AddAll(CKvGuiFieldBaseSelectDlg* dlg, const std::vector<CriterionRow>& table)
{
    for (const CriterionRow& c : table)
        dlg->AddSuperCtrl(MakeCriterionCtrl(dlg, c, dlg->GetTables().at(static_cast<std::size_t>(c.table))));
}

} // namespace

const kvui::DialogResource& CKvGuiPlaySelectDlg::Resource()
{
    static const kvui::DialogResource r =
        WithButtonsHidden(FieldBaseTemplate(IDD, "Play Selection Dialog", PlayCriteria()));
    return r;
}

CKvGuiPlaySelectDlg::CKvGuiPlaySelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiFieldBaseSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone,
                               {"_PLAY_HDR", "_POOL_HDR"}, "PLAY_NAME", "Plays - ZizuzUrev", "Play Selection Dialog")
{
}

CKvGuiPlaySelectDlg::~CKvGuiPlaySelectDlg() = default;

void CKvGuiPlaySelectDlg::AddCriteria()
{
    AddAll(this, PlayCriteria());
}

const kvui::DialogResource& CKvGuiPoolSelectDlg::Resource()
{
    static const kvui::DialogResource r =
        WithButtonsHidden(FieldBaseTemplate(IDD, "Pool Selection Dialog", PoolCriteria()));
    return r;
}

CKvGuiPoolSelectDlg::CKvGuiPoolSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiFieldBaseSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, {"_POOL_HDR"},
                               "POOL_NAME", "Pools - ZizuzUrev", "Pool Selection Dialog")
{
}

CKvGuiPoolSelectDlg::~CKvGuiPoolSelectDlg() = default;

void CKvGuiPoolSelectDlg::AddCriteria()
{
    AddAll(this, PoolCriteria());
}

const kvui::DialogResource& CKvGuiReservoirSelectDlg::Resource()
{
    static const kvui::DialogResource r =
        FieldBaseTemplate(IDD, "Reservoir Selection Dialog", ReservoirCriteria());
    return r;
}

CKvGuiReservoirSelectDlg::CKvGuiReservoirSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent,
                                                   bool standAlone)
    : CKvGuiFieldBaseSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, {"_RES_HDR"},
                               "RES_CODE", "Reservoirs - ZizuzUrev", "Reservoir Selection Dialog")
{
}

CKvGuiReservoirSelectDlg::~CKvGuiReservoirSelectDlg() = default;

void CKvGuiReservoirSelectDlg::AddCriteria()
{
    AddAll(this, ReservoirCriteria());
}

const kvui::DialogResource& CKvGuiSandSelectDlg::Resource()
{
    static const kvui::DialogResource r = FieldBaseTemplate(IDD, "Sand Selection Dialog", SandCriteria());
    return r;
}

CKvGuiSandSelectDlg::CKvGuiSandSelectDlg(CKvSettings* settings, std::string prefix, QWidget* parent, bool standAlone)
    : CKvGuiFieldBaseSelectDlg(settings, std::move(prefix), Resource(), parent, standAlone, {"_SANDS_HDR"},
                               "SAND_NAME", "Sands - ZizuzUrev", "Sand Selection Dialog")
{
}

CKvGuiSandSelectDlg::~CKvGuiSandSelectDlg() = default;

void CKvGuiSandSelectDlg::AddCriteria()
{
    AddAll(this, SandCriteria());
}
