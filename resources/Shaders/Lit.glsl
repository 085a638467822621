// People and props. Light is summed in display space, which suits colours painted by eye.
varying vec2 vUv;
varying vec3 vNormal;
varying vec3 vToEye;
varying vec4 vTint;
varying float vHaze;

#ifdef VERTEX
uniform vec4 _SkinColor;  // all zero when the material has none

void main() {
    vec4 world = uModel * vec4(aPosition, 1.0);
    gl_Position = uViewProjection * world;
    vUv = MainUv(aUv);
    vNormal = mat3(uNormalMatrix) * aNormal;
    vToEye = normalize(uEye - world.xyz);
    vTint = vec4(aColor.rgb * uColor.rgb * mix(vec3(1.0), _SkinColor.rgb, _SkinColor.a), uColor.a);
    vHaze = Haze(world.xyz) * 0.6;  // players stay crisp through a long lens
}
#else
uniform float uGloss;
uniform vec4 _Emission;  // the floodlights

void main() {
    vec4 texel = MainTexel(vUv);
    vec3 albedo = texel.rgb * vTint.rgb;
    vec3 normal = normalize(vNormal);
    float toSun = dot(normal, uToSun);
    float facing = clamp(dot(normal, vToEye), 0.0, 1.0);
    float grazing = (1.0 - facing) * (1.0 - facing);

    // Light wraps a little past the terminator, as it does in cloth and skin.
    float sunlit = smoothstep(-0.25, 0.85, toSun);
    vec3 ambient = Ambient(normal);
    vec3 flood = _Emission.rgb * (0.68 + 0.26 * normal.y + 0.24 * abs(normal.x));
    // A camera that looks into the sun opens its iris, so a figure seen against the light keeps its face.
    float fill = (0.3 - 0.3 * dot(uToSun.xz, vToEye.xz)) * facing * (0.85 + 0.4 * normal.y);
    vec3 light = (ambient + flood) * (0.82 + 0.3 * facing) + uSunColor * mix(fill, 1.0, sunlit);
    vec3 color = albedo * light;

    // Fibres scatter light at the silhouette; only smooth surfaces have a highlight.
    vec3 sheen = (ambient + flood + uSunColor * sunlit) * grazing * grazing * 0.3;
    color += sheen * mix(albedo, vec3(texel.a), 0.4);
    float aligned = max(dot(normal, normalize(uToSun + vToEye)), 0.0);
    float sharpness = 10.0 + 70.0 * uGloss * uGloss;
    float highlight = aligned / (sharpness - sharpness * aligned + aligned);
    color += (uSunColor + flood * 0.5) * highlight * highlight * uGloss * 0.8 * sunlit;

    // A shoulder keeps the folds of white kit from burning out.
    vec3 over = max(color - 0.78, 0.0);
    color += over / (1.0 + over * 3.0) - over;
    outColor = vec4(mix(color, uHazeColor * texel.a, vHaze), texel.a) * vTint.a;
}
#endif
