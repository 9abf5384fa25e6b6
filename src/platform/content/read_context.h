#pragma once
// ReadContext: the state of reading content JSON into objects. It knows which file and which
// JSON pointer is being read, collects every error found (reading goes on after one, so a file
// shows all its faults at once), and holds the references that can only be resolved once the
// whole tree exists.

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace rm {

class Asset;
class GameObject;
class TypeRegistry;

using Json = nlohmann::json;

/// One fault in a content file: "<file>: <pointer>: <message>".
struct ContentError {
    std::string file;
    std::string pointer;  // a JSON pointer ("/objects/3/components/1/capacity"); "" is the root
    std::string message;
    std::string ToString() const;
};

/// Joins errors one per line.
std::string FormatErrors(const std::vector<ContentError>& errors);

/// What a reference names, looked up once the tree being read is complete.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    /// The object at PATH ("Player/GunHolder/Gun1", from a root of the scene or template being
    /// read). Null with WHY set when nothing or more than one object matches.
    virtual GameObject* FindObject(std::string_view path, std::string& why) = 0;
    /// The root of template NAME, or null with WHY set.
    virtual GameObject* FindTemplate(std::string_view name, std::string& why) = 0;
    /// Asset NAME, or null with WHY set.
    virtual Asset* FindAsset(std::string_view name, std::string& why) = 0;
};

class ReadContext {
public:
    explicit ReadContext(const TypeRegistry& registry, std::string file = {});

    const TypeRegistry& registry() const { return registry_; }
    const std::string& file() const { return file_; }
    void SetFile(std::string file) { file_ = std::move(file); }

    /// The names of the models the content being read describes itself (models/), which
    /// content may name beside the ones code added; null outside a content library, where
    /// every model the shared library has counts.
    using ModelNames = std::set<std::string, std::less<>>;
    void SetDescribedModels(std::shared_ptr<const ModelNames> names) { describedModels_ = std::move(names); }
    const ModelNames* describedModels() const { return describedModels_.get(); }

    /// The layers of the content being read (its build.json's over the engine's own), while a
    /// content library reads it and before the layer table in use takes them; null where the
    /// layer table in use counts.
    using LayerNumbers = std::map<std::string, int, std::less<>>;
    void SetLayers(std::shared_ptr<const LayerNumbers> layers) { layers_ = std::move(layers); }
    /// The number of layer NAME as the content being read names it; -1 when no layer has that name.
    int LayerNumber(std::string_view name) const;

    /// Steps into a member or an element for as long as the scope lives.
    class Scope {
    public:
        Scope(ReadContext& ctx, std::string token);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        ReadContext& ctx_;
    };
    [[nodiscard]] Scope At(std::string_view key) { return Scope(*this, std::string(key)); }
    [[nodiscard]] Scope At(std::size_t index) { return Scope(*this, std::to_string(index)); }

    /// The JSON pointer of the value being read.
    std::string Pointer() const;

    /// Records a fault at the current pointer.
    void Error(std::string message);
    /// "expected WHAT, got <the value>".
    void Expected(std::string_view what, const Json& got);

    /// Resolution work for after the tree is built; it returns "" or what went wrong, which is
    /// reported at the file and pointer current now.
    void Defer(std::function<std::string(RefResolver&)> resolve);
    std::size_t deferredCount() const { return deferred_.size(); }
    /// Runs the deferred work in the order given and forgets it.
    void ResolveDeferred(RefResolver& resolver);

    const std::vector<ContentError>& errors() const { return errors_; }
    std::size_t errorCount() const { return errors_.size(); }
    bool ok() const { return errors_.empty(); }

private:
    struct Deferred {
        std::string file;
        std::string pointer;
        std::function<std::string(RefResolver&)> resolve;
    };
    const TypeRegistry& registry_;
    std::string file_;
    std::vector<std::string> tokens_;
    std::vector<ContentError> errors_;
    std::vector<Deferred> deferred_;
    std::shared_ptr<const ModelNames> describedModels_;
    std::shared_ptr<const LayerNumbers> layers_;
};

/// A short rendering of a JSON value for messages: "eight" in quotes, 8.5, [1,2], an object...
std::string DescribeValue(const Json& value);

}  // namespace rm
