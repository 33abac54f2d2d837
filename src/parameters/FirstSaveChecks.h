#pragma once
// The checks every save runs first, before the general block, in this order: the Multi CTe
// categories, the Fundeinfra posting account, the Multi CTe posting account, the hour of
// the largest-accumulation service, the shipping labels. Each refuses with its message
// (and, where it names one, the place to correct) and answers false.
//
// The editor runs each of them again at its own place in its save handler (between the
// posting of its sub-tables), so that its messages keep their order there; the checks then
// pass again in the record's save unless the row changed in between.

#include "parameters/SaveRules.h"

namespace parameters {

bool runFirstChecks(SaveContext& ctx);

// "Ativar Integração Multi CTe" needs both CTe categories; the focus goes to the one missing
// (the category itself when both are).
bool checkMultiCteCategories(SaveContext& ctx);
// The payable Fundeinfra title's account, and its cost object when the account has a cost centre.
bool checkFundeinfraAccount(SaveContext& ctx);
// The Multi CTe financial account, and its cost object when the account has a cost centre.
bool checkMultiCteAccount(SaveContext& ctx);
// The largest-accumulation service's hour must show a time; the refusal names no control.
bool checkLargestAccumulationHour(SaveContext& ctx);
// The customer label layout of the shipping grid, the separation area's chamber, the
// pallet weighing label; each refusal focuses its row of the shipping grid.
bool checkShippingLabels(SaveContext& ctx);
// The first of those alone: the editor does not close while it fails either.
bool checkCustomerLabelLayout(SaveContext& ctx);

}  // namespace parameters
