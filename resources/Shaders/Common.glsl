// Goes before every shader. A shader is one file, compiled once with VERTEX defined and once without.
precision highp float;
precision highp sampler2D;

#ifdef VERTEX
#define varying out
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
#else
#define varying in
out vec4 outColor;
#endif

uniform mat4 uModel;
uniform mat4 uNormalMatrix;
uniform mat4 uViewProjection;
uniform vec3 uEye;

uniform sampler2D _MainTex;  // premultiplied alpha
uniform vec4 uTextureTransform;  // scale, then offset
uniform float uMipBias;
uniform vec4 uColor;

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientEquator;
uniform vec3 uAmbientGround;
uniform vec3 uHazeColor;
uniform vec2 uHaze;  // start, density

// How motion, in shares of the screen, is kept in eight bits.
const float kStill = 128.0 / 255.0;
const float kVelocityGain = 4.0;

vec2 MainUv(vec2 uv) { return uv * uTextureTransform.xy + uTextureTransform.zw; }

vec3 Ambient(vec3 normal) {
    return mix(uAmbientEquator, normal.y > 0.0 ? uAmbientSky : uAmbientGround, abs(normal.y));
}

float Haze(vec3 world) { return 1.0 - exp(-max(distance(world, uEye) - uHaze.x, 0.0) * uHaze.y); }

float Luminance(vec3 color) { return dot(color, vec3(0.299, 0.587, 0.114)); }

#ifndef VERTEX
// The main texture as the material's blend wants it: premultiplied, or solid inside a cut-out.
vec4 MainTexel(vec2 uv) {
    vec4 texel = texture(_MainTex, uv, uMipBias);
#ifdef CUTOUT
    if (texel.a < 0.5) discard;
    texel /= texel.a;
#endif
    return texel;
}
#endif
