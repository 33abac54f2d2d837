#pragma once
// The change history of a company's parameters, from the suite's change log.
