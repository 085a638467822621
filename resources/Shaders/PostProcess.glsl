// Every pass of the post-processing chain; PASS picks one, by the numbers of post_passes.h.
varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#else
uniform vec4 _MainTex_TexelSize;
uniform sampler2D _CameraDepthTexture;
uniform vec2 _CameraPlanes;   // near, far
uniform vec4 _BloomParams;    // the unit texel, intensity, threshold
uniform vec4 _DOFParameter;   // focus and aperture; in the bokeh's passes, their step
uniform vec4 _ScreenLightPos;
uniform vec4 _GodRaysParams;  // exposure, -, weight, density

vec4 Source(vec2 uv) { return textureLod(_MainTex, uv, 0.0); }
vec3 Read(sampler2D picture) { return textureLod(picture, vUv, 0.0).rgb; }
float Depth() { return Read(_CameraDepthTexture).r; }

vec4 Around(float texels) {
    vec2 d = _MainTex_TexelSize.xy * texels;
    return (Source(vUv + d) + Source(vUv - d) + Source(vUv + vec2(d.x, -d.y)) + Source(vUv + vec2(-d.x, d.y))) * 0.25;
}

// The mean along a line that starts at `from`.
vec4 Smear(sampler2D picture, vec2 from, vec2 reach) {
    vec4 sum = vec4(0.0);
    for (int i = 0; i < 8; ++i) sum += textureLod(picture, from + reach * (float(i) + 0.5) / 8.0, 0.0);
    return sum / 8.0;
}

// As a share of the far plane's distance.
float DistanceAt(vec2 uv) {
    float depth = textureLod(_CameraDepthTexture, uv, 0.0).r;
    return _CameraPlanes.x / (_CameraPlanes.y - depth * (_CameraPlanes.y - _CameraPlanes.x));
}

// A close-up has a shallower field. The ground at the foot of the picture tells how close the shot is; of three
// points the farthest counts, so that a passing player does not pull the focus.
float Focus() {
    const float kFieldPerForeground = 6.0;
    const float kShallowestField = 40.0;  // metres
    float foreground = max(DistanceAt(vec2(0.5, 0.0)), max(DistanceAt(vec2(0.1, 0.0)), DistanceAt(vec2(0.9, 0.0))));
    return min(_DOFParameter.x, max(foreground * kFieldPerForeground, kShallowestField / _CameraPlanes.y));
}

float DefocusAt(vec2 texels, float focus) {
    return clamp((1.0 - focus / DistanceAt(vUv + texels * _MainTex_TexelSize.xy)) * _DOFParameter.y, 0.0, 1.0);
}

// 0 up to the focus, rising to 1 beyond it. Depth has stepped outlines, so it is feathered away from what is sharp.
float Defocus() {
    float focus = Focus();
    float around = DefocusAt(vec2(1.0, 0.0), focus) + DefocusAt(vec2(-1.0, 0.0), focus) +
                   DefocusAt(vec2(0.0, 1.0), focus) + DefocusAt(vec2(0.0, -1.0), focus);
    return min(DefocusAt(vec2(0.0), focus), around * around / 16.0);
}

// The three arms of the bokeh's hexagon.
vec2 Arm(float x, float y) { return vec2(x, y) * _DOFParameter.xy * 4.0; }

#if PASS == 0
uniform sampler2D _Bloom, _LensFlare, _LensFlare2, _LensBlur, _LensDirt, _DofBlurTexture, _GodRaysOutput;
uniform sampler2D _LUTexture, _AdaptLuminance;
uniform vec3 _LensFlareColor;
uniform float _LensDirtIntensity, _Exposure, _Brightness, _Contrast, _Saturation, _ColorGradingMult;

vec3 Graded(vec3 color) {
    vec3 cell = clamp(color, 0.0, 1.0) * 15.0;
    float slice = min(floor(cell.b), 14.0);
    vec2 uv = (vec2(slice * 16.0 + cell.r, cell.g) + 0.5) / vec2(256.0, 16.0);
    return mix(textureLod(_LUTexture, uv, 0.0).rgb, textureLod(_LUTexture, uv + vec2(1.0 / 16.0, 0.0), 0.0).rgb,
               cell.b - slice);
}

// Rolls off towards white, so that kit and boards keep their folds and letters.
vec3 Shouldered(vec3 color) {
    vec3 over = max(color - 0.8, 0.0);
    return color - over + over / (1.0 + over * 1.5);
}

// A pool of light on the play, and cool corners.
vec3 Vignette() {
    float outward = smoothstep(0.12, 0.78, length((vUv - vec2(0.5, 0.54)) * vec2(1.0, 0.85)));
    return mix(vec3(1.0), vec3(0.74, 0.78, 0.83), outward);
}

// The gains of the picture and of its glow: lamps flare in the dark, while a sunlit roof must not veil the day.
// Without eye adaptation the texture is plain white, which its green tells.
vec2 Adaptation() {
    vec2 adapted = texelFetch(_AdaptLuminance, ivec2(0), 0).rg;
    float exposure = clamp(pow(0.52 / max(adapted.r, 0.01), 0.2), 0.97, 1.14);
    float glow = mix(1.3, 0.2, smoothstep(0.25, 0.56, adapted.r));
    return mix(vec2(exposure, glow), vec2(1.0), adapted.g);
}

