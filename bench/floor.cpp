// SPDX-License-Identifier: MIT
// SPDX-FileCopyrightText: 2026 Beadstar contributors

// beadstar-bench-floor: the floor for the program's own windows. It shows the
// same four forms, dressed in the same theme, with the same texts, fonts and
// pictures, filled with the readings the program's bench makes, and does
// nothing else: no lock, no settings, no reminder, no flows between the
// windows, no translations (but for startup-in).
// What the program pays above this is what its own behaviour costs.
//
// Modes, printed as beadstar-bench-probe prints them:
//   startup            the main window, until its first paint
//   startup-in CODE    the same with the texts in the language CODE
//   reading N          the main window, then N times: the result window built
//                      while the main window waits, filled and shown, timed
//                      until its first paint, then the main window again
//   about, farewell    the other two forms, until their first paint
// Under callgrind, a reading's instructions are collected from the fill to
// the first paint only (run it with --collect-atstart=no).
#include "callgrindmarks.h"
#include "core/birthdetails.h"
#include "core/carelists.h"
#include "core/linktexts.h"
#include "core/picturepaths.h"
#include "core/reading.h"
#include "core/signtable.h"
#include "core/translation.h"
#include "language/translations.h"
#include "paintwatch.h"
#include "probeclock.h"
#include "readingdates.h"
#include "report/documenttarget.h"
#include "report/readingcontent.h"
#include "report/reportcomposer.h"
#include "report/scriptfaces.h"
#include "ui/theme.h"
#include "ui_aboutdialog.h"
#include "ui_farewellwindow.h"
#include "ui_mainwindow.h"
#include "ui_resultwindow.h"

#include <QDialog>
#include <QIcon>
#include <QMainWindow>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// The same think time as the program's probe.
constexpr int kThinkTimeMs = 100;

template <typename Form>
void fillBanners(Form& form)
{
    form.coBrandBanner->setText(beadstar::coBrandBannerText());
    form.fullBrandBanner->setText(beadstar::fullBrandBannerText());
    form.coBrandBanner->raise();
}

class FloorMain : public QMainWindow
{
public:
    FloorMain()
    {
        beadstar::setUpThemedForm(m_form, this);
        setWindowTitle(beadstar::programTitle());
        beadstar::placeWindow(*this);
        m_form.dayList->addItems(beadstar::dayEntries());
        for (const QString& month : beadstar::monthNames())
            m_form.monthList->addItem(beadstar::shownContent(month));
        m_form.yearList->addItems(beadstar::yearEntries());
        QStringList benefits;
        for (const QString& line : beadstar::benefitsList())
            benefits << beadstar::shownContent(line);
        m_form.benefitsLabel->setText(benefits.join(u'\n'));
        for (auto* list : {m_form.dayList, m_form.monthList, m_form.yearList})
            list->setCurrentIndex(0);
        m_form.forumLink->setText(beadstar::forumInvitationText());
        fillBanners(m_form);
        m_form.nameEdit->setFocus();
    }

private:
    Ui::MainWindow m_form;
};

