#include "gamecore/finance/FinanceData.h"

#include "gamecore/finance/FinanceManager.h"

FinanceData* FinanceData::Instance() {
    return FinanceManager::FinanceData();
}

void FinanceData::WriteJson(MyManager::DataSystem::JsonFieldWriter& w) const {
    w.Write("version", version);
    w.Write("coin", coin);
    w.Write("gold", gold);
    w.Write("gem", gem);
    w.Write("ruby", ruby);
    w.Write("dinamond", dinamond);
    w.Write("cash", cash);
    w.Write("star", star);
    w.Write("star_Month", star_Month);
    w.Write("star_Tournament", star_Tournament);
}

void FinanceData::ReadJson(const MyManager::DataSystem::JsonFieldReader& r) {
    r.Read("version", version);
    r.Read("coin", coin);
    r.Read("gold", gold);
    r.Read("gem", gem);
    r.Read("ruby", ruby);
    r.Read("dinamond", dinamond);
    r.Read("cash", cash);
    r.Read("star", star);
    r.Read("star_Month", star_Month);
    r.Read("star_Tournament", star_Tournament);
}
