// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// The settings on Windows live in the user's registry (QSettings'
// native format): the same keys and the same encoded values as the settings
// file on Linux, text for text, each a plain string value where it is one
// string.

#include "common/fakedesktop.h"
#include "core/textcodec.h"
#include "ui/filehistory.h"
#include "ui/languageswitch.h"
#include "ui/updatereminder.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QUuid>

#include <windows.h>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

// One registry value as stored: its type and its text.
struct RegistryValue
{
    DWORD type = REG_NONE;
    QString text;
};

RegistryValue registryValue(const QString& key, const QString& name)
{
    RegistryValue value;
    DWORD size = 0;
    const std::wstring keyName = key.toStdWString();
    const std::wstring valueName = name.toStdWString();
    if (::RegGetValueW(HKEY_CURRENT_USER, keyName.c_str(), valueName.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                       nullptr, &size) != ERROR_SUCCESS)
        return {};
    std::wstring data(size / sizeof(wchar_t) + 1, L'\0');
    if (::RegGetValueW(HKEY_CURRENT_USER, keyName.c_str(), valueName.c_str(), RRF_RT_ANY | RRF_NOEXPAND, &value.type,
                       data.data(), &size) != ERROR_SUCCESS)
        return {};
    if (value.type == REG_SZ)
        value.text = QString::fromWCharArray(data.c_str());
    return value;
}

// What the program stores in a run: the update reminder's date, the chosen
// language, the recent readings and the folders last used.
void storeAsTheProgramDoes(QSettings& settings, const QString& documents)
{
    testing::FakeDesktop desktop;
    checkUpdateReminder(desktop, settings);
    storeChosenLanguage(settings, u"hi"_s);
    FileHistory history(settings);
    history.addRecentReading(documents + u"/Asha Rao - Leo.bsr"_s);
    history.addRecentReading(documents + u"/आशा - Capricorn.bsr"_s);
    history.rememberFolderOf(FileHistory::Kind::Pdf, documents + u"/Asha Rao - Leo.pdf"_s);
    settings.sync();
}

} // namespace

class SettingsStoreTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void shouldStoreWhatTheFileHolds();

private:
    // A company name of this run's own, so that the user's real settings
    // (HKEY_CURRENT_USER\Software\beadstar\beadstar) are never touched.
    QString m_organization;
};

void SettingsStoreTest::initTestCase()
{
    m_organization = u"beadstar-test-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
}

void SettingsStoreTest::cleanupTestCase()
{
    const std::wstring key = (u"Software\\"_s + m_organization).toStdWString();
    ::RegDeleteTreeW(HKEY_CURRENT_USER, key.c_str());
}

void SettingsStoreTest::shouldStoreWhatTheFileHolds()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString documents = dir.filePath(u"Documents"_s);

    QSettings file(dir.filePath(u"beadstar.conf"_s), QSettings::IniFormat);
    storeAsTheProgramDoes(file, documents);
    QSettings registry(QSettings::NativeFormat, QSettings::UserScope, m_organization, u"beadstar"_s);
    QVERIFY(registry.fileName().startsWith(u"\\HKEY_CURRENT_USER\\Software\\"_s));
    storeAsTheProgramDoes(registry, documents);
    QCOMPARE(registry.status(), QSettings::NoError);

    // Key for key and value for value what the file holds.
    QStringList keys = file.allKeys();
    QVERIFY(keys.size() >= 4);
    QStringList stored = registry.allKeys();
    keys.sort();
    stored.sort();
    QCOMPARE(stored, keys);
    for (const QString& key : std::as_const(keys))
        QCOMPARE(registry.value(key), file.value(key));

    // Read back as the registry holds them: plain strings, the update
    // reminder's name and date encoded as in the file.
    const QString program = u"Software\\"_s + m_organization + u"\\beadstar"_s;
    const RegistryValue language = registryValue(program + u"\\Settings"_s, u"Language"_s);
    QCOMPARE(language.type, DWORD(REG_SZ));
    QCOMPARE(language.text, u"hi"_s);
    const RegistryValue reminder = registryValue(program + u"\\Settings"_s, encodeText(u"Duration"));
    QCOMPARE(reminder.type, DWORD(REG_SZ));
    QCOMPARE(reminder.text, encodeText(u"2026-12-13"));
    QCOMPARE(reminder.text, file.value(u"Settings/"_s + encodeText(u"Duration")).toString());

    // A new run reads them back.
    QSettings again(QSettings::NativeFormat, QSettings::UserScope, m_organization, u"beadstar"_s);
    QCOMPARE(chosenLanguage(again), u"hi"_s);
    QCOMPARE(FileHistory(again).recentReadings(), FileHistory(file).recentReadings());
}

} // namespace beadstar

QTEST_MAIN(beadstar::SettingsStoreTest)
#include "tst_settingsstore_win.moc"
