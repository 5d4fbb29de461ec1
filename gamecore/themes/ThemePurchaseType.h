#pragma once

// How a theme is bought.
enum class ThemePurchaseType { Free = 0, Coin = 1, Ads = 2, Iap = 3, Special = 4 };
