#include "parameters/compare/ParameterComparison.h"
