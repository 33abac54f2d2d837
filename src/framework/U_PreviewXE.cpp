/*
 * Implements the report preview window: a tool strip with close, print, page navigation, a page
 * field and a zoom choice, above a ReportViewer and a status label. Execute stores the report and
 * shows the window maximised and modal. The report reaches the viewer only when the page field
 * first gets focus after a show, which FormShow triggers, and Executed guards against reloading.
 * An event filter on the page field turns focus-out and Enter into a jump to the typed page, and
 * page or arrow keys into viewer scrolling. The viewer's pageChanged keeps the field in step.
 */
#include "framework/U_PreviewXE.h"

#include "framework/C_Print_FormXE.h"
#include "framework/NumEdit.h"
#include "platform/report/ReportViewer.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStyle>
#include <QVBoxLayout>

namespace framework {

using platform::report::ZoomMode;

namespace {

// A caption above a control, as the tool strip shows "Paginação" and "Zoom".
QWidget* captioned(const QString& caption, QWidget* control, QWidget* parent)
{
    auto* box = new QWidget(parent);
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(6, 0, 6, 0);
    layout->setSpacing(1);
    auto* label = new QLabel(caption, box);
    layout->addWidget(label);
    layout->addWidget(control);
    return box;
}

}  // namespace

TCF_PreviewXE::TCF_PreviewXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("CF_PreviewXE"));
    setWindowTitle(QString::fromUtf8("Visualização"));
    setSizeable(true);
    resize(900, 700);

    B_Sair = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), QString(),
                                                 glyph(QStringLiteral("btnSair")), ToolBar1));
    // The glyph is passed explicitly because the table lookup is case-sensitive and has no
    // "B_Imprime" entry.
    B_Imprime = ToolBar1->addButton(new SpeedButton(QStringLiteral("B_Imprime"), QStringLiteral("&Imprime"), QString(),
                                                    style()->standardIcon(QStyle::SP_FileDialogDetailedView), ToolBar1));
    ToolBar1->addSeparator(QStringLiteral("ToolButton1"));
    // Page buttons are icon-only with a 30x40 minimum. They are placed with add(), which does not
    // apply the strip's 70-wide button minimum.
    auto pageButton = [this](const char* name, const char* hint, QStyle::StandardPixmap icon) {
        auto* b = new SpeedButton(QString::fromUtf8(name), QString(), QString::fromUtf8(hint),
                                  style()->standardIcon(icon), ToolBar1);
        b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        b->setMinimumSize(30, 40);
        ToolBar1->add(b);
        return b;
    };
    SpeedButton3 = pageButton("SpeedButton3", "Primeira página", QStyle::SP_MediaSkipBackward);
    SpeedButton4 = pageButton("SpeedButton4", "Página anterior", QStyle::SP_MediaSeekBackward);

    NumEdit1 = new TNumEdit;
    NumEdit1->setObjectName(QStringLiteral("NumEdit1"));
    NumEdit1->setToolTip(QStringLiteral("Ir para a página ..."));
    // Zero decimals make the field refuse separators, so it holds whole page numbers.
    NumEdit1->setDecimals(0);
    NumEdit1->setAlignment(Qt::AlignCenter);
    NumEdit1->setValue(1);
    NumEdit1->setFixedWidth(60);
    ToolBar1->add(captioned(QString::fromUtf8("Paginação"), NumEdit1, ToolBar1));

    SpeedButton5 = pageButton("SpeedButton5", "Próxima página", QStyle::SP_MediaSeekForward);
    SpeedButton6 = pageButton("SpeedButton6", "Última página", QStyle::SP_MediaSkipForward);
    ToolBar1->addSeparator(QStringLiteral("ToolButton2"));

    AdrockComboBox1 = new QComboBox;
    AdrockComboBox1->setObjectName(QStringLiteral("AdrockComboBox1"));
    // The order matters: AdrockComboBox1Change maps indexes 0 to 2 to fixed modes and reads a
    // percentage from the text for the rest.
    for (const char* entry : {"Largura da Página", "Página Inteira", "Tamanho Normal", "10%", "25%", "50%", "75%",
                              "100%", "150%"})
        AdrockComboBox1->addItem(QString::fromUtf8(entry));
    AdrockComboBox1->setMinimumWidth(140);
    ToolBar1->add(captioned(QStringLiteral("Zoom"), AdrockComboBox1, ToolBar1));

    ppViewer1 = new platform::report::ReportViewer(clientArea());
    ppViewer1->setObjectName(QStringLiteral("ppViewer1"));
    // Stretch 1 gives the viewer all spare height, with the status label below it.
    clientLayout()->addWidget(ppViewer1, 1);
    L_Status = new QLabel(clientArea());
    L_Status->setObjectName(QStringLiteral("L_Status"));
    L_Status->setContentsMargins(6, 2, 6, 2);
    clientLayout()->addWidget(L_Status);

    PopupMenu1 = new PopupMenu(QStringLiteral("PopupMenu1"), this);
    Imprime1 = PopupMenu1->addItem(QStringLiteral("Imprime1"), QStringLiteral("Imprime"), QKeySequence(Qt::CTRL | Qt::Key_P));
    PopupMenu1->addSeparatorItem(QStringLiteral("N1"));
    IrParaPagina1 = PopupMenu1->addItem(QStringLiteral("IrParaPagina1"), QString::fromUtf8("Ir para página ..."),
                                        QKeySequence(Qt::CTRL | Qt::Key_G));
    Zoom1 = PopupMenu1->addItem(QStringLiteral("Zoom1"), QStringLiteral("Zoom"), QKeySequence(Qt::CTRL | Qt::Key_Z));
    PopupMenu1->addSeparatorItem(QStringLiteral("N2"));
    // Escape triggers Sair1, which clicks B_Sair and closes the window.
    Sair1 = PopupMenu1->addItem(QStringLiteral("Sair1"), QStringLiteral("Sair"), QKeySequence(Qt::Key_Escape));
    // Called after every item has been added, because attachTo only copies the items present at
    // the call.
    PopupMenu1->attachTo(this, Qt::WindowShortcut);

    connect(B_Sair, &QAbstractButton::clicked, this, [this] { close(); });
    connect(B_Imprime, &QAbstractButton::clicked, this, [this] { runHandler([this] { B_ImprimeClick(); }); });
    connect(SpeedButton3, &QAbstractButton::clicked, this, [this] { ppViewer1->firstPage(); });
    connect(SpeedButton4, &QAbstractButton::clicked, this, [this] { ppViewer1->previousPage(); });
    connect(SpeedButton5, &QAbstractButton::clicked, this, [this] { ppViewer1->nextPage(); });
    connect(SpeedButton6, &QAbstractButton::clicked, this, [this] { ppViewer1->lastPage(); });
    connect(Imprime1, &QAction::triggered, B_Imprime, &QAbstractButton::click);
    connect(IrParaPagina1, &QAction::triggered, this, [this] {
        NumEdit1->setFocus();
        NumEdit1->selectAll();
    });
    connect(Zoom1, &QAction::triggered, this, [this] {
        AdrockComboBox1->setFocus();
        AdrockComboBox1->showPopup();
    });
    connect(Sair1, &QAction::triggered, B_Sair, &QAbstractButton::click);
    // activated fires only on the user's choice, so FormShow's setCurrentIndex does not reach here
    // and FormShow sets the zoom itself.
    connect(AdrockComboBox1, &QComboBox::activated, this, [this] { AdrockComboBox1Change(); });
    connect(ppViewer1, &platform::report::ReportViewer::pageChanged, this, [this](int page) { NumEdit1->setValue(page); });
    connect(ppViewer1, &platform::report::ReportViewer::statusChanged, L_Status, &QLabel::setText);
    // The filter receives the field's events before the field does; see eventFilter.
    NumEdit1->installEventFilter(this);
    setActiveControl(NumEdit1);

    OnShow = [this] { FormShow(); };
}

