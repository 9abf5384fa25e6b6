// One list of the engine components that content files may hold, with the fields a level
// designer sets. Run-time state (velocities, play state, pressed flags) is left out on purpose.

#include "platform/content/platform_types.h"

#include <string>
#include <string_view>

#include "platform/audio/audio_types.h"
#include "platform/camera/camera.h"
#include "platform/camera/virtual_camera.h"
#include "platform/content/type_registry.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"
#include "platform/render/animator.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/model_library.h"
#include "platform/render/outline.h"
#include "platform/render/particle_system.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/render/sprite_renderer.h"
#include "platform/render/text_mesh_3d.h"
#include "platform/spline/spline.h"
#include "platform/spline/spline_follower.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_trigger.h"
#include "platform/ui/floating_joystick.h"
#include "platform/ui/input_field.h"
#include "platform/ui/safe_area_fitter.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace rm {

namespace {

// A renderer's model name as content gives it. Its own type so that reading it checks the name
// against the models the builder makes: a misspelt name would load and draw nothing.
struct ModelName {
    // Empty is a legal value. The check against known models happens only in FieldCodec::Read, so
    // a ModelName built straight in code, as the meshName getters below do, carries whatever name
    // the mesh has.
    std::string value;
};

}  // namespace

// A specialization has to sit in the template's own namespace, not in the unnamed one, which is
// why the unnamed namespace closes above and opens again below. It also has to come before the
// registrations that use ModelName, or the compiler would already have picked the general codec
// for them.
template <>
struct FieldCodec<ModelName> {
    // Inside a content library: the models code added and the ones this content describes (a
    // model that earlier content described counts no more). Outside one: any model.
    static bool Known(std::string_view name, const ReadContext& ctx) {
        // A null set of described models means that no content library is being read; a set that
        // is there but empty still counts as inside one, and then only models added by code pass.
        const ModelLibrary& models = ModelLibrary::Shared();
        const ReadContext::ModelNames* described = ctx.describedModels();
        if (!described) return static_cast<bool>(models.Find(name));
        // Being in the shared library is not enough here. Say an earlier content described "Rock"
        // and this one does not: the count is 0 and the origin is marked as content, so "Rock" is
        // refused. A name this content describes passes on the count alone, even when the shared
        // library has no origin for it yet.
        const ModelOrigin* origin = models.OriginOf(name);
        return described->count(name) || (origin && !origin->content);
    }
    // Lists the names for the error message, splitting the cases on the same null test as Known.
    // Change the two together, or the message will offer names that Known refuses.
    static std::string Choices(const ReadContext& ctx) {
        const ReadContext::ModelNames* described = ctx.describedModels();
        if (!described) return ModelLibrary::Shared().NameList();
        std::string list = ModelLibrary::Shared().NameList(true);
        // The separator goes in front of a name and is left out while the list is still empty, so
        // the text never starts or ends with a comma. From "Tree" and the described names Coin and
        // Rock comes "Tree, Coin, Rock"; from an empty list, "Coin, Rock".
        for (const std::string& name : *described) list += (list.empty() ? "" : ", ") + name;
        return list;
    }
    // To the registry's type description this is a plain string. That it must name a known model
    // shows only when Read runs.
    static FieldType Describe(const TypeRegistry&) { return {FieldKind::String}; }
    // Both failures report through the context and return before the assignment at the end, so OUT
    // keeps the value it came in with.
    static void Read(const Json& j, ModelName& out, ReadContext& ctx) {
        if (!j.is_string()) {
            ctx.Expected("a model name", j);
            return;
        }
        // The string test above has to come first, as get_ref throws on a value of another kind.
        // The reference points into J, so nothing is copied until the name has passed.
        const std::string& name = j.get_ref<const std::string&>();
        // Empty is the renderer's own default: no model, for a built-in shape.
        if (!name.empty() && !Known(name, ctx)) {
            // Choices is called only on this path, so a good name never pays for building the
            // list.
            ctx.Error("no model named \"" + name + "\" (the models are " + Choices(ctx) + ")");
            return;
        }
        out.value = name;
    }
    // Writes the bare name without checking it. An empty name becomes an empty string, which Read
    // accepts again.
    static Json Write(const ModelName& v, const TypeRegistry&) { return v.value; }
};

