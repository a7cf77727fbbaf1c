// Holds received bytes until they make whole frames. It grows in multiples of `Step` and never shrinks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <new>
#include <vector>

template <std::size_t Step>
class BufferBlock {
public:
    // Answers `count`, or 0 when there is no memory for the bytes.
    std::size_t Insert(const char* bytes, std::size_t count) {
        if (const std::size_t room = GetCapacity() - GetBound(); room < count) {
            try {
                m_bytes.reserve(GetCapacity() + ((count - room) / Step + 1) * Step);
            } catch (const std::bad_alloc&) {
                return 0;
            }
        }
        m_bytes.insert(m_bytes.end(), bytes, bytes + count);
        return count;
    }

    // Drops bytes from the front, and answers how many.
    std::size_t Shift(std::size_t count) {
        count = std::min(count, GetBound());
        m_bytes.erase(m_bytes.begin(), m_bytes.begin() + static_cast<std::ptrdiff_t>(count));
        return count;
    }

    void Clean() { m_bytes.clear(); }

    const char* Front() const { return m_bytes.data(); }
    std::size_t GetBound() const { return m_bytes.size(); }
    std::size_t GetCapacity() const { return m_bytes.capacity(); }

private:
    std::vector<char> m_bytes;
};
