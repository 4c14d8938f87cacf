// The report parameter forms' test environment (paraform_env.h).
#include "paraform_env.h"

#include "KvMisc.h"
#include "KvRptParaFormDlg.h"
#include "KvSettings.h"

#include <QByteArray>

#include <algorithm>

namespace paratest {

void ParaDb::SetUp()
{
    qtest::QueryDb::SetUp();
    CKvMisc::SetConnectString("TAMBRIN", "tambrin", "TEST");
}

void ParaDb::Used(const std::string& key, const std::string& field, int controlType)
{
    std::vector<std::string> fields;
    m_settings.GetVecString(key + "\\USED_FIELDS", fields);
    if (std::find(fields.begin(), fields.end(), field) == fields.end())
        fields.push_back(field);
    m_settings.SetVecString(key + "\\USED_FIELDS", fields);
    m_settings.SetInteger(key + "\\" + field + "\\CONTROL_TYPE", controlType);
}

void ParaDb::List(const std::string& key, const std::string& field, const std::vector<std::string>& values,
                  const std::string& column, bool include, int controlType)
{
    Used(key, field, controlType);
    m_settings.SetVecString(key + "\\" + field, values);
    std::string c = column;
    m_settings.SetString(key + "\\" + field + "\\COLUMN_NAME", c);
    m_settings.SetBoolean(key + "\\" + field + "\\SELECT", include);
}

void ParaDb::Area(const std::string& key, const std::string& option, const std::vector<std::string>& areas,
                  const std::vector<std::string>& blocks, const std::string& column)
{
    Used(key, "p_areacode", 9);
    std::string o = option, c = column;
    m_settings.SetString(key + "\\p_areacode\\AREA_OPTION", o);
    m_settings.SetVecString(key + "\\p_areacode\\AREA_LIST", areas);
    m_settings.SetVecString(key + "\\p_areacode\\BEXT_LIST", blocks);
    m_settings.SetString(key + "\\p_areacode\\COLUMN_NAME", c);
    m_settings.SetBoolean(key + "\\p_areacode\\SELECT", true);
}

std::string ParaDb::Params(const std::string& key, bool valuesOnly, bool* ok)
{
    std::string params;
    const bool built = kvparaform::BuildParamString(&m_settings, key, qtest::kOwner, qtest::kDataset, valuesOnly,
                                                    params);
    if (ok)
        *ok = built;
    return built ? params : std::string();
}

std::string Decoded(const std::string& params)
{
    return QByteArray::fromPercentEncoding(QByteArray::fromStdString(params)).toStdString();
}

std::string Criteria(const std::string& params)
{
    const std::string head = "&p_dataset=TAMBRIN.GULF_MEXICO";
    const std::size_t at = params.find(head);
    return at == std::string::npos ? params : params.substr(at + head.size());
}

} // namespace paratest
