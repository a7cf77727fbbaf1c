/*
 * Makes one random change to a copy of the input and returns the result. Change rolls for the kind
 * of change, the range helpers pick a random piece of the text, and the editing methods then
 * rewrite it in place through Replace. Pieces follow the text's own structure (steps, tags, quoted
 * values, runs of digits), so much of the syntax around an edit stays whole. When no such piece is
 * found, the helpers fall back to a step.
 */
#include "Fuzz/Fuzzer/Mutation.h"

#include <random>

#include "Fuzz/Targets/Script.h"

extern "C" std::size_t LLVMFuzzerMutate(char* data, std::size_t size, std::size_t room);

namespace fuzz {
namespace {

constexpr std::string_view kEdgeNumbers[] = {"0",
                                             "1",
                                             "-1",
                                             "2",
                                             "3",
                                             "127",
                                             "128",
                                             "255",
                                             "256",
                                             "32767",
                                             "65536",
                                             "1000000",
                                             "-1000000",
                                             "2147483647",
                                             "-2147483648",
                                             "4294967295",
                                             "9223372036854775807",
                                             "99999999999999999999",
                                             "0.00001",
                                             "1e30",
                                             "nan",
                                             ""};

class Mutator {
public:
    Mutator(std::string_view input, unsigned seed) : m_text(input), m_random(seed) {}

    std::string Change() {
        // Ten equal chances: 1 and 2 both go to a step's bytes, and 8 and 9 fall to the default,
        // so each of these changes comes up twice as often as the others.
        switch (Below(10)) {
            case 0: ChangeBytes({0, m_text.size()}); break;
            case 1:
            case 2: ChangeBytes(AnyStep()); break;
            case 3: PutEdgeInteger(); break;
            case 4: Shuffle(AnyStep(), AnyStep()); break;
            case 5: Shuffle(Around("<", ">"), Around("<", ">")); break;
            case 6: ChangeQuoted(); break;
            case 7: Repeat(Below(2) ? AnyQuoted() : Around("<", ">")); break;
            default: PutEdgeNumber(); break;
        }
        return m_text;
    }

private:
    struct Range {
        std::size_t start = 0;
        std::size_t size = 0;
    };

    // Yields 0 to limit - 1. A limit of 0 gives 0 instead of a division by zero, which lets the
    // callers pass the size of an empty text.
    std::size_t Below(std::size_t limit) { return limit == 0 ? 0 : m_random() % limit; }
    std::string Copy(Range range) const { return m_text.substr(range.start, range.size); }
    void Replace(Range range, std::string_view text) { m_text.replace(range.start, range.size, text); }

    // From an opening to the next closing, with both. Any step when there is none.
    Range Around(std::string_view opening, std::string_view closing) {
        // In "<a><b>" a draw of 4 finds the tag at 3 and its end at 5, so the range is {3, 3}. The
        // closing is sought behind the opening, because "='" itself ends in the quote that closes
        // it.
        const std::size_t start = m_text.rfind(opening, Below(m_text.size()));
        const std::size_t end = start == m_text.npos ? start : m_text.find(closing, start + opening.size());
        return end == m_text.npos ? AnyStep() : Range{start, end + closing.size() - start};
    }

    // With the mark that ends it.
    Range AnyStep() {
        const std::size_t before = m_text.rfind(kStepMark, Below(m_text.size()));
        const std::size_t start = before == m_text.npos ? 0 : before + kStepMark.size();
        const std::size_t mark = m_text.find(kStepMark, start);
        return {start, (mark == m_text.npos ? m_text.size() : mark + kStepMark.size()) - start};
    }

    // The value of an attribute or a member, without its quotes.
    Range AnyQuoted() {
        const bool xml = m_text.find("='") != m_text.npos;
        const Range quoted = xml ? Around("='", "'") : Around(":\"", "\"");
        // Cuts two bytes of opening and one of closing: ='12' has 5 bytes and leaves the 2 of the
        // value. Below 3 the subtraction would wrap around.
        return quoted.size < 3 ? quoted : Range{quoted.start + 2, quoted.size - 3};
    }

    void ChangeBytes(Range range) {
        constexpr std::size_t kGrowth = 64;
        // The mark stays out of reach of the byte changes, so the step does not run into the next
        // one.
        if (Copy(range).ends_with(kStepMark)) range.size -= kStepMark.size();
        std::string bytes = Copy(range) + std::string(kGrowth, '\0');
        // The zero bytes are only room to grow: the mutator is told the true length, and the text
        // is cut to the length it returns, at most 64 more than before.
        bytes.resize(LLVMFuzzerMutate(bytes.data(), range.size, bytes.size()));
        Replace(range, bytes);
    }

    void ChangeQuoted() { Below(2) ? ChangeBytes(AnyQuoted()) : Replace(AnyQuoted(), Copy(AnyQuoted())); }

    // Drops a piece, or puts a copy of it before another.
    void Shuffle(Range piece, Range other) {
        Below(3) == 0 ? Replace(piece, "") : Replace({other.start, 0}, Copy(piece));
    }

    void Repeat(Range piece) {
        constexpr std::size_t kMostBytes = 1200;
        std::string copies;
        // The target size is drawn once. With 450 drawn, a piece of 100 is copied 4 times, as a
        // fifth would reach 500. An empty piece would never end the loop.
        for (const std::size_t size = Below(kMostBytes); piece.size > 0 && copies.size() + piece.size < size;) {
            copies += Copy(piece);
        }
        Replace({piece.start, 0}, copies);
    }

    // The greatest or least value of a field, or -1 or 0, little-endian.
    void PutEdgeInteger() {
        std::string bytes(std::size_t{1} << Below(4), Below(2) ? '\xFF' : '\0');
        // Flipping the top bit of the last byte turns FF FF into FF 7F, 32767 in two bytes, and 00
        // 00 into 00 80, -32768.
        if (Below(2)) bytes.back() ^= '\x80';
        if (bytes.size() <= m_text.size()) Replace({Below(m_text.size() - bytes.size() + 1), bytes.size()}, bytes);
    }

    void PutEdgeNumber() {
        constexpr std::string_view kDigits = "0123456789";
        const std::size_t digit = m_text.find_first_of(kDigits, Below(m_text.size()));
        if (digit == m_text.npos) return ChangeBytes(AnyStep());
        // In "x=250;" a hit on the 5 widens to {2, 3}, the whole 250. With no other character in
        // front, npos + 1 wraps to 0, the start of the text. A sign or a point is no digit and
        // stays.
        const std::size_t start = m_text.find_last_not_of(kDigits, digit) + 1;
        const std::size_t end = std::min(m_text.find_first_not_of(kDigits, digit), m_text.size());
        Replace({start, end - start}, kEdgeNumbers[Below(std::size(kEdgeNumbers))]);
    }

    std::string m_text;
    std::minstd_rand m_random;
};

}  // namespace

std::string Mutate(std::string_view input, unsigned seed) {
    return Mutator(input, seed).Change();
}

}  // namespace fuzz
