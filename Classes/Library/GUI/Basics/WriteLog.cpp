#include "Library/GUI/Basics/WriteLog.h"

#include <cstdarg>
#include <cstdio>

#include "Platform/SysFunc.h"
#include "Platform/Text.h"

const char* WriteLog(UINT, const char* format, ...) {
    static char line[1024];

    std::va_list arguments;
    va_start(arguments, format);
    platform::CopyText(line, platform::FormatList(format, arguments));
    va_end(arguments);

    std::puts(line);
    SysFunc::PrintLog(line);
    return line;
}
