#pragma once

#include "desktop.h"
#include "farewellwindow.h"
#include "frmbeadstarresult.h"
#include "frmmain.h"
#include "instancelock.h"
#include "readingrecord.h"
#include "reportprinter.h"

#include <QObject>
#include <QPointer>

#include <memory>

class QSettings;

namespace beadstar {

// The program's life: the single-copy check and the start-up sequence, the
// one reading record, and the hand-overs between the windows. Windows are
// built afresh each time they are shown and destroyed when they close; the
// farewell window is built once and kept until it ends the program.
class BeadstarApp : public QObject
{
    Q_OBJECT

public:
    // Prints through the desktop's print dialog.
    BeadstarApp(Desktop& desktop, QSettings& settings, const QString& lockPath);
    BeadstarApp(Desktop& desktop, ReportPrinter& printer, QSettings& settings, const QString& lockPath);
    ~BeadstarApp() override;

    // What the running application needs before the first window: its name,
    // its desktop entry, the font substitutes, and no quitting just because a
    // hand-over leaves no window visible. Call once after QApplication exists.
    static void PrepareApplication();

    // Runs the start-up sequence. False when another copy already runs: the
    // user has been told and the program is ending.
    bool Start();

    const ReadingRecord& Record() const { return m_record; }
    frmMain* MainWindow() const { return m_main; }
    frmBeadstarResult* ResultWindow() const { return m_result; }
    frmFarewell* FarewellWindow() const { return m_farewell; }

private:
    frmMain* ShowMain();
    frmBeadstarResult* ShowResult();
    void ShowFarewell();
    void HideFarewell();
    frmFarewell& Farewell();

    void OnReadingMade();
    void OnReadingOpened();
    void OnBack();

    Desktop& m_desktop;
    std::unique_ptr<ReportPrinter> m_ownPrinter;
    ReportPrinter* m_printer;
    QSettings& m_settings;
    InstanceLock m_lock;
    ReadingRecord m_record;
    QPointer<frmMain> m_main;
    QPointer<frmBeadstarResult> m_result;
    QPointer<frmFarewell> m_farewell;
};

} // namespace beadstar
