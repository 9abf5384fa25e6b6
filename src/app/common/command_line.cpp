/*
 * Turns argv into calls on callbacks that the program registered beforehand. The Add functions
 * fill one table of flags; Parse looks each argument up in it and runs the flag's callback at
 * once, and Usage prints the same table. Since callbacks run as their flags are met, an error
 * further along leaves the earlier ones applied, so parsed settings count only after Result::Run.
 * ParseForRun turns the result into output and an exit code.
 */
#include "app/common/command_line.h"

#include "app/common/build_version.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "app/common/mode_flags.h"

namespace rm::app {

CommandLine::CommandLine(std::string program, std::string summary)
    : program_(std::move(program)), summary_(std::move(summary)) {
    // These two are in the table for Usage and Knows; Parse returns before it would look them up,
    // so their empty callbacks do not run.
    flags_.push_back({"--help", "", "show this help and exit", Flag::Switch, nullptr, [] {}});
    flags_.push_back({"--version", "", "show the version and exit", Flag::Switch, nullptr, [] {}});
}

void CommandLine::AddValue(std::string name, std::string valueName, std::string help,
                           std::function<std::string(const std::string&)> parse) {
    flags_.push_back({std::move(name), std::move(valueName), std::move(help), Flag::Value, std::move(parse), nullptr});
}

void CommandLine::AddSwitch(std::string name, std::string help, std::function<void()> set) {
    flags_.push_back({std::move(name), "", std::move(help), Flag::Switch, nullptr, std::move(set)});
}

void CommandLine::AddValues(std::string name, std::string valueName, std::string help,
                            std::function<std::string(const std::string&)> parse) {
    flags_.push_back({std::move(name), std::move(valueName), std::move(help), Flag::Values, std::move(parse), nullptr});
}

void CommandLine::AddOptionalValue(std::string name, std::string valueName, std::string help,
                                   std::function<std::string(const std::string&)> parse) {
    flags_.push_back({std::move(name), std::move(valueName), std::move(help), Flag::OptionalValue, std::move(parse), nullptr});
}

CommandLine::Result CommandLine::Parse(int argc, char** argv) {
    given_.clear();
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        std::string inlineValue;
        bool hasInline = false;
        // Only an argument starting with "--" is split, and at its first '=': "--name=a=b" gives
        // the flag "--name" and the value "a=b".
        if (auto eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            inlineValue = arg.substr(eq + 1);
            arg = arg.substr(0, eq);
            hasInline = true;
        }
        // Help and version end the parse where they stand: a bad flag before them is still
        // reported, one after them is not reached.
        if (arg == "--help" || arg == "-h") return Result::Help;
        if (arg == "--version") return Result::Version;
        const Flag* flag = nullptr;
        for (const Flag& f : flags_)
            if (f.name == arg) flag = &f;
        if (!flag) {
            error_ = "unknown flag '" + arg + "' (see --help)";
            return Result::Error;
        }
        // Recorded before the value is checked, and once per occurrence, so Given is true even for
        // a flag whose value was refused.
        given_.push_back(arg);
        if (flag->kind == Flag::Switch) {
            if (hasInline) { error_ = "flag " + arg + " takes no value"; return Result::Error; }
            flag->set();
            continue;
        }
        // With an inline value this branch is skipped and the flag takes just that one value
        // through the code below.
        if (flag->kind == Flag::Values && !hasInline) {
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error_ = "flag " + arg + " needs a value (" + flag->valueName + " ...)";
                return Result::Error;
            }
            // Only "--" ends the list, so "-5" is still a value. The index stops on the last value
            // taken, and the outer loop then moves on to the next flag.
            while (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
                const std::string value = argv[++i];
                if (std::string why = flag->parse(value); !why.empty()) {
                    error_ = "bad value '" + value + "' for " + arg + ": " + why;
                    return Result::Error;
                }
            }
            continue;
        }
        std::string value;
        // The inline form is the way to pass a value that itself starts with "--", and "--name="
        // passes an empty text to the parser.
        if (hasInline) {
            value = inlineValue;
        } else if (i + 1 < argc && std::string(argv[i + 1]).rfind("--", 0) != 0) {
            value = argv[++i];
        } else if (flag->kind == Flag::OptionalValue) {
            value = "";
        } else {
            error_ = "flag " + arg + " needs a value (" + flag->valueName + ")";
            return Result::Error;
        }
        if (std::string why = flag->parse(value); !why.empty()) {
            error_ = "bad value '" + value + "' for " + arg + ": " + why;
            return Result::Error;
        }
    }
    // A flag that belongs to a mode (mode_flags.cpp) is refused without it.
    if (std::string why = ModeFlagFault(*this); !why.empty()) {
        error_ = why;
        return Result::Error;
    }
    return Result::Run;
}

