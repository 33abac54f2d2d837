#pragma once
// The editor's "Certificado Inspeção Sanitária" tab: the columns of the tab, put on the page by the
// page builder, and the entry points the editor's sequences call.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabCertificadoInspecao : public EditorTab {
    Q_OBJECT

public:
    explicit TabCertificadoInspecao(QWidget* parent = nullptr);

    // Reopens Q_Certificado_Inspecao for the row's company.
    void ReabreCertificados();
};

}  // namespace editor
