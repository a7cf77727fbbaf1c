// Defaults for a sanitized build; without the sanitizers nothing calls these.
// NOLINTBEGIN(bugprone-reserved-identifier): the names are the sanitizers' own

// The virtual machine raises and handles SIGSEGV on purpose.
extern "C" const char* __asan_default_options() {
    // Tracking the JVM's dynamic thread-local storage misreads its bounds, and the leak check then crashes at exit.
    return "handle_segv=0:intercept_tls_get_addr=0";
}

extern "C" const char* __ubsan_default_options() {
    return "handle_segv=0:print_stacktrace=1";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}

// The machine is halted as the process exits, and keeps what it holds.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libjimage.so\nleak:libzip.so\nleak:libnet.so\nleak:libnio.so\n";
}

// NOLINTEND(bugprone-reserved-identifier)
