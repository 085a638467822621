/*
 * Renders a still picture of a ground on the CPU. The sky is laid down first, then the models'
 * quads are drawn as triangles against a depth buffer, with texture, sunlight and haze. All this
 * happens at three times the final width and height, and averaging blocks of pixels at the end
 * smooths the edges.
 */
#include "card.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>
#include <limits>

#include "engine/render/glm_bridge.h"

namespace wick::bake {
namespace {

constexpr glm::ivec2 kCardSize{640, 360};
constexpr int kOversampling = 3;
constexpr glm::ivec2 kSize{kCardSize.x * kOversampling, kCardSize.y* kOversampling};
constexpr float kFieldOfView = 52;
constexpr Rgb kHorizon = Hex(0xd3e2ee);
constexpr float kHazeDensity = 0.0009f;

Rgba Sample(const render::Image& image, vec2 uv) {
    // White leaves the vertex colour as it is when the two are multiplied.
    if (image.pixels.empty()) return Rgba(1);
    const glm::ivec2 size(image.width, image.height);
    // fract repeats the texture, and the minus turns v, counted from the bottom, into rows from
    // the top: 0.25 lands three quarters of the way down. The min catches a fraction that rounds
    // up to 1.
    const glm::ivec2 texel = glm::min(glm::ivec2(glm::fract(vec2(uv.x, -uv.y)) * vec2(size)), size - 1);
    return render::ToGlm(image.At(texel.x, texel.y));
}

// Twice the signed area of the triangle that the vectors span; the sign tells which way round it
// goes.
float Cross(vec2 a, vec2 b) {
    return a.x * b.y - a.y * b.x;
}

class CardPainter {
public:
    // Members are initialised in the order of their declaration, so `eye_` must stay above
    // `viewProjection_`, which uses it. The sky needs that matrix and `colors_`, hence its place
    // in the body.
    CardPainter(const GroundPlan& plan, const CardTextures& textures)
        : textures_(textures),
          seats_(Hex(plan.cardSeats)),
          eye_(Polar(plan.cardBearing, 108, 52)),
          toSun_(glm::normalize(Polar(plan.cardBearing + 40, 1, 1.1f))),
          viewProjection_(glm::perspectiveLH_NO(glm::radians(kFieldOfView), 16.0f / 9, 1.0f, 4000.0f) *
                          glm::lookAtLH(eye_, vec3(0, 29, 0), vec3(0, 1, 0))) {
        PaintSky(Hex(plan.cardSky));
    }

    void Draw(const Model& model) {
        for (unsigned surface = 0; surface < ground::kSurfaceCount; ++surface) {
            const auto& quads = model.QuadsOf(static_cast<ground::Surface>(surface));
            for (std::size_t i = 0; i < quads.size(); i += 4) {
                // Each four vertices form a quad, split along the diagonal from its first corner
                // to its third.
                DrawTriangle({quads[i], quads[i + 1], quads[i + 2]}, surface);
                DrawTriangle({quads[i], quads[i + 2], quads[i + 3]}, surface);
            }
        }
    }

    render::Image Reduce() const {
        Canvas card(kCardSize.x, kCardSize.y);
        card.Shade([&](vec2 share) {
            // The share points at a pixel's centre, and truncation brings it back to the index:
            // 10.5 becomes 10, whose block starts at 30 and ends at 32.
            const glm::ivec2 corner = glm::ivec2(share * vec2(kCardSize)) * kOversampling;
            Rgb sum(0);
            for (int i = 0; i < kOversampling * kOversampling; ++i)
                sum += colors_[(corner.y + i / kOversampling) * kSize.x + corner.x + i % kOversampling];
            return Rgba(sum / static_cast<float>(kOversampling * kOversampling), 1);
        });
        return card.ToImage();
    }

private:
    void PaintSky(Rgb zenith) {
        const glm::mat4 toWorld = glm::inverse(viewProjection_);
        // Only the upper half gets a sky; the lower half keeps the horizon colour with which
        // `colors_` starts.
        for (int i = 0; i < kSize.x * kSize.y / 2; ++i) {
            const vec2 share = vec2(i % kSize.x, i / kSize.x) / vec2(kSize);
            const glm::vec4 point = toWorld * glm::vec4(share.x * 2 - 1, 1 - share.y * 2, 0.99f, 1);
            const vec3 ray = glm::normalize(vec3(point) / point.w - eye_);
            // Scaled to 0 at the horizon and 1 overhead. The floor holds for rays at or below the
            // horizon, where the fade would otherwise exceed 1. At 0.05, about half of the horizon
            // colour remains.
            const float elevation = std::max(std::asin(ray.y) / glm::half_pi<float>(), 0.001f);
            const Rgba cloud =
                Sample(textures_.clouds, {std::atan2(ray.x, ray.z) / glm::two_pi<float>(), elevation * 1.5f});
            colors_[i] =
                glm::mix(glm::mix(zenith, kHorizon, std::exp(-elevation * 14)), Rgb(0.74f + 0.26f * cloud.r), cloud.a);
        }
    }