TCF_PreviewXE::~TCF_PreviewXE() = default;

void TCF_PreviewXE::Execute(const platform::report::Report& report)
{
    report_ = report;
    setWindowState(windowState() | Qt::WindowMaximized);
    platform::ui::showModal(*this);
}

void TCF_PreviewXE::FormShow()
{
    // Reset on each show, so a reopened window loads the report into the viewer again.
    Executed = false;
    AdrockComboBox1->setCurrentIndex(0);
    ppViewer1->setZoom(ZoomMode::PageWidth);
    NumEdit1->setFocus();
}

void TCF_PreviewXE::AdrockComboBox1Change()
{
    const int entry = AdrockComboBox1->currentIndex();
    if (entry == 0) ppViewer1->setZoom(ZoomMode::PageWidth);
    else if (entry == 1) ppViewer1->setZoom(ZoomMode::WholePage);
    else if (entry == 2) ppViewer1->setZoom(ZoomMode::Percent, 100);
    else ppViewer1->setZoom(ZoomMode::Percent, AdrockComboBox1->currentText().chopped(1).toInt());
    NumEdit1->setFocus();
}

void TCF_PreviewXE::NumEdit1Enter()
{
    // The field gets focus again after each zoom change and page jump. The guard loads the report
    // only once per show.
    if (Executed) return;
    Executed = true;
    ppViewer1->setReport(report_);
}

