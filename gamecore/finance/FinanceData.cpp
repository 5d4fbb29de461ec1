/*
 * Forwards to the finance manager; null until its record is loaded.
 */
#include "gamecore/finance/FinanceData.h"

#include "gamecore/finance/FinanceManager.h"

FinanceData* FinanceData::Instance() {
    return FinanceManager::FinanceData();
}
