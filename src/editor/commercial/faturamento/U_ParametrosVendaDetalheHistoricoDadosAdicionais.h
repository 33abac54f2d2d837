#pragma once
// "Detalhe Vendas  Histórico Dados Adicionais": the logged versions of the DANFE
// additional-data text of the row's company, newest first; the version chosen goes back
// into the editor's text (the row stores it only when it is saved).

#include "framework/C_DetailGridXE.h"

#include <functional>

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

class QFrame;
class QPlainTextEdit;

namespace editor {

class TF_ParametrosVendaDetalheHistoricoDadosAdicionais : public framework::TCF_DetailGridXE {
    Q_OBJECT

public:
    TF_ParametrosVendaDetalheHistoricoDadosAdicionais(QWidget* parent, platform::data::Connection* connection);

    platform::data::Query* Q_historico = nullptr;
    platform::data::DataSource* DS_historico = nullptr;
    platform::ui::DBGrid* cxGridHistorico = nullptr;

    // Reads the versions of the company (its code as text) again.
    void reopen(const QVariant& company);
    // Takes the version chosen (the button and a double click).
    std::function<void(const QString& version)> onReturn;
    void B_GravaClick();
    // The whole version of the current row in a pop-up memo under its cell (the grid shows
    // its first 255 characters): F2, Alt+Down or the grid's pop-up menu; Esc closes it.
    QFrame* pnlVersaoAnterior = nullptr;
    QPlainTextEdit* mmVersaoAnterior = nullptr;
    void showVersion();
};

}  // namespace editor
