// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

#include "ui/updatereminder.h"

#include "core/textcodec.h"
#include "platform/settingsstore.h"
#include "ui/webpage.h"

#include <QCoreApplication>
#include <QSettings>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// ISO dates read the same under every locale and short-date setting.
constexpr auto kDateFormat = u"yyyy-MM-dd";
constexpr qint64 kQuietDays = 14;

} // namespace

void checkUpdateReminder(Desktop& desktop, QSettings& settings)
{
    const QString valueName = encodeText(u"Duration");
    const QDate today = desktop.today();

    settings.beginGroup(u"Settings"_s);
    const QString stored = decodeText(settings.value(valueName).toString());
    const auto storeToday = [&] {
        settings.setValue(valueName, encodeText(today.toString(QString::fromUtf16(kDateFormat))));
        // Otherwise the question would come back at every start, unexplained.
        const QString notKept = keepSettings(settings);
        if (!notKept.isEmpty())
            desktop.showMessage(MessageIcon::Critical, notKept);
    };

    // An absent value and one that is not a date are treated alike: the
    // reminder starts counting again from today rather than stopping for good.
    const QDate last = QDate::fromString(stored, QString::fromUtf16(kDateFormat));
    if (!last.isValid()) {
        storeToday();
        settings.endGroup();
        return;
    }

    const qint64 days = today.daysTo(last);
    if (days >= -kQuietDays && days <= kQuietDays) {
        settings.endGroup();
        return;
    }

    const bool check = desktop.askYesNo(MessageIcon::Information,
                                        QCoreApplication::translate("UpdateReminder",
                                                                    "There maybe an update to this software available\r"
                                                                    "Do you want to check for an update?"));
    storeToday();
    settings.endGroup();
    if (check)
        openWebPage(desktop, WebPageKind::DownloadPage);
}

} // namespace beadstar
