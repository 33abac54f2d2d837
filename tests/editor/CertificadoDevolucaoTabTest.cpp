// The "Certificado Inspeção Sanitária" and "Devolução Nota de Saída" tabs in the editor:
// their pages pictured and the certificate observations kept whole.

#include "EditorFixture.h"

#include "editor/logistics/certificado/CertificadoInspecaoDialog.h"
#include "editor/logistics/certificado/TabCertificadoInspecao.h"
#include "editor/logistics/devolucao/TabDevolucao.h"
#include "platform/ui/DBControls.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"

#include <QFileInfo>
#include <QTest>
#include <QToolButton>

namespace editor_test {
namespace {

// Opens the editor on the demo company, runs `work` and leaves without saving.
void inEditor(EditorTest& t, const std::function<void(TF_ParametrosVendaDetalhe&)>& work)
{
    // Sets the driver that runs once the editor is open: the test's work first, then leaving.
    t.drive = [&](TF_ParametrosVendaDetalhe& e) {
        work(e);
        // A No is put first in the answer queue for the changed-data question. If leaving asked
        // nothing, the queue is still longer than before, so the unused No is dropped and cannot
        // answer a later question. Example: with one Ok queued, before is 1 and the prepend makes
        // 2. A leave without the question keeps 2, so the No goes.
        const int before = int(t.answers.size());
        t.answers.prepend(platform::ui::mrNo);
        e.B_Sair->click();
        if (int(t.answers.size()) > before) t.answers.removeFirst();
    };
    // A failed select stops this helper before the modify button opens the editor, which then runs
    // drive.
    ASSERT_TRUE(t.select(EditorTest::kCompany));
    t.list->btnAltera->click();
}

}  // namespace

TEST_F(EditorTest, CertificateAndReturnsTabsArePictured)
{
    // A company-2 observation row gives the certificate grid a record, so the modify click below
    // has one to open.
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, "
                                "OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (9502, 2, 'Geral', 'Corpo')"));
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files;
    // The certificate dialog opened by the modify click is pictured and its title checked.
    otherWindow = [&](QDialog& d) {
        const QString file = folder + QStringLiteral("/certificado_dialogo.png");
        EXPECT_TRUE(d.grab().save(file));
        files << file;
        EXPECT_EQ(d.windowTitle(), u("Detalhes Observação Certificado Inspeção Sanitária"));
    };
    inEditor(*this, [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabCertificadoInspecao);
        // Files are listed in the order they are taken: the tab, the dialog, then the returns tab.
        // The count of three below also proves the dialog did open.
        files << folder + QStringLiteral("/certificado.png");
        EXPECT_TRUE(e.grab().save(files.last()));
        // An empty grid stops the work here, before the modify button is clicked.
        ASSERT_GT(e.tabCertificadoInspecao->Q_Certificado_Inspecao->recordCount(), 0);
        QTest::mouseClick(e.tabCertificadoInspecao->btnModificaCertificado, Qt::LeftButton);
        e.PageControl1->setCurrentWidget(e.tabDevolucao);
        files << folder + QStringLiteral("/devolucao.png");
        EXPECT_TRUE(e.grab().save(files.last()));
    });
    EXPECT_EQ(files.size(), 3);
    // Each saved picture must exist on disk and be non-empty.
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// A body longer than the list used to read survives a change of the general observation.
TEST_F(EditorTest, CertificateBodyIsKeptWhole)
{
    // The body is 403 characters ending in 'fim', so a cut at any shorter length loses the tail
    // and fails the comparisons.
    const QString body = QString(400, QLatin1Char('x')) + QStringLiteral("fim");
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, "
                                "OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (9501, 2, 'Geral', :b)"),
                 {{QStringLiteral("b"), body}});
    otherWindow = [&](QDialog& d) {
        auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheCertificadoInspecao*>(&d);
        ASSERT_NE(dialog, nullptr);
        // The dialog must show the whole body before the general observation is changed.
        EXPECT_EQ(dialog->DBMemoObservacaoCorpo->toPlainText(), body);
        dialog->MainTable->fieldByName(QStringLiteral("OBSERVACAO_GERAL")).setValue(QStringLiteral("Geral alterada"));
        dialog->B_Grava->click();
    };
    inEditor(*this, [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabCertificadoInspecao);
        // Positions the grid on the inserted row, so the dialog edits it and not another company-2
        // row.
        ASSERT_TRUE(e.tabCertificadoInspecao->Q_Certificado_Inspecao->locate({QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")}, {9501}));
        QTest::mouseClick(e.tabCertificadoInspecao->btnModificaCertificado, Qt::LeftButton);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_GERAL FROM KORVA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE ID_PARAMETROS_OBS_CERTIFICADO = 9501"))
                  .toString(),
              QStringLiteral("Geral alterada"));
    // The body read back must still be the full 403 characters, though only the general
    // observation was changed.
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_CORPO FROM KORVA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE ID_PARAMETROS_OBS_CERTIFICADO = 9501"))
                  .toString(),
              body);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace editor_test

namespace editor_test {

// Each returns code typed and left: refused with its message, the code (and what it fills)
// emptied, or accepted with its description. The cancellation codes start empty (null, or a
// zero that names nothing), so their fields are open for typing.
TEST_F(EditorTest, ReturnsCodesAreCheckedWhenLeft)
{
    // NULL and 0 leave the two cancellation codes and the commission kind empty, which keeps their
    // controls enabled, as checked for each case.
    asSuiteOwner(QStringLiteral("UPDATE KORVA_VEN.PARAMETROS SET INSTRUCAO_COB_CANCELAMENTO = NULL, OCORRENCIA_PAGAR_CANCELAMENTO = NULL, "
                                "ESPECIE_COMISSAO_CANCELAMENTO = 0 WHERE CODIGO_EMPRESA = 2"));
    list->btnLocaliza->click();
    // Each case gives the column typed into and the text typed. It also gives the expected
    // message, the columns that must be empty after a refusal, and, for an accepted code, the
    // description column and its expected text.
    struct Case {
        const char* column;
        const char* typed;
        const char* message;  // empty: accepted
        std::vector<const char*> emptied;
        const char* description;
        const char* shows;
    };
    const std::vector<Case> cases = {
        // Another company's account, though it exists, is refused and all three columns go.
        {"CONTA_COMPENSACAO_DEV", "10007-1", "Conta Corrente não localizada ou não cadastrada!", {"CONTA_BANCARIA", "CONTA_COMPENSACAO_DEV", "DESCRICAO_CONTA"}, "", ""},
        {"CONTA_COMPENSACAO_DEV", "10014-2", "", {}, "DESCRICAO_CONTA", "Banco Regional do Cerrado - Ag. 1002"},
        {"INSTRUCAO_COB_CANCELAMENTO", "5", "Essa instrução esta configurada para gerar estorno na comissão do agente. Favor Verifique!",
         {"INSTRUCAO_COB_CANCELAMENTO", "DESC_CANC_COBRANCA_TITULO"}, "", ""},
        {"INSTRUCAO_COB_CANCELAMENTO", "2", "Instrução de cobrança inválida ou não cadastrada como abatimento!",
         {"INSTRUCAO_COB_CANCELAMENTO", "DESC_CANC_COBRANCA_TITULO"}, "", ""},
        {"INSTRUCAO_COB_CANCELAMENTO", "3", "", {}, "DESC_CANC_COBRANCA_TITULO", "Concessão de Abatimento"},
        {"OCORRENCIA_PAGAR_CANCELAMENTO", "3", "Ocorrência titulo pagar inválida ou não cadastrada como abatimento!",
         {"OCORRENCIA_PAGAR_CANCELAMENTO", "DESC_OCORRENCIA_CANCELAMENTO"}, "", ""},
        {"TIPO_BAIXA_COMPEN_DEV_RECEBER", "5", "Tipo de Baixa Receber não localizado ou não permitido para a Operação!",
         {"TIPO_BAIXA_COMPEN_DEV_RECEBER", "DESCRICAO_RECEBER"}, "", ""},
        {"TIPO_BAIXA_COMPEN_DEV_PAGAR", "5", "", {}, "DESCRICAO_PAGAR", "Compensação de Devolução a Pagar"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.typed);
        // Each case starts with no messages and one Ok for a refusal box. When nothing is refused
        // the Ok stays queued, and the leave step's count still drops only its own No.
        messages.clear();
        answers = {platform::ui::mrOk};
        inEditor(*this, [&](TF_ParametrosVendaDetalhe& e) {
            e.PageControl1->setCurrentWidget(e.tabDevolucao);
            QWidget* edit = e.controlOf(QString::fromLatin1(c.column));
            ASSERT_NE(edit, nullptr);
            ASSERT_TRUE(edit->isEnabled());
            edit->setFocus();
            // Ctrl+A selects what the control holds, so the typed code replaces it.
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(edit, QString::fromLatin1(c.typed));
            // Tab leaves the control, which runs the check on the typed code.
            QTest::keyClick(edit, Qt::Key_Tab);
            const auto value = [&](const char* column) { return e.MainTable->fieldByName(QString::fromLatin1(column)).value(); };
            if (*c.message) {
                ASSERT_EQ(messages.size(), 1);
                EXPECT_EQ(messages.first(), u(c.message));
                // An emptied column may read back either as null or as an empty string.
                for (const char* column : c.emptied) EXPECT_TRUE(value(column).isNull() || value(column).toString().isEmpty()) << column;
            } else {
                EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
                EXPECT_EQ(value(c.description).toString(), u(c.shows));
            }
        });
    }
}

}  // namespace editor_test
