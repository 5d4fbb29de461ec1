#pragma once

// Currency kinds, saved as their number. The game earns and spends only coins and stars.
enum class FinanceType { Coin = 0, Gold = 1, Gem = 2, Ruby = 3, Dinamond = 4, Cash = 5, Star = 6 };
