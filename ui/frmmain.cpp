#include "frmmain.h"

#include "birthdetails.h"
#include "carelists.h"
#include "frmabout.h"
#include "linktexts.h"
#include "look.h"
#include "readingfile.h"
#include "ui_frmmain.h"
#include "webpages.h"

#include <QCloseEvent>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

namespace {

constexpr QSize kClientSize(497, 379);

} // namespace

frmMain::frmMain(Desktop& desktop, ReadingRecord& record, QWidget* parent)
    : QMainWindow(parent)
    , m_desktop(desktop)
    , m_record(record)
    , m_ui(std::make_unique<Ui::frmMain>())
{
    m_ui->setupUi(this);
    SetUpProgramWindow(*this, kClientSize);

    // Loading: the lists in the order day, month, year, then the benefits.
    m_ui->cboDate->addItems(DayEntries());
    m_ui->cboMonth->addItems(MonthNames());
    m_ui->cboYear->addItems(YearEntries());
    const CareList& benefits = BenefitsList();
    QStringList lines(benefits.begin(), benefits.end());
    m_ui->lblLabel0->setText(lines.join(u'\n'));
    for (auto* list : {m_ui->cboDate, m_ui->cboMonth, m_ui->cboYear})
        list->setCurrentIndex(0);

    m_ui->Label14->setText(ForumInvitationText());
    m_ui->lblCobrand->setText(CoBrandBannerText());
    m_ui->lblFullBrand->setText(FullBrandBannerText());

    for (auto* label : {m_ui->Label1, m_ui->Label2, m_ui->Label4})
        SetTextColor(*label, colors::Teal);
    m_ui->Label4->setFont(Verdana(8.25, Bold));
    SetBackground(*m_ui->lblLabel0, colors::DarkGrey);
    SetTextColor(*m_ui->lblLabel0, colors::Teal);
    m_ui->lblLabel0->setFont(Verdana(8.25, Bold));
    for (QWidget* input :
         std::initializer_list<QWidget*>{m_ui->txtName, m_ui->cboDate, m_ui->cboMonth, m_ui->cboYear}) {
        SetBackground(*input, colors::DarkGrey);
        SetTextColor(*input, colors::Teal);
    }
    SetBackground(*m_ui->fraDetails, colors::Black);
    SetTextColor(*m_ui->fraDetails, colors::Teal);
    m_ui->fraDetails->setFont(Verdana(8.25, Bold));
    for (QWidget* child : m_ui->fraDetails->findChildren<QWidget*>())
        child->setFont(Verdana(8.25));
    SetBackground(*m_ui->fraFullBrand, colors::Black);
    m_ui->cmdOpen->setFont(Verdana(9.75, Bold));
    m_ui->cmdProceed->setFont(Verdana(8.25, Bold));
    SetButtonFace(*m_ui->cmdOpen, colors::ButtonGrey);
    SetButtonFace(*m_ui->cmdProceed, colors::ButtonGrey);
    for (auto* link : {m_ui->Label14, m_ui->lblCobrand, m_ui->lblFullBrand}) {
        link->setFont(Verdana(8.25, Bold | Underline));
        SetTextColor(*link, colors::LinkTeal);
    }
    SetBackground(*m_ui->lblCobrand, colors::Black);
    SetBackground(*m_ui->lblFullBrand, colors::Black);
    // The co-brand banner starts in front; the start-up may swap them once.
    m_ui->lblCobrand->raise();

    connect(m_ui->cmdProceed, &QPushButton::clicked, this, &frmMain::cmdProceed_Click);
    connect(m_ui->cmdOpen, &QPushButton::clicked, this, &frmMain::cmdOpen_Click);
    connect(m_ui->mnuExit, &QAction::triggered, this, &QWidget::close);
    connect(m_ui->mnuOnline, &QAction::triggered, this, [this] { OpenOnlineHelpPage(m_desktop); });
    connect(m_ui->mnuVisit, &QAction::triggered, this, [this] { OpenHomePage(m_desktop); });
    connect(m_ui->mnuUpdate, &QAction::triggered, this, [this] { OpenDownloadPage(m_desktop); });
    connect(m_ui->mnuDonate, &QAction::triggered, this, [this] { OpenDonatePage(m_desktop); });
    connect(m_ui->mnuAbout, &QAction::triggered, this, [this] { frmAbout::ShowModal(m_desktop); });
    connect(m_ui->Label14, &LinkLabel::clicked, this, [this] { OpenHomePage(m_desktop); });
    connect(m_ui->lblCobrand, &LinkLabel::clicked, this, [this] { OpenCoBrandPage(m_desktop); });
    connect(m_ui->lblFullBrand, &LinkLabel::clicked, this, [this] { OpenFullyBrandedPage(m_desktop); });

    m_ui->txtName->setFocus();
}

frmMain::~frmMain() = default;

QLabel& frmMain::CoBrandBanner() const
{
    return *m_ui->lblCobrand;
}

QLabel& frmMain::FullBrandBanner() const
{
    return *m_ui->lblFullBrand;
}

void frmMain::CloseForReading()
{
    m_closingForReading = true;
    close();
}

void frmMain::closeEvent(QCloseEvent* event)
{
    event->accept();
    if (!m_closingForReading)
        emit leaving();
}

void frmMain::cmdProceed_Click()
{
    const QString name = m_ui->txtName->text();
    const int day = m_ui->cboDate->currentIndex();
    const int month = m_ui->cboMonth->currentIndex();
    const QString year = m_ui->cboYear->currentText();
    const BirthDetailsRefusal refusal = CheckBirthDetails(name, day, month, year);
    if (refusal != BirthDetailsRefusal::None) {
        m_desktop.showMessage(RefusalIcon(refusal), RefusalMessage(refusal));
        if (refusal == BirthDetailsRefusal::NameMissing)
            m_ui->txtName->setFocus();
        return;
    }
    FillReadingRecord(m_record, name, day, month, year);
    emit readingMade();
}

void frmMain::cmdOpen_Click()
{
    if (OpenReading(m_desktop, m_record))
        emit readingOpened();
}

} // namespace beadstar
