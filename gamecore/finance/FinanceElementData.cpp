#include "gamecore/finance/FinanceElementData.h"
