#include "foundation/quorl_extensions.h"

#include <cmath>
#include <limits>

#include "platform/core/engine.h"

void QuorlExtensions::QX_Print(const rm::GameObject& obj) {
    rm::Log::Info(obj.name() + " (GameObject)");
}

void QuorlExtensions::QX_Print(const rm::Component& obj) {
    rm::Log::Info(obj.gameObject().name() + " (" + obj.TypeName() + ")");
}

void QuorlExtensions::QX_DestroyChildren(rm::Transform& transform) {
    for (std::size_t i = transform.childCount(); i > 0; --i)
        if (rm::Transform* child = transform.GetChild(i - 1)) rm::Destroy(&child->gameObject());
}

void QuorlExtensions::QX_ResetTransform(rm::Transform& trans) {
    trans.SetPosition({0, 0, 0});
    trans.SetRotation(glm::identity<rm::Quat>());
    trans.SetLocalScale({1, 1, 1});
}

void QuorlExtensions::QX_ResetLocalTransform(rm::Transform& trans) {
    trans.SetLocalPosition({0, 0, 0});
    trans.SetLocalRotation(glm::identity<rm::Quat>());
    trans.SetLocalScale({1, 1, 1});
}

void QuorlExtensions::QX_SetLayerRecursively(rm::Transform* transform, int layerNumber) {
    if (!transform) return;
    transform->gameObject().SetLayer(layerNumber);
    for (std::size_t i = 0; i < transform->childCount(); ++i)
        QX_SetLayerRecursively(transform->GetChild(i), layerNumber);
}

void QuorlExtensions::QX_SetActiveChildren(rm::GameObject& gameObject, bool boolen) {
    // Activation hooks may add or remove children, so re-check the count at each step.
    for (std::size_t i = gameObject.childCount(); i > 0; --i) {
        if (i > gameObject.childCount()) continue;
        if (rm::GameObject* child = gameObject.GetChild(i - 1)) child->SetActive(boolen);
    }
}

namespace {

/// Approximately equal as the plain number form defines it: within a millionth of the larger
/// size, or within 8 of the smallest positive (subnormal) floats near zero.
bool NearlyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                     8.f * std::numeric_limits<float>::denorm_min());
    return std::fabs(a - b) < tolerance;
}

std::string Suffixed(float quotient, const char* suffix) {
    std::string text = NumberFormat::Fixed(quotient, 1) + suffix;
    // Only a point followed by a zero is cleaned up: the decimal is the one digit before the
    // one-letter suffix, so ".0" can only sit three characters from the end.
    if (text.find(".0") != std::string::npos) text.erase(text.size() - 3, 2);
    return text;
}

}  // namespace

std::string QuorlExtensions::QX_ConvertNumberToString(float number, bool /*isUI*/) {
    if (number >= 1e9f) return Suffixed(number / 1e9f, "B");
    if (number >= 1e6f) return Suffixed(number / 1e6f, "M");
    if (number >= 1e3f) return Suffixed(number / 1e3f, "K");
    const float rounded = std::round(number);
    return NumberFormat::Fixed(number, NearlyEqual(rounded, number) ? 0 : 2);
}

bool QuorlExtensions::QX_Vector3Contains(std::span<const rm::Vec3> tmpArray,
                                         const rm::Vec3& tmpVector) {
    for (const rm::Vec3& element : tmpArray) {
        const rm::Vec3 d = element - tmpVector;
        if (glm::dot(d, d) < 9.99999944e-11f) return true;
    }
    return false;
}

bool QuorlExtensions::QX_Vector2Contains(std::span<const rm::Vec3> tmpArray,
                                         const rm::Vec3& tmpVector) {
    return QX_Vector3Contains(tmpArray, tmpVector);
}
