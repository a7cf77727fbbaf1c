// While it lives, no file of this process can grow: every write of a byte fails, as on a full disk. It is a limit on
// the size of files, so the error is "file too large" where a full disk says "no space left", but the game meets the
// same refused write in both, in its own code and in the Java part's. Whoever writes as root is held by it too.
#pragma once

#include <sys/resource.h>

#include <csignal>

namespace support {

class FullDisk {
public:
    FullDisk() {
        ::getrlimit(RLIMIT_FSIZE, &m_before);
        m_signal = std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, m_before.rlim_max};
        ::setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        ::setrlimit(RLIMIT_FSIZE, &m_before);
        std::signal(SIGXFSZ, m_signal);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_before{};
    void (*m_signal)(int) = nullptr;
};

}  // namespace support