namespace {

// A field of a plain struct member reached through the component (emission settings, colours).
#define RM_NESTED(Type, member, field)                                     \
    [](const Type& c) { return c.member.field; },                          \
    [](Type& c, const std::decay_t<decltype(Type{}.member.field)>& v) { c.member.field = v; }

// Collider's own isTrigger and center are listed again under each of the three collider types, so
// a new field shared by colliders has to be added in three places. Everything here goes through a
// getter and a setter, so a value from content takes the same path as one set by code.
void RegisterPhysics(TypeRegistry& r) {
    r.Component<BoxCollider>()
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Property("size", &BoxCollider::size, &BoxCollider::SetSize);
    r.Component<SphereCollider>()
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Property("radius", &SphereCollider::radius, &SphereCollider::SetRadius);
    r.Component<CapsuleCollider>()
        .Property("isTrigger", &Collider::isTrigger, &Collider::SetIsTrigger)
        .Property("center", &Collider::center, &Collider::SetCenter)
        .Property("radius", &CapsuleCollider::radius, &CapsuleCollider::SetRadius)
        .Property("height", &CapsuleCollider::height, &CapsuleCollider::SetHeight)
        .Property("direction", &CapsuleCollider::direction, &CapsuleCollider::SetDirection);
    r.Component<Rigidbody>()
        .Property("mass", &Rigidbody::mass, &Rigidbody::SetMass)
        .Property("drag", &Rigidbody::drag, &Rigidbody::SetDrag)
        .Property("useGravity", &Rigidbody::useGravity, &Rigidbody::SetUseGravity)
        .Property("isKinematic", &Rigidbody::isKinematic, &Rigidbody::SetIsKinematic)
        .Property("constraints", &Rigidbody::constraints, &Rigidbody::SetConstraints);
}

// Field takes a pointer to the member and no setter, so no camera code runs when content changes
// one of these. A value that needs a check or a follow-up step should be registered with Property
// instead.
void RegisterCameras(TypeRegistry& r) {
    r.Component<Camera>()
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor);
    r.Component<VirtualCamera>()
        .Field("priority", &VirtualCamera::priority)
        .Field("follow", &VirtualCamera::follow)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followInTargetSpace", &VirtualCamera::followInTargetSpace)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("lookAtOffset", &VirtualCamera::lookAtOffset)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

// Spline is changed through its setters, while the follower's values are plain members written
// directly.
void RegisterSplines(TypeRegistry& r) {
    r.Component<Spline>()
        .Property("points", &Spline::points, &Spline::SetPoints)
        .Property("closed", &Spline::closed, &Spline::SetClosed);
    r.Component<SplineFollower>()
        .Field("spline", &SplineFollower::spline)
        .Field("followSpeed", &SplineFollower::followSpeed)
        .Field("follow", &SplineFollower::follow)
        .Field("applyRotation", &SplineFollower::applyRotation)
        .Field("offset", &SplineFollower::offset);
}

void RegisterRendering(TypeRegistry& r) {
    // The strings are the spellings that content files use, so renaming one breaks the files that
    // hold it, while renaming an enumerator touches only code. A new enumerator needs its own pair
    // here before content can name it.
    r.Enum<MeshKind>("MeshKind", {{"Cube", MeshKind::Cube}, {"Sphere", MeshKind::Sphere},
                                  {"Cylinder", MeshKind::Cylinder}, {"Capsule", MeshKind::Capsule},
                                  {"Plane", MeshKind::Plane}, {"Quad", MeshKind::Quad}, {"Named", MeshKind::Named}});
    // The spellings leave out the middle: the centre column is plain Top, Center and Bottom, and
    // the middle row is Left, Center and Right.
    r.Enum<TextAlignment>("TextAlignment",
                          {{"TopLeft", TextAlignment::TopLeft}, {"Top", TextAlignment::Top},
                           {"TopRight", TextAlignment::TopRight}, {"Left", TextAlignment::Left},
                           {"Center", TextAlignment::Center}, {"Right", TextAlignment::Right},
                           {"BottomLeft", TextAlignment::BottomLeft}, {"Bottom", TextAlignment::Bottom},
                           {"BottomRight", TextAlignment::BottomRight}});
    // Registered as "OutlineMode" because the nested C++ name, Mode, would say nothing by itself
    // among the registry's enums. ImageType below is named the same way.
    r.Enum<Outline::Mode>("OutlineMode", {{"All", Outline::Mode::All}, {"Visible", Outline::Mode::Visible},
                                          {"Hidden", Outline::Mode::Hidden}});
    r.Enum<ParticleShape>("ParticleShape", {{"Sphere", ParticleShape::Sphere}, {"Cone", ParticleShape::Cone},
                                            {"Box", ParticleShape::Box}});
    r.Enum<ParticleLook>("ParticleLook", {{"Dot", ParticleLook::Dot}, {"Flake", ParticleLook::Flake},
                                          {"Streak", ParticleLook::Streak}});

    // A renderer's colour and texture in content make it a material of its own; shared material
    // assets come later.
    auto color = [](const auto& c) { return c.sharedMaterial() ? c.sharedMaterial()->color() : Color::White(); };
    // A renderer without a material first gets one named after its object, so that the colour has
    // somewhere to go. When content sets both color and texture, the second setter finds the
    // material already there and creates none, whichever key comes first.
    auto setColor = [](auto& c, const Color& v) {
        if (!c.sharedMaterial()) c.SetSharedMaterial(Material::Create(c.gameObject().name()));
        c.material().SetColor(v);
    };
    // Without a material the texture reads as empty, just as the colour above reads as white. The
    // getters never create a material, so reading a component's values leaves it as it was.
    auto texture = [](const auto& c) { return c.sharedMaterial() ? c.sharedMaterial()->mainTexture() : std::string(); };
    auto setTexture = [](auto& c, const std::string& v) {
        if (!c.sharedMaterial()) c.SetSharedMaterial(Material::Create(c.gameObject().name()));
        c.material().SetMainTexture(v);
    };
    auto meshKind = [](const auto& c) { return c.mesh().kind; };
    // Wrapping the name in ModelName is what selects the codec above. Returned as a plain string,
    // it would be read with no check against the models.
    auto meshName = [](const auto& c) { return ModelName{c.mesh().name}; };
    // Kind and name are two keys for one Mesh, so each setter rebuilds it from the new half and
    // the present other half. Starting from Cube with no name, "mesh": "Named" then "meshName":
    // "Rock" goes through (Named, "") to (Named, "Rock"); the other order goes through (Cube,
    // "Rock"). Both end alike only as long as a mesh keeps its name beside any kind. The colour
    // and texture setters are captured by copy because these locals are gone once registration
    // returns.
    r.Component<MeshRenderer>()
        .Property("mesh", meshKind, [](MeshRenderer& c, MeshKind k) { c.SetMesh(Mesh::Make(k, c.mesh().name)); })
        .Property("meshName", meshName,
                  [](MeshRenderer& c, const ModelName& n) { c.SetMesh(Mesh::Make(c.mesh().kind, n.value)); })
        .Property("color", color, [=](MeshRenderer& c, const Color& v) { setColor(c, v); })
        .Property("texture", texture, [=](MeshRenderer& c, const std::string& v) { setTexture(c, v); })
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    // Takes the same getters as MeshRenderer, which work for both since they are generic lambdas;
    // the setters name their component type and so are written out again.
    r.Component<SkinnedMeshRenderer>()
        .Property("mesh", meshKind, [](SkinnedMeshRenderer& c, MeshKind k) { c.SetMesh(Mesh::Make(k, c.mesh().name)); })
        .Property("meshName", meshName,
                  [](SkinnedMeshRenderer& c, const ModelName& n) {
                      // The present kind is passed on unchanged. Nothing here switches it to
                      // Named, so content that wants a named model gives "mesh" as well.
                      c.SetMesh(Mesh::Make(c.mesh().kind, n.value));
                  })
        .Property("blendShapeCount", &SkinnedMeshRenderer::blendShapeCount, &SkinnedMeshRenderer::SetBlendShapeCount)
        .Property("color", color, [=](SkinnedMeshRenderer& c, const Color& v) { setColor(c, v); })
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    // The colour here is the sprite renderer's own, set by its own method, so the material helpers
    // above play no part.
    r.Component<SpriteRenderer>()
        .Property("sprite", &SpriteRenderer::sprite, &SpriteRenderer::SetSprite)
        .Property("color", &SpriteRenderer::color, &SpriteRenderer::SetColor)
        .Property("size", &SpriteRenderer::size, &SpriteRenderer::SetSize)
        .Property("sortingOrder", &Renderer::sortingOrder, &Renderer::SetSortingOrder);
    // The two size limits share one setter, so each key passes the other limit as it stands. Going
    // from 10 and 40 to 50 and 80 with the minimum first calls it with (50, 40) and then (50, 80).
    // SetFontSizeRange therefore has to cope with a passing state where the minimum is above the
    // maximum.
    r.Component<TextMesh3D>()
        .Property("text", &TextMesh3D::text, &TextMesh3D::SetText)
        .Property("color", &TextMesh3D::color, &TextMesh3D::SetColor)
        .Property("fontSize", &TextMesh3D::fontSize, &TextMesh3D::SetFontSize)
        .Property("autoSize", &TextMesh3D::autoSize, &TextMesh3D::SetAutoSize)
        .Property("fontSizeMin", &TextMesh3D::fontSizeMin,
                  [](TextMesh3D& t, float v) { t.SetFontSizeRange(v, t.fontSizeMax()); })
        .Property("fontSizeMax", &TextMesh3D::fontSizeMax,
                  [](TextMesh3D& t, float v) { t.SetFontSizeRange(t.fontSizeMin(), v); })
        .Property("boxSize", &TextMesh3D::boxSize, &TextMesh3D::SetBoxSize)
        .Property("alignment", &TextMesh3D::alignment, &TextMesh3D::SetAlignment);
    r.Component<Outline>()
        .Property("width", &Outline::width, &Outline::SetWidth)
        .Property("color", &Outline::color, &Outline::SetColor)
        .Property("mode", &Outline::mode, &Outline::SetMode);
    // RM_NESTED expands to two arguments, a getter that returns a copy and a setter that assigns
    // one member of emission and leaves the rest alone. In content the keys lie flat in the
    // component, so it is "loop": false and not an "emission" object. No method of the particle
    // system runs on such a change.
    r.Component<ParticleSystem>()
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Property("simulationSpeed", &ParticleSystem::simulationSpeed, &ParticleSystem::SetSimulationSpeed)
        .Property("duration", RM_NESTED(ParticleSystem, emission, duration))
        .Property("loop", RM_NESTED(ParticleSystem, emission, loop))
        .Property("ratePerSecond", RM_NESTED(ParticleSystem, emission, ratePerSecond))
        .Property("burst", RM_NESTED(ParticleSystem, emission, burst))
        .Property("maxParticles", RM_NESTED(ParticleSystem, emission, maxParticles))
        .Property("startLifetime", RM_NESTED(ParticleSystem, emission, startLifetime))
        .Property("startSpeed", RM_NESTED(ParticleSystem, emission, startSpeed))
        .Property("startSize", RM_NESTED(ParticleSystem, emission, startSize))
        .Property("startColor", RM_NESTED(ParticleSystem, emission, startColor))
        .Property("endColor", RM_NESTED(ParticleSystem, emission, endColor))
        .Property("gravity", RM_NESTED(ParticleSystem, emission, gravity))
        .Property("shape", RM_NESTED(ParticleSystem, emission, shape))
        .Property("shapeRadius", RM_NESTED(ParticleSystem, emission, shapeRadius))
        .Property("coneAngle", RM_NESTED(ParticleSystem, emission, coneAngle))
        .Property("endSizeScale", RM_NESTED(ParticleSystem, emission, endSizeScale))
        .Property("sizeVariation", RM_NESTED(ParticleSystem, emission, sizeVariation))
        .Property("colorHold", RM_NESTED(ParticleSystem, emission, colorHold))
        .Property("colors", RM_NESTED(ParticleSystem, emission, colors))
        .Property("drag", RM_NESTED(ParticleSystem, emission, drag))
        .Property("look", RM_NESTED(ParticleSystem, emission, look))
        .Property("spin", RM_NESTED(ParticleSystem, emission, spin))
        .Property("stretch", RM_NESTED(ParticleSystem, emission, stretch))
        .Field("playOnTriggerTag", &ParticleSystem::playOnTriggerTag);
    r.Component<Animator>().Property("speed", &Animator::speed, &Animator::SetSpeed);
}

void RegisterUi(TypeRegistry& r) {
    r.Enum<Image::Type>("ImageType", {{"Simple", Image::Type::Simple}, {"Sliced", Image::Type::Sliced},
                                      {"Filled", Image::Type::Filled}});
    r.Enum<Image::FillMethod>("FillMethod", {{"Horizontal", Image::FillMethod::Horizontal},
                                             {"Vertical", Image::FillMethod::Vertical},
                                             {"Radial360", Image::FillMethod::Radial360}});
    // The whole layout is set through setters, one key for each, so a copy's "fields" can move an
    // element and leave its anchors and size as the template has them.
    r.Component<RectTransform>()
        .Property("anchorMin", &RectTransform::anchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::anchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::pivot, &RectTransform::SetPivot)
        .Property("sizeDelta", &RectTransform::sizeDelta, &RectTransform::SetSizeDelta)
        .Property("anchoredPosition", &RectTransform::anchoredPosition, &RectTransform::SetAnchoredPosition);
    // This sortingOrder is the canvas's own member, written directly; it shares only its key with
    // the renderers' property of that name.
    r.Component<Canvas>()
        .Field("sortingOrder", &Canvas::sortingOrder)
        .Field("referenceResolution", &Canvas::referenceResolution)
        .Field("matchWidthOrHeight", &Canvas::matchWidthOrHeight);
    // The key is "imageType" because "type" already names the component itself in content JSON. As
    // with colliders, the members inherited from Graphic are listed here and again under Text.
    r.Component<Image>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Property("sprite", &Image::sprite, &Image::SetSprite)
        .Property("imageType", &Image::type, &Image::SetType)
        .Property("fillMethod", &Image::fillMethod, &Image::SetFillMethod)
        .Property("fillOrigin", &Image::fillOrigin, &Image::SetFillOrigin)
        .Property("fillClockwise", &Image::fillClockwise, &Image::SetFillClockwise)
        .Property("fillAmount", &Image::fillAmount, &Image::SetFillAmount)
        .Property("preserveAspect", &Image::preserveAspect, &Image::SetPreserveAspect);
    // The size limits work as in TextMesh3D: each setter passes the other limit along, so that one
    // key can be given without the other.
    r.Component<Text>()
        .Property("color", &Graphic::color, &Graphic::SetColor)
        .Property("raycastTarget", &Graphic::raycastTarget, &Graphic::SetRaycastTarget)
        .Property("text", &Text::text, &Text::SetText)
        .Property("fontSize", &Text::fontSize, &Text::SetFontSize)
        .Property("autoSize", &Text::autoSize, &Text::SetAutoSize)
        .Property("fontSizeMin", &Text::fontSizeMin, [](Text& t, float v) { t.SetFontSizeRange(v, t.fontSizeMax()); })
        .Property("fontSizeMax", &Text::fontSizeMax, [](Text& t, float v) { t.SetFontSizeRange(t.fontSizeMin(), v); })
        .Property("alignment", &Text::alignment, &Text::SetAlignment)
        .Property("bold", &Text::bold, &Text::SetBold);
    // The three colours are members of the button's colors struct, given flat names for content.
    // They are assigned in place, whereas interactable goes through its setter.
    r.Component<Button>()
        .Property("interactable", &Button::interactable, &Button::SetInteractable)
        .Field("targetGraphic", &Button::targetGraphic)
        .Property("normalColor", RM_NESTED(Button, colors, normal))
        .Property("pressedColor", RM_NESTED(Button, colors, pressed))
        .Property("disabledColor", RM_NESTED(Button, colors, disabled));
    // This type and the next have no fields to set, but they are registered all the same so that
    // content can name them as components.
    r.Component<EventTrigger>();
    r.Component<SafeAreaFitter>();
    r.Enum<JoystickAxes>("JoystickAxes", {{"Both", JoystickAxes::Both}, {"Horizontal", JoystickAxes::Horizontal},
                                          {"Vertical", JoystickAxes::Vertical}});
    r.Component<FloatingJoystick>()
        .Field("background", &FloatingJoystick::background)
        .Field("handle", &FloatingJoystick::handle)
        .Field("handleRange", &FloatingJoystick::handleRange)
        .Field("deadZone", &FloatingJoystick::deadZone);
    r.Enum<InputContentType>("InputContentType", {{"Standard", InputContentType::Standard},
                                                  {"IntegerNumber", InputContentType::IntegerNumber},
                                                  {"DecimalNumber", InputContentType::DecimalNumber}});
    // The content type goes through a setter, while the other two are assigned directly, so the
    // input field is not told when content changes them.
    r.Component<InputField>()
        .Property("contentType", &InputField::contentType, &InputField::SetContentType)
        .Field("textComponent", &InputField::textComponent)
        .Field("placeholder", &InputField::placeholder);
}

#undef RM_NESTED

}  // namespace

// The one way into this file: the helpers above are local to it, so a new group of types stays
// unknown to the registry until it is called from here. It has to run on a registry before content
// that names these types is read with it.
void RegisterPlatformTypes(TypeRegistry& registry) {
    RegisterPhysics(registry);
    RegisterCameras(registry);
    RegisterSplines(registry);
    RegisterRendering(registry);
    RegisterUi(registry);
    // Audio components are registered by the audio code itself, so their fields are changed there
    // and not in this file.
    RegisterAudioTypes(registry);
}

}  // namespace rm
