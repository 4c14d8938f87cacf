// CKvBuildPass: builds told apart by items met again (see KvBuildPass_p.h).
#include "KvBuildPass_p.h"

bool CKvBuildPass::Enter(unsigned& mark)
{
    const bool newBuild = mark == m_nPass;
    if (newBuild) {
        ++m_nPass;
        m_setLogged.clear();
    }
    mark = m_nPass;
    return newBuild;
}

void CKvBuildPass::LogOnce(const std::string& text, E_KVLOG_KIND kind)
{
    if (m_setLogged.insert(text).second)
        CKvLog::Output(text, kind, false);
}
