// CKvDbUtil: the class's static caches and the objects' constructor and
// destructor, which empty the lease-status and operator caches.
#include "KvDbUtil.h"

CKvMapBounds* CKvDbUtil::m_pMapBounds = nullptr;
std::map<int, double> CKvDbUtil::m_mapProjAngle;
std::map<std::string, std::pair<int, double>> CKvDbUtil::m_mapAreaProjAngle;
std::map<std::string, std::pair<std::string, std::string>> CKvDbUtil::m_mapConnam;
std::map<std::string, std::pair<std::string, std::string>> CKvDbUtil::m_mapConnam2;
std::map<std::string, CKvOperName> CKvDbUtil::m_mapKeyOnOPC;
std::map<std::string, CKvOperName> CKvDbUtil::m_mapKeyOnOPN;
std::map<std::string, std::string> CKvDbUtil::m_mapLeStats;

CKvDbUtil::CKvDbUtil()
{
    m_mapLeStats.clear();
    ResetOperatorCache();
}

CKvDbUtil::~CKvDbUtil()
{
    m_mapLeStats.clear();
    ResetOperatorCache();
}
