#include "Lobby/Text/CVerNumber.h"

#include "CardRules/BaseFunc.h"
#include "Lobby/Text/TextHelpers.h"
#include "Platform/Text.h"

CVerNumber::CVerNumber(int type, int year, int month, int day) {
    if (type < 0 || type > 2 || year < 2000 || year > kLastYear) return;
    if (month < 1 || month > 12 || day < 1 || day > kLastDay) return;
    m_packed = type << kTypeShift | year << kYearShift | month << kMonthShift | day;
    m_text = platform::Format("%d.%d.%d.%d", type, year, month, day);
}

CVerNumber::CVerNumber(long packed) : m_packed(static_cast<LONG>(packed)) {
    *this = CVerNumber(getType(), getYear(), getMonth(), getDay());
}

CVerNumber::CVerNumber(const std::string& text) {
    for (const char separator : {'.', ','}) {
        std::vector<std::string> pieces;
        DivideString(text, separator, pieces);
        if (pieces.size() < 4) continue;
        const auto number = [&pieces](int index) { return CBaseFunc::ston(pieces[index]); };
        *this = CVerNumber(number(0), number(1), number(2), number(3));
        if (isValid()) m_text = text;
        return;
    }
}
