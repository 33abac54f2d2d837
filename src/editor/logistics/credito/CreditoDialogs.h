#pragma once
// The sub-dialogs of the credit and collection tab: the companies that take part in
// credit and collection, and the reprocessing of the largest accumulation and of the
// largest exposure on demand. Each is created for one use and released after it.

#include "framework/C_Single_FormXE.h"

#include <QDate>

class QDateEdit;
class QLabel;
class QLineEdit;
class QToolButton;

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace platform::ui {
class DBGrid;
}

namespace editor {

class TF_ParametrosVendaDetalheParticipaCreditoCobranca : public framework::TCF_Single_FormXE {
    Q_OBJECT

public:
    explicit TF_ParametrosVendaDetalheParticipaCreditoCobranca(QWidget* parent);

    platform::data::Query* Q_EmpresaFilial = nullptr;
    platform::data::DataSource* DS_EmpresaFilial = nullptr;
    platform::ui::DBGrid* cxGridEmpresaFilial = nullptr;

    // "Incluir" was toggled on the current company: stored at once.
    void IncluirChange();
};

// What both reprocessing dialogs share: the customer (0 for all) and the waiting panel.
class ReprocessarDialog : public framework::TCF_Single_FormXE {
    Q_OBJECT

public:
    explicit ReprocessarDialog(QWidget* parent);

    framework::SpeedButton* B_Reprocessar = nullptr;
    QLineEdit* edtCliente = nullptr;
    QToolButton* btnCliente = nullptr;
    QLabel* lblNomeCliente = nullptr;
    QLabel* PanelAguarde = nullptr;

    void btnClienteClick();
    void edtClienteExit();
    double customer() const;

protected:
    // Runs a routine of the largest accumulation and exposure with the waiting panel shown.
    void reprocess(const QString& routine, const QStringList& names, const QVariantList& values);
    virtual void B_ReprocessarClick() = 0;
    QWidget* form_ = nullptr;
};

class TF_ParametrosVendaDetalheReprocessarMaiorAcumulo : public ReprocessarDialog {
    Q_OBJECT

public:
    explicit TF_ParametrosVendaDetalheReprocessarMaiorAcumulo(QWidget* parent);

    // The day proposed as start and end: counted back from the server's date by weekday.
    static QDate proposedDay(const QDate& serverDay);

    QDateEdit* edtDataInicio = nullptr;
    QDateEdit* edtDataFim = nullptr;

    void FormShow();

protected:
    void B_ReprocessarClick() override;
};

class TF_ParametrosVendaDetalheReprocessarMaiorExposicao : public ReprocessarDialog {
    Q_OBJECT

public:
    explicit TF_ParametrosVendaDetalheReprocessarMaiorExposicao(QWidget* parent);

    QDateEdit* edtDataBase = nullptr;

    void FormShow();

protected:
    void B_ReprocessarClick() override;
};

}  // namespace editor
