// The select sequence of CKvOciSession: parse, describe until ORA-01007,
// define one fetch array per column, execute, then array fetches until
// ORA-01403, turning every element into a text.  Rows come 100 at a time,
// one at a time when a LONG RAW column is present (its value is read in
// 32,768-byte pieces).
#include "KvOciSession.h"

#include <algorithm>
#include <new>

namespace {

constexpr int kArraySize = 100;
constexpr int kLongPiece = 32768;

constexpr int kEndOfFetch = 1403;
constexpr int kEndOfSelectList = 1007;

// How a described column is fetched: the type it is defined as and its
// element size; the database size of some types is fixed here.
void FetchShape(CKvOciColumn& column, int& fetchType, int& elementSize)
{
    switch (column.m_nDbType) {
    case OciNumber:
        fetchType = OciString;
        elementSize = column.m_nDbSize + 1;
        break;
    case OciLong:
        column.m_nDbSize = kLongPiece;
        fetchType = OciLong;
        elementSize = kLongPiece + 1;
        break;
    case OciRowid:
        column.m_nDbSize = 18;
        fetchType = OciRowid;
        elementSize = 19;
        break;
    case OciDate:
        column.m_nDbSize = 9;
        fetchType = OciDate;
        elementSize = 10;
        break;
    case OciLongRaw:
        column.m_nDbSize = kLongPiece;
        fetchType = OciLongRaw;
        elementSize = kLongPiece;
        break;
    default:
        fetchType = column.m_nDbType;
        elementSize = column.m_nDbSize > kLongPiece ? kLongPiece : column.m_nDbSize + 1;
        break;
    }
}

// Room in the result's text for the first `rows` elements of the fetch
// arrays (a LONG RAW value's further pieces aside), growing geometrically.
void ReserveText(CKvOciResult& result, int rows)
{
    std::size_t bytes = 0;
    for (const CKvOciFetchBuffer& b : result.m_buffers)
        for (int k = 0; k < rows; ++k)
            bytes += (b.m_indicators[static_cast<std::size_t>(k)] == -1 ? 0 : b.m_lengths[static_cast<std::size_t>(k)]) + 1;
    std::string& text = result.m_text;
    if (text.capacity() - text.size() < bytes)
        text.reserve(std::max(text.size() + bytes, 2 * text.capacity()));
}

} // namespace

int CKvOciSession::OciSelect(CKvOciResult& result, const std::string& sql)
{
    FreeRows(result);
    FreeTransient(result);
    result.m_pszStatement = sql.c_str();
    try {
        if (OciParse(sql.c_str()) != 0)
            return -1;
        if (!DescribeColumns(result) || !DefineColumns(result)) {
            FreeTransient(result);
            return -1;
        }
        if (oexec(&m_cda) != 0) {
            OciRecordError(m_cda.rc);
            FreeTransient(result);
            return -1;
        }
        if (!FetchRows(result)) {
            FreeTransient(result);
            FreeRows(result);
            return -1;
        }
    } catch (const std::bad_alloc&) {
        SetErrorText("Out of memory while fetching the rows of a select.");
        FreeTransient(result);
        FreeRows(result);
        return -1;
    }
    FreeTransient(result);
    if (result.m_nRows == 0) {
        // no row storage, the select list's width kept
        const int columns = result.m_nCols;
        FreeRows(result);
        result.m_nCols = columns;
    }
    return result.m_nRows;
}

bool CKvOciSession::DescribeColumns(CKvOciResult& result)
{
    for (int pos = 1;; ++pos) {
        CKvOciColumn column;
        char name[128];
        int nameLength = sizeof name;
        int displaySize = 0;
        short precision = 0, scale = 0, nullsAllowed = 0;
        if (odescr(&m_cda, pos, &column.m_nDbSize, &column.m_nDbType, name, &nameLength, &displaySize, &precision,
                   &scale, &nullsAllowed) != 0) {
            if (m_cda.rc == kEndOfSelectList)
                break;
            OciRecordError(m_cda.rc);
            return false;
        }
        if (pos > CKvOciResult::MAX_COLUMNS) {
            SetErrorText("A select list of more than " + std::to_string(CKvOciResult::MAX_COLUMNS) +
                         " columns is not supported.");
            return false;
        }
        result.m_columns.push_back(column);
    }
    result.m_nCols = static_cast<int>(result.m_columns.size());
    return true;
}

