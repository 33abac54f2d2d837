/*
 * Saves one company's row the way a user does. It opens the session connection from the
 * environment and opens the list window; then, for each version, it locates the company's row and
 * clicks the list's alter button. The modal handler catches the editor that click opens, fills it
 * with that version's values and clicks its save button, all inside the alter click. Any Ok-only
 * message box or session message raised in the meantime is kept as the failure text that turns
 * SAVED into FAILED.
 */
#include "SaveWorker.h"

#include "editor/shell/U_ParametrosVendaDetalhe.h"
#include "parameters/ui/U_ParametrosVenda.h"
#include "platform/data/Query.h"
#include "platform/ui/Dialogs.h"
#include "session/Interaction.h"
#include "session/U_Global_Library.h"
#include "suite/Database.h"

#include <QAbstractButton>
#include <QDialog>
#include <QTextStream>

#include <cstdio>

namespace savefault {

namespace {

// Each part is zero-padded to two digits: hour(7, 5) gives "07:05".
QString hour(int h, int m) { return QStringLiteral("%1:%2").arg(h, 2, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0')); }

}  // namespace

QString danfeOf(int version) { return QString::fromUtf8("Versão %1 do texto").arg(version); }
// For example, version 123 gives 123 % 50 + 0.5 = 23.5.
double percentageOf(int version) { return version % 50 + 0.5; }
// Hours run from 1 to 23 and minutes alternate between 0 and 30: version 9000 gives 9000 % 23 + 1
// = 8, so "08:00".
QString punctualityHourOf(int version) { return hour(version % 23 + 1, (version % 2) * 30); }
QString cancellationHourOf(int version) { return hour((version + 7) % 23 + 1, 0); }
// Delinquency is off for multiples of 3 and on otherwise, so consecutive versions switch it.
bool delinquencyOnIn(int version) { return version % 3 != 0; }
QString delinquencyHourOf(int version) { return hour((version + 3) % 23 + 1, 15); }
QString exposureHourOf(int version) { return hour((version + 11) % 23 + 1, 45); }

int runWorker(const QStringList& args)
{
    // With fewer than three arguments the worker exits with 2 before anything opens.
    if (args.size() < 3) return 2;
    const int company = args[0].toInt(), first = args[1].toInt(), count = args[2].toInt();
    QTextStream out(stdout);
    const auto say = [&out](const QString& line) {
        out << line << '\n';
        out.flush();
    };

    suite::installEmbeddedObjects();
    session::Global_Library = new session::TGlobal_Library();
    platform::data::Connection& c = session::Global_Library->DBXConnection;
    c.settings().serverName = qEnvironmentVariable("KORVA_FAULT_SERVER");
    c.settings().userName = qEnvironmentVariable("KORVA_FAULT_USER");
    c.settings().password = qEnvironmentVariable("KORVA_FAULT_PASSWORD");
    // The company is passed to the connection as its DEFAULT COMPANY parameter.
    c.settings().params.insert(QStringLiteral("DEFAULT COMPANY"), QString::number(company));
    try {
        c.open();
    } catch (const platform::data::DatabaseError& e) {
        say(QStringLiteral("FAILED 0: ") + e.message());
        return 1;
    }

    QString failure;
    // Only a box with Ok alone is kept, as the failure text simplified to one line.
    platform::ui::setMessageBoxHandler([&failure](const platform::ui::MessageBoxRequest& r) {
        // Questions (moving a shared job to this company's hour) are answered Yes.
        if (r.buttons != platform::ui::MessageButtons::Ok) return int(platform::ui::mrYes);
        failure = r.text.simplified();
        return int(platform::ui::mrOk);
    });
    session::setMessageHandler([&failure](const session::MessageRequest& m) {
        failure = m.text.simplified();
        return QMessageBox::Ok;
    });
    // Shared by reference with the modal handler, which writes the values of the loop's current
    // version.
    int version = 0;
    platform::ui::setModalHandler([&version](QDialog& window) {
        auto* e = qobject_cast<editor::TF_ParametrosVendaDetalhe*>(&window);
        // Any dialog other than the detail editor is ignored.
        if (!e) return;
        platform::data::Query& row = *e->MainTable;
        const auto set = [&row](const char* column, const QVariant& value) { row.fieldByName(QString::fromLatin1(column)).setValue(value); };
        set("DADOS_ADICIONAIS_DANFE", danfeOf(version));
        set("PERCENTUAL_LIMITE_TROCA", percentageOf(version));
        set("ATIVA_POLITICA_PONTUALIDADE", 1);
        set("DESC_HR_EXECUCAO_PONTUALIDADE", punctualityHourOf(version));
        set("CANCELAR_AUT_PEDIDOS", 1);
        set("DESC_HR_EXECUCAO_CANCEL_PED", cancellationHourOf(version));
        set("PROCESSA_BLOQUEIO_AUTOMATICO", delinquencyOnIn(version) ? 1 : 0);
        set("DESC_HR_EXECUCAO_INADIMPLE", delinquencyHourOf(version));
        set("PROCESSA_MAIOR_EXPOSICAO", 1);
        set("DESC_HR_EXECUCAO_MEC", exposureHourOf(version));
        e->B_Grava->click();
    });

    {
        editor::registerEditor();
        parameters_ui::TF_ParametrosVenda list;
        list.show();
        say(QStringLiteral("READY"));
        // A count of 0 or less saves until the process is killed.
        for (version = first; count <= 0 || version < first + count; ++version) {
            failure.clear();
            // The company must be in the list; otherwise the worker reports FAILED and exits with
            // 1.
            if (!list.MainTable->locate({QStringLiteral("CODIGO_EMPRESA")}, {company})) {
                say(QStringLiteral("FAILED %1: empresa fora da lista").arg(version));
                return 1;
            }
            list.btnAltera->click();
            // The failure text was cleared before the click, so it holds only what this version
            // raised.
            say(failure.isEmpty() ? QStringLiteral("SAVED %1").arg(version) : QStringLiteral("FAILED %1: %2").arg(version).arg(failure));
        }
    }
    // The global library is deleted only after the list window's scope has closed.
    delete session::Global_Library;
    session::Global_Library = nullptr;
    return 0;
}

}  // namespace savefault
