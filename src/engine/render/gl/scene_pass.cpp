/*
 * Draws a camera's view into a SceneBuffer in layers: solid surfaces, sky, decals, ground shadows,
 * then what mixes with the picture behind it. BeginFrame gathers the drawables and lighting once,
 * the views drawn before EndFrame share them, and EndFrame drops them. Values that hold for a
 * whole view sit in viewValues_, while callValues_ is overwritten from one draw call to the next.
 * GL state carries over between the steps, so their order matters.
 */
#include "engine/render/gl/scene_pass.h"

#include "engine/render/glm_bridge.h"
#include "engine/render/light.h"
#include "engine/render/mesh_shapes.h"
#include "engine/scene/node.h"

namespace wick::render::gl {
namespace {

constexpr float kDecalDepthSteps = -8;  // lifts what lies on the ground clear of it in a distant camera's depth

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

void SetBlend(Blend blend) {
    // Relies on the order of the enum: kinds up to Cutout replace pixels and write depth. The
    // later ones mix, leave depth alone and are pulled towards the camera by the polygon offset.
    const bool solid = blend <= Blend::Cutout;
    Device::SetMixing(solid ? Mixing::Replace : blend == Blend::Additive ? Mixing::Add : Mixing::Over);
    glDepthMask(solid);
    Switch(GL_POLYGON_OFFSET_FILL, !solid);
    glPolygonOffset(0, kDecalDepthSteps);
}

glm::vec4 TextureTransform(const Material& material) {
    const glm::vec2 scale = ToGlm(material.mainTextureScale);
    const glm::vec2 offset = ToGlm(material.mainTextureOffset);
    if (material.mainTexture && material.mainTexture->IsRenderTarget()) return {scale, offset};
    // Pictures lie top row first, so v is flipped after scaling: 1 - (v * scale + offset). With
    // scale 2, offset 0.25 and v 0.5 that is 1 - 1.25, the same as -2 * 0.5 + 0.75. Render targets
    // lie bottom row first and need no flip.
    return {scale.x, -scale.y, offset.x, 1 - offset.y};
}

/// The upper half of a sphere: below it the background shows. The texture's v runs from the horizon to the zenith.
MeshPtr SkyDome() {
    MeshLevel dome = SphereShape(24, 36);
    for (Vertex& vertex : dome.vertices) {
        vertex.position = vertex.normal;
        // The upper half of the sphere has v from 0.5 to 1, which is stretched to the whole
        // texture: 0.75 becomes 0.5. The clamp keeps filtering off the very edge, where a
        // repeating texture would blend zenith with horizon.
        vertex.uv.y = std::clamp(vertex.uv.y * 2 - 1, 0.004f, 0.996f);
    }
    // Counts on SphereShape listing the lower half's triangles first. The vertices stay, so the
    // remaining indices still fit, but submesh ranges would no longer match and are cleared.
    dome.indices.erase(dome.indices.begin(), dome.indices.begin() + std::ssize(dome.indices) / 2);
    dome.subMeshes.clear();
    return Mesh::FromData({{std::move(dome)}});
}

}  // namespace

ScenePass::ScenePass(Device& device)
    : device_(device),
      skyDome_(SkyDome()),
      shadowAtlas_(Texture::RenderTarget(ShadowPlan::kAtlasSize, ShadowPlan::kAtlasSize, TextureFormat::Alpha8)) {}

void ScenePass::BeginFrame() {
    drawables_ = GatherDrawables();

    const auto& environments = LiveList<Environment>::All();
    // The environment enabled longest wins. It is copied, so the views do not depend on the
    // component afterwards; with none, the defaults that EndFrame put back apply.
    if (!environments.empty()) atmosphere_ = static_cast<const Atmosphere&>(*environments.front());
    viewValues_.SetColor("uAmbientSky", atmosphere_.ambientSky);
    viewValues_.SetColor("uAmbientEquator", atmosphere_.ambientEquator);
    viewValues_.SetColor("uAmbientGround", atmosphere_.ambientGround);
    viewValues_.SetColor("uHazeColor", atmosphere_.sky ? atmosphere_.sky->GetColor("_HorizonColor") : Color{});
    viewValues_.SetVector("uHaze", {atmosphere_.hazeStart, atmosphere_.hazeDensity, 0, 0});

    const auto& lights = LiveList<Light>::All();
    const Light* sun = lights.empty() ? nullptr : lights.front();
    shadowLight_ = {};
    // A sun with shadows turned off still gives its direction, which uToSun needs, but a strength
    // of 0.
    if (sun) shadowLight_ = {ToGlm(sun->node().Forward()), sun->shadows ? sun->shadowStrength : 0, sun->shadowCount};
    viewValues_.SetVector("uToSun", {-shadowLight_.direction, 0});
    viewValues_.SetVector("uSunColor", sun ? ToGlm(sun->color) * sun->intensity : glm::vec4(0));
}

void ScenePass::EndFrame() {
    drawables_.clear();
    atmosphere_ = {};
    // callValues_ outlives the frame and still names the last texture drawn with.
    callValues_.SetTexture("_MainTex", nullptr);
}

void ScenePass::Draw(const Camera& camera, float screenShare, SceneBuffer& buffer) {
    const View view(camera, screenShare);
    LookFrom(view);
    const DrawPlan plan = PlanView(view, drawables_);
    // Splits the plan at the first call that is posed or not Opaque. Both parts are then drawn as
    // Opaque, so an opaque call is drawn once wherever it stands; the order of the plan only
    // decides how many go early.
    const auto rest = std::ranges::find_if(
        plan.calls, [](const DrawCall& call) { return call.posed || call.material->blend != Blend::Opaque; });

    // The scenery is sent off first, so that the device fills its pixels while the figures are being posed.
    buffer.Begin(BackgroundOf(camera));
    DrawCalls({plan.calls.begin(), rest}, Blend::Opaque);
    glFlush();
    const ShadowPlan shadows = PlanShadows(view, drawables_, shadowLight_);
    DrawSilhouettes(shadows);

    // DrawSilhouettes may have moved the framebuffer and viewport to the atlas. Begin would wipe
    // the scenery already drawn, so this only binds again.
    buffer.Resume();
    DrawCalls({rest, plan.calls.end()}, Blend::Opaque);
    DrawCalls(plan.calls, Blend::Cutout);
    // The sky must precede the kinds that mix: they write no depth, so a later sky would paint
    // over them.
    if (camera.clearMode == ClearMode::Sky) DrawSky();
    DrawCalls(plan.calls, Blend::Decal);
    DrawShadows(shadows);
    DrawCalls(plan.calls, Blend::Alpha);
    DrawCalls(plan.calls, Blend::Additive);
    // Turns depth writing back on and the polygon offset off for whatever is drawn next.
    SetBlend(Blend::Opaque);
}

void ScenePass::DrawWithShader(const Camera& camera, const std::string& shader, SceneBuffer& buffer) {
    const View view(camera, 0);
    LookFrom(view);
    const DrawPlan plan = PlanView(view, drawables_);
    buffer.Begin(camera.backgroundColor);
    DrawCalls(plan.calls, Blend::Opaque, shader);
}

void ScenePass::LookFrom(const View& view) {
    viewValues_.SetMatrix("uViewProjection", view.viewProjection);
    viewValues_.SetVector("uEye", {view.eye, 1});
    // Lets a fragment pass at a depth equal to the stored one, such as the cleared 1 at the far
    // plane, which GL's default GL_LESS would reject.
    glDepthFunc(GL_LEQUAL);
}

Color ScenePass::BackgroundOf(const Camera& camera) const {
    if (camera.clearMode == ClearMode::DepthOnly) return kClear;
    // The dome covers only the upper half, so the horizon colour fills what lies below it. A Sky
    // camera without a sky material falls back to its own background colour.
    const bool hasSky = camera.clearMode == ClearMode::Sky && atmosphere_.sky;
    return (hasSky ? atmosphere_.sky->GetColor("_HorizonColor") : camera.backgroundColor).WithAlpha(1);
}

void ScenePass::UploadPose(const DrawCall& call) {
    posedVertices_.clear();
    AppendPosedVertices(*call.posed, call.mesh->Data().levels[call.level], posedVertices_);
    device_.geometry.UploadPosed(posedVertices_);
}

void ScenePass::DrawCalls(std::span<const DrawCall> calls, Blend blend, const std::string& replacementShader) {
    SetBlend(blend);
    // The posed buffer holds one pose at a time. Neighbouring calls for the same drawable share an
    // upload, so a figure of three parts is posed once, while the order A, B, A uploads three
    // times. The level is not compared, so such neighbours must use the same one.
    const Drawable* uploaded = nullptr;
    for (const DrawCall& call : calls) {
        const Material& material = *call.material;
        if (material.blend != blend) continue;
        // When no program can be used the call is skipped, rather than drawn with the one left
        // from the call before.
        if (!UseMaterial(material, call.model, replacementShader.empty() ? material.shader : replacementShader))
            continue;

        Switch(GL_DEPTH_TEST, material.depthTest);
        Switch(GL_CULL_FACE, !material.twoSided);
        // Front faces normally run clockwise. A mirroring model matrix reverses them: a scale of
        // (-1, 1, 1) has determinant -1, so counterclockwise becomes the front and culling still
        // removes the back.
        glFrontFace(glm::determinant(glm::mat3(call.model)) < 0 ? GL_CCW : GL_CW);
        device_.geometry.BindMesh(*call.mesh, call.level);
        if (call.posed) {
            if (std::exchange(uploaded, call.posed) != call.posed) UploadPose(call);
            device_.geometry.BindPosed();
        }
        Geometry::Draw(call.part.firstIndex, call.part.indexCount);
    }
}

bool ScenePass::UseMaterial(const Material& material, const glm::mat4& model, const std::string& shader) {
    callValues_.SetMatrix("uModel", model);
    // The inverse transpose keeps normals perpendicular to their surface under uneven scale:
    // stretching x by 2 halves a normal's x.
    callValues_.SetMatrix("uNormalMatrix", glm::transpose(glm::inverse(glm::mat3(model))));
    callValues_.SetTexture("_MainTex", material.mainTexture);
    callValues_.SetVector("uTextureTransform", TextureTransform(material));
    // Solid kinds ignore the material's alpha and pass 1. The others cap it at 1, so 1.5 counts as
    // 1, but red, green and blue are passed on unclamped.
    callValues_.SetColor("uColor", {material.color.r, material.color.g, material.color.b,
                                    material.blend <= Blend::Cutout ? 1 : std::min(material.color.a, 1.0f)});
    callValues_.SetFloat("uGloss", material.gloss);
    callValues_.SetFloat("uMipBias", material.mipBias);

    std::string macros = KeywordMacros(material);
    if (material.blend == Blend::Cutout) macros += "#define CUTOUT\n";
    return device_.Use(shader, macros, callValues_, viewValues_, material);
}

// Sets no mixing of its own: it relies on the Cutout calls just before it having left Replace.
// Culling is off because the dome is seen from within, and depth is tested but not written.
void ScenePass::DrawSky() {
    if (!atmosphere_.sky || !UseMaterial(*atmosphere_.sky, glm::mat4(1), atmosphere_.sky->shader)) return;
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    device_.geometry.DrawWhole(*skyDome_);
}

void ScenePass::DrawSilhouettes(const ShadowPlan& shadows) {
    // Leaving early keeps whatever the atlas held. With no tiles DrawShadows returns too, so the
    // old contents are not shown.
    if (shadows.tileCount == 0 || !device_.Use("ShadowCaster", "", {})) return;
    device_.textures.DrawInto(*shadowAtlas_);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // Overlapping triangles of a figure overwrite each other instead of adding up, so a silhouette
    // keeps an even tone.
    Device::SetMixing(Mixing::Replace);
    device_.geometry.BindTransient(shadows.silhouetteVertices, shadows.silhouetteIndices);
    Geometry::Draw(0, shadows.silhouetteIndices.size());
}

void ScenePass::DrawShadows(const ShadowPlan& shadows) {
    callValues_.SetTexture("_MainTex", shadowAtlas_);
    if (shadows.tileCount == 0 || !device_.Use("GroundShadow", "", callValues_, viewValues_)) return;
    // Borrows the decal state: shadows mix over the ground, write no depth and are lifted clear of
    // the surface they lie on.
    SetBlend(Blend::Decal);
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    device_.geometry.BindTransient(shadows.groundVertices, shadows.groundIndices);
    Geometry::Draw(0, shadows.groundIndices.size());
}

}  // namespace wick::render::gl
