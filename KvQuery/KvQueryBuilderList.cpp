// CKvQueryBuilder: list criteria.  Up to 10 stored values become an IN /
// LIKE condition in the criteria string (IN lists split every 500 values);
// more become id queries in batches of 100 values, merged into the running
// id set.  Values holding "*" are wildcards and become LIKE comparisons.
// A list file may add further values.
#include "KvQueryBuilder.h"

#include "KvDbAbsDataMgr.h"
#include "KvDbUtil.h"
#include "KvQueryListFile_p.h"
#include "KvQuerySql_p.h"
#include "KvSettings.h"
#include "kvfs.h"

#include <algorithm>
#include <cctype>

using namespace kvquery;

namespace {

constexpr std::size_t kShortListMax = 10;     // stored values of the where-string form
constexpr int kInListMax = 500;               // values of one IN list in the where-string
constexpr std::size_t kBatchValues = 100;     // values of one id query
constexpr int kOperatorCodeList = 11;         // control type of operator-name values

bool IsWildcard(const std::string& value)
{
    return value.find('*') != std::string::npos;
}

std::string LikePattern(const std::string& value)
{
    std::string pattern = value;
    std::replace(pattern.begin(), pattern.end(), '*', '%');
    return Quote(pattern);
}

// Every whole word `word` of `text` followed by `insert`.
std::string AfterEveryWord(const std::string& text, const std::string& word, const std::string& insert)
{
    auto isWordChar = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; };
    std::string out;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) {
        const bool starts = at == 0 || !isWordChar(text[at - 1]);
        const bool ends = at + word.size() == text.size() || !isWordChar(text[at + word.size()]);
        if (!starts || !ends)
            continue;
        out += text.substr(from, at + word.size() - from) + insert;
        from = at + word.size();
    }
    return out + text.substr(from);
}

// The comparisons of a short list with at least one value.
std::string ShortListComparisons(const std::string& column, const std::vector<std::string>& values)
{
    if (values.size() == 1)
        return IsWildcard(values[0]) ? column + " like " + LikePattern(values[0])
                                     : column + " = " + Quote(values[0]);
    std::string text;
    int separators = 0;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const bool last = i + 1 == values.size();
        if (IsWildcard(values[i])) {
            text += column + " like " + LikePattern(values[i]) + (last ? "" : " or ");
            continue;
        }
        if (i == 0 || IsWildcard(values[i - 1]))
            text += column + " in (";
        text += Quote(values[i]);
        if (last) {
            text += ") ";
        } else if (IsWildcard(values[i + 1])) {
            text += ") \n or ";
        } else if (++separators < kInListMax) {
            text += ", ";
        } else {
            separators = 0;
            text += ") \n or " + column + " in (";
        }
    }
    return text;
}

} // namespace

void CKvQueryBuilder::V_BuildListQuery(const std::string& fieldKey)
{
    GetTblColumnTypes();
    V_DoListQuery(fieldKey);
}

void CKvQueryBuilder::V_DoListQuery(const std::string& fieldKey)
{
    if (ReadList(fieldKey).size() > kShortListMax)
        DoLongListQuery(fieldKey);
    else
        BuildShortListQuery(fieldKey);
}

// The field's column, wrapped so that NULL compares as one blank when its
// cached type is NUMBER or VARCHAR2.
std::string CKvQueryBuilder::PrepareListColumn(std::string column)
{
    std::string layer = m_pSettings ? m_pSettings->GetLayerString() : std::string();
    layer.erase(std::remove(layer.begin(), layer.end(), ' '), layer.end());
    const std::string type = ReadString(Key(layer + "_" + column) + "\\TYPE");
    if (type == "NUMBER" || type == "VARCHAR2")
        V_ReplaceNULL(type, column, " ");
    return column;
}

void CKvQueryBuilder::BuildShortListQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::vector<std::string> values = ReadList(fieldKey);
    LoadListFile(values, fieldKey);
    const std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    if (!CheckColumn(column)) {
        RejectCriterion(include);
        return;
    }
    if (values.empty()) {
        // nothing to compare with: an empty id set, as the long form gives
        MergeSets(std::make_unique<IdSet>(), include);
        return;
    }
    m_strCriteria += V_StartFilterString(include) +
                     ShortListComparisons(PrepareListColumn(column), values) + V_EndFilterString();
}

