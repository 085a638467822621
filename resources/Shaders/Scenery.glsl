// Turf and buildings cover most of the screen, so all that can be is worked out at the vertices.
varying vec2 vUv;
varying vec4 vLightAndHaze;

#ifdef VERTEX
uniform vec4 _Emission;

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vUv = MainUv(aUv);

    vec3 normal = normalize(mat3(uNormalMatrix) * aNormal);
    float sunlit = max(dot(normal, uToSun), 0.0);
    sunlit += 0.24 * (1.0 - sunlit) * min(1.0 - normal.y * abs(normal.y), 0.4) * 2.5;  // thrown back by the field
    vec3 light = Ambient(normal) + uSunColor * sunlit + _Emission.rgb * (1.0 - aColor.a);
    float haze = Haze(world.xyz);
    vLightAndHaze = vec4(aColor.rgb * uColor.rgb * light * (1.0 - haze), haze);
}
#else
#ifdef PALETTE
// Each channel of the mask adds its share of one colour: a crowd's shirts and seats.
uniform sampler2D _PaletteMask;
uniform vec3 _PaletteRed;
uniform vec3 _PaletteGreen;
uniform vec3 _PaletteBlue;
#endif

void main() {
    vec4 texel = MainTexel(vUv);
#ifdef PALETTE
    texel.rgb += mat3(_PaletteRed, _PaletteGreen, _PaletteBlue) * texture(_PaletteMask, vUv, uMipBias).rgb;
#endif
    outColor = vec4(texel.rgb * vLightAndHaze.rgb + uHazeColor * (vLightAndHaze.a * texel.a), texel.a) * uColor.a;
}
#endif