void TCF_PreviewXE::NumEdit1Exit()
{
    // The value is truncated to an int. If 99 is typed in a 5-page report, the field then shows
    // the page the viewer is really on.
    ppViewer1->gotoPage(int(NumEdit1->Value()));
    // The viewer keeps to its pages; the field shows the page it is on.
    NumEdit1->setValue(ppViewer1->currentPage());
}

void TCF_PreviewXE::B_ImprimeClick()
{
    // The print form lives on the stack and is destroyed when printing returns.
    TF_Print_FormXE printing(this, connection());
    printing.Imprime(report_);
}

bool TCF_PreviewXE::pageKey(QKeyEvent* key)
{
    const bool ctrl = key->modifiers() & Qt::ControlModifier;
    platform::report::ReportViewer& v = *ppViewer1;
    switch (key->key()) {
    case Qt::Key_PageUp:
        // At the top of any page after the first, PageUp moves to the previous page's bottom, so
        // scrolling reads on across pages. Otherwise it scrolls 10 steps.
        if (v.atTop() && v.currentPage() > 1) {
            v.previousPage();
            v.scrollToBottom();
        } else {
            v.scrollSteps(-10);
        }
        return true;
    case Qt::Key_PageDown:
        if (v.atBottom() && v.currentPage() < v.pageCount()) {
            v.nextPage();
            v.scrollToTop();
        } else {
            v.scrollSteps(10);
        }
        return true;
    case Qt::Key_Home:
        // Plain Home goes to the top of the current page; Ctrl+Home goes to the first page first.
        if (ctrl) v.firstPage();
        v.scrollToTop();
        return true;
    case Qt::Key_End:
        if (ctrl) v.lastPage();
        v.scrollToBottom();
        return true;
    case Qt::Key_Up: v.scrollSteps(-1); return true;
    case Qt::Key_Down: v.scrollSteps(1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        NumEdit1Exit();
        // Re-selecting the text lets the next typed number replace the page just applied.
        NumEdit1->selectAll();
        return true;
    // Other keys, including digits, go on to the field's own key handling.
    default: return false;
    }
}

bool TCF_PreviewXE::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == NumEdit1) {
        if (event->type() == QEvent::FocusIn) NumEdit1Enter();
        else if (event->type() == QEvent::FocusOut) NumEdit1Exit();
        else if (event->type() == QEvent::KeyPress && pageKey(static_cast<QKeyEvent*>(event))) return true;
    }
    return TCF_Global_FormXE::eventFilter(watched, event);
}

}  // namespace framework
