/*
 * Lets a bot play the real levels and checks how often it wins. For each deal a helper seeds the
 * random generator, creates and starts the level, waits for the camera, runs the bot to an outcome
 * and clears the level again. One test covers the numbered levels and prints win rates by band,
 * the other covers the day levels and holds their overall rate between two limits. Environment
 * variables choose between a sample and the full set, and set the deals per level.
 */
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "GameplayFixture.h"
#include "LevelBot.h"
#include "engine/core/Random.h"

using namespace gameplay_test;
using MyManager::Gameplay::GameplayType;

namespace {
// Level bands of the level tools' win-rate table.
constexpr std::pair<int, int> kBands[] = {{1, 10},    {11, 25},   {26, 50},   {51, 100},  {101, 200},
                                          {201, 300}, {301, 400}, {401, 500}, {501, 600}, {601, 738}};

// Steps the world at 1/20 s, coarser than the 1/64 s frames of the other gameplay tests, and the
// bot gets the same step.
class BotTest : public GameplayTest {
  protected:
    static constexpr double kBotDt = 1.0 / 20.0;

    void SetUp() override {
        GameplayTest::SetUp();
        // Comes after the base set-up so that this directory is the one in force when levels are
        // loaded.
        engine::Resources::SetAssetsDir(originalAssets);
    }
    // Wins out of `deals` seeded deals of level number `number`.
    int PlayLevel(int number, int deals) {
        int wins = 0;
        for (int deal = 0; deal < deals; ++deal) {
            // Must come before the level is created, so the deal can be repeated. Level 7, deal 1
            // uses seed 7001; seeds of different levels stay apart as long as there are no more
            // than 1000 deals.
            engine::Random::InitState(static_cast<uint64_t>(number) * 1000 + static_cast<uint64_t>(deal));
            if (!main->CreateLevel(GameplayType::Normal, number - 1, number - 1)) {
                ADD_FAILURE() << "level " << number << " refused";
                // A refused level scores 0, even if earlier deals were won.
                return 0;
            }
            main->StartGame();
            world->StepSeconds(0.6, kBotDt);  // the camera settles
            LevelBot bot(*world, *main, *controller, *objects.camera, kBotDt);
            auto outcome = bot.Play();
            // Stuck is a failure of its own, not just a lost deal: the bot found no way to go on.
            EXPECT_NE(outcome, LevelBot::Outcome::Stuck) << "level " << number << " deal " << deal;
            wins += outcome == LevelBot::Outcome::Won;
            main->ClearLevel();
            // One step between clearing and the next deal.
            world->StepFrames(1, kBotDt);
        }
        return wins;
    }
    // Wins out of `deals` deals of one day level of the month content.
    int PlayDailyLevel(const std::string& text, std::chrono::year_month_day date, int deals, uint64_t seed) {
        // Same cycle as for numbered levels, but the level comes as text with its date and the
        // caller supplies the seed.
        int wins = 0;
        for (int deal = 0; deal < deals; ++deal) {
            engine::Random::InitState(seed * 1000 + static_cast<uint64_t>(deal));
            if (!main->CreateDailyChallengeLevel(text, date)) {
                ADD_FAILURE() << "day level refused: " << text.substr(0, 60);
                return 0;
            }
            main->StartGame();
            world->StepSeconds(0.6, kBotDt);
            LevelBot bot(*world, *main, *controller, *objects.camera, kBotDt);
            auto outcome = bot.Play();
            EXPECT_NE(outcome, LevelBot::Outcome::Stuck) << "day level deal " << deal;
            wins += outcome == LevelBot::Outcome::Won;
            main->ClearLevel();
            world->StepFrames(1, kBotDt);
        }
        return wins;
    }
    static int EnvInt(const char* name, int fallback) {
        const char* v = std::getenv(name);
        // Unset and empty both give the fallback. Text that is not a number reads as 0, so
        // ZORVIK_BOT_ALL=yes leaves the full run off.
        return v && *v ? std::atoi(v) : fallback;
    }
};
}  // namespace

