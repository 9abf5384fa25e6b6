/*
 * Plays many simulated players, each in a forked child process, and gathers their results into one
 * CSV file and a printed table. A child sends its rows as CSV text through a pipe; the parent
 * polls the pipes, turns complete lines back into rows, reaps a child at end of file and gives the
 * freed slot to the next player. Rows arrive in whatever order the processes produce them, so they
 * are sorted before the file is written. The command-line flags fill the options that the run
 * reads, and the shard numbers among them choose which players this process takes.
 */
#include "app/balance/balance_run.h"

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <thread>
#include <vector>

#include "app/balance/balance_player.h"
#include "app/balance/balance_table.h"
#include "platform/content/content_library.h"
#include "platform/core/regular_file.h"

namespace rm::app {
namespace {

/// The processors this process may run on: its affinity, which a batch scheduler's allocation or
/// taskset narrows to fewer than the machine has (on a 64-core node given 16, 64 players at once
/// would share 16 processors).
long UsableProcessors() {
#if defined(__linux__) && !defined(__EMSCRIPTEN__)
    cpu_set_t set;
    CPU_ZERO(&set);
    // A failed call or an empty set falls through to the hardware count below.
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
#endif
    // hardware_concurrency may return 0 when the count is unknown. The floor of 1 lets RunBalance
    // start at least one worker.
    return std::max(1u, std::thread::hardware_concurrency());
}

/// In the player's own process: plays the levels and writes one CSV line per level to OUT.
[[noreturn]] void PlayOnePlayer(long player, const BotOptions& levels, const RunOptions& run,
                                const std::shared_ptr<ContentLibrary>& library, int out) {
    // Quiet: the parent shows progress; only the rows leave this process.
    const int null = open("/dev/null", O_WRONLY);
    // OUT is a descriptor of its own, so the rows still reach the parent after both standard
    // streams are redirected.
    if (null >= 0) {
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        close(null);
    }
    // The player's return code becomes the exit status of the process, which the parent reads
    // through waitpid: anything but 0 is listed as a fault.
    const int code = PlayBalancePlayer(player, levels, run, library, BalanceStoreFolder(), [out](const BalanceRow& row) {
        const std::string line = ToCsvLine(row) + "\n";
        // write may take just part of a line, so the loop goes on from the first byte not yet
        // sent.
        for (std::size_t done = 0; done < line.size();) {
            const ssize_t n = write(out, line.data() + done, line.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
    });
    close(out);
    // _exit skips atexit handlers, static destructors and stdio flushing, since the child holds
    // copies of the parent's state that the parent itself still has to clean up.
    _exit(code);
}

// One running child as the parent sees it: the process to reap, the read end of its pipe, and the
// player it plays.
struct Worker {
    pid_t pid = -1;
    int fd = -1;
    long player = 0;
    std::string pending;  // a line not yet complete
};

// The time left assumes that the remaining levels take the average so far: 40 of 100 levels in 20
// s is 0.5 s each, so 30 s are left. Before the first row there is no average, and 0 is shown.
void Progress(long playersDone, long players, long levelsDone, long levels,
              std::chrono::steady_clock::time_point start, bool final) {
    const double elapsed =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double left =
        levelsDone > 0 ? elapsed / static_cast<double>(levelsDone) * static_cast<double>(levels - levelsDone) : 0;
    // On a terminal the carriage return redraws one line in place, and the newline comes with the
    // final call. In a redirected stream each report gets its own line.
    const bool tty = isatty(STDERR_FILENO);
    std::fprintf(stderr, "%sbalance: players %ld/%ld, levels %ld/%ld, %.0f s, about %.0f s left%s",
                 tty ? "\r" : "", playersDone, players, levelsDone, levels, elapsed, left,
                 tty && !final ? "" : "\n");
    std::fflush(stderr);
}

// N is read first because it is the upper bound for K: "2/8" gives n = 8, then 2 is checked
// against 1 to 8. The options change only after both numbers pass, so a refused text leaves them
// as they were. An empty result means success.
std::string ParseShard(const std::string& text, BalanceOptions& o) {
    const std::size_t slash = text.find('/');
    if (slash == std::string::npos) return "expected K/N, as in 2/8";
    long k = 0, n = 0;
    if (!CommandLine::ParseInt(text.substr(slash + 1), 1, 100000, n).empty())
        return "expected K/N with N a whole number from 1 to 100000";
    if (!CommandLine::ParseInt(text.substr(0, slash), 1, n, k).empty())
        return "expected K/N with K from 1 to N";
    o.shard = k;
    o.shards = n;
    o.shardGiven = true;
    return "";
}

}  // namespace

// The callbacks hold O by reference, so it must outlive the parsing done through CL.
void AddBalanceFlags(CommandLine& cl, BalanceOptions& o) {
    cl.AddSwitch("--balance",
                 "play many simulated players through --levels (default 1-30) and report the economy",
                 [&o] { o.enabled = true; });
    cl.AddValue("--players", "N", "with --balance: how many players (default 20)",
                [&o](const std::string& v) { return CommandLine::ParseInt(v, 1, 100000, o.players); });
    // Without this flag jobs stays 0, which RunBalance replaces with the processor count. The
    // range starts at 1, so 0 cannot be typed.
    cl.AddValue("--jobs", "N", "with --balance: players playing at once (default: one per processor the run may use)",
                [&o](const std::string& v) { return CommandLine::ParseInt(v, 1, 1024, o.jobs); });
    cl.AddValue("--csv", "FILE",
                "with --balance: where the rows go (default balance.csv, which is never written over "
                "without --force)",
                [&o](const std::string& v) {
                    if (v.empty()) return std::string("expected a file name");
                    o.csv = v;
                    o.csvGiven = true;
                    return std::string();
                });
    cl.AddValue("--shard", "K/N", "with --balance: play only players K, K+N, K+2N ... (K from 1 to N), one machine's part of a run on N",
                [&o](const std::string& v) { return ParseShard(v, o); });
    cl.AddValues("--balance-merge", "FILE", "join the CSVs of a run's shards into --csv as one run writes it, and exit",
                 [&o](const std::string& v) {
                     if (v.empty()) return std::string("expected a file name");
                     o.merge.push_back(v);
                     return std::string();
                 });
    cl.AddSwitch("--force", "with --balance: write over the default CSV when it is there already",
                 [&o] { o.force = true; });
}

// The result depends on nothing but the pair, so a player keeps the same seed however the run is
// split into shards or jobs. The arithmetic is unsigned, where overflow wraps around by
// definition.
uint32_t PlayerSeed(long long seed, long player) {
    // splitmix64 over the pair, so neighbouring players and seeds are unrelated.
    uint64_t z = static_cast<uint64_t>(seed) * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(player);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    // The last shift folds high bits into the low 32, which are the ones kept.
    return static_cast<uint32_t>(z ^ (z >> 31));
}

int RunBalance(const BalanceOptions& o, const BotOptions& levels, const RunOptions& run,
               const std::shared_ptr<ContentLibrary>& library) {
    std::error_code ec;
    // With an error code passed in, exists returns false on failure instead of throwing, and the
    // open below then reports the reason.
    if (!o.csvGiven && !o.force && std::filesystem::exists(o.csv, ec)) {
        std::fprintf(stderr,
                     "railmag-headless: %s is there already, from another run; name it with --csv to write over "
                     "it, another file with --csv FILE, or give --force\n",
                     o.csv.c_str());
        return 2;
    }
    std::string why;
    // The file is opened before any player starts, so an unusable path costs no playing time.
    std::FILE* csv = OpenRegularFileForWriting(o.csv, false, why);
    if (!csv) {
        std::fprintf(stderr, "railmag-headless: --csv %s cannot be written (%s)\n", o.csv.c_str(), why.c_str());
        return 2;
    }
    const long jobs = o.jobs > 0 ? o.jobs : UsableProcessors();
    const long levelCount = levels.last - levels.first + 1;
    // This machine's players: every one, or with --shard K/N those from K in steps of N.
    const long players = o.players >= o.shard ? (o.players - o.shard) / o.shards + 1 : 0;
    // For 20 players and shard 3/8 the count above is (20 - 3) / 8 + 1 = 3: players 3, 11 and 19.
    // A shard number beyond the last player gives 0, and the loop below is then skipped.
    const long totalLevels = levelCount * players;
    const auto start = std::chrono::steady_clock::now();
    std::fprintf(stderr, "balance: %ld players, %ld at once\n", players, std::min(jobs, std::max(players, 1L)));
    // fork copies stdio buffers, so pending text is sent out first and no child inherits it.
    std::fflush(stdout);
    std::fflush(stderr);

    std::vector<BalanceRow> rows;
    std::vector<Worker> workers;
    std::vector<std::string> faults;
    long next = o.shard, playersDone = 0;
    auto lastShown = start;
    while (next <= o.players || !workers.empty()) {
        while (next <= o.players && static_cast<long>(workers.size()) < jobs) {
            int pipeFds[2];
            // A failed pipe or fork leaves just the inner loop. NEXT has not moved, so the same
            // player is tried again on the next pass, after poll has waited for running players or
            // its timeout.
            if (pipe(pipeFds) != 0) break;
            const pid_t pid = fork();
            if (pid == 0) {
                close(pipeFds[0]);
                // fork also copied the read ends of the other players' pipes. While such a copy
                // stays open, a writer on that pipe gets no broken-pipe error when the parent goes
                // away.
                for (const Worker& w : workers) close(w.fd);
                PlayOnePlayer(next, levels, run, library, pipeFds[1]);
            }
            // read reports end of file only when no copy of the write end is open. The parent must
            // drop its own, before the next fork can copy it, or a finished player would go
            // unnoticed.
            close(pipeFds[1]);
            if (pid < 0) {
                close(pipeFds[0]);
                break;
            }
            workers.push_back({pid, pipeFds[0], next, {}});
            next += o.shards;
        }
        // Rebuilt on each pass as workers come and go: fds[i] belongs to workers[i].
        std::vector<pollfd> fds;
        for (const Worker& w : workers) fds.push_back({w.fd, POLLIN, 0});
        // The one-second limit keeps progress showing while the players are silent. A negative
        // result, as when a signal interrupts the wait, starts the pass again.
        if (poll(fds.data(), fds.size(), 1000) < 0) continue;
        // Going backwards, erasing worker i moves only workers already handled, so the lower
        // indexes still match FDS.
        for (std::size_t i = fds.size(); i-- > 0;) {
            if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            Worker& w = workers[i];
            char buffer[4096];
            const ssize_t n = read(w.fd, buffer, sizeof buffer);
            if (n > 0) {
                w.pending.append(buffer, static_cast<std::size_t>(n));
                // One read may hold several lines or end inside one. Complete lines are taken here
                // and the rest waits for the next read; a line that FromCsvLine refuses is left
                // out.
                for (auto nl = w.pending.find('\n'); nl != std::string::npos; nl = w.pending.find('\n')) {
                    BalanceRow row;
                    if (FromCsvLine(w.pending.substr(0, nl), row)) rows.push_back(row);
                    w.pending.erase(0, nl + 1);
                }
                continue;
            }
            // The player's process is done: its pipe closed.
            close(w.fd);
            int status = 0;
            // Reaps the child, so that no zombie stays behind, and fetches its exit status.
            waitpid(w.pid, &status, 0);
            // A player that stopped is noted and the run goes on; the rows it had already sent are
            // kept.
            if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
                char stopped[160];
                std::snprintf(stopped, sizeof stopped, "player %ld (profile seed %u) stopped: %s %d", w.player,
                              PlayerSeed(run.seed, w.player),
                              WIFEXITED(status) ? "exit" : "signal",
                              WIFEXITED(status) ? WEXITSTATUS(status) : WTERMSIG(status));
                faults.push_back(stopped);
            }
            workers.erase(workers.begin() + static_cast<long>(i));
            ++playersDone;
        }
        const auto now = std::chrono::steady_clock::now();
        if (now - lastShown > std::chrono::seconds(1)) {
            lastShown = now;
            Progress(playersDone, players, static_cast<long>(rows.size()), totalLevels, start, false);
        }
    }
    Progress(playersDone, players, static_cast<long>(rows.size()), totalLevels, start, true);

    std::sort(rows.begin(), rows.end(), [](const BalanceRow& a, const BalanceRow& b) {
        return a.player != b.player ? a.player < b.player : a.level < b.level;
    });
    BalanceRunInfo info;
    info.build = run.build;
    info.seed = run.seed;
    info.firstLevel = levels.first;
    info.lastLevel = levels.last;
    // The player count of the whole run, not of this shard, so the shards of one run state the
    // same number.
    info.players = o.players;
    info.tuning = o.tuning;
    std::fprintf(csv, "%s", BalanceCsvPreamble(info).c_str());
    std::fprintf(csv, "%s\n", BalanceCsvHeader().c_str());
    for (const BalanceRow& r : rows) std::fprintf(csv, "%s\n", ToCsvLine(r).c_str());
    // fclose flushes what is still buffered, so a failure of that last write shows in its result.
    const bool written = std::fclose(csv) == 0;
    std::printf("%s", FormatBalanceTable(rows).c_str());
    if (o.shards > 1)
        std::printf("balance: shard %ld/%ld, %ld of %ld players, %zu level rows in %s\n", o.shard, o.shards, players,
                    o.players, rows.size(), o.csv.c_str());
    else
        std::printf("balance: %ld players, %zu level rows in %s\n", o.players, rows.size(), o.csv.c_str());
    for (const std::string& f : faults) std::fprintf(stderr, "balance: %s\n", f.c_str());
    // A file that could not be written outranks stopped players: the code is 2 even when there are
    // faults.
    if (!written) {
        std::fprintf(stderr, "railmag-headless: --csv %s could not be written\n", o.csv.c_str());
        return 2;
    }
    return faults.empty() ? 0 : 1;
}

}  // namespace rm::app
