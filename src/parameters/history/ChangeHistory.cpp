#include "parameters/history/ChangeHistory.h"
