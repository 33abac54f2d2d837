#pragma once
// What the rules of the "Faturamento" tab decide that other steps of the tab ask too.

namespace platform::data {
class Query;
}

namespace editor {

// A service note may be printed on a form only from an electronic invoice issued in
// production (VerificaTipoNF).
bool serviceNoteOnPaperAllowed(const platform::data::Query& row);

}  // namespace editor
