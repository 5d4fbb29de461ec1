// Every saved record, written and read back through its one field list, keeps every field.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "framework/data/DataUtilities.h"
#include "framework/data/RecordFields.h"
#include "framework/remote/GameRemoteAdConfig.h"
#include "framework/remote/GameRemoteData.h"
#include "framework/security/safevalue/SafeBool.h"
#include "framework/security/safevalue/SafeFloat.h"
#include "framework/security/safevalue/SafeInt.h"
#include "framework/settings/GameSettingData.h"
#include "framework/settings/audio/AudioSettingData.h"
#include "framework/settings/graphic/GraphicSettingData.h"
#include "gamecore/GameCoreData.h"
#include "gamecore/dailychallenge/MonthData.h"

using MyManager::DataSystem::DataUtilities;
using MyManager::DataSystem::ForEachFieldPair;
using MyManager::DataSystem::SavedRecord;

namespace {
// Lets Fill and Equal look through an owning pointer to the object it holds; the specializations
// below cover unique_ptr and shared_ptr.
template <class T>
struct IsPointer : std::false_type {};
template <class T>
struct IsPointer<std::unique_ptr<T>> : std::true_type {};
template <class T>
struct IsPointer<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsRecordList : std::false_type {};
// Matches only when the element is itself a saved record, so a vector of int32_t or bool stays
// false here and reaches its own branch in Fill.
template <SavedRecord T>
struct IsRecordList<std::vector<T>> : std::true_type {};

// Gives every field a value of its own that no constructor gives; nested records are made and
// filled, lists get two entries.
template <class M>
void Fill(M& field, int& n) {
    if constexpr (SavedRecord<M>) {
        // The counter is shared by reference, so numbers keep rising across nested records and a
        // number read into the wrong field shows up as a difference. The trailing pack takes
        // whatever else Fields passes for a field.
        M::Fields(field, [&n](std::string_view, auto& member, const auto&...) { Fill(member, n); });
    } else if constexpr (IsPointer<M>::value) {
        // Replaces whatever the constructor left, null or not, so there is an object to fill.
        field.reset(new typename M::element_type());
        Fill(*field, n);
    } else if constexpr (IsRecordList<M>::value) {
        field.resize(2);
        for (auto& item : field)
            Fill(item, n);
    } else if constexpr (std::is_same_v<M, bool>) {
        field = !field;
    } else if constexpr (std::is_enum_v<M>) {
        // Steps on from the default instead of setting a fixed value, so the result differs
        // whatever the default is: 0 becomes 1.
        field = static_cast<M>(static_cast<int>(field) + 1);
    } else if constexpr (std::is_same_v<M, int32_t>) {
        field = 1000 + ++n;
    } else if constexpr (std::is_same_v<M, int64_t>) {
        // Doubles near 6.4e17 lie 128 apart, so a trip through a double would usually change the
        // last digits.
        field = 639021234567891234 + ++n;  // beyond a double's exact range
    } else if constexpr (std::is_same_v<M, float>) {
        field = static_cast<float>(++n) + 0.1f;
    } else if constexpr (std::is_same_v<M, double>) {
        field = ++n + 0.0123;
    } else if constexpr (std::is_same_v<M, std::string>) {
        field = "text " + std::to_string(++n);
    } else if constexpr (std::is_same_v<M, std::vector<bool>>) {
        field = {true, false, true};
    } else if constexpr (std::is_same_v<M, std::vector<int32_t>>) {
        // Braced lists are evaluated left to right, so with n at 0 this gives {1, -2}, which
        // covers a negative number too.
        field = {++n, -++n};
    } else if constexpr (std::is_same_v<M, std::optional<std::vector<int32_t>>>) {
        field = std::vector<int32_t>{++n, ++n};
    } else {
        // The condition depends on M, so it fails only when a field of an unhandled type reaches
        // this branch; compilation then stops instead of the field being left unfilled.
        static_assert(!sizeof(M), "a field kind the saved records did not have");
    }
}

// Compares by content, along the same structure Fill walks. A plain == on pointers would compare
// addresses, and a record read back is a different object.
template <class M>
bool Equal(const M& a, const M& b) {
    if constexpr (SavedRecord<M>) {
        bool same = true;
        ForEachFieldPair(a, b, [&same](std::string_view, const auto& x, const auto& y, const auto&...) {
            same = same && Equal(x, y);
        });
        return same;
    } else if constexpr (IsPointer<M>::value) {
        // Two nulls are equal and a single null is not; both pointers are tested before either is
        // dereferenced.
        return (!a && !b) || (a && b && Equal(*a, *b));
    } else if constexpr (IsRecordList<M>::value) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if (!Equal(a[i], b[i])) return false;
        return true;
    } else {
        return a == b;
    }
}

// The keys whose fields are equal (`wantEqual` false) or differ (`wantEqual` true) in a and b.
template <class T>
std::vector<std::string> Keys(const T& a, const T& b, bool wantEqual) {
    std::vector<std::string> keys;
    // Only the record's own keys are collected: a difference deep inside a nested record is
    // reported under the key of the outer field.
    ForEachFieldPair(a, b, [&](std::string_view key, const auto& x, const auto& y, const auto&...) {
        if (Equal(x, y) != wantEqual) keys.emplace_back(key);
    });
    return keys;
}

template <class T>
class RecordFieldsTest : public ::testing::Test {};

using Records = ::testing::Types<
    MyManager::GameSetting::GameSettingData, MyManager::GameSetting::AudioSetting::AudioSettingData,
    MyManager::GameSetting::Graphic::GraphicSettingData, MyManager::GameRemote::GameRemoteData,
    MyManager::GameRemote::GameRemoteAdConfig, MyManager::Security::SafeValue::SafeInt,
    MyManager::Security::SafeValue::SafeBool, MyManager::Security::SafeValue::SafeFloat, GameCoreData,
    Gameplays::Zorvik::GameplayData, MyManager::Gameplay::GameplayLevelData, FinanceData, FinanceElementData,
    JigsawData, UnlimitedRewardsData, DailyChallengeData, ThemeData, ThemeTypeData, ThemeTypeElementData,
    ChestData, IapTransactionData, MonthData, DayData, CupData>;
// The test below runs once for each type listed, so a new record type gets its own run only after
// it is added to the list.
TYPED_TEST_SUITE(RecordFieldsTest, Records);
}  // namespace

TYPED_TEST(RecordFieldsTest, EveryFieldSurvivesWritingAndReading) {
    TypeParam filled;
    int n = 0;
    Fill(filled, n);
    // The test means something only if no field still holds its constructor value.
    EXPECT_EQ(Keys(filled, TypeParam{}, false), std::vector<std::string>{}) << "fields left at their default";

    const std::string json = DataUtilities::ToJsonText(filled);
    std::unique_ptr<TypeParam> back = DataUtilities::FromJsonText<TypeParam>(json);
    // Ends the test on a failed read, since the next check dereferences the result.
    ASSERT_TRUE(back) << json;
    EXPECT_EQ(Keys(filled, *back, true), std::vector<std::string>{}) << json;
    // Written again, the record reads as the same text: nothing is lost or reshaped on a second save.
    EXPECT_EQ(DataUtilities::ToJsonText(*back), json);
}