std::string CommandLine::VersionLine() const { return program_ + " " + VersionText() + "\n"; }

bool CommandLine::Given(const std::string& name) const {
    for (const std::string& g : given_)
        if (g == name) return true;
    return false;
}

bool CommandLine::Knows(const std::string& name) const {
    for (const Flag& f : flags_)
        if (f.name == name) return true;
    return false;
}

std::string CommandLine::Usage() const {
    std::ostringstream out;
    out << "usage: " << program_ << " [flags]\n" << summary_ << "\n\nflags:\n";
    for (const Flag& f : flags_) {
        std::string left = f.name;
        if (f.kind == Flag::Value) left += " " + f.valueName;
        if (f.kind == Flag::OptionalValue) left += " [" + f.valueName + "]";
        if (f.kind == Flag::Values) left += " " + f.valueName + "...";
        out << "  " << left;
        // Pads the left column to 24 characters: "--help" gets 18 blanks. A longer entry gets
        // none, and the single blank below still separates it from its help.
        for (std::size_t n = left.size(); n < 24; ++n) out << ' ';
        out << " " << f.help << "\n";
    }
    return out.str();
}

std::string CommandLine::ParseDouble(const std::string& text, double min, double max, double& out) {
    // Decimal only: strtod would also take "0x10", "inf", "nan" and leading blanks.
    if (text.empty() || text.find_first_not_of("0123456789.eE+-") != std::string::npos ||
        text.find_first_of("0123456789") == std::string::npos)
        return "expected a number";
    char* end = nullptr;
    errno = 0;
    const double v = std::strtod(text.c_str(), &end);
    // The character check lets texts such as "1-2" or "1e" through; strtod stops early on them and
    // the end test refuses them. A value too large for a double, such as "1e999", is caught by
    // errno, which is why it is cleared first.
    if (errno != 0 || *end != '\0') return "expected a number";
    // Both bounds are allowed, and OUT is written only on success, so a default held there
    // survives a refused value.
    if (!(v >= min && v <= max)) {
        std::ostringstream s;
        s << "expected a number from " << min << " to " << max;
        return s.str();
    }
    out = v;
    return "";
}

std::string CommandLine::ParseInt(const std::string& text, long long min, long long max, long long& out) {
    // Tested apart because strtoll returns 0 for an empty text and leaves end on the terminator,
    // which would pass as a valid 0.
    if (text.empty()) return "expected a whole number";
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text.c_str(), &end, 10);
    // A number beyond 64 bits sets errno and is refused here instead of being clamped, while "1.5"
    // fails because reading stops at the point.
    if (errno != 0 || *end != '\0') return "expected a whole number";
    if (v < min || v > max) return "expected a whole number from " + std::to_string(min) + " to " + std::to_string(max);
    out = v;
    return "";
}

// Help and version return an exit code of 0, so the caller must test whether the optional holds a
// value, not whether that value is nonzero.
std::optional<int> ParseForRun(CommandLine& cl, int argc, char** argv) {
    switch (cl.Parse(argc, argv)) {
        case CommandLine::Result::Help: std::fputs(cl.Usage().c_str(), stdout); return 0;
        case CommandLine::Result::Version: std::fputs(cl.VersionLine().c_str(), stdout); return 0;
        case CommandLine::Result::Error:
            std::fprintf(stderr, "%s: %s\n", cl.program().c_str(), cl.error().c_str());
            return 2;
        case CommandLine::Result::Run: break;
    }
    return std::nullopt;
}

}  // namespace rm::app