// The early levels must be won by a careful player; the rest are sampled and reported by band
// (ZORVIK_BOT_ALL=1 plays every level, ZORVIK_BOT_DEALS sets the deals per level).
TEST_F(BotTest, WinsTheEarlyLevelsAndReportsWinRatesByBand) {
    const bool all = EnvInt("ZORVIK_BOT_ALL", 0) != 0;
    // At least one deal, since the rate is divided by this number.
    const int deals = std::max(1, EnvInt("ZORVIK_BOT_DEALS", 2));
    std::map<int, double> rates;
    for (int number = 1; number <= 738; ++number) {
        // The sample is levels 1 to 25 and then every 25th, 50 to 725: 53 levels in all.
        if (!all && number > 25 && number % 25 != 0) continue;
        rates[number] = static_cast<double>(PlayLevel(number, deals)) / deals;
        if (number <= 10) {
            // Not one deal may be lost here, while levels 11 to 25 only count towards the average
            // below.
            EXPECT_EQ(rates[number], 1.0) << "level " << number;
        }
    }
    double early = 0;
    int earlyCount = 0;
    for (auto [n, r] : rates)
        if (n <= 25) {
            early += r;
            ++earlyCount;
        }
    // With the default two deals this is 50 games, of which at most two may be lost: 48/50 is
    // 0.96, 47/50 is 0.94.
    EXPECT_GE(early / earlyCount, 0.95);

    std::printf("| levels | played | bot win rate | worst level |\n|---|---|---|---|\n");
    for (auto [lo, hi] : kBands) {
        // Each level weighs the same in the band's mean. In a sampled run the band 26-50 rests on
        // level 50 alone.
        double sum = 0, worst = 1;
        int count = 0;
        for (auto [n, r] : rates)
            if (n >= lo && n <= hi) {
                sum += r;
                worst = std::min(worst, r);
                ++count;
            }
        if (count)
            std::printf("| %d-%d | %d | %.1f %% | %.1f %% |\n", lo, hi, count, 100 * sum / count,
                        100 * worst);
    }
    std::printf("%d seeded deals per level, taps only, through the game's own rules.\n", deals);
}

// The day levels of the month content stand at mid-game difficulty: the careful player wins most of
// them, but not nearly all like an early level (ZORVIK_BOT_ALL=1 plays every day).
TEST_F(BotTest, DayLevelsOfTheMonthContentAreOfMidGameDifficulty) {
    const bool all = EnvInt("ZORVIK_BOT_ALL", 0) != 0;
    const int deals = std::max(1, EnvInt("ZORVIK_BOT_DEALS", 2));
    int played = 0, wins = 0;
    uint64_t seed = 0;
    for (int year = 2026; year <= 2029; ++year)
        for (int month = 1; month <= 12; ++month) {
            char name[32];
            std::snprintf(name, sizeof name, "data/daily/%04d-%02d.json", year, month);
            std::ifstream in(originalAssets + "/" + name);
            // A month without a file is skipped; the check on played below catches the case where
            // none is found.
            if (!in) continue;
            const auto asset = nlohmann::json::parse(in);
            const auto& levels = asset.at("textAssets");
            for (size_t day = 0; day < levels.size(); ++day) {
                // The sample takes March, June, September and December, and in them day indices 0,
                // 6, 12 and so on, which are the 1st, 7th, 13th, 19th, 25th and 31st.
                if (!all && (month % 3 != 0 || day % 6 != 0)) continue;
                const std::chrono::year_month_day date{std::chrono::year{year},
                                                       std::chrono::month{static_cast<unsigned>(month)},
                                                       std::chrono::day{static_cast<unsigned>(day + 1)}};
                // The seed grows only for days that are played, so a day gets another deal in a
                // full run than in a sampled one.
                wins += PlayDailyLevel(levels[day].get<std::string>(), date, deals, ++seed);
                played += deals;
            }
        }
    // Stops before the division below could run with zero deals.
    ASSERT_GT(played, 0);
    const double rate = static_cast<double>(wins) / played;
    std::printf("day levels: %d deals, bot win rate %.1f %%\n", played, 100 * rate);
    EXPECT_GE(rate, 0.55);
    // The upper limit matters as much as the lower one: day levels that are too easy also fail.
    EXPECT_LE(rate, 0.97);
}