void main() {
    vec3 color = Source(vUv).rgb;
    color += clamp((color - Around(0.75).rgb) * 0.45, -0.04, 0.04);  // lifts the ball off the pitch
    vec3 glow = vec3(0.0);
#ifdef DOF_ON
    color = mix(color, Read(_DofBlurTexture), Defocus());
#endif
#ifdef BLOOM_ON
    glow += Read(_Bloom) * _BloomParams.z;
#ifdef LENS_DIRT_ON
    glow += Read(_LensBlur) * Read(_LensDirt) * _LensDirtIntensity;
#endif
#endif
#ifdef LENS_FLARES_ON
    glow += (Read(_LensFlare) + Read(_LensFlare2)) * _LensFlareColor;
#endif
#ifdef GODRAYS_ON
    glow += Read(_GodRaysOutput);
#endif
    vec2 gains = Adaptation();
    color *= _Exposure * 0.5 * gains.x;
    color += glow * gains.y * max(1.0 - color, 0.0);

    color = (color * _Brightness - 0.45) * _Contrast + 0.45;
    color = mix(vec3(Luminance(color)), color, _Saturation);
#ifdef COLOR_GRADING_ON
    color = mix(color, Graded(Shouldered(color) * Vignette()), _ColorGradingMult);
#endif
    outColor = vec4(color, 1.0);
}

#elif PASS == 1
void main() { outColor = Around(1.0); }

#elif PASS == 3
uniform vec4 _Offsets;

vec4 Pair(float steps) {
    vec2 offset = _Offsets.xy * _BloomParams.xy * steps;
    return Source(vUv + offset) + Source(vUv - offset);
}

void main() {
#ifdef SMART_BLUR
    outColor = Source(vUv) * 0.24 + Pair(1.0) * 0.2 + Pair(2.0) * 0.12 + Pair(3.0) * 0.06;
#else
    outColor = Source(vUv) * 0.4 + Pair(1.5) * 0.3;
#endif
}

#elif PASS == 5
// Weighted by defocus, so that what is sharp does not bleed into the blur behind it.
void main() { outColor = vec4(Source(vUv).rgb, 1.0) * max(Defocus(), 0.05); }

#elif PASS == 6
void main() { outColor = Smear(_MainTex, vUv, Arm(0.0, 1.0)); }

#elif PASS == 7
uniform sampler2D _VertBlurRT;
void main() { outColor = (Smear(_MainTex, vUv, Arm(-0.866, -0.5)) + textureLod(_VertBlurRT, vUv, 0.0)) * 0.5; }

#elif PASS == 8
uniform sampler2D _VertBlurRT;

void main() {
    vec4 sum = Smear(_VertBlurRT, vUv, Arm(-0.866, -0.5)) + 2.0 * Smear(_MainTex, vUv, Arm(0.866, -0.5));
    outColor = vec4(sum.rgb / sum.a, 1.0);
}

#elif PASS == 9
// The picture ends at white, so what nears white is taken to have been far brighter.
void main() {
    vec3 color = Around(0.5).rgb;
    float excess = max(Luminance(color) - _BloomParams.w, 0.0) / max(1.0 - _BloomParams.w, 0.01);
    outColor = vec4(color * excess * excess, 1.0);
}

#elif PASS == 10
void main() {
    vec2 toSun = (_ScreenLightPos.xy - vUv) * _GodRaysParams.w;
    outColor = Smear(_MainTex, vUv, toSun / 8.0) * _GodRaysParams.x;
}

#elif PASS == 11
void main() { outColor = Smear(_MainTex, vUv, (_ScreenLightPos.xy - vUv) * _GodRaysParams.w) * _GodRaysParams.z; }

#elif PASS == 12
// Bright sky near the sun, while the sun is ahead.
void main() {
    vec3 color = Source(vUv).rgb;
    float nearSun = max(1.0 - length((vUv - _ScreenLightPos.xy) * vec2(1.7, 1.0)), 0.0);
    float lit = step(1.0, Depth()) * step(0.0, _ScreenLightPos.z) * nearSun * nearSun * Luminance(color);
    outColor = vec4(color * lit, 1.0);
}

#elif PASS == 13
void main() { outColor = vec4(vec3(Luminance(Around(1.0).rgb)), 1.0); }

#elif PASS == 14
uniform sampler2D _AvgLuminance, _LastLuminance;
uniform float _fDT;

// The last luminance is still transparent on the first frame, when there is nothing to adapt from.
void main() {
    vec4 last = texelFetch(_LastLuminance, ivec2(0), 0);
    outColor = vec4(mix(Read(_AvgLuminance).r, last.r, exp(-_fDT * 2.0) * last.a), 0.0, 0.0, 1.0);
}

#elif PASS == 16
uniform sampler2D _VelocityBuffer;
uniform mat4 _ToPrevViewProjCombined;
uniform float _VelocityScale;

// Where the velocity buffer holds nothing, as in the sky, the depth tells how the camera's motion moved the point.
void main() {
    vec4 before = _ToPrevViewProjCombined * vec4(vec3(vUv, Depth()) * 2.0 - 1.0, 1.0);
    vec3 drawn = Read(_VelocityBuffer);
    vec2 motion = (drawn.rg - kStill * drawn.b) / kVelocityGain;
    motion += (vUv - (before.xy / before.w * 0.5 + 0.5)) * (1.0 - drawn.b);
    motion = clamp(motion * _VelocityScale * 0.25, -0.03, 0.03);
    outColor = Smear(_MainTex, vUv - motion * 0.5, motion);
}

#elif PASS == 17
uniform sampler2D _BloomHQ1, _BloomHQ2, _BloomHQ3;
uniform vec3 _BloomColor1, _BloomColor2, _BloomColor3;
uniform float _BloomHQInt1, _BloomHQInt2, _BloomHQInt3;

void main() {
    outColor = vec4(Read(_BloomHQ1) * _BloomColor1 * _BloomHQInt1 + Read(_BloomHQ2) * _BloomColor2 * _BloomHQInt2 +
                        Read(_BloomHQ3) * _BloomColor3 * _BloomHQInt3,
                    1.0);
}
#endif
#endif
