#pragma once
// QuorlExtensions: the small helpers every gameplay and panel class uses: logging, transform
// resets, layers and activation of a tree, scale and bounce tweens, the game's one format of
// large numbers, membership tests, random picks and the shortcuts that play a sound event on a
// free source of the sound pool.

#include <concepts>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/number_format.h"
#include "platform/core/game_object.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/math/math.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/tween/tween.h"

class AudioEvent;

class QuorlExtensions {
public:
    QuorlExtensions() = delete;

    // ---- Logging ----------------------------------------------------------------------------

    /// Writes OBJ's text to the log (numbers in the default number form, bools as True/False).
    template <class T>
    static void QX_Print(const T& obj) { rm::Log::Info(ToText(obj)); }
    /// Writes a scene object or component as "Name (Type)", so the line says which one it was.
    static void QX_Print(const rm::GameObject& obj);
    static void QX_Print(const rm::Component& obj);

    /// Logs one line: every element's text followed by ", " (the last one too).
    template <class Range>
    static void QX_PrintArray(const Range& array) {
        std::string line;
        for (const auto& element : array) {
            line += ToText(element);
            line += ", ";
        }
        rm::Log::Info(line);
    }

    // ---- Transforms and trees ----------------------------------------------------------------

    /// Destroys (at the end of the frame) every direct child's object, last child first.
    static void QX_DestroyChildren(rm::Transform& transform);
    /// World position 0, world rotation identity, local scale 1.
    static void QX_ResetTransform(rm::Transform& trans);
    /// Local position 0, local rotation identity, local scale 1.
    static void QX_ResetLocalTransform(rm::Transform& trans);
    /// Sets LAYERNUMBER on the object and every descendant, inactive ones included; null: nothing.
    static void QX_SetLayerRecursively(rm::Transform* transform, int layerNumber);
    /// Activates or deactivates every direct child, last child first.
    static void QX_SetActiveChildren(rm::GameObject& gameObject, bool boolen);

    // ---- Tweens -------------------------------------------------------------------------------

    /// Shrinks the local scale to 0.001 over TIME seconds; with SHOULDDESTROY the object is
    /// destroyed (and logged) when it gets there; with SHOULDKILLTWEENS the transform's running
    /// tweens are killed first, uncompleted.
    static void QX_ScaleToZero(rm::Transform& scaleObject, float time = 0.3f,
                               bool shouldDestroy = false, bool shouldKillTweens = false);
    /// The same for the Y scale only; X and Z keep their values.
    static void QX_ScaleToZeroY(rm::Transform& scaleObject, float time = 0.3f,
                                bool shouldDestroy = false, bool shouldKillTweens = false);
    /// Kills the transform's tweens, sets STARTSCALE, grows it by CHANGEAMOUNT in half of
    /// TOTALTIME and shrinks it back in the other half. Returns the shrinking tween. Repeated
    /// bounces always start from STARTSCALE, so they never build up.
    static rm::Tween QX_Bounce(rm::Transform& bounceObject, const rm::Vec3& startScale,
                               float totalTime = 0.2f, float changeAmount = 1.1f);
    /// Tweens blend shape INDEX from its weight at the start to ENDVALUE over DURATION seconds.
    static rm::Tween QX_SetBlendShapeWeight(rm::SkinnedMeshRenderer& skinnedMeshRenderer, int index,
                                            float endValue, float duration);

    // ---- Numbers ------------------------------------------------------------------------------

    /// The game's format of money and amounts: "1.5K", "12K", "2M", "2.5B" from 1000 up, one
    /// decimal with a trailing ".0" dropped; below 1000 (negatives included) whole values
    /// without decimals and others with two ("10", "0.10", "-2500"). ISUI changes nothing.
    static std::string QX_ConvertNumberToString(float number, bool isUI = false);

    // ---- Membership and picks -----------------------------------------------------------------

    /// True when some element equals TMPVECTOR within a squared distance below 1e-10.
    static bool QX_Vector3Contains(std::span<const rm::Vec3> tmpArray, const rm::Vec3& tmpVector);
    /// The same test; all three components take part.
    static bool QX_Vector2Contains(std::span<const rm::Vec3> tmpArray, const rm::Vec3& tmpVector);

    /// True when some element == MEMBER; stops at the first match.
    template <class Range, class T>
    static bool QX_Contains(const Range& array, const T& member) {
        for (const auto& element : array)
            if (element == member) return true;
        return false;
    }

    /// An element at a uniform index from the engine's generator. An empty list is a caller
    /// error: it logs one and returns a default value.
    template <class T>
    static T QX_GetRandomItem(const std::vector<T>& list) {
        if (list.empty()) {
            rm::Log::Error("QX_GetRandomItem: the list is empty; returning a default value.");
            return T{};
        }
        return list[static_cast<std::size_t>(rm::Random::Range(0, static_cast<int>(list.size())))];
    }

    /// The object's T, added first when it has none. Valid while the object lives.
    template <class T>
    static T& QX_GetOrAddComponent(rm::GameObject& gameObject) {
        return gameObject.GetOrAddComponent<T>();
    }

    // ---- Sounds -------------------------------------------------------------------------------

    /// Plays CURRENTAUDIO on a free source of the sound pool, moved to the world origin. A null
    /// event is skipped; with no pool in the scene one error line says so.
    static void QX_PlaySound(AudioEvent* currentAudio);
    static void QX_PlaySound(const rm::Ref<AudioEvent>& currentAudio);
    /// The same with the source moved to POSITION.
    static void QX_PlaySoundAtPoint(AudioEvent* currentAudio, const rm::Vec3& position);
    static void QX_PlaySoundAtPoint(const rm::Ref<AudioEvent>& currentAudio,
                                    const rm::Vec3& position);
    /// The same with the source moved to TRANSFORM's world position.
    static void QX_PlaySoundAtPoint(AudioEvent* currentAudio, const rm::Transform& transform);
    static void QX_PlaySoundAtPoint(const rm::Ref<AudioEvent>& currentAudio,
                                    const rm::Transform& transform);

private:
    template <class T>
    static std::string ToText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "True" : "False";
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return NumberFormat::Default(static_cast<float>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return std::to_string(value);
        } else if constexpr (std::is_same_v<T, rm::Vec2>) {
            return "(" + ToText(value.x) + ", " + ToText(value.y) + ")";
        } else if constexpr (std::is_same_v<T, rm::Vec3>) {
            return "(" + ToText(value.x) + ", " + ToText(value.y) + ", " + ToText(value.z) + ")";
        } else {
            std::ostringstream out;
            out << value;
            return out.str();
        }
    }
};
