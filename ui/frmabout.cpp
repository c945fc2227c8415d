#include "frmabout.h"

#include "linktexts.h"
#include "look.h"
#include "ui_frmabout.h"
#include "webpages.h"

#include <QIcon>

using namespace Qt::Literals::StringLiterals;

namespace beadstar {

frmAbout::frmAbout(Desktop& desktop, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                          Qt::CustomizeWindowHint)
    , m_desktop(desktop)
    , m_ui(std::make_unique<Ui::frmAbout>())
{
    m_ui->setupUi(this);
    setFixedSize(477, 226);
    CenterOnScreen(*this);
    setModal(true);
    setWindowIcon(QIcon(u":/icons/beadstar-32.png"_s));
    setFont(Verdana(8.25));
    SetBackground(*this, colors::Black);

    m_ui->picIcon->setPixmap(QPixmap(u":/icons/beadstar-32.png"_s));
    m_ui->Label1->setText(AboutDescriptionText());
    m_ui->Label3->setText(AboutOfferText());
    m_ui->lblHomePage->setText(AboutHomePageText());

    SetTextColor(*m_ui->Label1, colors::Teal);
    SetTextColor(*m_ui->Label2, colors::LinkTeal);
    m_ui->Label2->setFont(Verdana(12, Bold));
    SetTextColor(*m_ui->Label3, colors::Teal);
    m_ui->Label3->setFont(Verdana(8.25, Bold));
    for (auto* link : {m_ui->lblCoBrand, m_ui->lblHomePage}) {
        SetTextColor(*link, colors::Cyan);
        link->setFont(Verdana(8.25, Underline));
    }
    SetBackground(*m_ui->Line2, colors::Cyan);
    m_ui->cmdOK->setFont(Verdana(8.25, Bold));
    SetButtonFace(*m_ui->cmdOK, colors::ButtonGrey);
    m_ui->cmdOK->setAutoDefault(true);
    m_ui->cmdOK->setFocus();

    // Esc and the close box reject the dialog, which closes it just as OK does.
    connect(m_ui->cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_ui->lblHomePage, &LinkLabel::clicked, this, [this] { OpenHomePage(m_desktop); });
    // The details link offers the fully branded copy, as the text above it does.
    connect(m_ui->lblCoBrand, &LinkLabel::clicked, this, [this] { OpenFullyBrandedPage(m_desktop); });
}

frmAbout::~frmAbout() = default;

void frmAbout::ShowModal(Desktop& desktop)
{
    frmAbout about(desktop);
    about.setWindowModality(Qt::ApplicationModal);
    about.exec();
}

} // namespace beadstar
