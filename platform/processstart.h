// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#pragma once

#include <QByteArray>
#include <QTemporaryDir>

#include <optional>

namespace beadstar {

// What the program's start asks of the system before Qt is loaded, one form
// per system (processstart_posix.cpp, processstart_win.cpp).

// Makes standard input, output and error safe to use: a standard descriptor
// the program was started without is held open on the null device, so that
// the next file opened does not take its number; on Windows they also carry
// bytes unchanged (no line-end translation) and a console shows UTF-8.
void prepareStandardStreams();

// While a window system plugin starts, a private runtime folder of this run
// stands in for a missing or unusable XDG_RUNTIME_DIR (Qt looks into it at
// every start and otherwise warns and creates one in /tmp that nothing uses);
// removed and the environment restored afterwards. Nothing on Windows.
class RuntimeFolderStandIn
{
public:
    RuntimeFolderStandIn();
    ~RuntimeFolderStandIn();
    RuntimeFolderStandIn(const RuntimeFolderStandIn&) = delete;
    RuntimeFolderStandIn& operator=(const RuntimeFolderStandIn&) = delete;

private:
    std::optional<QTemporaryDir> m_folder;
    QByteArray m_old;
    bool m_wasSet = false;
};

} // namespace beadstar
