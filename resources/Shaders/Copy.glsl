varying vec2 vUv;

#ifdef VERTEX
void main() {
    gl_Position = vec4(aPosition.xy * 2.0, 0.0, 1.0);
    vUv = aUv;
}
#else
uniform vec4 _MainTex_TexelSize;

vec4 At(float x, float y) { return textureLod(_MainTex, vUv + vec2(x, y) * _MainTex_TexelSize.xy, 0.0); }

void main() {
    outColor = At(0.0, 0.0);
#ifdef SHARPEN
    // Gives back the edges that enlarging softens; the limit keeps them from ringing.
    vec4 around = (At(0.6, 0.6) + At(-0.6, 0.6) + At(0.6, -0.6) + At(-0.6, -0.6)) * 0.25;
    outColor += clamp((outColor - around) * 0.9, -0.07, 0.07);
#endif
}
#endif
