/*
 * Turns a query's rows into a report table and serves the report-request windows. The window adds
 * its buttons to the tool strip; Visualiza and Imprime reach the descendant's handlers through
 * runGuarded, which keeps a second click from running them again. The export routines ask before
 * overwriting a file, write it, show a failure in a message box, and report success. Printing goes
 * through a printer created on first use and kept for the window's life, so the set-up chosen once
 * carries over to later prints.
 */
#include "framework/C_Print_FormXE.h"

#include "framework/U_PreviewXE.h"
#include "framework/U_RelatorioExportarXE.h"
#include "platform/data/Query.h"
#include "platform/report/ReportDevices.h"
#include "platform/ui/Dialogs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QStyle>

namespace framework {

using platform::data::FieldType;
using platform::report::Cell;
using platform::report::CellType;
using platform::report::Report;
using platform::ui::MessageBoxRequest;
using platform::ui::MessageButtons;
using platform::ui::MessageKind;

Report reportOfQuery(const platform::data::Query& query, const QString& title)
{
    Report report;
    report.title = title;
    for (const platform::data::Field* f : query.fields()) {
        platform::report::Column column;
        column.title = f->displayLabel();
        // Every type but String and Memo is aligned right, so numbers and dates line up.
        if (f->type() != FieldType::String && f->type() != FieldType::Memo) column.alignment = Qt::AlignRight;
        report.columns.append(column);
    }
    // Values are read by row index through valueAt, so the query's cursor stays where it is.
    for (int row = 0; row < query.recordCount(); ++row) {
        QVector<Cell> cells;
        for (const platform::data::Field* f : query.fields()) {
            const QVariant value = query.valueAt(row, f->index());
            // The text comes from the field's own formatting; a null value keeps the Text type, so
            // an empty cell is never typed as a number.
            Cell cell{CellType::Text, value, f->textOf(value)};
            if (!value.isNull()) {
                if (f->type() == FieldType::Float) cell.type = CellType::Number;
                else if (platform::data::isIntegerType(f->type())) cell.type = CellType::Integer;
                else if (f->type() == FieldType::DateTime) cell.type = CellType::DateTime;
            }
            cells.append(cell);
        }
        report.rows.append(cells);
    }
    return report;
}

TF_Print_FormXE::TF_Print_FormXE(QWidget* parent, platform::data::Connection* connection)
    : TCF_Global_FormXE(parent, connection)
{
    setObjectName(QStringLiteral("F_Print_FormXE"));
    setWindowTitle(QStringLiteral("Relatorio"));
    // Unlike the root's rule, Enter in a multi-line box of a report window starts a new line.
    setNewLineInMultiLine(true);

    auto button = [this](const char* name, const char* caption, const char* hint, QStyle::StandardPixmap icon) {
        return ToolBar1->addButton(new SpeedButton(QString::fromUtf8(name), QString::fromUtf8(caption),
                                                   QString::fromUtf8(hint), style()->standardIcon(icon), ToolBar1));
    };
    B_Visualiza = button("B_Visualiza", "&Visualiza", "Exibir o relatório em vídeo", QStyle::SP_FileDialogContentsView);
    B_Imprime = button("B_Imprime", "&Imprime", "Imprimir o relatório", QStyle::SP_FileDialogInfoView);
    B_Exportar = button("B_Exportar", "E&xportar", "Exportar", QStyle::SP_DialogSaveButton);
    B_Envia = button("B_Envia", "&Envia", "Enviar E-mail", QStyle::SP_ArrowForward);
    Template_Separator2 = ToolBar1->addSeparator(QStringLiteral("Template_Separator2"));
    B_Sair = button("B_Sair", "&Sair", "Fechar a janela", QStyle::SP_DialogCloseButton);
    // Export and Envia are built but hidden; a descendant shows the ones it supports.
    B_Exportar->hide();
    B_Envia->hide();

    // The guard stands in front of the window's own handlers, looked up at each click so
    // that a window may set them after this base is built.
    connect(B_Visualiza, &QAbstractButton::clicked, this, [this] {
        runGuarded([this] {
            if (EventoVisualizaFilho) EventoVisualizaFilho();
        });
    });
    connect(B_Imprime, &QAbstractButton::clicked, this, [this] {
        runGuarded([this] {
            if (EventoImprimeFilho) EventoImprimeFilho();
        });
    });
    connect(B_Sair, &QAbstractButton::clicked, this, [this] { B_SairClick(); });
}

TF_Print_FormXE::~TF_Print_FormXE() = default;

void TF_Print_FormXE::runGuarded(const std::function<void()>& work)
{
    // A field being typed in writes its value before the work reads it.
    if (QWidget* focused = focusWidget()) focused->clearFocus();
    // A modal window opened by the work runs its own event loop, where a second click can arrive;
    // the flag makes that click return here.
    if (BotaoClicado) return;
    BotaoClicado = true;
    struct Release {
        bool& flag;
        // The flag is released when runGuarded leaves, also by an exception, so the buttons never
        // stay locked.
        ~Release() { flag = false; }
    } release{BotaoClicado};
    // runHandler shows a failure in an error box; its result is not used.
    runHandler(work);
}

QPrinter& TF_Print_FormXE::printer()
{
    // Created only on first use, at high resolution, and kept, so copies and page range chosen
    // once serve later prints.
    if (!printer_) printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *printer_;
}

void TF_Print_FormXE::B_SairClick()
{
    close();
}

void TF_Print_FormXE::Preview(const Report& report)
{
    // The preview window lives on the stack for the length of its modal run.
    TCF_PreviewXE preview(nullptr, connection());
    preview.Execute(report);
}

void TF_Print_FormXE::exportar_relatorio(platform::data::Query* Q_Registro, const Report* report, int NumeroTotalColunas)
{
    TF_RelatorioExportarXE window(nullptr, connection());
    window.Q_Registro = Q_Registro;
    window.ppRelatorio = report;
    window.NumeroTotalColunas = NumeroTotalColunas;
    // The window gets raw pointers; they are read only while showModal runs, so the caller's query
    // and report must live until it returns.
    platform::ui::showModal(window);
}

bool TF_Print_FormXE::confirmOverwrite(const QString& path)
{
    // A path with no file goes ahead without a question.
    if (!QFileInfo::exists(path)) return true;
    return platform::ui::messageBox(
               MessageBoxRequest{MessageKind::Warning, {},
                                 QString::fromUtf8("O Arquivo informado já existe. \r\nDeseja sobrescrever o arquivo existente?"),
                                 MessageButtons::YesNo},
               this) == platform::ui::mrYes;
}

void TF_Print_FormXE::showExportError(const QString& cause)
{
    platform::ui::showInformation(QString::fromUtf8("Erro ao Gerar Arquivo! ") + cause);
}

void TF_Print_FormXE::exportar_excel2(const platform::data::Query& Q_Registro, const QString& path)
{
    exportar_excel2(reportOfQuery(Q_Registro), path);
}

void TF_Print_FormXE::exportar_excel2(const Report& rows, const QString& path)
{
    if (!confirmOverwrite(path)) return;
    try {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        struct Restore {
            ~Restore() { QApplication::restoreOverrideCursor(); }
        } restore;
        platform::report::writeXlsx(rows, path, QString::fromUtf8("Relatório"));
    } catch (const platform::report::ReportError& e) {
        showExportError(e.message());
        return;
    }
    const int answer = platform::ui::messageBox(
        MessageBoxRequest{MessageKind::Confirmation, QStringLiteral(".:: Processo Concluído ::."),
                          QString::fromUtf8("Exportação concluída! \r\nDeseja visualizar a planilha?"), MessageButtons::YesNo},
        this);
    // The file is opened only on Yes.
    if (answer == platform::ui::mrYes) AbrePlanilha(path);
}

void TF_Print_FormXE::exportar_pdf(const Report& report, const QString& path)
{
    if (!confirmOverwrite(path)) return;
    try {
        platform::report::writePdf(report, path);
    } catch (const platform::report::ReportError& e) {
        showExportError(e.message());
        return;
    }
    platform::ui::showInformation(QString::fromUtf8("Relatório exportado com sucesso"));
}

void TF_Print_FormXE::AbrePlanilha(const QString& path)
{
    // When the desktop cannot open the file, a warning is shown instead.
    if (platform::report::openWithDesktop(path)) return;
    platform::ui::messageBox(
        MessageBoxRequest{MessageKind::Warning, QString::fromUtf8(".:: Advertência ::."),
                          QString::fromUtf8("Não foi possível iniciar o Microsoft Excel ou o OpenOffice.\r\nVerifique se "
                                            "algum destes softwares estão instalado!"),
                          MessageButtons::Ok},
        this);
}

bool TF_Print_FormXE::B_ConfiguraClick()
{
    QPrintDialog dialog(&printer(), this);
    // Enables the page range choice, whose bounds Imprime reads from the printer.
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    return platform::ui::showModal(dialog) == QDialog::Accepted;
}

void TF_Print_FormXE::Imprime(const Report& report)
{
    if (!B_ConfiguraClick()) return;
    QPrinter& p = printer();
    // Without a page range the bounds passed are 1 and 0; a range from 2 to 5 passes 2 and 5.
    int first = 1;
    int last = 0;
    if (p.printRange() == QPrinter::PageRange) {
        first = p.fromPage();
        last = p.toPage();
    }
    try {
        platform::report::printReport(report, p, first, last);
    } catch (const platform::report::ReportError& e) {
        // A printing failure is shown in an error box and does not leave the routine.
        platform::ui::showError(e.message());
    }
}

}  // namespace framework
