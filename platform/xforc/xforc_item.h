// Items of an input or output list.
//
// A read takes InItem entries (references to the caller's variables), a
// write takes OutItem entries (values, or views of texts and arrays).  Both
// are built implicitly from the usual types, so a call reads like the
// Fortran statement it stands for:
//
//     xforc::Read(unit, "(i5,f10.4,a)", count, depth, name);
//     xforc::Write(6, "(1x,'Total wells processed : ',i4,a)", n, xforc::kNul);
//
// An array (std::span) is one entry whose elements are transferred in
// order; Chars(field) makes each character of a field an element of its own
// (the "70a1" of an error line).
#pragma once

#include "xforc_field.h"

#include <concepts>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace xforc {

enum class ItemKind : unsigned char { Int16, Int32, Int64, Real32, Real64, Text };

// The one-character text of code 0; written last, it ends a built text.
inline constexpr char kNul = '\0';

// Signed integer types other than the character types.
template <class T>
concept IntegerItem = std::signed_integral<T> && !std::same_as<T, char> && !std::same_as<T, signed char>;

template <class T>
concept RealItem = std::same_as<T, float> || std::same_as<T, double>;

template <class T>
constexpr ItemKind KindOf()
{
    if constexpr (std::same_as<T, float>)
        return ItemKind::Real32;
    else if constexpr (std::same_as<T, double>)
        return ItemKind::Real64;
    else if constexpr (sizeof(T) == 2)
        return ItemKind::Int16;
    else if constexpr (sizeof(T) == 4)
        return ItemKind::Int32;
    else
        return ItemKind::Int64;
}

// Each character of a field as an element of its own.
struct CharsRef
{
    char* data;
    std::size_t count;
};
inline CharsRef Chars(Field f) { return {f.Data(), f.Width()}; }

// An entry of an input list.
class InItem
{
public:
    template <IntegerItem T>
    InItem(T& value) : m_kind(KindOf<T>()), m_ptr(reinterpret_cast<char*>(&value)), m_stride(sizeof(T)) {}
    template <RealItem T>
    InItem(T& value) : m_kind(KindOf<T>()), m_ptr(reinterpret_cast<char*>(&value)), m_stride(sizeof(T)) {}
    InItem(char& c) : m_kind(ItemKind::Text), m_ptr(&c), m_length(1), m_stride(1) {}
    InItem(Field f) : m_kind(ItemKind::Text), m_ptr(f.Data()), m_length(f.Width()), m_stride(f.Width()) {}
    template <std::size_t N>
    InItem(Char<N>& c) : m_kind(ItemKind::Text), m_ptr(c.Data()), m_length(N), m_stride(sizeof(Char<N>)) {}
    InItem(CharsRef chars) : m_kind(ItemKind::Text), m_ptr(chars.data), m_count(chars.count), m_length(1), m_stride(1) {}

    template <class T>
        requires IntegerItem<T> || RealItem<T>
    InItem(std::span<T> values)
        : m_kind(KindOf<T>()), m_ptr(reinterpret_cast<char*>(values.data())), m_count(values.size()), m_stride(sizeof(T)) {}
    template <std::size_t N>
    InItem(std::span<Char<N>> texts)
        : m_kind(ItemKind::Text), m_ptr(texts.empty() ? nullptr : texts[0].Data()), m_count(texts.size()), m_length(N),
          m_stride(sizeof(Char<N>)) {}

    ItemKind Kind() const { return m_kind; }
    std::size_t Count() const { return m_count; }
    std::size_t Length() const { return m_length; }
    char* Element(std::size_t i) const { return m_ptr + i * m_stride; }

private:
    ItemKind m_kind;
    char* m_ptr;
    std::size_t m_count = 1;
    std::size_t m_length = 0;
    std::size_t m_stride;
};

// An entry of an output list.  Numbers are held by value, so expressions
// and temporaries are fine; texts and arrays are views that must outlive
// the call (a temporary std::string does).
class OutItem
{
public:
    template <IntegerItem T>
    OutItem(T value) : m_kind(KindOf<T>()), m_inline(true)
    {
        if constexpr (sizeof(T) == 2)
            m_value.i16 = value;
        else if constexpr (sizeof(T) == 4)
            m_value.i32 = value;
        else
            m_value.i64 = value;
    }
    template <RealItem T>
    OutItem(T value) : m_kind(KindOf<T>()), m_inline(true)
    {
        if constexpr (std::same_as<T, float>)
            m_value.f = value;
        else
            m_value.d = value;
    }
    OutItem(char c) : m_kind(ItemKind::Text), m_inline(true), m_length(1) { m_value.c = c; }
    OutItem(std::string_view text) : m_kind(ItemKind::Text), m_ptr(text.data()), m_length(text.size()), m_stride(text.size()) {}
    OutItem(const char* text) : OutItem(std::string_view(text)) {}
    OutItem(const std::string& text) : OutItem(std::string_view(text)) {}
    OutItem(Field f) : OutItem(f.View()) {}
    template <std::size_t N>
    OutItem(const Char<N>& c) : OutItem(c.View()) {}
    OutItem(CharsRef chars) : m_kind(ItemKind::Text), m_ptr(chars.data), m_count(chars.count), m_length(1), m_stride(1) {}

    template <class T>
        requires IntegerItem<T> || RealItem<T>
    OutItem(std::span<const T> values)
        : m_kind(KindOf<T>()), m_ptr(reinterpret_cast<const char*>(values.data())), m_count(values.size()), m_stride(sizeof(T)) {}
    template <class T>
        requires IntegerItem<T> || RealItem<T>
    OutItem(std::span<T> values) : OutItem(std::span<const T>(values)) {}
    template <std::size_t N>
    OutItem(std::span<const Char<N>> texts)
        : m_kind(ItemKind::Text), m_ptr(texts.empty() ? nullptr : texts[0].Data()), m_count(texts.size()), m_length(N),
          m_stride(sizeof(Char<N>)) {}
    template <std::size_t N>
    OutItem(std::span<Char<N>> texts) : OutItem(std::span<const Char<N>>(texts)) {}

    ItemKind Kind() const { return m_kind; }
    std::size_t Count() const { return m_count; }
    std::size_t Length() const { return m_length; }
    const char* Element(std::size_t i) const
    {
        return m_inline ? reinterpret_cast<const char*>(&m_value) : m_ptr + i * m_stride;
    }

private:
    // Every member starts at the union's address, so Element() reads the
    // value in the width its kind names.
    union Value {
        short i16;
        int i32;
        long long i64;
        double d;
        float f;
        char c;
    };
    ItemKind m_kind;
    bool m_inline = false;
    Value m_value{};
    const char* m_ptr = nullptr;
    std::size_t m_count = 1;
    std::size_t m_length = 0;
    std::size_t m_stride = 0;
};

} // namespace xforc
