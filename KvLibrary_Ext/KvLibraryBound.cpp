// Bound queries on the logon of the database engine.
#include "KvLibraryBound_p.h"

#include "KvDbAbsDataMgr.h"
#include "KvLog.h"
#include "ora_cursor.h"
#include "ora_session.h"
#include "ora_status.h"

namespace kvlibext {

std::vector<std::string> BoundFirstRow(const std::string& sql, const std::vector<BoundValue>& values)
{
    kvora::Error error;
    auto session = kvora::Session::Logon(CKvDbAbsDataMgr::m_strLoginUID, CKvDbAbsDataMgr::m_strLoginPWD,
                                         CKvDbAbsDataMgr::m_strLoginSVR, error);
    if (!session)
        throw kvora::OraException(error);
    CKvLog::Output(sql, KVLOG_SQL, false);
    kvora::Cursor cursor(*session);
    cursor.Parse(sql);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const int position = static_cast<int>(i) + 1;
        if (values[i].text)
            cursor.BindText(position, values[i].textValue);
        else
            cursor.BindDouble(position, values[i].number);
    }
    cursor.Execute();
    std::vector<std::string> row;
    if (!cursor.Fetch())
        return row;
    std::string text;
    for (int c = 0; c < cursor.ColumnCount(); ++c)
        row.push_back(cursor.RenderText(c, text) ? text : std::string());
    return row;
}

} // namespace kvlibext
