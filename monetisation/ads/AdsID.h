/*
 * Holds the fixed texts that tell ad placements apart in analytics: a name handed to AdsManager as
 * the position ends up in its status records, so editing a text changes what is reported for that
 * placement.
 */
#pragma once

#include <string>

// The placement names the screens pass with every ad request; they only label the request.
class AdsID {
  public:
    // Down to Chest_MoreItem the text is the member name with its underscore turned into a space;
    // the last three do not follow that pattern, so match reports against the text, not the name.
    inline static const std::string Play_AddSlot = "Play AddSlot";
    inline static const std::string Play_PetItem = "Play PetItem";
    inline static const std::string PurchaseItem_GetItem = "PurchaseItem GetItem";
    inline static const std::string LoseGame_FreeCoin = "LoseGame FreeCoin";
    inline static const std::string LoseGame_Revive = "LoseGame Revive";
    inline static const std::string WinGame_Bonus = "WinGame Bonus";
    inline static const std::string Shop_FreeCoin = "Shop FreeCoin";
    inline static const std::string ShopMini_FreeCoin = "ShopMini FreeCoin";
    inline static const std::string Main_FreeCoin = "Main FreeCoin";
    inline static const std::string Jigsaw_FreeCoin = "Jigsaw FreeCoin";
    inline static const std::string UnlimitRewards_SortReward = "UnlimitRewards SortReward";
    inline static const std::string DailyChallenge_Replay = "DailyChallenge Replay";
    inline static const std::string Theme_PurchaseThemeBg = "Theme PurchaseThemeBg";
    inline static const std::string Theme_PurchaseThemeIcon = "Theme PurchaseThemeIcon";
    inline static const std::string Chest_MoreItem = "Chest MoreItem";
    inline static const std::string LoseGame = "Lose Game Panel";
    inline static const std::string WinGame = "Win Game Panel";
    inline static const std::string PauseGame = "Pause Panel";
};
