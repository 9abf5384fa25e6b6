/*
 * Holds surface properties in maps by name, except that the main colour and main texture names
 * lead to single fields, so both names of a pair read and write one value. Property setters raise
 * version_ even when the new value equals the old one.
 */
#include "platform/render/material.h"

namespace rm {

Material::Material(std::string name) : name_(std::move(name)) {}

MaterialHandle Material::Create(std::string name, Color color) {
    auto m = std::make_shared<Material>(std::move(name));
    m->color_ = color;
    return m;
}

MaterialHandle Material::Instantiate(const Material& source) {
    auto m = std::make_shared<Material>(source);
    // The suffix is added each time, so an instance of "Gate (Instance)" becomes "Gate (Instance)
    // (Instance)".
    m->name_ = source.name_ + " (Instance)";
    m->isInstance_ = true;
    // Counting restarts here, so versions compare only within one material: a source at 5 and its
    // copy after five changes both report 5.
    m->version_ = 0;
    return m;
}

bool Material::IsMainColor(const std::string& property) {
    return property == "_Color" || property == "_BaseColor";
}

bool Material::IsMainTexture(const std::string& property) {
    return property == "_MainTex" || property == "_BaseMap";
}

void Material::SetFloat(const std::string& property, float value) {
    floats_[property] = value;
    ++version_;
}

float Material::GetFloat(const std::string& property, float fallback) const {
    auto it = floats_.find(property);
    return it == floats_.end() ? fallback : it->second;
}

void Material::SetColor(const std::string& property, const Color& color) {
    if (IsMainColor(property)) {
        // This overload raises version_ itself; returning right after keeps it to one step per
        // change.
        SetColor(color);
        return;
    }
    colors_[property] = color;
    ++version_;
}

Color Material::GetColor(const std::string& property, Color fallback) const {
    // The main colour always has a value, so the fallback is not used for it.
    if (IsMainColor(property)) return color_;
    auto it = colors_.find(property);
    return it == colors_.end() ? fallback : it->second;
}

bool Material::HasColor(const std::string& property) const {
    return IsMainColor(property) || colors_.count(property) != 0;
}

void Material::SetTexture(const std::string& property, std::string texture) {
    if (IsMainTexture(property)) {
        SetMainTexture(std::move(texture));
        return;
    }
    if (texture.empty())
        textures_.erase(property);
    else
        textures_[property] = std::move(texture);
    ++version_;
}

std::string Material::GetTexture(const std::string& property) const {
    if (IsMainTexture(property)) return mainTexture_;
    auto it = textures_.find(property);
    return it == textures_.end() ? std::string() : it->second;
}

bool Material::HasTexture(const std::string& property) const {
    // An empty name counts as no texture, for the main texture as well as the named ones.
    return !GetTexture(property).empty();
}

}  // namespace rm