class FloorResult : public QMainWindow
{
public:
    FloorResult()
    {
        beadstar::setUpThemedForm(m_form, this);
        setWindowTitle(beadstar::programTitle());
        beadstar::placeWindow(*this);
        QLabel* const captions[] = {
            m_form.signCaption,          m_form.elementCaption,        m_form.planetCaption,
            m_form.luckyNumberCaption,   m_form.luckyColorCaption,     m_form.luckyDayCaption,
            m_form.birthStoneCaption,    m_form.qualityCaption,        m_form.compatibilityCaption,
            m_form.famousPersonsCaption, m_form.positiveTraitsCaption, m_form.negativeTraitsCaption};
        const QStringList captionTexts = beadstar::signProfileCaptions();
        for (std::size_t row = 0; row < std::size(captions); ++row) {
            captions[row]->setText(captionTexts[qsizetype(row)]);
            captions[row]->adjustSize();
        }
        m_form.famousPersonsValue->setText(beadstar::sampleFamousPersons());
        for (auto* traits : {m_form.positiveTraitsView, m_form.negativeTraitsView}) {
            traits->setReadOnly(true);
            traits->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
            traits->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        }
        // The picture the form shows before any reading, as the program's.
        m_form.signPicture->setPixmap(QPixmap(beadstar::signPicturePath(beadstar::Sign::Aquarius)));
        setReportReadOnly(true);
        m_form.forumLink->setText(beadstar::boardInvitationText());
        fillBanners(m_form);
        m_form.readingTabs->setCurrentIndex(0);
        // As the program's window does: the traits boxes lay their lines out
        // once, at their real width.
        beadstar::settleGeometry(*m_form.positiveTraitsView);
        beadstar::settleGeometry(*m_form.negativeTraitsView);
    }

    void fill(const beadstar::Reading& reading)
    {
        const beadstar::SignProfile& profile = beadstar::signProfile(reading.sunSign);
        const auto values = beadstar::signProfileValues(profile);
        QLabel* const labels[] = {m_form.signValue,         m_form.elementValue,    m_form.planetValue,
                                  m_form.luckyNumberValue,  m_form.luckyColorValue, m_form.luckyDayValue,
                                  m_form.birthStoneValue,   m_form.qualityValue,    m_form.compatibilityValue,
                                  m_form.famousPersonsValue};
        for (std::size_t row = 0; row < std::size(labels); ++row) {
            labels[row]->setText(beadstar::shownContent(values[row]));
            if (labels[row] != m_form.famousPersonsValue)
                labels[row]->adjustSize();
        }
        m_form.positiveTraitsView->document()->setPlainText(beadstar::shownContent(profile.positiveTraits));
        m_form.negativeTraitsView->document()->setPlainText(beadstar::shownContent(profile.negativeTraits));
        m_form.signPicture->setPixmap(QPixmap(beadstar::signPicturePath(reading.sunSign)));
        beadstar::DocumentTarget target(*m_form.reportView->document(),
                                        [this](bool readOnly) { setReportReadOnly(readOnly); });
        beadstar::composeReport(reading, target);
        m_form.reportView->moveCursor(QTextCursor::Start);
    }

private:
    void setReportReadOnly(bool readOnly)
    {
        m_form.reportView->setReadOnly(readOnly);
        if (readOnly)
            m_form.reportView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }

    Ui::ResultWindow m_form;
};

class FloorAbout : public QDialog
{
public:
    FloorAbout()
    {
        beadstar::setUpThemedForm(m_form, this);
        setWindowTitle(beadstar::programTitle());
        m_form.versionLabel->setText(beadstar::programTitle());
        beadstar::placeWindow(*this);
        m_form.iconLabel->setPixmap(QPixmap(beadstar::programIconPath()));
        m_form.descriptionLabel->setText(beadstar::aboutDescriptionText());
        m_form.offerLabel->setText(beadstar::aboutOfferText());
        m_form.homePageLink->setText(beadstar::aboutHomePageText());
        m_form.okButton->setFocus();
    }

private:
    Ui::AboutDialog m_form;
};

// The appeal and the catalogue are the program's own texts, kept in the
// farewell window; the form's texts and the icon are the same.
class FloorFarewell : public QWidget
{
public:
    FloorFarewell()
    {
        beadstar::setUpThemedForm(m_form, this);
        setWindowTitle(beadstar::programTitle());
        m_form.titleLabel->setText(beadstar::programTitle());
        m_form.iconLabel->setPixmap(QPixmap(beadstar::programIconPath()));
        beadstar::placeWindow(*this);
        m_form.exitButton->setFocus();
    }

private:
    Ui::FarewellWindow m_form;
};