void CKvQueryBuilder::DoLongListQuery(const std::string& fieldKey)
{
    const bool include = ReadBool(fieldKey + "\\SELECT", true);
    std::vector<std::string> values = ReadList(fieldKey);
    LoadListFile(values, fieldKey);
    const std::string column = ReadString(fieldKey + "\\COLUMN_NAME");
    if (!CheckColumn(column)) {
        RejectCriterion(include);
        return;
    }
    const std::string prefix = "select " + m_strIdColumn + " from " + m_strTable + " where " +
                               PrepareListColumn(column) + " in ";
    DoLongListQuerySub(prefix, values, include, false);
}

void CKvQueryBuilder::DoLongListQuerySub(const std::string& prefix, const std::vector<std::string>& values,
                                         bool include, bool closeTwice)
{
    MergeSets(DoLongListQuerySubSpecial(prefix, values, include, closeTwice), include);
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::DoLongListQuerySubSpecial(const std::string& prefix,
                                                                     const std::vector<std::string>& values, bool,
                                                                     bool closeTwice)
{
    auto result = std::make_unique<IdSet>();
    if (values.empty())
        return result;
    m_bQueryRun = true;
    const std::string close = closeTwice ? "))" : ")";
    CKvDbAbsDataMgr db(KV_CONNECT_ORACLE);
    try {
        db.Connect();
        std::vector<std::string> plain;
        for (const std::string& value : values) {
            if (IsWildcard(value))
                result = WildCardListQuery(prefix, closeTwice, value, std::move(result));
            else
                plain.push_back(value);
        }
        std::string batch = "(";
        std::size_t count = 0;
        for (const std::string& value : plain) {
            batch += (count ? "," : "") + Quote(value);
            if (++count == kBatchValues) {
                SelectIds(db, prefix + batch + close + m_strJoin, *result);
                batch = "(";
                count = 0;
            }
        }
        result = DoSelQuery(batch, prefix, closeTwice, std::move(result));
        db.Disconnect();
    } catch (const CKvException& e) {
        ShowMessage(e.GetErrorMessage(true, true));
        if (db.IsConnected())
            db.Disconnect();
    }
    return result;
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::DoSelQuery(std::string list, std::string prefix, bool closeTwice,
                                                      IdSetPtr into)
{
    if (list == "(")
        return into;
    list += closeTwice ? "))" : ")";
    return RunQuery(prefix + list + m_strJoin, std::move(into));
}

CKvQueryBuilder::IdSetPtr CKvQueryBuilder::WildCardListQuery(const std::string& prefix, bool closeTwice,
                                                             const std::string& value, IdSetPtr into)
{
    std::string like = AfterEveryWord(ToUpper(prefix), "WHERE", " (");
    // the IN that ends the prefix (with or without its blank) becomes LIKE
    const std::size_t end = like.find_last_not_of(' ');
    if (end != std::string::npos && end >= 1 && like.compare(end - 1, 2, "IN") == 0 &&
        (end == 1 || like[end - 2] == ' ' || like[end - 2] == ')'))
        like = like.substr(0, end - 1) + "LIKE ";
    return DoSelQuery(LikePattern(value), like, closeTwice, std::move(into));
}

void CKvQueryBuilder::LoadListFile(std::vector<std::string>& values, const std::string& fieldKey)
{
    if (!ReadBool(fieldKey + "\\LIST_FILE\\ON_OFF", false))
        return;
    const std::string path = ReadString(fieldKey + "\\LIST_FILE");
    std::string text;
    if (!kvfs::ReadFile(kvfs::NativePath(path), text)) {
        ShowMessage("Can't open list file " + kvfs::NativePath(path) + ".\nList not read.");
        return;
    }
    const bool operatorNames = ReadInt(fieldKey + "\\CONTROL_TYPE", 0) == kOperatorCodeList;
    for (std::string& value : ParseListFile(text)) {
        if (operatorNames)
            value = CKvDbUtil::S_GetOprName(m_strDataset, value, false, KV_OPRNAME_OTHER_KEY, "");
        values.push_back(std::move(value));
    }
}
