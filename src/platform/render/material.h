#pragma once
// Material: how a surface looks, as data the window turns into shader inputs. A material is a
// shared asset: renderers hold it through MaterialHandle, and one renderer that wants to look
// different from the rest (one gate turning red) takes its own instance with Instantiate().

#include <map>
#include <memory>
#include <string>

#include "platform/math/math.h"

namespace rm {

class Material;
using MaterialHandle = std::shared_ptr<Material>;

class Material {
public:
    explicit Material(std::string name = "Material");

    /// A new shared material named NAME with colour COLOR.
    static MaterialHandle Create(std::string name = "Material", Color color = Color::White());
    /// A copy of SOURCE that nobody else holds, named "<name> (Instance)".
    static MaterialHandle Instantiate(const Material& source);

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

    /// The main colour (what the window tints the surface with).
    const Color& color() const { return color_; }
    void SetColor(const Color& color) { color_ = color; ++version_; }
    /// The main texture's name; empty for none.
    const std::string& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::string texture) { mainTexture_ = std::move(texture); ++version_; }

    /// Named float properties ("_Arc1"). Reading one never set gives FALLBACK.
    void SetFloat(const std::string& property, float value);
    float GetFloat(const std::string& property, float fallback = 0) const;
    bool HasFloat(const std::string& property) const { return floats_.count(property) != 0; }

    /// Named colour properties. "_Color" and "_BaseColor" are the main colour.
    void SetColor(const std::string& property, const Color& color);
    Color GetColor(const std::string& property, Color fallback = Color::White()) const;
    bool HasColor(const std::string& property) const;

    /// Named texture properties. "_MainTex" and "_BaseMap" are the main texture; setting an empty
    /// name removes the texture.
    void SetTexture(const std::string& property, std::string texture);
    /// The texture's name, or empty when none is set.
    std::string GetTexture(const std::string& property) const;
    bool HasTexture(const std::string& property) const;

    /// True for a copy made by Instantiate.
    bool isInstance() const { return isInstance_; }
    /// Grows on every change, so a renderer can tell that its cached look is stale.
    uint64_t version() const { return version_; }

    const std::map<std::string, float>& floats() const { return floats_; }
    const std::map<std::string, Color>& colors() const { return colors_; }
    const std::map<std::string, std::string>& textures() const { return textures_; }

private:
    static bool IsMainColor(const std::string& property);
    static bool IsMainTexture(const std::string& property);

    std::string name_;
    Color color_ = Color::White();
    std::string mainTexture_;
    std::map<std::string, float> floats_;
    std::map<std::string, Color> colors_;
    std::map<std::string, std::string> textures_;
    bool isInstance_ = false;
    uint64_t version_ = 0;
};

}  // namespace rm