    Rgba Albedo(unsigned surface, vec2 uv) const {
        // Squeezes u into the first of the crowd's animation frames, since a still needs just one.
        if (surface == ground::kCrowd) uv.x /= ground::kCrowdFrames;
        Rgba texel = Sample(textures_.surfaces[surface], uv);
        // A texel at exactly this level becomes 1 and leaves the vertex colour unchanged.
        if (surface == ground::kGrass) texel = Rgba(Rgb(texel) / ground::kGrassLevel, 1);
        // The mask's red and blue add the seat colour and its green adds a fixed pale one; alpha
        // stays the texel's own.
        if (surface == ground::kCrowd)
            texel += Rgba(glm::mat3(seats_, Hex(0xe8e4da), seats_) * Rgb(Sample(textures_.crowdMask, uv)), 0);
        return texel;
    }

    void DrawTriangle(const std::array<render::Vertex, 3>& corners, unsigned surface) {
        glm::mat3x2 screen;
        glm::mat3x2 uvs;
        glm::mat3 lights;
        vec3 nearness;
        for (int i = 0; i < 3; ++i) {
            const auto& [position, normal, uv, color] = corners[i];
            const glm::vec4 clip = viewProjection_ * glm::vec4(position, 1);
            if (clip.w < 1) return;  // whatever reaches behind the eye lies below the picture
            nearness[i] = 1 / clip.w;
            screen[i] = (vec2(clip.x, -clip.y) / clip.w * 0.5f + 0.5f) * vec2(kSize);
            uvs[i] = uv;
            // Light runs from 0.6, facing away from the sun, to 1.16, facing it.
            lights[i] =
                Rgb(color[0], color[1], color[2]) / 255.0f * (0.6f + 0.56f * std::max(glm::dot(normal, toSun_), 0.0f));
        }
        const float area = Cross(screen[1] - screen[0], screen[2] - screen[0]);
        // An area of 0 would break the division below. A negative one means the back of a quad,
        // which only trees show; dividing by the signed area keeps their weights positive inside.
        if (area == 0 || (area < 0 && surface != ground::kTrees)) return;

        const glm::ivec2 low = glm::max(glm::min(screen[0], glm::min(screen[1], screen[2])), 0.0f);
        const glm::ivec2 high = glm::min(glm::max(screen[0], glm::max(screen[1], screen[2])), vec2(kSize - 1));
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const vec2 pixel = vec2(x, y) + 0.5f;
                const auto facing = [&](int from, int to) { return Cross(screen[from] - pixel, screen[to] - pixel); };
                // Weighting by 1 / w makes interpolation correct in perspective. Halfway on screen
                // between depths 10 and 30, the weights are 0.05 and 0.0167, so the depth is 15
                // and the nearer corner counts for three quarters.
                const vec3 weights = vec3(facing(1, 2), facing(2, 0), facing(0, 1)) / area * nearness;
                if (weights.x < 0 || weights.y < 0 || weights.z < 0) continue;
                const float depth = 1 / (weights.x + weights.y + weights.z);
                Blend(y * kSize.x + x, depth,
                      Albedo(surface, uvs * weights * depth) * Rgba(lights * weights * depth, 1));
            }
        }
    }

    void Blend(int pixel, float depth, Rgba color) {
        constexpr float kSameSurface = 0.01f;
        // Faint texels return before writing depth, so whatever is drawn later can still show
        // through the holes. The tolerance lets a later quad cover one in the same plane.
        if (color.a < 0.4f || depth > depths_[pixel] + kSameSurface) return;
        depths_[pixel] = depth;
        // Haze starts beyond 160; at 1160 about 41% of the surface's own colour is left.
        const float clarity = std::exp(-std::max(depth - 160, 0.0f) * kHazeDensity);
        colors_[pixel] = glm::mix(colors_[pixel], glm::mix(kHorizon, Rgb(color), clarity), color.a);
    }

    static constexpr std::size_t kPixels = std::size_t{kSize.x} * kSize.y;

    // Held by reference, so the textures must outlive the painter.
    const CardTextures& textures_;
    Rgb seats_;
    vec3 eye_;
    vec3 toSun_;
    glm::mat4 viewProjection_;
    std::vector<Rgb> colors_ = std::vector<Rgb>(kPixels, kHorizon);
    std::vector<float> depths_ = std::vector<float>(kPixels, std::numeric_limits<float>::max());
};

}  // namespace

render::Image PaintCard(const GroundPlan& plan, const GroundModel& ground, const CardTextures& textures) {
    CardPainter painter(plan, textures);
    // Depth settles most overlaps, but order still counts for quads in nearly the same plane and
    // for partly transparent texels, which mix with what is already there.
    painter.Draw(ground.field);
    for (const Model& wedge : ground.crowd) painter.Draw(wedge);
    painter.Draw(ground.land);
    for (const Model& wedge : ground.stands) painter.Draw(wedge);
    return painter.Reduce();
}

}  // namespace wick::bake
