/*
 * Sets up and plays an unattended run of levels by the bot. The command line fills a BotOptions,
 * the store is emptied and given the level to start from, and a loop then steps the engine until
 * the levels asked for are done, one fails or the application quits. Results arrive through the
 * bot's onLevelDone event during a step, and each becomes one line of text. The data directory has
 * to be chosen before the store is prepared, because preparing it deletes all preferences.
 */
#include "app/bot/bot_run.h"

#include <cmath>
#include <cstdio>
#include <vector>

#include "foundation/data.h"
#include "foundation/upgrade_variable.h"
#include "foundation/variable_assets.h"
#include "platform/content/content_library.h"
#include "platform/core/application.h"
#include "platform/core/scene_manager.h"
#include "platform/core/time.h"
#include "platform/prefs/player_prefs.h"

namespace rm::app {
namespace {
/// Frames one level may run at most, whatever the clock does (a pause would hold game time).
constexpr long kFramesPerLevel = 60L * 60 * 20;

// To the cent: a level's pay raised by a share (x1.3) sums to 53.0001 in floats.
double Cents(float amount) {
    // 53.0001 becomes 5300.01, rounds to 5300 and comes back as 53.
    const double cents = std::round(static_cast<double>(amount) * 100) / 100;
    // Rounding -0.004 gives a negative zero, which compares equal to 0 and is replaced here, so
    // SignedMoney shows "+0".
    return cents == 0 ? 0.0 : cents;  // never "-0"
}
std::string Money(float amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", Cents(amount));
    return text;
}
// "+96", "-43", "+0": the sign once, whichever way the money went.
std::string SignedMoney(float amount) { return Cents(amount) < 0 ? Money(amount) : "+" + Money(amount); }
}  // namespace

// FIRST and LAST are written only once the whole text has passed, so a bad range leaves the
// caller's values as they were.
std::string ParseLevelRange(const std::string& text, long& first, long& last) {
    const auto dash = text.find('-');
    long a = 0, b = 0;
    // With no dash, substr takes the whole text, so "5" is read here and then stands for both
    // ends.
    if (std::string why = CommandLine::ParseInt(text.substr(0, dash), 1, 100000, a); !why.empty())
        return "expected A-B with levels from 1 (as in 1-5): " + why;
    b = a;
    if (dash != std::string::npos)
        if (std::string why = CommandLine::ParseInt(text.substr(dash + 1), 1, 100000, b);
            !why.empty())
            return "expected A-B with levels from 1 (as in 1-5): " + why;
    if (b < a) return "the last level comes before the first";
    first = a;
    last = b;
    return "";
}

void AddBotFlags(CommandLine& cl, BotOptions& o) {
    cl.AddSwitch("--bot", "let the bot play, through the pointer, from a fresh store",
                 [&o] { o.enabled = true; });
    cl.AddValue("--levels", "A-B",
                "with --bot: play stored levels A to B, one line each, then exit",
                [&o](const std::string& v) {
                    std::string why = ParseLevelRange(v, o.first, o.last);
                    // Tells an explicit "1-1" from the defaults, which hold the same numbers.
                    if (why.empty()) o.levelsGiven = true;
                    return why;
                });
}

bool ChooseBotDataDir(RunOptions& run) { return UseFreshDataDir(run, "--bot"); }

void PrepareBotStore(long first, const ContentLibrary* library) {
    PlayerPrefs::DeleteAll();
    // A start at level 1 skips this, leaving Level as the only value written here after the wipe.
    if (first > 1) {
        std::vector<Ref<UpgradeVariable>> upgrades;
        Ref<FloatVariable> money;
        if (library) {
            for (const auto& [name, asset] : library->assets())
                if (auto* upgrade = dynamic_cast<UpgradeVariable*>(asset.get())) upgrades.emplace_back(upgrade);
            money = library->FindAsset<FloatVariable>(Data::TotalCurrency);
        }
        Data::InitializePreferences(upgrades, money);
    }
    // Written after the first-run values, so that FIRST is what stays under this key.
    PlayerPrefs::SetInt(Data::Level, static_cast<int>(first));
    // At once: the first-run values above must never reach the file without the level.
    PlayerPrefs::Flush();
}

std::string FormatLevelLine(const BotLevelResult& r) {
    char line[400];
    if (r.completed)
        std::snprintf(line, sizeof line,
                      "Level %d: completed in %.1f s, money %s (total %s), xp %g, bullets fired "
                      "%lld hit %lld, upgrades %d",
                      r.level, r.seconds, SignedMoney(r.moneyEarned).c_str(), Money(r.totalMoney).c_str(),
                      static_cast<double>(r.xp), static_cast<long long>(r.fired),
                      static_cast<long long>(r.hits), r.upgradesBought);
    else
        std::snprintf(
            line, sizeof line,
            "Level %d: failed (%s) after %.1f s, bullets fired %lld hit %lld, upgrades %d",
            r.level, r.failure.c_str(), r.seconds, static_cast<long long>(r.fired),
            static_cast<long long>(r.hits), r.upgradesBought);
    // Only a level with magnet control (the main game's) says how much of it showed the runner.
    std::string text = line;
    if (r.magnetFrames > 0) text += ", runner in view " + std::to_string(r.RunnerInViewPercent()) + "%";
    return text;
}

int RunBotLevels(Engine& engine, Bot& bot, const BotOptions& o, const LineSink& sink, double step) {
    // An empty sink falls back to stdout, flushed per line so that progress shows at once even
    // through a pipe.
    const LineSink print = sink ? sink : [](const std::string& line) {
        std::printf("%s\n", line.c_str());
        std::fflush(stdout);
    };
    long done = 0;
    bool failed = false;
    // Both ends count: 3 to 5 is three levels.
    const long levels = o.last - o.first + 1;
    // The callback refers to this function's locals, so it must not be called after the return.
    const Subscription lines = bot.onLevelDone.Subscribe([&](const BotLevelResult& r) {
        print(FormatLevelLine(r));
        ++done;
        if (!r.completed) failed = true;
    });
    long frames = 0;
    long doneBefore = 0;
    while (done < levels && !failed && !Application::isQuitRequested()) {
        engine.Step(step);
        // The step above may have finished a level through the callback; the next one then gets a
        // full frame allowance.
        if (done != doneBefore) {
            doneBefore = done;
            frames = 0;
        }
        if (++frames > kFramesPerLevel) {
            BotLevelResult r;
            // The level under way: for a run from 3 with one level done, this is 4.
            r.level = static_cast<int>(o.first + done);
            r.failure = "no result after " + std::to_string(kFramesPerLevel) + " frames";
            print(FormatLevelLine(r));
            failed = true;
        }
    }
    // A load error outranks the level results, so it gives 3 even when a level has also failed.
    if (!SceneManager::lastLoadError().empty()) return 3;
    // Quitting early leaves DONE short of LEVELS and counts as a failure too.
    return failed || done < levels ? 1 : 0;
}

}  // namespace rm::app
