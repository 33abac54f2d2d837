#pragma once
// What the list window needs of the editor of one row: a record editor that is also the
// context of the save rules. The list window does not know the editor's screens; the
// program that puts the windows together hands it a factory (setEditorFactory).

#include "framework/C_DetailGridXE.h"
#include "parameters/SaveRules.h"

#include <functional>

namespace platform::data {
class DataSource;
class Query;
}  // namespace platform::data

namespace parameters_ui {

class ParameterEditor : public framework::TCF_DetailGridXE, public parameters::SaveContext {
    Q_OBJECT

public:
    using framework::TCF_DetailGridXE::TCF_DetailGridXE;
};

// Creates the editor of MainTable's current row: owner (null: the application's), the list's
// data source of MainTable and its returns-block observation query.
using EditorFactory =
    std::function<ParameterEditor*(QWidget* owner, platform::data::DataSource* dsMainTable, platform::data::Query* observacao)>;
void setEditorFactory(EditorFactory factory);
const EditorFactory& editorFactory();

}  // namespace parameters_ui