bool CKvOciSession::DefineColumns(CKvOciResult& result)
{
    result.m_nArraySize = kArraySize;
    for (const CKvOciColumn& c : result.m_columns)
        if (c.m_nDbType == OciLongRaw)
            result.m_nArraySize = 1;
    const auto n = static_cast<std::size_t>(result.m_nArraySize);
    result.m_buffers.resize(result.m_columns.size());
    for (std::size_t i = 0; i < result.m_columns.size(); ++i) {
        CKvOciFetchBuffer& b = result.m_buffers[i];
        FetchShape(result.m_columns[i], b.m_nFetchType, b.m_nElementSize);
        b.m_data = std::make_unique_for_overwrite<unsigned char[]>(n * static_cast<std::size_t>(b.m_nElementSize));
        b.m_indicators.assign(n, 0);
        b.m_lengths.assign(n, 0);
        b.m_codes.assign(n, 0);
        if (odefin(&m_cda, static_cast<int>(i) + 1, b.m_data.get(), b.m_nElementSize, b.m_nFetchType, -1,
                   b.m_indicators.data(), nullptr, -1, -1, b.m_lengths.data(), b.m_codes.data()) != 0) {
            OciRecordError(m_cda.rc);
            return false;
        }
    }
    return true;
}

bool CKvOciSession::FetchRows(CKvOciResult& result)
{
    for (;;) {
        const bool failed = ofen(&m_cda, result.m_nArraySize) != 0;
        if (failed && m_cda.rc != kEndOfFetch) {
            OciRecordError(m_cda.rc);
            return false;
        }
        // reading LONG RAW pieces changes the cursor's return code
        const bool atEnd = m_cda.rc == kEndOfFetch;
        const int fresh = std::min(static_cast<int>(m_cda.rpc) - result.m_nRows, result.m_nArraySize);
        ReserveText(result, fresh);
        for (int k = 0; k < fresh; ++k)
            StoreRow(result, k);
        if (atEnd)
            return true;
    }
}

void CKvOciSession::StoreRow(CKvOciResult& result, int element)
{
    if (result.m_nRows == result.m_nRowSlots) {
        result.m_nRowSlots += result.m_nArraySize;
        // the storage itself grows geometrically, so many rows cost no more
        // than a few moves each
        const auto cells = static_cast<std::size_t>(result.m_nRowSlots) * static_cast<std::size_t>(result.m_nCols);
        if (result.m_cellEnds.capacity() < cells)
            result.m_cellEnds.reserve(std::max(cells, 2 * result.m_cellEnds.capacity()));
    }
    for (int c = 0; c < result.m_nCols; ++c) {
        AppendCell(result, c, element);
        result.m_text.push_back('\0');
        result.m_cellEnds.push_back(result.m_text.size());
    }
    ++result.m_nRows;
}

void CKvOciSession::AppendCell(CKvOciResult& result, int column, int element)
{
    const CKvOciFetchBuffer& b = result.m_buffers[static_cast<std::size_t>(column)];
    const auto k = static_cast<std::size_t>(element);
    if (b.m_indicators[k] == -1)
        return;
    const char* data = reinterpret_cast<const char*>(b.m_data.get()) + k * static_cast<std::size_t>(b.m_nElementSize);
    const std::size_t length = b.m_lengths[k];
    std::string& text = result.m_text;
    switch (result.m_columns[static_cast<std::size_t>(column)].m_nDbType) {
    case OciChar:
        // the element is one position longer than the column
        if (length > 0)
            text.append(data, length - 1);
        return;
    case OciLongRaw: {
        const std::size_t start = text.size();
        text.append(data, length);
        for (long offset = kLongPiece; length == kLongPiece && text.size() - start == static_cast<std::size_t>(offset);
             offset += kLongPiece) {
            text.resize(start + static_cast<std::size_t>(offset) + kLongPiece);
            unsigned long piece = 0;
            if (oflng(&m_cda, column + 1, reinterpret_cast<unsigned char*>(text.data() + start) + offset, kLongPiece,
                      OciLongRaw, &piece, offset) != 0) {
                OciRecordError(m_cda.rc);
                piece = 0;
            }
            text.resize(start + static_cast<std::size_t>(offset) + piece);
        }
        return;
    }
    default:
        text.append(data, length);
        return;
    }
}

void CKvOciSession::FreeTransient(CKvOciResult& result)
{
    result.m_columns.clear();
    result.m_columns.shrink_to_fit();
    result.m_buffers.clear();
    result.m_buffers.shrink_to_fit();
}
