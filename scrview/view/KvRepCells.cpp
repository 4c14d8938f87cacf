// Cells of the report grid from the records, and their texts.
#include "KvRepCells.h"

#include "KvRepDb.h"

#include <QLocale>
#include <QString>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace kvrepcell {
namespace {

bool IsMinusOne(double value)
{
    return std::fabs(value + 1.0) < 0.0000001;
}

std::string Printed(const char* format, double value)
{
    char buffer[400];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

// A number as a variant shows it: up to `digits` significant digits, an
// exponent as "E+16".
std::string NumberText(double value, int digits)
{
    std::string text = Printed(digits == 7 ? "%.7g" : "%.15g", value);
    for (char& c : text)
        if (c == 'e')
            c = 'E';
    return text;
}

std::string FieldText(const char* field, int size)
{
    const std::size_t length = size > 0 ? strnlen(field, static_cast<std::size_t>(size)) : std::strlen(field);
    return std::string(field, length);
}

bool TextAsNumber(const std::string& text, double& value)
{
    if (text.empty())
        return false;
    char* end = nullptr;
    value = std::strtod(text.c_str(), &end);
    while (end && *end == ' ')
        ++end;
    return end && *end == '\0' && end != text.c_str();
}

template <class T> T Read(const char* field)
{
    T value;
    std::memcpy(&value, field, sizeof value);
    return value;
}

} // namespace

bool ParseDate(std::string_view text, int& year, int& month, int& day)
{
    int parts[3] = {0, 0, 0};
    int digits[3] = {0, 0, 0};
    int part = 0;
    for (char c : text) {
        if (c == '/') {
            if (++part > 2)
                return false;
            continue;
        }
        if (c < '0' || c > '9' || digits[part] >= 4)
            return false;
        parts[part] = parts[part] * 10 + (c - '0');
        ++digits[part];
    }
    if (part != 2 || digits[0] < 1 || digits[0] > 2 || digits[1] < 1 || digits[1] > 2 || digits[2] != 4)
        return false;
    month = parts[0];
    day = parts[1];
    year = parts[2];
    if (year < 1 || month < 1 || month > 12 || day < 1)
        return false;
    static const int lengths[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    const int last = lengths[month - 1] + (month == 2 && leap ? 1 : 0);
    return day <= last;
}

int DayNumber(int year, int month, int day)
{
    // days before the year, the month and the day
    const int y = year - 1;
    static const int before[12] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return y * 365 + y / 4 - y / 100 + y / 400 + before[month - 1] + (month > 2 && leap ? 1 : 0) + day - 1;
}

Cell MakeCell(const char* field, int type, int size, bool* badDate)
{
    Cell cell;
    switch (type) {
    case KV_COL_TEXT:
    case KV_COL_TEXT2:
        cell.kind = Cell::Text;
        cell.text = FieldText(field, size);
        for (char& c : cell.text)
            if (c == '\t' || c == '\n')
                c = ' ';
        break;
    case KV_COL_YESNO:
        cell.kind = Cell::Text;
        cell.text = *field ? "YES" : "NO";
        break;
    case KV_COL_FLOAT: {
        const float value = Read<float>(field);
        if (!IsMinusOne(value)) {
            cell.kind = Cell::Float;
            cell.number = value;
        }
        break;
    }
    case KV_COL_DOUBLE:
    case KV_COL_PERCENT: {
        const double value = Read<double>(field);
        if (!IsMinusOne(value)) {
            cell.kind = Cell::Number;
            cell.number = value;
        }
        break;
    }
    case KV_COL_DOUBLE0:
    case KV_COL_DOUBLE6: {
        const double value = std::strtod(Printed(type == KV_COL_DOUBLE0 ? "%.0f" : "%.6f", Read<double>(field)).c_str(),
                                         nullptr);
        if (!IsMinusOne(value)) {
            cell.kind = Cell::Number;
            cell.number = value;
        }
        break;
    }
    case KV_COL_DOUBLE2: {
        const std::string text = Printed("%.2f", Read<double>(field));
        const double value = std::strtod(text.c_str(), nullptr);
        if (!IsMinusOne(value)) {
            cell.kind = Cell::Text;
            cell.text = text;
            cell.number = value;
        }
        break;
    }
    case KV_COL_INT:
    case KV_COL_INT2: {
        const int value = Read<int>(field);
        if (value != -1) {
            cell.kind = Cell::Number;
            cell.number = value;
        }
        break;
    }
    case KV_COL_DATE: {
        const std::string text = FieldText(field, size);
        if (text.empty() || text == " ")
            break;
        if (ParseDate(text, cell.year, cell.month, cell.day))
            cell.kind = Cell::Date;
        else if (badDate)
            *badDate = true;
        break;
    }
    default: // 1 and unknown codes: no value
        break;
    }
    return cell;
}

std::string OwnText(const Cell& cell)
{
    switch (cell.kind) {
    case Cell::Text:
        return cell.text;
    case Cell::Number:
        return NumberText(cell.number, 15);
    case Cell::Float:
        return NumberText(cell.number, 7);
    case Cell::Date: {
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", cell.month, cell.day, cell.year);
        return buffer;
    }
    default:
        return "";
    }
}

std::string DisplayText(const Cell& cell, int formatCode)
{
    const std::string own = OwnText(cell);
    if (cell.kind == Cell::Empty || cell.kind == Cell::Date)
        return own;
    double value = cell.number;
    if (cell.kind == Cell::Text && !TextAsNumber(cell.text, value))
        return formatCode == 2 ? own + "%" : own;
    switch (formatCode) {
    case 1: {
        QLocale locale;
        locale.setNumberOptions(locale.numberOptions() & ~QLocale::OmitGroupSeparator);
        const std::string text = locale.toString(value, 'f', 2).toStdString();
        return text.size() <= 80 ? text : own;
    }
    case 2:
        return own + "%";
    case 3:
        return Printed("%.4f", value);
    case 4:
        return Printed("%.2f", value);
    case 5: {
        if (!(value > -2147483648.5 && value < 2147483647.5))
            return own;
        return std::to_string(static_cast<int>(std::nearbyint(value)));
    }
    default:
        return own;
    }
}

int DefaultFormatCode(int type)
{
    switch (type) {
    case 3:
    case 4:
    case 6:
    case 7:
        return 3;
    case 5:
    case 8:
    case 9:
        return 5;
    case 10:
        return 6;
    default:
        return 0;
    }
}

bool IsNumericType(int type)
{
    return type >= 3 && type <= 10;
}

int SortKind(int type)
{
    switch (type) {
    case 2:
        return 1;
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 10:
        return 5;
    case 8:
    case 9:
        return 7;
    case 11:
        return 4;
    default:
        return 9;
    }
}

int WidthInCharacters(int width, int pointSize)
{
    // The whole quotient: taking the low 8 bits of each made wide columns wrap.
    return pointSize > 0 ? width / pointSize : width;
}

} // namespace kvrepcell
