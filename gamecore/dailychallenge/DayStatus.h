#pragma once

// Stored as its number.
enum class DayStatus { Open = 0, Fail = 1, Success = 2 };
