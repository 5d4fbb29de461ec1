/*
 * Holds the product ids as compile-time strings, so that code can name a product without repeating
 * its literal. An id is the key that ties the catalogue to the saved transactions: IapCatalog
 * finds a product's rewards by it, and IapAPI stores it beside the transaction id. The lookup
 * compares whole strings, so a constant has to match the catalogue's "id" character for character.
 */
#pragma once

namespace MyManager::Plugin::IAP {

// The store identifiers of the catalogue.
struct IAPProductIDs {
    static constexpr const char* RemoveAds = "remove.ads";
    static constexpr const char* RemoveAds2 = "remove.ads.2";
    static constexpr const char* StarterBundle = "starter.bundle";
    static constexpr const char* SuperBundle = "super.bundle";
    static constexpr const char* MasterBundle = "master.bundle";
    static constexpr const char* CoinPack1 = "coin.pack1";
    static constexpr const char* CoinPack2 = "coin.pack2";
    static constexpr const char* CoinPack6 = "coin.pack6";
    static constexpr const char* CoinPack10 = "coin.pack10";
    static constexpr const char* CoinPack20 = "coin.pack20";
    static constexpr const char* ItemUndoPack2 = "item.undo.pack2";
    static constexpr const char* ItemUndoPack10 = "item.undo.pack10";
    static constexpr const char* ItemHintPack2 = "item.hint.pack2";
    static constexpr const char* ItemHintPack10 = "item.hint.pack10";
    // The spelling "shuffer" is part of the id: a lookup with another spelling finds nothing
    // unless the catalogue carries that one too.
    static constexpr const char* ItemShufferPack2 = "item.shuffer.pack2";
    static constexpr const char* ItemShufferPack10 = "item.shuffer.pack10";
    static constexpr const char* KingdomBundle = "kingdom.bundle";
    static constexpr const char* SaleCoinPack1 = "sale.coin.pack1";
    static constexpr const char* SaleItemUndoPack1 = "sale.item.undo.pack1";
    static constexpr const char* SaleItemHintPack1 = "sale.item.hint.pack1";
    static constexpr const char* SaleItemShufferPack1 = "sale.item.shuffer.pack1";
    static constexpr const char* QuickItemUndoPack2 = "quick.item.undo.pack2";
    static constexpr const char* QuickItemHintPack2 = "quick.item.hint.pack2";
    static constexpr const char* QuickItemShufferPack2 = "quick.item.shuffer.pack2";
};

}  // namespace MyManager::Plugin::IAP
