#pragma once
// The editor's "Certificado Inspeção Sanitária" tab. Its columns are generated from the catalogue until the tab's own screen comes.

#include "editor/shell/EditorTab.h"

namespace editor {

class TabCertificadoInspecao : public EditorTab {
    Q_OBJECT

public:
    explicit TabCertificadoInspecao(TabHost& host, QWidget* parent = nullptr);
};

}  // namespace editor
