// A dome around the eye. The main texture wraps it from the horizon up: alpha is cloud, red is sunlit cloud.
varying vec2 vUv;
varying vec3 vSky;

#ifdef VERTEX
uniform vec4 _HorizonColor;
uniform vec4 _ZenithColor;
uniform float _GradientFallOff;
uniform float _CloudOffset;

void main() {
    gl_Position = (uViewProjection * vec4(aPosition, 0.0)).xyww;
    vUv = MainUv(aUv) + vec2(_CloudOffset, 0.0);
    float height = 1.0 - pow(1.0 - clamp(aPosition.y, 0.0, 0.999), _GradientFallOff);
    vSky = mix(_HorizonColor.rgb, _ZenithColor.rgb, height);
}
#else
uniform vec4 _CloudAmbientColor;
uniform vec4 _CloudDiffuseColor;

void main() {
    vec4 cloud = textureLod(_MainTex, vUv, 0.0) * uColor.a;
    vec3 color = vSky * (1.0 - cloud.a) + _CloudAmbientColor.rgb * cloud.a + _CloudDiffuseColor.rgb * cloud.r;
    // A little dither hides the bands of a dark gradient.
    float dither = fract(dot(gl_FragCoord.xy, vec2(0.7548777, 0.5698403))) - 0.5;
    outColor = vec4(color + dither / 255.0, 1.0);
}
#endif
