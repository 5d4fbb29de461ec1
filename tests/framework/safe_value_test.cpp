#include <gtest/gtest.h>

#include <climits>

#include "framework/data/DataUtilities.h"
#include "framework/security/safevalue/SafeBool.h"
#include "framework/security/safevalue/SafeFloat.h"
#include "framework/security/safevalue/SafeInt.h"
#include "framework/security/safevalue/SafeValueKey.h"

using namespace MyManager::Security::SafeValue;
using MyManager::DataSystem::DataUtilities;
using MyManager::DataSystem::JsonFieldReader;
using MyManager::DataSystem::JsonFieldWriter;

namespace {
struct Holder {
    SafeInt coins;
    SafeBool flag;
    template <class Self, class F>
    static void Fields(Self& self, F&& field) {
        field("coins", self.coins);
        field("flag", self.flag);
    }
};
}  // namespace

TEST(SafeIntTest, EveryIntRoundTripsAndReEncodeKeepsTheValue) {
    for (int32_t v : {0, 1, -1, 25, -250000, 999999, 306783378, 306783379, INT_MAX, INT_MIN, INT_MAX - 6}) {
        SafeInt s(v);
        EXPECT_EQ(static_cast<int32_t>(s), v);
        EXPECT_EQ(s.Value(), v);
        int32_t key = s.value_KeyRaw();
        int32_t encoded = s.value_EncodeRaw();
        s.ReEncode();
        EXPECT_NE(s.value_KeyRaw(), key);
        EXPECT_NE(s.value_EncodeRaw(), encoded);
        EXPECT_EQ(s.Value(), v);
        s.SetValue(v / 2);
        EXPECT_EQ(s.Value(), v / 2);
    }
}

TEST(SafeIntTest, DefaultReadsZeroAndSetsUpOnlyWhenReadThroughValue) {
    SafeInt s;
    EXPECT_EQ(static_cast<int32_t>(s), 0);
    EXPECT_FALSE(s.IsInitialized());
    EXPECT_EQ(s.ToString(), "0");
    EXPECT_TRUE(s.IsInitialized());
    EXPECT_EQ(s.value_EncodeRaw(), s.value_KeyRaw());
}

TEST(SafeBoolTest, BothValuesReadBackForKeysAcrossTheRange) {
    for (int i = 0; i < 2000; ++i) {
        SafeBool t(true), f(false);
        EXPECT_TRUE(static_cast<bool>(t));
        EXPECT_FALSE(static_cast<bool>(f));
        EXPECT_NE(t.value_KeyRaw(), 0);
        EXPECT_GE(t.value_KeyRaw(), SafeValueKey::kKeyMin);
        EXPECT_LT(t.value_KeyRaw(), SafeValueKey::kKeyMax);
    }
    SafeBool unset;
    EXPECT_FALSE(unset.Value());
    EXPECT_EQ(unset.value_EncodeRaw(), -SafeBool::value_ProtectLevel * unset.value_KeyRaw());
    SafeBool t(true);
    EXPECT_EQ(t.ToString(), "True");
    t.ReEncode();
    EXPECT_TRUE(t.Value());
}

TEST(SafeFloatTest, ValuesReadBackWithinSinglePrecision) {
    for (float v : {0.0f, 1.5f, -3.25f, 1000.0f}) {
        SafeFloat s(v);
        EXPECT_NEAR(s.Value(), v, 0.01f);
        s.ReEncode();
        EXPECT_NEAR(s.Value(), v, 0.01f);
    }
}

TEST(SafeValueSavedFormTest, KeysSurviveSavingAndTheMirrorIsNeverDecoded) {
    Holder h;
    h.coins = SafeInt(25);
    h.flag = SafeBool(true);
    std::string json = DataUtilities::ToJsonText(h);
    EXPECT_EQ(json.find(R"({"coins":{"isInitialized":true,"value":25,"value_Encode":)"), 0u);
    auto back = DataUtilities::FromJsonText<Holder>(json);
    EXPECT_EQ(back->coins.value_KeyRaw(), h.coins.value_KeyRaw());
    EXPECT_EQ(back->coins.value_EncodeRaw(), h.coins.value_EncodeRaw());
    EXPECT_EQ(back->coins.Value(), 25);
    EXPECT_TRUE(back->flag.Value());

    // Editing only the plain mirror changes nothing the game reads.
    auto edited = DataUtilities::ToJson(h);
    edited["coins"]["value"] = 999999;
    auto tampered = DataUtilities::FromJsonText<Holder>(edited.dump());
    EXPECT_EQ(tampered->coins.Value(), 25);
}