// The reading of a round: the program's, from the same birth dates.
beadstar::Reading readingOfRound(std::size_t round)
{
    const beadstar::bench::BirthDate& date = beadstar::bench::birthDateOfRound(round);
    const int year = beadstar::yearEntries().at(beadstar::bench::yearPositionOfRound(round)).toInt();
    return beadstar::readingFrom(beadstar::bench::kReaderName,
                                 QDate(year, date.monthPosition + 1, date.dayPosition + 1));
}

// The program's reading round, without its flows: the result window is built
// while the main window waits, then filled and shown at the "click".
class ReadingRun
{
public:
    ReadingRun(beadstar::PaintWatchApplication& application, int count)
        : m_application(application)
        , m_count(count)
    {}

    void begin()
    {
        m_main = std::make_unique<FloorMain>();
        m_application.watchFirstPaint(nullptr, [this] { mainPainted(); });
        m_main->show();
    }

private:
    void mainPainted()
    {
        QTimer::singleShot(0, [this] { m_next = std::make_unique<FloorResult>(); });
        QTimer::singleShot(kThinkTimeMs, [this] { read(); });
    }

    void read()
    {
        const beadstar::Reading reading = readingOfRound(m_durations.size());
        m_start = beadstar::MonotonicNs();
        BEADSTAR_TOGGLE_COLLECT;
        m_application.watchFirstPaint(nullptr, [this] { resultPainted(); });
        m_result = std::move(m_next);
        m_result->fill(reading);
        m_result->show();
        m_main->hide();
    }

    void resultPainted()
    {
        BEADSTAR_TOGGLE_COLLECT;
        m_durations.push_back(beadstar::MonotonicNs() - m_start);
        QTimer::singleShot(kThinkTimeMs, [this] { back(); });
    }

    void back()
    {
        if (m_durations.size() >= static_cast<std::size_t>(m_count)) {
            for (const qint64 duration : m_durations)
                std::printf("%lld\n", static_cast<long long>(duration));
            std::fflush(stdout);
            std::_Exit(0);
        }
        m_result.reset();
        m_main.reset();
        begin();
    }

    beadstar::PaintWatchApplication& m_application;
    int m_count;
    qint64 m_start = 0;
    std::unique_ptr<FloorMain> m_main;
    std::unique_ptr<FloorResult> m_result;
    std::unique_ptr<FloorResult> m_next;
    std::vector<qint64> m_durations;
};

template <typename Window>
int showUntilPainted(beadstar::PaintWatchApplication& application)
{
    Window window;
    application.watchFirstPaint(nullptr, [] { beadstar::reportPaintAndEnd(0); });
    window.show();
    return QApplication::exec();
}

} // namespace

int main(int argc, char* argv[])
{
    beadstar::PaintWatchApplication application(argc, argv);
    QApplication::setWindowIcon(QIcon(beadstar::programIconPath()));
    beadstar::installFontSubstitutes();
    const char* mode = argc > 1 ? argv[1] : "";
    if (std::strcmp(mode, "startup") == 0)
        return showUntilPainted<FloorMain>(application);
    // The same window with its texts in another language, to tell what that
    // language's script costs from what the program adds to it.
    if (std::strcmp(mode, "startup-in") == 0 && argc > 2) {
        beadstar::installTranslations(QString::fromLocal8Bit(argv[2]));
        return showUntilPainted<FloorMain>(application);
    }
    if (std::strcmp(mode, "about") == 0)
        return showUntilPainted<FloorAbout>(application);
    if (std::strcmp(mode, "farewell") == 0)
        return showUntilPainted<FloorFarewell>(application);
    if (std::strcmp(mode, "reading") == 0 && argc > 2 && std::atoi(argv[2]) > 0) {
        ReadingRun run(application, std::atoi(argv[2]));
        run.begin();
        return QApplication::exec();
    }
    std::fprintf(stderr, "usage: %s startup|startup-in CODE|reading COUNT|about|farewell\n", argv[0]);
    return 2;
}
