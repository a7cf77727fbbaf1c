// A version "type.year.month.day", packed into one integer that orders versions. One that is not valid is all zero.
#pragma once

#include <compare>
#include <string>

#include "Platform/Types.h"

class CVerNumber {
public:
    // The numbers may be separated by commas instead.
    explicit CVerNumber(const std::string& text);
    explicit CVerNumber(long packed);
    CVerNumber(int type, int year, int month, int day);

    operator long() const { return m_packed; }
    operator std::string() const { return m_text; }

    bool isValid() const { return m_packed != 0; }
    int getType() const { return m_packed >> kTypeShift; }
    int getYear() const { return m_packed >> kYearShift & kLastYear; }
    int getMonth() const { return m_packed >> kMonthShift & kMonthMask; }
    int getDay() const { return m_packed & kLastDay; }

    bool operator==(const CVerNumber& other) const { return m_packed == other.m_packed; }
    std::strong_ordering operator<=>(const CVerNumber& other) const { return m_packed <=> other.m_packed; }

private:
    static constexpr int kMonthShift = 5;
    static constexpr int kYearShift = 9;
    static constexpr int kTypeShift = 22;
    static constexpr int kMonthMask = 0xF;
    // Each of these two fills its bit field.
    static constexpr int kLastDay = 31;
    static constexpr int kLastYear = 8191;

    LONG m_packed = 0;
    std::string m_text;
};
