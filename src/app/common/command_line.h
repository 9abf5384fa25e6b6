#pragma once
// A small command-line reader shared by the front ends: named flags with typed values, --help,
// --version, and errors that name the flag (exit code 2).

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rm::app {

class CommandLine {
public:
    explicit CommandLine(std::string program, std::string summary);

    /// A flag with a value, parsed by PARSE (which returns an error text or "").
    void AddValue(std::string name, std::string valueName, std::string help,
                  std::function<std::string(const std::string&)> parse);
    /// A flag without a value.
    void AddSwitch(std::string name, std::string help, std::function<void()> set);
    /// One or more bare arguments after the flag (as in "--balance-merge A.csv B.csv"), each
    /// handed to PARSE in turn.
    void AddValues(std::string name, std::string valueName, std::string help,
                   std::function<std::string(const std::string&)> parse);
    /// An optional bare argument after a switch (as in "--validate [path]").
    void AddOptionalValue(std::string name, std::string valueName, std::string help,
                          std::function<std::string(const std::string&)> parse);

    enum class Result { Run, Help, Version, Error };
    /// Reads ARGV; on Error the message names the flag and what was wrong.
    Result Parse(int argc, char** argv);
    const std::string& error() const { return error_; }
    /// True when the last Parse met flag NAME; Knows: when NAME is one of this program's flags.
    bool Given(const std::string& name) const;
    bool Knows(const std::string& name) const;
    std::string Usage() const;
    /// "railmag 0.1 (4eb318b)": what --version prints.
    std::string VersionLine() const;
    /// The program's name, as messages start ("railmag").
    const std::string& program() const { return program_; }

    // Value parsers for the common kinds.
    static std::string ParseDouble(const std::string& text, double min, double max, double& out);
    /// A whole number from MIN to MAX into OUT (64 bits wide on every platform, the browser's too).
    static std::string ParseInt(const std::string& text, long long min, long long max, long long& out);
    template <class Int>
    static std::string ParseInt(const std::string& text, long long min, long long max, Int& out) {
        long long v = 0;
        std::string why = ParseInt(text, min, max, v);
        if (why.empty()) out = static_cast<Int>(v);
        return why;
    }

private:
    struct Flag {
        std::string name, valueName, help;
        enum Kind { Value, Switch, OptionalValue, Values } kind;
        std::function<std::string(const std::string&)> parse;
        std::function<void()> set;
    };
    std::string program_, summary_, error_;
    std::vector<Flag> flags_;
    std::vector<std::string> given_;
};

/// Parses ARGV for a program's main: nothing when the run goes on; else its exit code, after
/// --help's usage or --version's line on stdout (0), or "PROGRAM: what was wrong" on stderr (2).
std::optional<int> ParseForRun(CommandLine& cl, int argc, char** argv);

}  // namespace rm::app
