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
    t.drive = [&](TF_ParametrosVendaDetalhe& e) {
        work(e);
        const int before = int(t.answers.size());
        t.answers.prepend(platform::ui::mrNo);
        e.B_Sair->click();
        if (int(t.answers.size()) > before) t.answers.removeFirst();
    };
    ASSERT_TRUE(t.select(EditorTest::kCompany));
    t.list->btnAltera->click();
}

}  // namespace

TEST_F(EditorTest, CertificateAndReturnsTabsArePictured)
{
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, "
                                "OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (9502, 2, 'Geral', 'Corpo')"));
    const QString folder = QStringLiteral(KORVA_EDITOR_SNAPSHOT_DIR);
    QStringList files;
    otherWindow = [&](QDialog& d) {
        const QString file = folder + QStringLiteral("/certificado_dialogo.png");
        EXPECT_TRUE(d.grab().save(file));
        files << file;
        EXPECT_EQ(d.windowTitle(), u("Detalhes Observação Certificado Inspeção Sanitária"));
    };
    inEditor(*this, [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabCertificadoInspecao);
        files << folder + QStringLiteral("/certificado.png");
        EXPECT_TRUE(e.grab().save(files.last()));
        ASSERT_GT(e.tabCertificadoInspecao->Q_Certificado_Inspecao->recordCount(), 0);
        QTest::mouseClick(e.tabCertificadoInspecao->btnModificaCertificado, Qt::LeftButton);
        e.PageControl1->setCurrentWidget(e.tabDevolucao);
        files << folder + QStringLiteral("/devolucao.png");
        EXPECT_TRUE(e.grab().save(files.last()));
    });
    EXPECT_EQ(files.size(), 3);
    for (const QString& f : files) EXPECT_GT(QFileInfo(f).size(), 0) << f.toStdString();
}

// A body longer than the list used to read survives a change of the general observation.
TEST_F(EditorTest, CertificateBodyIsKeptWhole)
{
    const QString body = QString(400, QLatin1Char('x')) + QStringLiteral("fim");
    asSuiteOwner(QStringLiteral("INSERT INTO KORVA_VEN.PARAMETROS_OBS_CERTIFICADO (ID_PARAMETROS_OBS_CERTIFICADO, CODIGO_EMPRESA, "
                                "OBSERVACAO_GERAL, OBSERVACAO_CORPO) VALUES (9501, 2, 'Geral', :b)"),
                 {{QStringLiteral("b"), body}});
    otherWindow = [&](QDialog& d) {
        auto* dialog = qobject_cast<editor::TF_ParametrosVendaDetalheCertificadoInspecao*>(&d);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->DBMemoObservacaoCorpo->toPlainText(), body);
        dialog->MainTable->fieldByName(QStringLiteral("OBSERVACAO_GERAL")).setValue(QStringLiteral("Geral alterada"));
        dialog->B_Grava->click();
    };
    inEditor(*this, [&](TF_ParametrosVendaDetalhe& e) {
        e.PageControl1->setCurrentWidget(e.tabCertificadoInspecao);
        ASSERT_TRUE(e.tabCertificadoInspecao->Q_Certificado_Inspecao->locate({QStringLiteral("ID_PARAMETROS_OBS_CERTIFICADO")}, {9501}));
        QTest::mouseClick(e.tabCertificadoInspecao->btnModificaCertificado, Qt::LeftButton);
    });
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_GERAL FROM KORVA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE ID_PARAMETROS_OBS_CERTIFICADO = 9501"))
                  .toString(),
              QStringLiteral("Geral alterada"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT OBSERVACAO_CORPO FROM KORVA_VEN.PARAMETROS_OBS_CERTIFICADO WHERE ID_PARAMETROS_OBS_CERTIFICADO = 9501"))
                  .toString(),
              body);
    EXPECT_TRUE(messages.isEmpty()) << messages.join(QLatin1Char('|')).toStdString();
}

}  // namespace editor_test
