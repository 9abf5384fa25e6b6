/*
 * Runs the text through nlohmann's SAX parser with a handler that keeps no values, just a stack of
 * the containers now open. Value events advance the index of an open array and key events name the
 * member; at an error the stack, outermost first, becomes the pointer. Good text never reaches
 * parse_error, so the pointer stays empty.
 */
#include "platform/content/syntax_error_pointer.h"

#include <vector>

#include <nlohmann/json.hpp>

namespace rm {
namespace {

/// Follows the reader through objects and arrays; on the error the open containers name the place.
class PlaceTracker : public nlohmann::json_sax<nlohmann::json> {
public:
    bool null() override { return Value(); }
    bool boolean(bool) override { return Value(); }
    bool number_integer(number_integer_t) override { return Value(); }
    bool number_unsigned(number_unsigned_t) override { return Value(); }
    bool number_float(number_float_t, const string_t&) override { return Value(); }
    bool string(string_t&) override { return Value(); }
    bool binary(binary_t&) override { return Value(); }
    bool start_object(std::size_t) override {
        // Counted before the push, so that the new container advances its parent's index and not
        // its own.
        Value();
        open_.push_back({false, -1, {}});
        return true;
    }
    bool key(string_t& k) override {
        open_.back().key = k;
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override {
        Value();
        open_.push_back({true, -1, {}});
        return true;
    }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        for (const Open& o : open_) {
            // An array still at -1 failed before its first element and adds no token: {"a":[}
            // gives "/a".
            if (o.isArray && o.index >= 0) pointer += "/" + std::to_string(o.index);
            else if (!o.isArray && !o.key.empty()) pointer += "/" + Escaped(o.key);
        }
        return false;
    }

    std::string pointer;

private:
    struct Open {
        bool isArray;
        long index;       // of the element being read
        std::string key;  // of the member being read
    };
    bool Value() {
        // Indexes start at -1, so the first element gets 0. In [7, 8 x the 8 moves the index to 1
        // and the error reads "/1".
        if (!open_.empty() && open_.back().isArray) ++open_.back().index;
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }
    static std::string Escaped(const std::string& key) {
        std::string out;
        // The same escapes as ReadContext::Pointer, so both spell a place alike.
        for (char c : key) out += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
        return out;
    }
    std::vector<Open> open_;
};

}  // namespace

std::string PointerAtSyntaxError(const std::string& text) {
    PlaceTracker tracker;
    nlohmann::json::sax_parse(text, &tracker);
    return tracker.pointer;
}

}  // namespace rm
