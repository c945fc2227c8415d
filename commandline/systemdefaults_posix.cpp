// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "commandline/systemdefaults.h"

#include <QFile>

#include <pwd.h>
#include <unistd.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

// Used when QT_QPA_PLATFORM names no plugin; Qt tries the entries in list order, so X11 comes
// before Wayland.
QStringList defaultWindowSystemPlugins()
{
    return {u"xcb"_s, u"wayland"_s};
}

QString accountHomeFolder()
{
    const passwd* account = ::getpwuid(::geteuid());
    // An account with no record or no home field gives an empty string; decodeName turns the
    // record's bytes into text by the local file-name encoding.
    return account != nullptr && account->pw_dir != nullptr ? QFile::decodeName(account->pw_dir) : QString();
}

} // namespace beadstar
