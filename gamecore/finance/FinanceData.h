#pragma once

#include <memory>

#include "framework/data/RecordFields.h"
#include "gamecore/finance/FinanceElementData.h"

// The currencies of the player record. An element is absent until the finance manager makes it;
// star_Month and star_Tournament are kept as loaded and never made.
class FinanceData {
  public:
    int version = 0;
    std::unique_ptr<FinanceElementData> coin;
    std::unique_ptr<FinanceElementData> gold;
    std::unique_ptr<FinanceElementData> gem;
    std::unique_ptr<FinanceElementData> ruby;
    std::unique_ptr<FinanceElementData> dinamond;
    std::unique_ptr<FinanceElementData> cash;
    std::unique_ptr<FinanceElementData> star;
    std::unique_ptr<FinanceElementData> star_Month;
    std::unique_ptr<FinanceElementData> star_Tournament;

    int Version() const { return version; }
    void SetVersion(int v) { version = v; }
    FinanceElementData* Coin() const { return coin.get(); }
    FinanceElementData* Gold() const { return gold.get(); }
    FinanceElementData* Gem() const { return gem.get(); }
    FinanceElementData* Ruby() const { return ruby.get(); }
    FinanceElementData* Dinamond() const { return dinamond.get(); }
    FinanceElementData* Cash() const { return cash.get(); }
    FinanceElementData* Star() const { return star.get(); }
    FinanceElementData* Star_Month() const { return star_Month.get(); }
    FinanceElementData* Star_Tournament() const { return star_Tournament.get(); }

    // The record held by the finance manager; none without one.
    static FinanceData* Instance();

    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("version", self.version);
        field("coin", self.coin);
        field("gold", self.gold);
        field("gem", self.gem);
        field("ruby", self.ruby);
        field("dinamond", self.dinamond);
        field("cash", self.cash);
        field("star", self.star);
        field("star_Month", self.star_Month);
        field("star_Tournament", self.star_Tournament);
    }
};
