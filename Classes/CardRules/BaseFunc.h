// Text and number helpers: formatting, splitting and joining at a separator, and copies between vectors and arrays.
#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

// Formats into one shared buffer of 2 KB, which the next call overwrites. A longer result is cut at a character
// boundary. An argument may point into the buffer.
[[gnu::format(printf, 1, 2)]] const char* GetFormatString(const char* format, ...);

class CBaseFunc {
public:
    // Empty pieces are kept, but an empty text or separator gives no pieces at all.
    static void stovs(std::string_view text, std::string_view separator, std::vector<std::string>& out);
    static void vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out);

    // The same for a text that names its separator in its first character.
    static void md_stovs(std::string_view text, std::vector<std::string>& out);
    static void md_vstos(const std::vector<std::string>& items, std::string_view separator, std::string& out);

    // 0 for a text that is no number.
    static int ston(const std::string& text);

    template <class Number>
    static void ston(const std::string& text, Number& value) {
        value = static_cast<Number>(ston(text));
    }

    // The result lives in the buffer of GetFormatString.
    template <class Number>
    static const char* ntos(Number number) {
        return GetFormatString("%d", static_cast<int>(number));
    }

    template <class Number>
    static void stovn(std::string_view text, std::string_view separator, std::vector<Number>& out) {
        std::vector<std::string> pieces;
        stovs(text, separator, pieces);
        out.clear();
        for (const std::string& piece : pieces) out.push_back(static_cast<Number>(ston(piece)));
    }

    template <class Number>
    static void vntovs(const std::vector<Number>& numbers, std::vector<std::string>& out) {
        out.clear();
        for (const Number number : numbers) out.push_back(std::to_string(static_cast<int>(number)));
    }

    template <class Number>
    static void vntos(const std::vector<Number>& numbers, std::string_view separator, std::string& out) {
        std::vector<std::string> pieces;
        vntovs(numbers, pieces);
        vstos(pieces, separator, out);
    }

    // False, with nothing written, when the array or the count is too small for the items.
    template <class Item, class Count>
    static bool vct_arr(const std::vector<Item>& items, std::span<std::type_identity_t<Item>> array, Count& count) {
        if (items.size() > array.size() || !std::in_range<Count>(items.size())) return false;
        std::copy(items.begin(), items.end(), array.begin());
        count = static_cast<Count>(items.size());
        return true;
    }

    template <class Item, class Count>
    static void arr_vct(const Item* array, Count count, std::vector<Item>& items) {
        items.clear();
        if (array && count > 0) items.assign(array, array + count);
    }
};
