// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "platform/processstart.h"

#include <cstdio>
#include <cstdlib>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace beadstar {

namespace {

UINT g_consoleOutputCodePage = 0;

void restoreConsoleOutputCodePage()
{
    if (g_consoleOutputCodePage != 0)
        ::SetConsoleOutputCP(g_consoleOutputCodePage);
}

} // namespace

// The windowed program starts without standard descriptors; the console
// companion inherits the console's or the caller's redirections.
void prepareStandardStreams()
{
    for (int fd = 0; fd <= 2; ++fd) {
        if (::_get_osfhandle(fd) == -1 || ::_get_osfhandle(fd) == -2) {
            const int held = ::_open("NUL", _O_RDONLY | _O_NOINHERIT);
            if (held >= 0 && held != fd) {
                ::_dup2(held, fd);
                ::_close(held);
            }
        }
        // The reading's bytes as they are, \n included: a PDF or a picture
        // on standard output must not gain a \r before every \n.
        ::_setmode(fd, _O_BINARY);
    }
    // The program writes UTF-8; the console shows it as such while the
    // program runs, and gets its own code page back afterwards.
    if (::GetConsoleWindow() != nullptr) {
        const UINT old = ::GetConsoleOutputCP();
        if (old != CP_UTF8 && ::SetConsoleOutputCP(CP_UTF8)) {
            g_consoleOutputCodePage = old;
            std::atexit(restoreConsoleOutputCodePage);
        }
    }
}

RuntimeFolderStandIn::RuntimeFolderStandIn() = default;
RuntimeFolderStandIn::~RuntimeFolderStandIn() = default;

} // namespace beadstar
